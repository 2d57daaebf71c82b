// SPDX-License-Identifier: MIT
// The bytes of the record file: the record and the board settings, lightly scrambled.
#pragma once

#include "game/board.h"

#include <QByteArray>
#include <QString>

namespace zorkan {

// The file holds six lines (name, time, cell width, cell height, columns, rows), each
// ending in CR LF, in Windows-1251, with this added to every byte modulo 256; then one
// plain CR LF. The addend keeps CR, LF, digits, "-", "." and "," clear of NUL, CR and LF.
constexpr quint8 RecordScrambleAddend = 51;

// No record file is anywhere near this; a larger one is malformed and never read whole.
constexpr qsizetype MaxRecordFileSize = 64 * 1024;

// True when text can be stored as one line of the file: Windows-1251 holds every
// character and there is no line break.
bool isStorableText(const QString &text);

// True when a new name is taken: storable, and free of control characters, which only a
// file edited by hand holds.
bool isStorableName(const QString &name);

// The file's bytes for the board's record and settings. A time whose decimal separator
// Windows-1251 lacks is stored with ".", and a line break in the name as a space. Throws
// Error when the name cannot be stored (a character outside Windows-1251).
QByteArray encodeRecord(const Board &board);

// Reads the file's bytes into the board's record and settings, one field after another,
// so a failure leaves the fields before it read (a partly read name or time included).
// Sizes are brought into the range the settings allow. Throws Error::rangeCheck when
// the text ends early, Error::invalidFloat for a time that is no decimal number and
// Error::invalidInteger for a bad size.
void decodeRecord(const QByteArray &fileBytes, Board &board);

// The status line's texts; control characters in the name show as spaces.
QString noRecordStatusText();
QString recordStatusText(const Board &board);

} // namespace zorkan
