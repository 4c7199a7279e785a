// Opens the operator window on fresh copies of the supplied database and types three entries
// into it with the keyboard, each over what the window wrote into the AWB field and each stored
// with the accelerator of "Data Entry" (Alt+D in English): 2 labels of 125-12345675 to BUD via
// VIE with 9999 total pieces, with consolidation 2 labels of 020-12345675, then 1 label of
// 176-12345675 to FRA without, so that the first page of the sheet shows all three and the empty
// slot after them that the next entry would take. Then it
// leaves the window to the operator; with --screenshot FILE it saves what the display shows of
// the window and closes it. --language HUN, DLL or DEU chooses the window's language, the
// captions of the slots included.
#include "DemoFolders.h"

#include "app/Main.h"
#include "platform/Exception.h"
#include "store/Translations.h"
#include "store/udmDB.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>

namespace {

const QString SuppliedHost = QStringLiteral(PARVEX_DEMO_HOST_DIR);

void keys(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text, Qt::NoModifier, 20);
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key, modifiers, 20);
}

void dataEntry(TF_Main& window)
{
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::mnemonic(window.B_Add->text()));
    QTest::qWait(400);  // the button's click follows the shortcut
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("HUN, DLL or DEU."), QStringLiteral("code"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save the window to <file> and close it."),
                                        QStringLiteral("file"));
    options.addOptions({language, screenshot});
    options.process(app);
    if (options.isSet(language))
        LoadLanguage(options.value(language));

    const DemoFolders folders(SuppliedHost);
    const QTemporaryDir& host = folders.host;

    TdmDB db;
    dmDB = &db;
    int result = 0;
    try {
        db.OpenDatabase(host.path());
        db.WriteConfig(QStringLiteral("Owner"), Value(QStringLiteral("Orvane Air Cargo Handling Ltd.")));
        TF_Main window;
        window.InitMainForm();
        window.RefreshView();
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            throw platform::Exception(QStringLiteral("the window did not become active"));

        keys(QStringLiteral("12512345675"));
        key(Qt::Key_Tab);
        keys(QStringLiteral("BUD"));
        key(Qt::Key_Tab);
        keys(QStringLiteral("9999"));
        key(Qt::Key_Tab);
        keys(QStringLiteral("VIE"));
        key(Qt::Key_Tab, Qt::NoModifier, 3);
        keys(QStringLiteral("2"));
        dataEntry(window);

        keys(QStringLiteral("02012345675"));
        key(Qt::Key_Tab, Qt::NoModifier, 6);
        keys(QStringLiteral("2"));
        dataEntry(window);

        window.CB_Cons->setChecked(false);
        keys(QStringLiteral("17612345675"));
        key(Qt::Key_Tab);
        keys(QStringLiteral("FRA"));
        key(Qt::Key_Tab);
        keys(QStringLiteral("2"));
        key(Qt::Key_Tab, Qt::NoModifier, 4);
        keys(QStringLiteral("1"));
        dataEntry(window);

        if (options.isSet(screenshot)) {
            QTest::qWait(300);
            const QRect area = window.frameGeometry();
            const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            if (shot.isNull() || !shot.save(options.value(screenshot))) {
                std::fprintf(stderr, "data_entry_demo: cannot save %s\n", qPrintable(options.value(screenshot)));
                result = 1;
            }
        } else {
            window.ShowModal();
        }
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        result = 1;
    }
    dmDB = nullptr;
    return result;
}
