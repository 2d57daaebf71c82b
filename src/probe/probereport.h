// SPDX-License-Identifier: MIT
// What a probe's result page and its protocol say, line by line: the tables, the
// figures with their reading, and the comparison with the person's usual.
#pragma once

#include "probe.h"
#include "probefigures.h"

#include <QString>
#include <QStringList>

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

} // namespace zorkan
