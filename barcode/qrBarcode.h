#pragma once

#include "Barcode.h"

#include "platform/report/ImagePrintable.h"

#include <functional>

// A barcode on a report band or (through BarcodeView) on a form: a picture printable that owns
// one TAsBarcode. Whenever a barcode setting changes, it redraws: it takes the size of the
// rotated symbol and paints the symbol straight onto the page when it prints (vector, report
// units, pixels at 96 per inch), so bars print sharp at any printer resolution and a sheet
// does not record and replay a picture per label. A symbol with human-readable lines is
// recorded into the picture instead, whose replay sizes the lines' font for the device. Band
// handlers write its settings on the report's worker thread during a preview: nothing here
// touches a widget.
class TQRAsBarcode : public platform::report::Image {
public:
    explicit TQRAsBarcode(QString name = {});

    // Settings; each reads and writes the owned barcode's setting of the same meaning, and a
    // write redraws exactly when that barcode notifies a change.
    double Angle() const { return barcode_.Angle(); }
    void SetAngle(double value) { barcode_.SetAngle(value); }
    int BarcodeHeight() const { return barcode_.Height(); }
    void SetBarcodeHeight(int value) { barcode_.SetHeight(value); }
    // Reading measures the symbol; writing rescales Modul to about that many pixels.
    int BarcodeWidth() { return barcode_.Width(); }
    void SetBarcodeWidth(int value) { barcode_.SetWidth(value); }
    bool Checksum() const { return barcode_.Checksum(); }
    void SetChecksum(bool value) { barcode_.SetChecksum(value); }
    TCheckSumMethod CheckSumMethod() const { return barcode_.CheckSumMethod(); }
    void SetCheckSumMethod(TCheckSumMethod value) { barcode_.SetCheckSumMethod(value); }
    const QColor& Color() const { return barcode_.Color(); }
    void SetColor(const QColor& value) { barcode_.SetColor(value); }
    const QColor& ColorBar() const { return barcode_.ColorBar(); }
    void SetColorBar(const QColor& value) { barcode_.SetColorBar(value); }
    int Modul() const { return barcode_.Modul(); }
    void SetModul(int value) { barcode_.SetModul(value); }
    double Ratio() const { return barcode_.Ratio(); }
    void SetRatio(double value) { barcode_.SetRatio(value); }
    TBarcodeOption ShowText() const { return barcode_.ShowText(); }
    void SetShowText(TBarcodeOption value) { barcode_.SetShowText(value); }
    const QByteArray& Text() const { return barcode_.Text(); }
    void SetText(const QByteArray& value) { barcode_.SetText(value); }
    TBarcodeType Typ() const { return barcode_.Typ(); }
    void SetTyp(TBarcodeType value) { barcode_.SetTyp(value); }

    const TAsBarcode& Barcode() const { return barcode_; }

    // Clears the picture, fits the printable to the symbol and draws the symbol anew. An
    // encoding failure passes out, leaving the picture cleared (printing nothing) and the size
    // as it was.
    void UpdatePicture();
    // Sizes the printable to the rotated symbol (not while loading).
    void FitToBarcode();

    // After design settings applied between beginLoading() and loaded(): draws once.
    void loaded() override;

    // Called after every redraw; the form widget follows through it.
    void setOnRedraw(std::function<void()> handler) { onRedraw_ = std::move(handler); }

protected:
    // The size given from outside is replaced by the symbol's at once; no redraw.
    void resized() override;
    void paintPicture(QPainter& painter) override;

private:
    void BarcodeChanged(TAsBarcode* sender);

    TAsBarcode barcode_;
    // The settings as of the last redraw: what prints.
    TAsBarcode drawn_;
    bool updating_ = false;
    std::function<void()> onRedraw_;
};
