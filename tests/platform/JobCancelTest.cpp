// A print system that stops answering once it has created the job: the job is cancelled on a
// connection of its own, and when the print system does not confirm that, the failure says that
// the job may still print, so that nobody prints the labels twice unawares.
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

TEST(JobCancel, AJobWhoseDocumentGetsNoAnswerIsCancelledOrSaidToMayStillPrint)
{
    const QString silentText = QStringLiteral("no answer");
    const QString mayStillPrint = QStringLiteral("job %1 on %2 may still print");
    const QString printer = QStringLiteral("HangingQueue");
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0);
    file.close();

    const struct {
        const char* what;
        bool answersCancel;
        QString failure;
    } cases[] = {
        {"the cancel is confirmed: nothing prints", true, silentText},
        {"the cancel gets no answer either", false, QStringLiteral("job 1 on HangingQueue may still print")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePrintServer::Behaviour hangs;
        hangs.printers = {printer};
        hangs.silentAfterJobCreated = true;
        hangs.answersCancel = c.answersCancel;
        const FakePrintServer server(hangs);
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
