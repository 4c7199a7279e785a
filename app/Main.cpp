#include "app/Main.h"

#include "app/AppResources.h"
#include "app/MainOptionsHost.h"
#include "app/Options.h"
#include "app/PrintCommand.h"
#include "controls/AAWBEdit.h"
#include "controls/uScrollImages.h"
#include "platform/ErrorReport.h"
#include "platform/Exception.h"
#include "platform/MessageBox.h"
#include "platform/ModalRun.h"
#include "platform/WindowFrame.h"
#include "store/LabelsPerPage.h"
#include "store/uMsgDialog.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <QUrl>

TF_Main* F_Main = nullptr;
int TF_Main::ToolbarStyle = 1;

namespace {

constexpr QSize ClientSize(458, 427);

// The form's font is Segoe UI 8 points (11 pixels); where it is not installed, the sans-serif
// with Arial's metrics stands in, so captions keep the widths the layout was made for.
QFont formFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    return font;
}

} // namespace

TF_Main::TF_Main(QWidget* parent) : QMainWindow(parent)
{
    registerAppResources();
    setObjectName(QStringLiteral("F_Main"));
    setWindowTitle(tr("Orvane Parvex"));
    setWindowIcon(applicationIcon());
    // A single border with the system menu and the minimize button only: the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(formFont());

    CreateMenus();
    CreateToolbar();
    CreateStatusBar();

    auto* workArea = new QWidget(this);
    workArea->setObjectName(QStringLiteral("WorkArea"));
    setCentralWidget(workArea);
    CreateEntryPanel(workArea);
    CreatePrintPanel(workArea);
    CreateSheetPanel(workArea);
    ConnectPrompts();
    ConnectSheet();
    ConnectFields();
    ConnectDataEntry();
    ConnectRecent();

    setFixedSize(ClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
    FormResize();
    Timer1->start();
    setOmbrelFieldsWindow(this);
}

TF_Main::~TF_Main()
{
    if (ombrelFieldsWindow() == this)
        setOmbrelFieldsWindow(nullptr);
}

void TF_Main::FormCreate()
{
    // Any style but the three known ones gives picture and text, which is checked by design.
    const int stored = dmDB->ReadConfig(QStringLiteral("MenuButtonsStyle"), Value(1)).toInt();
    SetToolbarStyle(stored >= 1 && stored <= 3 ? stored : 1);
    L_Owner->setText(dmDB->ReadConfig(QStringLiteral("Owner"), Value(QString())).toString());
    sbtnUp->setIcon(QIcon(spinArrow(SpinArrow::Up)));
    sbtnDown->setIcon(QIcon(spinArrow(SpinArrow::Down)));
}

void TF_Main::InitMainForm()
{
    RestoreWindowPos();
    dmDB->ClearLabels();
    LabelsPerPage = LabelsPerPageSetting(*dmDB);
    // 0 checks a box and 1 clears it; anything else (2 is "greyed" in the settings) leaves the
    // box as it is designed.
    const struct {
        const char* key;
        QCheckBox* box;
    } defaults[] = {{"ConsDef", CB_Cons}, {"NumdDef", C_Counted}, {"LabelHAWBDef", CB_HAWB}};
    for (const auto& d : defaults) {
        const int value = dmDB->ReadConfig(QLatin1String(d.key), Value(0)).toInt();
        if (value == 0 || value == 1)
            d.box->setChecked(value == 0);
    }
    NewSession();
}

void TF_Main::ShowModal()
{
    // A run asked to end (a new interface language) ends this loop too, without the close's
    // questions: the window is only hidden, and freed by the run.
    auto& runEnd = platform::ModalRunEnd::instance();
    if (runEnd.requested())
        return;
    QEventLoop loop;
    connect(this, &TF_Main::Closed, &loop, &QEventLoop::quit);
    connect(&runEnd, &platform::ModalRunEnd::endRequested, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    loop.exec();
    hide();
}

void TF_Main::RunGuardedCommand(const std::function<void()>& command)
{
    // A handler that another one runs (a selection made by a refresh) fails into the outer one.
    if (inCommand_) {
        command();
        return;
    }
    const QScopedValueRollback<bool> running(inCommand_, true);
    if (!platform::runGuarded(command))
        platform::runGuarded([this] { ShowSheetAsStored(); });
}

void TF_Main::SetOmbrelFields(const QString&, const QString&, int)
{
    throw platform::EAbstractError();
}

void TF_Main::EnableOmbrelFields(bool)
{
    throw platform::EAbstractError();
}

void TF_Main::StoreOmbrelFields(platform::db::Query&)
{
    throw platform::EAbstractError();
}

void TF_Main::TB_PrintClick()
{
    // No second print can start from the toolbar while this one runs (a preview keeps the
    // event loop going).
    tbMain->setEnabled(false);
    platform::runGuarded([this] { PrintLabels(); });
    tbMain->setEnabled(true);
}

void TF_Main::PrintLabels()
{
    ::PrintLabels(LabelsPerPage);
}

void TF_Main::TB_OptionsClick()
{
    platform::runGuarded([this] {
        MainOptionsHost host{*this};
        TF_Options::Execute(host);
        // The focus passes through the AWB field, whose exit rebuilds the sample barcode from
        // what the dialog changed.
        QWidget* active = focusWidget();
        if (C_Counted->isEnabled())
            C_Counted->setFocus();
        if (E_AWB->isEnabled())
            E_AWB->setFocus();
        if (active)
            active->setFocus();
    });
}

void TF_Main::TB_HelpClick()
{
    platform::runGuarded([] {
        // A missing document is the viewer's to report; where no viewer can be started, the
        // operator learns it here, with the file to open some other way.
        const QString file = dmDB->Folder() + QLatin1String(HelpFileName);
        QUrl help = QUrl::fromLocalFile(file);
        help.setFragment(QLatin1String(HelpContentsAnchor));
        if (!QDesktopServices::openUrl(help))
            MsgDialog(ResStr(SHelpCannotBeShown), QDir::toNativeSeparators(file), platform::MsgKind::Warning,
                      platform::Ok, 0, platform::Ok);
    });
}

void TF_Main::TB_ExitClick()
{
    close();
}

void TF_Main::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    emit Closed();
}

bool TF_Main::FormCloseQuery()
{
    return platform::runGuarded([this] {
        if (!dmDB->ReadConfig(QStringLiteral("SaveWindowsSettings"), Value(true)).toBool())
            return;
        // Where the window stands, which is where RestoreWindowPos puts it back.
        const QPoint stands = platform::frameTopLeft(*this);
        dmDB->WriteConfig(QStringLiteral("MainFormLeft"), Value(stands.x()));
        dmDB->WriteConfig(QStringLiteral("MainFormTop"), Value(stands.y()));
        dmDB->WriteConfig(QStringLiteral("MenuButtonsStyle"), Value(ToolbarStyle));
    });
}
