#pragma once

// The XML job of a benchmark, as hosts write them.

#include <QByteArray>
#include <algorithm>

namespace bench {

constexpr int LabelsPerGroup = 6;

// A job of `labels` labels: LABELs of `perGroup` pieces each (the last one takes the rest), with
// every field a host fills, one element a line as hosts write them.
inline QByteArray jobOf(int labels, int perGroup = LabelsPerGroup)
{
    QByteArray job = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<PVJOB>\n";
    for (int first = 1, n = 0; first <= labels; first += perGroup, ++n) {
        const int pieces = std::min(perGroup, labels - first + 1);
        job += "  <LABEL>\n    <AWB>125-" + QByteArray::number(10000000 + n) + "</AWB>\n    <HAWB>H" + QByteArray::number(n)
            + "</HAWB>\n    <DEST>BUD</DEST>\n    <FIRSTTRP>VIE</FIRSTTRP>\n    <STTNUM>" + QByteArray::number(40000000000000LL + n)
            + "</STTNUM>\n    <TOTALPCS>" + QByteArray::number(pieces) + "</TOTALPCS>\n    <HAWBPCS>0</HAWBPCS>\n"
            "    <STARTSEQNUM>1</STARTSEQNUM>\n    <PRINTHAWB>0</PRINTHAWB>\n    <NOSEQNUM>0</NOSEQNUM>\n  </LABEL>\n";
    }
    return job + "</PVJOB>\n";
}

} // namespace bench
