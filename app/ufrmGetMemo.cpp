#include "app/ufrmGetMemo.h"

#include "platform/ModalDialog.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>

namespace {

constexpr QSize ClientSize(435, 302);
constexpr int MemoHeight = 266;
constexpr int MaxTextLength = 300;
constexpr QSize ButtonSize(75, 25);
constexpr int Margin = 6;

} // namespace

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent) {}

QString MemoEdit::fitting(const QString& text) const
{
    if (maxLength_ <= 0)
        return text;
    const QTextCursor cursor = textCursor();
    const qsizetype room = maxLength_ - (toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart()));
    if (room >= text.size())
        return text;
    if (room <= 0)
        return {};
    // A character outside the basic plane goes in whole or not at all.
    const qsizetype cut = text.at(room - 1).isHighSurrogate() ? room - 1 : room;
    return text.left(cut);
}

void MemoEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Printable characters and the line break add to the text; other keys (moves, deletes,
    // shortcuts) never make it longer.
    const bool adds = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0).isSurrogate() || typed == QLatin1String("\r"));
    if (adds && fitting(typed).size() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString fit = fitting(event->commitString());
    if (fit.size() == event->commitString().size()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        insertPlainText(fitting(source->text()));
}

bool TfrmGetMemo::EditText(QString& Text)
{
    // Without an owner; centred on the window the operator works in.
    TfrmGetMemo dialog;
    if (const QWidget* over = QApplication::activeWindow())
        dialog.move(over->frameGeometry().center() - dialog.rect().center());
    dialog.mData->setPlainText(Text);
    if (platform::execDialog(dialog) != QDialog::Accepted)
        return false;
    Text = dialog.mData->toPlainText();
    return true;
}

TfrmGetMemo::TfrmGetMemo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGetMemo"));
    setWindowTitle(tr("Edit text"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(ClientSize);

    mData = new MemoEdit(this);
    mData->setObjectName(QStringLiteral("mData"));
    mData->setMaxLength(MaxTextLength);
    // Tab moves on to the buttons, as in every other field.
    mData->setTabChangesFocus(true);
    mData->setGeometry(0, 0, ClientSize.width(), MemoHeight);

    // Enter belongs to the memo (a new line); Escape is Cancel, as in every dialog.
    const int buttonTop = MemoHeight + (ClientSize.height() - MemoHeight - ButtonSize.height()) / 2;
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    btnCancel->setGeometry(QRect(QPoint(ClientSize.width() - Margin - ButtonSize.width(), buttonTop), ButtonSize));
    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setAutoDefault(false);
    btnOk->setGeometry(btnCancel->geometry().translated(-(ButtonSize.width() + Margin), 0));
    // Ok before Cancel, in the order they read, whatever the order they were made in.
    setTabOrder(mData, btnOk);
    setTabOrder(btnOk, btnCancel);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
