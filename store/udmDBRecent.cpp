// The list of recent entries that the main window offers again: at most four rows of table
// recent, numbered by reccount from 1 (the oldest).
#include "udmDB.h"

#include "OmbrelFields.h"

#include "platform/Exception.h"

namespace {

// How many entries the list keeps.
constexpr int RecentCapacity = 4;

} // namespace

void TdmDB::UpdateRecent(const QString& airline, const QString& awb, const QString& hawb, const QString& destinat,
                         const QString& fTransPnt, int totalPcs, int hawbPcs, int startCount, int printCount,
                         bool counted, bool withOptionalInfo)
{
    // Rolls back, whatever fails below, before the error goes on to the caller. An XML job writes
    // its recent entries within the transaction of its rows: there this is a savepoint of it.
    platform::db::Transaction transaction(DBConnection, platform::db::Transaction::Nested::Savepoint);

    const int count = QueryScalar(QStringLiteral("SELECT COUNT(1) FROM recent WHERE recent<>:recent"), {Value(0)}).toInt();
    if (count >= RecentCapacity) {
        // An older entry for the same shipment makes room; without one the oldest does.
        const Value dropped = QueryScalarDef(QStringLiteral("SELECT reccount FROM recent WHERE recent<>:recent AND awb=:awb "
                                                            "AND hawb=:hawb AND destinat=:destinat"),
                                             {Value(0), Value(awb), Value(hawb), Value(destinat)}, Value(1));
        ExecSQL(QStringLiteral("DELETE FROM recent WHERE reccount=:reccount"), {dropped});
        ExecSQL(QStringLiteral("UPDATE recent SET reccount=reccount-1 WHERE reccount>:reccount"), {dropped});
    }
    const qint64 newest = QueryScalar(QStringLiteral("SELECT ifnull(MAX(reccount),0) FROM recent WHERE recent<>:recent"), {Value(0)}).toInt64();

    const auto entry = OpenQuery(QStringLiteral("select * from recent where 0=1"), {});
    entry->insert();
    entry->setField(QStringLiteral("airline"), Value(airline));
    entry->setField(QStringLiteral("awb"), Value(awb));
    entry->setField(QStringLiteral("destinat"), Value(destinat));
    entry->setField(QStringLiteral("ftranspnt"), Value(fTransPnt));
    entry->setField(QStringLiteral("totalpcs"), Value(totalPcs));
    entry->setField(QStringLiteral("hawb"), Value(hawb));
    entry->setField(QStringLiteral("hawbpcs"), Value(hawbPcs));
    entry->setField(QStringLiteral("printcount"), Value(printCount));
    entry->setField(QStringLiteral("startcount"), Value(startCount));
    entry->setField(QStringLiteral("counted"), Value(counted ? 1 : 0));
    entry->setField(QStringLiteral("labelcount"), Value(0));
    entry->setField(QStringLiteral("reccount"), Value(newest + 1));
    entry->setField(QStringLiteral("recent"), Value(true));
    if (withOptionalInfo && OmbrelMod()) {
        OmbrelFields* window = ombrelFieldsWindow();
        if (!window)
            throw platform::Exception(QStringLiteral("No main window supplies the optional information of the entry."));
        window->StoreOmbrelFields(*entry);
    }
    entry->post();
    transaction.commit();
}
