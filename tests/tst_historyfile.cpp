// SPDX-License-Identifier: MIT
// The history file on disk: appending, reading and clearing.
#include "filesupport.h"
#include "history/historyfile.h"
#include "testregistry.h"
#include "testsupport.h"
#include "waitlimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>

using zorkan::HistoryEntry;

// Checks the history file as bytes on disk and as games read back, since a line can look right and
// still be read wrongly, or the reverse. Tests append games through appendFinishedGame, or write a
// damaged file first, and compare the result with lines built by the encoder and with what
// readHistory returns. Each file lives in a temporary folder of its own. Failures are made on
// purpose, with folders, pipes, devices and a limit on file size in place of a good file.
Q_DECLARE_METATYPE(HistoryEntry)
using zorkan::testing::AppendFault;
using zorkan::testing::EnvironmentOverride;
using zorkan::testing::errorFrom;
using zorkan::testing::FileSizeLimit;

using zorkan::testing::fileContents;
using zorkan::testing::writeFile;

namespace {

// The first line of a file that the program began itself, with the line end that HistoryHeader
// lacks.
const QByteArray Header = QByteArray(zorkan::HistoryHeader) + "\n";

// Games made here differ in their tenths alone, so that one number tells which of them a file
// holds and in what order: 123 is a game of 12.3 s.
HistoryEntry gameOfTenths(int tenths)
{
    return HistoryEntry{1797316867, 3 * 3600, 6, 4, 85, 85, tenths, 1};
}

} // namespace

class HistoryFileTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultPathFollowsXdgDataHome_data()
    {
        // The folder passed here has to agree with the HOME set in the test, /home/player, or the
        // rows that fall back on it would not match.
        zorkan::testing::xdgHomeRows(QStringLiteral("/home/player/.local/share"));
    }
    void defaultPathFollowsXdgDataHome()
    {
        QFETCH(QByteArray, xdgHome);
        QFETCH(QString, folder);
        // Both overrides are named objects so that they last until the path has been worked out;
        // unnamed ones would be destroyed at the end of their own line.
        const EnvironmentOverride home("HOME", "/home/player");
        const EnvironmentOverride data("XDG_DATA_HOME", xdgHome);
        QCOMPARE(zorkan::defaultHistoryFilePath(), folder + QStringLiteral("/zorkan/history.csv"));
    }

    void firstAppendCreatesFolderAndHeader()
    {
        QTemporaryDir folder;
        // The zorkan folder does not exist yet, so the first append has to make it. The second
        // finds the file in place and adds its line without another header.
        const QString path = folder.filePath(QStringLiteral("zorkan/history.csv"));
        zorkan::appendFinishedGame(path, gameOfTenths(123));
        zorkan::appendFinishedGame(path, gameOfTenths(99));
        QCOMPARE(fileContents(path), Header + zorkan::encodeHistoryLine(gameOfTenths(123)) +
                                         zorkan::encodeHistoryLine(gameOfTenths(99)));
        const zorkan::HistoryReading reading = zorkan::readHistory(path);
        QVERIFY(reading.opened);
        QCOMPARE(reading.games, (std::vector<HistoryEntry>{gameOfTenths(123), gameOfTenths(99)}));
    }

    void appendKeepsEarlierBytes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray line = zorkan::encodeHistoryLine(gameOfTenths(77));
        // A file of no bytes is treated like a new one. One that has content but no header, as in
        // the next row, gets the game's line alone.
        QTest::newRow("empty file gets the header") << QByteArray() << Header + line;
        QTest::newRow("hand edits stay") << QByteArray("my notes\n") << "my notes\n" + line;
        // The cut line has no line end, so a game appended directly would run on from it. Closing
        // it with ",torn" spoils it as a game for good and lets the new game begin on a line of
        // its own.
        QTest::newRow("a torn line is closed first")
            << Header + "2026-12-15T09:4" << Header + "2026-12-15T09:4,torn\n" + line;
    }
    // A failed write (a full disk) leaves a line cut short, and the player was told the
    // game was not kept: it never comes back as a game, wherever it was cut, neither
    // before the next game is appended nor after. Every cut of three kinds of line.
    void tornLineIsNeverAGame_data()
    {
        QTest::addColumn<HistoryEntry>("torn");
        HistoryEntry split{1797316867, 3 * 3600, 3, 3, 85, 85, 42, 3};
        // Nine finds for a 3 by 3 board, in cells 9 down to 1. They come 450 ms apart, and the
        // extra 150 on the last makes it 9 * 450 + 150 = 4200 ms, which agrees with the entry's 42
        // tenths.
        for (int n = 1; n <= 9; ++n)
            split.found.push_back({n * 450 + (n == 9 ? 150 : 0), 10 - n});
        QTest::newRow("classic with split times") << split;
        QTest::newRow("classic without") << gameOfTenths(55);
        HistoryEntry exercise = gameOfTenths(75);
        exercise.variant = zorkan::Exercise{zorkan::ExerciseKind::RedBlack, true};
        exercise.misses = 12;
        QTest::newRow("exercise") << exercise;
    }
    void tornLineIsNeverAGame()
    {
        QFETCH(HistoryEntry, torn);
        const QByteArray line = zorkan::encodeHistoryLine(torn);
        // Without its line end the text still decodes to the whole game. So the longest cut in the
        // loop below, which lacks only that byte, is refused by readHistory for the missing line
        // end and nothing else.
        QCOMPARE(zorkan::decodeHistoryLine(line.chopped(1)), std::optional<HistoryEntry>(torn));
        const HistoryEntry kept = gameOfTenths(11);
        const QByteArray before = Header + zorkan::encodeHistoryLine(kept);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        // Starts at 1, since a cut of 0 leaves no torn line, and ends one byte short of the full
        // line. The file is written anew in each round because the append has changed it.
        for (qsizetype cut = 1; cut < line.size(); ++cut) {
            QVERIFY(writeFile(path, before + line.first(cut)));
            QCOMPARE(zorkan::readHistory(path).games, std::vector<HistoryEntry>{kept});
            zorkan::appendFinishedGame(path, gameOfTenths(99));
            // Read a second time because the append gives the torn line an end, and a line end
            // alone must not turn it into a game.
            const std::vector<HistoryEntry> games = zorkan::readHistory(path).games;
            QVERIFY2(games == (std::vector<HistoryEntry>{kept, gameOfTenths(99)}),
                     line.first(cut).constData());
        }
    }

    void appendKeepsEarlierBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        QVERIFY(writeFile(path, before));
        zorkan::appendFinishedGame(path, gameOfTenths(77));
        QCOMPARE(fileContents(path), after);
        QCOMPARE(zorkan::readHistory(path).games, std::vector<HistoryEntry>{gameOfTenths(77)});
    }

    // Something other than a regular file at the path takes no game: a FIFO or /dev/null
    // would swallow every finished game without a word. A full disk fails part way
    // through the write, and the earlier games stay readable.
    void appendFailureIsAnError_data() { zorkan::testing::appendFaultRows(); }
    void appendFailureIsAnError()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        // The game of 5 tenths is the earlier one, which the full disk row expects to read back at
        // the end; the game of 1 tenth below is the one that has to be refused.
        AppendFault fault(path, kind, [&] { zorkan::appendFinishedGame(path, gameOfTenths(5)); });
        QVERIFY(fault.made());
        const QString error =
            fault.errorFrom([&] { zorkan::appendFinishedGame(path, gameOfTenths(1)); });
        QVERIFY2(fault.pipeStayedEmpty(), "the game went into the pipe");
        QCOMPARE(error, QStringLiteral("Не удалось записать игру в историю %1").arg(path));
        if (fault.diskFull())
            QCOMPARE(zorkan::readHistory(path).games, std::vector<HistoryEntry>{gameOfTenths(5)});
    }

    // The message keeps the path's start and its end, at most 60 characters of it.
    void longPathIsQuotedShort()
    {
        QTemporaryDir folder;
        // A name of 200 letters makes the path longer than 60 characters wherever the temporary
        // folder lies. A folder is made there so that the append fails and the message quotes it:
        // 29 characters, the ellipsis and the last 30 make 60.
        const QString path = folder.filePath(QString(200, QLatin1Char('h')));
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(errorFrom([&] { zorkan::appendFinishedGame(path, gameOfTenths(1)); }),
                 QStringLiteral("Не удалось записать игру в историю %1")
                     .arg(path.first(29) + QChar(0x2026) + QString(30, QLatin1Char('h'))));
    }

    void missingFileIsAnEmptyHistory()
    {
        QTemporaryDir folder;
        const zorkan::HistoryReading reading =
            zorkan::readHistory(folder.filePath(QStringLiteral("none.csv")));
        // A missing file counts as opened: a player without games yet is no failure, unlike the
        // cases in the next test.
        QVERIFY(reading.opened);
        QVERIFY(reading.games.empty());
    }

    // A FIFO would block the window's opening for ever; a device is no history either.
    void unreadableFileIsAnEmptyHistoryNotOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("device") << "device";
    }
    void unreadableFileIsAnEmptyHistoryNotOpened()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        // Has to be in place before the read. Opening a FIFO that has no writer blocks, and the
        // limit is there so that such a wait does not hold up the whole run.
        const zorkan::testing::BlockingLimit limit("the history to be read from no regular file");
        const zorkan::HistoryReading reading = zorkan::readHistory(path);
        QVERIFY(!reading.opened);
        QVERIFY(reading.games.empty());
    }

    void clearLeavesTheHeader()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        zorkan::appendFinishedGame(path, gameOfTenths(5));
        zorkan::clearHistory(path);
        // The file is kept and cut back to its header, so the next game is appended to it as to
        // any other.
        QCOMPARE(fileContents(path), Header);
        QVERIFY(zorkan::readHistory(path).games.empty());
        // Nothing to clear: no file appears.
        const QString missing = folder.filePath(QStringLiteral("missing.csv"));
        zorkan::clearHistory(missing);
        QVERIFY(!QFile::exists(missing));
    }

    void failedClearKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        zorkan::appendFinishedGame(path, gameOfTenths(5));
        const QByteArray before = fileContents(path);
        {
            // Eight bytes do not hold the header, so the clearing fails while it writes. The inner
            // block ends the limit before the old file is compared.
            FileSizeLimit full(8);
            if (!full.active())
                QSKIP("cannot limit the file size");
            QCOMPARE(errorFrom([&] { zorkan::clearHistory(path); }),
                     QStringLiteral("Не удалось очистить историю %1").arg(path));
        }
        QCOMPARE(fileContents(path), before);
        // The old file is the only one listed: a clearing that fails must not leave a half-written
        // companion beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"history.csv"});
    }
};

ZORKAN_TEST_CLASS(tst_historyfile, HistoryFileTest)
#include "tst_historyfile.moc"
