// Keys and pastes of the filtered edit: every character, typed, pasted or committed by an input
// method, goes through the same key-press steps before the line edit inserts it.
#include "AEdit.h"

#include "platform/Beep.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

namespace {

constexpr char16_t chBackspace = 8;
constexpr char16_t chTab = 9;
constexpr char16_t chLineFeed = 10;
constexpr char16_t chEnter = 13;
constexpr char16_t chEscape = 27;

// The character a key event carries, as the edit sees it; none for keys that only move or
// delete (arrows, Delete, function keys).
QChar typedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QChar(chBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(chEnter);
    case Qt::Key_Escape:
        return QChar(chEscape);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QChar(chTab);
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.at(0).unicode() == 127)
        return {};
    return text.at(0);
}

// The key code a keyboard would give for a character, so that the line edit treats a
// character sent by a paste exactly as a typed one.
int keyCodeFor(QChar ch)
{
    switch (ch.unicode()) {
    case chBackspace:
        return Qt::Key_Backspace;
    case chTab:
        return Qt::Key_Tab;
    case chEnter:
        return Qt::Key_Return;
    case chEscape:
        return Qt::Key_Escape;
    default:
        break;
    }
    const char16_t upper = ch.toUpper().unicode();
    return upper >= 32 && upper < 256 ? int(upper) : int(Qt::Key_unknown);
}

// The Paste entry of the line edit's standard menu: named "edit-paste" by newer Qt versions,
// known by its (translated) text in older ones.
QAction* pasteActionOf(const QMenu& menu)
{
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1String("edit-paste")
            || action->text().section(u'\t', 0, 0) == pasteText)
            return action;
    }
    return nullptr;
}

} // namespace

void TCustomAEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the mouse selection where the system has one.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && QGuiApplication::clipboard()->supportsSelection();
        Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    KeyDown(event);
    const QChar typed = typedCharacter(*event);
    if (typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = typed;
    KeyPress(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key.unicode() >= 32 && maxLength_ > 0 && text().size() - SelLength() >= maxLength_) {
        // The field is full: a typed key is refused, and heard to be, so that an operator typing
        // without looking at the field does not lose it unawares. A paste is only cut.
        if (errorBeep_ && !pasting_)
            platform::beep();
        event->accept();
        return;
    }
    if (key.isLetter() && charCase_ != ecNormal)
        key = charCase_ == ecUpperCase ? key.toUpper() : key.toLower();
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), keyCodeFor(key), event->modifiers(), QString(key),
                       event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TCustomAEdit::KeyDown(QKeyEvent*)
{
}

void TCustomAEdit::KeyPress(QChar& Key)
{
    if (Key == QChar(chEnter) && enterNext_) {
        PostFocusMove(FocusMove::Next);
        Key = QChar();
        return;
    }

    bool moveOnWhenFull = false;
    if (Key.unicode() >= 32) {
        const int lengthAfterTyping = int(text().size()) - SelLength();
        if (CharAllowed(Key)) {
            if (overWriteMode_ && SelLength() == 0 && cursorPosition() < text().size())
                setSelection(cursorPosition(), 1);  // the typed character replaces the next one
            if (gotoNext_ && maxLength_ >= 1 && lengthAfterTyping >= maxLength_ - 1)
                moveOnWhenFull = true;
        } else {
            Key = QChar();
            if (errorBeep_)
                platform::beep();
        }
    } else if (gotoPrev_ && Key == QChar(chBackspace) && text().isEmpty()) {
        exitDirection_ = gdPrevControl;
        if (gotoBeep_)
            platform::beep();
        if (gotoPrevControl_)
            PostFocusMove(FocusMove::ToControl, gotoPrevControl_);
        else
            PostFocusMove(FocusMove::Previous);
    }

    emit OnKeyPress(Key);

    // Typing in the middle of a full field does not move on: only at its end.
    if (moveOnWhenFull && SelStart() >= maxLength_ - 1) {
        exitDirection_ = gdNextControl;
        if (gotoBeep_)
            platform::beep();
        if (gotoNextControl_)
            PostFocusMove(FocusMove::ToControl, gotoNextControl_);
        else
            PostFocusMove(FocusMove::Next);
    }
}

void TCustomAEdit::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its presses only; the key-up step belongs to the real release.
    if (event->isAutoRepeat()) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    KeyUp(event);
}

void TCustomAEdit::KeyUp(QKeyEvent* event)
{
    constexpr auto heldKeys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->key() == Qt::Key_Insert && !(event->modifiers() & heldKeys) && overWriteChange_) {
        overWriteMode_ = !overWriteMode_;
        UpdateCaret();
        emit OnOverWriteChanged();
    }
    QLineEdit::keyReleaseEvent(event);
}

void TCustomAEdit::TypeCharacter(QChar ch)
{
    QKeyEvent event(QEvent::KeyPress, keyCodeFor(ch), Qt::NoModifier, QString(ch));
    keyPressEvent(&event);
}

void TCustomAEdit::Paste(QClipboard::Mode mode)
{
    // A paste into a password field would let a text in that nobody can see; a read-only
    // field keeps its text.
    if (echoMode() != QLineEdit::Normal || isReadOnly())
        return;
    if (hasSelectedText()) {
        const int start = SelStart();
        QString remaining = text();
        remaining.remove(start, SelLength());
        setText(remaining);
        setSelStart(start);
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const QScopedValueRollback<bool> pasting(pasting_, true);
    for (QChar ch : pasted) {
        if (ch != QChar(chLineFeed))
            TypeCharacter(ch);
    }
}

void TCustomAEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text committed by an input method (composed or dead-key characters) is typed text too.
    if (event->commitString().isEmpty() || !event->preeditString().isEmpty()
        || event->replacementLength() != 0 || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent endPreedit;
    QLineEdit::inputMethodEvent(&endPreedit);
    for (QChar ch : event->commitString())
        TypeCharacter(ch);
    event->accept();
}

void TCustomAEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the mouse selection: through the paste steps, not around them.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            Paste(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TCustomAEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = pasteActionOf(*menu)) {
        paste->disconnect(this);
        connect(paste, &QAction::triggered, this, [this] { Paste(); });
        if (echoMode() != QLineEdit::Normal)
            paste->setEnabled(false);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
