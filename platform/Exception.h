#pragma once

#include <QString>
#include <exception>
#include <string>

namespace platform {

// The program's failures: an exception carries the text that is shown to the operator and the
// name of its class, which the library's error boxes print before the text.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }
    virtual const char* className() const noexcept { return "Exception"; }

private:
    QString message_;
    std::string utf8_;
};

// A value that does not convert to the type that its reader needs.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EConvertError"; }
};

// A value outside the range that its reader can take.
class ERangeError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "ERangeError"; }
};

// Loading a shared library or binding its entry points failed.
class ELibraryError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "ELibraryError"; }
};

// A file or folder could not be read, written or created.
class EFileError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EFileError"; }
};

// An operation that only a derived class supplies was called on the class that declares it: a
// programming error.
class EAbstractError : public Exception {
public:
    EAbstractError() : Exception(QStringLiteral("Abstract Error")) {}
    const char* className() const noexcept override { return "EAbstractError"; }
};

} // namespace platform
