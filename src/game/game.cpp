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
    ArrangeNumbers(draws);
    for (int k = 1; k <= CellCount; ++k)
        m_view.setCellCaption(k, integerText(Numbers[k]));
    NextNumber = 1;
    m_misses = 0;
    m_found.clear();
    m_found.reserve(size_t(CellCount));
    m_startedAt = m_view.monotonicMilliseconds();
    m_view.setIndicatorText(integerText(NextNumber));
    m_view.setTimeText(QStringLiteral("0"));
    // A running clock keeps its period, so the first tick after a restart may come early.
    if (!m_view.clockRunning())
        m_view.startClock();
}

void Game::tick()
{
    m_view.setTimeText(timeText(timeValue(m_view.timeText()) + 0.1));
}

void Game::release(int cell)
{
    if (!m_view.clockRunning())
        return;
    // Cells are blank when new settings were applied during a game.
    const QString caption = m_view.cellCaption(cell);
    if (caption.isEmpty())
        return;
    if (integerValue(caption) != NextNumber) {
        ++m_misses;
        return;
    }

    // A clock that went back (a broken source) gives 0, not a negative moment; a game of
    // more than 24 days stops counting.
    const qint64 elapsed = std::clamp<qint64>(m_view.monotonicMilliseconds() - m_startedAt, 0,
                                              std::numeric_limits<int>::max());
    m_found.push_back({int(elapsed), cell});
    ++NextNumber;
    if (NextNumber == CellCount + 1) {
        NextNumber = CellCount;
        m_view.stopClock();
        m_view.gameFinished(FinishedGame{Columns, Rows, CellWidth, CellHeight, m_view.timeText(),
                                         m_misses, m_found});
        RecordCheck();
        for (int k = 1; k <= CellCount; ++k)
            m_view.setCellCaption(k, QString());
    }
    m_view.setIndicatorText(integerText(NextNumber));
}

void Game::RecordCheck()
{
    const QString time = m_view.timeText();
    if (timeValue(time) > storedTimeValue(RecordTime))
        return;
    RecordTime = time;
    m_view.openNewRecordDialog();
}

} // namespace zorkan
