#include "DbFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <functional>
#include <map>

using namespace platform::db;

class QueryTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        connection.executeDirect(QStringLiteral("create table config (cMegNev varchar(50), cValue)"));
        connection.executeDirect(QStringLiteral("insert into config values ('A', 1), ('B', 'text'), ('C', null)"));
    }

    Value storedValue(const char* key)
    {
        Query q(connection);
        q.setSql(QStringLiteral("select cValue from config where cMegNev=:k"));
        q.bindParams({Value(key)});
        q.open();
        return q.field(0);
    }

    // The first field of each row of a statement, as texts.
    QStringList texts(const QString& sql)
    {
        Query q(connection);
        q.setSql(sql);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field(0).toString();
        return out;
    }

    QStringList keys() { return texts(QStringLiteral("select cMegNev from config order by rowid")); }
};

TEST_F(QueryTest, ParametersBindByPositionAndShortListsLeaveTheRestNull)
{
    Query q(connection);
    q.setSql(QStringLiteral("select :a, :b, :a"));
    q.bindParams({Value(1), Value("x")});
    q.open();
    EXPECT_EQ(q.field(0), Value(1));
    EXPECT_EQ(q.field(1), Value("x"));
    EXPECT_TRUE(q.field(2).isNull());
    EXPECT_THROW(q.bindParams({1, 2, 3, 4}), EDatabaseError);
}

TEST_F(QueryTest, FieldsByNameAndIndexKeepTheirStoredTypes)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.open();
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.fieldIndex(QStringLiteral("CVALUE")), 1);
    EXPECT_EQ(q.field(QStringLiteral("cValue")).type(), Value::Type::Integer);
    q.next();
    EXPECT_EQ(q.field(1).type(), Value::Type::Text);
    q.next();
    EXPECT_TRUE(q.field(1).isNull());
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_THROW(q.field(QStringLiteral("nope")), EDatabaseError);
}

TEST_F(QueryTest, InsertEditDeleteWriteThroughToTheTable)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config where cMegNev=:k"));
    q.bindParams({Value("D")});
    q.open();
    ASSERT_TRUE(q.isEmpty());
    q.insert();
    q.setField(QStringLiteral("cMegNev"), Value("D"));
    q.setField(QStringLiteral("cValue"), Value(true));
    q.post();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(QStringLiteral("cValue")), Value(1));  // as the table now holds it

    q.edit();
    q.setField(QStringLiteral("cValue"), Value("changed"));
    q.post();
    q.refresh();
    EXPECT_EQ(q.field(QStringLiteral("cValue")), Value("changed"));
    EXPECT_EQ(keys(), (QStringList{"A", "B", "C", "D"}));

    q.remove();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(keys(), (QStringList{"A", "B", "C"}));
}

TEST_F(QueryTest, EditOfARowWithNullsFindsExactlyThatRow)
{
    connection.executeDirect(QStringLiteral("insert into config values ('C', 'other')"));
    Query q(connection);
    q.setSql(QStringLiteral("select * from config where cMegNev='C' and cValue is null"));
    q.open();
    q.edit();
    q.setField(1, Value(5));
    q.post();
    Query check(connection);
    check.setSql(QStringLiteral("select cValue from config where cMegNev='C' order by rowid"));
    check.open();
    EXPECT_EQ(check.field(0), Value(5));
    check.next();
    EXPECT_EQ(check.field(0), Value("other"));
}

// Texts come back exactly as stored, byte order marks and all, so that a row read with one can
// be found again and written.
TEST_F(QueryTest, TextsRoundTripExactlyAndTheirRowsCanBeWritten)
{
    const QString bom(QChar(0xFEFF));
    const QString texts[] = {bom + QStringLiteral("125-12345675"), bom, bom + bom + QStringLiteral("x"),
                             QStringLiteral("a") + bom, QStringLiteral("\u00e1rv\u00edzt\u0171r\u0151")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        Query q(connection);
        q.setSql(QStringLiteral("select * from config where cMegNev='B'"));
        q.open();
        q.edit();
        q.setField(1, Value(text));
        q.post();
        q.close();
        q.open();
        EXPECT_EQ(q.field(1), Value(text));
        q.edit();
        q.setField(1, Value(text + QStringLiteral(".")));
        EXPECT_NO_THROW(q.post());
    }
}

TEST_F(QueryTest, LocateMovesToTheFirstMatchAndStaysWithoutOne)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.open();
    EXPECT_TRUE(q.locate(QStringLiteral("cValue"), Value(1.0)));  // numbers compare by value
    EXPECT_EQ(q.recNo(), 0);
    EXPECT_TRUE(q.locate(QStringLiteral("cMegNev"), Value("B")));
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.locate(QStringLiteral("cMegNev"), Value("Z")));
    EXPECT_EQ(q.recNo(), 1);
}

// locate finds what a comparison row by row would: null only null, numbers by value, anything else
// by its text, either way round; the first such row of several.
TEST_F(QueryTest, LocateMatchesAsARowByRowComparison)
{
    connection.executeDirect(QStringLiteral("create table kinds (v, note)"));
    connection.executeDirect(QStringLiteral(
        "insert into kinds values ('abc', 'r0'), (7, 'r1'), ('8', 'r2'), (null, 'r3'), (0.0, 'r4'), ('abc', 'r5'), (7, 'r6')"));
    Query q(connection);
    q.setSql(QStringLiteral("select v, note from kinds order by note"));
    q.open();
    const struct {
        const char* name;
        Value value;
        const char* row;  // nullptr: none
    } cases[] = {
        {"a text", Value("abc"), "r0"},
        {"a number", Value(7), "r1"},
        {"a number of another type", Value(7.0), "r1"},
        {"a stored number by its text", Value("7"), "r1"},
        {"a stored text by a number", Value(8), "r2"},
        {"null", Value(), "r3"},
        {"minus zero", Value(-0.0), "r4"},
        {"a text that is not there", Value("ab"), nullptr},
        {"a number that is not there", Value(9), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        q.last();
        EXPECT_EQ(q.locate(QStringLiteral("v"), c.value), c.row != nullptr);
        EXPECT_EQ(q.field(1).toString(), QLatin1String(c.row ? c.row : "r6"));
    }
}

// What locate finds follows the rows as they are posted, inserted and deleted.
TEST_F(QueryTest, LocateFollowsTheRowsAsTheyChange)
{
    connection.executeDirect(QStringLiteral("create table codes (code, note)"));
    connection.executeDirect(QStringLiteral("insert into codes values ('a', 1), ('b', 2), ('c', 3)"));
    Query q(connection);
    q.setSql(QStringLiteral("select code, note from codes order by note"));
    q.open();
    const QString code = QStringLiteral("code");
    ASSERT_TRUE(q.locate(code, Value("b")));

    q.edit();
    q.setField(0, Value("x"));
    q.post();
    EXPECT_FALSE(q.locate(code, Value("b"))) << "the edited row is still found by its old value";
    ASSERT_TRUE(q.locate(code, Value("x")));
    EXPECT_EQ(q.field(1).toInt(), 2);

    q.first();
    q.insert();
    q.setField(0, Value("n"));
    q.setField(1, Value(0));
    q.post();
    ASSERT_TRUE(q.locate(code, Value("n")));
    EXPECT_EQ(q.field(1).toInt(), 0);
    ASSERT_TRUE(q.locate(code, Value("c")));
    EXPECT_EQ(q.field(1).toInt(), 3) << "the rows after the inserted one are found at their old places";

    q.remove();
    EXPECT_FALSE(q.locate(code, Value("c")));
    ASSERT_TRUE(q.locate(code, Value("x")));
    EXPECT_EQ(q.field(1).toInt(), 2);
}

TEST_F(QueryTest, ClientSortKeepsTheCurrentRowAndPlacesPostedRows)
{
    connection.executeDirect(QStringLiteral("create table codes (code, note)"));
    connection.executeDirect(QStringLiteral(
        "insert into codes values ('b', 1), ('A', 2), (null, 3), ('a', 4), (10, 5), (9, 6)"));
    Query q(connection);
    q.setSql(QStringLiteral("select code, note from codes order by note"));
    q.open();
    auto order = [&q] {
        QStringList codes;
        for (int row = 0; row < q.recordCount(); ++row)
            codes << (q.valueAt(row, 0).isNull() ? QStringLiteral("-") : q.valueAt(row, 0).toString());
        return codes;
    };
    ASSERT_TRUE(q.locate(QStringLiteral("note"), Value(1)));  // on 'b'
    q.setIndexFieldNames(QStringLiteral("CODE"));
    // Nulls, numbers by value, then texts without regard to case (equal ones by their exact text).
    EXPECT_EQ(order(), (QStringList{"-", "9", "10", "A", "a", "b"}));
    EXPECT_EQ(q.field(0), Value("b")) << "the current row stays the same row";

    q.insert();
    q.setField(0, Value("B"));
    q.post();
    EXPECT_EQ(order(), (QStringList{"-", "9", "10", "A", "a", "B", "b"}));
    EXPECT_EQ(q.recNo(), 5) << "a posted row is current in its place";
    q.first();
    q.edit();
    q.setField(0, Value("c"));
    q.post();
    EXPECT_EQ(order(), (QStringList{"9", "10", "A", "a", "B", "b", "c"}));
    EXPECT_EQ(q.field(0), Value("c"));

    connection.executeDirect(QStringLiteral("insert into codes values ('0', 7)"));
    q.refresh();
    EXPECT_EQ(order(), (QStringList{"9", "10", "0", "A", "a", "B", "b", "c"}));  // '0' is a text
    EXPECT_THROW(q.setIndexFieldNames(QStringLiteral("nope")), EDatabaseError);
    EXPECT_THROW(q.valueAt(8, 0), EDatabaseError);
}

TEST_F(QueryTest, RefreshSeesChangesAndKeepsThePosition)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.open();
    q.moveTo(2);
    connection.executeDirect(QStringLiteral("update config set cValue='new' where cMegNev='C'"));
    q.refresh();
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q.field(1), Value("new"));
}

// Reopening shows the tables as they are, from the first row; rows still in step are kept,
// and a row posted in a transaction that was rolled back is gone.
TEST_F(QueryTest, ReopenShowsTheTablesAsTheyAreFromTheFirstRow)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.open();
    q.moveTo(2);
    q.reopen();
    EXPECT_EQ(q.recNo(), 0);
    EXPECT_EQ(q.recordCount(), 3);

    connection.executeDirect(QStringLiteral("update config set cValue='new' where cMegNev='A'"));
    q.reopen();
    EXPECT_EQ(q.field(1), Value("new"));

    connection.startTransaction();
    q.append();
    q.setField(0, Value("D"));
    q.post();
    EXPECT_EQ(q.recordCount(), 4);
    connection.rollback();
    q.reopen();
    EXPECT_EQ(q.recordCount(), 3);

    Query closed(connection);
    closed.setSql(q.sql());
    closed.reopen();
    EXPECT_EQ(closed.recordCount(), 3);
}

TEST_F(QueryTest, CalculatedFieldsAreFilledForEveryRow)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.addCalculatedField(QStringLiteral("caption"));
    q.setOnCalcFields([](Query& row) {
        row.setField(QStringLiteral("caption"), Value(row.field(QStringLiteral("cMegNev")).toString() + QStringLiteral("!")));
    });
    q.open();
    q.moveTo(1);
    EXPECT_EQ(q.field(QStringLiteral("caption")), Value("B!"));
}

// Rows read while no handler was attached get their calculated fields once one is attached, so a
// reopen that keeps the rows held (nothing changed in the tables) does not show them empty.
TEST_F(QueryTest, AHandlerAttachedToAnOpenQueryFillsTheRowsHeld)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.addCalculatedField(QStringLiteral("caption"));
    q.open();
    q.setOnCalcFields([](Query& row) {
        row.setField(QStringLiteral("caption"), Value(row.field(QStringLiteral("cMegNev")).toString() + QStringLiteral("!")));
    });
    q.reopen();
    q.moveTo(1);
    EXPECT_EQ(q.field(QStringLiteral("caption")), Value("B!"));
}

TEST_F(QueryTest, ResultOfAnExpressionIsReadOnly)
{
    Query q(connection);
    q.setSql(QStringLiteral("select count(*) from config"));
    q.open();
    q.edit();
    q.setField(0, Value(9));
    EXPECT_THROW(q.post(), EDatabaseError);
}

// As a dataset does, the query leaves edit and insert mode before it moves to another row, starts
// a new one or reads its rows again: a changed row is written first, an untouched one given up.
TEST_F(QueryTest, AChangedRowIsPostedBeforeTheQueryMovesOnOrReadsAgain)
{
    struct Case {
        const char* name;
        std::function<void(Query&)> step;
    };
    const Case cases[] = {
        {"refresh", [](Query& q) { q.refresh(); }},
        {"insert", [](Query& q) { q.insert(); }},
        {"append", [](Query& q) { q.append(); }},
        {"next", [](Query& q) { q.next(); }},
        {"locate", [](Query& q) { q.locate(QStringLiteral("cMegNev"), Value("C")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection.executeDirect(QStringLiteral("update config set cValue=1 where cMegNev='A'"));
        Query q(connection);
        q.setSql(QStringLiteral("select * from config order by cMegNev"));
        q.open();
        q.edit();
        q.setField(QStringLiteral("cValue"), Value("kept"));
        c.step(q);
        EXPECT_EQ(storedValue("A"), Value("kept"));
        q.cancel();  // the new row of insert and append, untouched
        ASSERT_TRUE(q.locate(QStringLiteral("cMegNev"), Value("A")));
        EXPECT_EQ(q.field(QStringLiteral("cValue")), Value("kept")) << "the row the query holds";
        EXPECT_EQ(keys(), (QStringList{"A", "B", "C"}));
    }

    // A new row with values is written before the next one starts; untouched rows write nothing.
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.open();
    q.append();
    q.setField(QStringLiteral("cMegNev"), Value("D"));
    q.append();
    q.refresh();
    q.edit();
    q.refresh();
    EXPECT_EQ(q.state(), Query::State::Browse);
    EXPECT_EQ(keys(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(storedValue("A"), Value("kept"));
}

TEST_F(QueryTest, AChangedRowThatCannotBeWrittenStopsTheStepAndKeepsItsChanges)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.open();
    q.edit();
    q.setField(QStringLiteral("cValue"), Value("mine"));
    connection.executeDirect(QStringLiteral("delete from config where cMegNev='A'"));  // gone under it
    EXPECT_THROW(q.refresh(), EDatabaseError);
    EXPECT_THROW(q.append(), EDatabaseError);
    EXPECT_EQ(q.state(), Query::State::Edit);
    EXPECT_EQ(q.field(QStringLiteral("cValue")), Value("mine"));
}

// Twins: rows alike in every field that the query reads, told apart in the table only by their
// row ids. However the query came by a row, its edit and its delete reach the very row it was read
// as, twins edited last first; an edit or a delete of a row changed or deleted since it was read
// is refused, although twins still hold the values read.
TEST_F(QueryTest, EachTwinIsEditedAsTheRowItWasReadAs)
{
    const QString wholeTable = QStringLiteral("select code, val from twins order by rowid");
    struct Case {
        const char* name;
        QString sql;
        // Opens the query over the twins with row ids 1-5 and brings it to the rows it holds.
        std::function<void(Query&, Connection&)> setUp;
        std::vector<qint64> held;  // the row ids of the rows it then holds, in order
    };
    const Case cases[] = {
        {"rows read", wholeTable, [](Query& q, Connection&) { q.open(); }, {1, 2, 3, 4, 5}},
        {"rows read again when the query opens again", wholeTable,
         [](Query& q, Connection& c) {
             q.open();
             q.edit();
             q.setField(1, Value(0));
             q.post();  // finds its row, writing nothing
             c.executeDirect(QStringLiteral("delete from twins where rowid=1"));
             c.executeDirect(QStringLiteral("insert into twins values ('T', 0, 'new')"));
             q.reopen();
         },
         {2, 3, 4, 5, 6}},
        {"rows inserted by the query", wholeTable,
         [](Query& q, Connection&) {
             q.open();
             for (int i = 0; i < 2; ++i) {
                 q.append();
                 q.setField(0, Value("T"));
                 q.setField(1, Value(0));
                 q.post();
             }
         },
         {1, 2, 3, 4, 5, 6, 7}},
        {"rows taken in", wholeTable,
         [](Query& q, Connection& c) {
             q.open();
             c.executeDirect(QStringLiteral("insert into twins values ('T', 0, 'new'), ('T', 0, 'new')"));
             q.takeInRowsAfter(5);
         },
         {1, 2, 3, 4, 5, 6, 7}},
        {"a part of the table, a twin outside it first",
         QStringLiteral("select code, val from twins where tag='inside' order by rowid"),
         [](Query& q, Connection&) { q.open(); }, {2, 3, 4, 5}},
        {"rows read by a select with FROM in its result columns",
         QStringLiteral("select code /* from */, val, 'from' as \"from\", -- from\n"
                        "val is not distinct from 0 as zero from twins order by rowid"),
         [](Query& q, Connection&) { q.open(); }, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection.executeDirect(QStringLiteral("drop table if exists twins"));
        connection.executeDirect(QStringLiteral("create table twins (code, val, tag)"));
        connection.executeDirect(QStringLiteral(
            "insert into twins values ('T', 0, 'outside'), ('T', 0, 'inside'), ('T', 0, 'inside'), ('T', 0, 'inside'), ('T', 0, 'inside')"));
        Query q(connection);
        q.setSql(c.sql);
        c.setUp(q, connection);
        ASSERT_EQ(q.recordCount(), int(c.held.size()));
        std::map<qint64, QString> expected;  // the table's rows: row id, val
        for (const QString& rowid : texts(QStringLiteral("select rowid from twins")))
            expected[rowid.toLongLong()] = QStringLiteral("0");

        // The first row changed behind the query's back, the second deleted.
        connection.executeDirect(QStringLiteral("update twins set val='theirs' where rowid=%1").arg(c.held[0]));
        connection.executeDirect(QStringLiteral("delete from twins where rowid=%1").arg(c.held[1]));
        expected[c.held[0]] = QStringLiteral("theirs");
        expected.erase(c.held[1]);
        for (const int row : {0, 1}) {
            q.moveTo(row);
            q.edit();
            q.setField(1, Value("mine"));
            EXPECT_THROW(q.post(), EDatabaseError) << "row " << row;
            q.cancel();
            EXPECT_THROW(q.remove(), EDatabaseError) << "row " << row;
        }
        // The others last first: the odd ones edited, the even ones deleted.
        for (int row = q.recordCount() - 1; row >= 2; --row) {
            q.moveTo(row);
            const qint64 rowid = c.held[size_t(row)];
            if (row % 2) {
                q.edit();
                q.setField(1, Value(QStringLiteral("row %1").arg(row)));
                ASSERT_NO_THROW(q.post()) << "row " << row;
                expected[rowid] = QStringLiteral("row %1").arg(row);
            } else {
                ASSERT_NO_THROW(q.remove()) << "row " << row;
                expected.erase(rowid);
            }
        }
        QStringList rows;
        for (const auto& [rowid, val] : expected)
            rows << QStringLiteral("%1=%2").arg(rowid).arg(val);
        EXPECT_EQ(texts(QStringLiteral("select rowid || '=' || val from twins order by rowid")).join(QLatin1Char(' ')).toStdString(),
                  rows.join(QLatin1Char(' ')).toStdString());
    }
}

// The row ids are read with the rows where the statement can give them; the rows and the fields
// stay the statement's, whatever its form.
TEST_F(QueryTest, ReadingRowIdsChangesNoResult)
{
    connection.executeDirect(QStringLiteral("create table twins (code, val)"));
    connection.executeDirect(QStringLiteral("insert into twins values ('T', 0), ('T', 0), ('T', 1)"));
    connection.executeDirect(QStringLiteral("create table keyed (k primary key, v) without rowid"));
    connection.executeDirect(QStringLiteral("insert into keyed values (1, 'a')"));
    connection.executeDirect(QStringLiteral("create view twins_view as select code, val from twins"));
    const struct {
        const char* sql;
        QStringList rows;  // the fields of each row, joined
    } cases[] = {
        {"select code, val from twins order by rowid", {"T0", "T0", "T1"}},
        {"select distinct code, val from twins order by val", {"T0", "T1"}},
        {"select all code, val from twins where val=1", {"T1"}},
        {"select code from twins union all select 'U' from twins where val=1", {"T", "T", "T", "U"}},
        {"with kept as (select * from twins where val=1) select * from kept", {"T1"}},
        // The select in brackets is not the outermost one, whose DISTINCT a row id would defeat.
        {"with k as (select code from twins) select distinct * from k", {"T"}},
        {"select val from twins_view where val=1", {"1"}},
        {"select a.val from twins a join twins b on a.rowid=b.rowid where a.val=1", {"1"}},
        {"select v from keyed", {"a"}},
        {"select count(*) from twins", {"3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Query q(connection);
        q.setSql(QLatin1String(c.sql));
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next()) {
            QString row;
            for (int i = 0; i < q.fieldCount(); ++i)
                row += q.field(i).toString();
            rows << row;
        }
        EXPECT_EQ(rows.join(QLatin1Char(' ')).toStdString(), c.rows.join(QLatin1Char(' ')).toStdString());
    }
}

// Through a view the rows have no row ids (a column of the view named rowid is none) and are found
// by the values read: twins are each written once, and a row that no table row holds as it was
// read is refused.
TEST_F(QueryTest, RowsReadThroughAViewAreFoundByTheirValues)
{
    connection.executeDirect(QStringLiteral("create table twins (code, val)"));
    connection.executeDirect(QStringLiteral("insert into twins values ('T', 0), ('T', 0), ('T', 0), ('U', 0)"));
    connection.executeDirect(QStringLiteral("create view twins_view as select code, val, 'x' as rowid from twins"));
    Query q(connection);
    q.setSql(QStringLiteral("select code, val from twins_view order by code"));
    q.open();
    connection.executeDirect(QStringLiteral("update twins set val='theirs' where code='U'"));
    q.last();
    q.edit();
    q.setField(1, Value("mine"));
    EXPECT_THROW(q.post(), EDatabaseError);
    q.cancel();
    for (int row = 2; row >= 0; --row) {
        q.moveTo(row);
        q.edit();
        q.setField(1, Value(QStringLiteral("row %1").arg(row)));
        ASSERT_NO_THROW(q.post()) << "row " << row;
    }
    EXPECT_EQ(texts(QStringLiteral("select val from twins order by val")).join(QLatin1Char(' ')).toStdString(),
              "row 0 row 1 row 2 theirs");
}

TEST_F(QueryTest, DeletingWhileInsertingGivesUpOnlyTheNewRow)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config order by cMegNev"));
    q.open();
    q.moveTo(1);
    q.insert();  // a new row before B
    q.setField(QStringLiteral("cMegNev"), Value("N"));
    q.remove();
    EXPECT_EQ(q.state(), Query::State::Browse);
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(keys(), (QStringList{"A", "B", "C"}));
}

TEST_F(QueryTest, InStepUntilARowChangesOtherwiseThanThroughTheQuery)
{
    Query q(connection);
    q.setSql(QStringLiteral("select * from config"));
    EXPECT_FALSE(q.isInStep());  // closed
    q.open();
    EXPECT_TRUE(q.isInStep());
    q.append();
    q.setField(0, Value("E"));
    q.post();
    EXPECT_TRUE(q.isInStep()) << "its own post keeps the rows it holds equal to the table's";
    q.remove();
    EXPECT_TRUE(q.isInStep());

    Query other(connection);
    other.setSql(QStringLiteral("select * from config"));
    other.open();
    other.edit();
    other.setField(1, Value(2));
    other.post();
    EXPECT_FALSE(q.isInStep()) << "another query changed a row";
    EXPECT_TRUE(other.isInStep()) << "it read the table after the last change, then changed it itself";
    q.refresh();
    EXPECT_TRUE(q.isInStep());
    connection.executeDirect(QStringLiteral("update config set cValue=3 where cMegNev='A'"));
    EXPECT_FALSE(q.isInStep());

    q.refresh();
    {
        Transaction transaction(connection);
        q.edit();
        q.setField(1, Value(4));
        q.post();
        EXPECT_TRUE(q.isInStep());
    }  // rolled back: the table holds the old value again, the query the new one
    EXPECT_FALSE(q.isInStep()) << "a rollback may undo rows that the query holds";
    q.refresh();
    connection.disconnect();
    connection.connect(file);
    EXPECT_FALSE(q.isInStep()) << "a new connection has not read the rows that the query holds";
}
