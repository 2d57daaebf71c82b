// SPDX-License-Identifier: MIT
// A person's latest probes read from the end of the probes file: the same probes a
// reading of the whole file finds, wherever the blocks fall.
#include "filesupport.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probesupport.h"
#include "testregistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <set>

using zorkan::Probe;
using zorkan::ProbeKind;
using zorkan::testing::gorbovProbe;
using zorkan::testing::schulteProbe;
using zorkan::testing::writeFile;

namespace {

// Four people's probes of both kinds, with what a hand or a crash leaves between them:
// a name in quotes, one a spreadsheet would take for a formula, garbage, a quote never
// closed, and a last line cut short.
QByteArray mixedFile()
{
    QByteArray bytes = QByteArray(zorkan::ProbesHeader) + '\n';
    const QStringList people{QStringLiteral("Анна"), QStringLiteral("Петров, Иван"),
                             QStringLiteral("=Оля"), QStringLiteral("Анна П")};
    // Four names against a kind cycle of three: the two have no common factor, so each name gets
    // both kinds. Анна, at i = 0, 4, 8 and so on, is written seven Schulte lines and three Gorbov
    // ones (i = 8, 20, 32).
    for (int i = 0; i < 40; ++i) {
        const QString &name = people[i % people.size()];
        const qint64 when = 1'797'316'867 + i * 86'400;
        // Times differ from probe to probe, so comparing whole probes also catches a wrong line or
        // a wrong order, not just a wrong count.
        const int t = 400 + i;
        bytes += zorkan::encodeProbeLine(i % 3 == 2 ? gorbovProbe(name, {t, t + 10, t + 20}, when)
                                                    : schulteProbe(name, {t, t, t, t, t}, when));
        // The second line has a plausible date and kind but lacks the rest of its fields. Призрак
        // must not turn up as a person, which the count of four people below relies on.
        if (i == 7)
            bytes += "garbage,Анна,schulte\n2026-12-15T09:41:07+03:00,Призрак,schulte,1\n";
        // A reading from the end meets this open quote after the lines that follow it, a reading
        // from the start before them. Both must still split the file into the same probes.
        if (i == 19)
            bytes += "2026-12-15T09:41:07+03:00,\"Анна,schulte\n";
    }
    return bytes + zorkan::encodeProbeLine(schulteProbe(people[0], {1, 2, 3, 4, 5})).chopped(9);
}

// The plain answer the block readers are held to: filter the whole list, then keep the last count
// matches in file order, oldest first. Fewer matches than count are all returned, and no match
// gives an empty list.
std::vector<Probe> lastOf(const std::vector<Probe> &probes, const QString &name, ProbeKind kind,
                          int count)
{
    std::vector<Probe> wanted;
    for (const Probe &probe : probes) {
        if (probe.name == name && probe.kind == kind)
            wanted.push_back(probe);
    }
    // The size is cast so that both sides are signed, and the test keeps end() - count inside the
    // vector. With 7 matches and count 3, the first 4 are erased.
    if (int(wanted.size()) > count)
        wanted.erase(wanted.begin(), wanted.end() - count);
    return wanted;
}

} // namespace

class ProbeLatestTest : public QObject
{
    Q_OBJECT

private slots:
    void latestProbesAreThoseOfTheWholeFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("blockBytes");
        // Blocks of one byte split every line, and every Cyrillic letter, between reads. The
        // larger sizes put the seams elsewhere, and the last is the reader's own constant.
        for (const qint64 block :
             {qint64(1), qint64(700), qint64(5000), zorkan::ProbesBlockBytes}) {
            const QByteArray size = QByteArray::number(block);
            QTest::newRow("Анна, Schulte, 3, " + size)
                << "Анна" << int(ProbeKind::Schulte) << 3 << block;
            // A count of 100 is more than the file holds, so the reading can't stop early and has
            // to go back to the first line.
            QTest::newRow("Анна, Schulte, all, " + size)
                << "Анна" << int(ProbeKind::Schulte) << 100 << block;
            QTest::newRow("quoted name, Gorbov, " + size)
                << "Петров, Иван" << int(ProbeKind::Gorbov) << 10 << block;
            QTest::newRow("formula name, " + size)
                << "=Оля" << int(ProbeKind::Schulte) << 10 << block;
            // A name that occurs nowhere must give an empty list with the file still reported as
            // opened.
            QTest::newRow("nobody, " + size) << "Никто" << int(ProbeKind::Schulte) << 10 << block;
        }
    }
    void latestProbesAreThoseOfTheWholeFile()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(qint64, blockBytes);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("probes.csv"));
        const QByteArray bytes = mixedFile();
        QVERIFY(writeFile(path, bytes));
        // The expected probes come from decoding the same bytes in one go, so this checks that the
        // two readings agree, not that the decoder itself is right.
        const std::vector<Probe> expected =
            lastOf(zorkan::decodeProbes(bytes), name, ProbeKind(kind), count);
        const zorkan::ProbesReading reading =
            zorkan::readLatestProbes(path, name, ProbeKind(kind), count, blockBytes);
        QVERIFY(reading.opened);
        // Sizes are compared first because QCOMPARE prints both numbers on failure, while the
        // QVERIFY after it tells only that the lists differ.
        QCOMPARE(reading.probes.size(), expected.size());
        QVERIFY(reading.probes == expected);
        // The filtering decoder is held to the same answer, by count only; 1000 exceeds the number
        // of lines in the file, so nothing is cut off.
        QCOMPARE(zorkan::decodeProbesOf(bytes, name, ProbeKind(kind)).size(),
                 lastOf(zorkan::decodeProbes(bytes), name, ProbeKind(kind), 1000).size());
    }

    // The tab's reading in blocks: the people and the latest probe, then one person's
    // probes, as the whole file's reading finds them.
    void overviewAndOnePersonAreThoseOfTheWholeFile_data()
    {
        QTest::addColumn<qint64>("blockBytes");
        for (const qint64 block : {qint64(1), qint64(700), qint64(5000), zorkan::ProbesBlockBytes})
            QTest::newRow(QByteArray::number(block).constData()) << block;
    }
    void overviewAndOnePersonAreThoseOfTheWholeFile()
    {
        QFETCH(qint64, blockBytes);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("probes.csv"));
        const QByteArray bytes = mixedFile();
        QVERIFY(writeFile(path, bytes));
        const std::vector<Probe> all = zorkan::decodeProbes(bytes);
        std::set<QString> people;
        for (const Probe &probe : all)
            people.insert(probe.name);
        QCOMPARE(people.size(), size_t(4));

        const zorkan::ProbesOverview overview = zorkan::readProbesOverview(path, blockBytes);
        QVERIFY(overview.opened);
        QVERIFY(overview.people == people);
        // A failed QVERIFY leaves the test method, so latest is not dereferenced below when it is
        // empty.
        QVERIFY(overview.latest);
        // Latest means last in file order, not the greatest date.
        QVERIFY(*overview.latest == all.back());
        for (const QString &person : people) {
            for (const ProbeKind kind : {ProbeKind::Schulte, ProbeKind::Gorbov}) {
                const zorkan::ProbesReading reading =
                    zorkan::readProbesOf(path, person, kind, blockBytes);
                QVERIFY(reading.opened);
                QVERIFY(reading.probes == lastOf(all, person, kind, 1000));
            }
        }
    }

    // A file that does not exist counts as opened and empty, while a path that exists but is a
    // folder counts as not opened. Both the latest probes and the overview keep to this
    // distinction.
    void missingOrUnreadableFile()
    {
        QTemporaryDir folder;
        const auto missing =
            zorkan::readLatestProbes(folder.filePath(QStringLiteral("none.csv")),
                                     QStringLiteral("Анна"), ProbeKind::Schulte, 10);
        QVERIFY(missing.opened);
        QVERIFY(missing.probes.empty());
        const auto folderRead =
            zorkan::readLatestProbes(folder.path(), QStringLiteral("Анна"), ProbeKind::Schulte, 10);
        QVERIFY(!folderRead.opened);
        QVERIFY(!zorkan::readProbesOverview(folder.path()).opened);
        QVERIFY(zorkan::readProbesOverview(folder.filePath(QStringLiteral("none.csv"))).opened);
    }
};

ZORKAN_TEST_CLASS(tst_probelatest, ProbeLatestTest)
#include "tst_probelatest.moc"
