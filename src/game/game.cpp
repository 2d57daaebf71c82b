// SPDX-License-Identifier: MIT
#include "game.h"

#include "numbertext.h"

#include <algorithm>
#include <limits>

namespace zorkan {

void Game::start()
{
    SeededDraws draws = SeededDraws::fromCurrentSecond();
    start(draws);
}

void Game::start(DrawSource &draws)
{
    if (!m_exercise.isPlainClassic()) {
        startExercise(draws);
        return;
    }
    m_items.clear();
    ArrangeNumbers(draws);
    for (int k = 1; k <= CellCount; ++k)
        m_view.setCellCaption(k, integerText(Numbers[k]));
    resetRun();
    m_view.setIndicatorText(integerText(NextNumber));
    startClockFromZero();
}

void Game::tick()
{
    m_view.setTimeText(timeText(timeValue(m_view.timeText()) + 0.1));
}

void Game::release(int cell)
{
    if (!m_view.clockRunning())
        return;
    if (!m_items.empty()) {
        releaseInExercise(cell);
        return;
    }
    // Cells are blank when new settings were applied during a game.
    const QString caption = m_view.cellCaption(cell);
    if (caption.isEmpty())
        return;
    if (integerValue(caption) != NextNumber) {
        ++m_misses;
        return;
    }

    m_found.push_back({int(foundMoment()), cell});
    ++NextNumber;
    if (NextNumber == CellCount + 1) {
        NextNumber = CellCount;
        m_view.stopClock();
        m_view.gameFinished(FinishedGame{Columns, Rows, CellWidth, CellHeight, m_view.timeText(),
                                         m_misses, m_found});
        RecordCheck();
        for (int k = 1; k <= CellCount; ++k)
            m_view.setCellCaption(k, QString());
        m_view.setIndicatorText(integerText(NextNumber));
        m_view.gameOver();
        return;
    }
    m_view.setIndicatorText(integerText(NextNumber));
}

qint64 Game::foundMoment() const
{
    // A clock that went back (a broken source) gives 0, not a negative moment; a game of
    // more than 24 days stops counting.
    return std::clamp<qint64>(m_view.monotonicMilliseconds() - m_startedAt, 0,
                              std::numeric_limits<int>::max());
}

void Game::resetRun()
{
    NextNumber = 1;
    m_misses = 0;
    m_found.clear();
    m_found.reserve(size_t(CellCount));
    m_startedAt = m_view.monotonicMilliseconds();
}

void Game::startClockFromZero()
{
    m_view.setTimeText(QStringLiteral("0"));
    // A running clock keeps its period, so the first tick after a restart may come early.
    if (!m_view.clockRunning())
        m_view.startClock();
}

void Game::startExercise(DrawSource &draws)
{
    if (!exerciseFits(m_exercise.kind, CellCount))
        m_exercise.kind = ExerciseKind::Classic;
    m_items = findingOrder(m_exercise.kind, CellCount);
    // The places in the finding order are dealt as the classic numbers are, so no two
    // items found one after the other touch. In the red-black table places two apart are
    // one colour's consecutive numbers: kept apart too where the board allows it.
    if (m_exercise.kind == ExerciseKind::RedBlack)
        arrangeKeepingRunsApart(draws);
    else
        ArrangeNumbers(draws);
    if (m_exercise.shuffle)
        m_reshuffleDraws.emplace(std::uint32_t(draws.draw()));
    else
        m_reshuffleDraws.reset();
    for (int k = 1; k <= CellCount; ++k)
        showItem(k);
    resetRun();
    showNextItem();
    startClockFromZero();
}

void Game::releaseInExercise(int cell)
{
    // A blank cell that is no hidden find is a board blanked by new settings.
    const bool hiddenFind = m_exercise.hide && Numbers[cell] < NextNumber;
    if (m_view.cellCaption(cell).isEmpty() && !hiddenFind)
        return;
    if (Numbers[cell] != NextNumber) {
        ++m_misses;
        return;
    }
    m_found.push_back({int(foundMoment()), cell});
    if (NextNumber == CellCount) {
        m_view.stopClock();
        m_view.gameFinished(FinishedGame{Columns, Rows, CellWidth, CellHeight, m_view.timeText(),
                                         m_misses, m_found, m_exercise});
        for (int k = 1; k <= CellCount; ++k)
            m_view.setCellCaption(k, QString());
        m_view.gameOver();
        return;
    }
    if (m_exercise.hide)
        m_view.setCellCaption(cell, QString());
    ++NextNumber;
    if (m_reshuffleDraws &&
        reshuffleFrom(NextNumber, *m_reshuffleDraws, m_exercise.kind == ExerciseKind::RedBlack)) {
        for (int k = 1; k <= CellCount; ++k) {
            if (Numbers[k] >= NextNumber)
                showItem(k);
        }
    }
    showNextItem();
}

void Game::showItem(int cell)
{
    const Item &item = m_items[size_t(Numbers[cell] - 1)];
    m_view.setCellCaption(cell, item.label);
    m_view.setCellColour(cell, item.colour);
}

void Game::showNextItem()
{
    const Item &item = m_items[size_t(NextNumber - 1)];
    m_view.setIndicatorText(item.label);
    m_view.setIndicatorColour(item.colour);
}

void Game::RecordCheck()
{
    m_view.refreshRecord();
    const QString time = m_view.timeText();
    if (timeValue(time) > storedTimeValue(RecordTime))
        return;
    RecordTime = time;
    m_view.openNewRecordDialog();
}

} // namespace zorkan
