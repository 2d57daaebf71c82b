// SPDX-License-Identifier: MIT
#include "fixationdot.h"

#include "game/board.h"
#include "ui/common/appearance.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

FixationDot::FixationDot(QWidget *board) : QWidget(board)
{
    setObjectName(QStringLiteral("fixationDot"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void FixationDot::place(const zorkan::Board &board, zorkan::ExerciseKind kind)
{
    // On a board of odd columns and rows the centre is the middle of a cell: a dot there
    // would cover its item, so a ring goes around the widest item the board can show.
    m_ring = board.Columns % 2 != 0 && board.Rows % 2 != 0;
    // Small beside a number, yet found at once on large cells.
    const int size = m_ring ? ringDiameter(board, kind) : std::clamp(board.CellHeight / 6, 6, 16);
    const QWidget *surface = parentWidget();
    setGeometry(surface->width() / 2 - size / 2, surface->height() / 2 - size / 2, size, size);
    raise();
}

int FixationDot::ringDiameter(const zorkan::Board &board, zorkan::ExerciseKind kind) const
{
    // The items stand centred in their cell's label: measure each one's ink there.
    const QWidget *surface = parentWidget();
    const QFontMetricsF metrics(surface->font(), surface);
    const double lineTop = (board.CellHeight - metrics.height()) / 2;
    const QPointF centre(board.CellWidth / 2.0, board.CellHeight / 2.0);
    double reach = 0;
    std::vector<zorkan::Item> items = zorkan::findingOrder(kind, board.CellCount);
    // Letters on a board too large for them are about to give way to the numbers.
    if (items.empty())
        items = zorkan::findingOrder(zorkan::ExerciseKind::Classic, board.CellCount);
    for (const zorkan::Item &item : items) {
        const QRectF ink =
            metrics.tightBoundingRect(item.label)
                .translated((board.CellWidth - metrics.horizontalAdvance(item.label)) / 2,
                            lineTop + metrics.ascent());
        for (const QPointF corner :
             {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
            reach = std::max(reach, std::hypot(corner.x() - centre.x(), corner.y() - centre.y()));
    }
    // Clear of the ink by a few pixels, inside and out of the ring's line.
    return int(std::ceil(2 * reach)) + 10;
}

void FixationDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Blue: neither the red nor the black of the numbers, nor the indicator's green; lighter
    // on a dark board.
    const QColor blue =
        zorkan::readableOn(QColor(0, 70, 220), parentWidget()->palette().color(QPalette::Window),
                           zorkan::MarkContrast);
    if (m_ring) {
        constexpr double Line = 2;
        painter.setPen(QPen(blue, Line));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(Line / 2, Line / 2, -Line / 2, -Line / 2));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
