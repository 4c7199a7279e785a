#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QRegularExpression>
#include <array>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

MessageBoxHandler& handler()
{
    static MessageBoxHandler h;
    return h;
}

struct ButtonInfo {
    MsgButton button;
    int result;
    QMessageBox::StandardButton qt;
};

constexpr std::array<ButtonInfo, 11> kButtons{{
    {Yes, mrYes, QMessageBox::Yes},
    {No, mrNo, QMessageBox::No},
    {Ok, mrOk, QMessageBox::Ok},
    {Cancel, mrCancel, QMessageBox::Cancel},
    {Abort, mrAbort, QMessageBox::Abort},
    {Retry, mrRetry, QMessageBox::Retry},
    {Ignore, mrIgnore, QMessageBox::Ignore},
    {All, mrAll, QMessageBox::YesToAll},
    {NoToAll, mrNoToAll, QMessageBox::NoToAll},
    {YesToAll, mrYesToAll, QMessageBox::YesToAll},
    {Help, mrHelp, QMessageBox::Help},
}};

const char* kindName(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning: return "Warning";
    case MsgKind::Error: return "Error";
    case MsgKind::Information: return "Information";
    case MsgKind::Confirmation: return "Confirmation";
    case MsgKind::Custom: break;
    }
    return "Message";
}

QMessageBox::Icon iconOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Information: return QMessageBox::Information;
    case MsgKind::Confirmation: return QMessageBox::Question;
    case MsgKind::Custom: break;
    }
    return QMessageBox::NoIcon;
}

int showQtBox(const MessageBoxRequest& request)
{
    // The program separates a box's lines with carriage returns; Qt's labels break on line feeds.
    QString text = request.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(iconOf(request.kind),
                    request.caption.isEmpty() ? captionOf(request.kind) : request.caption, text);
    const MsgButton def = effectiveDefaultButton(request);
    std::vector<std::pair<QAbstractButton*, int>> results;
    for (const auto& info : kButtons) {
        if (!(request.buttons & info.button))
            continue;
        QPushButton* b = box.addButton(info.qt);
        // "All" and "Yes to all" share Qt's button; give "All" its own text.
        if (info.button == All)
            b->setText(QMessageBox::tr("All"));
        results.emplace_back(b, info.result);
        if (info.button == def)
            box.setDefaultButton(b);
    }
    box.exec();
    for (const auto& [button, result] : results)
        if (box.clickedButton() == button)
            return result;
    // Closed with Escape or the window's close button.
    return (request.buttons & Cancel) ? mrCancel : mrNone;
}

} // namespace

int modalResultOf(MsgButton button)
{
    for (const auto& info : kButtons)
        if (info.button == button)
            return info.result;
    return mrNone;
}

MsgButton effectiveDefaultButton(const MessageBoxRequest& request)
{
    if (request.defaultButton != NoButton && (request.buttons & request.defaultButton))
        return request.defaultButton;
    for (const auto& info : kButtons)
        if (request.buttons & info.button)
            return info.button;
    return NoButton;
}

QString captionOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning: return QMessageBox::tr("Warning");
    case MsgKind::Error: return QMessageBox::tr("Error");
    case MsgKind::Information: return QMessageBox::tr("Information");
    case MsgKind::Confirmation: return QMessageBox::tr("Confirm");
    case MsgKind::Custom: break;
    }
    return QCoreApplication::applicationName();
}

bool hasDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Windows belong to the application's own thread; a call from any other shows none.
    return app && QThread::currentThread() == app->thread() && QGuiApplication::platformName() != QLatin1String("offscreen")
        && QGuiApplication::platformName() != QLatin1String("minimal");
}

int showMessageBox(const MessageBoxRequest& request)
{
    if (handler())
        return handler()(request);
    if (!hasDisplay()) {
        // One line per box; the carriage returns that separate a box's lines would make a
        // terminal overwrite them.
        QString text = request.text;
        text.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
        std::fprintf(stderr, "%s: %s\n", kindName(request.kind), qPrintable(text));
        return modalResultOf(effectiveDefaultButton(request));
    }
    return showQtBox(request);
}

void setMessageBoxHandler(MessageBoxHandler h)
{
    handler() = std::move(h);
}

} // namespace platform
