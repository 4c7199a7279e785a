// The filtered edit: character classes, validity, typed keys, focus moves, exits and pastes.
#include "FormFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

namespace {

TEST(AEditCharAllowed, EachClassLetsThroughExactlyItsCharacters)
{
    struct Row {
        TCharType type;
        const char16_t* accepted;
        const char16_t* refused;
    };
    // Letters are A-Z by the ASCII rule; CR and LF pass every class.
    const Row rows[] = {
        {ctAll, u"aZ9 -./é\u0151~\r\n", u""},
        {ctASCII, u"aZ9 -é\u00ff\u0151~", u""},
        {ctOnlyAlpha, u"azAZ\r\n", u"09 -.é\u00c1_"},
        {ctOnlyNum, u"0123456789\r\n", u"aZ -.+\u0660"},
        {ctOnlyAlphaNum, u"aZ09", u" -.é/"},
        {ctOnlyFreeText, u"aZ09 -.", u"/,:!é'"},
        {ctOnlyMoreFree, u"aZ09 -./,:!?+'", u"\"@#;*é"},
        {ctIATAMsg, u"aZ09 -./", u",:!?+'é"},
        // What a Code 128 B symbol carries: codes 32 to 126 (CR and LF are let through first).
        {ctPrintableASCII, u" !09AZaz~\r\n", u"\u001f\u007f\u00a0é\u0151"},
    };
    TAEdit edit;
    for (const Row& row : rows) {
        edit.setCharType(row.type);
        for (const char16_t* c = row.accepted; *c; ++c)
            EXPECT_TRUE(edit.CharAllowed(QChar(*c))) << "class " << int(row.type) << " char " << int(*c);
        for (const char16_t* c = row.refused; *c; ++c)
            EXPECT_FALSE(edit.CharAllowed(QChar(*c))) << "class " << int(row.type) << " char " << int(*c);
    }
}

TEST(AEditIsValid, ClassEmptinessAndLengthBounds)
{
    struct Row {
        const char* name;
        TCharType type;
        bool allowEmpty;
        int minLength;
        int maxLength;
        QString text;
        bool valid;
    };
    const Row rows[] = {
        {"empty allowed even below MinLength", ctAll, true, 3, 0, "", true},
        {"empty refused even with MinLength 0", ctAll, false, 0, 0, "", false},
        {"shorter than MinLength", ctAll, true, 3, 0, "AB", false},
        {"exactly MinLength", ctOnlyAlpha, true, 3, 3, "ABC", true},
        {"MaxLength 0 is no upper bound", ctAll, true, 0, 0, QString(500, u'x'), true},
        {"a written text longer than MaxLength stays whole and is invalid", ctAll, true, 0, 3, "ABCD", false},
        {"a character outside the class", ctOnlyNum, true, 0, 0, "12a", false},
        {"CR and LF do not make a text invalid", ctOnlyAlpha, true, 0, 0, "AB\r\nC", true},
        {"an accented letter is not a letter", ctOnlyAlpha, true, 0, 0, QString::fromUtf8("AÉ"), false},
    };
    for (const Row& row : rows) {
        TAEdit edit;
        edit.setCharType(row.type);
        edit.setAllowEmpty(row.allowEmpty);
        edit.setMinLength(row.minLength);
        edit.setMaxLength(row.maxLength);
        edit.setText(row.text);
        EXPECT_EQ(edit.IsValid(), row.valid) << row.name;
    }
}

class AEditTyping : public FormFixture {};

TEST_F(AEditTyping, FilterOverwriteAndLimitAsTyped)
{
    struct Row {
        const char* name;
        TCharType type;
        int maxLength;
        bool overWrite;
        TEditCharCase charCase;
        const char* keys;
        QString text;
        int beeps;
    };
    const Row rows[] = {
        {"a refused digit beeps and is dropped", ctOnlyAlpha, 3, false, ecNormal, "b1D", "bD", 1},
        {"every refused character beeps once", ctOnlyNum, 0, false, ecNormal, "1a-2 .3", "123", 4},
        {"a key beyond the length limit is refused with a beep", ctOnlyNum, 4, false, ecNormal, "123456", "1234", 2},
        {"an accented letter is refused", ctOnlyAlpha, 0, false, ecNormal, "a\xe9", "a", 1},
        {"Delete, Backspace and arrows are not characters", ctOnlyNum, 0, false, ecNormal,
         "123" KEY_LEFT KEY_DELETE KEY_BACKSPACE, "1", 0},
        {"overwrite replaces the next character", ctAll, 0, true, ecNormal, "ABCD" KEY_HOME "xy", "xyCD", 0},
        {"overwrite appends at the end", ctAll, 0, true, ecNormal, "AB" KEY_END "C", "ABC", 0},
        {"overwrite in a full field", ctAll, 3, true, ecNormal, "ABC" KEY_HOME KEY_RIGHT "x", "AxC", 0},
        {"upper case shows typed letters in capitals", ctOnlyAlpha, 3, false, ecUpperCase, "bu1d", "BUD", 1},
    };
    auto* edit = add<TAEdit>();
    show(edit);
    for (const Row& row : rows) {
        edit->clear();
        edit->setCharType(row.type);
        edit->setMaxLength(row.maxLength);
        edit->setOverWriteMode(row.overWrite);
        edit->setCharCase(row.charCase);
        const int before = beeps_.count();
        type(row.keys);
        EXPECT_EQ(edit->text(), row.text) << row.name;
        EXPECT_EQ(beeps_.count() - before, row.beeps) << row.name;
        EXPECT_EQ(focused(), edit) << row.name;
    }

    // Without the error beep, refused keys are dropped silently.
    edit->clear();
    edit->setCharType(ctOnlyNum);
    edit->setMaxLength(2);
    edit->setErrorBeep(false);
    const int before = beeps_.count();
    type("1a23");
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(beeps_.count(), before);
}

TEST_F(AEditTyping, KeyPressEventSeesEveryCharacterButEnterThatMovesOn)
{
    auto* edit = add<TAEdit>();
    add<TAEdit>();
    QString seen;
    QObject::connect(edit, &TCustomAEdit::OnKeyPress, edit, [&seen](QChar& key) {
        seen += key;
        if (key == u'q')
            key = QChar();  // the owner drops it
        else if (key == u'w')
            key = u'W';
    });
    show(edit);
    type("aqw");
    EXPECT_EQ(edit->text(), "aW");
    EXPECT_EQ(seen, "aqw");
    edit->setEnterNext(true);
    type(KEY_ENTER);
    EXPECT_EQ(seen, "aqw") << "Enter that moves on is not passed to the key-press event";
    EXPECT_NE(focused(), edit);
}

// The edit under test between two others, and one more to send moves to.
class AEditFocusMoves : public FormFixture {
protected:
    void SetUp() override
    {
        before = add<TAEdit>();
        edit = add<TAEdit>();
        after = add<TAEdit>();
        elsewhere = add<TAEdit>();
        watchExits(edit);
    }
    TAEdit* before = nullptr;
    TAEdit* edit = nullptr;
    TAEdit* after = nullptr;
    TAEdit* elsewhere = nullptr;
};

TEST_F(AEditFocusMoves, MovesAndExitDirectionsByKey)
{
    enum Target { Before, Edit, After, Elsewhere };
    struct Row {
        const char* name;
        bool gotoNext, gotoPrev, enterNext, toElsewhere;
        TCharType type;
        int maxLength, minLength;
        bool allowEmpty;
        const char* keys;
        Target focus;
        std::vector<TGotoDirection> exits;
        int beeps;
        QString text;
    };
    const Row rows[] = {
        {"typed full moves on after the last character", true, false, false, false, ctAll, 3, 0, true, "ABC",
         After, {gdNextControl}, 1, "ABC"},
        {"typed full goes to the given control", true, false, false, true, ctAll, 3, 0, true, "ABC",
         Elsewhere, {gdNextControl}, 1, "ABC"},
        {"typing in the middle does not move", true, false, false, false, ctAll, 3, 0, true, "AB" KEY_HOME "X",
         Edit, {}, 0, "XAB"},
        {"a refused last character does not move", true, false, false, false, ctOnlyAlpha, 3, 0, true, "AB1",
         Edit, {}, 1, "AB"},
        {"MaxLength 0 never moves on", true, false, false, false, ctAll, 0, 0, true, "ABCDEFGH",
         Edit, {}, 0, "ABCDEFGH"},
        {"Enter with EnterNext moves on, as no direction", false, false, true, false, ctAll, 0, 0, true, "AB" KEY_ENTER,
         After, {gdNone}, 0, "AB"},
        {"Enter without EnterNext stays", false, false, false, false, ctAll, 0, 0, true, "AB" KEY_ENTER,
         Edit, {}, 0, "AB"},
        {"Backspace in an empty field goes back", false, true, false, false, ctAll, 0, 0, true, KEY_BACKSPACE,
         Before, {gdPrevControl}, 1, ""},
        {"Backspace goes back to the given control", false, true, false, true, ctAll, 0, 0, true, KEY_BACKSPACE,
         Elsewhere, {gdPrevControl}, 1, ""},
        {"Backspace in a filled field only deletes", false, true, false, false, ctAll, 0, 0, true, "A" KEY_BACKSPACE,
         Edit, {}, 0, ""},
        {"Tab leaves with no direction", false, false, false, false, ctAll, 0, 0, true, "AB" KEY_TAB,
         After, {gdNone}, 0, "AB"},
        {"Backtab leaves with no direction", false, false, false, false, ctAll, 0, 0, true, "AB" KEY_BACKTAB,
         Before, {gdNone}, 0, "AB"},
        {"Tab refused while empty is not allowed", false, false, false, false, ctAll, 0, 0, false, KEY_TAB,
         Edit, {}, 1, ""},
        {"Tab refused below MinLength", false, false, false, false, ctAll, 0, 3, true, "AB" KEY_TAB,
         Edit, {}, 1, "AB"},
        {"a refused move back beeps twice and stays", false, true, false, false, ctAll, 0, 0, false, KEY_BACKSPACE,
         Edit, {}, 2, ""},
    };
    show(edit);
    for (const Row& row : rows) {
        edit->setText({});
        edit->setGotoNext(row.gotoNext);
        edit->setGotoPrev(row.gotoPrev);
        edit->setEnterNext(row.enterNext);
        edit->setGotoNextControl(row.toElsewhere ? elsewhere : nullptr);
        edit->setGotoPrevControl(row.toElsewhere ? elsewhere : nullptr);
        edit->setCharType(row.type);
        edit->setMaxLength(row.maxLength);
        edit->setMinLength(row.minLength);
        edit->setAllowEmpty(row.allowEmpty);
        edit->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_EQ(focused(), edit) << row.name;
        exits_.clear();
        const int beepsBefore = beeps_.count();

        type(row.keys);

        QWidget* const expected[] = {before, edit, after, elsewhere};
        EXPECT_EQ(focused(), expected[row.focus]) << row.name;
        std::vector<TGotoDirection> directions;
        for (const ExitSeen& e : exits_) {
            directions.push_back(e.direction);
            EXPECT_EQ(e.sender, edit) << row.name;
            EXPECT_EQ(e.text, row.text) << row.name << ": the character is in before the focus moves";
        }
        EXPECT_EQ(directions, row.exits) << row.name;
        EXPECT_EQ(beeps_.count() - beepsBefore, row.beeps) << row.name;
        EXPECT_EQ(edit->text(), row.text) << row.name;
        EXPECT_EQ(edit->ExitDirection(), gdNone) << row.name << ": reset at every exit, refused or not";
        // Leave the field valid so that the next row can take the focus back.
        edit->setAllowEmpty(true);
        edit->setMinLength(0);
    }
}

TEST_F(AEditFocusMoves, TheMoveIsQueuedBehindTheCharacter)
{
    edit->setGotoNext(true);
    edit->setMaxLength(3);
    show(edit);
    typeFast("ABC");
    EXPECT_EQ(focused(), edit) << "nothing moves before the event loop turns";
    EXPECT_EQ(edit->text(), "ABC");
    EXPECT_EQ(edit->ExitDirection(), gdNextControl);
    settle();
    EXPECT_EQ(focused(), after);
    ASSERT_EQ(exits_.size(), 1u);
    EXPECT_EQ(exits_[0].direction, gdNextControl);

    // A Tab typed before the move ran follows the move: from the next control onwards.
    edit->setFocus(Qt::TabFocusReason);
    settle();
    typeFast("XYZ" KEY_TAB);
    settle();
    EXPECT_EQ(edit->text(), "XYZ");
    EXPECT_EQ(focused(), elsewhere);
}

TEST_F(AEditFocusMoves, ReadOnlyOrBadFormatAllowedLeavesFreely)
{
    edit->setAllowEmpty(false);
    edit->setReadOnly(true);
    show(edit);
    type(KEY_TAB);
    EXPECT_EQ(focused(), after);
    edit->setReadOnly(false);
    edit->setAllowBadFormatExit(true);
    edit->setFocus(Qt::MouseFocusReason);
    settle();
    type(KEY_TAB);
    EXPECT_EQ(focused(), after);
    EXPECT_EQ(exits_.size(), 2u);
    EXPECT_EQ(beeps_.count(), 0);
}

TEST_F(AEditFocusMoves, RefusedExitKeepsFocusAndTheOtherControlNeverEnters)
{
    int afterEntered = 0;
    int afterExited = 0;
    QObject::connect(after, &TCustomAEdit::OnEnter, after, [&] { ++afterEntered; });
    QObject::connect(after, &TCustomAEdit::OnExit, after, [&] { ++afterExited; });
    after->setAllowEmpty(false);  // would refuse its own exit, were it ever entered
    edit->setMinLength(3);
    show(edit);
    type("AB" KEY_TAB);
    QTest::mouseClick(after, Qt::LeftButton);
    settle();
    EXPECT_EQ(focused(), edit);
    EXPECT_EQ(beeps_.count(), 2);
    EXPECT_TRUE(exits_.empty());
    EXPECT_EQ(afterEntered, 0);
    EXPECT_EQ(afterExited, 0);
    type("C" KEY_TAB);
    EXPECT_EQ(focused(), after);
    EXPECT_EQ(afterEntered, 1);
    ASSERT_EQ(exits_.size(), 1u);
    EXPECT_EQ(exits_[0].text, "ABC");
}

TEST_F(AEditFocusMoves, HidingTheEditLetsTheFocusGoWithoutExit)
{
    edit->setAllowEmpty(false);
    show(edit);
    edit->hide();
    settle();
    EXPECT_NE(focused(), edit);
    EXPECT_TRUE(exits_.empty());
    EXPECT_EQ(beeps_.count(), 1);
}

TEST_F(AEditFocusMoves, EntryByKeyOrProgramSelectsTheTextOnlyWithAutoSelect)
{
    struct Row {
        const char* name;
        bool autoSelect;
        QWidget* from;
        const char* keys;  // none: the program moves the focus
        bool selected;
    };
    const Row rows[] = {
        {"Tab with AutoSelect", true, before, KEY_TAB, true},
        {"Tab without AutoSelect", false, before, KEY_TAB, false},
        {"Backtab without AutoSelect", false, after, KEY_BACKTAB, false},
        {"the program without AutoSelect", false, before, "", false},
        {"the program with AutoSelect", true, before, "", true},
    };
    show(before);
    for (const Row& row : rows) {
        edit->setText("ABC");
        edit->setCursorPosition(1);
        edit->setAutoSelect(row.autoSelect);
        row.from->setFocus(Qt::OtherFocusReason);
        settle();
        if (*row.keys)
            type(row.keys);
        else
            edit->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(focused(), edit) << row.name;
        EXPECT_EQ(edit->selectedText(), QString(row.selected ? "ABC" : "")) << row.name;
        EXPECT_EQ(edit->cursorPosition(), row.selected ? 3 : 1) << row.name << ": unselected, the caret stays";
    }
}

// The program moves the focus while the form is not the active window: a modal dialog is up or
// has just closed, or the form is shown and not activated yet. Qt then changes only the form's
// focus child and sends no focus events; the edits enter and leave all the same, and once only.
class AEditInactiveWindow : public AEditFocusMoves {
protected:
    void SetUp() override
    {
        AEditFocusMoves::SetUp();
        watchExits(after);
        for (TAEdit* e : {edit, after})
            QObject::connect(e, &TCustomAEdit::OnEnter, e, [this, e] { entries.push_back(e); });
    }

    using Exits = std::vector<std::pair<QObject*, QString>>;
    using Entries = std::vector<QObject*>;

    Exits exitsSoFar() const
    {
        Exits seen;
        for (const ExitSeen& e : exits_)
            seen.emplace_back(e.sender, e.text);
        return seen;
    }

    // Into edit, on to after, a move back that after refuses while empty, then the mended one.
    void moveTheFocusByProgram()
    {
        edit->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(entries, Entries{edit});
        edit->setText("AB");
        after->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(exitsSoFar(), (Exits{{edit, "AB"}}));
        EXPECT_EQ(entries, (Entries{edit, after}));

        after->setAllowEmpty(false);
        edit->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(form_->focusWidget(), after) << "a refused exit keeps the focus";
        EXPECT_EQ(beeps_.count(), 1);
        EXPECT_EQ(exitsSoFar(), (Exits{{edit, "AB"}}));
        EXPECT_EQ(entries, (Entries{edit, after}));

        after->setText("X");
        edit->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(form_->focusWidget(), edit);
        EXPECT_EQ(exitsSoFar(), (Exits{{edit, "AB"}, {after, "X"}}));
        EXPECT_EQ(entries, (Entries{edit, after, edit}));
        EXPECT_EQ(beeps_.count(), 1);
    }

    // The form becomes active with the focus where the program left it: no second entry, and
    // the operator's Tab leaves once.
    void activateTheFormAndTab()
    {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        EXPECT_EQ(focused(), edit);
        EXPECT_EQ(entries.size(), 3u);
        exits_.clear();
        type(KEY_TAB);
        EXPECT_EQ(focused(), after);
        ASSERT_EQ(exits_.size(), 1u);
        EXPECT_EQ(exits_[0].sender, edit);
        EXPECT_EQ(entries.size(), 4u);
    }

    std::vector<QObject*> entries;
};

TEST_F(AEditInactiveWindow, ProgramMovesWhileAnotherWindowIsActive)
{
    show(before);
    activateAnotherWindow();
    moveTheFocusByProgram();
    activateTheFormAndTab();
}

TEST_F(AEditInactiveWindow, ProgramMovesBeforeTheShownFormIsActivated)
{
    form_->show();
    ASSERT_FALSE(form_->isActiveWindow());
    moveTheFocusByProgram();
    activateTheFormAndTab();
}

// An edit deleted while it has the focus leaves no exit behind, whether its window is active.
TEST_F(AEditInactiveWindow, DeletingTheFocusedEditRunsNoExit)
{
    edit->setAllowEmpty(false);
    show(edit);
    delete edit;
    edit = nullptr;
    after->setFocus(Qt::OtherFocusReason);
    activateAnotherWindow();
    after->setAllowEmpty(false);
    delete after;
    after = nullptr;
    settle();
    EXPECT_TRUE(exits_.empty());
    EXPECT_EQ(beeps_.count(), 0);
}

// A move without a reason changes the focus of an active window without focus events; the edits
// catch up as soon as the event loop turns.
TEST_F(AEditInactiveWindow, AMoveWithoutFocusEventsIsCaughtUp)
{
    show(edit);
    entries.clear();
    after->setFocus(Qt::NoFocusReason);
    settle();
    ASSERT_EQ(exits_.size(), 1u);
    EXPECT_EQ(exits_[0].sender, edit);
    EXPECT_EQ(entries, Entries{after});
}

// An exit handler that shows a modal box (an unknown airport code is reported so) runs to its end
// before the next field enters, although the box's event loop turns in between. The box is
// played by another window that is active for a moment.
TEST_F(AEditInactiveWindow, AnExitHandlerWithAModalBoxEndsBeforeTheNextFieldEnters)
{
    std::vector<std::string> log;
    QObject::connect(edit, &TCustomAEdit::OnExit, edit, [&] {
        log.push_back("edit left");
        activateAnotherWindow();
        settle();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        log.push_back("box closed");
    });
    QObject::connect(after, &TCustomAEdit::OnEnter, after, [&] { log.push_back("after entered"); });
    const std::vector<std::string> inOrder = {"edit left", "box closed", "after entered"};

    show(edit);
    type(KEY_TAB);
    EXPECT_EQ(log, inOrder) << "by Tab";
    EXPECT_EQ(focused(), after);

    edit->setFocus(Qt::OtherFocusReason);
    settle();
    activateAnotherWindow();
    log.clear();
    after->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(log, inOrder) << "by the program in an inactive window";
    EXPECT_EQ(form_->focusWidget(), after);
}

// An operator typing a run of full fields without looking: every key lands in its field.
class AEditFastTyping : public FormFixture {};

TEST_F(AEditFastTyping, KeysTypedBeforeAMoveRunsGoToTheNextField)
{
    std::vector<TAEdit*> fields;
    for (int i = 0; i < 3; ++i) {
        auto* field = add<TAEdit>();
        field->setGotoNext(true);
        field->setMaxLength(3);
        field->setMinLength(3);
        field->setAllowEmpty(false);
        field->setCharType(ctOnlyAlpha);
        watchExits(field);
        fields.push_back(field);
    }
    auto* last = add<TAEdit>();
    show(fields[0]);
    typeFast("ABCDEFGHIJK");
    settle();
    EXPECT_EQ(fields[0]->text(), "ABC");
    EXPECT_EQ(fields[1]->text(), "DEF");
    EXPECT_EQ(fields[2]->text(), "GHI");
    EXPECT_EQ(last->text(), "JK");
    EXPECT_EQ(focused(), last);
    ASSERT_EQ(exits_.size(), 3u);
    for (const ExitSeen& e : exits_)
        EXPECT_EQ(e.direction, gdNextControl);
    EXPECT_EQ(beeps_.count(), 3) << "one beep for each move";
}

class AEditPaste : public FormFixture {};

TEST_F(AEditPaste, PastedCharactersGoThroughTheKeySteps)
{
    struct Row {
        const char* name;
        TCharType type;
        int maxLength;
        bool password;
        bool readOnly;
        QString start;
        int selStart, selLength;
        QString clipboard;
        QString text;
        int beeps;
    };
    const Row rows[] = {
        {"line feeds are dropped", ctOnlyAlpha, 0, false, false, "", 0, 0, "ab\nc", "abc", 0},
        {"refused characters beep", ctOnlyAlpha, 0, false, false, "", 0, 0, "a1b2", "ab", 2},
        {"the selection is replaced", ctAll, 0, false, false, "XYZ", 1, 1, "ab", "XabZ", 0},
        {"the length limit cuts the paste", ctAll, 3, false, false, "", 0, 0, "ABCDEF", "ABC", 0},
        {"nothing into a password field", ctAll, 0, true, false, "pw", 0, 2, "abc", "pw", 0},
        {"nothing into a read-only field", ctAll, 0, false, true, "XYZ", 0, 3, "abc", "XYZ", 0},
    };
    auto* edit = add<TAEdit>();
    show(edit);
    for (const Row& row : rows) {
        edit->setReadOnly(false);
        edit->setCharType(row.type);
        edit->setMaxLength(row.maxLength);
        edit->setEchoMode(row.password ? QLineEdit::Password : QLineEdit::Normal);
        edit->setText(row.start);
        edit->setSelection(row.selStart, row.selLength);
        edit->setReadOnly(row.readOnly);
        QApplication::clipboard()->setText(row.clipboard);
        const int before = beeps_.count();
        press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        EXPECT_EQ(edit->text(), row.text) << row.name;
        EXPECT_EQ(beeps_.count() - before, row.beeps) << row.name;
    }
}

TEST_F(AEditPaste, PasteOfAFullFieldMovesOnOnceAndEnterInTheClipboardIsEnter)
{
    auto* edit = add<TAEdit>();
    auto* next = add<TAEdit>();
    auto* third = add<TAEdit>();
    edit->setGotoNext(true);
    edit->setMaxLength(3);
    show(edit);
    QApplication::clipboard()->setText("ABCDEF");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "ABC");
    EXPECT_EQ(focused(), next) << "one move, however many characters the paste had left";

    next->setEnterNext(true);
    QApplication::clipboard()->setText("12\r\n34");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(next->text(), "1234") << "the whole paste lands before the move runs";
    EXPECT_EQ(focused(), third);
}

TEST_F(AEditPaste, ContextMenuPasteAndInputMethodTextAreFilteredToo)
{
    auto* edit = add<TAEdit>();
    edit->setCharType(ctOnlyNum);
    show(edit);
    QApplication::clipboard()->setText("1a2");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLatin1String("&Paste")))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    settle();
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(beeps_.count(), 1);

    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("3x"));
    QCoreApplication::sendEvent(edit, &committed);
    EXPECT_EQ(edit->text(), "123");
    EXPECT_EQ(beeps_.count(), 2);
}

class AEditOverwrite : public FormFixture {};

TEST_F(AEditOverwrite, InsertKeyTogglesOnlyWhenAllowedAndWithoutModifiers)
{
    auto* edit = add<TAEdit>();
    int changes = 0;
    QObject::connect(edit, &TCustomAEdit::OnOverWriteChanged, edit, [&] { ++changes; });
    show(edit);
    press(Qt::Key_Insert);
    EXPECT_FALSE(edit->OverWriteMode()) << "OverWriteChange is off by default";

    edit->setOverWriteChange(true);
    press(Qt::Key_Insert);
    EXPECT_TRUE(edit->OverWriteMode());
    EXPECT_EQ(changes, 1);
    type("AB" KEY_HOME "x");
    EXPECT_EQ(edit->text(), "xB");
    press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(edit->OverWriteMode()) << "Ctrl+Insert is not the Insert key alone";
    press(Qt::Key_Insert);
    EXPECT_FALSE(edit->OverWriteMode());
    EXPECT_EQ(changes, 2);

    edit->setOverWriteMode(false);
    EXPECT_EQ(changes, 2) << "an unchanged value does not notify";
    edit->setOverWriteMode(true);
    EXPECT_EQ(changes, 3);
}

} // namespace
