#include "PageImages.h"

#include <algorithm>

double darkestLineIn(const QImage& page, const QRect& area, Qt::Orientation line)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const QRect inside = area & grey.rect();
    const bool vertical = line == Qt::Vertical;
    const int lines = vertical ? inside.width() : inside.height();
    const int length = vertical ? inside.height() : inside.width();
    double darkest = 255;
    for (int across = 0; across < lines; ++across) {
        double sum = 0;
        for (int along = 0; along < length; ++along) {
            const QPoint at = inside.topLeft() + (vertical ? QPoint(across, along) : QPoint(along, across));
            sum += grey.pixelColor(at).value();
        }
        darkest = std::min(darkest, sum / length);
    }
    return darkest;
}
