// SPDX-License-Identifier: MIT
// Reading and writing the record file.
#pragma once

#include "game/board.h"
#include "game/gameview.h"

#include <QString>

namespace zorkan {

// $XDG_CONFIG_HOME (else ~/.config) + "/zorkan/mem.cfg".
QString defaultRecordFilePath();

// Shows "no record" in the status line, then, if the file board.RecordFile exists, reads
// it into the board and shows the record. A directory of that name is no file. Throws
// Error on a file that cannot be opened or read, or that is no regular file (a FIFO, a
// device), keeping the fields read before.
void LoadRecord(Board &board, GameView &view);

// Writes the board's record and settings, then reads them back through LoadRecord. The
// record written is the better of the board's and the one stored now, so a save never
// takes back a record another copy of the program stored in the meantime; the read,
// comparison and write happen under a lock beside the file, against such a copy's save.
// The old file is replaced only by a complete new one; on failure it stays as it was,
// the fields keep their values, and Error says why.
void SaveRecord(Board &board, GameView &view);

// Whether a stored record stays against the one the board holds: a lower time does, and
// so does an equal one that the board has not seen in the file (another copy stored it
// first). The stored record's time has been read by decodeRecord.
bool storedRecordStays(const Board &held, const Board &stored);

// Takes the stored record's name and time into the board where it stays against the
// held one, and shows it in the status line. The settings are left alone, and a file
// that is missing or cannot be read changes nothing: the held record still counts.
void refreshRecord(Board &board, GameView &view);

// LoadRecord for start-up: a bad file must not keep the game from starting, so on error
// the board keeps the values it had, the status line says there is no record, and the
// error is passed on to be shown once. The file stays untouched.
void loadRecordAtStartup(Board &board, GameView &view);

} // namespace zorkan
