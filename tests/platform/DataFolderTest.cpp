#include "platform/DataFolder.h"
#include "platform/NamedFolder.h"

#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(DataFolder, CommonFolderComesFromTheEnvironmentWhenSet)
{
    TempDataFolder folder(TempDataFolder::Files::None);
    EXPECT_EQ(withTrailingSeparator(commonAppDataFolder()), folder.commonFolder());
    qputenv("PARVEX_COMMON_APPDATA", "/no/such/folder");
    EXPECT_EQ(commonAppDataFolder(), QString());
}

TEST(DataFolder, ShortPathIsCanonicalAndEmptyForMissingPaths)
{
    TempDataFolder folder(TempDataFolder::Files::None);
    QDir().mkpath(folder.commonFolder() + QStringLiteral("a/b"));
    const QString canonical = QDir(folder.commonFolder()).canonicalPath();
    EXPECT_EQ(shortPath(folder.commonFolder() + QStringLiteral("a/../a/b/")), canonical + QStringLiteral("/a/b/"));
    EXPECT_EQ(shortPath(folder.commonFolder() + QStringLiteral("a/b")), canonical + QStringLiteral("/a/b"));
    EXPECT_EQ(shortPath(folder.commonFolder() + QStringLiteral("missing/")), QString());
    EXPECT_EQ(shortPath(QString()), QString());
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/x")), QStringLiteral("/x/"));
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/x/")), QStringLiteral("/x/"));
}

// A folder whose name is not UTF-8 is reached through its descriptor; its canonical form is that
// path still, which names it, rather than its name read with replacement characters.
TEST(DataFolder, ShortPathOfAFolderNamedInAnotherEncodingNamesThatFolder)
{
    TempDataFolder top(TempDataFolder::Files::None);
    const QByteArray name = QFile::encodeName(top.commonFolder()) + "\xc1rv\xedzt\xfbr\xf5";
    ASSERT_EQ(::mkdir(name.constData(), 0700), 0);
    const QByteArray file = name + "/userdb";
    ::close(::open(file.constData(), O_WRONLY | O_CREAT, 0600));
    {
        const NamedFolder folder(name);
        ASSERT_TRUE(folder.path().startsWith(QStringLiteral("/proc/self/fd/"))) << folder.path().toStdString();
        EXPECT_EQ(shortPath(folder.path()), folder.path());
        EXPECT_EQ(shortPath(folder.path() + QStringLiteral("userdb")), folder.path() + QStringLiteral("userdb"));
    }
    ::unlink(file.constData());
    ::rmdir(name.constData());
}
