#pragma once

#include "Length.h"
#include "Printable.h"

#include <QFlags>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform::report {

class Report;

// The edges of a band that print as lines.
enum class FrameSide { Top = 1, Bottom = 2, Left = 4, Right = 8 };
Q_DECLARE_FLAGS(FrameSides, FrameSide)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameSides)
inline constexpr FrameSides AllFrameSides = FrameSide::Top | FrameSide::Bottom | FrameSide::Left | FrameSide::Right;

// A strip of a label, as wide as a column: the detail band (one per row of the data set) or a
// child band, which prints after its parent (see Report). Its printables print in the order
// they were added, later ones over earlier ones; the frame prints over them.
class Band {
public:
    enum class Kind { Detail, Child };
    // Runs at the band's turn, only while it is enabled; clearing printBand suppresses the band
    // for this label.
    using BeforePrintHandler = std::function<void(Band& sender, bool& printBand)>;

    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    const QString& name() const { return name_; }
    Kind kind() const { return kind_; }
    // The band that this child band follows; null for the detail band.
    Band* parentBand() const { return parent_; }
    // A child band follows another band from now on: a layout built on another one puts its own
    // bands into the inherited chain. Ignored for the detail band.
    void setParentBand(Band& parent);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // The height at the band's turn is the height it prints with.
    Length height() const { return height_; }
    void setHeight(Length height) { height_ = height; }
    // The column's width.
    Length width() const;
    FrameSides frame() const { return frame_; }
    void setFrame(FrameSides sides) { frame_ = sides; }
    void setBeforePrint(BeforePrintHandler handler) { beforePrint_ = std::move(handler); }

    // Adds a printable that the band owns: band.add<TextLabel>("QRLabel1").setCaption(...).
    template <typename T, typename... Args>
    T& add(Args&&... args)
    {
        auto printable = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *printable;
        printables_.push_back(std::move(printable));
        return added;
    }
    // Adds a printable at `position` in the print order (clamped to the end), so that the
    // printables after it print over it.
    template <typename T, typename... Args>
    T& insert(std::size_t position, Args&&... args)
    {
        auto printable = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *printable;
        printables_.insert(printables_.begin() + std::ptrdiff_t(std::min(position, printables_.size())),
                           std::move(printable));
        return added;
    }
    const std::vector<std::unique_ptr<Printable>>& printables() const { return printables_; }

    // Runs BeforePrint; true when the band is to print.
    bool runBeforePrint();
    // Draws the band with its top-left corner at the painter's origin (report units).
    void print(QPainter& painter);

private:
    friend class Report;
    Band(Report& report, QString name, Kind kind, Band* parent, Length height);

    Report& report_;
    QString name_;
    Kind kind_;
    Band* parent_;
    bool enabled_ = true;
    Length height_;
    FrameSides frame_;
    BeforePrintHandler beforePrint_;
    std::vector<std::unique_ptr<Printable>> printables_;
};

} // namespace platform::report
