#pragma once

#include "platform/db/Value.h"

#include <QString>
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

} // namespace page_settings
