#include "PrintedCells.h"

#include "platform/report/Length.h"
#include "support/ExternalTools.h"
#include "support/PrintQueues.h"

#include <QImage>
#include <QRect>
#include <QTemporaryDir>

using platform::report::Length;

namespace {

// The standard labels' heights; the forwarder's four-a-page label is taller.
double standardLabelPx(int perPage)
{
    return perPage == 4 ? 554 : 372;
}

} // namespace

QRect cellOnPage(int index, double labelPx, const QSize& page)
{
    // Default margins: top 5, left 7, right 5, column space 6 mm; two columns of 96 mm.
    const double labelMm = Length::px(labelPx).mm();
    const double xMm = 7 + (index % 2) * (96 + 6);
    const double yMm = 5 + (index / 2) * labelMm;
    const auto px = [](double mm) { return int(mm / 25.4 * PrintedPageDpi + 0.5); };
    return QRect(px(xMm), px(yMm), px(96), px(labelMm)).intersected(QRect(QPoint(0, 0), page));
}

PrintedSheet printAndReadCells(int perPage, const std::function<void()>& print, double labelPx)
{
    const QTemporaryDir dir;
    PrintedSheet sheet;
    for (const QString& pagePath : printLabelSheet(print, dir.path(), PrintedPageDpi)) {
        const QImage page(pagePath);
        std::vector<QStringList> cells;
        for (int index = 0; index < perPage; ++index) {
            const QString cellPath = dir.filePath(QStringLiteral("cell.png"));
            page.copy(cellOnPage(index, labelPx > 0 ? labelPx : standardLabelPx(perPage), page.size())).save(cellPath);
            cells.push_back(sortedBarcodesOn(cellPath));
        }
        sheet.push_back(cells);
    }
    return sheet;
}

PrintedSheet expectedSheet(int perPage, const std::vector<QStringList>& bySlot)
{
    PrintedSheet pages;
    for (std::size_t first = 0; first < bySlot.size(); first += perPage) {
        std::vector<QStringList> cells;
        for (std::size_t i = first; i < first + perPage; ++i) {
            QStringList cell = i < bySlot.size() ? bySlot[i] : QStringList();
            cell.sort();
            cells.push_back(cell);
        }
        pages.push_back(cells);
    }
    return pages;
}
