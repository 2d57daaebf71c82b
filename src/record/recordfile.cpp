// SPDX-License-Identifier: MIT
#include "recordfile.h"

#include "game/errors.h"
#include "game/numbertext.h"
#include "recordformat.h"
#include "storage/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <limits>
#include <optional>

namespace zorkan {

namespace {

// How long a save waits for another copy's, and when a lock left by a copy that died
// mid-save counts as abandoned. A save takes milliseconds.
constexpr int LockWaitMilliseconds = 10000;
constexpr int StaleLockMilliseconds = 3000;

// The file's bytes; none when no file is there (a directory of that name is none).
std::optional<QByteArray> recordFileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    // A FIFO or a device would block the read or never end it.
    if (!info.isFile())
        throw Error::cannotOpenFile(path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::cannotOpenFile(path);
    // One byte past the limit is enough to tell an oversized file.
    QByteArray bytes = file.read(MaxRecordFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw Error::cannotOpenFile(path);
    return bytes;
}

// The record stored now, in a copy of the board; none when there is no file or it
// cannot be read (then there is nothing better to keep).
std::optional<Board> storedRecord(const Board &board)
{
    try {
        const std::optional<QByteArray> bytes = recordFileBytes(board.RecordFile);
        if (!bytes)
            return std::nullopt;
        Board stored = board;
        decodeRecord(*bytes, stored);
        return stored;
    } catch (const Error &) {
        return std::nullopt;
    }
}

// The held time's value; a time that cannot be read is beaten by any stored one.
double heldTimeValue(const QString &time)
{
    try {
        return storedTimeValue(time);
    } catch (const Error &) {
        return std::numeric_limits<double>::infinity();
    }
}

bool seenBefore(const Board &board, const Board &stored)
{
    return stored.RecordName == board.SeenRecordName && stored.RecordTime == board.SeenRecordTime;
}

} // namespace

QString defaultRecordFilePath()
{
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configHome + QStringLiteral("/zorkan/mem.cfg");
}

bool storedRecordStays(const Board &held, const Board &stored)
{
    // decodeRecord has checked the stored time.
    const double storedTime = storedTimeValue(stored.RecordTime);
    const double heldTime = heldTimeValue(held.RecordTime);
    if (storedTime != heldTime)
        return storedTime < heldTime;
    // A tie. This copy's record may equal the one it was compared with, as a new record
    // may; one another copy stored since was there first.
    return !seenBefore(held, stored);
}

void LoadRecord(Board &board, GameView &view)
{
    view.setStatusText(noRecordStatusText());
    const std::optional<QByteArray> bytes = recordFileBytes(board.RecordFile);
    if (!bytes)
        return;
    decodeRecord(*bytes, board);
    board.SeenRecordName = board.RecordName;
    board.SeenRecordTime = board.RecordTime;
    view.setStatusText(recordStatusText(board));
}

void refreshRecord(Board &board, GameView &view)
{
    const std::optional<Board> stored = storedRecord(board);
    if (!stored)
        return;
    if (storedRecordStays(board, *stored)) {
        board.RecordName = stored->RecordName;
        board.RecordTime = stored->RecordTime;
        view.setStatusText(recordStatusText(board));
    }
    board.SeenRecordName = stored->RecordName;
    board.SeenRecordTime = stored->RecordTime;
}

void SaveRecord(Board &board, GameView &view)
{
    // A name the file cannot hold is refused before anything is touched.
    encodeRecord(board);
    const QString path = board.RecordFile;
    // The save would put a regular file in place of a FIFO or a device (/dev/null).
    if (!isRegularFileOrMissing(path))
        throw Error::cannotCreateFile(path);
    QDir().mkpath(QFileInfo(path).absolutePath());

    // Another copy of the program may save at the same moment: its read, comparison and
    // write must not interleave with these. A lock that cannot even be made (a full
    // disk, a read-only folder) leaves the save to meet and report the failure itself.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockMilliseconds);
    if (!lock.tryLock(LockWaitMilliseconds) && lock.error() == QLockFile::LockFailedError)
        throw Error::cannotCreateFile(path);

    // The file is the one truth: a better record another copy stored since this one read
    // the file stays, with this copy's settings.
    Board saved = board;
    if (const std::optional<Board> stored = storedRecord(board);
        stored && storedRecordStays(board, *stored)) {
        saved.RecordName = stored->RecordName;
        saved.RecordTime = stored->RecordTime;
    }
    const QByteArray bytes = encodeRecord(saved);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error::cannotCreateFile(path);
    // write() only fills QSaveFile's buffer, and commit() ignores a failed flush of it
    // (QTBUG-75077), so flush here: a full disk must not commit a truncated file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw Error::streamWrite();
    }
    if (!file.commit())
        throw Error::streamWrite();
    lock.unlock();
    board.RecordName = saved.RecordName;
    board.RecordTime = saved.RecordTime;
    LoadRecord(board, view);
}

void loadRecordAtStartup(Board &board, GameView &view)
{
    const Board before = board;
    try {
        LoadRecord(board, view);
    } catch (const Error &) {
        board = before;
        view.setStatusText(noRecordStatusText());
        throw;
    }
}

} // namespace zorkan
