#pragma once

#include "platform/db/Query.h"

// The Ombrel edition's three entry fields (optional information, option-list entry, HAWB
// barcode), as the main window holds them. The store writes them into a row of its own
// through this interface, so that it needs nothing of the window itself. The main window
// implements it and registers itself while it lives.
class OmbrelFields {
public:
    virtual ~OmbrelFields() = default;

    // Writes Megjegyzes, ComboOptInfo and HAWBBarcode of the current record of dataSet, which
    // the caller has put into edit or insert state.
    virtual void StoreOmbrelFields(platform::db::Query& dataSet) = 0;

protected:
    OmbrelFields() = default;
    OmbrelFields(const OmbrelFields&) = default;
    OmbrelFields& operator=(const OmbrelFields&) = default;
};

// The main window whose fields go into a recorded entry: set by the window when it is
// created, reset to nullptr when it goes.
void setOmbrelFieldsWindow(OmbrelFields* window);
OmbrelFields* ombrelFieldsWindow();
