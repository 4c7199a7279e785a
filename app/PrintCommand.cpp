#include "PrintCommand.h"

#include "layouts/ufrmQrAWB_4.h"
#include "layouts/ufrmQrAWB_6.h"
#include "layouts/ufrmQrAWB_Dorvik_4.h"
#include "layouts/ufrmQrAWB_Dorvik_6.h"
#include "platform/db/FieldRead.h"
#include "store/StrUtils.h"
#include "store/uMsgDialog.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

namespace {

// Piece numbers: a counted group's labels are numbered from gdStart in slot order, counted
// from the group's first slot that holds an AWB; every other row gets null.
const char* const NumberPieces =
    "update labels set LabelCount=("
    "select ls.reorder+(gdstart-StartDelta) from labels as ls "
    "join groupdata on ls.LabGroup=gdAzon "
    "join (select LabGroup as GId, min(reorder) as StartDelta from labels "
    "where ifnull(awb,'')!='' group by LabGroup) on GId=ls.LabGroup "
    "where ls.reorder=labels.reorder and gdcounted!=0)";

void WriteBarcodeTexts(TdmDB& db)
{
    if (!db.qryGroup.isOpen())
        db.qryGroup.open();
    if (!db.qryLabels.isOpen())
        db.qryLabels.open();
    db.qryLabels.refresh();
    db.qryLabels.first();
    const QString groupId = QStringLiteral("gdAzon");
    // One commit for the sheet rather than one a label; the rows written before a failure keep
    // their new text all the same, unless SQLite undoes the whole transaction or the commit fails.
    platform::db::inOneCommit(db.DBConnection, [&] {
        while (!db.qryLabels.eof()) {
            const Value group = db.qryLabels.field(QStringLiteral("LabGroup"));
            // A label whose group row is missing counts as not numbered; the group query's current
            // row, which a failed look-up leaves in place, belongs to another group.
            const bool found = !group.isNull() && db.qryGroup.locate(groupId, group);
            const bool numbered = found && platform::db::asInteger(db.qryGroup.field(QStringLiteral("gdCount"))) != 0;
            const QString text = BarcodeTextOf(db.qryLabels.field(QStringLiteral("AWB")).toString(),
                                               db.qryLabels.field(QStringLiteral("LabelCount")).toString(), numbered);
            db.qryLabels.edit();
            db.qryLabels.setField(QStringLiteral("BARLABEL"), Value(text));
            db.qryLabels.post();
            db.qryLabels.next();
        }
    });
}

void PrintSheet(const char* view, int perPage, void (*executeStandard)(platform::db::Query*),
                void (*executeForwarder)(platform::db::Query*))
{
    // The pages up to the last that holds a label: pages left empty after it (one kept for the
    // next entry) would come out as blank sheets.
    const qint64 lastLabel = platform::db::asInteger(dmDB->QueryScalarDef(
        QStringLiteral("select ifnull(max(SlotIndex),0) from %1 where ifnull(AWB,'')!=''").arg(QLatin1String(view)), {}, Value(0)));
    const qint64 printedSlots = (lastLabel / perPage + 1) * perPage;
    const auto query = dmDB->OpenQuery(
        QStringLiteral("select * from %1 where SlotIndex< :printed order by OrderToPage").arg(QLatin1String(view)), {Value(printedSlots)});
    if (dmDB->OmbrelMod() && dmDB->ReadConfig(QStringLiteral("DorvikMod"), Value(0)).toBool())
        executeForwarder(query.get());
    else
        executeStandard(query.get());
}

} // namespace

QString BarcodeTextOf(const QString& awb, const QString& labelCount, bool numbered)
{
    if (awb.isEmpty())
        return {};
    const QString text = DigitsOf(awb);
    if (numbered)
        return text + QLatin1Char('0') + PadLeft(labelCount.left(4), QLatin1Char('0'), 4);
    return text + QStringLiteral("00000");
}

void ShowNothingToPrint()
{
    MsgDialog(ResStr(SNothingToPrint), ResStr(SNoLabelDataEntered), platform::MsgKind::Information, platform::Ok, 0,
              platform::Ok);
}

void PrintLabels(int labelsPerPage)
{
    TdmDB& db = *dmDB;
    const Value count = db.QueryScalarDef(QStringLiteral("select count(*) from labels where ifnull(awb,'')!=''"), {}, Value(0));
    if (platform::db::asInteger(count) == 0) {
        ShowNothingToPrint();
        return;
    }
    db.ExecuteDirect(QLatin1String(NumberPieces));
    WriteBarcodeTexts(db);
    if (labelsPerPage == 4)
        PrintSheet("v_4PageLabelToPrint", 4, &TfrmQrAWB_4::Execute, &TfrmQrAWB_Dorvik_4::Execute);
    else
        PrintSheet("v_6PageLabelToPrint", 6, &TfrmQrAWB_6::Execute, &TfrmQrAWB_Dorvik_6::Execute);
}
