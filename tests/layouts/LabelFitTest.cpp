// When labels fit on the A4 sheet: the heights of each layout's label as designed, where a page of
// labels puts its marks for a top margin and a label length, the label height (and the whole label
// length) that makes a page fit, and the margins across that make two columns of labels fit.
#include "layouts/LayoutMeasures.h"
#include "layouts/PageSettings.h"

#include <gtest/gtest.h>
#include <optional>

using namespace label_fit;

namespace {

constexpr double Tolerance = 0.01;  // millimetres

struct Layout {
    int perPage;
    bool forwarder;
};

std::string nameOf(const Layout& layout)
{
    return std::to_string(layout.perPage) + (layout.forwarder ? " a page, forwarder" : " a page, standard");
}

} // namespace

TEST(LabelFit, EachLayoutMeasuresItsDesign)
{
    struct Case {
        Layout layout;
        double heightPx, headerPx, footerPx, nominalMm;
        int rows;
    };
    // The design heights: the standard labels 372 and 554 px, the forwarder's four-a-page label
    // 566 px; the four-a-page standard label has the short footer.
    const Case cases[] = {
        {{6, false}, 372, 18, 28, 98, 3},
        {{6, true}, 372, 18, 28, 98, 3},
        {{4, false}, 554, 18, 16, 149, 2},
        {{4, true}, 566, 18, 28, 149, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.layout));
        const LabelMeasures m = LayoutMeasures(c.layout.perPage, c.layout.forwarder);
        EXPECT_NEAR(m.height.px(), c.heightPx, 1e-9);
        EXPECT_NEAR(m.header.px(), c.headerPx, 1e-9);
        EXPECT_NEAR(m.footer.px(), c.footerPx, 1e-9);
        EXPECT_EQ(m.nominalMm, c.nominalMm);
        EXPECT_EQ(m.rows, c.rows);
        // The issuer line: 0.5 mm down its footer, one line of Arial 6 pt (about 2.4 mm).
        EXPECT_GT(m.issuerLine.mm(), 0.5 + 2.0);
        EXPECT_LT(m.issuerLine.mm(), 0.5 + 2.9);
        EXPECT_LE(m.issuerLine, m.footer);
    }
}

TEST(LabelFit, APageFitsWhenItsMarksStayAMillimetreInsideTheSheet)
{
    struct Case {
        Layout layout;
        int topMargin;
        double labelSize;  // 0: as designed
        bool fits;
    };
    const Case cases[] = {
        // Nothing stored: the layouts' own defaults. Four a page, the last row's issuer line ends
        // in the outer millimetre (standard) or past the paper (the forwarder's 149.75 mm label).
        {{6, false}, 5, 0, true},
        {{6, true}, 5, 0, true},
        {{4, false}, 5, 0, false},
        {{4, true}, 5, 0, false},
        // The settings dialog's defaults.
        {{6, false}, 5, 98, true},
        {{6, true}, 5, 98, true},
        {{4, false}, 5, 146, true},
        {{4, true}, 5, 146, true},
        // What the dialog used to write at its first save: the last row's issuer line is cut.
        {{6, false}, 5, 99, false},
        {{4, true}, 5, 148, false},
        {{4, false}, 5, 148, true},
        // The longest labels below no top margin, and the dialog's largest values.
        {{6, false}, 0, 100, true},
        {{6, false}, 0, 101, false},
        {{4, false}, 0, 151, true},
        {{4, false}, 0, 152, false},
        {{4, true}, 0, 149, true},
        {{4, true}, 0, 150, false},
        {{6, false}, 20, 120, false},
        {{4, false}, 5, 175, false},
        // The shortest labels that hold their content, below the largest top margins.
        {{6, false}, 27, 89, true},
        {{6, false}, 28, 89, false},
        {{4, false}, 14, 143, true},
        {{4, false}, 15, 143, false},
        // No top margin and a label whose header strip is nearly gone: its airline bar would touch
        // the paper's edge.
        {{4, false}, 0, 143, false},
        {{4, false}, 1, 143, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.layout) + ", top " + std::to_string(c.topMargin) + ", size " + std::to_string(c.labelSize));
        const LabelMeasures m = LayoutMeasures(c.layout.perPage, c.layout.forwarder);
        const MarkSpan span = markSpan(m, Length::mm(c.topMargin), labelHeightFor(m, c.labelSize));
        EXPECT_EQ(fitsDown(span), c.fits) << "marks from " << span.top.mm() << " to " << span.bottom.mm() << " mm";
    }
}

TEST(LabelFit, ALabelIsNeverShorterThanItsContentAndItsStripsNeverNegative)
{
    for (const Layout& layout : {Layout{6, false}, Layout{6, true}, Layout{4, false}, Layout{4, true}}) {
        SCOPED_TRACE(nameOf(layout));
        const LabelMeasures m = LayoutMeasures(layout.perPage, layout.forwarder);
        // The shortest length holds the content; a millimetre less does not.
        const int shortest = shortestLabelSize(m);
        EXPECT_GE(labelHeightFor(m, shortest), m.content());
        EXPECT_LT(m.height + Length::mm(shortest - 1 - m.nominalMm), m.content());
        for (const double size : {1.0, 50.0, 100.0, double(shortest), 200.0}) {
            SCOPED_TRACE(size);
            const Length height = labelHeightFor(m, size);
            EXPECT_GE(height, m.content());
            const Length header = headerStripFor(m, height);
            EXPECT_GE(header, Length());
            EXPECT_LE(header + m.content(), height + Length::mm(1e-9));
        }
    }
    // The shortest lengths: a six-a-page label holds its content below the dialog's 92 mm; the
    // four-a-page range must start higher than 92.
    EXPECT_EQ(shortestLabelSize(LayoutMeasures(6, false)), 89);
    EXPECT_EQ(shortestLabelSize(LayoutMeasures(4, false)), 143);
    EXPECT_EQ(shortestLabelSize(LayoutMeasures(4, true)), 140);
}

TEST(LabelFit, TheFittingLabelHeightIsTheNearestThatFitsOrNoneWhenTheContentAloneDoesNot)
{
    struct Case {
        Layout layout;
        double topMargin;
        double labelSize;
        enum { Kept, Shortened, Lengthened, None } outcome;
        std::optional<int> wholeSize;  // the nearest whole length that fits, as the settings dialog takes it
    };
    const Case cases[] = {
        {{6, false}, 5, 98, Case::Kept, 98},
        {{6, false}, 5, 99, Case::Shortened, 98},
        {{6, false}, 20, 120, Case::Shortened, 92},
        {{4, true}, 5, 0, Case::Shortened, 146},
        {{4, false}, 5, 180, Case::Shortened, 148},
        {{4, false}, 9, 0, Case::Shortened, 145},  // 145.9 mm fit: not rounded up
        {{4, false}, 15, 0, Case::Shortened, {}},  // 142.9 mm fit, shorter than the shortest whole length, 143 mm
        {{4, false}, 0, 0, Case::Kept, 149},
        {{4, false}, 0, 143, Case::Lengthened, 144},
        {{4, true}, 0, 140, Case::Lengthened, 142},  // 141.5 mm fit: not rounded down
        {{4, false}, 30, 146, Case::None, {}},
        {{4, true}, 16, 146, Case::None, {}},
        {{6, false}, 30, 99, Case::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.layout) + ", top " + std::to_string(c.topMargin) + ", size " + std::to_string(c.labelSize));
        const LabelMeasures m = LayoutMeasures(c.layout.perPage, c.layout.forwarder);
        const Length top = Length::mm(c.topMargin);
        const Length wanted = labelHeightFor(m, c.labelSize);
        const std::optional<Length> height = fittingLabelHeight(m, top, wanted);
        const std::optional<int> wholeSize = fittingLabelSize(m, top, c.labelSize);
        EXPECT_EQ(wholeSize, c.wholeSize);
        if (wholeSize) {
            EXPECT_TRUE(fitsDown(markSpan(m, top, labelHeightFor(m, *wholeSize))));
        }
        if (c.outcome == Case::None) {
            EXPECT_FALSE(height.has_value());
            // Then not even the content fits below the top margin.
            EXPECT_FALSE(fitsDown(markSpan(m, top, m.content())));
            continue;
        }
        ASSERT_TRUE(height.has_value());
        const MarkSpan span = markSpan(m, top, *height);
        EXPECT_TRUE(fitsDown(span));
        switch (c.outcome) {
        case Case::Kept: EXPECT_EQ(*height, wanted); break;
        case Case::Shortened:
            // Just enough: the last row ends at the sheet's last printable millimetre.
            EXPECT_LT(*height, wanted);
            EXPECT_NEAR(span.bottom.mm(), 296, Tolerance);
            break;
        case Case::Lengthened:
            EXPECT_GT(*height, wanted);
            EXPECT_NEAR(span.top.mm(), 1, Tolerance);
            break;
        case Case::None: break;
        }
        // The label length that gives that height gives it back.
        EXPECT_NEAR(labelHeightFor(m, labelSizeFor(m, *height)).mm(), height->mm(), 1e-9);
    }
}

// What the box of a print that fits below no top margin advises: the largest top margin in the
// settings dialog's range at which labels of the length that it shows fit; where there is none, the
// shortest length that the dialog takes and the largest top margin for that.
TEST(LabelFit, TheAdvisedTopMarginIsTheLargestThatTheDialogTakesForTheLength)
{
    struct Case {
        Layout layout;
        int labelSize;
        int topMargin;                  // advised
        std::optional<int> newSize;     // advised in place of labelSize
    };
    const Case cases[] = {
        {{6, false}, 98, 5, {}},
        {{6, false}, 100, 0, {}},        // the longest that fits
        {{6, false}, 101, 20, 92},
        {{6, false}, 120, 20, 92},
        {{6, false}, 92, 20, {}},
        {{6, true}, 92, 20, {}},
        {{4, false}, 151, 1, {}},        // the longest that fits
        {{4, false}, 152, 14, 143},
        {{4, false}, 149, 4, {}},
        {{4, false}, 146, 8, {}},
        {{4, false}, 143, 14, {}},       // not at 0, where the airline bar would touch the edge
        {{4, false}, 142, 14, 143},      // too short for its content, however it fits
        {{4, false}, 92, 14, 143},
        {{4, true}, 149, 1, {}},
        {{4, true}, 146, 5, {}},
        {{4, true}, 180, 14, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.layout) + ", size " + std::to_string(c.labelSize));
        const LabelMeasures m = LayoutMeasures(c.layout.perPage, c.layout.forwarder);
        const page_settings::TopMarginAdvice advice = page_settings::AdviceFor(m, c.labelSize);
        EXPECT_EQ(advice.topMargin, c.topMargin);
        EXPECT_EQ(advice.labelSize, c.newSize);
        EXPECT_EQ(page_settings::LargestTopMarginFor(m, c.labelSize),
                  c.newSize ? std::nullopt : std::optional<int>(c.topMargin));
        // The labels fit below the advised margin, and not one millimetre lower.
        const Length height = labelHeightFor(m, c.newSize.value_or(c.labelSize));
        EXPECT_TRUE(fitsDown(markSpan(m, Length::mm(advice.topMargin), height)));
        EXPECT_FALSE(fitsDown(markSpan(m, Length::mm(advice.topMargin + 1), height)));
    }
    // The shortest length that the dialog takes: its edit's minimum for six a page, the content's
    // for four.
    EXPECT_EQ(page_settings::ShortestLabelSizeTaken(LayoutMeasures(6, true)), 92);
    EXPECT_EQ(page_settings::ShortestLabelSizeTaken(LayoutMeasures(4, false)), 143);
}

TEST(LabelFit, MarginsAcrossGiveWayJustEnoughForTwoColumnsOfLabels)
{
    struct Case {
        double left, right, space;        // wanted, mm
        double fitLeft, fitRight, fitSpace;  // what fits
    };
    const Case cases[] = {
        {7, 5, 6, 7, 5, 6},               // the defaults fit: 96 mm columns
        {10, 5, 5.02, 10, 5, 5.02},       // columns of exactly a label's width
        {0, 0, 6, 1, 1, 6},               // a mark at the paper's edge
        {10, 10, 6, 10, 10, 0.02},        // the column space gives first
        {30, 30, 30, 10.01, 10.01, 0},    // then both margins, half each
        {30, 1, 0, 19.02, 1, 0},          // as far as each goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.space);
        const Across wanted{Length::mm(c.left), Length::mm(c.right), Length::mm(c.space)};
        const Across fit = fittingAcross(wanted);
        EXPECT_NEAR(fit.left.mm(), c.fitLeft, Tolerance);
        EXPECT_NEAR(fit.right.mm(), c.fitRight, Tolerance);
        EXPECT_NEAR(fit.columnSpace.mm(), c.fitSpace, Tolerance);
        EXPECT_TRUE(fitsAcross(fit));
        EXPECT_EQ(fitsAcross(wanted), fit == wanted);
    }
}
