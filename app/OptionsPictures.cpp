#include "app/OptionsPictures.h"

#include <QString>

QIcon OptionsPicture(const char* name)
{
    return QIcon(QStringLiteral(":/parvex/options/%1.png").arg(QLatin1String(name)));
}
