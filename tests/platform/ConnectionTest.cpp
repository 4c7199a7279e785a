#include "DbFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QFileInfo>
#include <QList>

using namespace platform::db;

namespace {

// The values of table t, in order: what the transactions under test left standing.
QList<int> valuesOfT(Connection& connection)
{
    Query q(connection);
    q.setSql(QStringLiteral("select v from t order by v"));
    q.open();
    QList<int> values;
    for (int row = 0; row < q.recordCount(); ++row)
        values << q.valueAt(row, 0).toInt();
    return values;
}

// Inserts 1 to 4 into table t, whose check lets only values below 3 in: fails at 3.
void insertOneToFour(Connection& connection)
{
    for (int v = 1; v <= 4; ++v)
        connection.executeDirect(QStringLiteral("insert into t values (%1)").arg(v));
}

} // namespace

TEST(SqliteApi, MissingLibraryIsReportedWithThePathTried)
{
    try {
        SqliteApi::load(QStringLiteral("/no/such/folder/libsqlite3.so.0"));
        FAIL() << "loaded a library that does not exist";
    } catch (const platform::ELibraryError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("None of the dynamic libraries can be found: /no/such/folder/libsqlite3.so.0"));
    }
}

TEST(Connection, NeverCreatesAMissingDatabaseFile)
{
    QTemporaryDir dir;
    Connection connection;
    connection.setApi(SqliteApi::load(testHostDir() + QStringLiteral("libsqlite3.so.0")));
    const QString missing = dir.filePath(QStringLiteral("fixdb"));
    EXPECT_THROW(connection.connect(missing), EDatabaseError);
    EXPECT_FALSE(connection.isConnected());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(Connection, FailingAfterConnectLeavesNothingConnected)
{
    QTemporaryDir dir;
    QFile garbage(dir.filePath(QStringLiteral("garbage")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));  // not an SQLite file
    garbage.close();
    Connection connection;
    connection.setApi(SqliteApi::load(testHostDir() + QStringLiteral("libsqlite3.so.0")));
    connection.setAfterConnect([&] { connection.executeDirect(QStringLiteral("select count(*) from sqlite_master")); });
    EXPECT_THROW(connection.connect(garbage.fileName()), EDatabaseError);
    EXPECT_FALSE(connection.isConnected());
}

TEST_F(DbFixture, TransactionRollsBackUnlessCommitted)
{
    connection.executeDirect(QStringLiteral("create table t (v integer)"));
    try {
        Transaction transaction(connection);
        connection.executeDirect(QStringLiteral("insert into t values (1)"));
        throw std::runtime_error("failure inside the transaction");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(connection.inTransaction());
    {
        Transaction transaction(connection);
        connection.executeDirect(QStringLiteral("insert into t values (2)"));
        transaction.commit();
    }
    EXPECT_EQ(valuesOfT(connection), QList<int>({2}));
}

// A transaction that may nest (a recent entry written within a job's rows) is a savepoint inside
// another: it undoes only its own rows, and a query that read them knows that they are gone.
TEST_F(DbFixture, ATransactionInsideAnotherUndoesOnlyItsOwnRows)
{
    connection.executeDirect(QStringLiteral("create table t (v integer)"));
    Query q(connection);
    q.setSql(QStringLiteral("select v from t order by v"));
    Transaction outer(connection);
    connection.executeDirect(QStringLiteral("insert into t values (1)"));
    {
        Transaction inner(connection, Transaction::Nested::Savepoint);
        connection.executeDirect(QStringLiteral("insert into t values (2)"));
        q.open();
        EXPECT_TRUE(q.isInStep());
    }  // not committed: rolled back
    EXPECT_FALSE(q.isInStep()) << "the query still counts row 2 as the table's";
    {
        Transaction inner(connection, Transaction::Nested::Savepoint);
        connection.executeDirect(QStringLiteral("insert into t values (3)"));
        inner.commit();
    }
    EXPECT_TRUE(connection.inTransaction());
    outer.commit();
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(valuesOfT(connection), QList<int>({1, 3}));
}

// Statements batched into one commit take effect as if each were committed at once: what was
// written before a failure stays, and the failure goes on.
TEST_F(DbFixture, OneCommitKeepsWhatWasWrittenBeforeAFailure)
{
    connection.executeDirect(QStringLiteral("create table t (v integer check (v < 3))"));
    EXPECT_THROW(inOneCommit(connection, [&] { insertOneToFour(connection); }), EDatabaseError);
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(valuesOfT(connection), QList<int>({1, 2}));
}

// The work runs inside one transaction of its own; inside another transaction, a failure of the
// work keeps the rows it wrote before, for the other transaction to commit.
TEST_F(DbFixture, OneCommitIsOneTransactionOfItsOwnOrPartOfTheOuterOne)
{
    connection.executeDirect(QStringLiteral("create table t (v integer check (v < 3))"));
    bool inTransaction = false;
    inOneCommit(connection, [&] {
        connection.executeDirect(QStringLiteral("insert into t values (0)"));
        inTransaction = connection.inTransaction();
    });
    EXPECT_TRUE(inTransaction) << "the work ran statement by statement";
    EXPECT_FALSE(connection.inTransaction());

    Transaction outer(connection);
    EXPECT_THROW(inOneCommit(connection, [&] { insertOneToFour(connection); }), EDatabaseError);
    ASSERT_TRUE(connection.inTransaction());
    outer.commit();
    EXPECT_EQ(valuesOfT(connection), QList<int>({0, 1, 2}));
}

// A commit that fails keeps none of the work's rows, also when the work failed before it: the
// failure reported is the commit's, not one that would leave the rows before it standing.
TEST_F(DbFixture, AFailedCommitKeepsNothingAndIsTheFailureReported)
{
    connection.executeDirect(QStringLiteral("pragma foreign_keys=on"));
    connection.executeDirect(QStringLiteral("create table parent (id integer primary key)"));
    // Checked only at the commit, which then fails.
    connection.executeDirect(QStringLiteral("create table child (pid integer references parent(id) deferrable initially deferred)"));
    connection.executeDirect(QStringLiteral("create table t (v integer)"));
    for (const bool workFails : {false, true}) {
        SCOPED_TRACE(workFails ? "the work failed" : "the work succeeded");
        try {
            inOneCommit(connection, [&] {
                connection.executeDirect(QStringLiteral("insert into t values (1)"));
                connection.executeDirect(QStringLiteral("insert into child values (99)"));
                if (workFails)
                    throw std::runtime_error("the work failed");
            });
            ADD_FAILURE() << "nothing failed";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), SQLITE_CONSTRAINT_FOREIGNKEY) << e.message().toStdString();
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << "reported: " << e.what();
        }
        EXPECT_FALSE(connection.inTransaction());
        EXPECT_TRUE(valuesOfT(connection).isEmpty());
    }
}

TEST_F(DbFixture, ExecuteDirectReportsChangedRowsAndErrors)
{
    connection.executeDirect(QStringLiteral("create table t (v integer)"));
    connection.executeDirect(QStringLiteral("insert into t values (1)"));
    connection.executeDirect(QStringLiteral("insert into t values (2)"));
    EXPECT_EQ(connection.executeDirect(QStringLiteral("delete from t where 1=1")), 2);
    try {
        connection.executeDirect(QStringLiteral("select * from nowhere"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("no such table: nowhere"));
        EXPECT_EQ(e.code(), SQLITE_ERROR);
    }
}
