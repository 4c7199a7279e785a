// Construction, properties and the character and validity tests of the filtered edit.
#include "AEdit.h"

#include "AsciiChars.h"
#include "CaretWidthStyle.h"

#include <QApplication>
#include <string_view>

namespace {

bool isOneOf(QChar ch, std::u16string_view set)
{
    return set.find(ch.unicode()) != std::u16string_view::npos;
}

} // namespace

TCustomAEdit::TCustomAEdit(QWidget* parent) : QLineEdit(parent)
{
    const QPalette system = QApplication::palette();
    color_ = system.color(QPalette::Base);          // the window colour
    disabledColor_ = system.color(QPalette::Base);
    readOnlyColor_ = system.color(QPalette::Button); // the button-face colour
    savedFontColor_ = palette().color(QPalette::Active, QPalette::Text);

    caretStyle_ = std::make_unique<CaretWidthStyle>([this] { return caretWidth(); });
    setStyle(caretStyle_.get());

    // A dropped text would skip the character filter; the edits take text only as keys or a paste.
    setAcceptDrops(false);
    resize(width(), 19);
    applyBorderStyle();
    AdjustHeight();
    applyBackgroundByState();
    applyTabStop();

    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

TCustomAEdit::~TCustomAEdit()
{
    // The line edit's own destruction gives the focus away; an edit that is going runs no exit.
    disconnect(windowFocusConnection_);
    // The widget must not outlive its caret style in the middle of its own destruction.
    setStyle(nullptr);
}

bool TCustomAEdit::CharAllowed(QChar Ch) const
{
    if (Ch == u'\r' || Ch == u'\n')
        return true;
    switch (charType_) {
    case ctAll:
    case ctASCII:
        return true;
    case ctOnlyAlpha:
        return isAsciiLetter(Ch);
    case ctOnlyNum:
        return isAsciiDigit(Ch);
    case ctOnlyAlphaNum:
        return isAsciiLetter(Ch) || isAsciiDigit(Ch);
    case ctOnlyFreeText:
        return isAsciiLetter(Ch) || isAsciiDigit(Ch) || isOneOf(Ch, u" -.");
    case ctOnlyMoreFree:
        return isAsciiLetter(Ch) || isAsciiDigit(Ch) || isOneOf(Ch, u" -./,:!?+'");
    case ctIATAMsg:
        return isAsciiLetter(Ch) || isAsciiDigit(Ch) || isOneOf(Ch, u" -./");
    case ctPrintableASCII:
        return Ch.unicode() >= 32 && Ch.unicode() <= 126;
    }
    return false;
}

bool TCustomAEdit::IsValid() const
{
    const QString t = text();
    for (QChar ch : t) {
        if (!CharAllowed(ch))
            return false;
    }
    const int length = int(t.size());
    if (length == 0)
        return allowEmpty_;
    return length >= minLength_ && (maxLength_ == 0 || length <= maxLength_);
}

int TCustomAEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TCustomAEdit::SelLength() const
{
    return int(selectedText().size());
}

void TCustomAEdit::setSelStart(int start)
{
    deselect();
    setCursorPosition(qBound(0, start, int(text().size())));
}

void TCustomAEdit::setSelLength(int length)
{
    const int start = SelStart();
    if (length <= 0) {
        setSelStart(start);
        return;
    }
    setSelection(start, qMin(length, int(text().size()) - start));
}

void TCustomAEdit::setCharCase(TEditCharCase charCase)
{
    if (charCase_ == charCase)
        return;
    charCase_ = charCase;
    if (charCase_ == ecUpperCase)
        setText(text().toUpper());
    else if (charCase_ == ecLowerCase)
        setText(text().toLower());
}

void TCustomAEdit::setMaxLength(int length)
{
    // Only typing is limited (keyPressEvent): QLineEdit's own limit would also cut a text that
    // the program writes, so a value too long for the field would read back as another value.
    maxLength_ = qMax(0, length);
}

void TCustomAEdit::setOverWriteMode(bool on)
{
    if (overWriteMode_ == on)
        return;
    overWriteMode_ = on;
    if (hasFocus())
        UpdateCaret();
    emit OnOverWriteChanged();
}

void TCustomAEdit::setOverWriteCaretWidth(unsigned width)
{
    if (overWriteCaretWidth_ == width)
        return;
    overWriteCaretWidth_ = width;
    if (hasFocus() && overWriteMode_)
        UpdateCaret();
}

void TCustomAEdit::setTabStop(bool on)
{
    if (tabStop_ == on)
        return;
    tabStop_ = on;
    applyTabStop();
}

void TCustomAEdit::setRODisableTabStop(bool on)
{
    if (roDisableTabStop_ == on)
        return;
    roDisableTabStop_ = on;
    applyTabStop();
}

void TCustomAEdit::applyTabStop()
{
    const bool inTabOrder = (isReadOnly() && roDisableTabStop_) ? false : tabStop_;
    // Out of the tab order the edit still takes the focus from a click.
    setFocusPolicy(inTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
}
