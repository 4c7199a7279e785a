// The Code 128 family: sets A, B and C, each with its EAN-128 (GS1-128) form.
#include "Symbologies.h"
#include "SymbologyTables.h"
#include "bcchksum.h"
#include "platform/Exception.h"

#include <array>
#include <utility>

namespace {

enum class CodeSet { A, B, C };

// Symbol value of every character in set A and in set B: the first row whose column holds it,
// and the value of a space (0) for a character found nowhere.
struct CharacterValues {
    std::array<std::uint8_t, 256> setA{};
    std::array<std::uint8_t, 256> setB{};
};

const CharacterValues& characterValues()
{
    static const CharacterValues values = [] {
        CharacterValues result;
        for (int value = int(Code128Table.size()) - 1; value >= 0; --value) {
            result.setA[static_cast<unsigned char>(Code128Table[value].setA)] = std::uint8_t(value);
            result.setB[static_cast<unsigned char>(Code128Table[value].setB)] = std::uint8_t(value);
        }
        return result;
    }();
    return values;
}

// The value of a set C pair; a pair that is not two digits counts as "00".
int pairValue(char high, char low)
{
    if (high < '0' || high > '9' || low < '0' || low > '9')
        return 0;
    return (high - '0') * 10 + (low - '0');
}

} // namespace

std::string EncodeCode128(RuleInput& in, TBarcodeType typ)
{
    CodeSet set;
    bool ean = false;
    switch (typ) {
    case bcCodeEAN128A: ean = true; [[fallthrough]];
    case bcCode128A: set = CodeSet::A; break;
    case bcCodeEAN128B: ean = true; [[fallthrough]];
    case bcCode128B: set = CodeSet::B; break;
    case bcCodeEAN128C: ean = true; [[fallthrough]];
    case bcCode128C: set = CodeSet::C; break;
    default:
        throw platform::Exception(
            QStringLiteral("%1: wrong BarcodeType in Code_128").arg(QLatin1String(BarcodeClassName)));
    }

    std::string out;
    out.reserve(std::size_t(in.text.size() + 5) * 6 + 1);
    int sum = 0;
    int weight = 1;
    switch (set) {
    case CodeSet::A: out += Code128StartA; sum = Code128StartValueA; break;
    case CodeSet::B: out += Code128StartB; sum = Code128StartValueB; break;
    case CodeSet::C: out += Code128StartC; sum = Code128StartValueC; break;
    }
    // The sum is kept reduced modulo 103: a long text would otherwise overflow it and pick its
    // check pattern from outside the table.
    auto append = [&](int value) {
        out.append(Code128Table[value].modules, 6);
        sum = (sum + value * (weight % 103)) % 103;
        ++weight;
    };

    // EAN-128 marks its data with FNC1 right after the start; the optional modulo-10 digit goes
    // into the symbol only, never into Text.
    QByteArray working = in.text;
    bool checkDigitAdded = false;
    if (ean) {
        append(Code128Fnc1Value);
        if (in.checksum) {
            working = ApplyCheckSumMethod(in.checkSumMethod, in.text);
            checkDigitAdded = in.checkSumMethod == csmModulo10;
        }
    }

    if (set == CodeSet::C) {
        // Set C holds digit pairs: an odd count gets a leading zero, which Text shows too unless
        // the working text carries a check digit that Text does not.
        if (working.size() % 2 != 0) {
            working.prepend('0');
            if (!checkDigitAdded)
                in.text = working;
        }
        const char* digits = working.constData();
        for (qsizetype i = 0; i + 1 < working.size(); i += 2)
            append(pairValue(digits[i], digits[i + 1]));
    } else {
        const auto& values = set == CodeSet::A ? characterValues().setA : characterValues().setB;
        for (char c : std::as_const(working))
            append(values[static_cast<unsigned char>(c)]);
    }

    out.append(Code128Table[sum % 103].modules, 6);
    out += Code128Stop;
    ModulesToElements(out);
    return out;
}
