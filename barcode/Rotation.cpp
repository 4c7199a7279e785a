#include "Rotation.h"

#include <cmath>
#include <limits>
#include <numbers>

int RoundHalfEven(double value)
{
    // The default rounding mode rounds halves to even. Values beyond the int range (or no
    // number at all, from a nonsensical Angle or Ratio) saturate rather than overflow.
    const double rounded = std::nearbyint(value);
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return std::isnan(rounded) ? 0 : int(rounded);
}

SinCos SinCosOfDegrees(double degrees)
{
    const double turns = degrees / 90.0;
    if (std::isfinite(turns) && turns == std::floor(turns)) {
        switch (int(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0))) {
        case 0: return {0.0, 1.0};
        case 1: return {1.0, 0.0};
        case 2: return {0.0, -1.0};
        default: return {-1.0, 0.0};
        }
    }
    const double a = degrees / 180.0 * std::numbers::pi;
    return {std::sin(a), std::cos(a)};
}

QPoint RotatePoint(QPoint p, SinCos angle)
{
    return {RoundHalfEven(p.x() * angle.cos + p.y() * angle.sin),
            RoundHalfEven(-p.x() * angle.sin + p.y() * angle.cos)};
}

QPoint RotationOffset(int w, int h, SinCos angle)
{
    const double s = angle.sin;
    const double c = angle.cos;
    if (s >= 0 && c >= 0)
        return {0, RoundHalfEven(w * s)};
    if (s >= 0)
        return {-RoundHalfEven(w * c), RoundHalfEven(w * s - h * c)};
    if (c >= 0)
        return {-RoundHalfEven(h * s), 0};
    return {-RoundHalfEven(w * c) - RoundHalfEven(h * s), -RoundHalfEven(h * c)};
}
