// SPDX-License-Identifier: MIT
// The probe window driven through the game's menu: whole probes clicked through, each
// written as one line; an abandoned one writes nothing; the name page's preset.
#include "filesupport.h"
#include "history/settingsfile.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probesupport.h"
#include "testregistry.h"
#include "testsupport.h"
#include "ui/probe/probeboard.h"
#include "ui/probe/probechart.h"
#include "ui/probe/probereportview.h"
#include "ui/probe/probestab.h"
#include "ui/probe/probewindow.h"
#include "ui/statistics/statisticsdialog.h"
#include "widgetsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>

using zorkan::ProbeKind;
using zorkan::testing::fileContents;
using zorkan::testing::typeText;
using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

// The game's window with a settings file beside its history, and a hand-set clock for
// the probe windows it opens.
struct ProbeFixture : WindowFixture
{
    QString settingsFile = folder.filePath(QStringLiteral("zorkan/zorkan.conf"));
    QString probesFile = folder.filePath(QStringLiteral("zorkan/probes.csv"));
    qint64 time = 0;

    ProbeFixture() { window->setSettingsFile(settingsFile); }

    // Opens the probe from the menu and runs drive inside it; returns when it closes.
    void run(ProbeKind kind, std::function<void(ProbeWindow *)> drive)
    {
        whenModalOpens<ProbeWindow>([this, drive](ProbeWindow *probe) {
            probe->setClock([this] { return time; });
            drive(probe);
        });
        window->findChild<QAction *>(kind == ProbeKind::Schulte ? "schulteProbe" : "gorbovProbe")
            ->trigger();
    }

    static void clickCell(ProbeWindow *probe, int cell)
    {
        QTest::mouseClick(probe->board, Qt::LeftButton, {}, probe->board->cellRect(cell).center());
    }

    // Plays the table shown: Space, then each find stepMs after the one before; a miss
    // on the second item's cell first when miss is set. With questionMs, Escape after the
    // first find asks whether to stop, and the question stays open that long before No.
    void playTable(ProbeWindow *probe, int stepMs, bool miss, int questionMs = 0)
    {
        QVERIFY(probe->tableStart->isVisible());
        QTest::keyClick(probe, Qt::Key_Space);
        QVERIFY(probe->board->isVisible());
        const zorkan::ProbeSheet sheet = probe->run()->sheet();
        if (miss)
            clickCell(probe, sheet.orderCells[1]);
        for (const int cell : sheet.orderCells) {
            time += stepMs;
            clickCell(probe, cell);
            if (questionMs > 0 && cell == sheet.orderCells.front()) {
                whenModalOpens<QMessageBox>([this, questionMs](QMessageBox *box) {
                    time += questionMs;
                    box->button(QMessageBox::No)->click();
                });
                QTest::keyClick(probe, Qt::Key_Escape);
            }
        }
    }

    void enterName(ProbeWindow *probe, const QString &name)
    {
        probe->nameBox->clear();
        typeText(probe->nameBox, name);
        QTest::mouseClick(probe->nameDone, Qt::LeftButton);
    }
};

} // namespace

class ProbeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Five tables, each timed from its own start; the line holds each table's seconds
    // and misses, and the main window's game is untouched.
    void wholeSchulteProbeWritesOneLine()
    {
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        const int cells = fixture.window->game().CellCount;
        bool shownInside = false;
        bool resultShown = false;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            shownInside = probe->screen()->availableGeometry().contains(probe->frameGeometry());
            fixture.enterName(probe, QStringLiteral("=Анна, 10 лет"));
            for (int t = 0; t < zorkan::SchulteTables; ++t) {
                // Time spent on the page before a table never counts.
                fixture.time += 5000;
                // Nor does the time a question to stop stays open.
                fixture.playTable(probe, 400 + 20 * t, t == 1, t == 2 ? 7000 : 0);
            }
            resultShown =
                probe->resultView->isVisible() && probe->resultView->report().figures.size() == 3;
            QTest::mouseClick(probe->closeButton, Qt::LeftButton);
        });
        QVERIFY(shownInside);
        QVERIFY(resultShown);
        const std::vector<zorkan::Probe> probes = zorkan::readProbes(fixture.probesFile).probes;
        QCOMPARE(probes.size(), size_t(1));
        const zorkan::Probe &probe = probes[0];
        QCOMPARE(probe.kind, ProbeKind::Schulte);
        QCOMPARE(probe.name, QStringLiteral("=Анна, 10 лет"));
        // 25 finds of 400, 420, ... 480 ms: 10,0 to 12,0 s.
        const QByteArray line = fileContents(fixture.probesFile).split('\n').at(1);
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
        fixture.run(ProbeKind::Gorbov, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("Борис"));
            fixture.playTable(probe, 300, true);
            QCOMPARE(probe->run()->table().misses, 1);
            fixture.playTable(probe, 300, false);
            // Series 3 asks for black 1 and then red 24: a click on red 24 first is of
            // the wrong colour.
            fixture.playTable(probe, 400, true);
            QTest::mouseClick(probe->closeButton, Qt::LeftButton);
        });
        const QByteArray line = fileContents(fixture.probesFile).split('\n').at(1);
        QVERIFY2(line.contains(",Борис,gorbov,7.5 7.2 19.6,1 0 0,0 0 1,300 600 "),
                 line.constData());
        QCOMPARE(zorkan::readProbes(fixture.probesFile).probes.size(), size_t(1));
    }

    // Escape during a probe asks once; "Нет" plays on, "Да" abandons it with nothing kept.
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
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                ++questions;
                box->button(QMessageBox::Yes)->click();
            });
            probe->close();
        });
        QCOMPARE(questions, 2);
        QVERIFY(stillOpen);
        QVERIFY(!QFile::exists(fixture.probesFile));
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
                resultsShown += window->resultView->isVisible() &&
                                window->resultView->report().figures.size() == 3;
                QTest::mouseClick(window->closeButton, Qt::LeftButton);
            });
        }
        QCOMPARE(errors.seen, 1);
        QVERIFY2(errors.text.startsWith(QStringLiteral("Не удалось записать пробу в файл")),
                 qPrintable(errors.text));
        QCOMPARE(resultsShown, 2);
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
            preset = probe->nameBox->text();
            probe->nameBox->setCursorPosition(int(preset.size()));
            typeText(probe->nameBox, QStringLiteral("\tБ"));
            typed = probe->nameBox->text();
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
        const std::vector<int> efficiency{400, 420, 440, 460};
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
        QCOMPARE(dialog.tabs->tabText(dialog.tabs->indexOf(tab)), QStringLiteral("Пробы"));
        dialog.tabs->setCurrentWidget(tab);
        dialog.show();
        QCOMPARE(tab->personChoice->currentText(), QStringLiteral("Борис"));
        QCOMPARE(tab->probeList->count(), 1);
        QCOMPARE(tab->chart->values(), std::vector<double>{22.0});

        tab->personChoice->setCurrentText(QStringLiteral("Анна"));
        QCOMPARE(tab->probeList->count(), 0);
        tab->kindChoice->setCurrentIndex(0);
        QCOMPARE(tab->probeList->count(), 4);
        QCOMPARE(tab->probeList->item(0)->text(),
                 QStringLiteral("18.12.2026 09:41   ЭР 46,0 сек."));
        QCOMPARE(tab->chart->values(), (std::vector<double>{40.0, 42.0, 44.0, 46.0}));
        // The newest against the three before it: median 42, deviations 2 0 2, band 39..45.
        QCOMPARE(tab->resultView->report().figures[0].comparison,
                 QStringLiteral("заметно медленнее обычного (на 10 %)"));
        tab->probeList->setCurrentRow(3);
        QCOMPARE(tab->resultView->report().subtitle, QStringLiteral("Анна, 15.12.2026 09:41"));
        QCOMPARE(tab->resultView->report().figures[0].comparison,
                 QStringLiteral("обычный уровень появится после 3 проб"));
        QLocale::setDefault(QLocale::c());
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
