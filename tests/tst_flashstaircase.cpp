// SPDX-License-Identifier: MIT
// The flash probe's staircase: its steps in whole frames, its reversals, when it stops,
// its threshold, and giving up at the ceiling.
#include "flash/flashfigures.h"
#include "flash/flashstaircase.h"
#include "testregistry.h"

#include <QTest>

using zorkan::FlashStaircase;

// The tests feed a FlashStaircase strings of answers, R for right and W for wrong, and compare its
// frames, reversals, ceiling hits and threshold with values worked out by hand. Most use 50 ms
// frames, where the ceiling is a round 10 frames and each step is easy to follow.
class FlashStaircaseTest : public QObject
{
    Q_OBJECT

private slots:
    void ceilingIsTheWholeFramesOf500Ms_data()
    {
        QTest::addColumn<double>("frameMs");
        QTest::addColumn<int>("frames");
        QTest::newRow("60 Hz") << 1000 / 60.0 << 30;
        // 30 frames of 16.667 ms make 500.01 ms, a hair over the ceiling. The count must allow for
        // such rounding, or this screen would get 29 frames.
        QTest::newRow("60 Hz kept to the microsecond") << 16.667 << 30;
        // Here 30 frames make 500.7 ms, more than rounding explains, so the count drops to 29.
        QTest::newRow("59.9 Hz: 30 frames would pass 500 ms") << 16.69 << 29;
        QTest::newRow("144 Hz") << 6.944 << 72;
        QTest::newRow("50 ms") << 50.0 << 10;
        // No whole frame fits into 500 ms, but a trial has to show something, so the count never
        // falls below 1.
        QTest::newRow("longer than the ceiling") << 600.0 << 1;
    }
    void ceilingIsTheWholeFramesOf500Ms()
    {
        QFETCH(double, frameMs);
        QFETCH(int, frames);
        QCOMPARE(zorkan::flashCeilingFrames(frameMs), frames);
        // A new staircase starts at its ceiling, the longest showing.
        QCOMPARE(FlashStaircase(frameMs).frames(), frames);
    }

    // Answers worked through by hand at 50 ms frames (the ceiling 10 frames), each trial
    // measured at its frames exactly.
    void answersMakeTheirStaircase_data()
    {
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<int>("framesAfter");
        QTest::addColumn<int>("reversals");
        QTest::addColumn<int>("ceilingHits");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<double>("thresholdFrames");

        // Three right shorten by 3 frames; fewer change nothing.
        QTest::newRow("two right") << QByteArray("RR") << 10 << 0 << 0 << false << false << 10.0;
        // With no reversal yet, the threshold expected is the 10 frames the three answers were
        // given at, not the 7 that would come next.
        QTest::newRow("three right") << QByteArray("RRR") << 7 << 0 << 0 << false << false << 10.0;
        QTest::newRow("a wrong resets the run")
            << QByteArray("RRWRR") << 10 << 0 << 1 << false << false << 10.0;
        // The first reversal's step is already one frame.
        QTest::newRow("first reversal")
            << QByteArray("RRRW") << 8 << 1 << 0 << false << false << 7.0;
        // The frames go 10, 7, 4, 1, and the last three right answers have nothing left to
        // shorten. Being held at the floor is not a reversal.
        QTest::newRow("down to the floor and held")
            << QByteArray("RRRRRRRRRRRR") << 1 << 0 << 0 << false << false << 1.0;
        // The reversals fall at 1, 2, 1, 3, 1, 2, 1 and 2 frames. The first two are dropped, and
        // the other six add up to 10.
        QTest::newRow("eight reversals") << QByteArray("RRRRRRRRRRRRWRRRWWRRRRRRWRRRWRRR") << 1 << 8
                                         << 0 << true << false << 10.0 / 6;
        QTest::newRow("three wrong at the start")
            << QByteArray("WWW") << 10 << 0 << 3 << true << true << 0.0;
        // After 7 frames the wrong answers lead to 8, 9 and 10 and then stay at 10. The one that
        // arrives at the ceiling counts as a hit like the two given there, which makes three.
        QTest::newRow("back up to the ceiling three times")
            << QByteArray("RRRWWWWW") << 10 << 1 << 3 << true << true << 0.0;
        // Three right answers would bring 10 down to 7 if the stopped staircase still listened.
        QTest::newRow("answers after the stop change nothing")
            << QByteArray("WWWRRR") << 10 << 0 << 3 << true << true << 0.0;
        // Without a reversal the staircase would go on for ever at the floor, so the 60th trial
        // ends it. That is not a failure: it still has a threshold, 1 frame.
        QTest::newRow("60 trials at the floor")
            << QByteArray(60, 'R') << 1 << 0 << 0 << true << false << 1.0;
    }
    void answersMakeTheirStaircase()
    {
        QFETCH(QByteArray, answers);
        QFETCH(int, framesAfter);
        QFETCH(int, reversals);
        QFETCH(int, ceilingHits);
        QFETCH(bool, done);
        QFETCH(bool, failed);
        QFETCH(double, thresholdFrames);

        FlashStaircase staircase(50);
        // The frames are read before the answer is taken, so the measured time belongs to the
        // trial just shown and not to the next.
        for (const char answer : answers)
            staircase.answer(answer == 'R', staircase.frames() * 50.0);
        QCOMPARE(staircase.frames(), framesAfter);
        QCOMPARE(staircase.reversals(), reversals);
        QCOMPARE(staircase.ceilingHits(), ceilingHits);
        QCOMPARE(staircase.done(), done);
        QCOMPARE(staircase.failed(), failed);
        const auto threshold = staircase.threshold();
        // A failed staircase has no threshold at all, so the 0.0 in those rows is never compared.
        QCOMPARE(threshold.has_value(), !failed);
        if (threshold) {
            QVERIFY(qAbs(threshold->frames - thresholdFrames) < 1e-9);
            QVERIFY(qAbs(threshold->ms - thresholdFrames * 50) < 1e-9);
            // The threshold tells how many reversals it rests on: 6 for the row with eight, and 0
            // or 1 for the rows that have not got further.
            QCOMPARE(threshold->reversals, std::min(reversals, zorkan::FlashThresholdReversals));
        }
    }

    // The threshold is in milliseconds as measured, not as asked for.
    void thresholdIsTheMeasuredMeanOfTheLastSixReversals()
    {
        FlashStaircase staircase(50);
        int trial = 0;
        // The counter starts from 0, so the first trial gets the 1 ms and the second the 3 ms.
        for (const char answer : QByteArray("RRRRRRRRRRRRWRRRWWRRRRRRWRRRWRRR"))
            staircase.answer(answer == 'R', staircase.frames() * 50.0 + (trial++ % 2 ? 3 : 1));
        // The last six reversals fall on trials 17, 21, 25, 28, 29 and 32 (from 1), at 1, 3,
        // 1, 2, 1 and 2 frames; the odd trials measured 1 ms long, the even ones 3 ms.
        const auto threshold = staircase.threshold();
        QVERIFY(threshold);
        // The sum is 510, so 85 ms, where the frames asked for would give 83.3.
        QCOMPARE(threshold->ms, (10 * 50 + 1 + 1 + 1 + 3 + 1 + 3) / 6.0);
    }

    void failedThresholdReadsNotManaged()
    {
        QCOMPARE(zorkan::flashThresholdText(std::nullopt, 16.667),
                 QStringLiteral("не удалось: 500 мс и больше"));
        // The nearest double to 83.35 lies just below it, which is why one decimal gives 83.3 and
        // not 83.4.
        QCOMPARE(zorkan::flashThresholdText(zorkan::FlashThreshold{83.35, 5.0, 6}, 16.667),
                 QStringLiteral("83.3 мс (5.0 кадра по 16.7 мс)"));
    }
};

ZORKAN_TEST_CLASS(tst_flashstaircase, FlashStaircaseTest)
#include "tst_flashstaircase.moc"
