// SPDX-License-Identifier: MIT
#include "chartscale.h"

#include <algorithm>
#include <cmath>

namespace zorkan {

double axisStep(double span, int ticks)
{
    const double rough = span / std::max(ticks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

ChartRange chartRange(const std::vector<ChartColumn> &columns, double bulkSlowest, int plotHeight)
{
    ChartRange range;
    double low = columns.front().fastest;
    range.slowest = columns.front().slowest;
    for (const ChartColumn &column : columns) {
        low = std::min(low, column.fastest);
        range.slowest = std::max(range.slowest, column.slowest);
    }
    double high = bulkSlowest;
    const double margin = std::max((high - low) * 0.08, 0.5);
    low = std::max(0.0, low - margin);
    high += margin;
    range.step = axisStep(high - low, plotHeight / 40);
    range.low = std::floor(low / range.step) * range.step;
    range.high = std::ceil(high / range.step) * range.step;
    return range;
}

} // namespace zorkan
