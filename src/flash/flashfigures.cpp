// SPDX-License-Identifier: MIT
#include "flashfigures.h"

#include "frametiming.h"
#include "game/numbertext.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zorkan {

// Tallies the trials of each subtest and adds them to the totals of the probe. The threshold is
// not read from the record but worked out by replaying the staircase, and stays empty if the
// replay or its threshold is not available.
FlashFigures flashFigures(const FlashProbe &probe)
{
    FlashFigures figures;
    for (int s = 0; s < FlashSubtests; ++s) {
        FlashSubtestFigures &subtest = figures.subtests[size_t(s)];
        subtest.trials = probe.subtests[size_t(s)];
        if (const auto staircase = replayStaircase(probe, s))
            subtest.threshold = staircase->threshold();
        const FlashSubtest kind = FlashSubtest(s);
        for (const FlashTrialRecord &trial : subtest.trials) {
            // Repeated trials are only counted as such; they enter neither the counted total nor
            // the tallies by direction.
            if (trial.repeated) {
                ++subtest.repeated;
                continue;
            }
            ++subtest.counted;
            // A negative direction must not get through, as the value is used as an array index
            // below.
            if (hasEdgeTarget(kind) && trial.direction >= 0) {
                ++figures.shownByDirection[size_t(trial.direction)];
                if (trial.directionRight)
                    ++figures.rightByDirection[size_t(trial.direction)];
            }
        }
        figures.counted += subtest.counted;
        figures.repeated += subtest.repeated;
    }
    const int all = figures.counted + figures.repeated;
    // The share is taken of all trials, repeated ones included, and must be exceeded, not just
    // reached.
    figures.manyRepeated = all > 0 && figures.repeated > FlashRepeatedShareToSay * all;
    return figures;
}

// Empty in two cases: the subtest cannot be replayed, or its staircase yields no threshold.
std::optional<double> flashThresholdMs(const FlashProbe &probe, int subtest)
{
    const auto staircase = replayStaircase(probe, subtest);
    if (!staircase)
        return std::nullopt;
    const auto threshold = staircase->threshold();
    if (!threshold)
        return std::nullopt;
    return threshold->ms;
}

std::optional<UsualLevel> flashUsualLevel(const std::vector<double> &values)
{
    return usualLevel(values, ProbeFigureScale::Time);
}

// Thresholds from the same person's timed probes before index, oldest first, at most UsualProbes
// of them. The probe at index is left out, so it can be compared with the result.
std::vector<double> earlierFlashThresholds(const std::vector<FlashProbe> &probes, size_t index,
                                           int subtest)
{
    std::vector<double> values;
    if (index >= probes.size())
        return values;
    const FlashProbe &probe = probes[index];
    // Only the latest count, found from the newest back: each threshold replays a
    // staircase, and a person may have thousands of probes.
    for (size_t i = index; i-- > 0 && values.size() < size_t(UsualProbes);) {
        if (!probes[i].timed || probes[i].name != probe.name)
            continue;
        // A probe without a threshold takes up no place, so the search goes further back to fill
        // the count.
        if (const auto ms = flashThresholdMs(probes[i], subtest))
            values.push_back(*ms);
    }
    // They were gathered from the newest back; this restores the order in time.
    std::reverse(values.begin(), values.end());
    return values;
}

// The percentage is relative to the usual median: 60 ms today against a median of 50 gives a
// difference of 10, so 20 % longer.
QString flashComparisonText(bool timed, double todayMs, const std::optional<UsualLevel> &usual)
{
    if (!timed)
        return untimedMark() + QStringLiteral(": не сравнивается");
    if (!usual)
        return QStringLiteral("обычный уровень появится после %1 проб").arg(MinUsualProbes);
    // Guards the division below.
    if (usual->median <= 0)
        return QStringLiteral("как обычно");
    const double difference = todayMs - usual->median;
    const int percent = qRound(std::abs(difference) / usual->median * 100);
    // Decided after rounding and before isNotable() is asked: 50.2 ms against 50 is 0.4 %, which
    // rounds to 0 and reads as usual.
    if (percent == 0)
        return QStringLiteral("как обычно");
    const QString direction = difference > 0 ? QStringLiteral("длиннее") : QStringLiteral("короче");
    if (isNotable(todayMs, *usual))
        return QStringLiteral("заметно %1 обычного (на %2 %)").arg(direction).arg(percent);
    return QStringLiteral("на %1 % %2 обычного").arg(percent).arg(direction);
}

QString flashSubtestName(FlashSubtest subtest)
{
    switch (subtest) {
    case FlashSubtest::Centre:
        return QStringLiteral("Центр");
    case FlashSubtest::CentreAndEdge:
        return QStringLiteral("Центр и край");
    case FlashSubtest::Distractors:
        return QStringLiteral("Центр и край среди треугольников");
    }
    // Reached only by a value outside the enumeration, which gets an empty name.
    return {};
}

QString flashThresholdText(const std::optional<FlashThreshold> &threshold, double frameMs)
{
    // Without a threshold the text names the ceiling as a lower bound instead of a measured time.
    if (!threshold)
        return QStringLiteral("не удалось: %1 мс и больше").arg(int(FlashCeilingMs));
    return QStringLiteral("%1 мс (%2 кадра по %3 мс)")
        .arg(millisecondsText(threshold->ms), decimalText(threshold->frames, 'f', 1),
             millisecondsText(frameMs));
}

QString flashTitle()
{
    return QStringLiteral("Поле зрения (вспышка)");
}

// flashComparisonText() starts its answer for untimed probes with this same mark, so the wording
// stays alike.
QString untimedMark()
{
    return QStringLiteral("без проверки времени");
}

} // namespace zorkan
