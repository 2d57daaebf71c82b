// SPDX-License-Identifier: MIT
// The statistics window: opened from the main window, its figures per size, clearing.
#include "filesupport.h"
#include "history/historyfile.h"
#include "testregistry.h"
#include "ui/progresschart.h"
#include "ui/statisticsdialog.h"
#include "widgetsupport.h"

#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QTableWidget>

using zorkan::HistoryEntry;
using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

constexpr qint64 FirstGameUtc = 1797316867;

// 25 games of 6 x 4, a minute apart, from 60.0 s down to 36.0 s, 5 misses in every
// tenth; then 3 games of 5 x 5.
QByteArray sampleHistory()
{
    QByteArray bytes = QByteArray(zorkan::HistoryHeader) + "\n";
    for (int i = 0; i < 25; ++i)
        bytes += zorkan::encodeHistoryLine(HistoryEntry{FirstGameUtc + i * 60, 3 * 3600, 6, 4, 85,
                                                        85, 600 - i * 10, i % 10 ? 0 : 5});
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
        QCOMPARE(form.N3->text(), QStringLiteral("Статистика"));
        QCOMPARE(form.N3->shortcut(), QKeySequence(Qt::Key_F3));
        QVERIFY(fixture.show());

        QString title;
        QString size;
        QString games;
        whenModalOpens<StatisticsDialog>([&](StatisticsDialog *dialog) {
            title = dialog->windowTitle();
            size = dialog->sizeChoice->currentText();
            games = dialog->gamesPlayed->text();
            dialog->closeButton->click();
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
        StatisticsDialog dialog(path, {5, 5});
        QCOMPARE(dialog.sizeChoice->count(), 2);
        QCOMPARE(dialog.sizeChoice->currentText(), QStringLiteral("5 × 5"));
        QCOMPARE(dialog.gamesPlayed->text(), QStringLiteral("3"));
        QCOMPARE(dialog.bestTime->text(), QStringLiteral("30.0 сек."));
        QCOMPARE(dialog.change->text(), QStringLiteral("нужно не меньше 20 игр"));
        QCOMPARE(dialog.lastGames->rowCount(), 3);
        QCOMPARE(dialog.chart->gameCount(), 3);

        dialog.sizeChoice->setCurrentIndex(dialog.sizeChoice->findText(QStringLiteral("6 × 4")));
        QCOMPARE(dialog.gamesPlayed->text(), QStringLiteral("25"));
        QCOMPARE(dialog.bestTime->text(), QStringLiteral("36.0 сек."));
        QCOMPARE(dialog.averageOfLast->text(), QStringLiteral("40.5 сек."));
        // 40.5 s against 50.5 s.
        QCOMPARE(dialog.change->text(), QStringLiteral("на 19.8% быстрее"));
        QCOMPARE(dialog.missesPerGame->text(), QStringLiteral("0.6"));
        QCOMPARE(dialog.chart->gameCount(), 25);
        // The last 20, newest first.
        QCOMPARE(dialog.lastGames->rowCount(), 20);
        QCOMPARE(dialog.lastGames->item(0, 1)->text(), QStringLiteral("36.0"));
        QCOMPARE(dialog.lastGames->item(19, 1)->text(), QStringLiteral("55.0"));
        QCOMPARE(dialog.lastGames->item(0, 0)->text(), QStringLiteral("15.12.26 10:05"));
        QCOMPARE(dialog.lastGames->item(14, 2)->text(), QStringLiteral("5"));
        QCOMPARE(dialog.lastGames->item(15, 2)->text(), QStringLiteral("0"));
    }

    void opensOnTheLastGamesSizeWhenTheCurrentOneWasNotPlayed()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.csv"));
        QVERIFY(writeHistoryFile(path, sampleHistory()));
        StatisticsDialog dialog(path, {10, 10});
        QCOMPARE(dialog.sizeChoice->currentText(), QStringLiteral("5 × 5"));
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
        StatisticsDialog dialog(path, {6, 4});
        QCOMPARE(dialog.sizeChoice->count(), 0);
        QVERIFY(!dialog.sizeChoice->isEnabled());
        QVERIFY(!dialog.clearButton->isEnabled());
        QCOMPARE(dialog.gamesPlayed->text(), QStringLiteral("0"));
        QCOMPARE(dialog.bestTime->text(), QStringLiteral("—"));
        QCOMPARE(dialog.chart->gameCount(), 0);
        QCOMPARE(dialog.notice->isVisibleTo(&dialog), unreadable);
        if (unreadable)
            QCOMPARE(dialog.notice->text(),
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
        StatisticsDialog dialog(path, {6, 4});
        dialog.show();

        QString question;
        whenModalOpens<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            box->button(confirmed ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QTest::mouseClick(dialog.clearButton, Qt::LeftButton);
        QVERIFY(question.startsWith(QStringLiteral("Удалить все сохранённые игры")));
        if (confirmed) {
            QCOMPARE(zorkan::testing::fileContents(path), QByteArray(zorkan::HistoryHeader) + "\n");
            QCOMPARE(dialog.gamesPlayed->text(), QStringLiteral("0"));
            QCOMPARE(dialog.lastGames->rowCount(), 0);
            QCOMPARE(dialog.chart->gameCount(), 0);
        } else {
            QCOMPARE(zorkan::testing::fileContents(path), history);
            QCOMPARE(dialog.gamesPlayed->text(), QStringLiteral("25"));
        }
    }

    void chartDrawsEveryAmountOfGames_data()
    {
        QTest::addColumn<int>("games");
        QTest::newRow("1") << 1;
        QTest::newRow("10") << 10;
        QTest::newRow("5000") << 5000;
    }
    // Drawn, the chart differs from an empty one in the plot area.
    void chartDrawsEveryAmountOfGames()
    {
        QFETCH(int, games);
        std::vector<HistoryEntry> entries;
        for (int i = 0; i < games; ++i)
            entries.push_back(
                HistoryEntry{FirstGameUtc + i * 60, 0, 6, 4, 85, 85, 300 + i % 50, 0});
        ProgressChart chart;
        chart.resize(500, 300);
        const QImage empty = chart.grab().toImage();
        chart.setGames(std::make_shared<const std::vector<HistoryEntry>>(std::move(entries)));
        const QImage drawn = chart.grab().toImage();
        QCOMPARE(drawn.size(), empty.size());
        QVERIFY(drawn != empty);
    }
};

ZORKAN_TEST_CLASS(tst_statisticsdialog, StatisticsDialogTest)
#include "tst_statisticsdialog.moc"
