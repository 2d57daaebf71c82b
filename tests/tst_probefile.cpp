// SPDX-License-Identifier: MIT
// The probes file: its lines, the name's CSV and formula escaping, the reader's
// tolerance of damage, and the file's faults (something other than a file in its place,
// a full disk, a torn last line).
#include "filesupport.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probesupport.h"
#include "testregistry.h"
#include "testsupport.h"
#include "waitlimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using zorkan::Probe;
using zorkan::testing::AppendFault;
using zorkan::testing::EnvironmentOverride;
using zorkan::testing::fileContents;
using zorkan::testing::FileHeader;
using zorkan::testing::gorbovProbe;
using zorkan::testing::moments;
using zorkan::testing::schulteProbe;
using zorkan::testing::writeFile;

namespace {

// 2026-12-15T09:41:07+03:00.
constexpr qint64 Finished = 1797316867;

} // namespace

class ProbeFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Each table's seconds, misses and colour misses, then its found moments.
    void lineHoldsEveryTable()
    {
        const Probe probe = schulteProbe("Анна", {412, 380, 395, 441, 403}, Finished);
        QByteArray expected = "2026-12-15T09:41:07+03:00,Анна,schulte,41.2 38.0 39.5 44.1 40.3,"
                              "0 0 0 0 0,0 0 0 0 0,";
        for (const int t : {412, 380, 395, 441, 403})
            expected += moments(1000, t * 100, 25) + (t == 403 ? "\n" : "/");
        QCOMPARE(zorkan::encodeProbeLine(probe), expected);

        const Probe gorbov = gorbovProbe("Б", {300, 280, 805}, Finished);
        const QByteArray line = zorkan::encodeProbeLine(gorbov);
        QVERIFY(line.startsWith("2026-12-15T09:41:07+03:00,Б,gorbov,30.0 28.0 80.5,0 1 2,1 1 1,"));
        QCOMPARE(zorkan::decodeProbes(FileHeader + line), std::vector<Probe>{gorbov});
    }

    // The class and the examiner follow the found moments, escaped as the name is, and only
    // where either was given: a line without them is as lines were before them.
    void classAndExaminerFollowTheMoments_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("examiner");
        QTest::addColumn<QByteArray>("ending");
        QTest::newRow("neither") << ""
                                 << "" << QByteArray("48000\n");
        QTest::newRow("both") << "5Б"
                              << "Петрова И. В." << QByteArray("48000,5Б,Петрова И. В.\n");
        QTest::newRow("class only") << "5 «Б»"
                                    << "" << QByteArray("48000,5 «Б»,\n");
        QTest::newRow("examiner only") << ""
                                       << "Петрова" << QByteArray("48000,,Петрова\n");
        QTest::newRow("escaped") << "=1,2"
                                 << "+7" << QByteArray("48000,\"'=1,2\",'+7\n");
    }
    void classAndExaminerFollowTheMoments()
    {
        QFETCH(QString, group);
        QFETCH(QString, examiner);
        QFETCH(QByteArray, ending);
        Probe probe = schulteProbe("Анна", {412, 380, 395, 441, 480}, Finished);
        probe.group = group;
        probe.examiner = examiner;
        const QByteArray line = zorkan::encodeProbeLine(probe);
        QVERIFY2(line.endsWith(ending), line.right(40).constData());
        QCOMPARE(zorkan::decodeProbes(FileHeader + line), std::vector<Probe>{probe});
    }

    // CSV quoting by RFC 4180, and an apostrophe before what a spreadsheet would take for
    // a formula; both read back as the name typed.
    void nameIsEscapedForSpreadsheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "Анна" << QByteArray("Анна");
        QTest::newRow("comma") << "Петров, Пётр" << QByteArray("\"Петров, Пётр\"");
        QTest::newRow("quote") << "Пётр \"Петя\"" << QByteArray("\"Пётр \"\"Петя\"\"\"");
        QTest::newRow("equals") << "=HYPERLINK(1)" << QByteArray("'=HYPERLINK(1)");
        QTest::newRow("plus") << "+7 999" << QByteArray("'+7 999");
        QTest::newRow("minus") << "-1" << QByteArray("'-1");
        QTest::newRow("at") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        QTest::newRow("apostrophe") << "'Анна" << QByteArray("''Анна");
        QTest::newRow("formula with a comma") << "=SUM(1,2)" << QByteArray("\"'=SUM(1,2)\"");
        QTest::newRow("inside only") << "Анна=Б" << QByteArray("Анна=Б");
    }
    void nameIsEscapedForSpreadsheets()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QCOMPARE(zorkan::nameField(name), field);
        const Probe probe = schulteProbe(name, {412, 380, 395, 441, 403}, Finished);
        QCOMPARE(zorkan::decodeProbes(FileHeader + zorkan::encodeProbeLine(probe)),
                 std::vector<Probe>{probe});
    }

    // Lines that are no probe's are skipped, and none of them takes the next line with it.
    void damagedLinesAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        const QByteArray good =
            zorkan::encodeProbeLine(schulteProbe("Анна", {412, 380, 395, 441, 403}, Finished));
        QByteArray wrongSeconds = good;
        wrongSeconds.replace("41.2 ", "41.3 ");
        QTest::newRow("seconds unlike the moments") << wrongSeconds;
        QByteArray shortTable = good;
        shortTable.replace(" 41200/", "/");
        QTest::newRow("a table short of a find") << shortTable;
        QByteArray fourTables = good;
        fourTables.replace(",41.2 ", ",").replace(",0 0 0 0 0,0 0 0 0 0,", ",0 0 0 0,0 0 0 0,");
        QTest::newRow("four tables") << fourTables;
        QByteArray kind = good;
        kind.replace(",schulte,", ",shulte,");
        QTest::newRow("unknown kind") << kind;
        QByteArray gorbovColours = good;
        gorbovColours.replace(",0 0 0 0 0,0 0 0 0 0,", ",0 0 0 0 0,0 1 0 0 0,");
        QTest::newRow("colour misses in Schulte") << gorbovColours;
        // The first table's first two finds exchanged: its seconds still match its last.
        QByteArray falling = good;
        QVERIFY(falling.contains(",1000 2675 4350 "));
        falling.replace(",1000 2675 4350 ", ",2675 1000 4350 ");
        QTest::newRow("found moments that fall") << falling;
        // Ten digits, which a 32-bit sum would wrap round to the 1000 that stood there.
        QByteArray tenDigits = good;
        tenDigits.replace(",1000 2675 4350 ", ",4294968296 2675 4350 ");
        QTest::newRow("a moment of ten digits") << tenDigits;
        QByteArray stray = good;
        stray.replace(",Анна,", ",\"Анна,");
        QTest::newRow("quote never closed") << stray;
        QByteArray midQuote = good;
        midQuote.replace(",Анна,", ",Ан\"на,");
        QTest::newRow("quote inside a bare field") << midQuote;
        QTest::newRow("quoted line break") << QByteArray("2026-12-15T09:41:07+03:00,\"Анна\n");
        QTest::newRow("blank") << QByteArray("\n");
        QTest::newRow("garbage") << QByteArray("\x01\xff,,,,,,\n");
        QByteArray badUtf8 = good;
        badUtf8.replace("Анна", "\xd0\xd0");
        QTest::newRow("no UTF-8") << badUtf8;
        QTest::newRow("a class without an examiner's field") << good.chopped(1) + ",5Б\n";
        QTest::newRow("a field after the examiner") << good.chopped(1) + ",5Б,Петрова,\n";
        QTest::newRow("a class with a tab") << good.chopped(1) + ",\"5\tБ\",\n";
        QTest::newRow("a class with a blank at its end") << good.chopped(1) + ",5Б ,\n";
    }
    void damagedLinesAreSkipped()
    {
        QFETCH(QByteArray, damaged);
        const Probe first = schulteProbe("Анна", {412, 380, 395, 441, 403}, Finished);
        const Probe next = gorbovProbe("Б", {300, 280, 805}, Finished + 60);
        const QByteArray bytes =
            FileHeader + zorkan::encodeProbeLine(first) + damaged + zorkan::encodeProbeLine(next);
        QCOMPARE(zorkan::decodeProbes(bytes), (std::vector<Probe>{first, next}));
    }

    // A table's seconds end in any tenth, 0 to 9.
    void everyTenthReadsBack()
    {
        const Probe first = schulteProbe("Анна", {410, 411, 412, 413, 414}, Finished);
        const Probe next = schulteProbe("Анна", {415, 416, 417, 418, 419}, Finished + 60);
        const QByteArray bytes =
            FileHeader + zorkan::encodeProbeLine(first) + zorkan::encodeProbeLine(next);
        QVERIFY(bytes.contains(",41.5 41.6 41.7 41.8 41.9,"));
        QCOMPARE(zorkan::decodeProbes(bytes), (std::vector<Probe>{first, next}));
    }

    // A spreadsheet may save the file with CR LF line ends.
    void crlfLinesAreRead()
    {
        const Probe plain = schulteProbe("Анна", {412, 380, 395, 441, 403}, Finished);
        const Probe quoted = gorbovProbe("Петров, Пётр", {300, 280, 805}, Finished + 60);
        QByteArray bytes =
            FileHeader + zorkan::encodeProbeLine(plain) + zorkan::encodeProbeLine(quoted);
        bytes.replace("\n", "\r\n");
        QCOMPARE(zorkan::decodeProbes(bytes), (std::vector<Probe>{plain, quoted}));
    }

    // A write cut short leaves a last line without its line end: never read as a probe,
    // wherever it was cut, and the next probe starts on a line of its own.
    void tornLastLineIsNeverAProbe()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("probes.csv"));
        const Probe first = schulteProbe("Анна", {412, 380, 395, 441, 403}, Finished);
        const Probe next = gorbovProbe("Б", {300, 280, 805}, Finished + 60);
        const QByteArray whole = zorkan::encodeProbeLine(first);
        // Every cut but the one before the line end, which leaves the line whole.
        for (qsizetype cut = 1; cut < whole.size() - 1; ++cut) {
            QVERIFY(writeFile(path, FileHeader + whole + whole.first(cut)));
            QCOMPARE(zorkan::readProbes(path).probes, std::vector<Probe>{first});
            zorkan::appendProbe(path, next);
            QVERIFY2(zorkan::readProbes(path).probes == (std::vector<Probe>{first, next}),
                     whole.first(cut).constData());
        }
    }

    void firstAppendCreatesFolderAndHeader()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("zorkan/probes.csv"));
        const Probe probe = gorbovProbe("Б", {300, 280, 805}, Finished);
        zorkan::appendProbe(path, probe);
        QCOMPARE(fileContents(path), FileHeader + zorkan::encodeProbeLine(probe));
    }

    void defaultPathIsBesideTheHistory()
    {
        QTemporaryDir folder;
        const EnvironmentOverride dataHome("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        QCOMPARE(zorkan::defaultProbesFilePath(), folder.path() + "/zorkan/probes.csv");
    }

    // Something other than a regular file takes no probe; a full disk fails part way
    // and the earlier probes stay readable.
    void appendFailureIsAnError_data() { zorkan::testing::appendFaultRows(); }
    void appendFailureIsAnError()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("probes.csv"));
        const Probe earlier = gorbovProbe("Б", {300, 280, 805}, Finished);
        AppendFault fault(path, kind, [&] { zorkan::appendProbe(path, earlier); });
        QVERIFY(fault.made());
        const QString error = fault.errorFrom([&] {
            zorkan::appendProbe(path, schulteProbe("А", {1, 2, 3, 4, 5}, Finished));
        });
        QVERIFY2(fault.pipeStayedEmpty(), "the probe went into the pipe");
        QCOMPARE(error, QStringLiteral("Не удалось записать пробу в файл %1").arg(path));
        if (fault.diskFull())
            QCOMPARE(zorkan::readProbes(path).probes, std::vector<Probe>{earlier});
    }

    void unreadableFileHoldsNoProbesNotOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("missing") << "missing";
    }
    void unreadableFileHoldsNoProbesNotOpened()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("probes.csv"));
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const zorkan::testing::BlockingLimit limit("the probes to be read from no regular file");
        const zorkan::ProbesReading reading = zorkan::readProbes(path);
        QCOMPARE(reading.opened, kind == QLatin1String("missing"));
        QVERIFY(reading.probes.empty());
    }
};

ZORKAN_TEST_CLASS(tst_probefile, ProbeFileTest)
#include "tst_probefile.moc"
