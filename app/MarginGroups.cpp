#include "app/MarginGroups.h"

#include "store/udmDB.h"

namespace {

constexpr std::array<const char*, MarginGroup::FieldCount> KeySuffixes{
    "TopMargin", "BottomMargin", "LeftMargin", "RightMargin", "LabelSize", "ColumnSpace"};

// The dialog's own defaults; the layouts read a missing label length as 0 instead.
constexpr MarginGroup SixDefaults{{5, 0, 7, 5, 99, 6}};
constexpr MarginGroup FourDefaults{{5, 0, 7, 5, 148, 6}};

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

void WriteMarginGroup(TdmDB& db, int labelsPerPage, const MarginGroup& group)
{
    for (int field = 0; field < MarginGroup::FieldCount; ++field)
        db.WriteConfig(keyOf(labelsPerPage, field), Value(group.values[size_t(field)]));
}
