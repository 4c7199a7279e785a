// A print run's labels on the engine's page model, after the page margins and the fit on the
// sheet that every run makes: every label of every layout and kind lies whole on the sheet, at
// least a millimetre inside its edges, in its own cell; settings that do not fit give way just
// enough, with one line in the log; a top margin below which nothing fits prints nothing and says
// which setting to change.
#include "LabelSheet.h"

#include "platform/Exception.h"
#include "platform/report/Report.h"

#include <QFile>
#include <gtest/gtest.h>

using platform::report::Length;
using platform::report::Report;

namespace {

struct Layout {
    int perPage;
    bool forwarder;
};

using PageSettings = LabelSheet::PageSettings;

// A sheet of every kind of label (an AWB label, a HAWB label with its HAWB barcode number, a
// blank one, an AWB label, blank labels to the end of the second page) with the settings.
struct FitSheet : LabelSheet {
    FitSheet(const Layout& l, const PageSettings& s)
    {
        setting(QStringLiteral("DorvikMod"), Value(l.forwarder));
        setPageSettings(l.perPage, s);
        QFile(host.filePath(QStringLiteral("dolog"))).open(QIODevice::WriteOnly);
        addEveryKindOfLabel(label(QStringLiteral("125-12345675")), label(QStringLiteral("125-12345675"), QStringLiteral("HW-7")),
                            l.perPage);
        setForwarderFields(2, QStringLiteral("H42"));
    }
    QString log() const
    {
        QFile file(data.dataFolder() + QStringLiteral("Parvex.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

constexpr double EdgeMm = 1;

// Checks every label of the walk: on the sheet a millimetre inside its edges, as wide as a label,
// one height for every kind, each in its own cell below the one above it.
void expectEveryLabelWholeOnTheSheet(TfrmQrParent& layout, const std::vector<PrintedBand>& printed, int perPage)
{
    const Report& report = layout.QRepLabel;
    const double columnPx = report.columnWidth().px();
    const double issuerPx = layout.Measures().issuerLine.px();
    const double edge = Length::mm(EdgeMm).px();
    EXPECT_GE(report.columnWidth(), label_fit::LabelWidth);
    double labelPx = 0;
    for (int slot = 1; slot <= perPage * 2; ++slot) {
        SCOPED_TRACE(slot);
        const auto bands = bandsOfSlot(printed, slot);
        ASSERT_FALSE(bands.empty());
        if (slot == 1)
            labelPx = labelHeightPx(bands);
        EXPECT_NEAR(labelHeightPx(bands), labelPx, 0.01);
        for (const PrintedBand& band : bands)
            EXPECT_GE(band.heightPx, 0) << band.band.toStdString();
        // Each in its cell: slot order left to right, then down.
        const int index = (slot - 1) % perPage;
        const PrintedBand& first = bands.front();
        EXPECT_NEAR(first.at.y(), report.topMargin().px() + (index / 2) * labelPx, 0.01);
        EXPECT_NEAR(first.at.x(), (report.leftMargin() + (report.columnWidth() + report.columnSpace()) * (index % 2)).px(), 0.01);
        if (bands.size() == 1)
            continue;  // a blank label: white
        // Its marks: from the top of the band after the white header to the foot of the issuer line.
        const double top = bands[1].at.y();
        const auto footer = findBand(bands, QStringLiteral("QrBFooter"));
        ASSERT_TRUE(footer.has_value());
        EXPECT_GE(footer->heightPx, issuerPx - 0.01);
        const double bottom = footer->at.y() + issuerPx;
        EXPECT_GE(top, edge - 0.01);
        EXPECT_LE(bottom, (Report::PaperHeight.px() - edge) + 0.01);
        EXPECT_GE(first.at.x(), edge - 0.01);
        EXPECT_LE(first.at.x() + columnPx, Report::PaperWidth.px() - edge + 0.01);
    }
}

} // namespace

TEST(SheetFitWalk, SettingsThatFitPrintAsTheyAreAndTheOthersGiveWayJustEnough)
{
    enum Outcome { AsStored, GivesWay, Nothing };
    struct Case {
        const char* what;
        int perPage;
        PageSettings settings;
        Outcome standard;
        Outcome forwarder;
    };
    const Case cases[] = {
        {"nothing stored", 6, {}, AsStored, AsStored},
        {"nothing stored", 4, {}, GivesWay, GivesWay},
        {"a label length of 0, as designed", 4, {nullptr, "0"}, GivesWay, GivesWay},
        {"the dialog's defaults", 6, {"5", "98", "7", "5", "6"}, AsStored, AsStored},
        {"the dialog's defaults", 4, {"5", "146", "7", "5", "6"}, AsStored, AsStored},
        {"the old first save", 6, {"5", "99"}, GivesWay, GivesWay},
        {"the old first save", 4, {"5", "148"}, AsStored, GivesWay},
        {"no top margin, the longest labels, narrow margins", 6, {"0", "100", "1", "1", "18"}, AsStored, AsStored},
        {"no top margin, the longest labels, narrow margins", 4, {"0", "151", "19", "1", "0"}, AsStored, GivesWay},
        {"no top margin, the forwarder's longest labels", 4, {"0", "149"}, AsStored, AsStored},
        {"the largest top margin, the shortest labels", 6, {"20", "92"}, AsStored, AsStored},
        {"the largest top margin, the shortest labels", 4, {"14", "143"}, AsStored, GivesWay},
        {"no top margin, a label without a header strip", 4, {"0", "143"}, GivesWay, AsStored},
        {"labels shorter than their content", 6, {"2", "50"}, AsStored, AsStored},
        {"margins at the paper's edge", 6, {"5", "98", "0", "0", "6"}, GivesWay, GivesWay},
        {"the largest values that the dialog takes", 6, {"30", "120", "30", "30", "30"}, Nothing, Nothing},
        {"the largest values that the dialog takes", 4, {"30", "180", "30", "30", "30"}, Nothing, Nothing},
        {"the longest labels of the dialog", 4, {"5", "180"}, GivesWay, GivesWay},
    };
    for (const Case& c : cases) {
        for (const bool forwarder : {false, true}) {
            const Layout layout{c.perPage, forwarder};
            const Outcome outcome = forwarder ? c.forwarder : c.standard;
            SCOPED_TRACE(QStringLiteral("%1; %2 a page%3")
                             .arg(QLatin1String(c.what))
                             .arg(layout.perPage)
                             .arg(QLatin1String(layout.forwarder ? ", forwarder" : ""))
                             .toStdString());
            FitSheet sheet(layout, c.settings);
            const auto view = sheet.printView(layout.perPage);
            const auto printable = newLayout(layout.perPage, layout.forwarder, view.get());
            printable->ApplyPageMargins();
            if (outcome == Nothing) {
                try {
                    printable->FitLabelsOnSheet();
                    ADD_FAILURE() << "the labels were fitted";
                } catch (const ELabelsDoNotFit& e) {
                    // No top margin makes room for the dialog's longest labels: the box names its
                    // shortest length too, and the largest top margin for that.
                    EXPECT_EQ(e.message(), QStringLiteral("%1 labels a page do not fit on an A4 sheet below a top margin of "
                                                          "30.0 mm, even at their shortest. Set the top margin for %1 labels "
                                                          "a page to at most %2 mm and the length of a label to %3 mm in the "
                                                          "settings.")
                                               .arg(c.perPage)
                                               .arg(c.perPage == 4 ? 14 : 20)
                                               .arg(c.perPage == 6 ? 92 : forwarder ? 140 : 143));
                }
                continue;
            }
            printable->FitLabelsOnSheet();
            const auto printed = walkPreparedLayout(*printable);
            expectEveryLabelWholeOnTheSheet(*printable, printed, layout.perPage);
            const QString log = sheet.log();
            EXPECT_EQ(log.count(QStringLiteral("The labels' settings do not fit on the A4 sheet; printed with ")),
                      outcome == GivesWay ? 1 : 0)
                << log.toStdString();
        }
    }
}

// A top margin below which nothing fits: the box names the largest top margin at which labels of
// the length that the settings dialog shows for the stored one fit, and a length as well when that
// one is too short for the layout.
TEST(SheetFitWalk, NothingPrintsBelowATopMarginWithoutRoomAndTheBoxNamesTheSettingsToSet)
{
    struct Case {
        const char* what;
        Layout layout;
        PageSettings settings;
        int topMargin;
        int labelSize;  // 0: the length stays
    };
    const Case cases[] = {
        {"nothing but the top margin stored: the dialog's 98 mm", {6, false}, {"9999"}, 5, 0},
        {"the dialog's shortest length", {6, true}, {"30", "92"}, 20, 0},
        {"as designed: 149 mm", {4, false}, {"30", "0"}, 4, 0},
        {"the dialog's default length", {4, true}, {"30", "146"}, 5, 0},
        {"a length too short for four a page", {4, false}, {"30", "92"}, 14, 143},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1; %2 a page%3")
                         .arg(QLatin1String(c.what))
                         .arg(c.layout.perPage)
                         .arg(QLatin1String(c.layout.forwarder ? ", forwarder" : ""))
                         .toStdString());
        FitSheet sheet(c.layout, c.settings);
        const auto view = sheet.printView(c.layout.perPage);
        const auto printable = newLayout(c.layout.perPage, c.layout.forwarder, view.get());
        printable->ApplyPageMargins();
        QString expected = QStringLiteral("%1 labels a page do not fit on an A4 sheet below a top margin of 30.0 mm, even at "
                                          "their shortest. Set the top margin for %1 labels a page to at most %2 mm")
                               .arg(c.layout.perPage)
                               .arg(c.topMargin);
        if (c.labelSize)
            expected += QStringLiteral(" and the length of a label to %1 mm").arg(c.labelSize);
        expected += QStringLiteral(" in the settings.");
        try {
            printable->FitLabelsOnSheet();
            ADD_FAILURE() << "the labels were fitted";
        } catch (const ELabelsDoNotFit& e) {
            EXPECT_EQ(e.message(), expected);
        }
    }
}
