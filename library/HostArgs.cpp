#include "HostArgs.h"

#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

QByteArray hostBytes(const char* text, int32_t length)
{
    if (!text || length < 1)
        return {};
    return QByteArray(text, length);
}

HostFolder::HostFolder(const char* folder, int32_t length)
{
    QByteArray bytes = hostBytes(folder, length);
    if (bytes.isEmpty())
        return;
    if (!bytes.startsWith('/'))
        bytes.prepend(QFile::encodeName(QDir::currentPath()) + '/');
    if (QByteArrayView(bytes).isValidUtf8() || bytes.contains('\0')) {
        path_ = platform::withTrailingSeparator(QFileInfo(QFile::decodeName(bytes)).absoluteFilePath());
        return;
    }
    descriptor_ = ::open(bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    path_ = descriptor_ >= 0 ? QStringLiteral("/proc/self/fd/%1/").arg(descriptor_) : QString();
}

HostFolder::~HostFolder()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool HostFolder::exists() const
{
    return !path_.isEmpty() && !path_.contains(QChar(0)) && QFileInfo(path_).isDir();
}
