#include "OptionsFixture.h"

#include "platform/ModalRun.h"

#include <QSettings>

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
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    platform::ModalRunEnd::instance().clear();
}

OptionsFixture::~OptionsFixture()
{
    platform::ModalRunEnd::instance().clear();
}

void OptionsFixture::openOptions(std::function<void(TF_Options&)> step)
{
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

QStringList OptionsFixture::boxTexts() const
{
    QStringList texts;
    for (const auto& box : boxes_.boxes())
        texts << box.text;
    return texts;
}
