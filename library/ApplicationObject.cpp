#include "ApplicationObject.h"

#include "LibraryUnits.h"

#include "store/Translations.h"
#include "store/uConst.h"
#include "store/udmDB.h"

#include <QApplication>
#include <QThread>
#include <mutex>

namespace {

// The platform list for an application of our own: a display when the session has one, else (or
// when it cannot be reached) the offscreen platform, since a host on a server must never abort.
// A platform the user chose in QT_QPA_PLATFORM is left to Qt.
const char* platformChoice()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return nullptr;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return "xcb;offscreen";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "wayland;xcb;offscreen";
    return "offscreen";
}

// Qt keeps references to argc and argv for the application's whole life.
struct ApplicationArguments {
    char program[7] = "Parvex";
    char platformOption[10] = "-platform";
    char platform[32] = {};
    char* argv[4] = {program, nullptr, nullptr, nullptr};
    int argc = 1;

    ApplicationArguments()
    {
        if (const char* choice = platformChoice()) {
            qstrncpy(platform, choice, sizeof platform);
            argv[1] = platformOption;
            argv[2] = platform;
            argc = 3;
        }
    }
};

} // namespace

void setUpLibrary()
{
    // Two threads of a host may make their first call at once: one sets up, the other waits for
    // it and finds everything made.
    static std::mutex setUp;
    const std::lock_guard guard(setUp);
    static bool done = false;
    if (!QCoreApplication::instance()) {
        // Made once and never destroyed: at the host's exit Qt's own globals are gone before any
        // destructor of ours could run, and the library is never unloaded (it is linked with
        // -z nodelete), so the object lives as long as the process, with its arguments.
        auto* arguments = new ApplicationArguments;
        new QApplication(arguments->argc, arguments->argv);
    }
    if (!done) {
        initializeLibraryUnits();
        loadInterfaceLanguage();
        done = true;
    }
}

QString whyNoWindowsHere()
{
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return QStringLiteral("the host's application object cannot show windows");
    if (QThread::currentThread() != application->thread())
        return QStringLiteral("called on another thread than the one the application's windows run on");
    return {};
}

void loadInterfaceLanguage()
{
    // The language choice needs no database. Without a stored choice the system's language
    // decides, as the settings dialog has not been used yet.
    LoadLanguage(StartupLocaleCode(StoredLanguageCode()));
}
