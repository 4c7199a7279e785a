// Opens the settings dialog in its real modal run, on fresh copies of the supplied database in a
// temporary data folder, over a stand-in for the main window (six labels a page), in the Ombrel
// edition so that every page shows. Run it to try the dialog by hand; with --screenshot FILE it
// saves what the display shows of the page chosen with --page (0 General, 1 Printer, 2 Layout,
// 3 Data, 4 Ombrel options) and closes the dialog.
#include "DemoFolders.h"

#include "app/Options.h"
#include "app/OptionsHost.h"
#include "platform/Exception.h"
#include "store/Translations.h"
#include "store/udmDB.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

const QString SuppliedHost = QStringLiteral(PARVEX_DEMO_HOST_DIR);

class DemoMainWindow : public OptionsHost {
public:
    QWidget* OptionsOwner() override { return nullptr; }
    int LabelsPerPage() const override { return labelsPerPage_; }
    void SetLabelsPerPage(int n) override { labelsPerPage_ = n; }
    QString OwnerCaption() const override { return owner_; }
    void SetOwnerCaption(const QString& caption) override { owner_ = caption; }
    void FocusAWB() override {}
    void OptionsChanged() override {}

private:
    int labelsPerPage_ = 6;
    QString owner_ = QStringLiteral("Cargo Hub Kft.");
};

// Saves the dialog's page once the display shows it, then presses Esc in it.
void shootWhenShown(const QString& file, int page, bool& saved)
{
    QTimer::singleShot(50, [file, page, &saved] {
        auto* dialog = qobject_cast<TF_Options*>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog)) {
            shootWhenShown(file, page, saved);
            return;
        }
        dialog->PageControl1->setCurrentIndex(page);
        QTest::qWait(300);  // let the display catch up with the last paint
        const QRect area = dialog->frameGeometry();
        const QPixmap shot = dialog->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        saved = !shot.isNull() && shot.save(file);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("HUN, DLL or DEU."), QStringLiteral("code"));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The page to shoot, 0 to 4."), QStringLiteral("index"), QStringLiteral("0"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save the dialog to <file> and close it."),
                                        QStringLiteral("file"));
    options.addOptions({language, page, screenshot});
    options.process(app);

    QTemporaryDir settings;
    const DemoFolders folders(SuppliedHost);
    const QTemporaryDir& host = folders.host;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    TdmDB db;
    dmDB = &db;
    bool saved = false;
    try {
        db.OpenDatabase(host.path());
        if (options.isSet(language)) {
            const int index = options.value(language) == QLatin1String("HUN") ? 1 : options.value(language) == QLatin1String("DEU") ? 3 : 2;
            db.SetLanguage(index);
            LoadLanguage(options.value(language));
        }
        db.WriteConfig(QStringLiteral("OmbrelMod"), Value(true));
        db.WriteConfig(QStringLiteral("SelectedPrinter"), Value("Label printer (Hall A)"));
        db.WriteConfig(QStringLiteral("SelectedBinName"), Value("Upper Tray"));
        db.WriteConfig(QStringLiteral("LogoFileName"), Value("/srv/labels/company-logo.bmp"));
        db.WriteConfig(QStringLiteral("NumdDef"), Value(2));
        db.OpenDatabase(host.path());
        if (options.isSet(screenshot))
            shootWhenShown(options.value(screenshot), options.value(page).toInt(), saved);
        DemoMainWindow mainWindow;
        TF_Options::Execute(mainWindow);
    } catch (const platform::Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    dmDB = nullptr;
    if (options.isSet(screenshot) && !saved) {
        std::fprintf(stderr, "options_demo: cannot save %s\n", qPrintable(options.value(screenshot)));
        return 1;
    }
    return 0;
}
