#include "platform/print/PrintJob.h"

#include "platform/print/CupsHandles.h"
#include "platform/print/PrintError.h"
#include "platform/print/PrinterList.h"
#include "platform/print/SchedulerConnection.h"

#include <QFile>
#include <QFileInfo>

namespace platform::print {

namespace {

// How long the cancel of a failed job may wait for the print system, on top of the call's time.
constexpr std::chrono::milliseconds kCancelAnswerTime{5000};

[[noreturn]] void fail(const QString& printer, const QString& what)
{
    throw EPrinter(QStringLiteral("Printer \"%1\": %2").arg(printer, what));
}

QString lastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// Sends the PDF as the document of the created job and ends it.
void sendDocument(const SchedulerConnection& scheduler, cups_dest_t* dest, cups_dinfo_t* info, int jobId,
                  const QString& printer, QFile& pdf)
{
    http_t* const http = scheduler.http();
    const QByteArray fileName = QFileInfo(pdf.fileName()).fileName().toUtf8();
    const http_status_t started =
        cupsStartDestDocument(http, dest, info, jobId, fileName.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1);
    scheduler.throwIfUnanswered();
    if (started != HTTP_STATUS_CONTINUE)
        fail(printer, QStringLiteral("the job was refused: %1").arg(lastCupsError()));
    char buffer[64 * 1024];
    qint64 read = 0;
    while ((read = pdf.read(buffer, sizeof buffer)) > 0) {
        if (cupsWriteRequestData(http, buffer, size_t(read)) != HTTP_STATUS_CONTINUE)
            break;
    }
    const bool readFailed = read < 0;
    const ipp_status_t finished = cupsFinishDestDocument(http, dest, info);
    // libcups reports a document whose answer it gave up waiting for as accepted: the job's fate
    // is not known.
    scheduler.throwIfUnanswered();
    if (readFailed || finished > IPP_STATUS_OK_CONFLICTING) {
        fail(printer, QStringLiteral("the job could not be sent: %1").arg(readFailed ? pdf.errorString() : lastCupsError()));
    }
}

// Cancels the job on a connection of its own, within a short answer time of its own: the failed
// request's connection may still be waiting, and the call's time may be spent. True when the
// print system confirmed it. (One request to the scheduler that holds the queue and the job;
// cupsCancelDestJob would first ask for the printer's capabilities again.)
bool cancelJob(const cups_dest_t* dest, int jobId)
{
    try {
        const SchedulerConnection own(kCancelAnswerTime);
        return cupsCancelJob2(own.http(), dest->name, jobId, 0) == IPP_STATUS_OK && !own.unanswered();
    } catch (const EPrintSystemSilent&) {
        return false;
    }
}

} // namespace

int submitPdf(const QString& printer, const QString& pdfPath, const QString& title,
              const QString& trayKeyword)
{
    QFile pdf(pdfPath);
    if (!pdf.open(QIODevice::ReadOnly))
        fail(printer, QStringLiteral("cannot read the print file %1: %2").arg(pdfPath, pdf.errorString()));

    // The destination interface reaches local queues, queues shared by a print server and
    // network printers alike (through the local scheduler), and answers every refusal with an
    // IPP status. A print system that does not answer in time is told as such, not as a refusal.
    const QByteArray name = printer.toUtf8();
    const DestsPtr dest = namedDest(listedPrinters()->dests, name.constData());
    if (!dest)
        throw printerNotInstalled(printer);
    const SchedulerConnection scheduler;
    http_t* const http = scheduler.http();

    const DestInfoPtr info(cupsCopyDestInfo(http, dest.get()));
    if (!info) {
        scheduler.throwIfUnanswered();
        fail(printer, QStringLiteral("cannot read the printer's capabilities: %1").arg(lastCupsError()));
    }

    cups_option_t* options = nullptr;
    int optionCount = 0;
    // Our pages are A4; without asking for it the job takes the queue's default paper, and a
    // Letter queue cuts off the top and bottom of every page. The PWG name, not the PPD keyword
    // "A4": a driver queue maps either to its PageSize A4, but only the PWG name is a valid IPP
    // media keyword that a driverless printer lists and accepts.
    optionCount = cupsAddOption("media", "iso_a4_210x297mm", optionCount, &options);
    const QByteArray tray = trayKeyword.toUtf8();
    if (!tray.isEmpty())
        optionCount = cupsAddOption("InputSlot", tray.constData(), optionCount, &options);
    const QByteArray jobTitle = title.toUtf8();
    int jobId = 0;
    const ipp_status_t created = cupsCreateDestJob(http, dest.get(), info.get(), &jobId,
                                                   jobTitle.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (created > IPP_STATUS_OK_CONFLICTING || jobId <= 0) {
        scheduler.throwIfUnanswered();
        fail(printer, QStringLiteral("the job was refused: %1").arg(lastCupsError()));
    }

    // From here on the job exists: whatever fails, it must not print later, when the operator has
    // been told that it did not; where that cannot be made sure of, the failure says so.
    try {
        sendDocument(scheduler, dest.get(), info.get(), jobId, printer, pdf);
    } catch (const EPrinter& failure) {
        if (cancelJob(dest.get(), jobId))
            throw;
        const QString mayStillPrint = scheduler.jobMayStillPrintText(jobId, printer);
        if (dynamic_cast<const EPrintSystemSilent*>(&failure))
            throw EPrintSystemSilent(mayStillPrint);
        throw EPrinter(failure.message() + QLatin1Char('\r') + mayStillPrint);
    } catch (...) {
        cancelJob(dest.get(), jobId);
        throw;
    }
    return jobId;
}

} // namespace platform::print
