// Encodes the same texts with TAsBarcode and with libzint (encoding only, no rendering) and
// prints each pair's rate ratio.
#include "barcode/Barcode.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int TextCount = 1024;

std::vector<QByteArray> randomDigitTexts(int length, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<QByteArray> texts;
    for (int i = 0; i < TextCount; ++i) {
        QByteArray text;
        for (int j = 0; j < length; ++j)
            text.append(char('0' + digit(random)));
        texts.push_back(text);
    }
    return texts;
}

// Sixteen digits: the label's AWB digits and piece number. Twelve digits: EAN-13 without its
// check digit, which both encoders add.
const std::vector<QByteArray>& labelTexts()
{
    static const auto texts = randomDigitTexts(16, 606);
    return texts;
}
const std::vector<QByteArray>& eanTexts()
{
    static const auto texts = randomDigitTexts(12, 13);
    return texts;
}

void parvexEncode(benchmark::State& state, TBarcodeType typ, bool checksum, const std::vector<QByteArray>& texts)
{
    TAsBarcode barcode;
    barcode.SetTyp(typ);
    barcode.SetChecksum(checksum);
    std::size_t i = 0;
    for (auto _ : state) {
        barcode.SetText(texts[i++ % texts.size()]);
        benchmark::DoNotOptimize(barcode.EncodeElements());
    }
    state.SetItemsProcessed(state.iterations());
}

void zintEncode(benchmark::State& state, int symbology, const std::vector<QByteArray>& texts)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    std::size_t i = 0;
    for (auto _ : state) {
        const QByteArray& text = texts[i++ % texts.size()];
        ZBarcode_Clear(symbol);
        const int result = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(text.constData()),
                                           int(text.size()));
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(symbol->width);
    }
    state.SetItemsProcessed(state.iterations());
    ZBarcode_Delete(symbol);
}

void BM_Code128C_Parvex(benchmark::State& state) { parvexEncode(state, bcCode128C, false, labelTexts()); }
void BM_Code128C_Zint(benchmark::State& state) { zintEncode(state, BARCODE_CODE128, labelTexts()); }
void BM_EAN13_Parvex(benchmark::State& state) { parvexEncode(state, bcCodeEAN13, true, eanTexts()); }
void BM_EAN13_Zint(benchmark::State& state) { zintEncode(state, BARCODE_EANX, eanTexts()); }

BENCHMARK(BM_Code128C_Parvex);
BENCHMARK(BM_Code128C_Zint);
BENCHMARK(BM_EAN13_Parvex);
BENCHMARK(BM_EAN13_Zint);

// Both encoders must make symbols of the same size from the same text, or the comparison
// would not be of the same work.
bool sameSymbolSizes()
{
    struct Pair {
        TBarcodeType typ;
        bool checksum;
        int symbology;
        const std::vector<QByteArray>* texts;
    };
    bool same = true;
    for (const Pair& p : {Pair{bcCode128C, false, BARCODE_CODE128, &labelTexts()},
                          Pair{bcCodeEAN13, true, BARCODE_EANX, &eanTexts()}}) {
        TAsBarcode barcode;
        barcode.SetTyp(p.typ);
        barcode.SetChecksum(p.checksum);
        barcode.SetText(p.texts->front());
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = p.symbology;
        ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(p.texts->front().constData()),
                        int(p.texts->front().size()));
        std::printf("%-9s \"%s\": %d modules here, %d in zint\n", qPrintable(barcode.TypeName()),
                    p.texts->front().constData(), barcode.Width(), symbol->width);
        same = same && barcode.Width() == symbol->width;
        ZBarcode_Delete(symbol);
    }
    return same;
}

// The console output plus, at the end, the rate of each Parvex run over its zint twin.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end())
                rates_[run.benchmark_name()] = rate->second.value;
        }
    }
    void printRatios() const
    {
        for (const char* name : {"Code128C", "EAN13"}) {
            const auto parvex = rates_.find(std::string("BM_") + name + "_Parvex");
            const auto zint = rates_.find(std::string("BM_") + name + "_Zint");
            if (parvex == rates_.end() || zint == rates_.end())
                continue;
            std::printf("%-9s Parvex %.2f M/s, zint %.2f M/s: ratio %.2f (target at least 2)\n", name,
                        parvex->second / 1e6, zint->second / 1e6, parvex->second / zint->second);
        }
    }

private:
    std::map<std::string, double> rates_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!sameSymbolSizes())
        std::printf("warning: the symbols differ in size, the ratio compares different work\n");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
