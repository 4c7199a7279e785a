#pragma once

#include "Value.h"

#include <sqlite3.h>

namespace platform::db {

class Connection;

// One prepared statement; finalized when the object dies.
class Statement {
public:
    // `sql` uses "?" placeholders (see toPositional).
    Statement(const Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int parameterCount() const;
    // Binds the values by position; a list shorter than the parameters leaves the rest NULL.
    void bind(const Params& params);
    // Runs the statement up to its next row: true when a row is there.
    bool step();
    // Runs the statement to its end.
    void execute();

    int columnCount() const;
    QString columnName(int i) const;
    // The table and column a result column comes from; empty for an expression or when the client
    // library has no column metadata.
    QString originTable(int i) const;
    QString originColumn(int i) const;
    Value column(int i) const;

private:
    const Connection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace platform::db
