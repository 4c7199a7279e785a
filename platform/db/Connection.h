#pragma once

#include "SqliteApi.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform::db {

// One connection to an SQLite database file, through a client library loaded at run time.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Replaces the client library; allowed only while disconnected.
    void setApi(std::shared_ptr<const SqliteApi> api);
    const SqliteApi& api() const;
    bool hasApi() const { return api_ != nullptr; }

    // Opens an existing database file for reading and writing (a missing file is never created),
    // then runs the after-connect handler. When the handler fails, the connection is closed again
    // and the error propagates.
    void connect(const QString& file);
    void disconnect();
    bool isConnected() const { return db_ != nullptr; }
    const QString& file() const { return file_; }
    void setAfterConnect(std::function<void()> handler) { afterConnect_ = std::move(handler); }
    // Runs when a connected connection is about to close, while it still works. Its failure is
    // ignored: closing always succeeds.
    void setBeforeDisconnect(std::function<void()> handler) { beforeDisconnect_ = std::move(handler); }

    // Runs one statement without parameters on the connection itself; returns the number of rows
    // it changed.
    int executeDirect(const QString& sql);

    // Asks for a journal mode on one schema of the connection (a name the program gives, never
    // outside input). A file that the engine may only read keeps the journal it has, since its
    // readers need no other; any other failure propagates. Returns whether the mode is in effect.
    bool setJournalMode(const QString& schema, const QString& mode);

    // Rises with every row inserted, updated or deleted through this connection and with every
    // rollback, which may undo rows that a query has read: while it stands still, what the tables
    // hold has not changed.
    qint64 changeCount() const;

    bool inTransaction() const;
    void startTransaction();
    void commit();
    void rollback();
    // Undoes what was written since the savepoint `name` and ends it.
    void rollbackTo(const QString& name);

    sqlite3* handle() const;
    // Throws the connection's last error as EDatabaseError.
    [[noreturn]] void raiseLastError() const;

private:
    std::shared_ptr<const SqliteApi> api_;
    sqlite3* db_ = nullptr;
    QString file_;
    std::function<void()> afterConnect_;
    std::function<void()> beforeDisconnect_;
    qint64 rollbacks_ = 0;
    qint64 countBase_ = 0;
};

// A transaction that rolls back when it goes out of scope without commit().
class Transaction {
public:
    // What a transaction started inside another one is: refused (SQLite's error), or a savepoint
    // of the other one, whose commit leaves its rows to the outer transaction and whose rollback
    // undoes its own rows only.
    enum class Nested { Refused, Savepoint };

    explicit Transaction(Connection& connection, Nested nested = Nested::Refused);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& connection_;
    bool savepoint_;
    bool open_ = true;
};

// Runs `work`, whose statements would each take effect at once, with one commit for all of them:
// the commit comes also when `work` fails half-way, so that what it wrote before the failure
// stays, and the failure goes on. (Inside a transaction, a savepoint of it.)
//
// Unlike statements that each take effect at once, the rows are not kept one by one: where SQLite
// itself rolls the whole transaction back (a full disk, an I/O error, no memory) or the commit
// fails, nothing that `work` wrote stays, and the failure that goes on is SQLite's: the work's own
// failure when SQLite ended the transaction on it, the commit's failure when the commit failed
// (also after a failure of the work, whose rows the commit would have kept).
void inOneCommit(Connection& connection, const std::function<void()>& work);

} // namespace platform::db
