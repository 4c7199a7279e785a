// Painting: the element polygons, their rotation, the captions, the extents and the canvas's
// state afterwards.
#include "BarcodeTestSupport.h"
#include "PaintRecorder.h"

#include "barcode/Rotation.h"
#include "platform/Exception.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

// An empty Code 128 C symbol: 35 pixels wide at Modul 1 (start, check, stop).
void makeEmptyCode128C(TAsBarcode& barcode, int height)
{
    barcode.SetTyp(bcCode128C);
    barcode.SetHeight(height);
}

std::vector<QPoint> corners(std::initializer_list<QPoint> points)
{
    return points;
}

} // namespace

TEST(BarcodePaint, ElementsAreOnePolygonEachLeftToRight)
{
    TAsBarcode barcode;
    makeEmptyCode128C(barcode, 50);
    barcode.SetColor(QColor(Qt::yellow));
    barcode.SetColorBar(QColor(Qt::blue));
    PaintRecorder device;
    QPainter painter(&device);
    barcode.Render(painter);
    painter.end();

    const std::string elements = barcode.EncodeElements();
    ASSERT_EQ(device.polygons.size(), elements.size());
    // Start C begins with a bar of two modules: (0, 0), (0, H), (w - 1, H), (w - 1, 0).
    EXPECT_EQ(device.polygons[0].points, corners({{0, 0}, {0, 50}, {1, 50}, {1, 0}}));
    EXPECT_EQ(device.polygons[0].pen, QColor(Qt::blue));
    EXPECT_EQ(device.polygons[0].brush, QColor(Qt::blue));
    EXPECT_EQ(device.polygons[0].penWidth, 1);
    // Then a one-module space at x = 2, painted in Color.
    EXPECT_EQ(device.polygons[1].points, corners({{2, 0}, {2, 50}, {2, 50}, {2, 0}}));
    EXPECT_EQ(device.polygons[1].brush, QColor(Qt::yellow));
    // The last element (the terminating bar of the stop) ends at x = 34.
    EXPECT_EQ(device.polygons.back().points[2], QPoint(34, 50));
    EXPECT_TRUE(device.texts.empty());
}

// A vector page gets the same element areas in the same colours, grouped by colour: spaces,
// then bars. At other angles it paints the polygons as Render does.
TEST(BarcodePaint, GroupedPaintingCoversTheSameElementsSpacesFirst)
{
    for (double angle : {0.0, 90.0, 180.0, 270.0}) {
        SCOPED_TRACE(angle);
        TAsBarcode barcode;
        barcode.SetTyp(bcCode128C);
        barcode.SetText("1251234567500012");
        barcode.SetModul(2);
        barcode.SetHeight(85);
        barcode.SetLeft(10);
        barcode.SetTop(20);
        barcode.SetAngle(angle);
        barcode.SetColor(QColor(Qt::yellow));
        barcode.SetColorBar(QColor(Qt::blue));
        PaintRecorder single;
        PaintRecorder grouped;
        {
            QPainter painter(&single);
            barcode.Render(painter);
        }
        {
            QPainter painter(&grouped);
            barcode.RenderGrouped(painter);
        }
        EXPECT_TRUE(grouped.polygons.empty());
        std::vector<std::pair<QRect, QRgb>> expected;
        for (const QColor& color : {QColor(Qt::yellow), QColor(Qt::blue)})
            for (const auto& polygon : single.polygons)
                if (polygon.brush == color)
                    expected.emplace_back(
                        QRectF(QPointF(polygon.points[0]), QPointF(polygon.points[2])).normalized().toRect(), color.rgb());
        std::vector<std::pair<QRect, QRgb>> painted;
        for (const auto& rect : grouped.rects)
            painted.emplace_back(rect.rect, rect.color.rgb());
        EXPECT_EQ(painted, expected);
    }

    TAsBarcode turned;
    makeEmptyCode128C(turned, 50);
    turned.SetAngle(30);
    PaintRecorder device;
    {
        QPainter painter(&device);
        turned.RenderGrouped(painter);
    }
    EXPECT_EQ(device.polygons.size(), turned.EncodeElements().size());
    EXPECT_TRUE(device.rects.empty());
}

TEST(BarcodePaint, ShortBarsCoverTwoFifthsFromTheTop)
{
    TAsBarcode barcode;
    barcode.SetTyp(bcCodePostNet);
    barcode.SetText("1");
    barcode.SetHeight(50);
    PaintRecorder device;
    QPainter painter(&device);
    barcode.Render(painter);
    painter.end();

    // "51" "A1A1A15151" "5": element 2 is the first short bar, element 0 the frame bar.
    ASSERT_EQ(device.polygons.size(), 13u);
    EXPECT_EQ(device.polygons[0].points[1].y(), 50);
    EXPECT_EQ(device.polygons[2].points[0].y(), 0);
    EXPECT_EQ(device.polygons[2].points[1].y(), 20);
    EXPECT_EQ(device.polygons[8].points[1].y(), 50);
}

TEST(BarcodePaint, RotationHelpers)
{
    struct PointCase {
        QPoint p;
        double degrees;
        QPoint expected;
    };
    const PointCase points[] = {
        {{10, 0}, 30, {9, -5}}, {{4, 0}, 30, {3, -2}}, {{10, 10}, 45, {14, 0}},
        {{0, 50}, 90, {50, 0}}, {{1, 50}, 90, {50, -1}}, {{7, 3}, 180, {-7, -3}}, {{7, 3}, 270, {-3, 7}},
    };
    for (const PointCase& c : points)
        EXPECT_EQ(RotatePoint(c.p, SinCosOfDegrees(c.degrees)), c.expected) << c.degrees;

    // RotationOffset of a 35 by 50 symbol, one row per quadrant of the table.
    struct OffsetCase {
        double degrees;
        QPoint expected;
    };
    const OffsetCase offsets[] = {
        {0, {0, 0}},     {45, {0, 25}},   {90, {0, 35}},   {135, {25, 60}},
        {180, {35, 50}}, {225, {60, 35}}, {270, {50, 0}},  {315, {35, 0}},
    };
    for (const OffsetCase& c : offsets)
        EXPECT_EQ(RotationOffset(35, 50, SinCosOfDegrees(c.degrees)), c.expected) << c.degrees;
}

// Turned by any angle, every corner lies inside the box that starts at (Left, Top) and has
// the rotated extents, and touches its left and top edges.
TEST(BarcodePaint, TurnedSymbolStaysInItsBox)
{
    for (double angle : {0.0, 30.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0, -45.0}) {
        SCOPED_TRACE(angle);
        TAsBarcode barcode;
        makeEmptyCode128C(barcode, 50);
        barcode.SetLeft(100);
        barcode.SetTop(200);
        barcode.SetAngle(angle);
        PaintRecorder device;
        QPainter painter(&device);
        barcode.Render(painter);
        painter.end();

        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const auto& polygon : device.polygons) {
            for (const QPoint& p : polygon.points) {
                minX = std::min(minX, p.x());
                minY = std::min(minY, p.y());
                maxX = std::max(maxX, p.x());
                maxY = std::max(maxY, p.y());
            }
        }
        // Corners are at most one pixel inside the edges (the last column is x = W - 1).
        EXPECT_GE(minX, 100);
        EXPECT_LE(minX, 101);
        EXPECT_GE(minY, 200);
        EXPECT_LE(minY, 201);
        EXPECT_LE(maxX, 100 + barcode.RotatedWidth());
        EXPECT_LE(maxY, 200 + barcode.RotatedHeight());
    }
}

TEST(BarcodePaint, RotatedExtents)
{
    struct ExtentCase {
        int modul;
        int height;
        double angle;
        int width;
        int heightOut;
    };
    const ExtentCase cases[] = {
        {7, 85, 0, 246, 86},  // measures 245: odd extents rise to the next even number
        {1, 50, 0, 36, 50},   // measures 35
        {1, 50, 90, 50, 36},  // turned upright: exactly swapped, then the same rounding
        {1, 50, 180, 36, 50},
        {1, 50, 30, 56, 61},  // 30.31 + 25 + 0.5 and 17.5 + 43.30 + 0.5
    };
    for (const ExtentCase& c : cases) {
        SCOPED_TRACE(c.angle);
        TAsBarcode barcode;
        makeEmptyCode128C(barcode, c.height);
        barcode.SetModul(c.modul);
        barcode.SetAngle(c.angle);
        EXPECT_EQ(barcode.RotatedWidth(), c.width);
        EXPECT_EQ(barcode.RotatedHeight(), c.heightOut);
    }
}

// On a bitmap every element covers exactly its width in pixels, so the printed modules keep
// their proportions.
TEST(BarcodePaint, PixelsMatchTheElementWidths)
{
    TAsBarcode barcode;
    barcode.SetTyp(bcCode128C);
    barcode.SetText("1251234567500012");
    barcode.SetModul(3);
    barcode.SetHeight(40);
    barcode.SetLeft(5);
    barcode.SetTop(5);
    QImage image(barcode.RotatedWidth() + 10, barcode.RotatedHeight() + 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    barcode.Render(painter);
    painter.end();

    std::string painted; // one character per pixel of the middle row: b bar, s space, g untouched
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, 25);
        painted += pixel == qRgb(0, 0, 0) ? 'b' : pixel == qRgb(255, 255, 255) ? 's' : 'g';
    }
    std::string expected = "ggggg";
    for (char c : barcode.EncodeElements()) {
        const TAsBarcode::Element e = barcode.ElementInfo(c);
        expected += std::string(std::size_t(e.width), e.kind == TAsBarcode::ElementKind::Space ? 's' : 'b');
    }
    expected += std::string(image.width() - expected.size(), 'g');
    EXPECT_EQ(painted, expected);
}

TEST(BarcodePaint, CaptionsAtTheirPlaces)
{
    CanvasFont font;
    font.font = QFont(QStringLiteral("Liberation Sans"));
    font.font.setPointSize(8); // height value -11 at 96 dpi
    font.color = QColor(Qt::darkRed);
    PaintRecorder metricsDevice;
    const QFontMetrics metrics(font.font, &metricsDevice);

    enum class Across { Left, Right, Centre };
    struct CaptionCase {
        TShowTextPosition position;
        QByteArray text;
        Across across;
        bool bottom;
        double angle = 0; // the lines stay horizontal, placed by the unrotated symbol
    };
    const CaptionCase cases[] = {
        {stpTopLeft, "12", Across::Left, false},
        {stpTopRight, "12", Across::Right, false},
        {stpTopCenter, "12", Across::Centre, false},
        {stpBottomLeft, "12", Across::Left, true},
        {stpBottomRight, "12", Across::Right, true},
        {stpBottomCenter, "12", Across::Centre, true},
        {stpBottomRight, "12", Across::Right, true, 90},
        {stpTopCenter, "12", Across::Centre, false, 30},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.position)) + " at " + std::to_string(c.angle));
        TAsBarcode barcode;
        barcode.SetTyp(bcCode128C);
        barcode.SetText(c.text);
        barcode.SetHeight(50);
        barcode.SetLeft(300);
        barcode.SetTop(400);
        barcode.SetShowText(bcoBoth);
        barcode.SetShowTextFont(font);
        barcode.SetShowTextPosition(c.position);
        barcode.SetAngle(c.angle);
        const int symbolWidth = barcode.Width();
        PaintRecorder device;
        QPainter painter(&device);
        barcode.Render(painter);
        painter.end();

        // The Text line, then the type name; each over a white cell.
        const int textWidth = metrics.horizontalAdvance(QString::fromLatin1(c.text));
        const int x = 300 + (c.across == Across::Left    ? 0
                             : c.across == Across::Right ? symbolWidth - textWidth
                                                         : (symbolWidth - textWidth) / 2);
        const int y = c.bottom ? 400 + 50 - metrics.height() : 400;
        ASSERT_EQ(device.texts.size(), 2u);
        EXPECT_EQ(device.texts[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(device.texts[0].baseline, QPoint(x, y + metrics.ascent()));
        EXPECT_EQ(device.texts[0].pen, QColor(Qt::darkRed));
        ASSERT_EQ(device.rects.size(), 2u);
        EXPECT_EQ(device.rects[0].rect, QRect(x, y, textWidth, metrics.height()));
        EXPECT_EQ(device.rects[0].color, QColor(Qt::white));
        // 2.5 times the height value -11 is -27.5, which rounds to -28.
        EXPECT_EQ(device.texts[1].text, QStringLiteral("Code128C"));
        EXPECT_EQ(device.rects[1].rect.topLeft(), QPoint(300, 400 - 28));
    }
}

// The type name stands 2.5 character heights above Top, whether the caption font is sized in
// points or in pixels: a character height of 11 pixels puts it 28 above (27.5 to even).
TEST(BarcodePaint, TypeNameStandsAboveTopForEitherKindOfFontSize)
{
    struct SizeCase {
        const char* name;
        double points;  // 0: sized in pixels
        int pixels;
        int nameTop;
    };
    const SizeCase cases[] = {
        {"8 points", 8, 0, 400 - 28},    // 10.67 pixels at 96 dpi, 11 whole
        {"11 pixels", 0, 11, 400 - 28},
        {"15 points", 15, 0, 400 - 50},  // 20 pixels
        {"20 pixels", 0, 20, 400 - 50},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFont font;
        font.font = QFont(QStringLiteral("Liberation Sans"));
        if (c.points > 0)
            font.font.setPointSizeF(c.points);
        else
            font.font.setPixelSize(c.pixels);
        TAsBarcode barcode;
        barcode.SetTyp(bcCode128C);
        barcode.SetText("12");
        barcode.SetHeight(50);
        barcode.SetLeft(300);
        barcode.SetTop(400);
        barcode.SetShowText(bcoTyp);
        barcode.SetShowTextFont(font);
        PaintRecorder device;
        QPainter painter(&device);
        barcode.Render(painter);
        painter.end();
        ASSERT_EQ(device.rects.size(), 1u);
        EXPECT_EQ(device.rects[0].rect.left(), 300);
        EXPECT_EQ(device.rects[0].rect.top(), c.nameTop);
    }
}

// A Text wider than the symbol, centred, starts left of Left.
TEST(BarcodePaint, WideCentredTextStartsLeftOfTheSymbol)
{
    TAsBarcode barcode;
    barcode.SetTyp(bcCode128C);
    barcode.SetText("12");
    barcode.SetHeight(50);
    barcode.SetLeft(300);
    barcode.SetShowText(bcoCode);
    barcode.SetShowTextPosition(stpBottomCenter);
    CanvasFont big;
    big.font = QFont(QStringLiteral("Liberation Sans"), 40);
    barcode.SetShowTextFont(big);
    PaintRecorder device;
    QPainter painter(&device);
    barcode.Render(painter);
    painter.end();
    ASSERT_EQ(device.rects.size(), 1u);
    EXPECT_GT(device.rects[0].rect.width(), barcode.Width());
    EXPECT_LT(device.rects[0].rect.left(), 300);
    EXPECT_EQ(device.rects[0].rect.left(), 300 + (barcode.Width() - device.rects[0].rect.width()) / 2);
}

TEST(BarcodePaint, CaptionChoice)
{
    struct ChoiceCase {
        TBarcodeOption option;
        QStringList lines;
    };
    const ChoiceCase cases[] = {
        {bcoNone, {}},
        {bcoCode, {QStringLiteral("0123")}}, // the Text as the encoding wrote it
        {bcoTyp, {QStringLiteral("Code128C")}},
        {bcoBoth, {QStringLiteral("0123"), QStringLiteral("Code128C")}},
    };
    for (const ChoiceCase& c : cases) {
        TAsBarcode barcode;
        barcode.SetTyp(bcCode128C);
        barcode.SetText("123");
        barcode.SetHeight(30);
        barcode.SetShowText(c.option);
        PaintRecorder device;
        QPainter painter(&device);
        barcode.Render(painter);
        painter.end();
        QStringList lines;
        for (const auto& t : device.texts)
            lines << t.text;
        EXPECT_EQ(lines, c.lines) << int(c.option);
    }
}

TEST(BarcodePaint, CanvasStateComesBack)
{
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    QFont font(QStringLiteral("Liberation Serif"), 17);
    font.setItalic(true);
    const QPen pen(QColor(Qt::magenta), 3, Qt::DashLine);
    const QBrush brush(QColor(Qt::cyan), Qt::Dense4Pattern);
    painter.setFont(font);
    painter.setPen(pen);
    painter.setBrush(brush);

    TAsBarcode barcode;
    barcode.SetTyp(bcCode128B);
    barcode.SetText("Ab");
    barcode.SetHeight(30);
    barcode.SetShowText(bcoBoth);
    barcode.Render(painter);
    EXPECT_EQ(painter.font(), font);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), brush);

    // A failing encoding draws nothing and leaves the canvas as it was.
    PaintRecorder device;
    QPainter recorder(&device);
    recorder.setPen(pen);
    barcode.SetTyp(bcCode128C);
    barcode.SetText("12a");
    try {
        barcode.Render(recorder);
        ADD_FAILURE() << "no failure";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Barcode must be numeric"));
    }
    EXPECT_TRUE(device.polygons.empty());
    EXPECT_EQ(recorder.pen(), pen);
    EXPECT_THROW(barcode.RotatedWidth(), platform::Exception);
    EXPECT_THROW(barcode.RotatedHeight(), platform::Exception);
}

// Report pages are generated on a worker thread: symbols painted on several threads at once
// come out as on the main thread.
TEST(BarcodePaint, WorkerThreadsPaintTheSameSymbol)
{
    auto paintLabel = [] {
        TAsBarcode barcode;
        barcode.SetTyp(bcCode128C);
        barcode.SetText("1251234567500012");
        barcode.SetHeight(85);
        barcode.SetShowText(bcoCode);
        barcode.SetWidth(275);
        QImage image(barcode.RotatedWidth(), barcode.RotatedHeight(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        barcode.Render(painter);
        return image;
    };
    const QImage expected = paintLabel();
    std::vector<QImage> images(4);
    std::vector<std::thread> threads;
    for (QImage& image : images)
        threads.emplace_back([&image, &paintLabel] { image = paintLabel(); });
    for (std::thread& t : threads)
        t.join();
    for (const QImage& image : images)
        EXPECT_EQ(image, expected);
}
