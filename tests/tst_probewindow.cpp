// SPDX-License-Identifier: MIT
// The probe window driven through the game's menu: whole probes clicked through, each
// written as one line; an abandoned one writes nothing; the name page's preset.
#include "filesupport.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probesupport.h"
#include "probewindowsupport.h"
#include "settings/settingsfile.h"
#include "testregistry.h"
#include "testsupport.h"
#include "ui/common/appearance.h"
#include "ui/common/focusring.h"
#include "ui/common/screenplacement.h"
#include "ui/probe/probeboard.h"
#include "ui/probe/probechart.h"
#include "ui/probe/probereportview.h"
#include "ui/probe/probestab.h"
#include "ui/probe/probewindow.h"
#include "ui/statistics/statisticsdialog.h"
#include "waitlimits.h"
#include "widgetsupport.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>

using zorkan::ProbeKind;
using zorkan::testing::entriesOf;
using zorkan::testing::fileContents;
using zorkan::testing::typeText;
using zorkan::testing::whenModalOpens;

using zorkan::testing::ProbeFixture;
namespace {

// How many pixels inside a cell, off its grid lines, are red ink and how many black.
struct Ink
{
    int red = 0;
    int black = 0;
};

Ink inkIn(const QImage &board, const QRect &cell)
{
    Ink ink;
    const QRect inside = cell.adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = board.pixelColor(x, y);
            ink.red += pixel.red() - pixel.green() > 100;
            ink.black += std::max({pixel.red(), pixel.green(), pixel.blue()}) < 100;
        }
    }
    return ink;
}

// The first probe's line of the probes file; empty when there is none.
QByteArray probeLine(const QString &probesFile)
{
    return fileContents(probesFile).split('\n').value(1);
}

} // namespace

class ProbeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Five tables, each timed from its own start; the line holds each table's seconds
    // and misses, and the main window's game is untouched. Played by keyboard, the same.
    void wholeSchulteProbeWritesOneLine_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }
    void wholeSchulteProbeWritesOneLine()
    {
        QFETCH(bool, byKeyboard);
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        const int cells = fixture.window->game().CellCount;
        bool shownInside = false;
        bool resultShown = false;
        bool resultRead = false;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            // Where the compositor places windows (Wayland) the window knows its size only.
            const QRect area = probe->screen()->availableGeometry();
            shownInside = zorkan::windowsMoveThemselves()
                              ? area.contains(probe->frameGeometry())
                              : probe->frameGeometry().width() <= area.width() &&
                                    probe->frameGeometry().height() <= area.height();
            fixture.enterName(probe, QStringLiteral("=Анна, 10 лет"));
            for (int t = 0; t < zorkan::SchulteTables; ++t) {
                // Time spent on the page before a table never counts.
                fixture.time += 5000;
                // Nor does the time a question to stop stays open.
                fixture.playTable(probe, 400 + 20 * t, t == 1, t == 2 ? 7000 : 0, byKeyboard);
            }
            resultShown = probe->resultView()->isVisible() &&
                          probe->resultView()->report().figures.size() == 3;
            // The page is drawn: a screen reader reads it from its description.
            QAccessibleInterface *page = QAccessible::queryAccessibleInterface(probe->resultView());
            resultRead =
                page->text(QAccessible::Name) == QStringLiteral("Таблицы Шульте (5 таблиц)") &&
                page->text(QAccessible::Description)
                    .contains(
                        QRegularExpression(QStringLiteral("\nT2: 10[.,]5 сек\\., ошибок: 1\n")));
            QTest::mouseClick(probe->closeButton(), Qt::LeftButton);
        });
        QVERIFY(shownInside);
        QVERIFY(resultShown);
        QVERIFY(resultRead);
        const std::vector<zorkan::Probe> probes = zorkan::readProbes(fixture.probesFile).probes;
        QCOMPARE(probes.size(), size_t(1));
        const zorkan::Probe &probe = probes[0];
        QCOMPARE(probe.kind, ProbeKind::Schulte);
        QCOMPARE(probe.name, QStringLiteral("=Анна, 10 лет"));
        // 25 finds of 400, 420, ... 480 ms: 10,0 to 12,0 s.
        const QByteArray line = probeLine(fixture.probesFile);
        QVERIFY2(line.contains(",\"'=Анна, 10 лет\",schulte,10.0 10.5 11.0 11.5 12.0,0 1 0 0 0,"
                               "0 0 0 0 0,400 800 "),
                 line.constData());
        QCOMPARE(fixture.window->game().CellCount, cells);
        QVERIFY(!QFile::exists(fixture.historyFile));
        QCOMPARE(QSettings(fixture.settingsFile, QSettings::IniFormat)
                     .value(QStringLiteral("probe/lastName")),
                 QVariant(QStringLiteral("=Анна, 10 лет")));
    }

    // Three series on one 7 x 7 board; misses of both kinds.
    void wholeGorbovProbeWritesOneLine()
    {
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        // Each cell of every series shows its item in the item's colour, in its own place,
        // and the clock shows the tenths begun, as the table's time counts them.
        int inkedCells = 0;
        fixture.onTableShown = [&](ProbeWindow *probe) {
            // Space starts a table from its page; on the table it deals nothing anew.
            const zorkan::ProbeTableRun *run = probe->run();
            const std::vector<zorkan::Item> dealt = run->sheet().cells;
            QTest::keyClick(probe, Qt::Key_Space);
            QVERIFY(probe->run() == run && probe->run()->sheet().cells == dealt);
            const zorkan::ProbeSheet &sheet = probe->run()->sheet();
            fixture.time += 2590;
            QTRY_COMPARE(probe->clockText()->text().replace(QLatin1Char(','), QLatin1Char('.')),
                         QStringLiteral("2.5"));
            fixture.time -= 2590;
            const QImage board = probe->board()->grab().toImage();
            for (int k = 1; k <= int(sheet.cells.size()); ++k) {
                const Ink ink = inkIn(board, probe->board()->cellRect(k));
                const bool red = sheet.cells[size_t(k - 1)].colour == zorkan::ItemColour::Red;
                QVERIFY2(red ? ink.red > 0 && ink.black == 0 : ink.black > 0 && ink.red == 0,
                         qPrintable(QStringLiteral("cell %1 (%2): %3 red and %4 black pixels")
                                        .arg(k)
                                        .arg(sheet.cells[size_t(k - 1)].label)
                                        .arg(ink.red)
                                        .arg(ink.black)));
                ++inkedCells;
            }
        };
        fixture.run(ProbeKind::Gorbov, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("Борис"));
            fixture.playTable(probe, 300, true);
            QCOMPARE(probe->run()->table().misses, 1);
            fixture.playTable(probe, 300, false);
            // Series 3 asks for black 1 and then red 24: a click on red 24 first is of
            // the wrong colour.
            fixture.playTable(probe, 400, true);
            QTest::mouseClick(probe->closeButton(), Qt::LeftButton);
        });
        const QByteArray line = probeLine(fixture.probesFile);
        QVERIFY2(line.contains(",Борис,gorbov,7.5 7.2 19.6,1 0 0,0 0 1,300 600 "),
                 line.constData());
        QCOMPARE(inkedCells, zorkan::GorbovSeries * zorkan::GorbovSide * zorkan::GorbovSide);
        QCOMPARE(zorkan::readProbes(fixture.probesFile).probes.size(), size_t(1));
    }

    // Escape during a probe asks once; "Нет" plays on, "Да" abandons it with nothing kept.
    // The ring shows only once a key moved it, inside the cell the keys are on, and past
    // an edge it comes back in at the opposite one; the mouse still plays the table.
    void keyboardRingShowsOnceAKeyIsUsed()
    {
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        QStringList seen;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("Клава"));
            QTest::keyClick(probe, Qt::Key_Space);
            ProbeBoard *board = probe->board();
            ProbeFixture::keepActive(probe);
            QVERIFY(board->hasFocus());
            const QColor ring = board->palette().color(QPalette::Highlight);
            const auto ringAt = [&](int cell) {
                const QImage image = board->grab().toImage();
                const QRect rect = board->cellRect(cell);
                const int inset = zorkan::focusRingWidth(board->cellSize()) / 2 + 3;
                return image.pixelColor(rect.left() + inset, rect.center().y()) == ring &&
                       image.pixelColor(rect.center().x(), rect.top() + inset) == ring;
            };
            seen << QStringLiteral("%1 %2").arg(board->keyboardCell()).arg(ringAt(1));
            for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
                QTest::keyClick(board, key);
                seen << QStringLiteral("%1 %2")
                            .arg(board->keyboardCell())
                            .arg(ringAt(board->keyboardCell()));
            }
            QVERIFY(!ringAt(5));
            ProbeFixture::clickCell(probe, probe->run()->sheet().orderCells[0]);
            QCOMPARE(probe->run()->table().foundMs.size(), size_t(1));
            whenModalOpens<QMessageBox>(
                [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            QTest::keyClick(probe, Qt::Key_Escape);
        });
        QCOMPARE(seen, (QStringList{"1 0", "5 1", "25 1", "21 1", "1 1"}));
    }

    // The ring stands out at least 3:1 from the sheet it is drawn on, the sheet being the
    // palette's colour for text fields: white in a light style, dark in a dark one.
    void keyboardRingStandsOutFromTheSheet_data()
    {
        QTest::addColumn<QColor>("sheet");
        QTest::addColumn<QColor>("highlight");
        QTest::newRow("light") << QColor(Qt::white) << QColor(48, 140, 198);
        // A dark blue highlight stands out from white, not from a dark sheet.
        QTest::newRow("dark") << QColor(45, 45, 45) << QColor(21, 83, 158);
    }
    void keyboardRingStandsOutFromTheSheet()
    {
        QFETCH(QColor, sheet);
        QFETCH(QColor, highlight);
        ProbeBoard board;
        QPalette palette = board.palette();
        palette.setColor(QPalette::Base, sheet);
        palette.setColor(QPalette::Highlight, highlight);
        board.setPalette(palette);
        zorkan::SeededDraws draws(7);
        board.setSheet(zorkan::dealProbeSheet(ProbeKind::Schulte, 0, draws));
        board.resize(board.sizeHint());
        board.show();
        board.activateWindow();
        board.setFocus();
        QVERIFY2(QTest::qWaitFor([&] { return board.hasFocus(); }),
                 "the board never took the focus");
        QTest::keyClick(&board, Qt::Key_Right);
        QVERIFY(board.showsKeyboardCell());
        const QImage image = board.grab().toImage();
        const QRect cell = board.cellRect(board.keyboardCell());
        const int inset = zorkan::focusRingWidth(board.cellSize()) / 2 + 3;
        const QColor ring = image.pixelColor(cell.left() + inset, cell.center().y());
        QVERIFY2(zorkan::contrastRatio(ring, sheet) >= 3.0,
                 qPrintable(QStringLiteral("%1 on %2").arg(ring.name(), sheet.name())));
    }

    // A screen reader finds the board as a table of buttons named by their items, the
    // item to find and the time by name, and presses a cell as a click would.
    void probePageIsNamedForAScreenReader()
    {
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        QStringList seen;
        fixture.run(ProbeKind::Gorbov, [&](ProbeWindow *probe) {
            seen
                << QAccessible::queryAccessibleInterface(probe->nameBox())->text(QAccessible::Name);
            fixture.enterName(probe, QStringLiteral("Клава"));
            QTest::keyClick(probe, Qt::Key_Space);
            const zorkan::ProbeSheet sheet = probe->run()->sheet();
            QAccessibleInterface *board = QAccessible::queryAccessibleInterface(probe->board());
            QCOMPARE(board->role(), QAccessible::Table);
            QCOMPARE(board->childCount(), 49);
            int red = 0;
            for (int k = 0; k < 49; ++k) {
                QAccessibleInterface *cell = board->child(k);
                QCOMPARE(cell->role(), QAccessible::Button);
                QCOMPARE(cell->parent(), board);
                QCOMPARE(board->indexOfChild(cell), k);
                const zorkan::Item &item = sheet.cells[size_t(k)];
                const QString colour =
                    item.colour == zorkan::ItemColour::Red ? "красное " : "чёрное ";
                QCOMPARE(cell->text(QAccessible::Name), colour + item.label);
                red += item.colour == zorkan::ItemColour::Red;
            }
            QCOMPARE(red, 24);
            const auto name = [](QWidget *widget) {
                return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            };
            seen << name(probe->clockText());
            // The wrong cell, then the right one.
            board->child(sheet.orderCells[1] - 1)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            fixture.time += 1500;
            QTRY_COMPARE(name(probe->clockText()), QStringLiteral("Время: 1.5"));
            QAccessibleInterface *first = board->child(sheet.orderCells[0] - 1);
            QVERIFY(first->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            seen << name(probe->clockText());
            QCOMPARE(probe->run()->table().misses, 1);
            QCOMPARE(probe->run()->table().foundMs, std::vector<int>{1500});
            whenModalOpens<QMessageBox>(
                [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            QTest::keyClick(probe, Qt::Key_Escape);
        });
        QCOMPARE(seen, (QStringList{"Кто проходит пробу:", "Время: 0.0", "Время: 1.5"}));
    }

    void abandonedProbeWritesNothing()
    {
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        int questions = 0;
        bool stillOpen = false;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("Анна"));
            fixture.playTable(probe, 400, false);
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                ++questions;
                box->button(QMessageBox::No)->click();
            });
            QTest::keyClick(probe, Qt::Key_Escape);
            stillOpen = probe->isVisible() && probe->underWay();
            // Enter, a key easily pressed in a hurry, answers "Нет".
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                ++questions;
                QTest::keyClick(box, Qt::Key_Return);
            });
            QTest::keyClick(probe, Qt::Key_Escape);
            stillOpen = stillOpen && probe->isVisible() && probe->underWay();
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                ++questions;
                box->button(QMessageBox::Yes)->click();
            });
            probe->close();
        });
        QCOMPARE(questions, 3);
        QVERIFY(stillOpen);
        QVERIFY(!QFile::exists(fixture.probesFile));
    }

    // The result page compares the probe with the same person's earlier ones in the file.
    void resultComparesWithThePersonsEarlierProbes()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        ProbeFixture fixture;
        for (int i = 0; i < 5; ++i)
            zorkan::appendProbe(fixture.probesFile,
                                zorkan::testing::schulteProbe("Анна", {400, 400, 400, 400, 400}));
        zorkan::appendProbe(fixture.probesFile,
                            zorkan::testing::schulteProbe("Борис", {100, 100, 100, 100, 100}));
        QVERIFY(fixture.show());
        QString usual;
        QString comparison;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("Анна"));
            for (int t = 0; t < zorkan::SchulteTables; ++t)
                fixture.playTable(probe, 400, false);
            if (!probe->resultView()->report().figures.empty()) {
                usual = probe->resultView()->report().figures[0].usual;
                comparison = probe->resultView()->report().figures[0].comparison;
            }
            QTest::mouseClick(probe->closeButton(), Qt::LeftButton);
        });
        QLocale::setDefault(QLocale::c());
        // ЭР 10,0 against five of 40,0: 75 % quicker, beyond the band's floor of 5 %.
        QCOMPARE(usual, QStringLiteral("обычно 40,0 сек."));
        QCOMPARE(comparison, QStringLiteral("заметно быстрее обычного (на 75 %)"));
    }

    // A probes file that cannot be written is reported once a session; each result is
    // still shown.
    void failureToKeepIsShownOnce()
    {
        ProbeFixture fixture;
        QVERIFY(QDir().mkpath(fixture.probesFile));
        QVERIFY(fixture.show());
        zorkan::testing::ErrorBoxCatcher errors;
        int resultsShown = 0;
        for (int probe = 0; probe < 2; ++probe) {
            fixture.run(ProbeKind::Schulte, [&](ProbeWindow *window) {
                fixture.enterName(window, QStringLiteral("Анна"));
                for (int t = 0; t < zorkan::SchulteTables; ++t) {
                    if (probe == 0 && t == zorkan::SchulteTables - 1)
                        errors.expectOne();
                    fixture.playTable(window, 400, false);
                }
                resultsShown += window->resultView()->isVisible() &&
                                window->resultView()->report().figures.size() == 3;
                QTest::mouseClick(window->closeButton(), Qt::LeftButton);
            });
        }
        QCOMPARE(errors.seen, 1);
        QVERIFY2(errors.text.startsWith(QStringLiteral("Не удалось записать пробу в файл")),
                 qPrintable(errors.text));
        QCOMPARE(resultsShown, 2);
    }

    // The name is kept without the blanks typed around it; the protocol is offered under
    // the name and the finish, a slash in the name made a dash so that the file stays in
    // the folder chosen, and saved where the player says.
    void protocolIsOfferedUnderTheName()
    {
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        QString offered;
        const QString saved = fixture.folder.filePath(QStringLiteral("протокол.pdf"));
        fixture.run(ProbeKind::Gorbov, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("  Анна/Б "));
            for (int t = 0; t < zorkan::GorbovSeries; ++t)
                fixture.playTable(probe, 300, false);
            whenModalOpens<QFileDialog>([&](QFileDialog *dialog) {
                offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                QVERIFY2(zorkan::testing::chooseFile(dialog, saved), qPrintable(saved));
            });
            QTest::mouseClick(probe->saveProtocol(), Qt::LeftButton);
            QTest::mouseClick(probe->closeButton(), Qt::LeftButton);
        });
        const std::vector<zorkan::Probe> probes = zorkan::readProbes(fixture.probesFile).probes;
        QCOMPARE(probes.size(), size_t(1));
        QCOMPARE(probes[0].name, QStringLiteral("Анна/Б"));
        QVERIFY2(offered.startsWith(QStringLiteral("Протокол Анна-Б ")) &&
                     offered.endsWith(QStringLiteral(".pdf")),
                 qPrintable(offered));
        QVERIFY(fileContents(saved).startsWith("%PDF-"));
    }

    // The name page offers the last name used; control characters are refused as typed.
    void namePagePresetsTheLastName()
    {
        ProbeFixture fixture;
        zorkan::storeSetting(fixture.settingsFile, QStringLiteral("probe/lastName"),
                             QStringLiteral("Анна"));
        QVERIFY(fixture.show());
        QString preset;
        QString typed;
        fixture.run(ProbeKind::Gorbov, [&](ProbeWindow *probe) {
            preset = probe->nameBox()->text();
            probe->nameBox()->setCursorPosition(int(preset.size()));
            typeText(probe->nameBox(), QStringLiteral("\tБ"));
            typed = probe->nameBox()->text();
            probe->reject();
        });
        QCOMPARE(preset, QStringLiteral("Анна"));
        QCOMPARE(typed, QStringLiteral("АннаБ"));
    }

    // The statistics window's tab: the latest probe's person and kind first, then any
    // person's probes newest first with the chart oldest first, and the chosen one's page.
    void statisticsTabShowsAPersonsProbes()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        ProbeFixture fixture;
        QByteArray bytes;
        // 2026-12-15T09:41:07+03:00, a day apart.
        constexpr qint64 Start = 1797316867;
        const std::vector<int> efficiency{400, 420, 440, 420, 440, 480};
        for (size_t i = 0; i < efficiency.size(); ++i) {
            const int t = efficiency[i];
            zorkan::appendProbe(
                fixture.probesFile,
                zorkan::testing::schulteProbe("Анна", {t, t, t, t, t}, Start + qint64(i) * 86400));
        }
        zorkan::appendProbe(fixture.probesFile, zorkan::testing::gorbovProbe(
                                                    "Борис", {300, 280, 800}, Start + 9 * 86400));
        StatisticsDialog dialog(fixture.historyFile, {6, 4}, nullptr, fixture.settingsFile);
        auto *tab = dialog.findChild<ProbesTab *>();
        QVERIFY(tab);
        QCOMPARE(dialog.tabs()->tabText(dialog.tabs()->indexOf(tab)), QStringLiteral("Пробы"));
        dialog.tabs()->setCurrentWidget(tab);
        dialog.show();
        QCOMPARE(tab->personChoice()->currentText(), QStringLiteral("Борис"));
        QCOMPARE(tab->probeList()->count(), 1);
        QCOMPARE(tab->chart()->values(), std::vector<double>{22.0});

        tab->personChoice()->setCurrentText(QStringLiteral("Анна"));
        QCOMPARE(tab->probeList()->count(), 0);
        tab->kindChoice()->setCurrentIndex(0);
        QCOMPARE(tab->probeList()->count(), 6);
        QCOMPARE(tab->probeList()->item(0)->text(),
                 QStringLiteral("20.12.2026 09:41   ЭР 48,0 сек."));
        QCOMPARE(tab->chart()->values(), (std::vector<double>{40.0, 42.0, 44.0, 42.0, 44.0, 48.0}));
        // Drawn, the chart and the page say for a screen reader what they show.
        QCOMPARE(QAccessible::queryAccessibleInterface(tab->chart())->text(QAccessible::Name),
                 QStringLiteral("ЭР, сек."));
        QVERIFY(
            QAccessible::queryAccessibleInterface(tab->resultView())
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("Таблицы Шульте (5 таблиц)\nАнна, 20.12.2026 09:41\n")));
        // The newest against the five before it: median 42, deviations 2 0 2 0 2, band
        // 39..45.
        QCOMPARE(tab->resultView()->report().figures[0].comparison,
                 QStringLiteral("заметно медленнее обычного (на 14 %)"));
        tab->probeList()->setCurrentRow(5);
        QCOMPARE(tab->resultView()->report().subtitle, QStringLiteral("Анна, 15.12.2026 09:41"));
        QCOMPARE(tab->resultView()->report().figures[0].comparison,
                 QStringLiteral("обычный уровень появится после 3 проб"));
        QLocale::setDefault(QLocale::c());
    }

    // The protocol goes only into a regular file or a new one: a FIFO would hold the
    // program until something read it, and a link is followed to what it leads to.
    void protocolLeavesAllButARegularFileAlone_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        const QString notAFile = QStringLiteral("на этом месте не обычный файл");
        const QString folder = QStringLiteral("на этом месте папка");
        for (const auto &[target, reason] : {std::pair{"fifo", notAFile},
                                             {"link to fifo", notAFile},
                                             {"links to fifo", notAFile},
                                             {"folder", folder},
                                             {"link to folder", folder}})
            QTest::newRow(target) << QString::fromLatin1(target) << reason;
    }
    void protocolLeavesAllButARegularFileAlone()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("протокол.pdf"));
        const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(zorkan::testing::makeTarget(target, path, elsewhere));
        const QStringList before = entriesOf(folder.path()) + entriesOf(elsewhere);
        const std::vector<zorkan::Probe> probes{
            zorkan::testing::gorbovProbe("Анна", {300, 280, 800})};
        QString error;
        {
            const zorkan::testing::BlockingLimit limit("the protocol to be saved onto a FIFO");
            error = zorkan::testing::errorFrom(
                [&] { zorkan::saveProtocolPdf(path, zorkan::probeReport(probes, 0)); });
        }
        QCOMPARE(error, QStringLiteral("Не удалось сохранить протокол в %1: %2")
                            .arg(zorkan::unbrokenQuotedPath(path), reason));
        QCOMPARE(entriesOf(folder.path()) + entriesOf(elsewhere), before);
    }

    // The protocol is a PDF of one page.
    void protocolIsOnePagePdf()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("протокол.pdf"));
        const std::vector<zorkan::Probe> probes{
            zorkan::testing::schulteProbe("Анна", {400, 420, 440, 460, 480})};
        zorkan::saveProtocolPdf(path, zorkan::probeReport(probes, 0));
        const QByteArray pdf = fileContents(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdf.count("/Type /Page\n"), 1);
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("folder.pdf"))));
        // Word joiners keep the path on one line.
        QCOMPARE(zorkan::testing::errorFrom([&] {
                     zorkan::saveProtocolPdf(folder.filePath(QStringLiteral("folder.pdf")),
                                             zorkan::probeReport(probes, 0));
                 }).remove(QChar(0x2060)),
                 QStringLiteral("Не удалось сохранить протокол в %1: на этом месте папка")
                     .arg(folder.filePath(QStringLiteral("folder.pdf"))));
    }
};

ZORKAN_TEST_CLASS(tst_probewindow, ProbeWindowTest)
#include "tst_probewindow.moc"
