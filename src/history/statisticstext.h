// SPDX-License-Identifier: MIT
// The Russian phrases of the statistics window's figures. Seconds are written as the
// window writes them elsewhere: one decimal, ASCII digits and the locale's separator
// (decimalText), so "1,2 сек." under a Russian locale and "1.2 сек." under C.
#pragma once

#include "game/exercise.h"

#include <QString>

namespace zorkan {

// The noun's form after the number n: one for 1, 21, 101 ("день"), few for 2-4, 22-24
// ("дня"), many for 0, 5-20, 25-30, 111-114 ("дней").
QString russianPlural(qint64 n, const QString &one, const QString &few, const QString &many);

// "1,2 сек."
QString secondsWithUnitText(double seconds);

// A last game's time against the average of the games before it: "на 1,2 сек. быстрее
// среднего", "на 0,3 сек. медленнее среднего", or "вровень со средним" when the
// difference shows as 0,0.
QString versusAverageText(double seconds, double average);

// Against the best before it: "на 0,4 сек. быстрее лучшего", "на 2,0 сек. медленнее
// лучшего", "вровень с лучшим".
QString versusBestText(double seconds, double best);

// The field of view in one figure, from the mean times of the edge and the centre:
// "края дольше центра на 34 %", "центр дольше краёв на 12 %" (each in percent of the
// quicker one, rounded to whole percent), "края и центр вровень" when that rounds to 0.
QString edgeVersusCentreText(double edgeMilliseconds, double centreMilliseconds);

// A find time in a field map's cell: seconds with one decimal and no unit, "1,2".
QString cellSecondsText(double milliseconds);

// "1 день подряд", "3 дня подряд", "5 дней подряд".
QString daysInARowText(int days);

// "12 дней с тренировками из последних 30", "1 день …", "3 дня …".
QString recentDaysText(int days);

// "сегодня: 3 из 5".
QString dailyGoalText(int gamesToday, int goal);

// An item of the last game's bars where no colour can show it: "кр. 8" for red 8,
// else as on the board ("8", "Ж").
QString itemText(const Item &item);

// The last game's bars: their caption and the title of their bottom axis, the classic
// game's for its numbers, the exercises' for their items in the order found.
QString splitBarsCaption(ExerciseKind kind);
QString splitBarsAxisTitle(ExerciseKind kind);
// Where the last game has no split times.
QString splitBarsMissingText(ExerciseKind kind);

// "1 игра", "3 игры", "5 игр": a calendar day's games.
QString gamesText(int games);

} // namespace zorkan
