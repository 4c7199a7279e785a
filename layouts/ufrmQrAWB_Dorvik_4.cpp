/*
 * Builds the forwarder's four-a-page label on the six-a-page forwarder label. It uses two rows per
 * column and inserts a tall remark band after the departure band, ahead of the HAWB remark band,
 * with the footer moved below it. The band holds the optional-information title, a word-wrapped
 * remark that SetRemark fills for each label, and a piece number that replaces the detail band's.
 * The header step turns the remark band on for every non-blank label and keeps the departure band
 * off on HAWB labels.
 */
#include "ufrmQrAWB_Dorvik_4.h"

#include <typeinfo>

using namespace platform::report;

void TfrmQrAWB_Dorvik_4::Execute(platform::db::Query* query)
{
    ExecuteLayout<TfrmQrAWB_Dorvik_4>(query);
}

TfrmQrAWB_Dorvik_4::TfrmQrAWB_Dorvik_4()
{
    QRepLabel.setRecordsPerColumn(2);

    // Listed before the HAWB remark band, so that it is the departure band's child in the chain.
    cbMegjegyzes = &QRepLabel.insertChildBand(QStringLiteral("cbMegjegyzes"), *cbDorvik_Awb, Length::px(194),
                                              *cbDorvik_HAWBMegj);
    cbMegjegyzes->setFrame(FrameSide::Top | FrameSide::Left | FrameSide::Right);
    QRL_OptionalInformation = &cbMegjegyzes->add<TextLabel>(QStringLiteral("QRL_OptionalInformation"));
    QRL_OptionalInformation->setGeometry(LengthRect::mm(0.8, 0.5, 30, 4.0));
    QRL_OptionalInformation->setCaption(QStringLiteral("Optional Information"));
    QRL_OptionalInformation->setFont(QFont(QStringLiteral("Times New Roman"), 8));
    QRL_OptionalInformation->setAutoSize(true);
    qrlMegjegyzes = &cbMegjegyzes->add<TextLabel>(QStringLiteral("qrlMegjegyzes"));
    qrlMegjegyzes->setGeometry(LengthRect::mm(0.3, 6.1, 92.6, 40.7));
    qrlMegjegyzes->setFont(QFont(QStringLiteral("Arial"), 10));
    qrlMegjegyzes->setWordWrap(true);
    // Printed in place of the detail band's piece number, which Create disables.
    QRDBText_LabelCountOn_4 = &AddLabelCount(*cbMegjegyzes, "QRDBText_LabelCountOn_4", LengthRect::mm(87.3, 48.4, 6.3, 2.9));

    // The footer now closes the chain under the remark band.
    QrBFooter->setParentBand(*cbMegjegyzes);

    // The remark is filled for each label just before this band prints, from the current row.
    cbMegjegyzes->setBeforePrint([this](Band& b, bool& p) { cbMegjegyzesBeforePrint(b, p); });
}

void TfrmQrAWB_Dorvik_4::Create(platform::db::Query* query)
{
    TfrmQrAWB_Dorvik_6::Create(query);
    // The title keeps its design text: the forwarder's label does not read its setting.
    QRDBText_LabelCount->setEnabled(false);
    QRDBText_LabelCountOn_4->setDataSet(query);
}

void TfrmQrAWB_Dorvik_4::ApplyPageMargins()
{
    ApplyPageMarginsOf(4);
}

void TfrmQrAWB_Dorvik_4::qrbHeaderBeforePrint(Band& Sender, bool& PrintBand)
{
    TfrmQrAWB_Dorvik_6::qrbHeaderBeforePrint(Sender, PrintBand);
    // Unlike the six-a-page HAWB remark band, this band prints on AWB and HAWB labels alike.
    cbMegjegyzes->setEnabled(!IsBlankLabel());
    cbAirLine->setEnabled(!IsBlankLabel());
    const bool master = IsMasterLabel();
    if (!master)
        cbDorvik_Awb->setEnabled(false);
    // The footer takes the departure band's height so that the label keeps its design height
    // before the size adjustment. Example: the 28 px footer becomes 28 + 53 = 81 px.
    if (!IsBlankLabel() && !master)
        // A HAWB label prints neither the departure band nor the HAWB remark band.
        QrBFooter->setHeight(QrBFooter->height() + cbDorvik_Awb->height());
    if (typeid(*this) == typeid(TfrmQrAWB_Dorvik_4))
        AdjustLabelHeight(NominalLabelHeight(), LabelSizeOfRun());
}

Length TfrmQrAWB_Dorvik_4::DesignLabelHeight() const
{
    // The forwarder design height plus the remark band, so that the size adjustment scales from
    // the full label.
    return TfrmQrAWB_Dorvik_6::DesignLabelHeight() + cbMegjegyzes->height();
}

void TfrmQrAWB_Dorvik_4::cbMegjegyzesBeforePrint(Band&, bool&)
{
    SetRemark(*qrlMegjegyzes);
}
