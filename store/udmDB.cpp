#include "udmDB.h"

#include "uConst.h"
#include "uResourceStrings.h"

#include "platform/DataFolder.h"
#include "platform/db/SqliteApi.h"

#include <QFileInfo>

TdmDB* dmDB = nullptr;

namespace {
// The SQLite client's file name in the host folder.
constexpr const char* SqliteClientFile = "libsqlite3.so.0";
// fixdb is the connection's main schema; userdb is attached under its own name.
constexpr const char* DatabaseSchemas[] = {"main", "userdb"};
} // namespace

TdmDB::TdmDB() : qryLabels(DBConnection), qryGroup(DBConnection)
{
    qryLabels.setSql(QStringLiteral("select *\nfrom labels \norder by REORDER"));
    qryGroup.setSql(QStringLiteral("select * from groupdata"));
    SetUpLabelQueries();
    DBConnection.setAfterConnect([this] { DBConnectionAfterConnect(); });
    DBConnection.setBeforeDisconnect([this] { DBConnectionBeforeDisconnect(); });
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
    const QString dataFolder = GetDataFolder(folder_);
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
    // Write-ahead log while connected, in each file: a committed row survives the program's death,
    // and the many small commits of an imported job (its labels in fixdb, a recent entry for each
    // in userdb) stay cheap, since in that mode a commit need not wait for the disk. Files that
    // may only be read keep their journal and its safe default: they still serve every read, and
    // a write fails with the engine's own error.
    for (const char* schema : DatabaseSchemas)
        if (DBConnection.setJournalMode(QLatin1String(schema), QStringLiteral("wal")))
            DBConnection.executeDirect(QStringLiteral("pragma %1.synchronous=NORMAL").arg(QLatin1String(schema)));
    ombrelMod_ = ReadConfig(QStringLiteral("OmbrelMod"), Value(0), true).toBool();
}

void TdmDB::DBConnectionBeforeDisconnect()
{
    // The files rest in the rollback journal between calls: a file in write-ahead mode can be read
    // only where its side files can be made, so write-protecting the data folder after a run would
    // otherwise shut out even the readers. A file that stays in that mode (another connection has
    // it open) is switched back by a later call.
    for (const char* schema : DatabaseSchemas)
        DBConnection.setJournalMode(QLatin1String(schema), QStringLiteral("delete"));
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
