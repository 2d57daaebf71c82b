// SPDX-License-Identifier: MIT
// The controls of the game's own forms, each at the place the form gives it.
#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace zorkan {

// A label at left, top, sized to its text.
QLabel *placeLabel(const QString &text, int left, int top, QWidget *parent);

// A 75 x 25 button at left, top that Enter never presses unless it has the focus.
QPushButton *placeButton(const QString &text, int left, int top, QWidget *parent);

} // namespace zorkan
