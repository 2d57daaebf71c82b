// SPDX-License-Identifier: MIT
// The figures of a flash probe, the person's usual level of each, and the Russian
// phrases that say them.
#pragma once

#include "flashprobe.h"
#include "probe/probefigures.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zorkan {

// More than this share of trials repeated, and the result says so.
constexpr double FlashRepeatedShareToSay = 0.25;

struct FlashSubtestFigures
{
    // None when the staircase gave up at the ceiling.
    std::optional<FlashThreshold> threshold;
    int counted = 0;
    int repeated = 0;
    // The staircase's trials in order, for its chart: the exposure measured and whether
    // it was right, repeated trials marked.
    std::vector<FlashTrialRecord> trials;
};

struct FlashFigures
{
    std::array<FlashSubtestFigures, FlashSubtests> subtests;
    // Counted trials with an edge target per direction, and how many found it.
    std::array<int, FlashDirections> shownByDirection{};
    std::array<int, FlashDirections> rightByDirection{};
    int counted = 0;
    int repeated = 0;
    // More than a quarter of the trials were repeated.
    bool manyRepeated = false;
};

FlashFigures flashFigures(const FlashProbe &probe);

// The threshold of a subtest in a probe: ms, or nullopt where it gave up.
std::optional<double> flashThresholdMs(const FlashProbe &probe, int subtest);

// The usual level of a threshold over earlier values, oldest first: the other probes'
// usual level, with the floor of a time (a threshold is one).
std::optional<UsualLevel> flashUsualLevel(const std::vector<double> &values);

// The thresholds in subtest of the latest UsualProbes earlier timed probes of the same
// person that have one, before probes[index], oldest first.
std::vector<double> earlierFlashThresholds(const std::vector<FlashProbe> &probes, size_t index,
                                           int subtest);

// Today's threshold against the usual: "на 12 % короче обычного", "заметно длиннее
// обычного (на 30 %)" (only where isNotable, as for the other probes), "как обычно", "обычный
// уровень появится после 3 проб"; an untimed probe "без проверки времени: не сравнивается".
QString flashComparisonText(bool timed, double todayMs, const std::optional<UsualLevel> &usual);

// "Центр", "Центр и край", "Центр и край среди треугольников".
QString flashSubtestName(FlashSubtest subtest);
// "48,3 мс (2,9 кадра по 16,7 мс)" or «не удалось: 500 мс и больше».
QString flashThresholdText(const std::optional<FlashThreshold> &threshold, double frameMs);
// "Поле зрения (вспышка)".
QString flashTitle();
// «без проверки времени».
QString untimedMark();

} // namespace zorkan
