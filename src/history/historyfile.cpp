// SPDX-License-Identifier: MIT
#include "historyfile.h"

#include "game/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zorkan {

namespace {

QByteArray headerLine()
{
    return QByteArray(HistoryHeader) + '\n';
}

// The history is new to the program, so its failures speak the player's language.
Error cannotAppend(const QString &path)
{
    return Error(QStringLiteral("Не удалось записать игру в историю %1").arg(quotedPath(path)));
}

Error cannotClear(const QString &path)
{
    return Error(QStringLiteral("Не удалось очистить историю %1").arg(quotedPath(path)));
}

// Whether the file's last byte is a line end, read from the end whatever its length.
bool endsWithLineEnd(QFile &file)
{
    return file.seek(file.size() - 1) && file.read(1) == "\n";
}

} // namespace

QString defaultHistoryFilePath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHome + QStringLiteral("/zorkan/history.csv");
}

void appendFinishedGame(const QString &path, const HistoryEntry &entry)
{
    const QFileInfo info(path);
    // A FIFO or a device would take the game away unseen, or block on opening.
    if (info.exists() && !info.isFile())
        throw cannotAppend(path);
    QDir().mkpath(info.absolutePath());
    QFile file(path);
    // Append mode: every write lands at the file's end, even with another game running;
    // unbuffered, so the line reaches the system in one write.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        throw cannotAppend(path);

    QByteArray bytes;
    if (file.size() == 0)
        bytes = headerLine();
    else if (!endsWithLineEnd(file))
        bytes = "\n";
    bytes += encodeHistoryLine(entry);
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw cannotAppend(path);
}

HistoryReading readHistory(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // A directory, FIFO or device is no history; reading a FIFO would block for ever.
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {{}, false};
    // Copied, not mapped: a mapping of a file that something else cuts short would end
    // the program, and a copy of even 100,000 games costs a few milliseconds.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, false};
    return {decodeHistory(bytes), true};
}

void clearHistory(const QString &path)
{
    if (!QFile::exists(path))
        return;
    // A header-only file rather than a removal: the same all-or-nothing rename as the
    // record file, and the history stays a well-formed CSV file for anyone reading it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotClear(path);
    const QByteArray bytes = headerLine();
    // commit() ignores a failed flush of QSaveFile's buffer (QTBUG-75077): flush first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw cannotClear(path);
    }
    if (!file.commit())
        throw cannotClear(path);
}

} // namespace zorkan
