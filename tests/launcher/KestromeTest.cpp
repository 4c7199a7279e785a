// The launcher Kestrome as an operator starts it, in a folder of its own; without a display the
// boxes it and the library show go to standard error, one line each.
#include "LibraryFixture.h"

#include "platform/InstanceLock.h"
#include "store/uResourceStrings.h"
#include "support/Recorders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class KestromeTest : public LibraryFixture {
protected:
    enum Beside { Nothing = 0, Library = 1, NoExportLibrary = 2, SqliteClient = 4 };

    // The launcher's folder with what lies beside the launcher.
    void install(int beside)
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(PARVEX_LAUNCHER_FILE), launcher()));
        const std::pair<int, QString> files[] = {
            {Library, QStringLiteral(PARVEX_LIBRARY_FILE)},
            {NoExportLibrary, QStringLiteral(PARVEX_NO_EXPORT_LIBRARY)},
            {SqliteClient, testHostDir() + QStringLiteral("libsqlite3.so.0")},
        };
        for (const auto& [which, file] : files) {
            if (beside & which) {
                ASSERT_TRUE(QFile::copy(file, folder() + QFileInfo(file).fileName()));
            }
        }
    }

    QString folder() const { return folder_.path() + QLatin1Char('/'); }
    QString launcher() const { return folder() + QStringLiteral("Kestrome"); }

    // The launcher on Qt's offscreen platform, as under a display nobody watches.
    HostRun start(qint64* milliseconds = nullptr) const
    {
        QProcessEnvironment offscreen;
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QElapsedTimer timer;
        timer.start();
        const HostRun run = runProgram(launcher(), {}, offscreen);
        if (milliseconds)
            *milliseconds = timer.elapsed();
        return run;
    }

private:
    QTemporaryDir folder_;
};

TEST_F(KestromeTest, StartsTheApplicationFromItsOwnFolder)
{
    install(Library | SqliteClient);
    qint64 took = 0;
    const HostRun run = start(&took);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(boxLines(run.err).isEmpty()) << run.err.toStdString();
    EXPECT_GE(took, 1000);  // the splash's second
    // The call had the launcher's folder as its host folder: the lock is free again afterwards.
    platform::InstanceLock probe(lockFile());
    EXPECT_EQ(probe.tryLock(), platform::InstanceLock::Outcome::Held);
}

TEST_F(KestromeTest, OneBoxForEachReasonNotToStart)
{
    struct Case {
        const char* name;
        int beside;
        int exitCode;
        QByteArray box;
    };
    const Case cases[] = {
        {"no library beside it", Nothing, 1, "Error: Missing libParvex.so application can't start"},
        {"a library without the export", NoExportLibrary, 1, "Error: Missing method RunParvexModal, application can't start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(launcher());
        QFile::remove(folder() + QStringLiteral("libParvex.so"));
        install(c.beside);
        const HostRun run = start();
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(boxLines(run.err), QList<QByteArray>{c.box}) << run.err.toStdString();
    }
}

// A failure that ends the run is told in the library's own box, before the launcher unloads it.
TEST_F(KestromeTest, AFailureInsideTheRunIsShownByTheLibrary)
{
    install(Library);  // no SQLite client in the host folder
    const HostRun run = start();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(boxLines(run.err), QList<QByteArray>{"Error: RunParvexModal: ELibraryError None of the dynamic libraries can be found: "
                                                   + folder().toLocal8Bit() + "libsqlite3.so.0"})
        << run.err.toStdString();
}

TEST_F(KestromeTest, ASecondStartIsRefusedByTheLibrary)
{
    install(Library | SqliteClient);
    platform::InstanceLock running(lockFile());
    ASSERT_EQ(running.tryLock(), platform::InstanceLock::Outcome::Held);
    const HostRun run = start();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(boxLines(run.err),
              QList<QByteArray>{"Information: " + (ResStr(SSingleInstanceOnly) + QLatin1Char(' ') + ResStr(SSingleInstanceDetail)).toUtf8()})
        << run.err.toStdString();
    EXPECT_TRUE(running.isLocked());
}

// Without a display the launcher says so in one line, with how to run it under a virtual X
// server, instead of the window system's abort.
TEST_F(KestromeTest, WithoutADisplayOneLineSaysSo)
{
    install(Library | SqliteClient);
    struct Case {
        const char* name;
        QProcessEnvironment environment;
    };
    QProcessEnvironment deadDisplay;
    deadDisplay.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    const Case cases[] = {{"no display named", QProcessEnvironment()}, {"a display that does not answer", deadDisplay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = runProgram(launcher(), {}, c.environment);
        EXPECT_EQ(run.exitCode, 1);
        const QList<QByteArray> lines = run.err.trimmed().split('\n');
        ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith("Kestrome needs a display")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].endsWith("xvfb-run -a " + launcher().toLocal8Bit())) << lines[0].toStdString();
    }
}

} // namespace
