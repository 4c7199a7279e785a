#pragma once

#include "Length.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace platform::report {

// Something that prints on a band: a text, a data text, an image, a line, a barcode. A plain
// object (never a widget), since bands print on the engine's worker thread while a preview
// runs. Its state carries over from one label to the next: a handler that changes it changes
// every later label too.
class Printable {
public:
    explicit Printable(QString name = {});
    virtual ~Printable() = default;
    Printable(const Printable&) = delete;
    Printable& operator=(const Printable&) = delete;

    const QString& name() const { return name_; }

    // The place within the band.
    const LengthRect& geometry() const { return geometry_; }
    void setGeometry(const LengthRect& geometry);
    Length left() const { return geometry_.left; }
    void setLeft(Length left) { geometry_.left = left; }
    Length top() const { return geometry_.top; }
    void setTop(Length top) { geometry_.top = top; }
    Length width() const { return geometry_.width; }
    void setWidth(Length width);
    Length height() const { return geometry_.height; }
    void setHeight(Length height);

    // A disabled printable does not print.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Settings applied between beginLoading() and loaded() count as the printable's design:
    // nothing reacts to them until loaded() runs.
    void beginLoading() { loading_ = true; }
    bool isLoading() const { return loading_; }
    virtual void loaded() { loading_ = false; }

    // Draws the printable; the painter's origin is the band's top-left corner, its units are
    // pixels at 96 per inch (PaintUnits.h), and it is clipped to the band, unless it keeps
    // within the band itself (keepsWithinBand()).
    virtual void print(QPainter& painter, const QSizeF& bandSize) = 0;
    // True for a printable whose print() clips itself to the band wherever it could reach
    // past it; the band then sets no clip of its own.
    virtual bool keepsWithinBand() const { return false; }

protected:
    // After the width or the height changed.
    virtual void resized() {}
    // Clips the painter to `allowed` unless `painted` (where drawing will fall) lies inside it.
    // A clip that cuts nothing is left out: a PDF restates every clip path at each change of
    // state, and that was the larger part of a label page.
    static void clipUnlessWithin(QPainter& painter, const QRectF& painted, const QRectF& allowed);

private:
    QString name_;
    LengthRect geometry_;
    bool enabled_ = true;
    bool loading_ = false;
};

} // namespace platform::report
