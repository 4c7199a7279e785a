#pragma once

#include <QDialog>
#include <QPlainTextEdit>

class QPushButton;

// A multi-line text edit that takes at most MaxLength characters from the operator, however they
// come (typed, pasted, dropped, composed): a key beyond is refused, a paste is cut to what still
// fits. Refused before it goes in, so that undo never steps to a text over the limit. A text set
// by the program is taken whole.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoEdit(QWidget* parent = nullptr);

    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The start of Text that still fits in place of the selection.
    QString fitting(const QString& text) const;

    int maxLength_ = 0;  // 0: no limit
};

// The dialog in which the operator edits the optional-information text of an entry.
class TfrmGetMemo : public QDialog {
    Q_OBJECT
public:
    // Shows Text for editing; true when the operator confirmed, with Text replaced by the edited
    // text (its lines joined by line breaks). Cancel leaves Text as it was.
    static bool EditText(QString& Text);

    explicit TfrmGetMemo(QWidget* parent = nullptr);

    MemoEdit* mData = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};
