#pragma once

#include <QString>
#include <functional>

namespace platform {

// The kinds of box; each gives the box its caption and icon.
enum class MsgKind { Warning, Error, Information, Confirmation, Custom };

// Standard buttons, combined as a set.
enum MsgButton : unsigned {
    NoButton = 0,
    Yes = 1 << 0,
    No = 1 << 1,
    Ok = 1 << 2,
    Cancel = 1 << 3,
    Abort = 1 << 4,
    Retry = 1 << 5,
    Ignore = 1 << 6,
    All = 1 << 7,
    NoToAll = 1 << 8,
    YesToAll = 1 << 9,
    Help = 1 << 10,
};
using MsgButtons = unsigned;

// What a modal box or dialog answers; the numbers are those every caller compares against.
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrHelp = 11,
};

struct MessageBoxRequest {
    MsgKind kind = MsgKind::Information;
    QString caption;          // empty: the caption of the kind
    QString text;
    MsgButtons buttons = Ok;
    MsgButton defaultButton = NoButton;  // NoButton: the first of the set
};

// The modal result that pressing this button gives.
int modalResultOf(MsgButton button);
// The button that has the focus when the box opens.
MsgButton effectiveDefaultButton(const MessageBoxRequest& request);
// The caption a box of this kind carries when the caller names none.
QString captionOf(MsgKind kind);

// Shows every message box of the program and returns the modal result of the button pressed.
// Without a display (or on Qt's offscreen platform) nothing waits for an operator: the kind and
// text go to standard error and the default button answers.
int showMessageBox(const MessageBoxRequest& request);

// Tests replace the box by a handler that records the request and answers it; an empty
// handler restores the real box.
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
void setMessageBoxHandler(MessageBoxHandler handler);

// True when boxes and windows can be shown to a person, on this thread.
bool hasDisplay();

} // namespace platform
