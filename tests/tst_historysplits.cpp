// SPDX-License-Identifier: MIT
// Split times in the history: their columns, what the reader trusts, and the one-time
// upgrade of a file kept before them.
#include "filesupport.h"
#include "game/finishedgame.h"
#include "history/historyfile.h"
#include "history/historyformat.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using zorkan::FoundNumber;
using zorkan::HistoryEntry;
using zorkan::testing::fileContents;
using zorkan::testing::FileSizeLimit;
using zorkan::testing::writeFile;

namespace {

// 2026-12-15T09:41:07+03:00
constexpr qint64 SplitSampleUtc = 1797316867;

const std::vector<FoundNumber> SampleFound{{310, 5},  {750, 1},  {1200, 9}, {1800, 3}, {2300, 7},
                                           {2900, 2}, {3400, 6}, {3800, 4}, {4213, 8}};
const QByteArray SampleLine = "2026-12-15T09:41:07+03:00,3,3,85,60,4.2,2,classic,"
                              "310 750 1200 1800 2300 2900 3400 3800 4213,5 1 9 3 7 2 6 4 8";

// A 3 x 3 game of 4.2 s with its split times.
HistoryEntry splitSample()
{
    HistoryEntry entry{SplitSampleUtc, 3 * 3600, 3, 3, 85, 60, 42, 2};
    entry.found = SampleFound;
    return entry;
}

HistoryEntry withoutSplitTimes(HistoryEntry entry)
{
    entry.found.clear();
    return entry;
}

const QByteArray OldHeader = QByteArray(zorkan::OldHistoryHeader);
const QByteArray NewHeader = QByteArray(zorkan::HistoryHeader);
const QByteArray OldLine = "2026-12-14T21:11:07+03:00,6,4,85,85,12.3,1";

// A table column of found numbers; a type of this file's own, so that no other test file
// in the same compiler run declares it too.
struct FoundColumn
{
    std::vector<FoundNumber> numbers;
};

ino_t inodeOf(const QString &path)
{
    struct stat status
    {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

Q_DECLARE_METATYPE(FoundColumn)

class HistorySplitsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void splitTimesAreTheLastColumns()
    {
        QCOMPARE(zorkan::encodeHistoryLine(splitSample()), SampleLine + "\n");
        QCOMPARE(zorkan::decodeHistoryLine(SampleLine), std::optional(splitSample()));
        // A spreadsheet sees ten columns under ten names.
        QCOMPARE(SampleLine.count(','), NewHeader.count(','));
    }

    // The reader takes a game's line whatever its split times hold; those that do not fit
    // the game are dropped, not the game.
    void splitTimesThatDoNotFitAreDropped_data()
    {
        QTest::addColumn<QByteArray>("moments");
        QTest::addColumn<QByteArray>("cells");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<bool>("kept");
        const QByteArray moments = "310 750 1200 1800 2300 2900 3400 3800 4213";
        const QByteArray cells = "5 1 9 3 7 2 6 4 8";
        QTest::newRow("fitting") << moments << cells << QByteArray("4.2") << true;
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray("4.2") << false;
        QTest::newRow("equal moments: two finds in one millisecond")
            << QByteArray("310 750 750 1800 2300 2900 3400 3800 4213") << cells << QByteArray("4.2")
            << true;
        QTest::newRow("a moment short") << QByteArray("310 750 1200 1800 2300 2900 3400 4213")
                                        << cells << QByteArray("4.2") << false;
        QTest::newRow("a cell more") << moments << cells + " 8" << QByteArray("4.2") << false;
        QTest::newRow("moments fall") << QByteArray("310 750 1200 1100 2300 2900 3400 3800 4213")
                                      << cells << QByteArray("4.2") << false;
        QTest::newRow("a cell twice")
            << moments << QByteArray("5 1 9 3 7 2 6 4 5") << QByteArray("4.2") << false;
        QTest::newRow("cell 0") << moments << QByteArray("5 1 9 3 7 2 6 4 0") << QByteArray("4.2")
                                << false;
        QTest::newRow("cell 10 of 9")
            << moments << QByteArray("5 1 10 3 7 2 6 4 8") << QByteArray("4.2") << false;
        QTest::newRow("last moment just within a second after the time")
            << moments << cells << QByteArray("3.3") << true;
        QTest::newRow("last moment more than a second after the time")
            << moments << cells << QByteArray("3.1") << false;
        QTest::newRow("last moment just within a second before the time")
            << moments << cells << QByteArray("5.2") << true;
        QTest::newRow("last moment more than a second before the time")
            << moments << cells << QByteArray("5.3") << false;
        QTest::newRow("two blanks") << QByteArray("310  750 1200 1800 2300 2900 3400 3800 4213")
                                    << cells << QByteArray("4.2") << false;
        QTest::newRow("sign") << QByteArray("+310 750 1200 1800 2300 2900 3400 3800 4213") << cells
                              << QByteArray("4.2") << false;
        QTest::newRow("ten digits")
            << QByteArray("0000000310 750 1200 1800 2300 2900 3400 3800 4213") << cells
            << QByteArray("4.2") << false;
    }
    // The list of cells ends the line, so a write cut short leaves it short: such a line
    // is no game at all, not a game without split times.
    void cellsCutShortAreNoGame_data()
    {
        QTest::addColumn<QByteArray>("moments");
        QTest::addColumn<QByteArray>("cells");
        const QByteArray moments = "310 750 1200 1800 2300 2900 3400 3800 4213";
        QTest::newRow("moments only") << moments << QByteArray();
        QTest::newRow("cells only") << QByteArray() << QByteArray("5 1 9 3 7 2 6 4 8");
        QTest::newRow("a cell short") << moments << QByteArray("5 1 9 3 7 2 6 4");
        QTest::newRow("cut after a blank") << moments << QByteArray("5 1 9 3 7 2 6 4 ");
        QTest::newRow("one cell") << moments << QByteArray("5");
    }
    void cellsCutShortAreNoGame()
    {
        QFETCH(QByteArray, moments);
        QFETCH(QByteArray, cells);
        const QByteArray line =
            "2026-12-15T09:41:07+03:00,3,3,85,60,4.2,2,classic," + moments + ',' + cells;
        QCOMPARE(zorkan::decodeHistoryLine(line), std::nullopt);
    }

    void splitTimesThatDoNotFitAreDropped()
    {
        QFETCH(QByteArray, moments);
        QFETCH(QByteArray, cells);
        QFETCH(QByteArray, time);
        QFETCH(bool, kept);
        const QByteArray line =
            "2026-12-15T09:41:07+03:00,3,3,85,60," + time + ",2,classic," + moments + ',' + cells;
        const std::optional<HistoryEntry> entry = zorkan::decodeHistoryLine(line);
        QVERIFY(entry);
        QCOMPARE(entry->tenths, int(time.toDouble() * 10 + 0.5));
        QCOMPARE(entry->hasSplitTimes(), kept);
        if (kept) {
            QCOMPARE(int(entry->found.size()), 9);
            QCOMPARE(entry->found[2].cell, 9);
            // What was read writes back the same.
            QCOMPARE(zorkan::encodeHistoryLine(*entry), line + "\n");
        }
    }

    void linesOfEitherWidthAreRead_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("splitTimes");
        const QByteArray start = "2026-12-15T09:41:07+03:00,3,3,85,60,4.2,2";
        QTest::newRow("seven columns of an older file") << start << true << false;
        QTest::newRow("ten columns without split times") << start + ",classic,," << true << false;
        QTest::newRow("ten columns and a CR") << SampleLine + "\r" << true << true;
        QTest::newRow("eight columns") << start + ",classic" << false << false;
        QTest::newRow("nine columns") << start + ",classic," << false << false;
        QTest::newRow("eleven columns") << SampleLine + "," << false << false;
        QTest::newRow("another variant") << start + ",reversed,," << false << false;
        QTest::newRow("no variant") << start + ",,," << false << false;
        QTest::newRow("today's header") << NewHeader << false << false;
        QTest::newRow("the older header") << OldHeader << false << false;
    }
    void linesOfEitherWidthAreRead()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, read);
        QFETCH(bool, splitTimes);
        const std::optional<HistoryEntry> entry = zorkan::decodeHistoryLine(line);
        QCOMPARE(entry.has_value(), read);
        if (read)
            QCOMPARE(*entry, splitTimes ? splitSample() : withoutSplitTimes(splitSample()));
    }

    // The statistics read only the latest split times of each size: the older ones cost
    // most of the reading and change no figure.
    void onlyTheLatestSplitTimesWhenAsked()
    {
        HistoryEntry larger{SplitSampleUtc, 0, 4, 3, 85, 60, 60, 0};
        for (int number = 1; number <= 12; ++number)
            larger.found.push_back({number * 500, 13 - number});
        // Its transposed size has as many cells, and a share of its own.
        HistoryEntry transposed = larger;
        std::swap(transposed.columns, transposed.rows);
        std::vector<HistoryEntry> games{splitSample(), splitSample(), splitSample(), larger,
                                        transposed};
        games.push_back(withoutSplitTimes(splitSample()));
        games.push_back(splitSample());
        for (size_t i = 0; i < games.size(); ++i)
            games[i].finishedUtc += qint64(i);
        QByteArray bytes = NewHeader + "\n";
        for (size_t i = 0; i < games.size(); ++i) {
            QByteArray line = zorkan::encodeHistoryLine(games[i]);
            // Game 2's moments fall: its split times count for none.
            if (i == 2)
                line.replace(" 1800 ", " 1100 ");
            bytes += line;
        }
        games[2] = withoutSplitTimes(games[2]);
        QCOMPARE(zorkan::decodeHistory(bytes), games);

        std::vector<HistoryEntry> latest = games;
        latest[0] = withoutSplitTimes(games[0]);
        QCOMPARE(zorkan::decodeHistory(bytes, 2), latest);
        QCOMPARE(zorkan::decodeHistory(bytes, 3), games);
        latest[1] = withoutSplitTimes(games[1]);
        QCOMPARE(zorkan::decodeHistory(bytes, 1), latest);
        for (const HistoryEntry &game : zorkan::decodeHistory(bytes, 0))
            QVERIFY(!game.hasSplitTimes());
    }

    // The latest split times are kept per exercise as well as per size: a red-black game
    // followed by many classic games of its size, and a letters game with every switch,
    // keep theirs.
    void latestSplitTimesArePerExercise()
    {
        HistoryEntry redBlack = splitSample();
        redBlack.variant = {zorkan::ExerciseKind::RedBlack};
        HistoryEntry letters = splitSample();
        letters.variant = {zorkan::ExerciseKind::Letters, true, true, true};
        HistoryEntry reverseDot = splitSample();
        reverseDot.variant = {zorkan::ExerciseKind::Reverse, true};
        std::vector<HistoryEntry> games{redBlack, letters, reverseDot, reverseDot};
        for (int i = 0; i < 3; ++i)
            games.push_back(splitSample());
        games.push_back(reverseDot);
        for (size_t i = 0; i < games.size(); ++i)
            games[i].finishedUtc += qint64(i);
        QByteArray bytes = NewHeader + "\n";
        for (const HistoryEntry &game : games)
            bytes += zorkan::encodeHistoryLine(game);

        std::vector<HistoryEntry> latest = games;
        // Of each exercise's games, only the last two keep their split times.
        latest[2] = withoutSplitTimes(games[2]);
        latest[4] = withoutSplitTimes(games[4]);
        QCOMPARE(zorkan::decodeHistory(bytes, 2), latest);
    }

    // What the game found becomes the entry's split times only when it fits the game, so
    // every line written reads back whole.
    void finishedGameKeepsFittingSplitTimes_data()
    {
        QTest::addColumn<QString>("timeText");
        QTest::addColumn<FoundColumn>("found");
        QTest::addColumn<bool>("kept");
        QTest::newRow("fitting") << "4.2" << FoundColumn{SampleFound} << true;
        QTest::newRow("comma locale's time") << "4,2" << FoundColumn{SampleFound} << true;
        // Ticks that fell behind a stalled system: the moments no longer add up to the time.
        QTest::newRow("clock far behind") << "3.1" << FoundColumn{SampleFound} << false;
        QTest::newRow("none") << "4.2" << FoundColumn{} << false;
        std::vector<FoundNumber> falling = SampleFound;
        std::swap(falling[0], falling[1]);
        QTest::newRow("falling") << "4.2" << FoundColumn{falling} << false;
        QTest::newRow("a number short")
            << "4.2" << FoundColumn{{SampleFound.begin() + 1, SampleFound.end()}} << false;
    }
    void finishedGameKeepsFittingSplitTimes()
    {
        QFETCH(QString, timeText);
        QFETCH(FoundColumn, found);
        QFETCH(bool, kept);
        if (timeText.contains(QLatin1Char(',')))
            QLocale::setDefault(QLocale(QLocale::Russian));
        const zorkan::FinishedGame game{3, 3, 85, 60, timeText, 2, found.numbers};
        const auto entry = zorkan::historyEntry(
            game, QDateTime::fromSecsSinceEpoch(SplitSampleUtc, Qt::OffsetFromUTC, 3 * 3600));
        QVERIFY(entry);
        QCOMPARE(entry->found, kept ? found.numbers : std::vector<FoundNumber>());
        QCOMPARE(zorkan::decodeHistoryLine(zorkan::encodeHistoryLine(*entry).chopped(1)), entry);
    }

    // The first append to a file with the older header rewrites it once, atomically:
    // today's header, every earlier byte after it, the new line at the end.
    void olderFileIsUpgradedOnceAndStillRead_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("header only") << QByteArray("\n") << QByteArray() << QByteArray();
        QTest::newRow("LF") << QByteArray("\n") << OldLine + "\n" << OldLine + "\n";
        QTest::newRow("CRLF, as a spreadsheet saves it") << QByteArray("\r\n") << OldLine + "\r\n"
                                                         << OldLine + "\r\n";
        QTest::newRow("torn last line")
            << QByteArray("\n") << OldLine + "\n2026-12-1" << OldLine + "\n2026-12-1,torn\n";
    }
    void olderFileIsUpgradedOnceAndStillRead()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, kept);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        QVERIFY(writeFile(path, OldHeader + lineEnd + before));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        const ino_t oldFile = inodeOf(path);

        zorkan::appendFinishedGame(path, splitSample());
        const QByteArray upgraded =
            NewHeader + "\n" + kept + zorkan::encodeHistoryLine(splitSample());
        QCOMPARE(fileContents(path), upgraded);
        // A new file put in the old one's place, as private as it was.
        QVERIFY(inodeOf(path) != oldFile);
        // Owner, group and others, leaving out the bits for the user running the test.
        const QFile::Permissions permissions =
            QFile::permissions(path) & QFile::Permissions(0x7077);
        QCOMPARE(permissions, QFile::ReadOwner | QFile::WriteOwner);

        // From then on games are only appended.
        const ino_t newFile = inodeOf(path);
        zorkan::appendFinishedGame(path, withoutSplitTimes(splitSample()));
        QCOMPARE(inodeOf(path), newFile);
        QCOMPARE(fileContents(path),
                 upgraded + zorkan::encodeHistoryLine(withoutSplitTimes(splitSample())));

        const zorkan::HistoryReading reading = zorkan::readHistory(path);
        std::vector<HistoryEntry> games;
        if (!before.isEmpty())
            games.push_back(*zorkan::decodeHistoryLine(OldLine));
        games.push_back(splitSample());
        games.push_back(withoutSplitTimes(splitSample()));
        QCOMPARE(reading.games, games);
    }

    // The upgrade needs room for a whole copy; without it the file stays as it was and
    // the game is appended to it all the same, to be read under the older header.
    void failedUpgradeKeepsTheFileAndTheGame()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        const QByteArray before = OldHeader + "\n" + OldLine + "\n";
        QVERIFY(writeFile(path, before));
        const QByteArray line = zorkan::encodeHistoryLine(splitSample());
        {
            // Room for the line, not for the longer header as well.
            const FileSizeLimit limit(rlim_t(before.size() + line.size()));
            if (!limit.active())
                QSKIP("cannot limit the file size here");
            zorkan::appendFinishedGame(path, splitSample());
        }
        QCOMPARE(fileContents(path), before + line);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"history.csv"});
        QCOMPARE(zorkan::readHistory(path).games,
                 (std::vector<HistoryEntry>{*zorkan::decodeHistoryLine(OldLine), splitSample()}));

        // With room again, the next game upgrades the file.
        zorkan::appendFinishedGame(path, splitSample());
        QCOMPARE(fileContents(path), NewHeader + "\n" + OldLine + "\n" + line + line);
    }
};

ZORKAN_TEST_CLASS(tst_historysplits, HistorySplitsTest)
#include "tst_historysplits.moc"
