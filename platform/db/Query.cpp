#include "Query.h"

#include "Connection.h"
#include "DatabaseError.h"
#include "SelectWithRowid.h"
#include "SqlParams.h"
#include "Statement.h"

#include <algorithm>

namespace platform::db {

Query::Query(Connection& connection) : connection_(connection) {}

void Query::setSql(const QString& sql)
{
    close();
    sql_ = sql;
    PositionalSql positional = toPositional(sql);
    positionalSql_ = positional.sql;
    paramNames_ = positional.names;
    params_.assign(size_t(paramNames_.size()), Value());
}

void Query::setParam(int index, const Value& value)
{
    if (index < 0 || index >= paramCount())
        throw EDatabaseError(QStringLiteral("Parameter index %1 out of range").arg(index));
    params_[size_t(index)] = value;
}

void Query::bindParams(const Params& params)
{
    if (int(params.size()) > paramCount())
        throw EDatabaseError(QStringLiteral("%1 parameters given for %2 in the statement")
                                 .arg(params.size()).arg(paramCount()));
    for (size_t i = 0; i < params.size(); ++i)
        params_[i] = params[i];
}

void Query::open()
{
    close();
    std::unique_ptr<Statement> statement = prepareWithRowid();
    const bool rowidRead = statement != nullptr;
    if (!rowidRead) {
        statement = std::make_unique<Statement>(connection_, positionalSql_);
        describeFields(*statement, statement->columnCount());
    }
    statement->bind(params_);
    std::vector<Row> rows;
    while (statement->step()) {
        Row row(size_t(fieldCount()) + 1);
        for (int i = 0; i < storedFieldCount_; ++i)
            row[size_t(i)] = statement->column(i);
        if (rowidRead)
            row[size_t(rowidSlot())] = statement->column(storedFieldCount_);
        rows.push_back(std::move(row));
    }

    rows_ = std::move(rows);
    rowsChanged();
    state_ = State::Browse;
    changesSeen_ = connection_.changeCount();
    current_ = 0;
    atBof_ = true;
    for (int r = 0; r < recordCount(); ++r)
        calculate(r);
    sortRows();
    current_ = 0;
}

std::unique_ptr<Statement> Query::prepareWithRowid()
{
    const QString sql = withRowidColumn(positionalSql_);
    if (sql.isEmpty())
        return nullptr;
    std::unique_ptr<Statement> statement;
    try {
        statement = std::make_unique<Statement>(connection_, sql);
    } catch (const EDatabaseError&) {
        // No row id to read: a join with two members that have one, a table without one, a
        // compound select.
        return nullptr;
    }
    const int columns = statement->columnCount() - 1;
    describeFields(*statement, columns);
    // The last column must be the one added (by its name) and come from table_: a view's or a
    // subquery's "rowid" comes from no table.
    if (table_.isEmpty() || statement->columnName(columns) != AddedRowidColumn
        || statement->originTable(columns).compare(table_, Qt::CaseInsensitive) != 0)
        return nullptr;
    return statement;
}

void Query::describeFields(const Statement& statement, int columns)
{
    fieldNames_.clear();
    originColumns_.clear();
    table_.clear();
    bool singleTable = true;
    for (int i = 0; i < columns; ++i) {
        fieldNames_ << statement.columnName(i);
        originColumns_ << statement.originColumn(i);
        const QString table = statement.originTable(i);
        if (table.isEmpty())
            continue;
        if (table_.isEmpty())
            table_ = table;
        else if (table_.compare(table, Qt::CaseInsensitive) != 0)
            singleTable = false;
    }
    if (!singleTable)
        table_.clear();
    storedFieldCount_ = columns;
    fieldNames_ << calculatedNames_;
}

void Query::close()
{
    state_ = State::Closed;
    rows_.clear();
    rowsChanged();
    editBuffer_.clear();
    editOriginal_.clear();
    modified_ = false;
    current_ = 0;
    atBof_ = true;
}

int Query::execSql()
{
    close();
    Statement statement(connection_, positionalSql_);
    statement.bind(params_);
    statement.execute();
    return connection_.api().changes(connection_.handle());
}

void Query::refresh()
{
    requireOpen();
    checkBrowseMode();
    const int keep = current_;
    open();
    current_ = std::min(keep, std::max(0, recordCount() - 1));
    atBof_ = current_ == 0;
}

void Query::reopen()
{
    if (state_ == State::Browse && isInStep()) {
        first();
        return;
    }
    close();
    open();
}

void Query::first()
{
    requireOpen();
    checkBrowseMode();
    current_ = 0;
    atBof_ = true;
}

void Query::last()
{
    requireOpen();
    checkBrowseMode();
    current_ = std::max(0, recordCount() - 1);
    atBof_ = false;
}

void Query::next()
{
    requireOpen();
    checkBrowseMode();
    if (current_ < recordCount())
        ++current_;
    atBof_ = false;
}

void Query::prior()
{
    requireOpen();
    checkBrowseMode();
    if (current_ > 0)
        --current_;
    else
        atBof_ = true;
}

void Query::moveTo(int recNo)
{
    requireOpen();
    checkBrowseMode();
    current_ = std::clamp(recNo, 0, recordCount());
    atBof_ = current_ == 0;
}

int Query::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Value Query::field(int index) const
{
    requireOpen();
    if (index < 0 || index >= fieldCount())
        throw EDatabaseError(QStringLiteral("Field index %1 out of range").arg(index));
    if (state_ == State::Edit || state_ == State::Insert)
        return editBuffer_[size_t(index)];
    if (eof())
        return Value();
    return rows_[size_t(current_)][size_t(index)];
}

Value Query::field(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return field(index);
}

Value Query::valueAt(int recNo, int index) const
{
    requireOpen();
    if (recNo < 0 || recNo >= recordCount() || index < 0 || index >= fieldCount())
        throw EDatabaseError(QStringLiteral("Row %1, field %2 out of range").arg(recNo).arg(index));
    return rows_[size_t(recNo)][size_t(index)];
}

void Query::setField(int index, const Value& value)
{
    requireOpen();
    if (index < 0 || index >= fieldCount())
        throw EDatabaseError(QStringLiteral("Field index %1 out of range").arg(index));
    if (index >= storedFieldCount_ && !eof() && state_ == State::Browse) {
        // Calculated fields are filled while browsing.
        rows_[size_t(current_)][size_t(index)] = value;
        rowsChanged();
        return;
    }
    if (state_ != State::Edit && state_ != State::Insert)
        throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    editBuffer_[size_t(index)] = value;
    modified_ = true;
}

void Query::setField(const QString& name, const Value& value)
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    setField(index, value);
}

void Query::edit()
{
    requireRow();
    if (state_ != State::Browse)
        return;
    editBuffer_ = editOriginal_ = rows_[size_t(current_)];
    modified_ = false;
    state_ = State::Edit;
}

void Query::insert()
{
    requireOpen();
    checkBrowseMode();
    editBuffer_.assign(size_t(fieldCount()) + 1, Value());
    editOriginal_.clear();
    modified_ = false;
    current_ = std::min(current_, recordCount());
    state_ = State::Insert;
}

void Query::append()
{
    requireOpen();
    checkBrowseMode();
    current_ = recordCount();
    insert();
}

void Query::cancel()
{
    if (state_ == State::Edit || state_ == State::Insert)
        state_ = State::Browse;
    editBuffer_.clear();
    editOriginal_.clear();
    modified_ = false;
}

void Query::post()
{
    requireOpen();
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    writeBackTable();
    const bool inStepBefore = isInStep();

    QStringList columns;
    Params values;
    for (int i = 0; i < storedFieldCount_; ++i) {
        if (originColumns_[i].isEmpty())
            continue;
        const bool include = state_ == State::Insert ? !editBuffer_[size_t(i)].isNull()
                                                      : !(editBuffer_[size_t(i)] == editOriginal_[size_t(i)]);
        if (include) {
            columns << originColumns_[i];
            values.push_back(editBuffer_[size_t(i)]);
        }
    }

    qint64 rowid = 0;
    if (state_ == State::Insert) {
        QString sql;
        if (columns.isEmpty()) {
            sql = QStringLiteral("insert into %1 default values").arg(quotedIdentifier(table_));
        } else {
            QStringList names, marks;
            for (const QString& c : columns) {
                names << quotedIdentifier(c);
                marks << QStringLiteral("?");
            }
            sql = QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(quotedIdentifier(table_), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        Statement statement(connection_, sql);
        statement.bind(values);
        statement.execute();
        rowid = connection_.api().last_insert_rowid(connection_.handle());
    } else {
        rowid = locateRowid(editOriginal_);
        if (!columns.isEmpty()) {
            QStringList sets;
            for (const QString& c : columns)
                sets << quotedIdentifier(c) + QStringLiteral("=?");
            values.push_back(Value(rowid));
            Statement statement(connection_, QStringLiteral("update %1 set %2 where rowid=?")
                                                  .arg(quotedIdentifier(table_), sets.join(QLatin1Char(','))));
            statement.bind(values);
            statement.execute();
        }
    }

    // The row as the table now holds it (defaults and conversions of the engine included);
    // fields that are not table columns keep what was set.
    Row row = editBuffer_;
    const Row stored = readRow(rowid);
    for (int i = 0; i < storedFieldCount_; ++i)
        if (!originColumns_[i].isEmpty())
            row[size_t(i)] = stored[size_t(i)];
    row[size_t(rowidSlot())] = Value(rowid);
    if (state_ == State::Insert)
        rows_.insert(rows_.begin() + current_, std::move(row));
    else
        rows_[size_t(current_)] = std::move(row);
    rowsChanged();
    placeCurrentRow();
    state_ = State::Browse;
    editBuffer_.clear();
    editOriginal_.clear();
    modified_ = false;
    if (inStepBefore)
        changesSeen_ = connection_.changeCount();
    calculate(current_);
}

void Query::remove()
{
    requireOpen();
    // The row being inserted is not in the table yet: deleting it only gives it up.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    requireRow();
    cancel();
    writeBackTable();
    const bool inStepBefore = isInStep();
    const qint64 rowid = locateRowid(rows_[size_t(current_)]);
    Statement statement(connection_, QStringLiteral("delete from %1 where rowid=?").arg(quotedIdentifier(table_)));
    statement.bind({Value(rowid)});
    statement.execute();
    rows_.erase(rows_.begin() + current_);
    rowsChanged();
    if (inStepBefore)
        changesSeen_ = connection_.changeCount();
    if (current_ >= recordCount() && current_ > 0)
        --current_;
}

void Query::takeInRowsAfter(qint64 rowid)
{
    requireOpen();
    checkBrowseMode();
    writeBackTable();
    Statement statement(connection_, QStringLiteral("select %1,rowid from %2 where rowid>? order by rowid")
                                         .arg(storedFieldList(), quotedIdentifier(table_)));
    statement.bind({Value(rowid)});
    while (statement.step()) {
        Row row(static_cast<size_t>(fieldCount()) + 1);
        for (int i = 0; i < storedFieldCount_; ++i)
            row[size_t(i)] = statement.column(i);
        row[size_t(rowidSlot())] = statement.column(storedFieldCount_);
        rows_.push_back(std::move(row));
        rowsChanged();
        current_ = recordCount() - 1;
        atBof_ = false;
        placeCurrentRow();
        calculate(current_);
    }
    changesSeen_ = connection_.changeCount();
}

bool Query::isInStep() const
{
    return isOpen() && changesSeen_ == connection_.changeCount();
}

void Query::addCalculatedField(const QString& name)
{
    if (isOpen())
        throw EDatabaseError(QStringLiteral("Calculated fields are added before the query opens"));
    calculatedNames_ << name;
}

void Query::requireOpen() const
{
    if (state_ == State::Closed)
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void Query::checkBrowseMode()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    if (modified_)
        post();
    else
        cancel();
}

void Query::requireRow() const
{
    requireOpen();
    if (eof())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
}

void Query::setOnCalcFields(std::function<void(Query&)> handler)
{
    onCalcFields_ = std::move(handler);
    if (isOpen() && onCalcFields_) {
        for (int row = 0; row < recordCount(); ++row)
            calculate(row);
    }
}

void Query::calculate(int row)
{
    if (!onCalcFields_ || calculatedNames_.isEmpty() || row < 0 || row >= recordCount())
        return;
    const int keep = current_;
    current_ = row;
    onCalcFields_(*this);
    current_ = keep;
}

void Query::writeBackTable()
{
    if (table_.isEmpty())
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

qint64 Query::locateRowid(const Row& read) const
{
    const Value& rowid = read[size_t(rowidSlot())];
    QStringList conditions;
    Params values;
    if (!rowid.isNull()) {
        conditions << QStringLiteral("rowid=?");
        values.push_back(rowid);
    }
    for (int i = 0; i < storedFieldCount_; ++i) {
        if (originColumns_[i].isEmpty())
            continue;
        conditions << quotedIdentifier(originColumns_[i]) + QStringLiteral(" is ?");
        values.push_back(read[size_t(i)]);
    }
    // A row with an id is that row or none: a twin that still holds the values is another row.
    Statement statement(connection_, QStringLiteral("select rowid from %1 where %2 limit 1")
                                         .arg(quotedIdentifier(table_), conditions.join(QStringLiteral(" and "))));
    statement.bind(values);
    if (!statement.step())
        throw EDatabaseError(QStringLiteral("Row cannot be located for updating. "
                                            "Some values may have been changed since it was last read."));
    return statement.column(0).toInt64();
}

QString Query::storedFieldList() const
{
    QStringList names;
    for (int i = 0; i < storedFieldCount_; ++i)
        names << (originColumns_[i].isEmpty() ? QStringLiteral("null") : quotedIdentifier(originColumns_[i]));
    return names.join(QLatin1Char(','));
}

Query::Row Query::readRow(qint64 rowid) const
{
    Statement statement(connection_, QStringLiteral("select %1 from %2 where rowid=?").arg(storedFieldList(), quotedIdentifier(table_)));
    statement.bind({Value(rowid)});
    Row row(static_cast<size_t>(storedFieldCount_));
    if (statement.step())
        for (int i = 0; i < storedFieldCount_; ++i)
            row[size_t(i)] = statement.column(i);
    return row;
}

} // namespace platform::db
