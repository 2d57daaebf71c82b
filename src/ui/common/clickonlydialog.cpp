// SPDX-License-Identifier: MIT
#include "clickonlydialog.h"

#include <QKeyEvent>

void ClickOnlyDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
