#pragma once

// Types shared by the edit family of the entry fields (filtered, number and air waybill edits).
// The enumerators keep their short prefixed names because forms and handlers name them directly.

// Which characters a filtered edit lets through.
enum TCharType : unsigned char {
    ctAll,            // every character
    ctOnlyAlpha,      // letters A-Z, either case
    ctOnlyNum,        // digits
    ctOnlyAlphaNum,   // letters and digits
    ctOnlyFreeText,   // letters, digits, blank, "-", "."
    ctOnlyMoreFree,   // as free text, plus "/", ",", ":", "!", "?", "+" and the apostrophe
    ctIATAMsg,        // letters, digits, blank, "-", ".", "/"
    ctASCII,          // every character (not restricted to 7 bits)
    ctPrintableASCII, // the characters 32 to 126: what a Code 128 set B symbol carries
};

// How the edit draws its border.
enum TControlBorderStyle : unsigned char {
    cbsNone,     // no border
    cbsSingle,   // the style's own sunken frame
    cbs97Style,  // a flat three-pixel border that looks sunken while hot
};

// Why an edit is being left: told to the owner's exit handler.
enum TGotoDirection : unsigned char {
    gdNone,         // Tab, mouse, Enter, or any move the edit did not make itself
    gdNextControl,  // the edit moved on by itself: typed full
    gdPrevControl,  // the edit moved back by itself: Backspace in an empty field
};

// How typed letters are shown.
enum TEditCharCase : unsigned char { ecNormal, ecUpperCase, ecLowerCase };
