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

    // A moment before the last find stands at it: the line must stay one the reader takes.
    void foundMomentsNeverFall()
    {
        zorkan::SeededDraws draws(7);
        zorkan::ProbeTableRun run(zorkan::dealProbeSheet(ProbeKind::Schulte, 0, draws));
        QCOMPARE(run.release(run.sheet().orderCells[0], 500), ProbeRelease::Found);
        QCOMPARE(run.release(run.sheet().orderCells[1], 300), ProbeRelease::Found);
        QCOMPARE(run.release(run.sheet().orderCells[2], 700), ProbeRelease::Found);
        QCOMPARE(run.table().foundMs, (std::vector<int>{500, 500, 700}));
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
        Probe gorbov{
            0,
            0,
            QStringLiteral("Б"),
            ProbeKind::Gorbov,
            {probeTable(6000, 30000, 25), probeTable(5000, 28000, 24), probeTable(8000, 80000, 49)},
            {},
            {}};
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
        // The band's own edges are still usual: 36 and 44 against 40, 10 % either way.
        QTest::newRow("at the band's low edge") << ProbeFigureId::Efficiency << 36.0 << true << 40.0
                                                << 36.0 << 44.0 << "на 10 % быстрее обычного";
        QTest::newRow("at the band's high edge")
            << ProbeFigureId::Efficiency << 44.0 << true << 40.0 << 36.0 << 44.0
            << "на 10 % медленнее обычного";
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
        // Unequal counts of the two kinds, so that neither can stand for the other.
        probes[3].tables[0].colourMisses = 3;
        const zorkan::ProbeReport report = zorkan::probeReport(probes, 3);
        QCOMPARE(report.title, QStringLiteral("Таблица Горбова (красно-чёрная)"));
        QCOMPARE(report.subtitle, QStringLiteral("Б, 15.12.2026 09:41"));
        QCOMPARE(report.barsTitle, QStringLiteral("Время серий"));
        QCOMPARE(report.bars.size(), size_t(3));
        QCOMPARE(report.bars[0].label, QStringLiteral("T1"));
        QCOMPARE(report.bars[2].label, QStringLiteral("T3"));
        QCOMPARE(report.bars[0].timeText, QStringLiteral("33,0 сек."));
        // gorbovProbe gives series t t misses and 1 colour miss; series 1 now 0 and 3,
        // series 3 now 2 and 1.
        QCOMPARE(report.bars[0].missesText, QStringLiteral("ошибок: 3"));
        QCOMPARE(report.bars[1].missesText, QStringLiteral("ошибок: 2"));
        QCOMPARE(report.bars[2].missesText, QStringLiteral("ошибок: 3"));
        QCOMPARE(report.missesSummary, QStringLiteral("Ошибки: не тот цвет — 5, не то число — 3"));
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

    // The page as a screen reader reads it, in the order it is drawn, without empty lines.
    void reportLinesFollowThePage()
    {
        zorkan::ProbeReport report;
        report.title = QStringLiteral("Таблицы Шульте (5 таблиц)");
        report.subtitle = QStringLiteral("Анна, 15.12.2026 09:41");
        report.barsTitle = QStringLiteral("Время таблиц");
        report.bars = {{"T1", 41.2, "41,2 сек.", "ошибок: 0"},
                       {"T2", 40, "40,0 сек.", "ошибок: 1"}};
        report.figures = {{zorkan::ProbeFigureId{}, "ЭР", "40,6 сек.", "средняя",
                           "обычно 42,0 сек.", "как обычно"},
                          {zorkan::ProbeFigureId{}, "ВР", "1,01", "хорошая", "",
                           "обычный уровень появится после 3 проб"}};
        report.disclaimer = QStringLiteral("Не диагноз.");
        QCOMPARE(zorkan::probeReportLines(report),
                 (QStringList{"Таблицы Шульте (5 таблиц)", "Анна, 15.12.2026 09:41", "Время таблиц",
                              "T1: 41,2 сек., ошибок: 0", "T2: 40,0 сек., ошибок: 1",
                              "ЭР: 40,6 сек. — средняя", "обычно 42,0 сек.; как обычно",
                              "ВР: 1,01 — хорошая", "обычный уровень появится после 3 проб",
                              "Не диагноз."}));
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
