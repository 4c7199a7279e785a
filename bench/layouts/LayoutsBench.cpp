// Prints sheets of air cargo labels six a page into a PDF file through the standard layout, and
// times the same number of labels printed by glabels-3-batch (an established label program, its
// comparison sheet and timing script in bench/glabels), whole process against
// whole process in the same run. Prints the time per page, the peak memory, where our time goes
// and the ratio.
//
//   bench_layouts                       the table for 600 and 6,000 labels (glabels at 6,000 takes minutes)
//   bench_layouts --skip-glabels-6000   the same without glabels at 6,000
//   bench_layouts one LABELS OUT        one run of ours: fill the sheet, print it to OUT (a PDF)
#include "bench/BenchDataFolder.h"
#include "bench/BenchGlabels.h"
#include "layouts/ufrmQrAWB_6.h"
#include "store/udmDB.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

const QString HostDir = QStringLiteral(PARVEX_BENCH_HOST_DIR);

double peakRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Groups of six AWB labels, numbered, with their barcode texts, as the print command leaves them.
void fillSheet(TdmDB& db, int labels)
{
    db.ClearLabels();
    db.ClearGroupData();
    db.ExecSQL(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :labels) "
                   "INSERT INTO labels (REORDER,LabGroup,AIRLINE,AWB,DESTINAT,FTRANSPNT,TOTALPCS,HAWB,HAWBPCS,BARLABEL,LABELCOUNT) "
                   "SELECT i, (i - 1) / 6 + 1, 'TEST AIRLINES', printf('125-%08d', (i - 1) / 6 + 1), 'BUD', 'VIE', 6, '', 0, "
                   "printf('125%08d0%04d', (i - 1) / 6 + 1, (i - 1) % 6 + 1), (i - 1) % 6 + 1 FROM n"),
               {Value(labels)});
    db.ExecSQL(QStringLiteral("INSERT INTO groupdata (gdAzon,gdCount,gdStart,gdCounted,gdHAWB) "
                              "SELECT DISTINCT LabGroup, 6, 1, 1, 0 FROM labels"),
               {});
}

int runOne(int labels, const QString& out)
{
    QTemporaryDir common;
    if (!bench::useFreshDataFolder(common, HostDir))
        return 1;
    QElapsedTimer phase;
    phase.start();
    TdmDB db;
    dmDB = &db;
    db.OpenDatabase(HostDir);
    const double openMs = phase.nsecsElapsed() / 1e6;
    phase.restart();
    fillSheet(db, labels);
    const double fillMs = phase.nsecsElapsed() / 1e6;
    phase.restart();
    const auto view = db.OpenQuery(QStringLiteral("select * from v_6PageLabelToPrint order by OrderToPage"), {});
    const double viewMs = phase.nsecsElapsed() / 1e6;
    phase.restart();
    const auto layout = TfrmQrParent::New<TfrmQrAWB_6>(view.get());
    layout->ApplyPageMargins();
    const int pages = layout->QRepLabel.savePdf(out);
    const double renderMs = phase.nsecsElapsed() / 1e6;
    std::printf("pages=%d open_ms=%.1f fill_ms=%.1f view_ms=%.1f render_pdf_ms=%.1f peak_rss_mib=%.1f\n", pages, openMs,
                fillMs, viewMs, renderMs, peakRssMiB());
    dmDB = nullptr;
    return 0;
}

struct Figures {
    double wallS = 0;
    int pages = 0;
    double peakMiB = 0;
    QString detail;
    bool ran = true;  // false: the figures are missing, and `detail` says why
};

Figures runOurs(int labels, const QString& work)
{
    QProcess child;
    QElapsedTimer wall;
    wall.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("one"), QString::number(labels), work + QStringLiteral("/ours%1.pdf").arg(labels)});
    child.waitForFinished(-1);
    Figures f;
    f.wallS = wall.nsecsElapsed() / 1e9;
    f.detail = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const auto m = QRegularExpression(QStringLiteral("pages=(\\d+).*peak_rss_mib=([\\d.]+)")).match(f.detail);
    f.pages = m.captured(1).toInt();
    f.peakMiB = m.captured(2).toDouble();
    return f;
}

Figures runGlabels(int labels, const QString& work)
{
    const bench::GlabelsRun run = bench::runGlabels(labels, work + QStringLiteral("/glabels"));
    Figures f;
    f.detail = run.said;
    f.ran = run.read;
    f.pages = run.pages;
    f.wallS = run.wallS;
    f.peakMiB = run.peakMiB;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("one"))
        return runOne(QString::fromLatin1(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    const bool skipGlabels6000 = app.arguments().contains(QStringLiteral("--skip-glabels-6000"));

    QTemporaryDir work;
    std::printf("Six-a-page sheets to PDF, whole process against whole process:\n");
    for (const int labels : {600, 6000}) {
        runOurs(labels, work.path());  // warm-up: fonts and file caches
        const Figures ours = runOurs(labels, work.path());
        const bool withGlabels = labels == 600 || !skipGlabels6000;
        const Figures theirs = withGlabels ? runGlabels(labels, work.path()) : Figures{};
        std::printf("  %5d labels: Parvex %6.2f s, %3d pages, %6.2f ms a page, peak %6.1f MiB\n", labels, ours.wallS,
                    ours.pages, ours.wallS * 1000 / std::max(1, ours.pages), ours.peakMiB);
        std::printf("                 where our time goes: %s\n", qPrintable(ours.detail));
        if (!withGlabels) {
            std::printf("                 glabels-3-batch: skipped (--skip-glabels-6000)\n");
        } else if (!theirs.ran) {
            std::printf("                 glabels-3-batch: no comparison, %s\n", qPrintable(theirs.detail));
        } else {
            std::printf("                 glabels-3-batch %8.2f s, %3d pages, peak %6.0f MiB\n", theirs.wallS, theirs.pages,
                        theirs.peakMiB);
            std::printf("                 ratio glabels / Parvex: %.1f\n", theirs.wallS / ours.wallS);
        }
        std::fflush(stdout);
    }
    return 0;
}
