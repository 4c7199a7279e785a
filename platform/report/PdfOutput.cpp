#include "PdfOutput.h"

#include "PaintUnits.h"

#include "platform/Exception.h"

#include <QPageLayout>

namespace platform::report {

PdfPageSink::PdfPageSink(const QString& path, const QString& title) : path_(path), writer_(path)
{
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("Parvex"));
    // Fine enough that positions stay exact to a hundredth of a millimetre.
    writer_.setResolution(1200);
    writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

PdfPageSink::~PdfPageSink()
{
    if (painter_.isActive())
        painter_.end();
}

QPainter& PdfPageSink::beginPage()
{
    if (!started_) {
        if (!painter_.begin(&writer_))
            throw EFileError(QStringLiteral("Cannot write the print file %1.").arg(path_));
        started_ = true;
    } else if (!writer_.newPage()) {
        throw EFileError(QStringLiteral("Cannot write the print file %1.").arg(path_));
    }
    return painter_;
}

void PdfPageSink::finish()
{
    if (painter_.isActive() && !painter_.end())
        throw EFileError(QStringLiteral("Cannot write the print file %1.").arg(path_));
}

void writePicturesToPdf(const QString& path, const QString& title, const std::vector<QPicture>& pages)
{
    PdfPageSink sink(path, title);
    for (const QPicture& page : pages) {
        QPainter& painter = sink.beginPage();
        painter.save();
        useReportUnits(painter);
        drawReportPicture(painter, QPointF(0, 0), page);
        painter.restore();
        sink.endPage();
    }
    sink.finish();
}

} // namespace platform::report
