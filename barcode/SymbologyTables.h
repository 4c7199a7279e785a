#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QByteArray>

// The symbology tables that the encoding rules read. Element strings use the component's
// alphabet: "0".."3" spaces and "5".."8" bars of the widths w0..w3, "A".."D" short bars; the
// Code 128 and Code 93 patterns are module counts ("1".."4", bar first), converted afterwards.

// Code 128 (ISO/IEC 15417), by symbol value 0..102. Lookups by character take the first row
// whose column holds it; the function characters are held as blanks, so they never match.
struct Code128Symbol {
    char setA;
    char setB;
    char setC[3];
    char modules[7];
};
extern const std::array<Code128Symbol, 103> Code128Table;
inline constexpr const char* Code128StartA = "211412"; // value 103
inline constexpr const char* Code128StartB = "211214"; // value 104
inline constexpr const char* Code128StartC = "211232"; // value 105
inline constexpr int Code128StartValueA = 103;
inline constexpr int Code128StartValueB = 104;
inline constexpr int Code128StartValueC = 105;
inline constexpr int Code128Fnc1Value = 102;
inline constexpr const char* Code128Stop = "2331112"; // stop and terminating bar

// Code 39 (ISO/IEC 16388): nine elements, bar first, narrow "5"/"0", wide "6"/"1";
// the modulo-43 check value of each character.
struct Code39Symbol {
    char character;
    char elements[10];
    std::int8_t checkValue;
};
extern const std::array<Code39Symbol, 44> Code39Table;

// Full-ASCII forms by character code 0..127: Code 39's, and Code 93's with its shift
// characters written "[" ($), "]" (%), "{" (/), "}" (+).
using FullAsciiTable = std::array<std::array<char, 3>, 128>;
extern const FullAsciiTable Code39FullAscii;
extern const FullAsciiTable Code93FullAscii;

// The text with each ASCII character replaced by its form in a full-ASCII table; codes from 128
// up have no form and are dropped.
std::string MapFullAscii(const QByteArray& text, const FullAsciiTable& table);

// Code 93 (AIM USS-93), by value 0..46: six module counts, bar first.
struct Code93Symbol {
    char character;
    char modules[7];
};
extern const std::array<Code93Symbol, 47> Code93Table;
inline constexpr const char* Code93Start = "111141";
inline constexpr const char* Code93Stop = "1111411"; // stop and terminating bar

// Codabar (AIM USS-Codabar): seven elements, bar first, narrow "5"/"0", wide "6"/"1".
struct CodabarSymbol {
    char character;
    char elements[8];
};
extern const std::array<CodabarSymbol, 20> CodabarTable;

// EAN/UPC digit sets (ISO/IEC 15420) by digit: set A = L (odd parity), set B = G (even
// parity), set C = R; module widths 1..4 written as w0..w3.
using EanDigitSet = std::array<std::array<char, 5>, 10>;
extern const EanDigitSet EanSetA;
extern const EanDigitSet EanSetB;
extern const EanDigitSet EanSetC;

// Six letters per row: the parity of the six left-hand digits of EAN-13 by its first digit
// ("A" set A, "B" set B), and of UPC-E by its check digit ("E" even, "o" odd, number system 0).
extern const std::array<std::array<char, 7>, 10> Ean13Parity;
extern const std::array<std::array<char, 7>, 10> UpcEParity;

// Two of five: five flags per digit, "1" wide.
extern const std::array<std::array<char, 6>, 10> TwoOfFiveFlags;

// MSI: the four bits of a digit, most significant first, "51" for 0 and "60" for 1.
extern const std::array<std::array<char, 9>, 10> MsiDigits;

// POSTNET: five bars per digit, each followed by a wide space; "5" full, "A" short.
extern const std::array<std::array<char, 11>, 10> PostNetDigits;
