/*
 * Reads logo pictures, bitmap or JPEG as the extension says, finds them in a logo folder by name,
 * and installs them beside the bitmap that the layouts print. Every failure is a
 * platform::EFileError built from a resource message whose "%s" becomes the native path.
 * InstallLogo reads and decodes the source before it creates the folder, picks a name that
 * namesInUse leaves free, and hands the copy and its converted bitmap to writeFiles, which
 * replaces targets only after both are written.
 */
#include "app/LogoFiles.h"

#include "controls/JpegImage.h"
#include "platform/Exception.h"
#include "store/uResourceStrings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <vector>

namespace {

enum class PictureKind { None, Bitmap, Jpeg };

PictureKind kindOf(const QString& fileName)
{
    // Only the last suffix counts, in any case: "A.tar.BMP" is a bitmap and "logo.JPG" a JPEG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return PictureKind::Bitmap;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return PictureKind::Jpeg;
    return PictureKind::None;
}

[[noreturn]] void fail(int message, const QString& path)
{
    // Every "%s" in the message is replaced by the path.
    throw platform::EFileError(ResStr(message).replace(QLatin1String("%s"), QDir::toNativeSeparators(path)));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A folder or a missing path fails as unreadable.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        fail(SCannotReadFile, path);
    QByteArray data = file.readAll();
    // A read error after a successful open fails too, so no partial data is returned.
    if (file.error() != QFileDevice::NoError)
        fail(SCannotReadFile, path);
    return data;
}

QImage decode(const QByteArray& data, const QString& path)
{
    QImage picture;
    switch (kindOf(path)) {
    case PictureKind::Bitmap:
        picture = QImage::fromData(data, "BMP");
        break;
    case PictureKind::Jpeg:
        // A decoder error leaves the picture null, so a bad JPEG fails with SNotAPicture, just
        // like a bad bitmap.
        try {
            picture = DecodeJpeg(data);
        } catch (const EJPEGError&) {
        }
        break;
    case PictureKind::None:
        break;
    }
    if (picture.isNull())
        fail(SNotAPicture, path);
    return picture;
}

QByteArray bitmapOf(const QImage& picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The printed bitmap is saved from the RGB32 form, which has no alpha channel.
    picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return data;
}

// Files written side by side: each goes to a temporary file first and replaces its target only
// once every one of them has been written whole.
void writeFiles(const std::vector<std::pair<QString, QByteArray>>& files)
{
    // A failed write throws before any commit; the pending save files are destroyed uncommitted,
    // and a QSaveFile discards its temporary file then, so no target changes.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const auto& [path, data] : files) {
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly) || file->write(data) != data.size())
            fail(SCannotWriteFile, path);
        pending.push_back(std::move(file));
    }
    for (auto& file : pending)
        if (!file->commit())
            fail(SCannotWriteFile, file->fileName());
}

// The name under which a picture file goes into the logo folder (see InstallLogo).
QString freeLogoName(const QString& fileName, const QStringList& namesInUse)
{
    auto isFree = [&](const QString& name) {
        // "a.jpg" is taken when "a.jpg" or "a.bmp" is in use.
        return !namesInUse.contains(name) && !namesInUse.contains(PrintedLogoName(name));
    };
    if (isFree(fileName))
        return fileName;
    // The number goes before the last dot, where the printed bitmap's name ends.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    // With "logo.jpg" taken this tries "logo-2.jpg", then "logo-3.jpg"; without a dot, "logo-2".
    for (int number = 2;; ++number) {
        const QString name = stem + QLatin1Char('-') + QString::number(number) + extension;
        if (isFree(name))
            return name;
    }
}

} // namespace

QString PictureFileFilter()
{
    return QCoreApplication::translate("LogoFiles", "Picture files (*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Picture Files (*.jpg,*.jpeg)|*.jpg;*.jpeg|Windows Bitmaps (*.bmp)|*.bmp");
}

QString LogoFolder(const QString& hostFolder)
{
    // The host folder must end with its separator: "C:/host/" gives "C:/host/Logo/".
    return hostFolder + QStringLiteral("Logo/");
}

QString PrintedLogoName(const QString& logoFileName)
{
    // The path is dropped first: "dir/Air.Logo.jpg" gives "Air.Logo.bmp", and "x.bmp" names
    // itself.
    const QString name = QFileInfo(logoFileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)) + QStringLiteral(".bmp");
}

QImage LoadLogoPicture(const QString& path)
{
    return decode(readFile(path), path);
}

QString FindLogoByPrefix(const QString& folder, const QString& prefix)
{
    return LogoFolderPictures(folder).byPrefix(prefix);
}

LogoFolderPictures::LogoFolderPictures(const QString& folder)
{
    // A missing folder gives no files. Hidden files are included, and the sort by name makes
    // byPrefix return the first match.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        if (kindOf(file.fileName()) != PictureKind::None)
            files_ << file;
}

QString LogoFolderPictures::byPrefix(const QString& prefix) const
{
    // Compared by hand rather than through a name pattern, so that a prefix holding wildcard
    // characters matches only itself.
    for (const QFileInfo& file : files_)
        if (file.completeBaseName().compare(prefix, Qt::CaseInsensitive) == 0)
            return file.filePath();
    return {};
}

QString InstallLogo(const QString& sourcePath, const QString& folder, const QStringList& namesInUse, QImage& picture)
{
    const QByteArray data = readFile(sourcePath);
    QImage decoded = decode(data, sourcePath);
    // The folder is created only once the source has proved to be a picture.
    if (!QDir().mkpath(folder))
        fail(SCannotWriteFile, folder);

    const QString fileName = freeLogoName(QFileInfo(sourcePath).fileName(), namesInUse);
    const QString target = QDir(folder).filePath(fileName);
    const QString printed = QDir(folder).filePath(PrintedLogoName(fileName));
    std::vector<std::pair<QString, QByteArray>> files;
    // A file picked from the logo folder itself is already in place.
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    // A target that does not exist has an empty canonical path, so a new name is always copied.
    if (canonicalTarget.isEmpty() || canonicalTarget != QFileInfo(sourcePath).canonicalFilePath())
        files.emplace_back(target, data);
    // A ".bmp" copy is its own printed bitmap and is written once, as the source's bytes.
    if (printed != target)
        files.emplace_back(printed, bitmapOf(decoded));
    writeFiles(files);
    // The picture is handed over only after every file is written; on a failure it stays
    // unchanged.
    picture = std::move(decoded);
    return target;
}

void EnsurePrintedLogo(const QString& logoPath, const QImage& picture)
{
    const QFileInfo logo(logoPath);
    const QString printed = logo.dir().filePath(PrintedLogoName(logo.fileName()));
    // An existing bitmap is kept as it is, and a null picture writes nothing.
    if (picture.isNull() || QFileInfo::exists(printed))
        return;
    writeFiles({{printed, bitmapOf(picture)}});
}
