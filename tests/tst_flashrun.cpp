// SPDX-License-Identifier: MIT
// A run of the flash probe trial by trial: practice first, the staircases, repeated
// trials; the figures worked out from the trials; and the person's usual level.
#include "flash/flashfigures.h"
#include "flash/flashprobe.h"
#include "flash/flashreport.h"
#include "flashsupport.h"
#include "testregistry.h"

#include <QLocale>
#include <QTest>

using zorkan::FlashProbe;
using zorkan::FlashRun;
using zorkan::testing::EightReversals;
using zorkan::testing::flashProbe;
using zorkan::testing::GivesUp;

namespace {

// Answers the run's current trial right when it shows at least seeFrames frames.
bool answerSeeing(FlashRun &run, int seeFrames, double measuredMs, bool offByAFrame = false)
{
    // The helper reads the plan before it answers, since the answer moves the run on to its next
    // trial. With 50 ms frames no trial is longer than 10 frames, so a seeFrames of 1 answers
    // right throughout, while 11 or 99 answers wrong throughout.
    const zorkan::FlashTrialPlan &plan = run.plan();
    const bool sees = plan.frames >= seeFrames;
    // A miss gets both parts wrong: the other of the two centre items, 0 or 1, and the next
    // direction round the eight, so that 7 wraps to 0.
    return run.answer(sees ? plan.centreItem : 1 - plan.centreItem,
                      sees ? plan.direction : (plan.direction + 1) % 8, measuredMs, offByAFrame);
}

} // namespace

// The tests come in two kinds. The first drive a FlashRun answer by answer and watch its plan,
// staircases and kept trials. The later ones build finished probes from strings of answers (R
// right, W wrong, r a repeated trial) and check the figures, the usual level and the report drawn
// from them, with expected values worked out by hand.
class FlashRunTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. The C locale keeps the decimal point in texts
    // such as "83.3 мс", whatever the machine's own settings.
    void init() { QLocale::setDefault(QLocale::c()); }

    void runPlaysPracticeThenTheStaircaseOfEachSubtest()
    {
        FlashRun run(50, true, 11);
        QVERIFY(run.atSubtestStart());
        for (int s = 0; s < zorkan::FlashSubtests; ++s) {
            QCOMPARE(run.subtestIndex(), s);
            run.startSubtest();
            // Practice is shown at the ceiling, 500 / 50 = 10 frames, so asking for 11 makes each
            // answer here wrong. Had these answers counted, three of them would already have ended
            // the subtest.
            for (int p = 0; p < zorkan::FlashPracticeTrials; ++p) {
                QVERIFY(run.plan().practice);
                QCOMPARE(run.plan().frames, 10);
                // A wrong practice answer moves nothing.
                answerSeeing(run, 11, 500);
            }
            // Practice leaves neither a kept trial nor a staircase step, so the subtest's own
            // trials begin from nothing.
            QVERIFY(run.trials(s).empty());
            QCOMPARE(run.staircase(s).trials(), 0);
            // The guard stops the loop after 1000 answers, so that a subtest which never ends
            // cannot hang the test.
            int guard = 0;
            while (run.subtestIndex() == s && guard++ < 1000) {
                const zorkan::FlashTrialPlan &plan = run.plan();
                QVERIFY(!plan.practice);
                QCOMPARE(plan.frames, run.staircase(s).frames());
                QVERIFY(plan.fixationMs >= 500 && plan.fixationMs <= 1000);
                // The first subtest has no edge target, and its plan says so with a negative
                // direction; the later ones give 0 to 7.
                QCOMPARE(plan.direction >= 0, s > 0);
                QVERIFY(plan.direction < 8);
                answerSeeing(run, 3, plan.frames * 50.0);
            }
            QVERIFY(run.staircase(s).done());
            QVERIFY(!run.staircase(s).failed());
        }
        QVERIFY(run.done());

        FlashProbe probe;
        probe.name = QStringLiteral("Анна");
        run.fill(probe);
        QVERIFY(zorkan::isWholeFlashProbe(probe));
        // Right from 3 frames up: the staircase turns between 2 and 3 frames.
        for (int s = 0; s < zorkan::FlashSubtests; ++s) {
            // The frames go 10, 7, 4, 1, then up to 3, and from there turn in alternation at 3 and
            // 2. The last six of the eight reversals average 2.5 frames, or 125 ms, which lies
            // inside the limits.
            const auto ms = zorkan::flashThresholdMs(probe, s);
            QVERIFY(ms);
            QVERIFY2(*ms > 100 && *ms < 150, qPrintable(QString::number(*ms)));
        }
    }

    // A trial a frame off is kept, marked, and shown again at the same frames.
    void trialAFrameOffIsRepeatedNotCounted()
    {
        FlashRun run(50, true, 3);
        for (int p = 0; p < zorkan::FlashPracticeTrials; ++p)
            answerSeeing(run, 1, 500);
        // Two right answers at 10 frames leave the staircase one short of the three that shorten
        // it, so the next answer shows whether it was counted.
        answerSeeing(run, 1, 500);
        answerSeeing(run, 1, 500);
        // This answer is right too, but the trial was measured at 550 ms instead of 500, one frame
        // too long. Counted, it would have made the third right answer and brought the frames down
        // to 7.
        answerSeeing(run, 1, 550, true);
        QCOMPARE(run.staircase(0).trials(), 2);
        QCOMPARE(run.plan().frames, 10);
        // The staircase has counted 2 trials while the run keeps 3: the marked trial stays in the
        // record, with its 550 ms held as 5500 tenths.
        QCOMPARE(run.trials(0).size(), size_t(3));
        QVERIFY(run.trials(0).back().repeated);
        QCOMPARE(run.trials(0).back().msTenths, 5500);
        // The two right answers from before the repeat still stand, so one more completes the
        // three and the frames drop from 10 to 7.
        answerSeeing(run, 1, 500);
        QCOMPARE(run.plan().frames, 7);
    }

    void givingUpEndsTheSubtest()
    {
        FlashRun run(50, true, 5);
        for (int p = 0; p < zorkan::FlashPracticeTrials; ++p)
            answerSeeing(run, 99, 500);
        // Each miss falls at the ceiling of 10 frames, and the third one there fails the
        // staircase. The run then moves to the start of the next subtest by itself instead of
        // ending.
        for (int t = 0; t < 3; ++t)
            answerSeeing(run, 99, 500);
        QCOMPARE(run.subtestIndex(), 1);
        QVERIFY(run.atSubtestStart());
        QVERIFY(run.staircase(0).failed());
    }

    void figuresComeFromTheTrials()
    {
        // The centre subtest converges, the edge one with a trial repeated, the last gives up.
        QByteArray edge = EightReversals;
        // The repeated trial goes in among the first right answers. If it were counted, the edge
        // subtest would show 33 trials instead of 32.
        edge.insert(5, 'r');
        const FlashProbe probe = flashProbe("Анна", EightReversals, edge, GivesUp, 0, 0.4);
        QVERIFY(zorkan::isWholeFlashProbe(probe));
        const zorkan::FlashFigures figures = zorkan::flashFigures(probe);
        const auto &centre = figures.subtests[0];
        QVERIFY(centre.threshold);
        // The last six reversals lie at 1, 3, 1, 2, 1 and 2 frames, 10 in all. At 50 ms a frame
        // that is 83.3 ms, and the 0.4 ms added to each measured time carries through to the mean.
        QCOMPARE(centre.threshold->frames, 10 / 6.0);
        QVERIFY(qAbs(centre.threshold->ms - (500 / 6.0 + 0.4)) < 1e-9);
        QCOMPARE(centre.counted, 32);
        QCOMPARE(figures.subtests[1].counted, 32);
        QCOMPARE(figures.subtests[1].repeated, 1);
        QVERIFY(!figures.subtests[2].threshold);
        QCOMPARE(zorkan::flashThresholdText(figures.subtests[2].threshold, 50),
                 QStringLiteral("не удалось: 500 мс и больше"));
        // Direction 2 shown in every edge trial: 32 + 3 counted, 5 of them wrong (the
        // edge subtest's W) and 3 (the last's).
        QCOMPARE(figures.shownByDirection[2], 35);
        QCOMPARE(figures.rightByDirection[2], 35 - 5 - 3);
        QCOMPARE(figures.shownByDirection[0], 0);
        QCOMPARE(figures.repeated, 1);
        // One repeat among 68 trials shown (32 + 32 + 3 counted and the repeat) is far below a
        // quarter.
        QVERIFY(!figures.manyRepeated);
    }

    void manyRepeatedIsSaid_data()
    {
        QTest::addColumn<QByteArray>("centre");
        QTest::addColumn<bool>("many");
        QTest::newRow("a quarter") << QByteArray("rrrWWW") << false;
        QTest::newRow("more than a quarter") << QByteArray("rrrrWWW") << true;
    }
    void manyRepeatedIsSaid()
    {
        QFETCH(QByteArray, centre);
        QFETCH(bool, many);
        // 3 + 3 + 3 counted and the centre's repeats: 3 of 12 is a quarter, 4 of 13 more.
        const FlashProbe probe = flashProbe("Анна", centre, GivesUp, GivesUp);
        // The repeats leave the staircase alone: the three W still end the centre subtest, so both
        // rows make whole probes.
        QVERIFY(zorkan::isWholeFlashProbe(probe));
        QCOMPARE(zorkan::flashFigures(probe).manyRepeated, many);
    }

    void usualLevelComparesTheThreshold_data()
    {
        QTest::addColumn<QList<double>>("earlier");
        QTest::addColumn<double>("today");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("text");
        const QList<double> three{100, 100, 100};
        const QList<double> five{100, 102, 98, 100, 100};
        // Three earlier probes are needed for a usual level, so with two the text says when it
        // will appear instead of comparing.
        QTest::newRow("two earlier")
            << QList<double>{100, 100} << 80.0 << true << "обычный уровень появится после 3 проб";
        // The five earlier values have a median of 100 and a median deviation of 0, so the 5 %
        // floor sets the band at 95 to 105. 104 and 97 lie inside it and get the plain wording.
        QTest::newRow("within the floor") << five << 104.0 << true << "на 4 % длиннее обычного";
        QTest::newRow("shorter") << five << 97.0 << true << "на 3 % короче обычного";
        QTest::newRow("beyond the band, five earlier")
            << five << 120.0 << true << "заметно длиннее обычного (на 20 %)";
        QTest::newRow("beyond the band, shorter")
            << five << 80.0 << true << "заметно короче обычного (на 20 %)";
        // 120 is beyond the band here as well, but three earlier probes are too few for the word
        // "заметно"; with five it appears.
        QTest::newRow("beyond the band, only three earlier")
            << three << 120.0 << true << "на 20 % длиннее обычного";
        // 0.3 % rounds to 0, and the text then says "as usual" instead of naming a difference of 0
        // %.
        QTest::newRow("the same") << five << 100.3 << true << "как обычно";
        // 80 would be noticeably shorter if it were timed; the missing timing check comes before
        // any comparison.
        QTest::newRow("untimed") << five << 80.0 << false
                                 << "без проверки времени: не сравнивается";
    }
    void usualLevelComparesTheThreshold()
    {
        QFETCH(QList<double>, earlier);
        QFETCH(double, today);
        QFETCH(bool, timed);
        QFETCH(QString, text);
        const auto usual =
            zorkan::flashUsualLevel(std::vector<double>(earlier.begin(), earlier.end()));
        QCOMPARE(zorkan::flashComparisonText(timed, today, usual), text);
    }

    // The band is the other probes' (1.5 median absolute deviations), at least 5 % of
    // the median either way.
    void usualBandHasAFloor()
    {
        const auto steady = zorkan::flashUsualLevel({100, 100, 100, 100, 100});
        QVERIFY(steady);
        QCOMPARE(steady->low, 95.0);
        QCOMPARE(steady->high, 105.0);
        // The distances from the median 100 are 20, 0, 20, 10 and 10, with a median of 10. 1.5
        // times that is 15, wider than the floor of 5, so the band runs from 85 to 115.
        const auto spread = zorkan::flashUsualLevel({80, 100, 120, 90, 110});
        QCOMPARE(spread->median, 100.0);
        QCOMPARE(spread->low, 85.0);
        QCOMPARE(spread->high, 115.0);
    }

    // Only the same person's timed probes with a threshold count.
    void earlierThresholdsAreTheSamePersonsTimedOnes()
    {
        // Each probe with a threshold adds its own number of milliseconds, so a value tells which
        // probe it came from: 93.3 would be the other person's, 103.3 the untimed one's and 123.3
        // that of the probe being compared.
        std::vector<FlashProbe> probes;
        probes.push_back(flashProbe("Анна", EightReversals, GivesUp, GivesUp, 1, 0));
        probes.push_back(flashProbe("Борис", EightReversals, GivesUp, GivesUp, 2, 10));
        probes.push_back(flashProbe("Анна", EightReversals, GivesUp, GivesUp, 3, 20));
        probes.back().timed = false;
        probes.push_back(flashProbe("Анна", GivesUp, GivesUp, GivesUp, 4));
        probes.push_back(flashProbe("Анна", EightReversals, GivesUp, GivesUp, 5, 30));
        probes.push_back(flashProbe("Анна", EightReversals, GivesUp, GivesUp, 6, 40));
        // Index 5 is the probe being compared and is left out itself; 0 is the centre subtest. Of
        // the five before it, the first and the fifth remain, in the order they were added.
        const std::vector<double> values = zorkan::earlierFlashThresholds(probes, 5, 0);
        QCOMPARE(values.size(), size_t(2));
        QVERIFY(qAbs(values[0] - 500 / 6.0) < 1e-9);
        QVERIFY(qAbs(values[1] - (500 / 6.0 + 30)) < 1e-9);
        QVERIFY(zorkan::earlierFlashThresholds(probes, 5, 1).empty());
    }

    // Every line of the result page, worked out by hand from the trials.
    void reportSaysTheFigures()
    {
        // 2026-12-15T09:41:07+03:00.
        constexpr qint64 At = 1797316867;
        std::vector<FlashProbe> probes;
        // Each earlier probe is 50 / 3 ms longer than 83.3, which makes the usual level 100.0 ms.
        // All four probes share one time, so the earlier ones are found by their place in the
        // list.
        for (int i = 0; i < 3; ++i)
            probes.push_back(flashProbe("Анна", EightReversals, GivesUp, GivesUp, At, 50 / 3.0));
        probes.push_back(flashProbe("Анна", EightReversals, GivesUp, GivesUp, At));
        const zorkan::FlashReport report = zorkan::flashReport(probes, 3);
        QCOMPARE(report.title, QStringLiteral("Поле зрения (вспышка)"));
        QCOMPARE(report.subtitle, QStringLiteral("Анна, 15.12.2026 09:41"));
        QCOMPARE(report.timing,
                 QStringLiteral("Показы в целых кадрах по 50.0 мс, каждый измерен; проверка "
                                "экрана: кадры каждые 50.0 мс, 99.5 % ровно, экран 20 Гц"));
        QCOMPARE(report.geometry,
                 QStringLiteral("Расстояние до экрана 50 см, цель в 10.0° от центра"));
        QCOMPARE(report.subtests.size(), size_t(3));
        QCOMPARE(report.subtests[0].threshold, QStringLiteral("83.3 мс (1.7 кадра по 50.0 мс)"));
        QCOMPARE(report.subtests[0].usual, QStringLiteral("обычно 100.0 мс"));
        // 83.3 against 100 is 16.7 % shorter, rounded to 17. It is below the band's 95, but with
        // three earlier probes the wording stays plain.
        QCOMPARE(report.subtests[0].comparison, QStringLiteral("на 17 % короче обычного"));
        QCOMPARE(report.subtests[1].threshold, QStringLiteral("не удалось: 500 мс и больше"));
        QVERIFY(report.subtests[1].comparison.isEmpty());
        // Only direction 2 was shown: 6 times, never found.
        QCOMPARE(report.directionShares[2], 0.0);
        // -1 marks a direction that was never shown, to keep it apart from 0, one shown and never
        // found.
        QCOMPARE(report.directionShares[0], -1.0);
        QCOMPARE(report.directionsSummary, QStringLiteral("Цель на краю найдена: 0 из 6"));
        // 38 is the 32 centre trials and the 3 of each subtest given up.
        QCOMPARE(report.repeated, QStringLiteral("Повторено показов (сбился кадр): 0 из 38"));

        // The same probe with its mark taken away: the three timed ones before it remain, yet
        // neither a usual level nor a comparison may appear.
        probes.back().timed = false;
        const zorkan::FlashReport untimed = zorkan::flashReport(probes, 3);
        QCOMPARE(untimed.title, QStringLiteral("Поле зрения (вспышка) — без проверки времени"));
        QVERIFY(untimed.timing.startsWith(QStringLiteral("без проверки времени: ")));
        QCOMPARE(untimed.subtests[0].comparison,
                 QStringLiteral("без проверки времени: не сравнивается"));
        QVERIFY(untimed.subtests[0].usual.isEmpty());
    }
};

// The class is declared in a .cpp with Q_OBJECT, so the moc output has to be included at the end
// of the same file.
ZORKAN_TEST_CLASS(tst_flashrun, FlashRunTest)
#include "tst_flashrun.moc"
