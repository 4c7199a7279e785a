#pragma once

#include "ufrmQrAWB_Dorvik_6.h"

// The forwarder's label four to an A4 page (two columns of two): the six-a-page forwarder label
// with a tall remark band on every label, AWB and HAWB alike, where the piece number prints at
// the foot of the label's body. The HAWB remark band of the six-a-page label stays in the band
// list but never prints: the remark band comes first among the children of the departure band.
class TfrmQrAWB_Dorvik_4 : public TfrmQrAWB_Dorvik_6 {
public:
    // Prints or previews the open print view (four-a-page order) and reports its own failures.
    static void Execute(platform::db::Query* query);

    void ApplyPageMargins() override;

    Band* cbMegjegyzes = nullptr;
    TextLabel* QRL_OptionalInformation = nullptr;
    TextLabel* qrlMegjegyzes = nullptr;
    DataText* QRDBText_LabelCountOn_4 = nullptr;

protected:
    friend class TfrmQrParent;
    TfrmQrAWB_Dorvik_4();
    void Create(platform::db::Query* query) override;

    Length DesignLabelHeight() const override;
    void qrbHeaderBeforePrint(Band& Sender, bool& PrintBand) override;
    virtual void cbMegjegyzesBeforePrint(Band& Sender, bool& PrintBand);
};
