// A new interface language chosen in the settings dialog ends the modal run, as a restart would,
// without quitting the host's application; the host's next run speaks the new language.
#include "LibraryFixture.h"

#include "app/Main.h"
#include "app/Options.h"
#include "library/Parvex.h"
#include "support/PrintQueues.h"
#include "support/Recorders.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

class LanguageChangeTest : public LibraryFixture {
protected:
    void run()
    {
        const QByteArray folder = hostFolderBytes();
        RunParvexModal(nullptr, 0, folder.constData(), int32_t(folder.size()));
    }
};

} // namespace

TEST_F(LanguageChangeTest, ANewLanguageEndsTheRunAndTheNextRunSpeaksIt)
{
    // Every save of the settings needs an installed printer.
    withDatabase([](TdmDB& db) { db.WriteConfig(QStringLiteral("SelectedPrinter"), Value(test_queues::pdf)); });
    BoxRecorder boxes;
    bool quitAsked = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitAsked = true; });

    // The operator opens the settings, presses Deutsch and OK.
    QString exitBefore;
    QTimer operatorAtWork;
    QObject::connect(&operatorAtWork, &QTimer::timeout, [&] {
        if (!F_Main || !F_Main->isVisible())
            return;
        if (auto* options = qobject_cast<TF_Options*>(QApplication::activeModalWidget())) {
            operatorAtWork.stop();
            options->B_Deutsch->click();
            options->B_OK->click();
        } else if (exitBefore.isEmpty()) {
            exitBefore = F_Main->TB_Exit->text();
            // The dialog's modal loop runs inside the trigger: the timer goes on meanwhile.
            QTimer::singleShot(0, F_Main, [] { F_Main->TB_Options->trigger(); });
        }
    });
    operatorAtWork.start(50);
    run();
    operatorAtWork.stop();

    EXPECT_EQ(exitBefore, QStringLiteral("&Exit"));
    EXPECT_EQ(F_Main, nullptr);
    EXPECT_FALSE(quitAsked);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Language changed please restart application."));

    // The next run of the same process: the window in German, closed by the operator.
    QString exitAfter;
    QTimer secondRun;
    QObject::connect(&secondRun, &QTimer::timeout, [&] {
        if (!F_Main || !F_Main->isVisible())
            return;
        secondRun.stop();
        exitAfter = F_Main->TB_Exit->text();
        F_Main->TB_Exit->trigger();
    });
    secondRun.start(50);
    run();
    EXPECT_EQ(exitAfter, QStringLiteral("&Beenden"));
    EXPECT_FALSE(quitAsked);
}
