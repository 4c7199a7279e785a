#include "SharedLibrary.h"

#include "Exception.h"
#include "RegularFile.h"

#include <QFile>

#include <dlfcn.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Whether the path names a regular file: the loader's own open would wait for ever for a writer to
// a FIFO of that name.
bool isRegularFile(const QByteArray& path)
{
    int error = 0;
    const int fd = openRegularFile(path, error);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

} // namespace

SharedLibrary::SharedLibrary(const QString& path, const QString& failureMessage) : path_(path)
{
    // Only a full path: the search path of the system must never decide which library runs.
    const QByteArray file = QFile::encodeName(path);
    if (path.startsWith(QLatin1Char('/')) && isRegularFile(file))
        handle_ = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw ELibraryError(failureMessage.arg(path));
}

SharedLibrary::~SharedLibrary()
{
    if (handle_)
        dlclose(handle_);
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_))
{
}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept
{
    if (this != &other) {
        if (handle_)
            dlclose(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

void* SharedLibrary::symbol(const char* name) const
{
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace platform
