#pragma once

#include "controls/AEditTypes.h"

#include <QClipboard>
#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <optional>

class CaretWidthStyle;
class QPainter;

// The single-line edit that every data-entry field is built on. On top of QLineEdit it
//  - filters typed and pasted characters by a character class (CharType);
//  - refuses to let the focus go while the text is invalid (IsValid): a beep, the focus stays;
//  - moves the focus by itself: Enter to the next control (EnterNext), a field typed full to the
//    next control (GotoNext), Backspace in an empty field to the previous one (GotoPrev); the
//    exit signal tells which of these made the edit lose the focus;
//  - has an overwrite mode, toggled with the Insert key and shown with a wide caret;
//  - draws a flat three-pixel border that looks sunken while hot (focus or mouse over);
//  - shows its background by state (normal, disabled, read-only) and a font colour under the mouse.
// It never shows a message: a refused character or exit beeps through platform::beep().
//
// The focus moves it makes itself are queued on the event loop, so the character that caused
// them is inserted first. A key that arrives before a queued move has run carries the move out
// at once and then goes to the control that has the focus, so nothing typed fast is lost.
class TCustomAEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCustomAEdit(QWidget* parent = nullptr);
    ~TCustomAEdit() override;

    // The validity test the exit asks; the number and air waybill edits have their own.
    virtual bool IsValid() const;
    // The filter for one character by CharType.
    bool CharAllowed(QChar Ch) const;
    // The text as the owner reads it (the air waybill edit reads its empty mask as "").
    virtual QString Text() const { return text(); }

    // Caret position (0-based) and length of the selection, as the key steps use them.
    int SelStart() const;
    int SelLength() const;
    void setSelStart(int start);
    void setSelLength(int length);

    bool AllowBadFormatExit() const { return allowBadFormatExit_; }
    void setAllowBadFormatExit(bool on) { allowBadFormatExit_ = on; }
    bool AllowEmpty() const { return allowEmpty_; }
    void setAllowEmpty(bool on) { allowEmpty_ = on; }
    TCharType CharType() const { return charType_; }
    void setCharType(TCharType type) { charType_ = type; }
    TEditCharCase CharCase() const { return charCase_; }
    void setCharCase(TEditCharCase charCase);
    bool AutoSelect() const { return autoSelect_; }
    void setAutoSelect(bool on) { autoSelect_ = on; }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // 0 means no limit. It refuses typed and pasted characters only; a written text may be longer
    // (and is then invalid).
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    int MinLength() const { return minLength_; }
    void setMinLength(int length) { minLength_ = length; }

    bool EnterNext() const { return enterNext_; }
    void setEnterNext(bool on) { enterNext_ = on; }
    bool ErrorBeep() const { return errorBeep_; }
    void setErrorBeep(bool on) { errorBeep_ = on; }
    bool GotoBeep() const { return gotoBeep_; }
    void setGotoBeep(bool on) { gotoBeep_ = on; }
    bool GotoNext() const { return gotoNext_; }
    void setGotoNext(bool on) { gotoNext_ = on; }
    QWidget* GotoNextControl() const { return gotoNextControl_; }
    void setGotoNextControl(QWidget* control) { gotoNextControl_ = control; }
    bool GotoPrev() const { return gotoPrev_; }
    void setGotoPrev(bool on) { gotoPrev_ = on; }
    QWidget* GotoPrevControl() const { return gotoPrevControl_; }
    void setGotoPrevControl(QWidget* control) { gotoPrevControl_ = control; }

    bool OverWriteChange() const { return overWriteChange_; }
    void setOverWriteChange(bool on) { overWriteChange_ = on; }
    bool OverWriteMode() const { return overWriteMode_; }
    void setOverWriteMode(bool on);
    unsigned OverWriteCaretWidth() const { return overWriteCaretWidth_; }
    void setOverWriteCaretWidth(unsigned width);
    // Rebuilds the caret for the current mode: wide in overwrite mode while focused.
    void UpdateCaret();
    int caretWidth() const;

    // Tab stop as wanted; a read-only edit leaves the tab order while RODisableTabStop is on.
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on);
    bool RODisableTabStop() const { return roDisableTabStop_; }
    void setRODisableTabStop(bool on);

    TControlBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TControlBorderStyle style);
    QColor Color() const { return color_; }
    void setColor(const QColor& color);
    QColor DisabledColor() const { return disabledColor_; }
    void setDisabledColor(const QColor& color);
    QColor ReadOnlyColor() const { return readOnlyColor_; }
    void setReadOnlyColor(const QColor& color);
    QColor FocusedColor() const { return focusedColor_; }
    void setFocusedColor(const QColor& color) { focusedColor_ = color; }
    // The font colour the edit returns to after the mouse or the focus leaves.
    QColor SavedFontColor() const { return savedFontColor_; }

    TGotoDirection ExitDirection() const { return exitDirection_; }
    bool MouseInside() const { return mouseInside_; }

    // Sets the height from the font for the flat border, when AutoSize is on.
    void AdjustHeight();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The focus left with a valid text (or leaving was allowed); isGoto says why.
    void OnExit(QObject* Sender, TGotoDirection isGoto);
    // The focus came in from another control of the window.
    void OnEnter();
    // The text changed. Connect here rather than to textChanged: a derived edit may rewrite the
    // text while it changes, and OnChange reports both texts in the order they arose.
    void OnChange();
    // A character is about to be inserted; a handler may replace it, or drop it with QChar().
    void OnKeyPress(QChar& Key);
    void OnOverWriteChanged();
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    // The steps a derived edit overrides, named as the key, focus and change steps they are.
    virtual void KeyDown(QKeyEvent* event);
    virtual void KeyPress(QChar& Key);
    virtual void KeyUp(QKeyEvent* event);
    virtual void DoEnter(Qt::FocusReason reason);
    virtual void DoExit();
    virtual void Change();

    // The end of every exit that is let through: font colour back, OnExit, direction reset.
    void FinishExit();
    // A refused exit: beep, and the focus back (only when the edit can take it, if asked so).
    void RefuseExit(bool onlyWhenFocusable);
    // Queues a move of the focus to the next or previous control, or to a given one.
    enum class FocusMove { Next, Previous, ToControl };
    void PostFocusMove(FocusMove move, QWidget* target = nullptr);
    bool FocusMovePending() const { return pendingMove_.has_value(); }
    void setExitDirection(TGotoDirection direction) { exitDirection_ = direction; }
    // Paints the three rings of the flat border over the whole widget.
    void PaintFlatBorder(QPainter& painter) const;
    // Pastes the clipboard as typed characters (line feeds dropped); nothing with a password.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // Sends one character through the same steps as a typed one.
    void TypeCharacter(QChar ch);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct PendingMove {
        FocusMove move;
        QPointer<QWidget> target;
    };
    void RunPendingMove();
    // Entering and leaving as the owner sees them; see AEditFocus.cpp.
    bool isFocusChild() const;
    void enter(Qt::FocusReason reason);
    void leave(Qt::FocusReason reason);
    void followFocus(Qt::FocusReason reason = Qt::OtherFocusReason);
    void watchWindowFocus();
    void windowFocusChanged();
    bool canTakeFocus() const;
    void applyBackgroundByState();
    void applyBackground(const QColor& color);
    void applyTabStop();
    void applyBorderStyle();
    QSize withFlatBorderHeight(QSize size) const;
    void setFontColor(const QColor& color);
    bool isHot() const { return hasFocus() || mouseInside_; }

    bool allowBadFormatExit_ = false;
    bool allowEmpty_ = true;
    TCharType charType_ = ctAll;
    TEditCharCase charCase_ = ecNormal;
    bool autoSelect_ = true;
    bool autoSize_ = true;
    int maxLength_ = 0;
    int minLength_ = 0;
    QColor color_;
    TControlBorderStyle borderStyle_ = cbs97Style;
    QColor disabledColor_;
    bool enterNext_ = false;
    bool errorBeep_ = true;
    QColor focusedColor_{0x00, 0x00, 0x80};  // navy
    QColor savedFontColor_;
    bool gotoBeep_ = true;
    bool gotoNext_ = false;
    QPointer<QWidget> gotoNextControl_;
    bool gotoPrev_ = false;
    QPointer<QWidget> gotoPrevControl_;
    unsigned overWriteCaretWidth_ = 7;
    bool overWriteChange_ = false;
    bool overWriteMode_ = false;
    QColor readOnlyColor_;
    bool roDisableTabStop_ = true;
    bool tabStop_ = true;
    TGotoDirection exitDirection_ = gdNone;
    bool mouseInside_ = false;
    bool settingFontColor_ = false;
    bool pasting_ = false;  // the characters arriving are a paste's, not typed keys

    // Between entering and leaving: the edit is its window's focus child as far as its owner
    // knows. Window activation and popups move Qt's focus without entering or leaving.
    bool entered_ = false;
    bool leaving_ = false;  // the exit step runs: focus moves it makes are no new exit
    bool followQueued_ = false;
    QPointer<QWindow> watchedWindow_;
    QMetaObject::Connection windowFocusConnection_;
    std::optional<PendingMove> pendingMove_;
    std::unique_ptr<CaretWidthStyle> caretStyle_;
};

// The filtered edit as the forms use it.
class TAEdit : public TCustomAEdit {
    Q_OBJECT
public:
    using TCustomAEdit::TCustomAEdit;
};
