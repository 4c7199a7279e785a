#include "RunModal.h"

#include "CallFrame.h"
#include "HostArgs.h"
#include "uXMLData.h"

#include "app/Splash.h"
#include "platform/ModalRun.h"
#include "store/udmDB.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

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

} // namespace

void RunModal(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen)
{
    const QString folder = hostFolder(Folder, FolderLen);
    if (!hostFolderExists(folder))
        return;
    // A request to end the run (a language change in the settings dialog) belongs to this run
    // alone: the host's next call starts without it.
    const platform::ModalRunScope runScope;
    // The main window, when there is one, is declared before the data module: the data module is
    // freed first, the main window after it.
    DataModuleScope dataModule;
    dmDB->OpenDatabase(folder);

    // MAIN WINDOW (not built yet): the main window of the edition (F_Main) is created here.

    // The splash is made in any case, but only a run without a job shows it: a job goes straight
    // to its sheet.
    {
        TF_Splash splash;
        if (XmlLen < 1)
            showSplash(splash);
    }

    // MAIN WINDOW (not built yet): F_Main.InitMainForm prepares a fresh sheet here.

    // A failed import has shown its own box; the run goes on with the sheet as the import left it.
    if (XmlLen > 0)
        TPvXMLData::ImportXML(Xml, XmlLen);

    // MAIN WINDOW (not built yet): F_Main.RefreshView, then the modal loop until the operator
    // closes the window or the run is asked to end (platform::endWithModalRun(F_Main) before the
    // loop starts; no loop at all when ModalRunEnd already holds a request). Until the
    // application subsystem exists, a modal run ends here.
}
