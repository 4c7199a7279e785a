#include "InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSet>
#include <mutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// The names held by objects of this process. The file lock alone would refuse a second object
// too; this set also covers a lock whose file could not be made.
std::mutex& heldNamesMutex()
{
    static std::mutex m;
    return m;
}

QSet<QString>& heldNames()
{
    static QSet<QString> names;
    return names;
}

} // namespace

InstanceLock::InstanceLock(QString name) : name_(std::move(name)) {}

InstanceLock::~InstanceLock()
{
    unlock();
}

QString InstanceLock::filePath(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(name + QStringLiteral(".lock"));
    // The temporary folder is shared by every user: the user id keeps the lock per user, as the
    // runtime folder does.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2.lock").arg(name).arg(::getuid()));
}

bool InstanceLock::tryLock()
{
    if (locked_)
        return true;
    {
        const std::lock_guard guard(heldNamesMutex());
        if (heldNames().contains(name_))
            return false;
        heldNames().insert(name_);
    }
    // Not inherited by programs the host starts, which would otherwise keep the lock alive; never
    // through a symbolic link planted in a shared folder.
    const QByteArray path = QFile::encodeName(filePath(name_));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        if (heldElsewhere) {
            const std::lock_guard guard(heldNamesMutex());
            heldNames().remove(name_);
            return false;
        }
        // Locking is not supported there: guard within this process only.
        fd_ = -1;
    } else {
        fd_ = fd;
    }
    locked_ = true;
    return true;
}

void InstanceLock::unlock()
{
    if (!locked_)
        return;
    // Closing the file releases the lock; the file itself stays, so that no second process can
    // slip in between an unlink and another's open.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    locked_ = false;
    const std::lock_guard guard(heldNamesMutex());
    heldNames().remove(name_);
}

} // namespace platform
