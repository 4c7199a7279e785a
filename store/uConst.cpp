#include "uConst.h"

#include "platform/DataFolder.h"

#include <QDir>

QString GetDataFolder(const QString& base)
{
    QString result = base;
    const QString common = platform::commonAppDataFolder();
    if (!common.isEmpty()) {
        const QString folder = platform::withTrailingSeparator(common) + QLatin1String(DataSubFolder);
        result = QDir().mkpath(folder) ? folder : base;
    }
    return ToShortPath(result);
}

QString ToShortPath(const QString& path)
{
    return platform::shortPath(path);
}

int LanguageIndexOf(const QString& code)
{
    for (int index = 1; index < int(LocaleCodes.size()); ++index)
        if (code == QLatin1String(LocaleCodes[size_t(index)]))
            return index;
    return 0;
}
