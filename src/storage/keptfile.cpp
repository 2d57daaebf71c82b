// SPDX-License-Identifier: MIT
#include "keptfile.h"

#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorkan {

namespace {

bool openForAppending(QFile &file)
{
    if (!isRegularFileOrMissing(file.fileName()))
        return false;
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    // Append puts each write at the end, wherever the reads through this same handle left the
    // position. Unbuffered lets write itself report a full disk.
    return file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
}

bool endsWithLineEnd(QFile &file)
{
    // The file must not be empty, or the seek would go to -1. A failed seek or read counts as a
    // missing line end.
    return file.seek(file.size() - 1) && file.read(1) == "\n";
}

bool writeWhole(QFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

// No line end is added after line: one that lacks it is taken for torn by the next append.
bool appendKeptLine(const QString &path, KeptLines kind, const QByteArray &line,
                    const std::function<bool(QFile &file, const QByteArray &line)> &replaced)
{
    QFile file(path);
    if (!openForAppending(file))
        return false;
    QByteArray bytes;
    if (file.size() == 0) {
        bytes = kind.header.toByteArray() + '\n';
    } else {
        // When replaced returns true it has dealt with the line, so nothing is appended.
        if (replaced && replaced(file, line))
            return true;
        if (!endsWithLineEnd(file))
            bytes = kind.tornLineEnd.toByteArray();
    }
    bytes += line;
    // The header or torn line end goes out in the same write as the line.
    return writeWhole(file, bytes);
}

KeptFileOpening openKeptFile(QFile &file)
{
    const QString path = file.fileName();
    if (!QFileInfo::exists(path))
        return KeptFileOpening::Missing;
    if (!isRegularFileOrMissing(path) || !file.open(QIODevice::ReadOnly))
        return KeptFileOpening::Unreadable;
    return KeptFileOpening::Open;
}

std::optional<QByteArray> readKeptFile(const QString &path)
{
    QFile file(path);
    if (const KeptFileOpening opening = openKeptFile(file); opening != KeptFileOpening::Open) {
        if (opening == KeptFileOpening::Missing)
            return QByteArray();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so only error() tells a partial read from
    // a complete one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace zorkan
