// SPDX-License-Identifier: MIT
// The "Упражнение" menu and the fixation dot over the board.
#pragma once

#include "game/exercise.h"

#include <QMenu>
#include <QWidget>

#include <functional>

class QAction;

// One exercise of four, chosen in an exclusive group, and three switches, each with its
// rule as its tooltip. Letters are unavailable on a board larger than the alphabet, their
// tooltip saying so.
class ExerciseMenu : public QMenu
{
public:
    explicit ExerciseMenu(QWidget *parent);

    QAction *classic;
    QAction *redBlack;
    QAction *reverse;
    QAction *letters;
    QAction *dot;
    QAction *hide;
    QAction *shuffle;

    // Called with the exercise the checks make after the player changed one.
    std::function<void(const zorkan::Exercise &)> onChosen;

    // Checks the exercise's items, without calling onChosen.
    void showExercise(const zorkan::Exercise &exercise);
    // Makes letters available or not for a board of cellCount cells.
    void showBoard(int cellCount);
    // The exercise the checks make.
    zorkan::Exercise checkedExercise() const;

private:
    QAction *kindAction(zorkan::ExerciseKind kind) const;
};

// A small round dot the eyes hold in the board's centre. Drawn over the cells, it lets
// every click through to the cell beneath. Where the centre is a cell's, it is a thin
// ring around that cell's item instead, so that no item is ever covered.
class FixationDot : public QWidget
{
public:
    explicit FixationDot(QWidget *board);

    // Centres the dot on its board, sized for cells of that height, and keeps it on top.
    // With ringDiameter above 0, a ring of that outer size takes the dot's place.
    void place(int cellHeight, int ringDiameter = 0);
    bool isRing() const { return m_ring; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_ring = false;
};
