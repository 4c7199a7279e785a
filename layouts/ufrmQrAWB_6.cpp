/*
 * Builds the six-a-page standard label by chaining two framed bands under the base label's
 * waybill-number band: one with the final destination and total pieces, and one with the detail
 * boxes. The footer is then moved under the detail band. Helpers in the anonymous namespace give
 * the titles, data fields and divider lines a shared look. Create binds every added data field to
 * the query after the base binding. The band hooks set the box titles from settings, and on a HAWB
 * label they swap which waybill the large number and the small box show. Margins come from the
 * page settings of the label count.
 */
#include "ufrmQrAWB_6.h"

#include "PageSettings.h"

#include "store/udmDB.h"

#include <typeinfo>

using namespace platform::report;

namespace {

// The box titles: transparent Times New Roman 8 pt, left-aligned, at the top of their box.
TextLabel& addTitle(Band& band, const char* name, const char* text, const LengthRect& place)
{
    auto& title = band.add<TextLabel>(QString::fromLatin1(name));
    title.setGeometry(place);
    title.setCaption(QString::fromLatin1(text));
    title.setFont(QFont(QStringLiteral("Times New Roman"), 8));
    title.setTransparent(true);
    return title;
}

// Data fields are bold and transparent; each caller picks the font family, size and alignment.
DataText& addField(Band& band, const char* name, const char* field, const LengthRect& place, const char* family,
                   int points, Qt::Alignment alignment)
{
    auto& text = band.add<DataText>(QString::fromLatin1(name));
    text.setGeometry(place);
    text.setDataField(QString::fromLatin1(field));
    text.setFont(QFont(QString::fromLatin1(family), points, QFont::Bold));
    text.setAlignment(alignment);
    text.setTransparent(true);
    return text;
}

Shape& addLine(Band& band, const char* name, const LengthRect& place)
{
    // A vertical divider between two boxes of one band; its left edge places the split.
    auto& line = band.add<Shape>(QString::fromLatin1(name), Shape::Kind::VerticalLine);
    line.setGeometry(place);
    return line;
}

} // namespace

void TfrmQrAWB_6::Execute(platform::db::Query* query)
{
    ExecuteLayout<TfrmQrAWB_6>(query);
}

TfrmQrAWB_6::TfrmQrAWB_6()
{
    // Three rows in the base's two columns make six labels a page.
    QRepLabel.setRecordsPerColumn(3);
    QrDBText_AWB->setLeft(Length::mm(0.8));
    QrDBText_AWB->setTop(Length::mm(1.6));

    // Chained under the waybill-number band; the detail band below is chained under this one,
    // which sets the order in which they print.
    cbDestination = &QRepLabel.addChildBand(QStringLiteral("cbDestination"), *cbAWBNum, Length::px(59));
    cbDestination->setFrame(FrameSide::Bottom | FrameSide::Left | FrameSide::Right);
    QrlDestCaption = &addTitle(*cbDestination, "QrlDestCaption", "Final Destination", LengthRect::mm(0.5, 0.3, 46.6, 4.5));
    QRDBText_Dest = &addField(*cbDestination, "QRDBText_Dest", "DESTINAT", LengthRect::mm(0.8, 2.6, 46.3, 15.1), "Arial", 34,
                              Qt::AlignHCenter);
    QRShape5 = &addLine(*cbDestination, "QRShape5", LengthRect::mm(46.6, 0, 1.6, 15.6));
    QrlAWBTotalDarab = &addTitle(*cbDestination, "QrlAWBTotalDarab", "Total Number of Pcs",
                                 LengthRect::mm(48.7, 0.3, 44.7, 4.5));
    QrlAWBTotalDarab->setTransparent(false);
    QRDBText_TotalDarab = &addField(*cbDestination, "QRDBText_TotalDarab", "TOTALPCS",
                                    LengthRect::mm(47.6, 2.6, 44.2, 15.1), "Arial", 34, Qt::AlignRight);

    cbAWBDetails = &QRepLabel.addChildBand(QStringLiteral("cbAWBDetails"), *cbDestination, Length::px(53));
    cbAWBDetails->setFrame(AllFrameSides);
    QRL_HAWBNum = &addTitle(*cbAWBDetails, "QRL_HAWBNum", "HAWB No.", LengthRect::mm(0.5, 0.3, 38.1, 4.0));
    QRDBText_HAWB = &addField(*cbAWBDetails, "QRDBText_HAWB", "HAWB", LengthRect::mm(0.8, 5.8, 36.8, 5.0), "Courier New", 10,
                              Qt::AlignHCenter);
    QRShape6 = &addLine(*cbAWBDetails, "QRShape6", LengthRect::mm(37.6, 0, 1.6, 14.0));
    QRL_HAWBNoPcs = &addTitle(*cbAWBDetails, "QRL_HAWBNoPcs", "HAWB Pieces", LengthRect::mm(39.2, 0.3, 20.6, 4.0));
    QRDBText_HAWBDarab = &addField(*cbAWBDetails, "QRDBText_HAWBDarab", "HAWBPCS", LengthRect::mm(40.0, 5.8, 18.0, 5.0),
                                   "Courier New", 10, Qt::AlignRight);
    QRShape7 = &addLine(*cbAWBDetails, "QRShape7", LengthRect::mm(58.7, 0, 1.6, 14.0));
    QRL_FirstTrPoint = &addTitle(*cbAWBDetails, "QRL_FirstTrPoint", "First Transfer Point",
                                 LengthRect::mm(60.3, 0.3, 33.9, 4.0));
    QRDBText_TransitPoint = &addField(*cbAWBDetails, "QRDBText_TransitPoint", "FTRANSPNT",
                                      LengthRect::mm(60.1, 2.4, 33.9, 10.1), "Arial", 24, Qt::AlignHCenter);
    // The piece number in the detail band's bottom right corner; the four-a-page layouts disable
    // it and print their own.
    QRDBText_LabelCount = &addField(*cbAWBDetails, "QRDBText_LabelCount", "LABELCOUNT",
                                    LengthRect::mm(87.3, 10.6, 6.3, 2.9), "Arial", 6, Qt::AlignRight);

    // Without this the footer would stay hung from the waybill-number band instead of closing the
    // new chain.
    QrBFooter->setParentBand(*cbAWBDetails);

    // Routed through virtual members so that a subclass can change what these fields print.
    QRDBText_HAWB->setOnPrint([this](DataText& t, QString& v) { QRDBText_HAWBPrint(t, v); });
    QRDBText_HAWBDarab->setOnPrint([this](DataText& t, QString& v) { QRDBText_HAWBDarabPrint(t, v); });
}

void TfrmQrAWB_6::Create(platform::db::Query* query)
{
    TfrmQrParent::Create(query);
    // The base Create binds only the report, the waybill number and the airline name; these fields
    // are bound to the same query here.
    for (DataText* text : {QRDBText_Dest, QRDBText_TotalDarab, QRDBText_HAWBDarab, QRDBText_TransitPoint, QrDBText_AWB,
                           QRDBText_HAWB, QRDBText_LabelCount})
        text->setDataSet(query);
}

void TfrmQrAWB_6::ApplyPageMargins()
{
    ApplyPageMarginsOf(6);
}

void TfrmQrAWB_6::ApplyPageMarginsOf(int labelsPerPage)
{
    using namespace page_settings;
    // A missing key takes the settings dialog's default.
    const auto setting = [&](Field field) {
        // Each field's stored value is read under the key for this page size and field, and held
        // to its range by Held. Where Held gives no value, the dialog's default for that page size
        // is used, in millimetres.
        const std::optional<double> held = Held(dmDB->ReadConfig(KeyOf(labelsPerPage, field), Value()), labelsPerPage, field);
        return Length::mm(held.value_or(DialogDefaultOf(labelsPerPage, field)));
    };
    // These are only the requested values: FitLabelsOnSheet may still change the side margins and
    // the column space before the run prints.
    QRepLabel.setTopMargin(setting(TopMargin));
    QRepLabel.setBottomMargin(setting(BottomMargin));
    QRepLabel.setLeftMargin(setting(LeftMargin));
    QRepLabel.setRightMargin(setting(RightMargin));
    QRepLabel.setColumnSpace(setting(ColumnSpace));
}

void TfrmQrAWB_6::qrbHeaderBeforePrint(Band& Sender, bool& PrintBand)
{
    TfrmQrParent::qrbHeaderBeforePrint(Sender, PrintBand);
    // A blank label prints only the header, which the base step stretches to a whole label.
    cbDestination->setEnabled(!IsBlankLabel());
    cbAWBDetails->setEnabled(!IsBlankLabel());
    // Only the exact class adjusts here; a subclass adjusts in its own step, after its bands are
    // set, so the adjustment runs once.
    if (typeid(*this) == typeid(TfrmQrAWB_6))
        AdjustLabelHeight(NominalLabelHeight(), LabelSizeOfRun());
    // An AWB label takes only the HAWB box title from settings; a HAWB label takes all five, with
    // the small box titled from MAWBCaption because it then shows the master waybill.
    if (IsMasterLabel()) {
        SetCaptionFromSetting(*QRL_HAWBNum, QStringLiteral("HAWBNum"));
    } else {
        SetCaptionFromSetting(*QRL_HAWBNum, QStringLiteral("MAWBCaption"));
        SetCaptionFromSetting(*QrlAWBTotalDarab, QStringLiteral("AWBNoPcs"));
        SetCaptionFromSetting(*QRL_FirstTrPoint, QStringLiteral("FirstTrPoint"));
        SetCaptionFromSetting(*QRL_HAWBNoPcs, QStringLiteral("HAWBNoPcs"));
        SetCaptionFromSetting(*QrlDestCaption, QStringLiteral("Destination"));
    }
}

Length TfrmQrAWB_6::DesignLabelHeight() const
{
    // The base design height plus both bands; subclasses add to this or replace a band in it.
    return TfrmQrParent::DesignLabelHeight() + cbDestination->height() + cbAWBDetails->height();
}

void TfrmQrAWB_6::cbAWBNumBeforePrint(Band& Sender, bool& PrintBand)
{
    TfrmQrParent::cbAWBNumBeforePrint(Sender, PrintBand);
    // The big number shows the label's own waybill, the small box the other one.
    const bool master = IsMasterLabel();
    QrDBText_AWB->setDataField(master ? QStringLiteral("AWB") : QStringLiteral("HAWB"));
    QRDBText_HAWB->setDataField(master ? QStringLiteral("HAWB") : QStringLiteral("AWB"));
}

void TfrmQrAWB_6::QRDBText_HAWBPrint(DataText& Sender, QString& Value)
{
    // Reads whichever field cbAWBNumBeforePrint set on the current label, AWB or HAWB.
    Value = FieldText(Sender.dataField());
}

void TfrmQrAWB_6::QRDBText_HAWBDarabPrint(DataText&, QString& Value)
{
    // Only the exact text 0 is hidden: a HAWB piece count of 0 prints an empty box, while 00 or 5
    // print as they are.
    if (Value == QLatin1String("0"))
        Value.clear();
}
