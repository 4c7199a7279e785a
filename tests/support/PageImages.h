#pragma once

#include <QImage>
#include <QRect>

// How dark the darkest straight line of pixels across `area` of a rendered page is, as the mean
// grey of its pixels: 0 for a black line that runs the whole length of `area`, 255 for white
// paper. A vertical line is looked for among the columns of `area`, a horizontal one among its
// rows; `area` should hold one line of the drawing and nothing else.
double darkestLineIn(const QImage& page, const QRect& area, Qt::Orientation line);
