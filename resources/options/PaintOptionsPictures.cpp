// Draws the pictures of the settings dialog's buttons into the folder given as the argument.
// Build and run by hand when a picture changes:
//   cmake --build build --target paint_options_pictures && build/bin/paint_options_pictures resources/options
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <cstdio>

namespace {

constexpr QSize FlagSize(32, 20);
constexpr QSize ButtonSize(16, 16);

bool save(const QString& folder, const char* name, QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    const QString path = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Three horizontal stripes, top to bottom, with a thin grey edge.
void stripes(QPainter& painter, QColor top, QColor middle, QColor bottom)
{
    const int h = FlagSize.height();
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, FlagSize.width(), h / 3), top);
    painter.fillRect(QRect(0, h / 3, FlagSize.width(), h - 2 * (h / 3)), middle);
    painter.fillRect(QRect(0, h - h / 3, FlagSize.width(), h / 3), bottom);
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, FlagSize.width() - 1, h - 1));
}

// English: a white field with a red cross.
void crossFlag(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(), FlagSize), Qt::white);
    const QColor red(200, 16, 46);
    painter.fillRect(QRect(13, 0, 6, FlagSize.height()), red);
    painter.fillRect(QRect(0, 7, FlagSize.width(), 6), red);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(QRectF(0.5, 0.5, FlagSize.width() - 1, FlagSize.height() - 1));
}

void tick(QPainter& painter, QColor colour)
{
    painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path(QPointF(2.5, 8.5));
    path.lineTo(6.5, 12.5);
    path.lineTo(13.5, 3.5);
    painter.drawPath(path);
}

void cross(QPainter& painter)
{
    painter.setPen(QPen(QColor(200, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

// Apply: a page with a small green tick.
void apply(QPainter& painter)
{
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(2.5, 1.5, 9, 12));
    painter.setPen(QPen(QColor(30, 140, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path(QPointF(6.5, 10.5));
    path.lineTo(9.5, 13.5);
    path.lineTo(14.5, 6.5);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void printer(QPainter& painter)
{
    painter.setPen(QColor(70, 70, 70));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 1.5, 7, 5));   // paper going in
    painter.setBrush(QColor(160, 160, 165));
    painter.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);  // body
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 9.5, 7, 5));   // paper coming out
    painter.setPen(QColor(40, 160, 40));
    painter.drawPoint(QPointF(12.5, 7.5));
}

// The logo file button: an opened folder.
void folder(QPainter& painter)
{
    painter.setPen(QColor(150, 110, 20));
    painter.setBrush(QColor(240, 200, 80));
    QPainterPath back(QPointF(1.5, 3.5));
    back.lineTo(6.5, 3.5);
    back.lineTo(7.5, 5.5);
    back.lineTo(13.5, 5.5);
    back.lineTo(13.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    painter.drawPath(back);
    painter.setBrush(QColor(250, 220, 120));
    QPainterPath front(QPointF(3.5, 7.5));
    front.lineTo(15.5, 7.5);
    front.lineTo(13.5, 13.5);
    front.lineTo(1.5, 13.5);
    front.closeSubpath();
    painter.drawPath(front);
}

} // namespace

// No application object: nothing here draws text.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    ok &= save(out, "flag-hu", FlagSize, [](QPainter& p) { stripes(p, QColor(206, 41, 57), Qt::white, QColor(71, 112, 80)); });
    ok &= save(out, "flag-de", FlagSize, [](QPainter& p) { stripes(p, Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)); });
    ok &= save(out, "flag-en", FlagSize, crossFlag);
    ok &= save(out, "ok", ButtonSize, [](QPainter& p) { tick(p, QColor(30, 140, 40)); });
    ok &= save(out, "cancel", ButtonSize, cross);
    ok &= save(out, "apply", ButtonSize, apply);
    ok &= save(out, "printer", ButtonSize, printer);
    ok &= save(out, "logo", ButtonSize, folder);
    return ok ? 0 : 1;
}
