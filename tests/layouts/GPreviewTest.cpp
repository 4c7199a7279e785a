// The preview window on a real display: it shows pages while they are made, pages and zooms,
// prints what was made, and closes safely while generation still runs.
#include "layouts/GPrev.h"
#include "layouts/VisiblePreview.h"

#include "report/PrintedLabels.h"
#include "report/ReportFixture.h"

#include "controls/ANumEdit.h"
#include "platform/Exception.h"
#include "platform/Failure.h"
#include "platform/print/Trays.h"
#include "platform/report/PageView.h"
#include "platform/report/Preview.h"
#include "support/PrintQueues.h"
#include "support/Recorders.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <gtest/gtest.h>

using namespace platform::report;

namespace {

// Runs `drive` inside the preview's modal loop once its window shows. Should the test not close
// the window itself within a minute, it is closed for it, so that no test waits for ever.
void whenPreviewShows(std::function<void(TGPreview&)> drive)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, drive] {
        if (TGPreview* window = visiblePreview()) {
            poll->stop();
            poll->deleteLater();
            drive(*window);
        }
    });
    poll->start(20);
    QTimer::singleShot(60000, qApp, [] {
        if (TGPreview* window = visiblePreview()) {
            ADD_FAILURE() << "the test left the preview open";
            window->ExitClick();
        }
    });
}

bool waitUntilFinished(TGPreview& window)
{
    return QTest::qWaitFor([&] { return window.Print->isEnabled(); }, 30000);
}

// A one-label report whose page is made, for windows shown without waiting.
struct FinishedLabel {
    FinishedLabel() { printer.start(); }
    bool finished() { return QTest::qWaitFor([&] { return printer.isFinished(); }, 10000); }
    LabelRows rows{1};
    TestLabel label{rows.query()};
    PreviewPrinter printer{label.report};
};

class GPreviewTest : public testing::Test {
protected:
    void SetUp() override { TGPreviewInterface::Register(); }
    void TearDown() override { setPrinterSetupDialog({}); }
};

} // namespace

TEST_F(GPreviewTest, ClosingWhileGeneratingCancelsWaitsForTheEngineAndFreesTheWindow)
{
    LabelRows rows(600);  // a hundred pages
    TestLabel label(rows.query());
    // Labels take a few milliseconds, so the window closes long before the last page. The label
    // in the making when the window closes is held until the window waits for it.
    std::atomic<int> made{0};
    std::atomic<bool> closing{false};
    std::atomic<bool> parked{false};
    std::atomic<bool> windowWaits{false};
    label.header->setBeforePrint([&](Band&, bool&) { QThread::msleep(3); });
    label.number->setBeforePrint([&](Band&, bool&) {
        if (closing) {
            parked = true;
            for (int ms = 0; !windowWaits && ms < 10000; ++ms)
                QThread::msleep(1);
            QThread::msleep(200);
        }
        ++made;
    });
    QPointer<TGPreview> shown;
    bool keysIgnoredWhileGenerating = false;
    bool secondCloseFoundClosing = false;
    int madeAtClose = 0;
    int madeWhenWindowWentAway = -1;
    whenPreviewShows([&](TGPreview& window) {
        shown = &window;
        EXPECT_EQ(window.objectName(), QStringLiteral("GPreview1"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Test Labels"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.QRPreview->printer()->pageCount() >= 2; }, 20000));
        EXPECT_TRUE(window.PagePanel->text().startsWith(QStringLiteral("Page: 1/")));
        EXPECT_FALSE(window.Print->isEnabled()) << "printing waits for the last page";
        QTest::keyClick(&window, Qt::Key_PageDown);
        QTest::keyClick(&window, Qt::Key_Escape);
        keysIgnoredWhileGenerating = window.QRPreview->pageNumber() == 1 && window.isVisible();

        QObject::connect(&window, &QObject::destroyed, [&] { madeWhenWindowWentAway = made; });
        closing = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return parked.load(); }, 10000));
        madeAtClose = made;
        window.ExitClick();
        // Runs inside the window's wait: a second close request then is dropped.
        QTimer::singleShot(0, &window, [&] {
            secondCloseFoundClosing = window.isClosing();
            windowWaits = true;
            window.ExitClick();
            window.close();
        });
    });
    label.report.preview();
    EXPECT_TRUE(shown.isNull()) << "the window is freed when preview() returns";
    EXPECT_TRUE(keysIgnoredWhileGenerating);
    EXPECT_TRUE(secondCloseFoundClosing);
    EXPECT_EQ(madeWhenWindowWentAway, madeAtClose + 1) << "the window waited for the label in the making";
    const int madeAtReturn = made;
    EXPECT_EQ(madeAtReturn, madeWhenWindowWentAway) << "and generation stopped after it";
    EXPECT_LT(madeAtReturn, 600);
    QThread::msleep(100);
    EXPECT_EQ(made, madeAtReturn) << "the engine has stopped before preview() returned";
}

TEST_F(GPreviewTest, PagesAndZoomsByButtonsAndKeysOnceGenerationHasFinished)
{
    LabelRows rows(30);  // five pages
    TestLabel label(rows.query());
    const BeepCounter beeps;
    whenPreviewShows([&](TGPreview& window) {
        ASSERT_TRUE(waitUntilFinished(window));
        EXPECT_TRUE(window.PrintSetup->isEnabled());
        EXPECT_TRUE(window.LastPage->isEnabled());
        EXPECT_EQ(window.ProgressPanel->text(), QString()) << "100% empties the progress panel";
        struct Step {
            std::function<void()> act;
            const char* status;
        };
        const Step steps[] = {
            {[&] { QTest::keyClick(&window, Qt::Key_PageDown); }, "Page: 2/5"},
            {[&] { QTest::keyClick(window.QRPreview, Qt::Key_PageDown); }, "Page: 3/5"},
            {[&] { QTest::keyClick(window.QRPreview, Qt::Key_PageUp); }, "Page: 2/5"},
            {[&] { QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier); }, "Page: 5/5"},
            {[&] { window.NextPageClick(); }, "Page: 5/5"},
            {[&] { QTest::keyClick(&window, Qt::Key_PageUp); }, "Page: 4/5"},
            {[&] { QTest::keyClick(&window, Qt::Key_Home); }, "Page: 1/5"},
            {[&] { window.PrevPageClick(); }, "Page: 1/5"},
            {[&] { QTest::keyClick(&window, Qt::Key_End); }, "Page: 5/5"},
            {[&] { QTest::keyClick(&window, Qt::Key_PageUp, Qt::ControlModifier); }, "Page: 1/5"},
            {[&] { window.LastPageClick(); }, "Page: 5/5"},
            {[&] { window.FirstPageClick(); }, "Page: 1/5"},
        };
        for (const Step& step : steps) {
            step.act();
            EXPECT_EQ(window.PagePanel->text(), QString::fromLatin1(step.status));
        }

        EXPECT_TRUE(window.ZoomToWidth->isChecked());
        EXPECT_EQ(window.CurrencyEdit1->ValueInt(), window.QRPreview->zoom());
        struct Zoom {
            int from;
            std::function<void()> act;
            int to;
        };
        const Zoom zooms[] = {
            {15, [&] { window.GSpinButton1BottomClick(); }, 10},
            {10, [&] { window.GSpinButton1BottomClick(); }, 10},
            {395, [&] { window.GSpinButton1TopClick(); }, 400},
            {100, [&] { QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier); }, 110},
            {100, [&] { QTest::keyClick(&window, Qt::Key_Minus, Qt::KeypadModifier); }, 90},
            {100, [&] { QTest::mouseClick(window.GSpinButton1->TopButton, Qt::LeftButton); }, 110},
            // The window sees the edit's keys first and acts once; the edit refuses the sign.
            {100, [&] { QTest::keyClick(window.CurrencyEdit1, Qt::Key_Plus, Qt::KeypadModifier); }, 110},
        };
        for (const Zoom& zoom : zooms) {
            window.CurrencyEdit1->setText(QString::number(zoom.from));
            zoom.act();
            EXPECT_EQ(window.CurrencyEdit1->text(), QString::number(zoom.to)) << zoom.from;
            EXPECT_EQ(window.QRPreview->zoom(), zoom.to) << zoom.from;
        }
        EXPECT_FALSE(window.ZoomToWidth->isChecked()) << "a zoom step releases the zoom buttons";
        window.ZoomTo100Click();
        EXPECT_EQ(window.QRPreview->zoom(), 100);
        EXPECT_EQ(window.CurrencyEdit1->ValueInt(), 100);
        window.ZoomToFitClick();
        EXPECT_LT(window.QRPreview->zoom(), 100) << "a whole A4 page fits a 1024-pixel-high screen only smaller";
        EXPECT_EQ(window.CurrencyEdit1->ValueInt(), window.QRPreview->zoom());
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    label.report.preview();
    EXPECT_EQ(visiblePreview(), nullptr);
}

TEST_F(GPreviewTest, ProgressShowsInStepsOfFiveAndWindowsTakeTheNextFreeName)
{
    FinishedLabel made;
    ASSERT_TRUE(made.finished());
    PreviewPrinter& printer = made.printer;
    TGPreviewInterface preview;
    QPointer<TGPreview> first = preview.Show(printer);
    QPointer<TGPreview> second = preview.Show(printer);
    EXPECT_EQ(first->objectName(), QStringLiteral("GPreview1"));
    EXPECT_EQ(second->objectName(), QStringLiteral("GPreview2"));
    EXPECT_EQ(first->PagePanel->text(), QStringLiteral("Page: 1/1"));
    EXPECT_TRUE(first->Print->isEnabled() && first->PrintSetup->isEnabled()) << "the pages were all made before the window opened";
    const std::pair<int, const char*> updates[] = {{1, "0%"}, {3, "0%"}, {4, "0%"}, {5, "5%"},
                                                   {9, "5%"}, {10, "10%"}, {100, ""}};
    for (const auto& [percent, shown] : updates) {
        first->QRPreviewProgressUpdate(percent);
        EXPECT_EQ(first->ProgressPanel->text(), QString::fromLatin1(shown)) << percent;
    }
    first->ExitClick();
    second->ExitClick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull() && second.isNull(); }, 5000))
        << "a window shown without waiting frees itself when closed";
}

TEST_F(GPreviewTest, TheZoomButtonsAreOneGroupInWhichAllMayBeUp)
{
    FinishedLabel made;
    ASSERT_TRUE(made.finished());
    PreviewPrinter& printer = made.printer;
    TGPreviewInterface preview;
    QPointer<TGPreview> window = preview.Show(printer);
    const auto down = [&] {
        QStringList names;
        for (const QToolButton* button : {window->ZoomFit, window->Zoom100, window->ZoomToWidth})
            if (button->isChecked())
                names << button->objectName();
        return names;
    };
    EXPECT_EQ(down(), QStringList{"ZoomToWidth"});
    struct Step {
        const char* name;
        QAbstractButton* click;
        QStringList down;  // afterwards
    };
    const Step steps[] = {
        {"fit", window->ZoomFit, {"ZoomFit"}},
        {"width", window->ZoomToWidth, {"ZoomToWidth"}},
        {"100", window->Zoom100, {"Zoom100"}},
        {"zoom in", window->GSpinButton1->TopButton, {}},
        {"fit", window->ZoomFit, {"ZoomFit"}},
        {"fit again", window->ZoomFit, {}},
    };
    for (const Step& step : steps) {
        QTest::mouseClick(step.click, Qt::LeftButton);
        EXPECT_EQ(down(), step.down) << step.name;
    }
    window->ExitClick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
}

TEST_F(GPreviewTest, AFailingBandHandlerEndsGenerationAndReachesTheCallerOnceTheWindowHasClosed)
{
    LabelRows rows(12);
    TestLabel label(rows.query());
    label.number->setBeforePrint([&](Band&, bool&) {
        if (rows.query().field(QStringLiteral("NR")).toInt() == 9)
            throw platform::EConvertError(QStringLiteral("'x' is not a valid integer value"));
    });
    bool stayedOpen = false;
    whenPreviewShows([&](TGPreview& window) {
        ASSERT_TRUE(waitUntilFinished(window)) << "a failure ends generation as finished";
        EXPECT_EQ(window.QRPreview->printer()->pageCount(), 1) << "the page made before the failure";
        stayedOpen = window.isVisible();
        window.ExitClick();
    });
    try {
        label.report.preview();
        ADD_FAILURE() << "the failure was lost";
    } catch (...) {
        const platform::Failure failure = platform::describeFailure(std::current_exception());
        EXPECT_EQ(failure.className, QStringLiteral("EConvertError"));
        EXPECT_EQ(failure.message, QStringLiteral("'x' is not a valid integer value"));
    }
    EXPECT_TRUE(stayedOpen);
}

TEST_F(GPreviewTest, PrintsThePagesMadeOnTheRunsPrinterAndTheTrayOfPrintSetup)
{
    const TrayPrinterLock trays;
    LabelRows rows(8);
    TestLabel label(rows.query());
    label.report.setTitle(uniqueJobTitle(QStringLiteral("preview")));
    label.report.printerSettings().setPrinterName(test_queues::pdf);
    QStringList applied;
    label.report.setOnApplyPrinterSettings([&](Report& r) { applied << r.printerSettings().printerName(); });
    qint16 lower = 0;
    for (const auto& tray : platform::print::traysOf(test_queues::trays))
        lower = tray.keyword == QLatin1String("Lower") ? tray.id : lower;
    // The first Print Setup is cancelled, the second chooses the tray printer's lower tray.
    QStringList dialogSaw;
    setPrinterSetupDialog([&](QString& printer, int& trayId) {
        dialogSaw << QStringLiteral("%1 %2").arg(printer).arg(trayId);
        if (dialogSaw.size() == 1)
            return false;
        printer = test_queues::trays;
        trayId = lower;
        return true;
    });
    BoxRecorder boxes;
    whenPreviewShows([&](TGPreview& window) {
        ASSERT_TRUE(waitUntilFinished(window));
        QTest::mouseClick(window.PrintSetup, Qt::LeftButton);
        QTest::mouseClick(window.Print, Qt::LeftButton);
        EXPECT_TRUE(window.Print->isEnabled());
        QTest::mouseClick(window.PrintSetup, Qt::LeftButton);
        QTest::mouseClick(window.Print, Qt::LeftButton);
        window.ExitClick();
    });
    label.report.preview();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
    EXPECT_EQ(applied, QStringList({"ParvexPdf", "ParvexTrays"}));
    EXPECT_EQ(dialogSaw, QStringList({"ParvexPdf 0", "ParvexPdf 0"}));

    ASSERT_TRUE(waitForQueue(test_queues::pdf));
    const QString printed = printedPdf(label.report.title());
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(barcodesReadFrom(printed), barcodeTextsOfRows(8));
    ASSERT_TRUE(waitForQueue(test_queues::trays));
    EXPECT_TRUE(trayPrinterOutput().contains("%%BeginFeature: *InputSlot Lower"));
}

TEST_F(GPreviewTest, APrintThatFailsShowsTheErrorBoxAndTheWindowCarriesOn)
{
    LabelRows rows(2);
    TestLabel label(rows.query());
    label.report.printerSettings().setPrinterName(test_queues::rejects);
    BoxRecorder boxes;
    bool stillOpen = false;
    whenPreviewShows([&](TGPreview& window) {
        ASSERT_TRUE(waitUntilFinished(window));
        window.PrintClick();
        stillOpen = window.isVisible() && window.Print->isEnabled();
        window.ExitClick();
    });
    label.report.preview();
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
    // The application's standard error box: the message alone.
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("Printer \"ParvexRejects\": the job was refused")))
        << boxes.boxes()[0].text.toStdString();
}
