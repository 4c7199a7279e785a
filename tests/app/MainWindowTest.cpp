// The operator main window: its creation and preparation from the stored settings, its toolbar
// styles, its position on the screen, its close with the settings it stores (and a store that
// fails), its status bar and its help.
#include "app/Main.h"

#include "MainWindowFixture.h"

#include "app/ClockText.h"
#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "platform/Exception.h"
#include "store/Translations.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"
#include "support/Recorders.h"
#include "support/TempDataFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Adds two helpers to the shared fixture: one reads a setting back from the config table, and one
// computes where a window sits when it is centred on the primary screen.
class MainWindowTest : public MainWindowFixture {
protected:
    // The stored text of a setting; nothing when it was never stored.
    std::optional<QString> stored(const char* key)
    {
        // Keys sit upper-cased in cMegNev, so the key is upper-cased before the lookup. When no
        // row matches, the default Value() comes back, and the next line turns that into nullopt
        // rather than an empty string.
        const Value value = db_.QueryScalarDef(QStringLiteral("select cValue from config where cMegNev = :n"),
                                               {Value(QString::fromLatin1(key).toUpper())}, Value());
        return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
    }
    // Gives the top-left point that centres the window's rect in the screen's available area. For
    // example, an available centre of (960,520) and a 458x427 rect, whose centre is (228,213),
    // give (732,307).
    static QPoint centred(const TF_Main& window)
    {
        return QGuiApplication::primaryScreen()->availableGeometry().center() - window.rect().center();
    }
};

// A table left with nine labels and a group row must come out of preparation with only the
// designed empty sheet.
TEST_F(MainWindowTest, WithoutStoredSettingsTheWindowIsAsDesigned)
{
    // What an earlier run left behind goes.
    db_.AddEmptyLabels(9);
    db_.ExecuteDirect(QStringLiteral("insert into groupdata (gdAzon, gdCount, gdStart) values (1, 9, 1)"));

    // Before InitMainForm nothing has been read, so the counters and labels-per-page are all zero;
    // only preparation fills them in.
    TF_Main window;
    EXPECT_EQ(window.Position, 0);
    EXPECT_EQ(window.CurrentGroup, 0);
    EXPECT_EQ(window.LabelsPerPage, 0);
    window.InitMainForm();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvane Parvex"));
    EXPECT_EQ(window.size(), QSize(458, 427));
    // With no stored left or top, the window is centred.
    EXPECT_EQ(window.pos(), centred(window));
    // ToolbarStyle is a static member, so it holds whatever the last window read or chose, not
    // something tied to this window.
    EXPECT_EQ(TF_Main::ToolbarStyle, 1);
    EXPECT_EQ(window.tbMain->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_TRUE(window.P_PicText->isChecked());
    EXPECT_FALSE(window.TB_Print->icon().isNull());
    EXPECT_EQ(window.L_Owner->text(), QString());
    EXPECT_EQ(window.LabelsPerPage, 6);
    // A missing default reads as 0, which ticks its box; the supplied settings keep "Print HAWB
    // labels" clear, as designed.
    EXPECT_TRUE(window.CB_Cons->isChecked());
    EXPECT_TRUE(window.C_Counted->isChecked());
    EXPECT_FALSE(window.CB_HAWB->isChecked());
    // The nine leftover rows are replaced by exactly LabelsPerPage empty rows, numbered 1 to 6 in
    // REORDER, and groupdata is emptied.
    EXPECT_EQ(count(QStringLiteral("select count(*) from labels")), 6);
    EXPECT_EQ(count(QStringLiteral("select count(*) from labels where ifnull(AWB,'') = '' and REORDER between 1 and 6")), 6);
    EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata")), 0);
    EXPECT_FALSE(window.sbtnUp->icon().isNull());
    EXPECT_FALSE(window.sbtnDown->icon().isNull());
    EXPECT_FALSE(window.windowIcon().isNull());
    // Check-digit checking of the AWB field starts off.
    EXPECT_FALSE(window.E_AWB->CheckCheckDigit());
}

// Checks each toolbar button's caption, hint, order, width and accelerator.
TEST_F(MainWindowTest, TheToolbarButtons)
{
    TF_Main window;
    struct Case {
        QAction* button;
        const char* caption;
        const char* hint;
    };
    // The cases are listed in toolbar order, so their positions in the toolbar's action list must
    // strictly increase.
    const Case cases[] = {
        {window.TB_NewSession, "&New", "Clear all labels."},
        {window.TB_Recent, "&Labels", "Recently entered labels."},
        {window.TB_Print, "&Print", "Print entered labels"},
        {window.TB_Options, "&Settings", "Customize the application."},
        {window.TB_Help, "&Help", "Contents of the help."},
        {window.TB_Exit, "&Exit", "Exit application."},
    };
    // indexOf returns -1 for an action that is not on the toolbar, which fails the greater-than
    // check against the previous index.
    const QList<QAction*> actions = window.tbMain->actions();
    int previous = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.button->text(), QLatin1String(c.caption));
        EXPECT_EQ(c.button->toolTip(), QLatin1String(c.hint));
        EXPECT_GT(actions.indexOf(c.button), previous);
        previous = actions.indexOf(c.button);
        EXPECT_GE(window.tbMain->widgetForAction(c.button)->minimumWidth(), 49);
        // The shortcut is the mnemonic of the caption: "&Exit" gives Alt+E.
        EXPECT_EQ(c.button->shortcut(), QKeySequence::mnemonic(QLatin1String(c.caption)));
    }
    // Alt and the caption's letter press the button, with the focus in an entry field.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int exits = 0;
    QObject::connect(window.TB_Exit, &QAction::triggered, [&] { ++exits; });
    // The key goes to whichever widget has the focus, so the accelerator must work from an entry
    // field, not only from the toolbar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(exits, 1);
    // The action just before Exit in the list must be a separator.
    EXPECT_TRUE(actions.at(actions.indexOf(window.TB_Exit) - 1)->isSeparator());
    EXPECT_EQ(window.TB_Recent->menu(), window.P_Labels);
    // The Labels button drops down P_Labels, which holds exactly these two items in this order.
    EXPECT_EQ(window.P_Labels->actions(), (QList<QAction*>{window.NewSessionItem, window.N1}));
    // A disabled button shows the picture drawn for it, not the enabled one greyed by the style.
    EXPECT_EQ(window.TB_Print->icon().pixmap(QSize(20, 20), QIcon::Disabled).toImage(),
              window.imlToolbarDisabled.at(2).toImage());
}

// Each case stores a few settings and checks how a freshly prepared window applies them.
TEST_F(MainWindowTest, StoredSettingsArePutIntoEffect)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Value>> settings;
        int toolbarStyle;
        int labelsPerPage;
        bool cons, counted, hawb;
    };
    // Style values outside 1 to 3 fall back to style 1. In the 0/1/2 box defaults, 2 leaves a box
    // as designed, and the HAWB box is designed clear.
    const Case cases[] = {
        {"an unknown toolbar style gives picture and text", {{"MenuButtonsStyle", Value(7)}}, 1, 6, true, true, true},
        {"picture only", {{"MenuButtonsStyle", Value(2)}}, 2, 6, true, true, true},
        {"text only", {{"MenuButtonsStyle", Value(3)}}, 3, 6, true, true, true},
        {"five labels a page work as six", {{"LabelsPerPage", Value(5)}}, 1, 6, true, true, true},
        {"four labels a page", {{"LabelsPerPage", Value(4)}}, 1, 4, true, true, true},
        {"1 clears a box, 0 ticks it", {{"ConsDef", Value(1)}, {"NumdDef", Value(0)}, {"LabelHAWBDef", Value(1)}}, 1, 6, false, true, false},
        {"2 (greyed) leaves the boxes as designed", {{"ConsDef", Value(2)}, {"NumdDef", Value(2)}, {"LabelHAWBDef", Value(2)}}, 1, 6, true, true, false},
    };
    // Indexed by toolbarStyle - 1: style 1 is text under icon, 2 is icon only, 3 is text only.
    const Qt::ToolButtonStyle buttonStyles[] = {Qt::ToolButtonTextUnderIcon, Qt::ToolButtonIconOnly, Qt::ToolButtonTextOnly};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes every key the cases use, so a case never inherits what the previous case stored.
        db_.ExecuteDirect(QStringLiteral("delete from config where cMegNev in ('MENUBUTTONSSTYLE','LABELSPERPAGE','CONSDEF','NUMDDEF','LABELHAWBDEF')"));
        for (const auto& [key, value] : c.settings)
            store(key, value);
        TF_Main window;
        window.InitMainForm();
        EXPECT_EQ(TF_Main::ToolbarStyle, c.toolbarStyle);
        EXPECT_EQ(window.tbMain->toolButtonStyle(), buttonStyles[c.toolbarStyle - 1]);
        QAction* const items[] = {window.P_PicText, window.P_PicOnly, window.P_TextOnly};
        EXPECT_TRUE(items[c.toolbarStyle - 1]->isChecked());
        // Only the text-only style leaves the buttons without icons.
        EXPECT_EQ(window.TB_Help->icon().isNull(), c.toolbarStyle == 3);
        EXPECT_EQ(window.LabelsPerPage, c.labelsPerPage);
        // Preparation builds exactly one labels row per slot of a page.
        EXPECT_EQ(count(QStringLiteral("select count(*) from labels")), c.labelsPerPage);
        EXPECT_EQ(window.CB_Cons->isChecked(), c.cons);
        EXPECT_EQ(window.C_Counted->isChecked(), c.counted);
        EXPECT_EQ(window.CB_HAWB->isChecked(), c.hawb);
    }
}

// The owner line is read at creation; a setting that is not a number throws at creation or at
// preparation, depending on where it is read.
TEST_F(MainWindowTest, OwnerLineAndUnreadableSettings)
{
    store("Owner", Value(QStringLiteral("Kovács Cargo Kft.")));
    {
        TF_Main window;
        EXPECT_EQ(window.L_Owner->text(), QStringLiteral("Kovács Cargo Kft."));
    }
    // A setting that is no number ends the creation or the preparation with the conversion error.
    store("MenuButtonsStyle", Value(QStringLiteral("wide")));
    // The toolbar style is read in the constructor, so its bad value fails the creation itself.
    // The left position is read only by InitMainForm.
    EXPECT_THROW(TF_Main{}, platform::EConvertError);
    store("MenuButtonsStyle", Value(1));
    store("MainFormLeft", Value(QStringLiteral("left")));
    TF_Main window;
    EXPECT_THROW(window.InitMainForm(), platform::EConvertError);
}

// The stored position is clamped so that the whole frame stays on the primary screen.
TEST_F(MainWindowTest, TheStoredPositionIsKeptOnThePrimaryScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    TF_Main probe;
    const QPoint centre = centred(probe);
    // The frame size, not the client size, sets the limits: with a 1920-pixel screen and a
    // 460-pixel frame, a left of 5000 becomes 1460.
    const QSize size = probe.frameGeometry().size();
    struct Case {
        const char* name;
        std::optional<int> left, top;
        QPoint expected;
    };
    const Case cases[] = {
        {"nothing stored: centred", {}, {}, centre},
        {"stored within the screen", 20, 30, {20, 30}},
        {"far right: the right edge at the screen's", 5000, 10, {screen.width() - size.width(), 10}},
        {"left of the screen", -300, 10, {0, 10}},
        {"only the top stored: centred left", {}, 40, {centre.x(), 40}},
        {"below the screen: the bottom edge at the screen's", 10, 5000, {10, screen.height() - size.height()}},
        {"above the screen", 10, -50, {10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both keys, so each case starts from exactly the values it stores.
        db_.ExecuteDirect(QStringLiteral("delete from config where cMegNev in ('MAINFORMLEFT','MAINFORMTOP')"));
        if (c.left)
            store("MainFormLeft", Value(*c.left));
        if (c.top)
            store("MainFormTop", Value(*c.top));
        TF_Main window;
        window.InitMainForm();
        EXPECT_EQ(window.pos(), c.expected);
    }
}

TEST_F(MainWindowTest, ClosingStoresThePositionAndTheToolbarStyle)
{
    // Style 7 is unknown, so the window uses style 1, and closing writes back "1" rather than the
    // 7 it read.
    store("MenuButtonsStyle", Value(7));
    {
        TF_Main window;
        window.InitMainForm();
        window.move(33, 44);
        int closed = 0;
        QObject::connect(&window, &TF_Main::Closed, [&] { ++closed; });
        // close() returns true when the close is accepted, and the Closed signal fires exactly
        // once.
        EXPECT_TRUE(window.close());
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(stored("MainFormLeft"), QStringLiteral("33"));
        EXPECT_EQ(stored("MainFormTop"), QStringLiteral("44"));
        EXPECT_EQ(stored("MenuButtonsStyle"), QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("Text Only chosen and closed: the next window starts with captions only");
        TF_Main window;
        // Choosing a style changes the toolbar at once, but the setting is written only on close.
        window.P_TextOnly->trigger();
        EXPECT_EQ(window.tbMain->toolButtonStyle(), Qt::ToolButtonTextOnly);
        EXPECT_EQ(stored("MenuButtonsStyle"), QStringLiteral("1"));  // not before the close
        EXPECT_TRUE(window.close());
        EXPECT_EQ(stored("MenuButtonsStyle"), QStringLiteral("3"));
        // The new window shows the stored style right after construction, without InitMainForm.
        TF_Main next;
        EXPECT_EQ(next.tbMain->toolButtonStyle(), Qt::ToolButtonTextOnly);
        EXPECT_TRUE(next.P_TextOnly->isChecked());
    }
    // Neither close showed a box.
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(MainWindowTest, WithoutSavingWindowSettingsClosingWritesNothing)
{
    store("SaveWindowsSettings", Value(false));
    TF_Main window;
    // With saving off, neither a style change nor a move reaches the config table: the rows stay
    // absent, not merely unchanged.
    window.P_PicOnlyClick();
    window.move(12, 13);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(stored("MainFormLeft"), std::nullopt);
    EXPECT_EQ(stored("MainFormTop"), std::nullopt);
    EXPECT_EQ(stored("MenuButtonsStyle"), std::nullopt);
}

// The store is read-only: the close is refused with the error box, nothing is half stored, and
// the window carries on until a close can store.
TEST_F(MainWindowTest, AFailedStoreKeepsTheWindowOpen)
{
    // Needs a shown window, so that a refused close can be seen in isVisible.
    TF_Main window;
    window.show();
    window.move(50, 60);
    int closed = 0;
    QObject::connect(&window, &TF_Main::Closed, [&] { ++closed; });
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 1"));
    window.TB_Exit->trigger();
    // The refused close leaves the window visible and Closed not emitted.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed, 0);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(boxes_.boxes()[0].text.contains(QStringLiteral("readonly"))) << boxes_.boxes()[0].text.toStdString();
    // Writes are allowed again; no partial write of the position happened under the failure.
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 0"));
    EXPECT_EQ(stored("MainFormLeft"), std::nullopt);

    // The second Exit can store, so the window closes and the stored left matches its current x.
    window.TB_Exit->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(stored("MainFormLeft"), QString::number(window.x()));
}

// A print whose numbering cannot be stored shows the error box; the window and its toolbar carry on.
TEST_F(MainWindowTest, AFailedPrintShowsItsBoxAndTheToolbarComesBack)
{
    TF_Main window;
    window.InitMainForm();
    // Gives slot 1 an AWB and group 1, so the print has a label whose numbering it must store.
    db_.ExecSQL(QStringLiteral("update labels set AWB='125-12345675', LabGroup=1 where REORDER=1"), {});
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 1"));
    window.TB_Print->trigger();
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 0"));
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(boxes_.boxes()[0].text.contains(QStringLiteral("readonly"))) << boxes_.boxes()[0].text.toStdString();
    // After the failure the toolbar is enabled again, so the operator can go on.
    EXPECT_TRUE(window.tbMain->isEnabled());
}

TEST_F(MainWindowTest, EachFieldShowsItsPromptWhenEntered)
{
    TF_Main window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct Case {
        QWidget* field;
        ResStringId prompt;
    };
    const Case cases[] = {
        {window.E_AWB, SEnterAwbNumber},
        {window.E_Destination, SEnterDestinationCode},
        {window.E_TotalPcs, SEnterTotalPieces},
        {window.E_FTrPnt, SEnterFirstTransferCode},
        {window.E_HAWB, SEnterHawbNumber},
        {window.E_HAWBPcs, SEnterHawbPieces},
        {window.E_PrintCount, SEnterLabelCount},
        {window.E_StartCount, SEnterFirstLabelNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        // A tab focus reason, as when tabbing; processEvents delivers the focus events that set
        // the prompt.
        c.field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.StatusPanels[0]->text(), ResStr(c.prompt));
    }
    // A field without a prompt leaves the last one standing.
    window.C_Counted->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.StatusPanels[0]->text(), ResStr(SEnterFirstLabelNumber));
}

TEST_F(MainWindowTest, TheStatusBarAndItsClock)
{
    TF_Main window;
    // Panel 0 takes the designed window width of 458 less 250, that is 208 px; panels 1 and 2 have
    // fixed widths.
    EXPECT_EQ(window.StatusPanels[0]->width(), 458 - 250);
    EXPECT_EQ(window.StatusPanels[1]->width(), 160);
    EXPECT_EQ(window.StatusPanels[2]->width(), 50);
    EXPECT_EQ(window.StatusPanels[2]->text(), QStringLiteral("Orvane  "));
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 1000);
    // The clock panel stays empty until the first timer tick.
    EXPECT_EQ(window.StatusPanels[1]->text(), QString());
    // The clock shows within a second of the window's start: today's date in the system's long or
    // short format, two blanks and the time, whole in the panel and without the time zone.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.StatusPanels[1]->text().isEmpty(); }, 2500));
    const QLabel& clock = *window.StatusPanels[1];
    const QString shown = clock.text();
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    // The pixel width of the text must not exceed the panel's contents rect, so nothing is
    // clipped.
    EXPECT_LE(clock.fontMetrics().horizontalAdvance(shown), clock.contentsRect().width()) << shown.toStdString();
    // The date is everything before the first two-blank separator.
    const QString date = shown.section(QStringLiteral("  "), 0, 0);
    EXPECT_TRUE(date == locale.toString(now.date(), QLocale::LongFormat)
                || date == locale.toString(now.date(), QLocale::ShortFormat)) << shown.toStdString();
    // U+2026 is the ellipsis character; its presence would mean the text was elided.
    EXPECT_FALSE(shown.contains(QChar(0x2026))) << shown.toStdString();
    const QString zone = now.timeZoneAbbreviation();
    // Applies only when the system reports a zone abbreviation; an empty one cannot be searched
    // for.
    EXPECT_FALSE(!zone.isEmpty() && shown.contains(zone)) << shown.toStdString();
    EXPECT_TRUE(window.Timer1->isActive());

    // The long date where the room allows it, else the short one; the text is never cut.
    const QDateTime at(QDate(2026, 3, 5), QTime(22, 27, 3));
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    struct Case {
        QLocale locale;
        int room;
        const char* text;
    };
    const Case cases[] = {
        {us, 400, "Thursday, March 5, 2026  10:27:03 PM"},
        {us, 160, "3/5/26  10:27:03 PM"},
        {us, 40, "3/5/26  10:27:03 PM"},
        {de, 400, "Donnerstag, 5. März 2026  22:27:03"},
        {de, 160, "05.03.26  22:27:03"},
        // The zone in brackets, after a comma and in front of the time goes with its punctuation.
        {QLocale(QLocale::Catalan, QLocale::Spain), 400, "dijous, 5 de març de 2026  22:27:03"},
        {QLocale(QLocale::Albanian, QLocale::Albania), 400, "e enjte, 5 mars 2026  10:27:03 E PASDITES"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::HongKong), 400,
         "2026年3月5日星期四  下午10:27:03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " in " + std::to_string(c.room) + " px");
        // clockText is called directly with the panel's font and a given room in pixels, so the
        // choice of form is tested apart from the panel's width.
        EXPECT_EQ(clockText(at, c.locale, clock.fontMetrics(), c.room), QString::fromUtf8(c.text));
    }
}

// Receives the addresses that the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The URLs received, in the order they were opened.
    QList<QUrl> opened;
public slots:
    // Registered by its name "open" through QDesktopServices, so it has to be a slot.
    void open(const QUrl& url) { opened << url; }
};

TEST_F(MainWindowTest, HelpOpensTheDocumentInTheHostFolderAtItsContents)
{
    UrlCatcher catcher;
    // Routes file URLs to the catcher instead of the platform. The handler is removed right after
    // the trigger, so later tests get the default behaviour.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    TF_Main window;
    window.TB_Help->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.opened.size(), 1);
    // The document lies in the host folder, and the URL's fragment selects the contents anchor.
    EXPECT_EQ(catcher.opened[0].toLocalFile(), hostFolder() + QStringLiteral("Parvex.html"));
    EXPECT_EQ(catcher.opened[0].fragment(), QStringLiteral("contents"));
    EXPECT_TRUE(boxes_.boxes().empty());

    // The build puts the document into the host folder, with the place the button opens.
    QFile help(testHostDir() + QStringLiteral("Parvex.html"));
    // The anchor that the fragment names must exist in the built document.
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    EXPECT_TRUE(help.readAll().contains("id=\"contents\""));
}

// The test platform has no desktop services: without a handler of the program's own, nothing
// opens the help page, and the window says so, naming the file.
TEST_F(MainWindowTest, HelpThatNothingCanOpenIsReportedWithItsFile)
{
    // The test depends on the offscreen platform, where no program opens the page.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    TF_Main window;
    window.TB_Help->trigger();
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Warning);
    // The message and the file path are separated by two carriage returns.
    EXPECT_EQ(boxes_.boxes()[0].text,
              QStringLiteral("The help cannot be shown: no program on this computer opens help pages.\r\r")
                  + hostFolder() + QStringLiteral("Parvex.html"));
}

// The plain window refuses the edition's field operations. While it lives, it is the window those
// operations are looked up on.
TEST_F(MainWindowTest, TheEditionsOperationsAreNotThePlainWindows)
{
    // Held in a unique_ptr so it can be destroyed in the middle of the test and the lookup checked
    // afterwards.
    auto window = std::make_unique<TF_Main>();
    EXPECT_THROW(window->SetOmbrelFields(QString(), QString(), -1), platform::EAbstractError);
    EXPECT_THROW(window->EnableOmbrelFields(true), platform::EAbstractError);
    EXPECT_EQ(ombrelFieldsWindow(), window.get());
    // Reached through the registered pointer, so the call goes to the plain window, which throws.
    EXPECT_THROW(ombrelFieldsWindow()->StoreOmbrelFields(db_.qryLabels), platform::EAbstractError);
    window.reset();
    // Destroying the window clears the registration.
    EXPECT_EQ(ombrelFieldsWindow(), nullptr);
}

TEST_F(MainWindowTest, TheWindowSpeaksTheChosenLanguage)
{
    struct Case {
        const char* code;
        const char* print;
        const char* caption;
        const char* prompt;  // of the AWB field, from the message texts
    };
    const Case cases[] = {
        {"DEU", "Dr&ucken", "Luftfrachtbriefnummer:", nullptr},
        {"HUN", "&Nyomtatás", "Légifuvarlevél száma:", nullptr},
        {"DLL", "&Print", "Air-waybill Number:", "Enter Air Waybill Number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The language is loaded before the window is created, so the window's captions are built
        // in it.
        ASSERT_TRUE(LoadLanguage(QLatin1String(c.code)));
        TF_Main window;
        EXPECT_EQ(window.TB_Print->text(), QString::fromUtf8(c.print));
        QStringList captions;
        for (const QLabel* label : window.Panel3->findChildren<QLabel*>())
            captions << label->text();
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c.caption))) << captions.join(QLatin1Char('|')).toStdString();
        // Only the DLL case has a known prompt text; for the others the prompt only has to differ
        // from the English one.
        if (c.prompt)
            EXPECT_EQ(ResStr(SEnterAwbNumber), QLatin1String(c.prompt));
        else
            EXPECT_NE(ResStr(SEnterAwbNumber), QStringLiteral("Enter Air Waybill Number."));

        // Every accelerator presses one thing only: two captions with the same letter would
        // leave Alt and that letter doing nothing.
        QStringList captionsWithKeys;
        for (const QAction* action : window.tbMain->actions())
            captionsWithKeys << action->text();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            captionsWithKeys << button->text();
        QMap<QString, QString> byKey;
        for (const QString& text : captionsWithKeys) {
            // The mnemonic of a caption is Alt plus the letter after '&', or empty when there is
            // no '&'. A key already in the map means two captions share the accelerator.
            const QString key = QKeySequence::mnemonic(text).toString();
            if (key.isEmpty())
                continue;
            EXPECT_FALSE(byKey.contains(key)) << key.toStdString() << ": " << byKey.value(key).toStdString() << " and " << text.toStdString();
            byKey.insert(key, text);
        }
        // For example, a caption "&Xyz" yields the key "Alt+X"; the Add button's key must be one
        // of those collected.
        EXPECT_TRUE(byKey.contains(QStringLiteral("Alt+") + QString(window.B_Add->text().at(window.B_Add->text().indexOf(u'&') + 1)).toUpper()));
    }
}

// The city codes and the pieces are framed as the AWB field is, so that an empty one stands out
// from the panel; under the mouse their text takes the window-text colour.
TEST_F(MainWindowTest, TheCityCodeAndPiecesFieldsAreFramed)
{
    TF_Main window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The panel is grabbed once after it is exposed, and every field's edge pixels are read from
    // that image.
    const QImage panel = window.Panel3->grab().toImage();
    const QColor around = window.Panel3->palette().color(QPalette::Window);
    const TCustomAEdit* fields[] = {window.E_Destination, window.E_FTrPnt, window.E_TotalPcs, window.E_HAWBPcs};
    for (const TCustomAEdit* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->BorderStyle(), cbsSingle);
        // The focused text colour is the palette's window-text colour.
        EXPECT_EQ(field->FocusedColor().rgb(), field->palette().color(QPalette::WindowText).rgb());
        const QColor inside = field->palette().color(QPalette::Base);
        const QRect r = field->geometry();
        // The midpoints of the four edges of the field's geometry, read from the panel's grab.
        for (const QPoint edge : {QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()),
                                  QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom())}) {
            const QRgb shown = panel.pixel(edge);
            // An edge pixel unlike both the panel background and the field's base colour shows
            // that a frame is drawn there.
            EXPECT_NE(shown, around.rgb()) << "at " << edge.x() << "," << edge.y();
            EXPECT_NE(shown, inside.rgb()) << "at " << edge.x() << "," << edge.y();
        }
    }
}

} // namespace

#include "MainWindowTest.moc"
