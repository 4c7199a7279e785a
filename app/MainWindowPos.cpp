// Where the main window opens: the stored position, kept on the primary screen.
#include "app/Main.h"

#include "store/udmDB.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Stands for a position that was never stored.
constexpr int NoStoredPosition = 2147483647;

} // namespace

void TF_Main::RestoreWindowPos()
{
    QPoint position = pos();
    const int left = dmDB->ReadConfig(QStringLiteral("MainFormLeft"), Value(NoStoredPosition)).toInt();
    const int top = dmDB->ReadConfig(QStringLiteral("MainFormTop"), Value(NoStoredPosition)).toInt();
    if (left != NoStoredPosition)
        position.setX(left);
    if (top != NoStoredPosition)
        position.setY(top);

    // Whole on the primary screen: the bottom and right edges first, so that a window larger
    // than the screen keeps its top left corner in view.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize screenSize = screen->geometry().size();
        const QSize windowSize = frameGeometry().size();
        if (position.y() + windowSize.height() > screenSize.height())
            position.setY(screenSize.height() - windowSize.height());
        if (position.y() < 0)
            position.setY(0);
        if (position.x() + windowSize.width() > screenSize.width())
            position.setX(screenSize.width() - windowSize.width());
        if (position.x() < 0)
            position.setX(0);
    }
    move(position);
}
