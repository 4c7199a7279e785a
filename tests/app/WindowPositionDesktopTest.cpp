// The main window's stored position on a desktop whose window manager frames the window: each
// start puts the window where the last exit left it, so that starts and exits never move it.
// Where the frame stands is read from the X server with xwininfo, not from Qt, whose idea of a
// window's place can lag behind the window manager's. The X server counts in device pixels, the
// stored position in Qt's device-independent ones: the same tests also run on scaled desktops
// (QT_SCALE_FACTOR=2, and Xft.dpi 144 for a desktop at 150 %), where the two differ.
#include "MainWindowFixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>

void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << p.x() << ',' << p.y();
}

void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.width() << 'x' << r.height() << " at " << r.x() << ',' << r.y();
}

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

// The desktop's scale: device pixels per device-independent pixel.
qreal scale()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Where a stored position lies on the X server's screen, rounded as Qt rounds it.
QPoint onScreen(QPoint stored)
{
    return stored * scale();
}

// The X server's screen, in device pixels.
QRect screenOnServer()
{
    const QString root = xwininfo({QStringLiteral("-root")});
    return QRect(0, 0, field(root, "Width"), field(root, "Height"));
}

// A place where the whole window fits on the screen at a scale of up to 2 (Xvfb's 1280 x 1024
// screen is 640 x 512 at that scale). Odd numbers, so that a scale of 1.5 has halves to round.
const QPoint Inside(151, 61);

// The window manager's frame round the window, in device pixels, outer border included; nothing
// while the window is not framed.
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

// The scale that the run's desktop asks for: the tests on a scaled desktop must not pass unscaled.
qreal scaleAskedFor()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    if (qEnvironmentVariableIsSet("PARVEX_XFT_DPI"))
        return qEnvironmentVariable("PARVEX_XFT_DPI").toDouble() / 96;
    return 1;
}

class WindowPositionDesktopTest : public MainWindowFixture {
protected:
    WindowPositionDesktopTest() { EXPECT_EQ(scale(), scaleAskedFor()); }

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
    store("MainFormLeft", Value(Inside.x()));
    store("MainFormTop", Value(Inside.y()));
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const Start s = start();
        EXPECT_EQ(s.frame.topLeft(), onScreen(Inside));
        EXPECT_EQ(s.stored, Inside);
    }
}

// Moved while shown, the window comes back where it stood at the exit, and stays. Qt places a
// moved frame on a scaled desktop only to within its border's rounding, so where it stood is read
// off the X server, not taken from the move.
TEST_F(WindowPositionDesktopTest, AMovedWindowComesBackWhereItWasMoved)
{
    const Start moved = start([](TF_Main& window) {
        window.move(Inside);
        const int nearEnough = 2 * qCeil(scale());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return (frameOnScreen(window).value_or(QRect()).topLeft() - onScreen(Inside)).manhattanLength() <= nearEnough;
        }, 5000)) << "the window did not move";
    });
    // A whole device-independent pixel is more than one device pixel on a scaled desktop: the
    // stored position then tells where the frame stood only to within one device pixel.
    const int onePixelWhenScaled = scale() > 1 ? 1 : 0;
    const QPoint off = onScreen(moved.stored) - moved.frame.topLeft();
    EXPECT_LE(std::abs(off.x()), onePixelWhenScaled) << testing::PrintToString(moved.frame);
    EXPECT_LE(std::abs(off.y()), onePixelWhenScaled) << testing::PrintToString(moved.frame);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const Start next = start();
        EXPECT_EQ(next.frame.topLeft(), onScreen(moved.stored));
        EXPECT_EQ(next.stored, moved.stored);
    }
}

// Beyond the bottom right corner of the screen: the window comes back in that corner, and stays.
TEST_F(WindowPositionDesktopTest, APositionOffTheScreenComesBackOnItAndStays)
{
    const QRect screen = screenOnServer();
    store("MainFormLeft", Value(5000));
    store("MainFormTop", Value(5000));
    const Start first = start();
    EXPECT_TRUE(screen.contains(first.frame.topLeft())) << testing::PrintToString(first.frame);
    EXPECT_GE(first.frame.right(), screen.right());
    EXPECT_GE(first.frame.bottom(), screen.bottom());
    EXPECT_EQ(onScreen(first.stored), first.frame.topLeft());
    const Start next = start();
    EXPECT_EQ(next.frame, first.frame);
    EXPECT_EQ(next.stored, first.stored);
}
