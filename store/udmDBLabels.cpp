// The label list: the slots of the sheet in table labels, the groups in groupdata, and the
// operations that add, open, copy and clear slots.
#include "udmDB.h"

#include "uResourceStrings.h"

#include "platform/Exception.h"

#include <algorithm>

namespace {

const QString CaptionField = QStringLiteral("caption");
const QString ReorderField = QStringLiteral("REORDER");

// The thumbnail caption breaks its lines with a lone carriage return.
constexpr QChar CaptionLineBreak = QChar(13);

} // namespace

void TdmDB::SetUpLabelQueries()
{
    qryLabels.addCalculatedField(CaptionField);
    qryLabels.setOnCalcFields([this](Query& dataSet) { qryLabelsCalcFields(dataSet); });
}

void TdmDB::qryLabelsCalcFields(Query& dataSet)
{
    if (dataSet.isEmpty())
        return;
    const Value totalPcs = dataSet.field(QStringLiteral("TOTALPCS"));
    const qint64 pieces = totalPcs.isNull() ? 0 : totalPcs.toInt64();
    if (pieces == 0) {
        dataSet.setField(CaptionField, Value(ResStr(SEmptySlot)));
        return;
    }
    const QString caption = dataSet.field(QStringLiteral("AWB")).toString() + CaptionLineBreak
        + ResStr(SDestinationCaption) + QLatin1Char(' ') + dataSet.field(QStringLiteral("DESTINAT")).toString()
        + CaptionLineBreak + ResStr(STotalPiecesCaption) + QLatin1Char(' ') + QString::number(pieces);
    dataSet.setField(CaptionField, Value(caption));
}

void TdmDB::AddEmptyLabels(int n)
{
    if (n <= 0)
        return;
    // One statement writes all the slots: the time grows with the slots written, not with the
    // sheet. The LabGroup, ALLOGO and edition columns stay NULL.
    const qint64 last = QueryScalar(QStringLiteral("select ifnull(max(reorder),0) from labels"), {}).toInt64();
    ExecSQL(QStringLiteral("with recursive slot(i) as (select 1 union all select i+1 from slot where i< :count) "
                           "insert into labels (REORDER,AIRLINE,AWB,BARLABEL,DESTINAT,FTRANSPNT,TOTALPCS,HAWB,HAWBPCS,LABELCOUNT) "
                           "select :last+i,'','','','','',0,'',0,0 from slot"),
            {Value(n), Value(last)});
}

void TdmDB::InsertEmptyLabelAt(int pos, int shift)
{
    const int found = QueryScalarDef(QStringLiteral("select ifnull(sum(1),0) from labels where reorder=:azon"), {Value(pos)}, Value(0)).toInt();
    if (found == 0)
        return;
    ExecSQL(QStringLiteral("update labels set reorder=reorder+:inc where reorder>= :azon"), {Value(shift), Value(pos)});
    // The blank row takes its number from the row that now lies one further on.
    ExecSQL(QStringLiteral("insert into labels (reorder,AIRLINE,AWB,BARLABEL,DESTINAT,FTRANSPNT,TOTALPCS,HAWB,HAWBPCS,LABELCOUNT) "
                           "select reorder-1,'','','','','',0,'',0,0 from labels where reorder=:azon+1"),
            {Value(pos)});
    // A closed query is brought up to date by whoever opens it next.
    if (qryLabels.isOpen())
        qryLabels.refresh();
}

void TdmDB::ExpandGroup(int reorder, int copies)
{
    if (copies < 1)
        return;
    const auto source = OpenQuery(QStringLiteral("select * from labels where reorder=:id"), {Value(reorder)});
    if (source->isEmpty())
        throw platform::Exception(ResStr(SNoLabelInSlotToCopy).arg(reorder));

    const qint64 first = source->field(ReorderField).toInt64();
    const qint64 last = first + copies;

    // The group now consists of the source row alone; the numbers of its other slots are free.
    ExecSQL(QStringLiteral("delete from labels where LabGroup= :gdAzon and Reorder!= :id"),
            {source->field(QStringLiteral("LabGroup")), source->field(ReorderField)});

    // Walking the slots first+1..last, each copy takes the place of an empty slot or of a free
    // number, until the first slot that holds a label. From there on every copy pushes that
    // label, and everything after it, on by one; so the empty slots before it are used up and
    // it and all later rows move on by the number of copies still to place. Done in three
    // statements over the slots concerned rather than one per copy.
    const qint64 firstLabel = QueryScalarDef(QStringLiteral("select min(reorder) from labels "
                                                            "where reorder> :first and reorder<= :last and ifnull(AWB,'')<>''"),
                                             {Value(first), Value(last)}, Value(last + 1))
                                  .toInt64();
    ExecSQL(QStringLiteral("delete from labels where reorder> :first and reorder< :firstLabel and ifnull(AWB,'')=''"),
            {Value(first), Value(firstLabel)});
    if (firstLabel <= last)
        ExecSQL(QStringLiteral("update labels set reorder=reorder+:inc where reorder>= :azon"),
                {Value(last - firstLabel + 1), Value(firstLabel)});

    // qryLabels takes in the copies when nothing else has changed the tables since it read them
    // (no row written, none shifted above, no rollback): that is how labels entered one after
    // the other fill a large sheet. Else it reads the sheet again. Either way it ends on the last
    // copy.
    const bool inStep = qryLabels.isOpen() && qryLabels.state() == Query::State::Browse && qryLabels.isInStep();
    const Value lastRowid = QueryScalar(QStringLiteral("select ifnull(max(rowid),0) from labels"), {});
    CopyLabel(first, first + 1, last);
    if (inStep) {
        qryLabels.takeInRowsAfter(lastRowid.toInt64());
        return;
    }
    if (qryLabels.isOpen())
        qryLabels.refresh();
    else
        qryLabels.open();
    qryLabels.locate(ReorderField, Value(last));
}

void TdmDB::CopyLabel(qint64 source, qint64 first, qint64 last)
{
    if (last < first)
        return;
    // Every column but REORDER is copied by name, so that a column added to the table is copied
    // too. The row is read here and its values written with the slots: a statement that read the
    // table it writes, or a recursive one, would make SQLite build a temporary table each time.
    const auto label = OpenQuery(QStringLiteral("select * from labels where REORDER= :source order by rowid limit 1"),
                                 {Value(source)});
    if (label->isEmpty())
        return;
    QStringList columns;
    QStringList values;
    Params row;
    for (int i = 0; i < label->fieldCount(); ++i) {
        if (label->fieldName(i).compare(ReorderField, Qt::CaseInsensitive) == 0)
            continue;
        columns << QLatin1Char('"') + label->fieldName(i) + QLatin1Char('"');
        values << QStringLiteral(":c%1").arg(i);
        row.push_back(label->field(i));
    }
    // Within SQLite's least limit of 999 parameters a statement.
    constexpr qint64 SlotsAStatement = 500;
    for (qint64 from = first; from <= last; from += SlotsAStatement) {
        const qint64 to = std::min(last, from + SlotsAStatement - 1);
        QStringList slotRows;
        Params params = row;
        for (qint64 slot = from; slot <= to; ++slot) {
            slotRows << QStringLiteral("(:s%1)").arg(slot - from);
            params.push_back(Value(slot));
        }
        ExecSQL(QStringLiteral("insert into labels (REORDER,%1) select column1,%2 from (values %3)")
                    .arg(columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')), slotRows.join(QLatin1Char(','))),
                params);
    }
}

void TdmDB::ClearLabels()
{
    ExecuteDirect(QStringLiteral("delete from labels where 1=1"));
}

void TdmDB::ClearGroupData()
{
    ExecuteDirect(QStringLiteral("delete from GroupData where 1=1"));
}
