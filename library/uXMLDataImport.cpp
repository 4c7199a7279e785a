// Importing an XML job into the label sheet: what each LABEL writes, the padding to whole pages,
// the side file and the import's error box.
#include "uXMLData.h"

#include "CallFrame.h"
#include "HostArgs.h"
#include "XmlJobDocument.h"

#include "platform/Exception.h"
#include "platform/Failure.h"
#include "platform/MessageBox.h"
#include "store/LabelsPerPage.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QStringList>
#include <utility>

namespace {

// Texts are kept within their columns, as the label query's fields keep them.
constexpr qsizetype TextColumnWidth = 50;

// The most pieces a label group can have and the highest piece number: the main window's
// fields take four digits (at most 9,999), and the barcode keeps four digits of a piece number.
constexpr qint64 MaxPieces = 9999;

QString column(const QString& text)
{
    return text.left(TextColumnWidth);
}

// The labels of a group: HAWBPCS when it is not 0, else TOTALPCS.
qint64 labelsOf(const TXmlLabel& label)
{
    return label.HAWBPCS != 0 ? label.HAWBPCS : label.TOTALPCS;
}

// A valid LABEL whose numbers no label group can take ends the import with the error box.
void checkPieces(const TXmlLabel& label, qint64 labels, bool numbered)
{
    auto refuse = [&](const QString& reason) {
        throw platform::ERangeError(QStringLiteral("The LABEL on line %1: %2").arg(label.line).arg(reason));
    };
    if (label.HAWBPCS < 0)
        refuse(QStringLiteral("HAWBPCS %1 is negative; a label group has at least one label.").arg(label.HAWBPCS));
    const std::pair<const char*, qint64> counts[] = {
        {"TOTALPCS", label.TOTALPCS}, {"HAWBPCS", label.HAWBPCS}, {"STARTSEQNUM", label.STARTSEQNUM}};
    for (const auto& [name, value] : counts)
        if (value > MaxPieces)
            refuse(QStringLiteral("%1 %2 is more than %3, the most that a label takes.")
                       .arg(QLatin1String(name)).arg(value).arg(MaxPieces));
    const qint64 lastPiece = label.STARTSEQNUM + labels - 1;
    if (numbered && lastPiece > MaxPieces)
        refuse(QStringLiteral("its last piece number would be %1, more than %2, the most that a barcode takes.")
                   .arg(lastPiece).arg(MaxPieces));
}

// One valid LABEL on the sheet from `slot` on: its label row, its recent entry, its group and
// the copies of the row, one slot per label. Returns the number of labels.
//
// A job only ever adds at the end of the sheet that it has just emptied, where ExpandGroup's
// result is simply the copies on the next slots; ExpandGroup would also read the whole sheet into
// qryLabels again, as each LABEL changes the tables in between, so that a job would cost time in
// proportion to its groups times its labels. The copies are placed alone, and the sheet is read
// once at the end.
qint64 writeLabel(const TXmlLabel& label, qint64 slot)
{
    const qint64 labels = labelsOf(label);
    const bool numbered = label.NOSEQNUM != 1;
    checkPieces(label, labels, numbered);

    const qint64 group = dmDB->QueryScalarDef(QStringLiteral("select ifnull(max(LabGroup),0)+1 from labels"), {}, Value(1)).toInt64();
    const QString airline = column(dmDB->QueryScalarDef(QStringLiteral("SELECT alheader FROM firms WHERE prefix=:prefix"),
                                                        {Value(label.AWB.left(3))}, Value(QString()))
                                       .toString());
    dmDB->ExecSQL(QStringLiteral("insert into labels (REORDER,LabGroup,AIRLINE,AWB,DESTINAT,FTRANSPNT,HAWBBarcode,TOTALPCS,HAWB,HAWBPCS) "
                                 "values (:REORDER,:LabGroup,:AIRLINE,:AWB,:DESTINAT,:FTRANSPNT,:HAWBBarcode,:TOTALPCS,:HAWB,:HAWBPCS)"),
                  {Value(slot), Value(group), Value(airline), Value(column(label.AWB)), Value(column(label.DEST)),
                   Value(column(label.FIRSTTRP)), Value(label.STTNUM), Value(label.TOTALPCS), Value(column(label.HAWB)),
                   Value(label.HAWBPCS)});
    dmDB->UpdateRecent(airline, column(label.AWB), column(label.HAWB), column(label.DEST), column(label.FIRSTTRP),
                       int(label.TOTALPCS), int(label.HAWBPCS), int(label.STARTSEQNUM), int(labels), numbered, false);
    // The group's row unless it has one. Asked apart: an insert that read its own table would
    // make SQLite build a temporary table for each LABEL.
    if (dmDB->QueryScalar(QStringLiteral("select count(*) from groupdata where gdAzon= :gdAzon"), {Value(group)}).toInt() == 0)
        dmDB->ExecSQL(QStringLiteral("insert into groupdata (gdAzon,gdCount,gdStart,gdCounted,gdHAWB) "
                                     "values (:gdAzon,:gdCount,:gdStart,:gdCounted,:gdHAWB)"),
                      {Value(group), Value(labels), Value(label.STARTSEQNUM), Value(numbered ? 1 : 0),
                       Value(label.PRINTHAWB == 1 ? 1 : 0)});
    dmDB->CopyLabel(slot, slot + 1, slot + labels - 1);
    return labels;
}

} // namespace

bool TPvXMLData::ImportXML(const char* Xml, int32_t XmlLen)
{
    return ImportJob(Xml, XmlLen).outcome == ImportOutcome::Imported;
}

TPvXMLData::ImportResult TPvXMLData::ImportJob(const char* Xml, int32_t XmlLen)
{
    bool imported = false;
    bool saved = false;
    try {
        // A job too long to import is refused by the length its host declares, before any of it
        // is read: the sheet and the side file stay as they were.
        if (Xml)
            CheckJobLength(XmlLen);
        const LabelCaptionsDetached detached(*dmDB);
        TPvXMLData job(hostBytes(Xml, XmlLen));
        if (job.FXml.isEmpty())
            return {ImportOutcome::NoText, false};
        // The job is saved whatever became of it, also when it asks for too many labels to touch
        // the sheet at all; the import's own failure is the one to tell.
        std::exception_ptr failure;
        try {
            job.RefuseTooManyLabels();
            imported = job.ImportLabels();
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            WriteSideFile(QLatin1String(InputXMLSideFile), job.FXml);
            saved = true;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
        if (failure)
            std::rethrow_exception(failure);
    } catch (...) {
        ShowJobFailure(std::current_exception(), saved);
        return {imported ? ImportOutcome::Imported : ImportOutcome::Failed, saved};
    }
    return {imported ? ImportOutcome::Imported : ImportOutcome::NoLabel, saved};
}

bool TPvXMLData::ImportLabels()
{
    dmDB->ClearLabels();
    dmDB->ClearGroupData();
    if (!ParseLabels())
        return false;
    const int pageSize = LabelsPerPageSetting(*dmDB);
    const int rows = dmDB->qryLabels.recordCount();
    const int fill = pageSize > rows ? pageSize - rows : pageSize - rows % pageSize;
    // An empty list gets one page, a list of whole pages nothing, any other list the rest of its
    // last page.
    if (rows == 0 || (fill != 0 && fill != pageSize)) {
        dmDB->AddEmptyLabels(fill);
        dmDB->qryLabels.close();
        dmDB->qryLabels.open();
    }
    return true;
}

void TPvXMLData::RefuseTooManyLabels()
{
    try {
        FDocument = ParseJobDocument(FXml);
    } catch (const EXMLDocError&) {
        return;
    }
    // What the import would write: the LABELs from the first one while they are valid, up to one
    // whose fields or numbers end the import with its own failure.
    qint64 labels = 0;
    for (const QDomElement& element : LabelElements(FDocument)) {
        try {
            const TXmlLabel label = ReadLabel(element);
            if (!IsValidLabel(label.AWB, label.HAWB, label.DEST, label.TOTALPCS))
                break;
            checkPieces(label, labelsOf(label), label.NOSEQNUM != 1);
            labels += labelsOf(label);
        } catch (const platform::Exception&) {
            break;
        }
    }
    if (labels > MaxJobLabels)
        throw EXMLDocError(ResStr(SJobAsksForTooManyLabels).arg(labels).arg(MaxJobLabels));
}

bool TPvXMLData::ParseLabels()
{
    QDomDocument document = FDocument.isNull() ? ParseJobDocument(FXml) : std::exchange(FDocument, QDomDocument());
    if (!document.documentElement().hasChildNodes())
        return false;
    // The rows are written by statements; the standing queries are read again before and after,
    // also when a LABEL fails half-way, so that they hold the tables' rows.
    auto reopenQueries = [] {
        for (Query* query : {&dmDB->qryLabels, &dmDB->qryGroup}) {
            query->close();
            query->open();
        }
    };
    reopenQueries();
    TXmlLabel label;
    if (!ReadNextLabel(document, label))
        return false;
    try {
        // One commit for the job's rows rather than one a row; the rows written before a failure
        // stay all the same, unless SQLite undoes the whole transaction or the commit fails.
        platform::db::inOneCommit(dmDB->DBConnection, [&] {
            qint64 slot = 1;
            do {
                if (!IsValidLabel(label.AWB, label.HAWB, label.DEST, label.TOTALPCS))
                    break;
                slot += writeLabel(label, slot);
            } while (ReadNextLabel(document, label));
        });
    } catch (...) {
        try {
            reopenQueries();
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
    reopenQueries();
    return true;
}

void TPvXMLData::ShowJobFailure(std::exception_ptr failure, bool jobSaved) noexcept
{
    try {
        const platform::Failure text = platform::describeFailure(failure);
        platform::MessageBoxRequest box;
        box.kind = platform::MsgKind::Error;
        box.text = text.className + QLatin1Char('\r') + text.message;
        // Only a side file that holds this job is worth pointing at: one that holds an earlier
        // job would mislead whoever looks there.
        if (jobSaved)
            box.text += QLatin1Char('\r') + QStringLiteral("Last input xml file location: ")
                + (dmDB ? dmDB->Folder() : QString()) + QLatin1String(InputXMLSideFile);
        box.buttons = platform::Ok;
        platform::showMessageBox(box);
    } catch (...) {
        // The caller goes on with the list as it is; there is nothing more to tell it with.
    }
}

namespace {
// Guards nest (the silent print detaches the captions around the import, which detaches them
// again): only the outermost one detaches and puts the handler back.
int captionsDetachedDepth = 0;
} // namespace

LabelCaptionsDetached::LabelCaptionsDetached(TdmDB& db) : db_(db)
{
    if (captionsDetachedDepth++ == 0)
        db_.qryLabels.setOnCalcFields({});
}

LabelCaptionsDetached::~LabelCaptionsDetached()
{
    if (--captionsDetachedDepth == 0) {
        TdmDB* db = &db_;
        db_.qryLabels.setOnCalcFields([db](Query& dataSet) { db->qryLabelsCalcFields(dataSet); });
    }
}
