// The settings dialog without a printer: what it shows when it opens, the bounds of its spin
// edits, the margin group swap, Cancel, the refused save, the edition page and the Data page.
#include "OptionsFixture.h"

#include "app/ufrmShowDataGrid.h"
#include "platform/Exception.h"
#include "platform/db/Query.h"
#include "store/Translations.h"
#include "store/uResourceStrings.h"
#include "support/FakePrintServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {


// Adds nothing to the fixture; it only gives these tests their own name.
class OptionsTest : public OptionsFixture {};

} // namespace

TEST_F(OptionsTest, AnEmptySettingsTableShowsTheDialogsDefaults)
{
    // With no rows, every control falls back to the dialog's built-in default.
    dmDB->ExecSQL(QStringLiteral("delete from config"), {});
    struct Case {
        int labelsPerPage;
        Margins margins;
        int labelSizeMaximum;
    };
    // The main window's labelsPerPage picks the margin group shown. Six a page shows label size 98
    // with maximum 120, four a page 146 with maximum 180, and both share margins 5, 0, 7, 5 and
    // column space 6.
    for (const Case& c : {Case{6, {5, 0, 7, 5, 98, 6}, 120}, Case{4, {5, 0, 7, 5, 146, 6}, 180}}) {
        main_.labelsPerPage = c.labelsPerPage;
        openOptions([&](TF_Options& d) {
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_General);
            // The edition page stays hidden unless the database reports OmbrelMod.
            EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Ombrel)));
            EXPECT_TRUE(d.B_English->isChecked());  // no language stored: the English spoken
            EXPECT_EQ(d.E_Owner->text(), QString());
            EXPECT_EQ(d.Cmb_LpP->currentText(), QString::number(c.labelsPerPage));
            EXPECT_EQ(d.R_4Labels->isChecked(), c.labelsPerPage == 4);
            EXPECT_EQ(d.R_6Labels->isChecked(), c.labelsPerPage == 6);
            EXPECT_EQ(shown(d), c.margins);
            EXPECT_EQ(d.E_LabelSize->maximum(), c.labelSizeMaximum);
            // An absent default key shows Checked, the opposite of a stored 1, which shows
            // Unchecked.
            for (QCheckBox* box : {d.CB_ConsDefault, d.CB_NumDefault, d.CB_HAWBDefault})
                EXPECT_EQ(box->checkState(), Qt::Checked) << box->objectName().toStdString();
            for (QCheckBox* box : {d.CB_SaveSettings, d.CB_Preview, d.CB_AirlineLogo})
                EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
            for (QCheckBox* box : {d.cbxDorvikMod, d.cbxMegjegyzes, d.cbxOptInfoFromList, d.cbxHAWBUseBarcode})
                EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
            EXPECT_EQ(d.leHAWBBarCodePrefix->text(), QString());
            EXPECT_EQ(d.L_Printer->text(), QString());
            EXPECT_EQ(d.L_OutPutBin->text(), QString());
            EXPECT_EQ(d.binId(), 0);
        });
    }
    // The step never presses OK, so both openings end cancelled and the emptied table stays empty.
    EXPECT_TRUE(config().isEmpty());
}

TEST_F(OptionsTest, TheSuppliedSettingsShowTheHawbDefaultClear)
{
    openOptions([&](TF_Options& d) {
        EXPECT_EQ(d.CB_ConsDefault->checkState(), Qt::Checked);
        EXPECT_EQ(d.CB_NumDefault->checkState(), Qt::Checked);
        // The supplied database stores the HAWB default so that it shows clear, unlike the
        // empty-table default of Checked.
        EXPECT_EQ(d.CB_HAWBDefault->checkState(), Qt::Unchecked);
    });
}

TEST_F(OptionsTest, StoredValuesAndTheMainWindowFillTheControls)
{
    // Stored 1 shows Unchecked, 2 shows PartiallyChecked, and 7 also shows PartiallyChecked.
    setConfig("ConsDef", Value(1));
    setConfig("NumdDef", Value(2));
    setConfig("LabelHAWBDef", Value(7));  // any other number is greyed too
    setConfig("ShowPreview", Value(false));
    // The list follows main_.labelsPerPage, left at its default of 6, so the stored 4 is ignored.
    setConfig("LabelsPerPage", Value(4));  // not what the list follows
    setConfig("L6_LabelSize", Value(110));
    setConfig("L4_TopMargin", Value(12));
    setConfig("SelectedPrinter", Value("Hall A"));
    setConfig("SelectedBinName", Value("Upper"));
    setConfig("SelectedBinId", Value(258));
    setConfig("HAWBNum", Value("House no."));
    setConfig("LogoFileName", Value("/no/such/logo.bmp"));
    setConfig("HAWBBarCodePrefix", Value("HB"));
    setConfig("DorvikMod", Value(true));
    // With no Owner row, the owner edit takes this caption from the main window instead.
    main_.owner = QStringLiteral("Caption of the owner line");
    openOptions([&](TF_Options& d) {
        EXPECT_EQ(d.E_Owner->text(), main_.owner);  // no Owner stored
        EXPECT_EQ(d.Cmb_LpP->currentText(), QStringLiteral("6"));
        EXPECT_EQ(shown(d), (Margins{5, 0, 7, 5, 110, 6}));
        EXPECT_EQ(d.CB_ConsDefault->checkState(), Qt::Unchecked);
        EXPECT_EQ(d.CB_NumDefault->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(d.CB_HAWBDefault->checkState(), Qt::PartiallyChecked);
        EXPECT_FALSE(d.CB_Preview->isChecked());
        EXPECT_EQ(d.L_Printer->text(), QStringLiteral("Hall A"));
        EXPECT_EQ(d.L_OutPutBin->text(), QStringLiteral("Upper"));
        EXPECT_EQ(d.binId(), 258);
        EXPECT_EQ(d.E_HAWBNum->text(), QStringLiteral("House no."));
        EXPECT_EQ(d.FilenameEdit->text(), QStringLiteral("/no/such/logo.bmp"));
        EXPECT_EQ(d.leHAWBBarCodePrefix->text(), QStringLiteral("HB"));
        EXPECT_TRUE(d.cbxDorvikMod->isChecked());
        // Switching to four a page brings in the L4 group, whose stored top margin of 12 then
        // shows.
        d.R_4Labels->click();
        EXPECT_EQ(d.E_TopMargin->value(), 12);
    });
}

TEST_F(OptionsTest, MarginsEditedByHandShowAsTheNearestValuesThatTheEditsAccept)
{
    // Outside the ranges: the nearest end; no number at all: the dialog's default.
    setConfig("L6_TopMargin", Value(1e300));
    setConfig("L6_BottomMargin", Value(QStringLiteral("-inf")));
    setConfig("L6_LeftMargin", Value(QStringLiteral("seven")));
    setConfig("L6_RightMargin", Value(QStringLiteral("nan")));
    setConfig("L6_LabelSize", Value(-1e300));
    setConfig("L6_ColumnSpace", Value(-1000));
    setConfig("L4_LabelSize", Value(QStringLiteral("inf")));
    setConfig("L4_ColumnSpace", Value(31.4));
    openOptions([&](TF_Options& d) {
        EXPECT_EQ(shown(d), (Margins{30, 0, 7, 5, 92, 0}));
        d.R_4Labels->click();
        // Four a page: inf becomes the label maximum 180, 31.4 becomes the column space maximum
        // 30, and the untouched keys show the defaults.
        EXPECT_EQ(shown(d), (Margins{5, 0, 7, 5, 180, 30}));
    });
}

TEST_F(OptionsTest, TheButtonOfTheLanguageSpokenIsDown)
{
    struct Case {
        const char* stored;  // nullptr: nothing stored, the system's language was loaded
        const char* loaded;  // as the call loaded it at its start
        const char* button;
    };
    // Each case stores a code or removes it, then loads a language as the program would have at
    // start.
    const Case cases[] = {
        {nullptr, "DLL", "B_English"}, {nullptr, "DEU", "B_Deutsch"}, {nullptr, "HUN", "B_Magyar"},
        {"HUN", "HUN", "B_Magyar"},    {"DLL", "DLL", "B_English"},   {"DEU", "DEU", "B_Deutsch"},
        {"deu", "deu", "B_English"},  // a code of no translation speaks the program's own English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "nothing stored") + ", " + c.loaded + " loaded");
        storeLanguage(c.stored);
        ASSERT_TRUE(LoadLanguage(QLatin1String(c.loaded)));
        openOptions([&](TF_Options& d) {
            // The sum below proves exactly one of the three buttons is down, not just the expected
            // one.
            EXPECT_TRUE(child<QToolButton>(d, c.button).isChecked());
            EXPECT_EQ(d.B_Magyar->isChecked() + d.B_English->isChecked() + d.B_Deutsch->isChecked(), 1);
        });
    }
}

TEST_F(OptionsTest, SpinEditsKeepTheirValuesInBounds)
{
    struct Case {
        const char* edit;
        bool fourPerPage;
        int typed;
        int kept;
    };
    // The ranges these cases pin: label size 92 to 120 on six a page and up to 180 on four,
    // margins 0 to 30, column space up to 30.
    const Case cases[] = {
        {"E_LabelSize", false, 91, 92},   {"E_LabelSize", false, 121, 120}, {"E_LabelSize", true, 180, 180},
        {"E_LabelSize", true, 181, 180},  {"E_TopMargin", false, -1, 0},    {"E_BottomMargin", true, 31, 30},
        {"E_LeftMargin", false, 30, 30},  {"E_RightMargin", false, 0, 0},   {"E_ColumnSpace", true, 99, 30},
    };
    openOptions([&](TF_Options& d) {
        for (const Case& c : cases) {
            (c.fourPerPage ? d.R_4Labels : d.R_6Labels)->setChecked(true);
            auto& edit = child<QSpinBox>(d, c.edit);
            edit.setValue(c.typed);
            EXPECT_EQ(edit.value(), c.kept) << c.edit << " " << c.typed;
        }
    });
}

TEST_F(OptionsTest, SwitchingTheLabelCountKeepsTheEditsOfBothGroups)
{
    openOptions([&](TF_Options& d) {
        // The six-a-page group is filled first, so the swap below must show the untouched
        // four-a-page defaults.
        show(d, {1, 2, 3, 4, 100, 9});
        d.R_4Labels->click();
        EXPECT_EQ(shown(d), (Margins{5, 0, 7, 5, 146, 6}));
        EXPECT_EQ(d.E_LabelSize->maximum(), 180);
        show(d, {11, 12, 13, 14, 175, 19});
        // Clicking the radio already checked must not reload the group, or the values just typed
        // would be lost.
        d.R_4Labels->click();  // already checked: nothing changes
        EXPECT_EQ(shown(d), (Margins{11, 12, 13, 14, 175, 19}));
        d.R_6Labels->click();
        EXPECT_EQ(shown(d), (Margins{1, 2, 3, 4, 100, 9}));
        EXPECT_EQ(d.E_LabelSize->maximum(), 120);
        // A length above six a page's maximum survives the way back.
        d.R_4Labels->click();
        EXPECT_EQ(shown(d), (Margins{11, 12, 13, 14, 175, 19}));
        // The list of labels per page is not touched by the radio buttons.
        EXPECT_EQ(d.Cmb_LpP->currentText(), QStringLiteral("6"));
    });
}

TEST_F(OptionsTest, CancelWritesNothing)
{
    const auto before = config();
    openOptions([&](TF_Options& d) {
        d.E_Owner->setText(QStringLiteral("Changed"));
        d.E_TopMargin->setValue(20);
        d.B_English->click();
        d.Cmb_LpP->setCurrentIndex(d.Cmb_LpP->findText(QStringLiteral("4")));
        // Owner, top margin, language and labels per page all changed, yet Cancel must write no
        // row, call nothing on the main window and show no box.
        d.B_Cancel->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(config(), before);
    EXPECT_TRUE(main_.calls.isEmpty());
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(OptionsTest, WithoutAnInstalledPrinterNothingIsSavedAndTheDialogStaysOpen)
{
    // The fake server lists no printers, and ChosenPrintServer makes the dialog ask it while
    // chosen is in scope.
    const FakePrintServer noPrinters({});
    const ChosenPrintServer chosen(noPrinters.address());
    const auto before = config();
    for (const char* printer : {"", "No such printer"}) {
        openOptions([&](TF_Options& d) {
            d.L_Printer->setText(QLatin1String(printer));
            // Both printer texts times both buttons make the four boxes checked below; each
            // refusal also moves the dialog from the Layout page to the Printer page.
            for (QPushButton* button : {d.B_OK, d.B_Apply}) {
                d.PageControl1->setCurrentWidget(d.TS_Layout);
                button->click();
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_Printer);
            }
        });
    }
    EXPECT_EQ(boxTexts(), QStringList(4, QStringLiteral("Please select a printer.")));
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(boxes_.boxes()[0].buttons, platform::Ok);
    EXPECT_EQ(config(), before);
    EXPECT_TRUE(main_.calls.isEmpty());
}

// Nothing listens where the print system should be: the operator is told that it does not
// answer, not asked to choose a printer.
TEST_F(OptionsTest, WithAPrintSystemThatIsNotRunningNothingIsSavedAndTheBoxSaysSo)
{
    // Nothing listens at this path, so the failure is a print system that does not answer,
    // reported as an Error box whose text ends with the resource string.
    const ChosenPrintServer nowhere(QStringLiteral("/nonexistent/parvex-no-print-server.sock"));
    const auto before = config();
    openOptions([&](TF_Options& d) {
        d.L_Printer->setText(QStringLiteral("Some printer"));
        d.B_OK->click();
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(boxes_.boxes()[0].text.endsWith(ResStr(SPrintSystemSilent))) << boxes_.boxes()[0].text.toStdString();
    EXPECT_EQ(config(), before);
}

TEST_F(OptionsTest, AStoredValueThatIsNoNumberEndsTheOpeningBeforeTheDialogShows)
{
    setConfig("NumdDef", Value("greyed"));
    // No step is queued, because the throw comes out of Execute while it reads NumdDef, before any
    // dialog shows.
    EXPECT_THROW(TF_Options::Execute(main_), platform::EConvertError);
}

TEST_F(OptionsTest, TheEditionPageShowsOnlyInTheOmbrelEdition)
{
    setConfig("OmbrelMod", Value(true));
    // The database is reopened after the write so that OmbrelMod() reports true, which the assert
    // checks before the dialog opens.
    db_.OpenDatabase(hostFolder());
    ASSERT_TRUE(db_.OmbrelMod());
    openOptions([&](TF_Options& d) { EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Ombrel))); });
}

TEST_F(OptionsTest, TheLogoButtonPutsThePickedFileIntoTheNameEdit)
{
    setConfig("LogoFileName", Value("/pictures/old.bmp"));
    OpenFileRecorder files;
    openOptions([&](TF_Options& d) {
        files.setPath(QStringLiteral("/pictures/new.jpg"));
        d.btnSelectLogo->click();
        EXPECT_EQ(d.FilenameEdit->text(), QStringLiteral("/pictures/new.jpg"));
        // An empty path stands for a cancelled file dialog; the name edit must keep the previous
        // pick.
        files.setPath(QString());  // cancelled
        d.btnSelectLogo->click();
        EXPECT_EQ(d.FilenameEdit->text(), QStringLiteral("/pictures/new.jpg"));
    });
    ASSERT_EQ(files.requests().size(), 2u);
    // Each file request starts from the name edit's current text: first the stored name, then the
    // name picked before.
    EXPECT_EQ(files.requests()[0].fileName, QStringLiteral("/pictures/old.bmp"));
    EXPECT_EQ(files.requests()[1].fileName, QStringLiteral("/pictures/new.jpg"));
    EXPECT_TRUE(files.requests()[0].filter.startsWith(QStringLiteral("Picture files (*.jpg,*.jpeg,*.bmp)|")));
    // The dialog closes without OK, so the picked name never reaches the table.
    EXPECT_EQ(config().value(QStringLiteral("LOGOFILENAME")), QStringLiteral("/pictures/old.bmp"));
}

TEST_F(OptionsTest, TheDataPageOpensTheCityAndAirlineEditors)
{
    std::vector<int> opened;  // the columns of each grid's table
    whenShown<TF_Options>([&](TF_Options& d) {
        d.btnEditAirPort->click();
        d.btnEditAirLines->click();
    });
    // Two grid steps are queued in the order the buttons open their windows, so each records its
    // own table's column count.
    for (int i = 0; i < 2; ++i)
        whenShown<TfrmShowDataGrid>([&](TfrmShowDataGrid& grid) {
            opened.push_back(grid.query().fieldCount());
        });
    TF_Options::Execute(main_);
    EXPECT_EQ(opened, (std::vector<int>{1, 3}));  // cities, then airlines
}
