// SPDX-License-Identifier: MIT
#include "statisticstext.h"

#include "game/numbertext.h"
#include "trainingdays.h"

#include <cmath>

namespace zorkan {

namespace {

// "на 1,2 сек. быстрее X", "на 1,2 сек. медленнее X", or same when it shows as 0,0.
QString differenceText(double difference, const QString &faster, const QString &slower,
                       const QString &same)
{
    const QString amount = decimalText(std::abs(difference), 'f', 1);
    if (amount == decimalText(0.0, 'f', 1))
        return same;
    return QStringLiteral("на %1 сек. %2").arg(amount, difference < 0 ? faster : slower);
}

} // namespace

QString russianPlural(qint64 n, const QString &one, const QString &few, const QString &many)
{
    const qint64 tens = std::abs(n) % 100;
    const qint64 units = tens % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    if (units == 1)
        return one;
    return units >= 2 && units <= 4 ? few : many;
}

QString secondsWithUnitText(double seconds)
{
    return decimalText(seconds, 'f', 1) + QStringLiteral(" сек.");
}

QString versusAverageText(double seconds, double average)
{
    return differenceText(seconds - average, QStringLiteral("быстрее среднего"),
                          QStringLiteral("медленнее среднего"),
                          QStringLiteral("вровень со средним"));
}

QString versusBestText(double seconds, double best)
{
    return differenceText(seconds - best, QStringLiteral("быстрее лучшего"),
                          QStringLiteral("медленнее лучшего"), QStringLiteral("вровень с лучшим"));
}

QString edgeVersusCentreText(double edgeMilliseconds, double centreMilliseconds)
{
    const bool edgeSlower = edgeMilliseconds >= centreMilliseconds;
    const double slower = edgeSlower ? edgeMilliseconds : centreMilliseconds;
    const double quicker = edgeSlower ? centreMilliseconds : edgeMilliseconds;
    const QString percent =
        quicker > 0 ? decimalText((slower / quicker - 1) * 100, 'f', 0) : QString();
    if (percent.isEmpty() || percent == decimalText(0.0, 'f', 0))
        return QStringLiteral("края и центр вровень");
    return edgeSlower ? QStringLiteral("края дольше центра на %1 %").arg(percent)
                      : QStringLiteral("центр дольше краёв на %1 %").arg(percent);
}

QString cellSecondsText(double milliseconds)
{
    return decimalText(milliseconds / 1000, 'f', 1);
}

QString daysInARowText(int days)
{
    return QStringLiteral("%1 %2 подряд")
        .arg(QString::number(days), russianPlural(days, QStringLiteral("день"),
                                                  QStringLiteral("дня"), QStringLiteral("дней")));
}

QString recentDaysText(int days)
{
    return QStringLiteral("%1 %2 с тренировками из последних %3")
        .arg(QString::number(days), russianPlural(days, QStringLiteral("день"),
                                                  QStringLiteral("дня"), QStringLiteral("дней")))
        .arg(RecentDays);
}

QString dailyGoalText(int gamesToday, int goal)
{
    return QStringLiteral("сегодня: %1 из %2").arg(gamesToday).arg(goal);
}

QString itemText(const Item &item)
{
    return item.colour == ItemColour::Red ? QStringLiteral("кр. ") + item.label : item.label;
}

QString splitBarsCaption(ExerciseKind kind)
{
    return kind == ExerciseKind::Classic
               ? QStringLiteral("Сколько искалось каждое число; три самых долгих выделены")
               : QStringLiteral("Сколько искался каждый элемент; три самых долгих выделены");
}

QString splitBarsAxisTitle(ExerciseKind kind)
{
    return kind == ExerciseKind::Classic ? QStringLiteral("числа по порядку")
                                         : QStringLiteral("элементы по порядку поиска");
}

QString splitBarsMissingText(ExerciseKind kind)
{
    return kind == ExerciseKind::Classic
               ? QStringLiteral("Время каждого числа для этой игры не записано")
               : QStringLiteral("Время каждого элемента для этой игры не записано");
}

QString gamesText(int games)
{
    return QStringLiteral("%1 %2").arg(
        QString::number(games), russianPlural(games, QStringLiteral("игра"), QStringLiteral("игры"),
                                              QStringLiteral("игр")));
}

} // namespace zorkan
