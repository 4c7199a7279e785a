#include "TextPrintables.h"

#include "PaintUnits.h"

#include "platform/db/Query.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform::report {

TextLabel::TextLabel(QString name) : Printable(std::move(name)) {}

QRectF TextLabel::inkOf(const QFont& font, const QFontMetricsF& metrics, const QRectF& textBox, const QString& text)
{
    // A paragraph is taken as reaching anywhere.
    if (wordWrap_ || text.contains(QLatin1Char('\n')))
        return QRectF(-1e9, -1e9, 2e9, 2e9);
    if (lastInk_ && lastInk_->text == text && lastInk_->textBox == textBox && lastInk_->font == font &&
        lastInk_->dpi == metrics.fontDpi())
        return lastInk_->rect;
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    const double advance = metrics.horizontalAdvance(text);
    double x = textBox.left();
    if (horizontal & Qt::AlignRight)
        x = textBox.right() - advance;
    else if (horizontal & Qt::AlignHCenter)
        x = textBox.center().x() - advance / 2;
    // The glyphs' boxes are rounded outwards to whole pixels of the font engine.
    const QRectF rect = metrics.tightBoundingRect(text).translated(x, textBox.top() + metrics.ascent());
    lastInk_ = Ink{text, font, metrics.fontDpi(), textBox, rect};
    return rect;
}

QString TextLabel::textToPrint()
{
    return caption_;
}

void TextLabel::print(QPainter& painter, const QSizeF& bandSize)
{
    const QString text = textToPrint();
    painter.setFont(deviceFont(font_, painter));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;

    QRectF box = geometry().toPx();
    if (autoSize_) {
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, box.width(), 1e6),
                                                   wordWrap_ ? Qt::TextWordWrap : 0, text);
        const double width = wordWrap_ ? box.width() : metrics.horizontalAdvance(text);
        if (horizontal & Qt::AlignRight)
            box.setLeft(box.right() - width);
        else if (horizontal & Qt::AlignHCenter)
            box.setLeft(box.center().x() - width / 2);
        box.setWidth(width);
        box.setHeight(needed.height());
        // The new size holds for the labels that follow, as the box's size would on a form.
        setGeometry({Length::px(box.left()), Length::px(box.top()), Length::px(box.width()), Length::px(box.height())});
    }

    const QRectF bandArea(QPointF(0, 0), bandSize);
    if (!transparent_)
        painter.fillRect(box & bandArea, color_);
    QRectF textBox = box;
    if (alignToBand_) {
        textBox.setLeft(0);
        textBox.setWidth(bandSize.width());
    }
    if (text.isEmpty())
        return;
    painter.save();
    clipUnlessWithin(painter, inkOf(painter.font(), metrics, textBox, text), box & bandArea);
    painter.setPen(fontColor_);
    painter.drawText(textBox, int(horizontal | Qt::AlignTop) | (wordWrap_ ? Qt::TextWordWrap : 0), text);
    painter.restore();
}

DataText::DataText(QString name) : TextLabel(std::move(name)) {}

QString DataText::textToPrint()
{
    // Value::toString prints a whole floating-point number without its decimal part and a
    // null as nothing.
    QString text = dataSet_ && !dataField_.isEmpty() ? dataSet_->field(dataField_).toString() : QString();
    if (onPrint_)
        onPrint_(*this, text);
    return text;
}

} // namespace platform::report
