#include "PdfOutput.h"

#include "PaintUnits.h"

#include "platform/Exception.h"

#include <QPageLayout>

namespace platform::report {

namespace {

// Qt's PDF engine starts with a hairline pen of its own while the painter starts with its default
// pen, and a pen equal to the painter's current one never reaches the engine. Lines drawn with
// the default pen before any other pen was set (the frame of a page's first band) came out as
// hairlines, pale grey on paper. Handing the painter's pen over once puts both in step.
void handPenToEngine(QPainter& painter)
{
    const QPen pen = painter.pen();
    painter.setPen(Qt::NoPen);
    painter.setPen(pen);
}

} // namespace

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
        handPenToEngine(painter_);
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
