// Printing an XML job without the operator window, as a host program written in C does it: the
// job's labels come out of the stored printer (the test scheduler's PDF queue), and their barcodes
// read back with an independent decoder; a job with nothing to print, or one that cannot be read,
// prints nothing and says why, and so does one whose print system does not answer.
#include "XmlJobFixture.h"

#include "support/ExternalTools.h"
#include "support/PrintQueues.h"
#include "support/SilentPrintServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

class XmlPrintTest : public LibraryFixture {
protected:
    XmlPrintTest()
    {
        setLanguageOf(hostProgram(), QStringLiteral("DLL"));
        withDatabase([](TdmDB& db) {
            db.WriteConfig(QStringLiteral("SelectedPrinter"), Value(test_queues::pdf));
            db.WriteConfig(QStringLiteral("ShowPreview"), Value(false));
        });
    }

    // The job as a file in the host folder, for the host program to read.
    QString writeJobFile(const QByteArray& job) const
    {
        const QString jobFile = hostFolder() + QStringLiteral("job.xml");
        QFile file(jobFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(job) != job.size())
            throw std::runtime_error("cannot write the job file");
        return jobFile;
    }

    // Prints the job through the host program and reads back the barcodes of every printed page
    // (one list a page); the host's boxes go to `boxes`.
    std::vector<QStringList> printJob(const QByteArray& job, QList<QByteArray>& boxes)
    {
        const QString jobFile = writeJobFile(job);
        const QTemporaryDir dir;
        const QStringList rendered = printLabelSheet(
            [&] {
                const HostRun run = runHost({QStringLiteral("print"), hostFolder(), QStringLiteral("-"), jobFile});
                EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
                boxes = boxLines(run.err);
            },
            dir.path(), 200);
        std::vector<QStringList> pages;
        for (const QString& page : rendered)
            pages.push_back(sortedBarcodesOn(page));
        return pages;
    }
};

} // namespace

TEST_F(XmlPrintTest, AJobPrintsItsLabelsOnTheStoredPrinterFourOrSixAPage)
{
    const QByteArray job = jobOf(labelElement({{"AWB", "125-12345675"}, {"DEST", "BUD"}, {"TOTALPCS", "6"}})
                                 + labelElement({{"AWB", "020-11111111"}, {"DEST", "VIE"}, {"TOTALPCS", "1"},
                                                 {"NOSEQNUM", "1"}}));
    const QStringList numbered{"1251234567500001", "1251234567500002", "1251234567500003",
                               "1251234567500004", "1251234567500005", "1251234567500006"};
    const QString unnumbered = QStringLiteral("0201111111100000");
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        withDatabase([&](TdmDB& db) { db.WriteConfig(QStringLiteral("LabelsPerPage"), Value(perPage)); });
        QList<QByteArray> boxes;
        const std::vector<QStringList> pages = printJob(job, boxes);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        // Seven labels: two pages either way, the second padded with blank slots. (The codes are
        // all different: the decoder reports a code once per page.)
        ASSERT_EQ(pages.size(), 2u);
        QStringList all = pages[0] + pages[1];
        all.sort();
        EXPECT_EQ(all, QStringList(QStringList{unnumbered} + numbered)) << all.join(' ').toStdString();
        EXPECT_EQ(pages[0].size(), perPage);
    }
}

TEST_F(XmlPrintTest, AJobWithNothingToPrintOrThatCannotBeReadPrintsNothingAndSaysWhy)
{
    const struct {
        const char* what;
        QByteArray job;
        QByteArray box;
    } cases[] = {
        {"a first LABEL without an AWB", jobOf(labelElement({{"DEST", "BUD"}, {"TOTALPCS", "1"}})),
         "Information: There is no label to print."},
        {"no LABEL", jobOf("<HEADER>x</HEADER>"), "Information: There is no label to print."},
        {"a document element without children", "<PVJOB/>", "Information: There is no label to print."},
        {"text that is not XML", "<JOB><LABEL><AWB>125-12345675</AWB>", "Last input xml file location: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> boxes;
        EXPECT_TRUE(printJob(c.job, boxes).empty());
        ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
        EXPECT_TRUE(boxes[0].contains(c.box)) << boxes[0].toStdString();
    }
}

// A scheduler that has stopped (or hangs) still lets the kernel take connections, and then never
// answers; one that is not running leaves nothing where it listened. Either way the print ends
// within the answer time that a call has for the print system, with one box that says the print
// system does not answer: no printer is blamed, in that box or another.
TEST_F(XmlPrintTest, APrintSystemThatDoesNotAnswerEndsThePrintInTimeAndSaysSo)
{
    const SilentPrintServer silent;
    const struct {
        const char* what;
        QString server;
    } cases[] = {
        {"a scheduler that hangs", silent.address()},
        {"a scheduler that is not running", QStringLiteral("/nonexistent/parvex-no-print-server.sock")},
    };
    const QString jobFile = writeJobFile(jobOf(simpleLabel("2")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("CUPS_SERVER"), c.server);
        QElapsedTimer clock;
        clock.start();
        const HostRun run = runProgram(QStringLiteral(PARVEX_HOST_PROGRAM),
                                       {QStringLiteral(PARVEX_LIBRARY_FILE), QStringLiteral("print"), hostFolder(),
                                        QStringLiteral("-"), jobFile},
                                       environment);
        const qint64 elapsedMs = clock.elapsed();

        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // 30 s for the print system, and room for a slow machine to start the host and import the job.
        EXPECT_LT(elapsedMs, 40000);
        const QList<QByteArray> boxes = boxLines(run.err);
        ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
        EXPECT_TRUE(boxes[0].startsWith("Error: ")) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains("The print system does not answer")) << boxes[0].toStdString();
    }
}
