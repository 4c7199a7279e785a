// The per-label decisions of the standard layouts on the engine's page model, without paper:
// which bands print for each kind of label and where, the titles over the two waybill numbers
// and the captions that carry over from label to label, folding, the label-size adjustment, and
// the airline bar's logo or name.
#include "LabelSheet.h"

#include "layouts/ufrmQrAWB_6.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <tuple>

using platform::report::Length;

namespace {

const LabelSheet::Label awbLabel = LabelSheet::label(QStringLiteral("125-12345675"));
const LabelSheet::Label hawbLabel = LabelSheet::label(QStringLiteral("125-12345675"), QStringLiteral("HW-77/a"));

// The printed chain of one slot, as text.
std::vector<PrintedBand> walkSlots(LabelSheet& sheet, int perPage)
{
    const auto view = sheet.printView(perPage);
    const auto layout = newLayout(perPage, false, view.get());
    return walkLayout(*layout);
}

} // namespace

TEST(LayoutWalk, EveryKindOfLabelFillsItsCellWithAFullLabelsHeight)
{
    struct Case {
        int perPage;
        double labelPx;
        QStringList awbChain;
        QStringList hawbChain;
    };
    const QStringList head{"qrbHeader", "cbAirLine", "cbBarCode", "cbAWBNum", "cbDestination", "cbAWBDetails"};
    const Case cases[] = {
        {6, 372, head + QStringList{"QrBFooter"}, head.mid(0, 1) + head.mid(2) + QStringList{"QrBFooter"}},
        {4, 554, head + QStringList{"cbMegjegyzes", "QrBFooter"},
         head.mid(0, 1) + head.mid(2) + QStringList{"cbMegjegyzes", "QrBFooter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perPage);
        LabelSheet sheet;
        sheet.addEveryKindOfLabel(awbLabel, hawbLabel, c.perPage);
        const auto printed = walkSlots(sheet, c.perPage);
        expectEveryKindInItsCell(printed, c.perPage, c.labelPx, c.awbChain, c.hawbChain);
        // A HAWB label has no airline bar and no barcode: the barcode band takes the bar's height.
        const std::optional<PrintedBand> folded = findBand(bandsOfSlot(printed, 2), QStringLiteral("cbBarCode"));
        ASSERT_TRUE(folded.has_value());
        EXPECT_EQ(folded->heightPx, 128 + 35);
        EXPECT_FALSE(folded->shown.contains(QStringLiteral("QrBarCode")));
        EXPECT_FALSE(folded->shown.contains(QStringLiteral("QRL_BarCode")));
        const std::optional<PrintedBand> unfolded = findBand(bandsOfSlot(printed, 4), QStringLiteral("cbBarCode"));
        ASSERT_TRUE(unfolded.has_value());
        EXPECT_EQ(unfolded->heightPx, 128);
        EXPECT_TRUE(unfolded->shown.contains(QStringLiteral("QrBarCode")));
    }
}

TEST(LayoutWalk, TitlesFollowTheKindOfLabelAndCarryOverToTheLabelsAfter)
{
    struct Titles {
        QString awbCaption, hawbNum, totalPcs, transfer, hawbPcs, destination;
    };
    const Titles design{"Air Waybill No.", "HAWB No.", "Total Number of Pcs", "First Transfer Point", "HAWB Pieces",
                        "Final Destination"};
    const Titles set{"Master No.", "House No.", "Pieces of AWB", "Via", "House Pcs", "To"};
    struct Case {
        bool settingsStored;
        Titles awb, hawb, awbAfterHawb;
    };
    const Case cases[] = {
        // the supplied titles of the two numbers swap with the numbers
        {false,
         design,
         {design.hawbNum, design.awbCaption, design.totalPcs, design.transfer, design.hawbPcs, design.destination},
         design},
        {true,
         {set.awbCaption, set.hawbNum, design.totalPcs, design.transfer, design.hawbPcs, design.destination},
         {set.hawbNum, set.awbCaption, set.totalPcs, set.transfer, set.hawbPcs, set.destination},
         // the four titles set only on HAWB labels keep their HAWB texts
         {set.awbCaption, set.hawbNum, set.totalPcs, set.transfer, set.hawbPcs, set.destination}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settingsStored);
        LabelSheet sheet;
        if (c.settingsStored) {
            for (auto [key, value] : {std::pair{"MAWBCaption", set.awbCaption}, {"HAWBNum", set.hawbNum},
                                      {"AWBNoPcs", set.totalPcs}, {"FirstTrPoint", set.transfer},
                                      {"HAWBNoPcs", set.hawbPcs}, {"Destination", set.destination}})
                sheet.setting(QLatin1String(key), Value(value));
        }
        // Six a page prints slots 1, 3, 5 (the left column) first.
        sheet.addGroup(1, 1, 1, awbLabel);
        sheet.addBlank(2);
        sheet.addGroup(2, 3, 1, hawbLabel, true);
        sheet.addBlank(4);
        sheet.addGroup(3, 5, 1, awbLabel);
        sheet.addBlank(6);
        const auto printed = walkSlots(sheet, 6);
        const std::pair<int, const Titles*> expected[] = {{1, &c.awb}, {3, &c.hawb}, {5, &c.awbAfterHawb}};
        for (const auto& [slot, titles] : expected) {
            SCOPED_TRACE(slot);
            const auto bands = bandsOfSlot(printed, slot);
            const Titles& t = *titles;
            const auto shown = [&](const char* band, const char* printable) {
                const std::optional<PrintedBand> b = findBand(bands, QLatin1String(band));
                return b ? b->shown.value(QLatin1String(printable)) : QStringLiteral("(band not printed)");
            };
            EXPECT_EQ(shown("cbAWBNum", "QrlAWBCaption"), t.awbCaption);
            EXPECT_EQ(shown("cbAWBDetails", "QRL_HAWBNum"), t.hawbNum);
            EXPECT_EQ(shown("cbDestination", "QrlAWBTotalDarab"), t.totalPcs);
            EXPECT_EQ(shown("cbAWBDetails", "QRL_FirstTrPoint"), t.transfer);
            EXPECT_EQ(shown("cbAWBDetails", "QRL_HAWBNoPcs"), t.hawbPcs);
            EXPECT_EQ(shown("cbDestination", "QrlDestCaption"), t.destination);
            // The big number is the label's own waybill, the small box the other one.
            const bool hawb = slot == 3;
            EXPECT_EQ(shown("cbAWBNum", "QrDBText_AWB"), hawb ? "=HAWB" : "=AWB");
            EXPECT_EQ(shown("cbAWBDetails", "QRDBText_HAWB"), hawb ? "=AWB" : "=HAWB");
        }
    }
}

TEST(LayoutWalk, EachWaybillNumberPrintsUnderItsOwnTitleOnEveryLayout)
{
    struct Layout {
        const char* name;
        int perPage;
        bool forwarder;  // prints no small number box
    };
    const Layout layouts[] = {{"six a page", 6, false}, {"four a page", 4, false}, {"forwarder, six a page", 6, true}};
    struct Titles {
        const char* name;
        bool stored;  // by the office, over the supplied ones
        QString awb, hawb;
    };
    const Titles titleSets[] = {{"supplied", false, "Air Waybill No.", "HAWB No."},
                                {"office", true, "Master No.", "House No."}};
    // The numbers of a label as printed, the big one first: each its field under its box's title.
    const auto numbersOf = [](const std::vector<PrintedBand>& bands) {
        QStringList numbers;
        for (const auto& [band, number, title] : {std::tuple{"cbAWBNum", "QrDBText_AWB", "QrlAWBCaption"},
                                                  std::tuple{"cbAWBDetails", "QRDBText_HAWB", "QRL_HAWBNum"}}) {
            if (const std::optional<PrintedBand> b = findBand(bands, QLatin1String(band)))
                numbers << b->shown.value(QLatin1String(number)).mid(1) + QStringLiteral(" under ")
                               + b->shown.value(QLatin1String(title));
        }
        return numbers;
    };
    for (const Layout& l : layouts) {
        for (const Titles& t : titleSets) {
            SCOPED_TRACE(QStringLiteral("%1, %2 titles").arg(QLatin1String(l.name), QLatin1String(t.name)).toStdString());
            LabelSheet sheet;
            if (l.forwarder) {
                sheet.setting(QStringLiteral("DorvikMod"), Value(1));
                sheet.setEdition(true);
            }
            if (t.stored) {
                sheet.setting(QStringLiteral("MAWBCaption"), Value(t.awb));
                sheet.setting(QStringLiteral("HAWBNum"), Value(t.hawb));
            }
            // The HAWB label prints first, with the titles as the layout was made.
            sheet.addGroup(1, 1, 1, hawbLabel, true);
            sheet.addGroup(2, 2, 1, awbLabel);
            sheet.padTo(l.perPage);
            const auto view = sheet.printView(l.perPage);
            const auto layout = newLayout(l.perPage, l.forwarder, view.get());
            const auto printed = walkLayout(*layout);
            QStringList hawb{QStringLiteral("HAWB under ") + t.hawb};
            QStringList awb{QStringLiteral("AWB under ") + t.awb};
            if (!l.forwarder) {
                hawb << QStringLiteral("AWB under ") + t.awb;
                awb << QStringLiteral("HAWB under ") + t.hawb;
            }
            EXPECT_EQ(numbersOf(bandsOfSlot(printed, 1)), hawb);
            EXPECT_EQ(numbersOf(bandsOfSlot(printed, 2)), awb);
        }
    }
}

TEST(LayoutWalk, HawbLabelsFoldAndNeverKeepAnotherLabelsBarcode)
{
    // DorvikMod on reaches the standard layouts when the edition is off: HAWB labels print as
    // without the forwarder mode all the same.
    for (const bool dorvik : {false, true}) {
        SCOPED_TRACE(dorvik);
        LabelSheet sheet;
        sheet.setting(QStringLiteral("DorvikMod"), Value(dorvik ? 1 : 0));
        // Printed in the order 1, 3, 5, 2, 4, 6.
        sheet.addGroup(1, 1, 1, awbLabel);
        sheet.addBlank(2);
        sheet.addGroup(2, 3, 1, hawbLabel, true);
        sheet.addGroup(3, 4, 1, awbLabel);
        sheet.addGroup(9, 5, 1, awbLabel, false, true, 1, false);  // no group row: the look-up fails
        sheet.addBlank(6);
        sheet.setBarcodes({{1, "1251234567500001"}, {4, "1251234567500004"}, {5, "1251234567500005"}});
        const auto view = sheet.printView(6);
        const auto layout = TfrmQrParent::New<TfrmQrAWB_6>(view.get());
        const auto printed = walkLayout(*layout);
        struct Expect {
            int slot;
            bool folded;
            const char* barcode;
        };
        // Slot 5 finds no group row, so it keeps the kind of the HAWB group that slot 3 found.
        for (const Expect e : {Expect{1, false, "|1251234567500001"}, {3, true, ""}, {5, true, ""},
                               {4, false, "|1251234567500004"}}) {
            SCOPED_TRACE(e.slot);
            const auto bands = bandsOfSlot(printed, e.slot);
            const std::optional<PrintedBand> barcodeBand = findBand(bands, QStringLiteral("cbBarCode"));
            ASSERT_TRUE(barcodeBand.has_value());
            EXPECT_EQ(!findBand(bands, QStringLiteral("cbAirLine")).has_value(), e.folded);
            EXPECT_EQ(barcodeBand->shown.value(QStringLiteral("QrBarCode")), QString::fromLatin1(e.barcode));
            EXPECT_EQ(barcodeBand->heightPx, e.folded ? 163 : 128);
        }
        // After the run the group query stands on the last group row found.
        EXPECT_EQ(sheet.db.qryGroup.field(QStringLiteral("gdAzon")).toInt(), 3);
    }
}

TEST(LayoutWalk, AHawbLabelShowsTheCompanyLogoInItsBarcodeArea)
{
    LabelSheet sheet;
    const QString logo = sheet.host.filePath(QStringLiteral("company.png"));
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    sheet.setting(QStringLiteral("LogoFileName"), Value(logo));
    sheet.addGroup(1, 1, 1, hawbLabel, true);
    sheet.addGroup(2, 2, 1, awbLabel);
    sheet.padTo(6);
    sheet.setBarcodes({{2, "1251234567500001"}});
    const auto printed = walkSlots(sheet, 6);
    const auto hawb = findBand(bandsOfSlot(printed, 1), QStringLiteral("cbBarCode"));
    const auto awb = findBand(bandsOfSlot(printed, 2), QStringLiteral("cbBarCode"));
    ASSERT_TRUE(hawb && awb);
    EXPECT_EQ(hawb->shown, (QMap<QString, QString>{{"qrImg", "picture"}}));
    EXPECT_EQ(awb->shown, (QMap<QString, QString>{{"QrBarCode", "|1251234567500001"}, {"QRL_BarCode", "1251234567500001"}}));
}

TEST(LayoutWalk, TheLabelSizeSettingMovesHeaderAndFooterByMillimetres)
{
    struct Case {
        int perPage;
        const char* size;  // stored setting, or null
        double growMm;     // what a printed label grows by
    };
    const Case cases[] = {
        {6, nullptr, 0}, {6, "0", 0}, {6, "98", 0}, {6, "100", 2}, {6, "95.5", -2.5},
        {4, "149", 0},   {4, "151", 2}, {4, "148", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 a page, size %2").arg(c.perPage).arg(QLatin1String(c.size)).toStdString());
        LabelSheet sheet;
        if (c.size)
            sheet.setting(c.perPage == 4 ? QStringLiteral("L4_LabelSize") : QStringLiteral("L6_LabelSize"),
                          Value(QString::fromLatin1(c.size)));
        sheet.addGroup(1, 1, 1, awbLabel);
        sheet.padTo(c.perPage);
        const auto printed = walkSlots(sheet, c.perPage);
        const double designPx = c.perPage == 4 ? 554 : 372;
        const double footerPx = c.perPage == 4 ? 16 : 28;
        const double grow = Length::mm(c.growMm).px();
        const auto label = bandsOfSlot(printed, 1);
        EXPECT_NEAR(labelHeightPx(label), designPx + grow, 0.01);
        EXPECT_NEAR(findBand(label, QStringLiteral("qrbHeader"))->heightPx, 18 + grow / 2, 0.01);
        EXPECT_NEAR(findBand(label, QStringLiteral("QrBFooter"))->heightPx, footerPx + grow / 2, 0.01);
        // A blank label takes the whole difference in its header.
        const auto blank = bandsOfSlot(printed, 2);
        EXPECT_EQ(bandNames(blank), QStringList{"qrbHeader"});
        EXPECT_NEAR(labelHeightPx(blank), designPx + grow, 0.01);
    }
}

TEST(LayoutWalk, AShortLabelLengthTakesTheStripsDownToTheContentAndNeverBelow)
{
    // The strips give what they have: the header down to nothing, the footer down to its issuer
    // line; every kind of label keeps one height, so each stays in its cell.
    struct Case {
        int perPage;
        bool forwarder;
        const char* size;
        double takenAs;  // what the settings dialog accepts nearest to it
    };
    const Case cases[] = {
        {4, false, "100", 100}, {4, false, "146", 146}, {6, false, "50", 92}, {4, true, "100", 100}, {6, true, "90", 92}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 a page%2, size %3")
                         .arg(c.perPage)
                         .arg(QLatin1String(c.forwarder ? ", forwarder" : ""), QLatin1String(c.size))
                         .toStdString());
        LabelSheet sheet;
        sheet.setting(QStringLiteral("DorvikMod"), Value(c.forwarder));
        sheet.setting(c.perPage == 4 ? QStringLiteral("L4_LabelSize") : QStringLiteral("L6_LabelSize"),
                      Value(QString::fromLatin1(c.size)));
        sheet.addEveryKindOfLabel(awbLabel, hawbLabel, c.perPage);
        const auto view = sheet.printView(c.perPage);
        const auto layout = newLayout(c.perPage, c.forwarder, view.get());
        const label_fit::LabelMeasures m = layout->Measures();
        const double wantedPx = (m.height + Length::mm(c.takenAs - m.nominalMm)).px();
        const double labelPx = std::max(wantedPx, m.content().px());
        const auto printed = walkLayout(*layout);
        for (const PrintedBand& band : printed)
            EXPECT_GE(band.heightPx, 0) << band.band.toStdString() << " of slot " << band.slot;
        for (const int slot : {1, 2, 3, 4}) {
            SCOPED_TRACE(slot);
            const auto bands = bandsOfSlot(printed, slot);
            EXPECT_NEAR(labelHeightPx(bands), labelPx, 0.01);
            const auto footer = findBand(bands, QStringLiteral("QrBFooter"));
            if (slot != 3) {
                EXPECT_GE(footer->heightPx, m.issuerLine.px() - 0.01);
            }
        }
        // The first label starts at the top margin, the second row a label's height below it.
        EXPECT_NEAR(bandsOfSlot(printed, 3).front().at.y(), Length::mm(5).px() + labelPx, 0.01);
    }
}

TEST(LayoutWalk, TheAirlineBarShowsTheLogoBitmapOrElseTheAirlineName)
{
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        LabelSheet sheet;
        sheet.setting(QStringLiteral("Logo_Enabled"), Value(enabled));
        QImage(100, 10, QImage::Format_RGB32).save(sheet.logoFolder() + QStringLiteral("/good.bmp"), "BMP");
        QFile notAPicture(sheet.logoFolder() + QStringLiteral("/junk.bmp"));
        ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
        notAPicture.write("not a bitmap");
        notAPicture.close();
        sheet.addAirline(QStringLiteral("501"), QStringLiteral("GOOD AIR"), QStringLiteral("good.bmp"));
        sheet.addAirline(QStringLiteral("502"), QStringLiteral("LOST AIR"), QStringLiteral("lost.bmp"));
        sheet.addAirline(QStringLiteral("503"), QStringLiteral("JUNK AIR"), QStringLiteral("junk.jpg"));
        sheet.addAirline(QStringLiteral("504"), QStringLiteral("PLAIN AIR"), QString());
        // A logo, then each way of having none, then the logo again.
        const char* prefixes[] = {"501", "502", "501", "503", "504"};
        for (int i = 0; i < 5; ++i)
            sheet.addGroup(i + 1, i + 1, 1, LabelSheet::label(QLatin1String(prefixes[i]) + QStringLiteral("-12345675")));
        sheet.padTo(6);
        const auto printed = walkSlots(sheet, 6);
        for (int slot = 1; slot <= 5; ++slot) {
            SCOPED_TRACE(slot);
            const std::optional<PrintedBand> bar = findBand(bandsOfSlot(printed, slot), QStringLiteral("cbAirLine"));
            ASSERT_TRUE(bar.has_value());
            const bool logo = enabled && (slot == 1 || slot == 3);
            const QMap<QString, QString> expected = logo ? QMap<QString, QString>{{"QRDBI_Airline", "picture"}}
                                                         : QMap<QString, QString>{{"QRDBT_Airline", "=AIRLINE"}};
            EXPECT_EQ(bar->shown, expected);
        }
    }
}
