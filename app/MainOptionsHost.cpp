/*
 * Passes each request of the settings dialog straight on to the main window it wraps: the window
 * as the owner widget, the labels per page, the owner caption, the AWB field's focus and the
 * notice that options changed.
 */
#include "app/MainOptionsHost.h"

#include "app/Main.h"
#include "controls/AAWBEdit.h"

#include <QLabel>

QWidget* MainOptionsHost::OptionsOwner()
{
    return &window_;
}

int MainOptionsHost::LabelsPerPage() const
{
    return window_.LabelsPerPage;
}

void MainOptionsHost::SetLabelsPerPage(int n)
{
    // Through the window's own setter, which rebuilds the sheet; a smaller count starts a new
    // label list.
    window_.SetLabelsPerPage(n);
}

QString MainOptionsHost::OwnerCaption() const
{
    return window_.L_Owner->text();
}

void MainOptionsHost::SetOwnerCaption(const QString& caption)
{
    window_.L_Owner->setText(caption);
}

void MainOptionsHost::FocusAWB()
{
    window_.E_AWB->setFocus();
}

void MainOptionsHost::OptionsChanged()
{
    window_.OptionsChanged();
}
