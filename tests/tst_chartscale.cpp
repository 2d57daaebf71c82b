// SPDX-License-Identifier: MIT
// The statistics charts' scales, worked out by hand.
#include "history/chartscale.h"
#include "testregistry.h"

#include <QTest>

// Checks the arithmetic behind the charts' axes as plain functions, without a window: the round
// step of an axis, the range around the times, the top of the bars and the spacing of their
// labels. Qt Test runs each function ending in _data first and then calls its namesake once for
// every row. The tables hold vectors in typed columns, so both vector types are declared to the
// meta-type system before the class uses them.
Q_DECLARE_METATYPE(std::vector<zorkan::ChartColumn>)
Q_DECLARE_METATYPE(std::vector<int>)

class ChartScaleTest : public QObject
{
    Q_OBJECT

private slots:
    // The rough step is span / ticks, taken up to the next 1, 2 or 5 times a power of ten; a step
    // already of that form stays, as 100 / 10 = 10 does.
    void axisStepIsOneTwoOrFiveTimesAPowerOfTen_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("step");
        QTest::newRow("exact tens") << 100.0 << 10 << 10.0;
        QTest::newRow("rough 1.5 rounds up to 2") << 15.0 << 10 << 2.0;
        QTest::newRow("rough 3 rounds up to 5") << 30.0 << 10 << 5.0;
        QTest::newRow("rough 7 rounds up to 10") << 70.0 << 10 << 10.0;
        // 0.6 / 4 = 0.15, so the power of ten can be negative: the step is 2 times 0.1.
        QTest::newRow("below one") << 0.6 << 4 << 0.2;
        QTest::newRow("thousands of milliseconds") << 4200.0 << 5 << 1000.0;
        // Ticks below one must not reach the division: 42 / 1 goes up to 50.
        QTest::newRow("no ticks counts as one") << 42.0 << 0 << 50.0;
        QTest::newRow("negative ticks count as one") << 3.0 << -2 << 5.0;
    }
    void axisStepIsOneTwoOrFiveTimesAPowerOfTen()
    {
        QFETCH(double, span);
        QFETCH(int, ticks);
        QFETCH(double, step);
        QCOMPARE(zorkan::axisStep(span, ticks), step);
    }

    // The seconds axis of the progress chart, worked out by hand.
    void chartRangeRoundsOutToWholeSteps_data()
    {
        QTest::addColumn<std::vector<zorkan::ChartColumn>>("columns");
        QTest::addColumn<double>("bulkSlowest");
        QTest::addColumn<int>("plotHeight");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("slowest");
        // 10 to 20 s, margin 0.8: 9.2 to 20.8 over 5 ticks is 2.32 a tick, so steps of 5.
        QTest::newRow("a game above the bulk")
            << std::vector<zorkan::ChartColumn>{{0, 0, 12, 15, 12}, {1, 1, 10, 30, 11}} << 20.0
            << 200 << 5.0 << 25.0 << 5.0 << 30.0;
        // 1.0 to 1.2 s: the margin is half a second, 0.5 to 1.7 over 2 ticks, steps of 1.
        QTest::newRow("steady games") << std::vector<zorkan::ChartColumn>{{0, 0, 1.0, 1.2, 1.1}}
                                      << 1.2 << 100 << 0.0 << 2.0 << 1.0 << 1.2;
        // 0.2 to 5 s: never below zero; 0 to 5.5 over 10 ticks, steps of 1.
        QTest::newRow("near zero") << std::vector<zorkan::ChartColumn>{{0, 0, 0.2, 5, 2}} << 5.0
                                   << 400 << 0.0 << 6.0 << 1.0 << 5.0;
    }
    void chartRangeRoundsOutToWholeSteps()
    {
        QFETCH(std::vector<zorkan::ChartColumn>, columns);
        QFETCH(double, bulkSlowest);
        QFETCH(int, plotHeight);
        // In the first row a column reaches 30, yet the high is 25: bulkSlowest sets the range,
        // and slowest still reports the 30.
        const zorkan::ChartRange range = zorkan::chartRange(columns, bulkSlowest, plotHeight);
        // QCOMPARE allows doubles a relative error only, so an expected low of 0.0 is met by exact
        // zero alone.
        QTEST(range.low, "low");
        QTEST(range.high, "high");
        QTEST(range.step, "step");
        QTEST(range.slowest, "slowest");
    }

    // The slowest time, taken as at least 100 ms, times 1.05: 2000 gives 2100, while 60 and an
    // empty list both give 105.
    void barsTopIsATwentiethAboveTheSlowest_data()
    {
        QTest::addColumn<std::vector<int>>("times");
        QTest::addColumn<double>("top");
        QTest::newRow("slowest 2000 ms") << std::vector<int>{500, 2000, 1200} << 2100.0;
        QTest::newRow("all quick: at least 100 ms") << std::vector<int>{40, 60} << 105.0;
        QTest::newRow("none") << std::vector<int>{} << 105.0;
    }
    void barsTopIsATwentiethAboveTheSlowest()
    {
        QFETCH(std::vector<int>, times);
        QTEST(zorkan::barsTopMilliseconds(times), "top");
    }

    // A label needs barWidth times every to reach labelWidth. At 4.5 a bar, two bars give 9 and
    // five give 22.5, enough for 20; an exact fit counts, as 10 bars of 2.0 do.
    void barLabelsAsOftenAsTheyFit_data()
    {
        QTest::addColumn<double>("barWidth");
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<int>("every");
        QTest::newRow("room under every bar") << 20.0 << 20 << 1;
        QTest::newRow("two bars") << 12.0 << 20 << 2;
        QTest::newRow("five bars") << 4.5 << 20 << 5;
        QTest::newRow("ten bars, just") << 2.0 << 20 << 10;
        // Fifty bars of 0.1 give only 5 of the 20 needed, but the spacing stops there.
        QTest::newRow("never more than fifty") << 0.1 << 20 << 50;
    }
    void barLabelsAsOftenAsTheyFit()
    {
        QFETCH(double, barWidth);
        QFETCH(int, labelWidth);
        QTEST(zorkan::barLabelEvery(barWidth, labelWidth), "every");
    }
};

ZORKAN_TEST_CLASS(tst_chartscale, ChartScaleTest)
#include "tst_chartscale.moc"
