// MSI (modified Plessey) and POSTNET: digit symbologies built from bits.
#include "Symbologies.h"
#include "SymbologyTables.h"

#include <utility>

namespace {

// MSI modulo 10: the digits at odd places from the right, doubled as one number, contribute
// their digit sum, the others their value. Doubling digit by digit gives the same digit sum
// without large numbers.
int msiCheckDigit(const QByteArray& digits)
{
    int sum = 0;
    bool oddPlace = true;
    for (qsizetype i = digits.size() - 1; i >= 0; --i, oddPlace = !oddPlace) {
        const int d = digits[i] - '0';
        sum = (sum + (oddPlace ? (2 * d) / 10 + (2 * d) % 10 : d)) % 10; // kept reduced: no overflow
    }
    return (10 - sum % 10) % 10;
}

} // namespace

std::string EncodeMsi(RuleInput& in)
{
    std::string out;
    out.reserve(2 + std::size_t(in.text.size() + 1) * 8 + 3);
    out += "60";
    for (char digit : std::as_const(in.text))
        out += MsiDigits[digit - '0'].data();
    out += MsiDigits[msiCheckDigit(in.text)].data();
    out += "515";
    return out;
}

std::string EncodePostNet(RuleInput& in)
{
    // Frame bars at both ends; the correction digit is part of Text.
    std::string out;
    out.reserve(2 + std::size_t(in.text.size()) * 10 + 1);
    out += "51";
    for (char digit : std::as_const(in.text))
        out += PostNetDigits[digit - '0'].data();
    out += '5';
    return out;
}
