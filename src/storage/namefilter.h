// SPDX-License-Identifier: MIT
// What of a typed or pasted name a kept file can hold, and a word on what it cannot.
#pragma once

#include <QString>

namespace zorkan {

// The part of a name that is kept, with the cursor moved to match, and a sentence for
// the player on what was left out and why; the note is empty when nothing was.
struct FilteredName
{
    QString kept;
    int cursor = 0;
    QString note;
};

// For the record holder's name: the record file holds Windows-1251 letters only, and no
// control characters. The text is composed first (NFC), so that a letter typed as a
// base and a combining mark that Windows-1251 holds whole is kept.
FilteredName recordNamePart(const QString &input, int cursor);

// For a probe's name: no control characters, at most maxLength characters (the first
// ones are kept, a surrogate pair never split).
FilteredName probeNamePart(const QString &input, int cursor, int maxLength);

} // namespace zorkan
