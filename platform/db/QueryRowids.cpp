// The row ids of the rows a query holds. An edit or a delete finds its row in the table again;
// by its values alone SQLite takes whichever index fits them, and for a label that is the index
// of its group: each row of a large group would cost a scan of the whole group. The ids of the
// rows read by the statement are therefore learnt together, in one pass over the table, at the
// first edit or delete; rows that the query writes itself come with theirs.
#include "Query.h"

#include "Connection.h"
#include "SqlParams.h"
#include "Statement.h"

#include <QHash>
#include <QList>

namespace platform::db {
namespace {

// A value as SQLite's "is" tells it from others: its kind and its exact content.
void appendKey(QByteArray& key, const Value& value)
{
    QByteArray content;
    switch (value.type()) {
    case Value::Type::Null: break;
    case Value::Type::Integer: content = QByteArray::number(value.toInt64()); break;
    case Value::Type::Float: content = QByteArray::number(value.toDouble(), 'g', 17); break;
    case Value::Type::Boolean: content = value.toBool() ? "1" : "0"; break;
    case Value::Type::Text: content = value.toString().toUtf8(); break;
    }
    key += char('0' + int(value.type()));
    key += QByteArray::number(content.size()) + ':' + content;
}

} // namespace

Value Query::rowidOf(int recNo)
{
    if (!rowidsLearnt_) {
        learnRowids();
        rowidsLearnt_ = true;
    }
    return rows_[size_t(recNo)][size_t(rowidSlot())];
}

void Query::learnRowids()
{
    // The rows still without an id, by the values of their table columns; rows alike in all of
    // them take the ids of the table's rows alike in them, one each.
    const auto keyOf = [this](auto valueAt) {
        QByteArray key;
        for (int i = 0; i < storedFieldCount_; ++i)
            if (!originColumns_[i].isEmpty())
                appendKey(key, valueAt(i));
        return key;
    };
    QHash<QByteArray, QList<int>> waiting;
    for (int r = 0; r < recordCount(); ++r) {
        const Row& row = rows_[size_t(r)];
        if (row[size_t(rowidSlot())].isNull())
            waiting[keyOf([&row](int i) { return row[size_t(i)]; })].append(r);
    }
    if (waiting.isEmpty())
        return;
    Statement statement(connection_, QStringLiteral("select rowid,%1 from %2").arg(storedFieldList(), quotedIdentifier(table_)));
    while (statement.step()) {
        const auto found = waiting.find(keyOf([&statement](int i) { return statement.column(i + 1); }));
        if (found == waiting.end() || found->isEmpty())
            continue;
        rows_[size_t(found->takeFirst())][size_t(rowidSlot())] = statement.column(0);
    }
}

} // namespace platform::db
