// Jobs as a careless or hostile host might send them: each ends in the import's error box or is
// read as decided, never in a crash or a hang, and the side file holds what was sent (unless it
// is longer than a job may be).
#include "XmlJobFixture.h"

#include "library/uXMLData.h"

#include "support/Recorders.h"

#include <QDir>
#include <QFile>
#include <map>

namespace {

QByteArray repeated(const QByteArray& piece, int times)
{
    QByteArray text;
    text.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

QByteArray nested(int depth)
{
    return "<PVJOB>" + repeated("<a>", depth) + repeated("</a>", depth) + simpleLabel("1") + "</PVJOB>";
}

struct JobCase {
    const char* name;
    QByteArray job;
    bool result;
    QString box;         // the start of the box's text; empty: no box
    int labels;          // slots that hold a label afterwards
    QString hawb = {};   // when set: the HAWB of slot 1
};

const QString NotWellFormed = QStringLiteral("EXMLDocError\rThe XML job is not well-formed: ");
const QString Range = QStringLiteral("ERangeError\rThe LABEL on line 3: ");
const QByteArray Valid = simpleLabel("1");

std::vector<JobCase> jobCases()
{
    return {
        // Not well-formed: the sheet is emptied and nothing is written.
        {"tags that do not match", "<PVJOB><LABEL></PVJOB>", false, NotWellFormed + "Opening and ending tag mismatch.", 0},
        {"not XML at all", "AWB=125-12345675", false, NotWellFormed, 0},
        {"cut off in the middle", jobOf(Valid).chopped(12), false, NotWellFormed, 0},
        {"two document elements", jobOf(Valid) + "<PVJOB/>", false, NotWellFormed, 0},
        {"an undeclared entity", jobOf(simpleLabel("1", {{"HAWB", "&nbsp;"}})), false, NotWellFormed, 0},
        // A field with more than text: the LABELs before it stay.
        {"a field with child elements", jobOf(Valid + simpleLabel("1", {{"HAWB", "<b>H</b>"}})), false,
         "EXMLDocError\rThe element HAWB on line 3 holds more than text.", 1},
        {"a field with a comment", jobOf(simpleLabel("1", {{"HAWB", "H<!-- c -->"}})), false,
         "EXMLDocError\rThe element HAWB on line 3 holds more than text.", 0},
        // Read as the format says.
        {"a LABEL nested deeper is ignored", jobOf("<BATCH>" + Valid + "</BATCH>"), false, {}, 0},
        {"a wrapper that is not the first child", jobOf("<LABEL><NOTE/><W><AWB>1</AWB><DEST>BUD</DEST><TOTALPCS>1</TOTALPCS></W></LABEL>"),
         true, {}, 0},
        {"blanks around DEST", jobOf(labelElement({{"AWB", "125-1"}, {"DEST", "\n BUD\t"}, {"TOTALPCS", "1"}})), true, {}, 1},
        {"an over-long STTNUM is cut", jobOf(simpleLabel("1", {{"STTNUM", repeated("7", 1000)}})), true, {}, 1},
        {"a huge text is cut to its column", jobOf(simpleLabel("1", {{"HAWB", repeated("h", 1'000'000)}})), true, {}, 1,
         QString(50, QLatin1Char('h'))},
        // Counts: a label group has 1 to 9,999 labels, numbered at most up to 9,999.
        {"a huge count", jobOf(Valid + simpleLabel("2000000000")), false,
         Range + "TOTALPCS 2000000000 is more than 9999, the most that a label takes.", 1},
        {"a count beyond any integer", jobOf(simpleLabel("99999999999999999999999")), false,
         Range + "TOTALPCS 9223372036854775807 is more than 9999", 0},
        {"HAWBPCS of 10,000", jobOf(simpleLabel("5", {{"HAWBPCS", "10000"}})), false, Range + "HAWBPCS 10000 is more than 9999", 0},
        {"a negative HAWBPCS", jobOf(simpleLabel("5", {{"HAWBPCS", "-3"}})), false,
         Range + "HAWBPCS -3 is negative; a label group has at least one label.", 0},
        {"STARTSEQNUM of 10,000", jobOf(simpleLabel("1", {{"STARTSEQNUM", "10000"}})), false, Range + "STARTSEQNUM 10000", 0},
        {"piece numbers past 9,999", jobOf(simpleLabel("20", {{"STARTSEQNUM", "9990"}})), false,
         Range + "its last piece number would be 10009, more than 9999, the most that a barcode takes.", 0},
        {"the same pieces unnumbered", jobOf(simpleLabel("20", {{"STARTSEQNUM", "9990"}, {"NOSEQNUM", "1"}})), true, {}, 20},
        {"the most a group takes", jobOf(simpleLabel("9999")), true, {}, 9999},
        // Characters beyond ASCII.
        {"undeclared bytes that are not UTF-8: read as ISO-8859-2", jobOf(simpleLabel("1", {{"HAWB", "\xd5rs \xa9"}})), true, {}, 1,
         QString::fromUtf8("Őrs Š")},
        {"undeclared UTF-8", jobOf(simpleLabel("1", {{"HAWB", "Őrs"}})), true, {}, 1, QString::fromUtf8("Őrs")},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + jobOf(simpleLabel("1", {{"HAWB", "Őrs"}})), true, {}, 1,
         QString::fromUtf8("Őrs")},
        {"declared ISO-8859-2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><PVJOB>" + simpleLabel("1", {{"HAWB", "\xd5rs"}}) + "</PVJOB>",
         true, {}, 1, QString::fromUtf8("Őrs")},
        {"declared windows-1250", "<?xml version='1.0' encoding='windows-1250'?><PVJOB>" + simpleLabel("1", {{"HAWB", "\x8a\xf5"}}) + "</PVJOB>",
         true, {}, 1, QString::fromUtf8("Šő")},
        {"declared UTF-8 holding ISO-8859-2 bytes", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PVJOB>" + simpleLabel("1", {{"HAWB", "\xd5"}}) + "</PVJOB>",
         false, NotWellFormed + "Encountered incorrectly encoded content.", 0},
        {"an unknown encoding", "<?xml version=\"1.0\" encoding=\"x-parvex\"?><PVJOB>" + Valid + "</PVJOB>", false, NotWellFormed, 0},
        // Entity tricks, nesting and size.
        {"entities that multiply", "<!DOCTYPE PVJOB [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                   "<PVJOB>" + simpleLabel("1", {{"HAWB", repeated("&b;", 1000)}}) + "</PVJOB>",
         false, "EXMLDocError\rThe XML job declares entities, which a job must not (line 1).", 0},
        {"an external entity", "<!DOCTYPE PVJOB [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><PVJOB>" + simpleLabel("1", {{"HAWB", "&x;"}}) + "</PVJOB>",
         false, "EXMLDocError\rThe XML job declares entities", 0},
        {"a document type without entities", "<!DOCTYPE PVJOB SYSTEM \"pvjob.dtd\"><PVJOB>" + Valid + "</PVJOB>", true, {}, 1},
        {"deep nesting", nested(100'000), false, "EXMLDocError\rThe XML job nests its elements deeper than 64 levels (line 1).", 0},
        {"nesting within the limit", nested(60), true, {}, 1},
        {"too many elements", jobOf(Valid + repeated("<x/>", 250'000)), false, "EXMLDocError\rThe XML job holds more than 250000 elements", 0},
    };
}

using MalformedJobTest = XmlJobFixture;

TEST_F(MalformedJobTest, EachJobEndsAsDecided)
{
    for (const JobCase& c : jobCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(import(jobOf(simpleLabel("3"))));  // a sheet that every job replaces
        BoxRecorder boxes;
        EXPECT_EQ(import(c.job), c.result);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text.toStdString();
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_TRUE(boxes.boxes()[0].text.startsWith(c.box)) << boxes.boxes()[0].text.left(300).toStdString();
            EXPECT_TRUE(boxes.boxes()[0].text.endsWith(QStringLiteral("\rLast input xml file location: ") + sideFile()));
        }
        const auto labels = db().QueryScalar(QStringLiteral("select count(1) from labels where ifnull(AWB,'')<>''"), {});
        EXPECT_EQ(labels.toInt(), c.labels);
        if (!c.hawb.isNull()) {
            EXPECT_EQ(slotField(1, QStringLiteral("HAWB")).toString(), c.hawb);
        }
        EXPECT_TRUE(sideFileBytes() == c.job);
    }
}

// A job longer than a job may be is refused by its declared length, before a byte of it is read:
// the sheet stays as it was, and the side file keeps the job before, so the box does not point
// at it.
TEST_F(MalformedJobTest, AJobTooLongIsRefusedBeforeItIsRead)
{
    const QByteArray tooLong = jobOf(Valid + "<!--" + repeated("x", 16 * 1024 * 1024) + "-->");
    const QByteArray shortText = jobOf(Valid);
    struct LengthCase {
        const char* name;
        const char* xml;
        int32_t length;
    };
    const LengthCase cases[] = {
        {"a well-formed job over the limit", tooLong.constData(), int32_t(tooLong.size())},
        {"the greatest length a host can declare, over a short text", shortText.constData(), INT32_MAX},
    };
    const QByteArray before = jobOf(simpleLabel("3"));
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(import(before));
        const QStringList sheetBefore = sheet();
        BoxRecorder boxes;
        EXPECT_FALSE(TPvXMLData::ImportXML(c.xml, c.length));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  QStringLiteral("EXMLDocError\rThe XML job is %1 bytes long; a job may have at most 16777216.").arg(c.length));
        EXPECT_EQ(sheet(), sheetBefore);
        EXPECT_TRUE(sideFileBytes() == before);
    }
}

// What every file of the data folder holds, by name.
std::map<QString, QByteArray> filesIn(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(folder + name);
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

// A job within every size limit may still ask for hundreds of millions of labels. The labels that
// the import would write are counted (a group's HAWBPCS, or TOTALPCS when HAWBPCS is 0, up to
// where the import stops), and a job that asks for more than a job may print is refused before
// any of it is imported: the data folder and the sheet stay as they were. It was read whole, so
// the side file holds it, as the box says.
TEST_F(MalformedJobTest, AJobThatAsksForTooManyLabelsIsSavedButNothingOfItIsImported)
{
    const QByteArray fullGroup = simpleLabel("9999");
    const QByteArray invalid = labelElement({{"AWB", "125-12345675"}, {"TOTALPCS", "1"}});  // no DEST
    struct CountCase {
        const char* name;
        QByteArray job;
        qint64 asked;  // the labels that the refusal names; 0: not refused
        int labels;    // slots that hold a label afterwards (3: the sheet before, untouched)
        QString box;   // the start of the import's own box; empty: none
    };
    const CountCase cases[] = {
        {"35,000 groups of 9,999 labels", jobOf(repeated(fullGroup, 35'000)), 349'965'000, 3, {}},
        {"one label over the limit", jobOf(repeated(fullGroup, 6) + simpleLabel("7")), 60'001, 3, {}},
        {"HAWBPCS counts, not TOTALPCS", jobOf(repeated(simpleLabel("9999", {{"HAWBPCS", "2"}}), 7)), 0, 14, {}},
        {"no LABEL after an invalid one counts", jobOf(simpleLabel("2") + invalid + repeated(fullGroup, 35'000)), 0, 2, {}},
        {"no LABEL after one that ends the import counts",
         jobOf(simpleLabel("2") + simpleLabel("5", {{"HAWBPCS", "-3"}}) + repeated(fullGroup, 7)), 0, 2,
         Range + "HAWBPCS -3 is negative"},
        {"as many as a job may print", jobOf(repeated(fullGroup, 6) + simpleLabel("6")), 0, 60'000, {}},
    };
    const QByteArray before = jobOf(simpleLabel("3"));
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(import(before));
        const QStringList sheetBefore = sheet();
        const auto dataBefore = filesIn(dataFolder().dataFolder());
        BoxRecorder boxes;
        const bool imported = import(c.job);
        const auto labels = db().QueryScalar(QStringLiteral("select count(1) from labels where ifnull(AWB,'')<>''"), {});
        EXPECT_EQ(labels.toInt(), c.labels);
        if (c.asked != 0) {
            EXPECT_FALSE(imported);
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text,
                      QStringLiteral("EXMLDocError\rThe XML job asks for %1 labels; a job may print at most 60000 labels. "
                                     "Nothing of the job was imported.\rLast input xml file location: ").arg(c.asked)
                          + sideFile());
            EXPECT_EQ(sheet(), sheetBefore);
            EXPECT_TRUE(sideFileBytes() == c.job);
            EXPECT_TRUE(filesIn(dataFolder().dataFolder()) == dataBefore);
        } else if (c.box.isEmpty()) {
            EXPECT_TRUE(imported);
            EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text.toStdString();
            EXPECT_TRUE(sideFileBytes() == c.job);
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_TRUE(boxes.boxes()[0].text.startsWith(c.box)) << boxes.boxes()[0].text.toStdString();
            EXPECT_TRUE(sideFileBytes() == c.job);
        }
    }
}

} // namespace
