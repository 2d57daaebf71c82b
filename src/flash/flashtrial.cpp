// SPDX-License-Identifier: MIT
#include "flashtrial.h"

#include <QtMath>

#include <algorithm>

namespace zorkan {

// Steps a trial through cross, stimulus, mask and question. Each call of presented() reports the
// frame drawn before it and returns what to draw next, so a phase's start is taken when its first
// frame comes back as presented, one call after the switch.
bool hasEdgeTarget(FlashSubtest subtest)
{
    return subtest != FlashSubtest::Centre;
}

FlashTrialClock::FlashTrialClock(const FlashTrialPlan &plan, double frameMs, bool timed)
    : m_frames(std::max(1, plan.frames)), m_frameMs(frameMs), m_fixationMs(plan.fixationMs),
      m_maskFrames(std::max(1, qRound(MaskMs / frameMs))), m_timed(timed)
{}

FlashFrame FlashTrialClock::presented(double ms)
{
    switch (m_shows) {
    case FlashFrame::Fixation:
        // The cross drawn now is presented a frame later; the stimulus follows the frame
        // that completes the cross's time.
        if (!m_started) {
            m_started = true;
            m_fixationStart = ms + m_frameMs;
        }
        // With 20 ms frames and a first call at 0, the cross starts at 20; the call at 500
        // switches, and the stimulus appears at 520, after 500 ms of cross.
        if (ms + m_frameMs - m_fixationStart >= m_fixationMs) {
            m_shows = FlashFrame::Stimulus;
            m_drawn = 1;
        }
        return m_shows;
    case FlashFrame::Stimulus:
        if (!m_stimulusStart)
            m_stimulusStart = ms;
        if (m_timed ? m_drawn < m_frames : ms + m_frameMs / 2 - *m_stimulusStart < requestedMs()) {
            ++m_drawn;
            return m_shows;
        }
        m_shows = FlashFrame::Mask;
        m_drawn = 1;
        return m_shows;
    case FlashFrame::Mask:
        if (!m_maskStarted) {
            m_maskStarted = true;
            m_maskStart = ms;
            m_measuredMs = ms - *m_stimulusStart;
        }
        if (m_timed ? m_drawn < m_maskFrames : ms + m_frameMs / 2 - m_maskStart < MaskMs) {
            ++m_drawn;
            return m_shows;
        }
        m_shows = FlashFrame::Question;
        return m_shows;
    case FlashFrame::Question:
        break;
    }
    return m_shows;
}

bool FlashTrialClock::offByAFrame() const
{
    // Rounding forgives jitter below half a frame. Before the mask is presented the measured time
    // is 0, which reads as off in a timed trial.
    return m_timed && qRound(m_measuredMs / m_frameMs) != m_frames;
}

} // namespace zorkan
