#pragma once

#include "Printable.h"

#include <QImage>
#include <QPicture>

namespace platform::report {

// A picture in a box: a bitmap (QImage, never QPixmap: bands print off the window thread) or a
// vector picture recorded in report units. At its own size (pixels at 96 per inch) from the
// box's top-left corner, centred in the box, or stretched over the box; clipped to the box.
class Image : public Printable {
public:
    explicit Image(QString name = {});

    // Loads a picture file (ImageFile.h). A file that is missing or not a picture clears the
    // picture and gives false; the printable then prints nothing.
    bool loadFromFile(const QString& path);
    void setImage(const QImage& image);
    // A vector picture recorded in report units (PaintUnits.h) that measures `size`.
    void setPicture(const QPicture& picture, const QSizeF& size);
    void clear();
    bool isEmpty() const { return image_.isNull() && pictureSize_.isEmpty(); }
    const QImage& image() const { return image_; }
    const QPicture& picture() const { return picture_; }
    // The picture's own size in pixels at 96 per inch.
    QSizeF pictureSize() const;

    bool stretch() const { return stretch_; }
    void setStretch(bool on) { stretch_ = on; }
    bool center() const { return center_; }
    void setCenter(bool on) { center_ = on; }

    void print(QPainter& painter, const QSizeF& bandSize) override;
    bool keepsWithinBand() const override { return true; }

protected:
    // Draws the vector picture with its top-left corner at the origin, in report units.
    virtual void paintPicture(QPainter& painter);

private:
    QImage image_;
    QPicture picture_;
    QSizeF pictureSize_;
    bool stretch_ = false;
    bool center_ = false;
};

} // namespace platform::report
