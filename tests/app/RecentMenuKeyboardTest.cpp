// The recent-entries menu opened by its accelerator on a desktop with a window manager, as an
// operator opens it: it starts on the newest entry, so that Enter loads that entry, and on
// nothing when there is none; never on "New Session", which would clear the sheet unasked.
#include "DataEntryFixture.h"

#include "store/Translations.h"

#include <QCursor>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

namespace {

class RecentMenuKeyboardTest : public DataEntryTest {
protected:
    // A sheet of two labels in an active window, the mouse away from where the menu drops down.
    std::unique_ptr<TF_Main> windowWithLabels()
    {
        auto window = preparedWindow();
        writeSheet(QStringLiteral("aa...."));
        window->RefreshView();
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        showActive(*window);
        return window;
    }
    // Runs `act` on the menu once it has dropped down and the window's own start-up of it is done.
    static void whenMenuOpens(TF_Main& window, std::function<void(QMenu&)> act)
    {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            act(*menu);
        });
        poll->start(50);
    }
    static QString activeItem(const QMenu& menu) { return menu.activeAction() ? menu.activeAction()->text() : QStringLiteral("(none)"); }
};

} // namespace

TEST_F(RecentMenuKeyboardTest, TheAcceleratorAndEnterLoadTheNewestEntryAndKeepTheSheet)
{
    const struct {
        const char* language;
        Qt::Key accelerator;  // of "&Labels" in that language
    } cases[] = {{"DLL", Qt::Key_L}, {"DEU", Qt::Key_E}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(LoadLanguage(QLatin1String(c.language)));
        const auto english = qScopeGuard([] { LoadLanguage(QStringLiteral("DLL")); });
        db_.ExecuteDirect(QStringLiteral("delete from recent"));
        db_.UpdateRecent(QStringLiteral("Emirates"), QStringLiteral("176-12345675"), QString(), QStringLiteral("DXB"), QString(), 2, 0,
                         1, 2, true, false);
        db_.UpdateRecent(QStringLiteral("Lufthansa"), QStringLiteral("020-12345675"), QString(), QStringLiteral("FRA"), QString(), 3,
                         0, 1, 3, true, false);
        auto window = windowWithLabels();
        QString started;
        QString newest;
        whenMenuOpens(*window, [&](QMenu& menu) {
            started = activeItem(menu);
            newest = menu.actions().value(2) ? menu.actions().value(2)->text() : QString();
            QTest::keyClick(&menu, Qt::Key_Return);
            if (menu.isVisible())
                QTest::keyClick(&menu, Qt::Key_Escape);
        });
        press(c.accelerator, Qt::AltModifier);
        ASSERT_FALSE(started.isEmpty()) << "the menu did not drop down";
        EXPECT_TRUE(QTest::qWaitFor([&window] { return window->E_AWB->Text() == QStringLiteral("020-12345675"); }, 2000))
            << "the newest entry was not loaded";
        EXPECT_TRUE(newest.startsWith(QStringLiteral("020-12345675 (3"))) << newest.toStdString();
        EXPECT_EQ(started, newest);
        EXPECT_EQ(window->E_Destination->Text(), QStringLiteral("FRA"));
        EXPECT_EQ(sheet(), QStringLiteral("aa...."));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(boxes_.boxes().empty());
    }
}

TEST_F(RecentMenuKeyboardTest, WithoutAnEntryToTakeTheMenuStartsOnNothingAndEnterKeepsTheSheet)
{
    const struct {
        const char* name;
        bool entry;         // one recent entry stored
        bool fieldEnabled;  // the AWB field, and with it the entries, can be chosen
        const char* style;  // of the menu; null: the application's
    } cases[] = {
        {"no recent entry", false, true, nullptr},
        {"entries that cannot be chosen", true, false, nullptr},
        // Fusion never highlights a disabled item; the Windows style does.
        {"entries that cannot be chosen, in a style that highlights disabled items", true, false, "Windows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db_.ExecuteDirect(QStringLiteral("delete from recent"));
        if (c.entry)
            db_.UpdateRecent(QStringLiteral("Emirates"), QStringLiteral("176-12345675"), QString(), QStringLiteral("DXB"), QString(), 2,
                             0, 1, 2, true, false);
        // Made before the window, so that it outlives the menu that uses it.
        const std::unique_ptr<QStyle> style(c.style ? QStyleFactory::create(QLatin1String(c.style)) : nullptr);
        ASSERT_EQ(style == nullptr, c.style == nullptr) << "no style " << c.style;
        auto window = windowWithLabels();
        if (style)
            window->P_Labels->setStyle(style.get());
        window->E_AWB->setEnabled(c.fieldEnabled);
        const QString shown = window->E_AWB->Text();
        QString started;
        whenMenuOpens(*window, [&](QMenu& menu) {
            started = activeItem(menu);
            QTest::keyClick(&menu, Qt::Key_Return);
            // Enter on nothing leaves the menu open; Escape closes it.
            if (menu.isVisible())
                QTest::keyClick(&menu, Qt::Key_Escape);
        });
        press(Qt::Key_L, Qt::AltModifier);
        ASSERT_FALSE(started.isEmpty()) << "the menu did not drop down";
        EXPECT_EQ(started, QStringLiteral("(none)"));
        EXPECT_EQ(sheet(), QStringLiteral("aa...."));
        EXPECT_EQ(window->E_AWB->Text(), shown);
        EXPECT_TRUE(boxes_.boxes().empty());
    }
}
