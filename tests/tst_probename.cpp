// SPDX-License-Identifier: MIT
// The probes' name boxes keep what a name may hold of a paste and says what it left out.
#include "probe/probe.h"
#include "testregistry.h"
#include "ui/flash/flashwindow.h"
#include "ui/probe/probewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ProbeNameTest : public QObject
{
    Q_OBJECT

private slots:
    void pastedNameIsKeptInPartAndExplained_data()
    {
        QTest::addColumn<bool>("flash");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("named");
        // Built from the constant, but the expected notes below spell out 60, so a change of the
        // limit has to be made there too.
        const QString sixty(zorkan::MaxProbeNameLength, QLatin1Char('x'));
        // With a limit of 60 this is 59 characters. The emoji takes two UTF-16 units, making 61,
        // and a plain cut at 60 would leave half of it behind.
        const QString almost(zorkan::MaxProbeNameLength - 1, QLatin1Char('x'));
        for (const bool flash : {false, true}) {
            const char *window = flash ? "flash, " : "tables, ";
            QTest::addRow("%stoo long", window)
                << flash << sixty + QStringLiteral("yz") << sixty << "длиннее 60";
            // The break is dropped, not turned into a space, so the two words run together.
            QTest::addRow("%sline break", window)
                << flash << QStringLiteral("Анна\nПетрова") << "АннаПетрова"
                << "перенос строки";
            // Nothing of this paste survives, the one case here where the button must stay
            // disabled.
            QTest::addRow("%scontrol characters only", window)
                << flash << QStringLiteral("\x1b\x7f") << ""
                << "управляющие знаки";
            // A surrogate pair at the cut is left out whole.
            QTest::addRow("%semoji at the cut", window)
                << flash << almost + QStringLiteral("😀") << almost << "длиннее 60";
        }
    }
    void pastedNameIsKeptInPartAndExplained()
    {
        QFETCH(bool, flash);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(QString, named);
        QTemporaryDir folder;
        const QString probes = folder.filePath(QStringLiteral("p.csv"));
        // Declared after the folder, so the window is destroyed before the folder with its files
        // is removed. The base type lets one pointer own either window.
        std::unique_ptr<QWidget> window;
        QLineEdit *nameBox = nullptr;
        QPushButton *nameDone = nullptr;
        if (flash) {
            auto *probe =
                new FlashWindow(probes, folder.filePath(QStringLiteral("z.conf")), nullptr);
            window.reset(probe);
            nameBox = probe->nameBox();
            nameDone = probe->nameDone();
        } else {
            auto *probe = new ProbeWindow(zorkan::ProbeKind::Schulte, probes, QString(), nullptr);
            window.reset(probe);
            nameBox = probe->nameBox();
            nameDone = probe->nameDone();
        }
        // The note's isVisible() below can be true only once its window is shown.
        window->show();
        auto *note = window->findChild<QLabel *>(QStringLiteral("nameNote"));
        QVERIFY(note);
        QVERIFY(note->isHidden());
        // Cleared first so that a name already in the box can't mix with the paste, then inserted
        // in one piece rather than key by key.
        nameBox->clear();
        nameBox->insert(pasted);
        QCOMPARE(nameBox->text(), kept);
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(named), qPrintable(note->text()));
        // The button follows what was kept, not what was pasted: a shortened name may go on, an
        // empty one may not.
        QCOMPARE(nameDone->isEnabled(), !kept.isEmpty());
    }
};

ZORKAN_TEST_CLASS(tst_probename, ProbeNameTest)
#include "tst_probename.moc"
