/*
 * Builds the four-a-page standard label on top of the six-a-page one. It uses two records per
 * column, moves the waybill number, and adds a tall band under the detail boxes that holds the
 * optional-information title and the piece number; the footer then hangs below that band. After
 * the six-a-page Create has bound the query, the title text comes from its setting, and the piece
 * number moves from the detail band to the new band.
 */
#include "ufrmQrAWB_4.h"

#include "store/udmDB.h"

#include <typeinfo>

using namespace platform::report;

void TfrmQrAWB_4::Execute(platform::db::Query* query)
{
    ExecuteLayout<TfrmQrAWB_4>(query);
}

TfrmQrAWB_4::TfrmQrAWB_4()
{
    // With the base report's two columns, two rows per column give four labels a page.
    QRepLabel.setRecordsPerColumn(2);
    // The big number keeps the base position here.
    QrDBText_AWB->setLeft(Length::mm(1.6));
    QrDBText_AWB->setTop(Length::mm(1.9));

    // Chained under the detail band; the footer is moved below it further down, so that it stays
    // the last band of the label.
    cbMegjegyzes = &QRepLabel.addChildBand(QStringLiteral("cbMegjegyzes"), *cbAWBDetails, Length::px(194));
    cbMegjegyzes->setFrame(FrameSide::Left | FrameSide::Right);
    QRL_OptionalInformation = &cbMegjegyzes->add<TextLabel>(QStringLiteral("QRL_OptionalInformation"));
    QRL_OptionalInformation->setGeometry(LengthRect::mm(0.8, 0.5, 30, 4.0));
    QRL_OptionalInformation->setCaption(QStringLiteral("Optional Information"));
    QRL_OptionalInformation->setFont(QFont(QStringLiteral("Times New Roman"), 8));
    QRL_OptionalInformation->setAutoSize(true);
    QRDBText_LabelCountOn_4 = &cbMegjegyzes->add<DataText>(QStringLiteral("QRDBText_LabelCountOn_4"));
    QRDBText_LabelCountOn_4->setGeometry(LengthRect::mm(87.3, 48.4, 6.3, 2.9));
    QRDBText_LabelCountOn_4->setDataField(QStringLiteral("LABELCOUNT"));
    QRDBText_LabelCountOn_4->setFont(QFont(QStringLiteral("Arial"), 6, QFont::Bold));
    QRDBText_LabelCountOn_4->setAlignment(Qt::AlignRight);
    QRDBText_LabelCountOn_4->setTransparent(true);

    QrBFooter->setParentBand(*cbMegjegyzes);
    QrBFooter->setHeight(Length::px(16));
}

void TfrmQrAWB_4::Create(platform::db::Query* query)
{
    TfrmQrAWB_6::Create(query);
    SetOptionalInfoCaption();
}

void TfrmQrAWB_4::SetOptionalInfoCaption()
{
    QRL_OptionalInformation->setCaption(dmDB->ReadConfig(QStringLiteral("OptionalInformation"), Value(QString())).toString());
    QRDBText_LabelCount->setEnabled(false);
    QRDBText_LabelCountOn_4->setDataSet(PrintView());
}

void TfrmQrAWB_4::ApplyPageMargins()
{
    ApplyPageMarginsOf(4);
}

void TfrmQrAWB_4::qrbHeaderBeforePrint(Band& Sender, bool& PrintBand)
{
    TfrmQrAWB_6::qrbHeaderBeforePrint(Sender, PrintBand);
    // Blank labels print only the header, so this band is off for them.
    cbMegjegyzes->setEnabled(!IsBlankLabel());
    // The six-a-page step skips its own height adjustment for this class, so the adjustment runs
    // here, once, after this band's state is set.
    if (typeid(*this) == typeid(TfrmQrAWB_4))
        AdjustLabelHeight(NominalLabelHeight(), LabelSizeOfRun());
}

Length TfrmQrAWB_4::DesignLabelHeight() const
{
    // The size adjustment scales from this full design height, so the tall band must be counted in
    // it.
    return TfrmQrAWB_6::DesignLabelHeight() + cbMegjegyzes->height();
}
