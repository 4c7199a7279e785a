#include "MainWindowFixture.h"

#include "app/Main.h"
#include "controls/uScrollImages.h"

#include <QFile>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <stdexcept>
#include <vector>

MainWindowFixture::MainWindowFixture()
{
    if (!QFile::link(testHostDir() + QStringLiteral("libsqlite3.so.0"), hostFolder() + QStringLiteral("libsqlite3.so.0")))
        throw std::runtime_error("cannot link the SQLite client into the test's host folder");
    db_.OpenDatabase(hostFolder());
    dmDB = &db_;
}

MainWindowFixture::~MainWindowFixture()
{
    dmDB = nullptr;
}

void MainWindowFixture::reconnect()
{
    db_.qryLabels.close();
    db_.qryGroup.close();
    db_.OpenDatabase(hostFolder());
}

std::unique_ptr<TF_Main> MainWindowFixture::preparedWindow(int labelsPerPage)
{
    auto window = std::make_unique<TF_Main>();
    prepare(*window, labelsPerPage);
    return window;
}

void MainWindowFixture::writeSheet(const QString& pattern)
{
    db_.ClearLabels();
    db_.ClearGroupData();
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar slot = pattern.at(i);
        if (slot == u'.') {
            db_.ExecSQL(QStringLiteral("insert into labels (REORDER, AIRLINE, AWB, DESTINAT, FTRANSPNT, TOTALPCS, HAWB, HAWBPCS, LABELCOUNT) "
                                       "values (:slot, '', '', '', '', 0, '', 0, 0)"),
                        {Value(i + 1)});
            continue;
        }
        const int group = slot.unicode() - u'a' + 1;
        db_.ExecSQL(QStringLiteral("insert into labels (REORDER, LabGroup, AIRLINE, AWB, DESTINAT, FTRANSPNT, TOTALPCS, HAWB, HAWBPCS, LABELCOUNT) "
                                   "values (:slot, :group, 'Lufthansa', :awb, 'BUD', '', :pieces, '', 0, 0)"),
                    {Value(i + 1), Value(group), Value(QStringLiteral("125-%1").arg(group, 8, 10, QLatin1Char('0'))), Value(group)});
        db_.ExecSQL(QStringLiteral("insert or replace into groupdata (gdAzon, gdCount, gdStart, gdCounted, gdHAWB) "
                                   "values (:group, :count, 1, 1, 0)"),
                    {Value(group), Value(int(pattern.count(slot)))});
    }
}

QString MainWindowFixture::sheet()
{
    const auto rows = db_.OpenQuery(QStringLiteral("select AWB, LabGroup from labels order by REORDER"), {});
    QString pattern;
    for (; !rows->eof(); rows->next()) {
        if (rows->field(0).toString().isEmpty())
            pattern += u'.';
        else
            pattern += QChar(u'a' + rows->field(1).toInt() - 1);
    }
    return pattern;
}

testing::AssertionResult MainWindowFixture::tilesEqualRows(const TF_Main& window, bool wholeSheet)
{
    // The rows with their captions, read afresh through a query of their own.
    Query rows(db_.DBConnection);
    rows.setSql(QStringLiteral("select * from labels order by REORDER"));
    rows.addCalculatedField(QStringLiteral("caption"));
    rows.setOnCalcFields([this](Query& dataSet) { db_.qryLabelsCalcFields(dataSet); });
    rows.open();
    QStringList expected;
    for (int slot = 1; !rows.eof(); rows.next(), ++slot) {
        const int number = rows.field(QStringLiteral("REORDER")).toInt();
        if (wholeSheet && number != slot)
            return testing::AssertionFailure() << "slot " << slot << " is numbered " << number;
        expected << QStringLiteral("%1 %2").arg(number).arg(rows.field(QStringLiteral("caption")).toString());
    }

    // The tiles in the order they were added, which is the order of the sheet.
    TScrollImages& gallery = *window.sciLabels;
    std::vector<const TImgLab*> tiles;
    for (int i = 0; i < gallery.GetItemCount(false); ++i)
        tiles.push_back(gallery.ItemAt(i));
    std::sort(tiles.begin(), tiles.end(), [](const TImgLab* a, const TImgLab* b) { return a->Order < b->Order; });
    QStringList shown;
    for (const TImgLab* tile : tiles)
        shown << QStringLiteral("%1 %2").arg(tile->Id).arg(tile->Label->text());
    if (shown != expected)
        return testing::AssertionFailure() << "tiles [" << shown.join(QStringLiteral(" | ")).replace(QChar(13), u'/').toStdString()
                                           << "] rows [" << expected.join(QStringLiteral(" | ")).replace(QChar(13), u'/').toStdString() << "]";
    if (!wholeSheet)
        return testing::AssertionSuccess();

    const int perPage = window.LabelsPerPage;
    const int pages = int(tiles.size()) / perPage;
    if (tiles.empty() || int(tiles.size()) % perPage != 0)
        return testing::AssertionFailure() << tiles.size() << " slots are no whole number of pages of " << perPage;
    if (window.seLabelsPage->minimum() != 1 || window.seLabelsPage->maximum() != pages)
        return testing::AssertionFailure() << "pages " << window.seLabelsPage->minimum() << " to "
                                           << window.seLabelsPage->maximum() << " offered, " << pages << " exist";
    const int page = window.seLabelsPage->value();
    for (const TImgLab* tile : tiles) {
        const bool onPage = (tile->Id - 1) / perPage + 1 == page;
        if (tile->Image->isHidden() == onPage)
            return testing::AssertionFailure() << "tile " << tile->Id << (onPage ? " is hidden on" : " shows off") << " page " << page;
    }
    return testing::AssertionSuccess();
}
