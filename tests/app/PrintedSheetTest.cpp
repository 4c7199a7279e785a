// Whole sheets printed by the print command through the private test print scheduler's PDF
// queue: every barcode reads back, with an independent decoder, as the 16 digits of its slot
// and lies in that slot's cell of the page; blank and HAWB labels print no barcode; the page
// count follows the labels per page. In the forwarder mode AWB labels add the destination and
// HAWB labels print their HAWB barcode. The frame lines of every label print black, the first
// label's too. Also the failures of a print run and their boxes.
#include "app/PrintCommand.h"

#include "layouts/LabelSheet.h"
#include "layouts/PrintedCells.h"
#include "layouts/ufrmQrAWB_6.h"
#include "support/ExternalTools.h"
#include "support/PageImages.h"
#include "support/PrintQueues.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Prints the sheet six a page in print mode, then in preview mode (without a display the preview
// prints): each run shows one error box that holds `text`, and no page reaches the queue.
void expectErrorBoxAndNothingPrinted(LabelSheet& sheet, const QString& text)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        sheet.setting(QStringLiteral("ShowPreview"), Value(preview));
        const auto before = sheet.boxes.boxes().size();
        const PrintedSheet printed = printAndReadCells(6, [&] { PrintLabels(6); });
        EXPECT_TRUE(printed.empty());
        ASSERT_EQ(sheet.boxes.boxes().size(), before + 1);
        const auto& box = sheet.boxes.boxes().back();
        EXPECT_EQ(box.kind, platform::MsgKind::Error);
        EXPECT_TRUE(box.text.contains(text)) << box.text.toStdString();
    }
}

// A sheet of every kind of label: AWB groups numbered and not, a HAWB group, blank bySlot, an
// airline logo bitmap and a missing one, an airline without a logo entry. Its last label sits on
// the last slot of a page, six and four a page, and an empty page follows it.
class PrintedSheetTest : public testing::Test {
protected:
    void SetUp() override
    {
        sheet.setting(QStringLiteral("SelectedPrinter"), Value(test_queues::pdf));
        sheet.setting(QStringLiteral("Logo_Enabled"), Value(true));
        QImage logo(300, 30, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        logo.save(sheet.logoFolder() + QStringLiteral("/blue.bmp"), "BMP");
        sheet.addAirline(QStringLiteral("501"), QStringLiteral("BLUE AIR"), QStringLiteral("blue.bmp"));
        sheet.addAirline(QStringLiteral("502"), QStringLiteral("LOST AIR"), QStringLiteral("lost.bmp"));
        const auto label = [](const char* awb, const char* hawb = "") {
            return LabelSheet::label(QString::fromLatin1(awb), QString::fromLatin1(hawb));
        };
        sheet.addGroup(1, 1, 3, label("501-12345675"), false, true, 1);
        sheet.addBlank(4);
        sheet.addGroup(2, 5, 2, label("501-22222222", "H-1"), true);
        sheet.addGroup(3, 7, 2, label("502-33333333"), false, false);
        sheet.addBlank(9);
        sheet.addGroup(4, 10, 1, label("999-44444444"), false, true, 7);
        sheet.addBlank(11);
        sheet.addGroup(5, 12, 1, label("501-55555555"), false, false);
        sheet.padTo(18);
        sheet.readTablesAgain();
    }

    // The barcode each slot must show (none for blank and HAWB labels).
    static std::vector<QStringList> expectedBySlot()
    {
        return {{"5011234567500001"}, {"5011234567500002"}, {"5011234567500003"}, {}, {}, {},
                {"5023333333300000"}, {"5023333333300000"}, {}, {"9994444444400007"}, {}, {"5015555555500000"}};
    }

    LabelSheet sheet;
};

// A forwarder's sheet: AWB labels, HAWB labels with their HAWB barcode numbers, blank slots,
// and an AWB label after HAWB labels.
class PrintedForwarderSheetTest : public testing::Test {
protected:
    void SetUp() override
    {
        sheet.setting(QStringLiteral("SelectedPrinter"), Value(test_queues::pdf));
        sheet.setting(QStringLiteral("DorvikMod"), Value(1));
        sheet.setting(QStringLiteral("Owner"), Value(QStringLiteral("ACME FORWARDING")));
        sheet.setting(QStringLiteral("HAWBBarCodePrefix"), Value(QStringLiteral("HB ")));
        const auto label = [](const char* awb, const char* hawb, const char* destination, double hawbPcs) {
            auto l = LabelSheet::label(QString::fromLatin1(awb), QString::fromLatin1(hawb));
            l.destination = QString::fromLatin1(destination);
            l.hawbPcs = hawbPcs;
            return l;
        };
        sheet.addGroup(1, 1, 2, label("501-12345675", "", "JFK", 0), false, true, 1);
        sheet.addGroup(2, 3, 1, label("501-12345675", "H-1", "JFK", 5), true, true, 1);
        sheet.setForwarderFields(3, QStringLiteral("12345678901234"), QStringLiteral("Fragile"));
        sheet.addBlank(4);
        sheet.addGroup(3, 5, 2, label("501-12345675", "H-2", "JFK", 2), true, true, 2);
        sheet.setForwarderFields(5, QStringLiteral("H42"), QString(), 2);
        sheet.setForwarderFields(6, QStringLiteral("H42"), QString(), 2);
        sheet.addGroup(4, 7, 1, label("502-33333333", "", "LHR", 0), false, false);
        sheet.padTo(12);
    }

    void setEdition(bool ombrel) { sheet.setEdition(ombrel); }

    LabelSheet sheet;
};

} // namespace

TEST_F(PrintedSheetTest, EveryBarcodeReadsBackInTheCellOfItsSlotSixAndFourAPage)
{
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        const PrintedSheet printed = printAndReadCells(perPage, [&] { PrintLabels(perPage); });
        // The pages up to the last label's: the empty page after it prints no blank sheet.
        EXPECT_EQ(printed.size(), size_t(12 / perPage));
        EXPECT_EQ(printed, expectedSheet(perPage, expectedBySlot()));
        EXPECT_TRUE(sheet.boxes.boxes().empty());
    }
}

TEST_F(PrintedSheetTest, AStoredPrinterThatVanishedWarnsAndACancelledChoicePrintsNothing)
{
    sheet.setting(QStringLiteral("SelectedPrinter"), Value(QStringLiteral("GonePrinter")));
    // Nobody is there to choose: the printer dialog counts as cancelled.
    const PrintedSheet printed = printAndReadCells(6, [&] { PrintLabels(6); });
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(sheet.boxes.boxes().size(), 1u);
    EXPECT_EQ(sheet.boxes.boxes()[0].text, "GonePrinter\rPrinter not exists!");
    EXPECT_EQ(sheet.db.ReadConfig(QStringLiteral("SelectedPrinter"), Value()).toString(), "GonePrinter");
}

TEST_F(PrintedSheetTest, AHandlerFailureShowsTheErrorBoxAndPrintsNothingInPrintAndPreviewMode)
{
    // A switch stored as a text that is no Boolean fails in the airline band's handler of the
    // first label, which has a logo.
    sheet.setting(QStringLiteral("Logo_Enabled"), Value(QStringLiteral("abc")));
    expectErrorBoxAndNothingPrinted(sheet, QStringLiteral("EConvertError\r"));
}

TEST_F(PrintedSheetTest, ASheetOfBlankLabelsPrintsEmptyPages)
{
    // The print command refuses such a sheet; a host's view of blank bySlot goes straight to the layout.
    sheet.db.ExecSQL(QStringLiteral("update labels set AWB='', HAWB=''"), {});
    const auto view = sheet.printView(6);
    const PrintedSheet printed = printAndReadCells(6, [&] { TfrmQrAWB_6::Execute(view.get()); });
    EXPECT_EQ(printed, PrintedSheet(3, std::vector<QStringList>(6)));
    EXPECT_TRUE(sheet.boxes.boxes().empty());
}

TEST(PrintedHawbRunTest, EveryFrameLineOfARunOfHawbLabelsPrintsBlackTheFirstLabelToo)
{
    // A job of HAWB labels only, as a host sends it: four copies of one label, in either edition.
    for (const bool ombrel : {false, true}) {
        SCOPED_TRACE(ombrel);
        LabelSheet sheet;
        sheet.setting(QStringLiteral("SelectedPrinter"), Value(test_queues::pdf));
        sheet.addGroup(1, 1, 4, LabelSheet::label(QStringLiteral("125-12345675"), QStringLiteral("H-1")), true);
        sheet.padTo(6);
        sheet.setEdition(ombrel);
        const QTemporaryDir dir;
        const QStringList pages = printLabelSheet([] { PrintLabels(6); }, dir.path(), PrintedPageDpi);
        ASSERT_EQ(pages.size(), 1);
        const QImage page(pages[0]);
        const auto px = [](double mm) { return int(mm / 25.4 * PrintedPageDpi + 0.5); };
        for (int label = 0; label < 4; ++label) {
            SCOPED_TRACE(label + 1);
            const QRect cell = cellOnPage(label, 372, page.size());
            // The label's left frame line, below the white strip at its top, and the top line of
            // its first framed box, 4.76 mm down.
            const QRect leftEdge(cell.left() - px(0.5), cell.top() + px(10), px(1), cell.height() - px(20));
            const QRect topEdge(cell.left() + px(10), cell.top() + px(3), cell.width() - px(20), px(3));
            EXPECT_LT(darkestLineIn(page, leftEdge, Qt::Vertical), 60);
            EXPECT_LT(darkestLineIn(page, topEdge, Qt::Horizontal), 60);
        }
    }
}

TEST_F(PrintedForwarderSheetTest, EveryBarcodeReadsBackInTheCellOfItsSlotSixAndFourAPage)
{
    setEdition(true);
    // AWB labels: their 16 digits and the destination; HAWB labels: the HAWB barcode number, the
    // piece number and the piece count.
    const std::vector<QStringList> bySlot{{"5011234567500001", "JFK"}, {"5011234567500002", "JFK"},
                                          {"1234567890123400010005"}, {}, {"H4200020002"}, {"H4200030002"},
                                          {"5023333333300000", "LHR"}, {}, {}, {}, {}, {}};
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        const PrintedSheet printed = printAndReadCells(perPage, [&] { PrintLabels(perPage); }, perPage == 4 ? 566 : 372);
        // Four a page, the third page holds no label: it is not printed as a blank sheet.
        const std::vector<QStringList> printedSlots(bySlot.begin(), bySlot.begin() + (perPage == 4 ? 8 : 12));
        EXPECT_EQ(printed, expectedSheet(perPage, printedSlots));
        EXPECT_TRUE(sheet.boxes.boxes().empty());
    }
}

TEST_F(PrintedForwarderSheetTest, WithoutTheEditionTheForwarderModePrintsTheStandardLabels)
{
    setEdition(false);
    const std::vector<QStringList> bySlot{{"5011234567500001"}, {"5011234567500002"}, {}, {}, {}, {},
                                          {"5023333333300000"}, {}, {}, {}, {}, {}};
    const PrintedSheet printed = printAndReadCells(6, [&] { PrintLabels(6); });
    EXPECT_EQ(printed, expectedSheet(6, bySlot));
}

TEST_F(PrintedForwarderSheetTest, AFailingRemarkQueryShowsTheErrorBoxAndPrintsNothingInPrintAndPreviewMode)
{
    setEdition(true);
    sheet.db.ExecSQL(QStringLiteral("drop table ComboLists"), {});
    expectErrorBoxAndNothingPrinted(sheet, QStringLiteral("ComboLists"));
}
