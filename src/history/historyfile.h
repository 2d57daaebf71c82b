// SPDX-License-Identifier: MIT
// The history file on disk: appending a finished game, reading the games, clearing.
#pragma once

#include "historyformat.h"

#include <QString>

#include <vector>

namespace zorkan {

// $XDG_DATA_HOME (else ~/.local/share) + "/zorkan/history.csv".
QString defaultHistoryFilePath();

// Appends the game's line, creating the folder, and the header when the file is new or
// empty. Earlier lines are never rewritten; the line goes out in one write and is flushed,
// after TornLineEnd if a torn last line lacks its line end. Costs the same however long the file
// is. Throws Error when the file cannot be written or the path holds something other
// than a regular file (a folder, a FIFO, a device).
// Once in a file's life, when it begins with the older header, the file is replaced by
// a copy under today's header with the line at its end, atomically (QSaveFile). When
// that fails (say the folder is read-only), the file stays whole and the line is
// appended to it as it is; the next game tries the upgrade again. The reader takes both
// kinds of line under either header.
void appendFinishedGame(const QString &path, const HistoryEntry &entry);

// The games in the file, in the order they were played. A missing file is an empty
// history; a file that exists but cannot be read is one too, with opened false.
struct HistoryReading
{
    std::vector<HistoryEntry> games;
    bool opened = true;
};
// splitTimesPerSize: see decodeHistory.
HistoryReading readHistory(const QString &path, int splitTimesPerSize = AllSplitTimes);

// Replaces the file by one holding only the header, atomically: on failure the old file
// stays whole and Error says why. A missing file is left missing.
void clearHistory(const QString &path);

} // namespace zorkan
