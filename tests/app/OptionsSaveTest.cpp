// The settings dialog's saves, with the printers of the test print scheduler installed: every key
// written from its control, a stored label length of 0 (with top margins where the design fits and
// where it does not), Apply then Cancel, labels per page, the logo file, failing writes, the
// language change that ends the run, and the printer choice.
#include "OptionsFixture.h"

#include "layouts/LayoutMeasures.h"
#include "layouts/ufrmPrinterSettings.h"
#include "platform/ModalRun.h"
#include "store/Translations.h"
#include "store/udmDB.h"
#include "support/PrintQueues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using Config = QMap<QString, QString>;

class OptionsSaveTest : public OptionsFixture {
protected:
    OptionsSaveTest() { setConfig("SelectedPrinter", Value(test_queues::pdf)); }

    // The keys a save writes with what the dialog shows on an empty table (bar the printer):
    // every key but LabelsPerPage; the empty logo name counts as blank and is written.
    static Config unchangedSave()
    {
        return {
            {"OWNER", ""}, {"L6_TOPMARGIN", "5"}, {"L6_BOTTOMMARGIN", "0"}, {"L6_LEFTMARGIN", "7"},
            {"L6_RIGHTMARGIN", "5"}, {"L6_LABELSIZE", "98"}, {"L6_COLUMNSPACE", "6"}, {"L4_TOPMARGIN", "5"},
            {"L4_BOTTOMMARGIN", "0"}, {"L4_LEFTMARGIN", "7"}, {"L4_RIGHTMARGIN", "5"}, {"L4_LABELSIZE", "146"},
            {"L4_COLUMNSPACE", "6"}, {"SELECTEDPRINTER", test_queues::pdf}, {"SELECTEDBINNAME", ""},
            {"SELECTEDBINID", "0"}, {"CONSDEF", "0"}, {"NUMDDEF", "0"}, {"LABELHAWBDEF", "0"},
            {"SAVEWINDOWSSETTINGS", "1"}, {"SHOWPREVIEW", "1"}, {"MAWBCAPTION", ""}, {"AWBNOPCS", ""},
            {"DESTINATION", ""}, {"HAWBNUM", ""}, {"HAWBNOPCS", ""}, {"FIRSTTRPOINT", ""},
            {"OPTIONALINFORMATION", ""}, {"LOGOFILENAME", ""}, {"LOGO_ENABLED", "1"}, {"EDITOPTINFO", "0"}, {"OPTINFOFROMLIST", "0"},
            {"SHOWHAWBBARCODE", "0"}, {"HAWBBARCODEPREFIX", ""}, {"DORVIKMOD", "0"}, {"OMBRELMOD", "0"},
        };
    }

    void switchLogOn() const { QFile(hostFolder() + QStringLiteral("dolog")).open(QIODevice::WriteOnly); }
    QString logText() const
    {
        QFile file(data_.dataFolder() + QStringLiteral("Parvex.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static void chooseLabelsPerPage(TF_Options& d, int n)
    {
        d.Cmb_LpP->setCurrentIndex(d.Cmb_LpP->findText(QString::number(n)));
    }
};

} // namespace

TEST_F(OptionsSaveTest, ASaveWithoutChangesWritesEveryKeyButLabelsPerPageAndTellsTheMainWindow)
{
    dmDB->ExecSQL(QStringLiteral("delete from config where cMegNev <> 'OMBRELMOD'"), {});
    setConfig("SelectedPrinter", Value(test_queues::pdf));
    switchLogOn();
    openOptions([&](TF_Options& d) {
        d.B_OK->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_EQ(config(), unchangedSave());
    EXPECT_EQ(main_.calls, (QStringList{QStringLiteral("SetOwnerCaption "), QStringLiteral("OptionsChanged")}));
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_TRUE(logText().endsWith(QStringLiteral("\tOptions selected printer changed to: ") + test_queues::pdf + QStringLiteral("\r\n")))
        << logText().toStdString();
    EXPECT_FALSE(platform::ModalRunEnd::instance().requested());
}

TEST_F(OptionsSaveTest, EveryControlIsWrittenToItsKey)
{
    setConfig("OmbrelMod", Value(true));
    db_.OpenDatabase(hostFolder());
    openOptions([&](TF_Options& d) {
        d.E_Owner->setText(QStringLiteral("Cargo Hub Kft."));
        d.E_TopMargin->setValue(1);
        d.E_BottomMargin->setValue(2);
        d.E_LeftMargin->setValue(3);
        d.E_RightMargin->setValue(4);
        d.E_LabelSize->setValue(99);
        d.E_ColumnSpace->setValue(8);
        d.R_4Labels->click();
        d.E_TopMargin->setValue(11);
        // Left shown: the save takes it into the four-a-page group. It fits the forwarder's
        // layout, which the edition prints in the forwarder mode.
        d.E_LabelSize->setValue(142);
        d.CB_ConsDefault->setCheckState(Qt::Unchecked);
        d.CB_NumDefault->setCheckState(Qt::PartiallyChecked);
        d.CB_HAWBDefault->setCheckState(Qt::Checked);  // supplied clear
        d.CB_SaveSettings->setChecked(false);
        d.CB_Preview->setChecked(false);
        const std::pair<QLineEdit*, const char*> titles[] = {
            {d.E_AWB, "a"}, {d.E_AWBNoPcs, "b"}, {d.E_Destination, "c"}, {d.E_HAWBNum, "d"},
            {d.E_HAWBNoPcs, "e"}, {d.E_FirstTrPoint, "f"}, {d.E_OptionalInformation, "g"}};
        for (const auto& [edit, text] : titles)
            edit->setText(QLatin1String(text));
        d.CB_AirlineLogo->setChecked(false);
        d.cbxMegjegyzes->setChecked(true);
        d.cbxOptInfoFromList->setChecked(true);
        d.cbxHAWBUseBarcode->setChecked(true);
        d.leHAWBBarCodePrefix->setText(QStringLiteral("HB-"));
        d.cbxDorvikMod->setChecked(true);
        d.B_OK->click();
    });
    Config expected = unchangedSave();
    const Config changed = {
        {"OWNER", "Cargo Hub Kft."}, {"L6_TOPMARGIN", "1"}, {"L6_BOTTOMMARGIN", "2"}, {"L6_LEFTMARGIN", "3"},
        {"L6_RIGHTMARGIN", "4"}, {"L6_LABELSIZE", "99"}, {"L6_COLUMNSPACE", "8"}, {"L4_TOPMARGIN", "11"},
        {"L4_LABELSIZE", "142"}, {"CONSDEF", "1"}, {"NUMDDEF", "2"}, {"LABELHAWBDEF", "0"}, {"SAVEWINDOWSSETTINGS", "0"},
        {"SHOWPREVIEW", "0"}, {"MAWBCAPTION", "a"}, {"AWBNOPCS", "b"}, {"DESTINATION", "c"}, {"HAWBNUM", "d"},
        {"HAWBNOPCS", "e"}, {"FIRSTTRPOINT", "f"}, {"OPTIONALINFORMATION", "g"}, {"LOGO_ENABLED", "0"},
        {"EDITOPTINFO", "1"}, {"OPTINFOFROMLIST", "1"}, {"SHOWHAWBBARCODE", "1"}, {"HAWBBARCODEPREFIX", "HB-"},
        {"DORVIKMOD", "1"}, {"OMBRELMOD", "1"}};
    for (auto it = changed.begin(); it != changed.end(); ++it)
        expected[it.key()] = it.value();
    EXPECT_EQ(config(), expected);
    EXPECT_EQ(main_.owner, QStringLiteral("Cargo Hub Kft."));
    // Read back through the readers' conversions, as the other windows read them.
    EXPECT_FALSE(dmDB->ReadConfig(QStringLiteral("ShowPreview"), Value(true)).toBool());
    EXPECT_TRUE(dmDB->ReadConfig(QStringLiteral("DorvikMod"), Value(false)).toBool());
    EXPECT_EQ(dmDB->ReadConfig(QStringLiteral("L4_LabelSize"), Value(0)).toInt(), 142);
}

// A label length of 0 prints the label as designed; the dialog's shortest length would print it
// shorter, or be too short for four a page.
TEST_F(OptionsSaveTest, AStoredLabelLengthOf0ShowsAndIsSavedAsTheLengthOfTheLabelAsDesigned)
{
    setConfig("L6_LabelSize", Value(0));
    setConfig("L4_LabelSize", Value(0));
    setConfig("L4_TopMargin", Value(0));  // where four a page fits as designed
    openOptions([&](TF_Options& d) {
        EXPECT_EQ(d.E_LabelSize->value(), 98);
        d.R_4Labels->click();
        EXPECT_EQ(d.E_LabelSize->value(), 149);
        d.R_6Labels->click();
        d.B_OK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(config().value(QStringLiteral("L6_LABELSIZE")), QStringLiteral("98"));
    EXPECT_EQ(config().value(QStringLiteral("L4_LABELSIZE")), QStringLiteral("149"));
    EXPECT_EQ(boxTexts(), QStringList());
}

// A label length of 0 prints the label as designed, or as long as fits below the top margin.
// A save that changes only the printer, with either labels per page in the window, stores the
// whole length that prints so, or as near as a whole length can.
TEST_F(OptionsSaveTest, AStoredLabelLengthOf0IsSavedAsTheLengthThatPrintsTheSame)
{
    using namespace label_fit;
    struct Case {
        int perPage;  // of the group whose length is 0
        int topMargin;
        bool forwarder;
        int saved;
    };
    const Case cases[] = {
        {6, 5, false, 98},   // as designed
        {6, 20, false, 92},  // the largest top margin for six a page
        {4, 0, false, 149},  // as designed
        {4, 5, false, 148},  // the default top margin: a little shorter
        {4, 9, false, 145},  // a print run fits 145.9 mm: the whole length below it
        {4, 14, false, 143}, // the largest top margin for four a page
        {4, 0, true, 149},   // the forwarder's label, taller, as designed
        {4, 5, true, 146},
        {6, 5, true, 98},
    };
    for (const Case& c : cases) {
        for (const int windowPerPage : {6, 4}) {
            SCOPED_TRACE(testing::Message() << c.perPage << " a page, top margin " << c.topMargin
                                            << (c.forwarder ? ", forwarder" : "") << ", window at " << windowPerPage);
            dmDB->ExecSQL(QStringLiteral("delete from config where substr(cMegNev, 1, 3) in ('L4_', 'L6_')"), {});
            setConfig("SelectedPrinter", Value(test_queues::pdf));
            setConfig("OmbrelMod", Value(c.forwarder));
            setConfig("DorvikMod", Value(c.forwarder));
            db_.OpenDatabase(hostFolder());
            const QString prefix = c.perPage == 4 ? QStringLiteral("L4_") : QStringLiteral("L6_");
            dmDB->WriteConfig(prefix + QStringLiteral("TopMargin"), Value(c.topMargin));
            dmDB->WriteConfig(prefix + QStringLiteral("LabelSize"), Value(0));
            main_.labelsPerPage = windowPerPage;
            const auto boxesBefore = boxTexts().size();

            whenShown<TF_Options>([&](TF_Options& d) {
                d.B_PrinterSetup->click();
                EXPECT_EQ(d.L_Printer->text(), test_queues::trays);
                d.B_OK->click();
                EXPECT_FALSE(d.isVisible());
            });
            whenShown<TfrmPrinterSettings>([&](TfrmPrinterSettings& s) {
                s.cbxPrinters->setCurrentIndex(s.cbxPrinters->findText(test_queues::trays));
                s.btnStore->click();
            });
            TF_Options::Execute(main_);
            EXPECT_EQ(boxTexts().mid(boxesBefore), QStringList());
            EXPECT_EQ(config().value(QStringLiteral("SELECTEDPRINTER")), test_queues::trays);

            const int saved = dmDB->ReadConfig(prefix + QStringLiteral("LabelSize"), Value(-1)).toInt();
            EXPECT_EQ(saved, c.saved);
            // The labels a print run made of 0, and those it makes of the stored length.
            const LabelMeasures m = LayoutMeasures(c.perPage, c.forwarder);
            const Length top = Length::mm(c.topMargin);
            const std::optional<Length> before = fittingLabelHeight(m, top, labelHeightFor(m, 0));
            ASSERT_TRUE(before.has_value());
            const Length after = labelHeightFor(m, saved);
            EXPECT_EQ(fittingLabelHeight(m, top, after).value_or(Length()).mm(), after.mm()) << "the print run narrows the stored length";
            EXPECT_LE(after.mm(), before->mm());
            EXPECT_LT((*before - after).mm(), 1.0);
        }
    }
}

TEST_F(OptionsSaveTest, TheHiddenEditionPageSavesWhatItLoaded)
{
    for (const char* key : {"EditOptInfo", "ShowHAWBBarCode", "DorvikMod"})
        setConfig(key, Value(true));
    setConfig("HAWBBarCodePrefix", Value("P"));
    openOptions([&](TF_Options& d) { d.B_OK->click(); });
    const Config saved = config();
    for (const char* key : {"EDITOPTINFO", "SHOWHAWBBARCODE", "DORVIKMOD"})
        EXPECT_EQ(saved.value(QLatin1String(key)), QStringLiteral("1")) << key;
    EXPECT_EQ(saved.value(QStringLiteral("OPTINFOFROMLIST")), QStringLiteral("0"));
    EXPECT_EQ(saved.value(QStringLiteral("HAWBBARCODEPREFIX")), QStringLiteral("P"));
}

TEST_F(OptionsSaveTest, ApplyThenCancelKeepsWhatApplyWrote)
{
    openOptions([&](TF_Options& d) {
        d.E_Owner->setText(QStringLiteral("Applied"));
        d.B_Apply->click();
        EXPECT_TRUE(d.isVisible());
        d.E_Owner->setText(QStringLiteral("Cancelled"));
        d.B_Cancel->click();
    });
    EXPECT_EQ(config().value(QStringLiteral("OWNER")), QStringLiteral("Applied"));
    EXPECT_EQ(main_.calls, (QStringList{QStringLiteral("SetOwnerCaption Applied"), QStringLiteral("OptionsChanged")}));
}

TEST_F(OptionsSaveTest, AChangedLabelCountIsAskedForAndOnlyAYesChangesIt)
{
    for (const int answer : {platform::mrNo, platform::mrYes}) {
        main_ = FakeMainWindow();
        main_.labelsPerPage = 6;
        boxes_.setAnswer(answer);
        openOptions([&](TF_Options& d) {
            chooseLabelsPerPage(d, 4);
            d.B_Apply->click();
        });
        const bool yes = answer == platform::mrYes;
        QStringList calls;
        if (yes)
            calls << QStringLiteral("SetLabelsPerPage 4");
        if (yes)
            calls << QStringLiteral("FocusAWB");
        calls << QStringLiteral("SetOwnerCaption ") << QStringLiteral("OptionsChanged");
        EXPECT_EQ(main_.calls, calls) << answer;
        EXPECT_EQ(config().value(QStringLiteral("LABELSPERPAGE"), QStringLiteral("<none>")), yes ? QStringLiteral("4") : QStringLiteral("<none>"));
        // The rest of the save goes on in both cases.
        EXPECT_EQ(config().value(QStringLiteral("DORVIKMOD")), QStringLiteral("0"));
    }
    ASSERT_EQ(boxes_.boxes().size(), 2u);
    const auto& question = boxes_.boxes()[0];
    EXPECT_EQ(question.kind, platform::MsgKind::Warning);
    EXPECT_EQ(question.text, QStringLiteral("You have changed the number of labels per page.All label data will be lost. "
                                            "Do you want to continue?\r\rIf you change the number of labels on one page "
                                            "the software will restart and delete all the labels."));
    EXPECT_EQ(question.buttons, platform::Yes | platform::No);
    EXPECT_EQ(question.defaultButton, platform::No);
}

TEST_F(OptionsSaveTest, TheLogoFileNameIsStoredOnlyWhenItsFileExistsOrItIsBlank)
{
    const QString existing = writeBitmap(picturesFolder() + QStringLiteral("company.bmp"), Qt::red);
    struct Case {
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {existing, existing},
        {picturesFolder() + QStringLiteral("missing.bmp"), existing},  // the stored name stays
        {picturesFolder(), existing},                                  // a folder is no file
        {QStringLiteral("   "), QStringLiteral("   ")},                // blank: stored untrimmed
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        openOptions([&](TF_Options& d) {
            d.FilenameEdit->setText(c.typed);
            d.B_OK->click();
        });
        EXPECT_EQ(config().value(QStringLiteral("LOGOFILENAME")), c.stored) << c.typed.toStdString();
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

// The logo name edit limits typing to 200 characters; a longer path that the operator picks is
// kept whole, stored and shown whole again.
TEST_F(OptionsSaveTest, ALongPickedLogoPathIsStoredWholeWhileTypingStopsAt200)
{
    QString folder = picturesFolder();
    while (folder.size() < 200)
        folder += QStringLiteral("long-folder-name/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString picked = writeBitmap(folder + QString(225 - folder.size() - 4, QLatin1Char('x')) + QStringLiteral(".bmp"), Qt::red);
    ASSERT_EQ(picked.size(), 225);
    OpenFileRecorder files(picked);
    openOptions([&](TF_Options& d) {
        d.btnSelectLogo->click();
        EXPECT_EQ(d.FilenameEdit->text(), picked);
        // Typing shortens a text over the limit but never lengthens it.
        QTest::keyClick(d.FilenameEdit, Qt::Key_End);
        QTest::keyClick(d.FilenameEdit, Qt::Key_A);
        EXPECT_EQ(d.FilenameEdit->text(), picked);
        QTest::keyClick(d.FilenameEdit, Qt::Key_Backspace);
        QTest::keyClick(d.FilenameEdit, Qt::Key_A);
        EXPECT_EQ(d.FilenameEdit->text(), picked.chopped(1));
        d.btnSelectLogo->click();
        d.B_OK->click();
    });
    EXPECT_EQ(config().value(QStringLiteral("LOGOFILENAME")), picked);
    openOptions([&](TF_Options& d) {
        EXPECT_EQ(d.FilenameEdit->text(), picked);
        d.FilenameEdit->clear();
        QTest::keyClicks(d.FilenameEdit, QString(250, QLatin1Char('a')));
        EXPECT_EQ(d.FilenameEdit->text(), QString(200, QLatin1Char('a')));
    });
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(OptionsSaveTest, AFailingWriteStopsTheSaveAtItsKeyAndTheDialogStaysOpen)
{
    // A key that the database refuses: the keys before it stay written, none after it is.
    dmDB->ExecuteDirect(QStringLiteral("create trigger userdb.refuse before insert on config "
                                       "when new.cMegNev = 'SELECTEDBINNAME' begin select raise(abort, 'refused'); end"));
    openOptions([&](TF_Options& d) {
        d.E_Owner->setText(QStringLiteral("Written"));
        d.E_TopMargin->setValue(2);
        d.B_OK->click();
        EXPECT_TRUE(d.isVisible());
    });
    const Config saved = config();
    EXPECT_EQ(saved.value(QStringLiteral("OWNER")), QStringLiteral("Written"));
    EXPECT_EQ(saved.value(QStringLiteral("L6_TOPMARGIN")), QStringLiteral("2"));
    EXPECT_EQ(saved.value(QStringLiteral("L4_COLUMNSPACE")), QStringLiteral("6"));
    EXPECT_TRUE(saved.contains(QStringLiteral("SELECTEDPRINTER")));
    for (const char* key : {"SELECTEDBINNAME", "SELECTEDBINID", "CONSDEF", "DORVIKMOD"})
        EXPECT_FALSE(saved.contains(QLatin1String(key))) << key;
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("refused.")});
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_EQ(main_.calls, QStringList{QStringLiteral("SetOwnerCaption Written")});
}

TEST_F(OptionsSaveTest, OnADatabaseThatCanOnlyBeReadTheFirstWriteFailsAndTheDialogStaysOpen)
{
    const auto before = config();
    db_.DBConnection.disconnect();
    {
        // SQLite only reads a file whose header gives a write version above 2.
        QFile file(data_.dataFolder() + QStringLiteral("userdb"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(18));
        ASSERT_EQ(file.write("\x03", 1), 1);
    }
    db_.OpenDatabase(hostFolder());
    openOptions([&](TF_Options& d) {
        d.E_Owner->setText(QStringLiteral("Not written"));
        d.B_OK->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(config(), before);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("attempt to write a readonly database.")});
}

TEST_F(OptionsSaveTest, ANewLanguageIsStoredAndEndsTheRunAfterTheSave)
{
    const QString valueName = QStringLiteral("Language/") + QCoreApplication::applicationFilePath();
    openOptions([&](TF_Options& d) {
        d.B_English->click();  // the language already in effect: no message, the run goes on
        d.B_Apply->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(boxes_.boxes().empty());
        EXPECT_FALSE(platform::ModalRunEnd::instance().requested());

        d.B_Deutsch->click();
        d.B_Apply->click();  // Apply too ends the dialog when the language changed
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    });
    EXPECT_TRUE(platform::ModalRunEnd::instance().requested());
    EXPECT_EQ(QSettings(QStringLiteral("Parvex"), QStringLiteral("Parvex")).value(valueName).toString(), QStringLiteral("DEU"));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Language changed please restart application.")});
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Information);
    // The main window was told of the saved settings before the run was ended.
    EXPECT_EQ(main_.calls.count(QStringLiteral("OptionsChanged")), 2);
}

TEST_F(OptionsSaveTest, WithNothingStoredOnlyALanguageOtherThanTheOneSpokenIsStored)
{
    struct Case {
        const char* spoken;  // the system's language, loaded as nothing is stored
        const char* button;
        const char* stored;  // empty: nothing stored, and the run goes on
    };
    const Case cases[] = {
        {"DLL", "B_Magyar", "HUN"}, {"DLL", "B_Deutsch", "DEU"}, {"DLL", "B_English", ""},
        {"DEU", "B_English", "DLL"}, {"DEU", "B_Deutsch", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spoken) + " spoken, " + c.button + " pressed");
        storeLanguage(nullptr);
        ASSERT_TRUE(LoadLanguage(QLatin1String(c.spoken)));
        platform::ModalRunEnd::instance().clear();
        const size_t boxesBefore = boxes_.boxes().size();
        openOptions([&](TF_Options& d) {
            child<QToolButton>(d, c.button).click();
            d.B_OK->click();
            EXPECT_FALSE(d.isVisible());
        });
        const bool changed = *c.stored != '\0';
        EXPECT_EQ(storedLanguage(), QString::fromLatin1(c.stored));
        EXPECT_EQ(platform::ModalRunEnd::instance().requested(), changed);
        EXPECT_EQ(boxes_.boxes().size() - boxesBefore, changed ? 1u : 0u);
    }
}

TEST_F(OptionsSaveTest, ThePrinterChoiceIsWrittenOnlyByTheNextSave)
{
    setConfig("SelectedBinId", Value(0));
    for (const bool store : {false, true}) {
        whenShown<TF_Options>([&](TF_Options& d) {
            d.PageControl1->setCurrentWidget(d.TS_Printer);
            d.B_PrinterSetup->click();
            if (store) {
                EXPECT_EQ(d.L_Printer->text(), test_queues::trays);
                EXPECT_EQ(d.L_OutPutBin->text(), QStringLiteral("Lower Tray"));
                EXPECT_NE(d.binId(), 0);
                EXPECT_EQ(config().value(QStringLiteral("SELECTEDPRINTER")), test_queues::pdf);
                d.B_OK->click();
            } else {
                EXPECT_EQ(d.L_Printer->text(), test_queues::pdf);
                d.B_Cancel->click();
            }
        });
        whenShown<TfrmPrinterSettings>([&](TfrmPrinterSettings& s) {
            EXPECT_EQ(s.cbxPrinters->currentText(), test_queues::pdf);  // starts from the shown printer
            s.cbxPrinters->setCurrentIndex(s.cbxPrinters->findText(test_queues::trays));
            s.cbxOutputBin->setCurrentIndex(s.cbxOutputBin->findText(QStringLiteral("Lower Tray")));
            (store ? s.btnStore : s.btnCancel)->click();
        });
        TF_Options::Execute(main_);
        const Config saved = config();
        EXPECT_EQ(saved.value(QStringLiteral("SELECTEDPRINTER")), store ? test_queues::trays : test_queues::pdf);
        EXPECT_EQ(saved.value(QStringLiteral("SELECTEDBINNAME")), store ? QStringLiteral("Lower Tray") : QString());
        EXPECT_EQ(saved.value(QStringLiteral("SELECTEDBINID")) != QStringLiteral("0"), store);
    }
}
