// SPDX-License-Identifier: MIT
// The probe window made fair and quick for a class: nothing shows what to find during a
// table, the board is hidden while the question to stop is open, the pause's button takes
// no stray click, "Следующий" starts afresh for the next person with the names offered,
// and the protocol goes by name and date into the folder last used.
#include "filesupport.h"
#include "probe/probefigures.h"
#include "probe/probefile.h"
#include "probe/probereport.h"
#include "probesupport.h"
#include "probewindowsupport.h"
#include "testregistry.h"
#include "ui/probe/probereportview.h"
#include "ui/probe/protocolsaving.h"

#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>

using zorkan::ProbeKind;
using zorkan::testing::ProbeFixture;
using zorkan::testing::typeText;
using zorkan::testing::whenModalOpens;

namespace {

// How many pixels of the board are darker than its grid lines: the items' strokes.
int inkedPixels(QWidget *board)
{
    const QImage image = board->grab().toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            inked += colour.red() < 80 || (colour.red() > 150 && colour.green() < 80);
        }
    }
    return inked;
}

// Every label of the window shown now, with its text.
QStringList visibleTexts(QWidget *window)
{
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible())
            texts.append(label->text());
    }
    return texts;
}

} // namespace

class ProbeSittingTest : public QObject
{
    Q_OBJECT

private slots:
    // During a table no label names what to find next; the page before it says what to
    // find, the Gorbov series 3 with its example.
    void tableShowsNothingOfWhatToFind_data()
    {
        QTest::addColumn<ProbeKind>("kind");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("detail");
        QTest::newRow("Schulte 1")
            << ProbeKind::Schulte << 0 << "Щёлкайте числа по порядку: 1, 2, 3 и так до 25.";
        QTest::newRow("Gorbov 2") << ProbeKind::Gorbov << 1
                                  << "Щёлкайте красные числа от 24 вниз: 24, 23, 22 и так до 1. "
                                     "Чёрные не трогайте.";
        QTest::newRow("Gorbov 3") << ProbeKind::Gorbov << 2
                                  << "По очереди чёрное и красное: 1 чёрное, 24 красное, 2 "
                                     "чёрное, 23 красное и так далее. Чёрные идут вверх, "
                                     "красные вниз.";
    }
    void tableShowsNothingOfWhatToFind()
    {
        QFETCH(ProbeKind, kind);
        QFETCH(int, table);
        QFETCH(QString, detail);
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        QString shownDetail;
        QStringList duringTable;
        QString next;
        bool played = false;
        fixture.run(kind, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("Анна"));
            for (int t = 0; t < table; ++t)
                fixture.playTable(probe, 300, false);
            shownDetail = probe->tableDetail()->text();
            QTest::keyClick(probe, Qt::Key_Space);
            // After two finds, what the third is.
            for (int i = 0; i < 2; ++i)
                ProbeFixture::clickCell(probe, probe->run()->sheet().orderCells[size_t(i)]);
            next = probe->run()->next().label;
            duringTable = visibleTexts(probe);
            played = probe->board()->isVisible();
            probe->done(0);
        });
        QVERIFY(played);
        QCOMPARE(shownDetail, detail);
        for (const QString &text : duringTable) {
            QVERIFY2(text != next && !text.contains(QStringLiteral("Найдите")), qPrintable(text));
        }
    }

    // Escape during a table blanks the board while the question is open, with the clock
    // stopped, and shows it again when the table goes on.
    void boardHiddenWhileAskedToStop()
    {
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        int inkBefore = 0, inkAsked = -1, inkAfter = 0;
        bool coveredAsked = false, coveredAfter = true, asked = false;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("Анна"));
            QTest::keyClick(probe, Qt::Key_Space);
            ProbeFixture::clickCell(probe, probe->run()->sheet().orderCells[0]);
            inkBefore = inkedPixels(probe->board());
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                asked = true;
                coveredAsked = probe->board()->covered();
                inkAsked = inkedPixels(probe->board());
                box->button(QMessageBox::No)->click();
            });
            QTest::keyClick(probe, Qt::Key_Escape);
            coveredAfter = probe->board()->covered();
            inkAfter = inkedPixels(probe->board());
            probe->done(0);
        });
        QVERIFY(asked);
        QVERIFY(inkBefore > 100);
        QVERIFY(coveredAsked);
        QCOMPARE(inkAsked, 0);
        QVERIFY(!coveredAfter);
        QCOMPARE(inkAfter, inkBefore);
    }

    // The second click of a double click on the last find lands on «Начать»: it takes
    // clicks only StartGuardMs after its page shows; Space starts at once, as its tooltip
    // says.
    void startTakesNoClickOfTheLastFind()
    {
        ProbeFixture fixture;
        QVERIFY(fixture.show());
        bool startedTooSoon = true, startedLater = false, spaceStarted = false;
        QString tooltip;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            fixture.enterName(probe, QStringLiteral("Анна"));
            fixture.playTable(probe, 300, false);
            tooltip = probe->tableStart()->toolTip();
            QTest::mouseClick(probe->tableStart(), Qt::LeftButton);
            fixture.time += StartGuardMs - 1;
            QTest::mouseClick(probe->tableStart(), Qt::LeftButton);
            startedTooSoon = probe->board()->isVisible();
            fixture.time += 1;
            QTest::mouseClick(probe->tableStart(), Qt::LeftButton);
            startedLater = probe->board()->isVisible();
            for (const int cell : probe->run()->sheet().orderCells)
                ProbeFixture::clickCell(probe, cell);
            QTest::keyClick(probe, Qt::Key_Space);
            spaceStarted = probe->board()->isVisible();
            probe->done(0);
        });
        QVERIFY(!startedTooSoon);
        QVERIFY(startedLater);
        QVERIFY(spaceStarted);
        QVERIFY2(tooltip.contains(QStringLiteral("Пробел")), qPrintable(tooltip));
    }

    // «Следующий» starts the same probe with an empty name box; the names of the file
    // and those filed since are offered in a list, never completed in the box; each
    // probe is filed under the name typed for it.
    void nextPersonStartsWithAnEmptyNameBox()
    {
        ProbeFixture fixture;
        zorkan::appendProbe(fixture.probesFile,
                            zorkan::testing::schulteProbe("Борис", {400, 400, 400, 400, 400}));
        zorkan::appendProbe(fixture.probesFile,
                            zorkan::testing::gorbovProbe("Вера", {300, 280, 800}));
        QVERIFY(fixture.show());
        QString afterNext = QStringLiteral("unset");
        bool nameDoneAfterNext = true, namePageAfterNext = false, nameDoneForSpaces = true;
        QStringList offered, offeredAfter;
        QString typed;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            probe->nameBox()->clear();
            // Spaces are no name.
            typeText(probe->nameBox(), QStringLiteral("  "));
            nameDoneForSpaces = probe->nameDone()->isEnabled();
            probe->nameBox()->clear();
            typeText(probe->nameBox(), QStringLiteral("б"));
            offered.clear();
            for (int i = 0; probe->nameCompleter()->setCurrentRow(i); ++i)
                offered.append(probe->nameCompleter()->currentCompletion());
            typed = probe->nameBox()->text();
            probe->nameBox()->clear();
            fixture.enterName(probe, QStringLiteral("Аня"));
            fixture.playProbe(probe, 300);
            QTest::mouseClick(probe->nextPerson(), Qt::LeftButton);
            afterNext = probe->nameBox()->text();
            nameDoneAfterNext = probe->nameDone()->isEnabled();
            namePageAfterNext = probe->nameBox()->isVisible();
            typeText(probe->nameBox(), QStringLiteral("а"));
            for (int i = 0; probe->nameCompleter()->setCurrentRow(i); ++i)
                offeredAfter.append(probe->nameCompleter()->currentCompletion());
            fixture.enterName(probe, QStringLiteral("Галя"));
            fixture.playProbe(probe, 320);
            QTest::mouseClick(probe->closeButton(), Qt::LeftButton);
        });
        QVERIFY(!nameDoneForSpaces);
        QCOMPARE(offered, QStringList{QStringLiteral("Борис")});
        QCOMPARE(typed, QStringLiteral("б"));
        QCOMPARE(afterNext, QString());
        QVERIFY(!nameDoneAfterNext);
        QVERIFY(namePageAfterNext);
        QCOMPARE(offeredAfter, QStringList{QStringLiteral("Аня")});
        const std::vector<zorkan::Probe> probes = zorkan::readProbes(fixture.probesFile).probes;
        QCOMPARE(probes.size(), size_t(4));
        QCOMPARE(probes[2].name, QStringLiteral("Аня"));
        QCOMPARE(probes[3].name, QStringLiteral("Галя"));
        QCOMPARE(probes[3].kind, ProbeKind::Schulte);
        // The second child's own tables, timed afresh: 25 finds of 320 ms.
        QCOMPARE(probes[3].tables[0].tenths(), 80);
    }

    // The folder kept for the protocols is offered only while it is a folder; a settings
    // file that is no regular file is not read (a FIFO would hold the program for ever).
    // Otherwise the Documents folder, else home.
    void protocolFolderSkipsWhatIsGone_data()
    {
        QTest::addColumn<QString>("settingsKind");
        QTest::addColumn<QString>("keptKind");
        QTest::addColumn<bool>("keptOffered");
        QTest::newRow("kept folder") << "file"
                                     << "directory" << true;
        QTest::newRow("kept folder removed") << "file"
                                             << "nothing" << false;
        QTest::newRow("kept path a file") << "file"
                                          << "file" << false;
        QTest::newRow("settings a FIFO") << "fifo"
                                         << "directory" << false;
        QTest::newRow("settings a folder") << "directory"
                                           << "directory" << false;
    }
    void protocolFolderSkipsWhatIsGone()
    {
        QFETCH(QString, settingsKind);
        QFETCH(QString, keptKind);
        QFETCH(bool, keptOffered);
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString otherwise = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString kept = folder.filePath(QStringLiteral("protocols"));
        if (keptKind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(kept));
        else if (keptKind == QLatin1String("file"))
            QVERIFY(zorkan::testing::writeFile(kept, "a"));
        const QString settings = folder.filePath(QStringLiteral("zorkan.conf"));
        const QByteArray line = QByteArray("[probe]\nprotocolFolder=") + kept.toUtf8() + '\n';
        QVERIFY(zorkan::testing::writeFile(folder.filePath(QStringLiteral("kept.conf")), line));
        // The same line in a regular file offers the folder while it is one.
        QCOMPARE(zorkan::protocolFolder(folder.filePath(QStringLiteral("kept.conf"))),
                 keptKind == QLatin1String("directory") ? kept : otherwise);
        std::optional<zorkan::testing::NotARegularFile> thing;
        if (settingsKind == QLatin1String("file"))
            QVERIFY(zorkan::testing::writeFile(settings, line));
        else
            QVERIFY(thing.emplace(settings, settingsKind).made());
        // Asked on a thread of its own: a FIFO read would never end. Should it not end,
        // a writer that closes at once lets it go.
        auto asked = std::async(std::launch::async,
                                [&settings] { return zorkan::protocolFolder(settings); });
        if (asked.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            const int writer =
                ::open(QFile::encodeName(settings).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            asked.wait();
            QFAIL("the protocols' folder was read out of a settings file that is no file");
        }
        QCOMPARE(asked.get(), keptOffered ? kept : otherwise);
    }

    // The class and the examiner are kept like the last name and printed when filled; the
    // protocol is suggested as «Протокол <имя> <дата время>.pdf» in the Documents folder,
    // then in the folder last saved into, kept in the settings file.
    void protocolGoesByNameIntoTheLastFolder()
    {
        ProbeFixture fixture;
        const QString protocols = fixture.folder.filePath(QStringLiteral("протоколы"));
        QVERIFY(QDir().mkpath(protocols));
        QVERIFY(fixture.show());
        QString details, firstFolder, firstName, secondFolder, secondName, groupAfterNext;
        int dialogs = 0;
        fixture.run(ProbeKind::Schulte, [&](ProbeWindow *probe) {
            typeText(probe->groupBox(), QStringLiteral("5 «Б»"));
            typeText(probe->examinerBox(), QStringLiteral("М. П. Иванова"));
            fixture.enterName(probe, QStringLiteral("Аня/2"));
            fixture.playProbe(probe, 300);
            details = probe->resultView()->report().details;
            const auto save = [&](QString &folder, QString &name, const QString &to) {
                whenModalOpens<QFileDialog>([&, to](QFileDialog *dialog) {
                    ++dialogs;
                    folder = dialog->directory().absolutePath();
                    name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                    QVERIFY2(zorkan::testing::chooseFile(dialog, to), qPrintable(to));
                });
                QTest::mouseClick(probe->saveProtocol(), Qt::LeftButton);
            };
            save(firstFolder, firstName, QDir(protocols).filePath(QStringLiteral("a.pdf")));
            QTest::mouseClick(probe->nextPerson(), Qt::LeftButton);
            groupAfterNext = probe->groupBox()->text();
            fixture.enterName(probe, QStringLiteral("Борис"));
            fixture.playProbe(probe, 300);
            save(secondFolder, secondName, QDir(protocols).filePath(QStringLiteral("b.pdf")));
            QTest::mouseClick(probe->closeButton(), Qt::LeftButton);
        });
        QCOMPARE(details, QStringLiteral("Класс или группа: 5 «Б». Проводит: М. П. Иванова"));
        QCOMPARE(groupAfterNext, QStringLiteral("5 «Б»"));
        QCOMPARE(dialogs, 2);
        const std::vector<zorkan::Probe> probes = zorkan::readProbes(fixture.probesFile).probes;
        QCOMPARE(probes.size(), size_t(2));
        // Kept with each probe, so that a protocol saved later from the Пробы tab names them.
        for (const zorkan::Probe &probe : probes) {
            QCOMPARE(probe.group, QStringLiteral("5 «Б»"));
            QCOMPARE(probe.examiner, QStringLiteral("М. П. Иванова"));
        }
        QCOMPARE(zorkan::probeReport(probes, 1).details, details);
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(firstFolder,
                 QFileInfo(documents).isDir() ? QDir(documents).absolutePath() : QDir::homePath());
        QCOMPARE(firstName, zorkan::protocolFileName(probes[0]));
        QVERIFY2(firstName.startsWith(QStringLiteral("Протокол Аня-2 ")), qPrintable(firstName));
        QCOMPARE(secondFolder, QDir(protocols).absolutePath());
        QCOMPARE(secondName, zorkan::protocolFileName(probes[1]));
        QVERIFY(QFile::exists(QDir(protocols).filePath(QStringLiteral("a.pdf"))));
        QVERIFY(QFile::exists(QDir(protocols).filePath(QStringLiteral("b.pdf"))));
        const QSettings settings(fixture.settingsFile, QSettings::IniFormat);
        QCOMPARE(settings.value(zorkan::ProtocolFolderKey).toString(),
                 QDir(protocols).absolutePath());
        QCOMPARE(settings.value(QStringLiteral("probe/group")).toString(), QStringLiteral("5 «Б»"));
        QCOMPARE(settings.value(QStringLiteral("probe/examiner")).toString(),
                 QStringLiteral("М. П. Иванова"));
    }
};

ZORKAN_TEST_CLASS(tst_probesitting, ProbeSittingTest)
#include "tst_probesitting.moc"
