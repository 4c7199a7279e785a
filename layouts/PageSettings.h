#pragma once

#include "LabelFit.h"

#include "platform/db/Value.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// The page settings of the label layouts as the settings dialog edits them, one group for six
// and one for four labels a page (L6_... and L4_... keys): the margins, the label length and the
// column space, in millimetres. A print run reads them as the dialog would take them, so that a
// value edited by hand in the settings table cannot put the labels off the sheet.
namespace page_settings {

// In the order of the dialog's group.
enum Field { TopMargin, BottomMargin, LeftMargin, RightMargin, LabelSize, ColumnSpace, FieldCount };

// The key of a field for 4 labels a page (any other count is 6).
QString KeyOf(int labelsPerPage, Field field);

// What the dialog's spin edits accept.
inline constexpr int LabelSizeMinimum = 92;
inline constexpr int MarginMinimum = 0;
inline constexpr int MarginMaximum = 30;
// The longest label for 4 or 6 labels a page (any other count is 6).
int LabelSizeMaximum(int labelsPerPage);
// The dialog's own default; the layouts read a missing label length as 0 instead.
int DialogDefaultOf(int labelsPerPage, Field field);

// A stored value as the dialog would take it: a number outside the dialog's range is its nearest
// value in the range, a text that is not a number (and so NaN) is the dialog's default. A label
// length of 0 stays: it is the layouts' "as designed". Null (nothing stored) gives nothing.
std::optional<double> Held(const platform::db::Value& stored, int labelsPerPage, Field field);

// The whole millimetres that the dialog shows for a group, in group order, from what `stored`
// gives for each field (null: nothing stored): each value as Held takes it, rounded, or the
// dialog's default. A label length of 0 (as designed) cannot show, as the edit would take it as its
// shortest length and a save would store that: it shows as the whole length that prints the same
// with the layout's measures, the design length (98 mm for 6, 149 mm for 4 labels a page) where it
// fits below the group's top margin, else the longest length that fits there. Where no length fits
// there, it shows the design length, and a save asks for another top margin.
std::array<int, FieldCount> Shown(int labelsPerPage, const label_fit::LabelMeasures& m,
                                  const std::function<platform::db::Value(Field)>& stored);

// Where the marks of a page of labels run down the sheet with a top margin and a label length as
// the dialog holds them, in whole millimetres.
label_fit::MarkSpan MarkSpanOf(const label_fit::LabelMeasures& m, int topMargin, int labelSize);
// The shortest label length that the dialog takes: its edit's minimum, or the shortest length
// that holds the label's content where that is longer.
int ShortestLabelSizeTaken(const label_fit::LabelMeasures& m);
// The largest top margin in the dialog's range below which labels of `labelSize` fit down the
// sheet; none when they fit below none, or when the label is too short to hold its content.
std::optional<int> LargestTopMarginFor(const label_fit::LabelMeasures& m, int labelSize);

// What to set in the dialog so that the labels of a group whose label length shows as `labelSize`
// fit down the sheet: the largest top margin at which labels of that length fit; where they fit
// below none, also a new length, the shortest that the dialog takes, and the top margin for that.
struct TopMarginAdvice {
    int topMargin = 0;
    std::optional<int> labelSize;  // only when the shown length cannot stay
};
TopMarginAdvice AdviceFor(const label_fit::LabelMeasures& m, int labelSize);

} // namespace page_settings
