#include "CaretWidthStyle.h"

#include <QApplication>
#include <utility>

CaretWidthStyle::CaretWidthStyle(std::function<int()> caretWidth)
    : QProxyStyle(QApplication::style()->name()), caretWidth_(std::move(caretWidth))
{
}

int CaretWidthStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TextCursorWidth)
        return caretWidth_();
    return QProxyStyle::pixelMetric(metric, option, widget);
}
