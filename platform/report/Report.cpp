#include "Report.h"

#include "PageRenderer.h"
#include "PdfOutput.h"
#include "Preview.h"
#include "ReportError.h"

#include "platform/MessageBox.h"
#include "platform/print/PrintJob.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace platform::report {

Report::Report() = default;
Report::~Report() = default;

void Report::setColumns(int columns)
{
    columns_ = std::max(1, columns);
}

void Report::setRecordsPerColumn(int records)
{
    recordsPerColumn_ = std::max(1, records);
}

Length Report::columnWidth() const
{
    return columnWidthFor(leftMargin_, rightMargin_, columnSpace_, columns_);
}

Length Report::columnWidthFor(Length leftMargin, Length rightMargin, Length columnSpace, int columns)
{
    return (PaperWidth - leftMargin - rightMargin - columnSpace * double(columns - 1)) / double(columns);
}

Band& Report::addDetailBand(const QString& name, Length height)
{
    for (const auto& band : bands_) {
        if (band->kind() == Band::Kind::Detail)
            throw EReport(QStringLiteral("The report \"%1\" has a detail band already.").arg(title_));
    }
    bands_.push_back(std::unique_ptr<Band>(new Band(*this, name, Band::Kind::Detail, nullptr, height)));
    return *bands_.back();
}

Band& Report::addChildBand(const QString& name, Band& parent, Length height)
{
    bands_.push_back(std::unique_ptr<Band>(new Band(*this, name, Band::Kind::Child, &parent, height)));
    return *bands_.back();
}

Band& Report::insertChildBand(const QString& name, Band& parent, Length height, const Band& before)
{
    const auto at = std::find_if(bands_.begin(), bands_.end(), [&](const auto& band) { return band.get() == &before; });
    if (at == bands_.end())
        throw EReport(QStringLiteral("The band \"%1\" is not in the report \"%2\".").arg(before.name(), title_));
    return **bands_.insert(at, std::unique_ptr<Band>(new Band(*this, name, Band::Kind::Child, &parent, height)));
}

Band* Report::childOf(const Band& band) const
{
    for (const auto& candidate : bands_) {
        if (candidate->kind() == Band::Kind::Child && candidate->parentBand() == &band)
            return candidate.get();
    }
    return nullptr;
}

std::vector<Band*> Report::bandChain() const
{
    std::vector<Band*> chain;
    const auto detail = std::find_if(bands_.begin(), bands_.end(),
                                     [](const auto& band) { return band->kind() == Band::Kind::Detail; });
    // A chain that ran into itself would never end; each band prints at most once per label.
    for (Band* band = detail == bands_.end() ? nullptr : detail->get();
         band && std::find(chain.begin(), chain.end(), band) == chain.end(); band = childOf(*band))
        chain.push_back(band);
    return chain;
}

int Report::savePdf(const QString& path)
{
    PdfPageSink sink(path, title_);
    const int pages = renderReport(*this, sink);
    sink.finish();
    return pages;
}

PrintDestination Report::applyPrinterSettings()
{
    if (onApplyPrinterSettings_)
        onApplyPrinterSettings_(*this);
    return resolveDestination(printerSettings_, log_);
}

int Report::submit(const PrintDestination& destination, const QString& pdfPath)
{
    return platform::print::submitPdf(destination.printer, pdfPath, title_, destination.trayKeyword);
}

PrintOutcome Report::print()
{
    if (onGetPrinterSettings_)
        onGetPrinterSettings_(*this);
    return printAfterGetSettings();
}

PrintOutcome Report::printAfterGetSettings()
{
    // The printer and tray are settled before any page is made: a missing printer fails at once.
    const PrintDestination destination = applyPrinterSettings();
    QTemporaryDir folder;
    if (!folder.isValid())
        throw EFileError(QStringLiteral("Cannot make a folder for the print file: %1").arg(folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    PrintOutcome outcome;
    outcome.pages = savePdf(path);
    if (outcome.pages > 0)
        outcome.jobId = submit(destination, path);
    return outcome;
}

void Report::preview()
{
    if (onGetPrinterSettings_)
        onGetPrinterSettings_(*this);
    if (!platform::hasDisplay()) {
        // Nobody is there to look at a preview; a host that asks for one wants the labels.
        std::fprintf(stderr, "No display for the preview of \"%s\": printing on \"%s\".\n", qPrintable(title_),
                     qPrintable(printerSettings_.printerName()));
        printAfterGetSettings();
        return;
    }
    const PreviewWindow& window = previewWindow();
    if (!window)
        throw EReport(QStringLiteral("No preview window is registered."));

    PreviewPrinter printer(*this);
    printer.start();
    std::exception_ptr windowFailure;
    try {
        window(printer);
    } catch (...) {
        windowFailure = std::current_exception();
    }
    // The window waits for the end of generation; should it not have, the report and its
    // handlers must still not be left to a running worker.
    printer.waitForEnd();
    if (windowFailure)
        std::rethrow_exception(windowFailure);
    if (printer.failure())
        std::rethrow_exception(printer.failure());
}

} // namespace platform::report
