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

std::array<int, FieldCount> Shown(int labelsPerPage, const label_fit::LabelMeasures& m,
                                  const std::function<platform::db::Value(Field)>& stored)
{
    std::array<int, FieldCount> shown{};
    bool asDesigned = false;
    for (int index = 0; index < FieldCount; ++index) {
        const auto field = Field(index);
        const std::optional<double> held = Held(stored(field), labelsPerPage, field);
        asDesigned = asDesigned || (field == LabelSize && held && *held == 0);
        shown[size_t(index)] = held ? int(std::lround(*held)) : DialogDefaultOf(labelsPerPage, field);
    }
    if (asDesigned) {
        const label_fit::Length top = label_fit::Length::mm(shown[TopMargin]);
        shown[LabelSize] = label_fit::fittingLabelSize(m, top, 0).value_or(int(std::lround(m.nominalMm)));
    }
    return shown;
}

label_fit::MarkSpan MarkSpanOf(const label_fit::LabelMeasures& m, int topMargin, int labelSize)
{
    return label_fit::markSpan(m, label_fit::Length::mm(topMargin), label_fit::labelHeightFor(m, labelSize));
}

int ShortestLabelSizeTaken(const label_fit::LabelMeasures& m)
{
    return std::max(LabelSizeMinimum, label_fit::shortestLabelSize(m));
}

std::optional<int> LargestTopMarginFor(const label_fit::LabelMeasures& m, int labelSize)
{
    if (labelSize < label_fit::shortestLabelSize(m))
        return std::nullopt;
    for (int top = MarginMaximum; top >= MarginMinimum; --top) {
        if (label_fit::fitsDown(MarkSpanOf(m, top, labelSize)))
            return top;
    }
    return std::nullopt;
}

TopMarginAdvice AdviceFor(const label_fit::LabelMeasures& m, int labelSize)
{
    if (const std::optional<int> top = LargestTopMarginFor(m, labelSize))
        return {*top, std::nullopt};
    // Every layout's shortest label fits below some margin in the range.
    const int shortest = ShortestLabelSizeTaken(m);
    return {LargestTopMarginFor(m, shortest).value_or(MarginMinimum), shortest};
}

} // namespace page_settings
