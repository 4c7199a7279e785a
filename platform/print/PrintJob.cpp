#include "platform/print/PrintJob.h"

#include "platform/print/CupsHandles.h"
#include "platform/print/PrintError.h"
#include "platform/print/SchedulerConnection.h"

#include <QFile>
#include <QFileInfo>

namespace platform::print {

namespace {

[[noreturn]] void fail(const QString& printer, const QString& what)
{
    throw EPrinter(QStringLiteral("Printer \"%1\": %2").arg(printer, what));
}

QString lastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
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
    const SchedulerConnection scheduler;
    http_t* const http = scheduler.http();
    const QByteArray name = printer.toUtf8();
    const DestsPtr dests = http ? allDests(http) : DestsPtr();
    scheduler.throwIfUnanswered();
    const DestsPtr dest = namedDest(dests, name.constData());
    if (!dest)
        throw printerNotInstalled(printer);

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

    const QByteArray fileName = QFileInfo(pdfPath).fileName().toUtf8();
    if (cupsStartDestDocument(http, dest.get(), info.get(), jobId, fileName.constData(),
                              CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        scheduler.throwIfUnanswered();
        const QString why = lastCupsError();
        cupsCancelDestJob(http, dest.get(), jobId);
        fail(printer, QStringLiteral("the job was refused: %1").arg(why));
    }
    char buffer[64 * 1024];
    qint64 read = 0;
    while ((read = pdf.read(buffer, sizeof buffer)) > 0) {
        if (cupsWriteRequestData(http, buffer, size_t(read)) != HTTP_STATUS_CONTINUE)
            break;
    }
    const bool readFailed = read < 0;
    const ipp_status_t finished = cupsFinishDestDocument(http, dest.get(), info.get());
    if (readFailed || finished > IPP_STATUS_OK_CONFLICTING) {
        scheduler.throwIfUnanswered();
        const QString why = readFailed ? pdf.errorString() : lastCupsError();
        cupsCancelDestJob(http, dest.get(), jobId);
        fail(printer, QStringLiteral("the job could not be sent: %1").arg(why));
    }
    return jobId;
}

} // namespace platform::print
