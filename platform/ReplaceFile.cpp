#include "platform/ReplaceFile.h"

#include "platform/Exception.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

[[noreturn]] void fail(const char* what, const QString& path, const QString& reason)
{
    throw EFileError(QStringLiteral("I/O error: cannot %1 %2: %3").arg(QLatin1String(what), path, reason));
}

[[noreturn]] void fail(const char* what, const QString& path, int error)
{
    fail(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

// Writes all of `bytes` to `fd`; 0, or the errno of the failure.
int writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

// Closes `fd`; `error`, or the errno of a failed close when there was none before.
int closeAfter(int fd, int error)
{
    if (::close(fd) != 0 && error == 0)
        return errno;
    return error;
}

// A new file beside `target`, hidden, that no one else has: its descriptor, or -1 with errno set.
int createBeside(const QByteArray& target, QByteArray& name)
{
    const qsizetype slash = target.lastIndexOf('/');
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.left(slash + 1) + '.' + target.mid(slash + 1) + '.'
            + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        // O_EXCL: a name that exists, a dangling link included, is never opened.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Makes what was written to `fd` reach the disk, then closes it; `error`, or the errno of the
// first step that failed.
int syncAndClose(int fd, int error)
{
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    return closeAfter(fd, error);
}

// A folder that takes no new file, or a file whose owner the process cannot give a new one, may
// still hold a file of that name that can be written, as the callers always could. Only a regular
// file with no other name is written; a link is not followed and a FIFO is not waited on.
// `createError` is why no new file could be made, 0 when one could.
void writeInPlace(const QString& path, const QByteArray& target, const QByteArray& bytes, int createError)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (createError != 0)
            fail("create", path, createError);  // why there is no new file tells the most
        fail("write", path, errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        fail("write", path, error);
    }
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1) {
        ::close(fd);
        fail("write", path, QStringLiteral("not a regular file with a single link"));
    }
    const int error = syncAndClose(fd, ::ftruncate(fd, 0) == 0 ? writeAll(fd, bytes) : errno);
    if (error != 0)
        fail("write", path, error);
}

// The file that stands at `target` when it is one that the office may have set up: a regular file
// with no other name, not a link.
std::optional<struct stat> plainFileAt(const QByteArray& target)
{
    struct stat status {};
    if (::lstat(target.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1)
        return std::nullopt;
    return status;
}

// Gives the new file `fd` the owner, group and permission bits of `earlier`; false when the
// process may not give it that owner or group.
bool takeOver(int fd, const struct stat& earlier)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return false;
    // Owner first: a change of owner clears the set-id bits that the mode may then set again.
    if ((status.st_uid != earlier.st_uid || status.st_gid != earlier.st_gid)
        && ::fchown(fd, earlier.st_uid, earlier.st_gid) != 0)
        return false;
    return ::fchmod(fd, earlier.st_mode & 07777) == 0;
}

} // namespace

void replaceFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const std::optional<struct stat> earlier = plainFileAt(target);
    QByteArray temporary;
    const int fd = createBeside(target, temporary);
    if (fd < 0) {
        const int error = errno;
        if (error != EACCES && error != EPERM && error != EROFS)
            fail("create", path, error);
        writeInPlace(path, target, bytes, error);
        return;
    }
    // A file that was there keeps its owner, group and mode; where the new file cannot have them
    // (a file of another user), the file itself is written, so that its owner can still write it.
    if (earlier && !takeOver(fd, *earlier)) {
        ::close(fd);
        ::unlink(temporary.constData());
        writeInPlace(path, target, bytes, 0);
        return;
    }
    // The name is taken only by a complete file, whose data is on the disk before the name is.
    const int error = syncAndClose(fd, writeAll(fd, bytes));
    if (error != 0) {
        ::unlink(temporary.constData());
        fail("write", path, error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        fail("create", path, renameError);
    }
}

} // namespace platform
