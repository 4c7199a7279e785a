#include "Translations.h"

#include "uConst.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <array>

// The compiled translations live in a static library; referencing its initialiser keeps the
// linker from dropping them and registers them before the first lookup.
static void registerTranslationResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(parvex_translations);
        return true;
    }();
    (void)registered;
}

namespace {

struct Language {
    const char* localeCode;  // as stored with the language choice
    const char* qtName;      // suffix of the translation files
};

constexpr std::array<Language, 2> kTranslatedLanguages{{
    {LocaleCodes[1], "hu"},  // Hungarian
    {LocaleCodes[3], "de"},  // German
}};

// Our translators, owned by the application object so that they never outlive it.
QPointer<QTranslator>& ownTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator>& qtTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// The language whose texts ownTranslator() holds; only meaningful while that translator lives.
const Language*& loadedLanguage()
{
    static const Language* language = nullptr;
    return language;
}

void uninstall(QPointer<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Loads Name from Folder and installs it; false when there is no such translation.
bool install(QPointer<QTranslator>& slot, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    slot = translator;
    return true;
}

} // namespace

bool LoadLanguage(const QString& localeCode)
{
    if (!QCoreApplication::instance())
        return false;
    uninstall(ownTranslator());
    uninstall(qtTranslator());

    const Language* language = nullptr;
    for (const auto& candidate : kTranslatedLanguages)
        if (localeCode == QLatin1String(candidate.localeCode))
            language = &candidate;
    if (!language)
        return true;  // the program's own English texts

    const QString qtName = QLatin1String(language->qtName);
    // Qt's standard texts first: translators installed later are asked first.
    install(qtTranslator(), QLatin1String("qtbase_") + qtName,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    registerTranslationResources();
    if (install(ownTranslator(), QLatin1String("parvex_") + qtName, QStringLiteral(":/translations"))) {
        loadedLanguage() = language;
        return true;
    }
    uninstall(qtTranslator());  // no half-translated boxes: everything stays English
    return false;
}

QString LoadedLocaleCode()
{
    // The translator goes with the application object, and with it the translated texts.
    if (ownTranslator() && loadedLanguage())
        return QLatin1String(loadedLanguage()->localeCode);
    return QLatin1String(LocaleCodes[2]);
}

QLocale SpokenLocale()
{
    QLocale locale = QLocale::c();
    switch (LanguageIndexOf(LoadedLocaleCode())) {
    case 1:
        locale = QLocale(QLocale::Hungarian, QLocale::Hungary);
        break;
    case 3:
        locale = QLocale(QLocale::German, QLocale::Germany);
        break;
    default:
        break;
    }
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString StartupLocaleCode(const QString& storedCode)
{
    if (!storedCode.isEmpty())
        return storedCode;
    switch (QLocale::system().language()) {
    case QLocale::Hungarian: return QLatin1String(LocaleCodes[1]);
    case QLocale::German: return QLatin1String(LocaleCodes[3]);
    default: return QLatin1String(LocaleCodes[2]);
    }
}
