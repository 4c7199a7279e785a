#pragma once

#include "platform/report/Length.h"

#include <QString>
#include <optional>

// How the labels of a layout stand on the A4 sheet, and when they fit: every mark of every label
// (frames, texts, barcodes, logos, the issuer line) lies at least SheetEdge inside the paper's
// edges, and every column is as wide as a label. The settings dialog refuses settings that do not
// fit; a print run whose stored settings do not fit narrows the white space around the labels
// just enough, and prints nothing when even that cannot make them fit.
namespace label_fit {

using platform::report::Length;

// No mark comes closer than this to an edge of the paper: printers leave the very edge white.
inline constexpr Length SheetEdge = Length::mm(1);
// The width of a label as designed: a narrower column cuts off its right-hand boxes.
inline constexpr Length LabelWidth = Length::mm(94.99);

// The heights of a layout's label as designed.
struct LabelMeasures {
    Length height;         // the whole label; a blank label is this high
    Length header;         // the white strip above what the label prints
    Length footer;         // the strip below it: the issuer line, then white
    Length issuerLine;     // how far the issuer line reaches into the footer
    double nominalMm = 0;  // the length that the label length setting counts from
    int rows = 1;          // labels in a column

    // What the label prints, from the top of its airline bar to the foot of its issuer line.
    Length content() const { return height - header - footer + issuerLine; }
};

// The height of a label for the label length setting (0: as designed): the design height plus
// the setting's difference from the nominal length, never less than the content.
Length labelHeightFor(const LabelMeasures& m, double labelSizeMm);
// The label length setting that gives a label of `height`.
double labelSizeFor(const LabelMeasures& m, Length height);
// The shortest whole-millimetre label length setting whose label holds its content.
int shortestLabelSize(const LabelMeasures& m);
// The white strip above the content of a label `height` high: the design's, plus or minus half
// the difference from the design height, within the white that the label has (the rest of the
// white goes below the issuer line).
Length headerStripFor(const LabelMeasures& m, Length height);

// Where the marks of a page of labels run down the sheet: from the top of the first row's
// content to the foot of the last row's.
struct MarkSpan {
    Length top;
    Length bottom;
};
MarkSpan markSpan(const LabelMeasures& m, Length topMargin, Length labelHeight);
bool fitsDown(const MarkSpan& span);
// The label height nearest to `wanted` at which a page fits down the sheet; none when even labels
// of their content alone do not fit below the top margin.
std::optional<Length> fittingLabelHeight(const LabelMeasures& m, Length topMargin, Length wanted);
// The whole-millimetre label length setting that gives labels as near to those of `labelSizeMm`
// (0: as designed) as fit down the sheet below `topMargin`: that length when it fits, else the
// nearest whole length within what a print run fits (fittingLabelHeight). None when no length fits.
std::optional<int> fittingLabelSize(const LabelMeasures& m, Length topMargin, double labelSizeMm);

// A size as the messages give it: millimetres with one decimal, in the interface language's
// notation ("24,8" in Hungarian and German).
QString millimetres(Length length);
// A size as the log gives it, always with a decimal point.
QString logMillimetres(Length length);

// The page's margins across: two columns of labels side by side.
struct Across {
    Length left;
    Length right;
    Length columnSpace;
    bool operator==(const Across&) const = default;
};
Length columnWidth(const Across& across);
bool fitsAcross(const Across& across);
// The margins nearest to `wanted` at which two columns of labels fit: margins of at least
// SheetEdge, then as much of the column space and, if need be, of the margins as the columns need.
Across fittingAcross(const Across& wanted);

} // namespace label_fit
