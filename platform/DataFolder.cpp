#include "DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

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
    char* const resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QByteArray canonicalName(resolved);
    std::free(resolved);
    const QFileInfo info(path);
    // A canonical name that is not UTF-8 would be read with replacement characters and name no
    // file: the path as given names the same one (a folder reached through its descriptor).
    QString canonical = QByteArrayView(canonicalName).isValidUtf8() ? QFile::decodeName(canonicalName) : info.absoluteFilePath();
    if (info.isDir() && path.endsWith(QLatin1Char('/')))
        canonical = withTrailingSeparator(canonical);
    return canonical;
}

QString withTrailingSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace platform
