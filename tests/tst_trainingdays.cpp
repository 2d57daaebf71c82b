// SPDX-License-Identifier: MIT
// Days trained: the calendar, the streaks, the day's rollover, and games whose clocks
// moved between them.
#include "history/trainingdays.h"
#include "testregistry.h"

#include <QTest>
#include <QTimeZone>

using zorkan::HistoryEntry;

namespace {

// A game finished at the given local date and time, in the offset the player had then.
HistoryEntry gameAt(QDate date, QTime time, int offsetHours = 3)
{
    const QDateTime finished(date, time, Qt::OffsetFromUTC, offsetHours * 3600);
    return HistoryEntry{finished.toSecsSinceEpoch(), offsetHours * 3600, 6, 4, 85, 85, 300, 0};
}

HistoryEntry gameOn(QDate date)
{
    return gameAt(date, QTime(12, 0));
}

} // namespace

class TrainingDaysTest : public QObject
{
    Q_OBJECT

private slots:
    void streakAcrossAMonthBoundary()
    {
        std::vector<HistoryEntry> games;
        // Six days in January, a gap, a day alone with the day after it missed, then
        // January 29 to February 2.
        for (int day = 18; day <= 23; ++day)
            games.push_back(gameOn(QDate(2027, 1, day)));
        games.push_back(gameOn(QDate(2027, 1, 27)));
        for (int day = 29; day <= 31; ++day)
            games.push_back(gameOn(QDate(2027, 1, day)));
        games.push_back(gameOn(QDate(2027, 2, 1)));
        games.push_back(gameOn(QDate(2027, 2, 1)));
        games.push_back(gameOn(QDate(2027, 2, 2)));

        const zorkan::TrainingDays days = zorkan::trainingDays(games, QDate(2027, 2, 2));
        QCOMPARE(days.currentStreak, 5);
        QCOMPARE(days.longestStreak, 6);
        QCOMPARE(days.daysOfRecent, 12);
        QCOMPARE(days.gamesToday, 1);
        QCOMPARE(days.gamesPerDay[size_t(days.firstDay.daysTo(QDate(2027, 2, 1)))], 2);
        QCOMPARE(days.gamesPerDay[size_t(days.firstDay.daysTo(QDate(2027, 1, 24)))], 0);
    }

    // The figures of one history as the days go by with the window open.
    void dayRollsOver_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("gamesToday");
        QTest::addColumn<int>("recent");
        // Games on March 1 to 3, two of them on the 3rd.
        QTest::newRow("the last day played") << QDate(2027, 3, 3) << 3 << 2 << 3;
        QTest::newRow("the day after, nothing played yet") << QDate(2027, 3, 4) << 3 << 0 << 3;
        QTest::newRow("a day missed") << QDate(2027, 3, 5) << 0 << 0 << 3;
        QTest::newRow("March 1 still among the last 30") << QDate(2027, 3, 30) << 0 << 0 << 3;
        QTest::newRow("March 1 out of them") << QDate(2027, 3, 31) << 0 << 0 << 2;
    }
    void dayRollsOver()
    {
        QFETCH(QDate, today);
        QFETCH(int, current);
        QFETCH(int, gamesToday);
        QFETCH(int, recent);
        const std::vector<HistoryEntry> games{gameOn(QDate(2027, 3, 1)), gameOn(QDate(2027, 3, 2)),
                                              gameAt(QDate(2027, 3, 3), QTime(0, 0, 1)),
                                              gameAt(QDate(2027, 3, 3), QTime(23, 59, 59))};
        const zorkan::TrainingDays days = zorkan::trainingDays(games, today);
        QCOMPARE(days.today, today);
        QCOMPARE(days.currentStreak, current);
        QCOMPARE(days.longestStreak, 3);
        QCOMPARE(days.gamesToday, gamesToday);
        QCOMPARE(days.daysOfRecent, recent);
        QCOMPARE(days.gamesPerDay.back(), gamesToday);
    }

    // Each game keeps the day it was played on where it was played.
    void timeZoneChangedBetweenGames()
    {
        const std::vector<HistoryEntry> games{
            // Moscow, late on March 1.
            gameAt(QDate(2027, 3, 1), QTime(23, 30), 3),
            // Flown west: still March 1 there, though March 2 in Moscow.
            gameAt(QDate(2027, 3, 1), QTime(20, 0), -5),
            gameAt(QDate(2027, 3, 2), QTime(21, 0), -5),
            // Flown east: March 3 there, though earlier than the last game in UTC.
            gameAt(QDate(2027, 3, 3), QTime(9, 0), 9),
        };
        QVERIFY(games[3].finishedUtc < games[2].finishedUtc);
        const zorkan::TrainingDays days = zorkan::trainingDays(games, QDate(2027, 3, 3));
        QCOMPARE(days.currentStreak, 3);
        QCOMPARE(days.longestStreak, 3);
        QCOMPARE(days.daysOfRecent, 3);
        const auto on = [&](QDate date) {
            return days.gamesPerDay[size_t(days.firstDay.daysTo(date))];
        };
        QCOMPARE(on(QDate(2027, 3, 1)), 2);
        QCOMPARE(on(QDate(2027, 3, 2)), 1);
        QCOMPARE(on(QDate(2027, 3, 3)), 1);
        QCOMPARE(zorkan::gameDay(games[1]), QDate(2027, 3, 1));
    }

    // Games out of order, as after a clock set back, or dated ahead of today, as before.
    void clockSetBackNeitherBreaksNorDoubles()
    {
        const std::vector<HistoryEntry> games{
            gameOn(QDate(2027, 5, 3)), gameOn(QDate(2027, 5, 1)), gameOn(QDate(2027, 5, 2)),
            gameOn(QDate(2027, 5, 2)),
            // A clock that ran ahead: a day that has not come yet.
            gameOn(QDate(2027, 5, 5)), gameOn(QDate(2027, 5, 3))};
        const zorkan::TrainingDays days = zorkan::trainingDays(games, QDate(2027, 5, 3));
        QCOMPARE(days.currentStreak, 3);
        QCOMPARE(days.longestStreak, 3);
        QCOMPARE(days.daysOfRecent, 3);
        QCOMPARE(days.gamesToday, 2);
        int counted = 0;
        for (const int games : days.gamesPerDay)
            counted += games;
        QCOMPARE(counted, 5);
    }

    void calendarIsTwentySixWeeksToToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("firstDay");
        QTest::newRow("Monday") << QDate(2027, 3, 1) << QDate(2026, 9, 7);
        QTest::newRow("Wednesday") << QDate(2027, 3, 3) << QDate(2026, 9, 7);
        QTest::newRow("Sunday") << QDate(2027, 3, 7) << QDate(2026, 9, 7);
        QTest::newRow("next Monday") << QDate(2027, 3, 8) << QDate(2026, 9, 14);
    }
    void calendarIsTwentySixWeeksToToday()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, firstDay);
        const std::vector<HistoryEntry> games{gameOn(firstDay.addDays(-1)), gameOn(firstDay),
                                              gameOn(today)};
        const zorkan::TrainingDays days = zorkan::trainingDays(games, today);
        QCOMPARE(days.firstDay, firstDay);
        QCOMPARE(days.firstDay.dayOfWeek(), 1);
        QCOMPARE(qint64(days.gamesPerDay.size()), firstDay.daysTo(today) + 1);
        QCOMPARE(days.gamesPerDay.front(), 1);
        QCOMPARE(days.gamesPerDay.back(), 1);
        // The day before the calendar still counts for the streaks.
        QCOMPARE(days.longestStreak, 2);
    }

    void noGamesNoDays()
    {
        const zorkan::TrainingDays days = zorkan::trainingDays({}, QDate(2027, 3, 3));
        QCOMPARE(days.currentStreak, 0);
        QCOMPARE(days.longestStreak, 0);
        QCOMPARE(days.daysOfRecent, 0);
        QCOMPARE(days.gamesToday, 0);
        QVERIFY(!days.gamesPerDay.empty());
    }

    void nextDayStartsAtMidnight()
    {
        const QDateTime late(QDate(2027, 3, 1), QTime(23, 59, 59, 500), Qt::UTC);
        QCOMPARE(zorkan::millisecondsToNextDay(late), 500);
        const QDateTime early(QDate(2027, 3, 1), QTime(0, 0), Qt::OffsetFromUTC, 3 * 3600);
        QCOMPARE(zorkan::millisecondsToNextDay(early), 86'400'000);
        // The day the clocks go forward has 23 hours.
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid())
            QSKIP("no time zone data");
        const QDateTime spring(QDate(2027, 3, 28), QTime(0, 0), berlin);
        QCOMPARE(zorkan::millisecondsToNextDay(spring), 23 * 3600 * 1000);
    }
};

ZORKAN_TEST_CLASS(tst_trainingdays, TrainingDaysTest)
#include "tst_trainingdays.moc"
