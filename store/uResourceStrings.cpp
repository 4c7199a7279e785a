#include "uResourceStrings.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

// Source text and disambiguation (the id) in the form lupdate reads, so the .ts files list
// every text with its id.
struct ResText {
    const char* source;
    const char* id;
};

struct ResString {
    int id;
    ResText text;
};

// Sorted by id. The texts are used exactly as written, odd spelling and spacing included.
constexpr std::array<ResString, 55> kResStrings{{
    // Airline and city-code editors
    {SPrefixAlreadyExists, QT_TRANSLATE_NOOP3("uResourceStrings", "Already exists this prefix!", "64816")},
    {SConfirmDeleteRecord, QT_TRANSLATE_NOOP3("uResourceStrings", "Are you sure to delete the selected record?", "64817")},
    {SNewCityCode, QT_TRANSLATE_NOOP3("uResourceStrings", "New city code", "64818")},
    {SEditCityCode, QT_TRANSLATE_NOOP3("uResourceStrings", "Edit city code", "64819")},
    {SCityCodePrompt, QT_TRANSLATE_NOOP3("uResourceStrings", "City code:", "64820")},
    {SPrefixLabel, QT_TRANSLATE_NOOP3("uResourceStrings", "Prefix:", "64821")},
    {SAirlineLabel, QT_TRANSLATE_NOOP3("uResourceStrings", "Airline:", "64822")},
    {SCityCodeLabel, QT_TRANSLATE_NOOP3("uResourceStrings", "City code:", "64823")},
    {SPrefixColumn, QT_TRANSLATE_NOOP3("uResourceStrings", "Prefix", "64824")},
    {SAirlineColumn, QT_TRANSLATE_NOOP3("uResourceStrings", "Airline", "64825")},
    {SCityColumn, QT_TRANSLATE_NOOP3("uResourceStrings", "City", "64826")},
    {SCannotReadFile, QT_TRANSLATE_NOOP3("uResourceStrings", "Cannot read the file %s.", "64827")},
    {SNotAPicture, QT_TRANSLATE_NOOP3("uResourceStrings", "%s is not a bitmap or JPEG picture.", "64828")},
    {SCannotWriteFile, QT_TRANSLATE_NOOP3("uResourceStrings", "Cannot write the file %s.", "64829")},
    // Slot captions of the label list
    {SEmptySlot, QT_TRANSLATE_NOOP3("uResourceStrings", "Empty", "64832")},
    {SDestinationCaption, QT_TRANSLATE_NOOP3("uResourceStrings", "Dst:", "64833")},
    {STotalPiecesCaption, QT_TRANSLATE_NOOP3("uResourceStrings", "Total No.:", "64834")},
    // Splash screen
    {SVersionCaption, QT_TRANSLATE_NOOP3("uResourceStrings", "Version:", "64835")},
    {SProductName, QT_TRANSLATE_NOOP3("uResourceStrings", "Parvex", "64836")},
    {SStartingUp, QT_TRANSLATE_NOOP3("uResourceStrings", "Starting up...", "64838")},
    // Messages
    {SCannotConnectDatabase, QT_TRANSLATE_NOOP3("uResourceStrings", "Cannot connect to database. %s file is missing.", "64841")},
    {SUnassignedQuery, QT_TRANSLATE_NOOP3("uResourceStrings", "Unassigned Query in TfrmQrParent class.", "64842")},
    {SSelectPrinter, QT_TRANSLATE_NOOP3("uResourceStrings", "Please select a printer.", "64843")},
    {SPiecesAbbreviation, QT_TRANSLATE_NOOP3("uResourceStrings", "pcs.", "64844")},
    {SUseTextOptionalInfo, QT_TRANSLATE_NOOP3("uResourceStrings", "Do you wish use text optional information?", "64845")},
    {SLanguageChangedRestart, QT_TRANSLATE_NOOP3("uResourceStrings", "Language changed please restart application.", "64846")},
    {SPrefixMustBe3Chars, QT_TRANSLATE_NOOP3("uResourceStrings", "Prefix must 3 char length!", "64847")},
    {SNoLabelDataEntered, QT_TRANSLATE_NOOP3("uResourceStrings", "You have not entered data to the labels or deleted all the labels.", "64848")},
    // No blank after "page.": the text has always been shown so.
    {SLabelsPerPageChanged, QT_TRANSLATE_NOOP3("uResourceStrings", "You have changed the number of labels per page.All label data will be lost. Do you want to continue?", "64849")},
    {SLabelsPerPageChangeDetail, QT_TRANSLATE_NOOP3("uResourceStrings", "If you change the number of labels on one page the software will restart and delete all the labels.", "64850")},
    {SLabelDatabaseMissing, QT_TRANSLATE_NOOP3("uResourceStrings", "The database containing the labels is missing or damaged. The application can not start. To get help please contact to Orvane.", "64851")},
    {SCityCodeNotFound, QT_TRANSLATE_NOOP3("uResourceStrings", "City or airport code does not exists.", "64855")},
    // Status-bar prompts of the entry fields
    {SEnterAwbNumber, QT_TRANSLATE_NOOP3("uResourceStrings", "Enter Air Waybill Number.", "64856")},
    {SEnterDestinationCode, QT_TRANSLATE_NOOP3("uResourceStrings", "Enter IATA city code of Destination.", "64857")},
    {SEnterTotalPieces, QT_TRANSLATE_NOOP3("uResourceStrings", "Enter Total Number of Pieces.", "64858")},
    {SEnterFirstTransferCode, QT_TRANSLATE_NOOP3("uResourceStrings", "Enter IATA city code of First Tr. Point.", "64859")},
    {SEnterHawbNumber, QT_TRANSLATE_NOOP3("uResourceStrings", "Enter House Air Waybill Number.", "64860")},
    {SEnterHawbPieces, QT_TRANSLATE_NOOP3("uResourceStrings", "Enter Total Number of HAWB Pieces.", "64861")},
    {SEnterLabelCount, QT_TRANSLATE_NOOP3("uResourceStrings", "Enter number of labels to print.", "64862")},
    {SEnterFirstLabelNumber, QT_TRANSLATE_NOOP3("uResourceStrings", "Enter seq.num. of first label.", "64863")},
    // Start-up refusal and printing
    {SSingleInstanceOnly, QT_TRANSLATE_NOOP3("uResourceStrings", "Orvane Parvex application can only be run only in one instance.", "64877")},
    {SSingleInstanceDetail, QT_TRANSLATE_NOOP3("uResourceStrings", "The Parvex program is allowed to run only one instance in Windows. To restart the program, exit the running instance first.", "64878")},
    {SNothingToPrint, QT_TRANSLATE_NOOP3("uResourceStrings", "There is no label to print.", "64879")},
    // The program's own: expanding a group from a slot that holds no label
    {SNoLabelInSlotToCopy, QT_TRANSLATE_NOOP3("uResourceStrings", "There is no label in slot %1 to copy.", "64880")},
    // The program's own: labels that do not fit on the A4 sheet
    {SLabelLengthTooShort, QT_TRANSLATE_NOOP3("uResourceStrings", "The length of a label for %1 labels a page must be at least %2 mm: a shorter label cannot hold what it prints.", "64881")},
    {SLabelsDoNotFitDown, QT_TRANSLATE_NOOP3("uResourceStrings", "%1 labels a page of %2 mm with a top margin of %3 mm do not fit on an A4 sheet: they would print from %4 mm to %5 mm down the sheet, and print must stay between 1 mm and 296 mm. Change the top margin or the length of a label.", "64882")},
    {SLabelsDoNotFitAcross, QT_TRANSLATE_NOOP3("uResourceStrings", "Two columns of labels for %1 labels a page need %2 mm each and at least 1 mm from the edges of the sheet: a left margin of %3 mm, a right margin of %4 mm and a column space of %5 mm leave %6 mm. Change the margins or the column space.", "64883")},
    {SLabelsCannotFitSheet, QT_TRANSLATE_NOOP3("uResourceStrings", "%1 labels a page do not fit on an A4 sheet below a top margin of %2 mm, even at their shortest. Set the top margin for %1 labels a page to at most %3 mm in the settings.", "64884")},
    {SPrintSystemSilent, QT_TRANSLATE_NOOP3("uResourceStrings", "The print system does not answer, so nothing can be printed. Check that the print service is running, then try again.", "64885")},
    // The program's own: help without a program that shows it
    {SHelpCannotBeShown, QT_TRANSLATE_NOOP3("uResourceStrings", "The help cannot be shown: no program on this computer opens help pages.", "64886")},
    // The program's own: a job that asks for more labels than a job may print
    {SJobAsksForTooManyLabels, QT_TRANSLATE_NOOP3("uResourceStrings", "The XML job asks for %1 labels; a job may print at most %2 labels. Nothing of the job was imported.", "64887")},
    // The program's own: a failed job that the print system may still print
    {SJobMayStillPrint, QT_TRANSLATE_NOOP3("uResourceStrings", "Job %1 on printer \"%2\" was not cancelled after the print failed, as the print system did not confirm it: the labels may still print. Check the printer's queue before printing them again.", "64890")},
    // The program's own: a side margin that puts the labels' frames at the paper's edge
    {SLeftMarginAtSheetEdge, QT_TRANSLATE_NOOP3("uResourceStrings", "Labels keep at least 1 mm from the edges of the sheet: with a left margin of %1 mm the labels for %2 labels a page would print closer to the left edge. Set the left margin to at least 1 mm.", "64893")},
    {SRightMarginAtSheetEdge, QT_TRANSLATE_NOOP3("uResourceStrings", "Labels keep at least 1 mm from the edges of the sheet: with a right margin of %1 mm the labels for %2 labels a page would print closer to the right edge. Set the right margin to at least 1 mm.", "64894")},
    // The program's own: labels that fit below no top margin at the length that the settings show
    {SLabelsCannotFitSheetWithLength, QT_TRANSLATE_NOOP3("uResourceStrings", "%1 labels a page do not fit on an A4 sheet below a top margin of %2 mm, even at their shortest. Set the top margin for %1 labels a page to at most %3 mm and the length of a label to %4 mm in the settings.", "64895")},
}};

static_assert(std::is_sorted(kResStrings.begin(), kResStrings.end(),
                             [](const ResString& a, const ResString& b) { return a.id < b.id; }),
              "the table is looked up by binary search");

constexpr int decimalValue(const char* digits)
{
    int value = 0;
    for (; *digits; ++digits)
        value = value * 10 + (*digits - '0');
    return value;
}

// The disambiguation must name the row's own id, or a translation would land on the wrong text.
static_assert(std::all_of(kResStrings.begin(), kResStrings.end(),
                          [](const ResString& entry) { return decimalValue(entry.text.id) == entry.id; }),
              "the disambiguation of every row is its id");

} // namespace

QString ResStr(int id)
{
    const auto it = std::lower_bound(kResStrings.begin(), kResStrings.end(), id,
                                     [](const ResString& entry, int key) { return entry.id < key; });
    if (it == kResStrings.end() || it->id != id)
        return {};
    return QCoreApplication::translate(ResStringContext, it->text.source, it->text.id);
}

QList<int> ResStringIds()
{
    QList<int> ids;
    ids.reserve(int(kResStrings.size()));
    for (const auto& entry : kResStrings)
        ids.append(entry.id);
    return ids;
}
