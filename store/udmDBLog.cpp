// The switchable event log and the interface language choice.
#include "udmDB.h"

#include "uConst.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>

namespace {

// The language choice lives in the per-user settings of the product, one value per host program.
QSettings languageSettings()
{
    return QSettings(QStringLiteral("Parvex"), QStringLiteral("Parvex"));
}

// The value is named after the host program's executable, so each host keeps its own choice.
// Empty without an application object, which alone knows that path.
QString languageValueName()
{
    if (!QCoreApplication::instance())
        return {};
    const QString program = QCoreApplication::applicationFilePath();
    return program.isEmpty() ? QString() : QStringLiteral("Language/") + program;
}

} // namespace

void Log(const QString& message)
{
    if (!dmDB || !QFile::exists(dmDB->Folder() + QStringLiteral("dolog")))
        return;
    const QString dataFolder = GetDataFolder(dmDB->Folder());
    // Without a data folder the name alone would land in whatever the current folder is.
    if (dataFolder.isEmpty())
        throw platform::EFileError(QStringLiteral("I/O error: no data folder for Parvex.log"));
    const QString path = dataFolder + QStringLiteral("Parvex.log");
    QFile file(path);
    // Opened and closed for every line, so that no process holds the log open between two lines.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw platform::EFileError(QStringLiteral("I/O error: cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray line = (QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss:zzz"))
                             + QLatin1Char('\t') + message + QStringLiteral("\r\n")).toUtf8();
    // The line is only written once it leaves the file's buffer: a full disk shows at the flush.
    if (file.write(line) != line.size() || !file.flush())
        throw platform::EFileError(QStringLiteral("I/O error: cannot write %1: %2").arg(path, file.errorString()));
}

QString StoredLanguageCode()
{
    const QString valueName = languageValueName();
    return valueName.isEmpty() ? QString() : languageSettings().value(valueName).toString();
}

int TdmDB::GetLanguageIndex()
{
    // Nothing stored, or a code of no language, counts as Hungarian.
    const int index = LanguageIndexOf(StoredLanguageCode());
    return index != 0 ? index : 1;
}

void TdmDB::SetLanguage(int index)
{
    const QString valueName = languageValueName();
    if (index < 1 || index > 3 || valueName.isEmpty())
        return;
    QSettings settings = languageSettings();
    settings.setValue(valueName, QLatin1String(LocaleCodes[size_t(index)]));
    settings.sync();
    // The operator is told to restart for the new language: that must not happen when it was
    // never stored.
    if (settings.status() != QSettings::NoError)
        throw platform::EFileError(QStringLiteral("I/O error: cannot store the language choice in %1")
                                       .arg(settings.fileName()));
}
