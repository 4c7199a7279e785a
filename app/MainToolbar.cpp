// The main window's toolbar with its three styles, and its popup menus.
#include "app/Main.h"

#include "app/AppResources.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr QSize ButtonSize(49, 40);
constexpr QSize PictureSize(20, 20);

// Adds one toolbar action whose hint shows both as a tooltip and in the status bar, and sizes its
// button to at least ButtonSize.
QAction* addButton(QToolBar* toolbar, const char* name, const QString& caption, const QString& hint)
{
    QAction* action = toolbar->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // The caption's accelerator works as on a button: Alt+P prints.
    action->setShortcut(QKeySequence::mnemonic(caption));
    QWidget* button = toolbar->widgetForAction(action);
    button->setMinimumSize(ButtonSize);
    // Clicking a button leaves the keyboard focus in the entry field, so the field prompts in the
    // status bar stay as they are.
    button->setFocusPolicy(Qt::NoFocus);
    return action;
}

// The group is exclusive by default, so checking one style item unchecks the other two.
QAction* addStyleItem(QMenu* menu, QActionGroup* group, const char* name, const QString& caption,
                      const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    item->setShortcut(shortcut);
    group->addAction(item);
    return item;
}

} // namespace

// Must run before CreateToolbar, which hangs P_Labels on the Labels button and pops up PM_Toolbar.
void TF_Main::CreateMenus()
{
    PM_Toolbar = new QMenu(this);
    PM_Toolbar->setObjectName(QStringLiteral("PM_Toolbar"));
    auto* styles = new QActionGroup(PM_Toolbar);
    P_PicText = addStyleItem(PM_Toolbar, styles, "P_PicText", tr("Picture and Text"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    P_PicOnly = addStyleItem(PM_Toolbar, styles, "P_PicOnly", tr("Picture Only"), QKeySequence(Qt::CTRL | Qt::Key_F2));
    P_TextOnly = addStyleItem(PM_Toolbar, styles, "P_TextOnly", tr("Text Only"), QKeySequence(Qt::CTRL | Qt::Key_F3));
    // Matches style 1, the picture and text layout.
    P_PicText->setChecked(true);
    // The shortcuts work while the menu is closed.
    addActions({P_PicText, P_PicOnly, P_TextOnly});
    connect(P_PicText, &QAction::triggered, this, &TF_Main::P_PicTextClick);
    connect(P_PicOnly, &QAction::triggered, this, &TF_Main::P_PicOnlyClick);
    connect(P_TextOnly, &QAction::triggered, this, &TF_Main::P_TextOnlyClick);

    PM_Erase = new QMenu(this);
    PM_Erase->setObjectName(QStringLiteral("PM_Erase"));
    P_Erase = PM_Erase->addAction(tr("Erase"));
    P_Erase->setObjectName(QStringLiteral("P_Erase"));

    P_Labels = new QMenu(this);
    P_Labels->setObjectName(QStringLiteral("P_Labels"));
    NewSessionItem = P_Labels->addAction(tr("New Session"));
    NewSessionItem->setObjectName(QStringLiteral("NewSession"));
    N1 = P_Labels->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
}

void TF_Main::CreateToolbar()
{
    tbMain = new QToolBar(tr("Parvex"), this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    tbMain->setFloatable(false);
    tbMain->setIconSize(PictureSize);
    // A gradient behind the buttons, as the toolbar's drawing style asks.
    tbMain->setStyleSheet(QStringLiteral(
        "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d6e0ec);"
        " border-bottom: 1px solid #a7b4c4; spacing: 1px; padding: 1px; }"));
    addToolBar(Qt::TopToolBarArea, tbMain);

    TB_NewSession = addButton(tbMain, "TB_NewSession", tr("&New"), tr("Clear all labels."));
    TB_Recent = addButton(tbMain, "TB_Recent", tr("&Labels"), tr("Recently entered labels."));
    TB_Recent->setMenu(P_Labels);
    // With an instant popup, a click opens P_Labels without triggering TB_Recent, so only the
    // Alt+L shortcut reaches DropDownRecentEntries.
    if (auto* recent = qobject_cast<QToolButton*>(tbMain->widgetForAction(TB_Recent)))
        recent->setPopupMode(QToolButton::InstantPopup);
    TB_Print = addButton(tbMain, "TB_Print", tr("&Print"), tr("Print entered labels"));
    TB_Options = addButton(tbMain, "TB_Options", tr("&Settings"), tr("Customize the application."));
    TB_Help = addButton(tbMain, "TB_Help", tr("&Help"), tr("Contents of the help."));
    tbMain->addSeparator();
    TB_Exit = addButton(tbMain, "TB_Exit", tr("&Exit"), tr("Exit application."));

    // ApplyToolbarStyle takes picture i for the i-th button, so these lists must hold at least six
    // pictures, in button order.
    for (int picture = 0; picture < ToolbarPictureCount; ++picture) {
        imlToolbarNormal.push_back(toolbarPicture(picture, false));
        imlToolbarDisabled.push_back(toolbarPicture(picture, true));
    }

    // A right click on the toolbar reports a position local to the toolbar, which is mapped to
    // screen coordinates for the style menu.
    tbMain->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tbMain, &QToolBar::customContextMenuRequested, this,
            [this](const QPoint& at) { PM_Toolbar->popup(tbMain->mapToGlobal(at)); });

    // A click drops the menu down by itself; the accelerator only triggers the action.
    connect(TB_Recent, &QAction::triggered, this, &TF_Main::DropDownRecentEntries);
    connect(TB_Print, &QAction::triggered, this, &TF_Main::TB_PrintClick);
    connect(TB_Options, &QAction::triggered, this, &TF_Main::TB_OptionsClick);
    connect(TB_Help, &QAction::triggered, this, &TF_Main::TB_HelpClick);
    connect(TB_Exit, &QAction::triggered, this, &TF_Main::TB_ExitClick);
}

// Only styles 1 to 3 change anything; any other value returns before the buttons are touched. For
// example, style 2 shows icons only and gives each button its normal and disabled pictures, while
// style 3 gives each an empty icon, which clears its pictures.
void TF_Main::ApplyToolbarStyle()
{
    QAction* const buttons[] = {TB_NewSession, TB_Recent, TB_Print, TB_Options, TB_Help, TB_Exit};
    const bool pictures = ToolbarStyle == 1 || ToolbarStyle == 2;
    switch (ToolbarStyle) {
    case 1: tbMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon); break;
    case 2: tbMain->setToolButtonStyle(Qt::ToolButtonIconOnly); break;
    case 3: tbMain->setToolButtonStyle(Qt::ToolButtonTextOnly); break;
    default: return;
    }
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        QIcon icon;
        if (pictures) {
            icon.addPixmap(imlToolbarNormal.at(i), QIcon::Normal);
            icon.addPixmap(imlToolbarDisabled.at(i), QIcon::Disabled);
        }
        buttons[i]->setIcon(icon);
    }
}

// Expects a style from 1 to 3, because style minus one indexes the three menu items. setChecked
// does not emit triggered, so checking the item here does not call the click handlers again.
void TF_Main::SetToolbarStyle(int style)
{
    ToolbarStyle = style;
    QAction* const items[] = {P_PicText, P_PicOnly, P_TextOnly};
    items[style - 1]->setChecked(true);
    ApplyToolbarStyle();
}

void TF_Main::P_PicTextClick()
{
    SetToolbarStyle(1);
}

void TF_Main::P_PicOnlyClick()
{
    SetToolbarStyle(2);
}

void TF_Main::P_TextOnlyClick()
{
    SetToolbarStyle(3);
}

void TF_Main::DropDownRecentEntries()
{
    // Returns when the button is disabled or the menu is already open, so a shortcut pressed while
    // the menu is showing does not open it a second time.
    auto* button = qobject_cast<QToolButton*>(tbMain->widgetForAction(TB_Recent));
    if (!button || !button->isEnabled() || P_Labels->isVisible())
        return;
    // Dropped by the keyboard, the menu starts on the newest entry, so that Enter takes it, or on
    // nothing when there is none to take; never on New Session, which clears the sheet unasked.
    QMetaObject::invokeMethod(
        P_Labels, [this] { P_Labels->setActiveAction(NewestRecentItem()); }, Qt::QueuedConnection);
    button->showMenu();
}
