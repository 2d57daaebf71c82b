// SPDX-License-Identifier: MIT
// The screen's timing check over simulated frames, and one trial's frames: the cross,
// the stimulus in whole frames, the mask, and the exposure measured.
#include "flash/flashtrial.h"
#include "flash/frametiming.h"
#include "probesupport.h"
#include "testregistry.h"

#include <QLocale>
#include <QTest>

using zorkan::FlashFrame;
using zorkan::SimulatedFrames;

namespace {

// The frames a trial of plan shows over presentations every frameMs (dropEvery: one in
// so many late by a frame), until its question; and the clock.
std::pair<QList<FlashFrame>, zorkan::FlashTrialClock>
runTrial(const zorkan::FlashTrialPlan &plan, double frameMs, int dropEvery, bool timed = true)
{
    zorkan::FlashTrialClock clock(plan, frameMs, timed);
    SimulatedFrames frames(frameMs, 0, dropEvery);
    QList<FlashFrame> shown;
    double ms = 0;
    for (int i = 0; i < 1000 && !clock.finished(); ++i) {
        shown.append(clock.presented(ms));
        ms = frames.next();
    }
    return {shown, clock};
}

} // namespace

class FrameTimingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void checkJudgesTheScreen_data()
    {
        QTest::addColumn<double>("intervalMs");
        QTest::addColumn<double>("jitterMs");
        QTest::addColumn<int>("dropEvery");
        QTest::addColumn<double>("refreshRate");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("text");

        const QString cannot = QStringLiteral(": короткие показы на этом экране не измерить");
        QTest::newRow("steady 60 Hz") << 1000 / 60.0 << 0.0 << 0 << 60.0 << true
                                      << "кадры идут каждые 16.7 мс (экран: 60 Гц), 100 % из "
                                         "них — ровно";
        QTest::newRow("60 Hz within 0.3 ms") << 1000 / 60.0 << 0.3 << 0 << 60.0 << true << "";
        QTest::newRow("60 Hz within 9 %") << 1000 / 60.0 << 1.5 << 0 << 60.0 << true << "";
        QTest::newRow("144 Hz within 0.2 ms") << 1000 / 144.0 << 0.2 << 0 << 144.0 << true << "";
        QTest::newRow("steady 144 Hz") << 1000 / 144.0 << 0.0 << 0 << 144.0 << true
                                       << "кадры идут каждые 6.9 мс (экран: 144 Гц), 100 % из "
                                          "них — ровно";
        // Xvfb: no pacing at all.
        QTest::newRow("unpaced 5.6 ms") << 5.6 << 0.2 << 0 << 60.0 << false
                                        << "кадры идут каждые 5.6 мс вместо 16.7 мс" + cannot;
        QTest::newRow("unpaced 5.6 ± 0.2 ms") << 5.6 << 0.2 << 0 << 60.0 << false << "";
        // weston's headless backend: its median lands wherever the jitter puts it, so only
        // the end of the text is worked out beforehand.
        QTest::newRow("jittery 25.7 ± 3 ms")
            << 25.7 << 3.0 << 0 << 60.0 << false << "…мс вместо 16.7 мс" + cannot;
        // Every tenth frame dropped: the median is right, but 10 % of intervals are not.
        QTest::newRow("60 Hz dropping one in 10")
            << 1000 / 60.0 << 0.0 << 10 << 60.0 << false
            << "кадры идут каждые 16.7 мс, но ровно только 90 % из них" + cannot;
        QTest::newRow("60 Hz dropping one in 25") << 1000 / 60.0 << 0.0 << 25 << 60.0 << true << "";
        QTest::newRow("no refresh rate reported")
            << 1000 / 60.0 << 0.0 << 0 << 0.0 << false
            << "кадры идут каждые 16.7 мс, а частоту обновления экран не сообщает" + cannot;
    }
    void checkJudgesTheScreen()
    {
        QFETCH(double, intervalMs);
        QFETCH(double, jitterMs);
        QFETCH(int, dropEvery);
        QFETCH(double, refreshRate);
        QFETCH(bool, passes);
        QFETCH(QString, text);

        SimulatedFrames frames(intervalMs, jitterMs, dropEvery, 7);
        const int count = int(zorkan::FrameCheckMs / intervalMs);
        const zorkan::FrameTimingCheck check =
            zorkan::checkFrameTiming(frames.take(count), refreshRate);
        QCOMPARE(check.passes, passes);
        QCOMPARE(check.intervals, count - 1);
        QVERIFY2(qAbs(check.medianMs - intervalMs) < jitterMs / 2 + 0.01,
                 qPrintable(QString::number(check.medianMs)));
        const QString said = zorkan::frameTimingText(check);
        if (text.startsWith(QChar(u'…')))
            QVERIFY2(said.endsWith(text.mid(1)), qPrintable(said));
        else if (!text.isEmpty())
            QCOMPARE(said, text);
    }

    // The jittery screen's intervals spread too: fewer than 95 % within 10 % of the median.
    void jitteryFramesAreIrregularToo()
    {
        SimulatedFrames frames(25.7, 3.0, 0, 7);
        const auto check = zorkan::checkFrameTiming(frames.take(80), 1000 / 25.7);
        QVERIFY(!check.passes);
        QVERIFY2(check.regularShare < 0.95 && check.regularShare > 0.7,
                 qPrintable(QString::number(check.regularShare)));
    }

    void tooFewFramesTellNothing_data()
    {
        QTest::addColumn<std::vector<double>>("presented");
        QTest::addColumn<QString>("said");
        QTest::newRow("three") << std::vector<double>{0, 16.7, 33.4} << "3 кадра";
        QTest::newRow("two") << std::vector<double>{0, 16.7} << "2 кадра";
        QTest::newRow("one") << std::vector<double>{0} << "1 кадр";
        QTest::newRow("none") << std::vector<double>{} << "0 кадров";
    }
    void tooFewFramesTellNothing()
    {
        QFETCH(std::vector<double>, presented);
        QFETCH(QString, said);
        const auto check = zorkan::checkFrameTiming(presented, 60);
        QVERIFY(!check.passes);
        QCOMPARE(zorkan::frameTimingText(check),
                 QStringLiteral("за 2 с пришло только %1: короткие показы на этом экране "
                                "не измерить")
                     .arg(said));
    }

    // An interval 10 % off the median is still a regular one: 10, 10, 10 and 11 ms.
    void intervalAtTheToleranceIsRegular()
    {
        const auto check = zorkan::checkFrameTiming({0, 10, 20, 30, 41}, 100);
        QCOMPARE(check.medianMs, 10.0);
        QCOMPARE(check.regularShare, 1.0);
    }

    // At 10 ms frames from 0: the cross presented from 10 to 500, the stimulus at 510, 520
    // and 530, the mask from 540 for 10 frames.
    void trialShowsWholeFrames()
    {
        zorkan::FlashTrialPlan plan;
        plan.frames = 3;
        plan.fixationMs = 500;
        const auto [shown, clock] = runTrial(plan, 10, 0);
        QList<FlashFrame> expected(50, FlashFrame::Fixation);
        expected.append(QList<FlashFrame>(3, FlashFrame::Stimulus));
        expected.append(QList<FlashFrame>(10, FlashFrame::Mask));
        expected.append(FlashFrame::Question);
        QCOMPARE(shown, expected);
        QVERIFY(clock.finished());
        QCOMPARE(clock.measuredMs(), 30.0);
        QVERIFY(!clock.offByAFrame());
    }

    // A frame dropped during the stimulus shows it a frame longer: the trial is repeated.
    void trialAFrameOffIsRepeated_data()
    {
        QTest::addColumn<int>("dropEvery");
        QTest::addColumn<double>("measuredMs");
        QTest::addColumn<bool>("offByAFrame");
        QTest::newRow("no drop") << 0 << 30.0 << false;
        // The 52nd interval (from 510 to 530) is dropped.
        QTest::newRow("dropped in the stimulus") << 52 << 40.0 << true;
        // Dropped in the cross: only the cross is longer.
        QTest::newRow("dropped in the cross") << 20 << 30.0 << false;
    }
    void trialAFrameOffIsRepeated()
    {
        QFETCH(int, dropEvery);
        QFETCH(double, measuredMs);
        QFETCH(bool, offByAFrame);
        zorkan::FlashTrialPlan plan;
        plan.frames = 3;
        plan.fixationMs = 500;
        const auto [shown, clock] = runTrial(plan, 10, dropEvery);
        QCOMPARE(clock.measuredMs(), measuredMs);
        QCOMPARE(clock.offByAFrame(), offByAFrame);
    }

    // Untimed, the program's clock ends the stimulus: at 4 ms frames 30 ms take 8 frames
    // (the first frame at or past 30 ms less half a frame ends it), never "a frame off".
    void untimedTrialFollowsTheClock()
    {
        zorkan::FlashTrialPlan plan;
        plan.frames = 3;
        plan.fixationMs = 500;
        zorkan::FlashTrialClock clock(plan, 10, false);
        SimulatedFrames frames(4);
        double ms = 0;
        int stimulus = 0;
        for (int i = 0; i < 1000 && !clock.finished(); ++i) {
            if (clock.presented(ms) == FlashFrame::Stimulus)
                ++stimulus;
            ms = frames.next();
        }
        QVERIFY(clock.finished());
        QCOMPARE(stimulus, 8);
        QCOMPARE(clock.measuredMs(), 32.0);
        QVERIFY(!clock.offByAFrame());
    }
};

ZORKAN_TEST_CLASS(tst_frametiming, FrameTimingTest)
#include "tst_frametiming.moc"
