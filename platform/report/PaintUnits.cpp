#include "PaintUnits.h"

#include "Length.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

namespace platform::report {

namespace {

double dpiX(const QPainter& painter)
{
    return painter.device() ? painter.device()->logicalDpiX() : Length::PixelsPerInch;
}

double dpiY(const QPainter& painter)
{
    return painter.device() ? painter.device()->logicalDpiY() : Length::PixelsPerInch;
}

} // namespace

void useReportUnits(QPainter& painter)
{
    painter.scale(dpiX(painter) / Length::PixelsPerInch, dpiY(painter) / Length::PixelsPerInch);
}

QFont deviceFont(const QFont& font, const QPainter& painter)
{
    QFont scaled(font);
    // A pixel-sized font is already measured in report units.
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * Length::PixelsPerInch / dpiY(painter));
    return scaled;
}

Length textLineHeight(const QFont& font)
{
    // Measured at fifty times the report's resolution, so that the font engine's rounding to
    // whole pixels does not count.
    constexpr double Scale = 50;
    QImage fine(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(Length::PixelsPerInch * Scale / Length::MillimetresPerInch * 1000);
    fine.setDotsPerMeterX(dotsPerMetre);
    fine.setDotsPerMeterY(dotsPerMetre);
    return Length::px(QFontMetricsF(font, &fine).height() * Length::PixelsPerInch / fine.logicalDpiY());
}

void drawReportPicture(QPainter& painter, const QPointF& at, const QPicture& picture)
{
    painter.save();
    painter.translate(at);
    painter.scale(Length::PixelsPerInch / dpiX(painter), Length::PixelsPerInch / dpiY(painter));
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

} // namespace platform::report
