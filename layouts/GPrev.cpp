#include "GPrev.h"

#include "controls/ANumEdit.h"
#include "platform/ErrorReport.h"
#include "platform/report/PageView.h"
#include "platform/report/Preview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using platform::report::PageView;
using platform::report::PreviewPrinter;

namespace {

constexpr int ZoomStep = 10;
constexpr int MinZoom = 10;
constexpr int MaxZoom = 400;

// The first name "GPreview<n>", n from 1, that no open window has.
QString freeWindowName()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("GPreview%1").arg(n);
        if (std::none_of(windows.begin(), windows.end(), [&](const QWidget* w) { return w->objectName() == name; }))
            return name;
    }
}

} // namespace

GSpinButton::GSpinButton(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QToolButton** button : {&TopButton, &BottomButton}) {
        *button = new QToolButton(this);
        (*button)->setArrowType(button == &TopButton ? Qt::UpArrow : Qt::DownArrow);
        (*button)->setFixedSize(16, 11);
        (*button)->setFocusPolicy(Qt::NoFocus);
        (*button)->setAutoRaise(true);
        column->addWidget(*button);
    }
}

TGPreview::TGPreview(QWidget* owner, PreviewPrinter* printer) : QDialog(owner), ReportPrinter(printer)
{
    setWindowTitle(QStringLiteral("Report Preview"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    buildControls();
}

QToolButton* TGPreview::addButton(const QString& name, const QString& hint, const QString& icon, const QString& text)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    const QIcon themed = QIcon::fromTheme(icon);
    if (themed.isNull())
        button->setText(text);
    else
        button->setIcon(themed);
    ToolBar1->addWidget(button);
    return button;
}

void TGPreview::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setContentsMargins(2, 2, 2, 2);
    ToolBar1->addSeparator();  // ToolButton1
    ZoomFit = addButton(QStringLiteral("ZoomFit"), QStringLiteral("Zoom Fit"), QStringLiteral("zoom-fit-best"), QStringLiteral("Fit"));
    Zoom100 = addButton(QStringLiteral("Zoom100"), QStringLiteral("Zoom 100"), QStringLiteral("zoom-original"), QStringLiteral("100%"));
    ZoomToWidth = addButton(QStringLiteral("ZoomToWidth"), QStringLiteral("Zoom To Width"), QStringLiteral("zoom-fit-width"),
                            QStringLiteral("Width"));
    // One group in which all three may be up: pressing one releases the others. An exclusive
    // group would keep one down, also against the zoom steps.
    auto* zoomGroup = new QButtonGroup(this);
    zoomGroup->setExclusive(false);
    for (QToolButton* button : {ZoomFit, Zoom100, ZoomToWidth}) {
        button->setCheckable(true);
        zoomGroup->addButton(button);
    }
    connect(zoomGroup, &QButtonGroup::buttonToggled, this, [zoomGroup](QAbstractButton* pressed, bool down) {
        if (!down)
            return;
        for (QAbstractButton* other : zoomGroup->buttons())
            if (other != pressed)
                other->setChecked(false);
    });

    CurrencyEdit1 = new TANumEdit(ToolBar1);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setFixedWidth(44);
    CurrencyEdit1->setAlignment(Qt::AlignRight);
    CurrencyEdit1->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    ToolBar1->addWidget(CurrencyEdit1);
    GSpinButton1 = new GSpinButton(ToolBar1);
    GSpinButton1->setObjectName(QStringLiteral("GSpinButton1"));
    ToolBar1->addWidget(GSpinButton1);

    ToolBar1->addSeparator();  // Separator1
    FirstPage = addButton(QStringLiteral("FirstPage"), QStringLiteral("First Page"), QStringLiteral("go-first"), QStringLiteral("|<"));
    PreviousPage = addButton(QStringLiteral("PreviousPage"), QStringLiteral("Previous Page"), QStringLiteral("go-previous"),
                             QStringLiteral("<"));
    ToolButton2 = addButton(QStringLiteral("ToolButton2"), QStringLiteral("Next Page"), QStringLiteral("go-next"), QStringLiteral(">"));
    LastPage = addButton(QStringLiteral("LastPage"), QStringLiteral("Last Page"), QStringLiteral("go-last"), QStringLiteral(">|"));
    ToolBar1->addSeparator();  // Separator2
    PrintSetup = addButton(QStringLiteral("PrintSetup"), QStringLiteral("Print Setup"), QStringLiteral("document-properties"),
                           QStringLiteral("Setup"));
    Print = addButton(QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("document-print"), QStringLiteral("Print"));
    // Saving and loading report files are switched off, and the divider before them goes with
    // them; the one before Close stays.
    ToolBar1->addSeparator();  // Separator4
    ExitButton = new QToolButton(ToolBar1);
    ExitButton->setObjectName(QStringLiteral("ExitButton"));
    ExitButton->setAutoRaise(true);  // flat
    ExitButton->setMinimumWidth(55);
    ExitButton->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(ExitButton);
    layout->addWidget(ToolBar1);

    QRPreview = new PageView(this);
    QRPreview->setObjectName(QStringLiteral("QRPreview"));
    layout->addWidget(QRPreview, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    ProgressPanel = new QLabel(QStringLiteral("0%"), StatusBar);
    ProgressPanel->setMinimumWidth(40);
    ProgressPanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PagePanel = new QLabel(QStringLiteral("Page"), StatusBar);
    PagePanel->setMinimumWidth(50);
    StatusBar->addWidget(ProgressPanel);
    StatusBar->addWidget(PagePanel, 1);
    layout->addWidget(StatusBar);

    for (QToolButton* button : {PrintSetup, Print, FirstPage, PreviousPage, ToolButton2, LastPage})
        button->setEnabled(false);

    connect(ZoomFit, &QToolButton::clicked, this, &TGPreview::ZoomToFitClick);
    connect(Zoom100, &QToolButton::clicked, this, &TGPreview::ZoomTo100Click);
    connect(ZoomToWidth, &QToolButton::clicked, this, &TGPreview::ZoomToWidthClick);
    connect(GSpinButton1->TopButton, &QToolButton::clicked, this, &TGPreview::GSpinButton1TopClick);
    connect(GSpinButton1->BottomButton, &QToolButton::clicked, this, &TGPreview::GSpinButton1BottomClick);
    connect(FirstPage, &QToolButton::clicked, this, &TGPreview::FirstPageClick);
    connect(PreviousPage, &QToolButton::clicked, this, &TGPreview::PrevPageClick);
    connect(ToolButton2, &QToolButton::clicked, this, &TGPreview::NextPageClick);
    connect(LastPage, &QToolButton::clicked, this, &TGPreview::LastPageClick);
    connect(PrintSetup, &QToolButton::clicked, this, &TGPreview::PrintSetupClick);
    connect(Print, &QToolButton::clicked, this, &TGPreview::PrintClick);
    connect(ExitButton, &QToolButton::clicked, this, &TGPreview::ExitClick);
    connect(QRPreview, &PageView::pageAvailable, this, &TGPreview::QRPreviewPageAvailable);
    connect(QRPreview, &PageView::progressUpdate, this, &TGPreview::QRPreviewProgressUpdate);

    // The form sees the keys before its controls.
    CurrencyEdit1->installEventFilter(this);
    QRPreview->installEventFilter(this);
    QRPreview->viewport()->installEventFilter(this);
}

TGPreview* TGPreview::CreatePreview(QWidget* owner, PreviewPrinter* printer)
{
    auto* window = new TGPreview(owner, printer);
    window->setObjectName(freeWindowName());
    window->Closing = false;
    window->QRPreview->setPrinter(printer);
    if (printer && !printer->title().isEmpty())
        window->setWindowTitle(printer->title());
    window->ExitButton->setText(tr("&Close"));
    window->LastProgress = 0;
    // The report's preview starts zoomed to the page width.
    window->ZoomToWidth->setChecked(true);
    if (printer && printer->isFinished()) {
        // No page event follows a finished generation: Print Setup is enabled here as well.
        window->PrintSetup->setEnabled(true);
        window->Print->setEnabled(true);
        window->setPageButtonsEnabled(true);
    }
    if (printer)
        // Also the end of generation counts as a page event: it may bring no page of its own.
        connect(printer, &PreviewPrinter::generationFinished, window, &TGPreview::QRPreviewPageAvailable);
    window->showZoom();
    return window;
}

void TGPreview::setPageButtonsEnabled(bool enabled)
{
    for (QToolButton* button : {FirstPage, PreviousPage, ToolButton2, LastPage})
        button->setEnabled(enabled);
}

void TGPreview::showZoom()
{
    CurrencyEdit1->setValueInt(QRPreview->zoom());
}

void TGPreview::UpdatePageStatus()
{
    if (Closing)
        return;
    PagePanel->setText(QStringLiteral("Page: %1/%2").arg(QRPreview->pageNumber()).arg(ReportPrinter ? ReportPrinter->pageCount() : 0));
}

void TGPreview::ZoomToFitClick()
{
    if (Closing)
        return;
    QCoreApplication::processEvents();
    QRPreview->zoomToFit();
    showZoom();
}

void TGPreview::ZoomTo100Click()
{
    if (Closing)
        return;
    QCoreApplication::processEvents();
    QRPreview->setZoom(100);
    showZoom();
}

void TGPreview::ZoomToWidthClick()
{
    if (Closing)
        return;
    QCoreApplication::processEvents();
    QRPreview->zoomToWidth();
    showZoom();
}

void TGPreview::zoomStep(int step)
{
    if (Closing)
        return;
    for (QToolButton* button : {ZoomFit, Zoom100, ZoomToWidth})
        button->setChecked(false);
    const int zoom = std::clamp(CurrencyEdit1->ValueInt() + step, MinZoom, MaxZoom);
    CurrencyEdit1->setText(QString::number(zoom));
    QRPreview->setZoom(zoom);
}

void TGPreview::GSpinButton1TopClick()
{
    zoomStep(ZoomStep);
}

void TGPreview::GSpinButton1BottomClick()
{
    zoomStep(-ZoomStep);
}

void TGPreview::FirstPageClick()
{
    if (Closing)
        return;
    QRPreview->setPageNumber(1);
    UpdatePageStatus();
}

void TGPreview::PrevPageClick()
{
    if (Closing)
        return;
    QRPreview->setPageNumber(QRPreview->pageNumber() - 1);
    UpdatePageStatus();
}

void TGPreview::NextPageClick()
{
    if (Closing)
        return;
    QRPreview->setPageNumber(QRPreview->pageNumber() + 1);
    UpdatePageStatus();
}

void TGPreview::LastPageClick()
{
    if (Closing)
        return;
    QRPreview->setPageNumber(ReportPrinter ? ReportPrinter->pageCount() : 0);
    UpdatePageStatus();
}

void TGPreview::PrintSetupClick()
{
    if (Closing || !ReportPrinter)
        return;
    platform::runGuarded([this] { ReportPrinter->printerSetup(); });
}

void TGPreview::PrintClick()
{
    if (Closing || !ReportPrinter)
        return;
    Print->setEnabled(false);
    // Only the pages of a finished generation print.
    if (ReportPrinter->isFinished())
        platform::runGuarded([this] { ReportPrinter->print(); });
    Print->setEnabled(true);
}

void TGPreview::ExitClick()
{
    QMetaObject::invokeMethod(this, &TGPreview::WMCloseWait, Qt::QueuedConnection);
}

void TGPreview::QRPreviewPageAvailable()
{
    if (Closing)
        return;
    UpdatePageStatus();
    if (ReportPrinter && ReportPrinter->isFinished()) {
        PrintSetup->setEnabled(true);
        Print->setEnabled(true);
        setPageButtonsEnabled(true);
    }
}

void TGPreview::QRPreviewProgressUpdate(int percent)
{
    if (Closing)
        return;
    if (percent >= LastProgress + 5) {
        ProgressPanel->setText(QStringLiteral("%1%").arg(percent));
        LastProgress = percent;
    }
    if (percent == 0 || percent == 100)
        ProgressPanel->clear();
}

bool TGPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (Closing || !ReportPrinter || !ReportPrinter->isFinished())
        return false;
    const bool ctrlAlone = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const bool keypad = modifiers & Qt::KeypadModifier;
    auto scroll = [](QScrollBar* bar, QAbstractSlider::SliderAction action) { bar->triggerAction(action); };
    switch (key) {
    case Qt::Key_Escape: ExitClick(); return true;
    case Qt::Key_PageUp: ctrlAlone ? FirstPageClick() : PrevPageClick(); return true;
    case Qt::Key_PageDown: ctrlAlone ? LastPageClick() : NextPageClick(); return true;
    case Qt::Key_Home: FirstPageClick(); return true;
    case Qt::Key_End: LastPageClick(); return true;
    case Qt::Key_Left: scroll(QRPreview->horizontalScrollBar(), QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Right: scroll(QRPreview->horizontalScrollBar(), QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Up: scroll(QRPreview->verticalScrollBar(), QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: scroll(QRPreview->verticalScrollBar(), QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Plus:
        if (!keypad)
            return false;
        GSpinButton1TopClick();
        return true;
    case Qt::Key_Minus:
        if (!keypad)
            return false;
        GSpinButton1BottomClick();
        return true;
    default: return false;
    }
}

bool TGPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool handled = FormKeyDown(key->key(), key->modifiers());
    // Esc never reaches the dialog's own close.
    if (key->key() == Qt::Key_Escape)
        return true;
    if (!handled)
        return QDialog::eventFilter(watched, event);
    // The zoom edit still gets the key (a caret moves on Home), but it goes no further, so that
    // the window does not act on it twice; the page view does not get it at all, so that a key
    // never pages or scrolls twice.
    if (watched == CurrencyEdit1)
        watched->event(event);
    return true;
}

void TGPreview::keyPressEvent(QKeyEvent* event)
{
    // Esc closes only through the close request, never through the dialog's own rejection.
    FormKeyDown(event->key(), event->modifiers());
    event->accept();
}

void TGPreview::WMCloseWait()
{
    if (Closing)
        return;
    const auto generating = [this] { return ReportPrinter && ReportPrinter->status() == PreviewPrinter::Status::Busy; };
    if (generating() && !ReportPrinter->isCancelled()) {
        Closing = true;
        ReportPrinter->cancel();
        // The engine's last events arrive through the event loop; a second close request
        // that arrives meanwhile finds Closing set and is dropped.
        while (generating()) {
            QThread::msleep(50);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
    closeConfirmed_ = true;
    close();
}

void TGPreview::closeEvent(QCloseEvent* event)
{
    if (!closeConfirmed_) {
        // The window system's close button: the same close request as the Close button.
        event->ignore();
        ExitClick();
        return;
    }
    FormClose();
    QDialog::closeEvent(event);
}

void TGPreview::FormClose()
{
    if (ReportPrinter)
        ReportPrinter->previewClosed();
    Closing = true;
    setAttribute(Qt::WA_DeleteOnClose);
}

void TGPreview::FormResize()
{
    if (Closing)
        return;
    QRPreview->refresh();
}

void TGPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TGPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!initialZoomDone_) {
        initialZoomDone_ = true;
        // Once the view has its size: the report's preview starts zoomed to the page width.
        QMetaObject::invokeMethod(this, [this] {
            if (Closing)
                return;
            QRPreview->zoomToWidth();
            showZoom();
        }, Qt::QueuedConnection);
    }
}

void TGPreview::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The window stays maximized: restoring it maximizes it again.
    if (event->type() == QEvent::WindowStateChange && !Closing && isVisible()
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        QMetaObject::invokeMethod(this, [this] { if (!Closing) setWindowState(windowState() | Qt::WindowMaximized); },
                                  Qt::QueuedConnection);
}

void TGPreviewInterface::Register()
{
    platform::report::setPreviewWindow([](PreviewPrinter& printer) { TGPreviewInterface().ShowModal(printer); });
}

namespace {

void openMaximized(TGPreview* window)
{
    // Without a window manager a maximized state means nothing: take the screen's room as well.
    if (const QScreen* screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(Qt::WindowMaximized);
}

} // namespace

TGPreview* TGPreviewInterface::Show(PreviewPrinter& printer)
{
    TGPreview* window = TGPreview::CreatePreview(nullptr, &printer);
    openMaximized(window);
    window->show();
    window->UpdatePageStatus();
    return window;
}

void TGPreviewInterface::ShowModal(PreviewPrinter& printer)
{
    const QPointer<TGPreview> window = TGPreview::CreatePreview(nullptr, &printer);
    openMaximized(window);
    window->exec();
    // Freed now rather than when the caller's event loop next runs.
    delete window.data();
}
