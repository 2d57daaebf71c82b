// SPDX-License-Identifier: MIT
// What a flash probe's result page and protocol say, line by line.
#pragma once

#include "flashfigures.h"

#include <QString>

#include <array>
#include <vector>

namespace zorkan {

struct FlashReportSubtest
{
    FlashSubtest subtest = FlashSubtest::Centre;
    QString name;
    // "48,3 мс (2,9 кадра по 16,7 мс)" or «не удалось: 500 мс и больше».
    QString threshold;
    // "обычно 52,0 мс" (empty without a usual level) and how today compares.
    QString usual;
    QString comparison;
    // The staircase's trials, for its chart.
    std::vector<FlashTrialRecord> trials;
};

struct FlashReport
{
    // "Поле зрения (вспышка)", and «без проверки времени» after a dash where so.
    QString title;
    // "Анна, 19.12.2026 18:00".
    QString subtitle;
    bool timed = true;
    // How the exposures were timed: the frame interval and the check's figures.
    QString timing;
    // "Расстояние до экрана 50 см, цель в 10,0° от центра".
    QString geometry;
    std::vector<FlashReportSubtest> subtests;
    // The share of edge targets found per direction (0 right, anticlockwise), -1 where
    // none was shown; and "Цель найдена: 27 из 35".
    std::array<double, FlashDirections> directionShares{};
    QString directionsSummary;
    // How many trials were repeated; said more strongly beyond a quarter.
    QString repeated;
    QString disclaimer;
};

// The report of probes[index], compared with the same person's earlier timed probes.
FlashReport flashReport(const std::vector<FlashProbe> &probes, size_t index);

} // namespace zorkan
