// SPDX-License-Identifier: MIT
// The game's side of the history: games kept, the exercise's best time, the word after a
// game and a failing file reported once.
#include "game/finishedgame.h"
#include "history/gamehistory.h"
#include "history/historyfile.h"
#include "testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

const zorkan::Exercise WithDot{zorkan::ExerciseKind::Classic, true};

zorkan::FinishedGame gameOf(const QString &timeText, const zorkan::Exercise &exercise)
{
    return {6, 4, 60, 60, timeText, 0, {}, exercise};
}

QDateTime finishedAt()
{
    return QDateTime(QDate(2026, 12, 15), QTime(9, 41, 7), QTimeZone(3 * 3600));
}

} // namespace

class GameHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void exerciseBestFollowsTheGamesKept()
    {
        QTemporaryDir folder;
        zorkan::GameHistory history;
        history.setHistoryFile(folder.filePath(QStringLiteral("history.csv")));
        history.readBest(WithDot, 6, 4);
        QCOMPARE(history.best(), std::nullopt);

        QVERIFY(history.keep(gameOf(QStringLiteral("31.2"), WithDot), finishedAt()).newBest);
        QCOMPARE(history.best(), 312);
        // Slower: the best stays.
        QVERIFY(!history.keep(gameOf(QStringLiteral("40.0"), WithDot), finishedAt()).newBest);
        QCOMPARE(history.best(), 312);
        QVERIFY(history.keep(gameOf(QStringLiteral("29.9"), WithDot), finishedAt()).newBest);
        QCOMPARE(history.best(), 299);

        // Read again, as another session would, from the three games in the file.
        zorkan::GameHistory later;
        later.setHistoryFile(history.historyFile());
        later.readBest(WithDot, 6, 4);
        QCOMPARE(later.best(), 299);
        QCOMPARE(zorkan::readHistory(history.historyFile(), 0).games.size(), size_t(3));
        // Another board has no best yet.
        later.readBest(WithDot, 5, 5);
        QCOMPARE(later.best(), std::nullopt);
    }

    // The classic game's best is the record: the history is not asked for it.
    void classicGameHasNoBestFromTheHistory()
    {
        QTemporaryDir folder;
        zorkan::GameHistory history;
        history.setHistoryFile(folder.filePath(QStringLiteral("history.csv")));
        QVERIFY(!history.keep(gameOf(QStringLiteral("31.2"), {}), finishedAt()).newBest);
        history.readBest({}, 6, 4);
        QCOMPARE(history.best(), std::nullopt);
        QCOMPARE(zorkan::readHistory(history.historyFile(), 0).games.size(), size_t(1));
    }

    void wordOnTheGameJustKept()
    {
        QTemporaryDir folder;
        zorkan::GameHistory history;
        QVERIFY(history.afterGameLines().isEmpty());
        // No history kept: no word.
        history.keep(gameOf(QStringLiteral("31.2"), {}), finishedAt());
        QVERIFY(history.afterGameLines().isEmpty());

        history.setHistoryFile(folder.filePath(QStringLiteral("history.csv")));
        history.keep(gameOf(QStringLiteral("31.2"), {}), finishedAt());
        QCOMPARE(history.afterGameLines().size(), 2);
        QCOMPARE(history.afterGameLines().last(), QStringLiteral("первая такая игра"));
        // A time box with no time in it: no game, no word.
        history.keep(gameOf(QStringLiteral("?"), {}), finishedAt());
        QVERIFY(history.afterGameLines().isEmpty());
        QCOMPARE(zorkan::readHistory(history.historyFile(), 0).games.size(), size_t(1));
    }

    void failingFileIsReportedOnceASession()
    {
        QTemporaryDir folder;
        // A folder where the file should be: nothing can be appended to it.
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        QVERIFY(QDir().mkpath(path));
        zorkan::GameHistory history;
        history.setHistoryFile(path);
        QVERIFY(history.keep(gameOf(QStringLiteral("31.2"), {}), finishedAt()).failure);
        // The word is still said; the game did not join the history.
        QVERIFY(!history.afterGameLines().isEmpty());
        QVERIFY(!history.keep(gameOf(QStringLiteral("31.2"), {}), finishedAt()).failure);
    }
};

ZORKAN_TEST_CLASS(tst_gamehistory, GameHistoryTest)
#include "tst_gamehistory.moc"
