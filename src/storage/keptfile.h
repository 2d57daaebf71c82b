// SPDX-License-Identifier: MIT
// The files the program only ever appends to and reads whole: the history and the probes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

class QFile;

namespace zorkan {

// How lines are appended to one kind of kept file: the header line that starts an empty
// file, and what ends a torn last line (a write cut short) before the next line.
struct KeptLines
{
    QByteArrayView header;
    QByteArrayView tornLineEnd;
};

// Appends line (ending in its line end) to the file at path, creating its folder, with the
// header first when the file is empty and kind.tornLineEnd first when its last line lacks
// its line end. A file that is not empty goes first to replaced(file, line) when given,
// which may write the whole file its own way and return true (the history's header
// upgrade). False when the path leads to something other than a regular file (a FIFO or
// a device would take the line away unseen, or block on opening), the file cannot be
// opened or the line did not reach the file whole. Append mode puts every write at the
// file's end, even with another copy of the program writing; unbuffered, so a line
// reaches the system in one write.
bool appendKeptLine(const QString &path, KeptLines kind, const QByteArray &line,
                    const std::function<bool(QFile &file, const QByteArray &line)> &replaced = {});

// Opens the file (its name already set) for reading. Missing when nothing is there;
// Unreadable when something is that cannot be read: a folder, a FIFO or a device (which
// would block for ever), an unreadable file.
enum class KeptFileOpening
{
    Missing,
    Open,
    Unreadable
};
KeptFileOpening openKeptFile(QFile &file);

// The whole file: empty when nothing is there, nullopt when something is that cannot be
// read (as openKeptFile tells).
// Copied, not mapped: a mapping of a file that something else cuts short would end the
// program, and a copy of even 100,000 games costs a few milliseconds.
std::optional<QByteArray> readKeptFile(const QString &path);

} // namespace zorkan
