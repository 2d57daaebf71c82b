// SPDX-License-Identifier: MIT
// The board of a probe's table: square cells with their items, drawn in one widget.
#pragma once

#include "probe/probe.h"

#include <QWidget>

#include <functional>

// Shows one dealt table and reports releases on its cells. The cells are squares of
// cellSize pixels; black items are drawn black, red ones red, Schulte's numbers black.
// By keyboard, the arrows move a ring from cell to cell, coming back in at the opposite
// edge, and Space or Enter is a release on the ringed cell; the ring shows once a key
// was used. A screen reader finds each cell as a button named by its item.
class ProbeBoard : public QWidget
{
    Q_OBJECT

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
    int cellCount() const { return int(m_sheet.cells.size()); }
    // "7", "красное 8": what cell k shows, for a screen reader.
    QString spokenCell(int cell) const;

    // The cell the keyboard is on, and whether its ring is drawn.
    int keyboardCell() const { return m_keyboardCell; }
    bool showsKeyboardCell() const { return m_keyboardUsed && hasFocus(); }
    // A release on cell k, as a click there would be.
    void releaseCell(int cell);

    // A left release on a cell, with the cell's number.
    std::function<void(int)> onReleased;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void moveKeyboardCell(int dColumns, int dRows);
    void tellFocus();

    zorkan::ProbeSheet m_sheet;
    int m_cellSize = 60;
    bool m_covered = false;
    int m_keyboardCell = 1;
    bool m_keyboardUsed = false;
};
