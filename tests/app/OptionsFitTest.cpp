// The settings dialog refuses margins and label lengths with which the labels would not fit on
// the A4 sheet: it names the sizes, shows the group that does not fit, writes nothing and stays
// open; in English, Hungarian and German.
#include "OptionsFixture.h"

#include "store/Translations.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"
#include "support/PrintQueues.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class OptionsFitTest : public OptionsFixture {
protected:
    OptionsFitTest() { setConfig("SelectedPrinter", Value(test_queues::pdf)); }
    ~OptionsFitTest() override { LoadLanguage(QStringLiteral("DLL")); }

    // Shows `margins` in the group of `perPage` (in the forwarder mode of the edition when asked),
    // presses OK and then Apply: what each shows, once the dialog has said why it refuses.
    QStringList refusals(int perPage, const Margins& margins, bool forwarder = false)
    {
        if (forwarder) {
            setConfig("OmbrelMod", Value(true));
            db_.OpenDatabase(hostFolder());
        }
        const auto before = config();
        const auto boxesBefore = boxes_.boxes().size();
        openOptions([&](TF_Options& d) {
            d.cbxDorvikMod->setChecked(forwarder);
            (perPage == 4 ? d.R_4Labels : d.R_6Labels)->setChecked(true);
            show(d, margins);
            for (QPushButton* button : {d.B_OK, d.B_Apply}) {
                d.PageControl1->setCurrentWidget(d.TS_General);
                button->click();
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_Printer);
            }
        });
        EXPECT_EQ(config(), before);
        EXPECT_TRUE(main_.calls.isEmpty());
        QStringList texts;
        for (auto i = boxesBefore; i < boxes_.boxes().size(); ++i) {
            EXPECT_EQ(boxes_.boxes()[i].kind, platform::MsgKind::Warning);
            texts << boxes_.boxes()[i].text;
        }
        return texts;
    }
};

} // namespace

TEST_F(OptionsFitTest, MarginsAndLengthsThatDoNotFitTheSheetAreRefusedWithTheirSizes)
{
    struct Case {
        int perPage;
        Margins margins;
        bool forwarder;
        const char* text;
    };
    const Case cases[] = {
        // The largest values that the spin edits take: the last rows are off the sheet.
        {6, {20, 0, 7, 5, 120, 6}, false,
         "6 labels a page of 120 mm with a top margin of 20 mm do not fit on an A4 sheet: they would print "
         "from 35.8 mm to 365.7 mm down the sheet, and print must stay between 1 mm and 296 mm. Change the "
         "top margin or the length of a label."},
        {4, {5, 0, 7, 5, 175, 6}, false,
         "4 labels a page of 175 mm with a top margin of 5 mm do not fit on an A4 sheet: they would print "
         "from 22.8 mm to 335.8 mm down the sheet, and print must stay between 1 mm and 296 mm. Change the "
         "top margin or the length of a label."},
        // What the dialog used to store at its first save.
        {6, {5, 0, 7, 5, 99, 6}, false,
         "6 labels a page of 99 mm with a top margin of 5 mm do not fit on an A4 sheet: they would print "
         "from 10.3 mm to 298.2 mm down the sheet, and print must stay between 1 mm and 296 mm. Change the "
         "top margin or the length of a label."},
        // The forwarder's four-a-page label is taller than the standard one.
        {4, {5, 0, 7, 5, 148, 6}, true,
         "4 labels a page of 148 mm with a top margin of 5 mm do not fit on an A4 sheet: they would print "
         "from 9.3 mm to 298.5 mm down the sheet, and print must stay between 1 mm and 296 mm. Change the "
         "top margin or the length of a label."},
        // Shorter than what a label prints.
        {4, {5, 0, 7, 5, 100, 6}, false,
         "The length of a label for 4 labels a page must be at least 143 mm: a shorter label cannot hold what it prints."},
        {4, {0, 0, 7, 5, 139, 6}, true,
         "The length of a label for 4 labels a page must be at least 140 mm: a shorter label cannot hold what it prints."},
        // No top margin, and a label so short that its airline bar would touch the paper's edge.
        {4, {0, 0, 7, 5, 143, 6}, false,
         "4 labels a page of 143 mm with a top margin of 0 mm do not fit on an A4 sheet: they would print "
         "from 0.1 mm to 281.2 mm down the sheet, and print must stay between 1 mm and 296 mm. Change the "
         "top margin or the length of a label."},
        // Across: a frame at the paper's edge, on either side, whatever room the columns have.
        {6, {5, 0, 0, 5, 98, 6}, false,
         "Labels keep at least 1 mm from the edges of the sheet: with a left margin of 0 mm the labels for 6 "
         "labels a page would print closer to the left edge. Set the left margin to at least 1 mm."},
        {4, {5, 0, 7, 0, 146, 6}, true,
         "Labels keep at least 1 mm from the edges of the sheet: with a right margin of 0 mm the labels for 4 "
         "labels a page would print closer to the right edge. Set the right margin to at least 1 mm."},
        {6, {5, 0, 0, 0, 98, 30}, false,
         "Labels keep at least 1 mm from the edges of the sheet: with a left margin of 0 mm the labels for 6 "
         "labels a page would print closer to the left edge. Set the left margin to at least 1 mm."},
        // Columns narrower than a label.
        {4, {5, 0, 10, 10, 146, 6}, false,
         "Two columns of labels for 4 labels a page need 95 mm each and at least 1 mm from the edges of the "
         "sheet: a left margin of 10 mm, a right margin of 10 mm and a column space of 6 mm leave 92.0 mm. "
         "Change the margins or the column space."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(refusals(c.perPage, c.margins, c.forwarder), (QStringList{QString::fromUtf8(c.text), QString::fromUtf8(c.text)}));
    }
}

TEST_F(OptionsFitTest, TheExtremesThatFitAreSaved)
{
    struct Case {
        int perPage;
        Margins margins;
        bool forwarder;
    };
    const Case cases[] = {
        {6, {0, 0, 7, 5, 100, 6}, false},  // the longest labels
        {6, {20, 0, 7, 5, 92, 6}, false},  // the largest top margin
        {4, {0, 0, 1, 1, 151, 18}, false},
        {4, {14, 30, 19, 1, 143, 0}, false},
        {4, {0, 0, 7, 5, 149, 6}, true},
        {4, {14, 0, 7, 5, 140, 6}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perPage << " " << c.margins[0] << " " << c.margins[4]);
        if (c.forwarder) {
            setConfig("OmbrelMod", Value(true));
            db_.OpenDatabase(hostFolder());
        }
        openOptions([&](TF_Options& d) {
            d.cbxDorvikMod->setChecked(c.forwarder);
            (c.perPage == 4 ? d.R_4Labels : d.R_6Labels)->setChecked(true);
            show(d, c.margins);
            d.B_OK->click();
            EXPECT_FALSE(d.isVisible());
        });
        const QString prefix = c.perPage == 4 ? QStringLiteral("L4_") : QStringLiteral("L6_");
        EXPECT_EQ(dmDB->ReadConfig(prefix + QStringLiteral("TopMargin"), Value()).toInt(), c.margins[0]);
        EXPECT_EQ(dmDB->ReadConfig(prefix + QStringLiteral("LabelSize"), Value()).toInt(), c.margins[4]);
    }
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(OptionsFitTest, AHiddenGroupThatDoesNotFitIsShownAndNothingIsSaved)
{
    // Stored by hand, or by an older version: the four-a-page group, which the dialog does not
    // show while six a page is set.
    setConfig("L4_LabelSize", Value(170));
    const auto before = config();
    openOptions([&](TF_Options& d) {
        ASSERT_TRUE(d.R_6Labels->isChecked());
        d.E_TopMargin->setValue(3);
        d.B_OK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.R_4Labels->isChecked());
        EXPECT_EQ(d.E_LabelSize->value(), 170);
        // The six-a-page edit is kept in its group.
        d.R_6Labels->click();
        EXPECT_EQ(d.E_TopMargin->value(), 3);
    });
    EXPECT_EQ(config(), before);
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts()[0].startsWith(QStringLiteral("4 labels a page of 170 mm"))) << boxTexts()[0].toStdString();
}

TEST_F(OptionsFitTest, TheRefusalsSpeakTheInterfaceLanguage)
{
    struct Case {
        const char* code;
        const char* tooShort;
        const char* downStart;
        const char* atTheEdge;
        const char* acrossEnd;
    };
    const Case cases[] = {
        {"HUN", "A címke hossza 4 címke/oldal esetén legalább 143 mm legyen: egy rövidebb címkére nem fér rá, amit nyomtat.",
         "6 címke/oldal 120 mm-es címkékkel és 20 mm-es felső margóval nem fér el egy A4-es lapon: a nyomat a lap "
         "tetejétől 35,8 mm és 365,7 mm között lenne",
         "A címkék legalább 1 mm-re maradnak a lap széleitől: 0 mm-es bal margóval a 6 címke/oldal címkéi közelebb "
         "kerülnének a lap bal széléhez. Állítsa a bal margót legalább 1 mm-re.",
         "92,0 mm marad. Változtassa meg a margókat vagy az oszlopközt."},
        {"DEU", "Die Etikettenlänge für 4 Etiketten pro Seite muss mindestens 143 mm betragen: Ein kürzeres Etikett "
                "kann nicht aufnehmen, was es druckt.",
         "6 Etiketten pro Seite mit 120 mm Länge und 20 mm oberem Rand passen nicht auf ein A4-Blatt: Der Druck "
         "reichte von 35,8 mm bis 365,7 mm unter der Blattoberkante",
         "Etiketten halten mindestens 1 mm Abstand von den Blatträndern: Mit einem linken Rand von 0 mm kämen die "
         "Etiketten für 6 Etiketten pro Seite näher an den linken Blattrand. Stellen Sie den linken Rand auf mindestens 1 mm.",
         "lassen 92,0 mm. Ändern Sie die Ränder oder den Spaltenabstand."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(LoadLanguage(QLatin1String(c.code)));
        const QStringList tooShort = refusals(4, {5, 0, 7, 5, 100, 6});
        ASSERT_EQ(tooShort.size(), 2);
        EXPECT_EQ(tooShort[0], QString::fromUtf8(c.tooShort));
        const QStringList down = refusals(6, {20, 0, 7, 5, 120, 6});
        ASSERT_EQ(down.size(), 2);
        EXPECT_TRUE(down[0].startsWith(QString::fromUtf8(c.downStart))) << down[0].toStdString();
        const QStringList atTheEdge = refusals(6, {5, 0, 0, 5, 98, 6});
        ASSERT_EQ(atTheEdge.size(), 2);
        EXPECT_EQ(atTheEdge[0], QString::fromUtf8(c.atTheEdge));
        const QStringList across = refusals(4, {5, 0, 10, 10, 146, 6});
        ASSERT_EQ(across.size(), 2);
        EXPECT_TRUE(across[0].endsWith(QString::fromUtf8(c.acrossEnd))) << across[0].toStdString();
    }
}
