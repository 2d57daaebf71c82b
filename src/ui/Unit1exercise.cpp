// SPDX-License-Identifier: MIT
// The main window's side of the exercises: the chosen one stored and shown, the items'
// colours handed to the cells, the fixation dot shown or hidden, and the status line's
// best time.
#include "Unit1.h"

#include "Unit2.h"
#include "game/errors.h"
#include "settings/exercisechoice.h"
#include "settings/settingsfile.h"
#include "ui/common/errorbox.h"
#include "ui/mainwindow/aftergameword.h"
#include "ui/mainwindow/exercisemenu.h"
#include "ui/mainwindow/fixationdot.h"
#include "ui/mainwindow/statuslabel.h"
#include "ui/mainwindow/topstrip.h"

#include <QEvent>

void TForm1::setCellColour(int cell, zorkan::ItemColour colour)
{
    if (Cells[cell])
        Cells[cell]->setItemColour(colour);
}

void TForm1::setIndicatorColour(zorkan::ItemColour colour)
{
    m_strip->setIndicatorColour(colour);
    nameIndicator();
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    // The board and the strip take the new palette after the window: colour them then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (int k = 1; k <= m_game.CellCount; ++k) {
                if (TFr *cell = Cells[k])
                    cell->takeColours();
            }
            setIndicatorColour(m_strip->indicatorColour());
            afterGameWord->takeColours();
        },
        Qt::QueuedConnection);
}

void TForm1::showStatus()
{
    const zorkan::Exercise &exercise = m_game.exercise();
    m_statusLabel->setFullText(
        exercise.isPlainClassic()
            ? m_recordStatus
            : zorkan::exerciseStatusText(exercise, m_game.Columns, m_game.Rows, m_history.best()));
    // A longer text may need a wider window to keep its time in sight.
    layoutStrip();
}

void TForm1::setSettingsFile(const QString &path)
{
    m_settingsFile = path;
    m_history.setSettingsFile(path);
    m_game.setExercise(path.isEmpty() ? zorkan::Exercise{} : zorkan::loadExercise(path));
    try {
        if (!path.isEmpty())
            zorkan::checkSettingsFile(path);
    } catch (const zorkan::Error &error) {
        // Shown once with the record file's failure, if any; the game starts with the defaults.
        m_startupError = m_startupError.isEmpty() ? error.message()
                                                  : zorkan::errorReportText(m_startupError) +
                                                        QLatin1Char('\n') + error.message();
    }
    showExercise(ExerciseBest::ReadAgain);
}

void TForm1::chooseExercise(const zorkan::Exercise &exercise)
{
    // The item already checked, clicked again: nothing changes, the game goes on.
    if (exercise == m_game.exercise())
        return;
    const bool playing = clockRunning();
    m_game.setExercise(exercise);
    // Colours of the exercise left behind must not stay on the classic board.
    for (int k = 1; k <= m_game.CellCount; ++k)
        setCellColour(k, zorkan::ItemColour::Plain);
    setIndicatorColour(zorkan::ItemColour::Plain);
    afterGameWord->hide();
    showExercise(ExerciseBest::ReadAgain);
    // The new game first: a choice that cannot be stored still holds for this session,
    // and the game running must never mix the old deal with the new exercise.
    if (playing)
        Button1Click();
    if (!m_settingsFile.isEmpty())
        zorkan::showNotice(this, zorkan::saveExercise(m_settingsFile, m_game.exercise()));
}

void TForm1::showExercise(ExerciseBest best)
{
    zorkan::Exercise exercise = m_game.exercise();
    // The stored choice stays the player's: letters come back with a small board after
    // a restart, never silently in this session.
    if (!zorkan::exerciseFits(exercise.kind, m_game.CellCount)) {
        exercise.kind = zorkan::ExerciseKind::Classic;
        m_game.setExercise(exercise);
    }
    N4->showBoard(m_game.CellCount);
    N4->showExercise(exercise);
    fixationDot->setVisible(exercise.dot);
    fixationDot->place(m_game, exercise.kind);
    if (best == ExerciseBest::ReadAgain)
        m_history.readBest(exercise, m_game.Columns, m_game.Rows);
    showStatus();
}
