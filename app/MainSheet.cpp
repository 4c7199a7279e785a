// The sheet of label slots: the tiles rebuilt from the label table in whole pages, paging,
// stepping the current slot, erasing a label group, a new label list and the labels per page.
// The sheet lives in the label table only; every change goes there first and the tiles are
// made from it again.
#include "app/Main.h"

#include "app/LabelColumns.h"

#include "controls/AAWBEdit.h"
#include "controls/uScrollImages.h"
#include "platform/db/FieldRead.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <set>

namespace {

const QString CaptionField = QStringLiteral("caption");

// A slot without an AWB (null reads as empty) holds no label.
bool isEmptyAwb(const Value& awb)
{
    return awb.toString().isEmpty();
}

// Deletes the pages whose slots are all empty, each page tested by the slot numbers it had when
// the scan began; the last page left is never deleted. True when a page went.
bool dropEmptyPages(TdmDB& db, int perPage)
{
    const qint64 lastSlot = db.QueryScalar(QStringLiteral("select ifnull(max(reorder),0) from labels"), {}).toInt64();
    if (lastSlot <= perPage)
        return false;
    // The pages that hold a label, from the rows in memory: one pass rather than a lookup per slot.
    // A slot number that no row has counts as empty.
    Query& labels = db.qryLabels;
    const int reorderIndex = labels.fieldIndex(label_columns::Reorder);
    const int awbIndex = labels.fieldIndex(label_columns::Awb);
    std::set<qint64> pagesWithLabels;
    for (int row = 0; row < labels.recordCount(); ++row) {
        const qint64 slot = platform::db::asInteger(labels.valueAt(row, reorderIndex));
        if (slot >= 1 && !isEmptyAwb(labels.valueAt(row, awbIndex)))
            pagesWithLabels.insert((slot - 1) / perPage);
    }
    bool dropped = false;
    for (qint64 page = 0; (page + 1) * perPage <= lastSlot; ++page) {
        if (pagesWithLabels.count(page))
            continue;
        db.ExecSQL(QStringLiteral("delete from labels where reorder between :first and :last"),
                   {Value(page * perPage + 1), Value(page * perPage + perPage)});
        dropped = true;
        if (db.QueryScalar(QStringLiteral("select count(*) from labels"), {}).toInt64() <= perPage)
            break;
    }
    return dropped;
}

} // namespace

void TF_Main::ConnectSheet()
{
    sciLabels->setOnSelectedChange([this](QObject*) { sciLabelsSelectedChange(); });
    connect(seLabelsPage, &QSpinBox::valueChanged, this, &TF_Main::seLabelsPageChange);
    connect(sbtnUp, &QToolButton::clicked, this, &TF_Main::sbtnUpClick);
    connect(sbtnDown, &QToolButton::clicked, this, &TF_Main::sbtnDownClick);
    connect(PM_Erase, &QMenu::aboutToShow, this, &TF_Main::PM_ErasePopup);
    connect(P_Erase, &QAction::triggered, this, &TF_Main::P_EraseClick);
    connect(TB_NewSession, &QAction::triggered, this, &TF_Main::NewSessionClick);
    connect(NewSessionItem, &QAction::triggered, this, &TF_Main::NewSessionClick);
    connect(sbMakeAllHawb, &QToolButton::clicked, this, &TF_Main::sbMakeAllHawbClick);
}

int TF_Main::SlotsPerPage() const
{
    // Only a prepared window has a sheet; an unprepared one must not divide by nothing.
    return std::max(1, LabelsPerPage);
}

int TF_Main::PageOfSlot(int Slot) const
{
    return (Slot - 1) / SlotsPerPage() + 1;
}

void TF_Main::NewSession()
{
    dmDB->ClearLabels();
    dmDB->ClearGroupData();
    dmDB->AddEmptyLabels(LabelsPerPage);
}

void TF_Main::NewSessionClick()
{
    RunGuardedCommand([this] {
        NewSession();
        RefreshView();
        E_AWB->setFocus();
    });
}

void TF_Main::RefreshView()
{
    // A start, a new list or an import: the next entry goes after the labels there are.
    RebuildSheet(true, AfterTheLastLabel);
    UpdateSampleBarcode(E_AWB->Text());
}

void TF_Main::RefreshLabels(bool RenumberRows, bool Reselect)
{
    RebuildSheet(RenumberRows, Reselect ? std::optional(SelectedSlotOrFirst()) : std::nullopt);
}

int TF_Main::SelectedSlotOrFirst() const
{
    return sciLabels->HasSelection() ? sciLabels->GetSelectedId() : 1;
}

int TF_Main::SlotAfterRenumbering(qint64 Reorder)
{
    // Renumbering keeps the order of the rows: a slot's number becomes one more than the number
    // of rows before it.
    return 1 + dmDB->QueryScalar(QStringLiteral("select count(*) from labels where reorder < :reorder"), {Value(Reorder)}).toInt();
}

void TF_Main::RebuildSheet(bool RenumberRows, std::optional<int> NextEntryFrom)
{
    const int perPage = SlotsPerPage();
    TdmDB& db = *dmDB;
    sciLabels->Clear();
    db.qryLabels.reopen();
    if (RenumberRows)
        Renumber();

    // Whole pages: an empty table gets one page, a full last page nothing.
    const int rows = db.qryLabels.recordCount();
    const int shortfall = rows < perPage ? perPage - rows : perPage - rows % perPage;
    if ((shortfall != 0 && shortfall != perPage) || rows == 0) {
        db.AddEmptyLabels(shortfall);
        db.qryLabels.reopen();
    }
    // A page dropped before others leaves a gap in the slot numbers, which the page and slot
    // arithmetic here does not allow for: the numbers close up at once.
    if (dropEmptyPages(db, perPage))
        Renumber();

    const std::optional<int> nextEntry = NextEntryFrom ? std::optional(SlotForNextEntry(*NextEntryFrom)) : std::nullopt;
    FillSheet();
    if (nextEntry)
        SelectSlotAndShowPage(*nextEntry);
}

int TF_Main::SlotForNextEntry(int From)
{
    Query& labels = dmDB->qryLabels;
    labels.reopen();
    const int awbIndex = labels.fieldIndex(label_columns::Awb);
    const int slotCount = labels.recordCount();
    int lastLabel = 0;
    for (int row = 0; row < slotCount; ++row)
        if (!isEmptyAwb(labels.valueAt(row, awbIndex)))
            lastLabel = row + 1;
    // A slot that the sheet no longer has (the sheet was emptied or lost a page) stands for the
    // end of the labels.
    if (From > slotCount)
        From = lastLabel + 1;
    for (int slot = std::max(From, 1); slot <= slotCount; ++slot)
        if (isEmptyAwb(labels.valueAt(slot - 1, awbIndex)))
            return slot;
    // Every slot from there on holds a label, the last slot too: a page after it takes the next
    // entry. An empty page after the last label is not printed.
    dmDB->AddEmptyLabels(SlotsPerPage());
    return slotCount + 1;
}

void TF_Main::FillSheet()
{
    sciLabels->Clear();
    dmDB->qryLabels.reopen();
    sciLabels->FillFromDataSet(&dmDB->qryLabels, label_columns::Reorder, CaptionField);
    const int perPage = SlotsPerPage();
    seLabelsPage->setMaximum(std::max(1, (sciLabels->GetItemCount(false) + perPage - 1) / perPage));
}

void TF_Main::ShowSheetAsStored()
{
    const int selected = sciLabels->GetSelectedId();
    FillSheet();
    sciLabels->SetSelectedIndexQuietly(sciLabels->IndexOfId(selected));
    ShowPage(seLabelsPage->value());
    ColourGroupTiles();
    sciLabels->SetImageColor(sciLabels->GetSelectedImage(), sciLabels->ImageSelectedColor());
}

void TF_Main::ShowPage(int Page)
{
    if (Page < seLabelsPage->minimum() || Page > seLabelsPage->maximum())
        return;
    const int perPage = SlotsPerPage();
    // Showing a page sorts the tiles, and the gallery's selection is a position, which the sort
    // would hand to another tile: it is put back on the tile the operator sees selected.
    const int selected = sciLabels->GetSelectedId();
    sciLabels->ShowItemRange((Page - 1) * perPage, std::min(Page * perPage, sciLabels->GetItemCount(false)) - 1);
    sciLabels->Rearrange();
    if (selected != -1)
        sciLabels->SetSelectedIndexQuietly(sciLabels->IndexOfId(selected));
}

void TF_Main::seLabelsPageChange(int Value)
{
    // The spin edit itself keeps its value within its range.
    RunGuardedCommand([this, Value] { ShowPage(Value); });
}

void TF_Main::sciLabelsSelectedChange()
{
    RunGuardedCommand([this] { ShowLabelAt(sciLabels->GetSelectedId()); });
}

void TF_Main::sbtnUpClick()
{
    RunGuardedCommand([this] { SetPosition(Position + 1); });
}

void TF_Main::sbtnDownClick()
{
    RunGuardedCommand([this] { SetPosition(Position - 1); });
}

void TF_Main::SetPosition(int NewPos)
{
    if (NewPos == Position)
        return;
    if (NewPos < 1) {
        Position = 1;
        return;
    }
    // Stepping never leaves the page shown.
    const int lastShown = seLabelsPage->value() * SlotsPerPage();
    if (NewPos > lastShown) {
        Position = lastShown;
        return;
    }
    const bool forwards = NewPos > Position;
    Position = NewPos;
    dmDB->qryLabels.reopen();
    if (forwards) {
        // From a label (or onto one) an empty slot opens, carrying the rest one slot on.
        if (!(SlotIsEmpty(NewPos - 2) && SlotIsEmpty(NewPos - 1))) {
            dmDB->InsertEmptyLabelAt(NewPos - 1, 1);
            RefreshLabels(true, false);
        }
    } else if (!SlotIsEmpty(NewPos) && SlotIsEmpty(NewPos - 1)) {
        // Back onto an empty slot: it goes, and the label with the rest moves one slot back.
        if (dmDB->qryLabels.locate(label_columns::Reorder, Value(NewPos)))
            dmDB->qryLabels.remove();
        RefreshLabels(true, false);
    }
    SelectSlotAndShowPage(NewPos);
}

void TF_Main::SelectSlotAndShowPage(int Slot)
{
    sciLabels->SelectIndex(sciLabels->IndexOfId(Slot));
    const int page = PageOfSlot(Slot);
    if (page == seLabelsPage->value())
        ShowPage(page);
    else
        seLabelsPage->setValue(page);
}

bool TF_Main::SlotIsEmpty(int Index)
{
    Query& labels = dmDB->qryLabels;
    if (!labels.isOpen())
        labels.open();
    if (labels.isEmpty())
        return true;
    // Read in place: the current row stays.
    const int row = std::clamp(Index, 0, labels.recordCount() - 1);
    return isEmptyAwb(labels.valueAt(row, labels.fieldIndex(label_columns::Awb)));
}

int TF_Main::SlotForUnplacedGroup(int Labels)
{
    Query& labels = dmDB->qryLabels;
    labels.reopen();
    const int reorderIndex = labels.fieldIndex(label_columns::Reorder);
    const int awbIndex = labels.fieldIndex(label_columns::Awb);
    int run = 0;
    qint64 lastLabel = 0;
    for (int row = 0; row < labels.recordCount(); ++row) {
        const qint64 slot = platform::db::asInteger(labels.valueAt(row, reorderIndex));
        if (!isEmptyAwb(labels.valueAt(row, awbIndex))) {
            run = 0;
            lastLabel = slot;
        } else if (++run == Labels) {
            return int(slot - Labels + 1);
        }
    }
    return int(lastLabel + 1);
}

void TF_Main::Renumber()
{
    // One statement for the whole sheet, writing only the rows out of place: a post per row
    // would cost a large sheet seconds.
    dmDB->ExecuteDirect(QStringLiteral(
        "update labels set reorder = numbered.slot "
        "from (select rowid as id, row_number() over (order by reorder, rowid) as slot from labels) as numbered "
        "where labels.rowid = numbered.id and labels.reorder is not numbered.slot"));
    dmDB->qryLabels.reopen();
}

void TF_Main::PM_ErasePopup()
{
    P_Erase->setEnabled(false);
    RunGuardedCommand([this] {
        P_Erase->setEnabled(sciLabels->HasSelection() && !SlotIsEmpty(sciLabels->GetSelectedId() - 1));
    });
}

void TF_Main::P_EraseClick()
{
    RunGuardedCommand([this] {
        const int slot = sciLabels->GetSelectedId();
        if (slot == -1)
            return;
        TdmDB& db = *dmDB;
        const int group = platform::db::asInteger(db.QueryScalarDef(
            QStringLiteral("select ifnull(LabGroup,-1) from labels where reorder= :id"), {Value(slot)}, Value(-1)));
        ClearFields();
        SaveLabelFromFields(slot);
        const int members = platform::db::asInteger(db.QueryScalarDef(
            QStringLiteral("select count(*) from labels where LabGroup=     (select ifnull(LabGroup,-1) from labels where reorder= :id)"),
            {Value(slot)}, Value(0)));
        if (group != -1 && members > 0) {
            // The whole group goes; the labels after it move up. The next entry goes where the
            // group began or after the labels that moved up there, not past an emptied slot.
            const qint64 groupStart = platform::db::asInteger(db.QueryScalar(
                QStringLiteral("select min(reorder) from labels where labgroup = :group"), {Value(group)}));
            db.ExecSQL(QStringLiteral("delete from labels where labgroup = :group"), {Value(group)});
            db.ExecSQL(QStringLiteral("delete from GroupData where gdAzon = :group"), {Value(group)});
            RebuildSheet(true, SlotAfterRenumbering(groupStart));
        } else {
            sciLabels->SetItemCaption(sciLabels->GetSelectedIndex(), ResStr(SEmptySlot));
        }
        // The sample goes with the emptied fields also where no slot was shown again.
        UpdateSampleBarcode(E_AWB->Text());
    });
}

void TF_Main::sbMakeAllHawbClick()
{
    RunGuardedCommand([this] {
        dmDB->ExecuteDirect(QStringLiteral("update groupdata set gdHawb = 1"));
        // The sheet as before, and the next entry from the slot selected on: never over a label.
        RefreshLabels(true, true);
    });
}

void TF_Main::SetLabelsPerPage(int Count)
{
    if (Count == LabelsPerPage)
        return;
    if (Count < LabelsPerPage) {
        // The labels would not keep their places on the smaller pages: the list starts anew.
        dmDB->ClearLabels();
        dmDB->AddEmptyLabels(Count);
    } else {
        dmDB->AddEmptyLabels(Count - LabelsPerPage);
    }
    LabelsPerPage = Count;
    RefreshLabels(false, true);
}

void TF_Main::SetRedraw(QWidget* Control, bool Lock)
{
    if (!Control)
        return;
    Control->setUpdatesEnabled(!Lock);
    if (!Lock)
        Control->update();
}

void TF_Main::ColourGroupTiles()
{
    sciLabels->ColorMatchingItems(sciLabels->ImageDefaultColor(), CurrentGroup, IsNotInGroup);
    sciLabels->ColorMatchingItems(sciLabels->ImageSelectedColor(), CurrentGroup, IsInGroup);
}

bool IsInGroup(int Slot, int Group)
{
    if (Group < 1)
        return false;
    Query& labels = dmDB->qryLabels;
    if (!labels.isOpen())
        labels.open();
    // The slots are numbered by their place, so the row at that place is tried first: colouring
    // every tile then costs a look per tile, not a search.
    const int reorderIndex = labels.fieldIndex(label_columns::Reorder);
    if (Slot >= 1 && Slot <= labels.recordCount()
        && platform::db::asInteger(labels.valueAt(Slot - 1, reorderIndex)) == Slot)
        labels.moveTo(Slot - 1);
    else if (!labels.locate(label_columns::Reorder, Value(Slot)))
        return false;
    const Value group = labels.field(label_columns::LabGroup);
    return !group.isNull() && group.toInt64() == Group;
}

bool IsNotInGroup(int Slot, int Group)
{
    return Group < 1 || !IsInGroup(Slot, Group);
}
