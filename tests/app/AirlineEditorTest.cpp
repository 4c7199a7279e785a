// The airline grid and the airline dialog: adding, editing and deleting airlines, the refused
// prefixes, the search edits, and the logo pictures in the host folder's Logo/ folder.
#include "EditorFixture.h"

#include "app/LogoFiles.h"
#include "app/ufrmAirportData.h"
#include "app/ufrmShowDataGrid.h"
#include "layouts/ufrmQrAWB_6.h"
#include "platform/db/Query.h"
#include "store/Translations.h"
#include "store/uResourceStrings.h"
#include "support/ExternalTools.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using Grid = TfrmShowDataGrid;
using Airline = TfrmAirportData;
using platform::db::Query;

namespace {

const QColor Blue(30, 90, 200);
const QColor Green(40, 170, 60);
const QColor Red(210, 40, 30);

QLineEdit& edit(QWidget& dialog, const char* name)
{
    return EditorFixture::child<QLineEdit>(dialog, name);
}

// The colour in the middle of the logo the dialog shows; invalid when it shows none.
QColor shownLogo(Airline& dialog)
{
    const QPixmap picture = EditorFixture::child<QLabel>(dialog, "ImgLogo").pixmap();
    if (picture.isNull())
        return {};
    return picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
}

QColor bitmapColour(const QString& path)
{
    const QImage image(path, "BMP");
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kinds and texts of the boxes shown, in order.
QStringList shown(const BoxRecorder& boxes)
{
    QStringList texts;
    for (const auto& box : boxes.boxes())
        texts << box.text;
    return texts;
}

// The grid's query, open on the airlines as the grid opens it, standing on `prefix`.
std::unique_ptr<Query> airlines(const QString& prefix = {})
{
    auto query = dmDB->NewQuery();
    dmDB->PrepareQuery(*query, QStringLiteral("select PREFIX,ALHEADER, allogo from firms order by prefix"), {});
    query->setIndexFieldNames(QStringLiteral("PREFIX"));
    if (!prefix.isEmpty()) {
        EXPECT_TRUE(query->locate(QStringLiteral("PREFIX"), Value(prefix)));
    }
    return query;
}

} // namespace

class AirlineEditor : public EditorFixture {
protected:
    // The logo name that the print views hand the layouts for a label of this prefix.
    QString printedLogoOf(const QString& prefix)
    {
        dmDB->ExecSQL(QStringLiteral("delete from labels"), {});
        dmDB->ExecSQL(QStringLiteral("insert into labels (REORDER, AWB) values (1, :awb)"), {Value(prefix + QStringLiteral("-12345675"))});
        return dmDB->QueryScalar(QStringLiteral("select ALLOGO from v_6PageLabelToPrint"), {}).toString();
    }
    void setLogo(const QString& prefix, const Value& logo)
    {
        dmDB->ExecSQL(QStringLiteral("update firms set ALLOGO = :logo where PREFIX = :p"), {logo, Value(prefix)});
    }
};

TEST_F(AirlineEditor, AddsEditsAndDeletesAnAirlineExactlyAsTyped)
{
    const QString name = QStringLiteral("O'Hare \"Air\"; drop table firms; --");
    const int airlinesBefore = count(QStringLiteral("firms"));
    whenShown<Grid>([&](Grid& grid) {
        whenShown<Airline>([&](Airline& dialog) {
            QTest::keyClicks(&edit(dialog, "lePrefix"), QStringLiteral("x7q"));
            EXPECT_EQ(edit(dialog, "lePrefix").text(), QStringLiteral("X7Q"));  // shown in capitals
            edit(dialog, "leAirport").setText(name);
            click(dialog, "btnOk");
        });
        click(grid, "btnNew");
        EXPECT_EQ(firm(QStringLiteral("X7Q")), name + QStringLiteral(" | <null>"));
        // The new row is current, in its place of the prefix order, and the grid shows it so.
        auto& view = child<QTableView>(grid, "dbGridData");
        EXPECT_EQ(grid.query().field(QStringLiteral("PREFIX")), Value("X7Q"));
        EXPECT_EQ(view.currentIndex().row(), grid.query().recNo());
        EXPECT_EQ(view.currentIndex().data().toString(), QStringLiteral("X7Q"));
        EXPECT_LT(grid.query().valueAt(grid.query().recNo() - 1, 0).toString(), QStringLiteral("X7Q"));

        whenShown<Airline>([&](Airline& dialog) {
            EXPECT_EQ(edit(dialog, "lePrefix").text(), QStringLiteral("X7Q"));
            EXPECT_EQ(edit(dialog, "leAirport").text(), name);
            edit(dialog, "leAirport").setText(QStringLiteral("Renamed"));
            click(dialog, "btnOk");  // keeping its own prefix is allowed
        });
        click(grid, "btnEdit");
        EXPECT_EQ(firm(QStringLiteral("X7Q")), QStringLiteral("Renamed | <null>"));

        boxes_.setAnswer(platform::mrNo);
        click(grid, "btnDelete");
        EXPECT_EQ(firm(QStringLiteral("X7Q")), QStringLiteral("Renamed | <null>"));
        boxes_.setAnswer(platform::mrYes);
        click(grid, "btnDelete");
        EXPECT_EQ(firm(QStringLiteral("X7Q")), QStringLiteral("<none>"));
        click(grid, "btnClose");
    });
    Grid::EditAirlines();

    EXPECT_EQ(count(QStringLiteral("firms")), airlinesBefore);
    ASSERT_EQ(boxes_.boxes().size(), 2u);
    for (const auto& box : boxes_.boxes()) {
        EXPECT_EQ(box.kind, platform::MsgKind::Confirmation);
        EXPECT_EQ(box.text, QStringLiteral("Are you sure to delete the selected record?"));
        EXPECT_EQ(box.buttons, platform::Yes | platform::No);
    }
}

TEST_F(AirlineEditor, RefusedPrefixesKeepTheDialogOpenAndWriteNothing)
{
    dmDB->ExecSQL(QStringLiteral("insert into firms (PREFIX, ALHEADER) values ('AB', 'Two letters')"), {});
    const QString length = ResStr(SPrefixMustBe3Chars), exists = ResStr(SPrefixAlreadyExists);
    struct Case {
        const char* edited;  // the prefix of the airline edited; null for a new one
        const char* typed;
        QStringList messages;
    };
    const Case cases[] = {
        {nullptr, "12", {length}},
        {nullptr, "1234", {length}},
        {nullptr, "020", {exists}},
        {nullptr, "ab", {length, exists}},  // both checks run, in this order
        {"020", "001", {exists}},           // another airline's prefix
        {"020", "02", {length}},
        {"AB", "AB", {length}},             // its own prefix, still of the wrong length
        {"020", "020", {}},                 // its own prefix
        {nullptr, "1 '", {}},               // any characters, three of them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edited ? c.edited : "new") + " -> " + c.typed);
        const BoxRecorder boxes;
        const auto query = airlines(QString::fromLatin1(c.edited));
        const int airlinesBefore = count(QStringLiteral("firms"));
        const QString before = firm(QStringLiteral("020"));
        bool stayedOpen = false;
        whenShown<Airline>([&](Airline& dialog) {
            edit(dialog, "lePrefix").setText(QString::fromLatin1(c.typed));
            click(dialog, "btnOk");
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                click(dialog, "btnCancel");
        });
        Airline::Execute(*query, c.edited == nullptr);
        EXPECT_EQ(shown(boxes), c.messages);
        EXPECT_EQ(stayedOpen, !c.messages.isEmpty());
        for (const auto& box : boxes.boxes()) {
            EXPECT_EQ(box.kind, platform::MsgKind::Information);
            EXPECT_EQ(box.buttons, platform::Ok);
        }
        EXPECT_EQ(query->state(), Query::State::Browse);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(count(QStringLiteral("firms")), airlinesBefore);
            EXPECT_EQ(firm(QStringLiteral("020")), before);
        }
    }
    EXPECT_EQ(firm(QStringLiteral("1 '")), QStringLiteral(" | <null>"));
}

TEST_F(AirlineEditor, GridSortsByTheTitleClickedAndSearchesAsTyped)
{
    whenShown<Grid>([&](Grid& grid) {
        auto& view = child<QTableView>(grid, "dbGridData");
        auto* header = view.horizontalHeader();
        EXPECT_EQ(header->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Prefix"));
        EXPECT_EQ(header->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Airline"));
        EXPECT_TRUE(view.isColumnHidden(2));
        EXPECT_EQ(view.columnWidth(0), 60);
        Query& query = grid.query();
        EXPECT_EQ(query.field(QStringLiteral("PREFIX")), Value("001"));

        // A click on the airline title sorts by name.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));
        EXPECT_EQ(query.indexFieldNames(), QStringLiteral("ALHEADER"));
        for (int row = 1; row < query.recordCount(); ++row)
            EXPECT_LE(query.valueAt(row - 1, 1).toString().compare(query.valueAt(row, 1).toString(), Qt::CaseInsensitive), 0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, 5));
        EXPECT_EQ(query.indexFieldNames(), QStringLiteral("PREFIX"));

        // The prefix search: "02" finds 020; no prefix goes on with "02x", so the x is dropped.
        auto& prefixSearch = edit(grid, "leFirstSearch");
        QTest::keyClicks(&prefixSearch, QStringLiteral("02x"));
        EXPECT_EQ(prefixSearch.text(), QStringLiteral("02"));
        EXPECT_EQ(query.field(QStringLiteral("PREFIX")), Value("020"));
        EXPECT_EQ(view.currentIndex().row(), query.recNo());
        // Typing over the whole text starts a new search.
        prefixSearch.selectAll();
        QTest::keyClicks(&prefixSearch, QStringLiteral("01"));
        EXPECT_EQ(prefixSearch.text(), QStringLiteral("01"));
        EXPECT_EQ(query.field(QStringLiteral("PREFIX")), Value("014"));
        // An emptied search goes to the first row.
        prefixSearch.clear();
        EXPECT_EQ(query.recNo(), 0);

        // The airline search sorts by name and ignores case.
        auto& nameSearch = edit(grid, "leSecondSearch");
        QTest::keyClicks(&nameSearch, QStringLiteral("LUFT"));
        EXPECT_EQ(query.indexFieldNames(), QStringLiteral("ALHEADER"));
        EXPECT_EQ(query.field(QStringLiteral("ALHEADER")), Value("Lufthansa"));
        EXPECT_EQ(view.currentIndex().row(), query.recNo());

        // A row clicked in the grid is the row that Edit edits.
        const QModelIndex third = view.model()->index(2, 1);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(third).center());
        EXPECT_EQ(query.recNo(), 2);
        QString edited;
        whenShown<Airline>([&](Airline& dialog) {
            edited = edit(dialog, "leAirport").text();
            click(dialog, "btnCancel");
        });
        click(grid, "btnEdit");
        EXPECT_EQ(edited, third.data().toString());
        click(grid, "btnClose");
    });
    Grid::EditAirlines();
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(AirlineEditor, NewAirlinesJpegLogoLandsInTheHostLogoFolderWithTheBitmapTheLayoutsPrint)
{
    const QString picked = writeJpeg(picturesFolder() + QStringLiteral("Sky Blue.v2.jpg"), Blue);
    OpenFileRecorder files(picked);
    const QStringList workingFolderBefore = filesIn(QDir::currentPath());
    whenShown<Grid>([&](Grid& grid) {
        whenShown<Airline>([&](Airline& dialog) {
            edit(dialog, "lePrefix").setText(QStringLiteral("Q55"));
            edit(dialog, "leAirport").setText(QStringLiteral("Sky"));
            click(dialog, "btnNewLogo");
            EXPECT_EQ(dialog.logoPath(), logoFolder() + QStringLiteral("Sky Blue.v2.jpg"));
            EXPECT_TRUE(near(shownLogo(dialog), Blue));
            click(dialog, "btnOk");
        });
        click(grid, "btnNew");
        click(grid, "btnClose");
    });
    Grid::EditAirlines();

    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].filter,
              QStringLiteral("Picture files (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Picture Files (*.jpg,*.jpeg)"
                             "|*.jpg;*.jpeg|Windows Bitmaps (*.bmp)|*.bmp"));
    EXPECT_EQ(firm(QStringLiteral("Q55")), QStringLiteral("Sky | Sky Blue.v2.jpg"));
    EXPECT_EQ(contents(logoFolder() + QStringLiteral("Sky Blue.v2.jpg")), contents(picked));
    // Where the layouts look: the host folder's Logo/ + the name the print view gives + ".bmp".
    const QString printed = printedLogoOf(QStringLiteral("Q55"));
    EXPECT_EQ(printed, QStringLiteral("Sky Blue.v2"));
    EXPECT_TRUE(near(bitmapColour(hostFolder() + QStringLiteral("Logo/") + printed + QStringLiteral(".bmp")), Blue));
    EXPECT_EQ(QImage(logoFolder() + QStringLiteral("Sky Blue.v2.bmp")).size(), QSize(40, 20));
    EXPECT_EQ(filesIn(QDir::currentPath()), workingFolderBefore);
    EXPECT_TRUE(boxes_.boxes().empty());
}

// The logo picked as a JPEG in the editor prints on the labels of its airline when logos are on.
TEST_F(AirlineEditor, ANewAirlinesJpegLogoPrintsOnItsLabels)
{
    const QString picked = writeJpeg(picturesFolder() + QStringLiteral("sky.jpg"), Blue);
    OpenFileRecorder files(picked);
    whenShown<Grid>([&](Grid& grid) {
        whenShown<Airline>([&](Airline& dialog) {
            edit(dialog, "lePrefix").setText(QStringLiteral("Q55"));
            edit(dialog, "leAirport").setText(QStringLiteral("Sky"));
            click(dialog, "btnNewLogo");
            click(dialog, "btnOk");
        });
        click(grid, "btnNew");
        click(grid, "btnClose");
    });
    Grid::EditAirlines();
    ASSERT_TRUE(boxes_.boxes().empty());

    dmDB->ExecSQL(QStringLiteral("delete from labels"), {});
    dmDB->ExecSQL(QStringLiteral("insert into labels (REORDER, AWB, AIRLINE, DESTINAT, TOTALPCS, BARLABEL) "
                                 "values (1, 'Q55-12345675', 'Sky', 'BUD', 1, '5512345675000001')"), {});
    for (const bool logos : {true, false}) {
        SCOPED_TRACE(logos);
        dmDB->WriteConfig(QStringLiteral("Logo_Enabled"), Value(logos));
        const QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
        {
            const auto view = dmDB->OpenQuery(QStringLiteral("select * from v_6PageLabelToPrint order by OrderToPage"), {});
            const auto layout = TfrmQrParent::New<TfrmQrAWB_6>(view.get());
            layout->ApplyPageMargins();
            ASSERT_EQ(layout->QRepLabel.savePdf(pdf), 1);
        }
        const QStringList pages = renderPages(pdf, out.path(), 50);
        ASSERT_EQ(pages.size(), 1);
        const QImage page(pages[0]);
        int bluePixels = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                bluePixels += near(page.pixelColor(x, y), Blue) ? 1 : 0;
        if (logos)
            EXPECT_GT(bluePixels, 20);
        else
            EXPECT_EQ(bluePixels, 0);
    }
}

TEST_F(AirlineEditor, EachPictureFormatLeavesTheBitmapOfItsBaseNameReplacingAnOlderOne)
{
    // One after the other into the same logo folder: a later pick of the same base name
    // replaces the bitmap that an earlier one left.
    struct Case {
        const char* picked;
        QColor colour;
        QStringList logoFolder;  // afterwards
    };
    const Case cases[] = {
        {"lh.bmp", Red, {"lh.bmp"}},                                             // the bitmap itself prints
        {"LH.JPG", Green, {"LH.JPG", "LH.bmp", "lh.bmp"}},                       // extensions in any case
        {"lh.jpeg", Blue, {"LH.JPG", "LH.bmp", "lh.bmp", "lh.jpeg"}},            // replaces the red one
        {"lh.BMP", Green, {"LH.JPG", "LH.bmp", "lh.BMP", "lh.bmp", "lh.jpeg"}},  // ".bmp" exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        const QString name = QString::fromLatin1(c.picked);
        const QString picked = name.endsWith(QLatin1String("bmp"), Qt::CaseInsensitive)
            ? writeBitmap(picturesFolder() + name, c.colour)
            : writeJpeg(picturesFolder() + name, c.colour);
        OpenFileRecorder files(picked);
        const auto query = airlines(QStringLiteral("020"));
        whenShown<Airline>([&](Airline& dialog) {
            click(dialog, "btnNewLogo");
            EXPECT_TRUE(near(shownLogo(dialog), c.colour));
            click(dialog, "btnOk");
        });
        Airline::Execute(*query, false);
        EXPECT_EQ(firm(QStringLiteral("020")), QStringLiteral("Lufthansa | ") + name);
        EXPECT_EQ(filesIn(logoFolder()), c.logoFolder);
        EXPECT_EQ(contents(logoFolder() + name), contents(picked));
        EXPECT_TRUE(near(bitmapColour(logoFolder() + printedLogoOf(QStringLiteral("020")) + QStringLiteral(".bmp")), c.colour));
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(AirlineEditor, LogoFilesThatAreNoPicturesOrCannotBeCopiedAreRefused)
{
    // Lufthansa shows a green JPEG logo, which every refused pick leaves in place.
    QDir().mkpath(logoFolder());
    writeJpeg(logoFolder() + QStringLiteral("old.jpg"), Green);
    setLogo(QStringLiteral("020"), Value("old.jpg"));
    QDir().mkpath(logoFolder() + QStringLiteral("blocked.jpg"));  // a folder where the copy would go
    QFile text(picturesFolder() + QStringLiteral("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    QFile::copy(picturesFolder() + QStringLiteral("notes.jpg"), picturesFolder() + QStringLiteral("broken.bmp"));
    QImage(8, 8, QImage::Format_RGB32).save(picturesFolder() + QStringLiteral("picture.png"), "PNG");
    writeJpeg(picturesFolder() + QStringLiteral("blocked.jpg"), Red);

    struct Case {
        const char* picked;
        QString message;
    };
    const Case cases[] = {
        {"notes.jpg", ResStr(SNotAPicture)},
        {"broken.bmp", ResStr(SNotAPicture)},
        {"picture.png", ResStr(SNotAPicture)},       // a picture, but none that the layouts print
        {"missing.jpg", ResStr(SCannotReadFile)},
        {"blocked.jpg", ResStr(SCannotWriteFile)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        const BoxRecorder boxes;
        const QString picked = picturesFolder() + QString::fromLatin1(c.picked);
        OpenFileRecorder files(picked);
        const auto query = airlines(QStringLiteral("020"));
        whenShown<Airline>([&](Airline& dialog) {
            click(dialog, "btnNewLogo");
            EXPECT_EQ(dialog.logoPath(), logoFolder() + QStringLiteral("old.jpg"));
            EXPECT_TRUE(near(shownLogo(dialog), Green));
            EXPECT_TRUE(dialog.isVisible());
            click(dialog, "btnOk");
        });
        Airline::Execute(*query, false);
        const QString path = QString::fromLatin1(c.picked) == QLatin1String("blocked.jpg")
            ? logoFolder() + QStringLiteral("blocked.jpg") : picked;
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
        EXPECT_EQ(boxes.boxes()[0].text, QString(c.message).replace(QLatin1String("%s"), path));
        // Confirming gave the kept JPEG logo the bitmap that the layouts print, and nothing more.
        EXPECT_EQ(filesIn(logoFolder()), (QStringList{"blocked.jpg", "old.bmp", "old.jpg"}));
        EXPECT_EQ(firm(QStringLiteral("020")), QStringLiteral("Lufthansa | old.jpg"));
    }
}

// A picture picked for one airline never replaces a file that another airline's logo uses, be
// the dialog confirmed or cancelled: the copy then takes the picked name with the first number
// from 2 on that frees both it and the bitmap printed for it.
TEST_F(AirlineEditor, PickedLogoNeverReplacesAFileOfAnotherAirlinesLogo)
{
    struct Case {
        const char* trace;
        std::vector<std::pair<const char*, const char*>> airlines;  // prefix and stored logo (null: none)
        QStringList files;  // in the logo folder before, red pictures
        const char* edited;  // the airline edited; null: a new airline 779
        const char* picked;
        bool confirmed;
        const char* copy;  // the name the picked picture gets in the logo folder
    };
    const Case cases[] = {
        {"the bitmap of another's logo, cancelled", {{"777", "acme.bmp"}}, {"acme.bmp"}, nullptr, "acme.jpg", false, "acme-2.jpg"},
        {"the bitmap of another's logo", {{"777", "acme.bmp"}}, {"acme.bmp"}, nullptr, "acme.jpg", true, "acme-2.jpg"},
        {"another's logo itself", {{"777", "acme.jpg"}}, {"acme.jpg", "acme.bmp"}, nullptr, "acme.jpg", true, "acme-2.jpg"},
        {"a logo found by another's prefix", {{"777", nullptr}, {"778", nullptr}}, {"777.bmp"}, "778", "777.jpg", true, "777-2.jpg"},
        {"numbers in use are skipped", {{"777", "acme.bmp"}, {"778", "acme-2.jpg"}}, {"acme.bmp", "acme-2.jpg", "acme-2.bmp"},
         nullptr, "acme.bmp", false, "acme-3.bmp"},
        {"its own stored logo", {{"777", "acme.bmp"}}, {"acme.bmp"}, "777", "acme.jpg", true, "acme.jpg"},
        {"its own logo found by its prefix", {{"777", nullptr}}, {"777.jpg", "777.bmp"}, "777", "777.jpg", true, "777.jpg"},
        {"a logo it shares with another", {{"777", "acme.bmp"}, {"778", "acme.bmp"}}, {"acme.bmp"}, "777", "acme.bmp", true, "acme-2.bmp"},
        {"a file no airline uses", {{"777", "other.bmp"}}, {"other.bmp", "acme.jpg"}, nullptr, "acme.jpg", true, "acme.jpg"},
    };
    auto writePicture = [](const QString& path, const QColor& colour) {
        return path.endsWith(QLatin1String(".bmp")) ? writeBitmap(path, colour) : writeJpeg(path, colour);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        dmDB->ExecSQL(QStringLiteral("delete from firms where PREFIX in ('777', '778', '779')"), {});
        for (const auto& [prefix, logo] : c.airlines)
            dmDB->ExecSQL(QStringLiteral("insert into firms (PREFIX, ALHEADER, ALLOGO) values (:p, :name, :logo)"),
                          {Value(prefix), Value(prefix), logo ? Value(logo) : Value()});
        QDir(logoFolder()).removeRecursively();
        QDir().mkpath(logoFolder());
        std::map<QString, QByteArray> before;
        for (const QString& file : c.files)
            before[file] = contents(writePicture(logoFolder() + file, Red));
        const QString picked = writePicture(picturesFolder() + QString::fromLatin1(c.picked), Blue);
        OpenFileRecorder files(picked);
        const QString airline = QString::fromLatin1(c.edited ? c.edited : "779");
        const QString stored = firm(airline);

        const auto query = airlines(QString::fromLatin1(c.edited));
        whenShown<Airline>([&](Airline& dialog) {
            edit(dialog, "lePrefix").setText(airline);
            edit(dialog, "leAirport").setText(airline);
            click(dialog, "btnNewLogo");
            EXPECT_EQ(dialog.logoPath(), logoFolder() + QString::fromLatin1(c.copy));
            click(dialog, c.confirmed ? "btnOk" : "btnCancel");
        });
        Airline::Execute(*query, c.edited == nullptr);

        const QString copy = QString::fromLatin1(c.copy);
        EXPECT_TRUE(contents(logoFolder() + copy) == contents(picked));
        EXPECT_TRUE(near(bitmapColour(logoFolder() + PrintedLogoName(copy)), Blue));
        for (const auto& [file, data] : before)
            if (file != copy && file != PrintedLogoName(copy)) {
                EXPECT_TRUE(contents(logoFolder() + file) == data) << file.toStdString() << " was replaced";
            }
        if (c.confirmed) {
            EXPECT_EQ(firm(airline), airline + QStringLiteral(" | ") + copy);
            EXPECT_EQ(printedLogoOf(airline) + QStringLiteral(".bmp"), PrintedLogoName(copy));
        } else {
            EXPECT_EQ(firm(airline), stored);
        }
    }
    EXPECT_TRUE(boxes_.boxes().empty());
}

// An airline whose logo file cannot be shown still opens: the dialog says why where the picture
// would be, and the operator keeps the stored name, deletes the logo or picks another.
TEST_F(AirlineEditor, UnreadableLogoOpensTheDialogSayingWhyInThePicturesPlace)
{
    QDir().mkpath(logoFolder());
    QFile broken(logoFolder() + QStringLiteral("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const QString why = ResStr(SNotAPicture).replace(QLatin1String("%s"), QDir::toNativeSeparators(broken.fileName()));
    OpenFileRecorder files(writeJpeg(picturesFolder() + QStringLiteral("new.jpg"), Blue));
    struct Case {
        const char* button;  // pressed before OK; null: none
        QString stored;
    };
    const Case cases[] = {
        {nullptr, QStringLiteral("Lufthansa | broken.bmp")},
        {"btnDelLogo", QStringLiteral("Lufthansa | <null>")},
        {"btnNewLogo", QStringLiteral("Lufthansa | new.jpg")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "untouched");
        setLogo(QStringLiteral("020"), Value("broken.bmp"));
        bool opened = false;
        whenShown<Grid>([&](Grid& grid) {
            ASSERT_TRUE(grid.query().locate(QStringLiteral("PREFIX"), Value("020")));
            whenShown<Airline>([&](Airline& dialog) {
                opened = true;
                EXPECT_FALSE(shownLogo(dialog).isValid());
                EXPECT_EQ(child<QLabel>(dialog, "ImgLogo").text(), why);
                if (c.button) {
                    click(dialog, c.button);
                    EXPECT_TRUE(child<QLabel>(dialog, "ImgLogo").text().isEmpty());
                    EXPECT_EQ(near(shownLogo(dialog), Blue), QLatin1String(c.button) == QLatin1String("btnNewLogo"));
                }
                click(dialog, "btnOk");
            });
            click(grid, "btnEdit");
            click(grid, "btnClose");
        });
        Grid::EditAirlines();
        EXPECT_TRUE(opened);
        EXPECT_EQ(firm(QStringLiteral("020")), c.stored);
    }
    EXPECT_EQ(shown(boxes_), QStringList());
}

TEST_F(AirlineEditor, PrefixNamedLogoIsShownStoredAndGetsItsBitmap)
{
    QDir().mkpath(logoFolder());
    writeJpeg(logoFolder() + QStringLiteral("020.jpg"), Green);
    writeJpeg(logoFolder() + QStringLiteral("0201.jpg"), Red);     // another prefix
    writeJpeg(logoFolder() + QStringLiteral("020.notes"), Red);    // no picture extension
    auto query = airlines(QStringLiteral("020"));
    whenShown<Airline>([&](Airline& dialog) {
        EXPECT_EQ(dialog.logoPath(), logoFolder() + QStringLiteral("020.jpg"));
        EXPECT_TRUE(near(shownLogo(dialog), Green));
        click(dialog, "btnOk");
    });
    Airline::Execute(*query, false);
    EXPECT_EQ(firm(QStringLiteral("020")), QStringLiteral("Lufthansa | 020.jpg"));
    EXPECT_TRUE(near(bitmapColour(logoFolder() + printedLogoOf(QStringLiteral("020")) + QStringLiteral(".bmp")), Green));

    // Deleting the logo stores none; the files stay for whoever else shows them.
    whenShown<Airline>([&](Airline& dialog) {
        click(dialog, "btnDelLogo");
        EXPECT_FALSE(shownLogo(dialog).isValid());
        EXPECT_TRUE(dialog.logoPath().isEmpty());
        click(dialog, "btnOk");
    });
    Airline::Execute(*query, false);
    EXPECT_EQ(firm(QStringLiteral("020")), QStringLiteral("Lufthansa | <null>"));
    EXPECT_TRUE(printedLogoOf(QStringLiteral("020")).isEmpty());
    EXPECT_TRUE(QFile::exists(logoFolder() + QStringLiteral("020.jpg")));

    // A file picked from the logo folder itself stays whole.
    const QByteArray before = contents(logoFolder() + QStringLiteral("0201.jpg"));
    OpenFileRecorder files(logoFolder() + QStringLiteral("0201.jpg"));
    whenShown<Airline>([&](Airline& dialog) {
        edit(dialog, "lePrefix").setText(QStringLiteral("Q77"));
        click(dialog, "btnNewLogo");
        click(dialog, "btnOk");
    });
    Airline::Execute(*query, true);
    EXPECT_EQ(firm(QStringLiteral("Q77")), QStringLiteral(" | 0201.jpg"));
    EXPECT_EQ(contents(logoFolder() + QStringLiteral("0201.jpg")), before);
    EXPECT_TRUE(near(bitmapColour(logoFolder() + QStringLiteral("0201.bmp")), Red));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(AirlineEditor, FailedSaveReportsTheErrorLeavesNoHalfRowAndTheGridOpen)
{
    dmDB->ExecSQL(QStringLiteral("create temp trigger no_new_airlines before insert on firms "
                                 "begin select raise(abort, 'no new airlines'); end"), {});
    const int airlinesBefore = count(QStringLiteral("firms"));
    whenShown<Grid>([&](Grid& grid) {
        whenShown<Airline>([&](Airline& dialog) {
            edit(dialog, "lePrefix").setText(QStringLiteral("Q99"));
            click(dialog, "btnOk");
        });
        click(grid, "btnNew");
        EXPECT_TRUE(grid.isVisible());
        EXPECT_EQ(grid.query().state(), Query::State::Browse);
        EXPECT_EQ(grid.query().recordCount(), airlinesBefore);
        // The grid goes on working.
        whenShown<Airline>([&](Airline& dialog) {
            edit(dialog, "leAirport").setText(QStringLiteral("Still editable"));
            click(dialog, "btnOk");
        });
        click(grid, "btnEdit");
        click(grid, "btnClose");
    });
    Grid::EditAirlines();
    EXPECT_EQ(shown(boxes_), QStringList{QStringLiteral("no new airlines.")});
    EXPECT_EQ(boxes_.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_EQ(count(QStringLiteral("firms")), airlinesBefore);
    EXPECT_EQ(firm(QStringLiteral("001")), QStringLiteral("Still editable | <null>"));
}

TEST_F(AirlineEditor, DialogTextsFollowTheInterfaceLanguage)
{
    ASSERT_TRUE(LoadLanguage(QStringLiteral("DEU")));
    OpenFileRecorder files;  // cancelled
    QStringList seen;
    whenShown<Grid>([&](Grid& grid) {
        seen << grid.windowTitle() << child<QPushButton>(grid, "btnNew").text()
             << child<QTableView>(grid, "dbGridData").model()->headerData(1, Qt::Horizontal).toString();
        whenShown<Airline>([&](Airline& dialog) {
            seen << dialog.windowTitle() << child<QPushButton>(dialog, "btnDelLogo").text();
            click(dialog, "btnNewLogo");
            click(dialog, "btnCancel");
        });
        click(grid, "btnEdit");
        click(grid, "btnClose");
    });
    Grid::EditAirlines();
    LoadLanguage(QStringLiteral("DLL"));
    EXPECT_EQ(seen, (QStringList{"Daten", "Neu", "Fluggesellschaft", "Flughafendaten", "Logo löschen"}));
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_TRUE(files.requests()[0].filter.startsWith(QStringLiteral("Bilddateien (*.jpg,*.jpeg,*.bmp)|")));
}
