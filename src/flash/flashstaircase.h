// SPDX-License-Identifier: MIT
// The staircase of one subtest of the flash probe: exposures in whole display frames,
// three right in a row one step shorter, one wrong one step longer.
#pragma once

#include <optional>
#include <vector>

namespace zorkan {

// The longest exposure, where every staircase starts.
constexpr double FlashCeilingMs = 500;
// Steps until the first reversal, and after it.
constexpr int FlashCoarseStep = 3;
constexpr int FlashFineStep = 1;
// Right answers in a row that shorten the exposure: 3-down/1-up converges near 79 % right.
constexpr int FlashRightInARow = 3;
constexpr int FlashMaxReversals = 8;
constexpr int FlashMaxTrials = 60;
// The threshold is the mean exposure at this many last reversals.
constexpr int FlashThresholdReversals = 6;
// A staircase that reaches the ceiling this many times gives up.
constexpr int FlashCeilingHitsToFail = 3;

// The threshold of a staircase: the mean measured milliseconds and the mean requested
// frames at its last reversals (FlashThresholdReversals, fewer where the staircase
// stopped before that many). A staircase that ended without a reversal (it sat at one
// frame to the end) reads its last exposure, with reversals 0.
struct FlashThreshold
{
    double ms = 0;
    double frames = 0;
    int reversals = 0;
};

// The frames of the longest exposure at a frame interval: the whole frames that fit into
// FlashCeilingMs, at least one.
int flashCeilingFrames(double frameMs);

// One subtest's staircase. It starts at the ceiling; each counted trial's answer moves it.
// A reversal is a step in the other direction from the step before; the step that
// reverses is already a fine one. A step at the floor (one frame) or the ceiling stays
// there; a wrong answer that leaves the exposure at the ceiling is a ceiling hit.
class FlashStaircase
{
public:
    explicit FlashStaircase(double frameMs);

    int ceilingFrames() const { return m_ceiling; }
    // The frames the next trial shows.
    int frames() const { return m_frames; }
    // Stopped: after FlashMaxReversals reversals, FlashMaxTrials trials, or given up.
    bool done() const;
    // Given up: the ceiling was reached FlashCeilingHitsToFail times.
    bool failed() const { return m_ceilingHits >= FlashCeilingHitsToFail; }
    int trials() const { return m_trials; }
    int reversals() const { return int(m_reversalMs.size()); }
    int ceilingHits() const { return m_ceilingHits; }

    // One counted trial's answer, shown at frames() for measuredMs.
    void answer(bool right, double measuredMs);

    // None when failed or before any trial.
    std::optional<FlashThreshold> threshold() const;

private:
    enum class Step
    {
        None,
        Down,
        Up
    };

    int m_ceiling;
    int m_frames;
    int m_trials = 0;
    int m_rightInARow = 0;
    int m_ceilingHits = 0;
    Step m_lastStep = Step::None;
    double m_lastMs = 0;
    int m_lastFrames = 0;
    std::vector<double> m_reversalMs;
    std::vector<int> m_reversalFrames;
};

} // namespace zorkan
