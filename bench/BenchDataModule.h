#pragma once

// The data module of a benchmark: fresh copies of the supplied database files in a data folder
// of its own, the SQLite client in a host folder of its own, and boxes written to standard error
// and answered OK.

#include "bench/BenchDataFolder.h"

#include "platform/MessageBox.h"
#include "store/udmDB.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace bench {

class BenchDataModule {
public:
    explicit BenchDataModule(const QString& hostDir)
    {
        if (!useFreshDataFolder(common_, hostDir))
            return;
        QFile::copy(hostDir + QStringLiteral("libsqlite3.so.0"), host_.path() + QStringLiteral("/libsqlite3.so.0"));
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest& box) {
            std::fprintf(stderr, "box: %s\n", qPrintable(box.text));
            return int(platform::mrOk);
        });
        db_.OpenDatabase(host_.path());
        dmDB = &db_;
    }
    ~BenchDataModule() { dmDB = nullptr; }
    BenchDataModule(const BenchDataModule&) = delete;
    BenchDataModule& operator=(const BenchDataModule&) = delete;

    // False when the data folder could not be made (a line on standard error says why).
    bool ready() const { return dmDB == &db_; }
    TdmDB& db() { return db_; }

private:
    QTemporaryDir common_;
    QTemporaryDir host_;
    TdmDB db_;
};

} // namespace bench
