// The Ombrel edition's window: its settings applied on creation and after a save of the settings,
// the optional text edited in its dialog, the question when an entry has both a text and a list
// choice, and the edition's values stored, shown again and recorded as recent entries exactly.
#include "DataEntryFixture.h"

#include "app/Main_Ombrel.h"
#include "app/ufrmGetMemo.h"
#include "app/uListFill.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

namespace {

class OmbrelWindowTest : public DataEntryTest {
protected:
    OmbrelWindowTest()
    {
        store("OmbrelMod", Value(1));
        store("OptInfoFromList", Value(1));
        reconnect();
    }
    std::unique_ptr<TF_Main_Ombrel> window()
    {
        auto window = std::make_unique<TF_Main_Ombrel>();
        prepare(*window, 6);
        return window;
    }
    static void choose(TF_Main_Ombrel& window, int id)
    {
        window.cBoxOptInfo->setCurrentIndex(window.cBoxOptInfo->findData(id, ListItemKeyRole));
        ASSERT_GE(window.cBoxOptInfo->currentIndex(), 0) << "no list entry " << id;
    }
    static int choice(const TF_Main_Ombrel& window)
    {
        return window.cBoxOptInfo->currentIndex() < 0 ? -99 : window.cBoxOptInfo->currentData(ListItemKeyRole).toInt();
    }
    // The edition's values of the first label on the sheet and of the newest recent entry.
    QString storedLabel()
    {
        return text(QStringLiteral("select Megjegyzes || '|' || ComboOptInfo || '|' || HAWBBarcode from labels "
                                   "where ifnull(AWB,'') != '' order by reorder limit 1"));
    }
    QString storedRecent()
    {
        return text(QStringLiteral("select Megjegyzes || '|' || ComboOptInfo || '|' || HAWBBarcode from recent order by reccount desc limit 1"));
    }
};

// The text editor answered as the operator would: `work` gets the memo, then OK or Cancel.
class MemoOperator {
public:
    MemoOperator(std::function<void(MemoEdit&)> work, bool confirm)
        : driver_([this, work = std::move(work), confirm](QDialog& dialog) {
              auto& memo = dynamic_cast<TfrmGetMemo&>(dialog);
              shownText = memo.mData->toPlainText();
              title = memo.windowTitle();
              work(*memo.mData);
              (confirm ? memo.btnOk : memo.btnCancel)->click();
          })
    {
    }
    int shown() const { return driver_.shown(); }
    QString shownText, title;

private:
    DialogDriver driver_;
};

TEST_F(OmbrelWindowTest, TheSettingsDecideTheListAndThePrefixButAllThreeControlsStayEnabled)
{
    store("HAWBBarCodePrefix", Value(QStringLiteral("ABC")));
    const struct {
        bool edit, list, barcode;
        int items;
        QString prefix;
    } cases[] = {
        {false, false, false, 0, QString()},
        {true, true, true, 6, QStringLiteral("ABC")},
        {false, true, false, 6, QString()},
        {false, false, true, 0, QStringLiteral("ABC")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edit << c.list << c.barcode);
        store("EditOptInfo", Value(c.edit));
        store("OptInfoFromList", Value(c.list));
        store("ShowHAWBBarCode", Value(c.barcode));
        const auto w = window();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Orvane Parvex Ombrel"));
        EXPECT_TRUE(w->btnEditMegjegyzes->isEnabled());
        EXPECT_TRUE(w->cBoxOptInfo->isEnabled());
        EXPECT_TRUE(w->eHAWBBArcode->isEnabled());
        EXPECT_EQ(w->cBoxOptInfo->count(), c.items);
        EXPECT_EQ(w->cBoxOptInfo->currentIndex(), -1);
        EXPECT_EQ(w->labHAWBBarCode_Prefix->text(), c.prefix);
    }

    // The blank entry first, then the forwarder's options by name, each field followed by a blank.
    store("OptInfoFromList", Value(1));
    const auto w = window();
    ASSERT_EQ(w->cBoxOptInfo->count(), 6);
    EXPECT_EQ(w->cBoxOptInfo->itemText(0), QStringLiteral("  "));
    EXPECT_EQ(w->cBoxOptInfo->itemData(0, ListItemKeyRole).toInt(), -1);
    EXPECT_EQ(w->cBoxOptInfo->itemText(1), QStringLiteral("DEFERRED Economy service "));
    EXPECT_EQ(w->cBoxOptInfo->itemData(1, ListItemKeyRole).toInt(), 4);
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(OmbrelWindowTest, ASavedSettingReloadsTheListKeepingTheChoiceByItsText)
{
    const auto w = window();
    choose(*w, 1);  // EXPRESS
    // An entry that sorts first moves the choice down; the choice stays on its text.
    db_.ExecuteDirect(QStringLiteral("insert into ComboLists values (9, 'dorvik_optinfo', 'AIRPORT', 'To the airport')"));
    w->OptionsChanged();
    EXPECT_EQ(w->cBoxOptInfo->count(), 7);
    EXPECT_EQ(choice(*w), 1);
    // The list off: it stays as it was.
    store("OptInfoFromList", Value(0));
    db_.ExecuteDirect(QStringLiteral("delete from ComboLists where ClAzon = 9"));
    w->OptionsChanged();
    EXPECT_EQ(w->cBoxOptInfo->count(), 7);
    EXPECT_EQ(choice(*w), 1);
    // On again without the chosen entry: nothing is chosen.
    store("OptInfoFromList", Value(1));
    db_.ExecuteDirect(QStringLiteral("delete from ComboLists where ClAzon = 1"));
    w->OptionsChanged();
    EXPECT_EQ(w->cBoxOptInfo->count(), 5);
    EXPECT_EQ(w->cBoxOptInfo->currentIndex(), -1);
    // A list that cannot be read reaches the caller; the list is left alone.
    choose(*w, 2);
    db_.ExecuteDirect(QStringLiteral("alter table ComboLists rename to ComboListsGone"));
    EXPECT_ANY_THROW(w->OptionsChanged());
    EXPECT_EQ(w->cBoxOptInfo->count(), 5);
    EXPECT_EQ(choice(*w), 2);
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(OmbrelWindowTest, AnEntryWithATextAndAListChoiceKeepsOneOfThem)
{
    const auto w = window();
    const struct {
        const char* what;
        int choice;  // -2: nothing chosen
        QString text;
        int answer;
        bool asked;
        QString stored;
    } cases[] = {
        {"both, Yes", 1, QStringLiteral("fragile"), platform::mrYes, true, QStringLiteral("fragile|-1|")},
        {"both, No", 1, QStringLiteral("fragile"), platform::mrNo, true, QStringLiteral("|1|")},
        {"blank entry, Yes", -1, QStringLiteral("fragile"), platform::mrYes, true, QStringLiteral("fragile|-1|")},
        {"blank entry, No", -1, QStringLiteral("fragile"), platform::mrNo, true, QStringLiteral("|-1|")},
        {"blanks only", 3, QStringLiteral("  \t "), platform::mrYes, false, QStringLiteral("  \t |3|")},
        {"text only", -2, QStringLiteral("fragile"), platform::mrYes, false, QStringLiteral("fragile|-1|")},
        {"choice only", 5, QString(), platform::mrYes, false, QStringLiteral("|5|")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->NewSession();
        w->RefreshView();
        const size_t before = boxes_.boxes().size();
        boxes_.setAnswer(c.answer);
        w->SetOmbrelFields(c.text, QString(), -1);
        if (c.choice != -2)
            choose(*w, c.choice);
        enter(*w, QStringLiteral("125-12345675"), QStringLiteral("BUD"), 1);
        ASSERT_EQ(boxes_.boxes().size(), before + (c.asked ? 1 : 0));
        if (c.asked) {
            EXPECT_EQ(boxes_.boxes().back().text, QStringLiteral("Do you wish use text optional information?"));
            EXPECT_EQ(boxes_.boxes().back().kind, platform::MsgKind::Confirmation);
            EXPECT_EQ(boxes_.boxes().back().buttons, platform::Yes | platform::No);
        }
        EXPECT_EQ(storedLabel(), c.stored);
        EXPECT_EQ(storedRecent(), c.stored);
    }
}

TEST_F(OmbrelWindowTest, TheTextIsEditedInItsDialog)
{
    const auto w = window();
    w->SetOmbrelFields(QStringLiteral("old"), QString(), 2);

    // Cancel changes nothing.
    {
        MemoOperator op([](MemoEdit& memo) { QTest::keyClicks(&memo, QStringLiteral("more")); }, false);
        w->btnEditMegjegyzes->click();
        ASSERT_EQ(op.shown(), 1);
        EXPECT_EQ(op.shownText, QStringLiteral("old"));
        EXPECT_EQ(op.title, QStringLiteral("Edit text"));
    }
    EXPECT_EQ(w->OptText, QStringLiteral("old"));
    EXPECT_EQ(choice(*w), 2);

    // A text of 25 characters: the display shows its first 10 after trimming; the list choice goes.
    const QString typed = QStringLiteral("  Keep upright, handle w care");
    {
        MemoOperator op([&typed](MemoEdit& memo) {
            memo.clear();
            QTest::keyClicks(&memo, typed);
        }, true);
        w->btnEditMegjegyzes->click();
    }
    EXPECT_EQ(w->OptText, typed);
    EXPECT_EQ(w->labMegjegyzesRovid->text(), QStringLiteral("Keep uprig"));
    EXPECT_EQ(w->cBoxOptInfo->currentIndex(), -1);

    // Several lines come back with their line breaks.
    {
        MemoOperator op([](MemoEdit& memo) {
            memo.clear();
            QTest::keyClicks(&memo, QStringLiteral("line one"));
            QTest::keyClick(&memo, Qt::Key_Return);
            QTest::keyClicks(&memo, QStringLiteral("line two"));
        }, true);
        w->btnEditMegjegyzes->click();
    }
    EXPECT_EQ(w->OptText, QStringLiteral("line one\nline two"));
}

TEST_F(OmbrelWindowTest, TheMemoRefusesTextBeyond300Characters)
{
    TfrmGetMemo dialog;
    MemoEdit& memo = *dialog.mData;
    memo.setPlainText(QString(297, u'x'));
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("abcdef"));
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.toPlainText(), QString(297, u'x') + QStringLiteral("abc"));
    // Keys that do not add still work at the limit.
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.toPlainText(), QString(297, u'x') + QStringLiteral("ab\n"));
    // Undo never steps to a text over the limit.
    memo.undo();
    EXPECT_LE(memo.toPlainText().size(), 300);

    // A paste keeps the part that fits, where it went in; in place of a selection, the selection
    // makes room.
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    memo.setPlainText(QString(296, u'x'));
    memo.moveCursor(QTextCursor::Start);
    memo.paste();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("1234") + QString(296, u'x'));
    memo.moveCursor(QTextCursor::End);
    memo.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    memo.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    memo.paste();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("1234") + QString(294, u'x') + QStringLiteral("12"));
    // A character outside the basic plane (two code units) is refused whole, not split.
    memo.setPlainText(QString(299, u'x'));
    memo.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("\U0001F4E6"));
    memo.paste();
    EXPECT_EQ(memo.toPlainText(), QString(299, u'x'));
}

// Tab goes from the text to Ok, then Cancel, and back to the text.
TEST_F(OmbrelWindowTest, TheTextEditorsTabOrderIsTextOkCancel)
{
    TfrmGetMemo dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.mData->setFocus();
    std::vector<QWidget*> visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, (std::vector<QWidget*>{dialog.btnOk, dialog.btnCancel, dialog.mData}));
}

TEST_F(OmbrelWindowTest, TextsOutsideLatin1AreStoredAndShownExactly)
{
    store("ShowHAWBBarCode", Value(1));
    const auto w = window();
    const QString remark = QStringLiteral("Őrzött áru – ŰŐ € 貨物 \U0001F4E6\nmásodik sor");
    const QString barcode = QStringLiteral("ŐŰ-Ž12");
    {
        MemoOperator op([&remark](MemoEdit& memo) { memo.setPlainText(remark); }, true);
        w->btnEditMegjegyzes->click();
    }
    w->eHAWBBArcode->setText(barcode);
    enter(*w, QStringLiteral("125-12345675"), QStringLiteral("BUD"), 1);
    const QString stored = remark + QStringLiteral("|-1|") + barcode;
    EXPECT_EQ(storedLabel(), stored);
    EXPECT_EQ(storedRecent(), stored);

    // Shown again from the slot and from the recent entry: whole, also in the short display.
    w->ClearFields();
    EXPECT_EQ(w->OptText, QString());
    select(*w, 1);
    EXPECT_EQ(w->OptText, remark);
    EXPECT_EQ(w->labMegjegyzesRovid->text(), remark);
    EXPECT_EQ(w->eHAWBBArcode->text(), barcode);
    w->ClearFields();
    w->LoadRecent(1);
    EXPECT_EQ(w->OptText, remark);
    EXPECT_EQ(w->eHAWBBArcode->text(), barcode);
    EXPECT_TRUE(boxes_.boxes().empty());
}

// The forwarder layout prints the HAWB barcode in a symbol that carries only the characters 32 to
// 126; anything else would print as a blank under a caption that shows it. The field refuses such
// characters however the operator brings them in, one beep each.
TEST_F(OmbrelWindowTest, TheHawbBarcodeFieldTakesOnlyWhatItsSymbolCarries)
{
    store("ShowHAWBBarCode", Value(1));
    const auto w = window();
    showActive(*w);
    w->eHAWBBArcode->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->eHAWBBArcode);

    enum How { Typed, Composed, PastedCtrlV, PastedShiftInsert };
    struct Case {
        const char* what;
        How how;
        QString input;
        QString text;
        int beeps;
    };
    std::vector<Case> cases = {
        {"typed", Typed, QStringLiteral("ÉÁ-12 Ő"), QStringLiteral("-12 "), 3},
        {"composed by an input method", Composed, QStringLiteral("ÉÁ-12 Ő"), QStringLiteral("-12 "), 3},
        {"pasted with Ctrl+V", PastedCtrlV, QStringLiteral("ÉÁ-12 Ő"), QStringLiteral("-12 "), 3},
        {"pasted with Shift+Insert", PastedShiftInsert, QStringLiteral("ÉÁ-12 Ő"), QStringLiteral("-12 "), 3},
        {"small letters, accented or not", Typed, QStringLiteral("éa-őz~"), QStringLiteral("A-Z~"), 2},
        {"a no-break space is no blank", PastedCtrlV, QStringLiteral("A\u00a0B"), QStringLiteral("AB"), 1},
    };
    // Every character from 32 to 126, as much as the field holds at a time.
    QString printable;
    for (char16_t c = 32; c <= 126; ++c)
        printable += QChar(c);
    for (qsizetype i = 0; i < printable.size(); i += w->eHAWBBArcode->MaxLength()) {
        const QString part = printable.mid(i, w->eHAWBBArcode->MaxLength());
        cases.push_back({"printable, typed", Typed, part, part.toUpper(), 0});
        cases.push_back({"printable, pasted", PastedCtrlV, part, part.toUpper(), 0});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ": " << c.input.toStdString());
        w->eHAWBBArcode->clear();
        const BeepCounter beeps;
        switch (c.how) {
        case Typed:
            // Each character as a keyboard gives it (QTest::keyClicks passes Latin-1 only).
            for (QChar ch : c.input)
                QTest::sendKeyEvent(QTest::Click, w->eHAWBBArcode, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
            break;
        case Composed:
            for (QChar ch : c.input) {
                QInputMethodEvent commit;
                commit.setCommitString(QString(ch));
                QApplication::sendEvent(w->eHAWBBArcode, &commit);
            }
            break;
        case PastedCtrlV:
        case PastedShiftInsert:
            QApplication::clipboard()->setText(c.input);
            if (c.how == PastedCtrlV)
                press(Qt::Key_V, Qt::ControlModifier);
            else
                press(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(w->eHAWBBArcode->text(), c.text);
        EXPECT_EQ(beeps.count(), c.beeps);
        EXPECT_EQ(QApplication::focusWidget(), w->eHAWBBArcode);
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(OmbrelWindowTest, ShownSlotsSelectTheirListEntryOrNoneForAnUnknownId)
{
    const auto w = window();
    const QString long25 = QStringLiteral("Twenty-five characters..");
    writeSheet(QStringLiteral("abc..."));
    db_.ExecSQL(QStringLiteral("update labels set Megjegyzes = :m, ComboOptInfo = 99, HAWBBarcode = 'H1' where reorder = 1"), {Value(long25 + u'!')});
    db_.ExecuteDirect(QStringLiteral("update labels set Megjegyzes = '', ComboOptInfo = 2 where reorder = 2"));
    db_.ExecuteDirect(QStringLiteral("update labels set Megjegyzes = null, ComboOptInfo = null where reorder = 3"));
    w->RefreshView();
    select(*w, 1);
    EXPECT_EQ(w->cBoxOptInfo->currentIndex(), -1);
    EXPECT_EQ(w->labMegjegyzesRovid->text().size(), 25) << "the whole text, cut only by the label's width";
    EXPECT_EQ(w->eHAWBBArcode->text(), QStringLiteral("H1"));
    select(*w, 2);
    EXPECT_EQ(choice(*w), 2);
    select(*w, 3);
    EXPECT_EQ(w->cBoxOptInfo->currentIndex(), -1);
    EXPECT_EQ(w->OptText, QString());

    // The slot with the unknown id stored again: no choice.
    select(*w, 1);
    w->SaveLabelFromFields(1);
    EXPECT_EQ(text(QStringLiteral("select ComboOptInfo from labels where reorder = 1")), QStringLiteral("-1"));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(OmbrelWindowTest, WithoutTheListAnEntryStoresNoChoice)
{
    store("OptInfoFromList", Value(0));
    const auto w = window();
    EXPECT_EQ(w->cBoxOptInfo->count(), 0);
    w->SetOmbrelFields(QString(), QStringLiteral("X1"), 2);
    enter(*w, QStringLiteral("125-12345675"), QStringLiteral("BUD"), 1);
    EXPECT_EQ(storedLabel(), QStringLiteral("|-1|X1"));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(OmbrelWindowTest, TheWindowSuppliesTheRecentEntriesFieldsWhileItLives)
{
    {
        const auto w = window();
        EXPECT_EQ(ombrelFieldsWindow(), static_cast<OmbrelFields*>(w.get()));
    }
    EXPECT_EQ(ombrelFieldsWindow(), nullptr);
}

} // namespace
