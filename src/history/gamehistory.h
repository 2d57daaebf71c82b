// SPDX-License-Identifier: MIT
// The game's side of the history: what the main window keeps of it and shows.
#pragma once

#include "game/exercise.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace zorkan {

struct FinishedGame;

// Keeps each finished game in the history file, knows the chosen exercise's best time on
// the board (the classic game's best is the record, so none is read for it), writes the
// word on a game just finished, and lets a failing history file be reported once a
// session: the history is a bonus, so games go on unkept after that.
class GameHistory
{
public:
    // Where finished games are kept; none are kept while it is empty.
    void setHistoryFile(const QString &path) { m_historyFile = path; }
    const QString &historyFile() const { return m_historyFile; }
    // Where the daily goal is read from; none is set while it is empty.
    void setSettingsFile(const QString &path) { m_settingsFile = path; }

    // Reads the best time of exercise on a board of columns x rows from the history again.
    void readBest(const Exercise &exercise, int columns, int rows);
    // The best time in tenths of the exercise last read, with the games finished since.
    std::optional<int> best() const { return m_best; }

    struct Kept
    {
        // The game beat the exercise's best time, which is now its own.
        bool newBest = false;
        // Why the game could not be kept, the first time in this session only.
        std::exception_ptr failure;
    };
    // Keeps a game finished at now (the player's local time) and writes its word. A game
    // whose time box held no time is neither kept nor given a word.
    Kept keep(const FinishedGame &game, const QDateTime &now);
    // The word on the game last kept; empty before one and while no history is kept.
    const QStringList &afterGameLines() const { return m_afterGameLines; }

private:
    QString m_historyFile;
    QString m_settingsFile;
    std::optional<int> m_best;
    bool m_failureReported = false;
    QStringList m_afterGameLines;
};

} // namespace zorkan
