#pragma once

#include <QString>
#include <array>

class TdmDB;

// The page margins, label length and column space of one label count, in whole millimetres.
struct MarginGroup {
    enum Field { TopMargin, BottomMargin, LeftMargin, RightMargin, LabelSize, ColumnSpace, FieldCount };
    std::array<int, FieldCount> values{};

    bool operator==(const MarginGroup&) const = default;
};

// The longest label the label-length edit accepts for 4 or 6 labels a page (any other count is 6).
int LabelSizeMaximum(int labelsPerPage);
inline constexpr int LabelSizeMinimum = 92;
// The range of the margins and the column space.
inline constexpr int MarginMinimum = 0;
inline constexpr int MarginMaximum = 30;

// Reads the group of 4 or 6 labels a page (L4_... or L6_... keys), each missing or empty key
// with the settings dialog's default. A stored value that is no number fails with
// platform::EConvertError.
MarginGroup ReadMarginGroup(TdmDB& db, int labelsPerPage);
// Why the labels of 4 or 6 a page, standard or the forwarder's, would not fit on the A4 sheet
// with these margins (LabelFit.h): the text to show; empty when they fit.
QString WhyMarginsDoNotFit(const MarginGroup& group, int labelsPerPage, bool forwarder);
// Writes the six keys of the group, in group order; stops at the first write that fails.
void WriteMarginGroup(TdmDB& db, int labelsPerPage, const MarginGroup& group);
