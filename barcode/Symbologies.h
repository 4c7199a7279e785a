#pragma once

#include "BarcodeTypes.h"

#include <QByteArray>
#include <string>

// The class name that the component's failures carry.
inline constexpr const char* BarcodeClassName = "TAsBarcode";

// What a symbology rule works on: the component's Text (rules that write it back do so here,
// without notification) and its check-digit settings.
struct RuleInput {
    QByteArray& text;
    bool checksum;
    TCheckSumMethod checkSumMethod;
};

// The element string of the current Text under the rule of typ (a valid ordinal).
std::string EncodeSymbology(TBarcodeType typ, RuleInput& in);

// The rules, one per symbology family.
std::string EncodeInterleaved2of5(RuleInput& in);
std::string EncodeIndustrial2of5(RuleInput& in);
std::string EncodeMatrix2of5(RuleInput& in);
std::string EncodeCode39(RuleInput& in);
std::string EncodeCode39Extended(RuleInput& in);
// Code 128 A, B, C and EAN-128 A, B, C; any other type fails with "…: wrong BarcodeType in Code_128".
std::string EncodeCode128(RuleInput& in, TBarcodeType typ);
std::string EncodeCode93(RuleInput& in);
std::string EncodeCode93Extended(RuleInput& in);
std::string EncodeMsi(RuleInput& in);
std::string EncodePostNet(RuleInput& in);
std::string EncodeCodabar(RuleInput& in);
std::string EncodeEan8(RuleInput& in);
std::string EncodeEan13(RuleInput& in);
std::string EncodeUpcA(RuleInput& in);
std::string EncodeUpcE(RuleInput& in, TBarcodeType typ);
std::string EncodeUpcSupp2(RuleInput& in);
std::string EncodeUpcSupp5(RuleInput& in);

// Helpers shared by the rules.

// text preceded by as many "0" as it is shorter than n.
QByteArray PadWithZeros(const QByteArray& text, int n);

// Turns module counts ("1".."4", bars and spaces alternating, bar first) into element
// characters in place: odd positions become bars "5".."8", even positions spaces "0".."3".
void ModulesToElements(std::string& modules);
