// Labels entered with the keyboard alone and printed from the window's toolbar on the test print
// scheduler's PDF queue: every barcode reads back as the AWB's digits and the piece number.
#include "DataEntryFixture.h"

#include "support/ExternalTools.h"
#include "support/PrintQueues.h"

#include <QDir>
#include <QTemporaryDir>

TEST_F(DataEntryTest, EnteredLabelsPrintWithBarcodesThatReadBack)
{
    store("SelectedPrinter", Value(test_queues::pdf));
    store("ShowPreview", Value(false));
    store("LabelHAWBDef", Value(1));  // AWB labels, which carry the barcode
    store("ConsDef", Value(1));       // each entry on its own
    auto window = preparedWindow();
    countEntries(*window);
    showActive(*window);

    // Two labels of 125-12345675 numbered from 1, then one of 020-99999990 numbered from 7.
    type(QStringLiteral("12512345675"));
    press(Qt::Key_Tab);
    type(QStringLiteral("BUD"));
    press(Qt::Key_Tab);
    type(QStringLiteral("2"));
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->E_PrintCount);
    selectAll();
    type(QStringLiteral("2"));
    dataEntry(*window);
    type(QStringLiteral("02099999990"));
    press(Qt::Key_Tab);
    type(QStringLiteral("FRA"));
    press(Qt::Key_Tab);
    type(QStringLiteral("1"));
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->E_StartCount);
    selectAll();
    type(QStringLiteral("7"));
    dataEntry(*window);
    ASSERT_EQ(sheet(), QStringLiteral("aab..."));

    const LabelSheetPrintLock turn;
    QDir out(printTestFolder() + QStringLiteral("/pdf"));
    for (const QString& old : out.entryList({QStringLiteral("IATA_606_Labels*.pdf")}, QDir::Files))
        out.remove(old);
    window->TB_Print->trigger();
    ASSERT_TRUE(waitForQueue(test_queues::pdf));
    const QString pdf = printedPdf(QStringLiteral("IATA_606_Labels"));
    ASSERT_FALSE(pdf.isEmpty());
    const QTemporaryDir pages;
    const QStringList rendered = renderPages(pdf, pages.path(), 200);
    out.remove(QFileInfo(pdf).fileName());
    ASSERT_EQ(rendered.size(), 1);
    QStringList codes = readBarcodesFromImage(rendered[0]).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("0209999999000007"), QStringLiteral("1251234567500001"),
                                  QStringLiteral("1251234567500002")}));
    EXPECT_TRUE(boxes_.boxes().empty());
}
