// Code 93 and its full-ASCII form.
#include "Symbologies.h"
#include "SymbologyTables.h"
#include "platform/Exception.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// Value of every character, -1 where the table has none.
const std::array<int, 256>& code93Index()
{
    static const std::array<int, 256> index = [] {
        std::array<int, 256> result;
        result.fill(-1);
        for (int value = int(Code93Table.size()) - 1; value >= 0; --value)
            result[static_cast<unsigned char>(Code93Table[value].character)] = value;
        return result;
    }();
    return index;
}

// `text` names the component's Text in the failure message.
std::string encodeCode93Data(const char* data, qsizetype length, const QByteArray& text)
{
    const auto& index = code93Index();
    std::vector<int> values;
    values.reserve(std::size_t(length));
    std::string out;
    out.reserve(std::size_t(length + 4) * 6 + 1);
    out += Code93Start;
    for (qsizetype i = 0; i < length; ++i) {
        const int value = index[static_cast<unsigned char>(data[i])];
        if (value < 0)
            throw platform::Exception(QStringLiteral("%1:Code93 bad Data <%2>")
                                          .arg(QLatin1String(BarcodeClassName), QString::fromLatin1(text)));
        values.push_back(value);
        out.append(Code93Table[value].modules, 6);
    }

    // Two check characters, weighted from the last data character: C with weights 1..20,
    // K with weights 2..15 then from 1 again, and C itself at weight 1.
    int sumC = 0;
    int sumK = 0;
    int weightC = 1;
    int weightK = 2;
    // Both sums are kept reduced, so that a long text cannot overflow them.
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        sumC = (sumC + *it * weightC) % 47;
        sumK = (sumK + *it * weightK) % 47;
        weightC = weightC == 20 ? 1 : weightC + 1;
        weightK = weightK == 15 ? 1 : weightK + 1;
    }
    const int checkC = sumC % 47;
    const int checkK = (sumK + checkC) % 47;
    out.append(Code93Table[checkC].modules, 6);
    out.append(Code93Table[checkK].modules, 6);
    out += Code93Stop;
    ModulesToElements(out);
    return out;
}

} // namespace

std::string EncodeCode93(RuleInput& in)
{
    return encodeCode93Data(in.text.constData(), in.text.size(), in.text);
}

std::string EncodeCode93Extended(RuleInput& in)
{
    const std::string mapped = MapFullAscii(in.text, Code93FullAscii);
    return encodeCode93Data(mapped.data(), qsizetype(mapped.size()), in.text);
}
