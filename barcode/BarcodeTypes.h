#pragma once

#include <cstdint>

// The 23 symbologies, by their stored ordinal (one byte).
enum TBarcodeType : std::uint8_t {
    bcCode_2_5_interleaved,
    bcCode_2_5_industrial,
    bcCode_2_5_matrix,
    bcCode39,
    bcCode39Extended,
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcCode93,
    bcCode93Extended,
    bcCodeMSI,
    bcCodePostNet,
    bcCodeCodabar,
    bcCodeEAN8,
    bcCodeEAN13,
    bcCodeUPC_A,
    bcCodeUPC_E0,
    bcCodeUPC_E1,
    bcCodeUPC_Supp2,
    bcCodeUPC_Supp5,
    bcCodeEAN128A,
    bcCodeEAN128B,
    bcCodeEAN128C,
};
inline constexpr int BarcodeTypeCount = 23;

// What the human-readable lines show.
enum TBarcodeOption : std::uint8_t { bcoNone, bcoCode, bcoTyp, bcoBoth };

// Where the Text line goes, relative to the unrotated symbol.
enum TShowTextPosition : std::uint8_t {
    stpTopLeft,
    stpTopRight,
    stpTopCenter,
    stpBottomLeft,
    stpBottomRight,
    stpBottomCenter,
};

// The check digit that the EAN, UPC and EAN-128 rules add when Checksum is on.
enum TCheckSumMethod : std::uint8_t { csmNone, csmModulo10 };

// One row of the type table: the name that bcoTyp prints, whether Text must be digits, and the
// range that Ratio is kept within at every encoding.
struct BarcodeTypeInfo {
    const char* name;
    bool digitsOnly;
    double ratioMin;
    double ratioMax;
};

// The type table, indexed by ordinal; only valid ordinals may be passed.
const BarcodeTypeInfo& barcodeTypeInfo(TBarcodeType typ);
