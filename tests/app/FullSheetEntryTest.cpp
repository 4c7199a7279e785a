// A handler enters one shipment after the other with the keyboard alone, consolidation on, on a
// desktop with a window manager. When an entry fills the sheet's last slot, the next one must go
// on a page of its own: the window then shows the carried-over fields just as it does for an
// empty slot, and an entry stored over the first slot would delete the first shipment's other
// labels without a word. A page kept empty for the next entry never prints as a blank sheet.
#include "DataEntryFixture.h"

#include "support/ExternalTools.h"
#include "support/PrintQueues.h"

#include <QCheckBox>
#include <QTemporaryDir>

namespace {

class FullSheetEntryTest : public DataEntryTest {
protected:
    // Tab from the total pieces to the labels to print, then on to the first piece number.
    static constexpr int TabsToPrintCount = 4;

    void typeNumber(QWidget* expectedField, const QString& number)
    {
        ASSERT_EQ(QApplication::focusWidget(), expectedField);
        selectAll();
        type(number);
    }
    // The barcodes read back from each printed page, sorted.
    static std::vector<QStringList> printedBarcodes(TF_Main& window)
    {
        const QTemporaryDir pages;
        std::vector<QStringList> codes;
        for (const QString& page : printLabelSheet([&] { window.TB_Print->trigger(); }, pages.path(), 200))
            codes.push_back(sortedBarcodesOn(page));
        return codes;
    }
    static QStringList pieces(const QString& awbDigits, int count)
    {
        QStringList codes;
        for (int piece = 1; piece <= count; ++piece)
            codes << awbDigits + QStringLiteral("0%1").arg(piece, 4, 10, QLatin1Char('0'));
        return codes;
    }
};

} // namespace

TEST_F(FullSheetEntryTest, TheEntryAfterAFullSheetGoesOnANewPageAndEveryLabelPrints)
{
    store("SelectedPrinter", Value(test_queues::pdf));
    store("ShowPreview", Value(false));
    store("LabelHAWBDef", Value(1));  // AWB labels, which carry the barcode
    store("ConsDef", Value(0));       // consolidation on
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        const QString empty(perPage, u'.');
        auto window = preparedWindow(perPage);
        countEntries(*window);
        showActive(*window);
        ASSERT_TRUE(window->CB_Cons->isChecked());

        // The first shipment fills the page.
        typeEntry(QStringLiteral("12512345675"), QStringLiteral("BUD"), QString::number(perPage));
        for (int i = 0; i < TabsToPrintCount; ++i)
            press(Qt::Key_Tab);
        typeNumber(window->E_PrintCount, QString::number(perPage));
        dataEntry(*window);
        EXPECT_EQ(sheet(), QString(perPage, u'a') + empty);
        EXPECT_EQ(window->sciLabels->GetSelectedId(), perPage + 1);
        EXPECT_EQ(window->seLabelsPage->value(), 2);
        // The carry-over of consolidation, on the new page's first slot.
        EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-12345675"));
        EXPECT_EQ(window->E_StartCount->value(), perPage + 1);
        EXPECT_TRUE(tilesEqualRows(*window));
        EXPECT_EQ(printedBarcodes(*window), std::vector<QStringList>{pieces(QStringLiteral("12512345675"), perPage)})
            << "the page kept for the next entry printed";

        // The next shipment, one label.
        ASSERT_EQ(QApplication::focusWidget(), window->E_AWB);
        typeEntry(QStringLiteral("02099999990"), QStringLiteral("FRA"), QStringLiteral("1"));
        for (int i = 0; i < TabsToPrintCount; ++i)
            press(Qt::Key_Tab);
        typeNumber(window->E_PrintCount, QStringLiteral("1"));
        press(Qt::Key_Tab);
        typeNumber(window->E_StartCount, QStringLiteral("1"));
        dataEntry(*window);
        EXPECT_EQ(sheet(), QString(perPage, u'a') + u'b' + QString(perPage - 1, u'.'));
        EXPECT_EQ(printedBarcodes(*window),
                  (std::vector<QStringList>{pieces(QStringLiteral("12512345675"), perPage), pieces(QStringLiteral("02099999990"), 1)}));
        EXPECT_TRUE(boxes_.boxes().empty());
    }
}
