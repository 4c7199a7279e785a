// The switchable log, the language choice per host program, and the silent end of a print.
#include "support/TempDataFolder.h"

#include "store/uConst.h"
#include "store/udmDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A data module that is dmDB for the test, with its host folder set and nothing opened: the log
// and the language choice need no database.
class LogLanguageTest : public testing::Test {
protected:
    LogLanguageTest()
    {
        module_.SetFolder(host_.path());
        dmDB = &module_;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    ~LogLanguageTest() override { dmDB = nullptr; }

    QString hostFolder() const { return module_.Folder(); }
    QString logFile() const { return data_.dataFolder() + QStringLiteral("Parvex.log"); }
    void switchLogOn() const { QFile(hostFolder() + QStringLiteral("dolog")).open(QIODevice::WriteOnly); }
    static QString languageValueName() { return QStringLiteral("Language/") + QCoreApplication::applicationFilePath(); }

    TempDataFolder data_;
    QTemporaryDir host_;
    QTemporaryDir settings_;
    TdmDB module_;
};

TEST_F(LogLanguageTest, LogWritesNothingWithoutTheSwitchFile)
{
    Log(QStringLiteral("not written"));
    EXPECT_FALSE(QFileInfo::exists(logFile()));
}

TEST_F(LogLanguageTest, LogAppendsOneStampedLinePerCall)
{
    switchLogOn();
    Log(QStringLiteral("Apply printer settings, selected printer index: 2"));
    Log(QString::fromUtf8("Options selected printer changed to: Nyomtató"));
    QFile file(logFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression lines(QStringLiteral(
        "^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}\\tApply printer settings, selected printer index: 2\\r\\n"
        "\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}\\tOptions selected printer changed to: Nyomtató\\r\\n$"));
    EXPECT_TRUE(lines.match(text).hasMatch()) << text.toStdString();
}

TEST_F(LogLanguageTest, LogFailuresAreInputOutputErrors)
{
    switchLogOn();
    struct Case {
        const char* name;
        std::function<bool()> spoil;
    };
    const Case cases[] = {
        {"the log cannot be opened", [&] { return QDir().mkpath(logFile()); }},
        {"the disk is full", [&] { return QFile::link(QStringLiteral("/dev/full"), logFile()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(logFile()).removeRecursively();
        QFile::remove(logFile());
        ASSERT_TRUE(c.spoil());
        try {
            Log(QStringLiteral("line"));
            ADD_FAILURE() << "no error";
        } catch (const platform::EFileError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("I/O error"))) << e.what();
        }
    }
}

TEST_F(LogLanguageTest, LanguageIndexComesFromTheStoredCode)
{
    struct Case {
        const char* stored;  // nullptr: no value
        int index;
    };
    const Case cases[] = {{nullptr, 1}, {"HUN", 1}, {"DLL", 2}, {"DEU", 3}, {"deu", 1}, {"ENU", 1}, {"", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no value");
        {
            QSettings settings(QStringLiteral("Parvex"), QStringLiteral("Parvex"));
            if (c.stored)
                settings.setValue(languageValueName(), QLatin1String(c.stored));
            else
                settings.remove(languageValueName());
        }
        EXPECT_EQ(module_.GetLanguageIndex(), c.index);
    }
}

TEST_F(LogLanguageTest, SetLanguageStoresTheCodeUnderThisProgramOnly)
{
    QSettings(QStringLiteral("Parvex"), QStringLiteral("Parvex"))
        .setValue(QStringLiteral("Language//usr/bin/another-host"), QStringLiteral("HUN"));
    for (int index : {3, 2, 1}) {
        module_.SetLanguage(index);
        EXPECT_EQ(module_.GetLanguageIndex(), index);
        const QSettings settings(QStringLiteral("Parvex"), QStringLiteral("Parvex"));
        EXPECT_EQ(settings.value(languageValueName()).toString(), QLatin1String(LocaleCodes[size_t(index)]));
        EXPECT_EQ(settings.value(QStringLiteral("Language//usr/bin/another-host")).toString(), QStringLiteral("HUN"));
    }
}

TEST_F(LogLanguageTest, SetLanguageThatCannotBeStoredRaises)
{
    // A folder where the settings file belongs: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(settings_.path() + QStringLiteral("/Parvex/Parvex.conf")));
    EXPECT_THROW(module_.SetLanguage(3), platform::EFileError);
}

TEST(NoNeedPrintTest, EndsAPrintAsAnyProgramFailureWithItsOwnClass)
{
    try {
        throw TNoNeedPrint_Exception(QStringLiteral("No selected printer!"));
    } catch (const platform::Exception& e) {
        EXPECT_STREQ(e.className(), "TNoNeedPrint_Exception");
        EXPECT_EQ(e.message(), QStringLiteral("No selected printer!"));
        EXPECT_NE(dynamic_cast<const TNoNeedPrint_Exception*>(&e), nullptr);
    }
}

} // namespace
