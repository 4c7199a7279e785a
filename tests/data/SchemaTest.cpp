// The objects of the supplied database: where they live, their columns, and that the
// statements the program runs on them work.
#include "SuppliedDb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ObjectCase {
    const char* name;
    const char* schema;  // the file that holds it: "main" is fixdb
    const char* type;
    std::vector<std::string> columns;
    bool exactly;  // these columns and no others, in this order
};

// The label columns that the layouts read from a print view.
const std::vector<std::string> printViewColumns = {
    "AIRLINE", "AWB", "DESTINAT", "FTRANSPNT", "TOTALPCS", "HAWB", "HAWBPCS", "LABELCOUNT",
    "BARLABEL", "ALLOGO", "LabGroup", "Megjegyzes", "ComboOptInfo", "HAWBBarcode", "OrderToPage"};

const ObjectCase objects[] = {
    // Copying a label copies every column, so labels has exactly these fifteen.
    {"labels", "main", "table",
     {"REORDER", "LabGroup", "AIRLINE", "AWB", "DESTINAT", "FTRANSPNT", "TOTALPCS", "HAWB",
      "HAWBPCS", "BARLABEL", "LABELCOUNT", "ALLOGO", "Megjegyzes", "ComboOptInfo", "HAWBBarcode"},
     true},
    {"groupdata", "main", "table", {"gdAzon", "gdCount", "gdStart", "gdCounted", "gdHAWB"}, false},
    {"firms", "main", "table", {"PREFIX", "ALHEADER", "ALLOGO"}, false},
    {"cities", "main", "table", {"city"}, false},
    {"ComboLists", "main", "table", {"ClAzon", "ClType", "ClMegNev", "ClMegNev_SecondPart"}, false},
    // A view sees only the tables of its own file: the print views stay with labels and firms.
    {"v_6PageLabelToPrint", "main", "view", printViewColumns, false},
    {"v_4PageLabelToPrint", "main", "view", printViewColumns, false},
    {"config", "userdb", "table", {"cMegNev", "cValue"}, false},
    {"recent", "userdb", "table",
     {"recent", "reccount", "airline", "awb", "hawb", "destinat", "ftranspnt", "totalpcs",
      "hawbpcs", "printcount", "startcount", "counted", "labelcount", "Megjegyzes",
      "ComboOptInfo", "HAWBBarcode"},
     false},
};

}  // namespace

TEST(SuppliedDbSchema, EveryObjectLivesInItsFileWithTheColumnsTheProgramUses)
{
    SuppliedDb db;
    for (const auto& o : objects) {
        SCOPED_TRACE(o.name);
        const std::string schema = o.schema;
        EXPECT_EQ(db.scalar("SELECT type FROM " + schema + ".sqlite_schema WHERE name = '"
                            + o.name + "'"),
                  Cell(o.type));

        std::vector<std::string> actual;
        for (const auto& name : db.column("SELECT name FROM pragma_table_info('" + std::string(o.name)
                                          + "', '" + schema + "')"))
            actual.push_back(name.value_or("NULL"));
        if (o.exactly) {
            EXPECT_EQ(actual, o.columns);
        } else {
            for (const auto& c : o.columns)
                EXPECT_NE(std::find(actual.begin(), actual.end(), c), actual.end()) << c;
        }
    }
}

TEST(SuppliedDbSchema, LabelAndGroupColumnsHaveTheTypesAndSizesOfTheLabelFields)
{
    // Declared type and NOT NULL of every column, as the label and group fields have them.
    struct Case { const char* table; const char* column; const char* type; const char* notNull; };
    const Case cases[] = {
        {"labels", "REORDER", "INTEGER", "1"},
        {"labels", "LabGroup", "INTEGER", "0"},  // NULL on a slot that never held a label
        {"labels", "AIRLINE", "VARCHAR(50)", "0"},
        {"labels", "AWB", "VARCHAR(50)", "0"},
        {"labels", "DESTINAT", "VARCHAR(50)", "0"},
        {"labels", "FTRANSPNT", "VARCHAR(50)", "0"},
        {"labels", "TOTALPCS", "REAL", "0"},
        {"labels", "HAWB", "VARCHAR(50)", "0"},
        {"labels", "HAWBPCS", "REAL", "0"},
        {"labels", "BARLABEL", "VARCHAR(50)", "0"},
        {"labels", "LABELCOUNT", "INTEGER", "0"},
        {"labels", "ALLOGO", "BLOB", "0"},
        {"labels", "Megjegyzes", "VARCHAR(300)", "0"},
        {"labels", "ComboOptInfo", "INTEGER", "0"},
        {"labels", "HAWBBarcode", "VARCHAR(14)", "0"},
        {"groupdata", "gdAzon", "INTEGER", "1"},
        {"groupdata", "gdCount", "INTEGER", "1"},
        {"groupdata", "gdStart", "INTEGER", "1"},
        {"groupdata", "gdCounted", "INTEGER", "0"},
        {"groupdata", "gdHAWB", "INTEGER", "0"},
    };
    SuppliedDb db;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const auto row = db.rows("SELECT upper(type), \"notnull\" FROM pragma_table_info('" + std::string(c.table)
                                 + "', 'main') WHERE name = '" + c.column + "'");
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0][0], Cell(c.type));
        EXPECT_EQ(row[0][1], Cell(c.notNull));
    }
}

TEST(SuppliedDbSchema, TheProgramsStatementsCompileAsTheyAreSpelled)
{
    // A sample of the program's own texts, with the spellings in which it writes the names.
    const char* statements[] = {
        "select * from labels order by REORDER",
        "select * from groupdata",
        "delete from GroupData where gdAzon = :group",
        "update groupdata set gdHawb = 1",
        "delete from labels where LabGroup= :gdAzon and Reorder!= :id",
        "insert into labels (reorder,AIRLINE,AWB,BARLABEL,DESTINAT,FTRANSPNT,TOTALPCS,HAWB,HAWBPCS,"
        "LABELCOUNT) select reorder-1,'','','','','',0,'',0,0 from labels where reorder=:azon+1",
        "update labels set LabelCount=(select ls.reorder+(gdstart-StartDelta) from labels as ls "
        "join groupdata on ls.LabGroup=gdAzon join (select LabGroup as GId, min(reorder) as StartDelta "
        "from labels where ifnull(awb,'')!='' group by LabGroup) on GId=ls.LabGroup "
        "where ls.reorder=labels.reorder and gdcounted!=0)",
        "select cValue from config where cMegNev=:p_MegNev",
        "SELECT reccount FROM recent WHERE recent<>:recent AND awb=:awb AND hawb=:hawb AND destinat=:destinat",
        "SELECT alheader FROM firms WHERE prefix=:prefix",
        "select PREFIX,ALHEADER, allogo from firms order by prefix",
        "SELECT city FROM cities WHERE city=:city",
        "select -1 as ClAzon, '' as ClMegNev, '' as ClMegNev_SecondPart union all select ClAzon, "
        "ClMegNev, ClMegNev_SecondPart from ComboLists where upper(ClType)=upper('DORVIK_OPTINFO') order by 2",
        "select * from v_6PageLabelToPrint order by OrderToPage",
        "select * from v_4PageLabelToPrint order by OrderToPage",
    };
    SuppliedDb db;
    for (const char* sql : statements)
        EXPECT_EQ(db.prepareError(sql), std::nullopt);
}

TEST(SuppliedDbSchema, OpeningASlotShiftsTheLaterSlotsInOneStatement)
{
    // Slot numbers are unique, yet a unique key on REORDER would make this shift collide
    // with the next slot half-way through.
    SuppliedDb db;
    db.exec("INSERT INTO labels (REORDER, AWB) VALUES (1,'a'),(2,'b'),(3,'c'),(4,'d')");
    db.exec("update labels set reorder=reorder+1 where reorder>= 2");
    EXPECT_EQ(db.column("SELECT AWB || REORDER FROM labels ORDER BY REORDER"),
              (std::vector<Cell>{"a1", "b3", "c4", "d5"}));
}

TEST(SuppliedDbSchema, ASettingReadsBackAsTheTypeAndTextItWasWrittenWith)
{
    struct Case { const char* literal; const char* type; const char* text; };
    const Case cases[] = {
        {"0", "integer", "0"},
        {"1", "integer", "1"},
        {"2147483647", "integer", "2147483647"},
        {"5.5", "real", "5.5"},
        {"'007'", "text", "007"},   // a number-like text stays a text, with its zeros
        {"'1e3'", "text", "1e3"},
        {"'True'", "text", "True"},
        {"'6'", "text", "6"},
        {"''", "text", ""},
    };
    SuppliedDb db;
    int key = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        const std::string name = "'TEST" + std::to_string(++key) + "'";
        db.exec("INSERT INTO config (cMegNev, cValue) VALUES (" + name + ", " + c.literal + ")");
        const auto row = db.rows("SELECT typeof(cValue), cValue FROM config WHERE cMegNev = " + name);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0][0], Cell(c.type));
        EXPECT_EQ(row[0][1], Cell(c.text));
    }
}

TEST(SuppliedDbSchema, SettingKeysAreUpperCase)
{
    SuppliedDb db;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM config WHERE cMegNev <> upper(cMegNev)"), Cell("0"));
    // A key the program would never find is refused rather than stored.
    EXPECT_THROW(db.exec("INSERT INTO config (cMegNev, cValue) VALUES ('OmbrelMod', 1)"),
                 std::runtime_error);
    EXPECT_EQ(db.rows("SELECT typeof(cValue), cValue FROM config WHERE cMegNev = 'OMBRELMOD'"),
              (std::vector<std::vector<Cell>>{{"integer", "0"}}));
}

TEST(SuppliedDbSchema, OpensFromAFolderWhoseNameHoldsQuotes)
{
    // The attach binds the path, so no character of the folder name reaches the SQL text.
    SuppliedDb db(QStringLiteral("O'Neil \"cargo\" data"));
    EXPECT_TRUE(db.folder().contains(QLatin1Char('\'')));
    EXPECT_EQ(db.scalar("SELECT cValue FROM config WHERE cMegNev = 'OMBRELMOD'"), Cell("0"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM v_6PageLabelToPrint"), Cell("0"));
}
