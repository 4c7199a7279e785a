#pragma once

#include "app/Main.h"

class QComboBox;
class QPushButton;

// The operator window of the Ombrel edition: the plain main window with three more entry values
// per label, stored in the label and recent-entry rows and printed by the forwarder layouts: a
// free optional-information text (edited in TfrmGetMemo), a choice from the forwarder's option
// list and the HAWB barcode text. The edition's settings decide how they are entered; the
// window applies them when it is created and again whenever the settings dialog has saved.
class TF_Main_Ombrel : public TF_Main {
    Q_OBJECT
public:
    // Needs an open dmDB: the settings and the option list are read here, and a failure to read
    // them leaves the constructor.
    explicit TF_Main_Ombrel(QWidget* parent = nullptr);

    void SetOmbrelFields(const QString& Megjegyzes, const QString& HAWBBarcode, int ComboOptInfo) override;
    void EnableOmbrelFields(bool Enabled) override;
    void StoreOmbrelFields(platform::db::Query& DataSet) override;
    // Returns once the settings are applied; a failing list reaches the settings dialog.
    void OptionsChanged() override;

    // Applies the edition's settings to the three controls and fills the option list.
    void LoadOmbrelOptions();
    // Stores and shows the optional text (the whole of it: the label's width cuts the rest).
    void SetOptText(const QString& Text);

    QLabel* labMegjegyzesCaption = nullptr;
    QLabel* labMegjegyzesRovid = nullptr;  // short display of the optional text
    QPushButton* btnEditMegjegyzes = nullptr;
    QComboBox* cBoxOptInfo = nullptr;
    QLabel* labHAWBBarCode_Prefix = nullptr;
    TAEdit* eHAWBBArcode = nullptr;

    QString OptText;  // the optional-information text of the entry

public slots:
    // Settles which kind of optional information the entry keeps, then stores it.
    void B_AddClick() override;
    void btnEditMegjegyzesClick();

private:
    void CreateOmbrelControls();
    // No list entry selected.
    void DropListChoice();
};
