#include "ImagePrintable.h"

#include "ImageFile.h"
#include "PaintUnits.h"

#include <QPainter>

namespace platform::report {

Image::Image(QString name) : Printable(std::move(name)) {}

bool Image::loadFromFile(const QString& path)
{
    const QImage image = readImageFile(path);
    if (image.isNull()) {
        clear();
        return false;
    }
    setImage(image);
    return true;
}

void Image::setImage(const QImage& image)
{
    clear();
    image_ = image;
}

void Image::setPicture(const QPicture& picture, const QSizeF& size)
{
    clear();
    picture_ = picture;
    pictureSize_ = size;
}

void Image::clear()
{
    image_ = QImage();
    picture_ = QPicture();
    pictureSize_ = QSizeF();
}

QSizeF Image::pictureSize() const
{
    // A bitmap's pixels count as pixels at 96 per inch, whatever resolution its file names.
    return image_.isNull() ? pictureSize_ : QSizeF(image_.size());
}

void Image::print(QPainter& painter, const QSizeF& bandSize)
{
    if (isEmpty())
        return;
    const QRectF box = geometry().toPx();
    const QSizeF size = pictureSize();
    QRectF target(box.topLeft(), size);
    if (stretch_)
        target = box;
    else if (center_)
        target.moveCenter(box.center());

    painter.save();
    // A bitmap covers its target; a vector picture may draw anywhere.
    const QRectF painted = image_.isNull() ? QRectF(-1e9, -1e9, 2e9, 2e9) : target;
    clipUnlessWithin(painter, painted, box & QRectF(QPointF(0, 0), bandSize));
    if (!image_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image_);
    } else {
        painter.translate(target.topLeft());
        painter.scale(target.width() / size.width(), target.height() / size.height());
        paintPicture(painter);
    }
    painter.restore();
}

void Image::paintPicture(QPainter& painter)
{
    drawReportPicture(painter, QPointF(0, 0), picture_);
}

} // namespace platform::report
