// SPDX-License-Identifier: MIT
// The word on a game just finished: its time and misses, against the games of its size
// and exercise before it, and today's games toward the daily goal.
#include "history/aftergame.h"
#include "testregistry.h"

#include <QTest>

using zorkan::HistoryEntry;

namespace {

// 2026-12-15T09:41:07+03:00: the player's 15 December.
constexpr qint64 Today = 1797316867;
constexpr qint64 Yesterday = Today - 24 * 3600;

HistoryEntry game(int columns, int rows, int tenths, int misses = 0,
                  const char *variant = "classic", qint64 finished = Today)
{
    HistoryEntry entry{finished, 3 * 3600, columns, rows, 60, 60, tenths, misses};
    entry.variant = zorkan::Exercise::fromVariantName(variant).value();
    return entry;
}

// A table column of games: a type of this file's own, as each test file is compiled with
// the others.
struct AfterGameHistory
{
    std::vector<HistoryEntry> games;
};

} // namespace

Q_DECLARE_METATYPE(AfterGameHistory)
Q_DECLARE_METATYPE(HistoryEntry)

class AfterGameTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Every figure worked out by hand.
    void wordOnTheGame_data()
    {
        QTest::addColumn<AfterGameHistory>("before");
        QTest::addColumn<HistoryEntry>("finished");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("goal");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("first game") << AfterGameHistory{} << game(6, 4, 123) << true << 0
                                    << QStringList{"12,3 сек., без промахов", "первая такая игра"};
        // Average of 10,0, 12,0 and 14,0 is 12,0; the best is 10,0.
        QTest::newRow("faster than the average, slower than the best")
            << AfterGameHistory{{game(6, 4, 100), game(6, 4, 120), game(6, 4, 140)}}
            << game(6, 4, 114, 2) << true << 0
            << QStringList{"11,4 сек., 2 промаха",
                           "на 0,6 сек. быстрее среднего, на 1,4 сек. медленнее лучшего"};
        // Only the 6 x 4 classic game of 10,0 compares.
        QTest::newRow("other sizes and exercises apart")
            << AfterGameHistory{{game(6, 4, 50, 0, "red-black"), game(5, 5, 80), game(6, 4, 100),
                                 game(4, 6, 60)}}
            << game(6, 4, 100, 1) << true << 0
            << QStringList{"10,0 сек., 1 промах", "вровень со средним, вровень с лучшим"};
        QTest::newRow("an exercise against its own")
            << AfterGameHistory{{game(6, 4, 50), game(6, 4, 200, 0, "red-black+dot"),
                                 game(6, 4, 180, 0, "red-black")}}
            << game(6, 4, 190, 5, "red-black+dot") << true << 0
            << QStringList{"19,0 сек., 5 промахов",
                           "на 1,0 сек. быстрее среднего, на 1,0 сек. быстрее лучшего"};
        // The game of 30,0 is the eleventh back: out of the average, still the best's.
        AfterGameHistory eleven{{game(6, 4, 30)}};
        for (int i = 0; i < 10; ++i)
            eleven.games.push_back(game(6, 4, 100));
        QTest::newRow("average of the last ten")
            << eleven << game(6, 4, 95, 21) << true << 0
            << QStringList{"9,5 сек., 21 промах",
                           "на 0,5 сек. быстрее среднего, на 6,5 сек. медленнее лучшего"};
        // Two games today before this one, one yesterday; every size counts toward the goal.
        const AfterGameHistory twoToday{
            {game(6, 4, 120, 0, "classic", Yesterday), game(6, 4, 100), game(5, 5, 200)}};
        QTest::newRow("goal on the way")
            << twoToday << game(6, 4, 110) << true << 5
            << QStringList{"11,0 сек., без промахов",
                           "вровень со средним, на 1,0 сек. медленнее лучшего", "сегодня: 3 из 5"};
        const AfterGameHistory fourToday{
            {game(6, 4, 100), game(6, 4, 100), game(6, 4, 100), game(3, 3, 40, 0, "letters")}};
        QTest::newRow("goal met") << fourToday << game(6, 4, 100) << true << 5
                                  << QStringList{"10,0 сек., без промахов",
                                                 "вровень со средним, вровень с лучшим",
                                                 "сегодня: 5 из 5 — цель выполнена"};
        QTest::newRow("goal passed")
            << fourToday << game(6, 4, 100) << true << 3
            << QStringList{"10,0 сек., без промахов", "вровень со средним, вровень с лучшим",
                           "сегодня: 5 из 3 — цель выполнена"};
        // A game the history could not keep is not among today's games anywhere.
        QTest::newRow("game not kept")
            << fourToday << game(6, 4, 100) << false << 5
            << QStringList{"10,0 сек., без промахов", "вровень со средним, вровень с лучшим",
                           "сегодня: 4 из 5"};
    }
    void wordOnTheGame()
    {
        QFETCH(AfterGameHistory, before);
        QFETCH(HistoryEntry, finished);
        QFETCH(bool, kept);
        QFETCH(int, goal);
        QFETCH(QStringList, lines);
        QCOMPARE(zorkan::afterGameLines(before.games, finished, kept, QDate(2026, 12, 15), goal),
                 lines);
    }
};

ZORKAN_TEST_CLASS(tst_aftergame, AfterGameTest)
#include "tst_aftergame.moc"
