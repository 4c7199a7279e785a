// The client-side sort order of a query's rows.
#include "Query.h"

#include "DatabaseError.h"

#include <algorithm>
#include <numeric>

namespace platform::db {
namespace {

// Nulls, then numbers by value, then texts without regard to case (ties by their exact text, so
// that the order never depends on the statement's).
int rank(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null: return 0;
    case Value::Type::Integer:
    case Value::Type::Float:
    case Value::Type::Boolean: return 1;
    case Value::Type::Text: break;
    }
    return 2;
}

bool lessThan(const Value& a, const Value& b)
{
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb;
    if (ra == 1)
        return a.toDouble() < b.toDouble();
    if (ra == 2) {
        const QString ta = a.toString(), tb = b.toString();
        if (const int c = ta.compare(tb, Qt::CaseInsensitive))
            return c < 0;
        return ta < tb;
    }
    return false;
}

} // namespace

void Query::setIndexFieldNames(const QString& fieldName)
{
    if (!fieldName.isEmpty() && isOpen() && fieldIndex(fieldName) < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(fieldName));
    indexFieldNames_ = fieldName;
    if (isOpen())
        sortRows();
}

void Query::sortRows()
{
    const int index = indexFieldNames_.isEmpty() ? -1 : fieldIndex(indexFieldNames_);
    if (index < 0 || state_ != State::Browse)
        return;
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return lessThan(rows_[size_t(a)][size_t(index)], rows_[size_t(b)][size_t(index)]);
    });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    int newCurrent = current_;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == current_)
            newCurrent = int(i);
        sorted.push_back(std::move(rows_[size_t(order[i])]));
    }
    rows_ = std::move(sorted);
    rowsChanged();
    current_ = newCurrent;
}

void Query::placeCurrentRow()
{
    const int index = indexFieldNames_.isEmpty() ? -1 : fieldIndex(indexFieldNames_);
    if (index < 0 || current_ < 0 || current_ >= recordCount())
        return;
    Row row = std::move(rows_[size_t(current_)]);
    rows_.erase(rows_.begin() + current_);
    // After the rows that sort equal to it: a posted row goes last among its equals.
    const auto place = std::upper_bound(rows_.begin(), rows_.end(), row, [&](const Row& r, const Row& other) {
        return lessThan(r[size_t(index)], other[size_t(index)]);
    });
    current_ = int(place - rows_.begin());
    rows_.insert(place, std::move(row));
    rowsChanged();
    atBof_ = current_ == 0;
}

} // namespace platform::db
