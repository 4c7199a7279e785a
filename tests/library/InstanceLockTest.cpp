#include "platform/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points XDG_RUNTIME_DIR somewhere for the life of the object.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const QByteArray& path)
        : had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), previous_(qgetenv("XDG_RUNTIME_DIR"))
    {
        if (path.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", path);
    }
    ~RuntimeFolder()
    {
        if (had_)
            qputenv("XDG_RUNTIME_DIR", previous_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    bool had_;
    QByteArray previous_;
};

const QString Name = QStringLiteral("ParvexLockTest");

TEST(InstanceLockTest, FileLiesInTheRuntimeFolderElseInTheTemporaryFolder)
{
    QTemporaryDir runtime;
    const QString inTemp = QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2.lock").arg(Name).arg(::getuid()));
    {
        RuntimeFolder folder(runtime.path().toLocal8Bit());
        EXPECT_EQ(platform::InstanceLock::filePath(Name), runtime.path() + QStringLiteral("/ParvexLockTest.lock"));
    }
    {
        RuntimeFolder folder{QByteArray()};
        EXPECT_EQ(platform::InstanceLock::filePath(Name), inTemp);
    }
    {
        RuntimeFolder folder("/no/such/runtime/folder");
        EXPECT_EQ(platform::InstanceLock::filePath(Name), inTemp);
    }
}

TEST(InstanceLockTest, SecondHolderInThisProcessIsRefusedUntilTheFirstLetsGo)
{
    QTemporaryDir runtime;
    RuntimeFolder folder(runtime.path().toLocal8Bit());
    auto first = std::make_unique<platform::InstanceLock>(Name);
    platform::InstanceLock second(Name);
    ASSERT_TRUE(first->tryLock());
    EXPECT_TRUE(first->isSystemWide());
    EXPECT_FALSE(second.tryLock());
    EXPECT_TRUE(first->isLocked());
    first->unlock();
    EXPECT_TRUE(second.tryLock());
    EXPECT_FALSE(first->tryLock());
    second.unlock();
    ASSERT_TRUE(first->tryLock());
    first.reset();  // dies with its object
    EXPECT_TRUE(second.tryLock());
}

TEST(InstanceLockTest, AnotherProcessIsRefusedAndTheLockDiesWithItsProcess)
{
    QTemporaryDir runtime;
    RuntimeFolder folder(runtime.path().toLocal8Bit());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The other process: takes the lock, says so and waits to be killed.
        platform::InstanceLock lock(Name);
        const char answer = lock.tryLock() ? 'y' : 'n';
        [[maybe_unused]] const auto written = ::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(answer, 'y');

    platform::InstanceLock mine(Name);
    EXPECT_FALSE(mine.tryLock());
    ::kill(holder, SIGKILL);
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_TRUE(mine.tryLock());
}

TEST(InstanceLockTest, WithoutALockFileTheLockStillHoldsInThisProcess)
{
    QTemporaryDir runtime;
    RuntimeFolder folder(runtime.path().toLocal8Bit());
    ASSERT_TRUE(QDir().mkpath(platform::InstanceLock::filePath(Name)));  // a folder in its way
    platform::InstanceLock first(Name);
    platform::InstanceLock second(Name);
    EXPECT_TRUE(first.tryLock());
    EXPECT_FALSE(first.isSystemWide());
    EXPECT_FALSE(second.tryLock());
}

} // namespace
