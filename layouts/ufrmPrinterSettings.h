#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

// The printer and paper tray for the labels: a small modal dialog to choose them, and the
// look-ups by which the rest of the program finds installed printers by name or position.
// Every routine asks the print system afresh, so printers added or removed since the last call
// are seen at once, except within one call to the print system (platform/print/PrintSystemCall.h,
// such as one print run), which asks once and keeps the list; a print system that does not answer
// in time or cannot be reached makes it throw EPrintSystemSilent (platform/print) rather than
// report a printer missing. Printer names compare without regard to letter case.
class TfrmPrinterSettings : public QDialog {
    Q_OBJECT

public:
    // The dialog; the tray choice is shown only with ShowBins. The parent is only the window it
    // stands over, centred.
    explicit TfrmPrinterSettings(bool ShowBins, QWidget* parent = nullptr);

    // Lets the operator choose, starting from the given printer and tray. True when the choice
    // was stored: PrinterName, and with ShowBins BinName and (unless the printer has no trays)
    // BinId, hold it. Cancelled, nothing changes. Throws "No installed printer on this
    // computer." when there is no printer to choose from.
    static bool Select(QString& PrinterName, QString& BinName, bool ShowBins, int& BinId);
    // The position of the printer among the installed ones; -1 when it is not installed.
    static int PrinterIndexOf(const QString& PrinterName);
    // The installed printer at Index; throws "GetPrinterName Exception:", a tab and the cause.
    static QString PrinterNameOf(int Index);
    // Whether the printer is installed. A name of blanks and control characters only is no
    // printer and is never reported; another missing one is, with ShowMsg.
    static bool PrinterExists(const QString& PrinterName, bool ShowMsg);

    // Fills List with the installed printers, and with WithBins the trays of the printer shown.
    // With no printer installed: throws with RaiseIfNone, else returns false.
    bool FillPrinters(QComboBox& List, bool WithBins, bool RaiseIfNone);
    // The trays of the printer: an empty entry (tray id 0, the printer's default tray) first,
    // then the driver's trays in its order; none at all when the printer offers no choice.
    // The empty entry is selected. Each entry carries its tray id as item data.
    void FillBins(const QString& PrinterName);
    // The printer choice changed: its trays replace the previous printer's.
    void cbxPrintersChange();

    QLabel* Label1 = nullptr;
    QComboBox* cbxPrinters = nullptr;
    QLabel* lBin = nullptr;
    QComboBox* cbxOutputBin = nullptr;
    QPushButton* btnStore = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* binPanel_ = nullptr;
};
