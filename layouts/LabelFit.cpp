#include "LabelFit.h"

#include "platform/report/Report.h"
#include "store/Translations.h"

#include <algorithm>
#include <cmath>

namespace label_fit {

using platform::report::Report;

namespace {

// Bisection steps: a 200 mm interval shrinks below a thousandth of a millimetre.
constexpr int SearchSteps = 40;

Length paperBottom()
{
    return Report::PaperHeight - SheetEdge;
}

// The height nearest to `fails` at which `fits` holds, given that it holds at `fitting` and that
// it changes only once between the two.
template <typename Fits>
Length boundary(Length fitting, Length failing, Fits fits)
{
    for (int step = 0; step < SearchSteps; ++step) {
        const Length middle = (fitting + failing) / 2;
        (fits(middle) ? fitting : failing) = middle;
    }
    return fitting;
}

} // namespace

Length labelHeightFor(const LabelMeasures& m, double labelSizeMm)
{
    const Length height = labelSizeMm == 0 ? m.height : m.height + Length::mm(labelSizeMm - m.nominalMm);
    return std::max(height, m.content());
}

double labelSizeFor(const LabelMeasures& m, Length height)
{
    return m.nominalMm + (height - m.height).mm();
}

int shortestLabelSize(const LabelMeasures& m)
{
    // A hair's allowance, so that a content that is a whole length after rounding errors is not
    // rounded up a whole millimetre.
    return int(std::ceil(labelSizeFor(m, m.content()) - 1e-9));
}

Length headerStripFor(const LabelMeasures& m, Length height)
{
    const Length white = std::max(height - m.content(), Length());
    return std::clamp(m.header + (height - m.height) / 2, Length(), white);
}

MarkSpan markSpan(const LabelMeasures& m, Length topMargin, Length labelHeight)
{
    const Length top = topMargin + headerStripFor(m, labelHeight);
    return {top, top + labelHeight * double(m.rows - 1) + m.content()};
}

bool fitsDown(const MarkSpan& span)
{
    return span.top >= SheetEdge && span.bottom <= paperBottom();
}

std::optional<Length> fittingLabelHeight(const LabelMeasures& m, Length topMargin, Length wanted)
{
    // Both ends of the span move down as the label grows: the top by the header strip, the bottom
    // by that and the rows above the last. So the heights that fit make one interval, found from
    // whichever end `wanted` misses.
    const auto bottomFits = [&](Length height) { return markSpan(m, topMargin, height).bottom <= paperBottom(); };
    const auto topFits = [&](Length height) { return markSpan(m, topMargin, height).top >= SheetEdge; };
    Length height = std::max(wanted, m.content());
    if (!bottomFits(height)) {
        if (!bottomFits(m.content()))
            return std::nullopt;
        height = boundary(m.content(), height, bottomFits);
    } else if (!topFits(height)) {
        // Only a top margin under SheetEdge with a short label: the header strip grows with the label.
        const Length tall = std::max(height, m.height) + (SheetEdge - std::min(topMargin, Length())) * 2;
        if (!topFits(tall))
            return std::nullopt;
        height = boundary(tall, height, topFits);
    }
    if (!fitsDown(markSpan(m, topMargin, height)))
        return std::nullopt;
    return height;
}

std::optional<int> fittingLabelSize(const LabelMeasures& m, Length topMargin, double labelSizeMm)
{
    const std::optional<Length> height = fittingLabelHeight(m, topMargin, labelHeightFor(m, labelSizeMm));
    if (!height)
        return std::nullopt;
    // A fitted height lies at the end of the heights that fit: the whole length on its inner side,
    // unless it is (within rounding errors) a whole length itself.
    const double size = labelSizeFor(m, *height);
    const auto fits = [&](int whole) {
        return whole >= shortestLabelSize(m) && fitsDown(markSpan(m, topMargin, labelHeightFor(m, whole)));
    };
    for (const double whole : {std::round(size), std::floor(size), std::ceil(size)}) {
        if (fits(int(whole)))
            return int(whole);
    }
    return std::nullopt;
}

QString millimetres(Length length)
{
    return SpokenLocale().toString(length.mm(), 'f', 1);
}

QString logMillimetres(Length length)
{
    return QString::number(length.mm(), 'f', 1);
}

Length columnWidth(const Across& across)
{
    return Report::columnWidthFor(across.left, across.right, across.columnSpace, 2);
}

bool fitsAcross(const Across& across)
{
    return across.left >= SheetEdge && across.right >= SheetEdge && columnWidth(across) >= LabelWidth;
}

Across fittingAcross(const Across& wanted)
{
    Across fit = wanted;
    fit.left = std::max(fit.left, SheetEdge);
    fit.right = std::max(fit.right, SheetEdge);
    Length missing = (LabelWidth - columnWidth(fit)) * 2;
    if (missing <= Length())
        return fit;
    const Length fromSpace = std::min(fit.columnSpace, missing);
    fit.columnSpace -= fromSpace;
    missing -= fromSpace;
    // Then the margins, half from each as far as each goes.
    const Length fromLeft = std::min(fit.left - SheetEdge, std::max(missing / 2, missing - (fit.right - SheetEdge)));
    fit.left -= fromLeft;
    fit.right -= std::min(fit.right - SheetEdge, missing - fromLeft);
    return fit;
}

} // namespace label_fit
