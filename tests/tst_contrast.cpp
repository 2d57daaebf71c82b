// SPDX-License-Identifier: MIT
// Every text and mark readable on a light and a dark palette: each window and chart is drawn
// offscreen and its pixels read. Text reaches 4.5:1 against what lies under it (3:1 in large
// type), marks 3:1, as WCAG 2.1 counts luminance.
#include "history/fieldmap.h"
#include "history/trainingdays.h"
#include "testregistry.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/common/appearance.h"
#include "ui/mainwindow/aftergameword.h"
#include "ui/mainwindow/fixationdot.h"
#include "ui/probe/probeboard.h"
#include "ui/probe/probechart.h"
#include "ui/probe/probewindow.h"
#include "ui/statistics/fieldmapview.h"
#include "ui/statistics/lastgamepanel.h"
#include "ui/statistics/progresschart.h"
#include "ui/statistics/trainingcalendar.h"
#include "widgetsupport.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <map>

using zorkan::ExerciseKind;
using zorkan::testing::WindowFixture;

namespace contrast {

// Enough pixels of a stroke at full strength that it is seen, not only one by chance.
constexpr int SeenPixels = 6;

QPalette lightPalette()
{
    return QApplication::style()->standardPalette();
}

// A dark desktop's palette, as KDE's Breeze Dark sets it.
QPalette darkPalette()
{
    const QColor window(49, 54, 59);
    const QColor base(35, 38, 41);
    const QColor text(239, 240, 241);
    QPalette dark(text, window, window.lighter(150), window.darker(150), window.darker(120), text,
                  text, base, window);
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Link, QColor(41, 128, 185));
    dark.setColor(QPalette::LinkVisited, QColor(127, 140, 141));
    return dark;
}

// The pixels of the window where widget is.
QImage shotOf(QWidget *widget)
{
    QWidget *window = widget->window();
    const QImage all = window->grab().toImage();
    const qreal ratio = all.devicePixelRatio();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return all.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
}

struct Reading
{
    int reaching = 0; // pixels at the contrast needed, or above
    double best = 1;
    QColor ink;
    QColor under;

    QString said(double needed) const
    {
        return QStringLiteral("%1 pixels reach %2:1; the best %3 on %4 reaches %5:1")
            .arg(reaching)
            .arg(needed)
            .arg(ink.name(), under.name())
            .arg(best, 0, 'f', 2);
    }
};

void count(Reading &reading, const QColor &ink, const QColor &under, double needed)
{
    const double ratio = zorkan::contrastRatio(ink, under);
    reading.reaching += ratio >= needed;
    if (ratio > reading.best) {
        reading.best = ratio;
        reading.ink = ink;
        reading.under = under;
    }
}

// What drawing a text or a mark changed: each pixel of `with` against the same pixel of
// `without`, which is what lies under it.
Reading change(const QImage &without, const QImage &with, double needed)
{
    Reading reading;
    for (int y = 0; y < std::min(with.height(), without.height()); ++y) {
        for (int x = 0; x < std::min(with.width(), without.width()); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                count(reading, with.pixelColor(x, y), without.pixelColor(x, y), needed);
        }
    }
    return reading;
}

QColor commonest(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> seen;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++seen[image.pixel(x, y)];
    }
    const auto most = std::max_element(seen.begin(), seen.end(),
                                       [](auto &a, auto &b) { return a.second < b.second; });
    return most == seen.end() ? QColor() : QColor(most->first);
}

// A drawing's strokes in an area against the colour that fills most of it.
Reading againstCommonest(const QImage &image, const QRect &area, double needed,
                         QColor under = QColor())
{
    const QRect inside = area.intersected(image.rect());
    if (!under.isValid())
        under = commonest(image, inside);
    Reading reading;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count(reading, image.pixelColor(x, y), under, needed);
    }
    return reading;
}

// The label's text against the label without it.
Reading labelText(QLabel *label, double needed)
{
    const QString text = label->text();
    const QImage with = shotOf(label);
    label->setText(QString());
    const QImage without = shotOf(label);
    label->setText(text);
    return change(without, with, needed);
}

#define VERIFY_READABLE(reading, needed, what)                                                     \
    QVERIFY2((reading).reaching >= contrast::SeenPixels,                                           \
             qPrintable(QStringLiteral(what ": ") + (reading).said(needed)))

// A game of 3 x 3 cells with each number's time, finished at ten o'clock on a December day.
zorkan::HistoryEntry gameWithSplits(int day, const std::vector<int> &milliseconds)
{
    const QDateTime finished(QDate(2026, 12, day), QTime(10, 0));
    int moment = 0;
    zorkan::HistoryEntry entry{finished.toSecsSinceEpoch(), 0, 3, 3, 85, 85, 0, 0};
    for (size_t i = 0; i < milliseconds.size(); ++i) {
        moment += milliseconds[i];
        entry.found.push_back({moment, int(i) + 1});
    }
    entry.tenths = moment / 100;
    return entry;
}

// Takes the link the About box opens, so that no mail program starts.
class LinkSink : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &) {}
};

} // namespace contrast

class ContrastTest : public QObject
{
    Q_OBJECT

    static void paletteRows()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The desktop turns from one palette to the other during the test; "dark" is the one it
    // turns to.
    static void paletteChangeRows()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light to dark") << true;
        QTest::newRow("dark to light") << false;
    }

    static void usePalette(bool dark)
    {
        QApplication::setPalette(dark ? contrast::darkPalette() : contrast::lightPalette());
    }

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QApplication::setPalette(contrast::lightPalette()); }

    // Contrast as WCAG 2.1 works it out, the figures worked by hand.
    void contrastRatioIsWcags_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("grey 118 on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.00;
        // The indicator's green on the light window: 0.9133 / 0.2044.
        QTest::newRow("green on grey 239") << QColor(0, 128, 0) << QColor(239, 239, 239) << 4.47;
    }

    void contrastRatioIsWcags()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(zorkan::contrastRatio(one, other) - ratio) < 0.01,
                 qPrintable(QString::number(zorkan::contrastRatio(one, other))));
        QCOMPARE(zorkan::contrastRatio(one, other), zorkan::contrastRatio(other, one));
    }

    // A colour that reads is kept; one that does not keeps its hue and changes its lightness
    // no more than needed; where no lightness is enough, black or white.
    void readableColourChangesLeast()
    {
        const QColor red(200, 0, 0);
        QCOMPARE(zorkan::readableOn(red, QColor(239, 239, 239)), red);

        const QColor blue(0, 70, 220);
        const QColor darkBoard(49, 54, 59);
        const QColor lighter = zorkan::readableOn(blue, darkBoard, 3.0);
        const double reached = zorkan::contrastRatio(lighter, darkBoard);
        QVERIFY2(reached >= 3.0 && reached < 3.3, qPrintable(QString::number(reached)));
        QVERIFY(lighter.lightness() > blue.lightness());
        QVERIFY(std::abs(lighter.hslHue() - blue.hslHue()) <= 2);

        const QColor grey(128, 128, 128);
        QCOMPARE(zorkan::readableOn(grey, grey, 21), QColor(Qt::black));
        QCOMPARE(zorkan::readableOn(grey, QColor(Qt::black), 21), QColor(Qt::white));
    }

    // Large type as WCAG counts it: 18 points, or 14 bold; pixels at 96 an inch, 24 px
    // being 18 points.
    void largeTextIsEighteenPointsOrFourteenBold_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("large");
        QTest::newRow("18 pt") << 18.0 << 0 << false << true;
        QTest::newRow("17.5 pt") << 17.5 << 0 << false << false;
        QTest::newRow("14 pt bold") << 14.0 << 0 << true << true;
        QTest::newRow("14 pt") << 14.0 << 0 << false << false;
        QTest::newRow("13.5 pt bold") << 13.5 << 0 << true << false;
        QTest::newRow("24 px") << 0.0 << 24 << false << true;
        QTest::newRow("23 px") << 0.0 << 23 << false << false;
    }
    void largeTextIsEighteenPointsOrFourteenBold()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, large);
        QFont font;
        if (pixels > 0)
            font.setPixelSize(pixels);
        else
            font.setPointSizeF(points);
        font.setBold(bold);
        QCOMPARE(zorkan::isLargeText(font), large);
        QCOMPARE(zorkan::textContrast(font), large ? 3.0 : 4.5);
    }

    // A black item is drawn black on a light board, whatever the text colour; on a dark
    // board, where black cannot read, in the board's own text colour, as the numbers are.
    void blackItemsTakeTheBoardsInkOnlyWhenDark_data()
    {
        QTest::addColumn<QColor>("surface");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("black");
        QTest::newRow("light board, navy text")
            << QColor(239, 239, 239) << QColor(0, 0, 128) << QColor(Qt::black);
        QTest::newRow("dark board, light grey text")
            << QColor(53, 53, 53) << QColor(238, 238, 238) << QColor(238, 238, 238);
    }
    void blackItemsTakeTheBoardsInkOnlyWhenDark()
    {
        QFETCH(QColor, surface);
        QFETCH(QColor, ink);
        QFETCH(QColor, black);
        QCOMPARE(zorkan::itemColour(zorkan::ItemColour::Black, surface, ink, 4.5), black);
        QCOMPARE(zorkan::itemColour(zorkan::ItemColour::Plain, surface, ink, 4.5), ink);
    }

    // The numbers, the next number and the time, on boards of large and of small type.
    void classicBoardReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("desktopWidth");
        QTest::newRow("light, 85-pixel cells") << false << 1024;
        QTest::newRow("dark, 85-pixel cells") << true << 1024;
        QTest::newRow("light, 30-pixel cells") << false << 360;
        QTest::newRow("dark, 30-pixel cells") << true << 360;
    }

    void classicBoardReads()
    {
        QFETCH(bool, dark);
        QFETCH(int, desktopWidth);
        usePalette(dark);
        WindowFixture fixture(desktopWidth);
        QVERIFY(fixture.show());
        TForm1 &window = *fixture.window;
        fixture.clickStart();
        for (int k = 1; k <= window.game().CellCount; ++k) {
            const contrast::Reading number = contrast::labelText(window.Cells[k]->P, 4.5);
            VERIFY_READABLE(number, 4.5, "a cell's number");
        }
        const double indicatorNeeds = zorkan::textContrast(window.Label1->font());
        const contrast::Reading indicator = contrast::labelText(window.Label1, indicatorNeeds);
        VERIFY_READABLE(indicator, indicatorNeeds, "the next number");

        const QImage time = contrast::shotOf(window.Edit1);
        window.Edit1->setText(QString());
        const contrast::Reading timeText =
            contrast::change(contrast::shotOf(window.Edit1), time, 4.5);
        VERIFY_READABLE(timeText, 4.5, "the time box");
    }

    // Red and black items on the cells and in the indicator, light or dark.
    void redBlackItemsRead_data() { paletteRows(); }

    void redBlackItemsRead()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        WindowFixture fixture;
        QVERIFY(fixture.show());
        TForm1 &window = *fixture.window;
        window.chooseExercise({ExerciseKind::RedBlack});
        zorkan::testing::NewRecordDialogCounter dialogs;
        fixture.clickStart();
        for (int k = 1; k <= window.game().CellCount; ++k) {
            const contrast::Reading item = contrast::labelText(window.Cells[k]->P, 4.5);
            VERIFY_READABLE(item, 4.5, "a red or black item");
        }
        // Black 1 comes first, then a red one.
        for (int turn = 0; turn < 2; ++turn) {
            const double needed = zorkan::textContrast(window.Label1->font());
            const contrast::Reading indicator = contrast::labelText(window.Label1, needed);
            VERIFY_READABLE(indicator, needed, "the next item");
            for (int k = 1; k <= window.game().CellCount; ++k) {
                if (window.game().Numbers[k] == turn + 1) {
                    fixture.click(window.Cells[k]);
                    break;
                }
            }
        }
    }

    // A desktop that turns dark during a game: the items take the dark board's colours.
    void itemsFollowANewPalette_data() { paletteChangeRows(); }

    void itemsFollowANewPalette()
    {
        QFETCH(bool, dark);
        usePalette(!dark);
        WindowFixture fixture;
        QVERIFY(fixture.show());
        TForm1 &window = *fixture.window;
        window.chooseExercise({ExerciseKind::RedBlack});
        fixture.clickStart();
        usePalette(dark);
        // Qt hands a new palette on to the windows from the event loop.
        const QColor board =
            (dark ? contrast::darkPalette() : contrast::lightPalette()).color(QPalette::Window);
        QTRY_COMPARE_WITH_TIMEOUT(window.Panel1->palette().color(QPalette::Window), board, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(window.Label1->palette().color(QPalette::WindowText),
                                  zorkan::itemColour(zorkan::ItemColour::Black,
                                                     window.Panel1->palette(),
                                                     zorkan::textContrast(window.Label1->font())),
                                  2000);
        for (int k = 1; k <= window.game().CellCount; ++k) {
            const contrast::Reading item = contrast::labelText(window.Cells[k]->P, 4.5);
            VERIFY_READABLE(item, 4.5, "a red or black item in the new palette");
        }
        const double needed = zorkan::textContrast(window.Label1->font());
        const contrast::Reading indicator = contrast::labelText(window.Label1, needed);
        VERIFY_READABLE(indicator, needed, "the next item in the new palette");
    }

    // The fixation dot between four cells, or the ring around the middle cell's item.
    void fixationMarkShows_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("side");
        QTest::newRow("light dot") << false << 4;
        QTest::newRow("dark dot") << true << 4;
        QTest::newRow("light ring") << false << 5;
        QTest::newRow("dark ring") << true << 5;
    }

    void fixationMarkShows()
    {
        QFETCH(bool, dark);
        QFETCH(int, side);
        usePalette(dark);
        WindowFixture fixture;
        TForm1 &window = *fixture.window;
        QVERIFY(fixture.show());
        QCOMPARE(zorkan::testing::applyBoard(window, side, side), QString());
        window.chooseExercise({ExerciseKind::Classic, true});
        QVERIFY(window.fixationDot->isVisible());
        const QImage with = contrast::shotOf(window.MP);
        window.fixationDot->hide();
        const contrast::Reading mark =
            contrast::change(contrast::shotOf(window.MP), with, zorkan::MarkContrast);
        VERIFY_READABLE(mark, zorkan::MarkContrast, "the fixation mark");
    }

    // The word over the board after a game.
    void wordAfterAGameReads_data() { paletteRows(); }

    void wordAfterAGameReads()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        WindowFixture fixture;
        QVERIFY(fixture.show());
        zorkan::testing::NewRecordDialogCounter dialogs;
        fixture.clickStart();
        fixture.playToTheEnd();
        AfterGameWord *word = fixture.window->afterGameWord;
        QVERIFY(word->isVisible());
        const contrast::Reading text = contrast::labelText(word, 4.5);
        VERIFY_READABLE(text, 4.5, "the word after a game");
    }

    // The word stays readable when the desktop turns dark, or light, under it.
    void wordFollowsANewPalette_data() { paletteChangeRows(); }

    void wordFollowsANewPalette()
    {
        QFETCH(bool, dark);
        usePalette(!dark);
        WindowFixture fixture;
        QVERIFY(fixture.show());
        zorkan::testing::NewRecordDialogCounter dialogs;
        fixture.clickStart();
        fixture.playToTheEnd();
        AfterGameWord *word = fixture.window->afterGameWord;
        QVERIFY(word->isVisible());
        usePalette(dark);
        const QPalette now = dark ? contrast::darkPalette() : contrast::lightPalette();
        QTRY_COMPARE_WITH_TIMEOUT(word->palette().color(QPalette::WindowText),
                                  zorkan::noteColours(now).text, 2000);
        const contrast::Reading text = contrast::labelText(word, 4.5);
        VERIFY_READABLE(text, 4.5, "the word after a game in the new palette");
    }

    // The red heading of the new-record dialog and the About box's link, unvisited and
    // visited.
    void dialogsRead_data() { paletteRows(); }

    void dialogsRead()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        WindowFixture fixture;
        TForm4 record(*fixture.window);
        record.show();
        QVERIFY(QTest::qWaitForWindowExposed(&record));
        // The heading keeps its pure red on a light window, as large type needs only 3:1.
        const double headingNeeds =
            dark ? zorkan::textContrast(record.Label1->font()) : zorkan::LargeTextContrast;
        const contrast::Reading heading = contrast::labelText(record.Label1, headingNeeds);
        VERIFY_READABLE(heading, headingNeeds, "the new record's heading");
        if (!dark)
            QCOMPARE(record.Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        TAboutBox about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const contrast::Reading link = contrast::labelText(about.RzURLLabel1, 4.5);
        VERIFY_READABLE(link, 4.5, "the link");
        contrast::LinkSink sink;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &sink, "open");
        QTest::mouseClick(about.RzURLLabel1, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        const contrast::Reading visited = contrast::labelText(about.RzURLLabel1, 4.5);
        VERIFY_READABLE(visited, 4.5, "the visited link");
    }

    // A probe's table: its clock and the items on the board.
    void probeTableReads_data() { paletteRows(); }

    void probeTableReads()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        ProbeWindow probe(zorkan::ProbeKind::Gorbov, QString(), QString(), nullptr);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        zorkan::testing::typeText(probe.nameBox(), QStringLiteral("Анна"));
        QTest::mouseClick(probe.nameDone(), Qt::LeftButton);
        QTest::keyClick(&probe, Qt::Key_Space);
        QVERIFY(probe.board()->isVisible());
        const double needed = zorkan::textContrast(probe.clockText()->font());
        const contrast::Reading clock = contrast::labelText(probe.clockText(), needed);
        VERIFY_READABLE(clock, needed, "the table's clock");

        const QImage board = contrast::shotOf(probe.board());
        for (int cell = 1; cell <= 49; ++cell) {
            const QRect inside = probe.board()->cellRect(cell).adjusted(2, 2, -2, -2);
            if (!board.rect().contains(inside))
                break;
            const contrast::Reading item = contrast::againstCommonest(board, inside, 4.5);
            VERIFY_READABLE(item, 4.5, "a probe board's item");
        }
    }

    // The last game's bars: the seconds, the numbers under the bars (red ones among them),
    // the bars themselves.
    void splitBarsRead_data() { paletteRows(); }

    void splitBarsRead()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        SplitBarChart bars;
        bars.resize(420, 260);
        bars.setWording(QStringLiteral("числа по порядку"), QString());
        bars.setTimes({1000, 3000, 1500, 1200, 4000, 1100, 1300, 1400, 3500}, {2, 5, 9},
                      zorkan::findingOrder(ExerciseKind::RedBlack, 9));
        bars.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bars));
        const QImage drawn = contrast::shotOf(&bars);
        const QColor sheet = contrast::commonest(drawn, drawn.rect());
        const QRect first = bars.barRect(1);
        const contrast::Reading seconds =
            contrast::againstCommonest(drawn, QRect(0, 0, first.left() - 4, first.bottom()), 4.5);
        VERIFY_READABLE(seconds, 4.5, "the seconds");
        for (int number = 1; number <= bars.barCount(); ++number) {
            const QRect bar = bars.barRect(number);
            const contrast::Reading under =
                contrast::againstCommonest(drawn,
                                           QRect(bar.left() - 4, bar.bottom() + 2, bar.width() + 8,
                                                 bars.fontMetrics().height() + 2),
                                           4.5, sheet);
            VERIFY_READABLE(under, 4.5, "a bar's number");
            const contrast::Reading fill =
                contrast::againstCommonest(drawn, bar.adjusted(1, 1, -1, -1), 3.0, sheet);
            VERIFY_READABLE(fill, 3.0, "a bar");
        }
        // The slowest numbers are named above their bars in the bars' orange.
        const QRect slow = bars.barRect(5);
        const contrast::Reading named = contrast::againstCommonest(
            drawn,
            QRect(slow.left() - 10, slow.top() - bars.fontMetrics().height() - 3, slow.width() + 20,
                  bars.fontMetrics().height() + 2),
            4.5, sheet);
        VERIFY_READABLE(named, 4.5, "a slow number's name");
    }

    // The progress chart: the seconds on the left, the legend above, the dots and lines.
    void progressChartReads_data() { paletteRows(); }

    void progressChartReads()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        std::vector<zorkan::HistoryEntry> games;
        for (int i = 0; i < 30; ++i)
            games.push_back(contrast::gameWithSplits(
                1 + i / 10, {1000 + 37 * (i % 7), 2000, 1500, 1200, 1000, 1100, 1300, 1400, 900}));
        ProgressChart chart;
        chart.resize(500, 300);
        chart.setGames(std::make_shared<const std::vector<zorkan::HistoryEntry>>(games));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QImage drawn = contrast::shotOf(&chart);
        const QColor sheet = contrast::commonest(drawn, drawn.rect());
        const contrast::Reading seconds =
            contrast::againstCommonest(drawn, QRect(0, 30, 30, chart.height() - 80), 4.5, sheet);
        VERIFY_READABLE(seconds, 4.5, "the seconds");
        const contrast::Reading legend =
            contrast::againstCommonest(drawn, QRect(0, 0, chart.width(), 24), 4.5, sheet);
        VERIFY_READABLE(legend, 4.5, "the legend");
        const contrast::Reading dates = contrast::againstCommonest(
            drawn, QRect(40, chart.height() - 40, chart.width() - 50, 40), 4.5, sheet);
        VERIFY_READABLE(dates, 4.5, "the dates");
        const contrast::Reading marks = contrast::againstCommonest(
            drawn, QRect(60, 40, chart.width() - 80, chart.height() - 100), 3.0, sheet);
        QVERIFY2(marks.reaching >= 60, qPrintable(marks.said(3.0)));
    }

    // The chart of a figure over a person's probes: its title, its scale, its line.
    void probeChartReads_data() { paletteRows(); }

    void probeChartReads()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        ProbeChart chart;
        chart.setValues(QStringLiteral("ЭР, сек."), {1.2, 0.9, 1.5, 1.1}, 2);
        chart.resize(320, 160);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QImage drawn = contrast::shotOf(&chart);
        const QColor sheet = contrast::commonest(drawn, drawn.rect());
        const contrast::Reading title =
            contrast::againstCommonest(drawn, QRect(0, 0, chart.width(), 18), 4.5, sheet);
        VERIFY_READABLE(title, 4.5, "the title");
        for (const int top : {16, chart.height() - 24}) {
            const contrast::Reading scale =
                contrast::againstCommonest(drawn, QRect(0, top, 37, 20), 4.5, sheet);
            VERIFY_READABLE(scale, 4.5, "a figure of the scale");
        }
        const contrast::Reading line = contrast::againstCommonest(
            drawn, QRect(41, 24, chart.width() - 50, chart.height() - 40), 3.0, sheet);
        VERIFY_READABLE(line, 3.0, "the line");
    }

    // The calendar's days: the names of weekdays and months, and each day trained, the
    // fewest games as the most.
    void calendarReads_data() { paletteRows(); }

    void calendarReads()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        zorkan::TrainingDays days;
        days.today = QDate(2026, 12, 16);
        days.firstDay = days.today.addDays(-30);
        days.gamesPerDay.assign(31, 0);
        days.gamesPerDay[10] = 1;
        days.gamesPerDay[20] = 4;
        days.gamesPerDay[30] = 8;
        CalendarGrid grid;
        grid.setDays(days);
        grid.resize(grid.sizeHint());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QImage drawn = contrast::shotOf(&grid);
        const QColor window = grid.palette().color(QPalette::Window);
        const QRect firstSquare = grid.squareRect(days.firstDay);
        const contrast::Reading weekdays = contrast::againstCommonest(
            drawn, QRect(0, firstSquare.top(), firstSquare.left() - 1, drawn.height()), 4.5,
            window);
        VERIFY_READABLE(weekdays, 4.5, "the weekdays");
        const contrast::Reading months = contrast::againstCommonest(
            drawn, QRect(0, 0, drawn.width(), firstSquare.top() - 1), 4.5, window);
        VERIFY_READABLE(months, 4.5, "the months");
        for (const int day : {10, 20, 30}) {
            const contrast::Reading square = contrast::againstCommonest(
                drawn, grid.squareRect(days.firstDay.addDays(day)), 3.0, window);
            VERIFY_READABLE(square, 3.0, "a day trained");
        }
    }

    // The field map's figures, each on its cell's shade, and the cells on the window.
    void fieldMapReads_data() { paletteRows(); }

    void fieldMapReads()
    {
        QFETCH(bool, dark);
        usePalette(dark);
        std::vector<zorkan::HistoryEntry> games;
        for (int i = 0; i < 3; ++i)
            games.push_back(
                contrast::gameWithSplits(2, {300, 3000, 1500, 1200, 6000, 1100, 1300, 1400, 3500}));
        FieldMapGrid grid;
        grid.resize(330, 330);
        grid.setMap(zorkan::fieldMap(games, zorkan::BoardSize{3, 3}));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QImage drawn = contrast::shotOf(&grid);
        const QColor window = grid.palette().color(QPalette::Window);
        for (int cell = 1; cell <= 9; ++cell) {
            const QRect square = grid.cellRect(cell);
            if (grid.figurePrinted(cell)) {
                const contrast::Reading figure =
                    contrast::againstCommonest(drawn, square.adjusted(2, 2, -2, -2), 4.5);
                VERIFY_READABLE(figure, 4.5, "a cell's figure");
            }
            // The cell's edge shows on the window, however light its shade.
            const contrast::Reading edge = contrast::againstCommonest(
                drawn, QRect(square.left(), square.top(), square.width(), 1), 3.0, window);
            VERIFY_READABLE(edge, 3.0, "a cell's edge");
        }
    }
};

ZORKAN_TEST_CLASS(tst_contrast, ContrastTest)
#include "tst_contrast.moc"
