#include "qrBarcode.h"

#include "platform/report/PaintUnits.h"

#include <QPainter>
#include <QPicture>

using platform::report::Length;

TQRAsBarcode::TQRAsBarcode(QString name) : Image(std::move(name))
{
    barcode_.SetOnChange([this](TAsBarcode* sender) { BarcodeChanged(sender); });
    // The first notification draws the picture: an EAN-13 symbol of thirteen zeros.
    barcode_.SetHeight(50);
}

namespace {

// What falls outside the printable's size is cut off, as on a bitmap of that size.
void renderClipped(TAsBarcode& barcode, QPainter& canvas, const QSizeF& size)
{
    canvas.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    barcode.Render(canvas);
}

} // namespace

void TQRAsBarcode::UpdatePicture()
{
    clear();
    FitToBarcode();
    const QSizeF size(width().px(), height().px());
    QPicture picture;
    if (barcode_.ShowText() != bcoNone) {
        QPainter canvas(&picture);
        platform::report::useReportUnits(canvas);
        renderClipped(barcode_, canvas, size);
    }
    setPicture(picture, size);
    // Settings that do not redraw (the colours, say) wait for the next redraw, as a recorded
    // picture would.
    drawn_.Assign(barcode_);
    drawn_.SetOnChange({});
    if (onRedraw_)
        onRedraw_();
}

void TQRAsBarcode::paintPicture(QPainter& painter)
{
    if (drawn_.ShowText() != bcoNone) {
        Image::paintPicture(painter);
        return;
    }
    painter.save();
    // A clip that already lies within the symbol's box (the printable's own, as a rule) is
    // enough: every further clip costs the PDF writer a full restatement of the clip path.
    const QRectF box(QPointF(0, 0), pictureSize());
    if (!painter.hasClipping() || !box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(painter.clipBoundingRect()))
        painter.setClipRect(box, Qt::IntersectClip);
    drawn_.RenderGrouped(painter);
    painter.restore();
}

void TQRAsBarcode::FitToBarcode()
{
    if (isLoading())
        return;
    // Setting the size calls resized() and so this again; the outer call keeps Updating on.
    struct RestoreUpdating {
        bool& flag;
        bool previous;
        ~RestoreUpdating() { flag = previous; }
    } restoreUpdating{updating_, updating_};
    updating_ = true;
    // Measuring encodes; a Ratio that the encoding corrects notifies while Updating is set.
    const int rotatedHeight = barcode_.RotatedHeight();
    setHeight(Length::px(rotatedHeight));
    const int rotatedWidth = barcode_.RotatedWidth();
    setWidth(Length::px(rotatedWidth));
}

void TQRAsBarcode::BarcodeChanged(TAsBarcode*)
{
    if (updating_ || isLoading())
        return;
    UpdatePicture();
}

void TQRAsBarcode::loaded()
{
    Image::loaded();
    UpdatePicture();
}

void TQRAsBarcode::resized()
{
    Image::resized();
    FitToBarcode();
}
