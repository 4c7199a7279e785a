#include "Connection.h"

#include "DatabaseError.h"
#include "Statement.h"

#include <exception>

namespace platform::db {

Connection::~Connection()
{
    disconnect();
}

void Connection::setApi(std::shared_ptr<const SqliteApi> api)
{
    if (isConnected())
        throw EDatabaseError(QStringLiteral("The client library cannot be changed while connected"));
    api_ = std::move(api);
}

const SqliteApi& Connection::api() const
{
    if (!api_)
        throw EDatabaseError(QStringLiteral("No client library is loaded"));
    return *api_;
}

void Connection::connect(const QString& file)
{
    disconnect();
    const SqliteApi& a = api();
    sqlite3* db = nullptr;
    const int rc = a.open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(a.errmsg(db)) : QStringLiteral("out of memory");
        a.close_v2(db);
        throw EDatabaseError(QStringLiteral("%1: %2").arg(message, file), rc);
    }
    db_ = db;
    file_ = file;
    // Counts every rollback, also one that SQLite makes itself when a statement fails.
    a.rollback_hook(db_, [](void* self) { ++static_cast<Connection*>(self)->rollbacks_; }, this);
    try {
        if (afterConnect_)
            afterConnect_();
    } catch (...) {
        disconnect();
        throw;
    }
}

void Connection::disconnect()
{
    if (!db_)
        return;
    if (beforeDisconnect_) {
        try {
            beforeDisconnect_();
        } catch (...) {
            // What the handler could not do is left undone; the connection closes all the same.
        }
    }
    countBase_ = changeCount() + 1;
    api_->close_v2(db_);
    db_ = nullptr;
}

int Connection::executeDirect(const QString& sql)
{
    Statement statement(*this, sql);
    statement.execute();
    return api().changes(db_);
}

bool Connection::setJournalMode(const QString& schema, const QString& mode)
{
    try {
        // Switching the mode writes the file; the pragma answers with the mode now in effect.
        Statement statement(*this, QStringLiteral("pragma %1.journal_mode=%2").arg(schema, mode));
        return statement.step() && statement.column(0).toString().compare(mode, Qt::CaseInsensitive) == 0;
    } catch (const EDatabaseError& e) {
        if ((e.code() & 0xff) != SQLITE_READONLY)
            throw;
        return false;
    }
}

qint64 Connection::changeCount() const
{
    // The base carries the count over a reconnect, so that it never comes back to a value a query
    // saw on an earlier connection.
    return countBase_ + rollbacks_ + (db_ ? api_->total_changes(db_) : 0);
}

bool Connection::inTransaction() const
{
    return db_ && api_->get_autocommit(db_) == 0;
}

void Connection::startTransaction()
{
    executeDirect(QStringLiteral("BEGIN"));
}

void Connection::commit()
{
    executeDirect(QStringLiteral("COMMIT"));
}

void Connection::rollback()
{
    if (inTransaction())
        executeDirect(QStringLiteral("ROLLBACK"));
}

void Connection::rollbackTo(const QString& name)
{
    executeDirect(QStringLiteral("ROLLBACK TO ") + name);
    // Rows may be undone here as by a rollback, which SQLite reports to no hook.
    ++rollbacks_;
    executeDirect(QStringLiteral("RELEASE ") + name);
}

sqlite3* Connection::handle() const
{
    if (!db_)
        throw EDatabaseError(QStringLiteral("Not connected"));
    return db_;
}

void Connection::raiseLastError() const
{
    throw EDatabaseError(QString::fromUtf8(api_->errmsg(db_)), api_->extended_errcode(db_));
}

namespace {
const QString NestedTransaction = QStringLiteral("nested_transaction");
} // namespace

Transaction::Transaction(Connection& connection, Nested nested)
    : connection_(connection), savepoint_(nested == Nested::Savepoint && connection.inTransaction())
{
    if (savepoint_)
        connection_.executeDirect(QStringLiteral("SAVEPOINT ") + NestedTransaction);
    else
        connection_.startTransaction();
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    try {
        if (savepoint_)
            connection_.rollbackTo(NestedTransaction);
        else
            connection_.rollback();
    } catch (...) {
        // A failed rollback leaves SQLite to roll back when the connection closes.
    }
}

void Transaction::commit()
{
    if (savepoint_)
        connection_.executeDirect(QStringLiteral("RELEASE ") + NestedTransaction);
    else
        connection_.commit();
    open_ = false;
}

void inOneCommit(Connection& connection, const std::function<void()>& work)
{
    Transaction transaction(connection, Transaction::Nested::Savepoint);
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    // SQLite has undone everything already: its failure tells why, and there is nothing to commit.
    if (failure && !connection.inTransaction())
        std::rethrow_exception(failure);
    // A failed commit keeps none of the rows, also those written before a failure of the work: the
    // commit's failure is the one to report, so that nobody counts on them.
    transaction.commit();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace platform::db
