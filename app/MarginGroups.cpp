#include "app/MarginGroups.h"

#include "layouts/LayoutMeasures.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <cmath>

namespace {

constexpr std::array<const char*, MarginGroup::FieldCount> KeySuffixes{
    "TopMargin", "BottomMargin", "LeftMargin", "RightMargin", "LabelSize", "ColumnSpace"};

// The dialog's own defaults; the layouts read a missing label length as 0 instead. Both fit on
// the sheet with the standard and the forwarder's layout.
constexpr MarginGroup SixDefaults{{5, 0, 7, 5, 98, 6}};
constexpr MarginGroup FourDefaults{{5, 0, 7, 5, 146, 6}};

bool isFour(int labelsPerPage)
{
    return labelsPerPage == 4;
}

QString keyOf(int labelsPerPage, int field)
{
    return QLatin1String(isFour(labelsPerPage) ? "L4_" : "L6_") + QLatin1String(KeySuffixes[size_t(field)]);
}

} // namespace

int LabelSizeMaximum(int labelsPerPage)
{
    return isFour(labelsPerPage) ? 180 : 120;
}

MarginGroup ReadMarginGroup(TdmDB& db, int labelsPerPage)
{
    const MarginGroup& defaults = isFour(labelsPerPage) ? FourDefaults : SixDefaults;
    MarginGroup group;
    for (int field = 0; field < MarginGroup::FieldCount; ++field)
        group.values[size_t(field)] = db.ReadConfig(keyOf(labelsPerPage, field), Value(defaults.values[size_t(field)])).toInt();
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
        db.WriteConfig(keyOf(labelsPerPage, field), Value(group.values[size_t(field)]));
}
