// SPDX-License-Identifier: MIT
// The statistics window's tabs beyond the figures: the last game's bars, the field map,
// the calendar of days trained, the daily goal and the chart's line of the best so far.
#include "filesupport.h"
#include "game/numbertext.h"
#include "history/historyfile.h"
#include "settings/dailygoal.h"
#include "testregistry.h"
#include "testsupport.h"
#include "ui/statistics/fieldmapview.h"
#include "ui/statistics/lastgamepanel.h"
#include "ui/statistics/progresschart.h"
#include "ui/statistics/statisticsdialog.h"
#include "ui/statistics/trainingcalendar.h"
#include "widgetsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <numeric>

using zorkan::HistoryEntry;

namespace statisticspanels {

// Each number's time on a 3 x 3 board, number n in cell n: 5, 9 and 2 the slowest;
// they add up to 18.0 s.
const std::vector<int> FindTimes{1000, 3000, 1500, 1200, 4000, 1100, 1300, 1400, 3500};

// A 3 x 3 game finished at the given local time, with the split times of FindTimes
// when asked for.
HistoryEntry game(const QDateTime &finished, int tenths, bool splitTimes = false)
{
    HistoryEntry entry{
        finished.toSecsSinceEpoch(), finished.offsetFromUtc(), 3, 3, 85, 85, tenths, 0};
    if (splitTimes) {
        int moment = 0;
        for (size_t i = 0; i < FindTimes.size(); ++i) {
            moment += FindTimes[i];
            entry.found.push_back({moment, int(i) + 1});
        }
    }
    return entry;
}

// Ten games without split times, the first of 19.0 s and the others of 21.0 s (their
// average 20.8 s), then the last of 18.0 s with them.
std::vector<HistoryEntry> tenThenOneWithSplitTimes()
{
    std::vector<HistoryEntry> games;
    const QDateTime first(QDate(2026, 12, 1), QTime(10, 0));
    for (int i = 0; i < 10; ++i)
        games.push_back(game(first.addSecs(i * 60), i == 0 ? 190 : 210));
    games.push_back(game(first.addSecs(600), 180, true));
    return games;
}

bool writeGames(const QString &path, const std::vector<HistoryEntry> &games)
{
    QByteArray bytes = QByteArray(zorkan::HistoryHeader) + "\n";
    for (const HistoryEntry &entry : games)
        bytes += zorkan::encodeHistoryLine(entry);
    return zorkan::testing::writeFile(path, bytes);
}

// How many pixels inside area have exactly the colour.
int pixelsOf(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// The hover text a widget shows at a point.
QString toolTipAt(QWidget *widget, QPoint point)
{
    // A tip goes after a short delay, not at once.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(the last tip stayed)");
    QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A window over games, its days counted at the clock's time, its goal in a file of its own.
struct PanelsFixture
{
    QTemporaryDir folder;
    QString historyFile = folder.filePath(QStringLiteral("history.csv"));
    QString settingsFile = folder.filePath(QStringLiteral("config/zorkan/zorkan.conf"));
    QDateTime now;
    std::unique_ptr<StatisticsDialog> dialog;

    explicit PanelsFixture(const std::vector<HistoryEntry> &games,
                           QDateTime at = QDateTime(QDate(2026, 12, 16), QTime(12, 0)))
        : now(std::move(at))
    {
        writeGames(historyFile, games);
        reopen();
    }
    // A "restart": the window closed and opened again.
    void reopen()
    {
        dialog.reset();
        dialog = std::make_unique<StatisticsDialog>(historyFile, zorkan::BoardSize{3, 3}, nullptr,
                                                    settingsFile);
        dialog->setClock([this] { return now; });
    }
};

class StatisticsPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The window opens on the last game; its three slowest numbers' bars are marked, the
    // others not, and its time is put against the average and the best before it.
    void lastGameMarksItsThreeSlowestNumbers()
    {
        PanelsFixture fixture(tenThenOneWithSplitTimes());
        StatisticsDialog &dialog = *fixture.dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.tabs()->currentWidget(), dialog.lastGame());
        QCOMPARE(dialog.lastGame()->time->text(), QStringLiteral("Последняя игра: 18.0 сек."));
        QCOMPARE(dialog.lastGame()->comparison->text(),
                 QStringLiteral("на 2.8 сек. быстрее среднего, на 1.0 сек. быстрее лучшего"));

        SplitBarChart *bars = dialog.lastGame()->bars;
        QCOMPARE(bars->barCount(), 9);
        const QImage drawn = bars->grab().toImage();
        for (int number = 1; number <= 9; ++number) {
            const QRect bar = bars->barRect(number);
            QVERIFY(!bar.isEmpty());
            const bool slow = number == 2 || number == 5 || number == 9;
            QCOMPARE(drawn.pixelColor(bar.center()) == SplitBarChart::slowColour(), slow);
        }
        // Heights follow the times: number 5 (4.0 s) stands four times number 1 (1.0 s).
        QVERIFY(std::abs(bars->barRect(5).height() - 4 * bars->barRect(1).height()) <= 4);
        QCOMPARE(toolTipAt(bars, bars->barRect(5).center()), QStringLiteral("5: 4.0 сек."));
    }

    void lastGameWithoutSplitTimesOrEarlierGames_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("splitTimes");
        QTest::addColumn<QString>("comparison");
        QTest::newRow("the first game, with split times")
            << 1 << true << QStringLiteral("Первая такая игра: сравнить пока не с чем");
        QTest::newRow("games before split times were kept")
            << 3 << false << QStringLiteral("вровень со средним, вровень с лучшим");
        // No bars and no word of missing times where there is no game at all.
        QTest::newRow("no game of this size") << 0 << false << QString();
    }
    void lastGameWithoutSplitTimesOrEarlierGames()
    {
        QFETCH(int, games);
        QFETCH(bool, splitTimes);
        QFETCH(QString, comparison);
        std::vector<HistoryEntry> entries;
        for (int i = 0; i < games; ++i)
            entries.push_back(game(QDateTime(QDate(2026, 12, 1), QTime(10, i)), 180, splitTimes));
        PanelsFixture fixture(entries);
        QCOMPARE(fixture.dialog->lastGame()->comparison->text(), comparison);
        QCOMPARE(fixture.dialog->lastGame()->bars->barCount(), splitTimes ? 9 : 0);
        QCOMPARE(fixture.dialog->lastGame()->bars->isVisibleTo(fixture.dialog.get()), games > 0);
        // Without a game, the tab says only that there is none.
        if (games == 0) {
            for (const QLabel *label : fixture.dialog->lastGame()->findChildren<QLabel *>()) {
                if (label != fixture.dialog->lastGame()->time &&
                    label->isVisibleTo(fixture.dialog.get()))
                    QCOMPARE(label->text(), QString());
            }
        }
    }

    // A cell's figure is printed in it where it fits and shows on hover in any case.
    void fieldMapPrintsOrHoversEachCellsFigure_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("printed");
        QTest::newRow("room for the figures") << 300 << true;
        QTest::newRow("cells too small for them") << 45 << false;
    }
    void fieldMapPrintsOrHoversEachCellsFigure()
    {
        QFETCH(int, side);
        QFETCH(bool, printed);
        PanelsFixture fixture(tenThenOneWithSplitTimes());
        FieldMapView *view = fixture.dialog->fieldMap();
        QVERIFY(!view->grid->isHidden());
        QVERIFY(view->note->isHidden());
        // The centre (4.0 s) against the mean of the border's eight cells (1.75 s).
        QCOMPARE(view->edgeVersusCentre->text(),
                 QStringLiteral("центр дольше краёв на 129 % (игр: 1)"));

        FieldMapGrid *grid = view->grid;
        grid->setParent(nullptr);
        grid->resize(side, side);
        const QImage drawn = grid->grab().toImage();
        for (int cell = 1; cell <= 9; ++cell) {
            QCOMPARE(grid->figurePrinted(cell), printed);
            const QRect square = grid->cellRect(cell);
            // The slowest cell is the darkest, and its figure is written in white.
            const QRect inside = square.adjusted(2, 2, -2, -2);
            if (cell == 5)
                QCOMPARE(pixelsOf(drawn, inside, Qt::white) > 0, printed);
            const QString figure =
                zorkan::decimalText(FindTimes[size_t(cell - 1)] / 1000.0, 'f', 1) +
                QStringLiteral(" сек.");
            // Hovered: a corner, the centre and the far corner (a tip takes a while to go).
            if (cell % 4 == 1)
                QCOMPARE(toolTipAt(grid, square.center()), figure);
        }
        QVERIFY(drawn.pixelColor(grid->cellRect(5).topLeft() + QPoint(1, 1)).lightness() <
                drawn.pixelColor(grid->cellRect(1).topLeft() + QPoint(1, 1)).lightness());
        QCOMPARE(toolTipAt(grid, QPoint(0, 0)), QString());

        // A board wider than tall runs its cells along the rows: number n, found after
        // n tenths, in cell n puts 0.4 s in the top right corner and 0.9 s in the bottom
        // left one.
        HistoryEntry wide = game(QDateTime(QDate(2026, 12, 1), QTime(11, 0)), 78);
        wide.columns = 4;
        wide.rows = 3;
        wide.found.clear();
        for (int number = 1; number <= 12; ++number)
            wide.found.push_back({number * (number + 1) * 50, number});
        grid->setMap(zorkan::fieldMap({wide}, {4, 3}));
        grid->resize(400, 300);
        QCOMPARE(toolTipAt(grid, QPoint(350, 50)), QStringLiteral("0.4 сек."));
        QCOMPARE(toolTipAt(grid, QPoint(50, 250)), QStringLiteral("0.9 сек."));
        delete grid;
    }

    void fieldMapSaysWhenNoGameHasSplitTimes()
    {
        std::vector<HistoryEntry> games = tenThenOneWithSplitTimes();
        games.pop_back();
        PanelsFixture fixture(games);
        QVERIFY(fixture.dialog->fieldMap()->grid->isHidden());
        QVERIFY(!fixture.dialog->fieldMap()->note->isHidden());
        QCOMPARE(fixture.dialog->fieldMap()->edgeVersusCentre->text(), QString());
    }

    // Games on the 1st to 3rd (1 each), the 10th (4), the 12th (3), the 15th (1) and
    // today the 16th (2), a Wednesday: Monday on top, more games darker, a shade for each
    // of the four counts, days without games grey and lighter than any, nothing after
    // today; games of every size count.
    void calendarShadesTheDaysByGames()
    {
        std::vector<HistoryEntry> games;
        const auto on = [&](int day, int count, int columns) {
            for (int i = 0; i < count; ++i) {
                HistoryEntry entry = game(QDateTime(QDate(2026, 12, day), QTime(9, i)), 200);
                entry.columns = columns;
                games.push_back(entry);
            }
        };
        for (int day = 1; day <= 3; ++day)
            on(day, 1, 3);
        on(10, 3, 3);
        on(10, 1, 4);
        on(12, 3, 3);
        on(15, 1, 3);
        on(16, 2, 3);
        PanelsFixture fixture(games);
        TrainingCalendar *calendar = fixture.dialog->calendar();
        calendar->grid->setParent(nullptr);
        calendar->grid->resize(calendar->grid->sizeHint());
        CalendarGrid &grid = *calendar->grid;
        const QImage drawn = grid.grab().toImage();
        const auto colourOn = [&](int day) {
            return drawn.pixelColor(grid.squareRect(QDate(2026, 12, day)).center());
        };
        const QColor rest = colourOn(14);
        QCOMPARE(colourOn(11), rest);
        QVERIFY(colourOn(15) != rest);
        QCOMPARE(rest.red(), rest.green());
        QCOMPARE(rest.green(), rest.blue());
        QVERIFY(rest.lightness() > colourOn(15).lightness());
        QVERIFY(colourOn(15).lightness() > colourOn(16).lightness());
        QVERIFY(colourOn(16).lightness() > colourOn(12).lightness());
        QVERIFY(colourOn(12).lightness() > colourOn(10).lightness());
        QVERIFY(grid.squareRect(QDate(2026, 12, 17)).isEmpty());
        // Monday the 14th tops its column, Wednesday the 16th is two rows down; weeks
        // run to the right, 26 of them.
        const QRect monday = grid.squareRect(QDate(2026, 12, 14));
        const QRect wednesday = grid.squareRect(QDate(2026, 12, 16));
        QCOMPARE(wednesday.left(), monday.left());
        QCOMPARE(wednesday.top() - monday.top(),
                 2 * (grid.squareRect(QDate(2026, 12, 15)).top() - monday.top()));
        const QRect firstMonday = grid.squareRect(QDate(2026, 12, 14).addDays(-7 * 25));
        QCOMPARE(firstMonday.top(), monday.top());
        QVERIFY(firstMonday.left() < monday.left());
        QVERIFY(grid.squareRect(QDate(2026, 12, 14).addDays(-7 * 25 - 1)).isEmpty());
        QCOMPARE(toolTipAt(&grid, grid.squareRect(QDate(2026, 12, 10)).center()),
                 QStringLiteral("10.12.2026: 4 игры"));
        // The calendar begins on 22 June: June's few days give way to July's name, and
        // every later month has its own over its first day's column.
        QStringList months;
        for (const CalendarGrid::MonthLabel &label : grid.monthLabels())
            months << label.name;
        QCOMPARE(months, (QStringList{QStringLiteral("июль"), QStringLiteral("авг."),
                                      QStringLiteral("сент."), QStringLiteral("окт."),
                                      QStringLiteral("нояб."), QStringLiteral("дек.")}));
        QCOMPARE(grid.monthLabels().front().left, grid.squareRect(QDate(2026, 7, 1)).left());

        QCOMPARE(calendar->currentStreak->text(), QStringLiteral("2 дня подряд"));
        QCOMPARE(calendar->longestStreak->text(), QStringLiteral("3 дня подряд"));
        QCOMPARE(calendar->recentDays->text(),
                 QStringLiteral("7 дней с тренировками из последних 30"));
        delete calendar->grid;
    }

    // Off until set; kept in the settings file, not in the history, across a restart.
    void dailyGoalIsOffByDefaultAndKeptAcrossARestart()
    {
        std::vector<HistoryEntry> games{game(QDateTime(QDate(2026, 12, 16), QTime(9, 0)), 200),
                                        game(QDateTime(QDate(2026, 12, 16), QTime(10, 0)), 200)};
        PanelsFixture fixture(games);
        const QByteArray history = zorkan::testing::fileContents(fixture.historyFile);
        TrainingCalendar *calendar = fixture.dialog->calendar();
        QCOMPARE(calendar->dailyGoal->value(), 0);
        QCOMPARE(calendar->dailyGoal->text(), QStringLiteral("нет"));
        QVERIFY(calendar->goalProgress->isHidden());
        QVERIFY(!QFile::exists(fixture.settingsFile));

        calendar->dailyGoal->setValue(5);
        QVERIFY(!calendar->goalProgress->isHidden());
        QCOMPARE(calendar->goalProgress->text(), QStringLiteral("сегодня: 2 из 5"));
        QCOMPARE(QSettings(fixture.settingsFile, QSettings::IniFormat)
                     .value(QString::fromLatin1(zorkan::DailyGoalKey))
                     .toInt(),
                 5);
        QCOMPARE(zorkan::testing::fileContents(fixture.historyFile), history);

        fixture.reopen();
        calendar = fixture.dialog->calendar();
        QCOMPARE(calendar->dailyGoal->value(), 5);
        QCOMPARE(calendar->goalProgress->text(), QStringLiteral("сегодня: 2 из 5"));
        calendar->dailyGoal->setValue(0);
        QVERIFY(calendar->goalProgress->isHidden());
        fixture.reopen();
        QCOMPARE(fixture.dialog->calendar()->dailyGoal->value(), 0);
    }

    // A goal that cannot be stored says so in the error box and keeps the window going.
    void unwritableGoalIsReported()
    {
        PanelsFixture fixture(tenThenOneWithSplitTimes());
        // A file where the settings file's folder should be.
        QVERIFY(QDir().mkpath(fixture.folder.filePath(QStringLiteral("config"))));
        QVERIFY(zorkan::testing::writeFile(fixture.folder.filePath(QStringLiteral("config/zorkan")),
                                           "not a folder"));
        QString message;
        zorkan::testing::whenModalOpens<QMessageBox>([&](QMessageBox *box) {
            message = box->text();
            box->accept();
        });
        fixture.dialog->calendar()->dailyGoal->setValue(3);
        QVERIFY(!message.isEmpty());
        QCOMPARE(fixture.dialog->calendar()->goalProgress->text(),
                 QStringLiteral("сегодня: 0 из 3"));
    }

    // Left open past midnight, the window counts "today" again: the new day has no games.
    void dayRolloverCountsTodayAgain()
    {
        // Three hours east of UTC, where the games of the small hours fall on the day
        // before in UTC: the day counted again still takes each game's own offset.
        const zorkan::testing::EnvironmentOverride zone("TZ", "MSK-3");
        const QDateTime lateEvening(QDate(2026, 12, 16), QTime(23, 59, 59, 700));
        std::vector<HistoryEntry> games{game(QDateTime(QDate(2026, 12, 16), QTime(1, 0)), 200),
                                        game(lateEvening.addSecs(-30), 200)};
        PanelsFixture fixture(games, lateEvening);
        TrainingCalendar *calendar = fixture.dialog->calendar();
        calendar->dailyGoal->setValue(5);
        QCOMPARE(calendar->goalProgress->text(), QStringLiteral("сегодня: 2 из 5"));
        QVERIFY(fixture.dialog->dayTimer()->isActive());
        QVERIFY(fixture.dialog->dayTimer()->remainingTime() <= 301);
        QVERIFY(calendar->grid->squareRect(QDate(2026, 12, 17)).isEmpty());

        fixture.now = QDateTime(QDate(2026, 12, 17), QTime(0, 0, 0, 5));
        QTRY_COMPARE(calendar->goalProgress->text(), QStringLiteral("сегодня: 0 из 5"));
        QVERIFY(!calendar->grid->squareRect(QDate(2026, 12, 17)).isEmpty());
        QCOMPARE(calendar->currentStreak->text(), QStringLiteral("1 день подряд"));
        // And again the next midnight, a day from now.
        QVERIFY(fixture.dialog->dayTimer()->isActive());
        QVERIFY(fixture.dialog->dayTimer()->remainingTime() > 23 * 3600 * 1000);
    }

    // The line of the best so far is drawn while its check box is on.
    void bestLineFollowsItsCheckBox()
    {
        PanelsFixture fixture(tenThenOneWithSplitTimes());
        StatisticsDialog &dialog = *fixture.dialog;
        dialog.tabs()->setCurrentWidget(dialog.progressPage());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.bestLine()->isVisible());
        QVERIFY(dialog.bestLine()->isChecked());
        const auto bestPixels = [&] {
            const QImage drawn = dialog.chart()->grab().toImage();
            return pixelsOf(drawn, drawn.rect(), ProgressChart::bestColour());
        };
        QVERIFY(bestPixels() > 20);
        QTest::mouseClick(dialog.bestLine(), Qt::LeftButton, {},
                          QPoint(4, dialog.bestLine()->height() / 2));
        QVERIFY(!dialog.chart()->bestShown());
        QCOMPARE(bestPixels(), 0);
        // The check box belongs to the chart's tab only.
        dialog.tabs()->setCurrentWidget(dialog.calendar());
        QVERIFY(!dialog.bestLine()->isVisible());
    }

    // Of games of 40 s and 20 s by turns, the best so far is 20 s from the second on: the
    // line runs level with the fast games' dots, well below their average of 30 s.
    void bestLineRunsAtTheBestTimeSoFar()
    {
        std::vector<HistoryEntry> games;
        for (int i = 0; i < 20; ++i)
            games.push_back(game(QDateTime(QDate(2026, 12, 1), QTime(10, i)), i % 2 ? 200 : 400));
        ProgressChart chart;
        chart.resize(500, 300);
        chart.setGames(std::make_shared<const std::vector<HistoryEntry>>(std::move(games)));
        const QImage drawn = chart.grab().toImage();
        // The lowest row holding the colour, below the legend.
        const auto lowestRow = [&](const QColor &colour) {
            for (int y = drawn.height() - 1; y >= 40; --y) {
                if (pixelsOf(drawn, QRect(0, y, drawn.width(), 1), colour) > 0)
                    return y;
            }
            return -1;
        };
        // The fast games' dots have a radius of 3.2 pixels.
        const int fastDots = lowestRow(QColor(70, 130, 180)) - 3;
        const int bestLine = lowestRow(ProgressChart::bestColour());
        QVERIFY2(fastDots > 40 && std::abs(bestLine - fastDots) <= 3,
                 qPrintable(QStringLiteral("dots at %1, line at %2").arg(fastDots).arg(bestLine)));
    }

    // On a 640 x 480 screen every tab's parts and the buttons stay inside the window.
    void everyTabFitsASmallScreen_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("last game") << 0;
        QTest::newRow("progress") << 1;
        QTest::newRow("field of view") << 2;
        QTest::newRow("days") << 3;
    }
    void everyTabFitsASmallScreen()
    {
        QFETCH(int, tab);
        PanelsFixture fixture(tenThenOneWithSplitTimes());
        StatisticsDialog &dialog = *fixture.dialog;
        dialog.tabs()->setCurrentIndex(tab);
        dialog.fitInto(QSize(632, 446));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(632, 446));
        std::vector<QWidget *> parts{dialog.closeButton(), dialog.clearButton(),
                                     dialog.sizeChoice(), dialog.tabs()->tabBar()};
        const std::vector<std::vector<QWidget *>> tabParts{
            {dialog.lastGame()->comparison, dialog.lastGame()->bars},
            {dialog.chart(), dialog.lastGames(), dialog.bestLine()},
            {dialog.fieldMap()->grid, dialog.fieldMap()->edgeVersusCentre},
            {dialog.calendar()->grid, dialog.calendar()->recentDays, dialog.calendar()->dailyGoal}};
        for (QWidget *part : tabParts[size_t(tab)])
            parts.push_back(part);
        for (QWidget *part : parts) {
            QVERIFY2(part->isVisible(), qPrintable(part->objectName()));
            const QRect where(part->mapTo(&dialog, QPoint()), part->size());
            QVERIFY2(dialog.rect().contains(where), qPrintable(part->objectName()));
            QVERIFY2(part->height() >= part->minimumSizeHint().height(),
                     qPrintable(part->objectName()));
        }
    }
};

} // namespace statisticspanels

ZORKAN_TEST_CLASS(tst_statisticspanels, statisticspanels::StatisticsPanelsTest)
#include "tst_statisticspanels.moc"
