// SPDX-License-Identifier: MIT
// The statistics window: how the player's times develop, per board size.
#pragma once

#include "history/historyformat.h"
#include "history/historystats.h"
#include "history/playedgroups.h"
#include "settings/dailygoal.h"
#include "summarypanel.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class FieldMapView;
class LastGamePanel;
class ProgressChart;
class TrainingCalendar;

// Reads the history file once when it opens and shows, for the chosen board size and
// exercise (only those played are offered), on tabs: the last game against the earlier
// ones and its numbers' times; the figures, a chart of every game and the last games in
// a table; the field of view; and, over every size, the days trained with the daily
// goal. It can clear the history after asking. All figures come from src/history; the
// window and its parts (one file each in this folder) only lay them out. Everything is
// computed when the window opens, when the choice changes and when the day rolls over
// while it is open.
class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens on the current board's size and exercise when they were played, else on the
    // last game's. settingsFile: where the daily goal is kept; none is kept while it is
    // empty.
    StatisticsDialog(const QString &historyFile, zorkan::BoardSize currentSize, QWidget *parent,
                     const QString &settingsFile, const zorkan::Exercise &currentExercise = {});
    ~StatisticsDialog() override;

    static constexpr int LastGamesShown = 20;

    // The window's parts, for tests and the README's pictures.
    QComboBox *sizeChoice() const { return m_sizeChoice; }
    QTabWidget *tabs() const { return m_tabs; }
    LastGamePanel *lastGame() const { return m_lastGame; }
    // The "Прогресс" tab: the figures, the chart and the last games.
    QWidget *progressPage() const { return m_progressPage; }
    SummaryPanel *summary() const { return m_summary; }
    QLabel *gamesPlayed() const { return m_summary->gamesPlayed; }
    QLabel *bestTime() const { return m_summary->bestTime; }
    QLabel *averageOfLast() const { return m_summary->averageOfLast; }
    QLabel *change() const { return m_summary->change; }
    QLabel *missesPerGame() const { return m_summary->missesPerGame; }
    ProgressChart *chart() const { return m_chart; }
    QCheckBox *bestLine() const { return m_bestLine; }
    QTableWidget *lastGames() const { return m_lastGames; }
    FieldMapView *fieldMap() const { return m_fieldMap; }
    TrainingCalendar *calendar() const { return m_calendar; }
    // Fires when the local day rolls over, to count the days again.
    QTimer *dayTimer() const { return m_dayTimer; }
    // Says when the history file could not be read; hidden otherwise.
    QLabel *notice() const { return m_notice; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *closeButton() const { return m_closeButton; }

    // The board size and exercise shown.
    zorkan::BoardSize shownSize() const;
    zorkan::Exercise shownExercise() const;

    // The local time now; QDateTime::currentDateTime unless a test sets another clock,
    // which counts the days again at once.
    void setClock(std::function<QDateTime()> clock);

    // Sizes the window for room, the part of a screen it may take with its frame
    // subtracted: as large as on a 1024 x 768 screen where that fits, never larger than
    // room, and never smaller than its contents need. The window does so for the screen
    // it opens on.
    void fitInto(QSize room);

private:
    // The size and exercise's row above the tabs, with the best line's switch.
    QHBoxLayout *makeSizeRow();
    QWidget *makeProgressPage();
    QHBoxLayout *makeButtons();
    void connectParts();
    void load(zorkan::BoardSize preferred, const zorkan::Exercise &preferredExercise);
    void showSize(int index);
    void countDays(const std::vector<zorkan::HistoryEntry> &games);
    void dayRolledOver();
    void clearClicked();

    QComboBox *m_sizeChoice = nullptr;
    QTabWidget *m_tabs = nullptr;
    LastGamePanel *m_lastGame = nullptr;
    QWidget *m_progressPage = nullptr;
    SummaryPanel *m_summary = nullptr;
    ProgressChart *m_chart = nullptr;
    QCheckBox *m_bestLine = nullptr;
    QTableWidget *m_lastGames = nullptr;
    FieldMapView *m_fieldMap = nullptr;
    TrainingCalendar *m_calendar = nullptr;
    QTimer *m_dayTimer = nullptr;
    QLabel *m_notice = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QString m_historyFile;
    std::function<QDateTime()> m_clock;
    // Shared with the chart, which keeps the shown size's games without a copy.
    zorkan::PlayedGroups m_sizes;
};
