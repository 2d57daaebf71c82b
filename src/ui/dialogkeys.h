// SPDX-License-Identifier: MIT
// Keyboard behaviour shared by the game's dialogs.
#pragma once

#include <QDialog>

namespace zorkan {

// A dialog whose buttons act only when clicked: Enter presses no default button and
// Esc does not close it. Closing from the title bar still cancels.
class ClickOnlyDialog : public QDialog
{
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zorkan
