#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>

// The queues of the private test print scheduler (scripts/print-test-server.sh), for tests added
// with parvex_add_test(... PRINTING).
namespace test_queues {
inline const QString pdf = QStringLiteral("ParvexPdf");                 // cups-pdf: a PDF per job
inline const QString pdfLetter = QStringLiteral("ParvexPdfLetter");     // cups-pdf, Letter default paper
inline const QString trays = QStringLiteral("ParvexTrays");             // trays Upper, Lower, Manual; Letter default paper
inline const QString rejects = QStringLiteral("ParvexRejects");         // does not accept jobs
inline const QString trayNames = QStringLiteral("ParvexTrayNames");     // long tray names, one not ASCII
}

// The folder of the test print scheduler (printing tests only).
QString printTestFolder();

// Waits until the job has left the queue (printed, or failed in its filters); false after a minute.
bool waitForJob(const QString& printer, int jobId);
// Waits until every job has left the queue, for jobs whose id the test does not learn.
bool waitForQueue(const QString& printer);

// The PDF that cups-pdf wrote for the job titled `title` (titles are unique per test), or "".
QString printedPdf(const QString& title);

// What the last job on the tray printer wrote (PostScript), or "".
QByteArray trayPrinterOutput();

// The tray printer writes every job into the same file: a test holds this lock from its first
// job there to its last read of the output, so that tests running side by side take turns.
class TrayPrinterLock {
public:
    TrayPrinterLock();
    TrayPrinterLock(const TrayPrinterLock&) = delete;
    TrayPrinterLock& operator=(const TrayPrinterLock&) = delete;

private:
    QLockFile lock_;
};

// The label sheets all carry the report's one title, so the tests that print them on the PDF queue
// take turns, each from its print to its last read of the output.
class LabelSheetPrintLock {
public:
    LabelSheetPrintLock();
    LabelSheetPrintLock(const LabelSheetPrintLock&) = delete;
    LabelSheetPrintLock& operator=(const LabelSheetPrintLock&) = delete;

private:
    QLockFile lock_;
};

// Runs `print`, which prints one label sheet (report title "IATA_606_Labels") on the PDF queue
// (or on `queue`, one of the cups-pdf queues), and renders what came out into `outFolder` at
// `dpi`: the page images in page order, none when nothing printed. Takes the label sheets' turn
// on the queues and removes the sheet's PDF after.
QStringList printLabelSheet(const std::function<void()>& print, const QString& outFolder, int dpi,
                            const QString& queue = test_queues::pdf);

// A job title that no other test uses.
QString uniqueJobTitle(const QString& stem);
