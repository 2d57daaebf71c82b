// SPDX-License-Identifier: MIT
// The word over the blank board after a game: when it shows, what it says, and that it
// keeps out of the way of the next game.
#include "settings/dailygoal.h"
#include "testregistry.h"
#include "ui/Unit4.h"
#include "ui/mainwindow/aftergameword.h"
#include "widgetsupport.h"

#include <QFontMetrics>
#include <QLabel>

using zorkan::testing::WindowFixture;

class AfterGameWordTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The record dialog comes first; then the word shows over the blank board until START.
    void wordFollowsTheRecordDialogUntilStart()
    {
        WindowFixture fixture;
        const QString settings = fixture.folder.filePath(QStringLiteral("zorkan/zorkan.conf"));
        zorkan::saveDailyGoal(settings, 2);
        fixture.window->setSettingsFile(settings);
        QVERIFY(fixture.show());
        AfterGameWord *word = fixture.window->afterGameWord;
        bool wordDuringDialog = true;
        // The default record of 99 s falls to a game of 0 s: the dialog opens.
        zorkan::testing::whenModalOpens<TForm4>([&](TForm4 *dialog) {
            wordDuringDialog = word->isVisible();
            dialog->reject();
        });
        fixture.clickStart();
        fixture.click(fixture.cellShowing(2));
        fixture.playToTheEnd();
        QVERIFY(!wordDuringDialog);
        QVERIFY(word->isVisible());
        QCOMPARE(word->text(),
                 QStringLiteral("0.0 сек., 1 промах\nпервая такая игра\nсегодня: 1 из 2"));
        // Over the board, whose cells are blank, and clicks go through it.
        const QRect board(fixture.window->MP->mapTo(fixture.window->centralWidget(), QPoint()),
                          fixture.window->MP->size());
        QVERIFY(board.contains(word->geometry().center()));
        QVERIFY(word->testAttribute(Qt::WA_TransparentForMouseEvents));
        for (int k = 1; k <= 24; ++k)
            QCOMPARE(fixture.window->Cells[k]->P->text(), QString());

        zorkan::testing::NewRecordDialogCounter dialogs;
        fixture.clickStart();
        QVERIFY(!word->isVisible());
        fixture.playToTheEnd();
        QCOMPARE(word->text(), QStringLiteral("0.0 сек., без промахов\n"
                                              "вровень со средним, вровень с лучшим\n"
                                              "сегодня: 2 из 2 — цель выполнена"));
    }

    // On the smallest board the word may be wider than the board, up to the window's
    // width: every line stays whole and readable.
    void wordIsWholeOnTheSmallestBoard()
    {
        WindowFixture fixture;
        zorkan::Game &game = fixture.window->game();
        game.CellWidth = game.CellHeight = zorkan::MinCellSize;
        game.Columns = zorkan::MinColumns;
        game.Rows = zorkan::MinRows;
        fixture.window->SaveRecord();
        fixture.open(1024);
        QVERIFY(fixture.show());
        zorkan::testing::NewRecordDialogCounter dialogs;
        fixture.clickStart();
        fixture.playToTheEnd();
        AfterGameWord *word = fixture.window->afterGameWord;
        QVERIFY(word->isVisible());
        const QWidget *window = fixture.window->centralWidget();
        QVERIFY(word->width() > fixture.window->MP->width());
        QVERIFY(window->rect().contains(word->geometry()));
        // Each line on a line of its own, none wrapped or cut.
        const int room = word->contentsRect().width() - 2 * word->margin();
        const QFontMetrics metrics(word->font());
        for (const QString &line : word->text().split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
        QVERIFY(word->heightForWidth(word->width()) <= word->height());
    }

    // A new board, from the settings, has nothing to say about the game before.
    void newBoardClearsTheWord()
    {
        WindowFixture fixture;
        QVERIFY(fixture.show());
        zorkan::testing::NewRecordDialogCounter dialogs;
        fixture.clickStart();
        fixture.playToTheEnd();
        QVERIFY(fixture.window->afterGameWord->isVisible());
        // The game's 0 seconds cannot be stored as a record; the board is rebuilt all the
        // same.
        zorkan::testing::applyBoard(*fixture.window, 6, 4);
        QVERIFY(!fixture.window->afterGameWord->isVisible());
    }

    // Without a history there is nothing to compare with: no word.
    void noWordWithoutAHistory()
    {
        WindowFixture fixture;
        fixture.window->setHistoryFile(QString());
        QVERIFY(fixture.show());
        zorkan::testing::NewRecordDialogCounter dialogs;
        fixture.clickStart();
        fixture.playToTheEnd();
        QVERIFY(!fixture.window->afterGameWord->isVisible());
    }
};

ZORKAN_TEST_CLASS(tst_aftergameword, AfterGameWordTest)
#include "tst_aftergameword.moc"
