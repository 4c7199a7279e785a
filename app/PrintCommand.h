#pragma once

#include <QString>

// The print command of the operator window (TF_Main::PrintLabels) and of XML print jobs: numbers
// the pieces of every label group, writes each label's barcode text (BARLABEL), then prints or
// previews the sheet six or four a page (labelsPerPage 4: four, any other value: six).
//
// With no label to print it says so and changes nothing. Database failures pass out; printing
// failures and a cancelled printer choice are reported by the layouts themselves.
void PrintLabels(int labelsPerPage);

// The box that tells that there is no label to print.
void ShowNothingToPrint();

// The barcode text of a label: the digits of its AWB, then "0" and its piece number cut to four
// characters and padded to four with "0", or "00000" when its group is not numbered (gdCount 0
// or null) or has no group row. A label without an AWB has none.
QString BarcodeTextOf(const QString& awb, const QString& labelCount, bool numbered);
