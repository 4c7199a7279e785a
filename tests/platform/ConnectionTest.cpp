#include "DbFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QFileInfo>

using namespace platform::db;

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
    Query q(connection);
    q.setSql(QStringLiteral("select v from t"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(0).toInt(), 2);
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
