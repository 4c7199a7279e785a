#include "NamedFolder.h"

#include "DataFolder.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The current folder's name as the system gives it, with no decoding.
QByteArray currentFolderBytes()
{
    char* const name = ::getcwd(nullptr, 0);
    if (!name)
        return {};
    const QByteArray bytes(name);
    std::free(name);
    return bytes;
}

} // namespace

NamedFolder::NamedFolder(QByteArray name)
{
    if (name.isEmpty())
        return;
    if (!name.startsWith('/')) {
        const QByteArray current = currentFolderBytes();
        // A current folder whose name cannot be had (it was removed, say) gives a relative name
        // nothing to count from: "/" and the name would be another folder altogether.
        if (current.isEmpty())
            return;
        name.prepend(current + '/');
    }
    // A name holding a zero byte is kept for the caller to refuse: the system would read only the
    // part before it.
    if (QByteArrayView(name).isValidUtf8() || name.contains('\0')) {
        path_ = withTrailingSeparator(QFileInfo(QFile::decodeName(name)).absoluteFilePath());
        return;
    }
    descriptor_ = ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    path_ = descriptor_ >= 0 ? QStringLiteral("/proc/self/fd/%1/").arg(descriptor_) : QString();
}

NamedFolder::~NamedFolder()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace platform
