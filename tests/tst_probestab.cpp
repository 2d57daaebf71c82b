// SPDX-License-Identifier: MIT
// The statistics window's Пробы tab changing the probes file: renaming a person and
// deleting a probe (asked first), the summary's export; and the tab on a 640 x 480
// screen, whose result page scrolls rather than shrinks.
#include "filesupport.h"
#include "probe/probeedits.h"
#include "probe/probefile.h"
#include "probesupport.h"
#include "settings/settingsfile.h"
#include "testregistry.h"
#include "testsupport.h"
#include "ui/probe/probereportview.h"
#include "ui/probe/probestab.h"
#include "ui/probe/protocolsaving.h"
#include "ui/statistics/statisticsdialog.h"
#include "widgetsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>

using zorkan::testing::fileContents;
using zorkan::testing::gorbovProbe;
using zorkan::testing::schulteProbe;
using zorkan::testing::whenModalOpens;

namespace probestab {

// A probes file of Анна's two Schulte probes and Борис's Gorbov one, with a line written
// by hand, and the statistics window on its Пробы tab.
struct TabFixture
{
    QTemporaryDir folder;
    QString historyFile = folder.filePath(QStringLiteral("zorkan/history.csv"));
    QString probesFile = folder.filePath(QStringLiteral("zorkan/probes.csv"));
    QString settingsFile = folder.filePath(QStringLiteral("zorkan/zorkan.conf"));
    QByteArray bytes;
    std::unique_ptr<StatisticsDialog> dialog;
    ProbesTab *tab = nullptr;

    TabFixture()
    {
        // 2026-12-15T09:41:07+03:00, a day apart.
        constexpr qint64 Start = 1797316867;
        zorkan::appendProbe(probesFile, schulteProbe("Анна", {400, 420, 440, 460, 480}, Start));
        zorkan::appendProbe(probesFile, gorbovProbe("Борис", {300, 280, 800}, Start + 86400));
        QFile file(probesFile);
        file.open(QIODevice::Append);
        file.write("a line by hand\n");
        file.close();
        zorkan::appendProbe(probesFile,
                            schulteProbe("Анна", {500, 500, 500, 500, 500}, Start + 2 * 86400));
        bytes = fileContents(probesFile);
        dialog = std::make_unique<StatisticsDialog>(historyFile, zorkan::BoardSize{6, 4}, nullptr,
                                                    settingsFile);
        tab = dialog->findChild<ProbesTab *>();
        dialog->tabs()->setCurrentWidget(tab);
        dialog->show();
    }
};

} // namespace probestab

using probestab::TabFixture;

class ProbesTabTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // «Переименовать…» files all of Анна's probes under the name typed, and shows her.
    void renameFilesAllThePersonsProbes()
    {
        TabFixture fixture;
        QVERIFY(fixture.tab);
        QCOMPARE(fixture.tab->personChoice()->currentText(), QStringLiteral("Анна"));
        bool asked = false;
        whenModalOpens<QInputDialog>([&](QInputDialog *input) {
            asked = true;
            input->setTextValue(QStringLiteral("Анна К."));
            input->accept();
        });
        QTest::mouseClick(fixture.tab->renamePerson(), Qt::LeftButton);
        QVERIFY(asked);
        QCOMPARE(fileContents(fixture.probesFile),
                 QByteArray(fixture.bytes).replace(",Анна,", ",Анна К.,"));
        QCOMPARE(fixture.tab->personChoice()->currentText(), QStringLiteral("Анна К."));
        QCOMPARE(fixture.tab->personChoice()->count(), 2);
        QCOMPARE(fixture.tab->probeList()->count(), 2);
    }

    // «Удалить…» asks first: «Нет» keeps the probe, «Да» removes its line only.
    void deleteAsksFirst()
    {
        TabFixture fixture;
        QCOMPARE(fixture.tab->probeList()->count(), 2);
        fixture.tab->probeList()->setCurrentRow(1);
        QString question;
        whenModalOpens<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(fixture.tab->deleteProbe(), Qt::LeftButton);
        QCOMPARE(question, QStringLiteral("Удалить пробу «Анна» от 15.12.2026 09:41? Её нельзя "
                                          "будет вернуть."));
        QCOMPARE(fileContents(fixture.probesFile), fixture.bytes);
        whenModalOpens<QMessageBox>(
            [&](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        QTest::mouseClick(fixture.tab->deleteProbe(), Qt::LeftButton);
        const QList<QByteArray> lines = fixture.bytes.split('\n');
        QByteArray expected;
        for (int i = 0; i < lines.size() - 1; ++i) {
            if (i != 1)
                expected += lines[i] + '\n';
        }
        QCOMPARE(fileContents(fixture.probesFile), expected);
        QCOMPARE(fixture.tab->probeList()->count(), 1);
        QCOMPARE(fixture.tab->resultView()->report().subtitle,
                 QStringLiteral("Анна, 17.12.2026 09:41"));
    }

    // «Экспорт…» asks whose probes, then where, and writes their summary.
    void exportWritesTheChosenPeople()
    {
        TabFixture fixture;
        const QString path = fixture.folder.filePath(QStringLiteral("сводка.csv"));
        bool chose = false, saved = false;
        whenModalOpens<QDialog>([&](QDialog *choice) {
            auto *people = choice->findChild<QListWidget *>(QStringLiteral("exportedPeople"));
            if (!people || people->count() != 2)
                return;
            chose = true;
            // Борис only.
            people->item(0)->setCheckState(Qt::Unchecked);
            whenModalOpens<QFileDialog>([&](QFileDialog *files) {
                saved = QFileInfo(files->selectedFiles().value(0))
                            .fileName()
                            .startsWith(QStringLiteral("Пробы "));
                QVERIFY2(zorkan::testing::chooseFile(files, path), qPrintable(path));
            });
            choice->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(fixture.tab->exportSummary(), Qt::LeftButton);
        QVERIFY(chose);
        QVERIFY(saved);
        QCOMPARE(fileContents(path),
                 zorkan::probesSummary(zorkan::readProbes(fixture.probesFile).probes,
                                       {QStringLiteral("Борис")}));
        QCOMPARE(fileContents(path).count('\n'), 2);
    }

    // «Сохранить протокол…» suggests the chosen probe's own name and date, in the folder
    // the last protocol went to.
    void protocolFromTheTabGoesByName()
    {
        TabFixture fixture;
        const QString protocols = fixture.folder.filePath(QStringLiteral("протоколы"));
        QVERIFY(QDir().mkpath(protocols));
        zorkan::storeSetting(fixture.settingsFile, zorkan::ProtocolFolderKey, protocols);
        fixture.tab->probeList()->setCurrentRow(1);
        QString folder, name;
        whenModalOpens<QFileDialog>([&](QFileDialog *files) {
            folder = files->directory().absolutePath();
            name = QFileInfo(files->selectedFiles().value(0)).fileName();
            files->reject();
        });
        QTest::mouseClick(fixture.tab->saveProtocol(), Qt::LeftButton);
        QCOMPARE(folder, QDir(protocols).absolutePath());
        QCOMPARE(name, QStringLiteral("Протокол Анна 2026-12-15 09-41.pdf"));
    }

    // At 640 x 480 the window fits, the list's rows are whole on hover, and the result
    // page keeps its size and scrolls.
    // At the desktop's type size, and at a larger one such as a compositor's may be.
    void smallScreenScrollsTheResult_data()
    {
        QTest::addColumn<int>("typePixels");
        QTest::newRow("the desktop's type") << 0;
        QTest::newRow("type of 16 pixels") << 16;
    }
    void smallScreenScrollsTheResult()
    {
        QFETCH(int, typePixels);
        const QFont desktop = QApplication::font();
        QFont type = desktop;
        if (typePixels > 0)
            type.setPixelSize(typePixels);
        QApplication::setFont(type);
        const auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
        TabFixture fixture;
        fixture.dialog->resize(624, 440);
        QVERIFY(QTest::qWaitForWindowExposed(fixture.dialog.get()));
        // At the desktop's type the whole window fits a 640 x 480 screen; larger type
        // makes every window larger.
        if (typePixels == 0)
            QVERIFY2(fixture.dialog->width() <= 624 && fixture.dialog->height() <= 440,
                     qPrintable(QStringLiteral("%1 x %2")
                                    .arg(fixture.dialog->width())
                                    .arg(fixture.dialog->height())));
        ProbeReportView *view = fixture.tab->resultView();
        QVERIFY(view->scrolls());
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        // Its smallest text no smaller than the status line's, the application's font.
        const int statusLine = QFontInfo(QApplication::font()).pixelSize();
        QCOMPARE(view->pageScale(),
                 std::max(1.0, double(statusLine) / zorkan::ReportSmallestPixelSize));
        QVERIFY(view->pageScale() * zorkan::ReportSmallestPixelSize >= statusLine);
        QListWidget *list = fixture.tab->probeList();
        for (int row = 0; row < list->count(); ++row) {
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &hover);
            QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), list->item(row)->text(), 2000);
        }
        // Where it has room, it is fitted as in the protocol.
        fixture.dialog->resize(1400, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!view->scrolls(), 2000);
    }
};

ZORKAN_TEST_CLASS(tst_probestab, ProbesTabTest)
#include "tst_probestab.moc"
