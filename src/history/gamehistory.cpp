// SPDX-License-Identifier: MIT
#include "gamehistory.h"

#include "aftergame.h"
#include "game/finishedgame.h"
#include "historyfile.h"
#include "settings/dailygoal.h"
#include "settings/exercisechoice.h"

namespace zorkan {

void GameHistory::readBest(const Exercise &exercise, int columns, int rows)
{
    m_best.reset();
    // The classic game's best is the record; the history is read for the others only.
    if (!exercise.isPlainClassic() && !m_historyFile.isEmpty()) {
        const HistoryReading reading = readHistory(m_historyFile, 0);
        m_best = bestTenths(reading.games, columns, rows, exercise);
    }
}

GameHistory::Kept GameHistory::keep(const FinishedGame &game, const QDateTime &now)
{
    Kept result;
    m_afterGameLines.clear();
    if (m_historyFile.isEmpty())
        return result;
    // A time box that holds no time is reported by the record check that follows.
    const auto entry = historyEntry(game, now);
    if (!entry)
        return result;
    if (!game.exercise.isPlainClassic() && (!m_best || entry->tenths < *m_best)) {
        m_best = entry->tenths;
        result.newBest = true;
    }
    // The games before this one, without their split times: the word needs times and days.
    const std::vector<HistoryEntry> before = readHistory(m_historyFile, 0).games;
    bool kept = true;
    try {
        appendFinishedGame(m_historyFile, *entry);
    } catch (...) {
        kept = false;
        if (!m_failureReported) {
            m_failureReported = true;
            result.failure = std::current_exception();
        }
    }
    const int goal = m_settingsFile.isEmpty() ? 0 : loadDailyGoal(m_settingsFile);
    m_afterGameLines = zorkan::afterGameLines(before, *entry, kept, now.date(), goal);
    return result;
}

} // namespace zorkan
