#include "PrintQueues.h"

#include "ExternalTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>
#include <cups/cups.h>
#include <functional>
#include <gtest/gtest.h>

QString printTestFolder()
{
    // The scheduler's socket lies in its folder.
    return QFileInfo(qEnvironmentVariable("CUPS_SERVER")).path();
}

namespace {

// Waits until no active job of the queue is `waitedFor`; false after a minute.
bool waitForJobs(const QString& printer, const std::function<bool(int jobId)>& waitedFor)
{
    const QByteArray name = printer.toUtf8();
    for (int attempt = 0; attempt < 600; ++attempt) {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        bool active = false;
        for (int i = 0; i < count; ++i)
            active = active || waitedFor(jobs[i].id);
        cupsFreeJobs(count, jobs);
        if (!active && count >= 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

bool waitForJob(const QString& printer, int jobId)
{
    return waitForJobs(printer, [jobId](int id) { return id == jobId; });
}

bool waitForQueue(const QString& printer)
{
    return waitForJobs(printer, [](int) { return true; });
}

QString printedPdf(const QString& title)
{
    // cups-pdf may still be renaming its output when the job leaves the queue.
    const QDir out(printTestFolder() + QStringLiteral("/pdf"));
    for (int attempt = 0; attempt < 50; ++attempt) {
        const QStringList found = out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
        if (!found.isEmpty())
            return out.filePath(found.first());
        QThread::msleep(100);
    }
    return {};
}

QByteArray trayPrinterOutput()
{
    QFile file(printTestFolder() + QStringLiteral("/trays/out.ps"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TrayPrinterLock::TrayPrinterLock() : lock_(printTestFolder() + QStringLiteral("/trays.lock"))
{
    // A test that died holding it leaves a lock that names a dead process; QLockFile takes it over.
    lock_.lock();
}

LabelSheetPrintLock::LabelSheetPrintLock() : lock_(printTestFolder() + QStringLiteral("/iata-labels.lock"))
{
    lock_.lock();
}

QStringList printLabelSheet(const std::function<void()>& print, const QString& outFolder, int dpi, const QString& queue)
{
    const QString title = QStringLiteral("IATA_606_Labels");
    const LabelSheetPrintLock turn;
    QDir out(printTestFolder() + QStringLiteral("/pdf"));
    for (const QString& old : out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files))
        out.remove(old);
    print();
    EXPECT_TRUE(waitForQueue(queue)) << "the PDF queue did not empty";
    const QString pdf = printedPdf(title);
    if (pdf.isEmpty())
        return {};
    const QStringList pages = renderPages(pdf, outFolder, dpi);
    out.remove(QFileInfo(pdf).fileName());
    return pages;
}

QString uniqueJobTitle(const QString& stem)
{
    return stem + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(12);
}
