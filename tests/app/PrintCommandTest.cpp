// The print command before any paper: the count check and the piece numbers and barcode texts it
// writes. The print system here has no printer, so each run that gets to the layout ends in the
// layout's own error box; which layout prints in the forwarder mode shows on paper
// (PrintedSheetTest). Also what a print asks of the print system, and a print system that is not
// running.
#include "app/PrintCommand.h"

#include "layouts/LabelSheet.h"
#include "store/uResourceStrings.h"
#include "support/FakePrintServer.h"

#include <QVariant>
#include <cups/ipp.h>
#include <gtest/gtest.h>

namespace {

struct Row {
    QString labelCount;  // "null" for none
    QString barLabel;
    bool operator==(const Row&) const = default;
};
void PrintTo(const Row& r, std::ostream* os)
{
    *os << "{" << r.labelCount.toStdString() << ", " << r.barLabel.toStdString() << "}";
}

std::vector<Row> rowsOf(TdmDB& db)
{
    std::vector<Row> rows;
    const auto query = db.OpenQuery(QStringLiteral("select LabelCount, BARLABEL from labels order by REORDER"), {});
    for (query->first(); !query->eof(); query->next()) {
        const Value count = query->field(0);
        rows.push_back({count.isNull() ? QStringLiteral("null") : count.toString(), query->field(1).toString()});
    }
    return rows;
}

const QString NoPrinterBox = QStringLiteral("Exception\rNo installed printer on this computer.");

// A print system that answers, without printers.
class PrintCommand : public testing::Test {
private:
    const FakePrintServer noPrinters_{{}};
    const ChosenPrintServer chosen_{noPrinters_.address()};
};

} // namespace

TEST_F(PrintCommand, ASheetOfEmptySlotsOnlySaysThereIsNothingToPrintAndWritesNothing)
{
    LabelSheet sheet;
    sheet.padTo(6);
    sheet.db.ExecSQL(QStringLiteral("update labels set LabelCount=9, BARLABEL='x'"), {});
    sheet.readTablesAgain();
    PrintLabels(6);
    ASSERT_EQ(sheet.boxes.boxes().size(), 1u);
    EXPECT_EQ(sheet.boxes.boxes()[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(sheet.boxes.boxes()[0].text,
              "There is no label to print.\r\rYou have not entered data to the labels or deleted all the labels.");
    EXPECT_EQ(rowsOf(sheet.db), std::vector<Row>(6, Row{"9", "x"}));
}

TEST_F(PrintCommand, PiecesAreNumberedPerGroupAndEveryLabelGetsItsBarcodeText)
{
    LabelSheet sheet;
    sheet.padTo(6);
    const auto label = [](const char* awb) { return LabelSheet::label(QString::fromLatin1(awb)); };
    sheet.addGroup(1, 7, 3, label("123-45678901"), false, true, 5);        // counted from 5
    sheet.addGroup(2, 10, 2, label("123-45678901"), false, false);         // not counted
    sheet.addGroup(3, 12, 2, label("125-1234567 8"), false, true, 12345);  // blank inside the AWB
    sheet.addGroup(4, 14, 3, label("ABC"), true, true, 1);                 // no digit
    sheet.db.ExecSQL(QStringLiteral("update labels set AWB='' where REORDER=15"), {});      // an empty slot inside
    sheet.addGroup(5, 17, 1, label("999-00000001"), false, true, 3, false); // no group row
    sheet.padTo(18);
    sheet.readTablesAgain();
    PrintLabels(6);
    std::vector<Row> expected(6, Row{"null", ""});
    expected.insert(expected.end(), {
        {"5", "1234567890100005"}, {"6", "1234567890100006"}, {"7", "1234567890100007"},
        {"null", "1234567890100000"}, {"null", "1234567890100000"},
        {"12345", "1251234567801234"}, {"12346", "1251234567801234"},  // cut to four characters
        {"1", "00001"}, {"2", ""}, {"3", "00003"},
        {"null", "9990000000100000"},  // a missing group row counts as not numbered
        {"null", ""},
    });
    EXPECT_EQ(rowsOf(sheet.db), expected);
    // The sheet went on to the layout, which reports that there is no printer.
    ASSERT_EQ(sheet.boxes.boxes().size(), 1u);
    EXPECT_EQ(sheet.boxes.boxes()[0].text, NoPrinterBox);
    EXPECT_EQ(sheet.boxes.boxes()[0].kind, platform::MsgKind::Error);
}

TEST_F(PrintCommand, EveryCombinationOfEditionAndForwarderModeGoesOnToALayout)
{
    for (const auto& [ombrel, dorvik] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        SCOPED_TRACE(QStringLiteral("OmbrelMod %1, DorvikMod %2").arg(ombrel).arg(dorvik).toStdString());
        LabelSheet sheet;
        sheet.setting(QStringLiteral("OmbrelMod"), Value(ombrel ? 1 : 0));
        sheet.setting(QStringLiteral("DorvikMod"), Value(dorvik ? 1 : 0));
        // The edition is read when the database opens.
        const QString host = sheet.db.Folder();
        sheet.db.OpenDatabase(testHostDir());
        sheet.db.SetFolder(host);
        ASSERT_EQ(sheet.db.OmbrelMod(), ombrel);
        sheet.addGroup(1, 1, 1, LabelSheet::label("123-45678901"));
        sheet.padTo(6);
        sheet.readTablesAgain();
        for (const int perPage : {6, 4}) {
            const auto before = sheet.boxes.boxes().size();
            PrintLabels(perPage);
            ASSERT_EQ(sheet.boxes.boxes().size(), before + 1);
            EXPECT_EQ(sheet.boxes.boxes().back().text, NoPrinterBox);
        }
    }
}

TEST(PrintCommandPrintSystem, OnePrintAsksForThePrinterListOnce)
{
    const FakePrintServer server({{QStringLiteral("OtherQueue"), QStringLiteral("FakeQueue")}});
    const ChosenPrintServer chosen(server.address());
    LabelSheet sheet;
    sheet.setting(QStringLiteral("SelectedPrinter"), Value(QStringLiteral("FakeQueue")));
    sheet.setting(QStringLiteral("ShowPreview"), Value(false));
    sheet.addGroup(1, 1, 2, LabelSheet::label("123-45678901"));
    sheet.padTo(6);
    sheet.readTablesAgain();
    PrintLabels(6);
    for (const auto& box : sheet.boxes.boxes())
        ADD_FAILURE() << "a box: " << box.text.toStdString();
    EXPECT_EQ(server.jobsWithDocument(), std::vector<int>{1});
    EXPECT_EQ(server.requestsOf(IPP_OP_CUPS_GET_PRINTERS), 1);
}

// Nothing listens where the print system should be: the operator is told that the print system
// does not answer, not that the printer is gone or that none is installed.
TEST(PrintCommandPrintSystem, APrintSystemThatIsNotRunningIsSaidNotToAnswer)
{
    const ChosenPrintServer nowhere(QStringLiteral("/nonexistent/parvex-no-print-server.sock"));
    LabelSheet sheet;
    sheet.setting(QStringLiteral("SelectedPrinter"), Value(QStringLiteral("FakeQueue")));
    sheet.addGroup(1, 1, 1, LabelSheet::label("123-45678901"));
    sheet.padTo(6);
    sheet.readTablesAgain();
    PrintLabels(6);
    ASSERT_EQ(sheet.boxes.boxes().size(), 1u);
    EXPECT_EQ(sheet.boxes.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(sheet.boxes.boxes()[0].text.endsWith(QLatin1Char('\r') + ResStr(SPrintSystemSilent)))
        << sheet.boxes.boxes()[0].text.toStdString();
}
