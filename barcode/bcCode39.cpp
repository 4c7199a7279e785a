// Code 39 and its full-ASCII form.
#include "Symbologies.h"
#include "SymbologyTables.h"

#include <array>
#include <utility>

namespace {

// Table row of every character, -1 where the table has none (lower case among them).
const std::array<int, 256>& code39Index()
{
    static const std::array<int, 256> index = [] {
        std::array<int, 256> result;
        result.fill(-1);
        for (int row = int(Code39Table.size()) - 1; row >= 0; --row)
            result[static_cast<unsigned char>(Code39Table[row].character)] = row;
        return result;
    }();
    return index;
}

std::string encodeCode39Data(const char* data, qsizetype length, bool checksum)
{
    const auto& index = code39Index();
    const char* asterisk = Code39Table[index['*']].elements;

    std::string out;
    out.reserve(std::size_t(length + 3) * 10);
    out += asterisk;
    out += '0';
    int sum = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const int row = index[static_cast<unsigned char>(data[i])];
        if (row < 0)
            continue; // characters outside the table are skipped
        out += Code39Table[row].elements;
        out += '0';
        sum = (sum + Code39Table[row].checkValue) % 43; // kept reduced: no overflow on any length
    }
    if (checksum) {
        const int check = sum % 43;
        for (const auto& symbol : Code39Table) {
            if (symbol.checkValue == check) {
                out += symbol.elements;
                out += '0';
                break;
            }
        }
    }
    out += asterisk;
    return out;
}

} // namespace

std::string EncodeCode39(RuleInput& in)
{
    return encodeCode39Data(in.text.constData(), in.text.size(), in.checksum);
}

std::string EncodeCode39Extended(RuleInput& in)
{
    const std::string mapped = MapFullAscii(in.text, Code39FullAscii);
    return encodeCode39Data(mapped.data(), qsizetype(mapped.size()), in.checksum);
}
