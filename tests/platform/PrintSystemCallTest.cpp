// A print system that takes connections and never answers (a stopped scheduler): every request
// ends within the answer time of its call and says that the print system did not answer; the
// requests of one call share that time.
#include "platform/print/PrintError.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrintSystemCall.h"
#include "platform/print/Printers.h"
#include "platform/print/Trays.h"
#include "support/Failures.h"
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
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0);
    file.close();
    const QString printer = QStringLiteral("AnyPrinter");
    const struct {
        const char* what;
        std::function<void()> request;
    } cases[] = {
        {"the printer list", [] { platform::print::installedPrinters(); }},
        {"a printer's trays", [&] { platform::print::traysOf(printer); }},
        {"a job", [&] { platform::print::submitPdf(printer, pdf, QStringLiteral("title"), {}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PrintSystemCall call(kSilentText, kShortAnswerTime);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(failureOf<EPrintSystemSilent>(c.request), kSilentText);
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
