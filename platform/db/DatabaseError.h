#pragma once

#include "platform/Exception.h"

namespace platform::db {

// An error of the database engine or of the query layer; carries SQLite's result code
// (0 when the error is the query layer's own).
class EDatabaseError : public Exception {
public:
    EDatabaseError(QString message, int code = 0) : Exception(std::move(message)), code_(code) {}
    int code() const noexcept { return code_; }
    const char* className() const noexcept override { return "EDatabaseError"; }

private:
    int code_;
};

} // namespace platform::db
