// The modal run with and without an XML job: a job is imported into the sheet without the
// splash; a run without one shows the splash for a second.
#include "XmlJobFixture.h"

#include "app/Splash.h"
#include "library/Parvex.h"

#include "platform/InstanceLock.h"
#include "store/uResourceStrings.h"
#include "support/Recorders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>

namespace {

// Records each splash shown while it lives, with its version text at that moment.
class SplashWatcher : public QObject {
public:
    SplashWatcher() { qApp->installEventFilter(this); }
    ~SplashWatcher() override { qApp->removeEventFilter(this); }

    QStringList shownVersions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* splash = qobject_cast<TF_Splash*>(watched))
                shownVersions << splash->L_Version->text();
        return false;
    }
};

class RunModalJobTest : public LibraryFixture {
protected:
    // One modal run as a host makes it; returns how long it took in milliseconds.
    qint64 runModal(const QByteArray& job)
    {
        const QByteArray folder = hostFolderBytes();
        QElapsedTimer timer;
        timer.start();
        RunParvexModal(job.isNull() ? nullptr : job.constData(), int32_t(job.size()), folder.constData(), int32_t(folder.size()));
        return timer.elapsed();
    }

    QStringList labelRows()
    {
        QStringList rows;
        withDatabase([&](TdmDB& db) {
            const auto query = db.OpenQuery(QStringLiteral("select REORDER, LabGroup, AWB from labels order by REORDER"), {});
            for (query->first(); !query->eof(); query->next())
                rows << query->field(0).toString() + QLatin1Char(' ') + query->field(1).toString() + QLatin1Char(' ')
                            + query->field(2).toString();
        });
        return rows;
    }
};

TEST_F(RunModalJobTest, AJobFillsTheSheetWithoutTheSplash)
{
    const QByteArray job = jobOf(simpleLabel("2") + labelElement({{"AWB", "020-1"}, {"DEST", "FRA"}, {"TOTALPCS", "1"}}));
    SplashWatcher splashes;
    BoxRecorder boxes;
    runModal(job);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(splashes.shownVersions.isEmpty());
    EXPECT_EQ(labelRows(), (QStringList{"1 1 125-12345675", "2 1 125-12345675", "3 2 020-1", "4  ", "5  ", "6  "}));
    EXPECT_EQ(dmDB, nullptr);
    platform::InstanceLock probe(lockFile());
    EXPECT_EQ(probe.tryLock(), platform::InstanceLock::Outcome::Held);
}

TEST_F(RunModalJobTest, AMalformedJobShowsTheImportBoxAndTheRunGoesOn)
{
    BoxRecorder boxes;
    runModal(jobOf(simpleLabel("1") + labelElement({{"AWB", "020-1"}, {"DEST", "<x/>"}, {"TOTALPCS", "1"}})));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("EXMLDocError\rThe element DEST")));
    // The label imported before the failure, on a sheet that the refresh made a whole page.
    EXPECT_EQ(labelRows(), (QStringList{"1 1 125-12345675", "2  ", "3  ", "4  ", "5  ", "6  "}));
}

// A host program in C hands the job as bytes and a length, without a terminating zero.
TEST_F(RunModalJobTest, AHostProgramHandsAJobToTheModalRun)
{
    const QByteArray job = jobOf(labelElement({{"AWB", "176-5"}, {"HAWB", "\xd5rs"}, {"DEST", "DXB"}, {"TOTALPCS", "2"}}));
    const QString jobFile = hostFolder() + QStringLiteral("job.xml");
    QFile file(jobFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(job);
    file.close();
    const HostRun run = runHost({QStringLiteral("modal"), hostFolder(), QStringLiteral("-"), jobFile});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.err.contains("Error: ")) << run.err.toStdString();
    EXPECT_EQ(labelRows(), (QStringList{"1 1 176-5", "2 1 176-5", "3  ", "4  ", "5  ", "6  "}));
    withDatabase([](TdmDB& db) {
        EXPECT_EQ(db.QueryScalar(QStringLiteral("select HAWB from labels where REORDER=1"), {}).toString(), QString::fromUtf8("Őrs"));
    });
    QFile sideFile(hostFolder() + QStringLiteral("Last_Input_xml.xml"));
    ASSERT_TRUE(sideFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(sideFile.readAll(), job);
}

// Without a job the splash shows for a second; here the host folder holds no libParvex.so, so
// its version is blank.
TEST_F(RunModalJobTest, WithoutAJobTheSplashShowsForASecond)
{
    SplashWatcher splashes;
    BoxRecorder boxes;
    const qint64 took = runModal(QByteArray());
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(splashes.shownVersions, QStringList{ResStr(SVersionCaption) + QLatin1Char(' ')});
    EXPECT_GE(took, 1000);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TF_Splash*>(window), nullptr);  // freed at once
}

} // namespace
