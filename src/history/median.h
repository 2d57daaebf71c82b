// SPDX-License-Identifier: MIT
// The median the figures share: the field map's cells and a person's usual level.
#pragma once

#include <algorithm>
#include <vector>

namespace zorkan {

// The middle value, or the mean of the middle two for an even count; reorders values,
// which must not be empty.
template <typename T> double medianOf(std::vector<T> &values)
{
    const auto middle =
        values.begin() + typename std::vector<T>::difference_type(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    const double upper = double(*middle);
    if (values.size() % 2)
        return upper;
    return (double(*std::max_element(values.begin(), middle)) + upper) / 2;
}

} // namespace zorkan
