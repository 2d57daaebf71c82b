// SPDX-License-Identifier: MIT
#include "probereport.h"

#include "history/historyformat.h"
#include "history/statisticstext.h"

#include <QDate>

namespace zorkan {

namespace {

QString probeMissesText(int misses)
{
    return QStringLiteral("ошибок: %1").arg(misses);
}

} // namespace

QString probeFinishedText(const Probe &probe)
{
    return probeFinishedText(probe.finishedUtc, probe.utcOffsetSeconds);
}

// Splits the local second of the day by integer division, so odd seconds are dropped, not rounded:
// 34867 gives 34867 / 3600 = 9 and 34867 / 60 % 60 = 41, shown as 09:41.
QString probeFinishedText(qint64 finishedUtc, int utcOffsetSeconds)
{
    // By hand from the day: a list of thousands of probes shows one per row, and
    // QDateTime's formatting costs more than the rest of a row.
    const LocalMoment finished = localMoment(finishedUtc, utcOffsetSeconds);
    const QDate &date = finished.date;
    return QString::asprintf("%02d.%02d.%04d %02d:%02d", date.day(), date.month(), date.year(),
                             finished.secondsOfDay / 3600, finished.secondsOfDay / 60 % 60);
}

// Turns a row counted from the newest probe into an index in a list kept oldest first: with count
// 5, row 0 gives 4 and row 4 gives 0. An empty list has no valid row, so the subtraction below is
// never reached with count 0.
std::optional<size_t> oldestFirstPlace(int row, size_t count)
{
    if (row < 0 || size_t(row) >= count)
        return std::nullopt;
    return count - 1 - size_t(row);
}

// A value of blanks alone counts as absent, and the separator stands only between two parts that
// are there; with neither, the result is empty.
QString protocolDetailsText(const QString &group, const QString &examiner)
{
    QStringList parts;
    if (!group.trimmed().isEmpty())
        parts.append(QStringLiteral("Класс или группа: %1").arg(group.trimmed()));
    if (!examiner.trimmed().isEmpty())
        parts.append(QStringLiteral("Проводит: %1").arg(examiner.trimmed()));
    return parts.join(QStringLiteral(". "));
}

QString protocolFileName(const Probe &probe)
{
    const LocalMoment finished = localMoment(probe.finishedUtc, probe.utcOffsetSeconds);
    const QDate &date = finished.date;
    QString name = probe.name;
    // Only the copy of the name is changed. These characters are path separators or are refused in
    // Windows file names; the time below has a hyphen between hours and minutes for the same
    // reason.
    for (QChar &c : name) {
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    // Both values go into one arg call, which fills the places in a single pass: a name that
    // itself contains "%2" is not filled in with the date.
    return QStringLiteral("Протокол %1 %2.pdf")
        .arg(name,
             QString::asprintf("%04d-%02d-%02d %02d-%02d", date.year(), date.month(), date.day(),
                               finished.secondsOfDay / 3600, finished.secondsOfDay / 60 % 60));
}

// An index past the end gives a default report. The whole list is needed, not just the probe,
// because the figures are compared with the earlier probes found from it.
ProbeReport probeReport(const std::vector<Probe> &probes, size_t index)
{
    ProbeReport report;
    if (index >= probes.size())
        return report;
    const Probe &probe = probes[index];
    report.title = probeTitle(probe.kind);
    report.subtitle = QStringLiteral("%1, %2").arg(probe.name, probeFinishedText(probe));
    report.details = protocolDetailsText(probe.group, probe.examiner);
    report.barsTitle = probe.kind == ProbeKind::Schulte
                           ? QStringLiteral("Время таблиц — кривая утомляемости")
                           : QStringLiteral("Время серий");
    int wrongNumbers = 0;
    int wrongColours = 0;
    for (size_t t = 0; t < probe.tables.size(); ++t) {
        const ProbeTable &table = probe.tables[t];
        wrongNumbers += table.misses;
        wrongColours += table.colourMisses;
        report.bars.push_back({QStringLiteral("T%1").arg(t + 1), table.seconds(),
                               secondsWithUnitText(table.seconds()),
                               probeMissesText(table.misses + table.colourMisses)});
    }
    // Other kinds leave the summary empty, and probeReportLines then drops its line. The colour
    // total is passed first because it fills %1.
    if (probe.kind == ProbeKind::Gorbov)
        report.missesSummary = QStringLiteral("Ошибки: не тот цвет — %1, не то число — %2")
                                   .arg(wrongColours)
                                   .arg(wrongNumbers);
    // Found once and shared by all figures; the usual level is worked out per figure and may be
    // none, which both text functions below are handed as it is.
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

QStringList probeReportLines(const ProbeReport &report)
{
    QStringList lines{report.title, report.subtitle};
    if (!report.bars.empty()) {
        lines << report.barsTitle;
        for (const ProbeReportBar &bar : report.bars)
            lines << QStringLiteral("%1: %2, %3").arg(bar.label, bar.timeText, bar.missesText);
    }
    lines << report.missesSummary;
    for (const ProbeReportFigure &figure : report.figures) {
        lines << QStringLiteral("%1: %2 — %3").arg(figure.name, figure.value, figure.reading);
        // Without a usual text the comparison stands alone, so the line does not begin with a
        // stray semicolon.
        lines << (figure.usual.isEmpty()
                      ? figure.comparison
                      : QStringLiteral("%1; %2").arg(figure.usual, figure.comparison));
    }
    lines << report.disclaimer;
    // An empty QString equals a null one in Qt, so this removes every blank line, such as an unset
    // misses summary, and the code above can append without checking.
    lines.removeAll(QString());
    return lines;
}

} // namespace zorkan
