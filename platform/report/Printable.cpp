#include "Printable.h"

#include <QPainter>

namespace platform::report {

Printable::Printable(QString name) : name_(std::move(name)) {}

void Printable::setGeometry(const LengthRect& geometry)
{
    const bool sizeChanged = geometry.width != geometry_.width || geometry.height != geometry_.height;
    geometry_ = geometry;
    if (sizeChanged)
        resized();
}

void Printable::setWidth(Length width)
{
    if (width == geometry_.width)
        return;
    geometry_.width = width;
    resized();
}

void Printable::setHeight(Length height)
{
    if (height == geometry_.height)
        return;
    geometry_.height = height;
    resized();
}

void Printable::clipUnlessWithin(QPainter& painter, const QRectF& painted, const QRectF& allowed)
{
    if (!allowed.contains(painted))
        painter.setClipRect(allowed, Qt::IntersectClip);
}

} // namespace platform::report
