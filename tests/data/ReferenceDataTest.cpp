// The reference data and settings that come with the system.
#include "SuppliedDb.h"

#include "support/Recorders.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(SuppliedDbReferenceData, CitiesHoldAirportAndMetropolitanCodes)
{
    SuppliedDb db;
    for (const char* code : {"LHR", "JFK", "BUD", "FRA", "HKG", "LON", "NYC", "PAR", "TYO", "MIL", "STO"})
        EXPECT_EQ(db.scalar(std::string("SELECT city FROM cities WHERE city = '") + code + "'"), Cell(code));
    EXPECT_GT(std::stoi(db.scalar("SELECT count(*) FROM cities").value()), 10000);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM cities WHERE city NOT GLOB '[A-Z][A-Z][A-Z]'"), Cell("0"));
}

TEST(SuppliedDbReferenceData, AirlinesByAirWaybillPrefix)
{
    struct Case { const char* prefix; const char* name; };
    const Case cases[] = {
        {"001", "American Airlines"}, {"020", "Lufthansa"},   {"057", "Air France"},
        {"074", "KLM"},               {"125", "British Airways"}, {"157", "Qatar Airways"},
        {"172", "Cargolux"},          {"176", "Emirates"},    {"618", "Singapore Airlines"},
        {"756", "ASL Airlines Belgium"}, {"999", "Air China"},
    };
    SuppliedDb db;
    for (const auto& c : cases)
        EXPECT_EQ(db.scalar(std::string("SELECT alheader FROM firms WHERE prefix = '") + c.prefix + "'"),
                  Cell(c.name));
    // 155 belongs to a carrier that the list does not hold; it must not print another's name.
    EXPECT_EQ(db.scalar("SELECT alheader FROM firms WHERE prefix = '155'"), std::nullopt);
    EXPECT_GE(std::stoi(db.scalar("SELECT count(*) FROM firms").value()), 40);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM firms WHERE PREFIX NOT GLOB '[0-9][0-9][0-9]'"), Cell("0"));

    // A logo name must name a picture in the host's Logo folder (none come with the system).
    // So no airline names a logo yet, and the loop has nothing to check until logos are supplied.
    const QDir logoFolder(testHostDir() + QStringLiteral("Logo"));
    EXPECT_TRUE(logoFolder.exists());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM firms WHERE ALLOGO IS NOT NULL"), Cell("0"));
    for (const auto& logo : db.column("SELECT ALLOGO FROM firms WHERE ALLOGO IS NOT NULL"))
        EXPECT_TRUE(QFileInfo::exists(logoFolder.filePath(QString::fromStdString(logo.value())))) << *logo;
}

TEST(SuppliedDbReferenceData, ServiceLevelsHaveTwoPartsAndPositiveIds)
{
    SuppliedDb db;
    const auto levels = db.rows("SELECT ClAzon, ClMegNev, ClMegNev_SecondPart FROM ComboLists"
                                " WHERE upper(ClType) = 'DORVIK_OPTINFO'");
    EXPECT_GE(levels.size(), 3u);
    for (const auto& level : levels) {
        EXPECT_GT(std::stoi(level[0].value()), 0);  // -1 stands for "no entry" on a label
        EXPECT_FALSE(level[1].value_or("").empty());
        EXPECT_FALSE(level[2].value_or("").empty());
    }
}

TEST(SuppliedDbReferenceData, SettingsTitleTheTwoWaybillNumbersClearTheHawbBoxAndNothingElse)
{
    // A HAWB label swaps its two numbers, so each number's title must come from its setting:
    // the design texts would stand over the wrong number. The titles that only HAWB labels set
    // stay unset, or they would carry over onto the AWB labels after them. The window's HAWB box
    // starts clear (1), as designed, rather than ticked by the missing key's 0.
    SuppliedDb db;
    EXPECT_EQ(db.rows("SELECT cMegNev, typeof(cValue), cValue FROM config ORDER BY cMegNev"),
              (std::vector<std::vector<Cell>>{{"HAWBNUM", "text", "HAWB No."},
                                              {"LABELHAWBDEF", "integer", "1"},
                                              {"MAWBCAPTION", "text", "Air Waybill No."},
                                              {"OMBRELMOD", "integer", "0"}}));
}
