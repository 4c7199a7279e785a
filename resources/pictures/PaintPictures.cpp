// Draws the pictures of the operator window into PNG files at build time: the six toolbar
// pictures (20 by 20) and their disabled variants, the picture of the data-entry button, the two
// spin arrows and the window icon. Every picture is made of shapes, so it stays clean when it is
// redrawn at another size.
//
//   paint_pictures OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor Outline(0x2f, 0x4a, 0x6d);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Blue(0x1f, 0x6f, 0xc5);
const QColor Green(0x2e, 0x9e, 0x3e);
const QColor Grey(0x8a, 0x96, 0xa3);
const QColor Amber(0xf2, 0xa9, 0x1d);

using Drawing = std::function<void(QPainter&)>;

QImage paint(QSize size, const Drawing& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// The disabled variant: the picture in light grey, half transparent.
QImage disabled(const QImage& picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int lightness = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(lightness, lightness, lightness, qAlpha(line[x]) * 6 / 10);
        }
    }
    return grey;
}

void pen(QPainter& p, const QColor& colour, double width = 1.0)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sheet of paper with its top right corner folded.
void drawSheet(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(4.5, 1.5);
    sheet.lineTo(12.5, 1.5);
    sheet.lineTo(16.5, 5.5);
    sheet.lineTo(16.5, 18.5);
    sheet.lineTo(4.5, 18.5);
    sheet.closeSubpath();
    pen(p, Outline);
    p.setBrush(Paper);
    p.drawPath(sheet);
    p.setBrush(QColor(0xd9, 0xe3, 0xef));
    p.drawPolygon(QPolygonF({{12.5, 1.5}, {12.5, 5.5}, {16.5, 5.5}}));
}

void drawNew(QPainter& p)
{
    drawSheet(p);
    // A spark: the sheet is a fresh one.
    QPainterPath star;
    const QPointF centre(5, 5);
    for (int i = 0; i < 8; ++i) {
        const double radius = i % 2 ? 1.6 : 4.4;
        const double angle = M_PI / 4 * i - M_PI / 2;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i ? star.lineTo(point) : star.moveTo(point);
    }
    star.closeSubpath();
    pen(p, QColor(0xb3, 0x6b, 0x00), 0.8);
    p.setBrush(Amber);
    p.drawPath(star);
}

// A label with a barcode at `origin`.
void drawLabel(QPainter& p, QPointF origin, const QColor& band)
{
    const QRectF label(origin, QSizeF(13, 10));
    pen(p, Outline);
    p.setBrush(Paper);
    p.drawRoundedRect(label, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(origin + QPointF(1, 1), QSizeF(11, 2.5)));
    p.setBrush(Qt::black);
    const double bars[] = {0, 1.5, 2.5, 4.5, 5.5, 7, 9, 10};
    const double widths[] = {1, 0.5, 1, 0.5, 1, 1.2, 0.5, 0.8};
    for (std::size_t i = 0; i < std::size(bars); ++i)
        p.drawRect(QRectF(origin + QPointF(1.5 + bars[i], 4.5), QSizeF(widths[i], 4)));
}

void drawLabels(QPainter& p)
{
    drawLabel(p, {1.5, 2.5}, Grey);
    drawLabel(p, {5.5, 7.5}, Blue);
}

void drawPrint(QPainter& p)
{
    pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 1.5, 9, 6));        // paper going in
    p.setBrush(QColor(0xc9, 0xd2, 0xdc));
    p.drawRoundedRect(QRectF(1.5, 6.5, 17, 8), 1.5, 1.5);  // the body
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 12.5, 11, 6));      // the printed sheet
    pen(p, Grey, 0.8);
    p.drawLine(QPointF(6.5, 15), QPointF(13.5, 15));
    p.drawLine(QPointF(6.5, 17), QPointF(11.5, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawEllipse(QPointF(15.5, 9.5), 1.1, 1.1);
}

void drawSettings(QPainter& p)
{
    const QPointF centre(10, 10);
    QPainterPath gear;
    constexpr int Teeth = 8;
    for (int i = 0; i < Teeth * 4; ++i) {
        // Each tooth: two points out, two points in.
        const double radius = (i % 4 == 1 || i % 4 == 2) ? 8.6 : 6.4;
        const double angle = 2 * M_PI * (i + 0.5) / (Teeth * 4);
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i ? gear.lineTo(point) : gear.moveTo(point);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 2.6, 2.6);
    pen(p, Outline);
    p.setBrush(Grey);
    p.drawPath(gear.subtracted(hole));
}

void drawHelp(QPainter& p)
{
    pen(p, QColor(0x14, 0x4c, 0x8a));
    p.setBrush(Blue);
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
    // The question mark: a hook and a dot.
    QPainterPath hook;
    hook.moveTo(7, 7.6);
    hook.cubicTo(7, 4.2, 13, 4.2, 13, 7.6);
    hook.cubicTo(13, 9.8, 10, 9.6, 10, 12.2);
    pen(p, Paper, 2.2);
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(10, 15.2), 1.3, 1.3);
}

void drawExit(QPainter& p)
{
    pen(p, QColor(0x5b, 0x3a, 0x1a));
    p.setBrush(QColor(0xc6, 0x8b, 0x4e));
    p.drawRect(QRectF(2.5, 1.5, 10, 17));      // the door
    p.setBrush(QColor(0xf3, 0xe3, 0xc9));
    p.drawRect(QRectF(4.5, 3.5, 6, 13));
    // The arrow out of it.
    QPainterPath arrow;
    arrow.moveTo(8.5, 8.5);
    arrow.lineTo(13.5, 8.5);
    arrow.lineTo(13.5, 5.8);
    arrow.lineTo(18.6, 10);
    arrow.lineTo(13.5, 14.2);
    arrow.lineTo(13.5, 11.5);
    arrow.lineTo(8.5, 11.5);
    arrow.closeSubpath();
    pen(p, QColor(0x1d, 0x6b, 0x28), 0.8);
    p.setBrush(Green);
    p.drawPath(arrow);
}

// The data-entry button: an arrow that puts the entry into the sheet.
void drawDataEntry(QPainter& p)
{
    drawLabel(p, {1.5, 6.5}, Blue);
    QPainterPath arrow;
    arrow.moveTo(9.5, 1.5);
    arrow.lineTo(13.5, 1.5);
    arrow.lineTo(13.5, 5.5);
    arrow.lineTo(16.5, 5.5);
    arrow.lineTo(11.5, 10.5);
    arrow.lineTo(6.5, 5.5);
    arrow.lineTo(9.5, 5.5);
    arrow.closeSubpath();
    pen(p, QColor(0x1d, 0x6b, 0x28), 0.8);
    p.setBrush(Green);
    p.drawPath(arrow);
}

void drawSpin(QPainter& p, bool up)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPolygon triangle = up ? QPolygon({{4, 0}, {8, 4}, {0, 4}}) : QPolygon({{0, 0}, {8, 0}, {4, 4}});
    p.drawPolygon(triangle);
}

// The window icon: a cargo label with its barcode on a blue ground.
void drawIcon(QPainter& p)
{
    p.scale(2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
    pen(p, Outline);
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(3.5, 5.5, 17, 13), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Amber);
    p.drawRect(QRectF(4.5, 6.5, 15, 3));
    p.setBrush(Qt::black);
    const double bars[] = {0, 1.5, 3, 5, 6.2, 8, 10, 11.2, 13};
    const double widths[] = {1, 0.6, 1.2, 0.6, 1, 1.2, 0.6, 1, 0.8};
    for (std::size_t i = 0; i < std::size(bars); ++i)
        p.drawRect(QRectF(5.5 + bars[i], 11, widths[i], 6));
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "paint_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;

    const QSize toolbar(20, 20);
    const Drawing buttons[] = {drawNew, drawLabels, drawPrint, drawSettings, drawHelp, drawExit};
    bool ok = true;
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const QImage picture = paint(toolbar, buttons[i]);
        ok &= save(picture, out.filePath(QStringLiteral("toolbar%1.png").arg(i)));
        ok &= save(disabled(picture), out.filePath(QStringLiteral("toolbar%1_disabled.png").arg(i)));
    }
    ok &= save(paint({18, 18}, drawDataEntry), out.filePath(QStringLiteral("DataEntry.png")));
    ok &= save(paint({9, 5}, [](QPainter& p) { drawSpin(p, true); }), out.filePath(QStringLiteral("SpinUp.png")));
    ok &= save(paint({9, 5}, [](QPainter& p) { drawSpin(p, false); }), out.filePath(QStringLiteral("SpinDown.png")));
    ok &= save(paint({48, 48}, drawIcon), out.filePath(QStringLiteral("Parvex.png")));
    return ok ? 0 : 1;
}
