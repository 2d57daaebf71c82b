// SPDX-License-Identifier: MIT
// The Russian phrases of the statistics figures: plural forms and decimal separators.
#include "history/statisticstext.h"
#include "testregistry.h"

#include <QTest>

class StatisticsTextTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void pluralFollowsTheLastDigits_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        const QList<std::pair<int, const char *>> rows{
            {0, "0 дней подряд"},     {1, "1 день подряд"},     {2, "2 дня подряд"},
            {4, "4 дня подряд"},      {5, "5 дней подряд"},     {11, "11 дней подряд"},
            {12, "12 дней подряд"},   {14, "14 дней подряд"},   {21, "21 день подряд"},
            {22, "22 дня подряд"},    {25, "25 дней подряд"},   {101, "101 день подряд"},
            {111, "111 дней подряд"}, {112, "112 дней подряд"}, {1000, "1000 дней подряд"}};
        for (const auto &[days, text] : rows)
            QTest::newRow(text) << days << QString::fromUtf8(text);
    }
    void pluralFollowsTheLastDigits()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(zorkan::daysInARowText(days), text);
    }

    void gamesOfADay()
    {
        QCOMPARE(zorkan::gamesText(1), QStringLiteral("1 игра"));
        QCOMPARE(zorkan::gamesText(3), QStringLiteral("3 игры"));
        QCOMPARE(zorkan::gamesText(11), QStringLiteral("11 игр"));
        QCOMPARE(zorkan::gamesText(0), QStringLiteral("0 игр"));
    }

    // Seconds with the locale's separator, as the window writes every time. Each text is
    // made here, under the locale its row names.
    void phrasesOfTheFigures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *locale, const QString &text,
                            const char *expected) {
            QTest::addRow("%s, %s", locale, name) << text << QString::fromUtf8(expected);
        };
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        row("faster than the average", "ru_RU", zorkan::versusAverageText(7.2, 8.4),
            "на 1,2 сек. быстрее среднего");
        row("slower than the average", "ru_RU", zorkan::versusAverageText(8.5, 8.4),
            "на 0,1 сек. медленнее среднего");
        row("as the average", "ru_RU", zorkan::versusAverageText(8.42, 8.4), "вровень со средним");
        row("faster than the best", "ru_RU", zorkan::versusBestText(6.6, 7.0),
            "на 0,4 сек. быстрее лучшего");
        row("slower than the best", "ru_RU", zorkan::versusBestText(9.0, 7.0),
            "на 2,0 сек. медленнее лучшего");
        row("the best again", "ru_RU", zorkan::versusBestText(7.0, 7.0), "вровень с лучшим");
        row("seconds", "ru_RU", zorkan::secondsWithUnitText(12.3), "12,3 сек.");
        row("a cell's seconds", "ru_RU", zorkan::cellSecondsText(1234), "1,2");
        row("edge slower", "ru_RU", zorkan::edgeVersusCentreText(1340, 1000),
            "края дольше центра на 34 %");
        row("centre slower", "ru_RU", zorkan::edgeVersusCentreText(1000, 1340),
            "центр дольше краёв на 34 %");
        row("edge and centre alike", "ru_RU", zorkan::edgeVersusCentreText(1004, 1000),
            "края и центр вровень");
        row("days of the last 30", "ru_RU", zorkan::recentDaysText(12),
            "12 дней с тренировками из последних 30");
        row("one day of the last 30", "ru_RU", zorkan::recentDaysText(21),
            "21 день с тренировками из последних 30");
        row("few days of the last 30", "ru_RU", zorkan::recentDaysText(3),
            "3 дня с тренировками из последних 30");
        row("today's goal", "ru_RU", zorkan::dailyGoalText(3, 5), "сегодня: 3 из 5");
        QLocale::setDefault(QLocale::c());
        row("faster than the average", "C", zorkan::versusAverageText(7.2, 8.4),
            "на 1.2 сек. быстрее среднего");
        row("a cell's seconds", "C", zorkan::cellSecondsText(1250.5), "1.3");
    }
    void phrasesOfTheFigures()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

ZORKAN_TEST_CLASS(tst_statisticstext, StatisticsTextTest)
#include "tst_statisticstext.moc"
