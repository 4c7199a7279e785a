#pragma once

#include "BarcodeTypes.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <string>

class QPainter;

// The font of the human-readable lines as the canvas knows it: the face and the colour that
// text is written in (a QPainter keeps that colour in its pen, not in its font).
struct CanvasFont {
    QFont font;
    QColor color{Qt::black};
};

// A barcode symbol: its settings, its element string in one of 23 symbologies, and its
// painting on any QPainter. A plain object (no QObject, no widget), so that report pages can
// be generated on a worker thread. Nothing is cached: every measurement and every painting
// encodes Text afresh.
//
// The element string holds one character per element, left to right: "0".."3" a space and
// "5".."8" a full bar of the widths w0..w3, "A".."D" a bar of two fifths of the height.
class TAsBarcode {
public:
    using TNotifyEvent = std::function<void(TAsBarcode* sender)>;

    enum class ElementKind { Space, Bar, ShortBar };
    struct Element {
        int width;
        ElementKind kind;
    };

    TAsBarcode();
    virtual ~TAsBarcode() = default;
    TAsBarcode(const TAsBarcode&) = delete;
    TAsBarcode& operator=(const TAsBarcode&) = delete;

    // Takes over every setting of source, OnChange included, without notifying; the font
    // stays this symbol's own.
    void Assign(const TAsBarcode& source);

    // Settings. A write that notifies calls OnChange only when the value changes, except
    // Modul, which notifies on every accepted value; Color, ColorBar, CheckSumMethod and
    // OnChange never notify.
    int Height() const { return height_; }
    void SetHeight(int value);
    // An 8-bit (Latin-1) text. Encoding may rewrite it: digits-only types trim blanks, and
    // some symbologies pad it or add their check digit.
    const QByteArray& Text() const { return text_; }
    void SetText(const QByteArray& value);
    int Top() const { return top_; }
    void SetTop(int value);
    int Left() const { return left_; }
    void SetLeft(int value);
    // The narrow element in pixels, 1 to 49; other values are ignored.
    int Modul() const { return modul_; }
    void SetModul(int value);
    // Wide to narrow; kept within the type's range at every encoding.
    double Ratio() const { return ratio_; }
    void SetRatio(double value);
    TBarcodeType Typ() const { return typ_; }
    void SetTyp(TBarcodeType value);
    bool Checksum() const { return checksum_; }
    void SetChecksum(bool value);
    TCheckSumMethod CheckSumMethod() const { return checkSumMethod_; }
    void SetCheckSumMethod(TCheckSumMethod value) { checkSumMethod_ = value; }
    // Degrees, counter-clockwise about the symbol's corner.
    double Angle() const { return angle_; }
    void SetAngle(double value);
    TBarcodeOption ShowText() const { return showText_; }
    void SetShowText(TBarcodeOption value);
    const CanvasFont& ShowTextFont() const { return showTextFont_; }
    void SetShowTextFont(const CanvasFont& value);
    TShowTextPosition ShowTextPosition() const { return showTextPosition_; }
    void SetShowTextPosition(TShowTextPosition value);
    const QColor& Color() const { return color_; }
    void SetColor(const QColor& value) { color_ = value; }
    const QColor& ColorBar() const { return colorBar_; }
    void SetColorBar(const QColor& value) { colorBar_ = value; }
    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent value) { onChange_ = std::move(value); }

    // The sum of the element widths (an encoding).
    int Width();
    // Rescales Modul so that the symbol measures about value pixels; a symbol that measures
    // nothing, or a Modul outside 1 to 49, leaves Modul as it is.
    void SetWidth(int value);

    // The element string for the current settings. Fails with platform::Exception ("Barcode
    // must be numeric", "TAsBarcode: wrong BarcodeType", "TAsBarcode:Code93 bad Data <…>") or
    // with EConvertError from a check digit over non-digits.
    std::string EncodeElements();
    // Width and kind of one element character (widths of the last encoding); any other
    // character fails with "TAsBarcode: internal Error".
    Element ElementInfo(char element) const;
    // The name of the current type, as the bcoTyp line prints it.
    QString TypeName() const;
    // S unchanged for csmNone, S and its modulo-10 digit for csmModulo10.
    QByteArray ApplyCheckSumMethod(const QByteArray& s) const;

    // Paints the symbol, turned by Angle, with its bounding box starting at (Left, Top), and
    // the lines that ShowText asks for. The canvas gets its font, pen and brush back.
    // An encoding failure leaves the canvas untouched.
    void Render(QPainter& canvas);
    // Paints the same symbol for a vector page: the element rectangles, outlined and filled as
    // Render does, the spaces together and then the bars together, so that a PDF states each
    // colour once instead of once per element. Only upright or turned by a multiple of 90
    // degrees and without lines; otherwise it paints as Render does.
    void RenderGrouped(QPainter& canvas);
    // The bounding box of the turned symbol, in pixels.
    int RotatedWidth();
    int RotatedHeight();

protected:
    // Calls OnChange, when set, with this symbol as sender.
    virtual void NotifyChange();

private:
    void ComputeElementWidths();
    int MeasureElements(const std::string& elements) const;
    // Calls `paint` with the four corners of each element's polygon, left to right.
    void ForEachElementPolygon(const std::string& elements,
                               const std::function<void(const Element& element, const QPoint (&corners)[4])>& paint);
    void PaintElements(const std::string& elements, QPainter& canvas);
    void PaintCaptions(QPainter& canvas);

    int height_ = 0;
    QByteArray text_;
    int top_ = 0;
    int left_ = 0;
    int modul_ = 1;
    double ratio_ = 2.0;
    TBarcodeType typ_ = bcCodeEAN13;
    bool checksum_ = false;
    TBarcodeOption showText_ = bcoNone;
    double angle_ = 0.0;
    QColor color_{Qt::white};
    QColor colorBar_{Qt::black};
    TCheckSumMethod checkSumMethod_ = csmModulo10;
    TNotifyEvent onChange_;
    // w0..w3; held as int, since a wide Modul times Ratio leaves the 8-bit range.
    std::array<int, 4> widths_{};
    CanvasFont showTextFont_;
    TShowTextPosition showTextPosition_ = stpTopLeft;
};
