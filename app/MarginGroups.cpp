#include "app/MarginGroups.h"

#include "layouts/LayoutMeasures.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <cmath>

namespace {

bool isFour(int labelsPerPage)
{
    return labelsPerPage == 4;
}

} // namespace

MarginGroup ReadMarginGroup(TdmDB& db, int labelsPerPage, bool forwarder)
{
    using namespace page_settings;
    MarginGroup group;
    bool asDesigned = false;
    for (int index = 0; index < FieldCount; ++index) {
        const auto field = Field(index);
        const std::optional<double> held = Held(db.ReadConfig(KeyOf(labelsPerPage, field), Value()), labelsPerPage, field);
        asDesigned = asDesigned || (field == LabelSize && held && *held == 0);
        group.values[size_t(index)] = held ? int(std::lround(*held)) : DialogDefaultOf(labelsPerPage, field);
    }
    // A label length of 0 prints the label as designed where that fits below the top margin, else
    // as long as fits. The edit cannot show 0 (it would take it as its shortest length, and a save
    // would store that): it shows the length that prints the same, which a save accepts. Where no
    // length fits, the top margin must change, and the save says so.
    if (asDesigned) {
        const label_fit::LabelMeasures m = LayoutMeasures(labelsPerPage, forwarder);
        const label_fit::Length top = label_fit::Length::mm(group.values[TopMargin]);
        group.values[LabelSize] = label_fit::fittingLabelSize(m, top, 0).value_or(int(std::lround(m.nominalMm)));
    }
    return group;
}

QString WhyMarginsDoNotFit(const MarginGroup& group, int labelsPerPage, bool forwarder)
{
    using namespace label_fit;
    const auto value = [&](MarginGroup::Field field) { return group.values[size_t(field)]; };
    const int perPage = isFour(labelsPerPage) ? 4 : 6;
    const LabelMeasures m = LayoutMeasures(perPage, forwarder);

    const int shortest = shortestLabelSize(m);
    if (value(MarginGroup::LabelSize) < shortest)
        return ResStr(SLabelLengthTooShort).arg(perPage).arg(shortest);

    const MarkSpan span = markSpan(m, Length::mm(value(MarginGroup::TopMargin)), labelHeightFor(m, value(MarginGroup::LabelSize)));
    if (!fitsDown(span)) {
        return ResStr(SLabelsDoNotFitDown)
            .arg(perPage)
            .arg(value(MarginGroup::LabelSize))
            .arg(value(MarginGroup::TopMargin))
            .arg(millimetres(span.top), millimetres(span.bottom));
    }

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
    return {};
}

void WriteMarginGroup(TdmDB& db, int labelsPerPage, const MarginGroup& group)
{
    for (int field = 0; field < MarginGroup::FieldCount; ++field)
        db.WriteConfig(page_settings::KeyOf(labelsPerPage, MarginGroup::Field(field)), Value(group.values[size_t(field)]));
}
