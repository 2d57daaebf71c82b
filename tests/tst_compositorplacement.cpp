// SPDX-License-Identifier: MIT
// The main window where the compositor alone places windows (Wayland): a window that grows
// keeps its corner and cannot move back, so the whole window, menu, START, time box and
// status line included, stays within the screen, the board showing what fits. Offscreen
// the platform is told windows cannot move; on Wayland that is the platform's own answer.
#include "testregistry.h"
#include "ui/Options.h"
#include "ui/common/screenplacement.h"
#include "widgetsupport.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

using zorkan::testing::WindowFixture;

namespace {

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The window, its frame included, fits the screen's available area, and every part a
// player needs lies inside the window.
void verifyWithinScreen(const TForm1 &form)
{
    const QSize area = form.screen()->availableGeometry().size();
    // Before the compositor reports the frame, the estimate stands in for it.
    const QSize frame = form.frameGeometry().size().expandedTo(
        form.size().grownBy(zorkan::likelyFrameBorders(form)));
    QVERIFY2(frame.width() <= area.width() && frame.height() <= area.height(),
             qPrintable(sizeText(frame) + " on a screen of " + sizeText(area)));
    const QRect window = form.rect();
    for (const QWidget *part : std::initializer_list<const QWidget *>{
             form.Button1, form.Edit1, form.Label1, form.StatusBar1, form.MP, form.MainMenu1}) {
        const QRect where(part->mapTo(&form, QPoint(0, 0)), part->size());
        QVERIFY2(window.contains(where),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 in a window of %5")
                                .arg(part->objectName())
                                .arg(where.x())
                                .arg(where.y())
                                .arg(sizeText(where.size()), sizeText(window.size()))));
    }
}

} // namespace

class CompositorPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        zorkan::setWindowsMoveThemselves(false);
    }
    void cleanup() { zorkan::setWindowsMoveThemselves(std::nullopt); }

    void windowStartsWithinTheScreen_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("default board") << 85 << 6 << 4;
        QTest::newRow("cells of 200, 6 x 4") << 200 << 6 << 4;
        QTest::newRow("cells of 400, 3 x 3") << 400 << 3 << 3;
        QTest::newRow("largest, 10 x 10 of 1000") << 1000 << 10 << 10;
        QTest::newRow("smallest cells, 10 x 10") << 30 << 10 << 10;
    }
    void windowStartsWithinTheScreen()
    {
        QFETCH(int, cell);
        QFETCH(int, columns);
        QFETCH(int, rows);
        WindowFixture fixture;
        fixture.openOnBoard(cell, cell, columns, rows);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        verifyWithinScreen(form);
        // A board that fits is shown whole, at the size its cells give it.
        const QSize whole(columns * cell + 2, rows * cell + 2);
        const QSize area = form.screen()->availableGeometry().size();
        if (whole.width() < area.width() / 2 && whole.height() < area.height() / 2)
            QCOMPARE(form.MP->size(), whole);
    }

    // Применить with larger cells: the window keeps its corner, so it must not grow past
    // the screen's edge.
    void applyingLargerCellsKeepsTheWindowWithinTheScreen_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::newRow("200") << "200";
        QTest::newRow("500") << "500";
        QTest::newRow("1000") << "1000";
    }
    void applyingLargerCellsKeepsTheWindowWithinTheScreen()
    {
        QFETCH(QString, cell);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        TForm3 dialog(form);
        dialog.show();
        dialog.Edit1->setText(cell);
        dialog.Edit2->setText(cell);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QCOMPARE(form.game().CellWidth, cell.toInt());
        // The window takes its new size from its layout once events are processed.
        QTRY_VERIFY2_WITH_TIMEOUT(form.width() >= form.Panel1->minimumWidth(),
                                  "waited for the window to take the new strip's width", 5000);
        verifyWithinScreen(form);
    }

    // Where windows move themselves (X11), nothing is cut: the window may move instead.
    void windowsThatMoveThemselvesShowTheWholeBoard()
    {
        zorkan::setWindowsMoveThemselves(true);
        WindowFixture fixture;
        fixture.openOnBoard(200, 200, 6, 4);
        QCOMPARE(fixture.window->MP->size(), QSize(6 * 200 + 2, 4 * 200 + 2));
        QCOMPARE(fixture.window->Edit1->width(), 200);
    }
};

ZORKAN_TEST_CLASS(tst_compositorplacement, CompositorPlacementTest)
#include "tst_compositorplacement.moc"
