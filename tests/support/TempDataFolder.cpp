#include "TempDataFolder.h"

#include "Recorders.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

TempDataFolder::TempDataFolder(Files files)
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    hadPrevious_ = qEnvironmentVariableIsSet("PARVEX_COMMON_APPDATA");
    previous_ = qgetenv("PARVEX_COMMON_APPDATA");
    qputenv("PARVEX_COMMON_APPDATA", dir_.path().toLocal8Bit());
    if (files == Files::None)
        return;
    QDir().mkpath(dataFolder());
    for (const char* name : {"fixdb", "userdb"}) {
        const QString target = dataFolder() + QLatin1String(name);
        if (!QFile::copy(testHostDir() + QLatin1String(name), target))
            throw std::runtime_error(std::string("cannot copy the supplied database file ") + name);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

TempDataFolder::~TempDataFolder()
{
    if (hadPrevious_)
        qputenv("PARVEX_COMMON_APPDATA", previous_);
    else
        qunsetenv("PARVEX_COMMON_APPDATA");
}

QString TempDataFolder::commonFolder() const
{
    return dir_.path() + QLatin1Char('/');
}

QString TempDataFolder::dataFolder() const
{
    return commonFolder() + QStringLiteral("Parvex/");
}
