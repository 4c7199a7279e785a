// Labels entered with the keyboard alone and printed from the window's toolbar on the test print
// scheduler's PDF queue: every barcode reads back as the AWB's digits and the piece number, and
// in the Ombrel edition's forwarder mode as the HAWB barcode entered.
#include "DataEntryFixture.h"

#include "app/Main_Ombrel.h"
#include "app/ufrmGetMemo.h"
#include "layouts/LabelSheet.h"
#include "layouts/ufrmQrAWB_Dorvik_6.h"
#include "support/ExternalTools.h"
#include "support/PrintQueues.h"

#include <QComboBox>
#include <QPushButton>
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
    typeEntry(QStringLiteral("12512345675"), QStringLiteral("BUD"), QStringLiteral("2"));
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->E_PrintCount);
    selectAll();
    type(QStringLiteral("2"));
    dataEntry(*window);
    typeEntry(QStringLiteral("02099999990"), QStringLiteral("FRA"), QStringLiteral("1"));
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->E_StartCount);
    selectAll();
    type(QStringLiteral("7"));
    dataEntry(*window);
    ASSERT_EQ(sheet(), QStringLiteral("aab..."));

    const QTemporaryDir pages;
    const QStringList rendered = printLabelSheet([&] { window->TB_Print->trigger(); }, pages.path(), 200);
    ASSERT_EQ(rendered.size(), 1);
    const QStringList codes = sortedBarcodesOn(rendered[0]);
    EXPECT_EQ(codes, (QStringList{QStringLiteral("0209999999000007"), QStringLiteral("1251234567500001"),
                                  QStringLiteral("1251234567500002")}));
    EXPECT_TRUE(boxes_.boxes().empty());
}

// The Ombrel edition in the forwarder mode: an entry typed into the edition's window, with its
// optional text from the editor and a HAWB barcode number, prints on the forwarder's HAWB labels.
TEST_F(DataEntryTest, TheEditionsEntryPrintsOnTheForwarderLabels)
{
    store("OmbrelMod", Value(1));
    store("DorvikMod", Value(1));
    store("EditOptInfo", Value(1));
    store("ShowHAWBBarCode", Value(1));
    store("HAWBBarCodePrefix", Value(QStringLiteral("HB")));
    store("SelectedPrinter", Value(test_queues::pdf));
    store("ShowPreview", Value(false));
    store("LabelHAWBDef", Value(0));  // HAWB labels
    store("ConsDef", Value(1));
    reconnect();
    TF_Main_Ombrel window;
    prepare(window, 6);
    countEntries(window);
    showActive(window);

    typeEntry(QStringLiteral("12512345675"), QStringLiteral("BUD"), QStringLiteral("4"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type(QStringLiteral("H-77"));
    press(Qt::Key_Tab);
    type(QStringLiteral("2"));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.btnEditMegjegyzes);
    {
        const QString remark = QStringLiteral("Keep dry – Ne döntsd meg");
        const DialogDriver editor([&remark](QDialog& dialog) {
            auto& memo = dynamic_cast<TfrmGetMemo&>(dialog);
            // Keys with the characters themselves: QTest knows key codes for ASCII only.
            for (const QChar ch : remark)
                QTest::sendKeyEvent(QTest::Click, memo.mData, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            memo.btnOk->click();
        });
        press(Qt::Key_Space);
        ASSERT_EQ(editor.shown(), 1);
    }
    // The window system gives the window back its activation when a dialog closes; the dialog
    // of a test has had no modal run for it to come back from.
    showActive(window);
    ASSERT_EQ(QApplication::focusWidget(), window.btnEditMegjegyzes);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.cBoxOptInfo);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.eHAWBBArcode);
    type(QStringLiteral("hb4711"));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.E_PrintCount);
    selectAll();
    type(QStringLiteral("2"));
    dataEntry(window);
    ASSERT_EQ(sheet(), QStringLiteral("aa...."));
    EXPECT_EQ(text(QStringLiteral("select Megjegyzes || '|' || ComboOptInfo || '|' || HAWBBarcode from labels where reorder = 2")),
              QStringLiteral("Keep dry – Ne döntsd meg|-1|HB4711"));

    const QTemporaryDir pages;
    const QStringList rendered = printLabelSheet([&] { window.TB_Print->trigger(); }, pages.path(), 200);
    ASSERT_EQ(rendered.size(), 1);
    const QStringList codes = sortedBarcodesOn(rendered[0]);
    // The HAWB barcode number, the piece number and the HAWB pieces, four digits each.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("HB471100010002"), QStringLiteral("HB471100020002")}));

    // The remark, in the page model of the same sheet as printed.
    const auto view = db_.OpenQuery(QStringLiteral("select * from v_6PageLabelToPrint order by OrderToPage"), {});
    const auto layout = TfrmQrParent::New<TfrmQrAWB_Dorvik_6>(view.get());
    const std::vector<PrintedBand> printed = walkLayout(*layout);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        const std::optional<PrintedBand> remark = findBand(bandsOfSlot(printed, slot), QStringLiteral("cbDorvik_HAWBMegj"));
        ASSERT_TRUE(remark.has_value());
        EXPECT_EQ(remark->shown.value(QStringLiteral("qrlMegjegyzes_HAWB")), QStringLiteral("Keep dry – Ne döntsd meg"));
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}
