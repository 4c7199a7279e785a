#include "ufrmPrinterSettings.h"

#include "platform/ErrorReport.h"
#include "platform/Exception.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialog.h"
#include "platform/print/Printers.h"
#include "platform/print/Trays.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Tray names are shown and stored cut to this many characters.
constexpr int kBinNameLength = 24;
// Between a label and its list, and above the tray label: with the trays the dialog is taller
// by the tray label, the tray list and these two gaps (10 px).
constexpr int kLabelGap = 4;
constexpr int kBinGapAbove = 6;
constexpr int kListWidth = 250;

int indexOfName(const QStringList& printers, const QString& name)
{
    const auto found = std::find_if(printers.begin(), printers.end(), [&name](const QString& printer) {
        return printer.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == printers.end() ? -1 : int(found - printers.begin());
}

// True when nothing is left of the text once blanks and control characters are cut off.
bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
}

} // namespace

TfrmPrinterSettings::TfrmPrinterSettings(bool ShowBins, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Printer Settings"));

    Label1 = new QLabel(tr("Please select a printer:"), this);
    cbxPrinters = new QComboBox(this);
    cbxPrinters->setMinimumWidth(kListWidth);
    Label1->setBuddy(cbxPrinters);

    binPanel_ = new QWidget(this);
    lBin = new QLabel(tr("Please select printer tray:"), binPanel_);
    cbxOutputBin = new QComboBox(binPanel_);
    cbxOutputBin->setMinimumWidth(kListWidth);
    lBin->setBuddy(cbxOutputBin);
    auto* binLayout = new QVBoxLayout(binPanel_);
    binLayout->setContentsMargins(0, kBinGapAbove, 0, 0);
    binLayout->setSpacing(kLabelGap);
    binLayout->addWidget(lBin);
    binLayout->addWidget(cbxOutputBin);
    binPanel_->setVisible(ShowBins);

    btnStore = new QPushButton(tr("Store"), this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    // Neither button is the dialog's default: Enter in a list stores no choice by accident,
    // and presses only the button that has the focus (keyPressEvent).
    btnStore->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    connect(btnStore, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects as well

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStore);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border, sized to its contents
    layout->setSpacing(0);
    layout->addWidget(Label1);
    layout->addSpacing(kLabelGap);
    layout->addWidget(cbxPrinters);
    layout->addWidget(binPanel_);
    layout->addSpacing(16);
    layout->addLayout(buttons);

    setTabOrder(cbxPrinters, btnStore);
    setTabOrder(btnStore, btnCancel);
    setTabOrder(btnCancel, cbxOutputBin);
    cbxPrinters->setFocus();

    // The operator's choice of printer asks the print system for its trays, which may fail.
    connect(cbxPrinters, &QComboBox::currentIndexChanged, this,
            [this] { platform::runGuarded([this] { cbxPrintersChange(); }); });
}

void TfrmPrinterSettings::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmPrinterSettings::FillPrinters(QComboBox& List, bool WithBins, bool RaiseIfNone)
{
    const QStringList printers = platform::print::installedPrinters();
    if (printers.isEmpty()) {
        if (RaiseIfNone)
            throw platform::Exception(QStringLiteral("No installed printer on this computer."));
        return false;
    }
    {
        // The trays follow below, once, for the printer the list ends up showing.
        const QSignalBlocker quiet(&List);
        List.clear();
        List.addItems(printers);
    }
    if (WithBins)
        FillBins(cbxPrinters->currentText());
    return true;
}

void TfrmPrinterSettings::FillBins(const QString& PrinterName)
{
    cbxOutputBin->clear();
    const std::vector<platform::print::Tray> trays = platform::print::traysOf(PrinterName);
    if (trays.empty())
        return;
    cbxOutputBin->addItem(QString(), 0);
    for (const platform::print::Tray& tray : trays)
        cbxOutputBin->addItem(tray.name.left(kBinNameLength), int(tray.id));
    cbxOutputBin->setCurrentIndex(0);
}

void TfrmPrinterSettings::cbxPrintersChange()
{
    if (cbxPrinters->count() == 0)
        cbxOutputBin->clear();
    else
        FillBins(cbxPrinters->currentText());
}

bool TfrmPrinterSettings::Select(QString& PrinterName, QString& BinName, bool ShowBins, int& BinId)
{
    // The dialog stands over the window it was asked from, which keeps it in front of that window.
    TfrmPrinterSettings form(ShowBins, QApplication::activeWindow());
    form.FillPrinters(*form.cbxPrinters, true, true);
    {
        // A fixed-string match ignores letter case.
        const QSignalBlocker quiet(form.cbxPrinters);
        form.cbxPrinters->setCurrentIndex(std::max(form.cbxPrinters->findText(PrinterName, Qt::MatchFixedString), 0));
    }
    form.cbxPrintersChange();
    if (ShowBins) {
        const int stored = form.cbxOutputBin->findData(BinId);
        form.cbxOutputBin->setCurrentIndex(std::max(stored, 0));
    }

    if (platform::execDialog(form) != QDialog::Accepted)
        return false;
    PrinterName = form.cbxPrinters->currentText();
    if (ShowBins) {
        BinName = form.cbxOutputBin->currentText();
        if (form.cbxOutputBin->count() > 0)
            BinId = form.cbxOutputBin->currentData().toInt();
    }
    return true;
}

int TfrmPrinterSettings::PrinterIndexOf(const QString& PrinterName)
{
    return indexOfName(platform::print::installedPrinters(), PrinterName);
}

QString TfrmPrinterSettings::PrinterNameOf(int Index)
{
    const QStringList printers = platform::print::installedPrinters();
    if (Index < 0 || Index >= printers.size())
        throw platform::Exception(QStringLiteral("GetPrinterName Exception:\tList index out of bounds (%1)").arg(Index));
    return printers.at(Index);
}

bool TfrmPrinterSettings::PrinterExists(const QString& PrinterName, bool ShowMsg)
{
    if (isBlank(PrinterName))
        return false;
    if (indexOfName(platform::print::installedPrinters(), PrinterName) >= 0)
        return true;
    if (ShowMsg) {
        platform::MessageBoxRequest box;
        box.kind = platform::MsgKind::Warning;
        box.text = PrinterName + QLatin1Char('\r') + QStringLiteral("Printer not exists!");
        box.buttons = platform::Ok;
        platform::showMessageBox(box);
    }
    return false;
}
