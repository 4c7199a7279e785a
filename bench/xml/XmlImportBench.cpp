// Prints how long the import of an XML job takes for 100, 1,000 and 6,000 labels in groups of six,
// and what parts of its work cost done alone or in other ways than the import's. The cost must
// grow in proportion to the labels: 6,000 labels within twelve times the time of 1,000. A group's
// size must not cost more than its labels: one LABEL of 9,999 labels within twice the time of
// 9,996 labels in groups of six, imported and printed up to the print system (here one that is not
// there, so that no page is made).
#include "library/XmlJobDocument.h"
#include "library/uXMLData.h"

#include "platform/MessageBox.h"
#include "store/udmDB.h"

#include "bench/BenchDataModule.h"
#include "bench/BenchTiming.h"
#include "bench/BenchXmlJob.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

using bench::bestOf;
using bench::jobOf;
using bench::LabelsPerGroup;
using bench::milliseconds;
using bench::Repeats;

const QString HostDir = QStringLiteral(PARVEX_BENCH_HOST_DIR);

void emptySheet(TdmDB& db)
{
    db.ClearLabels();
    db.ClearGroupData();
    db.ExecSQL(QStringLiteral("delete from recent"), {});
}

double importJob(TdmDB& db, const QByteArray& job)
{
    return bestOf([&] { emptySheet(db); }, [&] {
        if (!TPvXMLData::ImportXML(job.constData(), int32_t(job.size())))
            std::fprintf(stderr, "the import failed\n");
    });
}

// The silent print of a job as a host's call makes it, up to the print system, which does not
// answer: the import, then the print command's piece numbers and barcode texts and the layout's
// start. Its box is counted, not shown.
double printUpToThePrintSystem(TdmDB& db, const QByteArray& job, int& boxes)
{
    platform::setMessageBoxHandler([&boxes](const platform::MessageBoxRequest&) {
        ++boxes;
        return int(platform::mrOk);
    });
    const double ms = bestOf([&] { emptySheet(db); }, [&] { TPvXMLData::PrintJob(job.constData(), int32_t(job.size())); });
    platform::setMessageBoxHandler({});
    return ms;
}

// The job parsed and its LABELs read, nothing written.
double parseOnly(const QByteArray& job)
{
    return bestOf([] {}, [&] {
        QDomDocument document = ParseJobDocument(job);
        TXmlLabel label;
        while (TPvXMLData::ReadNextLabel(document, label)) {
        }
    });
}

// The recent entry of each group alone: a transaction of five statements each.
double recentEntries(TdmDB& db, int groups)
{
    return bestOf([&] { emptySheet(db); }, [&] {
        for (int g = 0; g < groups; ++g)
            db.UpdateRecent(QStringLiteral("British Airways"), QStringLiteral("125-%1").arg(10000000 + g), QStringLiteral("H"),
                            QStringLiteral("BUD"), QStringLiteral("VIE"), 6, 0, 1, 6, true, false);
    });
}

// `statements` one-row inserts into the label table, each its own commit or all in one
// transaction: what the commits of the import's statements cost.
double oneRowInserts(TdmDB& db, int statements, bool oneTransaction)
{
    return bestOf([&] { emptySheet(db); }, [&] {
        std::optional<platform::db::Transaction> transaction;
        if (oneTransaction)
            transaction.emplace(db.DBConnection);
        for (int i = 1; i <= statements; ++i)
            db.ExecSQL(QStringLiteral("insert into labels (REORDER,AWB) values (:r,'125-1')"), {Value(i)});
        if (transaction)
            transaction->commit();
    });
}

// The same groups placed the other way, with ExpandGroup after each label row as data entry
// does it: it reads the whole sheet into the label query again for every group.
double withExpandGroup(TdmDB& db, int groups)
{
    return bestOf([&] { emptySheet(db); db.qryLabels.close(); db.qryLabels.open(); }, [&] {
        for (int g = 0; g < groups; ++g) {
            const int slot = g * LabelsPerGroup + 1;
            db.ExecSQL(QStringLiteral("insert into labels (REORDER,LabGroup,AWB,DESTINAT,TOTALPCS) values (:r,:g,'125-1','BUD',6)"),
                       {Value(slot), Value(g + 1)});
            db.ExpandGroup(slot, LabelsPerGroup - 1);
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A print system that is not there: the silent print stops where it would reach it.
    qputenv("CUPS_SERVER", "/nonexistent/parvex-bench/cups.sock");
    QApplication app(argc, argv);
    bench::BenchDataModule module(HostDir);
    if (!module.ready())
        return 1;
    TdmDB& db = module.db();

    std::printf("XML job import, groups of %d labels, best of %d:\n", LabelsPerGroup, Repeats);
    std::map<int, double> times;
    for (int labels : {100, 1000, 6000}) {
        const QByteArray job = jobOf(labels);
        const int groups = (labels + LabelsPerGroup - 1) / LabelsPerGroup;
        times[labels] = importJob(db, job);
        std::printf("  %5d labels (%4d groups, %7lld bytes): %8.2f ms  (%.1f us a label)\n", labels, groups,
                    static_cast<long long>(job.size()), times[labels], times[labels] * 1000 / labels);
    }
    std::printf("  ratio 6000/1000 labels: %.1f (proportional: 6.0; required: at most 12)\n", times[6000] / times[1000]);

    std::printf("One big group against many small ones, best of %d (ms):\n", Repeats);
    std::printf("  %-32s %10s %28s\n", "", "import", "import and print (no queue)");
    struct Job {
        const char* name;
        QByteArray text;
        double import = 0, print = 0;
    };
    Job jobs[] = {{"9996 labels in 1666 groups of 6", jobOf(9996)},
                  {"9999 labels in one group", jobOf(9999, 9999)},
                  {"3333 labels in one group", jobOf(3333, 3333)}};
    int boxes = 0;
    for (Job& job : jobs) {
        job.import = importJob(db, job.text);
        job.print = printUpToThePrintSystem(db, job.text, boxes);
        std::printf("  %-32s %10.2f %28.2f\n", job.name, job.import, job.print);
    }
    std::printf("  ratio one group/groups of 6:   import %.1f, print %.1f (required: at most 2)\n",
                jobs[1].import / jobs[0].import, jobs[1].print / jobs[0].print);
    std::printf("  ratio one group of 9999/3333:  import %.1f, print %.1f (proportional: 3.0)\n",
                jobs[1].import / jobs[2].import, jobs[1].print / jobs[2].print);
    std::printf("  (%d boxes of the print system that does not answer, one a print)\n", boxes);

    // Not shares of the import's time: some of them do its work the ways the import avoids.
    std::printf("Parts of the work of 6000 labels (1000 groups), done alone or in other ways than the import's:\n");
    const QByteArray big = jobOf(6000);
    std::printf("  parsing the job and reading its LABELs once:          %8.2f ms\n", parseOnly(big));
    std::printf("  the 1000 recent entries, each in a commit of its own: %8.2f ms  (the import writes them in its one commit)\n",
                recentEntries(db, 1000));
    std::printf("  3000 one-row inserts, each in a commit of its own:    %8.2f ms  (as many as the import's inserts of label rows,\n"
                "                                                                     group rows and copies for 1000 groups, all in its one commit)\n",
                oneRowInserts(db, 3000, false));
    std::printf("  the same 3000 inserts in one commit:                  %8.2f ms\n", oneRowInserts(db, 3000, true));
    std::printf("For comparison, the groups placed with ExpandGroup:\n");
    for (int groups : {167, 1000})
        std::printf("  %4d groups: %8.2f ms\n", groups, withExpandGroup(db, groups));

    return 0;
}
