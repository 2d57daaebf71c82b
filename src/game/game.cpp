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
    dealItems(draws);
    for (int k = 1; k <= CellCount; ++k)
        showItem(k);
    resetRun();
    showNextItem();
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
    const bool plainClassic = m_items.empty();
    // A blank cell that is no hidden find is a board blanked by new settings.
    const bool hiddenFind = !plainClassic && m_exercise.hide && Numbers[cell] < NextNumber;
    const QString caption = m_view.cellCaption(cell);
    if (caption.isEmpty() && !hiddenFind)
        return;
    // The classic game counts by the number the cell shows; an exercise by the cell's
    // place in the finding order, whatever its item is.
    const int place = plainClassic ? integerValue(caption) : Numbers[cell];
    if (place != NextNumber) {
        ++m_misses;
        return;
    }

    m_found.push_back({int(foundMoment()), cell});
    // The last find leaves NextNumber at CellCount.
    if (NextNumber == CellCount) {
        finishRun();
        return;
    }
    if (!plainClassic && m_exercise.hide)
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

void Game::finishRun()
{
    const bool plainClassic = m_items.empty();
    m_view.stopClock();
    m_view.gameFinished(FinishedGame{Columns, Rows, CellWidth, CellHeight, m_view.timeText(),
                                     m_misses, m_found, plainClassic ? Exercise{} : m_exercise});
    // Only the plain classic game is compared with the record.
    if (plainClassic)
        RecordCheck();
    for (int k = 1; k <= CellCount; ++k)
        m_view.setCellCaption(k, QString());
    if (plainClassic)
        m_view.setIndicatorText(integerText(NextNumber));
    m_view.gameOver();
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

void Game::dealItems(DrawSource &draws)
{
    m_reshuffleDraws.reset();
    if (m_exercise.isPlainClassic()) {
        m_items.clear();
        ArrangeNumbers(draws);
        return;
    }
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
}

void Game::showItem(int cell)
{
    if (m_items.empty()) {
        m_view.setCellCaption(cell, integerText(Numbers[cell]));
        return;
    }
    const Item &item = m_items[size_t(Numbers[cell] - 1)];
    m_view.setCellCaption(cell, item.label);
    m_view.setCellColour(cell, item.colour);
}

void Game::showNextItem()
{
    if (m_items.empty()) {
        m_view.setIndicatorText(integerText(NextNumber));
        return;
    }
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
