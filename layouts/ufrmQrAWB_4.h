#pragma once

#include "ufrmQrAWB_6.h"

// The standard label four to an A4 page (two columns of two): the six-a-page label with a tall
// optional-information band, where the piece number prints at the foot of the label's body.
class TfrmQrAWB_4 : public TfrmQrAWB_6 {
public:
    // Prints or previews the open print view (four-a-page order) and reports its own failures.
    static void Execute(platform::db::Query* query);

    void ApplyPageMargins() override;

    Band* cbMegjegyzes = nullptr;
    TextLabel* QRL_OptionalInformation = nullptr;
    DataText* QRDBText_LabelCountOn_4 = nullptr;

protected:
    friend class TfrmQrParent;
    TfrmQrAWB_4();
    void Create(platform::db::Query* query) override;
    // The optional-information title from its setting (none without it).
    void SetOptionalInfoCaption();

    Length DesignLabelHeight() const override;
    void qrbHeaderBeforePrint(Band& Sender, bool& PrintBand) override;
};
