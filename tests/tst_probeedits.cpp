// SPDX-License-Identifier: MIT
// Renaming a person, deleting one probe and the summary for a spreadsheet, each against
// a probes file written by hand: only the lines meant change, all or nothing.
#include "filesupport.h"
#include "flash/flashformat.h"
#include "flashsupport.h"
#include "probe/probeedits.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probesupport.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using zorkan::Probe;
using zorkan::testing::errorFrom;
using zorkan::testing::fileContents;
using zorkan::testing::FileHeader;
using zorkan::testing::moments;
using zorkan::testing::NotARegularFile;
using zorkan::testing::writeFile;

// Named, not anonymous: the unity build puts this file beside the probes file's tests.
namespace probeedits {

// A Schulte line by hand: nameField as it stands in the file, each table's tenths, the
// first find at 1 s; the misses 1 in table 2.
QByteArray schulteLine(const QByteArray &when, const QByteArray &nameField,
                       const std::vector<int> &tenths)
{
    QByteArray line = when + ',' + nameField + ",schulte,";
    for (size_t t = 0; t < tenths.size(); ++t)
        line += QByteArray::number(tenths[t] / 10) + '.' + QByteArray::number(tenths[t] % 10) +
                (t + 1 < tenths.size() ? " " : ",");
    line += "0 1 0 0 0,0 0 0 0 0,";
    for (size_t t = 0; t < tenths.size(); ++t)
        line += moments(1000, tenths[t] * 100, 25) + (t + 1 < tenths.size() ? "/" : "\n");
    return line;
}

// A Gorbov line by hand: series of 30,0, 28,0 and 80,0 s, the first finds at 2 s;
// misses 0 1 2, colour misses 1 0 1.
QByteArray gorbovLine(const QByteArray &when, const QByteArray &nameField)
{
    return when + ',' + nameField + ",gorbov,30.0 28.0 80.0,0 1 2,1 0 1," +
           moments(2000, 30000, 25) + '/' + moments(2000, 28000, 24) + '/' +
           moments(2000, 80000, 49) + '\n';
}

const QByteArray Anna1 =
    schulteLine("2026-12-15T09:41:07+03:00", "Анна", {400, 420, 440, 460, 480});
const QByteArray Garbage = "written by hand, not a probe\n";
const QByteArray Boris = gorbovLine("2026-12-15T10:00:00+03:00", "\"Борис, 5 \"\"Б\"\"\"");
// With the class and the examiner after the found moments.
const QByteArray Anna2 =
    schulteLine("2026-12-16T09:41:07+03:00", "Анна", {500, 500, 500, 500, 500}).chopped(1) +
    ",5Б,Петрова И. В.\n";
// A flash probe of Анна's, whose line has a layout of its own.
const QByteArray AnnaFlash = zorkan::encodeFlashLine(
    zorkan::testing::flashProbe(QStringLiteral("Анна"), zorkan::testing::EightReversals,
                                zorkan::testing::GivesUp, zorkan::testing::GivesUp, 1765900000));
const QByteArray Formula =
    schulteLine("2026-12-17T08:05:00+03:00", "'=Ян", {300, 300, 300, 300, 300});

struct EditFixture
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("probes.csv"));
    QByteArray bytes = FileHeader + Anna1 + Garbage + Boris + AnnaFlash + Anna2 + Formula;

    EditFixture() { writeFile(path, bytes); }
};

} // namespace probeedits

using namespace probeedits;

class ProbeEditsTest : public QObject
{
    Q_OBJECT

private slots:
    // All of a person's lines take the new name, escaped as the file escapes; every
    // other byte stays, the hand-written line too.
    void renameChangesOnlyThePersonsLines_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "Ася" << QByteArray("Ася");
        QTest::newRow("formula") << "=Ася" << QByteArray("'=Ася");
        QTest::newRow("comma") << "Ася, 5 «Б»" << QByteArray("\"Ася, 5 «Б»\"");
    }
    void renameChangesOnlyThePersonsLines()
    {
        QFETCH(QString, to);
        QFETCH(QByteArray, field);
        EditFixture fixture;
        // Her tables and her flash probe alike.
        QCOMPARE(zorkan::renameProbePerson(fixture.path, QStringLiteral("Анна"), to), 3);
        const auto renamed = [&](const QByteArray &line) {
            return QByteArray(line).replace(",Анна,", ',' + field + ',');
        };
        QByteArray expected = FileHeader + renamed(Anna1) + Garbage + Boris + renamed(AnnaFlash) +
                              renamed(Anna2) + Formula;
        QCOMPARE(fileContents(fixture.path), expected);
        const auto probes = zorkan::readProbes(fixture.path).probes;
        QCOMPARE(probes.size(), size_t(4));
        QCOMPARE(probes[0].name, to);
        QCOMPARE(probes[2].name, to);
        // Back again: the file as it was.
        QCOMPARE(zorkan::decodeFlashProbes(fileContents(fixture.path)).front().name, to);
        QCOMPARE(zorkan::renameProbePerson(fixture.path, to, QStringLiteral("Анна")), 3);
        QCOMPARE(fileContents(fixture.path), fixture.bytes);
    }

    // A name no probe may have, or nobody of that name, changes nothing.
    void renameRefusedChangesNothing()
    {
        EditFixture fixture;
        QVERIFY(!errorFrom([&] {
                     zorkan::renameProbePerson(fixture.path, QStringLiteral("Анна"),
                                               QStringLiteral(" Ася"));
                 }).isEmpty());
        QVERIFY(!errorFrom([&] {
                     zorkan::renameProbePerson(fixture.path, QStringLiteral("Анна"), {});
                 }).isEmpty());
        QCOMPARE(
            zorkan::renameProbePerson(fixture.path, QStringLiteral("Вера"), QStringLiteral("Ася")),
            0);
        QCOMPARE(fileContents(fixture.path), fixture.bytes);
    }

    // Deleting removes that probe's line and nothing else; one that is not there is
    // reported and changes nothing.
    void deleteRemovesOneLine()
    {
        EditFixture fixture;
        const auto probes = zorkan::readProbes(fixture.path).probes;
        QCOMPARE(probes.size(), size_t(4));
        zorkan::deleteProbe(fixture.path, probes[1]);
        QCOMPARE(fileContents(fixture.path),
                 FileHeader + Anna1 + Garbage + AnnaFlash + Anna2 + Formula);
        zorkan::deleteProbe(fixture.path, probes[2]);
        QCOMPARE(fileContents(fixture.path), FileHeader + Anna1 + Garbage + AnnaFlash + Formula);
        const QByteArray before = fileContents(fixture.path);
        QVERIFY(errorFrom([&] {
                    zorkan::deleteProbe(fixture.path, probes[2]);
                }).startsWith(QStringLiteral("Этой пробы уже нет в файле")));
        QCOMPARE(fileContents(fixture.path), before);
    }

    // Something other than a file in its place is left alone, and said so.
    void editsLeaveWhatIsNoFileAlone_data() { zorkan::testing::notARegularFileRows(); }
    void editsLeaveWhatIsNoFileAlone()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("probes.csv"));
        const NotARegularFile thing(path, kind);
        QVERIFY(thing.made());
        const QString expected =
            QStringLiteral("Не удалось изменить файл проб %1").arg(zorkan::quotedPath(path));
        QCOMPARE(errorFrom([&] {
                     zorkan::renameProbePerson(path, QStringLiteral("Анна"), QStringLiteral("Ася"));
                 }),
                 expected);
        const std::vector<Probe> probes{zorkan::testing::schulteProbe("Анна", {400})};
        QCOMPARE(errorFrom([&] { zorkan::deleteProbe(path, probes[0]); }), expected);
        QVERIFY(thing.pipeStayedEmpty());
    }

    // One line per probe of the people chosen, every figure worked out by hand.
    void summaryOfChosenPeople()
    {
        EditFixture fixture;
        const auto probes = zorkan::readProbes(fixture.path).probes;
        const QByteArray csv =
            zorkan::probesSummary(probes, {QStringLiteral("Анна"), QStringLiteral("Борис, 5 \"Б\""),
                                           QStringLiteral("=Ян")});
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines.size(), 6);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(lines[0].mid(3)),
                 QStringLiteral("имя,класс,дата,проба,T1,T2,T3,T4,T5,ошибки числа,ошибки "
                                "цвета,ЭР,ВР,ПУ,время переключения,цена шага"));
        // ЭР (40 + 42 + 44 + 46 + 48) / 5 = 44; ВР 40 / 44 = 0,909; ПУ 46 / 44 = 1,045.
        QCOMPARE(QString::fromUtf8(lines[1]),
                 QStringLiteral("Анна,,2026-12-15 09:41,Шульте,40.0,42.0,44.0,46.0,48.0,1,0,"
                                "44.0,0.91,1.05,,"));
        // Switching 80 - 58 = 22; step cost 78 / 48 - (28 + 26) / 47 = 1,625 - 1,149 =
        // 0,476 s.
        QCOMPARE(QString::fromUtf8(lines[2]),
                 QStringLiteral("\"Борис, 5 \"\"Б\"\"\",,2026-12-15 10:00,Горбов,30.0,28.0,80.0,,,"
                                "3,2,,,,22.0,0.48"));
        QCOMPARE(QString::fromUtf8(lines[3]),
                 QStringLiteral("Анна,5Б,2026-12-16 09:41,Шульте,50.0,50.0,50.0,50.0,50.0,1,0,"
                                "50.0,1.00,1.00,,"));
        QCOMPARE(QString::fromUtf8(lines[4]),
                 QStringLiteral("'=Ян,,2026-12-17 08:05,Шульте,30.0,30.0,30.0,30.0,30.0,1,0,"
                                "30.0,1.00,1.00,,"));
        QCOMPARE(lines[5], QByteArray());
        // Only the chosen.
        QCOMPARE(zorkan::probesSummary(probes, {QStringLiteral("=Ян")}).count('\n'), 2);
    }

    // A figure a little below zero shows as zero, without a sign: each Gorbov search at
    // 996 ms in the third series against 1000 ms in the first two is a step cost of
    // -0,004 s, 0.00 in the summary; the switching, 49,8 - (26 + 25), keeps its sign.
    void summaryShowsAZeroWithoutASign()
    {
        using zorkan::testing::probeTable;
        Probe probe{0, 3 * 3600, QStringLiteral("Анна"), zorkan::ProbeKind::Gorbov, {}, {}, {}};
        probe.tables = {probeTable(2000, 26000, 25), probeTable(2000, 25000, 24),
                        probeTable(2000, 2000 + 48 * 996, 49)};
        const QList<QByteArray> lines =
            zorkan::probesSummary({probe}, {QStringLiteral("Анна")}).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(QString::fromUtf8(lines[1]),
                 QStringLiteral("Анна,,1970-01-01 03:00,Горбов,26.0,25.0,49.8,,,0,0,,,,-1.2,0.00"));
    }

    // The summary replaces a file whole, and refuses what is no file.
    void summaryWrittenWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("сводка.csv"));
        QVERIFY(writeFile(path, QByteArray(5000, 'x')));
        zorkan::writeProbesSummary(path, "a,b\n");
        QCOMPARE(fileContents(path), QByteArray("a,b\n"));
        const NotARegularFile thing(folder.filePath(QStringLiteral("fifo.csv")),
                                    QStringLiteral("fifo"));
        QVERIFY(!errorFrom([&] {
                     zorkan::writeProbesSummary(folder.filePath(QStringLiteral("fifo.csv")), "a\n");
                 }).isEmpty());
        QVERIFY(thing.pipeStayedEmpty());
    }
};

ZORKAN_TEST_CLASS(tst_probeedits, ProbeEditsTest)
#include "tst_probeedits.moc"
