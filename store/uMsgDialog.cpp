#include "uMsgDialog.h"

int MsgDialog(const QString& msg, const QString& detail, platform::MsgKind dlgType,
              platform::MsgButtons buttons, [[maybe_unused]] int helpCtx,
              platform::MsgButton defaultButton)
{
    platform::MessageBoxRequest request;
    request.kind = dlgType;
    // Two carriage returns and no line feeds: the text the callers have always handed over.
    request.text = detail.isEmpty() ? msg : msg + QLatin1String("\r\r") + detail;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return platform::showMessageBox(request);
}
