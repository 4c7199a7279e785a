#pragma once

#include "ufrmQrAWB_6.h"

// The forwarder's label six to an A4 page: the six-a-page label whose detail boxes give way to
// the departure airport and the destination as a small barcode (AWB labels) or to a remark
// (HAWB labels). A HAWB label keeps its airline bar, which shows the company logo or the owner's
// name, and its barcode area, which shows the HAWB barcode: the HAWB barcode number, the piece
// number and the piece count.
class TfrmQrAWB_Dorvik_6 : public TfrmQrAWB_6 {
public:
    // Prints or previews the open print view (six-a-page order) and reports its own failures.
    static void Execute(platform::db::Query* query);

    void ApplyPageMargins() override;

    Band* cbDorvik_Awb = nullptr;
    Band* cbDorvik_HAWBMegj = nullptr;
    Image* qrImgCegLogo = nullptr;
    TextLabel* qrlHAWB_Owner = nullptr;
    TextLabel* qrlDeparture = nullptr;
    TextLabel* qrlBUD = nullptr;
    platform::report::Shape* QRShape1 = nullptr;
    TextLabel* qrlFinalDest = nullptr;
    TQRAsBarcode* QRAsBCode_Dest = nullptr;
    DataText* QRDBText_LabelCount_Dorvik = nullptr;
    TextLabel* qrlMegjegyzes_HAWB = nullptr;
    DataText* QRDBText_LabelCount_DorvikHAWB = nullptr;

    // The text that a Code 128 B symbol holds for `text`: a character outside the set (anything
    // but codes 32 to 126) is a space, as the encoder writes it, also where Latin-1 has none.
    static QByteArray Code128BText(const QString& text);

protected:
    friend class TfrmQrParent;
    TfrmQrAWB_Dorvik_6();
    void Create(platform::db::Query* query) override;
    bool ForwarderMode() override;

    Length DesignLabelHeight() const override;
    void qrbHeaderBeforePrint(Band& Sender, bool& PrintBand) override;
    void cbAirLineBeforePrint(Band& Sender, bool& PrintBand) override;
    void cbBarCodeBeforePrint(Band& Sender, bool& PrintBand) override;
    virtual void cbDorvik_HAWBMegjBeforePrint(Band& Sender, bool& PrintBand);
    virtual void QRDBText_TotalDarabPrint(DataText& Sender, QString& Value);

    // The remark of the current row into `remark`: its free text, else the entry of the
    // forwarder's option list that it names (centred from then on), else nothing.
    void SetRemark(TextLabel& remark);
    // A piece number field in a forwarder band's bottom right corner.
    static DataText& AddLabelCount(Band& band, const char* name, const platform::report::LengthRect& place);
};
