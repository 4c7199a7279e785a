#pragma once

#include "platform/MessageBox.h"

#include <QString>

// Shows Msg, and under it after one blank line the Detail text when there is one, in the standard
// modal message box of kind DlgType (which gives the caption and icon) with the given buttons, and
// returns the modal result of the button pressed. No box of the program has a help topic: HelpCtx
// is accepted for the callers' sake and is always 0.
int MsgDialog(const QString& msg, const QString& detail, platform::MsgKind dlgType,
              platform::MsgButtons buttons, int helpCtx, platform::MsgButton defaultButton);
