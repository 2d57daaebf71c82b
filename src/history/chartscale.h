// SPDX-License-Identifier: MIT
// The scales of the statistics window's charts: figures, not painting.
#pragma once

namespace zorkan {

// A step of 1, 2 or 5 times a power of ten giving at most about ticks steps over span
// (fewer than one tick counts as one); span is positive.
double axisStep(double span, int ticks);

} // namespace zorkan
