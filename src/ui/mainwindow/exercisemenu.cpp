// SPDX-License-Identifier: MIT
#include "exercisemenu.h"

#include <QActionGroup>

using zorkan::Exercise;
using zorkan::ExerciseKind;

// Builds two sets of checkable items: four kinds, of which one is checked at a time, and three
// independent switches. The actions themselves hold the menu's state; checkedExercise() reads it
// back from them.
ExerciseMenu::ExerciseMenu(QWidget *parent) : QMenu(QStringLiteral("&Упражнение"), parent)
{
    setObjectName(QStringLiteral("N4"));
    // Each item's rule is its tooltip, and so is the reason letters are unavailable.
    setToolTipsVisible(true);
    // The exclusive group unchecks the previous kind when another is checked. The switches stay
    // out of it, so they combine freely with any kind and with each other.
    auto *kinds = new QActionGroup(this);
    kinds->setExclusive(true);
    const auto addKind = [this, kinds](ExerciseKind kind, const char *name) {
        QAction *action = addAction(zorkan::exerciseTitle(kind));
        action->setObjectName(QLatin1String(name));
        action->setToolTip(zorkan::exerciseRule(kind));
        action->setCheckable(true);
        kinds->addAction(action);
        return action;
    };
    classic = addKind(ExerciseKind::Classic, "exerciseClassic");
    redBlack = addKind(ExerciseKind::RedBlack, "exerciseRedBlack");
    reverse = addKind(ExerciseKind::Reverse, "exerciseReverse");
    letters = addKind(ExerciseKind::Letters, "exerciseLetters");
    classic->setChecked(true);
    addSeparator();
    const auto addSwitch = [this](const QString &text, const char *name,
                                  zorkan::ExerciseSwitch which) {
        QAction *action = addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(zorkan::switchRule(which));
        action->setCheckable(true);
        return action;
    };
    dot = addSwitch(QStringLiteral("Точка в центре"), "exerciseDot", zorkan::ExerciseSwitch::Dot);
    hide = addSwitch(QStringLiteral("Скрывать найденные"), "exerciseHide",
                     zorkan::ExerciseSwitch::Hide);
    shuffle = addSwitch(QStringLiteral("Перемешивать после хода"), "exerciseShuffle",
                        zorkan::ExerciseSwitch::Shuffle);

    // Only the player's own choices reach onChosen: showExercise sets checks without a
    // trigger.
    for (QAction *action : {classic, redBlack, reverse, letters, dot, hide, shuffle}) {
        // By the time triggered() arrives the checks have already changed, so checkedExercise()
        // gives the new choice. Picking the kind that is already checked triggers too, so onChosen
        // may receive an unchanged exercise. It is looked up at each trigger and can be set after
        // construction.
        connect(action, &QAction::triggered, this, [this] {
            if (onChosen)
                onChosen(checkedExercise());
        });
    }
}

QAction *ExerciseMenu::kindAction(ExerciseKind kind) const
{
    switch (kind) {
    case ExerciseKind::RedBlack:
        return redBlack;
    case ExerciseKind::Reverse:
        return reverse;
    case ExerciseKind::Letters:
        return letters;
    // Classic leaves the switch for the final return, which also catches a value outside the
    // enumeration, so callers never get null.
    case ExerciseKind::Classic:
        break;
    }
    return classic;
}

void ExerciseMenu::showExercise(const Exercise &exercise)
{
    // Checking one kind is enough, as the group clears the others; the switches have no group and
    // are each set both ways.
    kindAction(exercise.kind)->setChecked(true);
    dot->setChecked(exercise.dot);
    hide->setChecked(exercise.hide);
    shuffle->setChecked(exercise.shuffle);
}

void ExerciseMenu::showBoard(int cellCount)
{
    // Only the item's availability and tooltip follow the board; its check mark is not touched.
    const bool fits = zorkan::exerciseFits(ExerciseKind::Letters, cellCount);
    letters->setEnabled(fits);
    const QString rule = zorkan::exerciseRule(ExerciseKind::Letters);
    // The tooltip is rebuilt from the plain rule each time, so the added sentence vanishes when
    // the letters fit again and never piles up.
    letters->setToolTip(fits ? rule : rule + QStringLiteral(" На этом поле им нет места."));
}

Exercise ExerciseMenu::checkedExercise() const
{
    Exercise exercise;
    // Classic is not looked for: with none of these three checked, the kind stays as a default
    // Exercise has it. The group allows one match at most, so the order is free. With Reverse and
    // the dot checked, the result is Reverse with dot true and the other two switches false.
    for (const ExerciseKind kind :
         {ExerciseKind::RedBlack, ExerciseKind::Reverse, ExerciseKind::Letters}) {
        if (kindAction(kind)->isChecked())
            exercise.kind = kind;
    }
    exercise.dot = dot->isChecked();
    exercise.hide = hide->isChecked();
    exercise.shuffle = shuffle->isChecked();
    return exercise;
}
