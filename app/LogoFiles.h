#pragma once

#include <QFileInfoList>
#include <QImage>
#include <QString>
#include <QStringList>

// The airlines' logo pictures in the "Logo/" subfolder of the host folder. The airline editor
// stores a logo's whole file name (a bitmap or a JPEG), while the label layouts print the bitmap
// named by that name up to its last dot with ".bmp" added. So every logo put into the folder here
// leaves that bitmap beside it, and the picture picked is the picture printed.

// The filter of the dialogs that pick a logo picture (platform::OpenFileRequest), translated.
QString PictureFileFilter();

// The logo folder of a host folder (given with its trailing separator).
QString LogoFolder(const QString& hostFolder);

// The name of the bitmap that the layouts print for a logo file name.
QString PrintedLogoName(const QString& logoFileName);

// The picture of a logo file, a bitmap or a JPEG as its extension says (.bmp, .jpg, .jpeg in any
// case). Fails with platform::EFileError when the file cannot be read or is not such a picture.
QImage LoadLogoPicture(const QString& path);

// The first picture file, in the order of names, in the folder whose name is the prefix followed
// by a picture extension (the prefix taken literally, letters in any case); empty when none.
QString FindLogoByPrefix(const QString& folder, const QString& prefix);

// The picture files of a logo folder, read once, for finding the logos of many prefixes.
class LogoFolderPictures {
public:
    explicit LogoFolderPictures(const QString& folder);
    // As FindLogoByPrefix, from the files read.
    QString byPrefix(const QString& prefix) const;

private:
    QFileInfoList files_;
};

// Copies the picture file into the folder (created when missing) and writes beside it the bitmap
// that the layouts print. The copy keeps the picture's own name unless that name or its bitmap's
// is one of namesInUse; then it takes the first of that name with "-2", "-3", ... added before the
// extension for which neither is. A file of the name taken is replaced, and so is its bitmap.
// Returns the copy's path and gives its picture. Fails with platform::EFileError, and writes
// nothing, when the source is not a readable picture; a file that it cannot write fails the same.
QString InstallLogo(const QString& sourcePath, const QString& folder, const QStringList& namesInUse, QImage& picture);

// Writes the bitmap that the layouts print for a logo file of the folder when it is missing,
// from the logo's picture.
void EnsurePrintedLogo(const QString& logoPath, const QImage& picture);
