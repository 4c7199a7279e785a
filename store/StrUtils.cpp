#include "StrUtils.h"

QString PadLeft(const QString& s, QChar padChar, int len)
{
    if (padChar.isNull() || s.size() >= len)
        return s;
    return QString(len - s.size(), padChar) + s;
}
