// SPDX-License-Identifier: MIT
// What the probes say without a display: the usual band's floor and when a difference is
// called notable, the values as shown, the instructions, the protocol's name and details,
// and which probe a list's row chooses, against cases worked out by hand.
#include "probe/probefigures.h"
#include "probe/probereport.h"
#include "probesupport.h"
#include "testregistry.h"

#include <QLocale>
#include <QTest>

#include <optional>

using zorkan::Probe;
using zorkan::ProbeFigureId;
using zorkan::ProbeKind;
using zorkan::UsualLevel;
using zorkan::testing::schulteProbe;

class ProbeTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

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

    // A list shows the probes newest first: its top row is the last of them oldest first,
    // its bottom row the first; a row outside the list chooses none.
    void listRowsChooseNewestFirst_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        // -1 for none.
        QTest::addColumn<int>("place");
        QTest::newRow("the only one") << 0 << 1 << 0;
        QTest::newRow("top of five") << 0 << 5 << 4;
        QTest::newRow("second of five") << 1 << 5 << 3;
        QTest::newRow("middle of five") << 2 << 5 << 2;
        QTest::newRow("bottom of five") << 4 << 5 << 0;
        QTest::newRow("none chosen") << -1 << 5 << -1;
        QTest::newRow("below the list") << 5 << 5 << -1;
        QTest::newRow("far below") << 40 << 5 << -1;
        QTest::newRow("empty list") << 0 << 0 << -1;
        QTest::newRow("empty, none chosen") << -1 << 0 << -1;
    }
    void listRowsChooseNewestFirst()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(int, place);
        const std::optional<size_t> chosen = zorkan::oldestFirstPlace(row, size_t(count));
        QCOMPARE(chosen.has_value(), place >= 0);
        if (chosen)
            QCOMPARE(*chosen, size_t(place));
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
};

ZORKAN_TEST_CLASS(tst_probetexts, ProbeTextsTest)
#include "tst_probetexts.moc"
