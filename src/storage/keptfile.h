// SPDX-License-Identifier: MIT
// The files the program only ever appends to and reads whole: the history and the probes.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

namespace zorkan {

// Opens the file (its name already set) for appending, creating its folder. False when
// the path leads to something other than a regular file (a FIFO or a device would take
// the line away unseen, or block on opening) or the file cannot be opened. Append mode
// puts every write at the file's end, even with another copy of the program writing;
// unbuffered, so a line reaches the system in one write.
bool openForAppending(QFile &file);

// Whether the open file's last byte is a line end, read from the end whatever its length.
bool endsWithLineEnd(QFile &file);

// Writes the bytes in one write and flushes; false when not all of them reached the file.
bool writeWhole(QFile &file, const QByteArray &bytes);

// The whole file: empty when nothing is there, nullopt when something is that cannot be
// read (a folder, a FIFO or a device, which would block for ever; an unreadable file).
// Copied, not mapped: a mapping of a file that something else cuts short would end the
// program, and a copy of even 100,000 games costs a few milliseconds.
std::optional<QByteArray> readKeptFile(const QString &path);

} // namespace zorkan
