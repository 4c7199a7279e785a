#!/usr/bin/env python3
# Writes the merge data of the glabels comparison sheet: the labels that the benchmarks' XML jobs
# make (bench/BenchXmlJob.h), one CSV row a label. Groups of six pieces of one AWB each (the last
# group takes the rest), to BUD via VIE, each with its piece number and the 16 digits of the AWB
# barcode: the AWB's 11 digits, a 0 and the four-digit piece number.
# Usage: labels-csv.py LABELS > labels.csv
import sys

labels = int(sys.argv[1])
group_size = 6
print("AIRLINE,AWB,DEST,FIRSTTRP,PIECE,TOTAL,HAWB,BARCODE")
for first in range(1, labels + 1, group_size):
    group = (first - 1) // group_size
    pieces = min(group_size, labels - first + 1)
    serial = 10000000 + group
    for piece in range(1, pieces + 1):
        print(f"TEST AIRLINES,125-{serial},BUD,VIE,{piece},{pieces},H{group},125{serial}0{piece:04d}")
