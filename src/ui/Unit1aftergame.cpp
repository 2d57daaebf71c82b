// SPDX-License-Identifier: MIT
// The main window's side of a finished game: kept in the history, and a word on it over
// the blank board.
#include "Unit1.h"

#include "game/finishedgame.h"
#include "history/aftergame.h"
#include "history/historyfile.h"
#include "settings/dailygoal.h"
#include "ui/common/errorbox.h"
#include "ui/mainwindow/aftergameword.h"

#include <QDateTime>

void TForm1::gameFinished(const zorkan::FinishedGame &game)
{
    m_afterGameLines.clear();
    if (m_historyFile.isEmpty())
        return;
    // A time box that holds no time is reported by the record check that follows.
    const QDateTime now = QDateTime::currentDateTime();
    const auto entry = zorkan::historyEntry(game, now);
    if (!entry)
        return;
    if (!game.exercise.isPlainClassic() && (!m_exerciseBest || entry->tenths < *m_exerciseBest)) {
        m_exerciseBest = entry->tenths;
        showStatus();
    }
    // The games before this one, without their split times: the word needs times and days.
    const std::vector<zorkan::HistoryEntry> before = zorkan::readHistory(m_historyFile, 0).games;
    bool kept = true;
    try {
        zorkan::appendFinishedGame(m_historyFile, *entry);
    } catch (...) {
        kept = false;
        if (!m_historyFailureShown) {
            m_historyFailureShown = true;
            zorkan::showCurrentException(this);
        }
    }
    const int goal = m_settingsFile.isEmpty() ? 0 : zorkan::loadDailyGoal(m_settingsFile);
    m_afterGameLines = zorkan::afterGameLines(before, *entry, kept, now.date(), goal);
}

void TForm1::gameOver()
{
    // After the new-record dialog, where it opened: the word is about a game now settled.
    afterGameWord->showOver(MP, m_afterGameLines);
}
