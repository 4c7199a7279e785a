/*
 * Builds the forwarder's six-a-page label on the standard six-a-page label. The detail band is
 * disabled, and two forwarder bands are chained below it: a departure band with the destination as
 * a small Code 128 B barcode for AWB labels, and a remark band for HAWB labels; the footer moves
 * under them. The airline bar gains a company logo and an owner-name strip for HAWB labels. For
 * each label, the header step picks the forwarder band, the airline step picks the logo, owner
 * name or airline, and the barcode step builds the HAWB barcode from the HAWB barcode number,
 * piece number and piece count.
 */
#include "ufrmQrAWB_Dorvik_6.h"

#include "platform/db/FieldRead.h"
#include "store/StrUtils.h"
#include "store/udmDB.h"

#include <QFileInfo>
#include <typeinfo>

using namespace platform::report;
using platform::db::asInteger;

namespace {

// Captions start 10 mm by 4 mm and grow to fit their text through auto size.
TextLabel& addCaption(Band& band, const char* name, const char* text, double leftMm, double topMm, QFont font)
{
    auto& caption = band.add<TextLabel>(QString::fromLatin1(name));
    caption.setGeometry(LengthRect::mm(leftMm, topMm, 10, 4));
    caption.setCaption(QString::fromLatin1(text));
    caption.setFont(font);
    caption.setAutoSize(true);
    return caption;
}

} // namespace

void TfrmQrAWB_Dorvik_6::Execute(platform::db::Query* query)
{
    ExecuteLayout<TfrmQrAWB_Dorvik_6>(query);
}

// Shared by both forwarder layouts, so that every piece number in their bands looks the same.
DataText& TfrmQrAWB_Dorvik_6::AddLabelCount(Band& band, const char* name, const LengthRect& place)
{
    auto& count = band.add<DataText>(QString::fromLatin1(name));
    count.setGeometry(place);
    count.setDataField(QStringLiteral("LABELCOUNT"));
    count.setFont(QFont(QStringLiteral("Arial"), 6, QFont::Bold));
    count.setAlignment(Qt::AlignRight);
    count.setTransparent(true);
    return count;
}

TfrmQrAWB_Dorvik_6::TfrmQrAWB_Dorvik_6()
{
    // Its height goes to the forwarder bands, which take its place in the chain.
    cbAWBDetails->setEnabled(false);

    // Before the airline's own printables, which print over them.
    qrImgCegLogo = &cbAirLine->insert<Image>(0, QStringLiteral("qrImgCegLogo"));
    // Both start disabled; cbAirLineBeforePrint turns on at most one of them, and only on HAWB
    // labels.
    qrImgCegLogo->setGeometry(LengthRect::mm(0, 0, 96.0, 9.5));
    qrImgCegLogo->setStretch(true);
    qrImgCegLogo->setEnabled(false);
    qrlHAWB_Owner = &cbAirLine->insert<TextLabel>(1, QStringLiteral("qrlHAWB_Owner"));
    qrlHAWB_Owner->setGeometry(LengthRect::mm(0, 0, 95.2, 9.5));
    qrlHAWB_Owner->setFont(QFont(QStringLiteral("Arial"), 20));
    qrlHAWB_Owner->setFontColor(Qt::white);
    qrlHAWB_Owner->setColor(Qt::black);
    qrlHAWB_Owner->setAlignment(Qt::AlignHCenter);
    qrlHAWB_Owner->setWordWrap(true);
    qrlHAWB_Owner->setEnabled(false);

    // Routed so that a HAWB label's total-pieces box shows its HAWB piece count.
    QRDBText_TotalDarab->setOnPrint([this](DataText& t, QString& v) { QRDBText_TotalDarabPrint(t, v); });

    // Chained under the disabled detail band, so that its place in the chain stays below the
    // destination band.
    cbDorvik_Awb = &QRepLabel.addChildBand(QStringLiteral("cbDorvik_Awb"), *cbAWBDetails, Length::px(53));
    cbDorvik_Awb->setFrame(FrameSide::Top | FrameSide::Left | FrameSide::Right);
    qrlDeparture = &addCaption(*cbDorvik_Awb, "qrlDeparture", "Departure", 0.5, 0.5, QFont(QStringLiteral("Arial"), 8));
    qrlBUD = &addCaption(*cbDorvik_Awb, "qrlBUD", "BUD", 18.0, 5.3, QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    QRShape1 = &cbDorvik_Awb->add<Shape>(QStringLiteral("QRShape1"), Shape::Kind::VerticalLine);
    QRShape1->setGeometry(LengthRect::mm(46.6, 0, 1.6, 14.0));
    qrlFinalDest = &addCaption(*cbDorvik_Awb, "qrlFinalDest", "Final destination", 48.9, 0.5,
                               QFont(QStringLiteral("Arial"), 8));
    QRAsBCode_Dest = &cbDorvik_Awb->add<TQRAsBarcode>(QStringLiteral("QRAsBCode_Dest"));
    QRAsBCode_Dest->beginLoading();
    QRAsBCode_Dest->setLeft(Length::mm(61.9));
    QRAsBCode_Dest->setTop(Length::mm(5.3));
    QRAsBCode_Dest->SetTyp(bcCode128B);
    QRAsBCode_Dest->SetModul(1);
    QRAsBCode_Dest->SetRatio(2.0);
    QRAsBCode_Dest->loaded();
    QRDBText_LabelCount_Dorvik = &AddLabelCount(*cbDorvik_Awb, "QRDBText_LabelCount_Dorvik",
                                                LengthRect::mm(87.3, 10.6, 6.3, 2.9));

    // Chained under the departure band; the header step lets at most one of the two forwarder
    // bands print on a label.
    cbDorvik_HAWBMegj = &QRepLabel.addChildBand(QStringLiteral("cbDorvik_HAWBMegj"), *cbDorvik_Awb, Length::px(53));
    cbDorvik_HAWBMegj->setFrame(FrameSide::Top | FrameSide::Left | FrameSide::Right);
    qrlMegjegyzes_HAWB = &cbDorvik_HAWBMegj->add<TextLabel>(QStringLiteral("qrlMegjegyzes_HAWB"));
    qrlMegjegyzes_HAWB->setGeometry(LengthRect::mm(0.3, 3.7, 93.1, 8.7));
    qrlMegjegyzes_HAWB->setFont(QFont(QStringLiteral("Arial"), 10));
    qrlMegjegyzes_HAWB->setWordWrap(true);
    QRDBText_LabelCount_DorvikHAWB = &AddLabelCount(*cbDorvik_HAWBMegj, "QRDBText_LabelCount_DorvikHAWB",
                                                    LengthRect::mm(87.3, 10.6, 6.3, 2.9));

    QrBFooter->setParentBand(*cbDorvik_HAWBMegj);

    cbDorvik_HAWBMegj->setBeforePrint([this](Band& b, bool& p) { cbDorvik_HAWBMegjBeforePrint(b, p); });
}

void TfrmQrAWB_Dorvik_6::Create(platform::db::Query* query)
{
    TfrmQrAWB_6::Create(query);
    // The six-a-page Create binds the standard fields only; both forwarder piece numbers also need
    // the query.
    QRDBText_LabelCount_Dorvik->setDataSet(query);
    QRDBText_LabelCount_DorvikHAWB->setDataSet(query);
}

void TfrmQrAWB_Dorvik_6::ApplyPageMargins()
{
    ApplyPageMarginsOf(6);
}

bool TfrmQrAWB_Dorvik_6::ForwarderMode()
{
    // The mode is on only when the DorvikMod setting is; otherwise HAWB labels fold the airline
    // band as the standard layouts do.
    return DorvikMod();
}

QByteArray TfrmQrAWB_Dorvik_6::Code128BText(const QString& text)
{
    // Filled with spaces first, so that every position outside codes 32 to 126 stays a space, one
    // byte per UTF-16 unit. Example: Zürich gives Z rich, and a character outside the basic plane
    // gives two spaces.
    QByteArray bytes(text.size(), ' ');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 32 && c <= 126)
            bytes[i] = char(c);
    }
    return bytes;
}

void TfrmQrAWB_Dorvik_6::qrbHeaderBeforePrint(Band& Sender, bool& PrintBand)
{
    TfrmQrAWB_6::qrbHeaderBeforePrint(Sender, PrintBand);
    // The one symbol object serves every label of the run, so its text is set again from the
    // current row's DESTINAT.
    QRAsBCode_Dest->SetText(Code128BText(FieldText(QStringLiteral("DESTINAT"))));
    QRAsBCode_Dest->SetRatio(2.0);
    QRAsBCode_Dest->SetBarcodeHeight(30);
    QRAsBCode_Dest->SetBarcodeWidth(80);
    // The six-a-page step turns the detail band on for non-blank labels; it is switched off again
    // here.
    cbAWBDetails->setEnabled(false);
    cbAirLine->setEnabled(!IsBlankLabel());
    const bool master = IsMasterLabel();
    // Example: a non-blank AWB label prints the departure band, a non-blank HAWB label prints the
    // remark band, and a blank label prints neither.
    cbDorvik_Awb->setEnabled(master && !IsBlankLabel());
    cbDorvik_HAWBMegj->setEnabled(!master && !IsBlankLabel());
    if (typeid(*this) == typeid(TfrmQrAWB_Dorvik_6))
        AdjustLabelHeight(NominalLabelHeight(), LabelSizeOfRun());
}

Length TfrmQrAWB_Dorvik_6::DesignLabelHeight() const
{
    // One of the forwarder bands takes the place of the detail boxes.
    return TfrmQrAWB_6::DesignLabelHeight() - cbAWBDetails->height() + cbDorvik_Awb->height();
}

void TfrmQrAWB_Dorvik_6::cbAirLineBeforePrint(Band& Sender, bool& PrintBand)
{
    TfrmQrAWB_6::cbAirLineBeforePrint(Sender, PrintBand);
    // The owner strip follows the bar's width, as the base step does for the airline fields.
    qrlHAWB_Owner->setWidth(cbAirLine->width());
    if (IsBlankLabel())
        return;
    if (IsMasterLabel()) {
        // The airline's logo or name would cover them, but a logo with transparent parts or a
        // text that does not fill the bar would let another shipper's name through.
        qrImgCegLogo->setEnabled(false);
        qrlHAWB_Owner->setEnabled(false);
        return;
    }
    // On a HAWB label, the airline's own picture and name give way to the company logo or the
    // owner's name.
    QRDBT_Airline->setEnabled(false);
    QRDBI_Airline->setEnabled(false);
    const QString logoFile = dmDB->ReadConfig(QStringLiteral("LogoFileName"), Value(QString())).toString();
    bool logo = false;
    // A logo needs the Logo_Enabled setting on, a non-empty file name and an existing file.
    // Example: with the setting off, the Owner setting's text prints.
    if (dmDB->ReadConfig(QStringLiteral("Logo_Enabled"), Value(false)).toBool() && !logoFile.isEmpty()
        && QFileInfo::exists(logoFile)) {
        // A file that is not a picture prints the owner's name, as a missing one does.
        logo = qrImgCegLogo->loadFromFile(logoFile);
    }
    qrImgCegLogo->setEnabled(logo);
    qrlHAWB_Owner->setEnabled(!logo);
    if (!logo)
        qrlHAWB_Owner->setCaption(dmDB->ReadConfig(QStringLiteral("Owner"), Value(QString())).toString());
}

void TfrmQrAWB_Dorvik_6::cbBarCodeBeforePrint(Band& Sender, bool& PrintBand)
{
    const bool master = IsMasterLabel();
    // The base step switches the symbol to Code 128 C before it sets the AWB label's digits; a
    // HAWB barcode text of an earlier label with letters in it would fail that switch.
    if (master)
        QrBarCode->SetText(QByteArray());
    TfrmQrAWB_6::cbBarCodeBeforePrint(Sender, PrintBand);
    if (master)
        return;
    // Cleared first, so that a HAWB label without a barcode keeps nothing from the label before
    // it.
    qrImg->setEnabled(false);
    QrBarCode->SetText(QByteArray());
    QRL_BarCode->setCaption(QString());
    const QString h = FieldText(QStringLiteral("HAWBBarcode"));
    // An empty print view also counts as a label without a barcode.
    const bool hasBarcode = PrintView()->recordCount() > 0 && !h.isEmpty();
    // An empty Code 128 text still draws its start, check and stop characters: a HAWB label
    // without a HAWB barcode number keeps its barcode area empty instead.
    QrBarCode->setEnabled(hasBarcode);
    if (!hasBarcode)
        return;
    // Both counts are padded on the left with zeros to four characters. Example: piece 3 of 12
    // with HAWB barcode number H1 encodes H100030012.
    const QString c = PadLeft(FieldText(QStringLiteral("LABELCOUNT")), QLatin1Char('0'), 4);
    const QString p = PadLeft(FieldText(QStringLiteral("HAWBPCS")), QLatin1Char('0'), 4);
    const QString plus = QStringLiteral(" + ");
    QrBarCode->SetTyp(bcCode128B);
    QrBarCode->SetText(Code128BText(h + c + p));
    // The caption shows the number as the symbol holds it: a character that Code 128 B cannot
    // carry is a space in both.
    const QString caption = dmDB->ReadConfig(QStringLiteral("HAWBBarCodePrefix"), Value(QString())).toString()
                            + QString::fromLatin1(Code128BText(h)) + plus + c + plus + p + plus;
    QrBarCode->SetRatio(2.0);
    // A 350 px symbol 40 px from the band's left edge; KeepBarcodeInBand shrinks the module or
    // centres the symbol when this leaves no room for the quiet zones.
    QrBarCode->setLeft(Length::px(40));
    QrBarCode->SetBarcodeWidth(350);
    QrBarCode->setWidth(Length::px(350));
    KeepBarcodeInBand(Length::px(40));
    QRL_BarCode->setCaption(caption);
}

void TfrmQrAWB_Dorvik_6::cbDorvik_HAWBMegjBeforePrint(Band&, bool&)
{
    SetRemark(*qrlMegjegyzes_HAWB);
}

void TfrmQrAWB_Dorvik_6::SetRemark(TextLabel& remark)
{
    // Cleared first, so that a row with neither a free text nor a list entry prints no remark from
    // an earlier label.
    remark.setCaption(QString());
    const QString freeText = FieldText(QStringLiteral("Megjegyzes"));
    if (!freeText.isEmpty()) {
        remark.setCaption(freeText);
        return;
    }
    // The entry is the one of type DORVIK_OPTINFO, compared without regard to case, whose number
    // is the row's ComboOptInfo; its two parts print on two lines.
    const auto entry = dmDB->OpenQuery(
        QStringLiteral("select ClMegNev, ClMegNev_SecondPart from ComboLists where upper(ClType)=upper(:tipus) and ClAzon=:azon"),
        {Value(QStringLiteral("DORVIK_OPTINFO")), Value(asInteger(PrintView()->field(QStringLiteral("ComboOptInfo"))))});
    if (entry->eof())
        return;
    // It stays centred for the labels that follow, free texts included.
    remark.setAlignment(Qt::AlignHCenter);
    remark.setCaption(entry->field(QStringLiteral("ClMegNev")).toString() + QStringLiteral("\r\n")
                      + entry->field(QStringLiteral("ClMegNev_SecondPart")).toString());
}

void TfrmQrAWB_Dorvik_6::QRDBText_TotalDarabPrint(DataText&, QString& Value)
{
    // AWB labels keep the TOTALPCS value that the field read; HAWB labels show HAWBPCS instead.
    if (!IsMasterLabel())
        Value = FieldText(QStringLiteral("HAWBPCS"));
}
