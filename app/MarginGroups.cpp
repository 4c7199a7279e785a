/*
 * Reads, checks and writes the margin group of one label count: four margins, the label length and
 * the column space. ReadMarginGroup reads each field from the configuration through
 * page_settings::Shown, with the measures of the layout that prints. WhyMarginsDoNotFit checks the
 * group in a fixed order (label length, fit down, left edge, right edge, fit across) and returns
 * the message of the first check that fails. WriteMarginGroup stores the fields back under the
 * same keys. The settings dialog reads both groups when it opens, checks them before it saves and
 * writes both on save.
 */
#include "app/MarginGroups.h"

#include "layouts/LayoutMeasures.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <cmath>

namespace {

// Only an exact 4 counts; every other value, 0 or 5 included, is checked as six a page.
bool isFour(int labelsPerPage)
{
    return labelsPerPage == 4;
}

} // namespace

MarginGroup ReadMarginGroup(TdmDB& db, int labelsPerPage, bool forwarder)
{
    using namespace page_settings;
    // A key that holds nothing yields the empty Value; Shown decides what a field then shows.
    const auto stored = [&](Field field) { return db.ReadConfig(KeyOf(labelsPerPage, field), Value()); };
    // Unlike the check below, the count goes into the keys as given, without turning it into 4 or
    // 6.
    return {Shown(labelsPerPage, LayoutMeasures(labelsPerPage, forwarder), stored)};
}

QString WhyMarginsDoNotFit(const MarginGroup& group, int labelsPerPage, bool forwarder)
{
    using namespace label_fit;
    const auto value = [&](MarginGroup::Field field) { return group.values[size_t(field)]; };
    const int perPage = isFour(labelsPerPage) ? 4 : 6;
    const LabelMeasures m = LayoutMeasures(perPage, forwarder);

    // The length is checked first because the later checks, and their messages, use it.
    const int shortest = shortestLabelSize(m);
    if (value(MarginGroup::LabelSize) < shortest)
        return ResStr(SLabelLengthTooShort).arg(perPage).arg(shortest);

    // The span is the page area taken up by the column of labels, which starts at the top margin.
    const MarkSpan span = page_settings::MarkSpanOf(m, value(MarginGroup::TopMargin), value(MarginGroup::LabelSize));
    if (!fitsDown(span)) {
        return ResStr(SLabelsDoNotFitDown)
            .arg(perPage)
            .arg(value(MarginGroup::LabelSize))
            .arg(value(MarginGroup::TopMargin))
            .arg(millimetres(span.top), millimetres(span.bottom));
    }

    // The three widths across are turned into lengths here so that the fit check can add them to
    // the label widths.
    const Across across{Length::mm(value(MarginGroup::LeftMargin)), Length::mm(value(MarginGroup::RightMargin)),
                        Length::mm(value(MarginGroup::ColumnSpace))};
    // The frame lines lie inside the labels: a side margin of SheetEdge keeps them that far in.
    if (across.left < SheetEdge)
        return ResStr(SLeftMarginAtSheetEdge).arg(value(MarginGroup::LeftMargin)).arg(perPage);
    if (across.right < SheetEdge)
        return ResStr(SRightMarginAtSheetEdge).arg(value(MarginGroup::RightMargin)).arg(perPage);
    if (!fitsAcross(across)) {
        return ResStr(SLabelsDoNotFitAcross)
            .arg(perPage)
            .arg(int(std::ceil(LabelWidth.mm())))
            .arg(value(MarginGroup::LeftMargin))
            .arg(value(MarginGroup::RightMargin))
            .arg(value(MarginGroup::ColumnSpace))
            .arg(millimetres(columnWidth(across)));
    }
    // An empty text means that the group fits, and callers test it with isEmpty.
    return {};
}

void WriteMarginGroup(TdmDB& db, int labelsPerPage, const MarginGroup& group)
{
    // One key per field, in the order of the enum, from 0 up to FieldCount - 1.
    for (int field = 0; field < MarginGroup::FieldCount; ++field)
        db.WriteConfig(page_settings::KeyOf(labelsPerPage, MarginGroup::Field(field)), Value(group.values[size_t(field)]));
}
