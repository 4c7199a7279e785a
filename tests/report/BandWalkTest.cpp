// The walk over a report: which bands print for a row, in which order and where, and how the
// labels fill the columns and pages.
#include "ReportFixture.h"
#include "WalkSupport.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <gtest/gtest.h>

using namespace platform::report;

namespace {

// A report of bands whose printables record where they print.
class WalkTest : public testing::Test {
protected:
    explicit WalkTest(int rowCount = 4) : rows(rowCount)
    {
        report.setDataSet(&rows.query());
        report.setTopMargin(Length::px(20));
        report.setLeftMargin(Length::px(30));
        report.setRightMargin(Length::px(30));
        report.setColumnSpace(Length::px(10));
        report.setColumns(2);
    }

    Band& band(Band* parent, const QString& name, double heightPx)
    {
        Band& b = parent ? report.addChildBand(name, *parent, Length::px(heightPx))
                         : report.addDetailBand(name, Length::px(heightPx));
        b.add<Probe>(name, rows.query(), sink, log);
        return b;
    }
    int nr() { return rows.query().field(QStringLiteral("NR")).toInt(); }

    LabelRows rows;
    Report report;
    ImageSink sink;
    std::vector<Placement> log;
};

class ColumnTest : public WalkTest {
protected:
    ColumnTest() : WalkTest(7) {}
};

} // namespace

TEST_F(WalkTest, AChildIsTheFirstBandInTheListThatNamesItsParent)
{
    Band& d = band(nullptr, QStringLiteral("D"), 10);
    Band& a = band(&d, QStringLiteral("A"), 20);
    Band& b = band(&a, QStringLiteral("B"), 30);
    band(&a, QStringLiteral("C"), 5);  // A's second child: never in the chain
    band(&b, QStringLiteral("E"), 40);
    QStringList chain;
    for (const Band* each : report.bandChain())
        chain << each->name();
    EXPECT_EQ(chain, QStringList({"D", "A", "B", "E"}));
    EXPECT_EQ(report.childOf(a), &b);
    EXPECT_EQ(report.childOf(*report.bandChain().back()), nullptr);
}

TEST_F(WalkTest, ABandInsertedAheadOfItsSiblingTakesItsPlaceInTheChain)
{
    Band& d = band(nullptr, QStringLiteral("D"), 10);
    Band& a = band(&d, QStringLiteral("A"), 20);
    Band& b = band(&a, QStringLiteral("B"), 30);
    Band& x = report.insertChildBand(QStringLiteral("X"), a, Length::px(5), b);
    band(&x, QStringLiteral("E"), 40);
    QStringList chain;
    for (const Band* each : report.bandChain())
        chain << each->name();
    EXPECT_EQ(chain, QStringList({"D", "A", "X", "E"}));
    Report other;
    Band& stranger = other.addDetailBand(QStringLiteral("S"), Length::px(1));
    EXPECT_THROW(report.insertChildBand(QStringLiteral("Y"), a, Length::px(5), stranger), EReport);
    EXPECT_EQ(report.bands().size(), 5u);
    // A printable inserted first prints first, under the others.
    const TextLabel& under = d.insert<TextLabel>(0, QStringLiteral("under"));
    const TextLabel& beyond = d.insert<TextLabel>(99, QStringLiteral("beyond"));
    EXPECT_EQ(d.printables().front().get(), &under);
    EXPECT_EQ(d.printables().back().get(), &beyond);
}

TEST_F(WalkTest, BandsPrintAtTheirTurnWithTheHeightTheyHaveThen)
{
    Band& d = band(nullptr, QStringLiteral("D"), 10);
    Band& a = band(&d, QStringLiteral("A"), 20);
    Band& b = band(&a, QStringLiteral("B"), 30);
    band(&b, QStringLiteral("E"), 40);
    report.setRecordsPerColumn(10);
    // The detail handler decides for later bands; B suppresses itself on row 4.
    d.setBeforePrint([&](Band&, bool&) {
        a.setEnabled(nr() != 2);
        b.setHeight(Length::px(nr() == 3 ? 50 : 30));
    });
    std::vector<int> aTurns;
    a.setBeforePrint([&](Band&, bool&) { aTurns.push_back(nr()); });
    b.setBeforePrint([&](Band&, bool& printBand) { printBand = nr() != 4; });

    EXPECT_EQ(renderReport(report, sink), 1);
    EXPECT_EQ(aTurns, std::vector<int>({1, 3, 4})) << "a disabled band's handler does not run";
    const QSizeF d10(report.columnWidth().px(), 10), a20(d10.width(), 20), b30(d10.width(), 30),
        b50(d10.width(), 50), e40(d10.width(), 40);
    const std::vector<Placement> expected = {
        {1, 1, "D", {30, 20}, d10},  {1, 1, "A", {30, 30}, a20},  {1, 1, "B", {30, 50}, b30},
        {1, 1, "E", {30, 80}, e40},
        // A disabled: the chain goes on with B right below D.
        {1, 2, "D", {30, 120}, d10}, {1, 2, "B", {30, 130}, b30}, {1, 2, "E", {30, 160}, e40},
        // B 50 px high, as the detail handler set it.
        {1, 3, "D", {30, 200}, d10}, {1, 3, "A", {30, 210}, a20}, {1, 3, "B", {30, 230}, b50},
        {1, 3, "E", {30, 280}, e40},
        // B suppressed: E follows A.
        {1, 4, "D", {30, 320}, d10}, {1, 4, "A", {30, 330}, a20}, {1, 4, "E", {30, 350}, e40},
    };
    EXPECT_EQ(log, expected);
}

TEST_F(ColumnTest, LabelsFillTheFirstColumnThenTheSecondThenANewPage)
{
    band(nullptr, QStringLiteral("D"), 100);
    report.setRecordsPerColumn(3);
    EXPECT_EQ(renderReport(report, sink), 2);
    const double second = 30 + report.columnWidth().px() + 10;
    std::vector<std::tuple<int, int, QPointF>> placed;
    for (const Placement& p : log)
        placed.emplace_back(p.page, p.row, p.at);
    const std::vector<std::tuple<int, int, QPointF>> expected = {
        {1, 1, {30, 20}}, {1, 2, {30, 120}}, {1, 3, {30, 220}},
        {1, 4, {second, 20}}, {1, 5, {second, 120}}, {1, 6, {second, 220}},
        {2, 7, {30, 20}},
    };
    EXPECT_EQ(placed, expected);
    EXPECT_EQ(sink.pageCount(), 2);
}

TEST_F(ColumnTest, ALabelTallerThanTheRoomLeftRunsPastTheBottomInsteadOfMoving)
{
    // Three labels of 500 px need 1520 px of a page 1123 px high.
    band(nullptr, QStringLiteral("D"), 500);
    report.setRecordsPerColumn(3);
    report.setBottomMargin(Length::mm(10));
    EXPECT_EQ(renderReport(report, sink), 2);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[2], (Placement{1, 3, "D", {30, 1020}, {report.columnWidth().px(), 500}}));
    EXPECT_EQ(log[3].page, 1);
    EXPECT_EQ(log[3].at.y(), 20) << "the fourth label starts the second column";
}

TEST_F(ColumnTest, CancellingStopsBetweenLabelsAndProgressCountsTheRows)
{
    band(nullptr, QStringLiteral("D"), 100);
    std::vector<int> progress;
    RenderControl control;
    control.progress = [&](int percent) { progress.push_back(percent); };
    EXPECT_EQ(renderReport(report, sink, control), 4) << "one label a column, two columns a page";
    EXPECT_EQ(progress, std::vector<int>({0, 14, 28, 42, 57, 71, 85, 100}));

    log.clear();
    control.cancelled = [&] { return log.size() == 2; };
    EXPECT_EQ(renderReport(report, sink, control), 1);
    EXPECT_EQ(log.size(), 2u) << "no label after the cancel";
}

TEST(Length, MillimetresPointsAndPixelsAreOneValue)
{
    EXPECT_DOUBLE_EQ(Length::px(18).mm(), 4.7625);
    EXPECT_NEAR(Length::px(372).mm(), 98.42, 0.01);
    EXPECT_DOUBLE_EQ(Length::mm(25.4).px(), 96);
    EXPECT_DOUBLE_EQ(Length::pt(72).px(), 96);
    EXPECT_DOUBLE_EQ((Length::px(18) + Length::px(35) + Length::px(128) + Length::px(51)).px(), 232);
    EXPECT_DOUBLE_EQ(Length::mm(7.41).mm(), 7.41);
    EXPECT_LT(Length::mm(1), Length::px(4));
}

TEST(ReportPage, ColumnsShareThePaperWidthLessMarginsAndSpace)
{
    Report report;
    report.setColumns(2);
    report.setLeftMargin(Length::mm(7));
    report.setRightMargin(Length::mm(7));
    report.setColumnSpace(Length::mm(6));
    EXPECT_DOUBLE_EQ(report.columnWidth().mm(), 95.0);
    Band& header = report.addDetailBand(QStringLiteral("qrbHeader"), Length::px(18));
    EXPECT_DOUBLE_EQ(header.width().mm(), 95.0);
    report.setRightMargin(Length::mm(5));
    EXPECT_DOUBLE_EQ(header.width().mm(), 96.0) << "bands follow the margins";
}
