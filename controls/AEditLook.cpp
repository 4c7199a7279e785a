// How the filtered edit looks: background by state, font colour under the mouse, the flat
// three-ring border, the caret and the height.
#include "AEdit.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>

namespace {

// The two halves of a Windows-style edge: the top and left lines, the bottom and right lines.
void drawTopLeft(QPainter& p, const QRect& r, const QColor& c)
{
    p.fillRect(r.left(), r.top(), 1, r.height() - 1, c);
    p.fillRect(r.left(), r.top(), r.width() - 1, 1, c);
}

void drawBottomRight(QPainter& p, const QRect& r, const QColor& c)
{
    p.fillRect(r.right(), r.top(), 1, r.height(), c);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, c);
}

void drawFrame(QPainter& p, const QRect& r, const QColor& c)
{
    drawTopLeft(p, r, c);
    drawBottomRight(p, r, c);
}

constexpr int flatBorderWidth = 3;

} // namespace

void TCustomAEdit::setColor(const QColor& color)
{
    if (color_ == color)
        return;
    color_ = color;
    applyBackground(color_);  // shown at once, whatever the state
}

void TCustomAEdit::setDisabledColor(const QColor& color)
{
    if (disabledColor_ == color)
        return;
    disabledColor_ = color;
    applyBackgroundByState();
}

void TCustomAEdit::setReadOnlyColor(const QColor& color)
{
    if (readOnlyColor_ == color)
        return;
    readOnlyColor_ = color;
    if (isEnabled())
        applyBackground(isReadOnly() ? readOnlyColor_ : color_);
}

void TCustomAEdit::applyBackgroundByState()
{
    if (!isEnabled())
        applyBackground(disabledColor_);
    else if (isReadOnly())
        applyBackground(readOnlyColor_);
    else
        applyBackground(color_);
}

void TCustomAEdit::applyBackground(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);  // every colour group: a disabled edit shows it too
    const bool was = settingFontColor_;
    settingFontColor_ = true;
    setPalette(pal);
    settingFontColor_ = was;
    update();
}

// The edit's own changes of the font colour are not recorded as the colour to return to.
void TCustomAEdit::setFontColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::Text, color);
    pal.setColor(QPalette::Inactive, QPalette::Text, color);
    const bool was = settingFontColor_;
    settingFontColor_ = true;
    setPalette(pal);
    settingFontColor_ = was;
}

void TCustomAEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        applyBackgroundByState();
        break;
    case QEvent::ReadOnlyChange:
        if (isEnabled())
            applyBackground(isReadOnly() ? readOnlyColor_ : color_);
        applyTabStop();
        update();
        break;
    case QEvent::PaletteChange:
        if (!settingFontColor_)
            savedFontColor_ = palette().color(QPalette::Active, QPalette::Text);
        update();
        break;
    case QEvent::FontChange:
        AdjustHeight();
        break;
    default:
        break;
    }
}

void TCustomAEdit::setBorderStyle(TControlBorderStyle style)
{
    if (borderStyle_ == style)
        return;
    borderStyle_ = style;
    applyBorderStyle();
}

void TCustomAEdit::applyBorderStyle()
{
    // The flat border is painted by the edit itself over a frameless line edit whose text keeps
    // clear of the three rings.
    setFrame(borderStyle_ == cbsSingle);
    const int inset = borderStyle_ == cbs97Style ? flatBorderWidth : 0;
    setTextMargins(inset, inset, inset, inset);
    updateGeometry();
    update();
}

QSize TCustomAEdit::withFlatBorderHeight(QSize size) const
{
    // The flat border's rings replace the line edit's frame: one text line between them.
    if (borderStyle_ == cbs97Style)
        size.setHeight(fontMetrics().height() + 2 * flatBorderWidth);
    return size;
}

QSize TCustomAEdit::sizeHint() const
{
    return withFlatBorderHeight(QLineEdit::sizeHint());
}

QSize TCustomAEdit::minimumSizeHint() const
{
    return withFlatBorderHeight(QLineEdit::minimumSizeHint());
}

void TCustomAEdit::setAutoSize(bool on)
{
    if (autoSize_ == on)
        return;
    autoSize_ = on;
    AdjustHeight();
}

void TCustomAEdit::AdjustHeight()
{
    if (!autoSize_)
        return;
    resize(width(), sizeHint().height());
    updateGeometry();
}

void TCustomAEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (borderStyle_ == cbs97Style) {
        QPainter painter(this);
        PaintFlatBorder(painter);
    }
}

void TCustomAEdit::PaintFlatBorder(QPainter& painter) const
{
    const QPalette system = QApplication::palette();
    const QColor buttonFace = system.color(QPalette::Button);
    const QColor window = system.color(QPalette::Base);
    QRect r = rect();
    if (isHot()) {
        // Ring 1: a sunken outer edge.
        drawTopLeft(painter, r, system.color(QPalette::Dark));
        drawBottomRight(painter, r, system.color(QPalette::Light));
        r.adjust(1, 1, -1, -1);
        // Ring 2: button face at the top and left, a sunken inner edge at the bottom and right.
        drawTopLeft(painter, r, buttonFace);
        drawBottomRight(painter, r, system.color(QPalette::Midlight));
        r.adjust(1, 1, -1, -1);
    } else {
        drawFrame(painter, r, buttonFace);
        r.adjust(1, 1, -1, -1);
        drawFrame(painter, r, buttonFace);
        r.adjust(1, 1, -1, -1);
    }
    drawFrame(painter, r, window);  // ring 3
}

int TCustomAEdit::caretWidth() const
{
    return hasFocus() && overWriteMode_ ? int(overWriteCaretWidth_) : 1;
}

void TCustomAEdit::UpdateCaret()
{
    // The line edit reads the width from the style at every paint.
    update();
}

void TCustomAEdit::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    if (!isEnabled())
        return;
    setFontColor(focusedColor_);
    mouseInside_ = true;
    update();
    emit OnMouseEnter();
}

void TCustomAEdit::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    if (!isEnabled())
        return;
    setFontColor(savedFontColor_);
    mouseInside_ = false;
    update();
    emit OnMouseLeave();
}
