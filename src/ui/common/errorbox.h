// SPDX-License-Identifier: MIT
// The error box, and the guard that keeps failures inside the handler that raised them.
#pragma once

#include <QString>

#include <utility>

class QMessageBox;
class QWidget;

namespace zorkan {

// The application's title, «Кривель», which captions the error box; the main window's
// caption is the game's name, «Зоркан».
QString applicationTitle();

// The error box for a failure's message, not yet shown: a stop icon, the message with
// its closing full stop, one OK button, titled with the application's title. A message
// too long for a 640 x 480 screen is cut short with "…".
QMessageBox *createErrorBox(QWidget *parent, const QString &message);

// Shows the error box modally.
void showError(QWidget *parent, const QString &message);

// Shows a message that reports no failure (something was mended on the way) in the same
// box with an information icon; nothing when the message is empty.
void showNotice(QWidget *parent, const QString &message);

// Shows the exception being handled; for use inside a catch block.
void showCurrentException(QWidget *parent);

// Runs one UI event's work. A failure skips the rest of the event and is shown in the
// error box; no exception ever reaches Qt's event loop. Returns whether the work ended.
template <typename Work> bool guarded(QWidget *parent, Work &&work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        showCurrentException(parent);
        return false;
    }
}

} // namespace zorkan
