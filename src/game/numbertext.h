// SPDX-License-Identifier: MIT
// Conversions between numbers and the texts the game shows and stores.
#pragma once

#include <QLocale>
#include <QString>

namespace zorkan {

// Plain decimal text of an integer, whatever the locale.
QString integerText(int value);

// Integer value of a text: leading blanks, an optional sign, then decimal digits or
// hexadecimal digits after "$", "x" or "0x". Throws Error::invalidInteger otherwise or
// when the value does not fit 32 bits.
int integerValue(const QString &text);

// The user's locale as used for times: its decimal separator, no digit grouping.
QLocale timeLocale();

// A number as the game shows it: ASCII digits and the locale's decimal separator, with
// QLocale::toString's format and precision.
QString decimalText(double value, char format, int precision);

// A time in seconds as shown in the time box: ASCII digits, up to 15 significant, no
// trailing zeros, and the locale's decimal separator ("0.1", "1", "12,3").
QString timeText(double seconds);

// Seconds in a time text of ASCII digits and the locale's decimal separator, blanks
// around allowed. Throws Error::invalidFloat otherwise.
double timeValue(const QString &text);

// Like timeValue, but also reads a text written with "." or "," as its separator, as a
// record file written under another locale holds.
double storedTimeValue(const QString &text);

// The most characters of a time the clock shows: timeText's 15 significant digits and a
// decimal separator.
constexpr qsizetype LongestTimeText = 16;

// A record file's time as the game writes it: ASCII digits, optionally a decimal separator
// ("." or "," or the locale's) and more digits, read as storedTimeValue reads it, above
// zero and at most LongestTimeText characters long. Throws Error::invalidFloat for
// anything else, signs, exponents and blanks included: a time of zero would never be
// beaten, and a longer one never shown.
double recordTimeValue(const QString &text);

} // namespace zorkan
