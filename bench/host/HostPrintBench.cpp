// Times a host program written in C that loads libParvex.so and prints an XML job of 600 and of
// 6,000 labels (groups of six) through PrintXML to the cups-pdf queue of a private print
// scheduler (scripts/print-test-server.sh): the whole process, from its start until the call has
// handed the job to the queue and returned (import, layout, PDF, hand-over). In the same run,
// glabels-3-batch (an established label program, its comparison sheet and timing script in
// bench/glabels) makes the comparable sheet into a PDF file. Prints labels, pages,
// wall seconds, peak memory and the ratio for each.
//
//   bench_host                       600 and 6,000 labels (glabels at 6,000 takes minutes)
//   bench_host --skip-glabels-6000   the same without glabels at 6,000
//
// The scheduler's cups-pdf backend runs only as root: so does this benchmark.
#include "bench/BenchDataFolder.h"
#include "bench/BenchGlabels.h"
#include "bench/BenchXmlJob.h"
#include "store/udmDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cups/cups.h>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

const QString HostDir = QStringLiteral(PARVEX_BENCH_HOST_DIR);
const QString PdfQueue = QStringLiteral("ParvexPdf");
constexpr int Runs = 5;

struct Figures {
    double wallS = 0;
    int pages = 0;
    double peakMiB = 0;
    QString failure;  // what went wrong, empty when the run printed
};

// The private print scheduler, from the start of the benchmark to its end; CUPS_SERVER names it.
class PrintServer {
public:
    PrintServer() : dir_(QStringLiteral("/tmp/parvex-bench-print-%1").arg(QCoreApplication::applicationPid()))
    {
        QProcess start;
        start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start.start(QStringLiteral(PARVEX_PRINT_SERVER_SCRIPT), {QStringLiteral("start"), dir_, QStringLiteral(PARVEX_TEST_PPDS)});
        running_ = start.waitForFinished(60000) && start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
        qputenv("CUPS_SERVER", (dir_ + QStringLiteral("/cups.sock")).toLocal8Bit());
    }
    ~PrintServer()
    {
        QProcess::execute(QStringLiteral(PARVEX_PRINT_SERVER_SCRIPT), {QStringLiteral("stop"), dir_});
    }
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    bool running() const { return running_; }

    // Waits until the queue has printed every job, then the pages of what cups-pdf wrote, its
    // files removed; 0 when nothing came out within ten minutes.
    int printedPages() const
    {
        const QByteArray queue = PdfQueue.toUtf8();
        QElapsedTimer waited;
        waited.start();
        QDir out(dir_ + QStringLiteral("/pdf"));
        while (waited.elapsed() < 600000) {
            cups_job_t* jobs = nullptr;
            const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            // cups-pdf may still be renaming its output when the job leaves the queue.
            const QStringList files = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
            if (active == 0 && !files.isEmpty()) {
                int pages = 0;
                for (const QString& file : files) {
                    pages += pdfPages(out.filePath(file));
                    out.remove(file);
                }
                return pages;
            }
            QThread::msleep(100);
        }
        return 0;
    }

    static int pdfPages(const QString& path)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        info.waitForFinished(-1);
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
        return m.captured(1).toInt();
    }

private:
    QString dir_;
    bool running_ = false;
};

// The folders of a host: fresh database files, a host folder holding only the SQLite client, a
// runtime and a settings folder of its own; the printer setting names the PDF queue, without
// the preview. The host runs as one on a server does: no display, the system language English.
class HostSetting {
public:
    HostSetting()
    {
        if (!bench::useFreshDataFolder(common_, HostDir)
            || !QFile::copy(HostDir + QStringLiteral("libsqlite3.so.0"), hostFolder() + QStringLiteral("libsqlite3.so.0")))
            return;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            qunsetenv(name);
        qputenv("LANG", "C.UTF-8");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
        TdmDB db;
        db.OpenDatabase(hostFolder());
        db.WriteConfig(QStringLiteral("SelectedPrinter"), Value(PdfQueue));
        db.WriteConfig(QStringLiteral("ShowPreview"), Value(false));
        ready_ = true;
    }

    bool ready() const { return ready_; }
    QString hostFolder() const { return host_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir common_;
    QTemporaryDir host_;
    QTemporaryDir runtime_;
    QTemporaryDir settings_;
    bool ready_ = false;
};

// One run of the host printing the job in `jobFile`: wall time and peak memory of its process;
// what it writes goes to `log`.
Figures runHost(const HostSetting& host, const QString& jobFile, const QString& log)
{
    const QByteArray program = PARVEX_HOST_PROGRAM;
    const QByteArray library = PARVEX_LIBRARY_FILE;
    const QByteArray folder = host.hostFolder().toLocal8Bit();
    const QByteArray job = jobFile.toLocal8Bit();
    const QByteArray logFile = log.toLocal8Bit();
    char print[] = "print";
    char wholeLength[] = "-";
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(library.constData()), print,
                    const_cast<char*>(folder.constData()), wholeLength, const_cast<char*>(job.constData()), nullptr};
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, 1, logFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&output, 1, 2);

    Figures f;
    QElapsedTimer wall;
    wall.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &output, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&output);
    if (spawned != 0) {
        f.failure = QStringLiteral("cannot start %1").arg(QLatin1String(program));
        return f;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    f.wallS = double(wall.nsecsElapsed()) / 1e9;
    f.peakMiB = double(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        f.failure = QStringLiteral("the host ended with status %1").arg(status);
    return f;
}

Figures runGlabels(int labels, const QString& work)
{
    const bench::GlabelsRun run = bench::runGlabels(labels, work + QStringLiteral("/glabels"));
    Figures f;
    if (!run.read)
        f.failure = run.said;
    f.pages = run.pages;
    f.wallS = run.wallS;
    f.peakMiB = run.peakMiB;
    return f;
}

// The run of the median wall time.
Figures median(std::vector<Figures> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Figures& a, const Figures& b) { return a.wallS < b.wallS; });
    return runs[runs.size() / 2];
}

// One run of ours; the queue prints the job before anything else runs, so that runs do not
// overlap. Throws when nothing was printed.
Figures runOurs(const PrintServer& server, const HostSetting& host, const QString& jobFile, const QString& log)
{
    Figures f = runHost(host, jobFile, log);
    f.pages = server.printedPages();
    if (f.failure.isEmpty() && f.pages > 0)
        return f;
    QFile said(log);
    said.open(QIODevice::ReadOnly);
    throw std::runtime_error(QStringLiteral("Nothing printed. %1\n%2").arg(f.failure, QString::fromLocal8Bit(said.readAll())).toStdString());
}


void printTable(const PrintServer& server, const HostSetting& host, const QString& work, bool skipGlabels6000)
{
    std::printf("PrintXML of a host written in C, jobs in groups of six labels, to the cups-pdf queue %s until the\n"
                "call returns (import, layout, PDF, hand-over to the queue: the whole process), after a warm-up;\n"
                "glabels-3-batch making the comparable sheet into a PDF file; both in turn, in the same run, the\n"
                "median of %d runs (glabels at 6000 labels: one run):\n",
                qPrintable(PdfQueue), Runs);
    const QString log = work + QStringLiteral("/host.log");
    std::map<int, double> ours;
    for (const int labels : {600, 6000}) {
        const QString jobFile = work + QStringLiteral("/job%1.xml").arg(labels);
        QFile file(jobFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(bench::jobOf(labels)) < 0)
            throw std::runtime_error("cannot write the job file");
        file.close();

        const bool withGlabels = labels == 600 || !skipGlabels6000;
        runOurs(server, host, jobFile, log);  // warms the fonts and the file caches
        std::vector<Figures> parvexRuns, glabelsRuns;
        // Why the comparison could not run; our own runs go on without it.
        QString noGlabels;
        for (int run = 0; run < Runs; ++run) {
            parvexRuns.push_back(runOurs(server, host, jobFile, log));
            if (withGlabels && noGlabels.isEmpty() && (labels == 600 || run == 0)) {
                const Figures theirs = runGlabels(labels, work);
                if (theirs.failure.isEmpty())
                    glabelsRuns.push_back(theirs);
                else
                    noGlabels = theirs.failure;
            }
        }
        const Figures parvex = median(parvexRuns);
        ours[labels] = parvex.wallS;
        std::printf("  %5d labels: Parvex          %8.2f s, %4d pages printed, peak %7.1f MiB\n", labels, parvex.wallS,
                    parvex.pages, parvex.peakMiB);
        if (!withGlabels) {
            std::printf("                 glabels-3-batch  skipped (--skip-glabels-6000)\n");
        } else if (!noGlabels.isEmpty()) {
            std::printf("                 glabels-3-batch  no comparison, %s\n", qPrintable(noGlabels));
        } else {
            const Figures theirs = median(glabelsRuns);
            std::printf("                 glabels-3-batch %8.2f s, %4d pages,         peak %7.1f MiB\n", theirs.wallS,
                        theirs.pages, theirs.peakMiB);
            std::printf("                 ratio glabels / Parvex: %.1f\n", theirs.wallS / parvex.wallS);
        }
        std::fflush(stdout);
    }
    std::printf("  Parvex, 6000 labels against 600: %.1f times the time (proportional: 10)\n", ours[6000] / ours[600]);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool skipGlabels6000 = app.arguments().contains(QStringLiteral("--skip-glabels-6000"));

    const PrintServer server;
    if (!server.running()) {
        std::fprintf(stderr, "The print scheduler did not start (it needs root).\n");
        return 1;
    }
    const HostSetting host;
    const QTemporaryDir work;
    if (!host.ready() || !work.isValid())
        return 1;
    try {
        printTable(server, host, work.path(), skipGlabels6000);
    } catch (const std::exception& failure) {
        // The scheduler is stopped on the way out.
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
