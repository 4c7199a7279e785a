// Prints how long the label list operations take as the sheet grows. Expanding groups one after
// the other, as an imported job does, must cost time in proportion to the labels written: ten
// times the groups, about ten times the time. An edit through a query of a few labels must cost
// what it costs on a small sheet, however large the label table.
#include "store/udmDB.h"

#include "bench/BenchDataFolder.h"
#include "bench/BenchTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using bench::bestOf;
using bench::milliseconds;
using bench::Repeats;

const QString HostDir = QStringLiteral(PARVEX_BENCH_HOST_DIR);
constexpr int LabelsPerGroup = 6;

// Writes the first label of a group through the label query, as the job import does.
void writeGroupSource(TdmDB& db, int slot, int group)
{
    db.qryLabels.append();
    db.qryLabels.setField(QStringLiteral("REORDER"), Value(slot));
    db.qryLabels.setField(QStringLiteral("LabGroup"), Value(group));
    db.qryLabels.setField(QStringLiteral("AIRLINE"), Value("Airline"));
    db.qryLabels.setField(QStringLiteral("AWB"), Value("123-45678901"));
    db.qryLabels.setField(QStringLiteral("DESTINAT"), Value("BUD"));
    db.qryLabels.setField(QStringLiteral("FTRANSPNT"), Value("VIE"));
    db.qryLabels.setField(QStringLiteral("TOTALPCS"), Value(LabelsPerGroup));
    db.qryLabels.setField(QStringLiteral("HAWB"), Value(""));
    db.qryLabels.setField(QStringLiteral("HAWBPCS"), Value(0));
    db.qryLabels.post();
}

void emptySheet(TdmDB& db)
{
    db.ClearLabels();
    db.qryLabels.close();
    db.qryLabels.open();
}

// Groups of six expanded one after the other into an empty sheet; only ExpandGroup is timed.
// `perGroup` receives the time of each group of the best run.
double expandGroupsIntoEmptySheet(TdmDB& db, int groups, std::vector<double>* perGroup = nullptr)
{
    double best = 1e300;
    for (int i = 0; i < Repeats; ++i) {
        emptySheet(db);
        std::vector<double> times;
        QElapsedTimer timer;
        for (int g = 0; g < groups; ++g) {
            const int slot = g * LabelsPerGroup + 1;
            writeGroupSource(db, slot, g + 1);
            timer.start();
            db.ExpandGroup(slot, LabelsPerGroup - 1);
            times.push_back(milliseconds(timer));
        }
        const double total = std::accumulate(times.begin(), times.end(), 0.0);
        if (total < best) {
            best = total;
            if (perGroup)
                *perGroup = times;
        }
    }
    return best;
}

// One group of six expanded in the middle of a sheet of `slotCount` slots, over empty slots or labels.
double expandOneGroupInSheet(TdmDB& db, int slotCount, bool labelsInTheWay)
{
    return bench::bestOfTimed([&] {
        emptySheet(db);
        db.AddEmptyLabels(slotCount);
        if (labelsInTheWay)
            db.ExecSQL(QStringLiteral("update labels set AWB='999-00000000', TOTALPCS=1 where REORDER>:r"), {Value(slotCount / 2)});
        db.ExecSQL(QStringLiteral("update labels set AWB='123-45678901', LabGroup=1, TOTALPCS=6 where REORDER=:r"), {Value(slotCount / 2)});
        db.qryLabels.refresh();
    }, [&] {
        QElapsedTimer timer;
        timer.start();
        db.ExpandGroup(slotCount / 2, LabelsPerGroup - 1);
        return milliseconds(timer);
    });
}

double addEmptyLabels(TdmDB& db, int sheet, int added)
{
    return bench::bestOfTimed([&] { emptySheet(db); db.AddEmptyLabels(sheet); }, [&] {
        QElapsedTimer timer;
        timer.start();
        db.AddEmptyLabels(added);
        return milliseconds(timer);
    });
}

// The first edit of a label through a freshly opened query of the 10 labels of one group, on a
// sheet of `slotCount` labels in groups of 10; only the edit and its post are timed.
double editOneOfTenLabels(TdmDB& db, int slotCount)
{
    constexpr int GroupSize = 10;
    emptySheet(db);
    db.ExecSQL(QStringLiteral("with recursive slot(n) as (select 1 union all select n+1 from slot where n<:count) "
                              "insert into labels (REORDER, LabGroup, AIRLINE, AWB, TOTALPCS, HAWB, HAWBPCS) "
                              "select n, (n-1)/%1+1, 'Airline', '123-45678901', %1, '', 0 from slot").arg(GroupSize),
               {Value(slotCount)});
    const Value middleGroup(slotCount / GroupSize / 2);
    int edits = 0;
    std::unique_ptr<Query> group;
    const double best = bench::bestOfTimed(
        [&] { group = db.OpenQuery(QStringLiteral("select * from labels where LabGroup=:g order by REORDER"), {middleGroup}); },
        [&] {
            QElapsedTimer timer;
            timer.start();
            group->last();
            group->edit();
            group->setField(QStringLiteral("DESTINAT"), Value(QStringLiteral("E%1").arg(++edits)));
            group->post();
            return milliseconds(timer);
        });
    if (group->recordCount() != GroupSize)
        std::fprintf(stderr, "the group holds %d labels, not %d\n", group->recordCount(), GroupSize);
    group.reset();
    emptySheet(db);
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir common;
    if (!bench::useFreshDataFolder(common, HostDir))
        return 1;
    TdmDB db;
    dmDB = &db;
    db.OpenDatabase(HostDir);

    std::printf("ExpandGroup, groups of %d expanded one after the other into an empty sheet (best of %d):\n",
                LabelsPerGroup, Repeats);
    const double hundred = expandGroupsIntoEmptySheet(db, 100);
    std::vector<double> perGroup;
    const double thousand = expandGroupsIntoEmptySheet(db, 1000, &perGroup);
    for (auto [groups, ms] : {std::pair{100, hundred}, std::pair{1000, thousand}})
        std::printf("  %5d groups (%5d copies written): %8.2f ms  (%.1f us a copy)\n", groups, groups * (LabelsPerGroup - 1),
                    ms, ms * 1000 / (groups * (LabelsPerGroup - 1)));
    std::printf("  ratio 1000/100 groups: %.1f\n", thousand / hundred);
    // Within the run of 1000: a group placed on a full sheet costs what one on an empty sheet does.
    const double firstHundred = std::accumulate(perGroup.begin(), perGroup.begin() + 100, 0.0);
    const double lastHundred = std::accumulate(perGroup.end() - 100, perGroup.end(), 0.0);
    std::printf("  of those 1000: groups 1-100 %.2f ms, groups 901-1000 %.2f ms\n", firstHundred, lastHundred);

    std::printf("ExpandGroup, one group of %d in the middle of a sheet:\n", LabelsPerGroup);
    for (int slotCount : {600, 6000}) {
        std::printf("  %5d slots, empty slots in the way:  %8.2f ms\n", slotCount, expandOneGroupInSheet(db, slotCount, false));
        std::printf("  %5d slots, labels in the way:       %8.2f ms\n", slotCount, expandOneGroupInSheet(db, slotCount, true));
    }

    // What ExpandGroup pays once when it must read the sheet again (rows deleted or moved).
    const double refresh = bench::bestOfTimed([&] { emptySheet(db); db.AddEmptyLabels(6000); }, [&] {
        QElapsedTimer timer;
        timer.start();
        db.qryLabels.refresh();
        return milliseconds(timer);
    });
    std::printf("  for comparison, one refresh of the label query on 6000 slots: %.2f ms\n", refresh);

    std::printf("AddEmptyLabels:\n");
    for (auto [sheet, added] : {std::pair{0, 600}, std::pair{0, 6000}, std::pair{6000, 6}, std::pair{6000, 6000}})
        std::printf("  %5d slots onto a sheet of %5d: %8.2f ms\n", added, sheet, addEmptyLabels(db, sheet, added));

    std::printf("One edit through a query of the 10 labels of a group, first after opening it:\n");
    for (int slotCount : {1000, 400000})
        std::printf("  sheet of %6d labels: %8.3f ms\n", slotCount, editOneOfTenLabels(db, slotCount));

    dmDB = nullptr;
    return 0;
}
