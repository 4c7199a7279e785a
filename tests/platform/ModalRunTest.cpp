// The end of the modal run: a request ends every modal loop that joined the run, innermost first,
// without quitting the application, and a new run starts without it.
#include "platform/ModalRun.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ModalRun, ARequestEndsTheNestedModalLoopsOfTheRunButNotTheApplication)
{
    const platform::ModalRunScope run;
    QDialog mainWindow;
    QDialog options(&mainWindow);
    QDialog hostWindow;  // a window of the host, not of the run: it stays
    platform::endWithModalRun(mainWindow);
    platform::endWithModalRun(options);
    hostWindow.show();

    QStringList ended;
    bool applicationQuit = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { applicationQuit = true; });
    // The options dialog opens inside the main window's loop and asks for the end inside its own.
    QTimer::singleShot(0, &mainWindow, [&] {
        QTimer::singleShot(0, &options, [] { platform::ModalRunEnd::instance().request(); });
        options.exec();
        ended << QStringLiteral("options");
    });
    // A safety net: a loop that did not end would otherwise hang the test.
    QTimer::singleShot(10000, &mainWindow, [&] {
        ADD_FAILURE() << "the run did not end";
        options.reject();
        mainWindow.reject();
    });
    const int result = mainWindow.exec();
    ended << QStringLiteral("main window");

    EXPECT_EQ(ended, (QStringList{QStringLiteral("options"), QStringLiteral("main window")}));
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(platform::ModalRunEnd::instance().requested());
    EXPECT_TRUE(hostWindow.isVisible());
    EXPECT_FALSE(applicationQuit);
}

TEST(ModalRun, ARequestLastsUntilItsRunEnds)
{
    {
        const platform::ModalRunScope run;
        EXPECT_FALSE(platform::ModalRunEnd::instance().requested());
        platform::ModalRunEnd::instance().request();
        EXPECT_TRUE(platform::ModalRunEnd::instance().requested());
    }
    EXPECT_FALSE(platform::ModalRunEnd::instance().requested());
    // A request left over from outside any run does not reach the next one either.
    platform::ModalRunEnd::instance().request();
    const platform::ModalRunScope next;
    EXPECT_FALSE(platform::ModalRunEnd::instance().requested());
}
