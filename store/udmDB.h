#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"

#include <QString>
#include <memory>

using platform::db::Params;
using platform::db::Query;
using platform::db::Value;

// The data module: the one object through which every part of the program reaches the label
// database. One instance lives in dmDB for the duration of one exported call.
class TdmDB {
public:
    TdmDB();
    ~TdmDB();
    TdmDB(const TdmDB&) = delete;
    TdmDB& operator=(const TdmDB&) = delete;

    // Makes the module usable for one call: stores the host folder, loads the SQLite client from
    // it and opens fixdb with userdb attached, both from the data folder.
    void OpenDatabase(const QString& folder);
    void SetFolder(const QString& folder);
    void OpenDB(const QString& fixDb, const QString& userDb);

    // --- query operations and settings store (udmDBQueries.cpp) ---
    std::unique_ptr<Query> NewQuery();
    void PrepareQuery(Query& query, const QString& sql, const Params& params);
    std::unique_ptr<Query> OpenQuery(const QString& sql, const Params& params);
    void BindParams(Query& query, const Params& params);
    Value QueryScalar(const QString& sql, const Params& params);
    Value QueryScalarDef(const QString& sql, const Params& params, const Value& defaultValue);
    bool ExecSQL(const QString& sql, const Params& params);
    bool ExecuteDirect(const QString& sql);
    Value ReadConfig(const QString& name, const Value& defaultValue, bool emptyIsDefault = true);
    void WriteConfig(const QString& name, const Value& value);

    // --- label list storage (udmDBLabels.cpp) ---
    // Fills the calculated `caption` of the dataset's current row: the thumbnail caption.
    void qryLabelsCalcFields(Query& dataSet);
    // Appends n empty slots after the last one; n <= 0 appends nothing.
    void AddEmptyLabels(int n);
    // Opens an empty slot at pos, moving that slot and all after it on by shift (always 1);
    // nothing happens when there is no slot pos.
    void InsertEmptyLabelAt(int pos, int shift);
    // Makes the group of slot reorder consist of that slot and `copies` copies of it on the
    // following slots. The slot must exist.
    void ExpandGroup(int reorder, int copies);
    // Copies the label of slot `source` (its first row) onto the slots first..last, whose
    // numbers must be free: every column but REORDER.
    void CopyLabel(qint64 source, qint64 first, qint64 last);
    void ClearLabels();
    void ClearGroupData();

    // --- recent entries (udmDBRecent.cpp) ---
    // Records one entry in the list of at most four recent entries, in its own transaction (a
    // savepoint of one already open).
    void UpdateRecent(const QString& airline, const QString& awb, const QString& hawb, const QString& destinat,
                      const QString& fTransPnt, int totalPcs, int hawbPcs, int startCount, int printCount,
                      bool counted, bool withOptionalInfo);

    // --- interface language (udmDBLog.cpp) ---
    int GetLanguageIndex();
    void SetLanguage(int index);

    const QString& Folder() const { return folder_; }
    bool OmbrelMod() const { return ombrelMod_; }
    const QString& FixDbPath() const { return fixDbPath_; }
    const QString& UserDbPath() const { return userDbPath_; }

    platform::db::Connection DBConnection;
    Query qryLabels;
    Query qryGroup;

private:
    // Gives qryLabels its calculated caption; run once by the constructor.
    void SetUpLabelQueries();
    void DBConnectionAfterConnect();
    void DBConnectionBeforeDisconnect();
    void DataModuleDestroy() noexcept;

    QString userDbPath_;
    QString fixDbPath_;
    bool ombrelMod_ = false;
    QString folder_;
};

// The data module of the running exported call; nullptr outside a call.
extern TdmDB* dmDB;

// The language code stored for the host program; empty when none is stored.
QString StoredLanguageCode();

// Appends one line to the log in the data folder when the host folder holds the switch file
// "dolog"; does nothing otherwise.
void Log(const QString& message);
