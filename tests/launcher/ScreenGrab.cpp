// Saves what the X server shows: screenshots of the launcher and of a host's window under Xvfb
// (scripts/screenshot-splash.sh, scripts/screenshot-main-window.sh).
//   Usage: screen_grab OUT.png DELAY_MS
// The delay counts from the moment the screen first shows anything but its empty background, so
// that a program slow to start (a busy machine) is not caught before its first window; after
// 60 s without any window the screen is saved as it is.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Whether the screen is all one colour: the empty root window.
bool isEmpty(const QImage& screen)
{
    const QRgb background = screen.pixel(0, 0);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != background)
                return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_grab OUT.png DELAY_MS\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QElapsedTimer waited;
    waited.start();
    while (isEmpty(grabScreen()) && waited.elapsed() < 60000)
        QThread::msleep(20);
    QThread::msleep(std::strtoul(argv[2], nullptr, 10));
    return grabScreen().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
