// SPDX-License-Identifier: MIT
// Where the flash probe's shapes lie: degrees of visual angle in pixels, the eccentricity
// cut to a small screen, the screen widths believed, and the distractors' places.
#include "flash/flashgeometry.h"
#include "testregistry.h"

#include <QTest>

class FlashGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void screenWidthIsBelievedWhenPlausible_data()
    {
        QTest::addColumn<double>("widthCm");
        QTest::addColumn<int>("widthPx");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("24-inch 1920") << 53.1 << 1920 << true;
        QTest::newRow("television") << 160.0 << 1920 << true;
        QTest::newRow("unknown") << 0.0 << 1920 << false;
        QTest::newRow("made up small") << 5.0 << 1920 << false;
        QTest::newRow("made up large") << 400.0 << 1920 << false;
        QTest::newRow("dots too coarse") << 100.0 << 640 << false;
        QTest::newRow("dots too fine") << 15.0 << 3840 << false;
        // The bounds themselves are believed: dots of 1.5 mm and of 0.1 mm, 15 and 300 cm.
        QTest::newRow("dots of 1.5 mm") << 96.0 << 640 << true;
        QTest::newRow("dots of 0.1 mm") << 30.0 << 3000 << true;
        QTest::newRow("15 cm") << 15.0 << 1000 << true;
        QTest::newRow("300 cm") << 300.0 << 2000 << true;
    }
    void screenWidthIsBelievedWhenPlausible()
    {
        QFETCH(double, widthCm);
        QFETCH(int, widthPx);
        QFETCH(bool, plausible);
        QCOMPARE(zorkan::isPlausibleScreenWidth(widthCm, widthPx), plausible);
    }

    // 1920 px over 53.1 cm at 50 cm: 10 degrees are 50 tan 10° = 8.816 cm, 318.8 px, well
    // inside the 540 px to the nearer edge.
    void largeScreenHoldsTenDegrees()
    {
        const auto geometry = zorkan::flashGeometry(1920, 1080, 53.1, 50);
        QVERIFY(!geometry.reduced);
        QCOMPARE(geometry.eccentricityDeg, 10.0);
        QVERIFY(qAbs(geometry.radiusPx(10) - 318.8) < 0.1);
        QVERIFY(qAbs(geometry.targetOffset(2).y() + 318.8) < 0.1);
        QVERIFY(qAbs(geometry.targetOffset(2).x()) < 1e-9);
    }

    // 640 px over 20 cm (32 px a cm) at 50 cm: 240 px to the edge less a target's 33.5 px
    // leave 6.453 cm, atan(6.453 / 50) = 7.35°.
    void smallScreenCutsTheEccentricity()
    {
        const auto geometry = zorkan::flashGeometry(640, 480, 20, 50);
        QVERIFY(geometry.reduced);
        QCOMPARE(geometry.eccentricityDeg, 7.3);
    }

    void distractorsLeaveTheTargetsPlace()
    {
        const auto geometry = zorkan::flashGeometry(1920, 1080, 53.1, 50);
        for (int direction = 0; direction < 8; ++direction) {
            const auto offsets = geometry.distractorOffsets(direction);
            QCOMPARE(offsets.size(), size_t(47));
            const QPointF target = geometry.targetOffset(direction);
            for (const QPointF &offset : offsets)
                QVERIFY((offset - target).manhattanLength() > 1);
        }
        QCOMPARE(geometry.distractorOffsets(-1).size(), size_t(48));
    }
};

ZORKAN_TEST_CLASS(tst_flashgeometry, FlashGeometryTest)
#include "tst_flashgeometry.moc"
