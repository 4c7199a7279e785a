#include "RunModal.h"

#include "CallFrame.h"
#include "HostArgs.h"
#include "uXMLData.h"

#include "app/Main.h"
#include "app/Main_Ombrel.h"
#include "app/Splash.h"
#include "platform/MessageBox.h"
#include "platform/ModalRun.h"
#include "store/udmDB.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>
#include <cstdio>
#include <memory>

namespace {

// How long the splash stays up; nothing else happens meanwhile.
constexpr unsigned long SplashMilliseconds = 1000;
// How long the window system may take to show the splash before it is drawn anyway.
constexpr int ExposeMilliseconds = 500;

// Shows the splash, has it drawn at once and holds the thread for a second, handling no events.
void showSplash(TF_Splash& splash)
{
    splash.show();
    const QDeadlineTimer exposed(ExposeMilliseconds);
    while (!(splash.windowHandle() && splash.windowHandle()->isExposed()) && !exposed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    splash.repaint();
    // Hands the drawing to the window system before the thread stops.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(SplashMilliseconds);
}

// The main window of one modal run, as F_Main: freed, with F_Main emptied, when the scope ends.
class MainWindowScope {
public:
    MainWindowScope() = default;
    ~MainWindowScope() { F_Main = nullptr; }
    MainWindowScope(const MainWindowScope&) = delete;
    MainWindowScope& operator=(const MainWindowScope&) = delete;

    // The Ombrel edition has a window of its own with the edition's entry fields.
    void create()
    {
        if (dmDB->OmbrelMod())
            window_ = std::make_unique<TF_Main_Ombrel>();
        else
            window_ = std::make_unique<TF_Main>();
        F_Main = window_.get();
    }

private:
    std::unique_ptr<TF_Main> window_;
};

} // namespace

void RunModal(const char* Xml, int32_t XmlLen, const HostFolder& hostFolder)
{
    if (!hostFolder.exists())
        return;
    // A request to end the run (a language change in the settings dialog) belongs to this run
    // alone: the host's next call starts without it.
    const platform::ModalRunScope runScope;
    // The main window is declared before the data module: the data module is freed first, the
    // main window after it.
    MainWindowScope mainWindow;
    DataModuleScope dataModule;
    dmDB->OpenDatabase(hostFolder.path());
    mainWindow.create();

    // The splash is made in any case, but only a run without a job shows it: a job goes straight
    // to its sheet.
    {
        TF_Splash splash;
        if (XmlLen < 1)
            showSplash(splash);
    }

    F_Main->InitMainForm();

    // A failed import has shown its own box; the run goes on with the sheet as the import left it.
    if (XmlLen > 0)
        TPvXMLData::ImportXML(Xml, XmlLen);

    F_Main->RefreshView();
    // Nobody could see the window, let alone close it: the run ends here instead of waiting.
    if (!platform::hasDisplay()) {
        std::fprintf(stderr, "%s: no display to show the window on, the run ends\n", qPrintable(F_Main->windowTitle()));
        return;
    }
    F_Main->ShowModal();
}
