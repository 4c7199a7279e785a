// The modal run's operator window: created, prepared with a fresh sheet and, without a display,
// not waited in; the run says so in one line and returns with everything freed.
#include "LibraryFixture.h"

#include "app/Main.h"
#include "library/Parvex.h"

#include "platform/InstanceLock.h"
#include "support/Recorders.h"

#include <QApplication>

namespace {

class RunModalWindowTest : public LibraryFixture {
protected:
    void runModal()
    {
        const QByteArray folder = hostFolderBytes();
        RunParvexModal(nullptr, 0, folder.constData(), int32_t(folder.size()));
    }
    int count(const QString& sql) const
    {
        int result = -1;
        withDatabase([&](TdmDB& db) { result = db.QueryScalar(sql, {}).toInt(); });
        return result;
    }
};

TEST_F(RunModalWindowTest, WithoutADisplayTheRunPreparesTheSheetAndReturns)
{
    struct Case {
        const char* name;
        Value labelsPerPage;
        int slotCount;
    };
    const Case cases[] = {{"six a page", Value(), 6}, {"four a page", Value(4), 4}, {"five stored: six", Value(5), 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withDatabase([&](TdmDB& db) {
            db.AddEmptyLabels(11);  // an earlier run's sheet
            db.ExecuteDirect(QStringLiteral("update labels set AWB = '125-12345675' where REORDER = 2"));
            if (!c.labelsPerPage.isNull())
                db.WriteConfig(QStringLiteral("LabelsPerPage"), c.labelsPerPage);
        });
        BoxRecorder boxes;
        testing::internal::CaptureStderr();
        runModal();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Orvane Parvex: no display to show the window on, the run ends\n"), std::string::npos) << err;
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(count(QStringLiteral("select count(*) from labels")), c.slotCount);
        EXPECT_EQ(count(QStringLiteral("select count(*) from labels where ifnull(AWB,'') != ''")), 0);
        EXPECT_EQ(F_Main, nullptr);
        EXPECT_EQ(dmDB, nullptr);
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<TF_Main*>(window), nullptr);
        platform::InstanceLock probe(lockFile());
        EXPECT_EQ(probe.tryLock(), platform::InstanceLock::Outcome::Held);
    }
}

// A setting the window cannot read ends the run with the call's error box, after its clean-up.
TEST_F(RunModalWindowTest, AFailureWhilePreparingEndsTheRunWithItsBox)
{
    withDatabase([](TdmDB& db) { db.WriteConfig(QStringLiteral("MenuButtonsStyle"), Value(QStringLiteral("big"))); });
    BoxRecorder boxes;
    runModal();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("RunParvexModal:\rEConvertError\r"))) << boxes.boxes()[0].text.toStdString();
    EXPECT_EQ(F_Main, nullptr);
    EXPECT_EQ(dmDB, nullptr);
    platform::InstanceLock probe(lockFile());
    EXPECT_EQ(probe.tryLock(), platform::InstanceLock::Outcome::Held);
}

// A host program on a server: the same one line, and the host carries on.
TEST_F(RunModalWindowTest, AHostProgramWithoutADisplayGetsOneLine)
{
    const HostRun run = runHost({QStringLiteral("modal"), hostFolder(), QStringLiteral("-")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Orvane Parvex: no display to show the window on, the run ends\n")) << run.err.toStdString();
    EXPECT_TRUE(boxLines(run.err).isEmpty()) << run.err.toStdString();
}

} // namespace
