// SPDX-License-Identifier: MIT
// Flash probes built by hand from answer strings, for the tests of their figures and file.
#pragma once

#include "flash/flashprobe.h"

#include <QByteArray>

namespace zorkan::testing {

// A subtest's trials from answers, one letter a trial: R right, W wrong, and r a trial
// repeated (its exposure a frame off). Each trial is shown at the frames its staircase
// asks for and measured at those frames plus extraMs; with a target, it is in
// direction, and a wrong answer misses the direction but finds the centre.
inline std::vector<FlashTrialRecord> flashTrials(FlashSubtest subtest, double frameMs,
                                                 const QByteArray &answers, double extraMs = 0,
                                                 int direction = 2)
{
    std::vector<FlashTrialRecord> trials;
    FlashStaircase staircase(frameMs);
    const bool edge = hasEdgeTarget(subtest);
    for (const char answer : answers) {
        FlashTrialRecord trial;
        trial.frames = staircase.frames();
        trial.msTenths = qRound((trial.frames * frameMs + extraMs) * 10);
        trial.direction = edge ? direction : -1;
        trial.centreRight = edge || answer != 'W';
        trial.directionRight = edge && answer != 'W';
        trial.repeated = answer == 'r';
        trials.push_back(trial);
        if (!trial.repeated)
            staircase.answer(answer == 'R', trial.ms());
    }
    return trials;
}

// Three wrong answers at the ceiling: a staircase that gives up at once.
inline const QByteArray GivesUp = "WWW";
// From 10 frames (50 ms each) down to 1 and 8 reversals at 1, 2, 1, 3, 1, 2, 1, 2 frames:
// the last six make 10 / 6 frames.
inline const QByteArray EightReversals = "RRRRRRRRRRRRWRRRWWRRRRRRWRRRWRRR";

// A probe of 50 ms frames whose subtests answer as given.
inline FlashProbe flashProbe(const QString &name, const QByteArray &centre, const QByteArray &edge,
                             const QByteArray &distractors, qint64 finishedUtc = 0,
                             double extraMs = 0)
{
    FlashProbe probe;
    probe.finishedUtc = finishedUtc;
    probe.utcOffsetSeconds = 3 * 3600;
    probe.name = name;
    probe.frameMicroseconds = 50'000;
    probe.medianMicroseconds = 50'010;
    probe.regularPermille = 995;
    probe.refreshCentihertz = 2000;
    probe.subtests[0] = flashTrials(FlashSubtest::Centre, 50, centre, extraMs);
    probe.subtests[1] = flashTrials(FlashSubtest::CentreAndEdge, 50, edge, extraMs);
    probe.subtests[2] = flashTrials(FlashSubtest::Distractors, 50, distractors, extraMs);
    return probe;
}

} // namespace zorkan::testing
