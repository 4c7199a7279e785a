/*
 * Declares the adapter between the settings dialog and the main window, holding only a reference,
 * so the window must outlive the host; every call is forwarded to the window's fields or methods.
 */
#pragma once

#include "app/OptionsHost.h"

class TF_Main;

// The main window as the settings dialog sees it.
class MainOptionsHost final : public OptionsHost {
public:
    explicit MainOptionsHost(TF_Main& window) : window_(window) {}

    QWidget* OptionsOwner() override;
    int LabelsPerPage() const override;
    void SetLabelsPerPage(int n) override;
    QString OwnerCaption() const override;
    void SetOwnerCaption(const QString& caption) override;
    void FocusAWB() override;
    void OptionsChanged() override;

private:
    // Not owned.
    TF_Main& window_;
};
