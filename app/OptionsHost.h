#pragma once

#include <QString>

class QWidget;

// What the settings dialog needs of the main window: its labels per page, its owner line, the
// focus of its AWB field and the news that the settings were saved. The main window implements
// it and hands itself to TF_Options::Execute, so that the dialog depends on this interface only.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    // The window the dialog stands over, centred; nullptr for none.
    virtual QWidget* OptionsOwner() = 0;
    // The labels per page the sheet shows now (4 or 6).
    virtual int LabelsPerPage() const = 0;
    // Changes the sheet to n labels per page.
    virtual void SetLabelsPerPage(int n) = 0;
    // The caption of the owner line.
    virtual QString OwnerCaption() const = 0;
    virtual void SetOwnerCaption(const QString& caption) = 0;
    // Gives the AWB entry field the input focus.
    virtual void FocusAWB() = 0;
    // The settings have been saved: the edition's window applies its options again before this
    // returns, the plain window does nothing. A failure propagates into the save.
    virtual void OptionsChanged() = 0;

protected:
    OptionsHost() = default;
    OptionsHost(const OptionsHost&) = default;
    OptionsHost& operator=(const OptionsHost&) = default;
};
