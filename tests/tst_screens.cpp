// SPDX-License-Identifier: MIT
// The game on a desktop of several screens: two monitors side by side and a 640 x 480 one
// (tests/screens.json, given to the offscreen platform). The default board fits the screen
// the window opens on, and every dialog opens whole on the screen the game is on.
#include "testregistry.h"
#include "ui/Unit4.h"
#include "ui/common/errorbox.h"
#include "ui/common/screenplacement.h"
#include "ui/probe/probeboard.h"
#include "ui/probe/probewindow.h"
#include "widgetsupport.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// What an open dialog showed of itself.
struct Opened
{
    QRect frame;
    QList<QRect> buttons;
    QString screen;
};

Opened look(QWidget *dialog)
{
    Opened seen;
    seen.frame = dialog->frameGeometry();
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            seen.buttons.append({button->mapToGlobal(QPoint(0, 0)), button->size()});
    }
    seen.screen = dialog->screen()->name();
    return seen;
}

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!screenNamed(QStringLiteral("right")) || !screenNamed(QStringLiteral("small")))
            QSKIP("Needs the offscreen platform with the screens of tests/screens.json");
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("left"));
    }

    void init() { QLocale::setDefault(QLocale::c()); }

    // Cells from the whole desktop's width would make a board larger than any one screen,
    // whose bottom row could not be reached.
    void defaultBoardFitsTheScreenItOpensOn()
    {
        QCOMPARE(zorkan::openingScreenWidth(), 1920);
        WindowFixture fixture(zorkan::openingScreenWidth());
        TForm1 &form = *fixture.window;
        QCOMPARE(form.game().CellWidth, 160);
        form.centreOnPrimaryScreen();
        QVERIFY(fixture.show());
        QVERIFY(
            QGuiApplication::primaryScreen()->availableGeometry().contains(form.frameGeometry()));
    }

    void dialogsOpenWholeOnTheGamesScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("screen");
        for (const char *screen : {"right", "small"}) {
            for (const char *dialog : {"settings", "new record", "about", "error", "statistics",
                                       "Schulte probe", "Gorbov probe"})
                QTest::addRow("%s, %s", dialog, screen) << dialog << screen;
        }
    }
    void dialogsOpenWholeOnTheGamesScreen()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, screen);
        const QRect area = screenNamed(screen)->availableGeometry();
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.move(area.topLeft() + QPoint(40, 20));
        QVERIFY(fixture.show());
        QTRY_COMPARE(form.screen()->name(), screen);
        QVERIFY(area.contains(form.frameGeometry()));

        Opened seen;
        const auto close = [&seen](QWidget *window) {
            seen = look(window);
            window->close();
        };
        if (dialog == QLatin1String("error")) {
            whenModalOpens<QMessageBox>(close);
            zorkan::showError(&form, QStringLiteral("Cannot create file /x/mem.cfg"));
        } else {
            whenModalOpens<QDialog>(close);
            if (dialog == QLatin1String("settings")) {
                form.N1->trigger();
            } else if (dialog == QLatin1String("about")) {
                form.N2->trigger();
            } else if (dialog == QLatin1String("statistics")) {
                form.N3->trigger();
            } else if (dialog.endsWith(QLatin1String("probe"))) {
                form.findChild<QAction *>(dialog.startsWith(QLatin1Char('S')) ? "schulteProbe"
                                                                              : "gorbovProbe")
                    ->trigger();
            } else {
                fixture.clickStart();
                fixture.playToTheEnd();
            }
        }
        QVERIFY(seen.frame.isValid());
        QCOMPARE(seen.screen, screen);
        if (seen.frame.width() > area.width() || seen.frame.height() > area.height()) {
            // Larger than the screen: it starts at its top-left corner.
            QCOMPARE(seen.frame.topLeft(), area.topLeft());
            return;
        }
        QVERIFY2(area.contains(seen.frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(seen.frame.x())
                                                           .arg(seen.frame.y())
                                                           .arg(seen.frame.width())
                                                           .arg(seen.frame.height())));
        QVERIFY(!seen.buttons.isEmpty());
        for (const QRect &button : seen.buttons)
            QVERIFY(area.contains(button));
        // The about box is centred on the screen, the settings and the statistics on the
        // game, as far as the screen lets them.
        if (dialog == QLatin1String("about") || dialog == QLatin1String("settings") ||
            dialog == QLatin1String("statistics")) {
            QRect centred(QPoint(), seen.frame.size());
            centred.moveCenter(dialog == QLatin1String("about") ? area.center()
                                                                : form.frameGeometry().center());
            QCOMPARE(seen.frame.topLeft(), zorkan::topLeftInside(centred, area));
        }
    }

    // The probe's board, the largest of them 7 x 7, is sized to lie wholly on a 640 x 480
    // screen with the probe's window.
    void probeBoardFitsASmallScreen()
    {
        const QRect area = screenNamed(QStringLiteral("small"))->availableGeometry();
        WindowFixture fixture;
        fixture.window->move(area.topLeft() + QPoint(40, 20));
        QVERIFY(fixture.show());
        QTRY_COMPARE(fixture.window->screen()->name(), QStringLiteral("small"));
        QRect window;
        QRect board;
        whenModalOpens<ProbeWindow>([&](ProbeWindow *probe) {
            probe->nameBox()->setText(QStringLiteral("Анна"));
            QTest::mouseClick(probe->nameDone(), Qt::LeftButton);
            QTest::keyClick(probe, Qt::Key_Space);
            window = probe->frameGeometry();
            board = QRect(probe->board()->mapToGlobal(QPoint(0, 0)), probe->board()->size());
            whenModalOpens<QMessageBox>(
                [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            probe->reject();
        });
        fixture.window->findChild<QAction *>("gorbovProbe")->trigger();
        QVERIFY(area.contains(window));
        QVERIFY(window.contains(board));
        QVERIFY2(board.width() >= 7 * 40, qPrintable(QString::number(board.width())));
    }

    // Window managers keep a tenth of a window on the monitor holding most of it, pushing a
    // taller one's title bar and menu above the screen: the largest board, which from the
    // left screen crosses all three, keeps its window under ten times the smallest each way.
    void largestBoardStaysUnderTenTimesTheSmallestScreen()
    {
        WindowFixture fixture;
        zorkan::Game &game = fixture.window->game();
        game.CellWidth = game.CellHeight = 1000;
        game.Columns = game.Rows = 10;
        fixture.window->SaveRecord();
        fixture.open(1024);
        TForm1 &form = *fixture.window;
        form.centreOnPrimaryScreen();
        QVERIFY(fixture.show());
        QCOMPARE(form.MP->size(), QSize(8 * 640, 8 * 480));
        QVERIFY(form.frameGeometry().width() < 10 * 640);
        QVERIFY(form.frameGeometry().height() < 10 * 480);
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(0, 0));
    }

    // Where it fits on the game's screen, the new-record dialog keeps its own place.
    void newRecordDialogKeepsItsPlaceWhereItFits()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.move(100, 100);
        QVERIFY(fixture.show());
        QTRY_COMPARE(form.screen()->name(), QStringLiteral("left"));
        TForm4 dialog(form);
        QCOMPARE(dialog.pos(), QPoint(449, 343));
    }

    // The note on a name left out grows the new-record dialog; on a 640 x 480 screen it
    // still ends above the screen's bottom.
    void newRecordNoteKeepsTheDialogOnTheScreen()
    {
        const QRect area = screenNamed(QStringLiteral("small"))->availableGeometry();
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.move(area.topLeft() + QPoint(40, 20));
        QVERIFY(fixture.show());
        QTRY_COMPARE(form.screen()->name(), QStringLiteral("small"));
        TForm4 dialog(form);
        dialog.show();
        const QRect before = dialog.frameGeometry();
        dialog.Edit1->insert(QStringLiteral("😀 中文 שלום\n\t\u200f\u0301"));
        QVERIFY(dialog.leftOutNote->isVisible());
        QVERIFY(dialog.frameGeometry().height() > before.height());
        QVERIFY(area.contains(dialog.frameGeometry()));
    }
};

ZORKAN_TEST_CLASS(tst_screens, ScreensTest)
#include "tst_screens.moc"
