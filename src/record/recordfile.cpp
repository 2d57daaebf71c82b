// SPDX-License-Identifier: MIT
#include "recordfile.h"

#include "game/errors.h"
#include "recordformat.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zorkan {

QString defaultRecordFilePath()
{
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configHome + QStringLiteral("/zorkan/mem.cfg");
}

void LoadRecord(Board &board, GameView &view)
{
    view.setStatusText(noRecordStatusText());
    const QFileInfo info(board.RecordFile);
    if (!info.exists() || info.isDir())
        return;
    // A FIFO or a device would block the read or never end it.
    if (!info.isFile())
        throw Error::cannotOpenFile(board.RecordFile);

    QFile file(board.RecordFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::cannotOpenFile(board.RecordFile);
    // One byte past the limit is enough to tell an oversized file.
    const QByteArray bytes = file.read(MaxRecordFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw Error::cannotOpenFile(board.RecordFile);
    decodeRecord(bytes, board);
    view.setStatusText(recordStatusText(board));
}

void SaveRecord(Board &board, GameView &view)
{
    const QByteArray bytes = encodeRecord(board);
    const QString path = board.RecordFile;
    // The save would put a regular file in place of a FIFO or a device (/dev/null).
    if (!isRegularFileOrMissing(path))
        throw Error::cannotCreateFile(path);
    QDir().mkpath(QFileInfo(path).absolutePath());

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
