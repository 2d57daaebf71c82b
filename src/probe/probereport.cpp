// SPDX-License-Identifier: MIT
#include "probereport.h"

#include "history/statisticstext.h"

#include <QDateTime>

namespace zorkan {

namespace {

QString missesText(int misses)
{
    return QStringLiteral("ошибок: %1").arg(misses);
}

} // namespace

QString probeFinishedText(const Probe &probe)
{
    return QDateTime::fromSecsSinceEpoch(probe.finishedUtc, Qt::OffsetFromUTC,
                                         probe.utcOffsetSeconds)
        .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

ProbeReport probeReport(const std::vector<Probe> &probes, size_t index)
{
    ProbeReport report;
    if (index >= probes.size())
        return report;
    const Probe &probe = probes[index];
    report.title = probeTitle(probe.kind);
    report.subtitle = QStringLiteral("%1, %2").arg(probe.name, probeFinishedText(probe));
    int wrongNumbers = 0;
    int wrongColours = 0;
    for (size_t t = 0; t < probe.tables.size(); ++t) {
        const ProbeTable &table = probe.tables[t];
        wrongNumbers += table.misses;
        wrongColours += table.colourMisses;
        report.bars.push_back({QStringLiteral("T%1").arg(t + 1), table.seconds(),
                               secondsWithUnitText(table.seconds()),
                               missesText(table.misses + table.colourMisses)});
    }
    if (probe.kind == ProbeKind::Gorbov)
        report.missesSummary = QStringLiteral("Ошибки: не тот цвет — %1, не то число — %2")
                                   .arg(wrongColours)
                                   .arg(wrongNumbers);
    const std::vector<const Probe *> earlier = earlierProbes(probes, index);
    for (const ProbeFigure &figure : probeFigures(probe)) {
        const std::optional<UsualLevel> usual = usualLevel(earlier, figure.id);
        report.figures.push_back(
            {figure.id, figureName(figure.id), figureValueText(figure.id, figure.value),
             figureReading(figure.id, figure.value), usualText(figure.id, usual),
             comparisonText(figure.id, figure.value, usual)});
    }
    report.disclaimer = probeDisclaimer();
    return report;
}

} // namespace zorkan
