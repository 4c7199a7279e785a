// The import of an XML job into the label sheet: what each LABEL writes, the field table, the
// padding to whole pages, the side file and the import's error box.
#include "XmlJobFixture.h"

#include "library/uXMLData.h"

#include "store/OmbrelFields.h"
#include "store/uResourceStrings.h"
#include "support/Recorders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using XmlImportTest = XmlJobFixture;

TEST_F(XmlImportTest, OneLabelBecomesAGroupOnConsecutiveSlots)
{
    BoxRecorder boxes;
    const QByteArray job = jobOf(labelElement({{"AWB", "125-12345675"}, {"HAWB", "H-1"}, {"DEST", "BUD"}, {"FIRSTTRP", "VIE"},
                                               {"STTNUM", "12345678901234"}, {"TOTALPCS", "3"}, {"STARTSEQNUM", "4"}}));
    EXPECT_TRUE(import(job));
    EXPECT_TRUE(boxes.boxes().empty());
    // Three labels of group 1, HAWBPCS stored as 0, and the page of six filled up.
    EXPECT_EQ(sheet(), (QStringList{"1 1 125-12345675 BUD 3/0", "2 1 125-12345675 BUD 3/0", "3 1 125-12345675 BUD 3/0",
                                    "4 empty", "5 empty", "6 empty"}));
    EXPECT_EQ(groups(), QStringList{"1 count:3 start:4 counted:1 hawb:0"});
    EXPECT_EQ(recent(), QStringList{"125-12345675 H-1 BUD 3/0 print:3 start:4 counted:1"});
    // Every copy carries the whole row; the airline's name comes from its prefix, never a logo,
    // and the columns the print command and the edition fill stay empty.
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(slotField(slot, QStringLiteral("AIRLINE")).toString(), QStringLiteral("British Airways"));
        EXPECT_EQ(slotField(slot, QStringLiteral("FTRANSPNT")).toString(), QStringLiteral("VIE"));
        EXPECT_EQ(slotField(slot, QStringLiteral("HAWB")).toString(), QStringLiteral("H-1"));
        EXPECT_EQ(slotField(slot, QStringLiteral("HAWBBarcode")).toString(), QStringLiteral("12345678901234"));
        for (const char* empty : {"ALLOGO", "BARLABEL", "LABELCOUNT", "Megjegyzes", "ComboOptInfo"})
            EXPECT_TRUE(slotField(slot, QLatin1String(empty)).isNull()) << empty;
    }
    EXPECT_EQ(sideFileBytes(), job);
}

TEST_F(XmlImportTest, GroupsFollowEachOtherAndFillWholePages)
{
    const QByteArray twoGroups = simpleLabel("5", {{"HAWBPCS", "2"}}) + simpleLabel("5", {{"HAWBPCS", "2"}});
    const QStringList twoGroupsSheet{"1 1 125-12345675 BUD 5/2", "2 1 125-12345675 BUD 5/2", "3 2 125-12345675 BUD 5/2",
                                     "4 2 125-12345675 BUD 5/2"};
    struct Case {
        const char* name;
        Value labelsPerPage;  // null: not stored
        QByteArray labels;
        int slotCount;        // the whole sheet, empty slots included
    };
    const Case cases[] = {
        {"six a page by default", Value(), twoGroups, 6},
        {"four a page", Value(4), twoGroups, 4},
        {"stored 0 pads as six", Value(0), twoGroups, 6},
        {"stored 5 pads as six", Value(5), twoGroups, 6},
        {"stored as text", Value(QStringLiteral("4")), twoGroups, 4},
        {"exactly one page: nothing added", Value(6), simpleLabel("6"), 6},
        {"one over a page: the next page filled", Value(4), simpleLabel("5"), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLabelsPerPage(c.labelsPerPage);
        BoxRecorder boxes;
        EXPECT_TRUE(import(jobOf(c.labels)));
        EXPECT_TRUE(boxes.boxes().empty());
        const QStringList wholeSheet = sheet();
        ASSERT_EQ(wholeSheet.size(), c.slotCount);
        if (c.labels == twoGroups) {
            EXPECT_EQ(wholeSheet.mid(0, 4), twoGroupsSheet);
            EXPECT_EQ(groups(), (QStringList{"1 count:2 start:1 counted:1 hawb:0", "2 count:2 start:1 counted:1 hawb:0"}));
        }
        EXPECT_EQ(db().qryLabels.recordCount(), c.slotCount);  // the label query holds the sheet
    }
}

// The field table: each case is one LABEL; its group, its first slot or its recent entry shows
// how the fields were read.
TEST_F(XmlImportTest, FieldsTheirDefaultsAndTrimming)
{
    struct Case {
        const char* name;
        QByteArray label;
        QString group;     // the group row
        QString column;    // and one column of slot 1
        QString value;
    };
    const QString numbered = QStringLiteral("1 count:2 start:1 counted:1 hawb:0");
    const Case cases[] = {
        {"STARTSEQNUM 0 gives 1", simpleLabel("2", {{"STARTSEQNUM", "0"}}), numbered, "AWB", "125-12345675"},
        {"STARTSEQNUM negative gives 1", simpleLabel("2", {{"STARTSEQNUM", "-5"}}), numbered, "AWB", "125-12345675"},
        {"STARTSEQNUM letters give 1", simpleLabel("2", {{"STARTSEQNUM", "seven"}}), numbered, "AWB", "125-12345675"},
        {"STARTSEQNUM with blanks and a sign", simpleLabel("2", {{"STARTSEQNUM", " +7 "}}),
         "1 count:2 start:7 counted:1 hawb:0", "AWB", "125-12345675"},
        {"PRINTHAWB 1: HAWB labels", simpleLabel("2", {{"PRINTHAWB", "1"}}), "1 count:2 start:1 counted:1 hawb:1", "AWB", "125-12345675"},
        {"PRINTHAWB 2: AWB labels", simpleLabel("2", {{"PRINTHAWB", "2"}}), numbered, "AWB", "125-12345675"},
        {"PRINTHAWB text: AWB labels", simpleLabel("2", {{"PRINTHAWB", "yes"}}), numbered, "AWB", "125-12345675"},
        {"NOSEQNUM 1: not numbered", simpleLabel("2", {{"NOSEQNUM", "1"}}), "1 count:2 start:1 counted:0 hawb:0", "AWB", "125-12345675"},
        {"NOSEQNUM 0: numbered", simpleLabel("2", {{"NOSEQNUM", "0"}}), numbered, "AWB", "125-12345675"},
        {"HAWBPCS decides the labels", simpleLabel("9", {{"HAWBPCS", "2"}}), numbered, "HAWBPCS", "2"},
        {"DEST with blanks around three letters is stored as it is",
         labelElement({{"AWB", "125-12345675"}, {"DEST", " BUD "}, {"TOTALPCS", "2"}}), numbered, "DESTINAT", " BUD "},
        {"AWB is stored untrimmed", labelElement({{"AWB", " 125-12345675"}, {"DEST", "BUD"}, {"TOTALPCS", "2"}}), numbered,
         "AWB", " 125-12345675"},
        {"STTNUM trimmed, then cut to 14", simpleLabel("2", {{"STTNUM", "\t 12345678901234567890 "}}), numbered,
         "HAWBBarcode", "12345678901234"},
        {"a text longer than its column is cut to it", simpleLabel("2", {{"HAWB", QByteArray(60, 'H')}}), numbered,
         "HAWB", QString(50, QLatin1Char('H'))},
        {"character data", labelElement({{"AWB", "<![CDATA[125-<1>]]>"}, {"DEST", "BUD"}, {"TOTALPCS", "2"}}), numbered,
         "AWB", "125-<1>"},
        {"escaped characters", simpleLabel("2", {{"HAWB", "R&amp;D &#x41;"}}), numbered, "HAWB", "R&D A"},
        {"an unknown prefix: no airline", labelElement({{"AWB", "000-1"}, {"DEST", "BUD"}, {"TOTALPCS", "2"}}), numbered,
         "AIRLINE", ""},
        {"fields in a wrapper that is the first child",
         "<LABEL><DATA><AWB>125-1</AWB><DEST>BUD</DEST><TOTALPCS>2</TOTALPCS></DATA><NOTE/></LABEL>", numbered, "AWB", "125-1"},
        {"fields in a wrapper of a wrapper, each the first child",
         "<LABEL><A><B><AWB>125-2</AWB><DEST>BUD</DEST><TOTALPCS>2</TOTALPCS></B></A></LABEL>", numbered, "AWB", "125-2"},
        {"a field found before the wrapper wins", "<LABEL><DATA><AWB>125-3</AWB><DEST>VIE</DEST><TOTALPCS>7</TOTALPCS></DATA>"
                                                   "<DEST>BUD</DEST><TOTALPCS>2</TOTALPCS></LABEL>",
         numbered, "DESTINAT", "BUD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxRecorder boxes;
        EXPECT_TRUE(import(jobOf(c.label)));
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(groups(), QStringList{c.group});
        EXPECT_EQ(slotField(1, c.column).toString(), c.value);
    }
}

TEST_F(XmlImportTest, TheRecentEntryOfEachGroup)
{
    const QByteArray job = jobOf(labelElement({{"AWB", "020-1"}, {"HAWB", "A"}, {"DEST", "FRA"}, {"TOTALPCS", "2"}, {"NOSEQNUM", "1"}})
                                 + labelElement({{"AWB", "176-2"}, {"DEST", "DXB"}, {"TOTALPCS", "9"}, {"HAWBPCS", "3"},
                                                 {"STARTSEQNUM", "5"}}));
    EXPECT_TRUE(import(job));
    EXPECT_EQ(recent(), (QStringList{"020-1 A FRA 2/0 print:2 start:1 counted:0", "176-2  DXB 9/3 print:3 start:5 counted:1"}));
    const auto airlines = db().OpenQuery(QStringLiteral("select airline from recent order by reccount"), {});
    EXPECT_EQ(airlines->field(0).toString(), QStringLiteral("Lufthansa"));
}

// With the Ombrel edition on and no main window (as in a silent print), the entries carry no
// optional information and need no window.
TEST_F(XmlImportTest, OmbrelEditionNeedsNoWindow)
{
    db().ExecSQL(QStringLiteral("update config set cValue=1 where cMegNev='OMBRELMOD'"), {});
    db().OpenDatabase(hostFolder());
    ASSERT_TRUE(db().OmbrelMod());
    ASSERT_EQ(ombrelFieldsWindow(), nullptr);
    BoxRecorder boxes;
    EXPECT_TRUE(import(jobOf(simpleLabel("2"))));
    EXPECT_TRUE(boxes.boxes().empty());
    const auto entry = db().OpenQuery(QStringLiteral("select Megjegyzes, ComboOptInfo, HAWBBarcode from recent"), {});
    ASSERT_EQ(entry->recordCount(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(entry->field(i).isNull());
}

TEST_F(XmlImportTest, AnInvalidLabelEndsTheImportWithoutAMessage)
{
    struct Case {
        const char* name;
        QByteArray labels;
        QStringList sheet;
    };
    const QByteArray noDest = labelElement({{"AWB", "125-9"}, {"TOTALPCS", "1"}});
    const Case cases[] = {
        {"the third lacks DEST: the rest is ignored",
         simpleLabel("1") + simpleLabel("1") + noDest + simpleLabel("1"),
         {"1 1 125-12345675 BUD 1/0", "2 2 125-12345675 BUD 1/0", "3 empty", "4 empty", "5 empty", "6 empty"}},
        {"the first is invalid: one page of empty labels", noDest + simpleLabel("1"),
         {"1 empty", "2 empty", "3 empty", "4 empty", "5 empty", "6 empty"}},
        {"a blank AWB", labelElement({{"AWB", " \t"}, {"DEST", "BUD"}, {"TOTALPCS", "1"}}),
         {"1 empty", "2 empty", "3 empty", "4 empty", "5 empty", "6 empty"}},
        {"a DEST of four characters", labelElement({{"AWB", "125-1"}, {"DEST", "BUDA"}, {"TOTALPCS", "1"}}),
         {"1 empty", "2 empty", "3 empty", "4 empty", "5 empty", "6 empty"}},
        {"no pieces", simpleLabel("0"), {"1 empty", "2 empty", "3 empty", "4 empty", "5 empty", "6 empty"}},
        {"TOTALPCS not a number", simpleLabel("many"), {"1 empty", "2 empty", "3 empty", "4 empty", "5 empty", "6 empty"}},
        {"fields in a second wrapper are not found",
         "<LABEL><NOTE/><DATA><AWB>125-1</AWB><DEST>BUD</DEST><TOTALPCS>2</TOTALPCS></DATA></LABEL>",
         {"1 empty", "2 empty", "3 empty", "4 empty", "5 empty", "6 empty"}},
        {"LABELs one level deeper are ignored", "<BATCH>" + simpleLabel("1") + "</BATCH>" + simpleLabel("2"),
         {"1 1 125-12345675 BUD 2/0", "2 1 125-12345675 BUD 2/0", "3 empty", "4 empty", "5 empty", "6 empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxRecorder boxes;
        EXPECT_TRUE(import(jobOf(c.labels)));
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(sheet(), c.sheet);
    }
}

TEST_F(XmlImportTest, JobsWithoutLabels)
{
    ASSERT_TRUE(import(jobOf(simpleLabel("2"))));  // a sheet that the next job replaces
    struct Case {
        const char* name;
        QByteArray job;
    };
    const Case cases[] = {
        {"no children", "<PVJOB/>"},
        {"whitespace only", "<PVJOB>\n  \n</PVJOB>"},
        {"no LABEL child", jobOf("<HEADER>x</HEADER><label/>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxRecorder boxes;
        EXPECT_FALSE(import(c.job));
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_TRUE(sheet().isEmpty());
        EXPECT_TRUE(groups().isEmpty());
        EXPECT_EQ(sideFileBytes(), c.job);
    }
}

TEST_F(XmlImportTest, AnEmptyJobTouchesNothing)
{
    ASSERT_TRUE(import(jobOf(simpleLabel("2"))));
    QFile::remove(sideFile());
    const QStringList before = sheet();
    BoxRecorder boxes;
    EXPECT_FALSE(TPvXMLData::ImportXML("<PVJOB/>", 0));
    EXPECT_FALSE(TPvXMLData::ImportXML("<PVJOB/>", -4));
    EXPECT_FALSE(TPvXMLData::ImportXML(nullptr, 12));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(sheet(), before);
    EXPECT_FALSE(QFileInfo::exists(sideFile()));
}

TEST_F(XmlImportTest, AFailureShowsTheBoxWithTheSideFileAndKeepsTheRowsBefore)
{
    const QByteArray job = jobOf(simpleLabel("2") + simpleLabel("1", {{"HAWB", "<b>bold</b>"}}) + simpleLabel("3"));
    BoxRecorder boxes;
    EXPECT_FALSE(import(job));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const platform::MessageBoxRequest& box = boxes.boxes()[0];
    EXPECT_EQ(box.kind, platform::MsgKind::Error);
    EXPECT_EQ(box.buttons, platform::MsgButtons(platform::Ok));
    EXPECT_EQ(box.text, QStringLiteral("EXMLDocError\rThe element HAWB on line 3 holds more than text.\r"
                                       "Last input xml file location: ")
                            + sideFile());
    // The first group stays as it was written; the list is not padded.
    EXPECT_EQ(sheet(), (QStringList{"1 1 125-12345675 BUD 2/0", "2 1 125-12345675 BUD 2/0"}));
    EXPECT_EQ(sideFileBytes(), job);
}

// The box names the side file in its error, and points at it no further: it does not hold the job.
TEST_F(XmlImportTest, ASideFileThatCannotBeWrittenIsToldButTheImportStands)
{
    ASSERT_TRUE(QDir().mkpath(sideFile()));  // a folder where the file should go
    BoxRecorder boxes;
    EXPECT_TRUE(import(jobOf(simpleLabel("2"))));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("EFileError\rI/O error: cannot create ") + sideFile()));
    EXPECT_FALSE(boxes.boxes()[0].text.contains(QStringLiteral("Last input xml file location"))) << boxes.boxes()[0].text.toStdString();
    EXPECT_EQ(sheet().size(), 6);
    EXPECT_EQ(groups().size(), 1);
}

// A silent print that fails after the import (here the sheet's print view is gone) says so in
// the import's box, which points at the side file only when the side file holds the job.
TEST_F(XmlImportTest, APrintFailureNamesTheSideFileOnlyWhenItHoldsTheJob)
{
    const QByteArray job = jobOf(simpleLabel("2"));
    const QString savedAt = QStringLiteral("\rLast input xml file location: ") + sideFile();
    db().ExecSQL(QStringLiteral("drop view v_6PageLabelToPrint"), {});
    for (const bool sideFileBlocked : {false, true}) {
        SCOPED_TRACE(sideFileBlocked ? "a folder where the side file should go" : "the side file written");
        if (sideFileBlocked) {
            ASSERT_TRUE(QFile::remove(sideFile()));
            ASSERT_TRUE(QDir().mkpath(sideFile()));
        }
        BoxRecorder boxes;
        TPvXMLData::PrintJob(job.constData(), int32_t(job.size()));
        ASSERT_EQ(boxes.boxes().size(), sideFileBlocked ? 2u : 1u);
        const QString printFailure = boxes.boxes().back().text;
        EXPECT_TRUE(printFailure.contains(QStringLiteral("v_6PageLabelToPrint"))) << printFailure.toStdString();
        if (sideFileBlocked) {
            EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("EFileError\r"))) << boxes.boxes()[0].text.toStdString();
            EXPECT_FALSE(printFailure.contains(QStringLiteral("Last input xml file location"))) << printFailure.toStdString();
        } else {
            EXPECT_TRUE(printFailure.endsWith(savedAt)) << printFailure.toStdString();
            EXPECT_EQ(sideFileBytes(), job);
        }
    }
}

// The thumbnail captions are not computed while the import reads the sheet, and are again after
// it; around an import that runs inside a detaching guard (as the silent print runs it), they stay
// off until that guard ends.
TEST_F(XmlImportTest, CaptionsAreDetachedDuringTheImportOnly)
{
    const QString expected = QStringLiteral("125-12345675\r%1 BUD\r%2 2").arg(ResStr(SDestinationCaption), ResStr(STotalPiecesCaption));
    auto firstCaption = [&] {
        db().qryLabels.refresh();
        db().qryLabels.first();
        return db().qryLabels.field(QStringLiteral("caption"));
    };
    ASSERT_TRUE(import(jobOf(simpleLabel("2"))));
    // The rows the import read without captions get theirs when the handler comes back.
    db().qryLabels.first();
    EXPECT_EQ(db().qryLabels.field(QStringLiteral("caption")).toString(), expected);
    EXPECT_EQ(firstCaption().toString(), expected);
    {
        const LabelCaptionsDetached outer(db());
        ASSERT_TRUE(import(jobOf(simpleLabel("2"))));
        EXPECT_TRUE(firstCaption().isNull());
    }
    EXPECT_EQ(firstCaption().toString(), expected);
}

} // namespace
