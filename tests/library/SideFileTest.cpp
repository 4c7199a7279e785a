// The side files of the host folder: each call leaves a new regular file there, whatever stood at
// the name before, and writes nothing through a link, a FIFO or a device. Run through the C host
// program, so that a call that would wait for ever ends as "program did not finish".
#include "LibraryFixture.h"

#include "support/Recorders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString ServiceList = QStringLiteral("DORVIK_OPTINFO");
const QByteArray VictimText = "a file of somebody else";
const QByteArray EarlierText = "text of an earlier call";

constexpr uid_t Root = 0;
constexpr uid_t Nobody = 65534;  // whose own group has the same number
constexpr gid_t Office = 100;    // a group of which the other user is a member, root is not

QByteArray fileBytes(const QString& path)
{
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
        return "<not a regular file>";  // reading a FIFO would wait for a writer
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

class SideFileTest : public LibraryFixture {
protected:
    SideFileTest()
    {
        setLanguageOf(hostProgram(), QStringLiteral("DLL"));
        setServiceLevels({{ServiceList, "A", "x"}, {ServiceList, "B", "y"}});
    }

    QString sideFile() const { return hostFolder() + QStringLiteral("Last_Service_xml.xml"); }
    // A folder away from the host folder, on the same file system.
    QString elsewhere(const char* name) const { return elsewhere_.path() + QLatin1Char('/') + QLatin1String(name); }
    QString outFile() const { return elsewhere("buffer.bin"); }

    // GetServiceXML through the host program, under `tracer` when one is given. With
    // `readOnlyFolder`, no new file can be made in the host folder: its mode forbids it, and root
    // runs the host without the capabilities that would ignore file modes.
    HostRun service(bool readOnlyFolder, const QStringList& tracer = {}) const
    {
        QStringList command{QStringLiteral(PARVEX_HOST_PROGRAM), QStringLiteral(PARVEX_LIBRARY_FILE), QStringLiteral("service"),
                            hostFolder(), QStringLiteral("-"), outFile()};
        if (readOnlyFolder && geteuid() == 0)
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-dac_override,-dac_read_search")} + command;
        command = tracer + command;
        const QString folder = hostFolder();
        if (readOnlyFolder)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const HostRun run = runProgram(command.takeFirst(), command);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return run;
    }

    // Lets the other user run the host: he may not reach the build tree, so the host program and
    // the library are copied into the host folder, and the data folders and databases are opened
    // to all. Root only.
    void shareWithTheOtherUser() const
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(PARVEX_HOST_PROGRAM), sharedProgram()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PARVEX_LIBRARY_FILE), hostFolder() + QStringLiteral("libParvex.so")));
        for (const QString& folder : {dataFolder().commonFolder(), dataFolder().dataFolder()})
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        for (const char* name : {"fixdb", "userdb"})
            ASSERT_EQ(::chmod(QFile::encodeName(dataFolder().dataFolder() + QLatin1String(name)).constData(), 0666), 0);
    }

    // GetServiceXML through the shared host program, as `caller` (root or the other user, who is
    // also in the group Office), the buffer thrown away.
    HostRun serviceAs(uid_t caller) const
    {
        QStringList arguments{sharedProgram(), hostFolder() + QStringLiteral("libParvex.so"), QStringLiteral("service"),
                              hostFolder(), QStringLiteral("-"), QStringLiteral("/dev/null")};
        if (caller == Root)
            return runProgram(arguments.takeFirst(), arguments);
        return runProgram(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(caller), QStringLiteral("--regid=%1").arg(caller),
                                                                 QStringLiteral("--groups=%1").arg(Office)}
                                                         + arguments);
    }

private:
    QString sharedProgram() const { return hostFolder() + QStringLiteral("parvex_host"); }

    QTemporaryDir elsewhere_;
};

// What may stand at the side file's name; `victim` is a file elsewhere that it may lead to.
struct Occupant {
    const char* name;
    std::function<bool(const QString& sideFile, const QString& victim)> place;
    bool victimExists;  // before the call, and so after it
    bool plainFile;     // a regular file with no other name
};

const Occupant occupants[] = {
    {"a plain file", [](const QString& side, const QString&) { return writeBytes(side, EarlierText); }, false, true},
    {"a symbolic link to another file",
     [](const QString& side, const QString& victim) { return writeBytes(victim, VictimText) && QFile::link(victim, side); },
     true, false},
    {"a symbolic link to nothing", [](const QString& side, const QString& victim) { return QFile::link(victim, side); }, false,
     false},
    {"a hard link of another file",
     [](const QString& side, const QString& victim) {
         return writeBytes(victim, VictimText) && ::link(QFile::encodeName(victim), QFile::encodeName(side)) == 0;
     },
     true, false},
    {"a FIFO", [](const QString& side, const QString&) { return ::mkfifo(QFile::encodeName(side), 0644) == 0; }, false, false},
};

// In a folder that takes new files, whatever stands at the name gives way to a new side file; in
// one that does not, only a plain file of its own is written (in place), anything else is refused.
// Either way the file that a link leads to stays as it was, and the call returns.
TEST_F(SideFileTest, WritesOnlyAFileOfItsOwnAndNeverThroughALink)
{
    if (geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "needs setpriv to run the host without root's right to ignore file modes";
    const QString victim = elsewhere("victim");
    for (const bool readOnlyFolder : {false, true}) {
        for (const Occupant& occupant : occupants) {
            SCOPED_TRACE(std::string(occupant.name) + (readOnlyFolder ? ", folder read-only" : ", folder writable"));
            QFile::remove(sideFile());
            QFile::remove(victim);
            ASSERT_TRUE(occupant.place(sideFile(), victim));

            const HostRun run = service(readOnlyFolder);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out, "OutLen=" + QByteArray::number(twoRowServiceText().size()) + " OutXml=set\n");
            const QList<QByteArray> boxes = boxLines(run.err);
            if (!readOnlyFolder || occupant.plainFile) {
                EXPECT_TRUE(boxes.isEmpty()) << run.err.toStdString();
                EXPECT_FALSE(QFileInfo(sideFile()).isSymLink());
                EXPECT_EQ(fileBytes(sideFile()), twoRowServiceText());
            } else {
                EXPECT_EQ(boxes.size(), 1) << run.err.toStdString();
                const QByteArray box = boxes.value(0);
                EXPECT_TRUE(box.startsWith("Error: GetServiceXML: EFileError I/O error: cannot ")) << box.toStdString();
                EXPECT_TRUE(box.contains(sideFile().toUtf8())) << box.toStdString();
            }
            if (occupant.victimExists)
                EXPECT_EQ(fileBytes(victim), VictimText);
            else
                EXPECT_FALSE(QFileInfo::exists(victim));
            // No file is left behind on the way.
            EXPECT_EQ(sorted(QDir(hostFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)),
                      (QStringList{QStringLiteral("Last_Service_xml.xml"), QStringLiteral("libsqlite3.so.0")}));
        }
    }
}

// A side file that the office set up keeps its owner, group and mode through every call, whoever
// makes it: a file of another user in a folder that only root may write stays that user's, so
// that his next call still writes it; a file of root's keeps the mode that was set, not the
// umask's. A user who can neither give the new file its owner nor write the file still gets his
// call through where the folder lets him: his new file takes the place of the earlier one, with
// its mode, and with its group when he is in that group. Root writes anything, so the other
// user's calls show what the file lets him do.
TEST_F(SideFileTest, EveryUsersCallWritesItKeepingTheOwnerGroupAndModeThatTheOfficeSetWherePossible)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to set up files of two users";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "needs setpriv to run the host as another user";
    ASSERT_NO_FATAL_FAILURE(shareWithTheOtherUser());

    constexpr mode_t TestUmask = 022;
    struct Owner {
        uid_t user;
        gid_t group;
    };
    struct Case {
        const char* name;
        mode_t folderMode;
        Owner owner;  // of the side file that the office set up
        mode_t fileMode;
        std::vector<uid_t> callers;
        Owner ownerAfter;  // of the side file once the calls wrote it
        mode_t modeAfter = 0;  // 0: the mode that the office set
    };
    const Case cases[] = {
        {"another user's file in a folder only root may write", 0755, {Nobody, Nobody}, 0666, {Root, Nobody, Root}, {Nobody, Nobody}},
        {"root's file in a folder all may write", 0777, {Root, Root}, 0666, {Nobody, Root, Nobody}, {Root, Root}},
        {"root's file that only root may read", 0755, {Root, Root}, 0600, {Root}, {Root, Root}},
        {"root's file that all may read", 0755, {Root, Root}, 0664, {Root}, {Root, Root}},
        {"root's file that only root may write, in a folder all may write", 0777, {Root, Root}, 0644, {Nobody, Root},
         {Nobody, Nobody}},
        {"root's file that the other user's group may only read, in a folder all may write", 0777, {Root, Office}, 0640,
         {Nobody, Root}, {Nobody, Office}},
        // Root's group may write it; given to the other user's own group, that mode would let
        // that group write it: the new file has the mode of any new file instead.
        {"root's file that root's group may write, in a folder all may write", 0777, {Root, Root}, 0664, {Nobody},
         {Nobody, Nobody}, 0666 & ~TestUmask},
    };
    const mode_t umaskBefore = ::umask(TestUmask);
    const QByteArray side = QFile::encodeName(sideFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::chmod(QFile::encodeName(hostFolder()).constData(), c.folderMode), 0);
        QFile::remove(sideFile());
        ASSERT_TRUE(writeBytes(sideFile(), EarlierText));
        ASSERT_EQ(::chown(side.constData(), c.owner.user, c.owner.group), 0);
        ASSERT_EQ(::chmod(side.constData(), c.fileMode), 0);
        for (const uid_t caller : c.callers) {
            SCOPED_TRACE(caller == Root ? "root's call" : "the other user's call");
            const HostRun run = serviceAs(caller);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_TRUE(boxLines(run.err).isEmpty()) << run.err.toStdString();
            EXPECT_EQ(fileBytes(sideFile()), twoRowServiceText());
            struct stat status {};
            ASSERT_EQ(::lstat(side.constData(), &status), 0);
            EXPECT_TRUE(S_ISREG(status.st_mode));
            EXPECT_EQ(status.st_uid, c.ownerAfter.user);
            EXPECT_EQ(status.st_gid, c.ownerAfter.group);
            EXPECT_EQ(status.st_mode & 07777, c.modeAfter != 0 ? c.modeAfter : c.fileMode);
            ASSERT_TRUE(writeBytes(sideFile(), EarlierText));  // so that each call shows that it wrote
        }
    }
    ::umask(umaskBefore);
    ASSERT_EQ(::chmod(QFile::encodeName(hostFolder()).constData(), 0700), 0);
}

// A text shorter than the last leaves exactly itself, however the side file is written: a new
// file takes the place of the earlier one, or the file itself is written over and cut to the new
// length, in a folder that takes no new file or where the file is another user's that all may
// write.
TEST_F(SideFileTest, AShorterTextThanTheLastLeavesNothingOfTheLongerOneBehind)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to set up a file of another user";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "needs setpriv to run the host as another user and without root's right to ignore file modes";
    ASSERT_NO_FATAL_FAILURE(shareWithTheOtherUser());
    struct Job {
        const char* name;
        std::vector<OptionRow> levels;
        QByteArray text;
    };
    const QString longName(200, QLatin1Char('c'));
    const Job longerThenShorter[] = {
        {"the longer job", {{ServiceList, "A", "x"}, {ServiceList, "B", "y"}, {ServiceList, "C", longName}},
         twoRowServiceText().replace("</SERVICE_LEVEL>", "<SERVICE>C " + longName.toLatin1() + "</SERVICE>\r\n</SERVICE_LEVEL>")},
        {"the shorter job", {{ServiceList, "A", "x"}, {ServiceList, "B", "y"}}, twoRowServiceText()},
    };
    struct Case {
        const char* name;
        mode_t folderMode;
        std::function<HostRun()> call;
    };
    const Case cases[] = {
        {"a new file", 0700, [&] { return service(false); }},
        {"the file itself, in a read-only folder", 0700, [&] { return service(true); }},
        {"another user's file that all may write", 0777, [&] { return serviceAs(Nobody); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::chmod(QFile::encodeName(hostFolder()).constData(), c.folderMode), 0);
        QFile::remove(sideFile());
        ASSERT_TRUE(writeBytes(sideFile(), EarlierText));
        ASSERT_EQ(::chmod(QFile::encodeName(sideFile()).constData(), 0666), 0);
        for (const Job& job : longerThenShorter) {
            SCOPED_TRACE(job.name);
            setServiceLevels(job.levels);
            const HostRun run = c.call();
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_TRUE(boxLines(run.err).isEmpty()) << run.err.toStdString();
            EXPECT_EQ(fileBytes(sideFile()).toStdString(), job.text.toStdString());
        }
    }
    ASSERT_EQ(::chmod(QFile::encodeName(hostFolder()).constData(), 0700), 0);
}

// What the calls to the system, as strace saw them, did with the side file: "open" when a file
// of its name, or a new file beside it, is opened for writing, then "write", "truncate" and
// "sync" for that descriptor, "close", and "rename" when the new file takes the name.
QString sideFileCalls(const QByteArray& trace, const QString& folder)
{
    const QRegularExpression opened(
        QStringLiteral("openat\\([^\"]*\"(%1\\.?Last_Service_xml\\.xml(\\.[0-9a-f]+)?)\", O_WRONLY.* = (\\d+)$")
            .arg(QRegularExpression::escape(folder)));
    // "<pid> fsync(5) = 0", or "<pid> fsync(5 <unfinished ...>" where threads meet.
    const QRegularExpression onDescriptor(QStringLiteral("^(?:\\d+ +)?(\\w+)\\((\\d+)[,) ]"));
    const QHash<QString, QString> events{{QStringLiteral("write"), QStringLiteral("write")},
                                         {QStringLiteral("pwrite64"), QStringLiteral("write")},
                                         {QStringLiteral("ftruncate"), QStringLiteral("truncate")},
                                         {QStringLiteral("fsync"), QStringLiteral("sync")},
                                         {QStringLiteral("fdatasync"), QStringLiteral("sync")},
                                         {QStringLiteral("close"), QStringLiteral("close")}};
    QStringList calls;
    QString name;
    QString descriptor;
    for (const QString& line : QString::fromUtf8(trace).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = opened.match(line); match.hasMatch() && name.isEmpty()) {
            name = match.captured(1);
            descriptor = match.captured(3);
            calls << QStringLiteral("open");
        } else if (const QRegularExpressionMatch call = onDescriptor.match(line);
                   !descriptor.isEmpty() && call.hasMatch() && call.captured(2) == descriptor && events.contains(call.captured(1))) {
            calls << events.value(call.captured(1));
            if (calls.last() == QLatin1String("close"))
                descriptor.clear();  // its number may be given to another file now
        } else if (!name.isEmpty() && line.contains(QLatin1String("rename")) && line.contains(QLatin1Char('"') + name + QLatin1Char('"'))) {
            calls << QStringLiteral("rename");
        }
    }
    return calls.join(QLatin1Char(' '));
}

// Whether the side file is replaced by a new file or written in place, what was written reaches
// the disk before the call reports success, so that a power cut never leaves an empty or cut side
// file where a whole one stood: the new file is synced between its creation and its rename, the
// file written in place after its last write.
TEST_F(SideFileTest, WhatIsWrittenReachesTheDiskBeforeTheCallEnds)
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        GTEST_SKIP() << "needs strace to see the calls to the system";
    if (geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "needs setpriv to run the host without root's right to ignore file modes";
    struct Case {
        const char* name;
        bool readOnlyFolder;
        QString calls;  // a pattern
    };
    const Case cases[] = {
        {"a new file", false, QStringLiteral("^open(( write| truncate)+ sync)+ close rename$")},
        {"the file itself, in a read-only folder", true, QStringLiteral("^open(( write| truncate)+ sync)+ close$")},
    };
    const QString trace = elsewhere("trace.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(trace);
        ASSERT_TRUE(writeBytes(sideFile(), EarlierText));
        const HostRun run = service(c.readOnlyFolder,
                                    {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-e"),
                                     QStringLiteral("trace=openat,write,pwrite64,ftruncate,fsync,fdatasync,close,rename,renameat,renameat2"),
                                     QStringLiteral("-o"), trace});
        if (run.exitCode != 0 && fileBytes(trace) == "<missing>")
            GTEST_SKIP() << "strace cannot trace here: " << run.err.toStdString();
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(boxLines(run.err).isEmpty()) << run.err.toStdString();
        EXPECT_EQ(fileBytes(sideFile()), twoRowServiceText());
        const QString calls = sideFileCalls(fileBytes(trace), hostFolder());
        EXPECT_TRUE(QRegularExpression(c.calls).match(calls).hasMatch()) << calls.toStdString() << "\n" << fileBytes(trace).toStdString();
    }
}

// The host folder on a file system with no room left: the box tells why in the system's words,
// and the side file of the earlier call is still there, whole, whether a new file was to take its
// place or, in a folder that takes no new file, it was to be written in place.
TEST_F(SideFileTest, AFullDiskIsToldAndTheEarlierSideFileStaysWhole)
{
    // A text of several pages: more than the earlier side file would free.
    setServiceLevels({{ServiceList, "A", QString(6000, QLatin1Char('a'))}, {ServiceList, "B", QString(6000, QLatin1Char('b'))}});
    const QString folder = hostFolder().chopped(1);
    const HostRun probe = runProgram(QStringLiteral("unshare"),
                                     {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                                      QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\""), QStringLiteral("sh"), folder});
    if (probe.exitCode != 0)
        GTEST_SKIP() << "needs a mount namespace of its own (unshare -m) and tmpfs mounts: " << probe.err.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "needs setpriv to run the host without root's right to ignore file modes";

    // In a mount namespace of its own: a small tmpfs over the host folder with the SQLite client
    // and the earlier side file, filled up, then the call (in a read-only folder without root's
    // right to ignore file modes); what it left is copied out.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=$2 tmpfs \"$1\" || exit 90\n"
        "cp \"$3\" \"$1/\" && printf '%s' \"$4\" > \"$1/Last_Service_xml.xml\" || exit 91\n"
        "dd if=/dev/zero of=\"$1/filler\" bs=1024 2>/dev/null\n"
        "if [ \"${10}\" = read-only ]; then\n"
        "    chmod 500 \"$1\" || exit 92\n"
        "    as='setpriv --bounding-set=-dac_override,-dac_read_search'\n"
        "fi\n"
        "$as \"$5\" \"$6\" service \"$1\" - \"$7\"\n"
        "status=$?\n"
        "cat \"$1/Last_Service_xml.xml\" > \"$8\"\n"
        "ls -A \"$1\" > \"$9\"\n"
        "exit $status\n");
    const QString sqlite = testHostDir() + QStringLiteral("libsqlite3.so.0");
    const qint64 size = QFileInfo(sqlite).size() + 64 * 1024;
    for (const char* const folderKind : {"writable", "read-only"}) {
        SCOPED_TRACE(folderKind);
        const HostRun run = runProgram(QStringLiteral("unshare"),
                                       {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                                        folder, QString::number(size), sqlite, QString::fromLatin1(EarlierText),
                                        QStringLiteral(PARVEX_HOST_PROGRAM), QStringLiteral(PARVEX_LIBRARY_FILE), outFile(),
                                        elsewhere("after.xml"), elsewhere("listing.txt"), QLatin1String(folderKind)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("OutLen=")) << run.out.toStdString();
        const QList<QByteArray> boxes = boxLines(run.err);
        ASSERT_EQ(boxes.size(), 1) << run.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(boxes[0]), QStringLiteral("Error: GetServiceXML: EFileError I/O error: cannot write ") + sideFile()
                                                   + QStringLiteral(": No space left on device"));
        EXPECT_EQ(fileBytes(elsewhere("after.xml")), EarlierText);
        EXPECT_EQ(sorted(QString::fromUtf8(fileBytes(elsewhere("listing.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts)),
                  (QStringList{QStringLiteral("Last_Service_xml.xml"), QStringLiteral("filler"), QStringLiteral("libsqlite3.so.0")}));
    }
}

// A file system that reports a write error only at the sync (a network share, here strace's
// injected failure of the side file's first sync): where the side file is written in place, the
// call tells the error and the earlier text stays whole, for what lies beyond its end is synced,
// and taken back when the sync fails, before its start is written over.
TEST_F(SideFileTest, AWriteErrorToldOnlyAtTheSyncLeavesTheEarlierTextWhole)
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        GTEST_SKIP() << "needs strace to make the sync fail";
    if (geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "needs setpriv to run the host without root's right to ignore file modes";
    const QString trace = elsewhere("trace.txt");
    ASSERT_TRUE(writeBytes(sideFile(), EarlierText));  // shorter than the new text
    const HostRun run = service(true, {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-o"), trace, QStringLiteral("-P"),
                                       sideFile(), QStringLiteral("-e"), QStringLiteral("trace=fsync,fdatasync"), QStringLiteral("-e"),
                                       QStringLiteral("inject=fsync,fdatasync:error=EIO:when=1")});
    if (run.exitCode != 0 && fileBytes(trace) == "<missing>")
        GTEST_SKIP() << "strace cannot trace here: " << run.err.toStdString();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(boxLines(run.err), QList<QByteArray>{"Error: GetServiceXML: EFileError I/O error: cannot write " + sideFile().toUtf8()
                                                   + ": Input/output error"});
    EXPECT_EQ(fileBytes(sideFile()).toStdString(), EarlierText.toStdString());
}

} // namespace
