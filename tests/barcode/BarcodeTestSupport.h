#pragma once

#include "barcode/Barcode.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

// The element string of a Code 128 / Code 93 pattern written in module counts.
std::string fromModules(std::string modules);

// A symbol of the given type and text at Ratio 2.0.
struct SymbolSettings {
    TBarcodeType typ;
    QByteArray text;
    bool checksum = false;
    TCheckSumMethod method = csmModulo10;
};
void applySettings(TAsBarcode& barcode, const SymbolSettings& settings);

// The symbol painted in black on white with a quiet zone of `margin` pixels on every side.
QImage paintWithQuietZone(TAsBarcode& barcode, int margin = 40);

// What zbarimg reads from the image (one line per symbol found, without the final newline);
// extraArgs are zbarimg's decoder settings, such as "-Supca.enable".
QString readWithZbar(const QImage& image, const QStringList& extraArgs = {});

// Readable failure output for Qt strings.
void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QByteArray& s, std::ostream* os);
