#pragma once

#include "app/MarginGroups.h"

#include <QDialog>

class OptionsHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

// The settings dialog: the interface language, the owner line, labels per page, the main window's
// default check boxes, printer and tray, the margins of both label counts, the preview switch,
// the box titles of HAWB labels, the logo file, the edition's options; its Data page opens the
// airline and city-code editors. Every value is read when it opens and written when the
// operator confirms (OK) or applies (Apply).
class TF_Options : public QDialog {
    Q_OBJECT
public:
    // Creates the dialog over the host's window, loads it, runs it modally and frees it, also
    // when loading fails (the failure propagates, the dialog never shows).
    static void Execute(OptionsHost& host);

    explicit TF_Options(OptionsHost& host);

    void LoadSettings();
    void SaveSettings();
    // True when the printer shown is installed; otherwise the Printer page comes forward and the
    // operator is asked to select one.
    bool CheckPrinter();
    // True when the labels of both page sizes fit on the A4 sheet with the margins and lengths
    // about to be saved; otherwise the Printer page shows the group that does not fit and a
    // warning says why.
    bool CheckLabelFit();

    QTabWidget* PageControl1 = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancel = nullptr;
    QPushButton* B_Apply = nullptr;

    QWidget* TS_General = nullptr;
    QToolButton* B_Magyar = nullptr;
    QToolButton* B_English = nullptr;
    QToolButton* B_Deutsch = nullptr;
    QLineEdit* E_Owner = nullptr;
    QComboBox* Cmb_LpP = nullptr;
    QCheckBox* CB_AirlineLogo = nullptr;
    QCheckBox* CB_SaveSettings = nullptr;
    QCheckBox* CB_ConsDefault = nullptr;
    QCheckBox* CB_NumDefault = nullptr;
    QCheckBox* CB_HAWBDefault = nullptr;

    QWidget* TS_Printer = nullptr;
    QPushButton* B_PrinterSetup = nullptr;
    QLabel* L_Printer = nullptr;
    QLabel* L_OutPutBin = nullptr;
    QCheckBox* CB_Preview = nullptr;
    QRadioButton* R_4Labels = nullptr;
    QRadioButton* R_6Labels = nullptr;
    QSpinBox* E_LabelSize = nullptr;
    QSpinBox* E_ColumnSpace = nullptr;
    QSpinBox* E_TopMargin = nullptr;
    QSpinBox* E_LeftMargin = nullptr;
    QSpinBox* E_RightMargin = nullptr;
    QSpinBox* E_BottomMargin = nullptr;

    QWidget* TS_Layout = nullptr;
    QLineEdit* FilenameEdit = nullptr;
    QToolButton* btnSelectLogo = nullptr;
    QLineEdit* E_AWB = nullptr;
    QLineEdit* E_Destination = nullptr;
    QLineEdit* E_AWBNoPcs = nullptr;
    QLineEdit* E_HAWBNum = nullptr;
    QLineEdit* E_HAWBNoPcs = nullptr;
    QLineEdit* E_FirstTrPoint = nullptr;
    QLineEdit* E_OptionalInformation = nullptr;

    QWidget* tsData = nullptr;
    QPushButton* btnEditAirPort = nullptr;
    QPushButton* btnEditAirLines = nullptr;

    QWidget* TS_Ombrel = nullptr;
    QCheckBox* cbxDorvikMod = nullptr;
    QCheckBox* cbxMegjegyzes = nullptr;
    QCheckBox* cbxOptInfoFromList = nullptr;
    QCheckBox* cbxHAWBUseBarcode = nullptr;
    QLineEdit* leHAWBBarCodePrefix = nullptr;

    // The tray id of the tray shown; it has no control of its own.
    int binId() const { return binId_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Building the pages (OptionsForm.cpp).
    void createForm();
    QWidget* createGeneralPage();
    QWidget* createPrinterPage();
    QWidget* createLayoutPage();
    QWidget* createDataPage();
    QWidget* createOmbrelPage();

    void FormCreate();
    void B_OKClick();
    void B_ApplyClick();
    void B_PrinterSetupClick();
    void R_4LabelsClick();
    void R_6LabelsClick();
    void btnSelectLogoClick();

    // The margin group shown in the six spin edits, and showing one there.
    MarginGroup shownMargins() const;
    void showMargins(const MarginGroup& group, int labelsPerPage);
    // The language index of the button that is down: 1 Hungarian, 2 English, 3 German.
    int chosenLanguage() const;
    void saveLabelsPerPage();
    void saveLanguage();

    OptionsHost& host_;
    MarginGroup sixPerPage_;
    MarginGroup fourPerPage_;
    int binId_ = 0;
};
