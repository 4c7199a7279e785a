// The data-entry command and the recent-entries menu of the operator window: entries typed with
// the keyboard alone and stored with Alt+D, the checks that refuse an entry, copies that push
// labels back, a group entered again, consolidation, failed saves, the airport-code boxes, and
// recent entries offered and loaded again. After every entry the tiles stand for the rows.
#include "app/Main.h"

#include "DataEntryFixture.h"

#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "controls/uScrollImages.h"
#include "store/Translations.h"
#include "store/uResourceStrings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

TEST_F(DataEntryTest, AnOperatorEntersLabelsWithTheKeyboardAlone)
{
    auto window = preparedWindow();
    countEntries(*window);
    showActive(*window);
    ASSERT_EQ(QApplication::focusWidget(), window->E_AWB);
    // The supplied settings: consolidated, numbered, and "Print HAWB labels" clear.
    EXPECT_TRUE(window->CB_Cons->isChecked());
    EXPECT_TRUE(window->C_Counted->isChecked());
    EXPECT_FALSE(window->CB_HAWB->isChecked());

    // 3 labels of 125-12345675 to Budapest via Vienna, 3 pieces.
    typeEntry(QStringLiteral("12512345675"), QStringLiteral("BUD"), QStringLiteral("3"));
    press(Qt::Key_Tab);
    type(QStringLiteral("VIE"));
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->E_PrintCount);
    type(QStringLiteral("3"));
    dataEntry(*window);

    EXPECT_EQ(sheet(), QStringLiteral("aaa..."));
    // Numbered AWB labels, which carry the airline band and the AWB barcode.
    EXPECT_EQ(group(1), QStringLiteral("3|1|1|0"));
    EXPECT_EQ(text(QStringLiteral("select AIRLINE || '|' || AWB || '|' || DESTINAT || '|' || FTRANSPNT || '|' || TOTALPCS from labels where reorder = 3")),
              QStringLiteral("British Airways|125-12345675|BUD|VIE|3.0"));
    EXPECT_TRUE(tilesEqualRows(*window));
    EXPECT_EQ(window->sciLabels->GetSelectedId(), 4);
    EXPECT_EQ(window->Position, 4);
    // Consolidation: the next entry starts from this one, its numbering after this group's.
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-12345675"));
    EXPECT_EQ(window->E_Destination->Text(), QStringLiteral("BUD"));
    EXPECT_EQ(window->E_TotalPcs->text(), QStringLiteral("3"));
    EXPECT_EQ(window->E_PrintCount->value(), 3);
    EXPECT_EQ(window->E_StartCount->value(), 4);
    EXPECT_EQ(QApplication::focusWidget(), window->E_AWB);

    // A second AWB of the same consolidation, two labels; its check digit is wrong and it is
    // stored as typed.
    selectAll();
    type(QStringLiteral("02099999990"));
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Tab);
    type(QStringLiteral("2"));
    dataEntry(*window);
    EXPECT_EQ(sheet(), QStringLiteral("aaabb."));
    EXPECT_EQ(text(QStringLiteral("select AIRLINE || '|' || AWB from labels where reorder = 4")), QStringLiteral("Lufthansa|020-99999990"));
    EXPECT_EQ(group(2), QStringLiteral("2|4|1|0"));
    EXPECT_EQ(window->sciLabels->GetSelectedId(), 6);
    EXPECT_EQ(window->E_StartCount->value(), 6);
    EXPECT_TRUE(tilesEqualRows(*window));

    // A third one without consolidation, two labels from the page's last slot on: the sheet
    // grows a page, and the fields are empty for the next entry.
    window->CB_Cons->setChecked(false);
    selectAll();
    typeEntry(QStringLiteral("17612345675"), QStringLiteral("FRA"), QStringLiteral("2"));
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab);
    type(QStringLiteral("2"));
    dataEntry(*window);
    EXPECT_EQ(sheet(), QStringLiteral("aaabbcc....."));
    EXPECT_EQ(window->sciLabels->GetSelectedId(), 8);
    EXPECT_EQ(window->seLabelsPage->value(), 2);
    EXPECT_EQ(window->E_AWB->Text(), QString());
    EXPECT_EQ(window->E_Destination->Text(), QString());
    EXPECT_EQ(window->E_TotalPcs->text(), QStringLiteral("0"));
    EXPECT_EQ(window->E_PrintCount->value(), 1);
    EXPECT_EQ(window->E_StartCount->value(), 1);
    EXPECT_TRUE(tilesEqualRows(*window));

    // Each entry is a recent entry, with the airline of its own AWB.
    EXPECT_EQ(menuItems(*window), (QStringList{QStringLiteral("New Session"), QStringLiteral("-"), QStringLiteral("176-12345675 (2pcs.)"),
                                                QStringLiteral("020-99999990 (2pcs.)"), QStringLiteral("125-12345675 (3pcs.)")}));
    EXPECT_EQ(text(QStringLiteral("select airline from recent where awb = '020-99999990'")), QStringLiteral("Lufthansa"));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(DataEntryTest, AnAwbOrDestinationThatCannotBeStoredIsRefusedWithTheFocusInItsField)
{
    struct Case {
        const char* name;
        const char* awb;
        const char* destination;
        const char* focus;  // the field that keeps the focus; nullptr: stored
    };
    const Case cases[] = {
        {"only the empty mask", "", "BUD", "E_AWB"},
        {"zeros only", "000-00000000", "BUD", "E_AWB"},
        {"a blank in the prefix", "12 -", "BUD", "E_AWB"},
        {"no destination", "125-12345675", "", "E_Destination"},
        {"a destination of two letters", "125-12345675", "BU", "E_Destination"},
        {"a wrong check digit is stored as typed", "125-12345670", "BUD", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = preparedWindow();
        showActive(*window);
        window->C_Counted->setFocus();
        enter(*window, QLatin1String(c.awb), QLatin1String(c.destination), 1);
        if (c.focus) {
            EXPECT_EQ(sheet(), QStringLiteral("......"));
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus));
        } else {
            EXPECT_EQ(text(QStringLiteral("select AWB from labels where reorder = 1")), QLatin1String(c.awb));
        }
        EXPECT_TRUE(window->B_Add->isEnabled());
        EXPECT_TRUE(tilesEqualRows(*window));
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

// An AWB typed only in part cannot be left: the command stops at its refused exit, with one beep.
TEST_F(DataEntryTest, AnAwbTypedInPartIsNotStored)
{
    auto window = preparedWindow();
    countEntries(*window);
    showActive(*window);
    type(QStringLiteral("1251234"));
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-1234"));
    BeepCounter beeps;
    dataEntry(*window);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(sheet(), QStringLiteral("......"));
    EXPECT_EQ(QApplication::focusWidget(), window->E_AWB);
}

TEST_F(DataEntryTest, CopiesTakeTheFollowingSlotsAndPushLabelsBack)
{
    struct Case {
        const char* name;
        const char* rows;
        int slot, labels;
        const char* sheet;
        int next;
    };
    const Case cases[] = {
        {"three labels into slot 5, slots 6 and 7 empty", "abcd........", 5, 3, "abcdeee.....", 8},
        {"slot 6 holds a label: it moves back by two", "abcd.e......", 5, 3, "abcdfffe....", 9},
        {"a group of four entered again with one label", "aaaab.", 2, 1, "ab....", 3},
        // The labels before the slot go: the next entry follows the one left, leaving no hole.
        {"a group of three entered again on its last slot with one label", "aaa...", 3, 1, "a.....", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = preparedWindow();
        writeSheet(QLatin1String(c.rows));
        window->RefreshView();
        window->CB_Cons->setChecked(false);
        select(*window, c.slot);
        enter(*window, QStringLiteral("125-12345675"), QStringLiteral("BUD"), c.labels);
        EXPECT_EQ(sheet(), QLatin1String(c.sheet));
        EXPECT_EQ(window->sciLabels->GetSelectedId(), c.next);
        EXPECT_TRUE(tilesEqualRows(*window));
    }
    // The group entered again keeps its id and counts one label now.
    EXPECT_EQ(group(1), QStringLiteral("1|1|1|0"));
    EXPECT_TRUE(boxes_.boxes().empty());
}

// Without a selected slot (a refresh that failed half-way leaves none) the group takes the first
// run of empty slots long enough for it, else the slots after the last label; no label moves.
TEST_F(DataEntryTest, WithoutASelectedSlotTheGroupTakesTheFirstEmptySlotsThatHoldIt)
{
    struct Case {
        const char* name;
        const char* rows;
        int labels;
        const char* sheet;
    };
    const Case cases[] = {
        {"one label into the first empty slot", "a.cdefghijkl", 1, "amcdefghijkl......"},
        {"two labels into the first two empty slots in a row", "a.c..fghijkl", 2, "a.cmmfghijkl......"},
        {"no room: after the last label", "a.cdefghijkl", 2, "a.cdefghijklmm...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = preparedWindow();
        writeSheet(QLatin1String(c.rows));
        window->RefreshLabels(true, false);
        window->sciLabels->Deselect();
        window->CB_Cons->setChecked(false);
        enter(*window, QStringLiteral("125-12345675"), QStringLiteral("BUD"), c.labels);
        EXPECT_EQ(sheet(), QLatin1String(c.sheet));
        EXPECT_TRUE(tilesEqualRows(*window));
    }
}

// Where the window writes a field and gives it the focus, what the operator types next replaces
// that text: the next entry of a consolidation, a tile chosen with the mouse, a recent entry.
TEST_F(DataEntryTest, TypingReplacesWhatTheWindowWroteIntoTheFocusedField)
{
    auto window = preparedWindow();
    countEntries(*window);
    showActive(*window);
    typeEntry(QStringLiteral("12512345675"), QStringLiteral("BUD"), QStringLiteral("3"));
    dataEntry(*window);
    ASSERT_EQ(QApplication::focusWidget(), window->E_AWB);
    ASSERT_EQ(window->E_AWB->Text(), QStringLiteral("125-12345675"));

    // The next AWB of the consolidation typed straight over the one carried over.
    BeepCounter beeps;
    typeEntry(QStringLiteral("02012345675"), QStringLiteral("FRA"));
    dataEntry(*window);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(text(QStringLiteral("select AWB || '|' || DESTINAT from labels where reorder = 2")), QStringLiteral("020-12345675|FRA"));

    // A tile chosen, and its AWB typed over.
    clickTile(*window, 1);
    ASSERT_EQ(QApplication::focusWidget(), window->E_AWB);
    ASSERT_EQ(window->E_AWB->Text(), QStringLiteral("125-12345675"));
    type(QStringLiteral("17612345675"));
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("176-12345675"));

    // A recent entry loaded: its number of labels typed over.
    window->P_Labels->aboutToShow();
    window->P_Labels->actions().at(2)->trigger();
    ASSERT_EQ(QApplication::focusWidget(), window->E_PrintCount);
    type(QStringLiteral("5"));
    EXPECT_EQ(window->E_PrintCount->value(), 5);
    EXPECT_EQ(beeps.count(), 0);

    // A full field that refuses a key says so.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), window->E_AWB);
    press(Qt::Key_End);
    type(QStringLiteral("9"));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("020-12345675"));
}

// Erasing the last label of page 2 while page 1 has room: the page goes with it, and the next
// entry goes onto page 1 after its labels rather than onto a new page.
TEST_F(DataEntryTest, AnEntryAfterAnEraseFillsTheRoomLeftOnTheSheet)
{
    auto window = preparedWindow();
    countEntries(*window);
    writeSheet(QStringLiteral("aaa...b....."));
    window->RefreshView();
    window->CB_Cons->setChecked(false);
    showActive(*window);
    clickTile(*window, 1);
    window->seLabelsPage->setValue(2);
    clickTile(*window, 7);
    ASSERT_EQ(window->E_AWB->Text(), QStringLiteral("125-00000002"));
    window->P_Erase->trigger();
    ASSERT_EQ(sheet(), QStringLiteral("aaa..."));
    EXPECT_EQ(window->sciLabels->GetSelectedId(), 4);
    EXPECT_EQ(sample(*window), QStringLiteral("000001")) << "the sample goes with the emptied AWB field";

    window->E_AWB->setFocus();
    typeEntry(QStringLiteral("17612345675"), QStringLiteral("FRA"), QStringLiteral("2"));
    dataEntry(*window);
    EXPECT_EQ(sheet(), QStringLiteral("aaab.."));
    EXPECT_TRUE(tilesEqualRows(*window));
}

// A group without pieces is refused as an incomplete AWB is: nothing stored, the focus and the
// prompt in the field to fill.
TEST_F(DataEntryTest, AnEntryWithoutPiecesIsRefusedWithTheFocusInTotalPieces)
{
    auto window = preparedWindow();
    countEntries(*window);
    showActive(*window);
    typeEntry(QStringLiteral("12512345675"), QStringLiteral("BUD"));
    dataEntry(*window);
    EXPECT_EQ(sheet(), QStringLiteral("......"));
    EXPECT_EQ(QApplication::focusWidget(), window->E_TotalPcs);
    EXPECT_EQ(window->StatusPanels[0]->text(), QStringLiteral("Enter Total Number of Pieces."));
    EXPECT_EQ(count(QStringLiteral("select count(*) from recent")), 0);

    type(QStringLiteral("4"));
    dataEntry(*window);
    EXPECT_EQ(text(QStringLiteral("select AWB || '|' || TOTALPCS from labels where reorder = 1")), QStringLiteral("125-12345675|4.0"));
}

// The sample barcode shows the AWB that the field holds after everything that writes the field.
TEST_F(DataEntryTest, TheSampleBarcodeFollowsTheAwbField)
{
    auto window = preparedWindow();
    showActive(*window);
    writeSheet(QStringLiteral("a....."));
    window->RefreshView();
    select(*window, 1);
    EXPECT_EQ(sample(*window), QStringLiteral("1250000000100001")) << "a slot shown";

    select(*window, 2);
    enter(*window, QStringLiteral("020-12345675"), QStringLiteral("FRA"), 1);
    ASSERT_EQ(window->E_AWB->Text(), QStringLiteral("020-12345675"));
    EXPECT_EQ(sample(*window), QStringLiteral("0201234567500001")) << "the consolidation's next entry";

    select(*window, 1);
    EXPECT_EQ(sample(*window), QStringLiteral("1250000000100001")) << "a tile chosen";
    window->P_Erase->trigger();
    ASSERT_EQ(window->E_AWB->Text(), QString());
    EXPECT_EQ(sample(*window), QStringLiteral("000001")) << "after an erase";
}

// Alt+L drops the recent entries down; Down and Enter load the newest.
TEST_F(DataEntryTest, AltLOpensTheRecentEntriesForTheKeyboard)
{
    auto window = preparedWindow();
    showActive(*window);
    db_.UpdateRecent(QStringLiteral("Emirates"), QStringLiteral("176-12345675"), QString(), QStringLiteral("DXB"), QString(), 2, 0, 1, 2,
                     true, false);
    db_.UpdateRecent(QStringLiteral("Lufthansa"), QStringLiteral("020-12345675"), QString(), QStringLiteral("FRA"), QString(), 3, 0, 1, 3,
                     true, false);
    QStringList shown;
    QString started;
    QTimer::singleShot(100, window.get(), [&shown, &started] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* item : menu->actions())
            shown << item->text();
        started = menu->activeAction() ? menu->activeAction()->text() : QStringLiteral("(none)");
        // Enter takes the newest entry that the menu starts on.
        QTest::keyClick(menu, Qt::Key_Return);
    });
    press(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window->E_AWB->Text().isEmpty(); }, 2000)) << "no entry was loaded";
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("020-12345675"));
    EXPECT_EQ(shown.value(2), QStringLiteral("020-12345675 (3pcs.)"));
    EXPECT_EQ(started, shown.value(2));
    EXPECT_EQ(window->E_Destination->Text(), QStringLiteral("FRA"));
    EXPECT_EQ(QApplication::focusWidget(), window->E_PrintCount);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(DataEntryTest, AFailedSaveIsShownAndTheCommandGoesOn)
{
    auto window = preparedWindow();
    db_.ExecuteDirect(QStringLiteral("create trigger no_groups before insert on groupdata begin select raise(abort, 'no more groups'); end"));
    window->CB_Cons->setChecked(false);
    enter(*window, QStringLiteral("125-12345675"), QStringLiteral("BUD"), 1);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_TRUE(boxes_.boxes()[0].text.startsWith(QStringLiteral("EDatabaseError\r"))) << boxes_.boxes()[0].text.toStdString();
    EXPECT_EQ(sheet(), QStringLiteral("......"));
    // Steps after the save ran: the recent entry is recorded, the fields are ready for the next.
    EXPECT_EQ(count(QStringLiteral("select count(*) from recent")), 1);
    EXPECT_EQ(window->E_AWB->Text(), QString());
    EXPECT_TRUE(window->B_Add->isEnabled());
    EXPECT_TRUE(tilesEqualRows(*window));
}

TEST_F(DataEntryTest, OnAReadOnlyDatabaseTwoBoxesAndTheFieldsAreKept)
{
    auto window = preparedWindow();
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 1"));
    enter(*window, QStringLiteral("125-12345675"), QStringLiteral("BUD"), 1);
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 0"));
    ASSERT_EQ(boxes_.boxes().size(), 2u);
    EXPECT_TRUE(boxes_.boxes()[0].text.startsWith(QStringLiteral("EDatabaseError\r"))) << boxes_.boxes()[0].text.toStdString();
    EXPECT_EQ(boxes_.boxes()[1].kind, platform::MsgKind::Error);
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-12345675"));
    EXPECT_EQ(window->E_Destination->Text(), QStringLiteral("BUD"));
    EXPECT_EQ(sheet(), QStringLiteral("......"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from recent")), 0);
    EXPECT_TRUE(window->B_Add->isEnabled());
    EXPECT_TRUE(tilesEqualRows(*window));
}

TEST_F(DataEntryTest, AnUnknownAirportCodeIsReportedNotRefused)
{
    auto window = preparedWindow();
    countEntries(*window);
    showActive(*window);
    type(QStringLiteral("12512345675"));
    press(Qt::Key_Tab);
    type(QStringLiteral("ZZZ"));
    press(Qt::Key_Tab);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(boxes_.boxes()[0].text, QStringLiteral("City or airport code does not exists."));
    EXPECT_EQ(boxes_.boxes()[0].buttons, platform::Ok);
    EXPECT_EQ(boxes_.boxes()[0].defaultButton, platform::Ok);
    EXPECT_EQ(QApplication::focusWidget(), window->E_TotalPcs);
    type(QStringLiteral("1"));
    press(Qt::Key_Tab);
    type(QStringLiteral("XQX"));
    press(Qt::Key_Tab);
    EXPECT_EQ(boxes_.boxes().size(), 2u) << "the transfer point too";
    press(Qt::Key_Backtab);
    type(QStringLiteral("VIE"));
    press(Qt::Key_Tab);
    EXPECT_EQ(boxes_.boxes().size(), 2u) << "a known code, no box";
    dataEntry(*window);
    EXPECT_EQ(text(QStringLiteral("select DESTINAT from labels where reorder = 1")), QStringLiteral("ZZZ"));
}

TEST_F(DataEntryTest, TheRecentEntriesMenu)
{
    auto window = preparedWindow();
    EXPECT_EQ(menuItems(*window), (QStringList{QStringLiteral("New Session"), QStringLiteral("-")}));
    const char* awbs[] = {"125-00000011", "125-00000022", "125-00000033", "125-12345675"};
    for (int i = 0; i < 4; ++i)
        db_.UpdateRecent(QStringLiteral("British Airways"), QLatin1String(awbs[i]), QStringLiteral("H%1").arg(i), QStringLiteral("BUD"),
                         QStringLiteral("VIE"), 5, 2, 7, i + 1, i % 2 == 0, false);
    const QStringList expected{QStringLiteral("New Session"), QStringLiteral("-"), QStringLiteral("125-12345675 (4pcs.)"),
                               QStringLiteral("125-00000033 (3pcs.)"), QStringLiteral("125-00000022 (2pcs.)")};
    EXPECT_EQ(menuItems(*window), expected);
    EXPECT_EQ(menuItems(*window), expected) << "opened again, the same items once";

    window->E_AWB->setEnabled(false);
    window->P_Labels->aboutToShow();
    EXPECT_FALSE(window->P_Labels->actions().at(2)->isEnabled());
    window->E_AWB->setEnabled(true);

    // In German the number is followed by the German word.
    ASSERT_TRUE(LoadLanguage(QStringLiteral("DEU")));
    const QString pieces = ResStr(SPiecesAbbreviation);
    const QStringList german = menuItems(*window);
    ASSERT_TRUE(LoadLanguage(QStringLiteral("DLL")));
    EXPECT_NE(pieces, QStringLiteral("pcs."));
    EXPECT_EQ(german.at(2), QStringLiteral("125-12345675 (4") + pieces + QLatin1Char(')'));
}

TEST_F(DataEntryTest, ARecentEntryLoadsIntoTheFieldsReadyForItsLabelCount)
{
    auto window = preparedWindow();
    showActive(*window);
    db_.UpdateRecent(QStringLiteral("Emirates"), QStringLiteral("176-12345675"), QStringLiteral("HX-1"), QStringLiteral("DXB"),
                     QStringLiteral("VIE"), 12, 4, 7, 3, false, false);
    window->CB_Cons->setChecked(false);
    window->CB_HAWB->setChecked(true);
    window->E_StartCount->setEnabled(false);
    select(*window, 3);

    window->P_Labels->aboutToShow();
    window->P_Labels->actions().at(2)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->L_Airline->text(), QStringLiteral("Emirates"));
    EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("176-12345675"));
    EXPECT_EQ(window->E_Destination->Text(), QStringLiteral("DXB"));
    EXPECT_EQ(window->E_TotalPcs->text(), QStringLiteral("12"));
    EXPECT_EQ(window->E_FTrPnt->Text(), QStringLiteral("VIE"));
    EXPECT_EQ(window->E_HAWB->text(), QStringLiteral("HX-1"));
    EXPECT_EQ(window->E_HAWBPcs->text(), QStringLiteral("4"));
    EXPECT_EQ(window->E_PrintCount->value(), 3);
    EXPECT_EQ(window->E_StartCount->value(), 7);
    EXPECT_FALSE(window->C_Counted->isChecked());
    EXPECT_TRUE(window->E_StartCount->isEnabled());
    EXPECT_FALSE(window->CB_Cons->isChecked());
    EXPECT_TRUE(window->CB_HAWB->isChecked());
    EXPECT_EQ(window->sciLabels->GetSelectedId(), 3);
    EXPECT_EQ(QApplication::focusWidget(), window->E_PrintCount);
    EXPECT_EQ(window->StatusPanels[0]->text(), QStringLiteral("Enter number of labels to print."));
    EXPECT_EQ(sheet(), QStringLiteral("......")) << "loading stores nothing";

    // An entry gone from the list meanwhile loads as an empty one.
    window->LoadRecent(99);
    EXPECT_EQ(window->E_AWB->Text(), QString());
    EXPECT_EQ(window->L_Airline->text(), QString());
    EXPECT_EQ(window->E_TotalPcs->text(), QStringLiteral("0"));
    EXPECT_EQ(window->E_PrintCount->value(), 1);
    EXPECT_EQ(window->E_StartCount->value(), 1);
    EXPECT_FALSE(window->C_Counted->isChecked());

    // The menu's first item starts a new label list.
    writeSheet(QStringLiteral("ab...."));
    window->NewSessionItem->trigger();
    EXPECT_EQ(sheet(), QStringLiteral("......"));
    EXPECT_TRUE(tilesEqualRows(*window));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(DataEntryTest, TheEditionsFieldsGoIntoTheEntryAndComeBack)
{
    store("OmbrelMod", Value(1));
    reconnect();
    OmbrelTestWindow window;
    prepare(window, 6);
    enter(window, QStringLiteral("125-12345675"), QStringLiteral("BUD"), 2);
    // Consolidation: the saved label's values come back for the next entry.
    const OmbrelTestWindow::Shown stored{QStringLiteral("fragile"), QStringLiteral("12345678901234"), 2};
    EXPECT_EQ(window.shown.back(), stored);
    EXPECT_EQ(text(QStringLiteral("select Megjegyzes || '|' || ComboOptInfo || '|' || HAWBBarcode from labels where reorder = 2")),
              QStringLiteral("fragile|2|12345678901234"));
    // The recent entry took them through the window too, and loads them back.
    EXPECT_EQ(text(QStringLiteral("select Megjegyzes || '|' || ComboOptInfo || '|' || HAWBBarcode from recent")),
              QStringLiteral("fragile|2|12345678901234"));
    window.shown.clear();
    window.LoadRecent(1);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown.back(), stored);
    EXPECT_TRUE(boxes_.boxes().empty());
}
