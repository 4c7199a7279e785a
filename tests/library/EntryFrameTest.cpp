// The frame of every working call, in this process: the single-instance lock, the environment
// check with its boxes, the data module's life, the error boxes and the interface language.
#include "LibraryFixture.h"

#include "library/Parvex.h"

#include "platform/InstanceLock.h"
#include "store/Translations.h"
#include "store/uResourceStrings.h"
#include "support/Recorders.h"

#include <QCoreApplication>
#include <QFile>
#include <thread>

namespace {

using platform::MessageBoxRequest;
using platform::MsgKind;

struct WorkingCall {
    const char* name;
    std::function<void(const QByteArray& folder)> run;
};

const std::vector<WorkingCall> workingCalls = {
    {"RunParvexModal", [](const QByteArray& folder) { RunParvexModal(nullptr, 0, folder.constData(), int32_t(folder.size())); }},
    {"PrintXML", [](const QByteArray& folder) { PrintXML(nullptr, 0, folder.constData(), int32_t(folder.size())); }},
    {"GetServiceXML",
     [](const QByteArray& folder) {
         char* out = nullptr;
         int32_t len = 0;
         GetServiceXML(folder.constData(), int32_t(folder.size()), &out, &len);
         FreeStrMem(out, len);
     }},
};

void expectSingleInstanceBox(const MessageBoxRequest& box)
{
    EXPECT_EQ(box.kind, MsgKind::Information);
    EXPECT_EQ(box.text, ResStr(SSingleInstanceOnly) + QStringLiteral("\r\r") + ResStr(SSingleInstanceDetail));
    EXPECT_EQ(box.buttons, platform::MsgButtons(platform::Ok));
    EXPECT_EQ(platform::effectiveDefaultButton(box), platform::Ok);
}

void expectDatabaseMissingBox(const MessageBoxRequest& box)
{
    EXPECT_EQ(box.kind, MsgKind::Error);
    EXPECT_EQ(box.text, ResStr(SLabelDatabaseMissing));
    EXPECT_EQ(box.buttons, platform::MsgButtons(platform::Ok));
}

class EntryFrameTest : public LibraryFixture {
protected:
    bool lockIsFree() const
    {
        platform::InstanceLock probe(lockFile());
        return probe.tryLock() == platform::InstanceLock::Outcome::Held;
    }
    // The main database file gone: the environment check refuses every call with its box, while
    // the lock, on the user database, can still be held.
    void removeMainDatabase() const { ASSERT_TRUE(QFile::remove(dataFolder().dataFolder() + QStringLiteral("fixdb"))); }
};

TEST_F(EntryFrameTest, AWorkingCallLeavesNothingBehind)
{
    QCoreApplication* const application = QCoreApplication::instance();
    for (const WorkingCall& call : workingCalls) {
        SCOPED_TRACE(call.name);
        BoxRecorder boxes;
        call.run(hostFolderBytes());
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(dmDB, nullptr);
        EXPECT_TRUE(lockIsFree());
        EXPECT_EQ(QCoreApplication::instance(), application);  // the host's application is reused
    }
}

TEST_F(EntryFrameTest, HeldLockRefusesEveryCallAndStaysHeld)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}});
    for (const WorkingCall& call : workingCalls) {
        SCOPED_TRACE(call.name);
        platform::InstanceLock running(lockFile());
        ASSERT_EQ(running.tryLock(), platform::InstanceLock::Outcome::Held);
        {
            BoxRecorder boxes;
            call.run(hostFolderBytes());
            ASSERT_EQ(boxes.boxes().size(), 1u);
            expectSingleInstanceBox(boxes.boxes()[0]);
        }
        EXPECT_TRUE(running.isLocked());
        EXPECT_FALSE(lockIsFree());
        EXPECT_EQ(dmDB, nullptr);
        EXPECT_FALSE(QFileInfo::exists(hostFolder() + QStringLiteral("Last_Service_xml.xml")));

        running.unlock();
        BoxRecorder boxes;
        call.run(hostFolderBytes());
        EXPECT_TRUE(boxes.boxes().empty());
    }
}

TEST_F(EntryFrameTest, DatabaseMissingShowsItsBoxAfterTheSingleInstanceBox)
{
    removeMainDatabase();
    for (const bool lockHeld : {false, true}) {
        for (const WorkingCall& call : workingCalls) {
            SCOPED_TRACE(std::string(call.name) + (lockHeld ? ", lock held" : ""));
            platform::InstanceLock running(lockFile());
            if (lockHeld) {
                ASSERT_EQ(running.tryLock(), platform::InstanceLock::Outcome::Held);
            }
            BoxRecorder boxes;
            call.run(hostFolderBytes());
            ASSERT_EQ(boxes.boxes().size(), lockHeld ? 2u : 1u);
            if (lockHeld)
                expectSingleInstanceBox(boxes.boxes()[0]);
            expectDatabaseMissingBox(boxes.boxes().back());
            EXPECT_EQ(dmDB, nullptr);
            running.unlock();
            EXPECT_TRUE(lockIsFree());
        }
    }
}

TEST_F(EntryFrameTest, UnusableHostFolder)
{
    const QByteArray missing = "/no/such/parvex/host";
    // The job calls give up before anything else, without a box.
    for (const WorkingCall& call : {workingCalls[1], workingCalls[2]}) {
        SCOPED_TRACE(call.name);
        BoxRecorder boxes;
        call.run(missing);
        call.run(QByteArray());
        EXPECT_TRUE(boxes.boxes().empty());
    }
    // The modal run still checks its environment: here the database is missing, so it says so,
    // and it opens nothing without a folder.
    removeMainDatabase();
    BoxRecorder boxes;
    RunParvexModal(nullptr, 0, nullptr, 0);
    RunParvexModal(nullptr, 0, missing.constData(), -1);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    expectDatabaseMissingBox(boxes.boxes()[0]);
    expectDatabaseMissingBox(boxes.boxes()[1]);
    EXPECT_TRUE(lockIsFree());
}

TEST_F(EntryFrameTest, HostFolderWithoutSqliteClientGivesOneErrorBox)
{
    const QByteArray bareFolder = hostFolderWithoutSqlite().toLocal8Bit();
    for (const WorkingCall& call : workingCalls) {
        SCOPED_TRACE(call.name);
        // The box comes after the clean-up: the data module is gone and the lock free while it is up.
        std::vector<MessageBoxRequest> boxes;
        bool cleanedUpWhileShown = false;
        platform::setMessageBoxHandler([&](const MessageBoxRequest& box) {
            boxes.push_back(box);
            cleanedUpWhileShown = dmDB == nullptr && lockIsFree();
            return int(platform::mrOk);
        });
        call.run(bareFolder);
        platform::setMessageBoxHandler({});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(cleanedUpWhileShown);
        const MessageBoxRequest& box = boxes[0];
        EXPECT_EQ(box.kind, MsgKind::Error);
        EXPECT_EQ(box.buttons, platform::MsgButtons(platform::Ok));
        EXPECT_EQ(box.text, QLatin1String(call.name) + QStringLiteral(":\rELibraryError\rNone of the dynamic libraries can be found: ")
                                + hostFolderWithoutSqlite() + QStringLiteral("libsqlite3.so.0"));
        EXPECT_EQ(dmDB, nullptr);
        EXPECT_TRUE(lockIsFree());
    }
}

// Without the user database no lock can be made: that does not stop a call, which says so in one
// line and goes on to the environment check, whose box refuses it.
TEST_F(EntryFrameTest, NoLockAtAllLetsTheCallGoOnAndSaysSo)
{
    resetDataFolder(TempDataFolder::Files::None);
    for (const WorkingCall& call : workingCalls) {
        SCOPED_TRACE(call.name);
        BoxRecorder boxes;
        testing::internal::CaptureStderr();
        call.run(hostFolderBytes());
        const QByteArray err = QByteArray::fromStdString(testing::internal::GetCapturedStderr());
        ASSERT_EQ(boxes.boxes().size(), 1u);
        expectDatabaseMissingBox(boxes.boxes()[0]);
        QList<QByteArray> lockLines;
        for (const QByteArray& line : err.split('\n'))
            if (line.startsWith("Parvex: no single-instance lock"))
                lockLines.append(line);
        ASSERT_EQ(lockLines.size(), 1) << err.toStdString();
        EXPECT_TRUE(lockLines[0].contains("/userdb: ")) << lockLines[0].toStdString();
        EXPECT_EQ(dmDB, nullptr);
    }
}

// A call made while another call of this process runs (here from the box of the running call,
// which holds the lock while the box is up), on the running call's thread or on another, is
// refused, so is one from another process; the running call keeps its lock, and the language it
// speaks although another has been chosen meanwhile. Once it has ended, the next call works.
TEST_F(EntryFrameTest, CallFromInsideARunningCallIsRefused)
{
    const QByteArray folder = hostFolderBytes();
    removeMainDatabase();
    TdmDB().SetLanguage(2);  // the running call speaks the program's own English
    const auto serviceCall = [&folder] {
        char* out = nullptr;
        int32_t len = 0;
        GetServiceXML(folder.constData(), int32_t(folder.size()), &out, &len);
    };
    std::vector<MessageBoxRequest> nestedBoxes;
    HostRun otherProcess;
    bool lockHeldAfterNested = false;
    QString spokenAfterNested;
    int depth = 0;
    platform::setMessageBoxHandler([&](const MessageBoxRequest& box) {
        if (depth > 0) {
            nestedBoxes.push_back(box);
            return int(platform::mrOk);
        }
        ++depth;
        TdmDB().SetLanguage(3);  // German
        serviceCall();
        std::thread(serviceCall).join();
        lockHeldAfterNested = !lockIsFree();
        spokenAfterNested = LoadedLocaleCode();
        otherProcess = runHost({QStringLiteral("service"), QString::fromLocal8Bit(folder), QStringLiteral("-"),
                                hostFolder() + QStringLiteral("out.xml")});
        --depth;
        return int(platform::mrOk);
    });
    PrintXML(nullptr, 0, folder.constData(), int32_t(folder.size()));
    platform::setMessageBoxHandler({});

    // Each nested call, on this thread and then on another, gets the single-instance box, then the
    // one of the missing database.
    ASSERT_EQ(nestedBoxes.size(), 4u);
    for (size_t call = 0; call < 2; ++call) {
        expectSingleInstanceBox(nestedBoxes[2 * call]);
        expectDatabaseMissingBox(nestedBoxes[2 * call + 1]);
    }
    EXPECT_TRUE(lockHeldAfterNested);
    EXPECT_EQ(spokenAfterNested, QStringLiteral("DLL"));
    EXPECT_EQ(otherProcess.exitCode, 0);
    EXPECT_EQ(otherProcess.out, "OutLen=0 OutXml=untouched\n");
    EXPECT_TRUE(otherProcess.err.contains("Information: " + ResStr(SSingleInstanceOnly).toUtf8()));

    resetDataFolder(TempDataFolder::Files::Supplied);
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}, {QStringLiteral("DORVIK_OPTINFO"), "B", "y"}});
    const HostRun next = runHost({QStringLiteral("service"), QString::fromLocal8Bit(folder), QStringLiteral("-"),
                                  hostFolder() + QStringLiteral("out.xml")});
    EXPECT_EQ(next.out, "OutLen=" + QByteArray::number(twoRowServiceText().size()) + " OutXml=set\n");
}

// A call refused by another instance speaks the language now chosen for the host program, not
// the one that an earlier call of the process spoke.
TEST_F(EntryFrameTest, BoxesSpeakTheLanguageChosenForTheHostProgram)
{
    TdmDB().SetLanguage(2);  // the program's own English
    {
        BoxRecorder boxes;
        PrintXML(nullptr, 0, hostFolderBytes().constData(), int32_t(hostFolderBytes().size()));
        ASSERT_TRUE(boxes.boxes().empty());
    }
    ASSERT_EQ(LoadedLocaleCode(), QStringLiteral("DLL"));
    const QString english = ResStr(SSingleInstanceOnly);

    TdmDB().SetLanguage(3);  // German
    platform::InstanceLock running(lockFile());
    ASSERT_EQ(running.tryLock(), platform::InstanceLock::Outcome::Held);
    BoxRecorder boxes;
    PrintXML(nullptr, 0, hostFolderBytes().constData(), int32_t(hostFolderBytes().size()));
    const QString spoken = ResStr(SSingleInstanceOnly);
    LoadLanguage(QStringLiteral("DLL"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(spoken + QStringLiteral("\r\r")));
    EXPECT_NE(spoken, english);
}

} // namespace
