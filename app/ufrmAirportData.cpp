#include "app/ufrmAirportData.h"

#include "app/LogoFiles.h"
#include "platform/ErrorReport.h"
#include "platform/Exception.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialog.h"
#include "platform/db/Query.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>
#include <optional>

namespace {

constexpr QSize ClientSize(391, 219);
constexpr QSize LogoSize(271, 63);
constexpr int MaxTextLength = 50;

// Shows every text in capitals, typed or set.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

void showInformation(int message)
{
    platform::MessageBoxRequest box;
    box.kind = platform::MsgKind::Information;
    box.text = ResStr(message);
    box.buttons = platform::Ok;
    platform::showMessageBox(box);
}

// The files of the logo folder that the logos of the airlines other than the edited one (none for
// a new airline) use: each one's stored logo or, when it has none, the picture found by its
// prefix, each with the bitmap printed for it.
QStringList logoFilesOfOtherAirlines(const QString& folder, const std::optional<QString>& editedPrefix)
{
    QStringList names;
    const LogoFolderPictures pictures(folder);
    const auto firms = dmDB->OpenQuery(QStringLiteral("select PREFIX, ALLOGO from firms"), {});
    for (firms->first(); !firms->eof(); firms->next()) {
        const QString prefix = firms->field(0).toString();
        if (prefix == editedPrefix)
            continue;
        const platform::db::Value logo = firms->field(1);
        const QString name = logo.isNull() ? QFileInfo(pictures.byPrefix(prefix)).fileName() : logo.toString();
        if (!name.isEmpty())
            names << name << PrintedLogoName(name);
    }
    return names;
}

} // namespace

void TfrmAirportData::Execute(platform::db::Query& dataSet, bool isNew)
{
    TfrmAirportData dialog(dataSet, isNew);
    if (!isNew)
        dialog.LoadAirline();
    if (platform::execDialog(dialog) != QDialog::Accepted) {
        dataSet.cancel();
        return;
    }
    try {
        dialog.SaveAirline();
    } catch (...) {
        // Nothing half-done stays behind in the dataset.
        dataSet.cancel();
        throw;
    }
}

TfrmAirportData::TfrmAirportData(platform::db::Query& dataSet, bool isNew, QWidget* parent)
    : QDialog(parent), dataSet_(dataSet), IsNew(isNew)
{
    setObjectName(QStringLiteral("frmAirportData"));
    setWindowTitle(tr("Airport data"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(ClientSize);

    lePrefix = new QLineEdit;
    lePrefix->setObjectName(QStringLiteral("lePrefix"));
    lePrefix->setMaxLength(MaxTextLength);
    lePrefix->setValidator(new UpperCaseValidator(lePrefix));
    leAirport = new QLineEdit;
    leAirport->setObjectName(QStringLiteral("leAirport"));
    leAirport->setMaxLength(MaxTextLength);
    auto* prefixLabel = new QLabel(tr("Prefix:"));
    prefixLabel->setBuddy(lePrefix);
    auto* airportLabel = new QLabel(tr("Airport:"));
    airportLabel->setBuddy(leAirport);

    ImgLogo = new QLabel;
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setFixedSize(LogoSize);
    ImgLogo->setScaledContents(true);
    ImgLogo->setAlignment(Qt::AlignCenter);
    ImgLogo->setWordWrap(true);  // for why a logo cannot be shown
    btnNewLogo = new QPushButton(tr("New Logo"));
    btnNewLogo->setObjectName(QStringLiteral("btnNewLogo"));
    btnDelLogo = new QPushButton(tr("Delete logo"));
    btnDelLogo->setObjectName(QStringLiteral("btnDelLogo"));
    btnOk = new QPushButton(tr("Ok"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    fields->addWidget(prefixLabel, 0, 0);
    fields->addWidget(airportLabel, 0, 1);
    fields->addWidget(lePrefix, 1, 0);
    fields->addWidget(leAirport, 1, 1);
    fields->setColumnStretch(1, 1);
    fields->setColumnMinimumWidth(0, 80);

    auto* logoButtons = new QVBoxLayout;
    logoButtons->addWidget(btnNewLogo);
    logoButtons->addWidget(btnDelLogo);
    logoButtons->addStretch();
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(ImgLogo, 0, Qt::AlignTop);
    logoRow->addLayout(logoButtons);

    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch();
    closeButtons->addWidget(btnOk);
    closeButtons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(logoRow);
    layout->addStretch();
    layout->addLayout(closeButtons);

    connect(btnNewLogo, &QPushButton::clicked, this, [this] { platform::runGuarded([this] { btnNewLogoClick(); }); });
    connect(btnDelLogo, &QPushButton::clicked, this, [this] { platform::runGuarded([this] { btnDelLogoClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAirportData::LoadAirline()
{
    lePrefix->setText(dataSet_.field(QStringLiteral("PREFIX")).toString());
    leAirport->setText(dataSet_.field(QStringLiteral("ALHEADER")).toString());
    const QString folder = LogoFolder(dmDB->Folder());
    const platform::db::Value logo = dataSet_.field(QStringLiteral("ALLOGO"));
    if (!logo.isNull())
        LogoPath = folder + logo.toString();
    else
        LogoPath = FindLogoByPrefix(folder, dataSet_.field(QStringLiteral("PREFIX")).toString());
    if (!LogoPath.isEmpty() && QFileInfo(LogoPath).isFile()) {
        try {
            showLogo(LoadLogoPicture(LogoPath));
        } catch (const platform::EFileError& e) {
            // The airline stays editable: its logo can be kept, deleted or replaced.
            ImgLogo->setText(e.message());
        }
    }
}

void TfrmAirportData::SaveAirline()
{
    // The layouts print a logo's bitmap: a logo found or kept here gets one when it lacks it.
    if (!LogoPath.isEmpty())
        EnsurePrintedLogo(LogoPath, logo_);
    // Editing a table that has no row adds one, as a dataset does.
    if (IsNew || dataSet_.isEmpty())
        dataSet_.insert();
    else
        dataSet_.edit();
    dataSet_.setField(QStringLiteral("PREFIX"), lePrefix->text());
    dataSet_.setField(QStringLiteral("ALHEADER"), leAirport->text());
    dataSet_.setField(QStringLiteral("ALLOGO"),
                      LogoPath.isEmpty() ? platform::db::Value() : platform::db::Value(QFileInfo(LogoPath).fileName()));
    dataSet_.post();
}

void TfrmAirportData::done(int result)
{
    if (result == QDialog::Accepted) {
        bool mayClose = false;
        platform::runGuarded([&] { mayClose = FormCloseQuery(); });
        if (!mayClose)
            return;
    }
    QDialog::done(result);
}

bool TfrmAirportData::FormCloseQuery()
{
    bool mayClose = true;
    const QString prefix = lePrefix->text();
    if (prefix.size() != 3) {
        showInformation(SPrefixMustBe3Chars);
        mayClose = false;
    }
    const int holders = dmDB->QueryScalarDef(QStringLiteral("select count(*) from firms where prefix= :pfix"),
                                             {platform::db::Value(prefix)}, platform::db::Value(-1)).toInt();
    // An edited airline may keep its own prefix.
    const bool ownPrefix = !IsNew && !dataSet_.isEmpty() && dataSet_.field(QStringLiteral("PREFIX")).toString() == prefix;
    if (holders - (ownPrefix ? 1 : 0) > 0) {
        showInformation(SPrefixAlreadyExists);
        mayClose = false;
    }
    return mayClose;
}

void TfrmAirportData::btnNewLogoClick()
{
    platform::OpenFileRequest request;
    request.filter = PictureFileFilter();
    const QString picked = platform::getOpenFileName(request, this);
    if (picked.isEmpty() || picked == LogoPath)
        return;
    // Always into the host folder's logo folder, where the layouts look, also when no logo was
    // shown before; never over a file that another airline's logo uses, since the pick is written
    // at once, even when the dialog is cancelled afterwards.
    const QString folder = LogoFolder(dmDB->Folder());
    const std::optional<QString> editedPrefix = IsNew || dataSet_.isEmpty()
        ? std::nullopt : std::optional<QString>(dataSet_.field(QStringLiteral("PREFIX")).toString());
    QImage picture;
    LogoPath = InstallLogo(picked, folder, logoFilesOfOtherAirlines(folder, editedPrefix), picture);
    showLogo(picture);
}

void TfrmAirportData::btnDelLogoClick()
{
    // The airline has no logo from now on: confirming stores none. The file stays, since another
    // airline may show it.
    LogoPath.clear();
    logo_ = QImage();
    ImgLogo->clear();
}

void TfrmAirportData::showLogo(const QImage& picture)
{
    logo_ = picture;
    ImgLogo->setPixmap(QPixmap::fromImage(picture));
}
