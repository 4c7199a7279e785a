// Prints what the operator window's sheet costs with the slots of a large job (6,000 slots,
// 1,000 pages of six) and with a tenth of them: the refresh that rebuilds every tile from the
// label table, the same when every slot has to be renumbered, showing another page, and showing
// a slot in the entry fields (which colours every tile). Targets on this machine: a refresh of
// 6,000 slots under one second, a page under 50 ms, each cost in proportion to the slots.
#include "app/Main.h"

#include "controls/uScrollImages.h"
#include "store/udmDB.h"

#include "bench/BenchDataModule.h"
#include "bench/BenchTiming.h"

#include <QApplication>
#include <QSpinBox>
#include <cstdio>

namespace {

using bench::bestOf;
using bench::Repeats;

const QString HostDir = QStringLiteral(PARVEX_BENCH_HOST_DIR);
constexpr int PerPage = 6;

// A sheet of that many slots: groups of six labels with an empty slot after every fifth group.
void writeSheet(TdmDB& db, int slotCount)
{
    db.ClearLabels();
    db.ClearGroupData();
    db.ExecSQL(QStringLiteral(
                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < :count) "
                   "insert into labels (REORDER, LabGroup, AIRLINE, AWB, DESTINAT, FTRANSPNT, TOTALPCS, HAWB, HAWBPCS, LABELCOUNT) "
                   "select i, case when i % 31 = 0 then null else (i - 1) / 6 + 1 end, 'British Airways', "
                   "case when i % 31 = 0 then '' else '125-' || (10000000 + (i - 1) / 6) end, 'BUD', 'VIE', "
                   "case when i % 31 = 0 then 0 else 6 end, '', 0, 0 from n"),
               {Value(slotCount)});
    db.ExecSQL(QStringLiteral("insert into groupdata (gdAzon, gdCount, gdStart, gdCounted, gdHAWB) "
                              "select distinct LabGroup, 6, 1, 1, 0 from labels where LabGroup is not null"),
               {});
}

void paint()
{
    QCoreApplication::processEvents();
}

struct Figures {
    double refresh = 0, refreshRenumbered = 0, page = 0, pagePainted = 0, showSlot = 0;
};

Figures measure(TdmDB& db, TF_Main& window, int slotCount)
{
    Figures f;
    writeSheet(db, slotCount);
    window.RefreshView();
    paint();
    // Each timed from a window whose events have been handled, as between two actions of an
    // operator, up to the end of the events the action posts (the tiles' layout and painting).
    f.refresh = bestOf(paint, [&] { window.RefreshLabels(true, true); paint(); });
    // Every slot out of place: numbered from 2 up.
    f.refreshRenumbered = bestOf([&] { db.ExecuteDirect(QStringLiteral("update labels set reorder = reorder + 1")); paint(); },
                                 [&] { window.RefreshLabels(true, true); paint(); });
    const int pages = window.seLabelsPage->maximum();
    int page = 1;
    const auto nextPage = [&] { page = (page + pages / 3) % pages + 1; paint(); };
    f.page = bestOf(nextPage, [&] { window.seLabelsPage->setValue(page); });
    f.pagePainted = bestOf(nextPage, [&] { window.seLabelsPage->setValue(page); paint(); });
    int slot = 1;
    f.showSlot = bestOf([&] { slot = (slot + 997) % slotCount + 1; paint(); },
                        [&] { window.sciLabels->SelectIndex(window.sciLabels->IndexOfId(slot)); paint(); });
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BenchDataModule module(HostDir);
    if (!module.ready())
        return 1;
    TdmDB& db = module.db();
    db.WriteConfig(QStringLiteral("LabelsPerPage"), Value(PerPage));

    {
        TF_Main window;
        window.InitMainForm();
        window.show();
        paint();

        std::printf("Sheet of the operator window, %d slots a page (%s platform), best of %d (ms):\n", PerPage,
                    qPrintable(QGuiApplication::platformName()), Repeats);
        std::printf("  %6s %10s %20s %10s %17s %11s\n", "slots", "refresh", "refresh, renumbered", "page", "page + paint",
                    "show slot");
        const int sizes[] = {600, 6000};
        Figures figures[2];
        for (int i = 0; i < 2; ++i) {
            figures[i] = measure(db, window, sizes[i]);
            const Figures& f = figures[i];
            std::printf("  %6d %10.2f %20.2f %10.3f %17.3f %11.2f\n", sizes[i], f.refresh, f.refreshRenumbered, f.page,
                        f.pagePainted, f.showSlot);
        }
        const Figures& a = figures[0];
        const Figures& b = figures[1];
        std::printf("  ratio 6000/600: refresh %.1f, renumbered %.1f, page %.1f, show slot %.1f (proportional: 10)\n",
                    b.refresh / a.refresh, b.refreshRenumbered / a.refreshRenumbered, b.page / a.page,
                    b.showSlot / a.showSlot);
    }
    return 0;
}
