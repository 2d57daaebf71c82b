// SPDX-License-Identifier: MIT
// The bevels between the cells at a scale factor whose pixels do not meet the cells' edges
// (run at QT_SCALE_FACTOR 1.25 and 1.5): every edge keeps its grey line and its light one.
#include "testregistry.h"
#include "ui/Unit2.h"
#include "ui/common/appearance.h"
#include "widgetsupport.h"

#include <QLabel>

#include <cmath>
#include <vector>

using zorkan::testing::WindowFixture;

namespace cellborders {

// Whether a pixel of the colour (in the 8 bits it is drawn with) lies on the device pixels from
// `from` to `to` (logical, the other coordinate fixed at `across`).
bool shows(const QImage &image, const QColor &colour, bool horizontal, double across, double from,
           double to)
{
    const qreal ratio = image.devicePixelRatio();
    const int fixed = int(across * ratio);
    for (int along = int(std::floor(from * ratio)); along <= int(std::ceil(to * ratio)); ++along) {
        const QPoint at = horizontal ? QPoint(fixed, along) : QPoint(along, fixed);
        if (image.rect().contains(at) && image.pixel(at) == colour.rgb())
            return true;
    }
    return false;
}

} // namespace cellborders

class CellBordersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new ApplicationStyle); }

    // Cells of 170, 85 and 41 pixels: their edges fall on every quarter of a device pixel.
    void everyEdgeShows_data()
    {
        QTest::addColumn<int>("desktopWidth");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("170-pixel cells") << 2048 << false;
        QTest::newRow("85-pixel cells") << 1024 << false;
        QTest::newRow("41-pixel cells") << 492 << false;
        QTest::newRow("85-pixel cells, one pressed") << 1024 << true;
    }

    void everyEdgeShows()
    {
        QFETCH(int, desktopWidth);
        QFETCH(bool, pressed);
        WindowFixture fixture(desktopWidth);
        QVERIFY(fixture.show());
        TForm1 &window = *fixture.window;
        const zorkan::Game &game = window.game();
        if (pressed)
            window.Cells[8]->PMouseDown(); // row 2, column 2
        const QImage shot = window.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        if (std::abs(ratio - std::round(ratio)) < 1e-6)
            QSKIP("runs at a fractional scale factor (QT_SCALE_FACTOR=1.25)");
        const QPalette &colours = window.Cells[1]->P->palette();
        const QColor dark = colours.color(QPalette::Dark);
        const QColor light = colours.color(QPalette::Light);
        const QPoint board = window.MP->mapTo(&window, QPoint(0, 0));
        // Each cell's bevel: light above and left, grey below and right; the other way
        // round on the pressed cell. Outside the cells lies the board's sunken bevel.
        const auto lowered = [&](int row, int column) {
            return pressed && row == 1 && column == 1;
        };
        const auto check = [&](bool horizontal, int row, int column) {
            const double edge = horizontal ? board.y() + 1 + row * game.CellHeight
                                           : board.x() + 1 + column * game.CellWidth;
            const double across =
                horizontal ? board.x() + 1 + column * game.CellWidth + game.CellWidth / 2.0
                           : board.y() + 1 + row * game.CellHeight + game.CellHeight / 2.0;
            const int cells = horizontal ? game.Rows : game.Columns;
            const int at = horizontal ? row : column;
            std::vector<QColor> wanted;
            // The cell before the edge, then the one after it.
            if (at > 0) {
                const bool down = horizontal ? lowered(row - 1, column) : lowered(row, column - 1);
                wanted.push_back(down ? light : dark);
            }
            if (at < cells)
                wanted.push_back(lowered(row, column) ? dark : light);
            for (const QColor &colour : wanted) {
                if (!cellborders::shows(shot, colour, horizontal, across, edge - 1.5, edge + 1.5))
                    return QStringLiteral("no %1 line at the %2 edge before row %3, column %4, "
                                          "device pixel %5")
                        .arg(colour == dark ? QStringLiteral("grey") : QStringLiteral("light"),
                             horizontal ? QStringLiteral("upper") : QStringLiteral("left"))
                        .arg(row + 1)
                        .arg(column + 1)
                        .arg(edge * ratio);
            }
            return QString();
        };
        for (int row = 0; row <= game.Rows; ++row) {
            for (int column = 0; column < game.Columns; ++column) {
                const QString missing = check(true, row, column);
                QVERIFY2(missing.isEmpty(), qPrintable(missing));
            }
        }
        for (int column = 0; column <= game.Columns; ++column) {
            for (int row = 0; row < game.Rows; ++row) {
                const QString missing = check(false, row, column);
                QVERIFY2(missing.isEmpty(), qPrintable(missing));
            }
        }
    }
};

ZORKAN_TEST_CLASS(tst_cellborders, CellBordersTest)
#include "tst_cellborders.moc"
