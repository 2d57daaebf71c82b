// SPDX-License-Identifier: MIT
#include "frametiming.h"

#include "game/numbertext.h"
#include "history/median.h"
#include "history/statisticstext.h"

#include <cmath>

namespace zorkan {

// Judges from presentation moments whether a screen's frames come regularly at its reported rate,
// puts the verdict into words, and simulates a screen's frames. checkFrameTiming() fills the
// figures and the verdict that frameTimingText() then explains, naming the first condition that
// failed. SimulatedFrames keeps a running clock that next() advances; take() and
// SimulatedFrameSource::deliver() both go through it.
FrameTimingCheck checkFrameTiming(const std::vector<double> &presentedMs, double refreshRate)
{
    FrameTimingCheck check;
    check.expectedMs = refreshRate > 0 ? 1000 / refreshRate : 0;
    check.frames = int(presentedMs.size());
    // Fewer than two moments make no interval, so there is no median to take and the share below
    // would divide by zero; passes stays false.
    if (presentedMs.size() < 2)
        return check;
    std::vector<double> intervals;
    intervals.reserve(presentedMs.size() - 1);
    for (size_t i = 1; i < presentedMs.size(); ++i)
        intervals.push_back(presentedMs[i] - presentedMs[i - 1]);
    check.intervals = int(intervals.size());
    // The median reorders the intervals; the count of regular ones does not mind.
    check.medianMs = medianOf(intervals);
    int regular = 0;
    for (const double interval : intervals) {
        // Around a median of 20 ms, intervals from 18 to 22 ms count as regular.
        if (std::abs(interval - check.medianMs) <= FrameTolerance * check.medianMs)
            ++regular;
    }
    check.regularShare = double(regular) / check.intervals;
    // At the minimum of 20 intervals, which takes 21 frames, 19 must be regular: 19 / 20 = 0.95.
    check.passes = check.intervals >= MinFrameIntervals && check.expectedMs > 0 &&
                   check.medianMs > 0 && check.regularShare >= FrameRegularShare &&
                   std::abs(check.medianMs - check.expectedMs) <= FrameTolerance * check.expectedMs;
    return check;
}

QString millisecondsText(double ms)
{
    return decimalText(ms, 'f', 1);
}

QString frameTimingText(const FrameTimingCheck &check)
{
    static const QString cannot = QStringLiteral(": короткие показы на этом экране не измерить");
    if (check.intervals < MinFrameIntervals)
        return QStringLiteral("за %1 с пришло только %2 %3")
                   .arg(FrameCheckMs / 1000)
                   .arg(check.frames)
                   .arg(russianPlural(check.frames, QStringLiteral("кадр"), QStringLiteral("кадра"),
                                      QStringLiteral("кадров"))) +
               cannot;
    if (check.expectedMs <= 0)
        return QStringLiteral("кадры идут каждые %1 мс, а частоту обновления экран не сообщает")
                   .arg(millisecondsText(check.medianMs)) +
               cannot;
    // Rounded down, so that a share of 0.949, which fails, reads as 94 % and not as the 95 % that
    // would pass.
    const int percent = int(std::floor(check.regularShare * 100));
    if (check.passes)
        return QStringLiteral("кадры идут каждые %1 мс (экран: %2 Гц), %3 % из них — ровно")
            .arg(millisecondsText(check.medianMs), decimalText(1000 / check.expectedMs, 'f', 0))
            .arg(percent);
    // With enough intervals and a known rate, a failed check has either a median off the expected
    // interval, told here, or too few regular intervals, told last.
    if (std::abs(check.medianMs - check.expectedMs) > FrameTolerance * check.expectedMs)
        return QStringLiteral("кадры идут каждые %1 мс вместо %2 мс")
                   .arg(millisecondsText(check.medianMs), millisecondsText(check.expectedMs)) +
               cannot;
    return QStringLiteral("кадры идут каждые %1 мс, но ровно только %2 % из них")
               .arg(millisecondsText(check.medianMs))
               .arg(percent) +
           cannot;
}

SimulatedFrames::SimulatedFrames(double intervalMs, double jitterMs, int dropEvery, unsigned seed)
    : m_interval(intervalMs), m_jitter(jitterMs), m_dropEvery(dropEvery), m_engine(seed)
{}

double SimulatedFrames::next()
{
    ++m_count;
    double interval = m_interval;
    if (m_jitter > 0) {
        // Uniform in [-jitter, +jitter].
        const double unit =
            double(m_engine() - m_engine.min()) / double(m_engine.max() - m_engine.min());
        interval += (unit * 2 - 1) * m_jitter;
    }
    // The count starts at 1, so with 10 ms frames, no jitter and every fourth dropped the moments
    // are 10, 20, 30, 50.
    if (m_dropEvery > 0 && m_count % m_dropEvery == 0)
        interval += m_interval;
    m_now += interval;
    return m_now;
}

std::vector<double> SimulatedFrames::take(int count)
{
    // Continues from the current moment, so a second call does not start again at zero. A negative
    // count would turn into a huge reservation.
    std::vector<double> moments;
    moments.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        moments.push_back(next());
    return moments;
}

bool SimulatedFrameSource::deliver()
{
    if (!m_pending)
        return false;
    // Cleared before the callback runs, because the callback may ask for the next frame at once;
    // clearing it afterwards would lose that request.
    m_pending = false;
    presented(m_frames.next());
    return true;
}

} // namespace zorkan
