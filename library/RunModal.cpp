#include "RunModal.h"

#include "CallFrame.h"
#include "HostArgs.h"

#include "store/udmDB.h"

void RunModal([[maybe_unused]] const char* Xml, [[maybe_unused]] int32_t XmlLen, const char* Folder, int32_t FolderLen)
{
    const QString folder = hostFolder(Folder, FolderLen);
    if (!hostFolderExists(folder))
        return;
    // The main window, when there is one, is declared before the data module: the data module is
    // freed first, the main window after it.
    DataModuleScope dataModule;
    dmDB->OpenDatabase(folder);

    // OPERATOR WINDOW (not built yet): the main window of the edition (F_Main), the splash shown
    // for a second when there is no job, the job's import into the label sheet, and the modal
    // loop until the operator closes the window. Until the application subsystem exists, a modal
    // run ends here: it checks, opens the database and cleans up, and shows no window.
}
