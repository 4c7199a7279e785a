#include "CheckEnvironment.h"

#include "ApplicationObject.h"

#include "platform/MessageBox.h"
#include "store/uConst.h"
#include "store/uMsgDialog.h"
#include "store/uResourceStrings.h"

#include <QFileInfo>
#include <cstdio>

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

QString singleInstanceLockFile(const QString& hostFolder)
{
    const QString dataFolder = GetDataFolder(hostFolder);
    return dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("userdb");
}

bool CheckEnvironment(const QString& hostFolder, CallLock& lock)
{
    bool result = true;
    const CallLock::Outcome outcome = lock.tryLock();
    if (lock.hasProcessTurn())
        loadInterfaceLanguage();
    switch (outcome) {
    case CallLock::Outcome::Held:
        break;
    case CallLock::Outcome::HeldElsewhere:
        result = false;
        MsgDialog(ResStr(SSingleInstanceOnly), ResStr(SSingleInstanceDetail), platform::MsgKind::Information,
                  platform::Ok, 0, platform::Ok);
        break;
    case CallLock::Outcome::Unavailable:
        // Nothing to keep two calls apart with (most often the database is missing, which the
        // check below tells the operator): the call is not stopped for it.
        std::fprintf(stderr, "Parvex: no single-instance lock (%s); the call goes on without it\n", qPrintable(lock.error()));
        break;
    }
    if (!databaseFilesPresent(hostFolder)) {
        result = false;
        platform::MessageBoxRequest box;
        box.kind = platform::MsgKind::Error;
        box.text = ResStr(SLabelDatabaseMissing);
        box.buttons = platform::Ok;
        platform::showMessageBox(box);
    }
    return result;
}
