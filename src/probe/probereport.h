// SPDX-License-Identifier: MIT
// What a probe's result page and its protocol say, line by line: the tables, the
// figures with their reading, and the comparison with the person's usual; and the rows
// of the lists a probe is chosen in.
#pragma once

#include "probe.h"
#include "probefigures.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zorkan {

// One table's bar: its label ("T1"), its seconds and its misses as text.
struct ProbeReportBar
{
    QString label;
    double seconds = 0;
    QString timeText;
    QString missesText;
};

// One figure's line.
struct ProbeReportFigure
{
    ProbeFigureId id;
    QString name;
    QString value;
    QString reading;
    // "обычно 41,2 сек." (empty without a usual level) and how today compares.
    QString usual;
    QString comparison;
};

struct ProbeReport
{
    // "Таблицы Шульте (5 таблиц)".
    QString title;
    // "Анна, 15.12.2026 09:41".
    QString subtitle;
    // "Класс или группа: 5 «Б». Проводит: М. П. Иванова", as far as filled; set by
    // whoever prints the protocol (see protocolDetailsText).
    QString details;
    // "Время таблиц — кривая утомляемости" (Schulte) or "Время серий" (Gorbov).
    QString barsTitle;
    // The fatigue curve (Schulte) or the three series (Gorbov), in order.
    std::vector<ProbeReportBar> bars;
    // Gorbov's misses in one line: "Ошибки: не тот цвет — 1, не то число — 2".
    QString missesSummary;
    std::vector<ProbeReportFigure> figures;
    QString disclaimer;
};

// The report of probes[index], compared with the same person's earlier probes of its
// kind in probes.
ProbeReport probeReport(const std::vector<Probe> &probes, size_t index);

// The page as text, line by line in the order it is drawn, for a screen reader: the
// title, the subtitle, the bars' title and one line a bar ("T1: 33,0 сек., ошибок: 0"),
// the misses, each figure ("ЭР: 41,2 сек. — reading", then its usual and comparison),
// the disclaimer. Empty parts give no line.
QStringList probeReportLines(const ProbeReport &report);

// "15.12.2026 09:41" in the probe's own local time.
QString probeFinishedText(const Probe &probe);
// The same for any probe's finish: seconds since 1970-01-01T00:00:00Z and the local
// offset from UTC.
QString probeFinishedText(qint64 finishedUtc, int utcOffsetSeconds);

// Where a row of a list of count probes, newest at the top, stands among them oldest
// first, the order of a person's probes and of their chart; none for a row outside the
// list (-1 where none is chosen).
std::optional<size_t> oldestFirstPlace(int row, size_t count);

// The protocol's line of the class or group and the examiner, each only when not empty
// after trimming: "Класс или группа: 5 «Б». Проводит: М. П. Иванова"; empty when neither.
QString protocolDetailsText(const QString &group, const QString &examiner);

// The file name a protocol is suggested under: "Протокол Анна 2026-12-15 09-41.pdf", in
// the probe's own local time; characters a file name cannot hold on the usual systems
// (a slash, a backslash, a colon, * ? " < > |) become "-".
QString protocolFileName(const Probe &probe);

} // namespace zorkan
