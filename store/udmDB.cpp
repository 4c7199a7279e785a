#include "udmDB.h"

#include "HostFolder.h"
#include "uConst.h"
#include "uResourceStrings.h"

#include "platform/DataFolder.h"
#include "platform/db/SqliteApi.h"

#include <QFileInfo>

TdmDB* dmDB = nullptr;

namespace {
// The SQLite client's file name in the host folder.
constexpr const char* SqliteClientFile = "libsqlite3.so.0";
} // namespace

QString currentHostFolder()
{
    return dmDB ? dmDB->Folder() : QString();
}

TdmDB::TdmDB() : qryLabels(DBConnection), qryGroup(DBConnection)
{
    qryLabels.setSql(QStringLiteral("select *\nfrom labels \norder by REORDER"));
    qryGroup.setSql(QStringLiteral("select * from groupdata"));
    SetUpLabelQueries();
    DBConnection.setAfterConnect([this] { DBConnectionAfterConnect(); });
}

TdmDB::~TdmDB()
{
    DataModuleDestroy();
}

void TdmDB::OpenDatabase(const QString& folder)
{
    SetFolder(folder);
    // Every call uses the client library of its own host folder.
    DBConnection.disconnect();
    DBConnection.setApi(nullptr);
    DBConnection.setApi(platform::db::SqliteApi::load(folder_ + QLatin1String(SqliteClientFile)));
    const QString dataFolder = GetDataFolder(QString());
    OpenDB(dataFolder + QStringLiteral("fixdb"), dataFolder + QStringLiteral("userdb"));
}

void TdmDB::SetFolder(const QString& folder)
{
    folder_ = platform::withTrailingSeparator(folder);
}

void TdmDB::OpenDB(const QString& fixDb, const QString& userDb)
{
    userDbPath_ = userDb;
    fixDbPath_ = fixDb;
    // userdb is tested first, so with both files missing the message names userdb.
    for (const QString& file : {userDbPath_, fixDbPath_})
        if (!QFileInfo(file).isFile())
            throw platform::Exception(ResStr(SCannotConnectDatabase).replace(QLatin1String("%s"), file));
    DBConnection.disconnect();
    DBConnection.connect(fixDbPath_);
}

void TdmDB::DBConnectionAfterConnect()
{
    // The path is bound, never written into the statement: any folder name works.
    auto attach = NewQuery();
    attach->setSql(QStringLiteral("attach database :path as userdb"));
    BindParams(*attach, {Value(userDbPath_)});
    attach->execSql();
    // Write-ahead log: a committed row survives the program's death, and the many small commits
    // of an imported job stay cheap.
    for (const char* pragma : {"pragma main.journal_mode=WAL", "pragma userdb.journal_mode=WAL", "pragma synchronous=NORMAL"})
        DBConnection.executeDirect(QLatin1String(pragma));
    ombrelMod_ = ReadConfig(QStringLiteral("OmbrelMod"), Value(0), true).toBool();
}

void TdmDB::DataModuleDestroy() noexcept
{
    qryLabels.close();
    qryGroup.close();
    if (!DBConnection.isConnected())
        return;
    try {
        // Nothing is committed here: an open transaction is given up.
        DBConnection.rollback();
    } catch (...) {
        // Closing the connection rolls back what is left.
    }
    DBConnection.disconnect();
}
