#include "platform/InstanceLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Outcome = platform::InstanceLock::Outcome;

// A folder with the file the lock is taken on.
class InstanceLockTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        QFile file(this->file());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString file() const { return folder_.path() + QStringLiteral("/userdb"); }

private:
    QTemporaryDir folder_;
};

TEST_F(InstanceLockTest, SecondHolderInThisProcessIsRefusedUntilTheFirstLetsGo)
{
    auto first = std::make_unique<platform::InstanceLock>(file());
    platform::InstanceLock second(file());
    ASSERT_EQ(first->tryLock(), Outcome::Held);
    EXPECT_EQ(second.tryLock(), Outcome::HeldElsewhere);
    EXPECT_TRUE(first->isLocked());
    EXPECT_FALSE(second.isLocked());
    first->unlock();
    EXPECT_EQ(second.tryLock(), Outcome::Held);
    EXPECT_EQ(first->tryLock(), Outcome::HeldElsewhere);
    second.unlock();
    ASSERT_EQ(first->tryLock(), Outcome::Held);
    first.reset();  // dies with its object
    EXPECT_EQ(second.tryLock(), Outcome::Held);
}

// The holder opens and closes the file once more, as SQLite does with its database: the lock
// stays, and goes only with its process.
TEST_F(InstanceLockTest, AnotherProcessIsRefusedAndTheLockDiesWithItsProcess)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The other process: takes the lock, says so and waits to be killed.
        platform::InstanceLock lock(file());
        const bool held = lock.tryLock() == Outcome::Held;
        QFile again(file());
        const bool reopened = again.open(QIODevice::ReadWrite);
        again.close();
        const char answer = held && reopened ? 'y' : 'n';
        [[maybe_unused]] const auto written = ::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(answer, 'y');

    platform::InstanceLock mine(file());
    EXPECT_EQ(mine.tryLock(), Outcome::HeldElsewhere);
    ::kill(holder, SIGKILL);
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_EQ(mine.tryLock(), Outcome::Held);
}

// A program that the holder starts and that outlives it does not keep the lock: the lock goes
// with the holder's process all the same.
TEST_F(InstanceLockTest, AProgramStartedByTheHolderDoesNotKeepTheLock)
{
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The holder: takes the lock, starts a program that waits to be killed, tells its
        // process id and ends.
        platform::InstanceLock lock(file());
        if (lock.tryLock() != Outcome::Held)
            ::_exit(1);
        // The program has replaced its copy of this process once the pipe, closed by its start,
        // reads as ended: until then the copy holds what this process holds.
        int execed[2];
        if (::pipe2(execed, O_CLOEXEC) != 0)
            ::_exit(1);
        const pid_t program = ::fork();
        if (program == 0) {
            ::execlp("sleep", "sleep", "infinity", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(execed[1]);
        char none = 0;
        if (program < 0 || ::read(execed[0], &none, 1) != 0)
            ::_exit(1);
        [[maybe_unused]] const auto written = ::write(started[1], &program, sizeof program);
        ::_exit(0);
    }
    ::close(started[1]);
    int status = -1;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    pid_t program = -1;
    ASSERT_EQ(::read(started[0], &program, sizeof program), ssize_t(sizeof program));
    ::close(started[0]);
    ASSERT_GT(program, 0);
    // Ends the program whatever the outcome.
    struct Killed {
        pid_t pid;
        ~Killed() { ::kill(pid, SIGKILL); }
    } killed{program};

    ASSERT_EQ(::kill(program, 0), 0);  // it still runs
    platform::InstanceLock mine(file());
    EXPECT_EQ(mine.tryLock(), Outcome::Held);
}

// A file that cannot be opened gives no lock at all, and says why; nobody holds one.
TEST_F(InstanceLockTest, NoLockCanBeMadeOnAFileThatCannotBeOpened)
{
    struct Case {
        const char* name;
        QString file;
    };
    std::vector<Case> cases = {
        {"a missing file", file() + QStringLiteral(".missing")},
        {"no file named", QString()},
    };
    if (::geteuid() != 0) {  // root reads anything
        ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::WriteOwner));
        cases.push_back({"a file the user may not read", file()});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::InstanceLock lock(c.file);
        EXPECT_EQ(lock.tryLock(), Outcome::Unavailable);
        EXPECT_FALSE(lock.isLocked());
        EXPECT_TRUE(lock.error().startsWith(c.file + QStringLiteral(": "))) << lock.error().toStdString();
    }
}

} // namespace
