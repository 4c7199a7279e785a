// A print system that fails a job once it has created it: the job is cancelled on a connection of
// its own, and when the print system does not confirm that, the failure says that the job may
// still print, so that nobody prints the labels twice unawares.
#include "platform/print/PrintError.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrintSystemCall.h"
#include "support/Failures.h"
#include "support/FakePrintServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::print::EPrinter;
using platform::print::PrintSystemCall;

TEST(JobCancel, AJobThatFailsOnceCreatedIsCancelledOrSaidToMayStillPrint)
{
    const QString silentText = QStringLiteral("no answer");
    const QString mayStillPrint = QStringLiteral("job %1 on %2 may still print");
    const QString printer = QStringLiteral("FailingQueue");
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0);
    file.close();

    const struct {
        const char* what;
        FakePrintServer::Behaviour fails;
        QString failure;
    } cases[] = {
        {"no answer, the cancel is confirmed: nothing prints", {.printers = {printer}, .silentAfterJobCreated = true}, silentText},
        {"no answer, the cancel gets no answer either", {.printers = {printer}, .silentAfterJobCreated = true, .answersCancel = false},
         QStringLiteral("job 1 on FailingQueue may still print")},
        {"a refused document whose cancel is refused", {.printers = {printer}, .refusesDocuments = true, .refusesCancel = true},
         QStringLiteral("Printer \"FailingQueue\": the job could not be sent: %1\rjob 1 on FailingQueue may still print")
             .arg(QLatin1String(FakePrintServer::kRefusedDocument))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FakePrintServer server(c.fails);
        const ChosenPrintServer chosen(server.address());
        {
            const PrintSystemCall call(silentText, std::chrono::milliseconds(5000), mayStillPrint);
            EXPECT_EQ(failureOf<EPrinter>([&] { platform::print::submitPdf(printer, pdf, QStringLiteral("t"), {}); }),
                      c.failure);
        }
        EXPECT_EQ(server.createdJobs(), std::vector<int>{1});
        EXPECT_TRUE(server.jobsWithDocument().empty());
        ASSERT_FALSE(server.cancelledJobs().empty());
        EXPECT_EQ(server.cancelledJobs().front(), 1);
    }
}
