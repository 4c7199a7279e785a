#include "store/Translations.h"
#include "store/uResourceStrings.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// Every test leaves the program's own English in effect for the tests after it.
class Translations : public testing::Test {
protected:
    void TearDown() override { LoadLanguage(QStringLiteral("DLL")); }
};

QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%[a-z0-9]")).globalMatch(text))
        found.append(match.captured());
    return found;
}

} // namespace

TEST_F(Translations, TheLanguageCodeSwitchesTheTexts)
{
    struct Step { const char* code; const char* awbPrompt; const char* emptySlot; };
    const Step steps[] = {
        {"HUN", "Adja meg a légifuvarlevél számát.", "Üres"},
        {"DEU", "Geben Sie die Luftfrachtbriefnummer ein.", "Leer"},
        {"DLL", "Enter Air Waybill Number.", "Empty"},
        {"DEU", "Geben Sie die Luftfrachtbriefnummer ein.", "Leer"},
        {"hun", "Enter Air Waybill Number.", "Empty"},   // codes compare exactly
        {"HUN", "Adja meg a légifuvarlevél számát.", "Üres"},
        {"", "Enter Air Waybill Number.", "Empty"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.code);
        EXPECT_TRUE(LoadLanguage(QString::fromLatin1(step.code)));
        EXPECT_EQ(ResStr(SEnterAwbNumber), QString::fromUtf8(step.awbPrompt));
        EXPECT_EQ(ResStr(SEmptySlot), QString::fromUtf8(step.emptySlot));
    }
}

TEST_F(Translations, EveryTextIsTranslatedAndKeepsItsPlaceholders)
{
    ASSERT_TRUE(LoadLanguage(QStringLiteral("DLL")));
    QHash<int, QString> english;
    for (int id : ResStringIds())
        english.insert(id, ResStr(id));

    for (const char* code : {"HUN", "DEU"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(LoadLanguage(QString::fromLatin1(code)));
        // Some texts read the same in another language ("Version:"), so ask the compiled
        // translation itself whether it holds the text.
        QTranslator compiled;
        ASSERT_TRUE(compiled.load(QStringLiteral("parvex_") + (code == std::string_view("HUN") ? "hu" : "de"),
                                  QStringLiteral(":/translations")));
        for (int id : ResStringIds()) {
            const QString text = ResStr(id);
            const QByteArray source = english[id].toUtf8();
            const QByteArray disambiguation = QByteArray::number(id);
            EXPECT_EQ(compiled.translate(ResStringContext, source.constData(), disambiguation.constData()), text)
                << "id " << id << " is not translated";
            EXPECT_FALSE(text.isEmpty()) << "id " << id;
            EXPECT_EQ(text.trimmed(), text) << "id " << id;
            // Callers fill "%s" in after the lookup: a lost or extra one would break them.
            EXPECT_EQ(placeholders(text), placeholders(english[id])) << "id " << id;
        }
    }
}

TEST_F(Translations, MessageBoxCaptionsAndQtButtonsFollowTheLanguage)
{
    ASSERT_TRUE(LoadLanguage(QStringLiteral("HUN")));
    EXPECT_EQ(platform::captionOf(platform::MsgKind::Warning), QStringLiteral("Figyelmeztetés"));
    EXPECT_EQ(platform::captionOf(platform::MsgKind::Confirmation), QStringLiteral("Megerősítés"));
    ASSERT_TRUE(LoadLanguage(QStringLiteral("DEU")));
    EXPECT_EQ(platform::captionOf(platform::MsgKind::Error), QStringLiteral("Fehler"));
    // Qt's own texts come from the system's Qt translations, which may not be installed.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(qtFolder + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's translations are not installed in " << qtFolder.toStdString();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    ASSERT_TRUE(LoadLanguage(QStringLiteral("DLL")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}
