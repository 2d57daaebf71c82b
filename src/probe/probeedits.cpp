// SPDX-License-Identifier: MIT
#include "probeedits.h"

#include "flash/flashformat.h"
#include "game/errors.h"
#include "history/historyformat.h"
#include "probefigures.h"
#include "probeformat.h"
#include "storage/keptfile.h"
#include "storage/wholefile.h"

#include <map>

namespace zorkan {

namespace {

// Rewrites the probes file in place and builds the summary CSV. Renaming and deleting run the same
// way: the whole file is read into memory, its lines are decoded with their byte offsets, the
// bytes are edited at those offsets, and the result replaces the file in one go. Nothing is
// written until the edited bytes are complete. The summary is built apart from that, from probes
// already in memory, and written by a separate call. A failed read or write surfaces as an Error
// that names the path.
Error cannotChange(const QString &path)
{
    return Error(QStringLiteral("Не удалось изменить файл проб %1").arg(quotedPath(path)));
}

QByteArray readWhole(const QString &path)
{
    std::optional<QByteArray> bytes = readKeptFile(path);
    // A failed read ends the edit here, so a caller never goes on to replace the file with content
    // built from nothing.
    if (!bytes)
        throw cannotChange(path);
    return std::move(*bytes);
}

// Seconds with one decimal, a point as its separator, as in the probes file; a value
// that shows as zero without a sign.
QByteArray number(double value, int decimals)
{
    QByteArray text = QByteArray::number(value, 'f', decimals);
    // True only when everything besides the sign and the point is a zero: "-0.0" has 4 characters
    // and 2 zeros, so it loses its sign, while "-10.0" has 5 characters and 2 zeros and keeps it.
    if (text.startsWith('-') && text.count('0') == text.size() - 2)
        text.remove(0, 1);
    return text;
}

} // namespace

int renameProbePerson(const QString &path, const QString &from, const QString &to)
{
    // Checked before the file is touched, so a bad name costs no read and changes nothing.
    if (!isProbeName(to))
        throw Error(QStringLiteral("Такое имя не подходит: оно пустое, слишком длинное или "
                                   "с пробелом в начале или в конце."));
    const QByteArray bytes = readWhole(path);
    // Every kind's lines of the person, each written anew under the new name, in file order.
    std::map<qsizetype, std::pair<qsizetype, QByteArray>> lines;
    // Probe lines and flash lines are decoded in two passes over the same bytes; the map, keyed by
    // each line's first byte, merges them back into file order.
    for (ProbeLine &line : decodeProbeLines(bytes)) {
        if (line.probe.name != from)
            continue;
        line.probe.name = to;
        lines.emplace(line.begin, std::pair{line.end, encodeProbeLine(line.probe)});
    }
    for (FlashLine &line : decodeFlashLines(bytes)) {
        if (line.probe.name != from)
            continue;
        line.probe.name = to;
        lines.emplace(line.begin, std::pair{line.end, encodeFlashLine(line.probe)});
    }
    // Nobody by that name: the file is not rewritten at all.
    if (lines.empty())
        return 0;
    QByteArray renamed;
    renamed.reserve(bytes.size());
    qsizetype copied = 0;
    // Copies the untouched bytes up to each changed line, then the new line, then moves past the
    // old one. With changed lines at 10..30 and 50..70 it copies 0..10 and 30..50 here, and the
    // rest from 70 after the loop. This relies on ascending spans that do not overlap.
    for (const auto &[begin, line] : lines) {
        renamed += QByteArrayView(bytes).sliced(copied, begin - copied);
        renamed += line.second;
        copied = line.first;
    }
    const int count = int(lines.size());
    renamed += QByteArrayView(bytes).sliced(copied);
    if (!replaceFileWhole(path, renamed).isEmpty())
        throw cannotChange(path);
    return count;
}

void deleteProbe(const QString &path, const Probe &probe)
{
    QByteArray bytes = readWhole(path);
    for (const ProbeLine &line : decodeProbeLines(bytes)) {
        // Compares every field, the found moments included, so two probes of one person are told
        // apart. Of exact duplicates only the first goes.
        if (line.probe == probe) {
            bytes.remove(line.begin, line.end - line.begin);
            if (!replaceFileWhole(path, bytes).isEmpty())
                throw cannotChange(path);
            // Must leave the loop here: the offsets of the remaining lines no longer fit the
            // shortened bytes.
            return;
        }
    }
    throw Error(QStringLiteral("Этой пробы уже нет в файле %1").arg(quotedPath(path)));
}

QByteArray probesSummary(const std::vector<Probe> &probes, const QStringList &people)
{
    // A byte order mark, so that a spreadsheet takes the names for UTF-8.
    QByteArray csv = "\xEF\xBB\xBF";
    csv += QStringLiteral("имя,класс,дата,проба,T1,T2,T3,T4,T5,ошибки числа,ошибки цвета,ЭР,ВР,ПУ,"
                          "время переключения,цена шага\n")
               .toUtf8();
    for (const Probe &probe : probes) {
        // Only whole probes get a line, so the tables and figures read below are there.
        if (!people.contains(probe.name) || !isWholeProbe(probe))
            continue;
        const LocalMoment finished = localMoment(probe.finishedUtc, probe.utcOffsetSeconds);
        QByteArray line = nameField(probe.name) + ',' + nameField(probe.group) + ',';
        // Minutes come from the whole minutes of the day: 45296 seconds give hour 12, and 754 % 60
        // = 34, so 12:34.
        line += QString::asprintf("%04d-%02d-%02d %02d:%02d", finished.date.year(),
                                  finished.date.month(), finished.date.day(),
                                  finished.secondsOfDay / 3600, finished.secondsOfDay / 60 % 60)
                    .toLatin1();
        line += probe.kind == ProbeKind::Schulte ? QStringLiteral(",Шульте").toUtf8()
                                                 : QStringLiteral(",Горбов").toUtf8();
        int misses = 0;
        int colourMisses = 0;
        // Runs over five columns for both kinds; a Gorbov probe adds only the commas for T4 and
        // T5, which keeps the later columns aligned with the header.
        for (int t = 0; t < SchulteTables; ++t) {
            line += ',';
            if (t < int(probe.tables.size())) {
                const ProbeTable &table = probe.tables[size_t(t)];
                line += number(table.seconds(), 1);
                misses += table.misses;
                colourMisses += table.colourMisses;
            }
        }
        line += ',' + QByteArray::number(misses) + ',' + QByteArray::number(colourMisses);
        const auto figure = [&](ProbeFigureId id, int decimals) {
            return number(probeFigure(probe, id), decimals);
        };
        // Both branches fill the last five columns. Schulte writes three figures and leaves two
        // empty; Gorbov leaves three empty and writes two. A column added to the header needs a
        // change in both.
        if (probe.kind == ProbeKind::Schulte)
            line += ',' + figure(ProbeFigureId::Efficiency, 1) + ',' +
                    figure(ProbeFigureId::WarmingUp, 2) + ',' +
                    figure(ProbeFigureId::Stability, 2) + ",,";
        else
            line += ",,,," + figure(ProbeFigureId::Switching, 1) + ',' +
                    figure(ProbeFigureId::StepCost, 2);
        csv += line + '\n';
    }
    return csv;
}

void writeProbesSummary(const QString &path, const QByteArray &bytes)
{
    if (!replaceFileWhole(path, bytes).isEmpty())
        throw Error(QStringLiteral("Не удалось сохранить сводку в %1").arg(quotedPath(path)));
}

} // namespace zorkan
