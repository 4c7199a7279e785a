// Opens the airline grid (or with --cities the city-code grid) in its real modal run, on fresh
// copies of the supplied database in a temporary data folder and a temporary host folder whose
// Logo/ folder holds a demo logo for Lufthansa (020) and, for American Airlines (001), a logo
// file that is no picture. Run it to try the editors by hand; with --screenshot FILE it saves
// what the display shows of the open grid, or with --edit PREFIX of the airline dialog opened on
// that airline over it, and closes everything.
#include "DemoFolders.h"

#include "app/ufrmShowDataGrid.h"
#include "platform/Exception.h"
#include "platform/db/Query.h"
#include "store/Translations.h"
#include "store/udmDB.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

const QString SuppliedHost = QStringLiteral(PARVEX_DEMO_HOST_DIR);

// A logo as an airline would send one: its name on a coloured band.
void writeDemoLogo(const QString& path)
{
    QImage logo(540, 126, QImage::Format_RGB32);
    logo.fill(QColor(5, 22, 77));
    QPainter painter(&logo);
    painter.fillRect(QRect(0, 96, 540, 30), QColor(255, 173, 0));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 48, QFont::Bold));
    painter.drawText(QRect(0, 0, 540, 96), Qt::AlignCenter, QStringLiteral("Lufthansa"));
    painter.end();
    logo.save(path, "JPG", 90);
}

QPixmap grabShown(QWidget& window)
{
    QTest::qWait(300);  // let the display catch up with the last paint
    const QRect area = window.frameGeometry();
    return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// Saves the modal window of type W once the display shows it, then presses Esc in it.
template <class W>
void shootWhenShown(const QString& file, bool& saved, const std::function<void(W&)>& before = {})
{
    QTimer::singleShot(50, [file, &saved, before] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            shootWhenShown<W>(file, saved, before);
            return;
        }
        if (before) {
            before(*window);
            return;
        }
        const QPixmap shot = grabShown(*window);
        saved = !shot.isNull() && shot.save(file);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption cities(QStringLiteral("cities"), QStringLiteral("The city codes instead of the airlines."));
    const QCommandLineOption edit(QStringLiteral("edit"), QStringLiteral("Open the airline dialog on this prefix."), QStringLiteral("prefix"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("HUN, DLL or DEU."), QStringLiteral("code"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save the open dialog to <file> and close it."),
                                        QStringLiteral("file"));
    options.addOptions({cities, edit, language, screenshot});
    options.process(app);
    if (options.isSet(language))
        LoadLanguage(options.value(language));

    const DemoFolders folders(SuppliedHost);
    const QTemporaryDir& host = folders.host;
    QDir().mkpath(host.filePath(QStringLiteral("Logo")));
    writeDemoLogo(host.filePath(QStringLiteral("Logo/lufthansa.jpg")));
    QFile broken(host.filePath(QStringLiteral("Logo/american.bmp")));
    if (broken.open(QIODevice::WriteOnly))
        broken.write("not a picture");
    broken.close();

    TdmDB db;
    dmDB = &db;
    bool saved = false;
    try {
        db.OpenDatabase(host.path());
        db.ExecSQL(QStringLiteral("update firms set ALLOGO = 'lufthansa.jpg' where PREFIX = '020'"), {});
        db.ExecSQL(QStringLiteral("update firms set ALLOGO = 'american.bmp' where PREFIX = '001'"), {});
        if (options.isSet(screenshot) && options.isSet(edit)) {
            const QString file = options.value(screenshot), prefix = options.value(edit);
            shootWhenShown<TfrmShowDataGrid>(file, saved, [file, prefix, &saved](TfrmShowDataGrid& grid) {
                grid.query().locate(QStringLiteral("PREFIX"), Value(prefix));
                shootWhenShown<QDialog>(file, saved);
                grid.findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
                QTest::keyClick(&grid, Qt::Key_Escape);
            });
        } else if (options.isSet(screenshot)) {
            shootWhenShown<TfrmShowDataGrid>(options.value(screenshot), saved);
        }
        if (options.isSet(cities))
            TfrmShowDataGrid::EditCities();
        else
            TfrmShowDataGrid::EditAirlines();
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    dmDB = nullptr;
    if (options.isSet(screenshot) && !saved) {
        std::fprintf(stderr, "editors_demo: cannot save %s\n", qPrintable(options.value(screenshot)));
        return 1;
    }
    return 0;
}
