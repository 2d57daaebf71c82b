// SPDX-License-Identifier: MIT
// The "Итоги" group of the statistics window: one board size's figures in words.
#pragma once

#include "history/historyformat.h"

#include <QGroupBox>

#include <vector>

class QLabel;

// Shows the games played, the best time, the average of the last games and its change,
// and the misses per game of one board size; a dash for each figure without games.
class SummaryPanel : public QGroupBox
{
public:
    explicit SummaryPanel(QWidget *parent = nullptr);

    // games: one board size's games in file order.
    void setGames(const std::vector<zorkan::HistoryEntry> &games);

    QLabel *gamesPlayed;
    QLabel *bestTime;
    QLabel *averageOfLast;
    QLabel *change;
    QLabel *missesPerGame;
};
