// Print jobs through the private test scheduler: what reaches the queue, with which tray, and
// every way a job can fail to get there.
#include "platform/print/PrintError.h"
#include "platform/print/PrintJob.h"
#include "platform/print/Printers.h"
#include "platform/print/Trays.h"
#include "support/ExternalTools.h"
#include "support/Failures.h"
#include "support/PrintQueues.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::print::EPrinter;
using platform::print::installedPrinters;
using platform::print::submitPdf;

namespace {

// A PDF of `pages` A4 pages, each with a large page number on it.
QString writePdf(const QTemporaryDir& dir, int pages)
{
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 60));
        painter.drawText(QRect(0, 0, 2000, 800), Qt::AlignCenter, QString::number(page));
    }
    painter.end();
    return path;
}

// The size in points of every page of a printed PDF or PostScript file as a renderer lays it out,
// page after page ("595x842 595x842": two A4 pages; Letter is 612x792). Renders into `outFolder`.
std::string pageSizesOf(const QString& document, const QString& outFolder)
{
    QStringList sizes;
    for (const QString& page : renderPages(document, outFolder, 72)) {
        const QSize size = QImage(page).size();
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    return sizes.join(u' ').toStdString();
}

} // namespace

TEST(PrintJob, ListsTheQueuesOfThePrintSystem)
{
    const QStringList printers = installedPrinters();
    EXPECT_TRUE(printers.contains(test_queues::pdf)) << printers.join(u',').toStdString();
    EXPECT_TRUE(printers.contains(test_queues::trays));
    EXPECT_TRUE(printers.contains(test_queues::rejects));
}

TEST(PrintJob, EveryPageReachesThePdfQueue)
{
    QTemporaryDir dir;
    const QString title = uniqueJobTitle(QStringLiteral("pages"));
    const int job = submitPdf(test_queues::pdf, writePdf(dir, 3), title, {});
    ASSERT_GT(job, 0);
    ASSERT_TRUE(waitForJob(test_queues::pdf, job));
    const QString printed = printedPdf(title);
    ASSERT_FALSE(printed.isEmpty()) << "no output for " << title.toStdString();
    EXPECT_EQ(renderPages(printed, dir.path(), 30).size(), 3);
}

TEST(PrintJob, APdfOfA4PagesPrintsOnA4OnAQueueWhoseDefaultPaperIsLetter)
{
    QTemporaryDir dir;
    const QString title = uniqueJobTitle(QStringLiteral("letter"));
    const int job = submitPdf(test_queues::pdfLetter, writePdf(dir, 2), title, {});
    ASSERT_TRUE(waitForJob(test_queues::pdfLetter, job));
    const QString printed = printedPdf(title);
    ASSERT_FALSE(printed.isEmpty()) << "no output for " << title.toStdString();
    EXPECT_EQ(pageSizesOf(printed, dir.path()), "595x842 595x842");
}

TEST(PrintJob, ATrayJobOnAPrinterWhoseDefaultPaperIsLetterKeepsItsTrayAndPrintsOnA4)
{
    const TrayPrinterLock trays;
    QTemporaryDir dir;
    const int job = submitPdf(test_queues::trays, writePdf(dir, 1), uniqueJobTitle(QStringLiteral("tray")),
                              QStringLiteral("Lower"));
    ASSERT_TRUE(waitForJob(test_queues::trays, job));
    EXPECT_TRUE(trayPrinterOutput().contains("%%BeginFeature: *InputSlot Lower"));
    EXPECT_EQ(pageSizesOf(printTestFolder() + QStringLiteral("/trays/out.ps"), dir.path()), "595x842");
}

TEST(PrintJob, TheChosenTrayReachesTheJob)
{
    const TrayPrinterLock trays;
    QTemporaryDir dir;
    const QString pdf = writePdf(dir, 1);
    // One job at a time: the tray printer writes every job into the same file.
    for (const char* tray : {"Lower", "Manual"}) {
        const int job = submitPdf(test_queues::trays, pdf, uniqueJobTitle(QStringLiteral("tray")),
                                  QString::fromLatin1(tray));
        ASSERT_TRUE(waitForJob(test_queues::trays, job));
        EXPECT_TRUE(trayPrinterOutput().contains(QByteArray("%%BeginFeature: *InputSlot ") + tray)) << tray;
    }
    const int job = submitPdf(test_queues::trays, pdf, uniqueJobTitle(QStringLiteral("tray")), {});
    ASSERT_TRUE(waitForJob(test_queues::trays, job));
    EXPECT_TRUE(trayPrinterOutput().contains("%%BeginFeature: *InputSlot Upper"))
        << "without a tray the printer's default tray is used";
}

TEST(PrintJob, AJobThatNeverReachesAQueueIsAnError)
{
    QTemporaryDir dir;
    const QString pdf = writePdf(dir, 1);
    EXPECT_EQ(failureOf<EPrinter>([&] { submitPdf(QStringLiteral("NoSuchPrinter"), pdf, QStringLiteral("t"), {}); }),
              QStringLiteral("Printer \"NoSuchPrinter\": the printer is not installed."));
    EXPECT_TRUE(failureOf<EPrinter>([&] { submitPdf(test_queues::rejects, pdf, QStringLiteral("t"), {}); })
                    .contains(QStringLiteral("not accepting jobs")));
    EXPECT_TRUE(failureOf<EPrinter>([&] { submitPdf(test_queues::pdf, dir.filePath(QStringLiteral("missing.pdf")),
                                          QStringLiteral("t"), {}); })
                    .contains(QStringLiteral("cannot read the print file")));
}

TEST(PrintTrays, AreTheDriversInputSlotsWithStableDistinctIds)
{
    const auto trays = platform::print::traysOf(test_queues::trays);
    ASSERT_EQ(trays.size(), 3u);
    EXPECT_EQ(trays[0].keyword, QStringLiteral("Upper"));
    EXPECT_EQ(trays[0].name, QStringLiteral("Upper Tray"));
    EXPECT_EQ(trays[2].keyword, QStringLiteral("Manual"));
    EXPECT_EQ(trays[2].name, QStringLiteral("Manual Feed"));
    const auto again = platform::print::traysOf(test_queues::trays);
    for (size_t i = 0; i < trays.size(); ++i) {
        EXPECT_NE(trays[i].id, 0);
        EXPECT_EQ(trays[i].id, again[i].id);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(trays[i].id, trays[j].id);
    }
    EXPECT_TRUE(platform::print::traysOf(QStringLiteral("NoSuchPrinter")).empty());
}
