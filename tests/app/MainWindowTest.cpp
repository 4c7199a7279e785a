// The operator main window: its creation and preparation from the stored settings, its toolbar
// styles, its position on the screen, its close with the settings it stores (and a store that
// fails), its status bar and its help.
#include "app/Main.h"

#include "MainWindowFixture.h"

#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "platform/Exception.h"
#include "store/Translations.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"
#include "support/Recorders.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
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

class MainWindowTest : public MainWindowFixture {
protected:
    // The stored text of a setting; nothing when it was never stored.
    std::optional<QString> stored(const char* key)
    {
        const Value value = db_.QueryScalarDef(QStringLiteral("select cValue from config where cMegNev = :n"),
                                               {Value(QString::fromLatin1(key).toUpper())}, Value());
        return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
    }
    static QPoint centred(const TF_Main& window)
    {
        return QGuiApplication::primaryScreen()->availableGeometry().center() - window.rect().center();
    }
};

TEST_F(MainWindowTest, WithoutStoredSettingsTheWindowIsAsDesigned)
{
    // What an earlier run left behind goes.
    db_.AddEmptyLabels(9);
    db_.ExecuteDirect(QStringLiteral("insert into groupdata (gdAzon, gdCount, gdStart) values (1, 9, 1)"));

    TF_Main window;
    EXPECT_EQ(window.Position, 0);
    EXPECT_EQ(window.CurrentGroup, 0);
    EXPECT_EQ(window.LabelsPerPage, 0);
    window.InitMainForm();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvane Parvex"));
    EXPECT_EQ(window.size(), QSize(458, 427));
    EXPECT_EQ(window.pos(), centred(window));
    EXPECT_EQ(TF_Main::ToolbarStyle, 1);
    EXPECT_EQ(window.tbMain->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_TRUE(window.P_PicText->isChecked());
    EXPECT_FALSE(window.TB_Print->icon().isNull());
    EXPECT_EQ(window.L_Owner->text(), QString());
    EXPECT_EQ(window.LabelsPerPage, 6);
    // A missing default reads as 0, which ticks its box: HAWB labels too.
    EXPECT_TRUE(window.CB_Cons->isChecked());
    EXPECT_TRUE(window.C_Counted->isChecked());
    EXPECT_TRUE(window.CB_HAWB->isChecked());
    EXPECT_EQ(count(QStringLiteral("select count(*) from labels")), 6);
    EXPECT_EQ(count(QStringLiteral("select count(*) from labels where ifnull(AWB,'') = '' and REORDER between 1 and 6")), 6);
    EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata")), 0);
    EXPECT_FALSE(window.sbtnUp->icon().isNull());
    EXPECT_FALSE(window.sbtnDown->icon().isNull());
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(window.E_AWB->CheckCheckDigit());
}

TEST_F(MainWindowTest, TheToolbarButtons)
{
    TF_Main window;
    struct Case {
        QAction* button;
        const char* caption;
        const char* hint;
    };
    const Case cases[] = {
        {window.TB_NewSession, "&New", "Clear all labels."},
        {window.TB_Recent, "&Labels", "Recently entered labels."},
        {window.TB_Print, "&Print", "Print entered labels"},
        {window.TB_Options, "&Settings", "Customize the application."},
        {window.TB_Help, "&Help", "Contents of the help."},
        {window.TB_Exit, "&Exit", "Exit application."},
    };
    const QList<QAction*> actions = window.tbMain->actions();
    int previous = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.button->text(), QLatin1String(c.caption));
        EXPECT_EQ(c.button->toolTip(), QLatin1String(c.hint));
        EXPECT_GT(actions.indexOf(c.button), previous);
        previous = actions.indexOf(c.button);
        EXPECT_GE(window.tbMain->widgetForAction(c.button)->minimumWidth(), 49);
        EXPECT_EQ(c.button->shortcut(), QKeySequence::mnemonic(QLatin1String(c.caption)));
    }
    // Alt and the caption's letter press the button, with the focus in an entry field.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int exits = 0;
    QObject::connect(window.TB_Exit, &QAction::triggered, [&] { ++exits; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(actions.at(actions.indexOf(window.TB_Exit) - 1)->isSeparator());
    EXPECT_EQ(window.TB_Recent->menu(), window.P_Labels);
    EXPECT_EQ(window.P_Labels->actions(), (QList<QAction*>{window.NewSessionItem, window.N1}));
    // A disabled button shows the picture drawn for it, not the enabled one greyed by the style.
    EXPECT_EQ(window.TB_Print->icon().pixmap(QSize(20, 20), QIcon::Disabled).toImage(),
              window.imlToolbarDisabled.at(2).toImage());
}

TEST_F(MainWindowTest, StoredSettingsArePutIntoEffect)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Value>> settings;
        int toolbarStyle;
        int labelsPerPage;
        bool cons, counted, hawb;
    };
    const Case cases[] = {
        {"an unknown toolbar style gives picture and text", {{"MenuButtonsStyle", Value(7)}}, 1, 6, true, true, true},
        {"picture only", {{"MenuButtonsStyle", Value(2)}}, 2, 6, true, true, true},
        {"text only", {{"MenuButtonsStyle", Value(3)}}, 3, 6, true, true, true},
        {"five labels a page work as six", {{"LabelsPerPage", Value(5)}}, 1, 6, true, true, true},
        {"four labels a page", {{"LabelsPerPage", Value(4)}}, 1, 4, true, true, true},
        {"1 clears a box, 0 ticks it", {{"ConsDef", Value(1)}, {"NumdDef", Value(0)}, {"LabelHAWBDef", Value(1)}}, 1, 6, false, true, false},
        {"2 (greyed) leaves the boxes as designed", {{"ConsDef", Value(2)}, {"NumdDef", Value(2)}, {"LabelHAWBDef", Value(2)}}, 1, 6, true, true, false},
    };
    const Qt::ToolButtonStyle buttonStyles[] = {Qt::ToolButtonTextUnderIcon, Qt::ToolButtonIconOnly, Qt::ToolButtonTextOnly};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db_.ExecuteDirect(QStringLiteral("delete from config where cMegNev in ('MENUBUTTONSSTYLE','LABELSPERPAGE','CONSDEF','NUMDDEF','LABELHAWBDEF')"));
        for (const auto& [key, value] : c.settings)
            store(key, value);
        TF_Main window;
        window.InitMainForm();
        EXPECT_EQ(TF_Main::ToolbarStyle, c.toolbarStyle);
        EXPECT_EQ(window.tbMain->toolButtonStyle(), buttonStyles[c.toolbarStyle - 1]);
        QAction* const items[] = {window.P_PicText, window.P_PicOnly, window.P_TextOnly};
        EXPECT_TRUE(items[c.toolbarStyle - 1]->isChecked());
        EXPECT_EQ(window.TB_Help->icon().isNull(), c.toolbarStyle == 3);
        EXPECT_EQ(window.LabelsPerPage, c.labelsPerPage);
        EXPECT_EQ(count(QStringLiteral("select count(*) from labels")), c.labelsPerPage);
        EXPECT_EQ(window.CB_Cons->isChecked(), c.cons);
        EXPECT_EQ(window.C_Counted->isChecked(), c.counted);
        EXPECT_EQ(window.CB_HAWB->isChecked(), c.hawb);
    }
}

TEST_F(MainWindowTest, OwnerLineAndUnreadableSettings)
{
    store("Owner", Value(QStringLiteral("Kovács Cargo Kft.")));
    {
        TF_Main window;
        EXPECT_EQ(window.L_Owner->text(), QStringLiteral("Kovács Cargo Kft."));
    }
    // A setting that is no number ends the creation or the preparation with the conversion error.
    store("MenuButtonsStyle", Value(QStringLiteral("wide")));
    EXPECT_THROW(TF_Main{}, platform::EConvertError);
    store("MenuButtonsStyle", Value(1));
    store("MainFormLeft", Value(QStringLiteral("left")));
    TF_Main window;
    EXPECT_THROW(window.InitMainForm(), platform::EConvertError);
}

TEST_F(MainWindowTest, TheStoredPositionIsKeptOnThePrimaryScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    TF_Main probe;
    const QPoint centre = centred(probe);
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
    store("MenuButtonsStyle", Value(7));
    {
        TF_Main window;
        window.InitMainForm();
        window.move(33, 44);
        int closed = 0;
        QObject::connect(&window, &TF_Main::Closed, [&] { ++closed; });
        EXPECT_TRUE(window.close());
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(stored("MainFormLeft"), QStringLiteral("33"));
        EXPECT_EQ(stored("MainFormTop"), QStringLiteral("44"));
        EXPECT_EQ(stored("MenuButtonsStyle"), QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("Text Only chosen and closed: the next window starts with captions only");
        TF_Main window;
        window.P_TextOnly->trigger();
        EXPECT_EQ(window.tbMain->toolButtonStyle(), Qt::ToolButtonTextOnly);
        EXPECT_EQ(stored("MenuButtonsStyle"), QStringLiteral("1"));  // not before the close
        EXPECT_TRUE(window.close());
        EXPECT_EQ(stored("MenuButtonsStyle"), QStringLiteral("3"));
        TF_Main next;
        EXPECT_EQ(next.tbMain->toolButtonStyle(), Qt::ToolButtonTextOnly);
        EXPECT_TRUE(next.P_TextOnly->isChecked());
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(MainWindowTest, WithoutSavingWindowSettingsClosingWritesNothing)
{
    store("SaveWindowsSettings", Value(false));
    TF_Main window;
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
    TF_Main window;
    window.show();
    window.move(50, 60);
    int closed = 0;
    QObject::connect(&window, &TF_Main::Closed, [&] { ++closed; });
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 1"));
    window.TB_Exit->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed, 0);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(boxes_.boxes()[0].text.contains(QStringLiteral("readonly"))) << boxes_.boxes()[0].text.toStdString();
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 0"));
    EXPECT_EQ(stored("MainFormLeft"), std::nullopt);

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
    db_.ExecSQL(QStringLiteral("update labels set AWB='125-12345675', LabGroup=1 where REORDER=1"), {});
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 1"));
    window.TB_Print->trigger();
    db_.ExecuteDirect(QStringLiteral("PRAGMA query_only = 0"));
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(boxes_.boxes()[0].text.contains(QStringLiteral("readonly"))) << boxes_.boxes()[0].text.toStdString();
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
    EXPECT_EQ(window.StatusPanels[0]->width(), 458 - 250);
    EXPECT_EQ(window.StatusPanels[1]->width(), 160);
    EXPECT_EQ(window.StatusPanels[2]->width(), 50);
    EXPECT_EQ(window.StatusPanels[2]->text(), QStringLiteral("Orvane  "));
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 1000);
    EXPECT_EQ(window.StatusPanels[1]->text(), QString());
    // The clock shows within a second of the window's start, in the system's long formats.
    QTRY_VERIFY_WITH_TIMEOUT(!window.StatusPanels[1]->text().isEmpty(), 2500);
    const QLabel& clock = *window.StatusPanels[1];
    const QString whole = clock.toolTip();
    const QLocale locale = QLocale::system();
    EXPECT_TRUE(whole.startsWith(locale.toString(QDate::currentDate(), QLocale::LongFormat) + QStringLiteral("  ")))
        << whole.toStdString();
    // What does not fit goes at the start, so that the time stays in sight.
    const QString shown = clock.text();
    EXPECT_LE(clock.fontMetrics().horizontalAdvance(shown), clock.contentsRect().width()) << shown.toStdString();
    EXPECT_TRUE(shown == whole || (shown.startsWith(QChar(0x2026)) && whole.endsWith(shown.mid(1))))
        << shown.toStdString() << " / " << whole.toStdString();
    EXPECT_TRUE(window.Timer1->isActive());
}

// Receives the addresses that the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(MainWindowTest, HelpOpensTheDocumentInTheHostFolderAtItsContents)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    TF_Main window;
    window.TB_Help->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toLocalFile(), hostFolder() + QStringLiteral("Parvex.html"));
    EXPECT_EQ(catcher.opened[0].fragment(), QStringLiteral("contents"));
    EXPECT_TRUE(boxes_.boxes().empty());

    // The build puts the document into the host folder, with the place the button opens.
    QFile help(testHostDir() + QStringLiteral("Parvex.html"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    EXPECT_TRUE(help.readAll().contains("id=\"contents\""));
}

TEST_F(MainWindowTest, TheEditionsOperationsAreNotThePlainWindows)
{
    auto window = std::make_unique<TF_Main>();
    EXPECT_THROW(window->SetOmbrelFields(QString(), QString(), -1), platform::EAbstractError);
    EXPECT_THROW(window->EnableOmbrelFields(true), platform::EAbstractError);
    EXPECT_EQ(ombrelFieldsWindow(), window.get());
    EXPECT_THROW(ombrelFieldsWindow()->StoreOmbrelFields(db_.qryLabels), platform::EAbstractError);
    window.reset();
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
        {"DEU", "&Drucken", "Luftfrachtbriefnummer:", nullptr},
        {"HUN", "&Nyomtatás", "Légifuvarlevél száma:", nullptr},
        {"DLL", "&Print", "Air-waybill Number:", "Enter Air Waybill Number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(LoadLanguage(QLatin1String(c.code)));
        TF_Main window;
        EXPECT_EQ(window.TB_Print->text(), QString::fromUtf8(c.print));
        QStringList captions;
        for (const QLabel* label : window.Panel3->findChildren<QLabel*>())
            captions << label->text();
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c.caption))) << captions.join(QLatin1Char('|')).toStdString();
        if (c.prompt)
            EXPECT_EQ(ResStr(SEnterAwbNumber), QLatin1String(c.prompt));
        else
            EXPECT_NE(ResStr(SEnterAwbNumber), QStringLiteral("Enter Air Waybill Number."));
    }
}

} // namespace

#include "MainWindowTest.moc"
