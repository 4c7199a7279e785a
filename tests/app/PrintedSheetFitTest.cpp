// Whole sheets of every kind of label, standard and forwarder, six and four a page, printed by the
// print command through the test print scheduler's PDF queues with the settings dialog's defaults,
// with the extremes that it accepts and with stored settings that do not fit: every page is A4,
// nothing is drawn in its outer millimetre, and every barcode reads back in its own label's cell.
// Also a queue whose default paper is Letter, the HAWB barcode of every length, and a top margin
// below which nothing fits.
#include "app/PrintCommand.h"

#include "layouts/LabelSheet.h"
#include "layouts/LayoutMeasures.h"
#include "platform/report/Report.h"
#include "store/StrUtils.h"
#include "support/ExternalTools.h"
#include "support/PrintQueues.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::report::Length;
using platform::report::Report;

namespace {

constexpr int Dpi = 200;

int toPixels(Length length)
{
    return int(length.mm() / Length::MillimetresPerInch * Dpi + 0.5);
}

using PageSettings = LabelSheet::PageSettings;

// Where the labels of a page stand, as a print run with these settings places them.
struct Cells {
    Length top, left, columnWidth, columnSpace, labelHeight;

    QRect cell(int index) const
    {
        const Length x = left + (columnWidth + columnSpace) * double(index % 2);
        const Length y = top + labelHeight * double(index / 2);
        return QRect(toPixels(x), toPixels(y), toPixels(columnWidth), toPixels(labelHeight));
    }
};

double stored(const char* value, double otherwise)
{
    return value ? QString::fromLatin1(value).toDouble() : otherwise;
}

Cells cellsFor(int perPage, bool forwarder, const PageSettings& s)
{
    using namespace label_fit;
    const LabelMeasures m = LayoutMeasures(perPage, forwarder);
    const Length top = Length::mm(stored(s.top, 5));
    const Across across = fittingAcross({Length::mm(stored(s.left, 7)), Length::mm(stored(s.right, 5)), Length::mm(stored(s.space, 6))});
    const std::optional<Length> height = fittingLabelHeight(m, top, labelHeightFor(m, stored(s.size, 0)));
    EXPECT_TRUE(height.has_value());
    return {top, across.left, columnWidth(across), across.columnSpace, height.value_or(m.height)};
}

// No mark in the outer millimetre of an A4 page at Dpi (a mark exactly a millimetre in may shade
// the pixel it starts in).
void expectA4WithNothingAtItsEdges(const QImage& page)
{
    // A4: 1653.5 by 2338.6 pixels, rounded either way.
    EXPECT_NEAR(page.width(), Report::PaperWidth.mm() / Length::MillimetresPerInch * Dpi, 1);
    EXPECT_NEAR(page.height(), Report::PaperHeight.mm() / Length::MillimetresPerInch * Dpi, 1);
    const int edge = toPixels(Length::mm(1)) - 1;
    int marks = 0;
    QPoint first;
    for (int y = 0; y < page.height(); ++y) {
        const bool rowAtEdge = y < edge || y >= page.height() - edge;
        for (int x = 0; x < page.width(); ++x) {
            if (!rowAtEdge && x >= edge && x < page.width() - edge)
                continue;
            if (qGray(page.pixel(x, y)) < 200 && marks++ == 0)
                first = QPoint(x, y);
        }
    }
    EXPECT_EQ(marks, 0) << "first at " << first.x() << ", " << first.y();
}

// What each cell of each page shows: the barcodes read there, sorted.
using PrintedSheet = std::vector<std::vector<QStringList>>;

PrintedSheet printAndRead(int perPage, const Cells& cells, const QString& queue = test_queues::pdf)
{
    const QTemporaryDir dir;
    PrintedSheet sheet;
    for (const QString& pagePath : printLabelSheet([&] { PrintLabels(perPage); }, dir.path(), Dpi, queue)) {
        const QImage page(pagePath);
        expectA4WithNothingAtItsEdges(page);
        std::vector<QStringList> read;
        for (int index = 0; index < perPage; ++index) {
            const QString cellPath = dir.filePath(QStringLiteral("cell.png"));
            page.copy(cells.cell(index)).save(cellPath);
            read.push_back(sortedBarcodesOn(cellPath));
        }
        sheet.push_back(read);
    }
    return sheet;
}

// Two pages: an AWB label, a HAWB label, a blank one, then an AWB group to the end of the first
// page; blank slots and a HAWB label in the last slot of the second. Every kind, and labels on the
// last row of both pages.
class FitSheet {
public:
    FitSheet(int perPage, bool forwarder, const PageSettings& s) : perPage_(perPage), forwarder_(forwarder)
    {
        sheet.setting(QStringLiteral("SelectedPrinter"), Value(test_queues::pdf));
        sheet.setting(QStringLiteral("DorvikMod"), Value(forwarder));
        sheet.setPageSettings(perPage, s);
        const auto hawb = LabelSheet::label(QStringLiteral("501-22222222"), QStringLiteral("H-1"));
        sheet.addGroup(1, 1, 1, LabelSheet::label(QStringLiteral("501-12345675")));
        sheet.addGroup(2, 2, 1, hawb, true);
        sheet.setForwarderFields(2, QStringLiteral("H42"));
        sheet.addBlank(3);
        sheet.addGroup(3, 4, perPage - 3, LabelSheet::label(QStringLiteral("502-33333333")));
        sheet.padTo(2 * perPage - 1);
        sheet.addGroup(4, 2 * perPage, 1, hawb, true);
        sheet.setForwarderFields(2 * perPage, QStringLiteral("H43"));
        sheet.setEdition(forwarder);
    }

    // The barcodes of each slot: an AWB label its 16 digits (and the destination, forwarder); a
    // HAWB label nothing (standard) or its HAWB barcode (forwarder).
    PrintedSheet expected() const
    {
        const QStringList destination = forwarder_ ? QStringList{QStringLiteral("BUD")} : QStringList{};
        std::vector<QStringList> bySlot(2 * perPage_);
        bySlot[0] = QStringList{LabelSheet::barcodeOf(QStringLiteral("501-12345675"), 1)} + destination;
        for (int slot = 4; slot <= perPage_; ++slot)
            bySlot[slot - 1] = QStringList{LabelSheet::barcodeOf(QStringLiteral("502-33333333"), slot - 3)} + destination;
        if (forwarder_) {
            bySlot[1] = QStringList{QStringLiteral("H4200010002")};
            bySlot[2 * perPage_ - 1] = QStringList{QStringLiteral("H4300010002")};
        }
        PrintedSheet pages(2);
        for (int slot = 0; slot < 2 * perPage_; ++slot) {
            QStringList cell = bySlot[slot];
            cell.sort();
            pages[slot / perPage_].push_back(cell);
        }
        return pages;
    }

    LabelSheet sheet;

private:
    int perPage_;
    bool forwarder_;
};

struct Case {
    const char* what;
    int perPage;
    bool forwarder;
    PageSettings settings;
};

void expectEveryLabelWholeAndRead(const Case& c, const QString& queue = test_queues::pdf)
{
    SCOPED_TRACE(QStringLiteral("%1: %2 a page%3").arg(QLatin1String(c.what)).arg(c.perPage).arg(QLatin1String(c.forwarder ? ", forwarder" : "")).toStdString());
    FitSheet fit(c.perPage, c.forwarder, c.settings);
    fit.sheet.setting(QStringLiteral("SelectedPrinter"), Value(queue));
    const PrintedSheet printed = printAndRead(c.perPage, cellsFor(c.perPage, c.forwarder, c.settings), queue);
    EXPECT_EQ(printed, fit.expected());
    EXPECT_TRUE(fit.sheet.boxes.boxes().empty());
}

} // namespace

TEST(PrintedSheetFit, TheDialogsDefaultsPrintEveryLabelWholeOnTheSheet)
{
    const Case cases[] = {
        {"the dialog's defaults", 6, false, {"5", "98", "7", "5", "6"}},
        {"the dialog's defaults", 6, true, {"5", "98", "7", "5", "6"}},
        {"the dialog's defaults", 4, false, {"5", "146", "7", "5", "6"}},
        {"the dialog's defaults", 4, true, {"5", "146", "7", "5", "6"}},
    };
    for (const Case& c : cases)
        expectEveryLabelWholeAndRead(c);
}

TEST(PrintedSheetFit, TheExtremesThatTheDialogAcceptsPrintEveryLabelWholeOnTheSheet)
{
    const Case cases[] = {
        {"no top margin, the longest labels, the narrowest side margins", 6, false, {"0", "100", "1", "1", "18"}},
        {"the largest top margin, the shortest labels", 6, true, {"20", "92", "7", "5", "6"}},
        {"the largest top margin, the shortest labels, all the room on the left", 4, false, {"14", "143", "19", "1", "0"}},
        {"no top margin, the longest labels", 4, true, {"0", "149", "7", "5", "6"}},
    };
    for (const Case& c : cases)
        expectEveryLabelWholeAndRead(c);
}

TEST(PrintedSheetFit, StoredSettingsThatDoNotFitGiveWayJustEnough)
{
    const Case cases[] = {
        // Nothing stored: the forwarder's four-a-page label is 149.75 mm high.
        {"nothing stored", 4, true, {}},
        // The dialog's largest length, stored by hand; a margin at the paper's edge.
        {"the longest labels and no left margin", 4, false, {"5", "180", "0", "5", "6"}},
        {"the old first save", 6, false, {"5", "99"}},
    };
    for (const Case& c : cases)
        expectEveryLabelWholeAndRead(c);
}

TEST(PrintedSheetFit, StoredValuesOutsideTheDialogsRangesAreTakenAsTheDialogWould)
{
    struct HandEdited {
        const char* what;
        int perPage;
        const char* key;
        Value stored;
        PageSettings takenAs;  // for where the labels stand
        const char* refusal;   // the box, when nothing prints
    };
    const HandEdited cases[] = {
        {"a column space far below 0", 6, "L6_ColumnSpace", Value(-1000), {"5", nullptr, "7", "5", "0"}, nullptr},
        {"a column space of -1e300", 6, "L6_ColumnSpace", Value(-1e300), {"5", nullptr, "7", "5", "0"}, nullptr},
        {"a right margin that is not a number", 6, "L6_RightMargin", Value(QStringLiteral("nan")), {"5", nullptr, "7", "5", "6"}, nullptr},
        {"a left margin in words", 6, "L6_LeftMargin", Value(QStringLiteral("seven")), {"5", nullptr, "7", "5", "6"}, nullptr},
        {"an endless label length", 4, "L4_LabelSize", Value(QStringLiteral("inf")), {"5", "180", "7", "5", "6"}, nullptr},
        {"a top margin far beyond 30", 4, "L4_TopMargin", Value(1e300), {},
         "ELabelsDoNotFit\r4 labels a page do not fit on an A4 sheet below a top margin of 30.0 mm, even at their "
         "shortest. Set the top margin for 4 labels a page to at most 8 mm in the settings."},
    };
    for (const HandEdited& c : cases) {
        SCOPED_TRACE(c.what);
        FitSheet fit(c.perPage, false, {});
        fit.sheet.setting(QLatin1String(c.key), c.stored);
        if (c.refusal) {
            const QTemporaryDir dir;
            EXPECT_TRUE(printLabelSheet([&] { PrintLabels(c.perPage); }, dir.path(), 50).isEmpty());
            ASSERT_EQ(fit.sheet.boxes.boxes().size(), 1u);
            EXPECT_EQ(fit.sheet.boxes.boxes()[0].text, QString::fromLatin1(c.refusal));
            continue;
        }
        EXPECT_EQ(printAndRead(c.perPage, cellsFor(c.perPage, false, c.takenAs)), fit.expected());
        EXPECT_TRUE(fit.sheet.boxes.boxes().empty());
    }
}

TEST(PrintedSheetFit, AQueueWhoseDefaultPaperIsLetterPrintsTheSheetOnA4)
{
    expectEveryLabelWholeAndRead({"the dialog's defaults on Letter", 6, false, {"5", "98", "7", "5", "6"}}, test_queues::pdfLetter);
}

TEST(PrintedSheetFit, AHawbBarcodeOfEveryLengthReadsBackInItsCell)
{
    LabelSheet sheet;
    sheet.setting(QStringLiteral("SelectedPrinter"), Value(test_queues::pdf));
    sheet.setting(QStringLiteral("DorvikMod"), Value(1));
    const QString number = QStringLiteral("X7Y8Z9W0V1U2T3");
    PrintedSheet expected(3);
    for (int length = 1; length <= 14; ++length) {
        sheet.addGroup(length, length, 1, LabelSheet::label(QStringLiteral("501-12345675"), QStringLiteral("H-%1").arg(length)), true);
        sheet.setForwarderFields(length, number.left(length));
        expected[(length - 1) / 6].push_back({number.left(length) + QStringLiteral("00010002")});
    }
    sheet.padTo(18);
    expected[2].insert(expected[2].end(), 4, QStringList());
    sheet.setEdition(true);
    const PrintedSheet printed = printAndRead(6, cellsFor(6, true, {}));
    EXPECT_EQ(printed, expected);
}

TEST(PrintedSheetFit, BelowATopMarginAtWhichNothingFitsNothingPrintsAndTheBoxNamesTheSetting)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        FitSheet fit(4, false, {"30"});
        fit.sheet.setting(QStringLiteral("ShowPreview"), Value(preview));
        const QTemporaryDir dir;
        EXPECT_TRUE(printLabelSheet([&] { PrintLabels(4); }, dir.path(), 50).isEmpty());
        ASSERT_EQ(fit.sheet.boxes.boxes().size(), 1u);
        EXPECT_EQ(fit.sheet.boxes.boxes()[0].kind, platform::MsgKind::Error);
        EXPECT_EQ(fit.sheet.boxes.boxes()[0].text,
                  "ELabelsDoNotFit\r4 labels a page do not fit on an A4 sheet below a top margin of 30.0 mm, even at "
                  "their shortest. Set the top margin for 4 labels a page to at most 8 mm in the settings.");
    }
}

TEST(PrintedSheetFit, AtTheSideMarginsThatTheDialogAcceptsTheFrameLinesStayAMillimetreInside)
{
    // Measured from the paper's true edges at a fine resolution (the rendered page is a fraction
    // of a pixel narrower than A4): the outermost dark pixel lies at least a millimetre in, give
    // or take the half pixel that a line ending exactly there shades.
    constexpr int FineDpi = 400;
    const double pixelMm = Length::MillimetresPerInch / FineDpi;
    const Case cases[] = {
        {"the narrowest side margins", 6, false, {"0", "100", "1", "1", "18"}},
        {"all the room on the left", 4, false, {"14", "143", "19", "1", "0"}},
        {"the narrowest side margins, forwarder", 4, true, {"0", "149", "1", "1", "18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FitSheet fit(c.perPage, c.forwarder, c.settings);
        const QTemporaryDir dir;
        const QStringList pages = printLabelSheet([&] { PrintLabels(c.perPage); }, dir.path(), FineDpi);
        ASSERT_EQ(pages.size(), 2);
        for (const QString& path : pages) {
            const QImage page = QImage(path).convertToFormat(QImage::Format_Grayscale8);
            int leftmost = page.width();
            int rightmost = -1;
            for (int y = 0; y < page.height(); ++y) {
                const uchar* row = page.constScanLine(y);
                for (int x = 0; x < page.width(); ++x) {
                    if (row[x] < 128) {
                        leftmost = std::min(leftmost, x);
                        rightmost = std::max(rightmost, x);
                    }
                }
            }
            EXPECT_GE(leftmost * pixelMm, 1.0 - pixelMm / 2);
            EXPECT_GE(Report::PaperWidth.mm() - (rightmost + 1) * pixelMm, 1.0 - pixelMm / 2);
        }
    }
}
