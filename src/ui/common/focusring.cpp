// SPDX-License-Identifier: MIT
#include "focusring.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace zorkan {

namespace {

// Relative luminance (WCAG 2.1).
double luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

QColor focusRingColour(const QColor &highlight, const QColor &background)
{
    constexpr double Wanted = 3.0;
    const QColor opaque = highlight.toRgb();
    if (contrast(opaque, background) >= Wanted)
        return opaque;
    // Towards white on a dark background, towards black on a light one: at the far end
    // the contrast is at least 4.5:1 whatever the background.
    const QColor end = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 10; ++step) {
        const QColor candidate = mixed(opaque, end, step / 10.0);
        if (contrast(candidate, background) >= Wanted)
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
