// An independent decoder (zbarimg) must read back what the component paints.
#include "BarcodeTestSupport.h"

#include <gtest/gtest.h>

namespace {

QByteArray printableAscii(int from, int to)
{
    QByteArray text;
    for (int c = from; c <= to; ++c)
        text.append(char(c));
    return text;
}

QByteArray allDigitPairs()
{
    QByteArray text;
    for (int pair = 0; pair < 100; ++pair)
        text.append(QByteArray::number(pair).rightJustified(2, '0'));
    return text;
}

struct DecodeCase {
    const char* name;
    SymbolSettings symbol;
    QString expected;        // what zbarimg prints
    QStringList zbarOptions; // decoders that zbarimg leaves off by default
};

// Every character of each table appears in some row, so a wrong pattern anywhere would fail.
std::vector<DecodeCase> decodeCases()
{
    const QByteArray code39Set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    const QStringList upc{QStringLiteral("-Supca.enable"), QStringLiteral("-Supce.enable")};
    std::vector<DecodeCase> cases = {
        // Code 39: the whole table, and the modulo-43 check character W of CODE39 (zbarimg
        // passes a check character on as data).
        {"Code39 table", {bcCode39, code39Set}, QString::fromLatin1(code39Set), {}},
        {"Code39 check", {bcCode39, "CODE39", true}, QStringLiteral("CODE39W"), {}},
        // zbarimg returns full-ASCII Code 39 in its raw two-character form.
        {"Code39 ext lower", {bcCode39Extended, "ab-c"}, QStringLiteral("+A+B/M+C"), {}},
        {"Code39 ext mixed", {bcCode39Extended, "Code 39!"}, QStringLiteral("C+O+D+E 39/A"), {}},
        {"Code39 ext controls", {bcCode39Extended, "\x01\x1b@`~"}, QStringLiteral("$A%A%V%W%S"), {}},
        // Code 128: every set A character but NUL, every set B character, every set C pair.
        {"Code128A table", {bcCode128A, printableAscii(32, 95) + printableAscii(1, 31)},
         QString::fromLatin1(printableAscii(32, 95) + printableAscii(1, 31)), {}},
        {"Code128B table", {bcCode128B, printableAscii(32, 126)}, QString::fromLatin1(printableAscii(32, 126)), {}},
        {"Code128C pairs", {bcCode128C, allDigitPairs()}, QString::fromLatin1(allDigitPairs()), {}},
        {"Code128C label", {bcCode128C, "1251234567500012"}, QStringLiteral("1251234567500012"), {}},
        {"Code128C odd", {bcCode128C, "123"}, QStringLiteral("0123"), {}},
        // Code 93: the 43 data characters; the shift characters through the full-ASCII form,
        // which zbarimg decodes.
        {"Code93 table", {bcCode93, code39Set}, QString::fromLatin1(code39Set), {}},
        {"Code93 ext", {bcCode93Extended, printableAscii(32, 126)}, QString::fromLatin1(printableAscii(32, 126)), {}},
        {"Code93 ext controls", {bcCode93Extended, "a\x01\x1f\x7f"}, QStringLiteral("a\x01\x1f\x7f"), {}},
        // Interleaved 2 of 5: an odd count is read with a leading zero, not without its last digit.
        {"I2of5 even", {bcCode_2_5_interleaved, "1234567890"}, QStringLiteral("1234567890"), {}},
        {"I2of5 odd", {bcCode_2_5_interleaved, "12345"}, QStringLiteral("012345"), {}},
        // Codabar: every data character; zbarimg shows the start A and the stop B.
        {"Codabar table", {bcCodeCodabar, "0123456789-$:/.+"}, QStringLiteral("A0123456789-$:/.+B"), {}},
        {"EAN-8", {bcCodeEAN8, "1234567", true}, QStringLiteral("12345670"), {}},
        {"EAN-8 given check", {bcCodeEAN8, "96385074"}, QStringLiteral("96385074"), {}},
        {"EAN-13 example", {bcCodeEAN13, "123456789012", true}, QStringLiteral("1234567890128"), {}},
        {"UPC-A", {bcCodeUPC_A, "12345678901", true}, QStringLiteral("123456789012"), upc},
        {"UPC-A as EAN-13", {bcCodeUPC_A, "03600029145", true}, QStringLiteral("0036000291452"), {}},
        // UPC-E, number system 0: one row per zero-suppression form, check digits worked out
        // on the expanded UPC-A number by hand.
        {"UPC-E d6=0", {bcCodeUPC_E0, "1234500", true}, QStringLiteral("01234505"), upc},
        {"UPC-E d6=1", {bcCodeUPC_E0, "1234510", true}, QStringLiteral("01234514"), upc},
        {"UPC-E d6=2", {bcCodeUPC_E0, "1234520", true}, QStringLiteral("01234523"), upc},
        {"UPC-E d6=3", {bcCodeUPC_E0, "1234530", true}, QStringLiteral("01234531"), upc},
        {"UPC-E d6=4", {bcCodeUPC_E0, "1234540", true}, QStringLiteral("01234543"), upc},
        {"UPC-E d6=5", {bcCodeUPC_E0, "1234550", true}, QStringLiteral("01234558"), upc},
        {"UPC-E example", {bcCodeUPC_E0, "0123456"}, QStringLiteral("00123457"), upc},
        // EAN-128 reads as Code 128 with its leading FNC1 consumed by the decoder.
        {"EAN-128C check", {bcCodeEAN128C, "12", true}, QStringLiteral("0123"), {}},
        {"EAN-128C", {bcCodeEAN128C, "0012345678"}, QStringLiteral("0012345678"), {}},
        {"EAN-128B", {bcCodeEAN128B, "AB12cd"}, QStringLiteral("AB12cd"), {}},
        {"EAN-128A", {bcCodeEAN128A, "AB12", true, csmNone}, QStringLiteral("AB12"), {}},
        {"EAN-128A check", {bcCodeEAN128A, "1", true}, QStringLiteral("17"), {}},
        // EAN-13 with every leading digit, so every parity row is read; the check digits are
        // worked out by hand (the weighted sum is the leading digit + 91).
        {"EAN-13 lead 0", {bcCodeEAN13, "023456789012", true}, QStringLiteral("0234567890129"), {}},
        {"EAN-13 lead 1", {bcCodeEAN13, "123456789012", true}, QStringLiteral("1234567890128"), {}},
        {"EAN-13 lead 2", {bcCodeEAN13, "223456789012", true}, QStringLiteral("2234567890127"), {}},
        {"EAN-13 lead 3", {bcCodeEAN13, "323456789012", true}, QStringLiteral("3234567890126"), {}},
        {"EAN-13 lead 4", {bcCodeEAN13, "423456789012", true}, QStringLiteral("4234567890125"), {}},
        {"EAN-13 lead 5", {bcCodeEAN13, "523456789012", true}, QStringLiteral("5234567890124"), {}},
        {"EAN-13 lead 6", {bcCodeEAN13, "623456789012", true}, QStringLiteral("6234567890123"), {}},
        {"EAN-13 lead 7", {bcCodeEAN13, "723456789012", true}, QStringLiteral("7234567890122"), {}},
        {"EAN-13 lead 8", {bcCodeEAN13, "823456789012", true}, QStringLiteral("8234567890121"), {}},
        {"EAN-13 lead 9", {bcCodeEAN13, "923456789012", true}, QStringLiteral("9234567890120"), {}},
    };
    return cases;
}

} // namespace

TEST(BarcodeDecode, ZbarReadsWhatIsPainted)
{
    for (const DecodeCase& c : decodeCases()) {
        SCOPED_TRACE(c.name);
        TAsBarcode barcode;
        barcode.SetModul(2);
        barcode.SetHeight(60);
        applySettings(barcode, c.symbol);
        EXPECT_EQ(readWithZbar(paintWithQuietZone(barcode), c.zbarOptions), c.expected);
    }
}

// A rule that pads an odd count of digits with a leading zero writes it into Text, so the
// caption, which prints Text, shows what a scanner reads.
TEST(BarcodeDecode, PaddedTextIsWhatScannersRead)
{
    const SymbolSettings oddCounts[] = {{bcCode_2_5_interleaved, "12345"}, {bcCode128C, "123"}};
    for (const SymbolSettings& symbol : oddCounts) {
        SCOPED_TRACE(barcodeTypeInfo(symbol.typ).name);
        TAsBarcode barcode;
        barcode.SetModul(2);
        barcode.SetHeight(60);
        applySettings(barcode, symbol);
        const QString read = readWithZbar(paintWithQuietZone(barcode));
        EXPECT_EQ(read, QStringLiteral("0") + QString::fromLatin1(symbol.text));
        EXPECT_EQ(QString::fromLatin1(barcode.Text()), read);
    }
}

// The label barcode turned by each quarter still reads, so the rotation keeps every element.
TEST(BarcodeDecode, TurnedLabelSymbolReads)
{
    for (double angle : {90.0, 180.0, 270.0, -90.0}) {
        SCOPED_TRACE(angle);
        TAsBarcode barcode;
        barcode.SetHeight(85);
        applySettings(barcode, {bcCode128C, "1251234567500012"});
        barcode.SetAngle(angle);
        barcode.SetWidth(275);
        EXPECT_EQ(barcode.Modul(), 2);
        EXPECT_EQ(readWithZbar(paintWithQuietZone(barcode)), QStringLiteral("1251234567500012"));
    }
}
