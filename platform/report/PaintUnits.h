#pragma once

#include <QFont>

class QPainter;
class QPicture;
class QPointF;

namespace platform::report {

// Pages, bands and printables are drawn in pixels at 96 per inch on every device (screen,
// picture, PDF), so that one walk over a report serves every output.

// Scales the painter from its device's units to pixels at 96 per inch.
void useReportUnits(QPainter& painter);

// The font to set on a painter in report units, so that its points come out at their true
// size: the device sizes a point-sized font by its own resolution, and the report units scale
// it once more.
QFont deviceFont(const QFont& font, const QPainter& painter);

// The height of a line of text in `font` (its ascent and descent), whatever the device.
class Length;
Length textLineHeight(const QFont& font);

// Draws a picture that was recorded in report units with its top-left corner at `at`. Qt plays
// a picture scaled by the device's resolution over the screen's; this takes that out again.
void drawReportPicture(QPainter& painter, const QPointF& at, const QPicture& picture);

} // namespace platform::report
