#include "BarcodeTypes.h"

#include <array>
#include <limits>

namespace {

constexpr double Unrestricted = std::numeric_limits<double>::infinity();

// Module-count symbologies (Code 128, Code 93) and their relatives leave Ratio alone; the
// wide/narrow symbologies keep it where their readers expect it.
constexpr std::array<BarcodeTypeInfo, BarcodeTypeCount> TypeTable{{
    {"2_5_interleaved", true, 2.0, 3.0},              // bcCode_2_5_interleaved
    {"2_5_industrial", true, 2.0, 3.0},               // bcCode_2_5_industrial
    {"2_5_matrix", true, 2.25, 3.0},                  // bcCode_2_5_matrix
    {"Code39", false, 2.0, 3.0},                      // bcCode39
    {"Code39 Extended", false, 2.0, 3.0},             // bcCode39Extended
    {"Code128A", false, -Unrestricted, Unrestricted}, // bcCode128A
    {"Code128B", false, -Unrestricted, Unrestricted}, // bcCode128B
    {"Code128C", true, -Unrestricted, Unrestricted},  // bcCode128C
    {"Code93", false, -Unrestricted, Unrestricted},   // bcCode93
    {"Code93 Extended", false, -Unrestricted, Unrestricted}, // bcCode93Extended
    {"MSI", true, -Unrestricted, Unrestricted},       // bcCodeMSI
    {"PostNet", true, -Unrestricted, Unrestricted},   // bcCodePostNet
    {"Codebar", false, 2.0, 3.0},                     // bcCodeCodabar (the name as printed)
    {"EAN8", true, 2.0, 3.0},                         // bcCodeEAN8
    {"EAN13", true, 2.0, 3.0},                        // bcCodeEAN13
    {"UPC_A", true, 2.0, 3.0},                        // bcCodeUPC_A
    {"UPC_E0", true, 2.0, 3.0},                       // bcCodeUPC_E0
    {"UPC_E1", true, 2.0, 3.0},                       // bcCodeUPC_E1
    {"UPC Supp2", true, 2.0, 3.0},                    // bcCodeUPC_Supp2
    {"UPC Supp5", true, 2.0, 3.0},                    // bcCodeUPC_Supp5
    {"EAN128A", false, -Unrestricted, Unrestricted},  // bcCodeEAN128A
    {"EAN128B", false, -Unrestricted, Unrestricted},  // bcCodeEAN128B
    {"EAN128C", true, -Unrestricted, Unrestricted},   // bcCodeEAN128C
}};

} // namespace

const BarcodeTypeInfo& barcodeTypeInfo(TBarcodeType typ)
{
    return TypeTable[typ];
}
