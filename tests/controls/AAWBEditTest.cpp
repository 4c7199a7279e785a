// The air waybill edit: formatting, caret jumps, the FND prefix, the mask, validity, exits.
#include "FormFixture.h"

#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"

#include <QClipboard>
#include <QTest>

namespace {

// An owner reads the number as Text() and the shown line as ShownText(): Qt's text(), which
// answers the line where the number is meant, is out of its reach on the air waybill edit.
template <class Edit>
concept ReadsQtText = requires(const Edit& edit) { edit.text(); };
static_assert(!ReadsQtText<TAAWBEdit> && !ReadsQtText<TCustomAAWBEdit>);
static_assert(ReadsQtText<TAEdit>);

class AAWBEditTyping : public FormFixture {
protected:
    void SetUp() override
    {
        awb = add<TAAWBEdit>();
        next = add<TAEdit>();
    }
    TAAWBEdit* awb = nullptr;
    TAEdit* next = nullptr;
};

TEST_F(AAWBEditTyping, WhatTheOperatorTypesAndWhatTheFieldShows)
{
    struct Row {
        const char* name;
        const char* keys;  // typed fast into the empty field, entered by Tab
        QString text;
        int caret;
        bool validWithCheck, validWithoutCheck;
        int beeps;
    };
    const Row rows[] = {
        {"a full number; serial 1234567 mod 7 is 5", "02012345675", "020-12345675", 12, true, true, 0},
        {"a wrong check digit", "02012345674", "020-12345674", 12, false, true, 0},
        {"a ninth serial digit does not fit, and is heard not to", "020123456789", "020-12345678", 12, false, true, 1},
        {"F completes the prefix, caret after the hyphen", "F", "FND-", 4, false, false, 0},
        {"lower-case f too", "f", "FND-", 4, false, false, 0},
        {"FND is never valid", "F12345675", "FND-12345675", 12, false, false, 0},
        {"one Backspace after F removes the prefix", "F" KEY_BACKSPACE, "   -", 0, true, true, 0},
        {"Backspace just after the F removes the whole prefix", "F12" KEY_HOME KEY_RIGHT KEY_BACKSPACE,
         "12 -", 0, false, false, 0},
        {"Backspace over the hyphen removes the last prefix digit", "020" KEY_BACKSPACE, "02 -", 2, false,
         false, 0},
        {"and typing goes on from there", "020" KEY_BACKSPACE "51", "025-1", 5, false, false, 0},
        {"a typed hyphen beeps and is dropped", "12-", "12 -", 2, false, false, 1},
        {"a typed blank beeps and is dropped", "020 1", "020-1", 5, false, false, 1},
        {"digits typed into the prefix push the rest along", "0201234" KEY_HOME KEY_RIGHT "9", "092-01234", 2,
         false, false, 0},
        {"Delete before the hyphen removes the first serial digit",
         "0201234" KEY_HOME KEY_RIGHT KEY_RIGHT KEY_RIGHT KEY_DELETE, "020-234", 4, false, false, 0},
        {"End in a partial prefix brings the caret back to the first blank", "1" KEY_END, "1  -", 1, false,
         false, 0},
        {"a letter other than F passes the filter, the formatting drops it", "A12", "12 -", 2, false, false, 0},
    };
    show(next);
    for (const Row& row : rows) {
        awb->clear();
        awb->setFocus(Qt::TabFocusReason);
        settle();
        const int before = beeps_.count();
        typeFast(row.keys);
        settle();
        EXPECT_EQ(awb->ShownText(), row.text) << row.name;
        EXPECT_EQ(awb->cursorPosition(), row.caret) << row.name;
        EXPECT_EQ(beeps_.count() - before, row.beeps) << row.name;
        awb->setCheckCheckDigit(true);
        EXPECT_EQ(awb->IsValid(), row.validWithCheck) << row.name;
        awb->setCheckCheckDigit(false);
        EXPECT_EQ(awb->IsValid(), row.validWithoutCheck) << row.name;
        EXPECT_EQ(focused(), awb) << row.name;
        awb->setCheckCheckDigit(true);
    }
}

TEST_F(AAWBEditTyping, PasteWithBlanksAndHyphen)
{
    show(awb);
    QApplication::clipboard()->setText("125-1234 5675");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(awb->ShownText(), "125-12345675");
    EXPECT_TRUE(awb->IsValid());
    EXPECT_EQ(beeps_.count(), 2) << "the pasted hyphen and blank are refused like typed ones";
}

TEST_F(AAWBEditTyping, ReleasingTheMouseBehindTheFirstBlankPutsTheCaretOnIt)
{
    show(awb);
    awb->setText("12");
    const int y = awb->height() / 2;
    QTest::mouseClick(awb, Qt::LeftButton, {}, QPoint(awb->width() - 4, y));
    EXPECT_EQ(awb->cursorPosition(), 2);
    QTest::mouseClick(awb, Qt::LeftButton, {}, QPoint(3, y));
    EXPECT_EQ(awb->cursorPosition(), 0) << "in front of the blank the caret stays where it fell";
}

TEST_F(AAWBEditTyping, OnChangeSeesTheTypedTextThenTheFormattedOne)
{
    QStringList seen;
    QObject::connect(awb, &TCustomAEdit::OnChange, awb, [&] { seen << awb->ShownText(); });
    show(awb);
    type("1");
    EXPECT_EQ(seen, QStringList({"1   -", "1  -"}));
    seen.clear();
    awb->setText("12-34");
    EXPECT_EQ(seen, QStringList({"12-34", "123-4"}));
    seen.clear();
    awb->clear();
    EXPECT_EQ(seen, QStringList({"", "   -"}));
}

TEST(AAWBEditText, WrittenTextIsFormattedAndTheMaskReadsEmpty)
{
    struct Row {
        QString written;
        QString shown;
        QString read;
    };
    const Row rows[] = {
        {"12-34", "123-4", "123-4"},
        {"AB12CD", "12 -", "12 -"},
        {"", "   -", ""},
        {"   -", "   -", ""},
        {"020-123456789", "020-12345678", "020-12345678"},
        {" 0 2 0 - 1 2", "020-12", "020-12"},
        {"f", "FND-", "FND-"},
        {"fnd123", "fnd-123", "fnd-123"},
        {"1F2", "12 -", "12 -"},
    };
    TAAWBEdit awb;
    for (const Row& row : rows) {
        awb.setText(row.written);
        EXPECT_EQ(awb.ShownText(), row.shown) << row.written.toStdString();
        EXPECT_EQ(awb.Text(), row.read) << row.written.toStdString();
    }
}

TEST(AAWBEditText, Validity)
{
    struct Row {
        QString text;
        bool allowEmpty, checkDigit, valid;
    };
    const Row rows[] = {
        {"   -", true, true, true},
        {"   -", false, true, false},
        {"12 -", true, false, false},
        {"020-1234567", true, false, false},
        {"020-12345675", false, true, true},
        {"020-12345674", true, true, false},
        {"020-12345674", true, false, true},
        {"000-00000000", true, true, true},
        {"FND-12345675", true, false, false},
    };
    TAAWBEdit awb;
    for (const Row& row : rows) {
        awb.setAllowEmpty(row.allowEmpty);
        awb.setCheckCheckDigit(row.checkDigit);
        awb.setText(row.text);
        EXPECT_EQ(awb.IsValid(), row.valid) << row.text.toStdString() << " " << row.allowEmpty << row.checkDigit;
    }
}

class AAWBEditExit : public AAWBEditTyping {};

TEST_F(AAWBEditExit, AnInvalidNumberKeepsTheFocusUntilMended)
{
    watchExits(awb);
    show(awb);
    type("F" KEY_TAB);
    EXPECT_EQ(focused(), awb);
    EXPECT_EQ(beeps_.count(), 1);
    type(KEY_BACKSPACE KEY_TAB);
    EXPECT_EQ(focused(), next);
    ASSERT_EQ(exits_.size(), 1u);
    EXPECT_EQ(exits_[0].direction, gdNone);
    EXPECT_EQ(awb->Text(), "");

    awb->setFocus(Qt::TabFocusReason);
    settle();
    type("12" KEY_TAB);
    EXPECT_EQ(focused(), awb) << "a partial number";
    awb->setAllowBadFormatExit(true);
    type(KEY_TAB);
    EXPECT_EQ(focused(), next);
    EXPECT_EQ(exits_.back().text, "12 -");
}

TEST_F(AAWBEditExit, AReadOnlyFieldIsAlwaysLeft)
{
    awb->setText("12");
    awb->setReadOnly(true);
    show(awb);
    type(KEY_TAB);
    EXPECT_EQ(focused(), next);
    EXPECT_EQ(beeps_.count(), 0);
}

// The entry fields of the operator window in their tab order, typed without looking.
class AAWBEditEntryRun : public FormFixture {};

TEST_F(AAWBEditEntryRun, AFullEntryTypedFastLandsInEveryField)
{
    auto* awb = add<TAAWBEdit>();
    awb->setCheckCheckDigit(false);
    auto* destination = add<TAEdit>();
    destination->setCharType(ctOnlyAlpha);
    destination->setCharCase(ecUpperCase);
    destination->setMaxLength(3);
    destination->setMinLength(3);
    destination->setGotoNext(true);
    auto* pieces = add<TANumEdit>();
    pieces->setMaxLength(4);
    pieces->setMaxValue(9999);
    auto* transfer = add<TAEdit>();
    show(awb);

    typeFast("02012345674" KEY_TAB "fra" "12" KEY_TAB "lhr");
    settle();
    EXPECT_EQ(awb->Text(), "020-12345674");
    EXPECT_EQ(destination->text(), "FRA");
    EXPECT_EQ(pieces->ValueInt(), 12);
    EXPECT_EQ(transfer->text(), "lhr");
    EXPECT_EQ(focused(), transfer);

    // With GotoNext the AWB field moves on by itself once typed full.
    awb->setGotoNext(true);
    awb->clear();
    awb->setFocus(Qt::TabFocusReason);
    settle();
    typeFast("12512345675" "muc");
    settle();
    EXPECT_EQ(awb->Text(), "125-12345675");
    EXPECT_EQ(destination->text(), "MUC");
    EXPECT_EQ(focused(), pieces);
}

} // namespace
