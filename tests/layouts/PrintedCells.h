#pragma once

// A label sheet printed on the test print scheduler's PDF queue and read back cell by cell: each
// page cut into the cells of its labels at the default margins, and the barcodes of each cell
// decoded with an independent reader.

#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <vector>

// The resolution at which the pages are read.
inline constexpr int PrintedPageDpi = 200;

// The cell of the label at `index` (0-based on its page) on a page read at PrintedPageDpi, at the
// default margins; labelPx is the label's height in pixels at 96 per inch.
QRect cellOnPage(int index, double labelPx, const QSize& page);

// Per page, per cell in slot order, the barcodes read there (sorted).
using PrintedSheet = std::vector<std::vector<QStringList>>;

// Runs `print`, which prints one sheet of perPage labels a page on the PDF queue, and reads back
// every cell. labelPx: the label's height in pixels at 96 per inch (0: the standard layouts').
PrintedSheet printAndReadCells(int perPage, const std::function<void()>& print, double labelPx = 0);

// The cells of a sheet, page by page, from the barcodes of each slot.
PrintedSheet expectedSheet(int perPage, const std::vector<QStringList>& bySlot);
