#include "platform/InstanceLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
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
