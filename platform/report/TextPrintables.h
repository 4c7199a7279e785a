#pragma once

#include "Printable.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <functional>
#include <optional>

class QFontMetricsF;

namespace platform::db {
class Query;
}

namespace platform::report {

// A line (or, with word wrap, a paragraph) of text in a box: left, right or centred, at the
// top of the box, over the background colour unless transparent.
class TextLabel : public Printable {
public:
    explicit TextLabel(QString name = {});

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    // Sized in points (or in pixels at 96 per inch).
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    const QColor& fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color) { fontColor_ = color; }
    const QColor& color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }
    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent) { transparent_ = transparent; }
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }
    // The text is aligned within the band's width instead of the box's.
    bool alignsToBand() const { return alignToBand_; }
    void setAlignToBand(bool on) { alignToBand_ = on; }
    // The box takes the size of the text as it prints; the side that the alignment names stays
    // where it is (the left edge, the right edge, or the centre).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }

    void print(QPainter& painter, const QSizeF& bandSize) override;
    bool keepsWithinBand() const override { return true; }

protected:
    // The text to print this time.
    virtual QString textToPrint();

private:
    // Where the text's glyphs fall in `textBox` (for the clip) in `font` as the device sizes
    // it, remembered for the last text: a caption prints the same on every label, and
    // measuring shapes the text anew.
    QRectF inkOf(const QFont& font, const QFontMetricsF& metrics, const QRectF& textBox, const QString& text);

    QString caption_;
    QFont font_;
    QColor fontColor_{Qt::black};
    QColor color_{Qt::white};
    bool transparent_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool alignToBand_ = false;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    struct Ink {
        QString text;
        QFont font;
        double dpi = 0;
        QRectF textBox;
        QRectF rect;
    };
    std::optional<Ink> lastInk_;
};

// A text label that prints a field of the current row of its data set: null as nothing, whole
// numbers without a decimal part. OnPrint may replace the text just before it prints.
class DataText : public TextLabel {
public:
    using PrintHandler = std::function<void(DataText& sender, QString& value)>;

    explicit DataText(QString name = {});

    // The data set is not owned; without one (or without a field name) nothing prints.
    const platform::db::Query* dataSet() const { return dataSet_; }
    void setDataSet(const platform::db::Query* dataSet) { dataSet_ = dataSet; }
    const QString& dataField() const { return dataField_; }
    void setDataField(const QString& field) { dataField_ = field; }
    void setOnPrint(PrintHandler handler) { onPrint_ = std::move(handler); }

protected:
    QString textToPrint() override;

private:
    const platform::db::Query* dataSet_ = nullptr;
    QString dataField_;
    PrintHandler onPrint_;
};

} // namespace platform::report
