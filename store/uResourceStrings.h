#pragma once

#include <QList>
#include <QString>

// The program's message texts by their fixed ids. The English texts are the program's own; the
// Hungarian and German ones come from the translations installed by LoadLanguage (Translations.h).
enum ResStringId : int {
    SPrefixAlreadyExists = 64816,
    SConfirmDeleteRecord = 64817,
    SNewCityCode = 64818,
    SEditCityCode = 64819,
    SCityCodePrompt = 64820,        // prompt of the city code input
    SPrefixLabel = 64821,
    SAirlineLabel = 64822,
    SCityCodeLabel = 64823,         // label of the city grid
    SPrefixColumn = 64824,
    SAirlineColumn = 64825,
    SCityColumn = 64826,
    SCannotReadFile = 64827,        // holds "%s" for the file's path
    SNotAPicture = 64828,           // holds "%s" for the file's path
    SCannotWriteFile = 64829,       // holds "%s" for the file's path
    SEmptySlot = 64832,
    SDestinationCaption = 64833,
    STotalPiecesCaption = 64834,
    SVersionCaption = 64835,
    SProductName = 64836,
    SStartingUp = 64838,
    SCannotConnectDatabase = 64841, // holds "%s" for the missing file
    SUnassignedQuery = 64842,
    SSelectPrinter = 64843,
    SPiecesAbbreviation = 64844,
    SUseTextOptionalInfo = 64845,
    SLanguageChangedRestart = 64846,
    SPrefixMustBe3Chars = 64847,
    SNoLabelDataEntered = 64848,
    SLabelsPerPageChanged = 64849,
    SLabelsPerPageChangeDetail = 64850,
    SLabelDatabaseMissing = 64851,
    SCityCodeNotFound = 64855,
    SEnterAwbNumber = 64856,
    SEnterDestinationCode = 64857,
    SEnterTotalPieces = 64858,
    SEnterFirstTransferCode = 64859,
    SEnterHawbNumber = 64860,
    SEnterHawbPieces = 64861,
    SEnterLabelCount = 64862,
    SEnterFirstLabelNumber = 64863,
    SSingleInstanceOnly = 64877,
    SSingleInstanceDetail = 64878,
    SNothingToPrint = 64879,
    SNoLabelInSlotToCopy = 64880,   // holds "%1" for the slot number
    SLabelLengthTooShort = 64881,   // %1 labels a page, %2 the shortest length
    SLabelsDoNotFitDown = 64882,    // %1 labels a page, %2 length, %3 top margin, %4 and %5 where the print runs
    SLabelsDoNotFitAcross = 64883,  // %1 labels a page, %2 label width, %3 to %5 the margins, %6 the column width
    SLabelsCannotFitSheet = 64884,  // %1 labels a page, %2 top margin, %3 the largest top margin for the length the settings show
    SPrintSystemSilent = 64885,
    SHelpCannotBeShown = 64886,     // the help file's path is its detail text
    SJobAsksForTooManyLabels = 64887, // %1 the labels a job asks for, %2 the most a job may print
    SJobMayStillPrint = 64890,      // %1 the job id, %2 the printer
    SLeftMarginAtSheetEdge = 64893,   // %1 left margin, %2 labels a page
    SRightMarginAtSheetEdge = 64894,  // %1 right margin, %2 labels a page
    SLabelsCannotFitSheetWithLength = 64895, // %1 labels a page, %2 top margin, %3 the largest top margin for %4 the length
};

// The translation context of these texts; each text is translated under its id as disambiguation,
// so two ids with the same English text can still be translated apart.
inline constexpr const char* ResStringContext = "uResourceStrings";

// The text of an id in the interface language in effect; empty for an id without a text.
QString ResStr(int id);

// Every id that has a text, ascending.
QList<int> ResStringIds();
