// SPDX-License-Identifier: MIT
// The board of a probe's table: square cells with their items, drawn in one widget.
#pragma once

#include "probe/probe.h"

#include <QWidget>

#include <functional>

// Shows one dealt table and reports releases on its cells. The cells are squares of
// cellSize pixels; black items are drawn black, red ones red, Schulte's numbers black.
class ProbeBoard : public QWidget
{
public:
    explicit ProbeBoard(QWidget *parent = nullptr);

    void setSheet(const zorkan::ProbeSheet &sheet);
    void setCellSize(int pixels);
    int cellSize() const { return m_cellSize; }
    // Whether the cells show blank: while the table's clock stands, nobody studies it.
    void setCovered(bool covered);
    bool covered() const { return m_covered; }
    // Cell k's rectangle (cells are numbered from 1 in row-major order).
    QRect cellRect(int cell) const;

    // A left release on a cell, with the cell's number.
    std::function<void(int)> onReleased;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    zorkan::ProbeSheet m_sheet;
    int m_cellSize = 60;
    bool m_covered = false;
};
