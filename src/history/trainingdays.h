// SPDX-License-Identifier: MIT
// Days trained: a calendar of games per day, streaks, and today's games.
#pragma once

#include "historyformat.h"

#include <QDate>
#include <QDateTime>

#include <vector>

namespace zorkan {

constexpr int CalendarWeeks = 26;
constexpr int RecentDays = 30;

// The calendar day a game was finished on: the local date in the UTC offset it was
// recorded with. So a game keeps its day when the player later moves to another time
// zone, and the days do not depend on the zone the figures are computed in.
QDate gameDay(const HistoryEntry &game);

// The days trained up to and including today, over games of every size. Each game
// counts on its own day (see gameDay), whatever order the file holds the games in, so
// a time zone changed between games or a clock set back neither breaks a streak nor
// counts a day twice. Games dated after today (a clock that ran ahead) are left out.
struct TrainingDays
{
    QDate today;
    // The calendar's first day: the Monday CalendarWeeks - 1 weeks before the Monday of
    // today's week, so the calendar is CalendarWeeks columns of Monday-to-Sunday weeks,
    // the last one ending today.
    QDate firstDay;
    // Games finished on each day from firstDay to today, firstDay in slot 0.
    std::vector<int> gamesPerDay;
    int gamesToday = 0;
    // Days in a row with games, up to today; while today has none yet, up to yesterday,
    // as the day is not over. 0 when neither day has a game.
    int currentStreak = 0;
    int longestStreak = 0;
    // Days with games among today and the RecentDays - 1 days before it.
    int daysOfRecent = 0;
};

// today: the local date now (QDate::currentDate()), a parameter so the window can
// recompute when the day rolls over.
TrainingDays trainingDays(const std::vector<HistoryEntry> &games, QDate today);

// Milliseconds from now to the start of the next local day (DST taken into account): when
// "today" rolls over for a window left open.
qint64 millisecondsToNextDay(const QDateTime &now);

} // namespace zorkan
