// SPDX-License-Identifier: MIT
// Where the flash probe's shapes lie on the screen: sizes and places in degrees of visual
// angle, turned into pixels from the screen's size and the viewing distance.
#pragma once

#include <QPointF>

#include <vector>

namespace zorkan {

// The target's eccentricity where the screen allows it.
constexpr double FlashEccentricityDeg = 10;
// The centre shapes', the target's and the triangles' widths.
constexpr double CentreItemDeg = 1.5;
constexpr double TargetDeg = 1.2;
// Distractor rings at these shares of the eccentricity, with this many places each
// (the outer ring holds the target's 8 places among its 24).
constexpr int DistractorRings = 3;
constexpr int DistractorPlaces[DistractorRings] = {8, 16, 24};
// Screen widths believed as reported: a physical size outside them is made up.
constexpr double MinScreenWidthCm = 15;
constexpr double MaxScreenWidthCm = 300;

// Whether a screen width in centimetres is plausible for its pixels (dots from 0.1 to
// 1.5 mm apart).
bool isPlausibleScreenWidth(double widthCm, int widthPx);

struct FlashGeometry
{
    double pixelsPerCm = 0;
    double distanceCm = 0;
    // The eccentricity used: FlashEccentricityDeg, or less where the screen is too small.
    double eccentricityDeg = FlashEccentricityDeg;
    bool reduced = false;

    // Pixels from the centre to a point at deg degrees of eccentricity.
    double radiusPx(double deg) const;
    // A shape's width in pixels, at the centre of the screen.
    double sizePx(double deg) const { return radiusPx(deg / 2) * 2; }
    // The target's centre for a direction (0 right, anticlockwise by 45 degrees),
    // relative to the screen's centre with y growing downwards.
    QPointF targetOffset(int direction) const;
    // The distractors' centres, relative to the screen's centre: every ring place but
    // the target's.
    std::vector<QPointF> distractorOffsets(int direction) const;
};

// The geometry for a screen of widthPx x heightPx pixels and widthCm centimetres wide
// at distanceCm: the eccentricity is cut to what leaves a target's width free at the
// screen's nearer edges, to a tenth of a degree.
FlashGeometry flashGeometry(int widthPx, int heightPx, double widthCm, double distanceCm);

} // namespace zorkan
