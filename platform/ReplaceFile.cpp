#include "platform/ReplaceFile.h"

#include "platform/Exception.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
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

// Writes the `size` bytes at `data` to `fd` from `offset` on; 0, or the errno of the failure.
int writeAllAt(int fd, const char* data, qsizetype size, off_t offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
        offset += written;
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

// The file of that name opened for writing in place: a link is not followed and a FIFO is not
// waited on. Its descriptor, or -1 with errno set.
int openInPlace(const QByteArray& target)
{
    return ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Makes the file `fd`, of `earlierSize` bytes, hold exactly `bytes`, synced; 0, or the errno of
// the failure. Until the new text is sure to fit the earlier one stays whole: what lies beyond the
// earlier end is written and synced first, and taken back when it does not fit; overwriting the
// start then takes no new room.
int overwrite(int fd, const QByteArray& bytes, off_t earlierSize)
{
    const off_t size = bytes.size();
    if (size > earlierSize) {
        int error = writeAllAt(fd, bytes.constData() + earlierSize, size - earlierSize, earlierSize);
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        if (error != 0) {
            // The earlier length back; why the text did not fit is the failure to tell.
            [[maybe_unused]] const bool restored = ::ftruncate(fd, earlierSize) == 0;
            return error;
        }
    }
    if (const int error = writeAllAt(fd, bytes.constData(), std::min(size, earlierSize), 0); error != 0)
        return error;
    if (size < earlierSize && ::ftruncate(fd, size) != 0)
        return errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A folder that takes no new file, or a file whose owner the process cannot give a new one, may
// still hold a file of that name that can be written, as the callers always could. Only a regular
// file with no other name is written, through `fd` from openInPlace.
void writeInPlace(const QString& path, int fd, const QByteArray& bytes)
{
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
    const int error = closeAfter(fd, overwrite(fd, bytes, status.st_size));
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

// Gives the new file `fd`, which stays the process's own, the group of `earlier` and its
// permission bits, where the process may give it that group; 0, or the errno of the failure.
int takeGroupAndMode(int fd, const struct stat& earlier)
{
    // The bits go only with their group: for the process's own group they could let others write
    // the file than the office chose. Without it the new file keeps the mode it was made with.
    if (::fchown(fd, uid_t(-1), earlier.st_gid) != 0)
        return 0;
    return ::fchmod(fd, earlier.st_mode & 07777) == 0 ? 0 : errno;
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
        const int inPlace = openInPlace(target);
        if (inPlace < 0)
            fail("create", path, error);  // why there is no new file tells the most
        writeInPlace(path, inPlace, bytes);
        return;
    }
    // A file that was there keeps its owner, group and mode; where the new file cannot have them
    // (a file of another user), the file itself is written, so that its owner can still write it.
    // Where it cannot be written either, the new file takes its place all the same, as the
    // process's own, lest a file that another user left stop every call.
    int refusedInPlace = 0;
    int error = 0;
    if (earlier && !takeOver(fd, *earlier)) {
        const int inPlace = openInPlace(target);
        refusedInPlace = inPlace < 0 ? errno : 0;
        if (refusedInPlace != EACCES && refusedInPlace != EPERM) {
            ::close(fd);
            ::unlink(temporary.constData());
            if (inPlace < 0)
                fail("write", path, refusedInPlace);
            writeInPlace(path, inPlace, bytes);
            return;
        }
        error = takeGroupAndMode(fd, *earlier);
    }
    // The name is taken only by a complete file, whose data is on the disk before the name is.
    if (error == 0)
        error = writeAllAt(fd, bytes.constData(), bytes.size(), 0);
    error = syncAndClose(fd, error);
    if (error != 0) {
        ::unlink(temporary.constData());
        fail("write", path, error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        // Where the file could not be written in place either, that is the failure to tell.
        if (refusedInPlace != 0)
            fail("write", path, refusedInPlace);
        fail("create", path, renameError);
    }
}

} // namespace platform
