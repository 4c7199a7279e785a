#include "store/udmDB.h"

#include "platform/Exception.h"
#include "support/Recorders.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace {

class Settings : public testing::Test {
protected:
    void SetUp() override
    {
        dmDB = &db;
        db.OpenDatabase(testHostDir());
    }
    void TearDown() override { dmDB = nullptr; }

    int rowsFor(const char* key)
    {
        return db.QueryScalar(QStringLiteral("select count(*) from config where cMegNev=:k"), {Value(key)}).toInt();
    }

    TempDataFolder data;
    TdmDB db;
};

} // namespace

TEST_F(Settings, ReadConfigReturnsTheStoredValueOrTheDefault)
{
    db.ExecSQL(QStringLiteral("insert into config (cMegNev, cValue) values ('ZERO', 0), ('NULLED', null), ('EMPTY', '')"), {});
    EXPECT_EQ(db.ReadConfig(QStringLiteral("NoSuchKey"), Value(6)), Value(6));
    EXPECT_EQ(db.ReadConfig(QStringLiteral("Nulled"), Value(6)), Value(6));
    EXPECT_EQ(db.ReadConfig(QStringLiteral("Empty"), Value(6)), Value(6));
    EXPECT_EQ(db.ReadConfig(QStringLiteral("Empty"), Value(6), false), Value(""));
    const Value zero = db.ReadConfig(QStringLiteral("zero"), Value(true));
    EXPECT_EQ(zero.toInt(), 0);
    EXPECT_FALSE(zero.toBool());
}

TEST_F(Settings, WrittenValuesReadBackAsTheSameTypeUnderAnySpellingOfTheKey)
{
    const std::pair<const char*, Value> cases[] = {
        {"LabelsPerPage", Value(4)},
        {"ShowPreview", Value(false)},
        {"Owner", Value("Cargo Hub Kft.")},
        {"L6_TopMargin", Value(5.5)},
        {"MainFormLeft", Value(qint64(-12))},
    };
    for (const auto& [key, value] : cases) {
        db.WriteConfig(QString::fromUtf8(key), value);
        const Value read = db.ReadConfig(QString::fromUtf8(key).toLower(), Value());
        EXPECT_EQ(read.toString(), value.type() == Value::Type::Boolean ? QStringLiteral("0") : value.toString()) << key;
        if (value.type() == Value::Type::Boolean) {
            EXPECT_EQ(read.toBool(), value.toBool());
        }
        EXPECT_EQ(rowsFor(QString::fromUtf8(key).toUpper().toUtf8().constData()), 1) << key;
    }
}

TEST_F(Settings, WritingAKeyAgainUpdatesItsOneRow)
{
    db.WriteConfig(QStringLiteral("SelectedPrinter"), Value("Hall A"));
    db.WriteConfig(QStringLiteral("selectedprinter"), Value("Hall B"));
    EXPECT_EQ(rowsFor("SELECTEDPRINTER"), 1);
    EXPECT_EQ(db.ReadConfig(QStringLiteral("SelectedPrinter"), Value()).toString(), QStringLiteral("Hall B"));
}

TEST_F(Settings, TextWhereANumberIsReadFailsWithConversionError)
{
    db.WriteConfig(QStringLiteral("LabelsPerPage"), Value("six"));
    EXPECT_THROW(db.ReadConfig(QStringLiteral("LabelsPerPage"), Value(6)).toInt(), platform::EConvertError);
}

TEST_F(Settings, FailedWriteLeavesNothingHalfWritten)
{
    // Inside another transaction the write cannot open its own: it fails, and what it would have
    // written never reaches the table.
    db.DBConnection.startTransaction();
    EXPECT_ANY_THROW(db.WriteConfig(QStringLiteral("Owner"), Value("x")));
    db.DBConnection.rollback();
    EXPECT_EQ(rowsFor("OWNER"), 0);
}

TEST_F(Settings, WriteThatFailsInItsOwnTransactionRollsItBack)
{
    db.WriteConfig(QStringLiteral("Owner"), Value("Before"));
    db.ExecuteDirect(QStringLiteral("create trigger userdb.refuse before update on config "
                                    "begin select raise(abort, 'refused'); end"));
    db.ExecuteDirect(QStringLiteral("create trigger userdb.refuse_new before insert on config "
                                    "begin select raise(abort, 'refused'); end"));
    EXPECT_THROW(db.WriteConfig(QStringLiteral("Owner"), Value("After")), platform::Exception);
    EXPECT_THROW(db.WriteConfig(QStringLiteral("SelectedPrinter"), Value("Hall A")), platform::Exception);
    // No transaction is left open behind the failure, and nothing changed.
    EXPECT_FALSE(db.DBConnection.inTransaction());
    EXPECT_EQ(db.ReadConfig(QStringLiteral("Owner"), Value()), Value("Before"));
    EXPECT_EQ(rowsFor("SELECTEDPRINTER"), 0);

    db.ExecuteDirect(QStringLiteral("drop trigger userdb.refuse"));
    db.WriteConfig(QStringLiteral("Owner"), Value("After"));
    EXPECT_EQ(db.ReadConfig(QStringLiteral("Owner"), Value()), Value("After"));
}

TEST_F(Settings, ScalarAndExecOperations)
{
    EXPECT_EQ(db.QueryScalarDef(QStringLiteral("select null"), {}, Value(7)), Value(7));
    EXPECT_EQ(db.QueryScalarDef(QStringLiteral("select 1 where 0"), {}, Value(7)), Value(7));
    EXPECT_TRUE(db.QueryScalar(QStringLiteral("select 1 where 0"), {}).isNull());
    EXPECT_EQ(db.QueryScalar(QStringLiteral("select :a + :b"), {Value(2), Value(3)}), Value(5));
    EXPECT_TRUE(db.ExecSQL(QStringLiteral("update config set cValue=1 where cMegNev=:k"), {Value("NOSUCHKEY")}));
    EXPECT_TRUE(db.ExecuteDirect(QStringLiteral("delete from config where cMegNev='NOSUCHKEY'")));
    EXPECT_ANY_THROW(db.ExecSQL(QStringLiteral("update nowhere set x=1"), {}));
    auto query = db.OpenQuery(QStringLiteral("select cMegNev from config where cMegNev=:k"), {Value("OMBRELMOD")});
    EXPECT_EQ(query->recordCount(), 1);
}
