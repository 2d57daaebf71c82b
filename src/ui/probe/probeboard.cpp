// SPDX-License-Identifier: MIT
#include "probeboard.h"

#include "ui/appearance.h"
#include "ui/fonts.h"

#include <QMouseEvent>
#include <QPainter>

ProbeBoard::ProbeBoard(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProbeBoard::setSheet(const zorkan::ProbeSheet &sheet)
{
    m_sheet = sheet;
    setFixedSize(sizeHint());
    update();
}

void ProbeBoard::setCellSize(int pixels)
{
    m_cellSize = std::max(pixels, 1);
    setFixedSize(sizeHint());
    update();
}

void ProbeBoard::setCovered(bool covered)
{
    m_covered = covered;
    // At once, not at the next paint: a modal question opens before the event loop runs.
    repaint();
}

QRect ProbeBoard::cellRect(int cell) const
{
    const int side = std::max(m_sheet.side, 1);
    return QRect(((cell - 1) % side) * m_cellSize, ((cell - 1) / side) * m_cellSize, m_cellSize,
                 m_cellSize);
}

QSize ProbeBoard::sizeHint() const
{
    const int side = std::max(m_sheet.side, 1);
    return QSize(side * m_cellSize + 1, side * m_cellSize + 1);
}

void ProbeBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A sheet in the palette's colours for text fields: white on a light desktop.
    const QColor sheet = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    painter.fillRect(rect(), sheet);
    const QColor lines = zorkan::readableOn(QColor(96, 96, 96), sheet, zorkan::MarkContrast);
    QFont font = zorkan::boardFont(16);
    // Two digits fill about half a cell's width.
    font.setPixelSize(std::max(8, m_cellSize * 2 / 5));
    painter.setFont(font);
    for (int k = 1; k <= int(m_sheet.cells.size()); ++k) {
        const QRect cell = cellRect(k);
        painter.setPen(lines);
        painter.drawRect(cell);
        if (m_covered)
            continue;
        const zorkan::Item &item = m_sheet.cells[size_t(k - 1)];
        painter.setPen(zorkan::itemColour(item.colour == zorkan::ItemColour::Red
                                              ? zorkan::ItemColour::Red
                                              : zorkan::ItemColour::Black,
                                          sheet, ink));
        painter.drawText(cell, Qt::AlignCenter, item.label);
    }
}

void ProbeBoard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !onReleased)
        return;
    const QPoint at = event->position().toPoint();
    const int side = std::max(m_sheet.side, 1);
    const int column = at.x() / m_cellSize;
    const int row = at.y() / m_cellSize;
    if (at.x() < 0 || at.y() < 0 || column >= side || row >= side)
        return;
    onReleased(row * side + column + 1);
}
