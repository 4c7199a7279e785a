#include "HostArgs.h"

#include "platform/DataFolder.h"

#include <QFile>
#include <QFileInfo>

QByteArray hostBytes(const char* text, int32_t length)
{
    if (!text || length < 1)
        return {};
    return QByteArray(text, length);
}

QString hostFolder(const char* folder, int32_t length)
{
    const QByteArray bytes = hostBytes(folder, length);
    if (bytes.isEmpty())
        return {};
    // A relative folder is taken from the current folder at the time of the call, so that the
    // libraries and files in it are always named by full path.
    return platform::withTrailingSeparator(QFileInfo(QFile::decodeName(bytes)).absoluteFilePath());
}

bool hostFolderExists(const QString& folder)
{
    return !folder.isEmpty() && !folder.contains(QChar(0)) && QFileInfo(folder).isDir();
}
