#include "Symbologies.h"

QByteArray PadWithZeros(const QByteArray& text, int n)
{
    if (text.size() >= n)
        return text;
    return QByteArray(n - text.size(), '0') + text;
}

void ModulesToElements(std::string& modules)
{
    // Module count 1..4 becomes width index 0..3: "5".."8" for a bar, "0".."3" for a space.
    for (std::size_t i = 0; i < modules.size(); ++i)
        modules[i] = char(modules[i] + (i % 2 == 0 ? 4 : -1));
}

std::string EncodeSymbology(TBarcodeType typ, RuleInput& in)
{
    switch (typ) {
    case bcCode_2_5_interleaved: return EncodeInterleaved2of5(in);
    case bcCode_2_5_industrial: return EncodeIndustrial2of5(in);
    case bcCode_2_5_matrix: return EncodeMatrix2of5(in);
    case bcCode39: return EncodeCode39(in);
    case bcCode39Extended: return EncodeCode39Extended(in);
    case bcCode128A:
    case bcCode128B:
    case bcCode128C:
    case bcCodeEAN128A:
    case bcCodeEAN128B:
    case bcCodeEAN128C: return EncodeCode128(in, typ);
    case bcCode93: return EncodeCode93(in);
    case bcCode93Extended: return EncodeCode93Extended(in);
    case bcCodeMSI: return EncodeMsi(in);
    case bcCodePostNet: return EncodePostNet(in);
    case bcCodeCodabar: return EncodeCodabar(in);
    case bcCodeEAN8: return EncodeEan8(in);
    case bcCodeEAN13: return EncodeEan13(in);
    case bcCodeUPC_A: return EncodeUpcA(in);
    case bcCodeUPC_E0:
    case bcCodeUPC_E1: return EncodeUpcE(in, typ);
    case bcCodeUPC_Supp2: return EncodeUpcSupp2(in);
    case bcCodeUPC_Supp5: return EncodeUpcSupp5(in);
    }
    return {}; // unreachable: the component checks the ordinal first
}
