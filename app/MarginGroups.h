#pragma once

#include "layouts/PageSettings.h"

#include <QString>
#include <array>

class TdmDB;

// The page margins, label length and column space of one label count, in whole millimetres.
struct MarginGroup {
    using Field = page_settings::Field;
    using enum page_settings::Field;
    std::array<int, FieldCount> values{};

    bool operator==(const MarginGroup&) const = default;
};

// The ranges of the spin edits.
using page_settings::LabelSizeMaximum;
using page_settings::LabelSizeMinimum;
using page_settings::MarginMaximum;
using page_settings::MarginMinimum;

// Reads the group of 4 or 6 labels a page (L4_... or L6_... keys) as the settings dialog shows it
// (page_settings::Shown), a label length of 0 (as designed) as the whole length that prints as a
// print run prints it in the layout, standard or the forwarder's.
MarginGroup ReadMarginGroup(TdmDB& db, int labelsPerPage, bool forwarder);
// Why the labels of 4 or 6 a page, standard or the forwarder's, would not fit on the A4 sheet
// with these margins (LabelFit.h): the text to show; empty when they fit.
QString WhyMarginsDoNotFit(const MarginGroup& group, int labelsPerPage, bool forwarder);
// Writes the six keys of the group, in group order; stops at the first write that fails.
void WriteMarginGroup(TdmDB& db, int labelsPerPage, const MarginGroup& group);
