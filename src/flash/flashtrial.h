// SPDX-License-Identifier: MIT
// One trial of the flash probe: what it shows, its frames from the fixation cross to the
// question, and the exposure as measured.
#pragma once

#include <optional>

namespace zorkan {

enum class FlashSubtest
{
    // One of two shapes at the centre.
    Centre,
    // The same, and a target at one of 8 directions at the edge.
    CentreAndEdge,
    // As CentreAndEdge, among outlined triangles.
    Distractors
};
constexpr int FlashSubtests = 3;
// The target's directions, 45 degrees apart: 0 to the right, counting anticlockwise.
constexpr int FlashDirections = 8;
constexpr int FlashCentreItems = 2;
// The fixation cross stays for a random time in this range.
constexpr int MinFixationMs = 500;
constexpr int MaxFixationMs = 1000;
constexpr double MaskMs = 100;

bool hasEdgeTarget(FlashSubtest subtest);

// What a trial shows: drawn beforehand, so that the frame loop only looks it up.
struct FlashTrialPlan
{
    FlashSubtest subtest = FlashSubtest::Centre;
    bool practice = false;
    int frames = 1;
    int fixationMs = MinFixationMs;
    // 0 or 1: which of the two centre shapes.
    int centreItem = 0;
    // 0 to 7, or -1 without an edge target.
    int direction = -1;
    // Seeds the mask's pattern.
    unsigned maskSeed = 0;
};

// What a frame shows.
enum class FlashFrame
{
    Fixation,
    Stimulus,
    Mask,
    // The question: the trial's frames are over.
    Question
};

// The frames of one trial, told each presentation moment. Timed, the stimulus is exactly
// plan frames of the screen and the mask the frames nearest MaskMs; the exposure is
// measured from the stimulus's first presentation to the mask's first. Untimed (a screen
// whose frames cannot be trusted), the program's clock decides when the stimulus and the
// mask end, and the moments are that clock's.
class FlashTrialClock
{
public:
    FlashTrialClock(const FlashTrialPlan &plan, double frameMs, bool timed);

    // The frame drawn last was presented at ms (the first call: the trial starts);
    // returns what the next frame shows.
    FlashFrame presented(double ms);

    bool finished() const { return m_shows == FlashFrame::Question; }
    // From the stimulus's first presentation to the mask's first; 0 until then.
    double measuredMs() const { return m_measuredMs; }
    double requestedMs() const { return m_frames * m_frameMs; }
    // Timed, whether the exposure came out another whole number of frames than asked
    // for (a frame dropped or doubled): such a trial is repeated, not counted.
    bool offByAFrame() const;

private:
    int m_frames;
    double m_frameMs;
    double m_fixationMs;
    int m_maskFrames;
    bool m_timed;
    FlashFrame m_shows = FlashFrame::Fixation;
    bool m_started = false;
    double m_fixationStart = 0;
    std::optional<double> m_stimulusStart;
    double m_maskStart = 0;
    bool m_maskStarted = false;
    int m_drawn = 0;
    double m_measuredMs = 0;
};

} // namespace zorkan
