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

} // namespace zorkan
