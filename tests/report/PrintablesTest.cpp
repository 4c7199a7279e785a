// What the printables draw: data texts with their OnPrint, text boxes, pictures from files (JPEG
// through libjpeg, BMP through Qt) and how they sit in their boxes; and the texts of a whole
// report as a PDF reader finds them.
#include "ReportFixture.h"
#include "WalkSupport.h"

#include "platform/print/PrintError.h"
#include "platform/report/ImageFile.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/Report.h"
#include "support/ExternalTools.h"
#include "support/FakePrintServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;

namespace {

// A report of one band with the given printable, over `rows`.
struct OneBand {
    explicit OneBand(LabelRows& rows, double heightPx = 200)
    {
        report.setDataSet(&rows.query());
        band = &report.addDetailBand(QStringLiteral("band"), Length::px(heightPx));
    }
    Report report;
    Band* band = nullptr;
};

QRgb pixelAt(const QImage& page, QPointF at)
{
    return page.pixel(at.toPoint());
}

} // namespace

TEST(DataText, PrintsTheFieldTextWhichOnPrintMayReplace)
{
    LabelRows rows(2);
    OneBand one(rows);
    std::vector<QString> seen;
    for (const char* field : {"PIECES", "NOTE", "NR"}) {
        auto& text = one.band->add<DataText>(QString::fromLatin1(field));
        text.setDataSet(&rows.query());
        text.setDataField(QString::fromLatin1(field));
        text.setGeometry(LengthRect::mm(0, 0, 90, 8));
        text.setOnPrint([&seen](DataText& sender, QString& value) {
            seen.push_back(sender.dataField() + QLatin1Char('=') + value);
            value = QStringLiteral("<%1:%2>").arg(sender.dataField(), value);
        });
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("texts.pdf"));
    EXPECT_EQ(one.report.savePdf(pdf), 2) << "one label a page";
    // A whole floating-point number without decimals, a null as nothing.
    EXPECT_EQ(seen, std::vector<QString>({"PIECES=1", "NOTE=", "NR=1", "PIECES=2", "NOTE=", "NR=2"}));
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* printed : {"<PIECES:1>", "<NOTE:>", "<NR:1>", "<PIECES:2>", "<NR:2>"})
        EXPECT_TRUE(text.contains(QLatin1String(printed))) << printed << " in " << text.toStdString();
}

TEST(TextLabel, SizedToItsTextKeepsTheEdgeItIsAlignedTo)
{
    LabelRows rows(1);
    OneBand one(rows);
    auto& right = one.band->add<TextLabel>(QStringLiteral("right"));
    right.setGeometry(LengthRect::px(100, 0, 300, 20));
    right.setCaption(QStringLiteral("Issued by Parvex"));
    right.setFont(QFont(QStringLiteral("Arial"), 6));
    right.setAlignment(Qt::AlignRight);
    right.setAutoSize(true);
    ImageSink sink;
    renderReport(one.report, sink);
    EXPECT_DOUBLE_EQ((right.left() + right.width()).px(), 400) << "the right edge stays";
    EXPECT_GT(right.width().px(), 40);
    EXPECT_LT(right.width().px(), 120);
    const double width = right.width().px();
    renderReport(one.report, sink);
    EXPECT_DOUBLE_EQ(right.width().px(), width) << "the next label finds the same size";
}

// Printables clip themselves only where they could reach past their box or the band: what
// does is still cut off there, and what fits prints whole.
TEST(Printables, WhatReachesPastTheBoxOrTheBandIsCutOff)
{
    LabelRows rows(1);
    OneBand one(rows, 50);
    auto& filled = one.band->add<TextLabel>(QStringLiteral("filled"));
    filled.setGeometry(LengthRect::px(10, 30, 60, 40));  // 20 pixels past the band's bottom
    filled.setColor(Qt::black);
    auto& wide = one.band->add<TextLabel>(QStringLiteral("wide"));
    wide.setGeometry(LengthRect::px(100, 5, 30, 25));
    wide.setCaption(QStringLiteral("WWWWWWWWWW"));
    wide.setFont(QFont(QStringLiteral("Arial"), 14));
    wide.setTransparent(true);
    auto& fits = one.band->add<TextLabel>(QStringLiteral("fits"));
    fits.setGeometry(LengthRect::px(200, 5, 100, 25));
    fits.setCaption(QStringLiteral("WW"));
    fits.setFont(QFont(QStringLiteral("Arial"), 14));
    fits.setTransparent(true);
    fits.setAlignment(Qt::AlignRight);
    auto& line = one.band->add<Shape>(QStringLiteral("line"), Shape::Kind::VerticalLine);
    line.setGeometry(LengthRect::px(350, 10, 4, 80));  // 40 pixels past the band's bottom
    ImageSink sink;
    renderReport(one.report, sink);
    const QImage& page = sink.pages.at(0);
    const auto inkIn = [&page](int left, int top, int right, int bottom) {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                ink += page.pixel(x, y) != QColor(Qt::white).rgb();
        return ink;
    };
    EXPECT_EQ(pixelAt(page, {20, 45}), QColor(Qt::black).rgb()) << "the background within the band";
    EXPECT_EQ(inkIn(10, 50, 70, 75), 0) << "no background below the band";
    EXPECT_GT(inkIn(100, 5, 130, 30), 0) << "the wide text within its box";
    EXPECT_EQ(inkIn(130, 0, 200, 50), 0) << "nothing of the wide text right of its box";
    EXPECT_GT(inkIn(280, 5, 300, 30), 0) << "the fitting text at its right edge";
    EXPECT_EQ(inkIn(300, 0, 340, 50), 0);
    EXPECT_GT(inkIn(350, 40, 354, 50), 0) << "the line within the band";
    EXPECT_EQ(inkIn(340, 50, 360, 95), 0) << "no line below the band";
}

TEST(ImageFile, ReadsJpegThroughLibjpegAndBmpThroughQt)
{
    QTemporaryDir dir;
    QImage source(40, 20, QImage::Format_RGB32);
    source.fill(QColor(200, 30, 40));
    const QString jpeg = dir.filePath(QStringLiteral("logo.jpg"));
    const QString bmp = dir.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(source.save(jpeg, "JPG", 95));
    ASSERT_TRUE(source.save(bmp, "BMP"));
    // A JPEG under a name that says otherwise is still read as JPEG.
    const QString misnamed = dir.filePath(QStringLiteral("logo.bmp.jpg.bmp"));
    ASSERT_TRUE(QFile::copy(jpeg, misnamed));

    for (const QString& path : {jpeg, bmp, misnamed}) {
        const QImage read = readImageFile(path);
        ASSERT_EQ(read.size(), QSize(40, 20)) << path.toStdString();
        const QColor c = read.pixelColor(20, 10);
        EXPECT_NEAR(c.red(), 200, 6);
        EXPECT_NEAR(c.green(), 30, 6);
        EXPECT_NEAR(c.blue(), 40, 6);
    }

    // A photo-like picture, so that most of its file is scan data, cut off half-way.
    QImage gradient(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(gradient.save(photo, "JPG", 90));
    QFile truncated(dir.filePath(QStringLiteral("cut.jpg")));
    QFile whole(photo);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && truncated.open(QIODevice::WriteOnly));
    truncated.write(whole.read(whole.size() / 2));
    truncated.close();
    const QString notAPicture = dir.filePath(QStringLiteral("notes.bmp"));
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    QFile header(dir.filePath(QStringLiteral("header.jpg")));
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    header.write("\xFF\xD8\xFF\xE0 and then nothing that decodes");
    header.close();

    // A cut JPEG decodes as far as it goes (libjpeg fills the rest); the others are no picture.
    EXPECT_EQ(readImageFile(truncated.fileName()).size(), QSize(400, 300));
    EXPECT_TRUE(readImageFile(notAPicture).isNull());
    EXPECT_TRUE(readImageFile(header.fileName()).isNull());
    EXPECT_TRUE(readImageFile(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
}

TEST(Image, SitsAtItsCornerCentredOrStretchedAndIsClippedToItsBox)
{
    LabelRows rows(1);
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    struct Case {
        const char* name;
        bool stretch;
        bool center;
        QPointF red;       // a point the picture covers
        QPointF white;     // a point of the box that stays empty
    };
    const Case cases[] = {
        {"corner", false, false, {105, 105}, {125, 125}},
        {"centred", false, true, {120, 120}, {103, 103}},
        {"stretched", true, false, {138, 103}, {145, 145}},
    };
    for (const Case& c : cases) {
        OneBand one(rows);
        auto& image = one.band->add<Image>(QStringLiteral("image"));
        image.setGeometry(LengthRect::px(100, 100, 40, 40));
        image.setImage(red);
        image.setStretch(c.stretch);
        image.setCenter(c.center);
        ImageSink sink;
        renderReport(one.report, sink);
        ASSERT_EQ(sink.pageCount(), 1);
        EXPECT_EQ(pixelAt(sink.pages[0], c.red), QColor(Qt::red).rgb()) << c.name;
        EXPECT_EQ(pixelAt(sink.pages[0], c.white), QColor(Qt::white).rgb()) << c.name;
    }

    OneBand big(rows);
    auto& clipped = big.band->add<Image>(QStringLiteral("big"));
    clipped.setGeometry(LengthRect::px(0, 0, 5, 5));
    clipped.setImage(red);
    ImageSink sink;
    renderReport(big.report, sink);
    EXPECT_EQ(pixelAt(sink.pages[0], {7, 7}), QColor(Qt::white).rgb()) << "nothing outside the box";
}

TEST(Image, AFileThatIsMissingOrNotAPicturePrintsTheLabelWithoutIt)
{
    LabelRows rows(3);
    TestLabel label(rows.query());
    auto& logo = label.airline->add<Image>(QStringLiteral("logo"));
    logo.setGeometry(LengthRect::mm(0, 0, 95.2, 9.5));
    logo.setStretch(true);
    QTemporaryDir dir;
    const QString notAPicture = dir.filePath(QStringLiteral("LOGO.bmp"));
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'x'));
    file.close();
    std::vector<bool> loaded;
    label.airline->setBeforePrint([&](Band&, bool&) {
        const int nr = rows.query().field(QStringLiteral("NR")).toInt();
        loaded.push_back(logo.loadFromFile(nr == 2 ? notAPicture : dir.filePath(QStringLiteral("missing.bmp"))));
    });
    ImageSink sink;
    EXPECT_EQ(renderReport(label.report, sink), 1);
    EXPECT_EQ(loaded, std::vector<bool>({false, false, false}));
    EXPECT_TRUE(logo.isEmpty());
}

TEST(ReportPrinter, WithoutAnyPrinterThePrintFailsWithItsMessage)
{
    const FakePrintServer noPrinters({});
    const ChosenPrintServer chosen(noPrinters.address());
    LabelRows rows(1);
    TestLabel label(rows.query());
    label.report.printerSettings().setPrinterName(QStringLiteral("Anything"));
    try {
        label.report.print();
        FAIL() << "printed without a printer";
    } catch (const platform::print::EPrinter& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No installed printer on this computer."));
    }
    // Without a display the preview is skipped for the print, which fails the same way.
    testing::internal::CaptureStderr();
    EXPECT_THROW(label.report.preview(), platform::print::EPrinter);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("No display for the preview of \"Test Labels\""), std::string::npos) << err;
}
