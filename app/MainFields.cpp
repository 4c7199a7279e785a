// The entry fields and the stored rows: showing a slot in them, emptying them, and the sample
// barcode of the AWB typed.
#include "app/Main.h"

#include "app/LabelColumns.h"

#include "barcode/BarcodeView.h"
#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "controls/uScrollImages.h"
#include "platform/db/FieldRead.h"
#include "store/StrUtils.h"
#include "store/udmDB.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>

void TF_Main::ConnectFields()
{
    connect(E_AWB, &TCustomAEdit::OnExit, this, &TF_Main::E_AWBExit);
}

int TF_Main::ListChoiceOf(const Value& ComboOptInfo)
{
    return ComboOptInfo.isNull() ? -1 : ComboOptInfo.toInt();
}

void TF_Main::ShowLabelAt(int Reorder)
{
    sciLabels->BeginUpdate();
    const auto resume = qScopeGuard([this] { sciLabels->EndUpdate(); });
    CurrentGroup = -1;

    Query& labels = dmDB->qryLabels;
    labels.reopen();
    // The slot is found by its number, which is its place on the sheet.
    if (!labels.locate(label_columns::Reorder, Value(Reorder)) || labels.field(label_columns::Awb).toString().isEmpty()) {
        ClearFields();
    } else {
        LabelRowToFields(labels);

        Query& groups = dmDB->qryGroup;
        groups.reopen();
        const Value group = labels.field(label_columns::LabGroup);
        if (!group.isNull())
            CurrentGroup = group.toInt();
        GroupRowToFields(groups.locate(label_columns::GroupId, Value(CurrentGroup)) ? &groups : nullptr);
    }
    Position = Reorder;
    ColourGroupTiles();
    UpdateSampleBarcode(E_AWB->Text());
    if (isVisible() && E_AWB->isEnabled()) {
        E_AWB->setFocus();
        LetTypingReplaceFocusedField();
    }
}

void TF_Main::LabelRowToFields(const Query& Label)
{
    L_Airline->setText(Label.field(QStringLiteral("AIRLINE")).toString());
    E_AWB->setText(Label.field(label_columns::Awb).toString());
    E_Destination->setText(Label.field(QStringLiteral("DESTINAT")).toString());
    E_FTrPnt->setText(Label.field(QStringLiteral("FTRANSPNT")).toString());
    E_TotalPcs->setValueInt(platform::db::asInteger(Label.field(QStringLiteral("TOTALPCS"))));
    E_HAWB->setText(Label.field(QStringLiteral("HAWB")).toString());
    E_HAWBPcs->setValueInt(platform::db::asInteger(Label.field(QStringLiteral("HAWBPCS"))));
    if (dmDB->OmbrelMod())
        SetOmbrelFields(Label.field(QStringLiteral("Megjegyzes")).toString(), Label.field(QStringLiteral("HAWBBarcode")).toString(),
                        ListChoiceOf(Label.field(QStringLiteral("ComboOptInfo"))));
}

void TF_Main::GroupRowToFields(const Query* Group)
{
    if (!Group) {
        E_PrintCount->setValue(1);
        E_StartCount->setValue(1);
        C_Counted->setChecked(true);
        CB_HAWB->setChecked(true);
        return;
    }
    E_PrintCount->setValue(platform::db::asInteger(Group->field(QStringLiteral("gdCount"))));
    E_StartCount->setValue(platform::db::asInteger(Group->field(QStringLiteral("gdStart"))));
    C_Counted->setChecked(platform::db::asInteger(Group->field(QStringLiteral("gdCounted"))) != 0);
    CB_HAWB->setChecked(platform::db::asInteger(Group->field(QStringLiteral("gdHAWB"))) != 0);
}

void TF_Main::ClearFields()
{
    E_AWB->setText(QString());
    L_Airline->clear();
    E_Destination->setText(QString());
    E_FTrPnt->setText(QString());
    E_HAWB->setText(QString());
    E_TotalPcs->setValueInt(0);
    E_HAWBPcs->setValueInt(0);
    E_PrintCount->setValue(1);
    E_StartCount->setValue(1);
    if (dmDB->OmbrelMod())
        SetOmbrelFields(QString(), QString(), -1);
}

void TF_Main::UpdateSampleBarcode(const QString& AWB)
{
    TQRAsBarcode& sample = SampleBarCode->printable();
    // Compared with the AWB text itself: only an empty field meets a sample that never had a
    // text, so the sample stays empty until the first AWB is shown.
    if (QString::fromLatin1(sample.Text()) == AWB)
        return;
    const int widthBefore = SampleBarCode->width();
    {
        SetRedraw(SampleBarCode, true);
        const auto redraw = qScopeGuard([this] { SetRedraw(SampleBarCode, false); });
        // The barcode of the group's first label.
        sample.SetText((DigitsOf(AWB) + QStringLiteral("00001")).toLatin1());
    }
    // Nothing of a wider symbol may stay on the panel.
    if (SampleBarCode->width() < widthBefore)
        paBarCode->update();
}

void TF_Main::LetTypingReplaceFocusedField()
{
    QWidget* field = focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
}
