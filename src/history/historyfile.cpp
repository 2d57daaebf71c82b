// SPDX-License-Identifier: MIT
#include "historyfile.h"

#include "game/errors.h"
#include "storage/keptfile.h"
#include "storage/wholefile.h"

#include <QFile>
#include <QStandardPaths>

namespace zorkan {

namespace {

QByteArray headerLine()
{
    return QByteArray(HistoryHeader) + '\n';
}

// The history is new to the program, so its failures speak the player's language.
Error cannotAppendGame(const QString &path)
{
    return Error(QStringLiteral("Не удалось записать игру в историю %1").arg(quotedPath(path)));
}

Error cannotClear(const QString &path)
{
    return Error(QStringLiteral("Не удалось очистить историю %1").arg(quotedPath(path)));
}

// The length of the older header's line when the file begins with it, else 0. Reads a
// few bytes at the start whatever the file's length.
qsizetype oldHeaderLength(QFile &file)
{
    const QByteArrayView header(OldHistoryHeader);
    if (!file.seek(0))
        return 0;
    const QByteArray start = file.read(header.size() + 2);
    if (!start.startsWith(header))
        return 0;
    const QByteArrayView end = QByteArrayView(start).sliced(header.size());
    if (end.startsWith('\n'))
        return header.size() + 1;
    return end == "\r\n" ? header.size() + 2 : 0;
}

// Replaces a file that begins with the older header by one that begins with today's and
// ends with the line, in one rename; false, with the file untouched, when that fails.
// The one write in the file's life that costs its length. A game that another running
// copy of the program appends in the meantime is lost: it takes two games finished
// within the same instant, once.
bool upgradeAndAppend(QFile &file, const QString &path, qsizetype headerLength,
                      const QByteArray &line)
{
    if (!file.seek(headerLength))
        return false;
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QByteArray bytes = headerLine() + rest;
    if (!rest.isEmpty() && !rest.endsWith('\n'))
        bytes += TornLineEnd;
    bytes += line;
    return replaceFileWhole(path, bytes).isEmpty();
}

} // namespace

QString defaultHistoryFilePath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHome + QStringLiteral("/zorkan/history.csv");
}

void appendFinishedGame(const QString &path, const HistoryEntry &entry)
{
    const auto upgraded = [&path](QFile &file, const QByteArray &line) {
        const qsizetype oldHeader = oldHeaderLength(file);
        return oldHeader > 0 && upgradeAndAppend(file, path, oldHeader, line);
    };
    if (!appendKeptLine(path, {HistoryHeader, TornLineEnd}, encodeHistoryLine(entry), upgraded))
        throw cannotAppendGame(path);
}

HistoryReading readHistory(const QString &path, int splitTimesPerSize)
{
    const std::optional<QByteArray> bytes = readKeptFile(path);
    if (!bytes)
        return {{}, false};
    return {decodeHistory(*bytes, splitTimesPerSize), true};
}

void clearHistory(const QString &path)
{
    if (!QFile::exists(path))
        return;
    // A header-only file rather than a removal: the same all-or-nothing rename as the
    // record file, and the history stays a well-formed CSV file for anyone reading it.
    if (!replaceFileWhole(path, headerLine()).isEmpty())
        throw cannotClear(path);
}

} // namespace zorkan
