// SPDX-License-Identifier: MIT
#include "trainingdays.h"

#include <algorithm>

namespace zorkan {

namespace {

constexpr qint64 DaySeconds = 86400;

qint64 julianDayOf(const HistoryEntry &game)
{
    return localMoment(game.finishedUtc, game.utcOffsetSeconds).date.toJulianDay();
}

} // namespace

QDate gameDay(const HistoryEntry &game)
{
    return localMoment(game.finishedUtc, game.utcOffsetSeconds).date;
}

TrainingDays trainingDays(const std::vector<HistoryEntry> &games, QDate today)
{
    TrainingDays figures;
    figures.today = today;
    if (!today.isValid())
        return figures;
    figures.firstDay = today.addDays(-(today.dayOfWeek() - 1) - 7 * (CalendarWeeks - 1));
    const qint64 last = today.toJulianDay();
    const qint64 first = figures.firstDay.toJulianDay();
    figures.gamesPerDay.assign(size_t(last - first + 1), 0);

    std::vector<qint64> days;
    for (const HistoryEntry &game : games) {
        const qint64 day = julianDayOf(game);
        if (day > last)
            continue;
        if (day >= first)
            ++figures.gamesPerDay[size_t(day - first)];
        // Games of a day mostly follow each other: one entry for each run of them.
        if (days.empty() || days.back() != day)
            days.push_back(day);
    }
    // A clock set back or a zone changed puts some days out of order, or twice.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());

    figures.gamesToday = figures.gamesPerDay.back();
    int run = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        figures.longestStreak = std::max(figures.longestStreak, run);
    }
    // run is now the streak ending on the last day trained.
    if (!days.empty() && days.back() >= last - 1)
        figures.currentStreak = run;
    figures.daysOfRecent =
        int(days.end() - std::lower_bound(days.begin(), days.end(), last - (RecentDays - 1)));
    return figures;
}

qint64 millisecondsToNextDay(const QDateTime &now)
{
    // In the same time zone as now, so a day of 23 or 25 hours counts as one.
    QDateTime midnight = now;
    midnight.setDate(now.date().addDays(1));
    midnight.setTime(QTime(0, 0));
    const qint64 left = midnight.isValid() ? now.msecsTo(midnight) : 0;
    if (left > 0)
        return left;
    // A zone whose clocks skip midnight: the day is over when the offset's day is.
    return DaySeconds * 1000 - now.time().msecsSinceStartOfDay();
}

} // namespace zorkan
