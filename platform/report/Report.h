#pragma once

// The band report engine: labels described as bands and printables, turned into pages on
// paper (through CUPS), in a PDF file and in the preview window.
//
// Building a report (what a label layout does):
//
//   Report report;
//   report.setTitle("IATA 606 Labels");
//   report.setColumns(2);
//   report.setRecordsPerColumn(3);                       // labels per column: every slot in its place
//   report.setTopMargin(Length::mm(5));                  // and the other margins, column space
//   report.setDataSet(&printView);                       // an open Query; one label per row
//
//   Band& header = report.addDetailBand("qrbHeader", Length::px(18));
//   Band& airline = report.addChildBand("cbAirLine", header, Length::px(35));
//   airline.setFrame(FrameSide::Top | FrameSide::Left | FrameSide::Right);
//   auto& name = airline.add<DataText>("QRDBT_Airline");
//   name.setGeometry(LengthRect::mm(0, 0.8, 95.0, 9.3));
//   name.setFont(QFont("Arial", 20));
//   name.setDataSet(&printView);
//   name.setDataField("AIRLINE");
//   name.setOnPrint([](DataText&, QString& text) { text = text.trimmed(); });
//   header.setBeforePrint([&](Band&, bool& printBand) { airline.setEnabled(...); });
//
// Per row the detail band prints, then its chain: the child of a band is the first child band,
// in the order the bands were added, whose parent it is. A band prints only while enabled; its
// BeforePrint runs only then and may suppress it for this label; the chain goes on after a
// band that did not print. A band prints with the height it has at its turn, so a handler may
// change the height and the enabled state of later bands, and the printables' state (captions,
// pictures, enabled flags) carries over from one label to the next.
//
// Sizes are Lengths (pixels at 96 per inch, millimetres, points): band.height().mm() and
// band.height().px() are two views of one value. Fonts are sized in points.
//
// Threads: print() and savePdf() run the handlers on the calling thread. preview() runs them on
// the engine's worker thread while the preview window runs on the calling thread, which keeps
// off the data set until preview() returns. Handlers and printables must therefore use only
// what is safe off the window thread: QImage (never QPixmap), QPicture, fonts, database
// queries; never a widget or a message box. A failure in a handler ends print() at once; in a
// preview it ends generation, and preview() rethrows it once the window has closed.
//
// Printer events: OnGetPrinterSettings fires when a run (print() or preview()) starts, before
// the engine reads the printer settings; OnApplyPrinterSettings fires when the engine applies
// them to a job: in print(), before the pages are made, and in a preview each time its Print
// button prints. The log handler hears of a tray that the printer no longer offers.

#include "Band.h"
#include "ImagePrintable.h"
#include "Length.h"
#include "PrinterSettings.h"
#include "Shape.h"
#include "TextPrintables.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace platform::db {
class Query;
}

namespace platform::report {

// What a print run handed to the print system.
struct PrintOutcome {
    int pages = 0;
    int jobId = 0;  // 0 when there was no page to print
};

class Report {
public:
    using ReportEvent = std::function<void(Report& sender)>;
    using LogHandler = std::function<void(const QString& line)>;

    // The paper: A4, portrait.
    static constexpr Length PaperWidth = Length::mm(210);
    static constexpr Length PaperHeight = Length::mm(297);

    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    Length topMargin() const { return topMargin_; }
    void setTopMargin(Length margin) { topMargin_ = margin; }
    // Kept for the record: labels are never moved to stay above it (see renderReport).
    Length bottomMargin() const { return bottomMargin_; }
    void setBottomMargin(Length margin) { bottomMargin_ = margin; }
    Length leftMargin() const { return leftMargin_; }
    void setLeftMargin(Length margin) { leftMargin_ = margin; }
    Length rightMargin() const { return rightMargin_; }
    void setRightMargin(Length margin) { rightMargin_ = margin; }
    Length columnSpace() const { return columnSpace_; }
    void setColumnSpace(Length space) { columnSpace_ = space; }
    // At least 1 each.
    int columns() const { return columns_; }
    void setColumns(int columns);
    int recordsPerColumn() const { return recordsPerColumn_; }
    void setRecordsPerColumn(int records);
    // The width of a column, and so of every band.
    Length columnWidth() const;
    // The width of each of `columns` columns between these margins on the paper.
    static Length columnWidthFor(Length leftMargin, Length rightMargin, Length columnSpace, int columns);

    // The rows to print, one label each; not owned. A closed data set is opened.
    platform::db::Query* dataSet() const { return dataSet_; }
    void setDataSet(platform::db::Query* dataSet) { dataSet_ = dataSet; }

    // The bands, owned by the report, in the order added. There is one detail band.
    Band& addDetailBand(const QString& name, Length height);
    Band& addChildBand(const QString& name, Band& parent, Length height);
    // A child band placed in the band list right before `before`: a layout built on another one
    // decides which of two children of one band comes first, and so which one prints.
    Band& insertChildBand(const QString& name, Band& parent, Length height, const Band& before);
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }
    // The first child band in the band list whose parent is `band`, or null.
    Band* childOf(const Band& band) const;
    // The detail band followed by its chain of child bands.
    std::vector<Band*> bandChain() const;

    PrinterSettings& printerSettings() { return printerSettings_; }
    const PrinterSettings& printerSettings() const { return printerSettings_; }
    void setOnGetPrinterSettings(ReportEvent handler) { onGetPrinterSettings_ = std::move(handler); }
    void setOnApplyPrinterSettings(ReportEvent handler) { onApplyPrinterSettings_ = std::move(handler); }
    void setLogHandler(LogHandler handler) { log_ = std::move(handler); }

    // Writes the report into a PDF file, page after page as they are made; returns the pages.
    int savePdf(const QString& path);
    // Prints on the chosen printer and tray: the pages stream into a PDF file that goes to the
    // queue through CUPS. Throws EPrinter when the printer is missing, does not accept jobs or
    // does not take the job; nothing is submitted when a handler fails.
    PrintOutcome print();
    // Shows the pages in the registered preview window (Preview.h) while they are made on the
    // engine's worker thread; returns when the window has closed and generation has ended, and
    // then rethrows a failure of generation. Without a display the preview is skipped: the
    // report prints, and one line on standard error says so.
    void preview();

    // Fires OnApplyPrinterSettings and resolves the printer and tray (PrinterSettings.h).
    PrintDestination applyPrinterSettings();
    // Submits a finished PDF file of this report to the destination; returns the job id.
    int submit(const PrintDestination& destination, const QString& pdfPath);

private:
    PrintOutcome printAfterGetSettings();

    QString title_;
    Length topMargin_;
    Length bottomMargin_;
    Length leftMargin_;
    Length rightMargin_;
    Length columnSpace_;
    int columns_ = 1;
    int recordsPerColumn_ = 1;
    platform::db::Query* dataSet_ = nullptr;
    std::vector<std::unique_ptr<Band>> bands_;
    PrinterSettings printerSettings_;
    ReportEvent onGetPrinterSettings_;
    ReportEvent onApplyPrinterSettings_;
    LogHandler log_;
};

} // namespace platform::report
