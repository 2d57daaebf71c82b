// SPDX-License-Identifier: MIT
// The record file shared by copies of the game: which record stays, and the lock beside
// the file.
#include "filesupport.h"
#include "game/board.h"
#include "record/recordfile.h"
#include "record/recordformat.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorkan;
using zorkan::testing::FakeView;
using zorkan::testing::fileContents;
using zorkan::testing::writeFile;

namespace {

// Settles, for copies of the game that share one record file, which record counts and what becomes
// of the lock beside it. The data table puts pairs of held and stored times straight to
// storedRecordStays; the other tests go through SaveRecord and refreshRecord on a file in a
// temporary folder, with a FakeView catching the status line. Each board starts here from the
// defaults for its path, with name and time set after them, so a test that wants other settings
// changes them after this call.
Board boardOn(const QString &path, const QString &name, const QString &time)
{
    Board board;
    board.setDefaults(1024, path);
    board.RecordName = name;
    board.RecordTime = time;
    return board;
}

} // namespace

// Qt Test runs the private slots; one ending in _data fills the table for the slot named without
// that ending, which then runs once for each row.
class RecordSharingTest : public QObject
{
    Q_OBJECT

private slots:
    // Sets the same default locale before each run, so that the machine's own decimal separator
    // cannot sway the results.
    void init() { QLocale::setDefault(QLocale::c()); }

    void storedRecordStaysWhenBetterOrFirst_data()
    {
        QTest::addColumn<QString>("heldTime");
        QTest::addColumn<QString>("storedTime");
        // Whether the stored record is the one the held board last compared itself with; it
        // decides ties.
        QTest::addColumn<bool>("seen");
        QTest::addColumn<bool>("stays");
        QTest::newRow("stored lower") << "7"
                                      << "2.8" << true << true;
        // A decimal comma must count as a point even under the C locale: 2,8 beats 7.
        QTest::newRow("stored lower, other separator") << "7"
                                                       << "2,8" << false << true;
        QTest::newRow("held lower") << "2.8"
                                    << "7" << false << false;
        // With 5 against 5, the held record wins if the stored one was already known when it was
        // made. In the next row another copy stored its 5 in the meantime, so that one came first
        // and stays.
        QTest::newRow("tie with the record compared with") << "5"
                                                           << "5" << true << false;
        QTest::newRow("tie with one stored since") << "5"
                                                   << "5" << false << true;
        // A held time that is no number never replaces a stored one, not even one as poor as 99.
        QTest::newRow("held time unreadable") << "abc"
                                              << "99" << true << true;
    }
    void storedRecordStaysWhenBetterOrFirst()
    {
        QFETCH(QString, heldTime);
        QFETCH(QString, storedTime);
        QFETCH(bool, seen);
        QFETCH(bool, stays);
        Board held = boardOn(QString(), QStringLiteral("Боб"), heldTime);
        const Board stored = boardOn(QString(), QStringLiteral("Алиса"), storedTime);
        // Unseen means that name and time both differ from the stored pair, as if the file had
        // changed since this board last looked.
        held.SeenRecordName = seen ? stored.RecordName : QStringLiteral("Аноним");
        held.SeenRecordTime = seen ? stored.RecordTime : QStringLiteral("99");
        QCOMPARE(storedRecordStays(held, stored), stays);
    }

    // The better stored record goes out with this copy's own settings.
    void saveKeepsABetterStoredRecordWithItsOwnSettings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mem.cfg"));
        FakeView view;
        Board other = boardOn(path, QStringLiteral("Алиса"), QStringLiteral("2.8"));
        SaveRecord(other, view);

        // This board is not loaded from the file, so it goes into the save still holding 7 while
        // the file holds 2.8.
        Board mine = boardOn(path, QStringLiteral("Боб"), QStringLiteral("7"));
        mine.Columns = 5;
        mine.Rows = 5;
        SaveRecord(mine, view);
        Board stored;
        // Decoded from the bytes on disk, so the checks on stored do not rest on what the save
        // left in memory.
        decodeRecord(fileContents(path), stored);
        QCOMPARE(stored.RecordName, QStringLiteral("Алиса"));
        QCOMPARE(stored.RecordTime, QStringLiteral("2.8"));
        QCOMPARE(stored.Columns, 5);
        // The save also changes the board passed to it: the better record is taken over and shown
        // in the status line.
        QCOMPARE(mine.RecordName, QStringLiteral("Алиса"));
        QCOMPARE(view.status, QStringLiteral("Рекорд: Алиса  2.8 сек."));
    }

    // A file that is missing or cannot be read leaves the held record to count.
    void refreshKeepsTheHeldRecordWithoutAGoodFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cut short") << QByteArray("\x74\x40", 2);
    }
    void refreshKeepsTheHeldRecordWithoutAGoodFile()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mem.cfg"));
        // Empty contents stand for no file at all, so nothing is written for that row.
        if (!contents.isEmpty())
            QVERIFY(writeFile(path, contents));
        Board board = boardOn(path, QStringLiteral("Боб"), QStringLiteral("7"));
        FakeView view;
        // A marker text: any status set by the refresh, even the right one for the held record,
        // would show up as a change.
        view.status = QStringLiteral("unchanged");
        refreshRecord(board, view);
        QCOMPARE(board.RecordName, QStringLiteral("Боб"));
        QCOMPARE(board.RecordTime, QStringLiteral("7"));
        QCOMPARE(view.status, QStringLiteral("unchanged"));
    }

    // A copy that died in the middle of a save leaves its lock behind: the next save
    // breaks it within seconds and leaves none itself.
    void saveBreaksAStaleLock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mem.cfg"));
        const QString lockPath = path + QStringLiteral(".lock");
        // The lock names another machine, so process 4242 cannot be looked up on this one; the age
        // set below has to mark it as stale.
        QVERIFY(writeFile(lockPath, "4242\nzorkan\nanother-machine\n"));
        QFile lockFile(lockPath);
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        // Setting a file's time needs it open, and ReadWrite keeps the contents. The lock is made
        // to look a minute old.
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        lockFile.close();

        Board board = boardOn(path, QStringLiteral("Боб"), QStringLiteral("7"));
        FakeView view;
        QElapsedTimer clock;
        clock.start();
        SaveRecord(board, view);
        QVERIFY2(clock.elapsed() < 5000, "the stale lock was waited out, not broken");
        // Hidden files are listed too, so a leftover lock or temporary file under a dotted name
        // would also fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("mem.cfg")});
    }
};

ZORKAN_TEST_CLASS(tst_recordsharing, RecordSharingTest)
#include "tst_recordsharing.moc"
