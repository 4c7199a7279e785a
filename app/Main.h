#pragma once

#include "store/OmbrelFields.h"

#include <QPixmap>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

class BarcodeView;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class TAAWBEdit;
class TAEdit;
class TANumEdit;
class TScrollImages;

// The operator's main window: the entry fields of one label group on the left, the print
// settings below them, the sheet of label slots with its page and position controls on the
// right, a toolbar on top and a status bar with the prompts and a clock at the bottom.
//
// The library's modal run creates, prepares (InitMainForm), refreshes and shows it; an XML print
// job creates a plain one that it never prepares or shows, only to print. Creation reads the
// toolbar style and the owner line from the settings, so it needs an open dmDB.
//
// The handlers of the sheet, the recent entries and the data entry are added to this class by
// their own files, next to the ones here.
class TF_Main : public QMainWindow, public OmbrelFields {
    Q_OBJECT
public:
    explicit TF_Main(QWidget* parent = nullptr);
    ~TF_Main() override;

    // Preparation for the modal run: window position, labels per page, the default check boxes
    // and a fresh sheet of one page of empty slots.
    void InitMainForm();
    // The sheet as the label table holds it, shown from its first page.
    void RefreshView();
    // Prints the stored sheet. Uses LabelsPerPage and no control, so it runs on a window that is
    // never shown. Defined with the print command.
    void PrintLabels();
    // An empty label and group table and one page of empty slots; the gallery is not touched.
    void NewSession();
    // The settings dialog has saved: the edition's window applies its options again; the plain
    // window has nothing to apply.
    virtual void OptionsChanged() {}

    // --- the sheet of slots (MainSheet.cpp) ---
    // Rebuilds the tiles from the label table, kept in whole pages; with Reselect, selects the
    // slot for the next entry from the selected one on (SlotForNextEntry) and shows its page.
    void RefreshLabels(bool RenumberRows, bool Reselect);
    // Shows the tiles of one page (1-based); a page outside the spin edit's range does nothing.
    void ShowPage(int Page);
    // Steps the current slot to NewPos, opening or closing an empty slot on the way.
    void SetPosition(int NewPos);
    // 4 or 6: fewer empties the sheet, more keeps the labels.
    void SetLabelsPerPage(int Count);
    // Whether the slot at the 0-based position holds no label (past the end: the last slot).
    bool SlotIsEmpty(int Index);
    // Where a group of that many labels goes when no slot is selected: the first slot of the
    // first run of that many empty slots, else the slot after the last label.
    int SlotForUnplacedGroup(int Labels);
    // Numbers the slots 1..n in their order.
    void Renumber();
    // Holds (Lock) or resumes the drawing of a control and its children.
    static void SetRedraw(QWidget* Control, bool Lock);

    // --- the entry fields (MainFields.cpp) ---
    // Shows the slot in the entry fields, colours its group's tiles and makes it Position.
    void ShowLabelAt(int Reorder);
    void ClearFields();
    // The sample barcode of the AWB text: its digits and the first label's "00001".
    void UpdateSampleBarcode(const QString& AWB);
    // Writes the entry fields into the slot and its group row in one transaction; a failure is
    // rolled back and shown, and goes no further.
    void SaveLabelFromFields(int Reorder);

    // --- recent entries (MainRecent.cpp) ---
    // Loads one recent entry into the entry fields and leaves the focus in the label count.
    void LoadRecent(int RecCount);
    // Records the entry fields as the newest recent entry.
    void SaveRecentFromFields();

    // Shows the window application-modal and returns once it has closed. Only with a display.
    void ShowModal();

    // The Ombrel edition's entry controls; only its own window has them, so a call on the plain
    // window is a programming error (EAbstractError). Callers call them only while OmbrelMod is on.
    virtual void SetOmbrelFields(const QString& Megjegyzes, const QString& HAWBBarcode, int ComboOptInfo);
    virtual void EnableOmbrelFields(bool Enabled);
    void StoreOmbrelFields(platform::db::Query& DataSet) override;

    // The toolbar style shared by every main window of the process: 1 picture and text,
    // 2 picture only, 3 text only.
    static int ToolbarStyle;

    // --- components, by panel ---
    QLabel* L_Owner = nullptr;

    QFrame* Panel3 = nullptr;  // entry panel
    TAAWBEdit* E_AWB = nullptr;
    QLabel* L_Airline = nullptr;
    TAEdit* E_Destination = nullptr;
    TANumEdit* E_TotalPcs = nullptr;
    TAEdit* E_FTrPnt = nullptr;
    QLineEdit* E_HAWB = nullptr;
    TANumEdit* E_HAWBPcs = nullptr;

    QFrame* Panel5 = nullptr;  // print panel
    QSpinBox* E_PrintCount = nullptr;
    QSpinBox* E_StartCount = nullptr;
    QCheckBox* C_Counted = nullptr;
    QCheckBox* CB_Cons = nullptr;
    QCheckBox* CB_HAWB = nullptr;
    QToolButton* B_Add = nullptr;
    QToolButton* sbMakeAllHawb = nullptr;
    QSpinBox* Cimke_Per_Lap = nullptr;  // hidden and disabled; nothing reads or sets it

    QFrame* Panel2 = nullptr;  // sheet panel
    QLabel* L_Pages = nullptr;
    QSpinBox* seLabelsPage = nullptr;
    QLabel* L_Poz = nullptr;
    QToolButton* sbtnUp = nullptr;
    QToolButton* sbtnDown = nullptr;
    TScrollImages* sciLabels = nullptr;
    QFrame* paBarCode = nullptr;
    BarcodeView* SampleBarCode = nullptr;

    QToolBar* tbMain = nullptr;
    QAction* TB_NewSession = nullptr;
    QAction* TB_Recent = nullptr;
    QAction* TB_Print = nullptr;
    QAction* TB_Options = nullptr;
    QAction* TB_Help = nullptr;
    QAction* TB_Exit = nullptr;
    // The pictures of the toolbar buttons, in button order: as drawn and as disabled.
    std::vector<QPixmap> imlToolbarNormal;
    std::vector<QPixmap> imlToolbarDisabled;

    QMenu* PM_Toolbar = nullptr;
    QAction* P_PicText = nullptr;
    QAction* P_PicOnly = nullptr;
    QAction* P_TextOnly = nullptr;

    QMenu* PM_Erase = nullptr;
    QAction* P_Erase = nullptr;
    QMenu* P_Labels = nullptr;
    QAction* NewSessionItem = nullptr;  // "New Session"
    QAction* N1 = nullptr;

    QStatusBar* StatusBar1 = nullptr;
    // The status bar's three panels: the prompts, the clock, the fixed "Orvane  ".
    QLabel* StatusPanels[3] = {};
    QTimer* Timer1 = nullptr;

    // --- fields ---
    int Position = 0;      // slot shown in the entry fields (REORDER)
    int CurrentGroup = 0;  // LabGroup of the label in the entry fields, -1 for none
    int LabelsPerPage = 0; // 4 or 6 once prepared

signals:
    // The window has closed (its close was allowed).
    void Closed();

public slots:
    void sciLabelsSelectedChange();
    void seLabelsPageChange(int Value);
    void sbtnUpClick();
    void sbtnDownClick();
    void PM_ErasePopup();
    void P_EraseClick();
    void NewSessionClick();
    void sbMakeAllHawbClick();
    void E_AWBExit();
    void E_DestinationExit();
    void E_FTrPntExit();
    // The Ombrel window settles its optional information first (virtual, so that the button's
    // connection reaches the override).
    virtual void B_AddClick();
    void P_LabelsPopup();
    void RecentItemClick(QAction* Sender);
    void TB_PrintClick();
    void TB_OptionsClick();
    void TB_HelpClick();
    void TB_ExitClick();
    void P_PicTextClick();
    void P_PicOnlyClick();
    void P_TextOnlyClick();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Builders of the components, one per part of the window (MainPanels.cpp, MainToolbar.cpp,
    // MainStatusBar.cpp).
    void CreateEntryPanel(QWidget* workArea);
    void CreatePrintPanel(QWidget* workArea);
    void CreateSheetPanel(QWidget* workArea);
    void CreateToolbar();
    void CreateMenus();
    void CreateStatusBar();
    void ConnectPrompts();

    void FormCreate();
    void ApplyToolbarStyle();
    void SetToolbarStyle(int style);
    void RestoreWindowPos();
    // True when the window may close; a failed store has shown its error box.
    bool FormCloseQuery();
    void FormResize();
    void ShowPrompt(const QString& prompt);

    void ConnectSheet();
    void ConnectFields();
    void ConnectDataEntry();
    void ConnectRecent();
    // The airline name of the AWB's prefix; empty when no airline has it.
    static QString AirlineOfAwb(const QString& AWB);
    // The edition's list choice of a row or recent entry: -1 when none was chosen.
    static int ListChoiceOf(const platform::db::Value& ComboOptInfo);
    // The information box for a destination or transfer code that no city has.
    void ReportUnknownCity(const QString& code);
    // A label row (with the edition's columns) into the label fields.
    void LabelRowToFields(const platform::db::Query& Label);
    // A group row into the group fields; without one, 1 and 1 with both boxes checked.
    void GroupRowToFields(const platform::db::Query* Group);
    // The label just stored, by its row id, into the fields as the start of the next entry.
    void CarryOverSavedLabel(const platform::db::Value& RowId);
    // Runs a window handler guarded. After a failure's box the tiles are made to show the label
    // table as it now stands, so that they never disagree with it. A handler run by another one
    // (a selection that a refresh makes) fails into the outer one.
    void RunGuardedCommand(const std::function<void()>& command);
    // The tiles of the rows as they stand, without writing anything; the page, the selected
    // slot and the entry fields stay as they are where the rows allow.
    void ShowSheetAsStored();
    // For SlotForNextEntry: the work was after every label (a start, a new list, an import).
    static constexpr int AfterTheLastLabel = std::numeric_limits<int>::max();
    // RefreshLabels, then the slot for the next entry from slot NextEntryFrom on is selected and
    // its page shown (nothing: no slot is chosen). NextEntryFrom counts in the slot numbers that
    // the rows have after the renumbering (without RenumberRows: as stored) and before the empty
    // pages are dropped, and is not moved when they are: after a page dropped at or before it,
    // it names a slot that lay a page or more further on, and past the sheet's new end it stands
    // for the end of the labels.
    void RebuildSheet(bool RenumberRows, std::optional<int> NextEntryFrom);
    // The slot that the next entry takes when the work was at slot From: the first empty slot at
    // or after it; when every slot from there on holds a label, the first slot of a page added
    // after the last label. A From past the sheet's end counts from just after the last label.
    // Never a slot that holds a label. Private because the page it adds goes into the label table
    // only: RebuildSheet makes the tiles after it, and the tiles of any other caller would lack
    // the page that holds the slot.
    int SlotForNextEntry(int From);
    // The selected slot; slot 1 when none is.
    int SelectedSlotOrFirst() const;
    // The number that the slot now numbered Reorder gets from Renumber (a number no row has:
    // the slot that would stand there).
    int SlotAfterRenumbering(qint64 Reorder);
    // A tile per row of the label table, and the page spin edit's range to match.
    void FillSheet();
    int SlotsPerPage() const;
    int PageOfSlot(int Slot) const;
    // Selects the tile of a slot as a click would, then shows its page.
    void SelectSlotAndShowPage(int Slot);
    // Paints the tiles of CurrentGroup in the selection colour, all others in the default one.
    void ColourGroupTiles();
    // Selects the whole text of the entry field that has the focus, so that what the operator
    // types replaces what the program has just written there rather than being refused by a
    // full field or appended to it.
    void LetTypingReplaceFocusedField();
    // Drops the Labels button's menu down from the button, as its accelerator asks.
    void DropDownRecentEntries();
    // The menu's item of the newest recent entry when it can be chosen; null otherwise.
    QAction* NewestRecentItem() const;

    bool inCommand_ = false;
};

// The group tests that the sheet's colouring uses: whether the slot's label belongs to Group
// (a group below 1 is none), and the opposite. They locate the slot in the label query.
bool IsInGroup(int Slot, int Group);
bool IsNotInGroup(int Slot, int Group);

// The main window of the running modal run; nullptr outside it.
extern TF_Main* F_Main;

// The help document in the host folder, and the place in it that the help button opens.
inline constexpr const char* HelpFileName = "Parvex.html";
inline constexpr const char* HelpContentsAnchor = "contents";
