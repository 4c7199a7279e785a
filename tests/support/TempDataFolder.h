#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh common application-data folder for one test: PARVEX_COMMON_APPDATA points at a new
// temporary folder while the object lives, and its "Parvex/" subfolder holds fresh copies of the
// supplied database files (unless told not to).
class TempDataFolder {
public:
    enum class Files { Supplied, None };
    explicit TempDataFolder(Files files = Files::Supplied);
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // The common folder (what PARVEX_COMMON_APPDATA names), with a trailing separator.
    QString commonFolder() const;
    // The data folder: commonFolder() + "Parvex/".
    QString dataFolder() const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};
