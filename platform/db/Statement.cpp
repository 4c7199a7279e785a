#include "Statement.h"

#include "Connection.h"
#include "DatabaseError.h"

#include <QStringDecoder>

namespace platform::db {
namespace {

// A stored text exactly as it was written: QString::fromUtf8 would drop a leading U+FEFF, and
// the value read back would no longer equal the stored one.
QString storedText(const char* utf8, int bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8, bytes));
}

} // namespace

Statement::Statement(const Connection& connection, const QString& sql) : connection_(connection)
{
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (connection.api().prepare_v2(connection.handle(), text.constData(), int(text.size()), &stmt_, &tail) != SQLITE_OK)
        connection.raiseLastError();
    if (!stmt_)
        throw EDatabaseError(QStringLiteral("Empty SQL statement"));
}

Statement::~Statement()
{
    connection_.api().finalize(stmt_);
}

int Statement::parameterCount() const
{
    return connection_.api().bind_parameter_count(stmt_);
}

void Statement::bind(const Params& params)
{
    const SqliteApi& a = connection_.api();
    const int count = std::min<int>(parameterCount(), int(params.size()));
    for (int i = 0; i < count; ++i) {
        const Value& v = params[size_t(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
        case Value::Type::Null: rc = a.bind_null(stmt_, i + 1); break;
        case Value::Type::Integer:
        case Value::Type::Boolean: rc = a.bind_int64(stmt_, i + 1, v.toInt64()); break;
        case Value::Type::Float: rc = a.bind_double(stmt_, i + 1, v.toDouble()); break;
        case Value::Type::Text: {
            const QByteArray utf8 = v.toString().toUtf8();
            rc = a.bind_text(stmt_, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            connection_.raiseLastError();
    }
}

bool Statement::step()
{
    const int rc = connection_.api().step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    connection_.raiseLastError();
}

void Statement::execute()
{
    while (step()) {
    }
}

int Statement::columnCount() const
{
    return connection_.api().column_count(stmt_);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(connection_.api().column_name(stmt_, i));
}

QString Statement::originTable(int i) const
{
    const auto f = connection_.api().column_table_name;
    return f ? QString::fromUtf8(f(stmt_, i)) : QString();
}

QString Statement::originColumn(int i) const
{
    const auto f = connection_.api().column_origin_name;
    return f ? QString::fromUtf8(f(stmt_, i)) : QString();
}

Value Statement::column(int i) const
{
    const SqliteApi& a = connection_.api();
    switch (a.column_type(stmt_, i)) {
    case SQLITE_INTEGER: return Value(qint64(a.column_int64(stmt_, i)));
    case SQLITE_FLOAT: return Value(a.column_double(stmt_, i));
    case SQLITE_NULL: return Value();
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(a.column_blob(stmt_, i));
        return Value(storedText(data, a.column_bytes(stmt_, i)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(a.column_text(stmt_, i));
        return Value(storedText(text, a.column_bytes(stmt_, i)));
    }
    }
}

} // namespace platform::db
