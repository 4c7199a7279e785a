#pragma once

#include "support/TempDataFolder.h"

#include "store/udmDB.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// One test of the library, isolated from every other: fresh copies of the supplied database in
// its own data folder (so the single-instance lock, on its user database, is its own), its own
// runtime folder, its own settings (the language choice), and its own host folder holding the
// SQLite client, where the side files land.
class LibraryFixture : public testing::Test {
public:
    struct OptionRow {
        QString type;
        QString first;
        QString second;
    };

protected:
    LibraryFixture();
    ~LibraryFixture() override;

    // The data folder anew, with or without the supplied database files.
    void resetDataFolder(TempDataFolder::Files files);
    const TempDataFolder& dataFolder() const { return *dataFolder_; }
    // The file that carries the single-instance lock of the data folder: its user database.
    QString lockFile() const { return dataFolder_->dataFolder() + QStringLiteral("userdb"); }

    // The host folder with a trailing separator, as a path and as the bytes a host passes.
    QString hostFolder() const;
    QByteArray hostFolderBytes() const { return hostFolder().toLocal8Bit(); }
    // A second host folder that lacks the SQLite client.
    QString hostFolderWithoutSqlite() const;

    // Works on the test's database outside any call, through a data module of its own.
    void withDatabase(const std::function<void(TdmDB&)>& work) const;
    // The forwarder mode on, and the service-level list holding exactly these rows
    // (list type, first part, second part).
    void setServiceLevels(const std::vector<OptionRow>& rows, const Value& dorvikMod = Value(1)) const;

    // Runs the C host program on the built libParvex.so, without a display, in this test's
    // folders. Arguments follow the library path.
    struct HostRun {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // Runs the host with the system language English unless `language` names another (a LANG value).
    HostRun runHost(const QStringList& arguments, const QString& language = QStringLiteral("C.UTF-8")) const;
    // Runs any program as runHost runs the host: without a display, in this test's folders, with
    // the system language English; `environment` adds or replaces variables.
    HostRun runProgram(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment = QProcessEnvironment(),
                       const QString& language = QStringLiteral("C.UTF-8")) const;
    // The full path of the host program, as the language choice names it.
    static QString hostProgram();
    // Stores the interface language code for a program, as the settings dialog would for it; an
    // empty code removes the choice.
    void setLanguageOf(const QString& program, const QString& code) const;

private:
    std::unique_ptr<TempDataFolder> dataFolder_;
    QTemporaryDir hostDir_;
    QTemporaryDir bareHostDir_;
    QTemporaryDir runtimeDir_;
    QTemporaryDir settingsDir_;
    QByteArray previousRuntime_;
    bool hadRuntime_ = false;
};

// The service-level text of the rows A/x and B/y, as the hosts receive it.
QByteArray twoRowServiceText();

// The lines that message boxes of a process without a display wrote to its standard error, as
// "Kind: text".
QList<QByteArray> boxLines(const QByteArray& err);
