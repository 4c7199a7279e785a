// A handler enters one shipment after the other with the keyboard, consolidation on, on a desktop
// with a window manager, and prints. Whatever the window did last on its own (an entry, an
// erase, a change of labels per page, "All HAWB"), the next entry goes into the first empty slot
// at or after where the work was, on a new page when the sheet has none: never over a stored
// shipment, which the entry would replace with all its labels, and never into a slot left empty
// before it, which would print in the middle of a used sheet. The printout is the sheet as the
// window shows it, and a page kept empty for the next entry never prints as a blank sheet.
#include "DataEntryFixture.h"

#include "app/Options.h"
#include "layouts/PrintedCells.h"
#include "support/ExternalTools.h"
#include "support/PrintQueues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QString AwbA = QStringLiteral("12512345675");
const QString AwbB = QStringLiteral("02099999990");
const QString AwbC = QStringLiteral("17612345675");

class NextEntrySlotTest : public DataEntryTest {
protected:
    NextEntrySlotTest()
    {
        store("SelectedPrinter", Value(test_queues::pdf));
        store("ShowPreview", Value(false));
        store("LabelHAWBDef", Value(1));  // AWB labels, which carry the barcode
        store("ConsDef", Value(0));       // consolidation on
    }

    // The window as the operator has it, with that many labels a page.
    std::unique_ptr<TF_Main> operatorWindow(int perPage)
    {
        auto window = preparedWindow(perPage);
        countEntries(*window);
        showActive(*window);
        EXPECT_TRUE(window->CB_Cons->isChecked());
        return window;
    }
    // Tab on until the field has the focus, as the operator does.
    static void tabTo(QWidget* field)
    {
        for (int i = 0; i < 12 && QApplication::focusWidget() != field; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), field);
    }
    static void typeNumber(QWidget* field, int number)
    {
        tabTo(field);
        selectAll();
        type(QString::number(number));
    }
    // A shipment typed from the AWB field: AWB, destination, pieces, labels to print, first
    // piece number; then Alt+D.
    static void enterShipment(TF_Main& window, const QString& awb, int labels, int firstPiece = 1)
    {
        ASSERT_EQ(QApplication::focusWidget(), window.E_AWB);
        typeEntry(awb, QStringLiteral("BUD"), QString::number(labels));
        typeNumber(window.E_PrintCount, labels);
        typeNumber(window.E_StartCount, firstPiece);
        dataEntry(window);
    }
    // The shipments stored, in slot order: AWB and number of labels of each group.
    QStringList shipments()
    {
        QStringList list;
        const auto rows = db_.OpenQuery(QStringLiteral("select AWB || ' x' || count(*) from labels where ifnull(AWB,'')!='' "
                                                       "group by LabGroup order by min(reorder)"),
                                        {});
        for (rows->first(); !rows->eof(); rows->next())
            list << rows->field(0).toString();
        return list;
    }
    static QStringList pieces(const QString& awbDigits, int first, int count)
    {
        QStringList codes;
        for (int piece = first; piece < first + count; ++piece)
            codes << awbDigits + QStringLiteral("0%1").arg(piece, 4, 10, QLatin1Char('0'));
        return codes;
    }
    // The barcodes that slots print: `codes` one a slot, or `count` slots without any (blank and
    // house labels).
    static std::vector<QStringList> oneASlot(const QStringList& codes)
    {
        std::vector<QStringList> bySlot;
        for (const QString& code : codes)
            bySlot.push_back({code});
        return bySlot;
    }
    static std::vector<QStringList> none(int count) { return std::vector<QStringList>(size_t(count)); }
    static std::vector<QStringList> joined(std::initializer_list<std::vector<QStringList>> parts)
    {
        std::vector<QStringList> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // The next entry takes this slot, shown empty on its page.
    static void expectNextEntryAt(TF_Main& window, int slot)
    {
        EXPECT_EQ(window.sciLabels->GetSelectedId(), slot);
        EXPECT_EQ(window.Position, slot);
        EXPECT_EQ(window.seLabelsPage->value(), (slot - 1) / window.LabelsPerPage + 1);
        EXPECT_EQ(QApplication::focusWidget(), window.E_AWB);
    }
};

} // namespace

TEST_F(NextEntrySlotTest, TheEntryAfterAFullSheetGoesOnANewPageAndEveryLabelPrints)
{
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        auto window = operatorWindow(perPage);
        const QString empty(perPage, u'.');

        // The first shipment fills the page.
        enterShipment(*window, AwbA, perPage);
        EXPECT_EQ(sheet(), QString(perPage, u'a') + empty);
        expectNextEntryAt(*window, perPage + 1);
        // The carry-over of consolidation, on the new page's first slot.
        EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("125-12345675"));
        EXPECT_EQ(window->E_StartCount->value(), perPage + 1);
        EXPECT_TRUE(tilesEqualRows(*window));
        EXPECT_EQ(printAndReadCells(perPage, [&] { window->TB_Print->trigger(); }),
                  expectedSheet(perPage, oneASlot(pieces(AwbA, 1, perPage))))
            << "the page kept for the next entry printed";

        // The next shipment, one label.
        enterShipment(*window, AwbB, 1);
        EXPECT_EQ(sheet(), QString(perPage, u'a') + u'b' + QString(perPage - 1, u'.'));
        EXPECT_EQ(printAndReadCells(perPage, [&] { window->TB_Print->trigger(); }),
                  expectedSheet(perPage, joined({oneASlot(pieces(AwbA, 1, perPage)), oneASlot(pieces(AwbB, 1, 1))})));
        EXPECT_TRUE(boxes_.boxes().empty());
    }
}

// Four a page to six: the sheet keeps its labels and the page field loses pages; the slot for
// the next entry is the empty one that was selected, on the page that now holds it.
TEST_F(NextEntrySlotTest, AfterAChangeOfLabelsPerPageTheNextEntryGoesAfterTheLabels)
{
    struct Case {
        int first, second;  // labels of the two shipments, four a page
        const char* sheet;  // six a page
        int next;           // the slot for the next entry
    };
    for (const Case& c : {Case{4, 12, "aaaabbbbbbbbbbbb..", 17}, Case{4, 4, "aaaabbbb....", 9}}) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second << " labels");
        auto window = operatorWindow(4);
        enterShipment(*window, AwbA, c.first);
        enterShipment(*window, AwbB, c.second);
        const int labels = c.first + c.second;
        ASSERT_EQ(sheet(), QString(c.first, u'a') + QString(c.second, u'b') + QStringLiteral("...."));
        expectNextEntryAt(*window, labels + 1);

        // Settings, six labels a page, OK, and Yes to the question.
        boxes_.setAnswer(platform::mrYes);
        const DialogDriver settings([](QDialog& dialog) {
            auto& options = dynamic_cast<TF_Options&>(dialog);
            options.Cmb_LpP->setCurrentIndex(options.Cmb_LpP->findText(QStringLiteral("6")));
            options.B_OK->click();
        });
        window->TB_Options->trigger();
        ASSERT_EQ(settings.shown(), 1);
        boxes_.setAnswer(platform::mrNone);
        showActive(*window);
        ASSERT_EQ(window->LabelsPerPage, 6);
        EXPECT_EQ(sheet(), QLatin1String(c.sheet));
        expectNextEntryAt(*window, c.next);
        EXPECT_EQ(window->E_AWB->Text(), QString()) << "no stored shipment is shown";
        EXPECT_TRUE(tilesEqualRows(*window));

        enterShipment(*window, AwbC, 2);
        EXPECT_EQ(shipments(), (QStringList{QStringLiteral("125-12345675 x%1").arg(c.first),
                                            QStringLiteral("020-99999990 x%1").arg(c.second), QStringLiteral("176-12345675 x2")}));
        EXPECT_EQ(sheet().left(labels + 2), QString(c.first, u'a') + QString(c.second, u'b') + QStringLiteral("cc"));
        EXPECT_TRUE(tilesEqualRows(*window));
        EXPECT_EQ(printAndReadCells(6, [&] { window->TB_Print->trigger(); }),
                  expectedSheet(6, joined({oneASlot(pieces(AwbA, 1, c.first)), oneASlot(pieces(AwbB, 1, c.second)),
                                           oneASlot(pieces(AwbC, 1, 2))})));
    }
}

// "All HAWB" on a full sheet and on one with room: the selection stays on the slot for the next
// entry, the fields stay empty and "Print HAWB labels" stays as the operator left it, so the next
// shipment prints as an AWB label with its barcode.
TEST_F(NextEntrySlotTest, AfterAllHawbTheNextEntryGoesAfterTheLabelsAsAnAwbLabel)
{
    for (const int perPage : {6, 4}) {
        for (const int first : {perPage, 2}) {
            SCOPED_TRACE(testing::Message() << perPage << " a page, " << first << " labels");
            auto window = operatorWindow(perPage);
            enterShipment(*window, AwbA, first);
            expectNextEntryAt(*window, first + 1);

            {
                // The button's accelerator clicks it a moment later.
                QSignalSpy clicked(window->sbMakeAllHawb, &QToolButton::clicked);
                press(Qt::Key_A, Qt::AltModifier);
                ASSERT_TRUE(clicked.count() == 1 || clicked.wait(2000));
            }
            EXPECT_EQ(count(QStringLiteral("select count(*) from groupdata where gdHAWB = 0")), 0);
            expectNextEntryAt(*window, first + 1);
            EXPECT_EQ(window->E_AWB->Text(), QString());
            EXPECT_FALSE(window->CB_HAWB->isChecked());
            EXPECT_TRUE(tilesEqualRows(*window));

            enterShipment(*window, AwbB, 1);
            EXPECT_EQ(shipments(), (QStringList{QStringLiteral("125-12345675 x%1").arg(first), QStringLiteral("020-99999990 x1")}));
            EXPECT_EQ(sheet().left(first + 1), QString(first, u'a') + u'b');
            // The house labels print no barcode.
            EXPECT_EQ(printAndReadCells(perPage, [&] { window->TB_Print->trigger(); }),
                      expectedSheet(perPage, joined({none(first), oneASlot(pieces(AwbB, 1, 1))})));
        }
    }
}

// Erasing the last shipment: the next entry takes the first slot it emptied, not the slot after.
TEST_F(NextEntrySlotTest, AfterAnEraseTheNextEntryTakesTheErasedSlot)
{
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        auto window = operatorWindow(perPage);
        enterShipment(*window, AwbA, 2);
        enterShipment(*window, AwbB, 1);
        ASSERT_EQ(sheet().left(3), QStringLiteral("aab"));

        clickTile(*window, 3);
        ASSERT_EQ(window->E_AWB->Text(), QStringLiteral("020-99999990"));
        window->PM_Erase->aboutToShow();
        window->P_Erase->trigger();
        EXPECT_EQ(sheet(), QStringLiteral("aa") + QString(perPage - 2, u'.'));
        expectNextEntryAt(*window, 3);

        enterShipment(*window, AwbC, 1);
        // The new shipment takes the freed group number.
        EXPECT_EQ(sheet(), QStringLiteral("aab") + QString(perPage - 3, u'.'));
        EXPECT_EQ(shipments(), (QStringList{QStringLiteral("125-12345675 x2"), QStringLiteral("176-12345675 x1")}));
        EXPECT_EQ(printAndReadCells(perPage, [&] { window->TB_Print->trigger(); }),
                  expectedSheet(perPage, joined({oneASlot(pieces(AwbA, 1, 2)), oneASlot(pieces(AwbC, 1, 1))})));
    }
}

// A sheet of labels used in part: the operator skips slot 2 with the Pos. arrow. The entry that
// then fills the page opens a new one for the next entry, which continues the consolidation
// there; the skipped slot prints blank.
TEST_F(NextEntrySlotTest, ASlotSkippedOnPurposeStaysEmptyAndTheNextEntryGoesOnANewPage)
{
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        auto window = operatorWindow(perPage);
        enterShipment(*window, AwbA, 1);
        expectNextEntryAt(*window, 2);
        window->sbtnUp->click();
        expectNextEntryAt(*window, 3);

        const int second = perPage - 2;
        enterShipment(*window, AwbB, second);
        EXPECT_EQ(sheet(), QStringLiteral("a.") + QString(second, u'b') + QString(perPage, u'.'));
        expectNextEntryAt(*window, perPage + 1);
        // Consolidation's carry-over: the same shipment, numbered on.
        EXPECT_EQ(window->E_AWB->Text(), QStringLiteral("020-99999990"));
        EXPECT_EQ(window->E_StartCount->value(), second + 1);

        // One more label of the same shipment.
        typeNumber(window->E_PrintCount, 1);
        dataEntry(*window);
        EXPECT_EQ(sheet(), QStringLiteral("a.") + QString(second, u'b') + u'c' + QString(perPage - 1, u'.'));
        EXPECT_EQ(shipments(), (QStringList{QStringLiteral("125-12345675 x1"), QStringLiteral("020-99999990 x%1").arg(second),
                                            QStringLiteral("020-99999990 x1")}));
        EXPECT_EQ(printAndReadCells(perPage, [&] { window->TB_Print->trigger(); }),
                  expectedSheet(perPage, joined({oneASlot(pieces(AwbA, 1, 1)), none(1), oneASlot(pieces(AwbB, 1, second)),
                                                 oneASlot(pieces(AwbB, second + 1, 1))})));
    }
}
