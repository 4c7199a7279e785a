// The settings dialog's form: its pages and controls.
#include "app/Options.h"

#include "app/MarginGroups.h"
#include "app/OptionsPictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The smallest size of the dialog; the size is raised where the layout needs more room (see the
// end of createForm).
constexpr QSize ClientSize(367, 323);
// The typing limit of the logo file name; a longer name put in by the dialog stays whole.
constexpr int LogoNameMaxLength = 200;
constexpr int BoxTitleMaxLength = 50;

// Sets the object name so that the widget can be looked up by name, and returns the same pointer
// so that creating and naming fit in one expression.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QCheckBox* checkBox(const QString& text, const char* name)
{
    return named(new QCheckBox(text), name);
}

// With no positive limit given, the edit keeps the QLineEdit default maximum length.
QLineEdit* lineEdit(const char* name, int maxLength = 0)
{
    auto* edit = named(new QLineEdit, name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QPushButton* pictureButton(const QString& text, const char* name, const char* picture)
{
    auto* button = named(new QPushButton(text), name);
    button->setIcon(OptionsPicture(picture));
    return button;
}

// A flat language button of the group: the flag over its caption.
QToolButton* languageButton(const QString& text, const char* name, const char* flag, QButtonGroup& group)
{
    auto* button = named(new QToolButton, name);
    button->setText(text);
    button->setIcon(OptionsPicture(flag));
    button->setIconSize(QSize(32, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    group.addButton(button);
    return button;
}

// The range is fixed here; showMargins changes only the label length's maximum later.
QSpinBox* spinEdit(const char* name, int minimum, int maximum)
{
    auto* edit = named(new QSpinBox, name);
    edit->setRange(minimum, maximum);
    return edit;
}

// A spin edit followed by "mm", with its caption before it, in one row of the grid.
void addMillimetres(QGridLayout& grid, int row, int column, const QString& caption, QSpinBox* edit)
{
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    grid.addWidget(label, row, column);
    grid.addWidget(edit, row, column + 1);
    grid.addWidget(new QLabel(QStringLiteral("mm")), row, column + 2);
}

} // namespace

// The pages are built before they become tabs, so every control pointer is set before the
// constructor connects signals to it.
void TF_Options::createForm()
{
    setObjectName(QStringLiteral("F_Options"));
    setWindowTitle(tr("Settings"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    PageControl1 = named(new QTabWidget, "PageControl1");
    // Every tab in sight: the dialog widens where a language's page names are longer.
    PageControl1->setUsesScrollButtons(false);
    TS_General = named(createGeneralPage(), "TS_General");
    TS_Printer = named(createPrinterPage(), "TS_Printer");
    TS_Layout = named(createLayoutPage(), "TS_Layout");
    tsData = named(createDataPage(), "tsData");
    TS_Ombrel = named(createOmbrelPage(), "TS_Ombrel");
    // The tab order is General, Printer, Layout, Data, Ombrel options; FormCreate hides the last
    // tab by its index in the standard edition.
    PageControl1->addTab(TS_General, tr("General"));
    PageControl1->addTab(TS_Printer, tr("Printer"));
    PageControl1->addTab(TS_Layout, tr("Layout"));
    PageControl1->addTab(tsData, tr("Data"));
    PageControl1->addTab(TS_Ombrel, tr("Ombrel options"));

    B_OK = pictureButton(tr("&OK"), "B_OK", "ok");
    B_Cancel = pictureButton(tr("&Cancel"), "B_Cancel", "cancel");
    B_Apply = pictureButton(tr("&Apply"), "B_Apply", "apply");
    // Enter on any page presses OK, which checks the printer and the label fit before it saves.
    B_OK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_OK);
    buttons->addWidget(B_Cancel);
    buttons->addWidget(B_Apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    // Each dimension takes the larger of the two sizes: a size hint of 400 by 300 gives a fixed
    // size of 400 by 323.
    setFixedSize(ClientSize.expandedTo(sizeHint()));
}

QWidget* TF_Options::createGeneralPage()
{
    auto* page = new QWidget;
    // The group is a child of the page, so it is freed together with the page.
    auto* languages = new QButtonGroup(page);
    languages->setExclusive(true);
    B_Magyar = languageButton(QStringLiteral("Magyar"), "B_Magyar", "flag-hu", *languages);
    B_English = languageButton(QStringLiteral("English"), "B_English", "flag-en", *languages);
    B_Deutsch = languageButton(QStringLiteral("Deutsch"), "B_Deutsch", "flag-de", *languages);
    // This is only a starting state; LoadSettings checks the button of the language in effect.
    B_Magyar->setChecked(true);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(B_Magyar);
    languageRow->addWidget(B_English);
    languageRow->addWidget(B_Deutsch);
    languageRow->addStretch();

    E_Owner = lineEdit("E_Owner");
    Cmb_LpP = named(new QComboBox, "Cmb_LpP");
    // The items are digit texts: LoadSettings finds its item by text, and the save reads the
    // number back with toInt.
    Cmb_LpP->addItems({QStringLiteral("4"), QStringLiteral("6")});
    CB_AirlineLogo = checkBox(tr("Print Carrier's Logo"), "CB_AirlineLogo");

    auto* form = new QFormLayout;
    form->addRow(tr("Language:"), languageRow);
    form->addRow(tr("Owner:"), E_Owner);
    form->addRow(tr("Labels per page:"), Cmb_LpP);
    // The empty caption puts the check box under the edits, in their column.
    form->addRow(QString(), CB_AirlineLogo);

    auto* defaults = new QGroupBox(tr("Default Settings"));
    CB_SaveSettings = checkBox(tr("Save Window Position"), "CB_SaveSettings");
    CB_ConsDefault = checkBox(tr("Consoldation"), "CB_ConsDefault");
    CB_NumDefault = checkBox(tr("Labels with Sequence Number"), "CB_NumDefault");
    CB_HAWBDefault = checkBox(tr("Print HAWB"), "CB_HAWBDefault");
    auto* defaultsLayout = new QVBoxLayout(defaults);
    for (QCheckBox* box : {CB_SaveSettings, CB_ConsDefault, CB_NumDefault, CB_HAWBDefault})
        defaultsLayout->addWidget(box);
    // Only these three can be greyed; the dialog stores their three states as 0, 1 and 2. The
    // window-position box stays two-state.
    for (QCheckBox* box : {CB_ConsDefault, CB_NumDefault, CB_HAWBDefault})
        box->setTristate(true);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(defaults);
    layout->addStretch();
    return page;
}

QWidget* TF_Options::createPrinterPage()
{
    auto* page = new QWidget;
    B_PrinterSetup = pictureButton(tr("&Printer Setup"), "B_PrinterSetup", "printer");
    // The placeholder stays until LoadSettings writes the stored printer and tray names.
    L_Printer = named(new QLabel(QStringLiteral("...")), "L_Printer");
    L_OutPutBin = named(new QLabel(QStringLiteral("...")), "L_OutPutBin");
    CB_Preview = checkBox(tr("Print Preview"), "CB_Preview");
    R_4Labels = named(new QRadioButton(tr("Print Setup for 4 lab./pg.")), "R_4Labels");
    R_6Labels = named(new QRadioButton(tr("Print Setup for 6 lab./pg.")), "R_6Labels");

    auto* printer = new QFormLayout;
    printer->addRow(tr("Printer:"), L_Printer);
    printer->addRow(tr("Printer tray::"), L_OutPutBin);
    // The paper size is a fixed text: the fit checks assume an A4 sheet.
    printer->addRow(tr("Paper size:"), new QLabel(QStringLiteral("A4 (210 x 297)")));

    // The starting maximum is six a page's; showMargins sets the maximum of the shown count before
    // it sets any value.
    E_LabelSize = spinEdit("E_LabelSize", LabelSizeMinimum, LabelSizeMaximum(6));
    E_ColumnSpace = spinEdit("E_ColumnSpace", MarginMinimum, MarginMaximum);
    E_TopMargin = spinEdit("E_TopMargin", MarginMinimum, MarginMaximum);
    E_LeftMargin = spinEdit("E_LeftMargin", MarginMinimum, MarginMaximum);
    E_RightMargin = spinEdit("E_RightMargin", MarginMinimum, MarginMaximum);
    E_BottomMargin = spinEdit("E_BottomMargin", MarginMinimum, MarginMaximum);
    auto* margins = new QGridLayout;
    addMillimetres(*margins, 0, 0, tr("Length of a Label"), E_LabelSize);
    addMillimetres(*margins, 0, 3, tr("Column Space"), E_ColumnSpace);
    addMillimetres(*margins, 1, 0, tr("Top Margin:"), E_TopMargin);
    addMillimetres(*margins, 1, 3, tr("Left Margin:"), E_LeftMargin);
    addMillimetres(*margins, 2, 0, tr("Bottom Margin:"), E_BottomMargin);
    addMillimetres(*margins, 2, 3, tr("Right Margin:"), E_RightMargin);
    // Column 3 holds the captions of the right-hand pair, and it is kept at least 8 pixels wide.
    margins->setColumnMinimumWidth(3, 8);

    auto* setupRow = new QHBoxLayout;
    setupRow->addWidget(B_PrinterSetup);
    setupRow->addStretch();
    auto* radios = new QHBoxLayout;
    radios->addWidget(R_4Labels);
    radios->addWidget(R_6Labels);
    radios->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(setupRow);
    layout->addLayout(printer);
    layout->addWidget(CB_Preview);
    layout->addLayout(radios);
    layout->addLayout(margins);
    layout->addStretch();
    return page;
}

QWidget* TF_Options::createLayoutPage()
{
    auto* page = new QWidget;
    FilenameEdit = lineEdit("FilenameEdit", LogoNameMaxLength);
    // The limit is for typing only: a longer name that the dialog puts in (a picked file's whole
    // path) stays whole, and typing may shorten it but never lengthen it.
    connect(FilenameEdit, &QLineEdit::textChanged, FilenameEdit, [edit = FilenameEdit](const QString& text) {
        // For example, a picked path of 250 characters raises the limit to 250; deleting down to
        // 230 lowers it to 230, so typing never lengthens the name, and below 200 characters the
        // limit is 200 again.
        edit->setMaxLength(qMax(LogoNameMaxLength, int(text.size())));
    });
    btnSelectLogo = named(new QToolButton, "btnSelectLogo");
    btnSelectLogo->setIcon(OptionsPicture("logo"));
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(FilenameEdit, 1);
    logoRow->addWidget(btnSelectLogo);
    auto* logo = new QFormLayout;
    logo->addRow(tr("Logo:"), logoRow);

    auto* titles = new QGroupBox(tr("Box Titles on HAWB labels"));
    auto* titlesForm = new QFormLayout(titles);
    // Each row holds the member to fill, its object name and its caption; the settings are read
    // and written through the members, so this order sets only the display order.
    const std::pair<QLineEdit* TF_Options::*, std::pair<const char*, QString>> rows[] = {
        {&TF_Options::E_AWB, {"E_AWB", tr("Air-waybill Number:")}},
        {&TF_Options::E_Destination, {"E_Destination", tr("Destination:")}},
        {&TF_Options::E_AWBNoPcs, {"E_AWBNoPcs", tr("Total MAWB Pieces:")}},
        {&TF_Options::E_HAWBNum, {"E_HAWBNum", tr("House Air Waybill Number:")}},
        {&TF_Options::E_HAWBNoPcs, {"E_HAWBNoPcs", tr("HAWB Piece Number:")}},
        {&TF_Options::E_FirstTrPoint, {"E_FirstTrPoint", tr("First Transfer Point:")}},
        {&TF_Options::E_OptionalInformation, {"E_OptionalInformation", tr("Optional Information:")}},
    };
    for (const auto& [member, text] : rows) {
        // The new edit is stored in the member that the pointer names, so LoadSettings and
        // SaveSettings reach it through that member.
        this->*member = lineEdit(text.first, BoxTitleMaxLength);
        titlesForm->addRow(text.second, this->*member);
    }

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(logo);
    layout->addWidget(titles);
    layout->addStretch();
    return page;
}

QWidget* TF_Options::createDataPage()
{
    auto* page = new QWidget;
    btnEditAirPort = named(new QPushButton(tr("Edit")), "btnEditAirPort");
    btnEditAirLines = named(new QPushButton(tr("Edit")), "btnEditAirLines");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Edit airport codes.")), 0, 0);
    grid->addWidget(btnEditAirPort, 0, 1);
    grid->addWidget(new QLabel(tr("Edit airline data.")), 1, 0);
    grid->addWidget(btnEditAirLines, 1, 1);
    // The text column takes all the spare width, which keeps the Edit buttons at the right edge.
    grid->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

QWidget* TF_Options::createOmbrelPage()
{
    auto* page = new QWidget;
    // The page is built in both editions; in the standard one it is only hidden, and its boxes are
    // still loaded and saved.
    cbxDorvikMod = checkBox(tr("Dorvik mode"), "cbxDorvikMod");
    cbxMegjegyzes = checkBox(tr("Edit optional information"), "cbxMegjegyzes");
    cbxOptInfoFromList = checkBox(tr("Select optional information from list"), "cbxOptInfoFromList");
    cbxHAWBUseBarcode = checkBox(tr("HAWB show barcode"), "cbxHAWBUseBarcode");
    // The prefix edit has no length limit, since no maximum is passed.
    leHAWBBarCodePrefix = lineEdit("leHAWBBarCodePrefix");
    auto* prefixLabel = new QLabel(tr("HAWB BarCode prefix"));
    prefixLabel->setBuddy(leHAWBBarCodePrefix);

    auto* layout = new QVBoxLayout(page);
    for (QCheckBox* box : {cbxDorvikMod, cbxMegjegyzes, cbxOptInfoFromList, cbxHAWBUseBarcode})
        layout->addWidget(box);
    layout->addWidget(prefixLabel);
    layout->addWidget(leHAWBBarCodePrefix);
    layout->addStretch();
    return page;
}
