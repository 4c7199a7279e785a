#include "Shape.h"

#include <QPainter>

namespace platform::report {

Shape::Shape(QString name, Kind kind) : Printable(std::move(name)), kind_(kind) {}

void Shape::print(QPainter& painter, const QSizeF& bandSize)
{
    const QRectF box = geometry().toPx();
    const bool vertical = kind_ == Kind::VerticalLine;
    const QLineF line = vertical ? QLineF(box.center().x(), box.top(), box.center().x(), box.bottom())
                                 : QLineF(box.left(), box.center().y(), box.right(), box.center().y());
    // The pen is a pixel wide across the line; its flat ends add nothing along it.
    const QRectF painted = QRectF(line.p1(), line.p2()).normalized().adjusted(vertical ? -0.5 : 0, vertical ? 0 : -0.5,
                                                                              vertical ? 0.5 : 0, vertical ? 0 : 0.5);
    clipUnlessWithin(painter, painted, QRectF(QPointF(0, 0), bandSize));
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

} // namespace platform::report
