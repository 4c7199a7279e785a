// The main window's status bar: the field prompts, the clock and the product's name.
#include "app/Main.h"

#include "app/ClockText.h"
#include "controls/AAWBEdit.h"
#include "controls/ANumEdit.h"
#include "store/uResourceStrings.h"

#include <QDateTime>
#include <algorithm>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

namespace {

// Status panel 0 takes what the window's width leaves of it.
constexpr int PromptPanelMargin = 250;
constexpr int ClockPanelWidth = 160;

QLabel* addStatusPanel(QStatusBar* bar, int width, Qt::Alignment alignment, bool permanent)
{
    auto* panel = new QLabel(bar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setFixedWidth(width);
    if (permanent)
        bar->addPermanentWidget(panel);
    else
        bar->addWidget(panel);
    return panel;
}

} // namespace

void TF_Main::CreateStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    StatusPanels[0] = addStatusPanel(StatusBar1, 200, Qt::AlignLeft, false);
    StatusPanels[1] = addStatusPanel(StatusBar1, ClockPanelWidth, Qt::AlignHCenter, true);
    StatusPanels[2] = addStatusPanel(StatusBar1, 50, Qt::AlignRight, true);
    StatusPanels[2]->setText(QStringLiteral("Orvane  "));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TF_Main::Timer1Timer);
}

void TF_Main::Timer1Timer()
{
    Timer1->stop();
    QLabel* clock = StatusPanels[1];
    // The panel's width leaves the prompts theirs, so a long date gives way to the short one.
    const int room = clock->contentsRect().width() - 2 * clock->margin() - 4;
    clock->setText(clockText(QDateTime::currentDateTime(), QLocale::system(), clock->fontMetrics(), room));
    Timer1->start();
}

// The prompt of each field, shown when it receives the focus and kept until another field with
// a prompt is entered. The edits tell their entering; the spin edits are watched.
void TF_Main::ConnectPrompts()
{
    const struct {
        TCustomAEdit* field;
        ResStringId prompt;
    } edits[] = {
        {E_AWB, SEnterAwbNumber},
        {E_Destination, SEnterDestinationCode},
        {E_TotalPcs, SEnterTotalPieces},
        {E_FTrPnt, SEnterFirstTransferCode},
        {E_HAWBPcs, SEnterHawbPieces},
    };
    for (const auto& e : edits)
        connect(e.field, &TCustomAEdit::OnEnter, this, [this, id = e.prompt] { ShowPrompt(ResStr(id)); });
    for (QWidget* watched : {static_cast<QWidget*>(E_HAWB), static_cast<QWidget*>(E_PrintCount),
                             static_cast<QWidget*>(E_StartCount)})
        watched->installEventFilter(this);
}

bool TF_Main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == E_HAWB)
            ShowPrompt(ResStr(SEnterHawbNumber));
        else if (watched == E_PrintCount)
            ShowPrompt(ResStr(SEnterLabelCount));
        else if (watched == E_StartCount)
            ShowPrompt(ResStr(SEnterFirstLabelNumber));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TF_Main::ShowPrompt(const QString& prompt)
{
    StatusPanels[0]->setText(prompt);
}

void TF_Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TF_Main::FormResize()
{
    StatusPanels[0]->setFixedWidth(std::max(0, width() - PromptPanelMargin));
}
