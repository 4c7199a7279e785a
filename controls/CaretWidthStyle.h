#pragma once

#include <QProxyStyle>
#include <functional>

// QLineEdit asks its style for the caret width every time it paints. This style answers with
// the width that its edit wants (a wide caret in overwrite mode) and leaves all else to the
// application's style. Each edit owns one.
class CaretWidthStyle : public QProxyStyle {
public:
    explicit CaretWidthStyle(std::function<int()> caretWidth);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    std::function<int()> caretWidth_;
};
