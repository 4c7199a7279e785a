#include "DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString commonAppDataFolder()
{
    const QString override = qEnvironmentVariable("PARVEX_COMMON_APPDATA");
    const QString folder = override.isEmpty() ? QStringLiteral("/var/lib") : override;
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString shortPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    if (info.isDir() && path.endsWith(QLatin1Char('/')))
        canonical = withTrailingSeparator(canonical);
    return canonical;
}

QString withTrailingSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace platform
