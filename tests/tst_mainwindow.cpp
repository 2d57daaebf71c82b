// SPDX-License-Identifier: MIT
// The main window: its layout, a whole game played with the mouse, and its failures.
#include "game/numbertext.h"
#include "history/historyformat.h"
#include "ui/Unit4.h"
#include "ui/errorbox.h"
#include "widgetsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

using zorkan::testing::ErrorBoxCatcher;
using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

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
        QCOMPARE(form.N1->text(), QStringLiteral("Настройки"));
        QCOMPARE(form.N1->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(form.N2->text(), QStringLiteral("О программе"));
        QCOMPARE(form.MainMenu1->actions(), (QList<QAction *>{form.N1, form.N2, form.N3}));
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
        // Cancelled: nothing written, the status line keeps the stored record.
        QVERIFY(!QFile::exists(fixture.recordFile));
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд не установлен"));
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
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        QVERIFY(QTest::qWaitFor([&] { return form.Edit1->text() != QLatin1String("0"); }, 2000));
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
        QCOMPARE(fields.size(), 7);
        const QDateTime finished =
            QDateTime::fromString(QString::fromLatin1(fields[0]), Qt::ISODate);
        QVERIFY(finished >= before && finished <= after);
        QCOMPARE(finished.offsetFromUtc(), before.offsetFromUtc());
        QCOMPARE(fields.mid(1, 4), (QList<QByteArray>{"6", "4", "85", "85"}));
        // The time box's value, with "." and one decimal.
        QCOMPARE(fields[5], QByteArray::number(zorkan::timeValue(form.Edit1->text()), 'f', 1));
        QCOMPARE(fields[6], QByteArray("2"));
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

    void errorBoxShowsTheMessageWithAFullStop()
    {
        ErrorBoxCatcher errors;
        errors.expectOne();
        zorkan::showError(nullptr, QStringLiteral("Cannot open file /x/mem.cfg"));
        QCOMPARE(errors.title, QStringLiteral("Кривель"));
        QCOMPARE(errors.text, QStringLiteral("Cannot open file /x/mem.cfg."));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
