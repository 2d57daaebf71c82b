// SPDX-License-Identifier: MIT
// The ring that shows which cell of a board the keyboard is on.
#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace zorkan {

// The ring's colour on background: the palette's highlight, made lighter on a dark
// background or darker on a light one until it stands out from it at least 3:1, as a
// focus mark must; a dark style's deep blue highlight on its dark board would not.
QColor focusRingColour(const QColor &highlight, const QColor &background);

// The ring's line width inside a cell of side pixels: seen from the corner of the eye on
// large cells, clear of the item on small ones.
int focusRingWidth(int side);

// Draws the ring just inside cell, clear of its bevel or grid line.
void paintFocusRing(QPainter &painter, const QRect &cell, const QColor &colour);

} // namespace zorkan
