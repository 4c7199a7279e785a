// Whole sheets printed by the print command through the private test print scheduler's PDF
// queue: every barcode reads back, with an independent decoder, as the 16 digits of its slot
// and lies in that slot's cell of the page; blank and HAWB labels print no barcode; the page
// count follows the labels per page. Also the failures of a print run and their boxes.
#include "app/PrintCommand.h"

#include "layouts/LabelSheet.h"
#include "layouts/ufrmQrAWB_6.h"
#include "platform/report/Length.h"
#include "support/ExternalTools.h"
#include "support/PrintQueues.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::report::Length;

namespace {

constexpr int Dpi = 200;

// What one printed sheet holds: per page, per cell in slot order, the barcodes read there.
using PrintedSheet = std::vector<std::vector<QStringList>>;

QRect cellOnPage(int index, int perPage, const QSize& page)
{
    // Default margins: top 5, left 7, right 5, column space 6 mm; two columns of 96 mm.
    const double labelMm = perPage == 4 ? Length::px(554).mm() : Length::px(372).mm();
    const double xMm = 7 + (index % 2) * (96 + 6);
    const double yMm = 5 + (index / 2) * labelMm;
    const auto px = [](double mm) { return int(mm / 25.4 * Dpi + 0.5); };
    return QRect(px(xMm), px(yMm), px(96), px(labelMm)).intersected(QRect(QPoint(0, 0), page));
}

// Runs `print`, which prints one sheet on the PDF queue, and reads back every cell.
PrintedSheet printAndRead(int perPage, const std::function<void()>& print)
{
    const LabelSheetPrintLock turn;
    QDir out(printTestFolder() + QStringLiteral("/pdf"));
    const QStringList pattern{QStringLiteral("IATA_606_Labels*.pdf")};
    for (const QString& old : out.entryList(pattern, QDir::Files))
        out.remove(old);
    print();
    EXPECT_TRUE(waitForQueue(test_queues::pdf));
    const QString pdf = printedPdf(QStringLiteral("IATA_606_Labels"));
    if (pdf.isEmpty())
        return {};
    const QTemporaryDir dir;
    PrintedSheet sheet;
    for (const QString& pagePath : renderPages(pdf, dir.path(), Dpi)) {
        const QImage page(pagePath);
        std::vector<QStringList> cells;
        for (int index = 0; index < perPage; ++index) {
            const QString cellPath = dir.filePath(QStringLiteral("cell.png"));
            page.copy(cellOnPage(index, perPage, page.size())).save(cellPath);
            cells.push_back(readBarcodesFromImage(cellPath).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        }
        sheet.push_back(cells);
    }
    out.remove(QFileInfo(pdf).fileName());
    return sheet;
}

// A sheet of every kind of label: AWB groups numbered and not, a HAWB group, blank bySlot, an
// airline logo bitmap and a missing one, an airline without a logo entry.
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
        sheet.padTo(12);
        sheet.readTablesAgain();
    }

    // The barcode each slot must show (none for blank and HAWB labels).
    static QStringList expectedBySlot()
    {
        return {"5011234567500001", "5011234567500002", "5011234567500003", "", "", "",
                "5023333333300000", "5023333333300000", "", "9994444444400007", "", ""};
    }

    static PrintedSheet expectedSheet(int perPage)
    {
        const QStringList bySlot = expectedBySlot();
        PrintedSheet pages;
        for (int first = 0; first < bySlot.size(); first += perPage) {
            std::vector<QStringList> cells;
            for (int i = first; i < first + perPage; ++i)
                cells.push_back(bySlot[i].isEmpty() ? QStringList() : QStringList{bySlot[i]});
            pages.push_back(cells);
        }
        return pages;
    }

    LabelSheet sheet;
};

} // namespace

TEST_F(PrintedSheetTest, EveryBarcodeReadsBackInTheCellOfItsSlotSixAndFourAPage)
{
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        const PrintedSheet printed = printAndRead(perPage, [&] { PrintLabels(perPage); });
        EXPECT_EQ(printed.size(), size_t(12 / perPage));
        EXPECT_EQ(printed, expectedSheet(perPage));
        EXPECT_TRUE(sheet.boxes.boxes().empty());
    }
}

TEST_F(PrintedSheetTest, AStoredPrinterThatVanishedWarnsAndACancelledChoicePrintsNothing)
{
    sheet.setting(QStringLiteral("SelectedPrinter"), Value(QStringLiteral("GonePrinter")));
    // Nobody is there to choose: the printer dialog counts as cancelled.
    const PrintedSheet printed = printAndRead(6, [&] { PrintLabels(6); });
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(sheet.boxes.boxes().size(), 1u);
    EXPECT_EQ(sheet.boxes.boxes()[0].text, "GonePrinter\rPrinter not exists!");
    EXPECT_EQ(sheet.db.ReadConfig(QStringLiteral("SelectedPrinter"), Value()).toString(), "GonePrinter");
}

TEST_F(PrintedSheetTest, AHandlerFailureShowsTheErrorBoxAndPrintsNothingInPrintAndPreviewMode)
{
    // A number setting stored as text fails in the header handler of the first label.
    sheet.setting(QStringLiteral("L6_LabelSize"), Value(QStringLiteral("abc")));
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        sheet.setting(QStringLiteral("ShowPreview"), Value(preview));
        const auto before = sheet.boxes.boxes().size();
        const PrintedSheet printed = printAndRead(6, [&] { PrintLabels(6); });
        EXPECT_TRUE(printed.empty());
        ASSERT_EQ(sheet.boxes.boxes().size(), before + 1);
        const auto& box = sheet.boxes.boxes().back();
        EXPECT_EQ(box.kind, platform::MsgKind::Error);
        EXPECT_TRUE(box.text.startsWith(QLatin1String("EConvertError\r"))) << box.text.toStdString();
    }
}

TEST_F(PrintedSheetTest, ASheetOfBlankLabelsPrintsEmptyPages)
{
    // The print command refuses such a sheet; a host's view of blank bySlot goes straight to the layout.
    sheet.db.ExecSQL(QStringLiteral("update labels set AWB='', HAWB=''"), {});
    const auto view = sheet.printView(6);
    const PrintedSheet printed = printAndRead(6, [&] { TfrmQrAWB_6::Execute(view.get()); });
    EXPECT_EQ(printed, PrintedSheet(2, std::vector<QStringList>(6)));
    EXPECT_TRUE(sheet.boxes.boxes().empty());
}
