// The forwarder layouts' per-label decisions on the engine's page model, without paper: the
// band chains and heights by kind of label, the HAWB barcode and its caption, the company logo or
// owner's name in the airline bar (and never on an AWB label), the remark, the total pieces swap,
// the label size and page margins of each page size.
#include "LabelSheet.h"

#include "layouts/ufrmQrAWB_Dorvik_4.h"
#include "layouts/ufrmQrAWB_Dorvik_6.h"

#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using platform::report::Length;
using platform::report::Printable;

namespace {

const LabelSheet::Label awbLabel = LabelSheet::label(QStringLiteral("125-12345675"));
const LabelSheet::Label hawbLabel = LabelSheet::label(QStringLiteral("125-12345675"), QStringLiteral("HW-77/a"));

// A sheet in the forwarder mode.
struct ForwarderSheet : LabelSheet {
    ForwarderSheet() { setting(QStringLiteral("DorvikMod"), Value(1)); }
};

// Lets a test see what the total-pieces box prints.
template <typename L>
class Probed : public L {
public:
    using L::QRDBText_TotalDarabPrint;

private:
    friend class TfrmQrParent;
};

std::unique_ptr<TfrmQrAWB_Dorvik_6> layoutFor(int perPage, Query* view)
{
    if (perPage == 4)
        return TfrmQrParent::New<TfrmQrAWB_Dorvik_4>(view);
    return TfrmQrParent::New<TfrmQrAWB_Dorvik_6>(view);
}

// Records, at its band's turn on each label, what `read` says then.
class Probe : public Printable {
public:
    Probe(const Query& view, std::function<QString()> read, QMap<int, QString>& log)
        : view_(view), read_(std::move(read)), log_(log)
    {
    }
    void print(QPainter&, const QSizeF&) override { log_[view_.field(QStringLiteral("SlotIndex")).toInt() + 1] = read_(); }

private:
    const Query& view_;
    std::function<QString()> read_;
    QMap<int, QString>& log_;
};

// A probe on `band`; walk the layout once afterwards (a walk leaves its recorders behind).
void addProbe(TfrmQrParent& layout, platform::report::Band& band, std::function<QString()> read, QMap<int, QString>& log)
{
    band.add<Probe>(*layout.PrintView(), std::move(read), log);
}

QString shownIn(const std::vector<PrintedBand>& printed, int slot, const char* band, const char* printable)
{
    const std::optional<PrintedBand> b = findBand(bandsOfSlot(printed, slot), QLatin1String(band));
    if (!b)
        return QStringLiteral("(band not printed)");
    return b->shown.value(QLatin1String(printable), QStringLiteral("(not shown)"));
}

} // namespace

TEST(ForwarderWalk, EveryKindOfLabelPrintsItsChainInItsCellAtAFullLabelsHeight)
{
    struct Case {
        int perPage;
        double labelPx;
        QStringList awbChain;
        QStringList hawbChain;
        double hawbFooterPx;
    };
    const QStringList head{"qrbHeader", "cbAirLine", "cbBarCode", "cbAWBNum", "cbDestination"};
    const Case cases[] = {
        {6, 372, head + QStringList{"cbDorvik_Awb", "QrBFooter"}, head + QStringList{"cbDorvik_HAWBMegj", "QrBFooter"}, 28},
        {4, 566, head + QStringList{"cbDorvik_Awb", "cbMegjegyzes", "QrBFooter"},
         head + QStringList{"cbMegjegyzes", "QrBFooter"}, 28 + 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perPage);
        ForwarderSheet sheet;
        // The four-a-page title keeps its design text whatever the setting says.
        sheet.setting(QStringLiteral("OptionalInformation"), Value(QStringLiteral("Remarks")));
        sheet.addEveryKindOfLabel(awbLabel, hawbLabel, c.perPage);
        const auto view = sheet.printView(c.perPage);
        const auto layout = layoutFor(c.perPage, view.get());
        const auto printed = walkLayout(*layout);
        expectEveryKindInItsCell(printed, c.perPage, c.labelPx, c.awbChain, c.hawbChain);
        EXPECT_NEAR(findBand(bandsOfSlot(printed, 2), QStringLiteral("QrBFooter"))->heightPx, c.hawbFooterPx, 0.01);
        EXPECT_NEAR(findBand(bandsOfSlot(printed, 4), QStringLiteral("QrBFooter"))->heightPx, 28, 0.01);
        if (c.perPage == 4) {
            // The HAWB remark band is part of the layout though it never prints.
            QStringList names;
            for (const auto& band : layout->QRepLabel.bands())
                names << band->name();
            EXPECT_GT(names.indexOf(QStringLiteral("cbDorvik_HAWBMegj")), names.indexOf(QStringLiteral("cbMegjegyzes")));
            const QMap<QString, QString> remarkBand = findBand(bandsOfSlot(printed, 1), QStringLiteral("cbMegjegyzes"))->shown;
            EXPECT_EQ(remarkBand.value(QStringLiteral("QRL_OptionalInformation")), "Optional Information");
            EXPECT_EQ(remarkBand.value(QStringLiteral("QRDBText_LabelCountOn_4")), "=LABELCOUNT");
        }
        // The departure band: the fixed airport and the destination as a barcode.
        const QMap<QString, QString> departure = findBand(bandsOfSlot(printed, 1), QStringLiteral("cbDorvik_Awb"))->shown;
        EXPECT_EQ(departure.value(QStringLiteral("qrlBUD")), "BUD");
        EXPECT_EQ(departure.value(QStringLiteral("QRAsBCode_Dest")), "|BUD");
        EXPECT_EQ(departure.value(QStringLiteral("QRDBText_LabelCount_Dorvik")), "=LABELCOUNT");
    }
}

TEST(ForwarderWalk, AHawbBarcodeJoinsItsNumberPieceAndCountAndAwbBarcodesStayCode128C)
{
    ForwarderSheet sheet;
    sheet.setting(QStringLiteral("HAWBBarCodePrefix"), Value(QStringLiteral("HB-")));
    struct Case {
        const char* hawbBarcode;
        Value piece;
        double pieces;
        const char* barcode;  // "" for none
        const char* caption;
    };
    const Case cases[] = {
        {"12345678901234", Value(2), 5, "|1234567890123400020005", "HB-12345678901234 + 0002 + 0005 + "},
        // not cut
        {"77", Value(12345), 123456, "|7712345123456", "HB-77 + 12345 + 123456 + "},
        // an empty piece number and count
        {"88", Value(), 0, "|8800000000", "HB-88 + 0000 + 0000 + "},
        // outside Code 128 B: a space in the symbol and in the caption, which shows what it holds
        {"A\u0151\u007fZ", Value(1), 1, "|A  Z00010001", "HB-A  Z + 0001 + 0001 + "},
        // no HAWB barcode number: an empty barcode area
        {"", Value(1), 1, "", ""},
    };
    // Six a page prints the left column (slots 1, 3, 5) first; an AWB label follows each case.
    int slot = 1;
    std::vector<int> hawbSlots;
    for (const Case& c : cases) {
        auto label = hawbLabel;
        label.hawbPcs = c.pieces;
        sheet.addGroup(slot, slot, 1, label, true);
        sheet.setForwarderFields(slot, QString::fromUtf8(c.hawbBarcode));
        sheet.setPieceNumber(slot, c.piece);
        sheet.addBlank(slot + 1);
        sheet.addGroup(slot + 2, slot + 2, 1, awbLabel);
        sheet.setBarcodes({{slot + 2, LabelSheet::barcodeOf(awbLabel.awb, slot)}});
        sheet.padTo(slot + 5);
        hawbSlots.push_back(slot);
        slot += 6;  // the next page's left column
    }
    const auto view = sheet.printView(6);
    const auto layout = layoutFor(6, view.get());
    QMap<int, QString> symbols;
    addProbe(*layout, *layout->cbBarCode, [&] {
        const TQRAsBarcode& b = *layout->QrBarCode;
        return QStringLiteral("%1 at %2").arg(b.Typ() == bcCode128C ? "128C" : b.Typ() == bcCode128B ? "128B" : "other")
            .arg(b.left().px());
    }, symbols);
    const auto printed = walkLayout(*layout);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const int hawb = hawbSlots[i];
        SCOPED_TRACE(hawb);
        const QString barcode = QString::fromUtf8(c.barcode);
        EXPECT_EQ(shownIn(printed, hawb, "cbBarCode", "QrBarCode"), barcode.isEmpty() ? "(not shown)" : barcode);
        EXPECT_EQ(shownIn(printed, hawb, "cbBarCode", "QRL_BarCode"), QString::fromUtf8(c.caption));
        if (!barcode.isEmpty()) {
            EXPECT_EQ(symbols.value(hawb), "128B at 40");
        }
        // Every AWB label: its own barcode in Code 128 C at 50 px, whatever came before.
        EXPECT_EQ(shownIn(printed, hawb + 2, "cbBarCode", "QrBarCode"), QLatin1Char('|') + LabelSheet::barcodeOf(awbLabel.awb, hawb));
        EXPECT_EQ(symbols.value(hawb + 2), "128C at 50");
    }
}

TEST(ForwarderWalk, AHawbBarcodeOfEveryLengthStaysInItsBandWithItsQuietZones)
{
    // Code 128 reads only with ten modules of white on either side. Columns of 96 mm (the default
    // margins) and of 95 mm, the narrowest that a label fits.
    for (const double leftMargin : {7.0, 8.0}) {
        SCOPED_TRACE(leftMargin);
        ForwarderSheet sheet;
        sheet.setting(QStringLiteral("L6_LeftMargin"), Value(leftMargin));
        sheet.setting(QStringLiteral("L6_RightMargin"), Value(6.0));
        auto label = hawbLabel;
        label.hawbPcs = 9999;
        const QString number = QStringLiteral("X7Y8Z9W0V1U2T3");
        for (int length = 1; length <= 14; ++length) {
            sheet.addGroup(length, length, 1, label, true);
            sheet.setForwarderFields(length, number.left(length));
            sheet.setPieceNumber(length, Value(9999));
        }
        sheet.padTo(18);
        const auto view = sheet.printView(6);
        const auto layout = layoutFor(6, view.get());
        QMap<int, QString> placed;
        addProbe(*layout, *layout->cbBarCode, [&] {
            TQRAsBarcode& b = *layout->QrBarCode;
            const double quietZone = 10 * b.Modul();
            const double right = layout->cbBarCode->width().px() - b.left().px() - b.BarcodeWidth();
            return QStringLiteral("%1 %2").arg(b.left().px() >= quietZone).arg(right >= quietZone);
        }, placed);
        const auto printed = walkLayout(*layout);
        for (int length = 1; length <= 14; ++length) {
            SCOPED_TRACE(length);
            EXPECT_EQ(shownIn(printed, length, "cbBarCode", "QrBarCode"), QLatin1Char('|') + number.left(length) + QStringLiteral("99999999"));
            EXPECT_EQ(placed.value(length), "1 1");
        }
    }
}

TEST(ForwarderWalk, AHawbLabelsAirlineBarShowsTheCompanyLogoOrTheOwnerAndAnAwbLabelNeither)
{
    enum class Logo { Picture, Missing, NotAPicture, None };
    struct Case {
        bool enabled;
        Logo logo;
        const char* owner;
        QMap<QString, QString> hawbBar;
    };
    const Case cases[] = {
        {true, Logo::Picture, "ACME", {{"qrImgCegLogo", "picture"}}},
        {true, Logo::Missing, "ACME", {{"qrlHAWB_Owner", "ACME"}}},
        {true, Logo::NotAPicture, "ACME", {{"qrlHAWB_Owner", "ACME"}}},
        {false, Logo::Picture, "ACME", {{"qrlHAWB_Owner", "ACME"}}},
        {true, Logo::None, "", {{"qrlHAWB_Owner", ""}}},  // an empty black bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("logo %1, kind %2").arg(c.enabled).arg(int(c.logo)).toStdString());
        for (const int perPage : {6, 4}) {
            SCOPED_TRACE(perPage);
            ForwarderSheet sheet;
            sheet.setting(QStringLiteral("Logo_Enabled"), Value(c.enabled));
            sheet.setting(QStringLiteral("Owner"), Value(QString::fromLatin1(c.owner)));
            QString logoFile = sheet.host.filePath(QStringLiteral("company.png"));
            if (c.logo == Logo::Picture) {
                QImage(80, 8, QImage::Format_RGB32).save(logoFile);
            } else if (c.logo == Logo::NotAPicture) {
                QFile junk(logoFile);
                ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
                junk.write("not a picture");
            } else if (c.logo == Logo::None) {
                logoFile.clear();
            }
            sheet.setting(QStringLiteral("LogoFileName"), Value(logoFile));
            // Printed in the order 1, 3 (both layouts): a HAWB label, then an AWB label.
            sheet.addGroup(1, 1, 1, hawbLabel, true);
            sheet.addBlank(2);
            sheet.addGroup(2, 3, 1, awbLabel);
            sheet.padTo(perPage);
            const auto view = sheet.printView(perPage);
            const auto layout = layoutFor(perPage, view.get());
            const auto printed = walkLayout(*layout);
            const auto hawbBar = findBand(bandsOfSlot(printed, 1), QStringLiteral("cbAirLine"));
            const auto awbBar = findBand(bandsOfSlot(printed, 3), QStringLiteral("cbAirLine"));
            ASSERT_TRUE(hawbBar && awbBar);
            EXPECT_EQ(hawbBar->shown, c.hawbBar);
            EXPECT_EQ(awbBar->shown, (QMap<QString, QString>{{"QRDBT_Airline", "=AIRLINE"}}));
        }
    }
}

TEST(ForwarderWalk, TheRemarkComesFromFreeTextOrTheOptionListAndStaysCentredOnceCentred)
{
    struct Label {
        bool hawb;
        const char* remark;
        int optionId;
        const char* shown;  // in the remark band
        bool centred;
    };
    // Option 2 of the supplied list: PRIORITY / Confirmed booking.
    const Label labels[] = {
        {true, "Fragile", 2, "Fragile", false},
        {true, "", 999, "", false},  // an id that no longer exists
        {true, "", 2, "PRIORITY\r\nConfirmed booking", true},
        {true, "Keep dry", -1, "Keep dry", true},
        {false, "On the master", -1, "On the master", true},
    };
    for (const int perPage : {6, 4}) {
        SCOPED_TRACE(perPage);
        ForwarderSheet sheet;
        // The left column only, so that the labels print in slot order in both layouts.
        int slot = 1;
        for (const Label& l : labels) {
            sheet.addGroup(slot, slot, 1, l.hawb ? hawbLabel : awbLabel, l.hawb);
            sheet.setForwarderFields(slot, QString(), QString::fromLatin1(l.remark), l.optionId);
            sheet.padTo(slot + 1);
            slot += 2;
        }
        sheet.padTo(perPage * ((slot + perPage - 1) / perPage));
        const auto view = sheet.printView(perPage);
        const auto layout = layoutFor(perPage, view.get());
        const bool four = perPage == 4;
        const char* band = four ? "cbMegjegyzes" : "cbDorvik_HAWBMegj";
        auto* layout4 = dynamic_cast<TfrmQrAWB_Dorvik_4*>(layout.get());
        platform::report::TextLabel* remark = four ? layout4->qrlMegjegyzes : layout->qrlMegjegyzes_HAWB;
        QMap<int, QString> centred;
        addProbe(*layout, four ? *layout4->cbMegjegyzes : *layout->cbDorvik_HAWBMegj, [remark] {
            return remark->alignment() == Qt::AlignHCenter ? QStringLiteral("centred") : QStringLiteral("left");
        }, centred);
        const auto printed = walkLayout(*layout);
        for (int i = 0; i < int(std::size(labels)); ++i) {
            const Label& l = labels[i];
            const int at = 1 + 2 * i;
            SCOPED_TRACE(at);
            // Six a page has no remark on AWB labels; four a page on every label.
            if (!l.hawb && perPage == 6) {
                EXPECT_FALSE(findBand(bandsOfSlot(printed, at), QLatin1String(band)).has_value());
                continue;
            }
            EXPECT_EQ(shownIn(printed, at, band, four ? "qrlMegjegyzes" : "qrlMegjegyzes_HAWB"),
                      QString::fromLatin1(l.shown));
            EXPECT_EQ(centred.value(at), l.centred ? "centred" : "left");
        }
    }
}

TEST(ForwarderWalk, TheTotalPiecesBoxShowsTheHawbPiecesOnHawbLabels)
{
    ForwarderSheet sheet;
    auto hawb = hawbLabel;
    hawb.totalPcs = 40;
    hawb.hawbPcs = 7;
    auto awb = awbLabel;
    awb.totalPcs = 40;
    sheet.addGroup(1, 1, 1, hawb, true);
    sheet.addGroup(2, 2, 1, awb);
    sheet.padTo(6);
    const auto view = sheet.printView(6);
    const auto layout = TfrmQrParent::New<Probed<TfrmQrAWB_Dorvik_6>>(view.get());
    QMap<int, QString> printed;
    addProbe(*layout, *layout->cbDestination, [&] {
        QString text = layout->PrintView()->field(QStringLiteral("TOTALPCS")).toString();
        layout->QRDBText_TotalDarabPrint(*layout->QRDBText_TotalDarab, text);
        return text;
    }, printed);
    walkLayout(*layout);
    EXPECT_EQ(printed, (QMap<int, QString>{{1, "7"}, {2, "40"}}));
}

TEST(ForwarderWalk, EachPageSizeTakesItsOwnLabelSizeAndMarginSettings)
{
    struct Case {
        int perPage;
        const char* sizeKey;
        double nominal;
        const char* otherSizeKey;  // set too, and ignored
        const char* marginPrefix;
    };
    const Case cases[] = {{6, "L6_LabelSize", 98, "L4_LabelSize", "L6_"}, {4, "L4_LabelSize", 149, "L6_LabelSize", "L4_"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perPage);
        ForwarderSheet sheet;
        sheet.setting(QLatin1String(c.sizeKey), Value(c.nominal + 2));
        sheet.setting(QLatin1String(c.otherSizeKey), Value(50.0));
        sheet.setting(QLatin1String(c.marginPrefix) + QStringLiteral("TopMargin"), Value(9.0));
        sheet.setting(QLatin1String(c.marginPrefix) + QStringLiteral("LeftMargin"), Value(11.0));
        sheet.addGroup(1, 1, 1, awbLabel);
        sheet.addGroup(2, 2, 1, hawbLabel, true);
        sheet.padTo(c.perPage);
        const auto view = sheet.printView(c.perPage);
        const auto layout = layoutFor(c.perPage, view.get());
        const auto printed = walkLayout(*layout);
        const double designPx = c.perPage == 4 ? 566 : 372;
        for (const int slot : {1, 2, 3}) {
            SCOPED_TRACE(slot);
            const auto bands = bandsOfSlot(printed, slot);
            EXPECT_NEAR(labelHeightPx(bands), designPx + Length::mm(2).px(), 0.01);
        }
        EXPECT_NEAR(bandsOfSlot(printed, 1).front().at.y(), Length::mm(9).px(), 0.01);
        EXPECT_NEAR(bandsOfSlot(printed, 1).front().at.x(), Length::mm(11).px(), 0.01);
    }
}
