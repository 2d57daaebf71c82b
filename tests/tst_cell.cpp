// SPDX-License-Identifier: MIT
// Cells: their pressed look, which cell a mouse release belongs to, and the type of their
// numbers on cells of any shape.
#include "game/numbertext.h"
#include "testregistry.h"
#include "ui/common/fonts.h"
#include "ui/common/screenplacement.h"
#include "widgetsupport.h"

#include <QFontMetrics>
#include <QScreen>

#include <algorithm>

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

    // The board's face follows the cell height where the largest number fits the cell's
    // width, and is the largest that fits elsewhere.
    void numbersFitNarrowCells_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("columns");
        QTest::newRow("40 x 80, 24 cells") << 40 << 80 << 6;
        QTest::newRow("40 x 80, 100 cells") << 40 << 80 << 10;
        QTest::newRow("30 x 1000, 24 cells") << 30 << 1000 << 6;
        QTest::newRow("59 x 60, 100 cells") << 59 << 60 << 10;
        QTest::newRow("80 x 40, 24 cells") << 80 << 40 << 6;
        QTest::newRow("85 x 85, 24 cells") << 85 << 85 << 6;
        QTest::newRow("30 x 30, 100 cells") << 30 << 30 << 10;
    }
    void numbersFitNarrowCells()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, columns);
        WindowFixture fixture;
        fixture.openOnBoard(width, height, columns, columns == 10 ? 10 : 4);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        const int count = form.game().CellCount;
        const QString largest = zorkan::integerText(count);
        QLabel *panel = form.Cells[count]->P;
        const int room = panel->contentsRect().width();
        const QFont face = panel->font();
        QVERIFY(QFontMetrics(face).horizontalAdvance(largest) <= room);
        const int points = face.pointSize();
        if (points != height / 2) {
            QVERIFY(points < height / 2);
            QVERIFY(width < height);
            QVERIFY(
                QFontMetrics(zorkan::withPointSize(face, points + 1)).horizontalAdvance(largest) >
                room);
        }
        if (width >= height)
            QCOMPARE(points, height / 2);
        // The indicator and the clock go by the height alone, the indicator never in type
        // smaller than the status line's 10 points; where the compositor places windows
        // they stop at cells of a sixth of the screen (tst_compositorplacement).
        if (!zorkan::windowsMoveThemselves() &&
            height > form.screen()->availableGeometry().width() / 6)
            return;
        QCOMPARE(form.Label1->font().pointSize(), std::max(10, height / 4));
        QCOMPARE(form.Edit1->font().pointSize(), std::max(1, height / 4));
    }
};

ZORKAN_TEST_CLASS(tst_cell, CellTest)
#include "tst_cell.moc"
