// SPDX-License-Identifier: MIT
// The probes without a display: their deals, one table's run, the figures, the usual
// level and the phrases that compare with it, against figures worked out by hand.
#include "probe/probe.h"
#include "probe/probefigures.h"
#include "probe/probereport.h"
#include "probesupport.h"
#include "testregistry.h"

#include <QLocale>
#include <QTest>

#include <set>

using zorkan::ItemColour;
using zorkan::Probe;
using zorkan::ProbeFigureId;
using zorkan::ProbeKind;
using zorkan::ProbeRelease;
using zorkan::ProbeSheet;
using zorkan::ProbeTable;
using zorkan::UsualLevel;

constexpr int MinNotable = zorkan::MinNotableProbes;
using zorkan::testing::gorbovProbe;
using zorkan::testing::probeTable;
using zorkan::testing::schulteProbe;

Q_DECLARE_METATYPE(ProbeKind)
Q_DECLARE_METATYPE(ProbeFigureId)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(Probe)

namespace {

bool touch(int a, int b, int side)
{
    const int rowA = (a - 1) / side, columnA = (a - 1) % side;
    const int rowB = (b - 1) / side, columnB = (b - 1) % side;
    return std::abs(rowA - rowB) + std::abs(columnA - columnB) == 1;
}

// The i-th item a table asks for, worked out from the protocol's words.
std::pair<QString, ItemColour> expectedItem(ProbeKind kind, int table, int i)
{
    if (kind == ProbeKind::Schulte)
        return {QString::number(i + 1), ItemColour::Plain};
    if (table == 0)
        return {QString::number(i + 1), ItemColour::Black};
    if (table == 1)
        return {QString::number(24 - i), ItemColour::Red};
    return i % 2 == 0 ? std::pair(QString::number(i / 2 + 1), ItemColour::Black)
                      : std::pair(QString::number(24 - i / 2), ItemColour::Red);
}

} // namespace

class ProbeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Every table holds each item once (Gorbov: 25 black and 24 red), asks for its items
    // in the protocol's order, and no two items found one after the other touch.
    void dealsFollowTheProtocol_data()
    {
        QTest::addColumn<ProbeKind>("kind");
        QTest::addColumn<int>("table");
        for (int t = 0; t < zorkan::SchulteTables; ++t)
            QTest::addRow("Schulte %d", t + 1) << ProbeKind::Schulte << t;
        for (int t = 0; t < zorkan::GorbovSeries; ++t)
            QTest::addRow("Gorbov %d", t + 1) << ProbeKind::Gorbov << t;
    }
    void dealsFollowTheProtocol()
    {
        QFETCH(ProbeKind, kind);
        QFETCH(int, table);
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            zorkan::SeededDraws draws(seed);
            const ProbeSheet sheet = zorkan::dealProbeSheet(kind, table, draws);
            const int side = zorkan::probeSide(kind);
            QCOMPARE(sheet.side, side);
            QCOMPARE(int(sheet.cells.size()), side * side);
            std::set<std::pair<QString, ItemColour>> items;
            int black = 0;
            int red = 0;
            for (const zorkan::Item &item : sheet.cells) {
                items.insert({item.label, item.colour});
                black += item.colour == ItemColour::Black;
                red += item.colour == ItemColour::Red;
            }
            QCOMPARE(int(items.size()), side * side);
            QCOMPARE(black, kind == ProbeKind::Gorbov ? 25 : 0);
            QCOMPARE(red, kind == ProbeKind::Gorbov ? 24 : 0);
            QCOMPARE(int(sheet.orderCells.size()), zorkan::probeFindCount(kind, table));
            for (int i = 0; i < int(sheet.orderCells.size()); ++i) {
                const zorkan::Item &item = sheet.itemToFind(i);
                QCOMPARE(std::pair(item.label, item.colour), expectedItem(kind, table, i));
                if (i > 0)
                    QVERIFY2(
                        !touch(sheet.orderCells[size_t(i - 1)], sheet.orderCells[size_t(i)], side),
                        qPrintable(QStringLiteral("seed %1, find %2").arg(seed).arg(i)));
            }
        }
    }

    // A release on the next item's cell finds it; any other is a miss, of the wrong
    // colour when the cell is of the other colour, also on a cell found before.
    void releasesCountFindsAndBothKindsOfMisses()
    {
        zorkan::SeededDraws draws(7);
        zorkan::ProbeTableRun run(zorkan::dealProbeSheet(ProbeKind::Gorbov, 2, draws));
        const ProbeSheet &sheet = run.sheet();
        const auto cellOf = [&](const QString &label, ItemColour colour) {
            for (int k = 1; k <= int(sheet.cells.size()); ++k) {
                if (sheet.cells[size_t(k - 1)] == zorkan::Item{label, colour})
                    return k;
            }
            return 0;
        };
        QCOMPARE(run.release(cellOf("24", ItemColour::Red), 100), ProbeRelease::WrongColour);
        QCOMPARE(run.release(cellOf("2", ItemColour::Black), 200), ProbeRelease::WrongNumber);
        QCOMPARE(run.release(cellOf("1", ItemColour::Black), 900), ProbeRelease::Found);
        // Black 1 again, now that red 24 is next.
        QCOMPARE(run.release(cellOf("1", ItemColour::Black), 950), ProbeRelease::WrongColour);
        QVERIFY(run.isFound(cellOf("1", ItemColour::Black)));
        QVERIFY(!run.isFound(cellOf("24", ItemColour::Red)));
        for (int i = 1; i < 48; ++i)
            QCOMPARE(run.release(sheet.orderCells[size_t(i)], 1000 + i * 100), ProbeRelease::Found);
        QCOMPARE(run.release(sheet.orderCells[48], 12345), ProbeRelease::Finished);
        QCOMPARE(run.release(sheet.orderCells[0], 13000), ProbeRelease::Ignored);
        QCOMPARE(run.table().misses, 1);
        QCOMPARE(run.table().colourMisses, 2);
        QCOMPARE(int(run.table().foundMs.size()), 49);
        QCOMPARE(run.table().tenths(), 123);
    }

    // ЭР = (T1 + ... + T5) / 5, ВР = T1 / ЭР, ПУ = T4 / ЭР; the switching time
    // T3 - (T1 + T2); the step cost from the finds after each series' first.
    void figuresOfHandWorkedProbes_data()
    {
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<std::vector<double>>("figures");
        QTest::newRow("Schulte, steady")
            << schulteProbe("А", {400, 360, 380, 440, 420}) << std::vector<double>{40.0, 1.0, 1.1};
        QTest::newRow("Schulte, getting quicker") << schulteProbe("А", {500, 450, 400, 350, 300})
                                                  << std::vector<double>{40.0, 1.25, 0.875};
        QTest::newRow("Schulte, tenths") << schulteProbe("А", {123, 456, 789, 321, 654})
                                         << std::vector<double>{46.86, 12.3 / 46.86, 32.1 / 46.86};
        // Series 1: 25 finds from 6 s to 30 s, 1 s each after the first; series 2: 24
        // finds from 5 s to 28 s, 1 s each; series 3: 49 finds from 8 s to 80 s, 1,5 s
        // each. Switching 80 - (30 + 28) = 22 s; step cost 1,5 - 1 = 0,5 s.
        Probe gorbov{0,
                     0,
                     QStringLiteral("Б"),
                     ProbeKind::Gorbov,
                     {probeTable(6000, 30000, 25), probeTable(5000, 28000, 24),
                      probeTable(8000, 80000, 49)}};
        QTest::newRow("Gorbov") << gorbov << std::vector<double>{30.0, 28.0, 80.0, 22.0, 0.5};
        // Series 3 quicker than the two before it together: a negative switching time.
        gorbov.tables[2] = probeTable(1000, 49000, 49);
        QTest::newRow("Gorbov, quick switching")
            << gorbov << std::vector<double>{30.0, 28.0, 49.0, -9.0, 0.0};
        Probe unfinished = schulteProbe("А", {400, 360, 380, 440, 420});
        unfinished.tables[4].foundMs.pop_back();
        QTest::newRow("a table unfinished has no result") << unfinished << std::vector<double>{};
    }
    void figuresOfHandWorkedProbes()
    {
        QFETCH(Probe, probe);
        QFETCH(std::vector<double>, figures);
        const std::vector<zorkan::ProbeFigure> got = zorkan::probeFigures(probe);
        QCOMPARE(got.size(), figures.size());
        for (size_t i = 0; i < figures.size(); ++i)
            QVERIFY2(std::abs(got[i].value - figures[i]) < 1e-9,
                     qPrintable(QStringLiteral("figure %1: %2").arg(i).arg(got[i].value)));
    }

    // The median of the last 10, and the band of 1,5 median absolute deviations.
    void usualLevelOfHandWorkedValues_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("two earlier probes")
            << std::vector<double>{40, 42} << false << 0.0 << 0.0 << 0.0;
        // Median 42, deviations 2 0 2: MAD 2, band 42 +/- 3.
        QTest::newRow("three") << std::vector<double>{40, 42, 44} << true << 42.0 << 39.0 << 45.0;
        // Median 25, deviations 15 5 5 15: MAD 10, band 25 +/- 15.
        QTest::newRow("four") << std::vector<double>{10, 20, 30, 40} << true << 25.0 << 10.0
                              << 40.0;
        // The first two fall out: median of 10..100 is 55, deviations 45 35 ... 5 have
        // median 25, band 55 +/- 37,5.
        QTest::newRow("last ten of twelve")
            << std::vector<double>{1000, 1000, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100} << true
            << 55.0 << 17.5 << 92.5;
    }
    void usualLevelOfHandWorkedValues()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(bool, exists);
        QFETCH(double, median);
        QFETCH(double, low);
        QFETCH(double, high);
        const std::optional<UsualLevel> usual =
            zorkan::usualLevel(values, zorkan::ProbeFigureScale::Time);
        QCOMPARE(usual.has_value(), exists);
        if (!usual)
            return;
        QCOMPARE(usual->probes, std::min(int(values.size()), 10));
        QCOMPARE(usual->median, median);
        QCOMPARE(usual->low, low);
        QCOMPARE(usual->high, high);
    }

    // The band is never narrower than its floor, and nothing is notable with fewer than
    // five earlier probes; each row worked out by hand.
    void bandFloorAndNotableFromHandWorkedCases_data()
    {
        QTest::addColumn<ProbeFigureId>("id");
        QTest::addColumn<std::vector<double>>("earlier");
        QTest::addColumn<double>("today");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("text");
        // T2 4,2 4,3 4,2 4,2: median 4,2, MAD 0; floor 5 % = 0,21, band 3,99..4,41. 4,3 is
        // inside it, and four probes could not make it notable anyway.
        QTest::newRow("T2 of four alike probes")
            << ProbeFigureId::Series2 << std::vector<double>{4.2, 4.3, 4.2, 4.2} << 4.3 << 3.99
            << 4.41 << "на 2 % медленнее обычного";
        // Five alike: the same band; 4,5 is beyond 4,41 by 7 %.
        QTest::newRow("T2 beyond the floor after five")
            << ProbeFigureId::Series2 << std::vector<double>{4.2, 4.3, 4.2, 4.2, 4.2} << 4.5 << 3.99
            << 4.41 << "заметно медленнее обычного (на 7 %)";
        // Four probes 4,2 and 4,5 beyond the band: still only "на 7 %".
        QTest::newRow("T2 beyond the band after four")
            << ProbeFigureId::Series2 << std::vector<double>{4.2, 4.2, 4.2, 4.2} << 4.5 << 3.99
            << 4.41 << "на 7 % медленнее обычного";
        // ЭР 40 40 41 40 40: median 40, MAD 0, floor 2 s: 38..42; 41,6 inside.
        QTest::newRow("ЭР inside the floor")
            << ProbeFigureId::Efficiency << std::vector<double>{40, 40, 41, 40, 40} << 41.6 << 38.0
            << 42.0 << "на 4 % медленнее обычного";
        // A wide spread wins over the floor: 30 40 50 40 40, median 40, MAD 0 (deviations
        // 10 0 10 0 0), so the floor 38..42 again; 43,2 beyond it, 8 %.
        QTest::newRow("ЭР beyond the floor")
            << ProbeFigureId::Efficiency << std::vector<double>{30, 40, 50, 40, 40} << 43.2 << 38.0
            << 42.0 << "заметно медленнее обычного (на 8 %)";
        // 30 35 40 45 50: MAD 5, band 40 +/- 7,5 beyond the floor's 2.
        QTest::newRow("ЭР's spread beyond the floor")
            << ProbeFigureId::Efficiency << std::vector<double>{30, 35, 40, 45, 50} << 46.0 << 32.5
            << 47.5 << "на 15 % медленнее обычного";
        // ВР 1,00 five times: floor 0,05, 0,95..1,05; 1,04 inside, 1,10 beyond.
        QTest::newRow("ВР inside the floor")
            << ProbeFigureId::WarmingUp << std::vector<double>{1, 1, 1, 1, 1} << 1.04 << 0.95
            << 1.05 << "на 0,04 выше обычного";
        QTest::newRow("ПУ beyond the floor")
            << ProbeFigureId::Stability << std::vector<double>{1, 1, 1, 1, 1} << 0.9 << 0.95 << 1.05
            << "заметно ниже обычного (на 0,10)";
        // Step cost 0,10 five times: floor 0,05 s, 0,05..0,15; 0,20 beyond by 0,10 s,
        // 0,14 inside by 0,04 s.
        QTest::newRow("step cost beyond the floor")
            << ProbeFigureId::StepCost << std::vector<double>{0.1, 0.1, 0.1, 0.1, 0.1} << 0.2
            << 0.05 << 0.15 << "заметно больше обычного (на 0,10 сек.)";
        QTest::newRow("step cost inside the floor")
            << ProbeFigureId::StepCost << std::vector<double>{0.1, 0.1, 0.1, 0.1, 0.1} << 0.14
            << 0.05 << 0.15 << "на 0,04 сек. больше обычного";
        // Switching 20 five times: floor 0,5 s, 19,5..20,5; 20,4 inside, 19 beyond.
        QTest::newRow("switching inside the floor")
            << ProbeFigureId::Switching << std::vector<double>{20, 20, 20, 20, 20} << 20.4 << 19.5
            << 20.5 << "на 0,4 сек. больше обычного";
        QTest::newRow("switching beyond the floor")
            << ProbeFigureId::Switching << std::vector<double>{20, 20, 20, 20, 20} << 19.0 << 19.5
            << 20.5 << "заметно меньше обычного (на 1,0 сек.)";
    }
    void bandFloorAndNotableFromHandWorkedCases()
    {
        QFETCH(ProbeFigureId, id);
        QFETCH(std::vector<double>, earlier);
        QFETCH(double, today);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, text);
        const std::optional<UsualLevel> usual =
            zorkan::usualLevel(earlier, zorkan::figureScale(id));
        QVERIFY(usual);
        QVERIFY2(std::abs(usual->low - low) < 1e-9, qPrintable(QString::number(usual->low)));
        QVERIFY2(std::abs(usual->high - high) < 1e-9, qPrintable(QString::number(usual->high)));
        QCOMPARE(zorkan::comparisonText(id, today, usual), text);
    }

    // A value that shows as zero has no sign; the step cost shows in hundredths.
    void valuesShowWithoutANegativeZero_data()
    {
        QTest::addColumn<ProbeFigureId>("id");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("usual");
        QTest::newRow("step cost -0,004") << ProbeFigureId::StepCost << -0.004 << "0,00 сек."
                                          << "обычно 0,00 сек.";
        QTest::newRow("step cost 0,1") << ProbeFigureId::StepCost << 0.1 << "0,10 сек."
                                       << "обычно 0,10 сек.";
        QTest::newRow("step cost -0,126") << ProbeFigureId::StepCost << -0.126 << "-0,13 сек."
                                          << "обычно -0,13 сек.";
        QTest::newRow("switching -0,04") << ProbeFigureId::Switching << -0.04 << "0,0 сек."
                                         << "обычно 0,0 сек.";
        QTest::newRow("switching -1,7") << ProbeFigureId::Switching << -1.7 << "-1,7 сек."
                                        << "обычно -1,7 сек.";
        QTest::newRow("ratio -0,001") << ProbeFigureId::WarmingUp << -0.001 << "0,00"
                                      << "обычно 0,00";
    }
    void valuesShowWithoutANegativeZero()
    {
        QFETCH(ProbeFigureId, id);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, usual);
        QCOMPARE(zorkan::figureValueText(id, value), text);
        QCOMPARE(zorkan::usualText(id, UsualLevel{5, value, value, value}), usual);
    }

    // Only the same person's earlier probes of the same kind make the usual.
    void usualLevelIsThePersonsOwn()
    {
        const std::vector<Probe> probes{schulteProbe("Анна", {400, 400, 400, 400, 400}),
                                        schulteProbe("Борис", {900, 900, 900, 900, 900}),
                                        gorbovProbe("Анна", {300, 280, 800}),
                                        schulteProbe("Анна", {420, 420, 420, 420, 420}),
                                        schulteProbe("Анна", {440, 440, 440, 440, 440}),
                                        schulteProbe("Анна", {100, 100, 100, 100, 100}),
                                        schulteProbe("Анна", {999, 999, 999, 999, 999})};
        const auto earlier = zorkan::earlierProbes(probes, 5);
        QCOMPARE(earlier.size(), size_t(3));
        const auto usual = zorkan::usualLevel(earlier, ProbeFigureId::Efficiency);
        QVERIFY(usual);
        QCOMPARE(usual->median, 42.0);
        QCOMPARE(zorkan::earlierProbes(probes, 4).size(), size_t(2));
        QVERIFY(!zorkan::usualLevel(zorkan::earlierProbes(probes, 4), ProbeFigureId::Efficiency));
        QCOMPARE(zorkan::earlierProbes(probes, 2).size(), size_t(0));
    }

    void comparisonPhrases_data()
    {
        QTest::addColumn<ProbeFigureId>("id");
        QTest::addColumn<double>("today");
        QTest::addColumn<bool>("hasUsual");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("text");
        // 36,8 against 40: 8 % quicker, inside 35..45.
        QTest::newRow("quicker") << ProbeFigureId::Efficiency << 36.8 << true << 40.0 << 35.0
                                 << 45.0 << "на 8 % быстрее обычного";
        // 46 against 40: 15 % slower, beyond 43.
        QTest::newRow("notably slower") << ProbeFigureId::Efficiency << 46.0 << true << 40.0 << 37.0
                                        << 43.0 << "заметно медленнее обычного (на 15 %)";
        QTest::newRow("notably quicker") << ProbeFigureId::Series3 << 30.0 << true << 40.0 << 37.0
                                         << 43.0 << "заметно быстрее обычного (на 25 %)";
        QTest::newRow("as usual") << ProbeFigureId::Efficiency << 40.1 << true << 40.0 << 39.0
                                  << 41.0 << "как обычно";
        QTest::newRow("ratio higher") << ProbeFigureId::WarmingUp << 1.10 << true << 1.05 << 0.9
                                      << 1.2 << "на 0,05 выше обычного";
        QTest::newRow("ratio notably lower") << ProbeFigureId::Stability << 0.80 << true << 1.00
                                             << 0.95 << 1.05 << "заметно ниже обычного (на 0,20)";
        QTest::newRow("difference notably larger")
            << ProbeFigureId::Switching << 25.0 << true << 22.0 << 20.0 << 24.0
            << "заметно больше обычного (на 3,0 сек.)";
        QTest::newRow("difference smaller") << ProbeFigureId::StepCost << 0.4 << true << 0.5 << 0.2
                                            << 0.8 << "на 0,10 сек. меньше обычного";
        QTest::newRow("fewer than three") << ProbeFigureId::Efficiency << 40.0 << false << 0.0
                                          << 0.0 << 0.0 << "обычный уровень появится после 3 проб";
    }
    void comparisonPhrases()
    {
        QFETCH(ProbeFigureId, id);
        QFETCH(double, today);
        QFETCH(bool, hasUsual);
        QFETCH(double, median);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, text);
        std::optional<UsualLevel> usual;
        if (hasUsual)
            usual = UsualLevel{MinNotable, median, low, high};
        QCOMPARE(zorkan::comparisonText(id, today, usual), text);
    }

    // ВР and ПУ read by their value as shown, in hundredths.
    void readingsFollowTheValueAsShown_data()
    {
        QTest::addColumn<ProbeFigureId>("id");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("reading");
        const QString quick = "врабатываемость: не больше 1,0 — быстро включается в работу";
        const QString slow = "врабатываемость: больше 1,0 — нужно время, чтобы включиться в работу";
        QTest::newRow("ВР 0,90") << ProbeFigureId::WarmingUp << 0.9 << quick;
        QTest::newRow("ВР 1,004 shows as 1,00") << ProbeFigureId::WarmingUp << 1.004 << quick;
        QTest::newRow("ВР 1,01") << ProbeFigureId::WarmingUp << 1.01 << slow;
        QTest::newRow("ПУ 1,00") << ProbeFigureId::Stability << 1.0
                                 << "психическая устойчивость: не больше 1,0 — внимание устойчиво";
        QTest::newRow("ПУ 1,20") << ProbeFigureId::Stability << 1.2
                                 << "психическая устойчивость: больше 1,0 — внимание держится "
                                    "хуже; чем больше число, тем хуже";
    }
    void readingsFollowTheValueAsShown()
    {
        QFETCH(ProbeFigureId, id);
        QFETCH(double, value);
        QFETCH(QString, reading);
        QCOMPARE(zorkan::figureReading(id, value), reading);
    }

    // The result page's lines: each table's bar, both kinds of misses, and each figure
    // against the person's usual.
    void reportOfAGorbovProbe()
    {
        std::vector<Probe> probes{gorbovProbe("Б", {300, 280, 780}),
                                  gorbovProbe("Б", {300, 280, 800}),
                                  gorbovProbe("Б", {300, 280, 820}),
                                  // 2026-12-15T09:41:07+03:00.
                                  gorbovProbe("Б", {330, 280, 800}, 1797316867)};
        probes[3].tables[2].misses = 2;
        const zorkan::ProbeReport report = zorkan::probeReport(probes, 3);
        QCOMPARE(report.title, QStringLiteral("Таблица Горбова (красно-чёрная)"));
        QCOMPARE(report.subtitle, QStringLiteral("Б, 15.12.2026 09:41"));
        QCOMPARE(report.barsTitle, QStringLiteral("Время серий"));
        QCOMPARE(report.bars.size(), size_t(3));
        QCOMPARE(report.bars[0].timeText, QStringLiteral("33,0 сек."));
        // gorbovProbe gives series t t misses and 1 colour miss; series 3 now 2 and 1.
        QCOMPARE(report.bars[2].missesText, QStringLiteral("ошибок: 3"));
        QCOMPARE(report.missesSummary, QStringLiteral("Ошибки: не тот цвет — 3, не то число — 3"));
        QCOMPARE(report.figures.size(), size_t(5));
        // T1 33,0 against a usual 30,0 with no spread: 10 % slower, beyond the band's floor
        // of 28,5..31,5 but after only three earlier probes.
        QCOMPARE(report.figures[0].usual, QStringLiteral("обычно 30,0 сек."));
        QCOMPARE(report.figures[0].comparison, QStringLiteral("на 10 % медленнее обычного"));
        // Switching 80 - 61 = 19 s against 80 - 58 = 22 s, usual deviations 2 0 2.
        QCOMPARE(report.figures[3].value, QStringLiteral("19,0 сек."));
        QCOMPARE(report.figures[3].comparison, QStringLiteral("на 3,0 сек. меньше обычного"));
        QCOMPARE(zorkan::probeReport(probes, 1).figures[3].comparison,
                 QStringLiteral("обычный уровень появится после 3 проб"));
    }

    // The protocol's file name in the probe's own local time, what no file name holds
    // made "-"; the class and examiner line as far as filled.
    void protocolNamesAndDetails()
    {
        // 2026-12-15T09:41:07+03:00.
        Probe probe = schulteProbe("Аня/Б: 5*?", {400, 400, 400, 400, 400}, 1797316867);
        QCOMPARE(zorkan::protocolFileName(probe),
                 QStringLiteral("Протокол Аня-Б- 5-- 2026-12-15 09-41.pdf"));
        probe.utcOffsetSeconds = -10 * 3600;
        probe.name = QStringLiteral("Борис");
        QCOMPARE(zorkan::protocolFileName(probe),
                 QStringLiteral("Протокол Борис 2026-12-14 20-41.pdf"));
        QCOMPARE(zorkan::protocolDetailsText(QStringLiteral(" 5 «Б» "), QString()),
                 QStringLiteral("Класс или группа: 5 «Б»"));
        QCOMPARE(zorkan::protocolDetailsText(QStringLiteral(" "), QStringLiteral("Иванова")),
                 QStringLiteral("Проводит: Иванова"));
        QCOMPARE(zorkan::protocolDetailsText(QStringLiteral("5Б"), QStringLiteral("Иванова")),
                 QStringLiteral("Класс или группа: 5Б. Проводит: Иванова"));
        QCOMPARE(zorkan::protocolDetailsText({}, {}), QString());
    }

    // Short sentences; the Gorbov instruction names series 3 with its example.
    void instructionsInShortSentences_data()
    {
        QTest::addColumn<ProbeKind>("kind");
        QTest::newRow("Schulte") << ProbeKind::Schulte;
        QTest::newRow("Gorbov") << ProbeKind::Gorbov;
    }
    void instructionsInShortSentences()
    {
        QFETCH(ProbeKind, kind);
        const QString text = zorkan::probeInstruction(kind);
        for (const QString &sentence : text.split(QStringLiteral(". "))) {
            QVERIFY2(sentence.split(QLatin1Char(' ')).size() <= 20, qPrintable(sentence));
        }
        QVERIFY(text.contains(QStringLiteral("подсказки на экране нет")));
        if (kind == ProbeKind::Gorbov)
            QVERIFY(text.contains(QStringLiteral("1 чёрное, 24 красное, 2 чёрное, 23 красное")));
    }

    void pageTitles()
    {
        QCOMPARE(zorkan::tableTitle(ProbeKind::Schulte, 1), QStringLiteral("Таблица 2 из 5"));
        QCOMPARE(zorkan::tableTitle(ProbeKind::Gorbov, 2),
                 QStringLiteral("Серия 3 из 3: чёрные по возрастанию и красные по убыванию, "
                                "по очереди"));
    }

    void namesKeptWithProbes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain") << "Анна Петрова" << true;
        QTest::newRow("comma and quote") << "Петров, \"Пётр\"" << true;
        QTest::newRow("formula") << "=1+2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("line break") << "Анна\nПетрова" << false;
        QTest::newRow("tab") << "Анна\tП" << false;
        QTest::newRow("blank at the end") << "Анна " << false;
        QTest::newRow("60 letters") << QString(60, QChar(u'я')) << true;
        QTest::newRow("61 letters") << QString(61, QChar(u'я')) << false;
    }
    void namesKeptWithProbes()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QCOMPARE(zorkan::isProbeName(name), taken);
    }
};

ZORKAN_TEST_CLASS(tst_probe, ProbeTest)
#include "tst_probe.moc"
