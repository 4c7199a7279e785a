#include "uConst.h"

#include "platform/DataFolder.h"
#include "store/HostFolder.h"

#include <QDir>

QString GetDataFolder(const QString& base)
{
    const QString fallback = base.isEmpty() ? currentHostFolder() : base;
    QString result = fallback;
    const QString common = platform::commonAppDataFolder();
    if (!common.isEmpty()) {
        const QString folder = platform::withTrailingSeparator(common) + QLatin1String(DataSubFolder);
        result = QDir().mkpath(folder) ? folder : fallback;
    }
    return ToShortPath(result);
}

QString ToShortPath(const QString& path)
{
    return platform::shortPath(path);
}
