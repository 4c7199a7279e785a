#pragma once

#include "Printable.h"

namespace platform::report {

// A line through the middle of its box: a vertical line (across the box's height) or a
// horizontal one, one pixel wide.
class Shape : public Printable {
public:
    enum class Kind { VerticalLine, HorizontalLine };

    explicit Shape(QString name = {}, Kind kind = Kind::VerticalLine);

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }

    void print(QPainter& painter, const QSizeF& bandSize) override;
    bool keepsWithinBand() const override { return true; }

private:
    Kind kind_;
};

} // namespace platform::report
