/*
 * Helpers for the settings dialog tests. shown and show read and write the six Printer-page spin
 * edits in Margins order. FakeMainWindow logs each setter as a text line that tests compare
 * exactly. OptionsFixture points user-scope settings at its own temporary folder and resets the
 * modal-run end request at both ends of a test. It also reads back the config table and the stored
 * language.
 */
#include "OptionsFixture.h"

#include "platform/ModalRun.h"
#include "store/Translations.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSpinBox>

Margins shown(const TF_Options& d)
{
    return {d.E_TopMargin->value(), d.E_BottomMargin->value(), d.E_LeftMargin->value(),
            d.E_RightMargin->value(), d.E_LabelSize->value(), d.E_ColumnSpace->value()};
}

// QSpinBox::setValue clamps to each edit's range, so shown(d) after show(d, m) can differ from m
// (121 typed as label size on six a page reads back 120).
void show(TF_Options& d, const Margins& m)
{
    d.E_TopMargin->setValue(m[0]);
    d.E_BottomMargin->setValue(m[1]);
    d.E_LeftMargin->setValue(m[2]);
    d.E_RightMargin->setValue(m[3]);
    d.E_LabelSize->setValue(m[4]);
    d.E_ColumnSpace->setValue(m[5]);
}

void FakeMainWindow::SetLabelsPerPage(int n)
{
    calls << QStringLiteral("SetLabelsPerPage %1").arg(n);
    labelsPerPage = n;
}

void FakeMainWindow::SetOwnerCaption(const QString& caption)
{
    calls << QStringLiteral("SetOwnerCaption ") + caption;
    owner = caption;
}

OptionsFixture::OptionsFixture()
{
    // This must run before any QSettings object is made, so that storeLanguage and the dialog meet
    // the same temporary folder and never the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    platform::ModalRunEnd::instance().clear();
}

OptionsFixture::~OptionsFixture()
{
    platform::ModalRunEnd::instance().clear();
    // Restores the English texts, the code the tests pair with B_English, so the next test does
    // not start in a language an earlier one loaded.
    LoadLanguage(QStringLiteral("DLL"));
}

void OptionsFixture::openOptions(std::function<void(TF_Options&)> step)
{
    // The step is queued first because Execute blocks until the dialog closes.
    whenShown<TF_Options>(std::move(step));
    TF_Options::Execute(main_);
}

QMap<QString, QString> OptionsFixture::config() const
{
    QMap<QString, QString> rows;
    const auto query = dmDB->OpenQuery(QStringLiteral("select cMegNev, cValue from config"), {});
    for (query->first(); !query->eof(); query->next())
        rows.insert(query->field(0).toString(), query->field(1).toString());
    return rows;
}

static QString languageValueName()
{
    return QStringLiteral("Language/") + QCoreApplication::applicationFilePath();
}

void OptionsFixture::storeLanguage(const char* code)
{
    QSettings settings(QStringLiteral("Parvex"), QStringLiteral("Parvex"));
    if (code)
        settings.setValue(languageValueName(), QLatin1String(code));
    else
        settings.remove(languageValueName());
}

QString OptionsFixture::storedLanguage()
{
    // A missing value gives an invalid QVariant, so this returns an empty string, which the tests
    // read as nothing stored.
    return QSettings(QStringLiteral("Parvex"), QStringLiteral("Parvex")).value(languageValueName()).toString();
}

QStringList OptionsFixture::boxTexts() const
{
    QStringList texts;
    for (const auto& box : boxes_.boxes())
        texts << box.text;
    return texts;
}
