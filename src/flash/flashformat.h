// SPDX-License-Identifier: MIT
// The flash probe's lines in the probes file, beside the tables' lines.
#pragma once

#include "flashprobe.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace zorkan {

// The kind field of a flash line.
constexpr char FlashKindName[] = "flash";

// A whole flash probe's line, ending in LF, in the same bytes whatever the locale:
// 2026-12-19T18:00:00+03:00,Анна,flash,timed,48.3 81.2 -,16.667 16.680 99.5 60.00,
// 50.0 10.0,30:500.2:-:1- 30:499.9:-:1- .../27:450.1:3:11 .../...
// After the kind: "timed" or "untimed"; the subtests' thresholds in milliseconds ("-"
// where one gave up), for a spreadsheet, since the reader works them out from the trials;
// the frame interval and the timing check's median interval in milliseconds, its share
// of regular intervals in percent and the screen's refresh rate in hertz; the viewing
// distance in centimetres and the target's eccentricity in degrees; then each subtest's
// trials separated by blanks, the subtests by "/", a trial as frames:measured
// milliseconds:direction (0 to 7, "-" without a target):centre and direction right ("1",
// "0", "-" without a target), an "r" after a repeated trial.
QByteArray encodeFlashLine(const FlashProbe &probe);

// Every whole flash probe in the probes file's bytes, in file order; every other line
// (the tables' probes, the header, damage, a line cut short, thresholds that disagree
// with the trials) is skipped.
std::vector<FlashProbe> decodeFlashProbes(QByteArrayView bytes);

// A flash probe read from the file's bytes, and the bytes its line takes, its line end
// with it.
struct FlashLine
{
    FlashProbe probe;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Every flash probe in the bytes with where its line lies, read as decodeFlashProbes reads.
std::vector<FlashLine> decodeFlashLines(QByteArrayView bytes);

} // namespace zorkan
