// Codabar with the start character A and the stop character B.
#include "Symbologies.h"
#include "SymbologyTables.h"

#include <array>
#include <utility>

namespace {

const char* codabarPattern(char c)
{
    static const std::array<const char*, 256> patterns = [] {
        std::array<const char*, 256> result{};
        for (auto it = CodabarTable.rbegin(); it != CodabarTable.rend(); ++it)
            result[static_cast<unsigned char>(it->character)] = it->elements;
        return result;
    }();
    return patterns[static_cast<unsigned char>(c)];
}

} // namespace

std::string EncodeCodabar(RuleInput& in)
{
    // Start and stop letters inside Text are data like any other table character; characters
    // outside the table (lower case among them) are skipped.
    std::string out;
    out.reserve(std::size_t(in.text.size() + 2) * 8);
    out += codabarPattern('A');
    out += '0';
    for (char c : std::as_const(in.text)) {
        if (const char* pattern = codabarPattern(c)) {
            out += pattern;
            out += '0';
        }
    }
    out += codabarPattern('B');
    return out;
}
