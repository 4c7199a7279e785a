// Entering and leaving the filtered edit, and the focus moves it makes by itself.
#include "AEdit.h"

#include "platform/Beep.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <memory>

namespace {

// Window activation and popups move Qt's focus without the owner's control changing.
bool isWindowLevel(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void TCustomAEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (overWriteMode_)
        UpdateCaret();
    update();  // the border turns hot
    if (!entered_) {
        entered_ = true;
        DoEnter(event->reason());
    }
}

void TCustomAEdit::DoEnter(Qt::FocusReason reason)
{
    // Entering by keyboard or by the program selects the whole text, so that typing replaces it;
    // a click keeps the caret where it fell.
    if (autoSelect_ && reason != Qt::MouseFocusReason)
        selectAll();
    emit OnEnter();
}

void TCustomAEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    update();  // the border turns flat
    // A control that was given the focus only to lose it at once to a refused exit never
    // entered, so it does not leave either.
    if (!entered_ || isWindowLevel(event->reason()))
        return;
    DoExit();
    // A refused exit has taken the focus back already (the control that was to get it never
    // entered); otherwise the edit is left.
    entered_ = QApplication::focusWidget() == this;
}

void TCustomAEdit::DoExit()
{
    if (!isReadOnly() && !allowBadFormatExit_ && !IsValid()) {
        RefuseExit(true);
        exitDirection_ = gdNone;
        return;
    }
    FinishExit();
}

void TCustomAEdit::FinishExit()
{
    setFontColor(savedFontColor_);
    emit OnExit(this, exitDirection_);
    exitDirection_ = gdNone;
}

void TCustomAEdit::RefuseExit(bool onlyWhenFocusable)
{
    if (errorBeep_)
        platform::beep();
    // Taken back at once, inside the focus change: the control that was about to get the focus
    // sees neither an entry nor an exit, and no queued move can come in between.
    if (!onlyWhenFocusable || canTakeFocus())
        setFocus(Qt::OtherFocusReason);
}

bool TCustomAEdit::canTakeFocus() const
{
    return isVisible() && isEnabled() && window()->isVisible();
}

void TCustomAEdit::PostFocusMove(FocusMove move, QWidget* target)
{
    // One move per key: a second one would skip a control.
    if (pendingMove_)
        return;
    pendingMove_ = PendingMove{move, target};
    QMetaObject::invokeMethod(this, [this] { RunPendingMove(); }, Qt::QueuedConnection);
}

void TCustomAEdit::RunPendingMove()
{
    if (!pendingMove_)
        return;
    const PendingMove pending = *pendingMove_;
    pendingMove_.reset();
    // The move starts from this edit; when the focus has gone elsewhere meanwhile, it is void.
    if (QApplication::focusWidget() != this)
        return;
    switch (pending.move) {
    case FocusMove::Next:
        focusNextPrevChild(true);
        break;
    case FocusMove::Previous:
        focusNextPrevChild(false);
        break;
    case FocusMove::ToControl:
        if (pending.target)
            pending.target->setFocus(Qt::TabFocusReason);
        break;
    }
}

bool TCustomAEdit::event(QEvent* event)
{
    // A key typed before a queued move has run belongs to the control the move goes to: the
    // move is made now and the key delivered there.
    if (event->type() == QEvent::KeyPress && pendingMove_) {
        RunPendingMove();
        QWidget* focused = QApplication::focusWidget();
        if (focused && focused != this) {
            std::unique_ptr<QEvent> forwarded(event->clone());
            QCoreApplication::sendEvent(focused, forwarded.get());
            event->setAccepted(forwarded->isAccepted());
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TCustomAEdit::Change()
{
    emit OnChange();
}
