#pragma once

#include <QString>

namespace platform {

// A shared library loaded from a full path; unloaded when the object dies.
class SharedLibrary {
public:
    SharedLibrary() = default;
    // Throws ELibraryError with `failureMessage` (its %1 filled with the path) when loading fails.
    SharedLibrary(const QString& path, const QString& failureMessage);
    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isLoaded() const { return handle_ != nullptr; }
    const QString& path() const { return path_; }
    // The address of an exported symbol, or nullptr.
    void* symbol(const char* name) const;

private:
    void* handle_ = nullptr;
    QString path_;
};

} // namespace platform
