// SPDX-License-Identifier: MIT
// The bytes of the history file: one CSV line per finished game.
#pragma once

#include "game/finishedgame.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <optional>
#include <vector>

namespace zorkan {

// The file's first line. Files written before the split times were kept begin with
// the older one and hold only lines of its seven columns.
constexpr char HistoryHeader[] =
    "finished,columns,rows,cell_width,cell_height,seconds,misses,variant,found_ms,cells";
constexpr char OldHistoryHeader[] = "finished,columns,rows,cell_width,cell_height,seconds,misses";

// What closes a last line that a failed write left without its line end, before the next
// line is appended: one more field, which no game's line of either kind has, so the line
// is never read as a game, wherever it was cut.
constexpr char TornLineEnd[] = ",torn\n";

// Limits of a line the reader accepts: beyond them a line is a hand edit or garbage.
constexpr int MaxHistoryTenths = 999'999'999;
constexpr int MaxHistoryMisses = 999'999'999;
constexpr int MaxUtcOffsetSeconds = 18 * 3600;
constexpr int MaxFoundMilliseconds = 999'999'999;
// How far a game's last found moment may lie from its time and still be its split times:
// the moments come from a monotonic clock, the time from the ticks, which agree within a
// tenth unless the ticks came late for a while (a stalled system).
constexpr int MaxSplitDriftMilliseconds = 1000;

// The kind of game played is an Exercise, kept by its variant name; a line of a kind
// this program does not know is skipped, so that its times never mix with known ones.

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
    Exercise variant{};
    // The split times: number n's found moment and cell in slot n - 1, fitting the game
    // (see splitTimesFit), or empty: a game kept before they were, or one whose moments
    // did not fit.
    std::vector<FoundNumber> found{};

    double seconds() const { return tenths / 10.0; }
    bool hasSplitTimes() const { return !found.empty(); }
    // The finish in the player's local time of that moment.
    QDateTime finished() const;

    bool operator==(const HistoryEntry &) const = default;
};

// Whether found numbers are a game's split times: one per cell of a board of cellCount
// cells, each cell once (numbered from 1), moments that never fall and stay within
// MaxFoundMilliseconds, the last within MaxSplitDriftMilliseconds of the time.
bool splitTimesFit(const std::vector<FoundNumber> &found, int cellCount, int tenths);

// The entry for a game finished at the given moment (kept to whole seconds), or nothing
// when the time text is no time (see timeValue: it follows the locale) or out of range.
// The game's found numbers become the split times when they fit it, else it has none.
std::optional<HistoryEntry> historyEntry(const FinishedGame &game, const QDateTime &finished);

// A finish as the history writes it: the local time of its offset, then the offset,
// "2026-12-15T09:41:07+03:00", in ASCII whatever the locale.
QByteArray finishedTimeText(qint64 finishedUtc, int utcOffsetSeconds);
// The seconds since 1970 (UTC) and the offset of such a text ("Z" read as +00:00), or
// nothing when it is no such text.
std::optional<std::pair<qint64, int>> finishedTimeValue(QByteArrayView text);

// A finish's local calendar day and the seconds into it, in the offset it was recorded
// with (days before 1970 included): where and when it was played, whatever the zone now.
struct LocalMoment
{
    QDate date;
    int secondsOfDay = 0;
};
LocalMoment localMoment(qint64 finishedUtc, int utcOffsetSeconds);

// The entry's line, ending in LF, in the same bytes whatever the locale:
// "2026-12-15T09:41:07+03:00,3,3,85,85,4.2,2,classic,310 750 ... 4213,5 1 ... 9\n"
// (another exercise's name in place of "classic", see Exercise::variantName),
// the found moments and the cells each a list separated by single blanks. Split times
// that do not fit the game are left out: "...,12.3,2,classic,,\n".
QByteArray encodeHistoryLine(const HistoryEntry &entry);

// One line without its line end (a CR before it is allowed); nothing when it is not a
// game's line (a header, a blank line, a hand edit, garbage, an unknown variant, a line
// cut short in its list of cells: fewer than a cell each, or only one of the two split
// time lists). Both the seven
// columns of older files and the ten of today's are read; a line whose split times do not
// fit its game (see splitTimesFit) is read without them.
std::optional<HistoryEntry> decodeHistoryLine(QByteArrayView line);

// Every game in the file's bytes, in file order. Lines that are no game's line are
// skipped, and so is a last line without its line end: a write cut short by a crash.
// With splitTimesPerSize at 0 or more, only that many of the last games of each board
// size and exercise with split times that fit keep them, and the rest are read without: reading the
// split times is most of the time a long history takes to read, and the figures look at the last
// FieldMapGames of them at most.
constexpr int AllSplitTimes = -1;
std::vector<HistoryEntry> decodeHistory(QByteArrayView bytes,
                                        int splitTimesPerSize = AllSplitTimes);

} // namespace zorkan
