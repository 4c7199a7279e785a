#include "SymbologyTables.h"

// Code 128 values, patterns and character sets, ISO/IEC 15417 table 1. Deviations kept on
// purpose: the set B character of value 95 is a space (not DEL), and the function characters
// 96..102 are held as blanks so that a lookup by character never finds them.
const std::array<Code128Symbol, 103> Code128Table{{
    {' ', ' ', "00", "212222"}, //   0: A space, B space
    {'!', '!', "01", "222122"}, //   1: A !, B !
    {'"', '"', "02", "222221"}, //   2: A ", B "
    {'#', '#', "03", "121223"}, //   3: A #, B #
    {'$', '$', "04", "121322"}, //   4: A $, B $
    {'%', '%', "05", "131222"}, //   5: A %, B %
    {'&', '&', "06", "122213"}, //   6: A &, B &
    {'\'', '\'', "07", "122312"}, //   7: A ', B '
    {'(', '(', "08", "132212"}, //   8: A (, B (
    {')', ')', "09", "221213"}, //   9: A ), B )
    {'*', '*', "10", "221312"}, //  10: A *, B *
    {'+', '+', "11", "231212"}, //  11: A +, B +
    {',', ',', "12", "112232"}, //  12: A ,, B ,
    {'-', '-', "13", "122132"}, //  13: A -, B -
    {'.', '.', "14", "122231"}, //  14: A ., B .
    {'/', '/', "15", "113222"}, //  15: A /, B /
    {'0', '0', "16", "123122"}, //  16: A 0, B 0
    {'1', '1', "17", "123221"}, //  17: A 1, B 1
    {'2', '2', "18", "223211"}, //  18: A 2, B 2
    {'3', '3', "19", "221132"}, //  19: A 3, B 3
    {'4', '4', "20", "221231"}, //  20: A 4, B 4
    {'5', '5', "21", "213212"}, //  21: A 5, B 5
    {'6', '6', "22", "223112"}, //  22: A 6, B 6
    {'7', '7', "23", "312131"}, //  23: A 7, B 7
    {'8', '8', "24", "311222"}, //  24: A 8, B 8
    {'9', '9', "25", "321122"}, //  25: A 9, B 9
    {':', ':', "26", "321221"}, //  26: A :, B :
    {';', ';', "27", "312212"}, //  27: A ;, B ;
    {'<', '<', "28", "322112"}, //  28: A <, B <
    {'=', '=', "29", "322211"}, //  29: A =, B =
    {'>', '>', "30", "212123"}, //  30: A >, B >
    {'?', '?', "31", "212321"}, //  31: A ?, B ?
    {'@', '@', "32", "232121"}, //  32: A @, B @
    {'A', 'A', "33", "111323"}, //  33: A A, B A
    {'B', 'B', "34", "131123"}, //  34: A B, B B
    {'C', 'C', "35", "131321"}, //  35: A C, B C
    {'D', 'D', "36", "112313"}, //  36: A D, B D
    {'E', 'E', "37", "132113"}, //  37: A E, B E
    {'F', 'F', "38", "132311"}, //  38: A F, B F
    {'G', 'G', "39", "211313"}, //  39: A G, B G
    {'H', 'H', "40", "231113"}, //  40: A H, B H
    {'I', 'I', "41", "231311"}, //  41: A I, B I
    {'J', 'J', "42", "112133"}, //  42: A J, B J
    {'K', 'K', "43", "112331"}, //  43: A K, B K
    {'L', 'L', "44", "132131"}, //  44: A L, B L
    {'M', 'M', "45", "113123"}, //  45: A M, B M
    {'N', 'N', "46", "113321"}, //  46: A N, B N
    {'O', 'O', "47", "133121"}, //  47: A O, B O
    {'P', 'P', "48", "313121"}, //  48: A P, B P
    {'Q', 'Q', "49", "211331"}, //  49: A Q, B Q
    {'R', 'R', "50", "231131"}, //  50: A R, B R
    {'S', 'S', "51", "213113"}, //  51: A S, B S
    {'T', 'T', "52", "213311"}, //  52: A T, B T
    {'U', 'U', "53", "213131"}, //  53: A U, B U
    {'V', 'V', "54", "311123"}, //  54: A V, B V
    {'W', 'W', "55", "311321"}, //  55: A W, B W
    {'X', 'X', "56", "331121"}, //  56: A X, B X
    {'Y', 'Y', "57", "312113"}, //  57: A Y, B Y
    {'Z', 'Z', "58", "312311"}, //  58: A Z, B Z
    {'[', '[', "59", "332111"}, //  59: A [, B [
    {'\\', '\\', "60", "314111"}, //  60: A backslash, B backslash
    {']', ']', "61", "221411"}, //  61: A ], B ]
    {'^', '^', "62", "431111"}, //  62: A ^, B ^
    {'_', '_', "63", "111224"}, //  63: A _, B _
    {'\x00', '`', "64", "111422"}, //  64: A NUL, B `
    {'\x01', 'a', "65", "121124"}, //  65: A SOH, B a
    {'\x02', 'b', "66", "121421"}, //  66: A STX, B b
    {'\x03', 'c', "67", "141122"}, //  67: A ETX, B c
    {'\x04', 'd', "68", "141221"}, //  68: A EOT, B d
    {'\x05', 'e', "69", "112214"}, //  69: A ENQ, B e
    {'\x06', 'f', "70", "112412"}, //  70: A ACK, B f
    {'\x07', 'g', "71", "122114"}, //  71: A BEL, B g
    {'\x08', 'h', "72", "122411"}, //  72: A BS, B h
    {'\x09', 'i', "73", "142112"}, //  73: A HT, B i
    {'\x0A', 'j', "74", "142211"}, //  74: A LF, B j
    {'\x0B', 'k', "75", "241211"}, //  75: A VT, B k
    {'\x0C', 'l', "76", "221114"}, //  76: A FF, B l
    {'\x0D', 'm', "77", "413111"}, //  77: A CR, B m
    {'\x0E', 'n', "78", "241112"}, //  78: A SO, B n
    {'\x0F', 'o', "79", "134111"}, //  79: A SI, B o
    {'\x10', 'p', "80", "111242"}, //  80: A DLE, B p
    {'\x11', 'q', "81", "121142"}, //  81: A DC1, B q
    {'\x12', 'r', "82", "121241"}, //  82: A DC2, B r
    {'\x13', 's', "83", "114212"}, //  83: A DC3, B s
    {'\x14', 't', "84", "124112"}, //  84: A DC4, B t
    {'\x15', 'u', "85", "124211"}, //  85: A NAK, B u
    {'\x16', 'v', "86", "411212"}, //  86: A SYN, B v
    {'\x17', 'w', "87", "421112"}, //  87: A ETB, B w
    {'\x18', 'x', "88", "421211"}, //  88: A CAN, B x
    {'\x19', 'y', "89", "212141"}, //  89: A EM, B y
    {'\x1A', 'z', "90", "214121"}, //  90: A SUB, B z
    {'\x1B', '{', "91", "412121"}, //  91: A ESC, B {
    {'\x1C', '|', "92", "111143"}, //  92: A FS, B |
    {'\x1D', '}', "93", "111341"}, //  93: A GS, B }
    {'\x1E', '~', "94", "131141"}, //  94: A RS, B ~
    {'\x1F', ' ', "95", "114113"}, //  95: A US, B DEL (held as space)
    {' ', ' ', "96", "114311"}, //  96: FNC3 (held as spaces)
    {' ', ' ', "97", "411113"}, //  97: FNC2 (held as spaces)
    {' ', ' ', "98", "411311"}, //  98: SHIFT (held as spaces)
    {' ', ' ', "99", "113141"}, //  99: CODE C (held as spaces)
    {' ', ' ', "  ", "114131"}, // 100: CODE B / FNC4 (held as spaces)
    {' ', ' ', "  ", "311141"}, // 101: FNC4 / CODE A (held as spaces)
    {' ', ' ', "  ", "411131"}, // 102: FNC1 (held as spaces)
}};

// Code 39 characters, patterns and check values, ISO/IEC 16388 table 1. "*" is the start and
// stop character and counts 0 in the check sum.
const std::array<Code39Symbol, 44> Code39Table{{
    {'0', "505160605", 0}, // 0: n n n w w n w n n
    {'1', "605150506", 1}, // 1: w n n w n n n n w
    {'2', "506150506", 2}, // 2: n n w w n n n n w
    {'3', "606150505", 3}, // 3: w n w w n n n n n
    {'4', "505160506", 4}, // 4: n n n w w n n n w
    {'5', "605160505", 5}, // 5: w n n w w n n n n
    {'6', "506160505", 6}, // 6: n n w w w n n n n
    {'7', "505150606", 7}, // 7: n n n w n n w n w
    {'8', "605150605", 8}, // 8: w n n w n n w n n
    {'9', "506150605", 9}, // 9: n n w w n n w n n
    {'A', "605051506", 10}, // A: w n n n n w n n w
    {'B', "506051506", 11}, // B: n n w n n w n n w
    {'C', "606051505", 12}, // C: w n w n n w n n n
    {'D', "505061506", 13}, // D: n n n n w w n n w
    {'E', "605061505", 14}, // E: w n n n w w n n n
    {'F', "506061505", 15}, // F: n n w n w w n n n
    {'G', "505051606", 16}, // G: n n n n n w w n w
    {'H', "605051605", 17}, // H: w n n n n w w n n
    {'I', "506051605", 18}, // I: n n w n n w w n n
    {'J', "505061605", 19}, // J: n n n n w w w n n
    {'K', "605050516", 20}, // K: w n n n n n n w w
    {'L', "506050516", 21}, // L: n n w n n n n w w
    {'M', "606050515", 22}, // M: w n w n n n n w n
    {'N', "505060516", 23}, // N: n n n n w n n w w
    {'O', "605060515", 24}, // O: w n n n w n n w n
    {'P', "506060515", 25}, // P: n n w n w n n w n
    {'Q', "505050616", 26}, // Q: n n n n n n w w w
    {'R', "605050615", 27}, // R: w n n n n n w w n
    {'S', "506050615", 28}, // S: n n w n n n w w n
    {'T', "505060615", 29}, // T: n n n n w n w w n
    {'U', "615050506", 30}, // U: w w n n n n n n w
    {'V', "516050506", 31}, // V: n w w n n n n n w
    {'W', "616050505", 32}, // W: w w w n n n n n n
    {'X', "515060506", 33}, // X: n w n n w n n n w
    {'Y', "615060505", 34}, // Y: w w n n w n n n n
    {'Z', "516060505", 35}, // Z: n w w n w n n n n
    {'-', "515050606", 36}, // -: n w n n n n w n w
    {'.', "615050605", 37}, // .: w w n n n n w n n
    {' ', "516050605", 38}, // space: n w w n n n w n n
    {'*', "515060605", 0}, // *: n w n n w n w n n
    {'$', "515151505", 39}, // $: n w n w n w n n n
    {'/', "515150515", 40}, // /: n w n w n n n w n
    {'+', "515051515", 41}, // +: n w n n n w n w n
    {'%', "505151515", 42}, // %: n n n w n w n w n
}};

// Full-ASCII Code 39, ISO/IEC 16388 annex (NUL as %U, DEL as %T; "," "-" "." shifted).
const FullAsciiTable Code39FullAscii{{
    {"%U"}, //   0 NUL
    {"$A"}, //   1 SOH
    {"$B"}, //   2 STX
    {"$C"}, //   3 ETX
    {"$D"}, //   4 EOT
    {"$E"}, //   5 ENQ
    {"$F"}, //   6 ACK
    {"$G"}, //   7 BEL
    {"$H"}, //   8 BS
    {"$I"}, //   9 HT
    {"$J"}, //  10 LF
    {"$K"}, //  11 VT
    {"$L"}, //  12 FF
    {"$M"}, //  13 CR
    {"$N"}, //  14 SO
    {"$O"}, //  15 SI
    {"$P"}, //  16 DLE
    {"$Q"}, //  17 DC1
    {"$R"}, //  18 DC2
    {"$S"}, //  19 DC3
    {"$T"}, //  20 DC4
    {"$U"}, //  21 NAK
    {"$V"}, //  22 SYN
    {"$W"}, //  23 ETB
    {"$X"}, //  24 CAN
    {"$Y"}, //  25 EM
    {"$Z"}, //  26 SUB
    {"%A"}, //  27 ESC
    {"%B"}, //  28 FS
    {"%C"}, //  29 GS
    {"%D"}, //  30 RS
    {"%E"}, //  31 US
    {" "}, //  32 space
    {"/A"}, //  33 !
    {"/B"}, //  34 "
    {"/C"}, //  35 #
    {"/D"}, //  36 $
    {"/E"}, //  37 %
    {"/F"}, //  38 &
    {"/G"}, //  39 '
    {"/H"}, //  40 (
    {"/I"}, //  41 )
    {"/J"}, //  42 *
    {"/K"}, //  43 +
    {"/L"}, //  44 ,
    {"/M"}, //  45 -
    {"/N"}, //  46 .
    {"/O"}, //  47 /
    {"0"}, //  48 0
    {"1"}, //  49 1
    {"2"}, //  50 2
    {"3"}, //  51 3
    {"4"}, //  52 4
    {"5"}, //  53 5
    {"6"}, //  54 6
    {"7"}, //  55 7
    {"8"}, //  56 8
    {"9"}, //  57 9
    {"/Z"}, //  58 :
    {"%F"}, //  59 ;
    {"%G"}, //  60 <
    {"%H"}, //  61 =
    {"%I"}, //  62 >
    {"%J"}, //  63 ?
    {"%V"}, //  64 @
    {"A"}, //  65 A
    {"B"}, //  66 B
    {"C"}, //  67 C
    {"D"}, //  68 D
    {"E"}, //  69 E
    {"F"}, //  70 F
    {"G"}, //  71 G
    {"H"}, //  72 H
    {"I"}, //  73 I
    {"J"}, //  74 J
    {"K"}, //  75 K
    {"L"}, //  76 L
    {"M"}, //  77 M
    {"N"}, //  78 N
    {"O"}, //  79 O
    {"P"}, //  80 P
    {"Q"}, //  81 Q
    {"R"}, //  82 R
    {"S"}, //  83 S
    {"T"}, //  84 T
    {"U"}, //  85 U
    {"V"}, //  86 V
    {"W"}, //  87 W
    {"X"}, //  88 X
    {"Y"}, //  89 Y
    {"Z"}, //  90 Z
    {"%K"}, //  91 [
    {"%L"}, //  92 backslash
    {"%M"}, //  93 ]
    {"%N"}, //  94 ^
    {"%O"}, //  95 _
    {"%W"}, //  96 `
    {"+A"}, //  97 a
    {"+B"}, //  98 b
    {"+C"}, //  99 c
    {"+D"}, // 100 d
    {"+E"}, // 101 e
    {"+F"}, // 102 f
    {"+G"}, // 103 g
    {"+H"}, // 104 h
    {"+I"}, // 105 i
    {"+J"}, // 106 j
    {"+K"}, // 107 k
    {"+L"}, // 108 l
    {"+M"}, // 109 m
    {"+N"}, // 110 n
    {"+O"}, // 111 o
    {"+P"}, // 112 p
    {"+Q"}, // 113 q
    {"+R"}, // 114 r
    {"+S"}, // 115 s
    {"+T"}, // 116 t
    {"+U"}, // 117 u
    {"+V"}, // 118 v
    {"+W"}, // 119 w
    {"+X"}, // 120 x
    {"+Y"}, // 121 y
    {"+Z"}, // 122 z
    {"%P"}, // 123 {
    {"%Q"}, // 124 |
    {"%R"}, // 125 }
    {"%S"}, // 126 ~
    {"%T"}, // 127 DEL
}};

namespace {

// Code 93 writes its four shift characters in place of Code 39's "$", "%", "/" and "+".
constexpr FullAsciiTable withCode93Shifts(const FullAsciiTable& code39)
{
    FullAsciiTable result = code39;
    for (auto& entry : result) {
        if (entry[1] == '\0')
            continue; // a single character stands for itself
        switch (entry[0]) {
        case '$': entry[0] = '['; break;
        case '%': entry[0] = ']'; break;
        case '/': entry[0] = '{'; break;
        case '+': entry[0] = '}'; break;
        default: break;
        }
    }
    return result;
}

} // namespace

const FullAsciiTable Code93FullAscii = withCode93Shifts(Code39FullAscii);

// Code 93 characters, values and patterns, AIM USS-93 table 1; the shift characters follow
// the 43 data characters.
const std::array<Code93Symbol, 47> Code93Table{{
    {'0', "131112"}, //  0: 0
    {'1', "111213"}, //  1: 1
    {'2', "111312"}, //  2: 2
    {'3', "111411"}, //  3: 3
    {'4', "121113"}, //  4: 4
    {'5', "121212"}, //  5: 5
    {'6', "121311"}, //  6: 6
    {'7', "111114"}, //  7: 7
    {'8', "131211"}, //  8: 8
    {'9', "141111"}, //  9: 9
    {'A', "211113"}, // 10: A
    {'B', "211212"}, // 11: B
    {'C', "211311"}, // 12: C
    {'D', "221112"}, // 13: D
    {'E', "221211"}, // 14: E
    {'F', "231111"}, // 15: F
    {'G', "112113"}, // 16: G
    {'H', "112212"}, // 17: H
    {'I', "112311"}, // 18: I
    {'J', "122112"}, // 19: J
    {'K', "132111"}, // 20: K
    {'L', "111123"}, // 21: L
    {'M', "111222"}, // 22: M
    {'N', "111321"}, // 23: N
    {'O', "121122"}, // 24: O
    {'P', "131121"}, // 25: P
    {'Q', "212112"}, // 26: Q
    {'R', "212211"}, // 27: R
    {'S', "211122"}, // 28: S
    {'T', "211221"}, // 29: T
    {'U', "221121"}, // 30: U
    {'V', "222111"}, // 31: V
    {'W', "112122"}, // 32: W
    {'X', "112221"}, // 33: X
    {'Y', "122121"}, // 34: Y
    {'Z', "123111"}, // 35: Z
    {'-', "121131"}, // 36: -
    {'.', "311112"}, // 37: .
    {' ', "311211"}, // 38: space
    {'$', "321111"}, // 39: $
    {'/', "112131"}, // 40: /
    {'+', "113121"}, // 41: +
    {'%', "211131"}, // 42: %
    {'[', "121221"}, // 43: ($) shift
    {']', "312111"}, // 44: (%) shift
    {'{', "311121"}, // 45: (/) shift
    {'}', "122211"}, // 46: (+) shift
}};

// Codabar characters and patterns, AIM USS-Codabar (ANSI/AIM BC3) table 1.
const std::array<CodabarSymbol, 20> CodabarTable{{
    {'1', "5050615"}, // 1: n n n n w w n
    {'2', "5051506"}, // 2: n n n w n n w
    {'3', "6150505"}, // 3: w w n n n n n
    {'4', "5060515"}, // 4: n n w n n w n
    {'5', "6050515"}, // 5: w n n n n w n
    {'6', "5150506"}, // 6: n w n n n n w
    {'7', "5150605"}, // 7: n w n n w n n
    {'8', "5160505"}, // 8: n w w n n n n
    {'9', "6051505"}, // 9: w n n w n n n
    {'0', "5050516"}, // 0: n n n n n w w
    {'-', "5051605"}, // -: n n n w w n n
    {'$', "5061505"}, // $: n n w w n n n
    {':', "6050606"}, // :: w n n n w n w
    {'/', "6060506"}, // /: w n w n n n w
    {'.', "6060605"}, // .: w n w n w n n
    {'+', "5060606"}, // +: n n w n w n w
    {'A', "5061515"}, // A: n n w w n w n
    {'B', "5151506"}, // B: n w n w n n w
    {'C', "5051516"}, // C: n n n w n w w
    {'D', "5051615"}, // D: n n n w w w n
}};

// EAN/UPC digit sets, ISO/IEC 15420 table 1 (L, G and R codes; the comment shows the seven
// modules, 1 a bar). Set B is set C read backwards.
const EanDigitSet EanSetA{{
    {"2605"}, // 0: 0001101
    {"1615"}, // 1: 0011001
    {"1516"}, // 2: 0010011
    {"0805"}, // 3: 0111101
    {"0526"}, // 4: 0100011
    {"0625"}, // 5: 0110001
    {"0508"}, // 6: 0101111
    {"0706"}, // 7: 0111011
    {"0607"}, // 8: 0110111
    {"2506"}, // 9: 0001011
}};
const EanDigitSet EanSetB{{
    {"0517"}, // 0: 0100111
    {"0616"}, // 1: 0110011
    {"1606"}, // 2: 0011011
    {"0535"}, // 3: 0100001
    {"1705"}, // 4: 0011101
    {"0715"}, // 5: 0111001
    {"3505"}, // 6: 0000101
    {"1525"}, // 7: 0010001
    {"2515"}, // 8: 0001001
    {"1507"}, // 9: 0010111
}};
const EanDigitSet EanSetC{{
    {"7150"}, // 0: 1110010
    {"6160"}, // 1: 1100110
    {"6061"}, // 2: 1101100
    {"5350"}, // 3: 1000010
    {"5071"}, // 4: 1011100
    {"5170"}, // 5: 1001110
    {"5053"}, // 6: 1010000
    {"5251"}, // 7: 1000100
    {"5152"}, // 8: 1001000
    {"7051"}, // 9: 1110100
}};

// EAN-13 parity of the left-hand half by the leading digit, ISO/IEC 15420 table 3.
const std::array<std::array<char, 7>, 10> Ean13Parity{{
    {"AAAAAA"}, // leading 0
    {"AABABB"}, // leading 1
    {"AABBAB"}, // leading 2
    {"AABBBA"}, // leading 3
    {"ABAABB"}, // leading 4
    {"ABBAAB"}, // leading 5
    {"ABBBAA"}, // leading 6
    {"ABABAB"}, // leading 7
    {"ABABBA"}, // leading 8
    {"ABBABA"}, // leading 9
}};

// UPC-E parity by check digit for number system 0, ISO/IEC 15420 table 5; number system 1 is
// the inverse. Letters 2..6 of a row are the five-digit add-on parity (table 8).
const std::array<std::array<char, 7>, 10> UpcEParity{{
    {"EEEooo"}, // check digit 0
    {"EEoEoo"}, // check digit 1
    {"EEooEo"}, // check digit 2
    {"EEoooE"}, // check digit 3
    {"EoEEoo"}, // check digit 4
    {"EooEEo"}, // check digit 5
    {"EoooEE"}, // check digit 6
    {"EoEoEo"}, // check digit 7
    {"EoEooE"}, // check digit 8
    {"EooEoE"}, // check digit 9
}};

// Two of five digit patterns (AIM USS-I 2/5; the same flags in industrial and matrix).
const std::array<std::array<char, 6>, 10> TwoOfFiveFlags{{
    {"00110"}, // 0
    {"10001"}, // 1
    {"01001"}, // 2
    {"11000"}, // 3
    {"00101"}, // 4
    {"10100"}, // 5
    {"01100"}, // 6
    {"00011"}, // 7
    {"10010"}, // 8
    {"01010"}, // 9
}};

// MSI (modified Plessey) digits: four bits, most significant first.
const std::array<std::array<char, 9>, 10> MsiDigits{{
    {"51515151"}, // 0: 0000
    {"51515160"}, // 1: 0001
    {"51516051"}, // 2: 0010
    {"51516060"}, // 3: 0011
    {"51605151"}, // 4: 0100
    {"51605160"}, // 5: 0101
    {"51606051"}, // 6: 0110
    {"51606060"}, // 7: 0111
    {"60515151"}, // 8: 1000
    {"60515160"}, // 9: 1001
}};

// POSTNET digits, USPS DMM 708.4 (two full bars of five per digit).
const std::array<std::array<char, 11>, 10> PostNetDigits{{
    {"5151A1A1A1"}, // 0: full full half half half
    {"A1A1A15151"}, // 1: half half half full full
    {"A1A151A151"}, // 2: half half full half full
    {"A1A15151A1"}, // 3: half half full full half
    {"A151A1A151"}, // 4: half full half half full
    {"A151A151A1"}, // 5: half full half full half
    {"A15151A1A1"}, // 6: half full full half half
    {"51A1A1A151"}, // 7: full half half half full
    {"51A1A151A1"}, // 8: full half half full half
    {"51A151A1A1"}, // 9: full half full half half
}};

std::string MapFullAscii(const QByteArray& text, const FullAsciiTable& table)
{
    std::string mapped;
    mapped.reserve(std::size_t(text.size()) * 2);
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 128)
            mapped += table[code].data();
    }
    return mapped;
}
