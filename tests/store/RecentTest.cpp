#include "store/OmbrelFields.h"
#include "store/udmDB.h"

#include "platform/Exception.h"
#include "support/Recorders.h"
#include "support/TempDataFolder.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A main window of the Ombrel edition as far as the store sees it: writes fixed values, or fails.
class FakeOmbrelWindow : public OmbrelFields {
public:
    FakeOmbrelWindow() { setOmbrelFieldsWindow(this); }
    ~FakeOmbrelWindow() override { setOmbrelFieldsWindow(nullptr); }

    void StoreOmbrelFields(platform::db::Query& dataSet) override
    {
        ++calls;
        if (fail)
            throw platform::Exception(QStringLiteral("entry fields unreadable"));
        dataSet.setField(QStringLiteral("Megjegyzes"), Value("fragile"));
        dataSet.setField(QStringLiteral("ComboOptInfo"), Value(5));
        dataSet.setField(QStringLiteral("HAWBBarcode"), Value("00012345678905"));
    }

    int calls = 0;
    bool fail = false;
};

// A fresh copy of the supplied database, opened by a data module registered as dmDB.
class RecentTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void TearDown() override { dmDB = nullptr; }

    void open()
    {
        dmDB = &db;
        db.OpenDatabase(testHostDir());
    }
    // The edition is read once a connect, so the module connects again.
    void switchOmbrelOn()
    {
        db.ExecSQL(QStringLiteral("update config set cValue=1 where cMegNev='OMBRELMOD'"), {});
        open();
        ASSERT_TRUE(db.OmbrelMod());
    }

    // An entry for the shipment given by AWB, HAWB and destination.
    void record(const QString& awb, const QString& hawb = QString(), const QString& destinat = QStringLiteral("BUD"),
                bool withOptionalInfo = true)
    {
        db.UpdateRecent(QStringLiteral("Airline"), awb, hawb, destinat, QStringLiteral("VIE"), 10, 2, 1, 10, true, withOptionalInfo);
    }

    // The list, oldest first, as "reccount:awb/hawb/destinat".
    QStringList list()
    {
        const auto rows = db.OpenQuery(QStringLiteral("SELECT * FROM recent WHERE recent<>:recent ORDER BY reccount"), {Value(0)});
        QStringList result;
        for (rows->first(); !rows->eof(); rows->next())
            result << QStringLiteral("%1:%2/%3/%4")
                          .arg(rows->field(QStringLiteral("reccount")).toInt())
                          .arg(rows->field(QStringLiteral("awb")).toString(), rows->field(QStringLiteral("hawb")).toString(),
                               rows->field(QStringLiteral("destinat")).toString());
        return result;
    }

    std::unique_ptr<Query> newest()
    {
        return db.OpenQuery(QStringLiteral("SELECT * FROM recent WHERE recent<>:recent ORDER BY reccount DESC"), {Value(0)});
    }

    TempDataFolder data;
    TdmDB db;
};

} // namespace

TEST_F(RecentTest, FirstEntryIsWrittenWholeWithNumberOne)
{
    db.UpdateRecent(QStringLiteral("Skyline"), QStringLiteral("123-45678901"), QStringLiteral("H7"), QStringLiteral("BUD"),
                    QStringLiteral("VIE"), 12, 3, 5, 4, false, true);
    const auto row = newest();
    ASSERT_EQ(row->recordCount(), 1);
    const struct { const char* column; Value value; } expected[] = {
        {"recent", Value(1)}, {"reccount", Value(1)}, {"airline", Value("Skyline")}, {"awb", Value("123-45678901")},
        {"hawb", Value("H7")}, {"destinat", Value("BUD")}, {"ftranspnt", Value("VIE")}, {"totalpcs", Value(12)},
        {"hawbpcs", Value(3)}, {"startcount", Value(5)}, {"printcount", Value(4)}, {"counted", Value(0)},
        {"labelcount", Value(0)},
    };
    for (const auto& e : expected)
        EXPECT_EQ(row->field(QLatin1String(e.column)), e.value) << e.column;
    // The plain edition adds no optional information, even when asked for it.
    for (const char* column : {"Megjegyzes", "ComboOptInfo", "HAWBBarcode"})
        EXPECT_TRUE(row->field(QLatin1String(column)).isNull()) << column;
}

TEST_F(RecentTest, AFullListDropsTheSameShipmentOrElseTheOldest)
{
    struct Case { const char* awb; const char* hawb; const char* destinat; QStringList after; };
    const Case cases[] = {
        // A shipment that none of them matches: the oldest goes.
        {"999", "", "BUD", {"1:222//BUD", "2:333/H3/VIE", "3:444//BUD", "4:999//BUD"}},
        // The shipment of B (empty HAWB, as a master label has): B goes, the later ones move down.
        {"222", "", "BUD", {"1:111/H1/BUD", "2:333/H3/VIE", "3:444//BUD", "4:222//BUD"}},
        {"333", "H3", "VIE", {"1:111/H1/BUD", "2:222//BUD", "3:444//BUD", "4:333/H3/VIE"}},
        {"444", "", "BUD", {"1:111/H1/BUD", "2:222//BUD", "3:333/H3/VIE", "4:444//BUD"}},
        // Case and trailing blanks count: these are other shipments, so the oldest goes.
        {"111", "h1", "BUD", {"1:222//BUD", "2:333/H3/VIE", "3:444//BUD", "4:111/h1/BUD"}},
        {"222 ", "", "BUD", {"1:222//BUD", "2:333/H3/VIE", "3:444//BUD", "4:222 //BUD"}},
        {"222", "", "bud", {"1:222//BUD", "2:333/H3/VIE", "3:444//BUD", "4:222//bud"}},
        // Same AWB and HAWB, other destination.
        {"333", "H3", "BUD", {"1:222//BUD", "2:333/H3/VIE", "3:444//BUD", "4:333/H3/BUD"}},
    };
    for (const Case& c : cases) {
        db.ExecuteDirect(QStringLiteral("delete from recent"));
        record(QStringLiteral("111"), QStringLiteral("H1"));
        record(QStringLiteral("222"));
        record(QStringLiteral("333"), QStringLiteral("H3"), QStringLiteral("VIE"));
        record(QStringLiteral("444"));
        record(QString::fromLatin1(c.awb), QString::fromLatin1(c.hawb), QString::fromLatin1(c.destinat));
        EXPECT_EQ(list(), c.after) << c.awb << "/" << c.hawb << "/" << c.destinat;
    }
}

TEST_F(RecentTest, BelowFourEntriesTheSameShipmentIsRecordedAgain)
{
    record(QStringLiteral("111"));
    record(QStringLiteral("222"));
    record(QStringLiteral("333"));
    record(QStringLiteral("333"));
    EXPECT_EQ(list(), (QStringList{"1:111//BUD", "2:222//BUD", "3:333//BUD", "4:333//BUD"}));
    // Once full, a new shipment drops the oldest; the shipment again drops the older of its two.
    record(QStringLiteral("444"));
    record(QStringLiteral("333"));
    EXPECT_EQ(list(), (QStringList{"1:222//BUD", "2:333//BUD", "3:444//BUD", "4:333//BUD"}));
}

TEST_F(RecentTest, OmbrelEditionAddsTheWindowsFieldsOnlyWhenAskedFor)
{
    switchOmbrelOn();
    FakeOmbrelWindow window;

    record(QStringLiteral("111"), QString(), QStringLiteral("BUD"), false);
    EXPECT_EQ(window.calls, 0);
    EXPECT_TRUE(newest()->field(QStringLiteral("Megjegyzes")).isNull());

    record(QStringLiteral("222"), QString(), QStringLiteral("BUD"), true);
    EXPECT_EQ(window.calls, 1);
    const auto row = newest();
    EXPECT_EQ(row->field(QStringLiteral("awb")), Value("222"));
    EXPECT_EQ(row->field(QStringLiteral("Megjegyzes")), Value("fragile"));
    EXPECT_EQ(row->field(QStringLiteral("ComboOptInfo")), Value(5));
    EXPECT_EQ(row->field(QStringLiteral("HAWBBarcode")), Value("00012345678905"));
}

TEST_F(RecentTest, PlainEditionNeverCallsTheWindow)
{
    FakeOmbrelWindow window;
    record(QStringLiteral("111"));
    EXPECT_EQ(window.calls, 0);
}

TEST_F(RecentTest, AnyFailureRollsTheWholeUpdateBack)
{
    switchOmbrelOn();
    for (const char* awb : {"111", "222", "333", "444"})
        record(QLatin1String(awb), QString(), QStringLiteral("BUD"), false);
    const QStringList before = list();
    {
        // The window fails after the oldest entry was deleted and the others renumbered.
        FakeOmbrelWindow window;
        window.fail = true;
        EXPECT_THROW(record(QStringLiteral("555")), platform::Exception);
        EXPECT_EQ(window.calls, 1);
    }
    EXPECT_EQ(list(), before);
    // No window to take the fields from: an error, not an entry without them.
    EXPECT_THROW(record(QStringLiteral("555")), platform::Exception);
    EXPECT_EQ(list(), before);
    EXPECT_FALSE(db.DBConnection.inTransaction());

    // An SQL failure: the table refuses the row.
    db.ExecuteDirect(QStringLiteral("create trigger userdb.refuse before insert on recent begin select raise(abort, 'refused'); end"));
    EXPECT_THROW(record(QStringLiteral("555"), QString(), QStringLiteral("BUD"), false), platform::Exception);
    EXPECT_EQ(list(), before);
    EXPECT_FALSE(db.DBConnection.inTransaction());
}
