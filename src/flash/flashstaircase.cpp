// SPDX-License-Identifier: MIT
#include "flashstaircase.h"

#include <algorithm>
#include <cmath>

namespace zorkan {

// Moves an exposure between one frame and a ceiling derived from the frame interval. answer()
// takes the result of the exposure at frames(), records a reversal if the direction turned, then
// sets the next exposure; done() and threshold() work from what it recorded.
int flashCeilingFrames(double frameMs)
{
    if (!(frameMs > 0))
        return 1;
    // A hundredth of a frame's tolerance: 60 Hz frames kept to the microsecond, 16.667 ms,
    // make 500 ms in 29.9994 frames, and 30 frames is what 500 ms means there.
    return std::max(1, int(std::floor(FlashCeilingMs / frameMs + 0.01)));
}

FlashStaircase::FlashStaircase(double frameMs)
    : m_ceiling(flashCeilingFrames(frameMs)), m_frames(m_ceiling)
{}

bool FlashStaircase::done() const
{
    return failed() || reversals() >= FlashMaxReversals || m_trials >= FlashMaxTrials;
}

void FlashStaircase::answer(bool right, double measuredMs)
{
    if (done())
        return;
    ++m_trials;
    m_lastMs = measuredMs;
    m_lastFrames = m_frames;
    Step step = Step::None;
    if (!right) {
        m_rightInARow = 0;
        step = Step::Up;
    } else if (++m_rightInARow == FlashRightInARow) {
        m_rightInARow = 0;
        step = Step::Down;
    }
    if (step == Step::None)
        return;
    if (m_lastStep != Step::None && step != m_lastStep) {
        // Both lists grow together, before m_frames moves; threshold() indexes them as pairs.
        m_reversalMs.push_back(measuredMs);
        m_reversalFrames.push_back(m_frames);
    }
    m_lastStep = step;
    // Sized after the reversal is recorded: from 30 frames, six right answers lead to 27 and 24,
    // then a wrong one to 25, not 27.
    const int size = m_reversalMs.empty() ? FlashCoarseStep : FlashFineStep;
    if (step == Step::Down) {
        m_frames = std::max(1, m_frames - size);
    } else {
        m_frames = std::min(m_ceiling, m_frames + size);
        // Arriving counts as well as staying: with a ceiling of 30, a step from 29 is already a
        // hit.
        if (m_frames == m_ceiling)
            ++m_ceilingHits;
    }
}

std::optional<FlashThreshold> FlashStaircase::threshold() const
{
    if (failed() || m_trials == 0)
        return std::nullopt;
    const int count = std::min(reversals(), FlashThresholdReversals);
    if (count == 0)
        return FlashThreshold{m_lastMs, double(m_lastFrames), 0};
    double ms = 0;
    double frames = 0;
    for (size_t i = m_reversalMs.size() - size_t(count); i < m_reversalMs.size(); ++i) {
        ms += m_reversalMs[i];
        frames += m_reversalFrames[i];
    }
    return FlashThreshold{ms / count, frames / count, count};
}

} // namespace zorkan
