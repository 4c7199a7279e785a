// Printing an XML job without the operator window: import, then the print command of a plain main
// window that is never shown.
#include "uXMLData.h"

#include "app/Main.h"
#include "app/PrintCommand.h"
#include "store/LabelsPerPage.h"
#include "store/udmDB.h"

void TPvXMLData::PrintJob(const char* Xml, int32_t XmlLen)
{
    bool jobSaved = false;
    try {
        const LabelCaptionsDetached detached(*dmDB);
        const ImportResult import = ImportJob(Xml, XmlLen);
        jobSaved = import.jobSaved;
        switch (import.outcome) {
        case ImportOutcome::NoText:
        case ImportOutcome::Failed:  // the import has shown why
            return;
        case ImportOutcome::NoLabel:
            ShowNothingToPrint();
            return;
        case ImportOutcome::Imported:
            break;
        }
        // The plain window in either edition: the print needs only its labels per page, and the
        // sheet the import left is printed as it stands.
        TF_Main window;
        window.LabelsPerPage = LabelsPerPageSetting(*dmDB);
        window.PrintLabels();
    } catch (...) {
        ShowJobFailure(std::current_exception(), jobSaved);
    }
}
