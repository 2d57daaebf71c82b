// SPDX-License-Identifier: MIT
// The flash probe: the useful field of view in whole display frames. What one probe
// keeps, and a run of its three subtests trial by trial.
#pragma once

#include "flashstaircase.h"
#include "flashtrial.h"

#include <QString>

#include <array>
#include <random>
#include <vector>

namespace zorkan {

// Trials at the ceiling before each subtest's staircase; they do not count.
constexpr int FlashPracticeTrials = 3;
constexpr double DefaultViewingDistanceCm = 50;

// One trial as kept: the frames asked for, the exposure measured in tenths of a
// millisecond, the target's direction (-1 without one), whether the centre and the
// direction were answered right, and whether it was repeated (its exposure a frame off,
// so it did not count).
struct FlashTrialRecord
{
    int frames = 1;
    int msTenths = 0;
    int direction = -1;
    bool centreRight = false;
    bool directionRight = false;
    bool repeated = false;

    double ms() const { return msTenths / 10.0; }
    bool operator==(const FlashTrialRecord &) const = default;
};

// Whether a trial counts as right for its staircase: the centre, and where there is a
// target its direction too.
bool isRightTrial(FlashSubtest subtest, const FlashTrialRecord &trial);

// One finished flash probe. The figures are worked out from the trials; the timing
// check's figures say how far the screen could be trusted.
struct FlashProbe
{
    // Seconds since 1970-01-01T00:00:00Z, and the local offset from UTC at the finish.
    qint64 finishedUtc = 0;
    int utcOffsetSeconds = 0;
    QString name;
    // False: «без проверки времени», the exposures timed by the program's clock.
    bool timed = true;
    // The frame interval the exposures are whole frames of, in microseconds; the check's
    // median interval in microseconds, its share of regular intervals in tenths of a
    // percent, and the screen's refresh rate in hundredths of a hertz.
    int frameMicroseconds = 16667;
    int medianMicroseconds = 16667;
    int regularPermille = 1000;
    int refreshCentihertz = 6000;
    // The viewing distance in millimetres, the target's eccentricity in tenths of a degree.
    int distanceMm = 500;
    int eccentricityTenths = 100;
    // Each subtest's counted and repeated trials in the order shown.
    std::array<std::vector<FlashTrialRecord>, FlashSubtests> subtests;

    double frameMs() const { return frameMicroseconds / 1000.0; }
    bool operator==(const FlashProbe &) const = default;
};

// The staircase a subtest's trials make, replayed; nullopt when the trials are no
// staircase's (a trial at other frames than the staircase asked for, trials after it
// stopped, or not stopped at the end).
std::optional<FlashStaircase> replayStaircase(const FlashProbe &probe, int subtest);

// Whether the probe is whole: every subtest's staircase stopped, with trials that make
// it, and figures in their ranges.
bool isWholeFlashProbe(const FlashProbe &probe);

// The thresholds of a whole probe's subtests (none where a staircase gave up), replaying
// each staircase once; nullopt when the probe is not whole.
std::optional<std::array<std::optional<FlashThreshold>, FlashSubtests>>
wholeProbeThresholds(const FlashProbe &probe);

// A run of the probe: the three subtests in order, each its practice trials and then its
// staircase. The window shows plan(), times it with a FlashTrialClock and passes on the
// answer; the run says what comes next.
class FlashRun
{
public:
    FlashRun(double frameMs, bool timed, unsigned seed);

    bool done() const { return m_subtest >= FlashSubtests; }
    FlashSubtest subtest() const { return FlashSubtest(m_subtest); }
    int subtestIndex() const { return m_subtest; }
    // Whether the next trial is the subtest's first (its page comes before it).
    bool atSubtestStart() const { return m_atStart; }
    void startSubtest() { m_atStart = false; }
    const FlashTrialPlan &plan() const { return m_plan; }
    double frameMs() const { return m_frameMs; }
    bool timed() const { return m_timed; }

    // The answer to the current trial: the centre shape chosen and the direction (-1
    // where there is none), the exposure measured and whether it was a frame off.
    // Returns whether it was right.
    bool answer(int centreItem, int direction, double measuredMs, bool offByAFrame);

    const std::vector<FlashTrialRecord> &trials(int subtest) const
    {
        return m_trials[size_t(subtest)];
    }
    const FlashStaircase &staircase(int subtest) const { return m_staircases[size_t(subtest)]; }

    // The trials so far into a probe (the rest of its fields the caller's).
    void fill(FlashProbe &probe) const;

private:
    void planNext();

    double m_frameMs;
    bool m_timed;
    std::minstd_rand m_engine;
    int m_subtest = 0;
    int m_practiceLeft = FlashPracticeTrials;
    bool m_atStart = true;
    FlashTrialPlan m_plan;
    std::array<FlashStaircase, FlashSubtests> m_staircases;
    std::array<std::vector<FlashTrialRecord>, FlashSubtests> m_trials;
};

} // namespace zorkan
