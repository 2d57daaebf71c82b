// SPDX-License-Identifier: MIT
// The statistics charts' scales, worked out by hand.
#include "history/chartscale.h"
#include "testregistry.h"

#include <QTest>

class ChartScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void axisStepIsOneTwoOrFiveTimesAPowerOfTen_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("step");
        QTest::newRow("exact tens") << 100.0 << 10 << 10.0;
        QTest::newRow("rough 1.5 rounds up to 2") << 15.0 << 10 << 2.0;
        QTest::newRow("rough 3 rounds up to 5") << 30.0 << 10 << 5.0;
        QTest::newRow("rough 7 rounds up to 10") << 70.0 << 10 << 10.0;
        QTest::newRow("below one") << 0.6 << 4 << 0.2;
        QTest::newRow("thousands of milliseconds") << 4200.0 << 5 << 1000.0;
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
};

ZORKAN_TEST_CLASS(tst_chartscale, ChartScaleTest)
#include "tst_chartscale.moc"
