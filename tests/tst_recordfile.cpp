// SPDX-License-Identifier: MIT
// Tests of reading and writing the record file on disk.

#include "filesupport.h"
#include "game/board.h"
#include "game/errors.h"
#include "record/recordfile.h"
#include "record/recordformat.h"
#include "recordsupport.h"
#include "testregistry.h"
#include "testsupport.h"
#include "waitlimits.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zorkan;
using zorkan::testing::compareFields;
using zorkan::testing::FakeView;

using zorkan::testing::EnvironmentOverride;
using zorkan::testing::errorFrom;
using zorkan::testing::fileFromPlainText;
using zorkan::testing::FileSizeLimit;

using zorkan::testing::fileContents;
using zorkan::testing::writeFile;

namespace {

// Expected both when there is no file and when a load fails, even if the name had already been
// read.
const QString NoRecord = QStringLiteral("Рекорд не установлен");

// The defaults serve as the baseline: name Аноним, time 99, cells of 85 by 85, 6 columns and 4
// rows. A field that a load never reached still holds its value from here.
Board defaultBoard(const QString &recordFile)
{
    Board board;
    board.setDefaults(1024, recordFile);
    return board;
}

// A bound Unix socket: it exists and is no directory, yet even root cannot open it.
class SocketFile
{
public:
    // Binding is what creates the entry at the path. Any failure on the way leaves m_bound false,
    // so a test must check bound() before it relies on the file.
    explicit SocketFile(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // Zeroed first, because the copy below brings no terminating NUL along.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The comparison is >= to keep one byte for that NUL: where sun_path has 108 bytes, a name
        // of 107 fits and one of 108 is refused.
        if (m_fd < 0 || name.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::memcpy(address.sun_path, name.constData(), name.size());
        m_bound = ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    // Closing the descriptor does not remove the entry from the folder; that is left to the
    // temporary directory.
    ~SocketFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    SocketFile(const SocketFile &) = delete;
    SocketFile &operator=(const SocketFile &) = delete;
    bool bound() const { return m_bound; }

private:
    // Negative if the socket could not be created; the destructor then has nothing to close.
    int m_fd;
    bool m_bound = false;
};

// Selects how makeBadFile prepares the path. Bytes and Unreadable are regular files, the other
// three are not.
enum class BadFile
{
    Bytes,
    Socket,
    Fifo,
    Device,
    Unreadable
};

} // namespace

// Lets BadFile be the type of a test data column. The macro has to stand at global scope, hence
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(BadFile)

class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void absentFileMeansNoRecord_data();
    void absentFileMeansNoRecord();
    void saveThenLoadShowsRecord();
    void controlCharactersInANameShowAsSpaces_data();
    void controlCharactersInANameShowAsSpaces();
    void saveCreatesMissingFolders();
    void saveReloadsWhatItWrote();
    void uncreatableFileIsRefused_data();
    void uncreatableFileIsRefused();
    void failedSaveLeavesEarlierFileIntact_data();
    void failedSaveLeavesEarlierFileIntact();
    // Shares its table with the start-up test, so both ways of loading meet the same files and
    // must give the same messages.
    void badFileKeepsFieldsReadBefore_data() { badFiles(); }
    void badFileKeepsFieldsReadBefore();
    void startupLoadRestoresBoardOnBadFile_data() { badFiles(); }
    void startupLoadRestoresBoardOnBadFile();
    void startupLoadReadsGoodFile();
    void defaultPathFollowsXdgConfigHome_data();
    void defaultPathFollowsXdgConfigHome();

private:
    // Kept out of the slots, as the test runner would otherwise run the helpers as tests.
    static void badFiles();
    static bool makeBadFile(BadFile kind, const QString &path, const QByteArray &bytes,
                            std::unique_ptr<SocketFile> &socket);
};

void TestRecordFile::absentFileMeansNoRecord_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("makeDirectory");

    QTest::newRow("missing file") << QStringLiteral("mem.cfg") << false;
    QTest::newRow("missing folder") << QStringLiteral("zorkan/mem.cfg") << false;
    // Here the folder is made at the path of the file itself. Loading treats that as no record,
    // while saving to such a path is an error.
    QTest::newRow("directory of that name") << QStringLiteral("mem.cfg") << true;
}

void TestRecordFile::absentFileMeansNoRecord()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, makeDirectory);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(relativePath);
    if (makeDirectory)
        QVERIFY(QDir().mkpath(path));

    Board board = defaultBoard(path);
    const Board before = board;
    FakeView view;
    // A text that no load produces, so the check proves that the status was really set.
    view.status = QStringLiteral("stale");
    LoadRecord(board, view);
    QCOMPARE(view.status, NoRecord);
    compareFields(board, before);
}

void TestRecordFile::saveThenLoadShowsRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mem.cfg"));

    Board saved = defaultBoard(path);
    saved.RecordName = QStringLiteral("Вася Пупкин");
    saved.RecordTime = QStringLiteral("12,3");
    saved.CellWidth = 120;
    saved.CellHeight = 90;
    saved.Columns = 8;
    saved.Rows = 5;
    // The file has six lines and none for the cell count; a load works it out from columns and
    // rows, here 8 x 5 = 40. It is set by hand so that the saved board is consistent.
    saved.CellCount = 40;
    FakeView view;
    SaveRecord(saved, view);
    const QString shown = QStringLiteral("Рекорд: Вася Пупкин  12,3 сек.");
    QCOMPARE(view.status, shown);
    QCOMPARE(fileContents(path),
             fileFromPlainText(QStringLiteral("Вася Пупкин\r\n12,3\r\n120\r\n90\r\n8\r\n5\r\n")));

    // A second board and view, so that what is compared can only have come from the file.
    Board loaded = defaultBoard(path);
    FakeView otherView;
    LoadRecord(loaded, otherView);
    QCOMPARE(otherView.status, shown);
    compareFields(loaded, saved);
}

// A name edited by hand: the status line stays one line, loading rewrites nothing, and the
// next save (new settings, say) stores the name as it was shown instead of failing.
void TestRecordFile::controlCharactersInANameShowAsSpaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // The name on the board after a save. Just the line feed turns into a space there: tab,
    // escape, NUL and DEL survive the save, though the status line shows them as spaces.
    QTest::addColumn<QString>("lineBreaksAsSpaces");
    QTest::newRow("line feed") << QStringLiteral("Ва\nся") << QStringLiteral("Ва ся")
                               << QStringLiteral("Ва ся");
    QTest::newRow("tab and escape")
        << QStringLiteral("\tВася\x1b") << QStringLiteral(" Вася ") << QStringLiteral("\tВася\x1b");
    // QStringLiteral takes its length from the literal, so the text goes on past the embedded NUL.
    QTest::newRow("NUL and DEL") << QStringLiteral("Ва\0ся\x7f") << QStringLiteral("Ва ся ")
                                 << QStringLiteral("Ва\0ся\x7f");
    QTest::newRow("printable only")
        << QStringLiteral("Вася №1") << QStringLiteral("Вася №1") << QStringLiteral("Вася №1");
}

void TestRecordFile::controlCharactersInANameShowAsSpaces()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, lineBreaksAsSpaces);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mem.cfg"));
    const QByteArray bytes =
        fileFromPlainText(name + QStringLiteral("\r\n7,5\r\n85\r\n85\r\n6\r\n4\r\n"));
    QVERIFY(writeFile(path, bytes));

    Board board = defaultBoard(path);
    FakeView view;
    LoadRecord(board, view);
    QCOMPARE(view.status, QStringLiteral("Рекорд: %1  7,5 сек.").arg(shown));
    // Loading cleans the name for display only; the board keeps it as read.
    QCOMPARE(board.RecordName, name);
    QCOMPARE(fileContents(path), bytes);

    // A changed setting gives the save something new to store and shows, after the reload, that
    // the save went through.
    board.Columns = 5;
    SaveRecord(board, view);
    QCOMPARE(board.RecordName, lineBreaksAsSpaces);
    QCOMPARE(board.Columns, 5);
}

void TestRecordFile::saveCreatesMissingFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two levels are missing, config and zorkan inside it, so creating just the last folder would
    // not be enough.
    const QString path = dir.filePath(QStringLiteral("config/zorkan/mem.cfg"));

    Board board = defaultBoard(path);
    FakeView view;
    // The sums are taken on Windows-1251 bytes and wrap at 256: А is C0, plus 33 hex gives F3, and
    // о is EE, which gives 121 and so 21. An encoded CR LF reads 40 3d, and only the closing pair
    // stays 0d 0a.
    SaveRecord(board, view);
    // "Аноним", "99", 85, 85, 6 and 4, each byte plus 51, then a plain CR LF.
    QCOMPARE(fileContents(path).toHex(' '),
             QByteArray("f3 20 21 20 1b 1f 40 3d 6c 6c 40 3d 6b 68 40 "
                        "3d 6b 68 40 3d 69 40 3d 67 40 3d 0d 0a"));
    QCOMPARE(view.status, QStringLiteral("Рекорд: Аноним  99 сек."));
}

// Saving ends with a read, so the board holds what a later start will read.
void TestRecordFile::saveReloadsWhatItWrote()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Board board = defaultBoard(dir.filePath(QStringLiteral("mem.cfg")));
    // All three values lie outside their limits: too many columns, too few rows, too wide a cell.
    // The save is not refused; the board comes back with the nearest limit in each field.
    board.Columns = 12;
    board.Rows = 2;
    board.CellWidth = 5000;
    FakeView view;
    SaveRecord(board, view);
    QCOMPARE(board.Columns, MaxColumns);
    QCOMPARE(board.Rows, MinRows);
    // The count follows the limited values, not the 12 x 2 asked for.
    QCOMPARE(board.CellCount, MaxColumns * MinRows);
    QCOMPARE(board.CellWidth, MaxCellSize);
}

void TestRecordFile::uncreatableFileIsRefused_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("readOnlyFolder");

    // A regular file stands where the folder should be, so the folder cannot be created.
    QTest::newRow("folder is a regular file") << QStringLiteral("plain/mem.cfg") << false;
    QTest::newRow("file is a directory") << QStringLiteral("folder") << false;
    QTest::newRow("read-only folder") << QStringLiteral("locked/mem.cfg") << true;
}

void TestRecordFile::uncreatableFileIsRefused()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, readOnlyFolder);

    // Permission bits do not hold root back, so the save would succeed and the row would fail for
    // no fault of the game.
    if (readOnlyFolder && ::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("plain")), "not a folder"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    // The owner may enter and list the folder but not write. Listing is needed for the check at
    // the end that it stayed empty.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::ExeOwner));

    const QString path = dir.filePath(relativePath);
    Board board = defaultBoard(path);
    board.RecordName = QStringLiteral("Вася");
    // Taken after the name was changed: a refused save must keep the player's new values, not go
    // back to the defaults.
    const Board before = board;
    FakeView view;
    QCOMPARE(errorFrom([&] { SaveRecord(board, view); }),
             QStringLiteral("Cannot create file %1").arg(path));
    compareFields(board, before);
    // The file in the way must not be overwritten or removed to make room for a folder.
    QCOMPARE(fileContents(dir.filePath(QStringLiteral("plain"))), QByteArray("not a folder"));
    QVERIFY(QDir(dir.filePath(QStringLiteral("locked"))).isEmpty());
}

void TestRecordFile::failedSaveLeavesEarlierFileIntact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("message");

    QTest::newRow("disk full") << QStringLiteral("Вася") << true
                               << QStringLiteral("Stream write error");
    // The message for a refused name is the game's own; any will do.
    QTest::newRow("name outside the code page") << QStringLiteral("王芳") << false << QString();
}

void TestRecordFile::failedSaveLeavesEarlierFileIntact()
{
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mem.cfg"));
    Board board = defaultBoard(path);
    FakeView view;
    // A first, successful save of the defaults supplies the file that the failed one must not
    // touch.
    SaveRecord(board, view);
    const QByteArray earlier = fileContents(path);
    // With nothing in the earlier file, the later comparison would prove little.
    QVERIFY(!earlier.isEmpty());

    board.RecordName = name;
    board.RecordTime = QStringLiteral("5,5");
    board.Columns = 9;
    const Board before = board;
    QString error;
    // The new file would take 27 bytes, so a limit of 10 stops it midway. The limit ends with this
    // branch, before the checks run.
    if (diskFull) {
        // Room for part of the new file only.
        const FileSizeLimit limit(10);
        QVERIFY(limit.active());
        error = errorFrom([&] { SaveRecord(board, view); });
    } else {
        error = errorFrom([&] { SaveRecord(board, view); });
    }
    // A null message, as opposed to one that is merely empty, marks the row where any error text
    // is accepted.
    if (message.isNull())
        QVERIFY(!error.isEmpty());
    else
        QCOMPARE(error, message);
    QCOMPARE(fileContents(path), earlier);
    compareFields(board, before);
    // No half-written file is left beside it either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("mem.cfg")});
}

// Rows for both load tests. The start-up test ignores nameRead, since there the whole board is put
// back.
void TestRecordFile::badFiles()
{
    QTest::addColumn<BadFile>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // "%1" stands for the file's path.
    QTest::addColumn<QString>("message");
    // The name as LoadRecord leaves it.
    QTest::addColumn<QString>("nameRead");

    const QString anonymous = QStringLiteral("Аноним");
    // The text ends inside the first line. The name read so far is kept, and the missing rest is
    // the error.
    QTest::newRow("name cut short") << BadFile::Bytes << fileFromPlainText(QStringLiteral("Вас"))
                                    << QStringLiteral("Range check error") << QStringLiteral("Вас");
    // The time 12 is accepted and the third line, the cell width, is the one that fails, so the
    // name is already on the board.
    QTest::newRow("bad integer") << BadFile::Bytes
                                 << fileFromPlainText(QStringLiteral("Вася\r\n12\r\nширина\r\n"))
                                 << QStringLiteral("'ширина' is not a valid integer value")
                                 << QStringLiteral("Вася");
    // One byte above the limit. The size is refused before any field is taken, so the name stays
    // the default.
    QTest::newRow("oversized") << BadFile::Bytes << QByteArray(MaxRecordFileSize + 1, 'x')
                               << QStringLiteral("Range check error") << anonymous;
    QTest::newRow("time of letters")
        << BadFile::Bytes
        << fileFromPlainText(QStringLiteral("Вася\r\nabc\r\n85\r\n85\r\n6\r\n4\r\n"))
        << QStringLiteral("'abc' is not a valid floating point value") << QStringLiteral("Вася");
    // A number as such, but a time may carry no sign, and the message is the same as for letters.
    QTest::newRow("signed time") << BadFile::Bytes
                                 << fileFromPlainText(
                                        QStringLiteral("Хитрец\r\n-5\r\n85\r\n85\r\n6\r\n4\r\n"))
                                 << QStringLiteral("'-5' is not a valid floating point value")
                                 << QStringLiteral("Хитрец");
    QTest::newRow("socket") << BadFile::Socket << QByteArray()
                            << QStringLiteral("Cannot open file %1") << anonymous;
    // Reading either would block start-up until something writes to it, or for ever.
    QTest::newRow("fifo") << BadFile::Fifo << QByteArray() << QStringLiteral("Cannot open file %1")
                          << anonymous;
    QTest::newRow("device") << BadFile::Device << QByteArray()
                            << QStringLiteral("Cannot open file %1") << anonymous;
    QTest::newRow("unreadable") << BadFile::Unreadable << QByteArray("x")
                                << QStringLiteral("Cannot open file %1") << anonymous;
}

// Returns false if the file could not be set up, so that a test stops there and does not mistake a
// missing file for a bad one.
bool TestRecordFile::makeBadFile(BadFile kind, const QString &path, const QByteArray &bytes,
                                 std::unique_ptr<SocketFile> &socket)
{
    switch (kind) {
    case BadFile::Bytes:
        return writeFile(path, bytes);
    case BadFile::Socket:
        // Handed to the caller, who keeps the socket open while the load runs.
        socket = std::make_unique<SocketFile>(path);
        return socket->bound();
    case BadFile::Fifo:
        // The owner may read and write the pipe, so a refusal must come from its kind and not from
        // its permissions.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case BadFile::Device:
        // A symbolic link, so the game has to judge the target and not the link. Reading /dev/zero
        // never reaches an end.
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case BadFile::Unreadable:
        // Written first and locked after; the owner keeps the right to write but loses the right
        // to read.
        return writeFile(path, bytes) && QFile::setPermissions(path, QFile::WriteOwner);
    }
    return false;
}

// LoadRecord stops at the first bad field and leaves the earlier ones on the board. After "ширина"
// in the width line, for example, the name is Вася and no longer Аноним.
void TestRecordFile::badFileKeepsFieldsReadBefore()
{
    QFETCH(BadFile, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, nameRead);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mem.cfg"));
    if (kind == BadFile::Unreadable && ::geteuid() == 0)
        QSKIP("root reads unreadable files");
    // Declared after the folder, so it is closed before the folder is removed.
    std::unique_ptr<SocketFile> socket;
    QVERIFY(makeBadFile(kind, path, bytes, socket));

    Board board = defaultBoard(path);
    FakeView view;
    view.status = QStringLiteral("stale");
    QString error;
    {
        const zorkan::testing::BlockingLimit limit("the record to be read from no regular file");
        error = errorFrom([&] { LoadRecord(board, view); });
    }
    // replace() and not arg(), because most messages have no %1 and arg() would warn about those.
    QCOMPARE(error, QString(message).replace(QStringLiteral("%1"), path));
    QCOMPARE(board.RecordName, nameRead);
    QCOMPARE(view.status, NoRecord);
}

// Unlike LoadRecord alone, the start-up load puts the whole board back on an error, yet still
// reports the same message.
void TestRecordFile::startupLoadRestoresBoardOnBadFile()
{
    QFETCH(BadFile, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mem.cfg"));
    if (kind == BadFile::Unreadable && ::geteuid() == 0)
        QSKIP("root reads unreadable files");
    std::unique_ptr<SocketFile> socket;
    QVERIFY(makeBadFile(kind, path, bytes, socket));

    Board board = defaultBoard(path);
    // A value set apart from the defaults, so that a board merely reset to them would not pass for
    // one restored.
    board.Numbers[1] = 7;
    const Board before = board;
    FakeView view;
    view.status = QStringLiteral("stale");
    QCOMPARE(errorFrom([&] { loadRecordAtStartup(board, view); }),
             QString(message).replace(QStringLiteral("%1"), path));
    compareFields(board, before);
    QVERIFY(board.Numbers == before.Numbers);
    QCOMPARE(view.status, NoRecord);
    // Only plain bytes can be read back here: a pipe would block, and a device would never end.
    if (kind == BadFile::Bytes)
        QCOMPARE(fileContents(path), bytes);
}

// The counterpart of the bad files: with a sound file the start-up load must keep what it read and
// not restore the old board.
void TestRecordFile::startupLoadReadsGoodFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mem.cfg"));
    // After name and time come cell width 50, cell height 60, 7 columns and 5 rows, hence the 35
    // cells checked below.
    QVERIFY(writeFile(path,
                      fileFromPlainText(QStringLiteral("Вася\r\n7,5\r\n50\r\n60\r\n7\r\n5\r\n"))));

    Board board = defaultBoard(path);
    FakeView view;
    loadRecordAtStartup(board, view);
    QCOMPARE(view.status, QStringLiteral("Рекорд: Вася  7,5 сек."));
    QCOMPARE(board.CellHeight, 60);
    QCOMPARE(board.CellCount, 35);
}

void TestRecordFile::defaultPathFollowsXdgConfigHome_data()
{
    // This folder belongs to the HOME that the test sets, /home/player; the two must change
    // together.
    zorkan::testing::xdgHomeRows(QStringLiteral("/home/player/.config"));
}

void TestRecordFile::defaultPathFollowsXdgConfigHome()
{
    QFETCH(QByteArray, xdgHome);
    QFETCH(QString, folder);

    // Named objects, so that both variables stay overridden until the path has been worked out at
    // the end of the test.
    const EnvironmentOverride home("HOME", "/home/player");
    const EnvironmentOverride config("XDG_CONFIG_HOME", xdgHome);
    QCOMPARE(defaultRecordFilePath(), folder + QStringLiteral("/zorkan/mem.cfg"));
}

ZORKAN_TEST_CLASS(tst_recordfile, TestRecordFile)
#include "tst_recordfile.moc"
