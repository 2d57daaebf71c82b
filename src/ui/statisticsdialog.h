// SPDX-License-Identifier: MIT
// The statistics window: how the player's times develop, per board size.
#pragma once

#include "history/historyformat.h"
#include "history/historystats.h"

#include <QDialog>

#include <map>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class ProgressChart;

// Reads the history file once when it opens and shows, for the chosen board size, the
// games played, the best time, the average and change of the last games, the misses per
// game, a chart of every game and the last games in a table. It can clear the history
// after asking. All figures come from src/history; the window only lays them out.
class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens on the current board's size when it was played, else on the last game's.
    StatisticsDialog(const QString &historyFile, zorkan::BoardSize currentSize,
                     QWidget *parent = nullptr);
    ~StatisticsDialog() override;

    static constexpr int LastGamesShown = 20;

    QComboBox *sizeChoice;
    QLabel *gamesPlayed;
    QLabel *bestTime;
    QLabel *averageOfLast;
    QLabel *change;
    QLabel *missesPerGame;
    ProgressChart *chart;
    QTableWidget *lastGames;
    // Says when the history file could not be read; hidden otherwise.
    QLabel *notice;
    QPushButton *clearButton;
    QPushButton *closeButton;

    // The board size shown.
    zorkan::BoardSize shownSize() const;

    // Sizes the window for room, the part of a screen it may take with its frame
    // subtracted: as large as on a 1024 x 768 screen where that fits, never larger than
    // room, and never smaller than its contents need. The window does so for the screen
    // it opens on.
    void fitInto(QSize room);

private:
    void load(zorkan::BoardSize preferred);
    void showSize(int index);
    void clearClicked();

    QString m_historyFile;
    // Shared with the chart, which keeps the shown size's games without a copy.
    std::map<zorkan::BoardSize, std::shared_ptr<const std::vector<zorkan::HistoryEntry>>> m_sizes;
};
