// SPDX-License-Identifier: MIT
// The main window's side of the exercises: the chosen one stored and shown, the items'
// colours, the fixation dot and the status line's best time.
#include "Unit1.h"

#include "Unit2.h"
#include "aftergameword.h"
#include "appearance.h"
#include "exercisemenu.h"
#include "history/exercisechoice.h"
#include "history/historyfile.h"

#include <QLabel>

namespace {

// The indicator's own green.
const QColor IndicatorGreen(0, 128, 0);

} // namespace

void TForm1::setCellColour(int cell, zorkan::ItemColour colour)
{
    if (!Cells[cell])
        return;
    QLabel *face = Cells[cell]->P;
    QPalette colours = face->palette();
    colours.setColor(QPalette::WindowText, colour == zorkan::ItemColour::Red ? zorkan::tableRed()
                                           : colour == zorkan::ItemColour::Black
                                               ? Qt::black
                                               : MP->palette().color(QPalette::WindowText));
    face->setPalette(colours);
}

void TForm1::setIndicatorColour(zorkan::ItemColour colour)
{
    QPalette colours = Label1->palette();
    colours.setColor(QPalette::WindowText, colour == zorkan::ItemColour::Red ? zorkan::tableRed()
                                           : colour == zorkan::ItemColour::Black ? Qt::black
                                                                                 : IndicatorGreen);
    Label1->setPalette(colours);
}

void TForm1::showStatus()
{
    const zorkan::Exercise &exercise = m_game.exercise();
    m_statusLabel->setText(
        exercise.isPlainClassic()
            ? m_recordStatus
            : zorkan::exerciseStatusText(exercise, m_game.Columns, m_game.Rows, m_exerciseBest));
    // A longer text may need a wider window to keep its time in sight.
    layoutStrip();
}

void TForm1::setSettingsFile(const QString &path)
{
    m_settingsFile = path;
    m_game.setExercise(path.isEmpty() ? zorkan::Exercise{} : zorkan::loadExercise(path));
    showExercise(true);
}

void TForm1::chooseExercise(const zorkan::Exercise &exercise)
{
    const bool playing = clockRunning();
    m_game.setExercise(exercise);
    // Colours of the exercise left behind must not stay on the classic board.
    for (int k = 1; k <= m_game.CellCount; ++k)
        setCellColour(k, zorkan::ItemColour::Plain);
    setIndicatorColour(zorkan::ItemColour::Plain);
    afterGameWord->hide();
    showExercise(true);
    // The new game first: a choice that cannot be stored still holds for this session,
    // and the game running must never mix the old deal with the new exercise.
    if (playing)
        Button1Click();
    if (!m_settingsFile.isEmpty())
        zorkan::saveExercise(m_settingsFile, m_game.exercise());
}

void TForm1::showExercise(bool readBest)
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
    fixationDot->place(m_game.CellHeight);
    if (readBest) {
        m_exerciseBest.reset();
        // The classic game's best is the record; the history is read for the others only.
        if (!exercise.isPlainClassic() && !m_historyFile.isEmpty()) {
            const zorkan::HistoryReading reading = zorkan::readHistory(m_historyFile, 0);
            m_exerciseBest =
                zorkan::bestTenths(reading.games, m_game.Columns, m_game.Rows, exercise);
        }
    }
    showStatus();
}
