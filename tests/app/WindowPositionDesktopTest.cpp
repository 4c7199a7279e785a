// The main window's stored position on a desktop whose window manager frames the window: each
// start puts the window where the last exit left it, so that starts and exits never move it.
// Where the frame stands is read from the X server with xwininfo, not from Qt, whose idea of a
// window's place can lag behind the window manager's.
#include "MainWindowFixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

QString xwininfo(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int field(const QString& info, const char* name)
{
    const QRegularExpression line(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
    return line.match(info).captured(1).toInt();
}

// The window manager's frame round the window, outer border included; nothing while the window
// is not framed.
std::optional<QRect> frameOnScreen(const QWidget& window)
{
    const QString tree = xwininfo({QStringLiteral("-tree"), QStringLiteral("-id"), QString::number(window.winId())});
    const QString root = QRegularExpression(QStringLiteral("Root window id: (0x[0-9a-f]+)")).match(tree).captured(1);
    const QString parent = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(tree).captured(1);
    if (parent.isEmpty() || parent == root)
        return std::nullopt;
    const QString frame = xwininfo({QStringLiteral("-id"), parent});
    // xwininfo gives the corner outside the border, and the size inside it.
    const int border = field(frame, "Border width");
    return QRect(field(frame, "Absolute upper-left X"), field(frame, "Absolute upper-left Y"),
                 field(frame, "Width") + 2 * border, field(frame, "Height") + 2 * border);
}

class WindowPositionDesktopTest : public MainWindowFixture {
protected:
    struct Start {
        QRect frame;    // where the window stood, frame included
        QPoint stored;  // what its close stored
    };

    // One start as the modal run has it: prepared, refreshed, shown modally. Once the window
    // manager has framed it, `whileShown` runs and the window is closed.
    Start start(const std::function<void(TF_Main&)>& whileShown = {})
    {
        TF_Main window;
        window.InitMainForm();
        window.RefreshView();
        Start result;
        QTimer::singleShot(0, &window, [&] {
            EXPECT_TRUE(QTest::qWaitFor([&] { return frameOnScreen(window).has_value(); }, 5000))
                << "the window manager did not frame the window";
            // Qt learns of the frame a little later; an operator's exit, or move, comes after that.
            static_cast<void>(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 2000));
            if (whileShown)
                whileShown(window);
            result.frame = frameOnScreen(window).value_or(QRect());
            window.close();
        });
        window.ShowModal();
        result.stored = {storedInt("MainFormLeft"), storedInt("MainFormTop")};
        return result;
    }

    int storedInt(const char* key) { return db_.ReadConfig(QLatin1String(key), Value(-1)).toInt(); }
};

} // namespace

TEST_F(WindowPositionDesktopTest, StartsAndExitsKeepTheStoredPosition)
{
    store("MainFormLeft", Value(150));
    store("MainFormTop", Value(160));
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const Start s = start();
        EXPECT_EQ(s.frame.topLeft(), QPoint(150, 160));
        EXPECT_EQ(s.stored, QPoint(150, 160));
    }
}

TEST_F(WindowPositionDesktopTest, AMovedWindowComesBackWhereItWasMoved)
{
    const Start moved = start([](TF_Main& window) {
        window.move(150, 160);
        EXPECT_TRUE(QTest::qWaitFor([&] { return frameOnScreen(window).value_or(QRect()).topLeft() == QPoint(150, 160); }, 5000))
            << "the window did not move";
    });
    EXPECT_EQ(moved.stored, QPoint(150, 160));
    const Start next = start();
    EXPECT_EQ(next.frame.topLeft(), QPoint(150, 160));
    EXPECT_EQ(next.stored, QPoint(150, 160));
}

// Beyond the bottom right corner of the screen: the window comes back in that corner, and stays.
TEST_F(WindowPositionDesktopTest, APositionOffTheScreenComesBackOnItAndStays)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    store("MainFormLeft", Value(5000));
    store("MainFormTop", Value(5000));
    const Start first = start();
    EXPECT_TRUE(screen.contains(first.frame.topLeft()));
    EXPECT_GE(first.frame.right(), screen.right());
    EXPECT_GE(first.frame.bottom(), screen.bottom());
    EXPECT_EQ(first.stored, first.frame.topLeft());
    const Start next = start();
    EXPECT_EQ(next.frame, first.frame);
    EXPECT_EQ(next.stored, first.stored);
}
