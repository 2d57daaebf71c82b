// SPDX-License-Identifier: MIT
// What the window shows agrees with what the game holds: after settings that could not be
// stored, after a change of board, on narrow cells, after a cancelled record and after a
// click broken off by an error box.
#include "game/numbertext.h"
#include "testregistry.h"
#include "testsupport.h"
#include "ui/Options.h"
#include "ui/Unit4.h"
#include "ui/common/dialogparts.h"
#include "ui/common/fonts.h"
#include "widgetsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>

#include <memory>

using zorkan::testing::ErrorBoxCatcher;
using zorkan::testing::FileSizeLimit;
using zorkan::testing::numberBoxes;
using zorkan::testing::showActive;
using zorkan::testing::showWithOtherLayout;
using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

// The runs of neighbouring columns of image, inside a rectangle, that hold dark pixels:
// one run for each separate stroke of ink.
int inkRuns(const QImage &image, const QRect &inside)
{
    int runs = 0;
    bool inRun = false;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        bool ink = false;
        for (int y = inside.top(); y <= inside.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 160;
        if (ink && !inRun)
            ++runs;
        inRun = ink;
    }
    return runs;
}

} // namespace

class SessionStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The new board holds for the session, and the failure is shown once.
    void settingsThatCannotBeStoredStillApply_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder at the record file's path") << "folder";
        QTest::newRow("file where its folder should be") << "file";
        QTest::newRow("full disk") << "full";
    }
    void settingsThatCannotBeStoredStillApply()
    {
        QFETCH(QString, fault);
        // Wayland's window buffers are shared-memory files: the file size limit that stands
        // in for a full disk would stop the drawing, not only the record file.
        if (fault == QLatin1String("full") &&
            QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("A file size limit also stops Wayland's window buffers");
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        const QString folder = QFileInfo(fixture.recordFile).absolutePath();
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(fixture.recordFile));
        } else if (fault == QLatin1String("file")) {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QTemporaryDir historyFolder;
        form.setHistoryFile(historyFolder.filePath(QStringLiteral("history.csv")));
        // No new-record dialog at the end of the game.
        form.game().RecordTime = QStringLiteral("-1");
        QVERIFY(fixture.show());

        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.ComboBox1->setCurrentText(QStringLiteral("5:5"));
        ErrorBoxCatcher errors;
        errors.expectOne();
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (fault == QLatin1String("full")) {
                limit = std::make_unique<FileSizeLimit>(0);
                QVERIFY(limit->active());
            }
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        }
        QTest::qWait(50);
        QCOMPARE(errors.seen, 1);
        QVERIFY(!errors.text.isEmpty());
        QVERIFY(!dialog.isVisible());

        // Board, window and fields agree.
        const zorkan::Game &game = form.game();
        QCOMPARE(game.Columns, 5);
        QCOMPARE(game.Rows, 5);
        QCOMPARE(game.CellCount, 25);
        QCOMPARE(form.MP->findChildren<TFr *>(Qt::FindDirectChildrenOnly).size(), 25);
        for (int k = 1; k <= 25; ++k)
            QCOMPARE(form.Cells[k]->pos(), QPoint((k - 1) % 5 * 85 + 1, (k - 1) / 5 * 85 + 1));
        QCOMPARE(form.MP->size(), QSize(5 * 85 + 2, 5 * 85 + 2));
        QTRY_COMPARE(form.centralWidget()->width(), form.MP->width());
        QCOMPARE(form.Edit1->geometry().right(), form.MP->width() - 3);

        fixture.clickStart();
        fixture.playToTheEnd();
        QCOMPARE(form.Label1->text(), QStringLiteral("25"));
        QFile history(form.historyFile());
        QVERIFY(history.open(QIODevice::ReadOnly));
        const QList<QByteArray> fields = history.readAll().split('\n').value(1).split(',');
        QCOMPARE(fields.mid(1, 2), (QList<QByteArray>{"5", "5"}));
    }

    // A click on the layout box moved the focus out of a box the error box then reported:
    // the click is lost and opens no list.
    void layoutListStaysShutAfterAnError_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("width") << 1 << "4x";
        QTest::newRow("columns") << 3 << "5 5";
        QTest::newRow("rows") << 4 << "x";
    }
    void layoutListStaysShutAfterAnError()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showWithOtherLayout(dialog));
        QLineEdit *edit = numberBoxes(dialog)[box - 1];
        edit->setFocus();
        edit->setText(text);
        const QPoint arrow(dialog.ComboBox1->width() - 6, dialog.ComboBox1->height() / 2);
        ErrorBoxCatcher errors;
        errors.expectOne();
        QTest::mouseClick(dialog.ComboBox1, Qt::LeftButton, {}, arrow);
        QCOMPARE(errors.text, QStringLiteral("'%1' is not a valid integer value.").arg(text));
        QTest::qWait(50);
        QVERIFY(!dialog.ComboBox1->view()->isVisible());
        // The next click is an ordinary one.
        edit->setText(QStringLiteral("5"));
        QTest::mouseClick(dialog.ComboBox1, Qt::LeftButton, {}, arrow);
        QTRY_VERIFY(dialog.ComboBox1->view()->isVisible());
        dialog.ComboBox1->hidePopup();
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

    // The time box is as wide as a cell: a long time is drawn whole, every stroke of it.
    void clockShowsALongTimeWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("time");
        QTest::newRow("40 x 80") << 40 << 80 << "1111.1";
        QTest::newRow("30 x 30") << 30 << 30 << "11111.1";
        QTest::newRow("85 x 85, fits") << 85 << 85 << "111.1";
        QTest::newRow("85 x 85, too long") << 85 << 85 << "11111111.1";
    }
    void clockShowsALongTimeWhole()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, time);
        WindowFixture fixture;
        fixture.openOnBoard(width, height, 6, 4);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        // Across the middle of the line, each one is a stroke of its own; the point is lower.
        form.Edit1->setText(time);
        const QImage drawn = form.Edit1->grab().toImage();
        const QRect contents = form.Edit1->contentsRect();
        const QRect middle(contents.left(), contents.center().y() - 1, contents.width(), 3);
        QCOMPARE(inkRuns(drawn, middle), int(time.count(QLatin1Char('1'))));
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

    // Применить during a game builds a blank board: the game ends, its clock stops, and
    // clicks on the new board write nothing to the history.
    void applyDuringAGameEndsIt_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("same board") << "6:4";
        QTest::newRow("new board") << "5:5";
    }
    void applyDuringAGameEndsIt()
    {
        QFETCH(QString, layout);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        fixture.click(fixture.cellShowing(1));
        QVERIFY(form.Timer1->isActive());
        TForm3 settings(form);
        settings.ComboBox1->setCurrentText(layout);
        settings.Button1->click();
        QVERIFY(!form.Timer1->isActive());
        const QString time = form.Edit1->text();
        for (int k = 1; k <= form.game().CellCount; ++k)
            fixture.click(form.Cells[k]);
        QVERIFY(!form.Timer1->isActive());
        QCOMPARE(form.Edit1->text(), time);
        QVERIFY(!QFile::exists(fixture.historyFile));
    }

    // Cancelled, the new record is not stored, but the game holds it: the status line
    // says so, credited to no one, as nobody typed a name for it. A later Применить
    // stores every field, this record among them.
    void cancelledRecordIsShownAsHeld_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("no record stored, Отмена") << "" << false;
        QTest::newRow("Маша's record, title bar") << "Маша" << true;
    }
    void cancelledRecordIsShownAsHeld()
    {
        QFETCH(QString, holder);
        QFETCH(bool, titleBar);
        WindowFixture fixture;
        if (!holder.isEmpty()) {
            fixture.window->game().RecordName = holder;
            fixture.window->game().RecordTime = QStringLiteral("150");
            fixture.window->SaveRecord();
            fixture.open(1024);
        }
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        const QByteArray stored = [&] {
            QFile file(fixture.recordFile);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        whenModalOpens<TForm4>([titleBar](TForm4 *dialog) {
            if (titleBar)
                dialog->close();
            else
                dialog->Button2->click();
        });
        fixture.clickStart();
        fixture.tickByHand(12);
        // Running, but with no tick before the end.
        form.Timer1->start(60000);
        fixture.playToTheEnd();
        QCOMPARE(form.game().RecordTime, QStringLiteral("1.2"));
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд: Аноним  1.2 сек."));
        QFile file(fixture.recordFile);
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), stored);
        file.close();
        TForm3 settings(form);
        settings.Button1->click();
        QVERIFY(file.open(QIODevice::ReadOnly));
        zorkan::Board held;
        zorkan::decodeRecord(file.readAll(), held);
        QCOMPARE(held.RecordName, QStringLiteral("Аноним"));
        QCOMPARE(held.RecordTime, QStringLiteral("1.2"));
    }
};

ZORKAN_TEST_CLASS(tst_sessionstate, SessionStateTest)
#include "tst_sessionstate.moc"
