// SPDX-License-Identifier: MIT
// The statistics window's days trained: a calendar, streaks and the daily goal.
#pragma once

#include "history/trainingdays.h"

#include <QWidget>

class QLabel;
class QSpinBox;

// CalendarWeeks columns of weeks, Monday on top, one square per day up to today shaded
// by the games played that day (of every size), the months named above. A square's
// date and games show on hover.
class CalendarGrid : public QWidget
{
public:
    explicit CalendarGrid(QWidget *parent = nullptr);

    void setDays(const zorkan::TrainingDays &days);
    // The day's square; empty for a day outside the calendar or after today.
    QRect squareRect(QDate day) const;

    // A month's name over the column of its first day, where it has room; the month the
    // calendar begins in partway gives way to the next month's name.
    struct MonthLabel
    {
        int left = 0;
        QString name;
    };
    std::vector<MonthLabel> monthLabels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int step() const;
    QColor shade(int games) const;

    zorkan::TrainingDays m_days;
    int m_busiest = 0;
};

// The calendar with the streaks under it, the days trained of the last RecentDays, and
// the daily goal: a spin box (0 is no goal) stored in the settings file, and today's
// games toward the goal while one is set.
class TrainingCalendar : public QWidget
{
public:
    // settingsFile: where the goal is kept (see saveDailyGoal).
    explicit TrainingCalendar(const QString &settingsFile, QWidget *parent = nullptr);

    void setDays(const zorkan::TrainingDays &days);

    CalendarGrid *grid;
    QLabel *currentStreak;
    QLabel *longestStreak;
    QLabel *recentDays;
    QSpinBox *dailyGoal;
    // "сегодня: 3 из 5"; hidden while there is no goal.
    QLabel *goalProgress;

private:
    void showGoal();

    QString m_settingsFile;
    int m_gamesToday = 0;
};
