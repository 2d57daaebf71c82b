// SPDX-License-Identifier: MIT
// The scales of the statistics window's charts: figures, not painting.
#pragma once

#include "historystats.h"

#include <vector>

namespace zorkan {

// A step of 1, 2 or 5 times a power of ten giving at most about ticks steps over span
// (fewer than one tick counts as one); span is positive.
double axisStep(double span, int ticks);

// The progress chart's seconds axis: from low to high in steps of step, both on a step.
// slowest is the slowest game of all, above high when some games lie above the axis.
struct ChartRange
{
    double low = 0;
    double high = 0;
    double step = 0;
    double slowest = 0;
};
// From the fastest game of columns (not empty) to bulkSlowest (see bulkSlowestSeconds),
// with a margin of 8 % of that span, at least half a second, on either side (never below
// zero), rounded out to whole steps of about one for every 40 pixels of plotHeight.
ChartRange chartRange(const std::vector<ChartColumn> &columns, double bulkSlowest, int plotHeight);

// The split-time bars' top in milliseconds: a twentieth above the slowest of times (at
// least 100 ms), so that the tallest bar never touches the frame.
double barsTopMilliseconds(const std::vector<int> &times);

// Under bars barWidth pixels apart, every how many a label of labelWidth pixels fits:
// 1, 2, 5, 10, 20 or 50, the last when none does.
int barLabelEvery(double barWidth, int labelWidth);

} // namespace zorkan
