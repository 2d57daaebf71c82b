// SPDX-License-Identifier: MIT
// The dialog of the game's own forms that answers only to clicks.
#pragma once

#include <QDialog>

// A dialog whose buttons act only when clicked: Enter presses no default button and
// Esc does not close it. Closing from the title bar still cancels.
class ClickOnlyDialog : public QDialog
{
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
