#pragma once

#include "ufrmQrParent.h"

// The standard label six to an A4 page (two columns of three): the base label with the final
// destination and total pieces, and the detail boxes (HAWB number, HAWB pieces, first transfer
// point, piece number). A HAWB label shows its HAWB number large and the master AWB small.
class TfrmQrAWB_6 : public TfrmQrParent {
public:
    // Prints or previews the open print view (six-a-page order) and reports its own failures.
    static void Execute(platform::db::Query* query);

    void ApplyPageMargins() override;

    Band* cbDestination = nullptr;
    Band* cbAWBDetails = nullptr;
    TextLabel* QrlDestCaption = nullptr;
    DataText* QRDBText_Dest = nullptr;
    platform::report::Shape* QRShape5 = nullptr;
    TextLabel* QrlAWBTotalDarab = nullptr;
    DataText* QRDBText_TotalDarab = nullptr;
    TextLabel* QRL_HAWBNum = nullptr;
    DataText* QRDBText_HAWB = nullptr;
    platform::report::Shape* QRShape6 = nullptr;
    TextLabel* QRL_HAWBNoPcs = nullptr;
    DataText* QRDBText_HAWBDarab = nullptr;
    platform::report::Shape* QRShape7 = nullptr;
    TextLabel* QRL_FirstTrPoint = nullptr;
    DataText* QRDBText_TransitPoint = nullptr;
    DataText* QRDBText_LabelCount = nullptr;

protected:
    friend class TfrmQrParent;
    TfrmQrAWB_6();
    void Create(platform::db::Query* query) override;

    Length DesignLabelHeight() const override;
    void qrbHeaderBeforePrint(Band& Sender, bool& PrintBand) override;
    void cbAWBNumBeforePrint(Band& Sender, bool& PrintBand) override;
    virtual void QRDBText_HAWBPrint(DataText& Sender, QString& Value);
    virtual void QRDBText_HAWBDarabPrint(DataText& Sender, QString& Value);

    // The margins and column space from the settings of one page size (6 or 4 labels a page),
    // held to the settings dialog's ranges.
    void ApplyPageMarginsOf(int labelsPerPage);
};
