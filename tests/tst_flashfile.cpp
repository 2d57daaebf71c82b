// SPDX-License-Identifier: MIT
// The flash probes' lines in the probes file: their bytes, reading them back beside the
// tables' lines, the reader's tolerance of damage, and the file's faults.
#include "filesupport.h"
#include "flash/flashfile.h"
#include "flash/flashformat.h"
#include "flashsupport.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probesupport.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using zorkan::FlashProbe;
using zorkan::testing::AppendFault;
using zorkan::testing::EightReversals;
using zorkan::testing::fileContents;
using zorkan::testing::FileHeader;
using zorkan::testing::flashProbe;
using zorkan::testing::GivesUp;
using zorkan::testing::writeFile;

namespace {

// 2026-12-15T09:41:07+03:00.
constexpr qint64 FinishedAt = 1797316867;

// The line is spelt out by hand, so the encoder is checked against bytes it did not produce. It
// has to agree with flashProbe(name, GivesUp, GivesUp, GivesUp, FinishedAt): a change to the
// format or to that helper means editing this text too. The last field holds three subtests parted
// by '/', each of three trials parted by spaces.
QByteArray givesUpLine(const char *name = "Анна")
{
    return QByteArray("2026-12-15T09:41:07+03:00,") + name +
           ",flash,timed,- - -,50.000 50.010 99.5 20.00,50.0 10.0,"
           "10:500.0:-:0- 10:500.0:-:0- 10:500.0:-:0-/"
           "10:500.0:2:10 10:500.0:2:10 10:500.0:2:10/"
           "10:500.0:2:10 10:500.0:2:10 10:500.0:2:10\n";
}

} // namespace

// No state is shared between tests: each builds its own probe, bytes or temporary folder. Qt Test
// runs a slot once for each row that the slot of the same name with _data adds.
class FlashFileTest : public QObject
{
    Q_OBJECT

private slots:
    void lineHoldsEveryTrial()
    {
        const FlashProbe probe = flashProbe("Анна", GivesUp, GivesUp, GivesUp, FinishedAt);
        QCOMPARE(zorkan::encodeFlashLine(probe), givesUpLine());
    }

    void lineHoldsThresholdsUntimedAndRepeats()
    {
        QByteArray centre = EightReversals;
        // The extra 'r' must come out as a suffix on the first trial, 10:500.4:-:1-r, while the
        // trial after it has none. The 0.4 passed below appears as the decimal in 500.4.
        centre.insert(0, 'r');
        FlashProbe probe = flashProbe("Анна", centre, GivesUp, GivesUp, FinishedAt, 0.4);
        probe.timed = false;
        const QByteArray line = zorkan::encodeFlashLine(probe);
        QVERIFY(line.startsWith("2026-12-15T09:41:07+03:00,Анна,flash,untimed,83.7 - -,"));
        QVERIFY(line.contains(",10:500.4:-:1-r 10:500.4:-:1- "));
        // Comparing whole probes shows that the repeat mark, the untimed flag and the tenths all
        // survive the round trip.
        QCOMPARE(zorkan::decodeFlashProbes(FileHeader + line), std::vector<FlashProbe>{probe});
    }

    // Flash lines and the tables' lines share the file; each reader keeps to its own.
    void eachReaderReadsItsOwnLines()
    {
        const zorkan::Probe tables =
            zorkan::testing::schulteProbe("Анна", {412, 380, 395, 441, 403}, FinishedAt);
        // The name carries a leading '=', a comma and quotes, which could upset a comma-separated
        // line; it must come back unchanged.
        const FlashProbe flash =
            flashProbe("=Анна, \"А\"", EightReversals, EightReversals, GivesUp, FinishedAt);
        // The flash line stands between two table lines, so a reader that stopped at the first
        // foreign line would lose a probe.
        const QByteArray bytes = FileHeader + zorkan::encodeProbeLine(tables) +
                                 zorkan::encodeFlashLine(flash) + zorkan::encodeProbeLine(tables);
        QCOMPARE(zorkan::decodeProbes(bytes), (std::vector<zorkan::Probe>{tables, tables}));
        QCOMPARE(zorkan::decodeFlashProbes(bytes), std::vector<FlashProbe>{flash});
    }

    void damagedLinesAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QByteArray good = givesUpLine();
        // Works on a copy, so each row starts from the intact line. Every occurrence of the text
        // is replaced, and if it is missing the row holds a good line and the test fails with two
        // probes instead of one.
        const auto replaced = [&good](const char *from, const char *to) {
            return QByteArray(good).replace(from, to);
        };
        // The trials still give no threshold, so the 80.0 in the middle contradicts them.
        QTest::newRow("thresholds that disagree") << replaced("- - -", "- 80.0 -");
        QTest::newRow("neither timed nor untimed") << replaced("timed", "maybe");
        // Only the first trial changes: the match takes in the "10:" of the second, giving 9, 10,
        // 10.
        QTest::newRow("a trial at other frames")
            << replaced("10:500.0:-:0- 10:", "9:500.0:-:0- 10:");
        // Two trials are left in the first subtest where it takes three to stop.
        QTest::newRow("a staircase not stopped") << replaced(
            "10:500.0:-:0- 10:500.0:-:0- 10:500.0:-:0-/", "10:500.0:-:0- 10:500.0:-:0-/");
        QTest::newRow("trials after the stop") << replaced("-:0-/", "-:0- 10:500.0:-:0-/");
        QTest::newRow("a target in the centre subtest")
            << replaced("10:500.0:-:0- 10:500.0:-:0- 10:500.0:-:0-/",
                        "10:500.0:1:00 10:500.0:-:0- 10:500.0:-:0-/");
        // The trailing space limits this to the first two trials of the second and third subtests.
        // Directions run from 0 to 7, so 8 is the first one out of range.
        QTest::newRow("a direction past 7") << replaced(":2:10 ", ":8:10 ");
        QTest::newRow("a direction right without a target") << replaced("-:0-", "-:01");
        QTest::newRow("two subtests")
            << replaced("/10:500.0:2:10 10:500.0:2:10 10:500.0:2:10\n", "\n");
        QTest::newRow("a field more") << replaced("50.0 10.0,", "50.0 10.0,,");
        QTest::newRow("no decimals") << replaced("50.0 10.0", "50 10");
        QTest::newRow("a distance of nothing") << replaced("50.0 10.0", "0.0 10.0");
        QTest::newRow("a frame of nothing") << replaced("50.000 50.010", "0.000 50.010");
        QTest::newRow("an empty name") << replaced("Анна", "");
        QTest::newRow("no time") << replaced("2026-12-15T09:41:07+03:00", "вчера");
    }
    void damagedLinesAreSkipped()
    {
        QFETCH(QByteArray, line);
        // A good line follows the damaged one, to show that the reader skips one line and carries
        // on; its different name tells which of the two was kept.
        const QByteArray next = givesUpLine("Борис");
        const std::vector<FlashProbe> probes = zorkan::decodeFlashProbes(FileHeader + line + next);
        QCOMPARE(probes.size(), size_t(1));
        QCOMPARE(probes[0].name, QStringLiteral("Борис"));
        QVERIFY(zorkan::decodeFlashProbes(FileHeader + line).empty());
    }

    void lastLineCutShortIsSkipped()
    {
        const QByteArray line = givesUpLine();
        QCOMPARE(zorkan::decodeFlashProbes(FileHeader + line).size(), size_t(1));
        // Only the newline is gone and every field is whole, yet the line is refused: without its
        // end, a shortened last value could pass for a complete one.
        QVERIFY(zorkan::decodeFlashProbes(FileHeader + line.chopped(1)).empty());
    }

    void appendingKeepsEarlierLinesAndMendsATornOne()
    {
        QTemporaryDir folder;
        // The zorkan subfolder does not exist yet, so the first append has to create it as well as
        // write the header.
        const QString path = folder.filePath(QStringLiteral("zorkan/probes.csv"));
        const FlashProbe probe = flashProbe("Анна", GivesUp, GivesUp, GivesUp, FinishedAt);
        zorkan::appendFlashProbe(path, probe);
        QCOMPARE(fileContents(path), FileHeader + givesUpLine());
        // Leaves a line torn in the middle of a name with no newline, as an interrupted write
        // would.
        QVERIFY(writeFile(path, FileHeader + givesUpLine() + "2026-12-15T09:41:07+03:00,Бор"));
        zorkan::appendFlashProbe(path, probe);
        const zorkan::FlashProbesReading reading = zorkan::readFlashProbes(path);
        QVERIFY(reading.opened);
        QCOMPARE(reading.probes, (std::vector<FlashProbe>{probe, probe}));
        // The append must end the torn line first; otherwise the new probe would be glued to "Бор"
        // and lost with it.
        QVERIFY(fileContents(path).endsWith("Бор\n" + givesUpLine()));
    }

    void somethingElseInThePlaceIsRefused_data() { zorkan::testing::notARegularFileRows(); }
    void somethingElseInThePlaceIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("probes.csv"));
        AppendFault fault(path, kind, [] {});
        // Checked first, since the later checks mean nothing if the fault could not be set up.
        QVERIFY(fault.made());
        const QString error = fault.errorFrom(
            [&] { zorkan::appendFlashProbe(path, flashProbe("Анна", GivesUp, GivesUp, GivesUp)); });
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось записать пробу в файл")),
                 qPrintable(error));
        QVERIFY(fault.pipeStayedEmpty());
        // Reading must fail to open the path for every kind except "device", where either answer
        // passes.
        QVERIFY(!zorkan::readFlashProbes(path).opened || kind == QLatin1String("device"));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output is included at the end, after the full
// class definition it needs.
ZORKAN_TEST_CLASS(tst_flashfile, FlashFileTest)
#include "tst_flashfile.moc"
