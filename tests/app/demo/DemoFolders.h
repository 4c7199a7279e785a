#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The folders of a demo: a data folder holding copies of the supplied database, named to this
// process by PARVEX_COMMON_APPDATA, and a host folder with the SQLite client of the build's host
// folder `suppliedHost`. Both go when the demo ends.
struct DemoFolders {
    explicit DemoFolders(const QString& suppliedHost)
    {
        qputenv("PARVEX_COMMON_APPDATA", common.path().toLocal8Bit());
        QDir().mkpath(common.filePath(QStringLiteral("Parvex")));
        for (const char* name : {"fixdb", "userdb"})
            QFile::copy(suppliedHost + QLatin1String(name), common.filePath(QStringLiteral("Parvex/")) + QLatin1String(name));
        QFile::link(suppliedHost + QStringLiteral("libsqlite3.so.0"), host.filePath(QStringLiteral("libsqlite3.so.0")));
    }

    QTemporaryDir common;
    QTemporaryDir host;
};
