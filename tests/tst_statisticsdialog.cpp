// SPDX-License-Identifier: MIT
// The statistics window: opened from the main window, its figures per size, clearing.
#include "filesupport.h"
#include "history/historyfile.h"
#include "testregistry.h"
#include "ui/statistics/fieldmapview.h"
#include "ui/statistics/progresschart.h"
#include "ui/statistics/statisticsdialog.h"
#include "widgetsupport.h"

#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <utility>

using zorkan::HistoryEntry;
using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

constexpr qint64 FirstGameUtc = 1797316867;

// 25 games of 6 x 4, a minute apart: a lucky first one in 35.0 s, the best, then 59.0 s
// down to 36.0 s; 5 misses in every tenth. Then 3 games of 5 x 5.
QByteArray sampleHistory()
{
    QByteArray bytes = QByteArray(zorkan::HistoryHeader) + "\n";
    for (int i = 0; i < 25; ++i)
        bytes +=
            zorkan::encodeHistoryLine(HistoryEntry{FirstGameUtc + i * 60, 3 * 3600, 6, 4, 85, 85,
                                                   i == 0 ? 350 : 600 - i * 10, i % 10 ? 0 : 5});
    for (int i = 0; i < 3; ++i)
        bytes += zorkan::encodeHistoryLine(
            HistoryEntry{FirstGameUtc + 3600 + i, 3 * 3600, 5, 5, 60, 60, 300 + i, 1});
    return bytes;
}

// A history file, in a folder made for it if need be.
bool writeHistoryFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return zorkan::testing::writeFile(path, bytes);
}

// How many pixels of image inside area are not white.
int inkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += image.pixelColor(x, y) != QColor(Qt::white);
    }
    return ink;
}

// The top and bottom rows of area holding a pixel of the games' blue, whole or faded.
std::pair<int, int> rowsInGameColour(const QImage &image, const QRect &area)
{
    std::pair<int, int> rows{-1, -1};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 40 && c.blue() > c.green()) {
                if (rows.first < 0)
                    rows.first = y;
                rows.second = y;
                break;
            }
        }
    }
    return rows;
}

// Whether a pixel shows the colour of the games' points, (70, 130, 180), at any opacity
// over the chart's white background.
bool isPointColour(QRgb pixel)
{
    const double opacity = (255 - qRed(pixel)) / 185.0;
    return opacity >= 0.25 && opacity <= 1.02 &&
           std::abs(255 - qGreen(pixel) - opacity * 125) <= 4 &&
           std::abs(255 - qBlue(pixel) - opacity * 75) <= 4;
}

// The mean height of the pixels in the points' colour in the leftmost and in the
// rightmost few pixel columns that have any: where the first and the last game are
// drawn, away from the legend's point. None: -1.
std::pair<double, double> edgePointHeights(const QImage &image)
{
    constexpr int EdgeColumns = 4;
    std::vector<std::pair<double, int>> columns(size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isPointColour(image.pixel(x, y))) {
                columns[size_t(x)].first += y;
                ++columns[size_t(x)].second;
            }
        }
    }
    const auto meanHeight = [&](auto begin, auto end) {
        const auto found = std::find_if(begin, end, [](const auto &c) { return c.second > 0; });
        const auto stop = found + std::min<std::ptrdiff_t>(EdgeColumns, end - found);
        double sum = 0;
        int count = 0;
        for (auto column = found; column != stop; ++column) {
            sum += column->first;
            count += column->second;
        }
        return count > 0 ? sum / count : -1.0;
    };
    return {meanHeight(columns.begin(), columns.end()),
            meanHeight(columns.rbegin(), columns.rend())};
}

} // namespace

class StatisticsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void menuItemAndF3OpenTheWindow_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F3") << true;
        QTest::newRow("menu item") << false;
    }
    void menuItemAndF3OpenTheWindow()
    {
        QFETCH(bool, byKey);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(writeHistoryFile(fixture.historyFile, sampleHistory()));
        QCOMPARE(form.N3->text(), QStringLiteral("&Статистика"));
        QCOMPARE(form.N3->shortcut(), QKeySequence(Qt::Key_F3));
        QVERIFY(fixture.show());

        QString title;
        QString size;
        QString games;
        whenModalOpens<StatisticsDialog>([&](StatisticsDialog *dialog) {
            title = dialog->windowTitle();
            size = dialog->sizeChoice()->currentText();
            games = dialog->gamesPlayed()->text();
            dialog->closeButton()->click();
        });
        if (byKey)
            QTest::keyClick(&form, Qt::Key_F3);
        else
            QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {},
                              form.MainMenu1->actionGeometry(form.N3).center());
        QCOMPARE(title, QStringLiteral("Статистика"));
        // The current board's size.
        QCOMPARE(size, QStringLiteral("6 × 4"));
        QCOMPARE(games, QStringLiteral("25"));
    }

    void sizeChoiceSwitchesWhatIsShown()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        QVERIFY(writeHistoryFile(path, sampleHistory()));
        StatisticsDialog dialog(path, {5, 5}, nullptr, QString());
        QCOMPARE(dialog.sizeChoice()->count(), 2);
        QCOMPARE(dialog.sizeChoice()->currentText(), QStringLiteral("5 × 5"));
        QCOMPARE(dialog.gamesPlayed()->text(), QStringLiteral("3"));
        QCOMPARE(dialog.bestTime()->text(), QStringLiteral("30.0 сек."));
        QCOMPARE(dialog.change()->text(), QStringLiteral("нужно не меньше 20 игр"));
        QCOMPARE(dialog.lastGames()->rowCount(), 3);
        QCOMPARE(dialog.chart()->gameCount(), 3);

        dialog.sizeChoice()->setCurrentIndex(
            dialog.sizeChoice()->findText(QStringLiteral("6 × 4")));
        QCOMPARE(dialog.gamesPlayed()->text(), QStringLiteral("25"));
        QCOMPARE(dialog.bestTime()->text(), QStringLiteral("35.0 сек."));
        QCOMPARE(dialog.averageOfLast()->text(), QStringLiteral("40.5 сек."));
        // 40.5 s against 50.5 s.
        QCOMPARE(dialog.change()->text(), QStringLiteral("на 19.8 % быстрее"));
        QCOMPARE(dialog.missesPerGame()->text(), QStringLiteral("0.6"));
        QCOMPARE(dialog.chart()->gameCount(), 25);
        QCOMPARE(dialog.fieldMap()->grid->map().size, (zorkan::BoardSize{6, 4}));
        // The last 20, newest first.
        QCOMPARE(dialog.lastGames()->rowCount(), 20);
        QCOMPARE(dialog.lastGames()->item(0, 1)->text(), QStringLiteral("36.0"));
        QCOMPARE(dialog.lastGames()->item(19, 1)->text(), QStringLiteral("55.0"));
        QCOMPARE(dialog.lastGames()->item(0, 0)->text(), QStringLiteral("15.12.26 10:05"));
        QCOMPARE(dialog.lastGames()->item(14, 2)->text(), QStringLiteral("5"));
        QCOMPARE(dialog.lastGames()->item(15, 2)->text(), QStringLiteral("0"));
    }

    // The last 10 games' average against the 10 before.
    void changeSaysWhichWay_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("earlierTenths");
        QTest::addColumn<int>("laterTenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("slower") << 20 << 200 << 250 << QStringLiteral("на 25.0 % медленнее");
        QTest::newRow("unchanged") << 20 << 200 << 200 << QStringLiteral("без изменений");
        QTest::newRow("a change too small to show")
            << 20 << 10000 << 10001 << QStringLiteral("без изменений");
        QTest::newRow("faster") << 20 << 250 << 200 << QStringLiteral("на 20.0 % быстрее");
        QTest::newRow("too few games")
            << 19 << 250 << 200 << QStringLiteral("нужно не меньше 20 игр");
    }
    void changeSaysWhichWay()
    {
        QFETCH(int, games);
        QFETCH(int, earlierTenths);
        QFETCH(int, laterTenths);
        QFETCH(QString, text);
        QByteArray bytes;
        for (int i = 0; i < games; ++i)
            bytes += zorkan::encodeHistoryLine(
                HistoryEntry{FirstGameUtc + i * 60, 0, 6, 4, 85, 85,
                             i < games - 10 ? earlierTenths : laterTenths, 0});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        QVERIFY(writeHistoryFile(path, bytes));
        StatisticsDialog dialog(path, {6, 4}, nullptr, QString());
        QCOMPARE(dialog.change()->text(), text);
    }

    void opensOnTheLastGamesSizeWhenTheCurrentOneWasNotPlayed()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        QVERIFY(writeHistoryFile(path, sampleHistory()));
        StatisticsDialog dialog(path, {10, 10}, nullptr, QString());
        QCOMPARE(dialog.sizeChoice()->currentText(), QStringLiteral("5 × 5"));
    }

    // On a 640 x 480 screen the window shrinks to its room, chart and table with it, and
    // keeps every button in reach; on 1024 x 768 it keeps its usual size.
    void windowFitsTheRoomOnItsScreen_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QSize>("size");
        // 640 x 480 less a 30-pixel title bar and 4-pixel borders.
        const QSize framed(632, 446);
        QTest::newRow("640 x 480, framed") << framed << "sample" << framed;
        QTest::newRow("640 x 480, no frame") << QSize(640, 480) << "sample" << QSize(640, 480);
        QTest::newRow("640 x 480, a long unreadable path") << framed << "unreadable" << framed;
        QTest::newRow("640 x 480, a 100-character folder") << framed << "long folder" << framed;
        QTest::newRow("640 x 480, a long exercise on 10 × 10")
            << framed << "long exercise" << framed;
        QTest::newRow("1024 x 768") << QSize(1016, 708) << "sample" << QSize(760, 560);
    }
    void windowFitsTheRoomOnItsScreen()
    {
        QFETCH(QSize, room);
        QFETCH(QString, history);
        QFETCH(QSize, size);
        QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("history.csv"));
        zorkan::BoardSize board{5, 5};
        if (history == QLatin1String("sample")) {
            QVERIFY(writeHistoryFile(path, sampleHistory()));
        } else if (history == QLatin1String("long exercise")) {
            zorkan::HistoryEntry game{1797316867, 0, 10, 10, 30, 30, 999, 0};
            game.variant = {zorkan::ExerciseKind::RedBlack, true, true, true};
            QVERIFY(writeHistoryFile(path, QByteArray(zorkan::HistoryHeader) + '\n' +
                                               zorkan::encodeHistoryLine(game)));
            board = {10, 10};
        } else {
            path =
                folder.filePath((history == QLatin1String("long folder")
                                     ? QString(100, QLatin1Char('x')) + QLatin1Char('/')
                                     : QStringLiteral("a-folder-with-a-rather-long-name/")) +
                                QStringLiteral("and/several/levels/below/it/zorkan/history.csv"));
            QVERIFY(QDir().mkpath(path));
        }
        // 5 x 5 says "нужно не меньше 20 игр", the widest of the figures.
        StatisticsDialog dialog(path, board, nullptr, QString());
        dialog.tabs()->setCurrentWidget(dialog.progressPage());
        dialog.fitInto(room);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), size);
        for (QWidget *part : std::initializer_list<QWidget *>{
                 dialog.closeButton(), dialog.clearButton(), dialog.sizeChoice(), dialog.chart(),
                 dialog.lastGames(), dialog.change()}) {
            const QRect where(part->mapTo(&dialog, QPoint()), part->size());
            QVERIFY2(dialog.rect().contains(where), qPrintable(part->objectName()));
        }
        QVERIFY(dialog.chart()->height() >= dialog.chart()->minimumSizeHint().height());
        // The figure is not cut short, though it may take two lines.
        QVERIFY(dialog.change()->height() >=
                dialog.change()->heightForWidth(dialog.change()->width()));
    }

    // A history that cannot be read: the window's notice says so, and the chart's own
    // note that games will appear does not stand beside it.
    // A long path is quoted by its ends, so the notice still fits a 640 x 480 screen.
    void unreadableHistoryShowsOnlyItsNotice_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("name");
        const QString history = QStringLiteral("history.csv");
        QTest::newRow("no file yet") << false << history;
        QTest::newRow("a folder in its place") << true << history;
        QTest::newRow("a folder of a long name") << true << QString(200, QLatin1Char('h'));
    }
    void unreadableHistoryShowsOnlyItsNotice()
    {
        QFETCH(bool, unreadable);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (unreadable)
            QVERIFY(QDir().mkpath(path));
        StatisticsDialog dialog(path, {6, 4}, nullptr, QString());
        dialog.tabs()->setCurrentWidget(dialog.progressPage());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.notice()->isVisible(), unreadable);
        if (unreadable) {
            const QString quoted =
                path.size() <= 60 ? path : path.first(29) + QChar(0x2026) + path.last(30);
            QCOMPARE(dialog.notice()->text(),
                     QStringLiteral("Не удалось прочитать файл истории %1.").arg(quoted));
            QVERIFY(dialog.minimumSizeHint().width() <= 632);
        }
        // The note stands in the middle of the chart.
        const QImage chart = dialog.chart()->grab().toImage();
        const QRect middle(chart.width() / 4, chart.height() / 3, chart.width() / 2,
                           chart.height() / 3);
        QCOMPARE(inkIn(chart, middle) > 0, !unreadable);
    }

    // A game left running while the player was away is marked at the top edge, and the
    // other games keep the height of the chart: 100 s and 140 s games stay far apart.
    void slowGameLeftRunningLeavesTheOthersSpread_data()
    {
        QTest::addColumn<int>("games");
        // Every game whose number leaves 30 divided by this was left running.
        QTest::addColumn<int>("slowEvery");
        QTest::addColumn<int>("slowTenths");
        QTest::newRow("60 games, one of 1000 s") << 60 << 1000 << 10'000;
        QTest::newRow("60 games, one of 100,000 s") << 60 << 1000 << 1'000'000;
        // More games than pixel columns.
        QTest::newRow("5000 games, one in 100 of 1000 s") << 5000 << 100 << 10'000;
    }
    void slowGameLeftRunningLeavesTheOthersSpread()
    {
        QFETCH(int, games);
        QFETCH(int, slowEvery);
        QFETCH(int, slowTenths);
        std::vector<HistoryEntry> entries;
        for (int i = 0; i < games; ++i) {
            const int tenths = i % slowEvery == 30 ? slowTenths : i % 2 ? 1400 : 1000;
            entries.push_back(HistoryEntry{FirstGameUtc + i * 60, 0, 6, 4, 85, 85, tenths, 0});
        }
        ProgressChart chart;
        chart.resize(500, 300);
        chart.setGames(std::make_shared<const std::vector<HistoryEntry>>(std::move(entries)));
        const QImage drawn = chart.grab().toImage();
        // The plot, below its top edge where the marks are, and above the dates.
        const QRect plot(60, 34 + 12, 500 - 60 - 15, 300 - 34 - 12 - 60);
        const auto [top, bottom] = rowsInGameColour(drawn, plot);
        QVERIFY(top >= 0);
        QVERIFY2(bottom - top > plot.height() / 2,
                 qPrintable(QStringLiteral("games at rows %1 to %2").arg(top).arg(bottom)));
        // The slow game's mark, at the top edge.
        QVERIFY(rowsInGameColour(drawn, QRect(60, 34, 500 - 60 - 15, 10)).first >= 0);
    }

    void emptyAndUnreadableHistories_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("no file yet") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void emptyAndUnreadableHistories()
    {
        QFETCH(bool, unreadable);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        if (unreadable)
            QVERIFY(QDir().mkpath(path));
        StatisticsDialog dialog(path, {6, 4}, nullptr, QString());
        QCOMPARE(dialog.sizeChoice()->count(), 0);
        QVERIFY(!dialog.sizeChoice()->isEnabled());
        QVERIFY(!dialog.clearButton()->isEnabled());
        QCOMPARE(dialog.gamesPlayed()->text(), QStringLiteral("0"));
        QCOMPARE(dialog.bestTime()->text(), QStringLiteral("—"));
        QCOMPARE(dialog.chart()->gameCount(), 0);
        QCOMPARE(dialog.notice()->isVisibleTo(&dialog), unreadable);
        if (unreadable)
            QCOMPARE(dialog.notice()->text(),
                     QStringLiteral("Не удалось прочитать файл истории %1.").arg(path));
    }

    void clearingAsksFirst_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("refused") << false;
        QTest::newRow("confirmed") << true;
    }
    void clearingAsksFirst()
    {
        QFETCH(bool, confirmed);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        const QByteArray history = sampleHistory();
        QVERIFY(writeHistoryFile(path, history));
        StatisticsDialog dialog(path, {6, 4}, nullptr, QString());
        dialog.show();

        QString question;
        whenModalOpens<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            box->button(confirmed ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QTest::mouseClick(dialog.clearButton(), Qt::LeftButton);
        QVERIFY(question.startsWith(QStringLiteral("Удалить все сохранённые игры")));
        if (confirmed) {
            QCOMPARE(zorkan::testing::fileContents(path), QByteArray(zorkan::HistoryHeader) + "\n");
            QCOMPARE(dialog.gamesPlayed()->text(), QStringLiteral("0"));
            QCOMPARE(dialog.lastGames()->rowCount(), 0);
            QCOMPARE(dialog.chart()->gameCount(), 0);
        } else {
            QCOMPARE(zorkan::testing::fileContents(path), history);
            QCOMPARE(dialog.gamesPlayed()->text(), QStringLiteral("25"));
        }
    }

    void chartDrawsEveryAmountOfGames_data()
    {
        QTest::addColumn<int>("games");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("10") << 10;
        QTest::newRow("5000") << 5000;
    }
    // Drawn, the chart differs from an empty one. Of games slowing from 30 s to 60 s, the
    // first is drawn on the left and low, the last on the right and high: time runs to
    // the right and seconds upwards, whether the games are dots or columns' spans.
    void chartDrawsEveryAmountOfGames()
    {
        QFETCH(int, games);
        std::vector<HistoryEntry> entries;
        for (int i = 0; i < games; ++i)
            entries.push_back(HistoryEntry{FirstGameUtc + i * 60, 0, 6, 4, 85, 85,
                                           300 + 300 * i / std::max(games - 1, 1), 0});
        ProgressChart chart;
        chart.resize(500, 300);
        const QImage empty = chart.grab().toImage();
        chart.setGames(std::make_shared<const std::vector<HistoryEntry>>(std::move(entries)));
        const QImage drawn = chart.grab().toImage();
        QCOMPARE(drawn.size(), empty.size());
        QVERIFY(drawn != empty);
        if (games == 1)
            return;
        const auto [first, last] = edgePointHeights(drawn);
        QVERIFY2(
            first > last + drawn.height() / 4,
            qPrintable(QStringLiteral("first game at y %1, last at y %2").arg(first).arg(last)));
    }
};

ZORKAN_TEST_CLASS(tst_statisticsdialog, StatisticsDialogTest)
#include "tst_statisticsdialog.moc"
