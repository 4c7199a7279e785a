// libParvex.so as a foreign host sees it: a program written in C loads it by path, without a
// display, and calls its exports in a process of its own.
#include "LibraryFixture.h"
#include "XmlJobFixture.h"

#include "platform/InstanceLock.h"
#include "store/uResourceStrings.h"
#include "support/Recorders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class HostProgramTest : public LibraryFixture {
protected:
    // The boxes in the program's own English texts, which the tests compare with.
    HostProgramTest() { setLanguageOf(hostProgram(), QStringLiteral("DLL")); }

    QString outFile() const { return hostFolder() + QStringLiteral("buffer.bin"); }
    // The host folder as a host passes it, here without the trailing separator.
    QString folderArgument() const { return hostFolder().chopped(1); }
    HostRun service() const
    {
        return runHost({QStringLiteral("service"), folderArgument(), QStringLiteral("-"), outFile()});
    }
    // The answer of a served service call of the rows A/x and B/y.
    static QByteArray served() { return "OutLen=" + QByteArray::number(twoRowServiceText().size()) + " OutXml=set"; }
    static QByteArray singleInstanceBox()
    {
        return "Information: " + (ResStr(SSingleInstanceOnly) + QStringLiteral(" ") + ResStr(SSingleInstanceDetail)).toUtf8();
    }
    // A host folder that is its own data folder, as when the common data folder cannot be had: a
    // copy of the test's database files beside the SQLite client that lets the host act at known
    // points of a call (pausing_sqlite.c). With a trailing separator.
    QString ownDataFolder(const char* name) const
    {
        const QString folder = hostFolder() + QLatin1String(name) + QLatin1Char('/');
        QDir().mkpath(folder);
        for (const char* file : {"fixdb", "userdb"})
            QFile::copy(dataFolder().dataFolder() + QLatin1String(file), folder + QLatin1String(file));
        QFile::copy(QStringLiteral(PARVEX_PAUSING_SQLITE), folder + QStringLiteral("libsqlite3.so.0"));
        return folder;
    }
    // The environment of a host for which no common data folder can be had.
    QProcessEnvironment withoutCommonDataFolder() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PARVEX_COMMON_APPDATA"), hostFolder() + QStringLiteral("no-common-folder"));
        return environment;
    }
    // The same, for a host whose first call is held where the SQLite client reaches `pauseAt`
    // ("open" or "commit") while the host calls on `secondFolder` (none when empty).
    QProcessEnvironment heldAt(const QString& pauseAt, const QString& secondFolder = {}) const
    {
        QProcessEnvironment environment = withoutCommonDataFolder();
        environment.insert(QStringLiteral("PARVEX_HOST_PAUSE_AT"), pauseAt);
        if (!secondFolder.isEmpty())
            environment.insert(QStringLiteral("PARVEX_HOST_SECOND_FOLDER"), secondFolder);
        return environment;
    }
    // Runs the sqlite3 shell on a database file, as a program of another system would.
    struct SqlRun {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    static SqlRun sqlite(const QString& file, const char* sql)
    {
        QProcess shell;
        shell.start(QStringLiteral(PARVEX_SQLITE3_SHELL), {file, QLatin1String(sql)});
        SqlRun run;
        if (!shell.waitForFinished(60000))
            return run;
        run.exitCode = shell.exitCode();
        run.out = shell.readAllStandardOutput();
        run.err = shell.readAllStandardError();
        return run;
    }
    // Runs the host in a working folder that is removed before the host starts, so that the host
    // cannot learn its name.
    HostRun runHostWithoutWorkingFolder(const QStringList& arguments) const
    {
        const QString gone = hostFolder() + QStringLiteral("gone");
        QDir().mkpath(gone);
        return runProgram(QStringLiteral("/bin/sh"),
                          QStringList{QStringLiteral("-c"), QStringLiteral("cd \"$0\" && rmdir \"$0\" && exec \"$@\""), gone,
                                      QStringLiteral(PARVEX_HOST_PROGRAM), QStringLiteral(PARVEX_LIBRARY_FILE)}
                              + arguments);
    }
    // A service call refused by the single-instance lock: its box alone, and nothing handed out.
    static void expectRefused(const HostRun& run)
    {
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "OutLen=0 OutXml=untouched\n");
        EXPECT_EQ(boxLines(run.err), QList<QByteArray>{"Information: " + (ResStr(SSingleInstanceOnly) + QStringLiteral(" ")
                                                                           + ResStr(SSingleInstanceDetail)).toUtf8()})
            << run.err.toStdString();
    }
};

TEST_F(HostProgramTest, ReadsTheServiceLevelsAndFreesTheBuffer)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "B", "y"}, {QStringLiteral("DORVIK_OPTINFO"), "A", "x"}});
    const HostRun run = service();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "OutLen=" + QByteArray::number(twoRowServiceText().size()) + " OutXml=set\n");
    EXPECT_EQ(fileBytes(outFile()), twoRowServiceText() + '\0');  // with the zero byte after it
    EXPECT_EQ(fileBytes(hostFolder() + QStringLiteral("Last_Service_xml.xml")), twoRowServiceText());
    EXPECT_TRUE(boxLines(run.err).isEmpty()) << run.err.toStdString();
}

TEST_F(HostProgramTest, SecondInstanceIsRefusedUntilTheFirstEnds)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}, {QStringLiteral("DORVIK_OPTINFO"), "B", "y"}});
    platform::InstanceLock first(lockFile());
    ASSERT_EQ(first.tryLock(), platform::InstanceLock::Outcome::Held);
    const HostRun refused = service();
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_EQ(refused.out, "OutLen=0 OutXml=untouched\n");
    const QList<QByteArray> boxes = boxLines(refused.err);
    ASSERT_EQ(boxes.size(), 1) << refused.err.toStdString();
    EXPECT_EQ(boxes[0], "Information: " + (ResStr(SSingleInstanceOnly) + QStringLiteral(" ") + ResStr(SSingleInstanceDetail)).toUtf8());
    EXPECT_TRUE(first.isLocked());

    first.unlock();
    const HostRun next = service();
    EXPECT_EQ(next.out, "OutLen=" + QByteArray::number(twoRowServiceText().size()) + " OutXml=set\n");
}

// Another runtime folder, as a service beside a desktop session has, meets the same lock.
TEST_F(HostProgramTest, ACallWithAnotherRuntimeFolderIsRefused)
{
    QTemporaryDir otherRuntime;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
    platform::InstanceLock first(lockFile());
    ASSERT_EQ(first.tryLock(), platform::InstanceLock::Outcome::Held);
    expectRefused(runProgram(QStringLiteral(PARVEX_HOST_PROGRAM),
                             {QStringLiteral(PARVEX_LIBRARY_FILE), QStringLiteral("service"), folderArgument(), QStringLiteral("-"), outFile()},
                             environment));
}

// Another user who may write the databases meets the same lock, and works once it is free. He
// may not reach the build tree, so the host program and the library lie in the host folder.
TEST_F(HostProgramTest, ACallOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the host as another user";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "needs setpriv to run the host as another user";
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}, {QStringLiteral("DORVIK_OPTINFO"), "B", "y"}});
    const QString program = hostFolder() + QStringLiteral("parvex_host");
    const QString library = hostFolder() + QStringLiteral("libParvex.so");
    ASSERT_TRUE(QFile::copy(QStringLiteral(PARVEX_HOST_PROGRAM), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PARVEX_LIBRARY_FILE), library));
    // Folders that all may enter and write, database files that all may read and write.
    for (const QString& folder : {hostFolder(), dataFolder().commonFolder(), dataFolder().dataFolder()})
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    for (const char* name : {"fixdb", "userdb"})
        ASSERT_TRUE(QFile::setPermissions(dataFolder().dataFolder() + QLatin1String(name), QFileDevice::Permissions(0x6666)));
    const QStringList asNobody{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                               program, library, QStringLiteral("service"), folderArgument(), QStringLiteral("-"), outFile()};
    platform::InstanceLock first(lockFile());
    ASSERT_EQ(first.tryLock(), platform::InstanceLock::Outcome::Held);
    expectRefused(runProgram(QStringLiteral("setpriv"), asNobody));

    first.unlock();
    const HostRun next = runProgram(QStringLiteral("setpriv"), asNobody);
    EXPECT_EQ(next.out, "OutLen=" + QByteArray::number(twoRowServiceText().size()) + " OutXml=set\n") << next.err.toStdString();
}

// A relative folder in a working folder that was removed names no folder: "tmp" is not /tmp.
TEST_F(HostProgramTest, BadArgumentsNeverHurtTheHost)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}});
    const QString folder = folderArgument();
    struct Case {
        const char* name;
        QStringList arguments;
        QByteArray out;
        bool workingFolderGone = false;
    };
    const Case cases[] = {
        {"service, null folder with a length", {"service", "NULL", "9", outFile()}, "OutLen=0 OutXml=untouched\n"},
        {"service, negative length", {"service", folder, "-1", outFile()}, "OutLen=-7 OutXml=untouched\n"},
        {"service, length 0", {"service", folder, "0", outFile()}, "OutLen=-7 OutXml=untouched\n"},
        {"service, missing folder", {"service", "/no/such/parvex/host", "-", outFile()}, "OutLen=0 OutXml=untouched\n"},
        {"print, null folder with a length", {"print", "NULL", "9"}, ""},
        {"print, negative length", {"print", folder, "-3"}, ""},
        {"print, missing folder", {"print", "/no/such/parvex/host", "-"}, ""},
        {"modal, null folder with a length", {"modal", "NULL", "9"}, ""},
        {"modal, missing folder", {"modal", "/no/such/parvex/host", "-"}, ""},
        {"service, relative folder, working folder gone", {"service", "tmp", "-", outFile()}, "OutLen=0 OutXml=untouched\n", true},
        {"print, relative folder, working folder gone", {"print", "tmp", "-"}, "", true},
        {"modal, relative folder, working folder gone", {"modal", "tmp", "-"}, "", true},
        {"free, length 0", {"free", "0"}, "FreeStrMem returned\n"},
        {"free, negative length", {"free", "-1"}, "FreeStrMem returned\n"},
        {"free, memory never handed out", {"free", "5"}, "FreeStrMem returned\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = c.workingFolderGone ? runHostWithoutWorkingFolder(c.arguments) : runHost(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(boxLines(run.err).isEmpty()) << run.err.toStdString();
    }
}

TEST_F(HostProgramTest, OnlyTheGivenLengthOfTheFolderCounts)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}, {QStringLiteral("DORVIK_OPTINFO"), "B", "y"}});
    const QString folder = folderArgument();
    const HostRun run = runHost({QStringLiteral("service"), folder + QStringLiteral("-and-more"),
                                 QString::number(folder.toLocal8Bit().size()), outFile()});
    EXPECT_EQ(run.out, "OutLen=" + QByteArray::number(twoRowServiceText().size()) + " OutXml=set\n");
}

TEST_F(HostProgramTest, FailuresAreToldOnStandardErrorAndTheCallReturns)
{
    // The database is missing: the environment check's box.
    resetDataFolder(TempDataFolder::Files::None);
    const HostRun missing = runHost({QStringLiteral("print"), folderArgument(), QStringLiteral("-")});
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_EQ(boxLines(missing.err), QList<QByteArray>{"Error: " + ResStr(SLabelDatabaseMissing).toUtf8()});

    // No SQLite client in the host folder: the call's own error box, and the lock is free again.
    resetDataFolder(TempDataFolder::Files::Supplied);
    const HostRun noClient = runHost({QStringLiteral("print"), hostFolderWithoutSqlite(), QStringLiteral("-")});
    EXPECT_EQ(noClient.exitCode, 0);
    const QList<QByteArray> boxes = boxLines(noClient.err);
    ASSERT_EQ(boxes.size(), 1) << noClient.err.toStdString();
    EXPECT_TRUE(boxes[0].startsWith("Error: PrintXML: ELibraryError None of the dynamic libraries can be found"));
    platform::InstanceLock probe(lockFile());
    EXPECT_EQ(probe.tryLock(), platform::InstanceLock::Outcome::Held);
}

TEST_F(HostProgramTest, EachHostProgramHasItsOwnLanguage)
{
    resetDataFolder(TempDataFolder::Files::None);  // so that a box shows
    struct Case {
        const char* name;
        QString program;  // whose choice is stored
        const char* code;
        const char* systemLanguage;
        const char* boxStart;
    };
    const Case cases[] = {
        {"English for this host", hostProgram(), "DLL", "de_DE.UTF-8", "Error: The database containing the labels"},
        {"German for this host", hostProgram(), "DEU", "C.UTF-8", "Error: Die Datenbank"},
        {"without a choice the system's language: English", QString(), "", "C.UTF-8", "Error: The database containing the labels"},
        {"without a choice the system's language: Hungarian", QString(), "", "hu_HU.UTF-8", "Error: A címkéket"},
        {"the choice of another program does not count", QStringLiteral("/usr/bin/other-host"), "DEU", "C.UTF-8", "Error: The database containing the labels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLanguageOf(hostProgram(), QString());
        if (!c.program.isEmpty())
            setLanguageOf(c.program, QLatin1String(c.code));
        const HostRun run = runHost({QStringLiteral("print"), folderArgument(), QStringLiteral("-")}, QLatin1String(c.systemLanguage));
        const QList<QByteArray> boxes = boxLines(run.err);
        ASSERT_EQ(boxes.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(boxes[0].startsWith(c.boxStart)) << boxes[0].toStdString();
    }
}

// Most hosts keep the library loaded until they end, and some are linked against it: they exit
// with their own status and keep their buffered output, after a call that read the service levels
// and after one that ran a job.
TEST_F(HostProgramTest, HostsThatKeepTheLibraryLoadedExitWithTheirOwnStatus)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}, {QStringLiteral("DORVIK_OPTINFO"), "B", "y"}});
    const QString job = hostFolder() + QStringLiteral("job.xml");
    ASSERT_TRUE(writeFile(job, jobOf(simpleLabel("2"))));
    QProcessEnvironment keepLoaded;
    keepLoaded.insert(QStringLiteral("PARVEX_HOST_KEEP_LOADED"), QStringLiteral("1"));
    const QString library = QStringLiteral(PARVEX_LIBRARY_FILE);
    const QByteArray length = QByteArray::number(twoRowServiceText().size());
    struct Case {
        const char* name;
        QString program;
        QStringList arguments;
        QProcessEnvironment environment;
        QByteArray out;
    };
    const Case cases[] = {
        {"loaded by path, service levels", QStringLiteral(PARVEX_HOST_PROGRAM),
         {library, QStringLiteral("service"), folderArgument(), QStringLiteral("-"), outFile()}, keepLoaded,
         "OutLen=" + length + " OutXml=set\n"},
        {"loaded by path, a job", QStringLiteral(PARVEX_HOST_PROGRAM),
         {library, QStringLiteral("print"), folderArgument(), QStringLiteral("-"), job}, keepLoaded, ""},
        {"linked at build time", QStringLiteral(PARVEX_LINKED_HOST_PROGRAM), {folderArgument()}, {}, "OutLen=" + length + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = runProgram(c.program, c.arguments, c.environment);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
    }
}

// A host with a Qt application object of its own that cannot show windows: the calls that need
// them say why in one line and change nothing, neither the sheet nor the side file.
TEST_F(HostProgramTest, AQtConsoleHostIsToldWhyAndNothingIsWritten)
{
    const QString job = hostFolder() + QStringLiteral("job.xml");
    ASSERT_TRUE(writeFile(job, jobOf(simpleLabel("2"))));
    auto labelRows = [this] {
        qint64 rows = -1;
        withDatabase([&](TdmDB& db) { rows = db.QueryScalarDef(QStringLiteral("select count(*) from labels"), {}, Value(-1)).toInt64(); });
        return rows;
    };
    const qint64 rowsBefore = labelRows();
    for (const char* call : {"print", "modal"}) {
        SCOPED_TRACE(call);
        const HostRun run = runProgram(QStringLiteral(PARVEX_QT_HOST_PROGRAM),
                                       {QStringLiteral(PARVEX_LIBRARY_FILE), QLatin1String(call), hostFolder(), job});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "returned\n");
        const QByteArray name = qstrcmp(call, "print") == 0 ? "PrintXML" : "RunParvexModal";
        EXPECT_EQ(run.err, name + ": the host's application object cannot show windows; nothing was done\n");
        EXPECT_FALSE(QFile::exists(hostFolder() + QStringLiteral("Last_Input_xml.xml")));
        EXPECT_EQ(labelRows(), rowsBefore);
    }
}

// Two threads of a host make their first call at the same moment: the library is set up once,
// one call runs and the other is refused. Reading the service levels needs no window: the call
// that gets to open its database is held there until the other has returned, refused as a second
// instance. A job needs the windows of the thread that set the library up, so the other thread's
// job is refused in one line.
TEST_F(HostProgramTest, TwoThreadsCallingFirstAtOnceSetUpOnceAndOneCallRuns)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}, {QStringLiteral("DORVIK_OPTINFO"), "B", "y"}});
    const QString folder = ownDataFolder("host");
    const QProcessEnvironment heldAtOpen = heldAt(QStringLiteral("open"));
    const HostRun run = runProgram(QStringLiteral(PARVEX_HOST_PROGRAM),
                                   {QStringLiteral(PARVEX_LIBRARY_FILE), QStringLiteral("race"), QStringLiteral("service"), folder,
                                    QStringLiteral("-")},
                                   heldAtOpen);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QList<QByteArray> lines = run.out.trimmed().split('\n');
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (QList<QByteArray>{"OutLen=0 OutXml=untouched", served()})) << run.out.toStdString();
    EXPECT_EQ(boxLines(run.err), QList<QByteArray>{singleInstanceBox()}) << run.err.toStdString();

    const QString job = hostFolder() + QStringLiteral("job.xml");
    ASSERT_TRUE(writeFile(job, jobOf(simpleLabel("2"))));
    const HostRun jobs = runHost({QStringLiteral("race"), QStringLiteral("print"), folderArgument(), QStringLiteral("-"), job});
    ASSERT_EQ(jobs.exitCode, 0) << jobs.err.toStdString();
    EXPECT_EQ(jobs.err.count("PrintXML: called on another thread than the one the application's windows run on; nothing was done\n"), 1)
        << jobs.err.toStdString();
    EXPECT_EQ(fileBytes(hostFolder() + QStringLiteral("Last_Input_xml.xml")), jobOf(simpleLabel("2")));
}

// Two host folders that are each their own data folder: while a call on one runs (held where it
// opens its database), a call on the other from a second thread is refused as a second instance,
// for the call cannot work beside the running one in one process; the running call is served
// and writes its side file into its own folder alone.
TEST_F(HostProgramTest, ACallOnAnotherDataFolderWhileOneRunsIsRefused)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}, {QStringLiteral("DORVIK_OPTINFO"), "B", "y"}});
    const QString first = ownDataFolder("first");
    const QString second = ownDataFolder("second");
    const QString job = hostFolder() + QStringLiteral("job.xml");
    ASSERT_TRUE(writeFile(job, jobOf(simpleLabel("2"))));
    const QProcessEnvironment environment = heldAt(QStringLiteral("open"), second);
    struct Case {
        const char* name;
        QStringList arguments;
        QByteArray out;
        const char* sideFile;
    };
    const Case cases[] = {
        {"beside a service call", {QStringLiteral("service"), first, QStringLiteral("-"), outFile()},
         "second: OutLen=0 OutXml=untouched\n" + served() + "\n", "Last_Service_xml.xml"},
        {"beside a job", {QStringLiteral("print"), first, QStringLiteral("-"), job}, "second: OutLen=0 OutXml=untouched\n",
         "Last_Input_xml.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = runProgram(QStringLiteral(PARVEX_HOST_PROGRAM), QStringList{QStringLiteral(PARVEX_LIBRARY_FILE)} + c.arguments,
                                       environment);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out) << run.err.toStdString();
        const QList<QByteArray> boxes = boxLines(run.err);
        ASSERT_FALSE(boxes.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(boxes[0], singleInstanceBox());
        EXPECT_TRUE(QFile::exists(first + QLatin1String(c.sideFile)));
        EXPECT_FALSE(QFile::exists(second + QStringLiteral("Last_Service_xml.xml")));
    }
}

// A FIFO in place of a file that a call opens never holds the call up: it is no regular file, so
// the call is refused with the box it gets when the file is missing, and the next call, with the
// file back, works. A call that hung would be ended by runProgram and fail here.
TEST_F(HostProgramTest, AFifoInPlaceOfAFileTheCallOpensIsRefusedAtOnce)
{
    setServiceLevels({{QStringLiteral("DORVIK_OPTINFO"), "A", "x"}, {QStringLiteral("DORVIK_OPTINFO"), "B", "y"}});
    struct Case {
        const char* name;
        QString file;
        QByteArray box;
    };
    const QString client = hostFolder() + QStringLiteral("libsqlite3.so.0");
    const Case cases[] = {
        {"the user database, which carries the lock", lockFile(), "Error: " + ResStr(SLabelDatabaseMissing).toUtf8()},
        {"the SQLite client", client,
         "Error: GetServiceXML: ELibraryError None of the dynamic libraries can be found: " + client.toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString aside = c.file + QStringLiteral(".aside");
        ASSERT_TRUE(QFile::rename(c.file, aside));
        ASSERT_EQ(::mkfifo(QFile::encodeName(c.file).constData(), 0666), 0);
        const HostRun run = service();
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "OutLen=0 OutXml=untouched\n");
        EXPECT_EQ(boxLines(run.err), QList<QByteArray>{c.box}) << run.err.toStdString();

        ASSERT_TRUE(QFile::remove(c.file));
        ASSERT_TRUE(QFile::rename(aside, c.file));
        EXPECT_EQ(service().out, served() + "\n");
    }
}

// A call refused while another call of the process holds a write transaction on the user
// database leaves the running call's locks on it alone: a writer of another process stays locked
// out, and the running call's commit stands.
TEST_F(HostProgramTest, ARefusedCallLeavesTheRunningCallsDatabaseLocksAlone)
{
    const QString folder = ownDataFolder("host");
    const QString job = hostFolder() + QStringLiteral("job.xml");
    ASSERT_TRUE(writeFile(job, jobOf(simpleLabel("2"))));
    QProcessEnvironment environment = heldAt(QStringLiteral("commit"), folder);
    environment.insert(QStringLiteral("PARVEX_HOST_WAIT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PARVEX_HOST_KEEP_LOADED"), QStringLiteral("1"));
    QProcess host;
    QProcessEnvironment full = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        full.remove(QLatin1String(name));
    full.insert(environment);
    host.setProcessEnvironment(full);
    host.start(QStringLiteral(PARVEX_HOST_PROGRAM), {QStringLiteral(PARVEX_LIBRARY_FILE), QStringLiteral("print"), folder,
                                                     QStringLiteral("-"), job});
    QByteArray out;
    while (!out.endsWith("paused\n")) {
        ASSERT_TRUE(host.waitForReadyRead(60000)) << out.toStdString() << host.readAllStandardError().toStdString();
        out += host.readAllStandardOutput();
    }
    EXPECT_EQ(out, "second: OutLen=0 OutXml=untouched\npaused\n");
    // A writer in the rollback journal, as a program of another system may be: it needs the file
    // to itself, which the running call's lock on it keeps it from.
    const SqlRun outside = sqlite(folder + QStringLiteral("userdb"),
                                  "pragma journal_mode=delete; insert into config (cMegNev, cValue) values ('OUTSIDE', '1')");
    EXPECT_NE(outside.exitCode, 0);
    EXPECT_TRUE(outside.err.contains("database is locked")) << outside.err.toStdString();
    host.write("go\n");
    host.closeWriteChannel();
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_EQ(sqlite(folder + QStringLiteral("userdb"), "select count(*) from config where cMegNev = 'OUTSIDE'").out, "0\n");
    EXPECT_EQ(sqlite(folder + QStringLiteral("userdb"), "select awb from recent").out, "125-12345675\n");
}

} // namespace

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Database files that the user may not write, in a folder that he may not write either, after a
// run that could write them: the service levels are read all the same, and the files stay exactly
// as they were. Run as an unprivileged user, since root writes anything. That user may not reach
// the build tree (a clone in root's home folder), so everything the host needs is copied into the
// test's own folder, as an installation would have it: the host program, the library and the
// SQLite client side by side.
TEST(ReadOnlyDataFolder, ServiceLevelsAreReadAndNothingChanges)
{
    const bool root = geteuid() == 0;
    if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "needs setpriv to run the host as an unprivileged user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString top = dir.path() + QLatin1Char('/');
    for (const char* sub : {"host", "common/Parvex", "run", "home"})
        ASSERT_TRUE(QDir().mkpath(top + QLatin1String(sub)));
    const QString hostProgram = top + QStringLiteral("host/parvex_host");
    const QString library = top + QStringLiteral("host/libParvex.so");
    ASSERT_TRUE(QFile::copy(QStringLiteral(PARVEX_HOST_PROGRAM), hostProgram));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PARVEX_LIBRARY_FILE), library));
    ASSERT_TRUE(QFile::copy(testHostDir() + QStringLiteral("libsqlite3.so.0"), top + QStringLiteral("host/libsqlite3.so.0")));
    const QString data = top + QStringLiteral("common/Parvex/");
    for (const char* name : {"fixdb", "userdb"})
        ASSERT_TRUE(QFile::copy(testHostDir() + QLatin1String(name), data + QLatin1String(name)));
    {
        // A run that may write: the forwarder mode on, two service levels.
        const QByteArray previousCommon = qgetenv("PARVEX_COMMON_APPDATA");
        qputenv("PARVEX_COMMON_APPDATA", (top + QStringLiteral("common")).toLocal8Bit());
        TdmDB db;
        db.OpenDatabase(top + QStringLiteral("host/"));
        db.WriteConfig(QStringLiteral("DorvikMod"), Value(1));
        db.ExecSQL(QStringLiteral("delete from ComboLists"), {});
        db.ExecSQL(QStringLiteral("insert into ComboLists (ClAzon, ClType, ClMegNev, ClMegNev_SecondPart) "
                                  "values (1, 'DORVIK_OPTINFO', 'B', 'y'), (2, 'DORVIK_OPTINFO', 'A', 'x')"), {});
        db.DBConnection.disconnect();
        qputenv("PARVEX_COMMON_APPDATA", previousCommon);
    }
    for (const char* name : {"fixdb", "userdb"})
        QFile::setPermissions(data + QLatin1String(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const auto writable = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    QFile::setPermissions(top, readable);
    for (const char* sub : {"common", "common/Parvex"})
        QFile::setPermissions(top + QLatin1String(sub), readable);
    // The host's own folder takes the side file.
    for (const char* sub : {"host", "run", "home"})
        QFile::setPermissions(top + QLatin1String(sub), writable);
    const QByteArray fixdbBefore = bytesOf(data + QStringLiteral("fixdb"));
    const QByteArray userdbBefore = bytesOf(data + QStringLiteral("userdb"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("PARVEX_COMMON_APPDATA"), top + QStringLiteral("common"));
    // Runtime and temporary folders that he may write; his lock is on the read-only user database.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), top + QStringLiteral("run"));
    environment.insert(QStringLiteral("TMPDIR"), top + QStringLiteral("run"));
    environment.insert(QStringLiteral("HOME"), top + QStringLiteral("home"));
    QStringList arguments{library, QStringLiteral("service"), top + QStringLiteral("host"),
                          QStringLiteral("-"), top + QStringLiteral("run/buffer.bin")};
    QString program = hostProgram;
    if (root) {
        arguments.prepend(program);
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} + arguments;
        program = QStringLiteral("setpriv");
    }
    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(program, arguments);
    ASSERT_TRUE(host.waitForFinished(60000));
    const QByteArray err = host.readAllStandardError();
    EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(boxLines(err).isEmpty()) << err.toStdString();
    EXPECT_EQ(host.readAllStandardOutput(), "OutLen=" + QByteArray::number(twoRowServiceText().size()) + " OutXml=set\n");
    EXPECT_EQ(bytesOf(top + QStringLiteral("run/buffer.bin")), twoRowServiceText() + '\0');

    EXPECT_EQ(bytesOf(data + QStringLiteral("fixdb")), fixdbBefore);
    EXPECT_EQ(bytesOf(data + QStringLiteral("userdb")), userdbBefore);
    EXPECT_EQ(QDir(data).entryList(QDir::Files), (QStringList{QStringLiteral("fixdb"), QStringLiteral("userdb")}));
    QFile::setPermissions(top, writable);  // so that the temporary folder can be removed
    for (const char* sub : {"common", "common/Parvex"})
        QFile::setPermissions(top + QLatin1String(sub), writable);
}
