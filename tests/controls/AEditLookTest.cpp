// How the filtered edit looks: the three rings of the flat border, colours by state, the font
// colour under the mouse, the wide caret, the height and the tab stop.
#include "FormFixture.h"

#include <QEnterEvent>
#include <QImage>

namespace {

// System colours that differ from one another, so that every ring shows which colour it has.
class AEditLook : public FormFixture {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        QPalette p = saved_;
        p.setColor(QPalette::Button, QColor(0xd0, 0xd0, 0xd0));
        p.setColor(QPalette::Base, QColor(0xff, 0xff, 0xf0));
        p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
        p.setColor(QPalette::Light, QColor(0xff, 0xff, 0xff));
        p.setColor(QPalette::Midlight, QColor(0xe8, 0xe8, 0xe8));
        p.setColor(QPalette::Text, QColor(0, 0, 0));
        QApplication::setPalette(p);
        edit = add<TAEdit>();
        other = add<TAEdit>();
        edit->setFixedWidth(80);
    }
    void TearDown() override { QApplication::setPalette(saved_); }

    static QColor system(QPalette::ColorRole role) { return QApplication::palette().color(role); }
    QColor pixel(int x, int y) const
    {
        const QImage image = edit->grab().toImage();
        return image.pixelColor(x < 0 ? image.width() + x : x, y < 0 ? image.height() + y : y);
    }
    void hover(TAEdit* target)
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(target, &enter);
    }
    void unhover(TAEdit* target)
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(target, &leave);
    }
    // How many pixels of the middle row, inside the border, are not the background.
    int markedPixelsInMiddleRow() const
    {
        const QImage image = edit->grab().toImage();
        const QColor background = edit->palette().color(QPalette::Base);
        int marked = 0;
        for (int x = 3; x < image.width() - 3; ++x)
            marked += image.pixelColor(x, image.height() / 2) != background;
        return marked;
    }

    TAEdit* edit = nullptr;
    TAEdit* other = nullptr;

private:
    QPalette saved_;
};

TEST_F(AEditLook, FlatRingsWhileColdSunkenRingsWhileFocused)
{
    show(other);
    struct Probe {
        int x, y;
        QPalette::ColorRole flat, hot;
    };
    // -1 is the last column or row. Rings 1 and 2 are the two outer pixels, ring 3 the third.
    const Probe probes[] = {
        {0, 0, QPalette::Button, QPalette::Dark},        // ring 1, top left
        {0, 10, QPalette::Button, QPalette::Dark},       // ring 1, left side
        {-1, -1, QPalette::Button, QPalette::Light},     // ring 1, bottom right
        {-1, 5, QPalette::Button, QPalette::Light},      // ring 1, right side
        {1, 1, QPalette::Button, QPalette::Button},      // ring 2, top left: button face either way
        {-2, -2, QPalette::Button, QPalette::Midlight},  // ring 2, bottom right
        {2, 2, QPalette::Base, QPalette::Base},          // ring 3: the window colour
        {-3, -3, QPalette::Base, QPalette::Base},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(pixel(p.x, p.y), system(p.flat)) << "flat at " << p.x << "," << p.y;

    edit->setFocus(Qt::TabFocusReason);
    settle();
    for (const Probe& p : probes)
        EXPECT_EQ(pixel(p.x, p.y), system(p.hot)) << "focused at " << p.x << "," << p.y;

    other->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(pixel(0, 0), system(QPalette::Button)) << "flat again once the focus has gone";
}

TEST_F(AEditLook, MouseOverShowsTheHotLookAndTheFocusedFontColour)
{
    int entered = 0;
    int left = 0;
    QObject::connect(edit, &TCustomAEdit::OnMouseEnter, edit, [&] { ++entered; });
    QObject::connect(edit, &TCustomAEdit::OnMouseLeave, edit, [&] { ++left; });
    QPalette red = edit->palette();
    red.setColor(QPalette::Text, Qt::red);
    edit->setPalette(red);
    EXPECT_EQ(edit->SavedFontColor(), QColor(Qt::red)) << "a colour set by the owner is the one to return to";
    show(other);

    hover(edit);
    EXPECT_TRUE(edit->MouseInside());
    EXPECT_EQ(edit->palette().color(QPalette::Text), edit->FocusedColor());
    EXPECT_EQ(edit->SavedFontColor(), QColor(Qt::red)) << "the edit's own colour is never recorded";
    EXPECT_EQ(pixel(0, 0), system(QPalette::Dark));
    edit->setColor(Qt::yellow);  // a palette change while hot must not record the focused colour
    EXPECT_EQ(edit->SavedFontColor(), QColor(Qt::red));

    unhover(edit);
    EXPECT_FALSE(edit->MouseInside());
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(pixel(0, 0), system(QPalette::Button));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);

    edit->setEnabled(false);
    hover(edit);
    EXPECT_FALSE(edit->MouseInside()) << "a disabled edit does not react to the mouse";
    EXPECT_EQ(entered, 1);
}

TEST_F(AEditLook, BackgroundByState)
{
    const QColor normal(0x10, 0x80, 0x10), disabled(0x80, 0x10, 0x10), readOnly(0x10, 0x10, 0x80);
    edit->setColor(normal);
    edit->setDisabledColor(disabled);
    edit->setReadOnlyColor(readOnly);
    show(other);
    auto shown = [&] { return pixel(20, edit->height() / 2); };
    EXPECT_EQ(shown(), normal);
    edit->setReadOnly(true);
    EXPECT_EQ(shown(), readOnly);
    edit->setEnabled(false);
    EXPECT_EQ(shown(), disabled) << "disabled wins over read-only";
    edit->setReadOnly(false);
    edit->setEnabled(true);
    EXPECT_EQ(shown(), normal);

    // Color shows at once even on a disabled edit, until the state is applied again.
    edit->setEnabled(false);
    const QColor other(0x40, 0x40, 0x40);
    edit->setColor(other);
    EXPECT_EQ(shown(), other);
    edit->setDisabledColor(QColor(0x50, 0x50, 0x50));
    EXPECT_EQ(shown(), QColor(0x50, 0x50, 0x50));
}

TEST_F(AEditLook, OverwriteModeShowsAWideCaretOnlyWhileFocused)
{
    show(edit);
    EXPECT_EQ(markedPixelsInMiddleRow(), 1) << "insert mode: a one-pixel caret";
    edit->setOverWriteMode(true);
    EXPECT_EQ(markedPixelsInMiddleRow(), 7);
    edit->setOverWriteCaretWidth(4);
    EXPECT_EQ(markedPixelsInMiddleRow(), 4);
    other->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(edit->caretWidth(), 1);
    EXPECT_EQ(markedPixelsInMiddleRow(), 0);
}

TEST_F(AEditLook, HeightFollowsTheFontForTheFlatBorder)
{
    EXPECT_EQ(edit->height(), edit->fontMetrics().height() + 6);
    QFont big = edit->font();
    big.setPointSize(big.pointSize() * 2);
    edit->setFont(big);
    EXPECT_EQ(edit->height(), QFontMetrics(big).height() + 6);
    edit->setAutoSize(false);
    edit->resize(edit->width(), 50);
    edit->setFont(QFont());
    EXPECT_EQ(edit->height(), 50);
}

TEST_F(AEditLook, ReadOnlyLeavesTheTabOrderWhileRODisableTabStop)
{
    struct Row {
        bool readOnly, roDisableTabStop, tabStop;
        Qt::FocusPolicy policy;
    };
    const Row rows[] = {
        {false, true, true, Qt::StrongFocus},
        {true, true, true, Qt::ClickFocus},
        {true, false, true, Qt::StrongFocus},
        {false, true, false, Qt::ClickFocus},
        {true, false, false, Qt::ClickFocus},
    };
    for (const Row& row : rows) {
        edit->setRODisableTabStop(row.roDisableTabStop);
        edit->setTabStop(row.tabStop);
        edit->setReadOnly(row.readOnly);
        EXPECT_EQ(edit->focusPolicy(), row.policy)
            << row.readOnly << row.roDisableTabStop << row.tabStop;
    }
}

} // namespace
