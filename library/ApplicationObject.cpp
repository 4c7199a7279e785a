#include "ApplicationObject.h"

#include "store/Translations.h"
#include "store/uConst.h"
#include "store/udmDB.h"

#include <QApplication>
#include <memory>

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

// The application object that the library made goes when the library is unloaded, before the
// Qt libraries go with it; its arguments go after it.
struct OwnApplication {
    std::unique_ptr<ApplicationArguments> arguments;
    std::unique_ptr<QApplication> application;
};

OwnApplication ownApplication;

} // namespace

void ensureApplicationObject()
{
    if (QCoreApplication::instance())
        return;
    ownApplication.arguments = std::make_unique<ApplicationArguments>();
    ownApplication.application =
        std::make_unique<QApplication>(ownApplication.arguments->argc, ownApplication.arguments->argv);
}

void loadInterfaceLanguage()
{
    // The language choice needs no database. Without a stored choice the system's language
    // decides, as the settings dialog has not been used yet.
    LoadLanguage(StartupLocaleCode(StoredLanguageCode()));
}
