// SPDX-License-Identifier: MIT
#include "hovertext.h"

#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace zorkan {

// Empty text hides the tooltip and ignores the event, other text is shown at the pointer; the
// result is true both ways.
bool showHoverText(QWidget &widget, QHelpEvent &event, const QString &text, const QRect &area)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        event.ignore();
    } else {
        QToolTip::showText(event.globalPos(), text, &widget, area);
    }
    return true;
}

} // namespace zorkan
