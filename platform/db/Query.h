#pragma once

#include "Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::db {

class Connection;
class Statement;

// A query on a connection: an SQL text with ":name" parameters bound by position, and, when open,
// a result set held in memory with a current row. Rows of a single-table result can be inserted,
// edited and deleted through the query; each change is written at once (post, remove) to the
// table's row that the row was read from, and refused when that row is gone or no longer holds
// the values read. A select from one table reads each row's row id with it, which finds the row
// at once, and so does a join whose other members have no row id in SQLite (tables WITHOUT ROWID,
// common table expressions). Rows read through a view, a subquery, or a join with a second member
// that has row ids (a table with them, a view, a subquery in brackets, a table-valued function)
// have none, and are found by their values. As a dataset does, it leaves edit and insert mode
// before it moves to another row, starts a new row or runs its statement again: a row with
// changes is posted first (a failed post stops the step and keeps the row in edit), an untouched
// one is given up. Closing gives up any row being edited.
class Query {
public:
    enum class State { Closed, Browse, Edit, Insert };

    explicit Query(Connection& connection);
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    int paramCount() const { return int(paramNames_.size()); }
    const QStringList& paramNames() const { return paramNames_; }
    // Sets the i-th parameter (0-based, in order of appearance).
    void setParam(int index, const Value& value);
    // Sets the first params.size() parameters; the rest keep their values (initially NULL).
    void bindParams(const Params& params);

    // Runs the statement and keeps its rows; the current row is the first.
    void open();
    void close();
    bool isOpen() const { return state_ != State::Closed; }
    // True while nothing has changed the tables through the connection since the result was read
    // (no row written, no transaction rolled back), other than this query's own posts and
    // deletes: the rows held are the tables' rows.
    bool isInStep() const;
    State state() const { return state_; }
    // Runs the statement without a result set; returns the number of rows changed.
    int execSql();
    // Runs the statement again with the same parameters, keeping the current row number where
    // the new result has it.
    void refresh();
    // Closes and opens: the rows as the tables hold them now, the current row the first. Rows
    // still in step with the tables are kept as they are rather than read again.
    void reopen();

    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int recNo() const { return current_; }  // 0-based; recordCount() past the last row
    bool eof() const { return current_ >= recordCount(); }
    bool bof() const { return atBof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int recNo);

    int fieldCount() const { return int(fieldNames_.size()); }
    QString fieldName(int index) const { return fieldNames_.at(index); }
    // Case-insensitive, as SQLite compares names; -1 when there is no such field.
    int fieldIndex(const QString& name) const;
    Value field(int index) const;
    Value field(const QString& name) const;
    // The field of any row held, as it was read or last posted, wherever the current row is.
    Value valueAt(int recNo, int index) const;
    // Only while editing or inserting.
    void setField(int index, const Value& value);
    void setField(const QString& name, const Value& value);

    // Moves to the first row whose field equals value (numbers by value, texts exactly); returns
    // whether one was found. Without a match the current row stays.
    bool locate(const QString& fieldName, const Value& value);

    // The client-side sort order: the rows held are kept in ascending order of this field (nulls
    // first, numbers before texts, texts without regard to case), the current row staying the
    // same row; a posted row moves to its place and stays current. Opening again sorts again.
    // Empty: the statement's order from the next opening on.
    void setIndexFieldNames(const QString& fieldName);
    const QString& indexFieldNames() const { return indexFieldNames_; }

    void edit();
    void insert();  // a new empty row before the current one
    void append();  // a new empty row at the end
    void post();    // writes the row being edited or inserted
    void cancel();
    void remove();  // deletes the current row from its table and from the result; gives up a new row
    // Takes in the rows of its table whose row id is above `rowid`, which a statement of the
    // caller has just inserted while the query was in step, as its own posts would have added
    // them: each goes to its place in the sort order, becomes current and has its calculated
    // fields filled. The query is in step again.
    void takeInRowsAfter(qint64 rowid);

    // Calculated fields: extra fields after the table's, filled by the handler for every row.
    void addCalculatedField(const QString& name);
    // On an open query the new handler fills the rows held at once: rows read without one (or
    // with another) must not keep their old values while the query counts as in step.
    void setOnCalcFields(std::function<void(Query&)> handler);

private:
    // The fields of a row, then its row id in its table: read with the row, or known from the
    // query's own post; null for a row read through a view, a subquery, or a join with a second
    // member that has row ids.
    using Row = std::vector<Value>;
    // locate's index of the values of one field: the first row of each (QueryLocate.cpp).
    struct LocateIndex {
        LocateIndex(const std::vector<Row>& rows, int field);
        // The first row whose field matches `value`, or -1.
        int find(const Value& value) const;

        int field;
        int firstNull = -1;
        QHash<double, int> numbers;
        QHash<QString, int> numbersByText;
        QHash<QString, int> texts;
    };
    void requireOpen() const;
    // Posts a row being edited or inserted when a field was set since, else cancels it.
    void checkBrowseMode();
    void requireRow() const;
    void calculate(int row);
    void writeBackTable();
    // The statement with each row's row id read as its last column, where SQLite gives the rows
    // one from table_: a select from table_ alone, or a join of it with members that have no row
    // id (not through a view or a subquery); the fields described. Null otherwise.
    std::unique_ptr<Statement> prepareWithRowid();
    // Sets the fields, their table columns and table_ from the first `columns` of the statement.
    void describeFields(const Statement& statement, int columns);
    // The row id of the table's row that `read` was read from: its own id when the row with that
    // id still holds the values read; for a row without an id, the first row that holds them.
    // Throws when there is none.
    qint64 locateRowid(const Row& read) const;
    // Where a row keeps its row id: after its fields.
    int rowidSlot() const { return fieldCount(); }
    // The select list of the stored fields: their table columns, null for the others.
    QString storedFieldList() const;
    Row readRow(qint64 rowid) const;
    // Sorts the rows by the sort field, keeping the current row (QuerySort.cpp).
    void sortRows();
    // Moves the current row to its place in the sort order; it stays current.
    void placeCurrentRow();
    // Called whenever the rows held or their values change: locate's index no longer holds.
    void rowsChanged();

    Connection& connection_;
    QString sql_;
    QString positionalSql_;
    QStringList paramNames_;
    Params params_;
    State state_ = State::Closed;

    QStringList fieldNames_;
    QStringList originColumns_;  // per stored field: the table column it comes from, or empty
    QString table_;              // the one table the result comes from, or empty
    QStringList calculatedNames_;
    int storedFieldCount_ = 0;
    std::vector<Row> rows_;
    int current_ = 0;
    bool atBof_ = true;
    Row editBuffer_;
    Row editOriginal_;
    bool modified_ = false;  // a field was set since edit or insert began
    std::function<void(Query&)> onCalcFields_;
    QString indexFieldNames_;
    qint64 changesSeen_ = -1;  // the connection's change count when the rows were last in step
    std::optional<LocateIndex> locateIndex_;  // made by the first locate on the rows held
};

} // namespace platform::db
