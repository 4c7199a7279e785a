#pragma once

#include "LabelFit.h"

#include "barcode/qrBarcode.h"
#include "platform/Exception.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QHash>
#include <memory>
#include <optional>

// The failure of a print run whose labels do not fit on the sheet whatever their white strips.
class ELabelsDoNotFit : public platform::Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "ELabelsDoNotFit"; }
};

// The common base of the label layouts: one report (QRepLabel) whose detail band prints one
// IATA 606 label per row of the print view, with the parts every label shares (the airline
// bar, the barcode area, the big air waybill number and the footer), the per-label decisions,
// the printer and tray preparation and the print run.
//
// A layout is a plain object, never a widget: during a preview its band handlers run on the
// report engine's worker thread. Construction has two steps, as a form with a design has:
// the constructors build the design (bands, printables, design values) and Create(Query) then
// binds the printables to the print view and saves the design heights, so that a layout's own
// design values (a shorter footer, say) are in place when the base saves them. Layouts are
// made by New<Layout>(query) and run by Execute, which each concrete class offers.
//
// Handlers are virtual and bound by name: a layout overrides one and calls the inherited
// handler first. The printables' state carries over from label to label within a run.
class TfrmQrParent {
public:
    using Band = platform::report::Band;
    using DataText = platform::report::DataText;
    using Image = platform::report::Image;
    using Length = platform::report::Length;
    using Report = platform::report::Report;
    using TextLabel = platform::report::TextLabel;

    virtual ~TfrmQrParent();
    TfrmQrParent(const TfrmQrParent&) = delete;
    TfrmQrParent& operator=(const TfrmQrParent&) = delete;

    // A layout of class L, created on the print view (not owned). Throws "Unassigned Query in
    // TfrmQrParent class." without a view; a closed view is opened.
    template <typename L>
    static std::unique_ptr<L> New(platform::db::Query* query)
    {
        std::unique_ptr<L> layout(new L());
        layout->Create(query);
        return layout;
    }

    // Stores the view and opens it if it is closed.
    void SetQuery(platform::db::Query* query);
    // Chooses the printer and tray (the stored ones, or the operator's choice, which is stored)
    // and applies them and the page margins to the report. Throws TNoNeedPrint_Exception when
    // the choice is cancelled.
    void PreparePrinter();
    // The report's margins and column space from the layout's settings.
    virtual void ApplyPageMargins() = 0;
    // Whether the current row is an AWB label: its group row has gdHAWB 0. The look-up moves the
    // data module's group query; without a match it stays on the row it was on.
    bool IsMasterLabel();
    // A HAWB label without the forwarder mode: no airline bar and no barcode; the barcode band
    // takes the airline bar's height.
    void FoldAirlineBand();
    // Stretches or shrinks the label from its nominal height to the configured size (mm; 0 for
    // none): the white strips above and below the content take the difference, and never give
    // more than they have, so a label is never shorter than what it prints.
    void AdjustLabelHeight(double Nominal, double LabelSize);
    // After the page margins: makes the labels fit on the sheet (LabelFit.h). Margins that would
    // put a mark at the paper's edge or make a column narrower than a label, and a label length
    // that would run past the foot of the sheet, give way just enough (one line in the log).
    // Throws ELabelsDoNotFit, naming the top margin to set in the settings dialog (and the length
    // of a label, where no top margin makes room for the one that the dialog shows), when even
    // labels without their white strips do not fit below it.
    void FitLabelsOnSheet();
    // Fills the barcode area of an AWB label.
    void SetMasterBarcode();
    // Places the barcode `left` from the band's edge, or centred where that leaves less than its
    // quiet zones, and narrows its modules where even centred it would not fit with them.
    void KeepBarcodeInBand(Length left);

    // The heights of this layout's label as designed, and those of layout L.
    const label_fit::LabelMeasures& Measures() const { return Measures_; }
    template <typename L>
    static label_fit::LabelMeasures MeasuresOf()
    {
        L layout;
        layout.SaveDesignHeights();
        return layout.Measures();
    }
    // 6 or 4, and the label length's nominal value in millimetres for that page size.
    int LabelsPerPage() const;
    double NominalLabelHeight() const;

    // The print view (the Query of the original form).
    platform::db::Query* PrintView() const { return Query_; }
    bool IsBlankLabel() const { return IsBlankLabel_; }

    Report QRepLabel;

    // Bands and printables, as the layouts and their handlers reach them.
    Band* qrbHeader = nullptr;
    Band* cbAirLine = nullptr;
    Band* cbBarCode = nullptr;
    Band* cbAWBNum = nullptr;
    Band* QrBFooter = nullptr;
    Image* QRDBI_Airline = nullptr;
    DataText* QRDBT_Airline = nullptr;
    Image* qrImg = nullptr;
    TQRAsBarcode* QrBarCode = nullptr;
    TextLabel* QRL_BarCode = nullptr;
    TextLabel* QrlAWBCaption = nullptr;
    DataText* QrDBText_AWB = nullptr;
    TextLabel* QRLabel1 = nullptr;

    // The issuer line of every label's footer.
    static const QString IssuerText;

protected:
    // The base design.
    TfrmQrParent();
    // Binds the printables to the view and saves the design heights; a layout that binds more
    // printables overrides it and calls the inherited one first.
    virtual void Create(platform::db::Query* query);

    // The height of a blank label: every band that a printed label of this layout prints, at its
    // design height. A layout with bands of its own adds them.
    virtual Length DesignLabelHeight() const;
    // The label length of this run: the setting, or the one that FitLabelsOnSheet chose.
    double LabelSizeOfRun();

    // The print run of every concrete layout: prints or previews the view with a new L and
    // reports its own failures (an error box; nothing for a cancelled printer choice).
    template <typename L>
    static void ExecuteLayout(platform::db::Query* query)
    {
        runGuardedPrint([query] {
            const std::unique_ptr<L> layout = New<L>(query);
            layout->PrintOrPreview();
        });
    }

    // Band and printer event handlers.
    virtual void qrbHeaderBeforePrint(Band& Sender, bool& PrintBand);
    virtual void cbAirLineBeforePrint(Band& Sender, bool& PrintBand);
    virtual void cbBarCodeBeforePrint(Band& Sender, bool& PrintBand);
    virtual void cbAWBNumBeforePrint(Band& Sender, bool& PrintBand);
    virtual void QrDBText_AWBPrint(DataText& Sender, QString& Value);
    virtual void QRepLabelGetPrinterSettings(Report& Sender);
    virtual void QRepLabelApplyPrinterSettings(Report& Sender);

    // Reads of the print view's current row.
    QString FieldText(const QString& name) const;
    // A setting as ReadConfig gives it, read from the database once per layout: settings do
    // not change while a sheet prints, and reading them again for every label took a tenth
    // of the print time.
    platform::db::Value LabelSetting(const QString& key, const platform::db::Value& defaultValue);
    // A setting read with the caption's current text as its default (the caption rule).
    void SetCaptionFromSetting(TextLabel& caption, const QString& key);
    // The setting DorvikMod.
    bool DorvikMod();
    // Whether this layout prints the forwarder variant of a HAWB label (unfolded, its airline
    // bar and barcode area left to the layout). False here: the standard layouts print HAWB
    // labels as without the forwarder mode whatever DorvikMod says. The forwarder layouts
    // answer with DorvikMod.
    virtual bool ForwarderMode();

    Length HeaderHeight;
    Length FooterHeight;
    Length BarCodeBandHeight;

private:
    void SaveDesignHeights();
    // The text of ELabelsDoNotFit: the stored top margin, and the top margin (and label length)
    // that the settings dialog takes with the other stored settings.
    QString WhyNothingFits();
    void PrintOrPreview();
    void LogPrinter(const QString& indexPrefix, const QString& namePrefix);
    static void runGuardedPrint(const std::function<void()>& run);

    platform::db::Query* Query_ = nullptr;
    bool IsBlankLabel_ = false;
    // The heights of the label as designed, saved with the design heights.
    label_fit::LabelMeasures Measures_;
    // The label length that makes the labels fit, when the stored one does not.
    std::optional<double> FittedLabelSize_;
    // The stored settings read so far; null for one that is not stored.
    QHash<QString, platform::db::Value> StoredSettings_;
};
