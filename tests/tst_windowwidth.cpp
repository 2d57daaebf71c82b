// SPDX-License-Identifier: MIT
// The main window at every board size: never narrower than its menu bar, its top strip
// and its status line need, a narrower board centred under them, the indicator readable
// and in sight after the board shrinks.
#include "testregistry.h"
#include "widgetsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

using zorkan::testing::showActive;
using zorkan::testing::WindowFixture;

namespace {

QLabel *statusLabel(const TForm1 &form)
{
    return form.StatusBar1->findChild<QLabel *>();
}

// Every menu of the bar has its place on it; none is folded behind the "››" button.
void checkEveryMenuOnTheBar(const QMenuBar *bar)
{
    for (QAction *menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(menu->text()));
    }
    for (const QToolButton *button : bar->findChildren<QToolButton *>())
        QVERIFY(!button->isVisible());
}

} // namespace

class WindowWidthTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void narrowBoardSitsUnderEveryMenu_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("3 x 3 of 30 pixels") << 30 << 3 << 3;
        QTest::newRow("3 x 3 of 85 pixels") << 85 << 3 << 3;
        QTest::newRow("10 x 10 of 30 pixels") << 30 << 10 << 10;
        QTest::newRow("6 x 4 of a 640-pixel screen") << 53 << 6 << 4;
    }
    void narrowBoardSitsUnderEveryMenu()
    {
        QFETCH(int, cell);
        QFETCH(int, columns);
        QFETCH(int, rows);
        WindowFixture fixture;
        fixture.openOnBoard(cell, cell, columns, rows);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        const QSize board(columns * cell + 2, rows * cell + 2);
        QCOMPARE(form.MP->size(), board);
        QVERIFY(board.width() < form.MainMenu1->sizeHint().width());

        QTRY_COMPARE(form.width(), form.MainMenu1->sizeHint().width());
        checkEveryMenuOnTheBar(form.MainMenu1);
        // The board in the middle, the strip and the status line across the window.
        const int width = form.centralWidget()->width();
        QCOMPARE(width, form.width());
        QVERIFY(std::abs(form.MP->x() - (width - board.width()) / 2) <= 1);
        QCOMPARE(form.Panel1->width(), width);
        QCOMPARE(form.StatusBar1->width(), width);
        QCOMPARE(form.Edit1->geometry().right(), width - 3);
        QCOMPARE(form.Button1->x(), 1);
        // The indicator between START and the time box, in type no smaller than the status
        // line's.
        QVERIFY(form.Label1->x() > form.Button1->geometry().right());
        QVERIFY(form.Label1->geometry().right() < form.Edit1->x());
        QVERIFY(form.Label1->font().pointSize() >= statusLabel(form)->font().pointSize());
        QVERIFY(form.Label1->font().pointSize() >= cell / 4);
        // The record's line shows whole, its time included.
        QLabel *status = statusLabel(form);
        QVERIFY(status->text().endsWith(QStringLiteral("  99 сек.")));
        QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->width());
    }

    // The indicator, centred by its width on the board before, must not stay under START.
    void indicatorIsInSightAfterTheBoardShrinks_data()
    {
        QTest::addColumn<int>("fromCell");
        QTest::addColumn<int>("toCell");
        QTest::newRow("1000 to 85 pixels") << 1000 << 85;
        QTest::newRow("500 to 60 pixels") << 500 << 60;
        QTest::newRow("250 to 85 pixels") << 250 << 85;
    }
    void indicatorIsInSightAfterTheBoardShrinks()
    {
        QFETCH(int, fromCell);
        QFETCH(int, toCell);
        WindowFixture fixture;
        fixture.openOnBoard(fromCell, fromCell, 6, 4);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.Edit1->setText(QString::number(toCell));
        dialog.Edit2->setText(QString::number(toCell));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QCOMPARE(form.Cells[1]->P->width(), toCell);
        // After Apply, which stores the record and reads it back: no new-record dialog at
        // the end of the game.
        form.game().RecordTime = QStringLiteral("-1");

        fixture.clickStart();
        const auto inSight = [&form] {
            const QRect shown = form.Label1->geometry();
            return !shown.intersects(form.Button1->geometry()) &&
                   !shown.intersects(form.Edit1->geometry()) && shown.left() >= 0 &&
                   shown.right() < form.Panel1->width();
        };
        QVERIFY(inSight());
        fixture.playToTheEnd();
        QCOMPARE(form.Label1->text(), QStringLiteral("24"));
        QVERIFY(inSight());
    }

    // An exercise's longer line widens the window as far as its time needs, the
    // exercise's title left to give way.
    void exerciseTimeKeepsItsRoom()
    {
        WindowFixture fixture;
        fixture.openOnBoard(30, 30, 3, 3);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        form.chooseExercise({zorkan::ExerciseKind::RedBlack, true, true, true});
        QLabel *status = statusLabel(form);
        const QString core = QStringLiteral("Лучшее («…», 3 × 3): ещё нет");
        QVERIFY(status->text().endsWith(QStringLiteral(", 3 × 3): ещё нет")));
        QTRY_VERIFY(status->fontMetrics().horizontalAdvance(core) <= status->width());
        QCOMPARE(form.Edit1->geometry().right(), form.centralWidget()->width() - 3);
        checkEveryMenuOnTheBar(form.MainMenu1);
    }

    // A menu added to the bar widens the window with it.
    void anotherMenuWidensTheWindow()
    {
        WindowFixture fixture;
        fixture.openOnBoard(30, 30, 3, 3);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        const int before = form.MainMenu1->sizeHint().width();
        form.MainMenu1->addMenu(QStringLiteral("Ещё одно меню"));
        // Laid out again, as a new board lays it out.
        QCOMPARE(zorkan::testing::applyBoard(form, form.game().Columns, form.game().Rows),
                 QString());
        QVERIFY(form.MainMenu1->sizeHint().width() > before);
        QTRY_COMPARE(form.width(), form.MainMenu1->sizeHint().width());
        checkEveryMenuOnTheBar(form.MainMenu1);
    }
};

ZORKAN_TEST_CLASS(tst_windowwidth, WindowWidthTest)
#include "tst_windowwidth.moc"
