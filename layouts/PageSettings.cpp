#include "PageSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace page_settings {

namespace {

constexpr std::array<const char*, FieldCount> KeySuffixes{
    "TopMargin", "BottomMargin", "LeftMargin", "RightMargin", "LabelSize", "ColumnSpace"};

// Both fit on the sheet with the standard and the forwarder's layout.
constexpr std::array<int, FieldCount> SixDefaults{5, 0, 7, 5, 98, 6};
constexpr std::array<int, FieldCount> FourDefaults{5, 0, 7, 5, 146, 6};

bool isFour(int labelsPerPage)
{
    return labelsPerPage == 4;
}

// The number that a stored value holds; NaN when it holds none.
double numberIn(const platform::db::Value& stored)
{
    using Type = platform::db::Value::Type;
    if (stored.type() != Type::Text)
        return stored.toDouble();
    bool ok = false;
    const double number = stored.toString().trimmed().toDouble(&ok);
    return ok ? number : std::nan("");
}

int minimumOf(Field field)
{
    return field == LabelSize ? LabelSizeMinimum : MarginMinimum;
}

int maximumOf(int labelsPerPage, Field field)
{
    return field == LabelSize ? LabelSizeMaximum(labelsPerPage) : MarginMaximum;
}

} // namespace

QString KeyOf(int labelsPerPage, Field field)
{
    return QLatin1String(isFour(labelsPerPage) ? "L4_" : "L6_") + QLatin1String(KeySuffixes[size_t(field)]);
}

int LabelSizeMaximum(int labelsPerPage)
{
    return isFour(labelsPerPage) ? 180 : 120;
}

int DialogDefaultOf(int labelsPerPage, Field field)
{
    return (isFour(labelsPerPage) ? FourDefaults : SixDefaults)[size_t(field)];
}

std::optional<double> Held(const platform::db::Value& stored, int labelsPerPage, Field field)
{
    if (stored.isNull())
        return std::nullopt;
    const double number = numberIn(stored);
    if (std::isnan(number))
        return DialogDefaultOf(labelsPerPage, field);
    if (field == LabelSize && number == 0)
        return 0.0;
    // Infinities too go to the nearest end.
    return std::clamp(number, double(minimumOf(field)), double(maximumOf(labelsPerPage, field)));
}

} // namespace page_settings
