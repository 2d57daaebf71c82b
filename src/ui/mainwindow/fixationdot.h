// SPDX-License-Identifier: MIT
// The fixation dot over the board.
#pragma once

#include "game/exercise.h"

#include <QWidget>

namespace zorkan {
class Board;
}

// A small round dot the eyes hold in the board's centre. Drawn over the cells, it lets
// every click through to the cell beneath. Where the centre is a cell's, it is a thin
// ring around that cell's item instead, so that no item is ever covered.
class FixationDot : public QWidget
{
public:
    explicit FixationDot(QWidget *board);

    // Centres the dot on its board, laid out as board's cells are, and keeps it on top. On
    // a board of odd columns and rows it is a ring clear of every item of kind the board
    // can show, in the board's type.
    void place(const zorkan::Board &board, zorkan::ExerciseKind kind);
    bool isRing() const { return m_ring; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The outer size of a ring around the widest item of kind a cell of board can show.
    int ringDiameter(const zorkan::Board &board, zorkan::ExerciseKind kind) const;

    bool m_ring = false;
};
