// SPDX-License-Identifier: MIT
#include "decimalnumbers.h"

namespace zorkan {

std::optional<int> fixedDigits(QByteArrayView text, qsizetype count)
{
    // Longer text is accepted; what follows the first count characters is not looked at.
    if (text.size() < count)
        return std::nullopt;
    int value = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (!isDecimalDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<int> digitsValue(QByteArrayView text, int max)
{
    // fixedDigits has no overflow check, so the length is limited first: nine digits reach at most
    // 999999999, which fits an int.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    const std::optional<int> value = fixedDigits(text, text.size());
    if (!value || *value > max)
        return std::nullopt;
    return value;
}

} // namespace zorkan
