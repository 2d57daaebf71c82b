// SPDX-License-Identifier: MIT
// The screen's timing: whether its frames come regularly enough to time brief exposures
// in whole frames, what drives the frames, and the frames a simulated screen presents.
#pragma once

#include <QString>

#include <functional>
#include <random>
#include <vector>

namespace zorkan {

// How long the check draws frames before a run.
constexpr int FrameCheckMs = 2000;
// Intervals within this share of their median count as regular...
constexpr double FrameTolerance = 0.10;
// ... and this share of them must be; the median must lie within FrameTolerance of the
// screen's own refresh interval.
constexpr double FrameRegularShare = 0.95;
// Fewer intervals than this tell nothing.
constexpr int MinFrameIntervals = 20;

// What the check measured over the presentation moments of the frames it drew.
struct FrameTimingCheck
{
    // 1000 / the screen's refresh rate; 0 when the screen reports none.
    double expectedMs = 0;
    double medianMs = 0;
    // The share of intervals within FrameTolerance of their median, 0 to 1.
    double regularShare = 0;
    int intervals = 0;
    // The frames presented: one more than the intervals, where there were any.
    int frames = 0;
    bool passes = false;
};

// The check over presentation moments in milliseconds, oldest first, on a screen that
// reports refreshRate Hz.
FrameTimingCheck checkFrameTiming(const std::vector<double> &presentedMs, double refreshRate);

// What the check found, for the page that passes or refuses a run:
// "кадры идут каждые 5,6 мс вместо 16,7 мс: короткие показы на этом экране не измерить".
QString frameTimingText(const FrameTimingCheck &check);
// "16,7" milliseconds with one decimal.
QString millisecondsText(double ms);

// What paces the frames: the window asks for a frame, and the source answers with the
// moment, in milliseconds on its own steady clock, at which the frame drawn last was
// presented. The frame loop keeps no state of its own beyond it, so that tests drive it
// with a simulated screen.
class FrameSource
{
public:
    using Presented = std::function<void(double presentedMs)>;

    virtual ~FrameSource() = default;
    void setPresented(Presented presented) { m_presented = std::move(presented); }
    // Asks for one more frame; presented is called once it is on the screen.
    virtual void requestFrame() = 0;
    // Whether the moments are presentations paced by the screen, or only the program's
    // clock (no pacing to be had).
    virtual bool paced() const = 0;

protected:
    void presented(double ms) const
    {
        if (m_presented)
            m_presented(ms);
    }

private:
    Presented m_presented;
};

// A screen that presents a frame every intervalMs, each interval off by up to jitterMs
// either way, and drops one frame in every dropEvery (that interval is twice as long; 0
// drops none). Seeded, so a test sees the same frames every time.
class SimulatedFrames
{
public:
    SimulatedFrames(double intervalMs, double jitterMs = 0, int dropEvery = 0, unsigned seed = 1);
    // The moment of the next presentation.
    double next();
    // The next count moments.
    std::vector<double> take(int count);
    double intervalMs() const { return m_interval; }

private:
    double m_interval;
    double m_jitter;
    int m_dropEvery;
    int m_count = 0;
    double m_now = 0;
    std::minstd_rand m_engine;
};

// A frame source over simulated frames: a frame asked for is presented when deliver()
// is called, so that a test or an event loop decides when the screen's next frame comes.
class SimulatedFrameSource final : public FrameSource
{
public:
    explicit SimulatedFrameSource(SimulatedFrames frames) : m_frames(std::move(frames)) {}
    void requestFrame() override { m_pending = true; }
    bool paced() const override { return true; }
    bool pending() const { return m_pending; }
    // Presents the frame asked for, if any; returns whether there was one.
    bool deliver();
    double intervalMs() const { return m_frames.intervalMs(); }

private:
    SimulatedFrames m_frames;
    bool m_pending = false;
};

} // namespace zorkan
