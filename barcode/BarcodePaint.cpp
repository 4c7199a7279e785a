// Painting of TAsBarcode: bars and spaces as filled polygons turned about the symbol's corner,
// the human-readable lines, and the extents of the turned symbol.
#include "Barcode.h"

#include "Rotation.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <vector>

namespace {

// Puts the canvas's font, pen and brush back when painting ends, however it ends.
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(QPainter& canvas)
        : canvas_(canvas), font_(canvas.font()), pen_(canvas.pen()), brush_(canvas.brush())
    {
    }
    ~CanvasStateGuard()
    {
        canvas_.setFont(font_);
        canvas_.setPen(pen_);
        canvas_.setBrush(brush_);
    }
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    QPainter& canvas_;
    QFont font_;
    QPen pen_;
    QBrush brush_;
};

// The font's height value: its character height (the em) in whole pixels of the device,
// negated, as the canvas states it for a font sized by its characters. A font sized in pixels
// gives its em in pixels directly; one sized in points, at the device's resolution.
int fontHeightValue(const QFont& font, const QPaintDevice* device)
{
    if (font.pixelSize() > 0)
        return -font.pixelSize();
    const int dpi = device ? device->logicalDpiY() : 96;
    return -int(std::lround(font.pointSizeF() * dpi / 72.0));
}

// Writes text with its cell's top-left corner at (x, y), over the brush's colour.
void writeText(QPainter& canvas, int x, int y, const QString& text)
{
    const QFontMetrics metrics(canvas.font(), canvas.device());
    canvas.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), canvas.brush());
    canvas.drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace

void TAsBarcode::Render(QPainter& canvas)
{
    const std::string elements = EncodeElements(); // a failure draws nothing
    CanvasStateGuard restore(canvas);
    PaintElements(elements, canvas);
    if (showText_ != bcoNone)
        PaintCaptions(canvas);
}

void TAsBarcode::RenderGrouped(QPainter& canvas)
{
    const SinCos angle = SinCosOfDegrees(angle_);
    if ((angle.sin != 0 && angle.cos != 0) || showText_ != bcoNone) {
        Render(canvas);
        return;
    }
    const std::string elements = EncodeElements(); // a failure draws nothing
    CanvasStateGuard restore(canvas);
    std::vector<QRectF> spaces;
    std::vector<QRectF> bars;
    ForEachElementPolygon(elements, [&](const Element& element, const QPoint (&corners)[4]) {
        // Turned by a multiple of 90 degrees, the polygon is a rectangle between opposite corners.
        const QRectF polygon = QRectF(QPointF(corners[0]), QPointF(corners[2])).normalized();
        (element.kind == ElementKind::Space ? spaces : bars).push_back(polygon);
    });
    const auto paint = [&canvas](const std::vector<QRectF>& rects, const QColor& color) {
        canvas.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        canvas.setBrush(QBrush(color, Qt::SolidPattern));
        canvas.drawRects(rects.data(), int(rects.size()));
    };
    paint(spaces, color_);
    paint(bars, colorBar_);
}

void TAsBarcode::ForEachElementPolygon(const std::string& elements,
                                       const std::function<void(const Element& element, const QPoint (&corners)[4])>& paint)
{
    const SinCos angle = SinCosOfDegrees(angle_);
    const int symbolWidth = Width();
    const QPoint origin = QPoint(left_, top_) + RotationOffset(symbolWidth, height_, angle);

    // An element's polygon runs from x to x + w - 1: a one-pixel outline covers the last column.
    int x = 0;
    for (char c : elements) {
        const Element element = ElementInfo(c);
        const int h = element.kind == ElementKind::ShortBar ? height_ * 2 / 5 : height_;
        const int right = x + element.width - 1;
        const QPoint corners[4] = {
            origin + RotatePoint({x, 0}, angle),
            origin + RotatePoint({x, h}, angle),
            origin + RotatePoint({right, h}, angle),
            origin + RotatePoint({right, 0}, angle),
        };
        paint(element, corners);
        x += element.width;
    }
}

void TAsBarcode::PaintElements(const std::string& elements, QPainter& canvas)
{
    // Every element is outlined with a one-pixel pen and filled in its own colour.
    ForEachElementPolygon(elements, [&](const Element& element, const QPoint (&corners)[4]) {
        const QColor& color = element.kind == ElementKind::Space ? color_ : colorBar_;
        canvas.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        canvas.setBrush(QBrush(color, Qt::SolidPattern));
        canvas.drawPolygon(corners, 4);
    });
}

void TAsBarcode::PaintCaptions(QPainter& canvas)
{
    const QFont savedFont = canvas.font();
    struct FontBack {
        QPainter& canvas;
        const QFont& font;
        ~FontBack() { canvas.setFont(font); }
    } fontBack{canvas, savedFont};

    canvas.setFont(showTextFont_.font);
    QPen pen = canvas.pen();
    pen.setColor(showTextFont_.color);
    canvas.setPen(pen);
    canvas.setBrush(QBrush(Qt::white, Qt::SolidPattern));

    // The lines stand horizontally at places of the unrotated symbol.
    const int symbolWidth = Width();
    const QString text = QString::fromLatin1(text_);
    const QFontMetrics metrics(canvas.font(), canvas.device());
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();

    int x = left_;
    int y = top_;
    switch (showTextPosition_) {
    case stpTopLeft: break;
    case stpTopRight: x = left_ + symbolWidth - textWidth; break;
    case stpTopCenter: x = left_ + (symbolWidth - textWidth) / 2; break;
    case stpBottomLeft: y = top_ + height_ - textHeight; break;
    case stpBottomRight:
        x = left_ + symbolWidth - textWidth;
        y = top_ + height_ - textHeight;
        break;
    case stpBottomCenter:
        x = left_ + (symbolWidth - textWidth) / 2;
        y = top_ + height_ - textHeight;
        break;
    }

    if (showText_ == bcoCode || showText_ == bcoBoth)
        writeText(canvas, x, y, text);
    if (showText_ == bcoTyp || showText_ == bcoBoth) {
        // The height value is negative, so the name stands above Top.
        const int nameY = top_ + RoundHalfEven(fontHeightValue(canvas.font(), canvas.device()) * 2.5);
        writeText(canvas, left_, nameY, TypeName());
    }
}

int TAsBarcode::RotatedWidth()
{
    const SinCos angle = SinCosOfDegrees(angle_);
    return RoundHalfEven(std::abs(angle.cos) * Width() + std::abs(angle.sin) * height_ + 0.5);
}

int TAsBarcode::RotatedHeight()
{
    const SinCos angle = SinCosOfDegrees(angle_);
    return RoundHalfEven(std::abs(angle.sin) * Width() + std::abs(angle.cos) * height_ + 0.5);
}
