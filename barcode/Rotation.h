#pragma once

#include <QPoint>

// Rounding to the nearest integer, halves to the even neighbour, as every coordinate and
// extent of the symbol is rounded.
int RoundHalfEven(double value);

// Sine and cosine of an angle in degrees; exact at multiples of 90 degrees, so that a symbol
// turned upright measures its exact extents.
struct SinCos {
    double sin;
    double cos;
};
SinCos SinCosOfDegrees(double degrees);

// (x, y) turned by the angle: x' = x·cos + y·sin, y' = −x·sin + y·cos, each rounded. On a
// canvas whose y axis points down, a positive angle turns counter-clockwise.
QPoint RotatePoint(QPoint p, SinCos angle);

// Where the unrotated corner goes so that the W by H rectangle, turned by the angle, has its
// leftmost and topmost points on the origin's axes.
QPoint RotationOffset(int w, int h, SinCos angle);
