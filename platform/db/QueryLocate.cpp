// Finding a row by the value of one of its fields. The look-up goes through an index of the rows
// held, made by the first look-up in a field and kept until the rows change: a print looks up the
// group of every label, which row by row would cost the labels times the groups.
#include "Query.h"

#include "DatabaseError.h"

#include <algorithm>

namespace platform::db {
namespace {

bool isNumeric(const Value& v)
{
    return v.type() == Value::Type::Integer || v.type() == Value::Type::Float || v.type() == Value::Type::Boolean;
}

// The key of a number: equal numbers, 0 and -0 among them, have one key.
double numberKey(const Value& v)
{
    const double d = v.toDouble();
    return d == 0 ? 0.0 : d;
}

template <typename Key>
void keepFirst(QHash<Key, int>& rows, const Key& key, int row)
{
    if (!rows.contains(key))
        rows.insert(key, row);
}

template <typename Key>
int rowOf(const QHash<Key, int>& rows, const Key& key)
{
    const auto found = rows.constFind(key);
    return found == rows.constEnd() ? -1 : *found;
}

// The first of two rows, -1 standing for none.
int firstOf(int a, int b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}

} // namespace

// A value matches a field as a comparison row by row would match it: null only null, two numbers
// by value, anything else by its text (so the number 1 matches the text "1"). Each value is
// indexed by what it can match: a number by its value and by its text, a text by its text.
Query::LocateIndex::LocateIndex(const std::vector<Row>& rows, int index) : field(index)
{
    for (int r = 0; r < int(rows.size()); ++r) {
        const Value& v = rows[size_t(r)][size_t(index)];
        if (v.isNull()) {
            if (firstNull < 0)
                firstNull = r;
        } else if (isNumeric(v)) {
            keepFirst(numbers, numberKey(v), r);
            keepFirst(numbersByText, v.toString(), r);
        } else {
            keepFirst(texts, v.toString(), r);
        }
    }
}

int Query::LocateIndex::find(const Value& value) const
{
    if (value.isNull())
        return firstNull;
    const QString text = value.toString();
    if (isNumeric(value))
        return firstOf(rowOf(numbers, numberKey(value)), rowOf(texts, text));
    return firstOf(rowOf(texts, text), rowOf(numbersByText, text));
}

bool Query::locate(const QString& fieldName, const Value& value)
{
    requireOpen();
    const int index = fieldIndex(fieldName);
    if (index < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(fieldName));
    checkBrowseMode();
    if (!locateIndex_ || locateIndex_->field != index)
        locateIndex_.emplace(rows_, index);
    const int row = locateIndex_->find(value);
    if (row < 0)
        return false;
    current_ = row;
    atBof_ = row == 0;
    return true;
}

void Query::rowsChanged()
{
    locateIndex_.reset();
}

} // namespace platform::db
