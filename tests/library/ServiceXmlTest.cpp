// The service-level list through GetServiceXML and FreeStrMem, called in this process.
#include "LibraryFixture.h"

#include "library/Parvex.h"
#include "library/StrMem.h"

#include "platform/InstanceLock.h"
#include "support/Recorders.h"

#include <QDir>
#include <QFile>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one GetServiceXML call gave back; the buffer is copied and freed.
struct ServiceAnswer {
    // Set to UntouchedLen before each call, so a length the call never wrote can be told apart
    // from a length of zero.
    int32_t outLen = 0;
    // True only when GetServiceXML replaced the sentinel pointer, which means a buffer was handed
    // out.
    bool outXmlTouched = false;
    QByteArray text;
    // Whether the byte just after the text is zero, so a C host could also read the answer as a
    // zero-terminated string.
    bool zeroAfterText = false;
};

// A negative length that no call in these tests reports, so finding it afterwards shows the call
// left the caller's length alone.
constexpr int32_t UntouchedLen = -7;

// Passes the address of a local sentinel as the buffer pointer, so a pointer compare afterwards
// shows whether one was written. The text is copied only when a buffer came back with a positive
// length. FreeStrMem is then called whatever happened, because, as the last test shows, it leaves
// alone a non-positive length and a pointer it never handed out.
ServiceAnswer getServiceXml(const char* folder, int32_t folderLen)
{
    char sentinel = 0;
    char* outXml = &sentinel;
    ServiceAnswer answer;
    answer.outLen = UntouchedLen;
    GetServiceXML(folder, folderLen, &outXml, &answer.outLen);
    answer.outXmlTouched = outXml != &sentinel;
    if (answer.outXmlTouched && answer.outLen > 0) {
        answer.text = QByteArray(outXml, answer.outLen);
        // Reads the one byte past the reported length, where the handed-out buffer is expected to
        // hold its terminating zero.
        answer.zeroAfterText = outXml[answer.outLen] == '\0';
    }
    // The copy in answer.text outlives the buffer, so callers never touch freed memory.
    FreeStrMem(outXml, answer.outLen);
    return answer;
}

ServiceAnswer getServiceXml(const QByteArray& folder)
{
    return getServiceXml(folder.constData(), int32_t(folder.size()));
}

// An unreadable or absent file gives a marker text, so it can never equal an expected text, not
// even an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ServiceXmlTest : public LibraryFixture {
protected:
    // Each call that hands out text also writes that text to this file in the host folder.
    QString sideFile() const { return hostFolder() + QStringLiteral("Last_Service_xml.xml"); }
};

struct ListCase {
    const char* name;
    std::vector<LibraryFixture::OptionRow> rows;
    // Only the SERVICE lines; the tests add Head and Tail around them.
    QByteArray items;  // between the opening and the closing tag's lines
};

// Lines end in CR LF, and the bytes of the values must match the ISO-8859-2 that the declaration
// names.
const QByteArray Head = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\r\n<SERVICE_LEVEL>\r\n";
const QByteArray Tail = "\r\n</SERVICE_LEVEL>";
const QString List = QStringLiteral("DORVIK_OPTINFO");

// The cases show the call's rules: rows sort by first part and then by second ({A,z},{A,y} gives
// "A y" before "A z"), the list type matches in any case, reserved XML characters are not escaped,
// and a character with no ISO-8859-2 byte, like €, becomes '?'.
const std::vector<ListCase> listCases = {
    {"two rows, stored out of order", {{List, "B", "y"}, {List, "A", "x"}},
     "<SERVICE>A x</SERVICE>\r\n<SERVICE>B y</SERVICE>"},
    {"empty second part keeps the blank", {{List, "A", ""}}, "<SERVICE>A </SERVICE>"},
    {"reserved characters go in unchanged", {{List, "R&D", "<1h>"}}, "<SERVICE>R&D <1h></SERVICE>"},
    {"equal first parts sort by the second", {{List, "A", "z"}, {List, "A", "y"}},
     "<SERVICE>A y</SERVICE>\r\n<SERVICE>A z</SERVICE>"},
    {"list type in any case, other lists left out",
     {{"dorvik_optinfo", "L", "low"}, {"OTHER", "O", "other"}, {"Dorvik_OptInfo", "M", "mixed"}},
     "<SERVICE>L low</SERVICE>\r\n<SERVICE>M mixed</SERVICE>"},
    {"values in the declared ISO-8859-2", {{List, QString::fromUtf8("Árú"), QString::fromUtf8("ő")}},
     QByteArray("<SERVICE>\xc1r\xfa \xf5</SERVICE>")},
    {"a character outside ISO-8859-2 becomes a question mark", {{List, QString::fromUtf8("Express €"), QString::fromUtf8("24h")}},
     QByteArray("<SERVICE>Express ? 24h</SERVICE>")},
};

TEST_F(ServiceXmlTest, HandsOutTheListAndItsSideFile)
{
    // setServiceLevels replaces the stored rows for each case, so no case sees another case's
    // rows.
    for (const ListCase& c : listCases) {
        SCOPED_TRACE(c.name);
        setServiceLevels(c.rows);
        BoxRecorder boxes;
        const ServiceAnswer answer = getServiceXml(hostFolderBytes());
        const QByteArray expected = Head + c.items + Tail;
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(answer.text, expected);
        // The reported length counts only the text, not the terminating zero.
        EXPECT_EQ(answer.outLen, expected.size());
        EXPECT_TRUE(answer.zeroAfterText);
        EXPECT_EQ(fileBytes(sideFile()), expected);
    }
}

TEST_F(ServiceXmlTest, FolderWithoutTrailingSeparatorWorks)
{
    setServiceLevels({{List, "A", "x"}, {List, "B", "y"}});
    // hostFolderBytes ends in a separator, and chopped(1) removes it, so the call must add the
    // separator itself.
    const ServiceAnswer answer = getServiceXml(hostFolderBytes().chopped(1));
    EXPECT_EQ(answer.text, twoRowServiceText());
    EXPECT_EQ(fileBytes(sideFile()), twoRowServiceText());
}

// A host folder whose name is in the host's 8-bit encoding (here ISO-8859-2, not UTF-8) is the
// folder that the bytes name: its SQLite client is loaded and its side file written.
TEST_F(ServiceXmlTest, FolderNamedInAnEightBitEncodingIsFound)
{
    setServiceLevels({{List, "A", "x"}, {List, "B", "y"}});
    // The name's bytes go to mkdir as they are, with no decoding, so the folder is named by
    // exactly those bytes.
    const QByteArray folder = hostFolderBytes() + "\xc1rv\xedzt\xfbr\xf5";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // Qt could not name the folder to remove it with the test's folder.
    struct RemovedAtEnd {
        QByteArray folder;
        ~RemovedAtEnd()
        {
            for (const char* name : {"/libsqlite3.so.0", "/Last_Service_xml.xml"})
                ::unlink((folder + name).constData());
            ::rmdir(folder.constData());
        }
    } removed{folder};
    {
        // The call loads the SQLite client from the folder it is given, so the folder gets its own
        // copy.
        std::ifstream client(QFile::encodeName(hostFolder() + QStringLiteral("libsqlite3.so.0")).constData(), std::ios::binary);
        std::ofstream copy((folder + "/libsqlite3.so.0").constData(), std::ios::binary);
        copy << client.rdbuf();
        ASSERT_TRUE(copy.good());
    }
    // Both spellings must reach the same folder, with and without a trailing separator.
    for (const QByteArray& passed : {folder, folder + '/'}) {
        SCOPED_TRACE(passed.toStdString());
        BoxRecorder boxes;
        const ServiceAnswer answer = getServiceXml(passed);
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(answer.text, twoRowServiceText());
        std::ifstream side((folder + "/Last_Service_xml.xml").constData(), std::ios::binary);
        const std::string written{std::istreambuf_iterator<char>(side), std::istreambuf_iterator<char>()};
        EXPECT_EQ(QByteArray::fromStdString(written), twoRowServiceText());
        ::unlink((folder + "/Last_Service_xml.xml").constData());
    }
}

// Without a common data folder the host folder is its own data folder. One named in ISO-8859-2,
// or named relative to a working folder named so, is the folder that the bytes name: its SQLite
// client, its database files and its side file, with no box.
TEST_F(ServiceXmlTest, FolderNamedInAnEightBitEncodingIsItsOwnDataFolder)
{
    setServiceLevels({{List, "A", "x"}, {List, "B", "y"}});
    const QByteArray working = hostFolderBytes() + "\xc1rv\xedzt\xfbr\xf5";
    const QByteArray folder = working + "/host";
    const char* const files[] = {"/libsqlite3.so.0", "/fixdb", "/userdb", "/Last_Service_xml.xml"};
    // Qt could not name these folders to remove them with the test's folder; the working folder
    // and the common data folder are given back too.
    struct Restored {
        // Saves the working folder and the old PARVEX_COMMON_APPDATA value, so the destructor can
        // restore them for later tests even after a failed ASSERT.
        QByteArray working, folder, common, previousWorking;
        const char* const* files;
        ~Restored()
        {
            // The chdir result is discarded; a destructor has no way to report a failure.
            [[maybe_unused]] const int back = ::chdir(previousWorking.constData());
            qputenv("PARVEX_COMMON_APPDATA", common);
            // Four is the number of entries in files.
            for (int i = 0; i < 4; ++i)
                ::unlink((folder + files[i]).constData());
            ::rmdir(folder.constData());
            ::rmdir(working.constData());
        }
    } restored{working, folder, qgetenv("PARVEX_COMMON_APPDATA"), QFile::encodeName(QDir::currentPath()), files};
    ASSERT_EQ(::mkdir(working.constData(), 0700), 0);
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // The client library and both database files are copied in, since this folder must serve as
    // its own data folder.
    for (const auto& [from, to] : {std::pair{hostFolder() + QStringLiteral("libsqlite3.so.0"), files[0]},
                                   std::pair{dataFolder().dataFolder() + QStringLiteral("fixdb"), files[1]},
                                   std::pair{dataFolder().dataFolder() + QStringLiteral("userdb"), files[2]}}) {
        std::ifstream original(QFile::encodeName(from).constData(), std::ios::binary);
        std::ofstream copy((folder + to).constData(), std::ios::binary);
        copy << original.rdbuf();
        ASSERT_TRUE(copy.good());
    }
    // A path that this test never creates, so no common data folder is found and the host folder
    // is used as the data folder.
    qputenv("PARVEX_COMMON_APPDATA", hostFolderBytes() + "no-common-folder");
    struct Case {
        const char* name;
        QByteArray workingFolder;
        QByteArray passed;
    };
    // The second case changes into the working folder and passes only the relative name "host".
    const Case cases[] = {
        {"named in full", {}, folder},
        {"named relative to the working folder", working, "host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case keeps the working folder as it is; the chdir of the second case stays in
        // effect until Restored puts it back.
        if (!c.workingFolder.isEmpty()) {
            ASSERT_EQ(::chdir(c.workingFolder.constData()), 0);
        }
        BoxRecorder boxes;
        const ServiceAnswer answer = getServiceXml(c.passed);
        EXPECT_TRUE(boxes.boxes().empty()) << (boxes.boxes().empty() ? std::string() : boxes.boxes()[0].text.toStdString());
        EXPECT_EQ(answer.text, twoRowServiceText());
        std::ifstream side((folder + files[3]).constData(), std::ios::binary);
        const std::string written{std::istreambuf_iterator<char>(side), std::istreambuf_iterator<char>()};
        EXPECT_EQ(QByteArray::fromStdString(written), twoRowServiceText());
        ::unlink((folder + files[3]).constData());
    }
}

TEST_F(ServiceXmlTest, EmptyListGivesNoTextAndAnEmptySideFile)
{
    // Only rows of another list are stored, so the service-level list is empty.
    setServiceLevels({{"OTHER", "O", "other"}});
    // An earlier text is written first, to show that an empty answer empties the side file rather
    // than leaving the old text in it.
    QFile old(sideFile());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("text of an earlier call");
    old.close();
    BoxRecorder boxes;
    const ServiceAnswer answer = getServiceXml(hostFolderBytes());
    EXPECT_EQ(answer.outLen, 0);
    // An empty list hands out no buffer at all, not even an empty one.
    EXPECT_FALSE(answer.outXmlTouched);
    EXPECT_TRUE(QFileInfo(sideFile()).isFile());
    EXPECT_EQ(fileBytes(sideFile()), QByteArray());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ServiceXmlTest, ForwarderModeDecidesWhetherThereIsAnyText)
{
    struct ModeCase {
        const char* name;
        // For the null case, the DORVIKMOD row is deleted after setServiceLevels has run.
        Value stored;  // null: the key is not stored at all
        bool on;
    };
    // Absent, empty and 0 turn the text off; 1 and the text "True" turn it on. When off, there is
    // neither a buffer nor a side file.
    const ModeCase modes[] = {
        {"absent", Value(), false}, {"empty text", Value(QString()), false}, {"0", Value(0), false},
        {"1", Value(1), true}, {"text True", Value(QStringLiteral("True")), true},
    };
    for (const ModeCase& mode : modes) {
        SCOPED_TRACE(mode.name);
        // Removing the side file first means its existence afterwards shows only what this case
        // did.
        QFile::remove(sideFile());
        setServiceLevels({{List, "A", "x"}, {List, "B", "y"}}, mode.stored);
        if (mode.stored.isNull())
            withDatabase([](TdmDB& db) { db.ExecSQL(QStringLiteral("delete from config where cMegNev='DORVIKMOD'"), {}); });
        BoxRecorder boxes;
        const ServiceAnswer answer = getServiceXml(hostFolderBytes());
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(answer.text, mode.on ? twoRowServiceText() : QByteArray());
        EXPECT_EQ(answer.outLen, mode.on ? twoRowServiceText().size() : 0);
        EXPECT_EQ(answer.outXmlTouched, mode.on);
        EXPECT_EQ(QFileInfo::exists(sideFile()), mode.on);
    }
}

TEST_F(ServiceXmlTest, UnusableFolderArgumentsGiveNoTextAndNoBox)
{
    setServiceLevels({{List, "A", "x"}});
    const QByteArray folder = hostFolderBytes();
    struct ArgCase {
        const char* name;
        const char* folder;
        int32_t length;
        int32_t outLen;  // what the caller's length holds afterwards
    };
    // A zero or negative length returns before writing the length, so it keeps -7. The other cases
    // write 0. In the last case, length 7 covers "/tmp", the zero byte and "/x", so the zero lies
    // inside the bytes that are passed.
    const ArgCase cases[] = {
        {"length 0", folder.constData(), 0, UntouchedLen},
        {"negative length", folder.constData(), -5, UntouchedLen},
        {"null pointer with a length: no folder that exists", nullptr, 12, 0},
        {"folder that does not exist", "/no/such/parvex/folder/", 23, 0},
        {"zero byte inside the folder", "/tmp\0/x", 7, 0},
    };
    for (const ArgCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoxRecorder boxes;
        const ServiceAnswer answer = getServiceXml(c.folder, c.length);
        EXPECT_EQ(answer.outLen, c.outLen);
        EXPECT_FALSE(answer.outXmlTouched);
        EXPECT_TRUE(boxes.boxes().empty());
    }
    // No case in this loop got as far as writing the side file.
    EXPECT_FALSE(QFileInfo::exists(sideFile()));
}

// Each call leaves out one answer variable, and the other variable passed must stay as it was.
TEST_F(ServiceXmlTest, MissingAnswerVariablesAreNeverWrittenThrough)
{
    setServiceLevels({{List, "A", "x"}});
    const QByteArray folder = hostFolderBytes();
    char* outXml = nullptr;
    int32_t outLen = UntouchedLen;
    GetServiceXML(folder.constData(), int32_t(folder.size()), nullptr, &outLen);
    GetServiceXML(folder.constData(), int32_t(folder.size()), &outXml, nullptr);
    EXPECT_EQ(outLen, UntouchedLen);
    EXPECT_EQ(outXml, nullptr);
}

TEST_F(ServiceXmlTest, SideFileFailureStillHandsOutTheBuffer)
{
    setServiceLevels({{List, "A", "x"}, {List, "B", "y"}});
    // A directory at the side file's path makes the write fail, yet the text is still handed out
    // and one Error box reports it.
    ASSERT_TRUE(QDir().mkpath(sideFile()));  // a folder where the file should go
    BoxRecorder boxes;
    const ServiceAnswer answer = getServiceXml(hostFolderBytes());
    EXPECT_EQ(answer.text, twoRowServiceText());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("GetServiceXML:\rEFileError\rI/O error")))
        << boxes.boxes()[0].text.toStdString();
    // A probe on the lock file reports Held here, the same outcome the other tests check once a
    // call has ended.
    platform::InstanceLock lock(lockFile());
    EXPECT_EQ(lock.tryLock(), platform::InstanceLock::Outcome::Held);
}

TEST_F(ServiceXmlTest, DatabaseErrorIsShownAndGivesNoText)
{
    setServiceLevels({{List, "A", "x"}});
    // Without the ComboLists table the list query fails. The box names the table, and dmDB is null
    // again afterwards.
    withDatabase([](TdmDB& db) { db.ExecSQL(QStringLiteral("drop table ComboLists"), {}); });
    BoxRecorder boxes;
    const ServiceAnswer answer = getServiceXml(hostFolderBytes());
    EXPECT_EQ(answer.outLen, 0);
    EXPECT_FALSE(answer.outXmlTouched);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("GetServiceXML:\r")));
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("ComboLists")));
    EXPECT_EQ(dmDB, nullptr);
}

TEST_F(ServiceXmlTest, FreeStrMemFreesOnlyWithAPositiveLength)
{
    setServiceLevels({{List, "A", "x"}});
    const QByteArray folder = hostFolderBytes();
    char* outXml = nullptr;
    int32_t outLen = 0;
    GetServiceXML(folder.constData(), int32_t(folder.size()), &outXml, &outLen);
    ASSERT_GT(outLen, 0);
    // Neither call frees anything, since only a positive length frees.
    FreeStrMem(outXml, 0);
    FreeStrMem(outXml, -1);
    // Still handed out: freeing it now succeeds, and only once.
    EXPECT_TRUE(releaseStrMem(outXml));
    EXPECT_FALSE(releaseStrMem(outXml));

    char* again = nullptr;
    GetServiceXML(folder.constData(), int32_t(folder.size()), &again, &outLen);
    ASSERT_GT(outLen, 0);
    // A length of 1 does not match the text's length, and still the buffer is freed: releaseStrMem
    // then finds nothing left to release.
    FreeStrMem(again, 1);  // the length plays no part beyond being positive
    EXPECT_FALSE(releaseStrMem(again));
    char own[4] = "abc";
    // A local array that was never handed out stays unchanged, even with a positive length.
    FreeStrMem(own, 3);  // never handed out: left alone
    EXPECT_STREQ(own, "abc");
}

} // namespace
