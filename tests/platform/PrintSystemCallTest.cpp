// A print system that takes connections and never answers (a hung scheduler), or one that does not
// run at all: every request ends within the answer time of its call and says that the print system
// did not answer; the requests of one call share that time. A print system that answers slowly,
// but within that time, prints.
#include "platform/print/PrintError.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrintSystemCall.h"
#include "platform/print/Printers.h"
#include "platform/print/Trays.h"
#include "support/Failures.h"
#include "support/FakePrintServer.h"
#include "support/SilentPrintServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <gtest/gtest.h>

using platform::print::EPrintSystemSilent;
using platform::print::PrintSystemCall;

namespace {

const QString kSilentText = QStringLiteral("no answer");
// Short, so that the tests are quick; the call's default is far longer.
constexpr std::chrono::milliseconds kShortAnswerTime{5000};

// A small PDF file to print.
QString writePdf(const QTemporaryDir& dir)
{
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QFile file(pdf);
    if (!file.open(QIODevice::WriteOnly) || file.write("%PDF-1.4\n") <= 0)
        throw std::runtime_error("cannot write the print file");
    return pdf;
}

struct Request {
    const char* what;
    std::function<void()> ask;
};

// One request of each kind, to the printer named `printer`.
std::vector<Request> everyKindOfRequest(const QString& printer, const QString& pdf)
{
    return {
        {"the printer list", [] { platform::print::installedPrinters(); }},
        {"a printer's trays", [=] { platform::print::traysOf(printer); }},
        {"a job", [=] { platform::print::submitPdf(printer, pdf, QStringLiteral("title"), {}); }},
    };
}

class PrintSystemCallTest : public testing::Test {
protected:
    PrintSystemCallTest() { cupsSetServer(silent_.address().toUtf8().constData()); }
    ~PrintSystemCallTest() override { cupsSetServer(nullptr); }

private:
    SilentPrintServer silent_;
};

} // namespace

TEST_F(PrintSystemCallTest, EveryRequestEndsWithinTheAnswerTimeAndSaysThePrintSystemDidNotAnswer)
{
    const QTemporaryDir dir;
    for (const Request& r : everyKindOfRequest(QStringLiteral("AnyPrinter"), writePdf(dir))) {
        SCOPED_TRACE(r.what);
        const PrintSystemCall call(kSilentText, kShortAnswerTime);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(failureOf<EPrintSystemSilent>(r.ask), kSilentText);
        EXPECT_LT(clock.elapsed(), kShortAnswerTime.count());
    }
}

TEST_F(PrintSystemCallTest, TheRequestsOfOneCallShareItsTime)
{
    const PrintSystemCall call(kSilentText, kShortAnswerTime);
    EXPECT_EQ(failureOf<EPrintSystemSilent>([] { platform::print::installedPrinters(); }), kSilentText);

    // The call's time is spent: a later request of it, also one from a call opened inside it, is
    // refused at once without asking.
    const PrintSystemCall inner(QStringLiteral("inner"), kShortAnswerTime);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(failureOf<EPrintSystemSilent>([] { platform::print::traysOf(QStringLiteral("AnyPrinter")); }),
              kSilentText);
    EXPECT_LT(clock.elapsed(), 500);
}

// Nothing listens where the print system should be (its scheduler is not running): that is a print
// system that does not answer, not one without printers.
TEST(PrintSystemNotRunning, EveryRequestSaysThePrintSystemDidNotAnswer)
{
    const ChosenPrintServer nowhere(QStringLiteral("/nonexistent/parvex-no-print-server.sock"));
    const QTemporaryDir dir;
    for (const Request& r : everyKindOfRequest(QStringLiteral("AnyPrinter"), writePdf(dir))) {
        SCOPED_TRACE(r.what);
        const PrintSystemCall call(kSilentText, kShortAnswerTime);
        EXPECT_EQ(failureOf<EPrintSystemSilent>(r.ask), kSilentText);
    }
}

TEST(SlowPrintSystem, AnAnswerLaterThanOneWaitStepButWithinTheCallsTimePrints)
{
    const FakePrintServer slow({{QStringLiteral("SlowQueue")}, std::chrono::milliseconds(600)});
    const ChosenPrintServer chosen(slow.address());
    const QTemporaryDir dir;
    const PrintSystemCall call(kSilentText, std::chrono::milliseconds(15000));
    EXPECT_EQ(platform::print::installedPrinters(), QStringList{QStringLiteral("SlowQueue")});
    EXPECT_EQ(platform::print::submitPdf(QStringLiteral("SlowQueue"), writePdf(dir), QStringLiteral("title"), {}), 1);
    EXPECT_EQ(slow.jobsWithDocument(), std::vector<int>{1});
}

TEST(SlowPrintSystem, TheTimeOfACallIsSharedByItsRequests)
{
    // Each answer takes 0.4 s, and the printer list asks two questions. The call has 0.85 s of
    // waiting (its answer time less the wind-down that libcups needs): enough for the list, not
    // for the trays' questions after it.
    const FakePrintServer slow({{QStringLiteral("SlowQueue")}, std::chrono::milliseconds(400)});
    const ChosenPrintServer chosen(slow.address());
    const PrintSystemCall call(kSilentText, std::chrono::milliseconds(3850));
    EXPECT_EQ(platform::print::installedPrinters(), QStringList{QStringLiteral("SlowQueue")});
    EXPECT_EQ(failureOf<EPrintSystemSilent>([] { platform::print::traysOf(QStringLiteral("SlowQueue")); }), kSilentText);
}
