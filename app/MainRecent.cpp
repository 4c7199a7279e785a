// The recent-entries menu of the Labels button: the three newest entries, loaded back into the
// entry fields on choice, and the recording of an entry when its labels are stored.
#include "app/Main.h"

#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "platform/db/FieldRead.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSpinBox>

namespace {

// The entries the menu offers.
constexpr int RecentItemCount = 3;

} // namespace

void TF_Main::ConnectRecent()
{
    connect(P_Labels, &QMenu::aboutToShow, this, &TF_Main::P_LabelsPopup);
}

void TF_Main::P_LabelsPopup()
{
    RunGuardedCommand([this] {
        // The entries of the last opening go; "New Session" and the separator stay.
        const QList<QAction*> items = P_Labels->actions();
        for (qsizetype i = 2; i < items.size(); ++i) {
            P_Labels->removeAction(items[i]);
            delete items[i];
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        const auto recent = dmDB->OpenQuery(QStringLiteral("SELECT * FROM recent WHERE recent<>:recent ORDER BY reccount DESC"), {Value(0)});
        for (int n = 0; n < RecentItemCount && !recent->eof(); ++n, recent->next()) {
            auto* item = new QAction(recent->field(QStringLiteral("AWB")).toString() + QStringLiteral(" (")
                                         + recent->field(QStringLiteral("PrintCount")).toString() + ResStr(SPiecesAbbreviation)
                                         + QLatin1Char(')'),
                                     P_Labels);
            item->setData(platform::db::asInteger(recent->field(QStringLiteral("RecCount"))));
            item->setEnabled(E_AWB->isEnabled());
            connect(item, &QAction::triggered, this, [this, item] { RecentItemClick(item); });
            P_Labels->addAction(item);
        }
    });
}

QAction* TF_Main::NewestRecentItem() const
{
    // The entries follow "New Session" and the separator, newest first.
    QAction* const newest = P_Labels->actions().value(2);
    return newest && newest->isEnabled() ? newest : nullptr;
}

void TF_Main::RecentItemClick(QAction* Sender)
{
    RunGuardedCommand([this, Sender] { LoadRecent(Sender->data().toInt()); });
}

void TF_Main::LoadRecent(int RecCount)
{
    // An entry no longer in the table loads as an empty one.
    const auto entry = dmDB->OpenQuery(QStringLiteral("SELECT * FROM recent WHERE recent<>:recent AND reccount=:reccount"),
                                       {Value(0), Value(RecCount)});
    L_Airline->setText(entry->field(QStringLiteral("AirLine")).toString());
    E_AWB->setText(entry->field(QStringLiteral("AWB")).toString());
    E_Destination->setText(entry->field(QStringLiteral("Destinat")).toString());
    E_TotalPcs->setValueInt(platform::db::asInteger(entry->field(QStringLiteral("TotalPcs"))));
    E_FTrPnt->setText(entry->field(QStringLiteral("FTransPnt")).toString());
    E_HAWB->setText(entry->field(QStringLiteral("HAWB")).toString());
    E_HAWBPcs->setValueInt(platform::db::asInteger(entry->field(QStringLiteral("HAWBPcs"))));
    E_PrintCount->setValue(platform::db::asInteger(entry->field(QStringLiteral("PrintCount"))));
    E_StartCount->setValue(platform::db::asInteger(entry->field(QStringLiteral("StartCount"))));
    C_Counted->setChecked(platform::db::asInteger(entry->field(QStringLiteral("Counted"))) != 0);
    if (dmDB->OmbrelMod())
        SetOmbrelFields(entry->field(QStringLiteral("Megjegyzes")).toString(), entry->field(QStringLiteral("HAWBBarcode")).toString(),
                        ListChoiceOf(entry->field(QStringLiteral("ComboOptInfo"))));
    UpdateSampleBarcode(E_AWB->Text());
    // Through both counts, so that each shows its prompt, to end in the number of labels.
    E_StartCount->setEnabled(true);
    E_PrintCount->setFocus();
    E_StartCount->setFocus();
    E_PrintCount->setFocus();
    LetTypingReplaceFocusedField();
}

void TF_Main::SaveRecentFromFields()
{
    dmDB->UpdateRecent(L_Airline->text(), E_AWB->Text(), E_HAWB->text(), E_Destination->Text(), E_FTrPnt->Text(),
                       E_TotalPcs->ValueInt(), E_HAWBPcs->ValueInt(), E_StartCount->value(), E_PrintCount->value(),
                       C_Counted->isChecked(), true);
}
