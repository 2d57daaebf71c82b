// SPDX-License-Identifier: MIT
// The "Упражнение" menu.
#pragma once

#include "game/exercise.h"

#include <QMenu>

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
