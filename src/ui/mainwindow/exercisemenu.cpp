// SPDX-License-Identifier: MIT
#include "exercisemenu.h"

#include "ui/common/appearance.h"

#include <QActionGroup>
#include <QPainter>

#include <algorithm>

using zorkan::Exercise;
using zorkan::ExerciseKind;

ExerciseMenu::ExerciseMenu(QWidget *parent) : QMenu(QStringLiteral("&Упражнение"), parent)
{
    setObjectName(QStringLiteral("N4"));
    // Each item's rule is its tooltip, and so is the reason letters are unavailable.
    setToolTipsVisible(true);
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
    case ExerciseKind::Classic:
        break;
    }
    return classic;
}

void ExerciseMenu::showExercise(const Exercise &exercise)
{
    kindAction(exercise.kind)->setChecked(true);
    dot->setChecked(exercise.dot);
    hide->setChecked(exercise.hide);
    shuffle->setChecked(exercise.shuffle);
}

void ExerciseMenu::showBoard(int cellCount)
{
    const bool fits = zorkan::exerciseFits(ExerciseKind::Letters, cellCount);
    letters->setEnabled(fits);
    const QString rule = zorkan::exerciseRule(ExerciseKind::Letters);
    letters->setToolTip(fits ? rule : rule + QStringLiteral(" На этом поле им нет места."));
}

Exercise ExerciseMenu::checkedExercise() const
{
    Exercise exercise;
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

FixationDot::FixationDot(QWidget *board) : QWidget(board)
{
    setObjectName(QStringLiteral("fixationDot"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void FixationDot::place(int cellHeight, int ringDiameter)
{
    m_ring = ringDiameter > 0;
    // Small beside a number, yet found at once on large cells.
    const int size = m_ring ? ringDiameter : std::clamp(cellHeight / 6, 6, 16);
    const QWidget *board = parentWidget();
    setGeometry(board->width() / 2 - size / 2, board->height() / 2 - size / 2, size, size);
    raise();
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
