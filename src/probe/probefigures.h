// SPDX-License-Identifier: MIT
// The figures of a probe, the person's usual level of each, and the Russian phrases
// that read and compare them.
#pragma once

#include "probe.h"

#include <QString>

#include <optional>
#include <vector>

namespace zorkan {

// How many of a person's latest probes of a kind make their usual level, and how many
// earlier probes it takes before there is one.
constexpr int UsualProbes = 10;
constexpr int MinUsualProbes = 3;
// The band of the usual: the median plus or minus this many median absolute deviations,
// but never narrower than the floor of its scale (see bandFloor).
constexpr double UsualBandDeviations = 1.5;
// With fewer earlier probes, nothing is called notable: a few alike probes say little
// about a person's ordinary spread.
constexpr int MinNotableProbes = 5;
// The band's floors: a time's 5 % of its median, a ratio's 0,05, a switching time's
// 0,5 s and a step cost's 0,05 s.
constexpr double TimeBandFloor = 0.05;
constexpr double RatioBandFloor = 0.05;
constexpr double DifferenceBandFloor = 0.5;
constexpr double FineDifferenceBandFloor = 0.05;

enum class ProbeFigureId
{
    // Schulte: work efficiency ЭР = (T1 + ... + T5) / 5, in seconds; warming-up
    // ВР = T1 / ЭР; mental stability ПУ = T4 / ЭР.
    Efficiency,
    WarmingUp,
    Stability,
    // Gorbov: the three series' times, the switching time T3 - (T1 + T2), and the step
    // cost: the mean time per find in series 3 less that in series 1 and 2 together,
    // each series' first find left out (it holds the time to take in the board).
    Series1,
    Series2,
    Series3,
    Switching,
    StepCost
};

// How a figure compares: a time (lower is faster, compared in percent), a ratio (in
// hundredths), a difference of times (in tenths of a second) or a small one (in
// hundredths of a second, as the step cost).
enum class ProbeFigureScale
{
    Time,
    Ratio,
    Difference,
    FineDifference
};

struct ProbeFigure
{
    ProbeFigureId id;
    double value = 0;
};

// The figures of a whole probe, in the order the result page shows them: Efficiency,
// WarmingUp, Stability for Schulte; Series1..3, Switching, StepCost for Gorbov. Times and
// differences in seconds.
std::vector<ProbeFigure> probeFigures(const Probe &probe);

// The figure's value in a probe; 0 when the probe has no such figure.
double probeFigure(const Probe &probe, ProbeFigureId id);

ProbeFigureScale figureScale(ProbeFigureId id);
// "ЭР", "ВР", "ПУ", "T1", "T2", "T3", "Время переключения", "Цена шага".
QString figureName(ProbeFigureId id);
// The figure's value as shown: "41,2 сек.", "1,05", "3,4 сек.", "0,12 сек." (the step
// cost); a value that shows as zero has no sign.
QString figureValueText(ProbeFigureId id, double value);
// The one-line reading of a figure, where it has one (ВР and ПУ by their value), else
// what it measures.
QString figureReading(ProbeFigureId id, double value);

// A person's usual level of a figure: the median of their latest UsualProbes probes of
// the kind and the band of median +/- UsualBandDeviations median absolute deviations.
struct UsualLevel
{
    int probes = 0;
    double median = 0;
    double low = 0;
    double high = 0;
};

// The least half-width of the band of a figure of scale whose usual is median: what the
// clock's tenths and an ordinary day's spread make of it, so that a few alike probes do
// not make a band of nothing.
double bandFloor(ProbeFigureScale scale, double median);

// The usual level over values of a figure of scale, in the order the probes were taken
// (only the last UsualProbes count), or nothing with fewer than MinUsualProbes.
std::optional<UsualLevel> usualLevel(const std::vector<double> &values, ProbeFigureScale scale);

// Whether today's value is notably off the usual: beyond its band, with at least
// MinNotableProbes earlier probes.
bool isNotable(double today, const UsualLevel &usual);

// The probes before probes[index] of the same person and kind, oldest first.
std::vector<const Probe *> earlierProbes(const std::vector<Probe> &probes, size_t index);

// The usual level of a figure over earlier probes (see earlierProbes).
std::optional<UsualLevel> usualLevel(const std::vector<const Probe *> &earlier, ProbeFigureId id);

// Today's value against the usual: "на 8 % быстрее обычного", "на 0,05 выше обычного",
// "на 1,2 сек. больше обычного", "как обычно" when the difference shows as 0; when
// notable (see isNotable) "заметно медленнее обычного (на 25 %)"; without a usual level
// "обычный уровень появится после 3 проб".
QString comparisonText(ProbeFigureId id, double today, const std::optional<UsualLevel> &usual);

// "обычно 41,2 сек.", or empty without a usual level.
QString usualText(ProbeFigureId id, const std::optional<UsualLevel> &usual);

// The one line that says what the figures are and are not.
QString probeDisclaimer();

// "Таблицы Шульте (5 таблиц)", "Таблица Горбова (красно-чёрная)".
QString probeTitle(ProbeKind kind);

// The page before a table: "Таблица 2 из 5", "Серия 3 из 3: чёрные по возрастанию и
// красные по убыванию, по очереди".
QString tableTitle(ProbeKind kind, int table);

// What to do, in short sentences a ten-year-old follows: the name page's instruction.
QString probeInstruction(ProbeKind kind);

// What the page before table (0-based) says to find in it, with an example: nothing
// shows what to find while the table is on the screen.
QString tableInstruction(ProbeKind kind, int table);

} // namespace zorkan
