// SPDX-License-Identifier: MIT
#include "flashgeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zorkan {

// Converts degrees of visual angle to pixels on a flat screen and lays out the target and the
// distractor rings with it. flashGeometry sets the scale and distance first, since the other
// conversions multiply by them, and then fits the eccentricity to the screen.
bool isPlausibleScreenWidth(double widthCm, int widthPx)
{
    // Written as a negated range so that a NaN width is refused too.
    if (!(widthCm >= MinScreenWidthCm && widthCm <= MaxScreenWidthCm) || widthPx <= 0)
        return false;
    const double pitchMm = widthCm * 10 / widthPx;
    return pitchMm >= 0.1 && pitchMm <= 1.5;
}

double FlashGeometry::radiusPx(double deg) const
{
    return distanceCm * std::tan(qDegreesToRadians(deg)) * pixelsPerCm;
}

QPointF FlashGeometry::targetOffset(int direction) const
{
    const double angle = qDegreesToRadians(45.0 * direction);
    const double r = radiusPx(eccentricityDeg);
    // Sine is negated because y grows downwards: direction 2 gives (0, -r), straight above the
    // centre.
    return {r * std::cos(angle), -r * std::sin(angle)};
}

std::vector<QPointF> FlashGeometry::distractorOffsets(int direction) const
{
    std::vector<QPointF> offsets;
    for (int ring = 0; ring < DistractorRings; ++ring) {
        const double r = radiusPx(eccentricityDeg * (ring + 1) / DistractorRings);
        const int places = DistractorPlaces[ring];
        // Place k and the direction are compared as fractions of a turn in integers: direction 3
        // skips place 9 of 24, as 9 * 8 = 3 * 24.
        for (int k = 0; k < places; ++k) {
            // The target's own place on the outer ring stays free.
            if (ring == DistractorRings - 1 && direction >= 0 && k * 8 == direction * places)
                continue;
            const double angle = 2 * M_PI * k / places;
            offsets.emplace_back(r * std::cos(angle), -r * std::sin(angle));
        }
    }
    return offsets;
}

FlashGeometry flashGeometry(int widthPx, int heightPx, double widthCm, double distanceCm)
{
    FlashGeometry geometry;
    geometry.pixelsPerCm = widthCm > 0 ? widthPx / widthCm : 0;
    geometry.distanceCm = distanceCm;
    if (geometry.pixelsPerCm <= 0 || distanceCm <= 0)
        return geometry;
    const double freePx = std::min(widthPx, heightPx) / 2.0 - geometry.sizePx(TargetDeg);
    const double fitsDeg =
        freePx > 0 ? qRadiansToDegrees(std::atan(freePx / geometry.pixelsPerCm / distanceCm)) : 0;
    if (fitsDeg < FlashEccentricityDeg) {
        // Rounded down, never up, so the target keeps its free margin: 8.37 becomes 8.3.
        geometry.eccentricityDeg = std::floor(fitsDeg * 10) / 10;
        geometry.reduced = true;
    }
    return geometry;
}

} // namespace zorkan
