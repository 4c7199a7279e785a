#include "PdfOutput.h"

#include "PaintUnits.h"

#include "platform/Exception.h"

#include <QMutex>
#include <QPageLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::report {

#ifdef __GLIBC__
namespace {

QMutex writersLock;
int writers = 0;

// The C library's defaults for returning freed memory to the system.
constexpr int DefaultMmapThreshold = 128 * 1024;
constexpr int DefaultTrimThreshold = 128 * 1024;

} // namespace
#endif

// QPdfWriter reads and compresses every page through two fresh 10 MB buffers. With the C
// library's defaults both go back to the system after each page and are faulted in again for
// the next, which took a quarter of the time of a label sheet. While a file is written, such
// blocks come from the heap and freed memory stays with the process (untouched pages cost no
// memory); when the last file is done the defaults return and the spare memory is given back.
PdfPageSink::KeepFreedMemory::KeepFreedMemory()
{
#ifdef __GLIBC__
    const QMutexLocker lock(&writersLock);
    if (writers++ == 0) {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    }
#endif
}

PdfPageSink::KeepFreedMemory::~KeepFreedMemory()
{
#ifdef __GLIBC__
    const QMutexLocker lock(&writersLock);
    if (--writers == 0) {
        mallopt(M_MMAP_THRESHOLD, DefaultMmapThreshold);
        mallopt(M_TRIM_THRESHOLD, DefaultTrimThreshold);
        malloc_trim(0);
    }
#endif
}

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
