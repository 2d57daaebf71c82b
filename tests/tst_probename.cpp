// SPDX-License-Identifier: MIT
// The probe's name box keeps what a name may hold of a paste and says what it left out.
#include "probe/probe.h"
#include "testregistry.h"
#include "ui/probe/probewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class ProbeNameTest : public QObject
{
    Q_OBJECT

private slots:
    void pastedNameIsKeptInPartAndExplained_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("named");
        const QString sixty(zorkan::MaxProbeNameLength, QLatin1Char('x'));
        QTest::newRow("too long") << sixty + QStringLiteral("yz") << sixty << "длиннее 60";
        QTest::newRow("line break") << QStringLiteral("Анна\nПетрова") << "АннаПетрова"
                                    << "перенос строки";
        QTest::newRow("control characters only") << QStringLiteral("\x1b\x7f") << ""
                                                 << "управляющие знаки";
        // A surrogate pair at the cut is left out whole.
        QTest::newRow("emoji at the cut")
            << QString(zorkan::MaxProbeNameLength - 1, QLatin1Char('x')) + QStringLiteral("😀")
            << QString(zorkan::MaxProbeNameLength - 1, QLatin1Char('x')) << "длиннее 60";
    }
    void pastedNameIsKeptInPartAndExplained()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(QString, named);
        QTemporaryDir folder;
        ProbeWindow probe(zorkan::ProbeKind::Schulte, folder.filePath(QStringLiteral("p.csv")),
                          QString(), nullptr);
        probe.show();
        auto *note = probe.findChild<QLabel *>(QStringLiteral("nameNote"));
        QVERIFY(note);
        QVERIFY(note->isHidden());
        probe.nameBox->clear();
        probe.nameBox->insert(pasted);
        QCOMPARE(probe.nameBox->text(), kept);
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(named), qPrintable(note->text()));
        QCOMPARE(probe.nameDone->isEnabled(), !kept.isEmpty());
    }
};

ZORKAN_TEST_CLASS(tst_probename, ProbeNameTest)
#include "tst_probename.moc"
