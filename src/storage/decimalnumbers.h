// SPDX-License-Identifier: MIT
// Plain decimal numbers as the history and the probes files write them.
#pragma once

#include <QByteArrayView>

#include <optional>

namespace zorkan {

constexpr bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A fixed-width run of count digits at the start of text.
std::optional<int> fixedDigits(QByteArrayView text, qsizetype count);

// Plain decimal digits, 1 to 9 of them, up to max.
std::optional<int> digitsValue(QByteArrayView text, int max);

// Numbers of 1 to 9 digits, each up to max, separated by single blanks; take(value) takes
// each in turn and returns false to refuse the list. In one tight pass: a long history or
// probes file has millions of them.
template <typename Take> bool forEachPlainNumber(QByteArrayView text, int max, Take take)
{
    const char *next = text.data();
    const char *const end = next + text.size();
    for (;;) {
        const char *const start = next;
        quint32 value = 0;
        while (next != end && isDecimalDigit(*next))
            value = value * 10 + quint32(*next++ - '0');
        // Ten digits may wrap around; they are refused anyway.
        if (next == start || next - start > 9 || value > quint32(max) || !take(int(value)))
            return false;
        if (next == end)
            return true;
        if (*next++ != ' ')
            return false;
    }
}

} // namespace zorkan
