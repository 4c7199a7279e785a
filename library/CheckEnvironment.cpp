#include "CheckEnvironment.h"

#include "HostArgs.h"

#include "platform/MessageBox.h"
#include "store/uConst.h"
#include "store/uMsgDialog.h"
#include "store/uResourceStrings.h"

#include <QFileInfo>

namespace {

bool databaseFilesPresent(const QString& hostFolder)
{
    const QString dataFolder = GetDataFolder(hostFolder);
    // No data folder at all (no host folder and no common folder): nothing to open.
    if (dataFolder.isEmpty())
        return false;
    return QFileInfo(dataFolder + QStringLiteral("fixdb")).isFile()
        && QFileInfo(dataFolder + QStringLiteral("userdb")).isFile();
}

} // namespace

bool CheckEnvironment(const char* folder, int32_t folderLen, platform::InstanceLock& lock)
{
    bool result = true;
    if (!lock.tryLock()) {
        result = false;
        MsgDialog(ResStr(SSingleInstanceOnly), ResStr(SSingleInstanceDetail), platform::MsgKind::Information,
                  platform::Ok, 0, platform::Ok);
    }
    if (!databaseFilesPresent(hostFolder(folder, folderLen))) {
        result = false;
        platform::MessageBoxRequest box;
        box.kind = platform::MsgKind::Error;
        box.text = ResStr(SLabelDatabaseMissing);
        box.buttons = platform::Ok;
        platform::showMessageBox(box);
    }
    return result;
}
