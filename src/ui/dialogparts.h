// SPDX-License-Identifier: MIT
// Pieces shared by the game's windows and dialogs.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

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

// Puts a window in the middle of the primary screen, or at its top-left corner when it
// is larger than the screen.
void centreOnPrimaryScreen(QWidget &window);

// Where a window whose frame is at frame goes so that it lies inside area, moved no
// further than it must be. On an axis where it is larger than area, it starts where
// area starts, so its title bar and menu stay reachable.
QPoint topLeftInside(const QRect &frame, const QRect &area);

// A label at left, top, sized to its text.
QLabel *placeLabel(const QString &text, int left, int top, QWidget *parent);

// A 75 x 25 button at left, top that Enter never presses unless it has the focus.
QPushButton *placeButton(const QString &text, int left, int top, QWidget *parent);

} // namespace zorkan
