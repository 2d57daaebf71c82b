// SPDX-License-Identifier: MIT
// The main window: its layout, a whole game played with the mouse, and its failures.
#include "filesupport.h"
#include "game/numbertext.h"
#include "history/historyfile.h"
#include "history/historyformat.h"
#include "testregistry.h"
#include "testsupport.h"
#include "ui/Unit4.h"
#include "ui/common/screenplacement.h"
#include "ui/mainwindow/exercisemenu.h"
#include "widgetsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

using zorkan::testing::EnvironmentOverride;
using zorkan::testing::ErrorBoxCatcher;
using zorkan::testing::NewRecordDialogCounter;
using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

// Stores a square-celled board in the fixture's record file, as Apply would.
void saveBoard(WindowFixture &fixture, int cell, int columns, int rows)
{
    zorkan::Game &game = fixture.window->game();
    game.CellWidth = game.CellHeight = cell;
    game.Columns = columns;
    game.Rows = rows;
    fixture.window->SaveRecord();
}

// Counts the widgets that paint while it is installed.
class PaintRecorder : public QObject
{
public:
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    QSet<QString> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched->objectName().isEmpty()
                               ? QString::fromLatin1(watched->metaObject()->className())
                               : watched->objectName());
        return false;
    }
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void layoutFollowsTheDesktopWidth_data()
    {
        QTest::addColumn<int>("desktopWidth");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("boardPoints");
        QTest::addColumn<int>("indicatorPoints");
        QTest::addColumn<int>("startWidth");
        QTest::newRow("1024 pixels") << 1024 << 85 << 42 << 21 << 127;
        QTest::newRow("1280 pixels") << 1280 << 106 << 53 << 26 << 159;
    }
    void layoutFollowsTheDesktopWidth()
    {
        QFETCH(int, desktopWidth);
        QFETCH(int, cell);
        QFETCH(int, boardPoints);
        QFETCH(int, indicatorPoints);
        QFETCH(int, startWidth);
        WindowFixture fixture(desktopWidth);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());

        const QSize board(6 * cell + 2, 4 * cell + 2);
        QCOMPARE(form.MP->size(), board);
        QCOMPARE(form.MP->font().pointSize(), boardPoints);
        QCOMPARE(form.Label1->font().pointSize(), indicatorPoints);
        QCOMPARE(form.Edit1->font().pointSize(), indicatorPoints);
        QCOMPARE(form.Button1->width(), startWidth);
        QCOMPARE(form.Button1->geometry().topLeft(), QPoint(1, 4));
        QCOMPARE(form.Button1->height(), form.Edit1->height());
        QCOMPARE(form.Button1->font().pointSize(), form.Edit1->height() / 3);
        QCOMPARE(form.Edit1->geometry(),
                 QRect(board.width() - cell - 2, 3, cell, form.Edit1->sizeHint().height()));
        QCOMPARE(form.font().pointSize(), 10);

        // Top strip, status line and board, stacked; the window fits them exactly.
        const int strip = form.Edit1->height() + 5;
        QCOMPARE(form.Panel1->geometry(), QRect(0, 0, board.width(), strip));
        QCOMPARE(form.StatusBar1->geometry(), QRect(0, strip, board.width(), 19));
        QCOMPARE(form.MP->pos(), QPoint(0, strip + 19));
        QCOMPARE(form.centralWidget()->size(), QSize(board.width(), strip + 19 + board.height()));
        QCOMPARE(form.minimumSize(), form.maximumSize());

        for (int k = 1; k <= 24; ++k) {
            const TFr *frame = form.Cells[k];
            QCOMPARE(frame->objectName(), QStringLiteral("Pan%1").arg(k));
            QCOMPARE(frame->geometry(),
                     QRect((k - 1) % 6 * cell + 1, (k - 1) / 6 * cell + 1, cell, cell));
            QCOMPARE(frame->P->size(), QSize(cell, cell));
        }
    }

    void startsIdle()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QCOMPARE(form.windowTitle(), QStringLiteral("Зоркан"));
        QCOMPARE(form.Label1->text(), QStringLiteral("24"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("0"));
        QCOMPARE(form.Button1->text(), QStringLiteral("СТАРТ"));
        QVERIFY(!form.Timer1->isActive());
        QCOMPARE(form.Timer1->interval(), 100);
        QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
        QVERIFY(form.Edit1->isReadOnly());
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд не установлен"));
        QCOMPARE(form.N1->text(), QStringLiteral("&Настройки"));
        QCOMPARE(form.N1->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(form.N2->text(), QStringLiteral("&О программе"));
        // The probes' menu sits after the specified ones.
        const auto *probes = form.MainMenu1->findChild<QMenu *>(QStringLiteral("probeMenu"));
        QVERIFY(probes);
        QCOMPARE(probes->title(), QStringLiteral("&Проба"));
        QCOMPARE(form.MainMenu1->actions(),
                 (QList<QAction *>{form.N1, form.N2, form.N3, form.N4->menuAction(),
                                   probes->menuAction()}));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        for (int k = 1; k <= 24; ++k)
            QVERIFY(form.Cells[k]->P->text().isEmpty());
    }

    void wholeGamePlayedWithTheMouse()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Label1->text(), QStringLiteral("1"));

        QVERIFY(QTest::qWaitFor([&] { return form.Edit1->text() != QLatin1String("0"); }, 2000));
        for (int number = 1; number < 24; ++number) {
            fixture.click(fixture.cellShowing(number));
            QCOMPARE(form.Label1->text(), QString::number(number + 1));
        }

        // Any time beats the default record of 99 s: the new-record dialog opens while
        // the numbers are still shown.
        bool numbersShown = false;
        whenModalOpens<TForm4>([&](TForm4 *dialog) {
            numbersShown = !form.Cells[1]->P->text().isEmpty();
            dialog->Button2->click();
        });
        fixture.click(fixture.cellShowing(24));
        QVERIFY(numbersShown);
        QVERIFY(!form.Timer1->isActive());
        QCOMPARE(form.Label1->text(), QStringLiteral("24"));
        QCOMPARE(form.game().RecordTime, form.Edit1->text());
        for (int k = 1; k <= 24; ++k)
            QVERIFY(form.Cells[k]->P->text().isEmpty());
        // Cancelled: nothing written, but the status line shows the time the game now holds.
        QVERIFY(!QFile::exists(fixture.recordFile));
        QCOMPARE(form.statusText(),
                 QStringLiteral("Рекорд: Аноним  %1 сек.").arg(form.Edit1->text()));
    }

    void wrongCellAndStartDuringAGame()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        fixture.click(fixture.cellShowing(2));
        QCOMPARE(form.Label1->text(), QStringLiteral("1"));
        fixture.click(fixture.cellShowing(1));
        fixture.click(fixture.cellShowing(2));
        QCOMPARE(form.Label1->text(), QStringLiteral("3"));

        form.Edit1->setText(QStringLiteral("12.3"));
        fixture.clickStart();
        QCOMPARE(form.Label1->text(), QStringLiteral("1"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("0"));
        QCOMPARE(form.game().NextNumber, 1);
        QVERIFY(form.Timer1->isActive());
    }

    void finishedGameIsAppendedToTheHistory_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("ru_RU") << "ru_RU";
    }
    void finishedGameIsAppendedToTheHistory()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // Local time three hours east of UTC all year, so that a finish written in UTC
        // shows on a machine that keeps UTC; a POSIX rule needs no time zone files.
        const EnvironmentOverride zone("TZ", "MSK-3");
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        // The clock ticked by hand to 12.3 s, then running again: the clicks below give
        // it no event loop to tick in by itself.
        fixture.tickByHand(123);
        form.Timer1->start();
        // Two misses: wrong numbers while the clock runs.
        fixture.click(fixture.cellShowing(3));
        fixture.click(fixture.cellShowing(1));
        fixture.click(fixture.cellShowing(1));
        QVERIFY(!QFile::exists(fixture.historyFile));
        for (int number = 2; number < 24; ++number)
            fixture.click(fixture.cellShowing(number));
        whenModalOpens<TForm4>([](TForm4 *dialog) { dialog->Button2->click(); });
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        fixture.click(fixture.cellShowing(24));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        QFile file(fixture.historyFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray(zorkan::HistoryHeader));
        QVERIFY(lines[2].isEmpty());
        const QList<QByteArray> fields = lines[1].split(',');
        QCOMPARE(fields.size(), 10);
        const QDateTime finished =
            QDateTime::fromString(QString::fromLatin1(fields[0]), Qt::ISODate);
        QVERIFY(finished >= before && finished <= after);
        QVERIFY(fields[0].endsWith("+03:00"));
        QCOMPARE(finished.offsetFromUtc(), 3 * 3600);
        QCOMPARE(fields.mid(1, 4), (QList<QByteArray>{"6", "4", "85", "85"}));
        // The time box's value, with "." and one decimal whatever the locale.
        QCOMPARE(fields[5], QByteArray("12.3"));
        QCOMPARE(fields[6], QByteArray("2"));
        QCOMPARE(fields[7], QByteArray("classic"));
    }

    // The found moments come from the window's monotonic clock, here one the test moves;
    // the clock's timer is ticked by hand each time that clock passes a tenth, as a
    // punctual timer would be.
    void wholeGameKeepsWhenAndWhereEachNumberWasFound()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        qint64 now = 7'000'000;
        form.setMonotonicClock([&now] { return now; });
        // No new-record dialog in between.
        form.game().RecordTime = QStringLiteral("-1");
        QVERIFY(fixture.show());
        fixture.clickStart();
        form.Timer1->start(3'600'000);
        const qint64 started = now;
        const auto wait = [&](int milliseconds) {
            for (int ms = 0; ms < milliseconds; ++ms) {
                if (++now % 100 == started % 100)
                    form.Timer1Timer();
            }
        };

        QList<int> moments;
        QList<int> cells;
        for (int number = 1; number <= 24; ++number) {
            wait(150 + number * 37 % 400);
            // A miss on the way keeps no moment.
            if (number == 5)
                fixture.click(fixture.cellShowing(9));
            TFr *cell = fixture.cellShowing(number);
            cells.append(
                int(std::find(form.Cells.begin(), form.Cells.end(), cell) - form.Cells.begin()));
            moments.append(int(now - started));
            fixture.click(cell);
        }
        QVERIFY(!form.Timer1->isActive());

        const QList<QByteArray> lines =
            zorkan::testing::fileContents(fixture.historyFile).split('\n');
        QCOMPARE(lines.size(), 3);
        const QList<QByteArray> fields = lines[1].split(',');
        QCOMPARE(fields.size(), 10);
        QList<int> written;
        for (const QByteArray &moment : fields[8].split(' '))
            written.append(moment.toInt());
        QCOMPARE(written, moments);
        for (int i = 1; i < written.size(); ++i)
            QVERIFY(written[i] > written[i - 1]);
        // The last moment is the game's time, which the time box shows to the tenth.
        const int shown = qRound(zorkan::timeValue(form.Edit1->text()) * 1000);
        QCOMPARE(fields[5], QByteArray::number(shown / 1000.0, 'f', 1));
        QVERIFY2(
            written.back() >= shown && written.back() < shown + 100,
            qPrintable(QStringLiteral("%1 ms found, %2 shown").arg(written.back()).arg(shown)));

        QList<int> writtenCells;
        for (const QByteArray &cell : fields[9].split(' '))
            writtenCells.append(cell.toInt());
        QCOMPARE(writtenCells, cells);
        for (int number = 1; number <= 24; ++number)
            QCOMPARE(form.game().Numbers[size_t(writtenCells[number - 1])], number);
    }

    void foundMomentsRunOnARealClockByDefault()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        QElapsedTimer sinceBeforeStart;
        sinceBeforeStart.start();
        fixture.clickStart();
        QTest::qWait(120);
        fixture.click(fixture.cellShowing(1));
        QCOMPARE(form.game().found().size(), size_t(1));
        const int found = form.game().found().front().milliseconds;
        // The game's moment is the difference of two whole-millisecond readings, so it may
        // run one millisecond ahead of a timer that read once.
        const qint64 elapsed = sinceBeforeStart.elapsed();
        QVERIFY2(found >= 120 && found <= elapsed + 1,
                 qPrintable(QStringLiteral("%1 ms found, %2 ms elapsed").arg(found).arg(elapsed)));
    }

    void gameAbandonedByStartIsNotKept()
    {
        WindowFixture fixture;
        QVERIFY(fixture.show());
        fixture.clickStart();
        for (int number = 1; number < 24; ++number)
            fixture.click(fixture.cellShowing(number));
        fixture.clickStart();
        fixture.click(fixture.cellShowing(1));
        fixture.window.reset();
        QVERIFY(!QFile::exists(fixture.historyFile));
    }

    void historyWriteFailureIsReportedOncePerSession()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        // A folder where the file should be.
        QVERIFY(QDir().mkpath(fixture.historyFile));
        // No record dialog in between.
        form.game().RecordTime = QStringLiteral("-1");
        QVERIFY(fixture.show());
        ErrorBoxCatcher errors;
        errors.expectOne();
        for (int game = 0; game < 2; ++game) {
            fixture.clickStart();
            fixture.playToTheEnd();
            QVERIFY(!form.Timer1->isActive());
            QCOMPARE(form.Label1->text(), QStringLiteral("24"));
            QVERIFY(form.Cells[1]->P->text().isEmpty());
        }
        QTest::qWait(50);
        QCOMPARE(errors.seen, 1);
        QCOMPARE(errors.text,
                 QStringLiteral("Не удалось записать игру в историю %1.").arg(fixture.historyFile));

        // Once the folder is gone, the next game is kept again.
        QVERIFY(QDir(fixture.historyFile).removeRecursively());
        fixture.clickStart();
        fixture.playToTheEnd();
        QCOMPARE(zorkan::readHistory(fixture.historyFile).games.size(), size_t(1));
    }

    void aTickRepaintsOnlyTheTimeBox()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        // Ticks are driven by hand here, once the window has stopped painting.
        form.Timer1->stop();
        PaintRecorder recorder;
        QVERIFY(QTest::qWaitFor([&] {
            recorder.painted.clear();
            QTest::qWait(50);
            return recorder.painted.isEmpty();
        }));
        form.Timer1Timer();
        QTest::qWait(30);
        QCOMPARE(recorder.painted, QSet<QString>{QStringLiteral("Edit1")});
    }

    void failingTickIsReportedOnce()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        form.Timer1->stop();
        form.Edit1->setText(QStringLiteral("0.3"));
        // The decimal separator changes during the game.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        ErrorBoxCatcher errors;
        errors.expectOne();
        form.Timer1Timer();
        form.Timer1Timer();
        QTest::qWait(50);
        QCOMPARE(errors.seen, 1);
        QCOMPARE(errors.title, QStringLiteral("Кривель"));
        QCOMPARE(errors.text, QStringLiteral("'0.3' is not a valid floating point value."));
        QCOMPARE(form.Edit1->text(), QStringLiteral("0.3"));
    }

    void badRecordFileIsReportedAndTheDefaultsKept()
    {
        WindowFixture fixture;
        QVERIFY(QDir().mkpath(QFileInfo(fixture.recordFile).absolutePath()));
        QFile file(fixture.recordFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no line ends here");
        file.close();
        fixture.open(1024);
        TForm1 &form = *fixture.window;
        QCOMPARE(form.startupError(), QStringLiteral("Range check error"));
        QCOMPARE(form.game().CellWidth, 85);
        QCOMPARE(form.game().RecordName, QStringLiteral("Аноним"));
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд не установлен"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("no line ends here"));
    }

    void recordFileSetsTheBoard()
    {
        WindowFixture fixture;
        TForm1 &first = *fixture.window;
        first.game().RecordName = QStringLiteral("Маша");
        first.game().RecordTime = QStringLiteral("17.4");
        first.game().CellWidth = 50;
        first.game().CellHeight = 40;
        first.game().Columns = 5;
        first.game().Rows = 3;
        first.SaveRecord();
        fixture.open(1024);
        TForm1 &form = *fixture.window;
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд: Маша  17.4 сек."));
        QCOMPARE(form.game().CellCount, 15);
        QVERIFY(form.Cells[15]);
        QVERIFY(!form.Cells[16]);
        QCOMPARE(form.MP->size(), QSize(5 * 50 + 2, 3 * 40 + 2));
        QCOMPARE(form.MP->font().pointSize(), 20);
        QCOMPARE(form.Button1->width(), 75);
    }

    // A board larger than the screen puts the window's top-left corner at the screen's,
    // so the menu, START and the time box stay reachable. Window managers keep a tenth of
    // a window on the screen and push one over ten screens tall above it, title bar and
    // menu with it: the largest board keeps the window under ten screens each way, its
    // cells as stored.
    void windowLargerThanTheScreenStartsAtItsTopLeft()
    {
        if (!zorkan::windowsMoveThemselves())
            QSKIP("The compositor places windows here; tst_compositorplacement checks them");
        WindowFixture fixture;
        saveBoard(fixture, 1000, 10, 10);
        fixture.open(1024);
        TForm1 &form = *fixture.window;
        form.centreOnPrimaryScreen();
        const QRect area = form.screen()->availableGeometry();
        QVERIFY(form.width() > area.width());
        QCOMPARE(form.pos(), area.topLeft());
        QVERIFY(fixture.show());
        QCOMPARE(form.frameGeometry().topLeft(), area.topLeft());
        // The offscreen screen is 800 x 800, the board 10,002 pixels each way.
        QCOMPARE(form.MP->size(), area.size() * 8);
        QVERIFY(form.frameGeometry().width() < area.width() * 10);
        QVERIFY(form.frameGeometry().height() < area.height() * 10);
        QCOMPARE(form.Cells[100]->geometry(), QRect(9001, 9001, 1000, 1000));
        QCOMPARE(form.game().CellWidth, 1000);
    }

    // A new board keeps the top-left corner only while the window still fits there.
    void newBoardMovesTheWindowBackOnScreen_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("fits");
        // The offscreen screen is 800 x 800; a board of 45-pixel cells is wider than the
        // menu bar, so the window is as wide as the board.
        QTest::newRow("fits the screen") << 45 << true;
        QTest::newRow("taller than the screen") << 75 << false;
    }
    void newBoardMovesTheWindowBackOnScreen()
    {
        QFETCH(int, cell);
        QFETCH(bool, fits);
        WindowFixture fixture;
        saveBoard(fixture, 30, 3, 3);
        fixture.open(1024);
        TForm1 &small = *fixture.window;
        QVERIFY(fixture.show());
        const QRect area = small.screen()->availableGeometry();
        // Near the bottom-right corner, where a larger board would cross both edges.
        small.move(area.right() - small.frameGeometry().width(),
                   area.bottom() - small.frameGeometry().height());
        QTRY_COMPARE(small.frameGeometry().bottomRight(), area.bottomRight() - QPoint(1, 1));

        QCOMPARE(zorkan::testing::applyBoard(small, 10, 10, cell), QString());
        QTRY_COMPARE(small.width(), 10 * cell + 2);
        const QRect frame = small.frameGeometry();
        if (fits) {
            QVERIFY(area.contains(frame));
            // Moved no further than needed: it touches the right and bottom edges.
            QCOMPARE(frame.bottomRight(), area.bottomRight());
        } else {
            QCOMPARE(frame.left(), area.right() + 1 - frame.width());
            QCOMPARE(frame.top(), area.top());
        }
    }

    void topLeftInsideMovesNoFurtherThanNeeded_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QPoint(100, 100);
        QTest::newRow("past the right edge") << QRect(900, 100, 400, 300) << QPoint(624, 100);
        QTest::newRow("past the bottom edge") << QRect(100, 700, 400, 300) << QPoint(100, 468);
        QTest::newRow("above and left") << QRect(-50, -20, 400, 300) << QPoint(0, 0);
        QTest::newRow("wider than the area") << QRect(300, 100, 2000, 300) << QPoint(0, 100);
        QTest::newRow("far off, larger both ways")
            << QRect(-4360, -4681, 10002, 10062) << QPoint(0, 0);
        QTest::newRow("exactly the area") << QRect(5, 5, 1024, 768) << QPoint(0, 0);
    }
    void topLeftInsideMovesNoFurtherThanNeeded()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(zorkan::topLeftInside(frame, QRect(0, 0, 1024, 768)), expected);
    }

    // After large cells, the indicator's old width would put it left of the window.
    void indicatorStaysInsideTheStrip_data()
    {
        QTest::addColumn<int>("fromCell");
        QTest::addColumn<int>("toCell");
        QTest::addColumn<int>("toColumns");
        QTest::newRow("1000 to 30 pixels, 3 columns") << 1000 << 30 << 3;
        QTest::newRow("400 to 40 pixels, 10 columns") << 400 << 40 << 10;
        QTest::newRow("30 to 1000 pixels, 3 columns") << 30 << 1000 << 3;
    }
    void indicatorStaysInsideTheStrip()
    {
        QFETCH(int, fromCell);
        QFETCH(int, toCell);
        QFETCH(int, toColumns);
        WindowFixture fixture;
        saveBoard(fixture, fromCell, 3, 3);
        fixture.open(1024);
        TForm1 &form = *fixture.window;
        QCOMPARE(zorkan::testing::applyBoard(form, toColumns, form.game().Rows, toCell), QString());
        QVERIFY2(form.Label1->x() >= 0, qPrintable(QString::number(form.Label1->x())));
        // The strip is as wide as the board, or as the menu bar where that is wider.
        QVERIFY(form.Label1->geometry().right() < form.Panel1->minimumWidth());
        QVERIFY(form.Panel1->minimumWidth() >= form.MP->width());
    }

    // The board's face must fit "100" into a square cell at half the cell height in
    // points, from the smallest cell to the largest.
    void threeDigitNumbersFitTheirCells_data()
    {
        QTest::addColumn<int>("cell");
        for (const int cell : {30, 31, 37, 45, 59, 85, 120, 250, 499, 1000})
            QTest::newRow(qPrintable(QString::number(cell))) << cell;
    }
    void threeDigitNumbersFitTheirCells()
    {
        QFETCH(int, cell);
        WindowFixture fixture;
        saveBoard(fixture, cell, 10, 10);
        fixture.open(1024);
        TForm1 &form = *fixture.window;
        QLabel *panel = form.Cells[100]->P;
        QCOMPARE(panel->size(), QSize(cell, cell));
        QCOMPARE(form.MP->font().pointSize(), cell / 2);
        const QImage blank = panel->grab().toImage();
        panel->setText(QStringLiteral("100"));
        QVERIFY(QFontMetrics(panel->font()).horizontalAdvance(panel->text()) <=
                panel->contentsRect().width());
        // Drawn, the number leaves the cell's bevel as it was.
        const QImage drawn = panel->grab().toImage();
        const int edge = panel->frameWidth();
        for (int x = 0; x < cell; ++x) {
            for (int y : {0, cell - 1}) {
                QCOMPARE(drawn.pixel(x, y), blank.pixel(x, y));
            }
        }
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < edge + 1; ++x) {
                QCOMPARE(drawn.pixel(x, y), blank.pixel(x, y));
                QCOMPARE(drawn.pixel(cell - 1 - x, y), blank.pixel(cell - 1 - x, y));
            }
        }
    }

    // Names come from the player or the file and are shown as typed, never as markup.
    void recordHolderIsShownAsPlainText()
    {
        WindowFixture fixture;
        TForm1 &first = *fixture.window;
        const QString name = QStringLiteral("<b>Вася</b>  &lt;3");
        first.game().RecordName = name;
        first.SaveRecord();
        fixture.open(1024);
        TForm1 &form = *fixture.window;
        const QString status = QStringLiteral("Рекорд: %1  99 сек.").arg(name);
        QCOMPARE(form.statusText(), status);
        const auto *label = form.StatusBar1->findChild<QLabel *>();
        // Set as markup, the tags, the entity and one blank would vanish from the width.
        QCOMPARE(label->sizeHint().width(),
                 QFontMetrics(label->font()).horizontalAdvance(status) + 2 * label->margin());
    }

    // A long record holder's name, or a long exercise's title on a narrow board, gives way
    // with "…"; what precedes it and the time always show whole; the whole text is the
    // tooltip.
    void statusLineShowsTheTimeWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("time");
        QTest::newRow("name of 32,767 characters")
            << QString(32767, QChar(0x42F)) << 0 << "  12.6 сек.";
        QTest::newRow("name of words")
            << QStringLiteral("Иван Петрович ").repeated(20) << 0 << "  12.6 сек.";
        // The exercise's title gives way; its board size and time stay.
        QTest::newRow("red-black with every switch on 3 × 3 cells of 30")
            << QString() << 1 << "», 3 × 3): ещё нет";
    }
    void statusLineShowsTheTimeWhole()
    {
        QFETCH(QString, name);
        QFETCH(int, exercise);
        QFETCH(QString, time);
        WindowFixture fixture;
        if (exercise) {
            fixture.openOnBoard(30, 30, 3, 3);
            fixture.window->setSettingsFile(fixture.folder.filePath(QStringLiteral("z.conf")));
            fixture.window->chooseExercise({zorkan::ExerciseKind::RedBlack, true, true, true});
        } else {
            fixture.window->game().RecordName = name;
            fixture.window->game().RecordTime = QStringLiteral("12.6");
            fixture.window->SaveRecord();
        }
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        const auto *label = form.StatusBar1->findChild<QLabel *>();
        const QString full = form.statusText();
        QVERIFY(full.endsWith(time));
        QCOMPARE(label->toolTip(), full);
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026) + time));
        QVERIFY(label->text().startsWith(full.left(full.indexOf(QLatin1Char(' ')) + 1)));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                label->contentsRect().width());
        QVERIFY(label->width() <= form.StatusBar1->width());
    }

    // The clock once froze at its first tick under locales with digits of their own.
    void clockRunsAndRecordIsKeptInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"ru_RU", "en_US", "ar_EG", "fa_IR", "mr_IN", "bn_BD"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void clockRunsAndRecordIsKeptInEveryLocale()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        fixture.tickByHand(11);
        const QString separator = QLocale(locale).decimalPoint();
        QCOMPARE(form.Edit1->text(), QStringLiteral("1") + separator + QStringLiteral("1"));
        form.Timer1->start();
        for (int number = 1; number < 24; ++number)
            fixture.click(fixture.cellShowing(number));
        whenModalOpens<TForm4>([](TForm4 *dialog) { dialog->Button1->click(); });
        fixture.click(fixture.cellShowing(24));
        QVERIFY(QFile::exists(fixture.recordFile));
        QVERIFY(form.statusText().startsWith(QStringLiteral("Рекорд: Аноним  ")));
        // The next start reads the record back and compares with it.
        fixture.open(1024);
        QVERIFY(zorkan::storedTimeValue(fixture.window->game().RecordTime) > 0);
        QCOMPARE(fixture.window->startupError(), QString());
    }

    // The clock stops, the error is shown, and no record is taken.
    void finishedGameWithAnUnreadableTimeShowsTheError_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("message");
        QTest::newRow("record") << "abc"
                                << "12.3"
                                << "'abc' is not a valid floating point value.";
        QTest::newRow("time") << "99"
                              << "12..3"
                              << "'12..3' is not a valid floating point value.";
    }
    void finishedGameWithAnUnreadableTimeShowsTheError()
    {
        QFETCH(QString, record);
        QFETCH(QString, time);
        QFETCH(QString, message);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        form.game().RecordTime = record;
        fixture.clickStart();
        form.Timer1->stop();
        form.Timer1->start(60000);
        for (int number = 1; number < 24; ++number)
            fixture.click(fixture.cellShowing(number));
        form.Edit1->setText(time);
        NewRecordDialogCounter dialogs;
        ErrorBoxCatcher errors;
        errors.expectOne();
        fixture.click(fixture.cellShowing(24));
        QCOMPARE(errors.seen, 1);
        QCOMPARE(errors.text, message);
        QVERIFY(!form.Timer1->isActive());
        QTest::qWait(50);
        QCOMPARE(dialogs.opened, 0);
        QCOMPARE(form.game().RecordTime, record);
        QVERIFY(!form.Cells[1]->P->text().isEmpty());
    }
};

ZORKAN_TEST_CLASS(tst_mainwindow, MainWindowTest)
#include "tst_mainwindow.moc"
