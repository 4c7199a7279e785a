#include "InstanceLock.h"

#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

InstanceLock::InstanceLock(QString file) : file_(std::move(file)) {}

InstanceLock::~InstanceLock()
{
    unlock();
}

InstanceLock::Outcome InstanceLock::tryLock()
{
    if (isLocked())
        return Outcome::Held;
    // Read-only, so that every user who may write the file can lock it; not inherited by programs
    // the host starts, which would otherwise keep the lock alive; a FIFO is refused, not waited on.
    int error = 0;
    const int fd = openRegularFile(QFile::encodeName(file_), error);
    if (fd < 0 && error == 0) {
        error_ = QStringLiteral("%1: not a regular file").arg(file_);
        return Outcome::Unavailable;
    }
    // A second open file of this process conflicts as another process's does.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Outcome::HeldElsewhere;
    }
    if (error != 0) {
        error_ = QStringLiteral("%1: %2").arg(file_, QString::fromLocal8Bit(std::strerror(error)));
        return Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Held;
}

void InstanceLock::unlock()
{
    // Closing the file releases the lock.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace platform
