// The data-entry command, which turns the entry fields into a label group on the sheet and
// saves the fields into a slot and its group row, and the exit handlers of the AWB and
// airport-code fields.
#include "app/Main.h"

#include "app/LabelColumns.h"

#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "controls/uScrollImages.h"
#include "platform/Failure.h"
#include "platform/MessageBox.h"
#include "platform/db/FieldRead.h"
#include "store/uMsgDialog.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>

namespace {

// An AWB worth storing: something other than zeros and the hyphen, and no blank (a number
// typed only in part still shows blanks of its mask).
bool isStorableAwb(const QString& awb)
{
    bool significant = false;
    for (const QChar ch : awb) {
        if (ch == u' ')
            return false;
        significant = significant || (ch != u'0' && ch != u'-');
    }
    return significant;
}

} // namespace

void TF_Main::ConnectDataEntry()
{
    connect(B_Add, &QToolButton::clicked, this, &TF_Main::B_AddClick);
    connect(E_Destination, &TCustomAEdit::OnExit, this, &TF_Main::E_DestinationExit);
    connect(E_FTrPnt, &TCustomAEdit::OnExit, this, &TF_Main::E_FTrPntExit);
}

QString TF_Main::AirlineOfAwb(const QString& AWB)
{
    return dmDB->QueryScalarDef(QStringLiteral("SELECT alheader FROM firms WHERE prefix=:prefix"), {Value(AWB.left(3))},
                                Value(QString()))
        .toString();
}

void TF_Main::E_AWBExit()
{
    RunGuardedCommand([this] {
        // The airline of the prefix typed, so that the operator sees it and a recent entry
        // records the airline of its own AWB rather than that of the label shown before.
        L_Airline->setText(AirlineOfAwb(E_AWB->Text()));
        UpdateSampleBarcode(E_AWB->Text());
    });
}

void TF_Main::E_DestinationExit()
{
    RunGuardedCommand([this] { ReportUnknownCity(E_Destination->Text()); });
}

void TF_Main::E_FTrPntExit()
{
    RunGuardedCommand([this] { ReportUnknownCity(E_FTrPnt->Text()); });
}

void TF_Main::ReportUnknownCity(const QString& code)
{
    // Reported, not refused: the code stays as typed and the focus goes on.
    if (code.isEmpty())
        return;
    const auto city = dmDB->OpenQuery(QStringLiteral("SELECT city FROM cities WHERE city=:city"), {Value(code)});
    if (city->isEmpty())
        MsgDialog(ResStr(SCityCodeNotFound), QString(), platform::MsgKind::Information, platform::Ok, 0, platform::Ok);
}

void TF_Main::B_AddClick()
{
    RunGuardedCommand([this] {
        B_Add->setEnabled(false);
        sciLabels->BeginUpdate();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto end = qScopeGuard([this] {
            QApplication::restoreOverrideCursor();
            B_Add->setEnabled(true);
            sciLabels->EndUpdate();
        });

        // The button takes no focus: the field typed in last still has it, and its exit (format
        // check, exit handler, a spin edit's return into range) runs now. A field that refuses
        // to be left (an AWB typed only in part, say) keeps the focus, and nothing is stored
        // from fields it calls wrong.
        const auto moveFocus = [this](QWidget* field) {
            field->setFocus(Qt::OtherFocusReason);
            return focusWidget() == field;
        };
        if (E_PrintCount->isEnabled() && !moveFocus(E_PrintCount))
            return;
        const bool startEnabled = E_StartCount->isEnabled();
        E_StartCount->setEnabled(true);
        const bool startReached = moveFocus(E_StartCount);
        E_StartCount->setEnabled(startEnabled);
        if (!startReached || (C_Counted->isEnabled() && !moveFocus(C_Counted)))
            return;

        // Checks that refuse silently, with the focus in the field to correct.
        if (!isStorableAwb(E_AWB->Text())) {
            E_AWB->setFocus();
            return;
        }
        if (E_Destination->Text().size() != 3) {
            E_Destination->setFocus();
            return;
        }
        // A label without pieces prints, but tells the handler nothing: the count is asked for.
        if (E_TotalPcs->ValueInt() < 1) {
            E_TotalPcs->setFocus();
            ShowPrompt(ResStr(SEnterTotalPieces));
            return;
        }

        TdmDB& db = *dmDB;
        for (Query* query : {&db.qryLabels, &db.qryGroup}) {
            if (query->isOpen())
                query->refresh();
            else
                query->open();
        }

        // Without a selected slot (an erase or a refresh can leave none) the group goes where it
        // wastes no label stock and moves no label.
        const int labelCount = E_PrintCount->value();
        int slot = sciLabels->GetSelectedId();
        if (slot == -1)
            slot = SlotForUnplacedGroup(labelCount);
        SaveLabelFromFields(slot);
        // The saved row is found again by its row id: the renumbering below may move it.
        const Value savedRow = db.QueryScalarDef(QStringLiteral("select rowid from labels where reorder= :id"), {Value(slot)}, Value());

        // The group's size: copies on the following slots, or the group's other slots removed.
        if (labelCount > 1) {
            db.ExpandGroup(slot, labelCount - 1);
        } else {
            const Value group = db.QueryScalarDef(QStringLiteral("select LabGroup from labels where reorder= :id"), {Value(slot)}, Value());
            db.ExecSQL(QStringLiteral("delete from labels where LabGroup= :gdAzon and Reorder!= :id"), {group, Value(slot)});
        }

        SaveRecentFromFields();
        if (E_AWB->isEnabled())
            E_AWB->setFocus();

        // The fields for the next entry; with consolidation it starts from this one.
        E_HAWB->clear();
        E_HAWBPcs->setValueInt(0);
        if (!CB_Cons->isChecked()) {
            E_AWB->setText(QString());
            L_Airline->clear();
            E_Destination->setText(QString());
            E_FTrPnt->setText(QString());
            E_TotalPcs->setValueInt(1);
            E_StartCount->setValue(1);
        }
        E_PrintCount->setValue(1);
        UpdateSampleBarcode(E_AWB->Text());

        // On to the slot for the next entry, after this group's labels.
        const qint64 groupEnd = platform::db::asInteger(db.QueryScalar(
            QStringLiteral("select max(reorder) from labels where LabGroup = (select LabGroup from labels where rowid = :id)"), {savedRow}));
        RebuildSheet(true, SlotAfterRenumbering(groupEnd + 1));

        if (CB_Cons->isChecked() && sciLabels->HasSelection() && SlotIsEmpty(sciLabels->GetSelectedId() - 1)
            && !savedRow.isNull())
            CarryOverSavedLabel(savedRow);
        LetTypingReplaceFocusedField();
    });
}

void TF_Main::CarryOverSavedLabel(const Value& RowId)
{
    TdmDB& db = *dmDB;
    const auto label = db.OpenQuery(QStringLiteral("select * from labels where rowid= :id"), {RowId});
    if (label->isEmpty())
        return;
    LabelRowToFields(*label);
    const auto group = db.OpenQuery(QStringLiteral("select * from groupdata where gdAzon= :id"), {label->field(label_columns::LabGroup)});
    GroupRowToFields(group->isEmpty() ? nullptr : group.get());
    // The next group's numbering continues after this group's labels (9999 at most).
    E_StartCount->setValue(E_PrintCount->value() + E_StartCount->value());
    UpdateSampleBarcode(E_AWB->Text());
}

void TF_Main::SaveLabelFromFields(int Reorder)
{
    TdmDB& db = *dmDB;
    const QString awb = E_AWB->Text();
    const QString airline = AirlineOfAwb(awb);
    Query& labels = db.qryLabels;
    Query& groups = db.qryGroup;
    if (labels.isOpen())
        labels.refresh();
    else
        labels.open();
    std::optional<platform::db::Transaction> transaction(std::in_place, db.DBConnection);
    try {
        if (labels.locate(label_columns::Reorder, Value(Reorder))) {
            labels.edit();
        } else {
            labels.append();
            labels.setField(label_columns::Reorder, Value(Reorder));
        }
        // A new group takes the number after the highest of the sheet.
        if (labels.field(label_columns::LabGroup).isNull())
            labels.setField(label_columns::LabGroup, db.QueryScalar(QStringLiteral("select ifnull(max(LabGroup),0)+1 from labels"), {}));
        labels.setField(QStringLiteral("AIRLINE"), Value(airline));
        labels.setField(label_columns::Awb, Value(awb));
        labels.setField(QStringLiteral("DESTINAT"), Value(E_Destination->Text()));
        labels.setField(QStringLiteral("FTRANSPNT"), Value(E_FTrPnt->Text()));
        labels.setField(QStringLiteral("TOTALPCS"), Value(E_TotalPcs->ValueInt()));
        labels.setField(QStringLiteral("HAWB"), Value(E_HAWB->text()));
        labels.setField(QStringLiteral("HAWBPCS"), Value(E_HAWBPcs->ValueInt()));
        if (db.OmbrelMod())
            StoreOmbrelFields(labels);
        labels.post();

        groups.close();
        groups.open();
        const Value group = labels.field(label_columns::LabGroup);
        if (groups.locate(label_columns::GroupId, group)) {
            groups.edit();
        } else {
            groups.append();
            groups.setField(label_columns::GroupId, group);
        }
        groups.setField(QStringLiteral("gdCount"), Value(E_PrintCount->value()));
        groups.setField(QStringLiteral("gdStart"), Value(E_StartCount->value()));
        groups.setField(QStringLiteral("gdCounted"), Value(C_Counted->isChecked() ? 1 : 0));
        groups.setField(QStringLiteral("gdHAWB"), Value(CB_HAWB->isChecked() ? 1 : 0));
        groups.post();
        transaction->commit();
    } catch (...) {
        // Rolled back before the box: the slot and its group keep what they held. The command
        // that saved goes on.
        labels.cancel();
        groups.cancel();
        transaction.reset();
        platform::showFailureBox(platform::describeFailure(std::current_exception()));
    }
}

