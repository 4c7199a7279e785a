// The print views: one row per slot, in the order in which the report must receive the
// slots so that each lands where the main window's sheet shows it, with the airline's logo.
#include "SuppliedDb.h"

#include <gtest/gtest.h>

namespace {

std::string slotsToSql(const std::vector<int>& reorders)
{
    // Two slots in three empty (NULL or empty AWB): they keep their place on the page.
    std::string values;
    for (int r : reorders) {
        const std::string awb = r % 3 == 2 ? "NULL" : r % 3 == 0 ? "''" : "'020-1234567" + std::to_string(r % 7) + "'";
        values += (values.empty() ? "(" : ",(") + std::to_string(r) + "," + awb + ")";
    }
    return "INSERT INTO labels (REORDER, AWB) VALUES " + values;
}

std::vector<Cell> slotsText(const std::vector<int>& reorders)
{
    std::vector<Cell> result;
    for (int r : reorders)
        result.push_back(std::to_string(r));
    return result;
}

}  // namespace

TEST(SuppliedDbPrintViews, SendEachPageColumnByColumnSoThatSlotsLandAsOnTheSheet)
{
    struct Case { const char* view; std::vector<int> reorders; std::vector<int> printed; };
    const Case cases[] = {
        // Slot 1 top left, slot 2 top right, slot 3 under slot 1: the left column first.
        {"v_6PageLabelToPrint", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {1, 3, 5, 2, 4, 6, 7, 9, 11, 8, 10, 12}},
        {"v_4PageLabelToPrint", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 3, 2, 4, 5, 7, 6, 8}},
        // Numbers with a gap (a page deleted before the next renumbering) print as the
        // sheet shows them: tile after tile.
        {"v_6PageLabelToPrint", {1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18},
         {1, 3, 5, 2, 4, 6, 13, 15, 17, 14, 16, 18}},
        {"v_4PageLabelToPrint", {2, 3, 4, 5}, {2, 4, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        SuppliedDb db;
        db.exec(slotsToSql(c.reorders));
        const std::string view = c.view;
        EXPECT_EQ(db.column("SELECT REORDER FROM " + view + " ORDER BY OrderToPage"), slotsText(c.printed));
        // Every slot once, with an order of its own.
        EXPECT_EQ(db.scalar("SELECT count(DISTINCT OrderToPage) FROM " + view),
                  Cell(std::to_string(c.reorders.size())));
    }
}

TEST(SuppliedDbPrintViews, TakeTheLogoNameWithoutExtensionFromTheAirlineOfTheAwbPrefix)
{
    struct Case { const char* awb; const char* prefix; const char* firmLogo; Cell expected; };
    const Case cases[] = {
        {"'020-12345675'", "020", "'LH.bmp'", "LH"},
        {"'057-12345675'", "057", "'af.logo.BMP'", "af.logo"},   // only the last extension goes
        {"'074-12345675'", "074", "'klm'", "klm"},
        {"'125-12345675'", "125", "NULL", std::nullopt},         // the airline has no logo
        {"'176-12345675'", "176", "''", std::nullopt},
        {"'160-12345675'", "160", "'.bmp'", std::nullopt},       // nothing left of the name
        {"'000-12345675'", nullptr, nullptr, std::nullopt},      // an unknown airline
        {"'02'", nullptr, nullptr, std::nullopt},
        {"''", nullptr, nullptr, std::nullopt},
        {"NULL", nullptr, nullptr, std::nullopt},
    };
    SuppliedDb db;
    int slot = 0;
    for (const auto& c : cases) {
        if (c.prefix)
            db.exec(std::string("UPDATE firms SET ALLOGO = ") + c.firmLogo + " WHERE PREFIX = '" + c.prefix + "'");
        db.exec("INSERT INTO labels (REORDER, AWB) VALUES (" + std::to_string(++slot) + ", " + c.awb + ")");
    }
    for (const char* view : {"v_6PageLabelToPrint", "v_4PageLabelToPrint"}) {
        slot = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(view) + " " + c.awb);
            EXPECT_EQ(db.scalar(std::string("SELECT ALLOGO FROM ") + view + " WHERE REORDER = "
                                + std::to_string(++slot)),
                      c.expected);
        }
    }
}

TEST(SuppliedDbPrintViews, CarryTheLabelColumnsAsStored)
{
    SuppliedDb db;
    db.exec("INSERT INTO labels VALUES (1, 7, 'Lufthansa', '020-12345675', 'JFK', 'FRA', 3, 'H1', 2,"
            " '0201234567500001', 1, NULL, 'Fragile', 2, '12345678901234')");
    const auto row = db.rows("SELECT REORDER, LabGroup, AIRLINE, AWB, DESTINAT, FTRANSPNT, TOTALPCS, HAWB,"
                             " HAWBPCS, BARLABEL, LABELCOUNT, Megjegyzes, ComboOptInfo, HAWBBarcode"
                             " FROM v_4PageLabelToPrint");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0], (std::vector<Cell>{"1", "7", "Lufthansa", "020-12345675", "JFK", "FRA", "3.0", "H1",
                                         "2.0", "0201234567500001", "1", "Fragile", "2", "12345678901234"}));
}
