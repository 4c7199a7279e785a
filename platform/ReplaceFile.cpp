#include "platform/ReplaceFile.h"

#include "platform/Exception.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// A folder that takes no new file may still hold a file of that name that can be written, as the
// callers always could. Only a regular file with no other name is written; a link is not followed
// and a FIFO is not waited on.
void writeInPlace(const QString& path, const QByteArray& target, const QByteArray& bytes, int createError)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        fail("create", path, createError);  // why there is no new file tells the most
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
    int error = ::ftruncate(fd, 0) == 0 ? writeAll(fd, bytes) : errno;
    error = closeAfter(fd, error);
    if (error != 0)
        fail("write", path, error);
}

} // namespace

void replaceFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    const int fd = createBeside(target, temporary);
    if (fd < 0) {
        const int error = errno;
        if (error != EACCES && error != EPERM && error != EROFS)
            fail("create", path, error);
        writeInPlace(path, target, bytes, error);
        return;
    }
    // The name is taken only by a complete file.
    const int error = closeAfter(fd, writeAll(fd, bytes));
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
