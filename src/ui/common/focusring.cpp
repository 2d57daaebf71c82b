// SPDX-License-Identifier: MIT
#include "focusring.h"

#include "appearance.h"

#include <QPainter>
#include <QRect>

#include <algorithm>

namespace zorkan {

namespace {

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

QColor focusRingColour(const QColor &highlight, const QColor &background)
{
    const QColor opaque = highlight.toRgb();
    if (contrastRatio(opaque, background) >= MarkContrast)
        return opaque;
    // Towards white on a dark background, towards black on a light one: at the far end
    // the contrast is at least 4.5:1 whatever the background.
    const QColor end = relativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 10; ++step) {
        const QColor candidate = mixed(opaque, end, step / 10.0);
        if (contrastRatio(candidate, background) >= MarkContrast)
            return candidate;
    }
    return end;
}

int focusRingWidth(int side)
{
    return std::max(2, side / 28);
}

void paintFocusRing(QPainter &painter, const QRect &cell, const QColor &colour)
{
    const int line = focusRingWidth(std::min(cell.width(), cell.height()));
    const int inset = line / 2 + 3;
    painter.save();
    painter.setPen(QPen(colour, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

} // namespace zorkan
