/*
 * Draws one band: each enabled printable in list order, each inside its own saved painter state
 * and clipped to the band's rectangle unless it keeps itself within the band, then the frame lines
 * on top. The width comes from the report's column width and the height from the band's current
 * height.
 */
#include "Band.h"

#include "Report.h"

#include <QPainter>

namespace platform::report {

Band::Band(Report& report, QString name, Kind kind, Band* parent, Length height)
    : report_(report), name_(std::move(name)), kind_(kind), parent_(parent), height_(height)
{
}

void Band::setParentBand(Band& parent)
{
    if (kind_ == Kind::Child)
        parent_ = &parent;
}

Length Band::width() const
{
    return report_.columnWidth();
}

bool Band::runBeforePrint()
{
    bool printBand = true;
    // The handler may clear printBand; without a handler the band always prints.
    if (beforePrint_)
        beforePrint_(*this, printBand);
    return printBand;
}

void Band::print(QPainter& painter)
{
    const QSizeF size(width().px(), height_.px());
    const QRectF area(QPointF(0, 0), size);
    for (const auto& printable : printables_) {
        if (!printable->isEnabled())
            continue;
        painter.save();
        if (!printable->keepsWithinBand())
            painter.setClipRect(area, Qt::IntersectClip);
        printable->print(painter, size);
        painter.restore();
    }
    if (!frame_)
        return;
    // One-pixel lines just inside the band, so that a frame never spills into a neighbour.
    painter.save();
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
    // A half-pixel inset keeps each centred one-pixel line inside the band: for a band 100 wide,
    // the right line sits at x = 99.5 and covers 99 to 100.
    const QRectF edge = area.adjusted(0.5, 0.5, -0.5, -0.5);
    if (frame_ & FrameSide::Top)
        painter.drawLine(edge.topLeft(), edge.topRight());
    if (frame_ & FrameSide::Bottom)
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    if (frame_ & FrameSide::Left)
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
    if (frame_ & FrameSide::Right)
        painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.restore();
}

} // namespace platform::report
