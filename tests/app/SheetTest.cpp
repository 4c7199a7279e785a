// The operator window's sheet of slots and its entry fields: the sheet rebuilt in whole pages,
// the slot chosen after a refresh, paging, stepping, erasing, a new list, the labels per page,
// "All H&AWB", a slot shown in the fields, the sample barcode, the save of the fields into a
// slot, and failures, after which the tiles show the table as it stands. After every operation
// the tiles stand for the rows of table labels. Captions and page numbers show whole in every
// language.
#include "app/Main.h"

#include "MainWindowFixture.h"

#include "barcode/BarcodeView.h"
#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "controls/uScrollImages.h"
#include "store/Translations.h"
#include "store/uResourceStrings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <vector>

namespace {

class SheetTest : public MainWindowFixture {
protected:
    // A click on a slot's tile, on its page as the operator shows it first.
    static void select(TF_Main& window, int slot)
    {
        window.seLabelsPage->setValue((slot - 1) / window.LabelsPerPage + 1);
        window.sciLabels->SelectIndex(window.sciLabels->IndexOfId(slot));
    }
    // The slots whose tiles show the selection colour.
    static std::vector<int> yellowTiles(const TF_Main& window)
    {
        std::vector<int> yellow;
        const TScrollImages& gallery = *window.sciLabels;
        for (int slot = 1; slot <= gallery.GetItemCount(false); ++slot)
            if (gallery.ImageById(slot)->canvasBrushColor() == gallery.ImageSelectedColor())
                yellow.push_back(slot);
        return yellow;
    }
    static QString sampleText(TF_Main& window)
    {
        return QString::fromLatin1(window.SampleBarCode->printable().Text());
    }
    QString text(const char* sql) { return db_.QueryScalar(QLatin1String(sql), {}).toString(); }
};

TEST_F(SheetTest, ANewLabelListIsOnePageOfEmptySlotsWithTheFirstSelected)
{
    for (int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        auto window = preparedWindow(perPage);
        writeSheet(QStringLiteral("abcdefg"));
        window->RefreshView();
        select(*window, 8);
        window->E_Destination->setText(QStringLiteral("VIE"));
        window->E_TotalPcs->setValueInt(3);

        window->TB_NewSession->trigger();
        EXPECT_EQ(sheet(), QString(perPage, u'.'));
        EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata")), 0);
        EXPECT_TRUE(tilesEqualRows(*window));
        EXPECT_EQ(window->seLabelsPage->maximum(), 1);
        EXPECT_EQ(window->sciLabels->GetSelectedId(), 1);
        EXPECT_EQ(window->Position, 1);
        EXPECT_EQ(window->E_AWB->Text(), QString());
        EXPECT_EQ(window->E_Destination->Text(), QString());
        EXPECT_EQ(window->E_TotalPcs->text(), QStringLiteral("0"));
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(SheetTest, TheSheetIsKeptInWholePagesWithoutEmptyOnes)
{
    struct Case {
        const char* name;
        int perPage;
        const char* rows;
        const char* sheet;
    };
    const Case cases[] = {
        {"seven rows: five empty slots make two pages", 6, "abcdefg", "abcdefg....."},
        {"a full page gets nothing", 6, "abcdef", "abcdef"},
        {"an empty second page goes", 6, "abcdef......", "abcdef"},
        {"an empty first page goes and the labels start on page 1", 6, "......abcdefghijkl", "abcdefghijkl"},
        {"an empty page in the middle goes and the slots close up", 6, "abcdef......ghijkl", "abcdefghijkl"},
        {"an empty table gets one page", 6, "", "......"},
        {"an empty sheet keeps one page", 6, "..................", "......"},
        {"four a page", 4, "abcde", "abcde..."},
        {"four a page, empty pages among them", 4, "....ab......c", "ab..c..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = preparedWindow(c.perPage);
        writeSheet(QLatin1String(c.rows));
        window->RefreshLabels(true, false);
        window->ShowPage(1);
        EXPECT_EQ(sheet(), QLatin1String(c.sheet));
        EXPECT_TRUE(tilesEqualRows(*window));
    }
}

// The slot for the next entry: the first empty slot at or after the selected one, on a new page
// after the last label when there is none; never a slot that holds a label, never an empty slot
// before the selected one (the operator may have skipped it on a sheet of labels used in part).
TEST_F(SheetTest, ARefreshSelectsTheFirstEmptySlotAtOrAfterTheSelectedOne)
{
    struct Case {
        const char* name;
        const char* rows;
        int selected;
        int expected;
        int page;
        const char* sheet;
    };
    const Case cases[] = {
        {"after slot 3, slots 4 to 6 empty", "abc...", 3, 4, 1, "abc..."},
        {"on the next page", "abcdefg.....", 7, 8, 2, "abcdefg....."},
        {"an empty slot selected stays selected", "ab....", 4, 4, 1, "ab...."},
        {"none after it, an earlier one empty: a new page", "a.cdefghijkl", 12, 13, 3, "a.cdefghijkl......"},
        {"slot 1 empty, every slot after it a label", ".bcdef", 3, 7, 2, ".bcdef......"},
        {"no label at all", "......", 4, 4, 1, "......"},
        // Never a slot that holds a label: the next entry would overwrite it.
        {"every slot a label: a new page after the last", "abcdef", 3, 7, 2, "abcdef......"},
        {"every slot of two pages a label", "abcdefghijkl", 12, 13, 3, "abcdefghijkl......"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = preparedWindow();
        writeSheet(QLatin1String(c.rows));
        window->RefreshView();
        select(*window, c.selected);
        window->RefreshLabels(true, true);
        EXPECT_EQ(sheet(), QLatin1String(c.sheet));
        EXPECT_EQ(window->sciLabels->GetSelectedId(), c.expected);
        EXPECT_EQ(window->seLabelsPage->value(), c.page);
        EXPECT_EQ(window->Position, c.expected);
        EXPECT_TRUE(tilesEqualRows(*window));
    }
}

// Showing a page sorts the tiles; the selection stays on the tile the operator saw selected,
// and the tiles still answer clicks.
TEST_F(SheetTest, PagingKeepsTheSelectionOnItsTile)
{
    auto window = preparedWindow();
    writeSheet(QStringLiteral("abcdefghijk."));
    window->RefreshView();
    select(*window, 3);

    window->seLabelsPage->setValue(2);
    EXPECT_TRUE(tilesEqualRows(*window));
    EXPECT_EQ(window->sciLabels->GetSelectedId(), 3);
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-00000003"));
    select(*window, 8);
    EXPECT_EQ(window->sciLabels->GetSelectedId(), 8);
    EXPECT_EQ(window->Position, 8);
    EXPECT_EQ(yellowTiles(*window), std::vector<int>{8});

    window->seLabelsPage->setValue(1);
    EXPECT_TRUE(tilesEqualRows(*window));
    EXPECT_EQ(window->sciLabels->GetSelectedId(), 8);
    select(*window, 2);
    EXPECT_EQ(window->Position, 2);

    // Beyond the pages: the spin edit stays in range and ShowPage does nothing.
    window->seLabelsPage->setValue(3);
    EXPECT_EQ(window->seLabelsPage->value(), 2);
    window->ShowPage(3);
    window->ShowPage(0);
    EXPECT_TRUE(tilesEqualRows(*window));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(SheetTest, SteppingTheSlotOpensAndClosesEmptySlots)
{
    struct Case {
        const char* name;
        const char* rows;
        int selected;
        bool forwards;
        const char* sheet;
        int expected;  // selected slot and Position
    };
    const Case cases[] = {
        {"forwards from a label carries it one slot on", ".a....", 2, true, "..a...", 3},
        {"forwards between two empty slots moves only the selection", "a.....", 3, true, "a.....", 4},
        {"forwards from a label with labels after it", "ab....", 1, true, ".ab...", 2},
        {"forwards on page 2 past the last label", "abcdefg.....", 7, true, "abcdef.g....", 8},
        {"forwards from the page's last slot: nothing", "abcdef", 6, true, "abcdef......", 6},
        {"backwards onto an empty slot closes it", "a.b...", 3, false, "ab....", 2},
        {"backwards onto a label moves nothing", "abc...", 3, false, "abc...", 2},
        {"backwards from slot 1: nothing", "a.....", 1, false, "a.....", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = preparedWindow();
        writeSheet(QLatin1String(c.rows));
        window->RefreshView();
        select(*window, c.selected);
        (c.forwards ? window->sbtnUp : window->sbtnDown)->click();
        EXPECT_EQ(sheet(), QLatin1String(c.sheet));
        EXPECT_EQ(window->sciLabels->GetSelectedId(), c.expected);
        EXPECT_EQ(window->Position, c.expected);
        EXPECT_TRUE(tilesEqualRows(*window));
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

// The next entry goes to the first empty slot from where the erased group began, whichever of
// its slots Erase was chosen on: the slots that the group emptied before that one would otherwise
// print blank in the middle of the sheet.
TEST_F(SheetTest, ErasingALabelTakesItsWholeGroup)
{
    struct Case {
        const char* name;
        const char* rows;
        int clicked;  // the slot that Erase is chosen on
        const char* sheet;
        int next;  // the slot selected for the next entry
    };
    const Case cases[] = {
        // The group began in slot 1, and the label after it moved up there.
        {"a shipment after the group", "aaab..", 2, "b.....", 2},
        {"chosen on the group's last label", "aaa...", 3, "......", 1},
        // A shipment split by stepping Pos. on: the group began before the slot skipped in it.
        {"chosen on a label after a slot skipped inside the group", "a.aa..", 4, "......", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = preparedWindow();
        const QString rows = QLatin1String(c.rows);
        writeSheet(rows);
        window->RefreshView();

        select(*window, int(rows.indexOf(u'.')) + 1);
        window->PM_Erase->aboutToShow();
        EXPECT_FALSE(window->P_Erase->isEnabled()) << "an empty slot has nothing to erase";
        select(*window, c.clicked);
        window->PM_Erase->aboutToShow();
        EXPECT_TRUE(window->P_Erase->isEnabled());

        window->P_Erase->trigger();
        const QString left = QLatin1String(c.sheet);
        EXPECT_EQ(sheet(), left);
        // The erased group's row goes with it; those of the shipments left stay.
        const int erased = rows.at(c.clicked - 1).unicode() - u'a' + 1;
        EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata where gdAzon = %1").arg(erased)), 0);
        for (const QChar kept : left) {
            if (kept == u'.')
                continue;
            EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata where gdAzon = %1").arg(kept.unicode() - u'a' + 1)), 1);
        }
        EXPECT_TRUE(tilesEqualRows(*window));
        EXPECT_EQ(window->sciLabels->GetSelectedId(), c.next);
        EXPECT_EQ(window->E_AWB->Text(), QString());
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(SheetTest, ErasingALabelWithoutAGroupEmptiesItsSlot)
{
    auto window = preparedWindow();
    writeSheet(QStringLiteral("ab...."));
    db_.ExecuteDirect(QStringLiteral("update labels set LabGroup = null where reorder = 1"));
    window->RefreshView();
    select(*window, 1);
    window->P_Erase->trigger();
    EXPECT_EQ(sheet().mid(1), QStringLiteral("b...."));
    EXPECT_EQ(text("select ifnull(AWB, 'null') from labels where reorder = 1"), QString());
    EXPECT_EQ(window->sciLabels->ItemAt(window->sciLabels->IndexOfId(1))->Label->text(), ResStr(SEmptySlot));
    EXPECT_TRUE(tilesEqualRows(*window));
}

TEST_F(SheetTest, FewerLabelsAPageEmptyTheSheetMoreKeepTheLabels)
{
    {
        SCOPED_TRACE("six to four");
        auto window = preparedWindow(6);
        writeSheet(QStringLiteral("abc..."));
        window->RefreshView();
        window->SetLabelsPerPage(4);
        EXPECT_EQ(window->LabelsPerPage, 4);
        EXPECT_EQ(sheet(), QStringLiteral("...."));
        EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata")), 3) << "the group rows stay";
        EXPECT_TRUE(tilesEqualRows(*window));
    }
    {
        SCOPED_TRACE("four to six");
        auto window = preparedWindow(4);
        writeSheet(QStringLiteral("abcdefgh"));
        window->RefreshView();
        window->SetLabelsPerPage(6);
        EXPECT_EQ(sheet(), QStringLiteral("abcdefgh...."));
        EXPECT_EQ(window->sciLabels->GetSelectedId(), 9);
        EXPECT_TRUE(tilesEqualRows(*window));
        window->SetLabelsPerPage(6);
        EXPECT_EQ(sheet(), QStringLiteral("abcdefgh...."));
    }
}

// Every group becomes HAWB labels; the sheet stays, and the slot for the next entry is chosen
// from the selected one on as after any refresh: a stored shipment shown in the fields (with its
// box "Print HAWB labels" now ticked) would be replaced by the next entry.
TEST_F(SheetTest, AllHawbMakesEveryGroupPrintAsHawbLabels)
{
    struct Case {
        const char* name;
        const char* rows;
        int selected;  // 0: as the refresh after the sheet was stored left it
        int expected;
        const char* sheet;
    };
    const Case cases[] = {
        {"a label selected", "aab...", 2, 4, "aab..."},
        {"an empty slot selected", "aab...", 5, 5, "aab..."},
        {"a full sheet keeps the page for the next entry", "abcdef", 0, 7, "abcdef......"},
        // The last slot is on the sheet: it is not the end of the labels, and the slots the
        // operator skipped before it stay empty.
        {"the last slot selected, empty slots before it", "a.....", 6, 6, "a....."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = preparedWindow();
        writeSheet(QLatin1String(c.rows));
        window->RefreshView();
        if (c.selected != 0)
            select(*window, c.selected);
        window->CB_HAWB->setChecked(false);
        EXPECT_GT(count(QStringLiteral("select count(*) from groupdata where gdHAWB = 0")), 0);
        window->sbMakeAllHawb->click();
        EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata where gdHAWB = 0")), 0);
        EXPECT_EQ(sheet(), QLatin1String(c.sheet));
        EXPECT_EQ(window->sciLabels->GetSelectedId(), c.expected);
        EXPECT_EQ(window->seLabelsPage->value(), (c.expected - 1) / 6 + 1);
        EXPECT_EQ(window->E_AWB->Text(), QString());
        EXPECT_FALSE(window->CB_HAWB->isChecked()) << "the box stays as the operator left it";
        EXPECT_TRUE(tilesEqualRows(*window));
    }
}

TEST_F(SheetTest, ASlotShownInTheFields)
{
    auto window = preparedWindow();
    writeSheet(QStringLiteral("aaab.."));
    db_.ExecuteDirect(QStringLiteral("update labels set FTRANSPNT = 'VIE', HAWB = 'H-7', HAWBPCS = 2, TOTALPCS = 9 where LabGroup = 1"));
    db_.ExecuteDirect(QStringLiteral("update groupdata set gdStart = 5, gdCounted = 0, gdHAWB = 1 where gdAzon = 1"));
    db_.ExecuteDirect(QStringLiteral("delete from groupdata where gdAzon = 2"));
    window->RefreshView();

    {
        SCOPED_TRACE("one label of a group of three");
        select(*window, 2);
        EXPECT_EQ(window->L_Airline->text(), QStringLiteral("Lufthansa"));
        EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-00000001"));
        EXPECT_EQ(window->E_Destination->Text(), QStringLiteral("BUD"));
        EXPECT_EQ(window->E_TotalPcs->text(), QStringLiteral("9"));
        EXPECT_EQ(window->E_FTrPnt->Text(), QStringLiteral("VIE"));
        EXPECT_EQ(window->E_HAWB->text(), QStringLiteral("H-7"));
        EXPECT_EQ(window->E_HAWBPcs->text(), QStringLiteral("2"));
        EXPECT_EQ(window->E_PrintCount->value(), 3);
        EXPECT_EQ(window->E_StartCount->value(), 5);
        EXPECT_FALSE(window->C_Counted->isChecked());
        EXPECT_TRUE(window->CB_HAWB->isChecked());
        EXPECT_EQ(window->CurrentGroup, 1);
        EXPECT_EQ(window->Position, 2);
        EXPECT_EQ(yellowTiles(*window), (std::vector<int>{1, 2, 3}));
    }
    {
        SCOPED_TRACE("a slot whose group row is missing");
        select(*window, 4);
        EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-00000002"));
        EXPECT_EQ(window->E_PrintCount->value(), 1);
        EXPECT_EQ(window->E_StartCount->value(), 1);
        EXPECT_TRUE(window->C_Counted->isChecked());
        EXPECT_TRUE(window->CB_HAWB->isChecked());
        EXPECT_EQ(yellowTiles(*window), std::vector<int>{4});
    }
    {
        SCOPED_TRACE("an empty slot");
        window->C_Counted->setChecked(false);
        window->CB_Cons->setChecked(false);
        select(*window, 5);
        EXPECT_EQ(window->E_AWB->Text(), QString());
        EXPECT_EQ(window->E_AWB->ShownText(), TAAWBEdit::EmptyMask());
        EXPECT_EQ(window->L_Airline->text(), QString());
        EXPECT_EQ(window->E_Destination->Text(), QString());
        EXPECT_EQ(window->E_FTrPnt->Text(), QString());
        EXPECT_EQ(window->E_HAWB->text(), QString());
        EXPECT_EQ(window->E_TotalPcs->text(), QStringLiteral("0"));
        EXPECT_EQ(window->E_HAWBPcs->text(), QStringLiteral("0"));
        EXPECT_EQ(window->E_PrintCount->value(), 1);
        EXPECT_EQ(window->E_StartCount->value(), 1);
        EXPECT_FALSE(window->C_Counted->isChecked());
        EXPECT_FALSE(window->CB_Cons->isChecked());
        EXPECT_TRUE(window->CB_HAWB->isChecked());
        EXPECT_EQ(window->CurrentGroup, -1);
        EXPECT_EQ(yellowTiles(*window), std::vector<int>{5}) << "only the selected tile itself";
    }
    EXPECT_TRUE(tilesEqualRows(*window));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(SheetTest, TheSampleBarcodeShowsTheFirstLabelsBarcode)
{
    auto window = preparedWindow();
    EXPECT_EQ(sampleText(*window), QString()) << "an empty field leaves a sample that never had a text";
    writeSheet(QStringLiteral("a....."));
    db_.ExecuteDirect(QStringLiteral("update labels set AWB = '125-12345675' where reorder = 1"));
    window->RefreshView();
    EXPECT_EQ(sampleText(*window), QString()) << "the empty slot for the next entry is shown";
    select(*window, 1);
    EXPECT_EQ(sampleText(*window), QStringLiteral("1251234567500001"));
    const int wide = window->SampleBarCode->width();
    select(*window, 2);
    // Code 128 C pairs the digits: the barcode puts a zero before an odd count.
    EXPECT_EQ(sampleText(*window), QStringLiteral("000001"));
    EXPECT_LT(window->SampleBarCode->width(), wide);
}

// The sample follows the AWB field when the operator leaves it, not at every key.
TEST_F(SheetTest, TheSampleBarcodeIsRebuiltWhenTheAwbFieldIsLeft)
{
    auto window = preparedWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->E_AWB->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(window->E_AWB, QStringLiteral("12512345675"));
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-12345675"));
    EXPECT_EQ(sampleText(*window), QString());
    QTest::keyClick(window->E_AWB, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->focusWidget(), window->E_Destination);
    EXPECT_EQ(sampleText(*window), QStringLiteral("1251234567500001"));
}

TEST_F(SheetTest, SavingTheFieldsWritesTheSlotAndItsGroupRow)
{
    auto window = preparedWindow();
    writeSheet(QStringLiteral("a...e."));
    // A group row that outlived its labels: a new group of that number takes it over.
    db_.ExecuteDirect(QStringLiteral("insert into groupdata (gdAzon, gdCount, gdStart, gdCounted, gdHAWB) values (6, 9, 9, 0, 1)"));
    window->RefreshView();
    select(*window, 2);
    window->E_AWB->setText(QStringLiteral("020-12345675"));
    window->E_Destination->setText(QStringLiteral("FRA"));
    window->E_FTrPnt->setText(QStringLiteral("VIE"));
    window->E_TotalPcs->setValueInt(12);
    window->E_HAWB->setText(QStringLiteral("HX1"));
    window->E_HAWBPcs->setValueInt(4);
    window->E_PrintCount->setValue(2);
    window->E_StartCount->setValue(3);
    window->C_Counted->setChecked(false);
    window->CB_HAWB->setChecked(true);
    window->SaveLabelFromFields(2);

    const QString airline = text("select alheader from firms where prefix = '020'");
    EXPECT_FALSE(airline.isEmpty()) << "the supplied airlines know the prefix";
    EXPECT_EQ(text("select LabGroup || '|' || AIRLINE || '|' || AWB || '|' || DESTINAT || '|' || FTRANSPNT || '|' || "
                   "TOTALPCS || '|' || HAWB || '|' || HAWBPCS from labels where reorder = 2"),
              QStringLiteral("6|%1|020-12345675|FRA|VIE|12.0|HX1|4.0").arg(airline));
    EXPECT_EQ(text("select gdCount || '|' || gdStart || '|' || gdCounted || '|' || gdHAWB from groupdata where gdAzon = 6"),
              QStringLiteral("2|3|0|1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata where gdAzon = 6")), 1);

    // Saved again, the slot keeps its group; a prefix no airline has gives no airline name.
    db_.ExecuteDirect(QStringLiteral("delete from firms where prefix = '020'"));
    window->SaveLabelFromFields(2);
    EXPECT_EQ(text("select LabGroup || '|' || AIRLINE from labels where reorder = 2"), QStringLiteral("6|"));
    // A slot number no row has yet is added.
    window->SaveLabelFromFields(7);
    EXPECT_EQ(text("select LabGroup from labels where reorder = 7"), QStringLiteral("7"));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(SheetTest, AFailedSaveIsShownAndRolledBack)
{
    auto window = preparedWindow();
    writeSheet(QStringLiteral("a....."));
    window->RefreshView();
    db_.ExecuteDirect(QStringLiteral("create trigger no_groups before insert on groupdata begin select raise(abort, 'no more groups'); end"));
    select(*window, 2);
    window->E_AWB->setText(QStringLiteral("125-12345675"));
    window->E_Destination->setText(QStringLiteral("BUD"));
    window->SaveLabelFromFields(2);

    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_EQ(boxes_.boxes()[0].buttons, platform::Ok);
    const QStringList lines = boxes_.boxes()[0].text.split(QChar(13));
    ASSERT_EQ(lines.size(), 2) << boxes_.boxes()[0].text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("EDatabaseError"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("no more groups"))) << lines[1].toStdString();
    EXPECT_EQ(sheet(), QStringLiteral("a....."));
    EXPECT_FALSE(db_.DBConnection.inTransaction());
    // The label query works on afterwards.
    window->RefreshLabels(true, true);
    EXPECT_TRUE(tilesEqualRows(*window));
}

// A command that fails half-way leaves the rows it changed, shows the error, and the tiles are
// made from the table as it now stands.
TEST_F(SheetTest, AfterAFailureTheTilesShowTheTableAsItStands)
{
    auto window = preparedWindow();
    writeSheet(QStringLiteral("aaab.."));
    window->RefreshView();
    db_.ExecuteDirect(QStringLiteral("create trigger keep_groups before delete on groupdata begin select raise(abort, 'groups are kept'); end"));
    select(*window, 2);
    window->P_Erase->trigger();

    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_TRUE(boxes_.boxes()[0].text.contains(QStringLiteral("groups are kept"))) << boxes_.boxes()[0].text.toStdString();
    EXPECT_EQ(sheet(), QStringLiteral("b.."));
    EXPECT_TRUE(tilesEqualRows(*window, false));
}

TEST_F(SheetTest, TheGroupTests)
{
    auto window = preparedWindow();
    writeSheet(QStringLiteral("aab..."));
    window->RefreshView();
    struct Case {
        int slot, group;
        bool in;
    };
    const Case cases[] = {
        {1, 1, true}, {2, 1, true}, {3, 1, false}, {3, 2, true}, {4, 2, false},
        {9, 1, false},  // no such slot
        {1, 0, false}, {1, -1, false},  // no group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " group " << c.group);
        EXPECT_EQ(IsInGroup(c.slot, c.group), c.in);
        EXPECT_EQ(IsNotInGroup(c.slot, c.group), !c.in);
    }
}

TEST_F(SheetTest, TheEditionsFieldsAreShownClearedAndStored)
{
    store("OmbrelMod", Value(1));
    reconnect();
    ASSERT_TRUE(db_.OmbrelMod());
    OmbrelTestWindow window;
    prepare(window, 6);
    writeSheet(QStringLiteral("ab...."));
    db_.ExecuteDirect(QStringLiteral("update labels set Megjegyzes = 'keep dry', HAWBBarcode = '555', ComboOptInfo = null where reorder = 1"));
    db_.ExecuteDirect(QStringLiteral("update labels set Megjegyzes = 'top', HAWBBarcode = '', ComboOptInfo = 3 where reorder = 2"));
    window.RefreshView();
    select(window, 1);
    ASSERT_FALSE(window.shown.empty());
    EXPECT_EQ(window.shown.back(), (OmbrelTestWindow::Shown{QStringLiteral("keep dry"), QStringLiteral("555"), -1}));
    select(window, 2);
    EXPECT_EQ(window.shown.back(), (OmbrelTestWindow::Shown{QStringLiteral("top"), QString(), 3}));
    select(window, 3);
    EXPECT_EQ(window.shown.back(), (OmbrelTestWindow::Shown{QString(), QString(), -1}));

    window.E_AWB->setText(QStringLiteral("125-12345675"));
    window.SaveLabelFromFields(3);
    EXPECT_EQ(text("select Megjegyzes || '|' || ComboOptInfo || '|' || HAWBBarcode from labels where reorder = 3"),
              QStringLiteral("fragile|2|12345678901234"));
    EXPECT_TRUE(boxes_.boxes().empty());
}

// What the sheet panel shows in each language: a slot's caption with a full AWB and four-digit
// pieces, and four-digit page numbers.
class SheetLookTest : public SheetTest {
protected:
    ~SheetLookTest() override { LoadLanguage(QStringLiteral("DLL")); }
    static constexpr const char* Languages[] = {"DLL", "HUN", "DEU"};
};

TEST_F(SheetLookTest, EveryCaptionLineIsReadableWholeInsideItsTile)
{
    for (const char* code : Languages) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(LoadLanguage(QLatin1String(code)));
        auto window = preparedWindow();
        writeSheet(QStringLiteral("ab"));
        db_.ExecuteDirect(QStringLiteral("update labels set AWB = '125-12345675', TOTALPCS = 9999 where AWB != ''"));
        window->RefreshView();
        const TScrollImages& gallery = *window->sciLabels;
        ASSERT_EQ(gallery.GetItemCount(true), 6);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const TImgLab& tile = *gallery.ItemAt(i);
            const CaptionLabel& caption = *tile.Label;
            EXPECT_TRUE(tile.Image->geometry().contains(caption.geometry()))
                << "a caption running past its tile lies under the next one";
            const QStringList lines = caption.text().split(QChar(13));
            EXPECT_EQ(lines.size(), i < 2 ? 3 : 1) << caption.text().toStdString();
            const QFontMetrics metrics(caption.font());
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), caption.width()) << line.toStdString();
        }
    }
}

TEST_F(SheetLookTest, ThePageRowShowsFourDigitPagesWholeAndNothingOverlaps)
{
    constexpr int lineEditMargin = 2;  // a line edit keeps this much free on either side of its text
    for (const char* code : Languages) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(LoadLanguage(QLatin1String(code)));
        TF_Main window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSpinBox& page = *window.seLabelsPage;
        const QLineEdit* shown = page.findChild<QLineEdit*>();
        ASSERT_NE(shown, nullptr);
        const QSignalBlocker quiet(page);
        page.setMaximum(9999);
        for (int value : {1668, 9999}) {
            page.setValue(value);
            ASSERT_EQ(shown->text(), QString::number(value));
            EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()) + 2 * lineEditMargin, shown->width())
                << value;
        }

        for (const QLabel* label : {window.L_Pages, window.L_Poz})
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
        const struct {
            const char* name;
            const QWidget* widget;
        } row[] = {{"L_Pages", window.L_Pages}, {"seLabelsPage", window.seLabelsPage}, {"L_Poz", window.L_Poz},
                   {"sbtnUp", window.sbtnUp}, {"sbtnDown", window.sbtnDown}};
        for (const auto& a : row) {
            EXPECT_TRUE(window.Panel2->contentsRect().contains(a.widget->geometry())) << a.name;
            for (const auto& b : row)
                EXPECT_TRUE(a.widget == b.widget || !a.widget->geometry().intersects(b.widget->geometry()))
                    << a.name << " and " << b.name;
        }
    }
}

} // namespace
