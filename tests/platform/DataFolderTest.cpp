#include "platform/DataFolder.h"

#include "support/TempDataFolder.h"

#include <QDir>
#include <gtest/gtest.h>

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
