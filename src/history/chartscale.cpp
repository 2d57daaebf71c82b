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

double barsTopMilliseconds(const std::vector<int> &times)
{
    const int slowest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    return std::max(slowest, 100) * 1.05;
}

int barLabelEvery(double barWidth, int labelWidth)
{
    int every = 1;
    for (const int candidate : {1, 2, 5, 10, 20, 50}) {
        every = candidate;
        if (candidate * barWidth >= labelWidth)
            break;
    }
    return every;
}

} // namespace zorkan
