// Lines in the PDF that a print or a preview's print writes: every frame prints as the band draws
// it, also when it is the first thing drawn on the page.
#include "ReportFixture.h"

#include "platform/report/Band.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/PdfOutput.h"
#include "support/ExternalTools.h"
#include "support/PageImages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;

namespace {

constexpr int Dpi = 200;

int px(double mm)
{
    return int(mm / 25.4 * Dpi + 0.5);
}

// Two labels down the page, each a framed box with nothing in it, so that a frame line is the
// first thing that the page draws.
struct FramedBoxes {
    explicit FramedBoxes(platform::db::Query& rows)
    {
        report.setTitle(QStringLiteral("Framed Boxes"));
        report.setColumns(1);
        report.setRecordsPerColumn(2);
        report.setTopMargin(Length::mm(10));
        report.setLeftMargin(Length::mm(10));
        report.setRightMargin(Length::mm(10));
        report.setDataSet(&rows);
        report.addDetailBand(QStringLiteral("box"), Length::mm(BoxMm)).setFrame(AllFrameSides);
    }
    static constexpr double BoxMm = 40;
    Report report;
};

// The PDF as a print writes it: page by page straight into the file.
void printToPdf(Report& report, const QString& path)
{
    report.savePdf(path);
}

// The PDF as the preview's print writes it: from the pictures of the pages shown.
void printPreviewToPdf(Report& report, const QString& path)
{
    std::vector<QPicture> pages;
    PictureSink sink([&pages](const QPicture& page) { pages.push_back(page); });
    renderReport(report, sink);
    writePicturesToPdf(path, report.title(), pages);
}

} // namespace

TEST(PdfLines, TheFirstFrameOfAPagePrintsAsDarkAsTheOthers)
{
    const struct {
        const char* output;
        void (*write)(Report&, const QString&);
    } outputs[] = {{"print", printToPdf}, {"preview's print", printPreviewToPdf}};
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.output);
        LabelRows rows(2);
        FramedBoxes boxes(rows.query());
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("boxes.pdf"));
        output.write(boxes.report, pdf);
        const QStringList pages = renderPages(pdf, dir.path(), Dpi);
        ASSERT_EQ(pages.size(), 1);
        const QImage page(pages[0]);
        for (int box = 0; box < 2; ++box) {
            SCOPED_TRACE(box + 1);
            const double top = 10 + box * FramedBoxes::BoxMm;
            const QRect leftLine(px(9.5), px(top + 5), px(1), px(FramedBoxes::BoxMm - 10));
            const QRect topLine(px(15), px(top - 0.5), px(100), px(1));
            EXPECT_LT(darkestLineIn(page, leftLine, Qt::Vertical), 60);
            EXPECT_LT(darkestLineIn(page, topLine, Qt::Horizontal), 60);
        }
    }
}
