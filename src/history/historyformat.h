// SPDX-License-Identifier: MIT
// The bytes of the history file: one CSV line per finished game.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <optional>
#include <vector>

namespace zorkan {

struct FinishedGame;

// The file's first line.
constexpr char HistoryHeader[] = "finished,columns,rows,cell_width,cell_height,seconds,misses";

// Limits of a line the reader accepts: beyond them a line is a hand edit or garbage.
constexpr int MaxHistoryTenths = 999'999'999;
constexpr int MaxHistoryMisses = 999'999'999;
constexpr int MaxUtcOffsetSeconds = 18 * 3600;

// One finished game as the history keeps it. The time is in tenths of a second, as the
// clock counts, so that no rounding creeps in between the file and the figures.
struct HistoryEntry
{
    // Seconds since 1970-01-01T00:00:00Z, and the local offset from UTC the player had.
    qint64 finishedUtc = 0;
    int utcOffsetSeconds = 0;
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int tenths = 0;
    int misses = 0;

    double seconds() const { return tenths / 10.0; }
    // The finish in the player's local time of that moment.
    QDateTime finished() const;

    bool operator==(const HistoryEntry &) const = default;
};

// The entry for a game finished at the given moment (kept to whole seconds), or nothing
// when the time text is no time (see timeValue: it follows the locale) or out of range.
std::optional<HistoryEntry> historyEntry(const FinishedGame &game, const QDateTime &finished);

// The entry's line, ending in LF, in the same bytes whatever the locale:
// "2026-12-15T09:41:07+03:00,6,4,85,85,12.3,2\n".
QByteArray encodeHistoryLine(const HistoryEntry &entry);

// One line without its line end (a CR before it is allowed); nothing when it is not a
// game's line (the header, a blank line, a hand edit, garbage).
std::optional<HistoryEntry> decodeHistoryLine(QByteArrayView line);

// Every game in the file's bytes, in file order. Lines that are no game's line are
// skipped, and so is a last line without its line end: a write cut short by a crash.
std::vector<HistoryEntry> decodeHistory(QByteArrayView bytes);

} // namespace zorkan
