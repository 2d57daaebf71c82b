// SPDX-License-Identifier: MIT
// Cells: their pressed look and which cell a mouse release belongs to.
#include "testregistry.h"
#include "widgetsupport.h"

using zorkan::testing::WindowFixture;

class CellTest : public QObject
{
    Q_OBJECT

private slots:
    void pressAndReleaseBeforeStartOnlyChangeTheLook_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void pressAndReleaseBeforeStartOnlyChangeTheLook()
    {
        QFETCH(Qt::MouseButton, button);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        TFr *cell = form.Cells[8];
        QVERIFY(!cell->isLowered());
        QTest::mousePress(cell->P, button, {}, fixture.centreOf(cell));
        QVERIFY(cell->isLowered());
        QTest::mouseRelease(cell->P, button, {}, fixture.centreOf(cell));
        QVERIFY(!cell->isLowered());
        QCOMPARE(form.game().NextNumber, 0);
        QCOMPARE(form.Label1->text(), QStringLiteral("24"));
        QVERIFY(cell->P->text().isEmpty());
    }

    void leftReleaseBelongsToThePressedCell()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        TFr *one = fixture.cellShowing(1);
        TFr *five = fixture.cellShowing(5);
        fixture.dragRelease(one, five, Qt::LeftButton);
        QCOMPARE(form.game().NextNumber, 2);
        QVERIFY(!one->isLowered());

        // Pressed on 5 and released over 2: still counts for 5, a wrong cell.
        fixture.dragRelease(five, fixture.cellShowing(2), Qt::LeftButton);
        QCOMPARE(form.game().NextNumber, 2);
    }

    void rightAndMiddleReleasesBelongToTheCellUnderThePointer_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void rightAndMiddleReleasesBelongToTheCellUnderThePointer()
    {
        QFETCH(Qt::MouseButton, button);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        TFr *five = fixture.cellShowing(5);
        TFr *one = fixture.cellShowing(1);
        fixture.dragRelease(five, one, button);
        QCOMPARE(form.game().NextNumber, 2);
        QCOMPARE(form.Label1->text(), QStringLiteral("2"));
        // The release never reached the pressed cell.
        QVERIFY(five->isLowered());
        QVERIFY(!one->isLowered());

        // Released outside the board: no cell gets it.
        QTest::mousePress(one->P, button, {}, fixture.centreOf(one));
        QTest::mouseRelease(one->P, button, {}, one->P->mapFrom(&form, QPoint(2, 2)));
        QVERIFY(one->isLowered());
        QCOMPARE(form.game().NextNumber, 2);
    }
};

ZORKAN_TEST_CLASS(tst_cell, CellTest)
#include "tst_cell.moc"
