// The settings dialog: loading, saving and the handlers of its buttons.
#include "app/Options.h"

#include "app/LogoFiles.h"
#include "app/OptionsHost.h"
#include "app/ufrmShowDataGrid.h"
#include "layouts/ufrmPrinterSettings.h"
#include "platform/ErrorReport.h"
#include "platform/FileDialog.h"
#include "platform/ModalDialog.h"
#include "platform/ModalRun.h"
#include "platform/print/PrintSystemCall.h"
#include "store/Translations.h"
#include "store/uConst.h"
#include "store/uMsgDialog.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The default check boxes of the main window are stored as 0 checked, 1 unchecked, 2 greyed.
Qt::CheckState checkStateOf(const Value& stored)
{
    switch (stored.toInt()) {
    case 0: return Qt::Checked;
    case 1: return Qt::Unchecked;
    default: return Qt::PartiallyChecked;
    }
}

int storedStateOf(const QCheckBox& box)
{
    switch (box.checkState()) {
    case Qt::Checked: return 0;
    case Qt::Unchecked: return 1;
    default: return 2;
    }
}

QString readText(const char* key)
{
    return dmDB->ReadConfig(QLatin1String(key), Value(QString())).toString();
}

bool readBool(const char* key, bool defaultValue)
{
    return dmDB->ReadConfig(QLatin1String(key), Value(defaultValue)).toBool();
}

void write(const char* key, const Value& value)
{
    dmDB->WriteConfig(QLatin1String(key), value);
}

// The language index of the texts in effect: 1 Hungarian, 2 English, 3 German.
int spokenLanguage()
{
    const int index = LanguageIndexOf(LoadedLocaleCode());
    return index != 0 ? index : 2;
}

// Puts a text into an edit whole: its maximum length is for typing only.
void setWholeText(QLineEdit& edit, const QString& text)
{
    edit.setMaxLength(qMax(edit.maxLength(), int(text.size())));
    edit.setText(text);
}

// A box with an OK button only.
void showNotice(platform::MsgKind kind, const QString& text)
{
    platform::MessageBoxRequest box;
    box.kind = kind;
    box.text = text;
    box.buttons = platform::Ok;
    platform::showMessageBox(box);
}

struct TitleKey {
    const char* key;
    QLineEdit* TF_Options::*edit;
};

// The box titles of the HAWB labels, in the order in which they are read and written.
constexpr TitleKey TitleKeys[] = {
    {"MAWBCaption", &TF_Options::E_AWB},
    {"AWBNoPcs", &TF_Options::E_AWBNoPcs},
    {"Destination", &TF_Options::E_Destination},
    {"HAWBNum", &TF_Options::E_HAWBNum},
    {"HAWBNoPcs", &TF_Options::E_HAWBNoPcs},
    {"FirstTrPoint", &TF_Options::E_FirstTrPoint},
    {"OptionalInformation", &TF_Options::E_OptionalInformation},
};

} // namespace

void TF_Options::Execute(OptionsHost& host)
{
    TF_Options dialog(host);
    dialog.LoadSettings();
    platform::execDialog(dialog);
}

TF_Options::TF_Options(OptionsHost& host) : QDialog(host.OptionsOwner()), host_(host)
{
    createForm();
    FormCreate();

    connect(B_OK, &QPushButton::clicked, this, [this] { platform::runGuarded([this] { B_OKClick(); }); });
    connect(B_Apply, &QPushButton::clicked, this, [this] { platform::runGuarded([this] { B_ApplyClick(); }); });
    connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(B_PrinterSetup, &QPushButton::clicked, this,
            [this] { platform::runGuarded([this] { B_PrinterSetupClick(); }); });
    // Only a change of the checked button swaps: toggled is not sent for a click on the checked one.
    connect(R_4Labels, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            R_4LabelsClick();
    });
    connect(R_6Labels, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            R_6LabelsClick();
    });
    connect(btnSelectLogo, &QToolButton::clicked, this, [this] { platform::runGuarded([this] { btnSelectLogoClick(); }); });
    connect(btnEditAirPort, &QPushButton::clicked, this, [] { platform::runGuarded(&TfrmShowDataGrid::EditCities); });
    connect(btnEditAirLines, &QPushButton::clicked, this, [] { platform::runGuarded(&TfrmShowDataGrid::EditAirlines); });
    // A language change ends the whole run, this dialog's loop first.
    platform::endWithModalRun(*this);
}

void TF_Options::FormCreate()
{
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Ombrel), dmDB->OmbrelMod());
}

void TF_Options::showEvent(QShowEvent* event)
{
    PageControl1->setCurrentWidget(TS_General);
    QDialog::showEvent(event);
}

void TF_Options::LoadSettings()
{
    PageControl1->setCurrentWidget(TS_General);

    // The language the dialog speaks, which with nothing stored is the system's, not Hungarian.
    switch (spokenLanguage()) {
    case 1: B_Magyar->setChecked(true); break;
    case 2: B_English->setChecked(true); break;
    case 3: B_Deutsch->setChecked(true); break;
    default: break;
    }

    const int labelsPerPage = host_.LabelsPerPage() == 4 ? 4 : 6;
    Cmb_LpP->setCurrentIndex(Cmb_LpP->findText(QString::number(labelsPerPage)));

    QString owner = readText("Owner");
    E_Owner->setText(owner.isEmpty() ? host_.OwnerCaption() : owner);

    // Checking the radio button swaps the groups; what the swap changed is overwritten below.
    (labelsPerPage == 4 ? R_4Labels : R_6Labels)->setChecked(true);
    // A label length of 0 shows as the layout that prints prints it; the save checks the same layout.
    const bool forwarder = dmDB->OmbrelMod() && readBool("DorvikMod", false);
    sixPerPage_ = ReadMarginGroup(*dmDB, 6, forwarder);
    fourPerPage_ = ReadMarginGroup(*dmDB, 4, forwarder);
    showMargins(labelsPerPage == 4 ? fourPerPage_ : sixPerPage_, labelsPerPage);

    L_Printer->setText(readText("SelectedPrinter"));
    L_OutPutBin->setText(readText("SelectedBinName"));
    binId_ = dmDB->ReadConfig(QStringLiteral("SelectedBinId"), Value(0)).toInt();

    CB_ConsDefault->setCheckState(checkStateOf(dmDB->ReadConfig(QStringLiteral("ConsDef"), Value(0))));
    CB_NumDefault->setCheckState(checkStateOf(dmDB->ReadConfig(QStringLiteral("NumdDef"), Value(0))));
    CB_HAWBDefault->setCheckState(checkStateOf(dmDB->ReadConfig(QStringLiteral("LabelHAWBDef"), Value(0))));

    CB_SaveSettings->setChecked(readBool("SaveWindowsSettings", true));
    CB_Preview->setChecked(readBool("ShowPreview", true));

    for (const auto& title : TitleKeys)
        (this->*title.edit)->setText(readText(title.key));

    setWholeText(*FilenameEdit, readText("LogoFileName"));
    CB_AirlineLogo->setChecked(readBool("Logo_Enabled", true));

    cbxMegjegyzes->setChecked(readBool("EditOptInfo", false));
    cbxOptInfoFromList->setChecked(readBool("OptInfoFromList", false));
    cbxHAWBUseBarcode->setChecked(readBool("ShowHAWBBarCode", false));
    leHAWBBarCodePrefix->setText(readText("HAWBBarCodePrefix"));
    cbxDorvikMod->setChecked(readBool("DorvikMod", false));
}

void TF_Options::SaveSettings()
{
    saveLabelsPerPage();

    host_.SetOwnerCaption(E_Owner->text());
    write("Owner", Value(E_Owner->text()));

    (R_4Labels->isChecked() ? fourPerPage_ : sixPerPage_) = shownMargins();
    WriteMarginGroup(*dmDB, 6, sixPerPage_);
    WriteMarginGroup(*dmDB, 4, fourPerPage_);

    write("SelectedPrinter", Value(L_Printer->text()));
    write("SelectedBinName", Value(L_OutPutBin->text()));
    write("SelectedBinId", Value(binId_));
    Log(QStringLiteral("Options selected printer changed to: ") + L_Printer->text());

    // The main window puts these into its boxes only when it next prepares a run.
    write("ConsDef", Value(storedStateOf(*CB_ConsDefault)));
    write("NumdDef", Value(storedStateOf(*CB_NumDefault)));
    write("LabelHAWBDef", Value(storedStateOf(*CB_HAWBDefault)));

    write("SaveWindowsSettings", Value(CB_SaveSettings->isChecked()));
    write("ShowPreview", Value(CB_Preview->isChecked()));

    for (const auto& title : TitleKeys)
        write(title.key, Value((this->*title.edit)->text()));

    // A name that names no file would print no logo: the stored one stays.
    const QString logo = FilenameEdit->text();
    if (logo.trimmed().isEmpty() || QFileInfo(logo).isFile())
        write("LogoFileName", Value(logo));
    write("Logo_Enabled", Value(CB_AirlineLogo->isChecked()));

    // Written in both editions, from what was loaded when the page is hidden.
    write("EditOptInfo", Value(cbxMegjegyzes->isChecked()));
    write("OptInfoFromList", Value(cbxOptInfoFromList->isChecked()));
    write("ShowHAWBBarCode", Value(cbxHAWBUseBarcode->isChecked()));
    write("HAWBBarCodePrefix", Value(leHAWBBarCodePrefix->text()));
    write("DorvikMod", Value(cbxDorvikMod->isChecked()));

    host_.OptionsChanged();
    saveLanguage();
}

void TF_Options::saveLabelsPerPage()
{
    const int chosen = Cmb_LpP->currentText().toInt();
    if (chosen == host_.LabelsPerPage())
        return;
    const int answer = MsgDialog(ResStr(SLabelsPerPageChanged), ResStr(SLabelsPerPageChangeDetail),
                                 platform::MsgKind::Warning, platform::Yes | platform::No, 0, platform::No);
    if (answer != platform::mrYes)
        return;
    host_.SetLabelsPerPage(chosen);
    write("LabelsPerPage", Value(host_.LabelsPerPage()));
    host_.FocusAWB();
}

void TF_Options::saveLanguage()
{
    const int chosen = chosenLanguage();
    // Against the language the buttons opened on: a choice of the language spoken changes nothing.
    if (chosen == spokenLanguage())
        return;
    showNotice(platform::MsgKind::Information, ResStr(SLanguageChangedRestart));
    dmDB->SetLanguage(chosen);
    QCoreApplication::processEvents();
    // The new language applies from the next start: the run ends and returns to its host.
    platform::ModalRunEnd::instance().request();
}

int TF_Options::chosenLanguage() const
{
    if (B_Magyar->isChecked())
        return 1;
    if (B_Deutsch->isChecked())
        return 3;
    return 2;
}

bool TF_Options::CheckPrinter()
{
    const platform::print::PrintSystemCall printSystem(ResStr(SPrintSystemSilent));
    if (TfrmPrinterSettings::PrinterExists(L_Printer->text(), false))
        return true;
    PageControl1->setCurrentWidget(TS_Printer);
    showNotice(platform::MsgKind::Information, ResStr(SSelectPrinter));
    return false;
}

bool TF_Options::CheckLabelFit()
{
    // As the save will store them: the shown values in the group of the checked button.
    const int shown = R_4Labels->isChecked() ? 4 : 6;
    (shown == 4 ? fourPerPage_ : sixPerPage_) = shownMargins();
    // The forwarder's layouts print only in the edition.
    const bool forwarder = dmDB->OmbrelMod() && cbxDorvikMod->isChecked();
    for (const int perPage : {shown, shown == 4 ? 6 : 4}) {
        const QString why = WhyMarginsDoNotFit(perPage == 4 ? fourPerPage_ : sixPerPage_, perPage, forwarder);
        if (why.isEmpty())
            continue;
        PageControl1->setCurrentWidget(TS_Printer);
        // Shows that group, keeping the other.
        (perPage == 4 ? R_4Labels : R_6Labels)->setChecked(true);
        showNotice(platform::MsgKind::Warning, why);
        return false;
    }
    return true;
}

void TF_Options::B_OKClick()
{
    if (!CheckPrinter() || !CheckLabelFit())
        return;
    SaveSettings();
    accept();
}

void TF_Options::B_ApplyClick()
{
    if (CheckPrinter() && CheckLabelFit())
        SaveSettings();
}

void TF_Options::B_PrinterSetupClick()
{
    QString printer = L_Printer->text();
    QString bin = L_OutPutBin->text();
    int binId = binId_;
    const platform::print::PrintSystemCall printSystem(ResStr(SPrintSystemSilent));
    if (!TfrmPrinterSettings::Select(printer, bin, true, binId))
        return;
    L_Printer->setText(printer);
    L_OutPutBin->setText(bin);
    binId_ = binId;
}

// The shown values are kept before the label-length maximum changes (in showMargins): a length of
// four a page must not be cut to six a page's maximum on its way into its group.
void TF_Options::R_4LabelsClick()
{
    sixPerPage_ = shownMargins();
    showMargins(fourPerPage_, 4);
}

void TF_Options::R_6LabelsClick()
{
    fourPerPage_ = shownMargins();
    showMargins(sixPerPage_, 6);
}

void TF_Options::btnSelectLogoClick()
{
    platform::OpenFileRequest request;
    request.filter = PictureFileFilter();
    request.fileName = FilenameEdit->text();
    const QString picked = platform::getOpenFileName(request, this);
    if (!picked.isEmpty())
        setWholeText(*FilenameEdit, picked);
}

MarginGroup TF_Options::shownMargins() const
{
    MarginGroup group;
    group.values[MarginGroup::TopMargin] = E_TopMargin->value();
    group.values[MarginGroup::BottomMargin] = E_BottomMargin->value();
    group.values[MarginGroup::LeftMargin] = E_LeftMargin->value();
    group.values[MarginGroup::RightMargin] = E_RightMargin->value();
    group.values[MarginGroup::LabelSize] = E_LabelSize->value();
    group.values[MarginGroup::ColumnSpace] = E_ColumnSpace->value();
    return group;
}

void TF_Options::showMargins(const MarginGroup& group, int labelsPerPage)
{
    // The maximum first, so that a long label of four a page is not cut to six a page's maximum.
    E_LabelSize->setMaximum(LabelSizeMaximum(labelsPerPage));
    E_TopMargin->setValue(group.values[MarginGroup::TopMargin]);
    E_BottomMargin->setValue(group.values[MarginGroup::BottomMargin]);
    E_LeftMargin->setValue(group.values[MarginGroup::LeftMargin]);
    E_RightMargin->setValue(group.values[MarginGroup::RightMargin]);
    E_LabelSize->setValue(group.values[MarginGroup::LabelSize]);
    E_ColumnSpace->setValue(group.values[MarginGroup::ColumnSpace]);
}
