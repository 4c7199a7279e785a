#pragma once

#include "PageRenderer.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <vector>

namespace platform::report {

// Writes each page into a PDF file as it is made and keeps nothing of it, so that memory does
// not grow with the pages. Vector output: text stays text and barcodes stay bars.
class PdfPageSink : public PageSink {
public:
    PdfPageSink(const QString& path, const QString& title);
    ~PdfPageSink() override;

    QPainter& beginPage() override;
    void endPage() override {}
    // Completes the file; the sink takes no more pages.
    void finish();

private:
    QString path_;
    QPdfWriter writer_;
    QPainter painter_;
    bool started_ = false;
};

// Writes pages recorded as pictures in report units (a preview's pages) into a PDF file.
void writePicturesToPdf(const QString& path, const QString& title, const std::vector<QPicture>& pages);

} // namespace platform::report
