// SPDX-License-Identifier: MIT
#include "flashprobe.h"

#include <QtMath>

namespace zorkan {

// Judges trials, replays kept ones through a staircase, and runs a new probe. In a run, planNext
// prepares a trial, answer records it, feeds the staircase and plans the next, and fill hands the
// records over. Live and replayed staircases get the same rounded times and frame interval, so a
// finished run and its kept probe agree on the thresholds.
bool isRightTrial(FlashSubtest subtest, const FlashTrialRecord &trial)
{
    return trial.centreRight && (!hasEdgeTarget(subtest) || trial.directionRight);
}

std::optional<FlashStaircase> replayStaircase(const FlashProbe &probe, int subtest)
{
    if (subtest < 0 || subtest >= FlashSubtests || probe.frameMicroseconds <= 0)
        return std::nullopt;
    FlashStaircase staircase(probe.frameMs());
    const FlashSubtest kind = FlashSubtest(subtest);
    for (const FlashTrialRecord &trial : probe.subtests[size_t(subtest)]) {
        // Checked before the answer is fed in, because the answer may change the frames asked for.
        // A repeated trial must match as well but is not fed in, so the trial after it is held to
        // the same frames.
        if (staircase.done() || trial.frames != staircase.frames() ||
            hasEdgeTarget(kind) != (trial.direction >= 0))
            return std::nullopt;
        if (!trial.repeated)
            staircase.answer(isRightTrial(kind, trial), trial.ms());
    }
    if (!staircase.done())
        return std::nullopt;
    return staircase;
}

bool isWholeFlashProbe(const FlashProbe &probe)
{
    return wholeProbeThresholds(probe).has_value();
}

std::optional<std::array<std::optional<FlashThreshold>, FlashSubtests>>
wholeProbeThresholds(const FlashProbe &probe)
{
    // In plain units: a frame of 1 to 100 ms, a median up to 10 s, a refresh rate up to 1000 Hz
    // and a distance of 10 cm to 5 m.
    if (probe.frameMicroseconds < 1000 || probe.frameMicroseconds > 100'000 ||
        probe.medianMicroseconds < 0 || probe.medianMicroseconds > 10'000'000 ||
        probe.regularPermille < 0 || probe.regularPermille > 1000 || probe.refreshCentihertz < 0 ||
        probe.refreshCentihertz > 100'000 || probe.distanceMm < 100 || probe.distanceMm > 5000 ||
        probe.eccentricityTenths < 0 || probe.eccentricityTenths > 900)
        return std::nullopt;
    std::array<std::optional<FlashThreshold>, FlashSubtests> thresholds;
    for (int s = 0; s < FlashSubtests; ++s) {
        for (const FlashTrialRecord &trial : probe.subtests[size_t(s)]) {
            if (trial.msTenths < 0 || trial.msTenths > 100'000 || trial.direction < -1 ||
                trial.direction >= FlashDirections || (trial.direction < 0 && trial.directionRight))
                return std::nullopt;
        }
        const std::optional<FlashStaircase> staircase = replayStaircase(probe, s);
        if (!staircase)
            return std::nullopt;
        thresholds[size_t(s)] = staircase->threshold();
    }
    return thresholds;
}

FlashRun::FlashRun(double frameMs, bool timed, unsigned seed)
    : m_frameMs(qRound(frameMs * 1000) / 1000.0), m_timed(timed), m_engine(seed),
      // Kept to the microsecond as the probe keeps it, so that its trials replay alike.
      m_staircases{FlashStaircase(m_frameMs), FlashStaircase(m_frameMs), FlashStaircase(m_frameMs)}
{
    planNext();
}

bool FlashRun::answer(int centreItem, int direction, double measuredMs, bool offByAFrame)
{
    if (done())
        return false;
    FlashTrialRecord trial;
    trial.frames = m_plan.frames;
    // Rounded once here, and the staircase is given trial.ms() rather than measuredMs: 48.26
    // counts as 48.3 now and on replay.
    trial.msTenths = std::clamp(qRound(measuredMs * 10), 0, 100'000);
    trial.direction = m_plan.direction;
    trial.centreRight = centreItem == m_plan.centreItem;
    trial.directionRight = m_plan.direction >= 0 && direction == m_plan.direction;
    trial.repeated = offByAFrame;
    // Worked out before m_subtest can move on, since the rule depends on the subtest just shown.
    const bool right = isRightTrial(subtest(), trial);
    if (m_plan.practice) {
        // Practice trials leave no record and count down even when a frame off.
        --m_practiceLeft;
    } else {
        FlashStaircase &staircase = m_staircases[size_t(m_subtest)];
        m_trials[size_t(m_subtest)].push_back(trial);
        if (!trial.repeated)
            staircase.answer(right, trial.ms());
        if (staircase.done()) {
            ++m_subtest;
            m_practiceLeft = FlashPracticeTrials;
            m_atStart = true;
        }
    }
    // After the last subtest m_subtest is past the end of m_staircases, which planNext would
    // index.
    if (!done())
        planNext();
    return right;
}

void FlashRun::planNext()
{
    const auto below = [this](int n) {
        return int(m_engine() % unsigned(n));
    };
    m_plan.subtest = subtest();
    m_plan.practice = m_practiceLeft > 0;
    const FlashStaircase &staircase = m_staircases[size_t(m_subtest)];
    m_plan.frames = m_plan.practice ? staircase.ceilingFrames() : staircase.frames();
    // The added 1 lets MaxFixationMs itself be drawn, as below(n) gives 0 to n - 1.
    m_plan.fixationMs = MinFixationMs + below(MaxFixationMs - MinFixationMs + 1);
    m_plan.centreItem = below(FlashCentreItems);
    m_plan.direction = hasEdgeTarget(subtest()) ? below(FlashDirections) : -1;
    m_plan.maskSeed = unsigned(m_engine());
}

void FlashRun::fill(FlashProbe &probe) const
{
    probe.timed = m_timed;
    // Gives back the whole microseconds the constructor rounded to, so the replay's staircases
    // start from the same interval.
    probe.frameMicroseconds = qRound(m_frameMs * 1000);
    probe.subtests = m_trials;
}

} // namespace zorkan
