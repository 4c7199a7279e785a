#pragma once

#include "barcode/qrBarcode.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QHash>
#include <memory>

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
    // none): the white strips above and below the content take the difference.
    void AdjustLabelHeight(double Nominal, double LabelSize);
    // Fills the barcode area of an AWB label.
    void SetMasterBarcode();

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
    void PrintOrPreview();
    void LogPrinter(const QString& indexPrefix, const QString& namePrefix);
    static void runGuardedPrint(const std::function<void()>& run);

    platform::db::Query* Query_ = nullptr;
    bool IsBlankLabel_ = false;
    // The stored settings read so far; null for one that is not stored.
    QHash<QString, platform::db::Value> StoredSettings_;
};
