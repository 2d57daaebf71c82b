// SPDX-License-Identifier: MIT
// Whole probes built by hand, for the tests of their figures, file and pages.
#pragma once

#include "probe/probe.h"
#include "probe/probefigures.h"
#include "probe/probeformat.h"

#include <QByteArray>
#include <QMetaType>

#include <vector>

// For the tests' _data() tables, declared once for every test file.
Q_DECLARE_METATYPE(zorkan::ProbeKind)
Q_DECLARE_METATYPE(zorkan::ProbeFigureId)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(zorkan::Probe)

namespace zorkan::testing {

// What a probes file starts with: its header line.
inline const QByteArray FileHeader = QByteArray(ProbesHeader) + "\n";

// A table of count finds, the first at firstMs and the rest evenly up to lastMs.
inline ProbeTable probeTable(int firstMs, int lastMs, int count, int misses = 0,
                             int colourMisses = 0)
{
    ProbeTable table;
    table.misses = misses;
    table.colourMisses = colourMisses;
    for (int i = 0; i < count; ++i)
        table.foundMs.push_back(firstMs + int(qint64(lastMs - firstMs) * i / (count - 1)));
    return table;
}

// A table's found moments as a probes file line holds them: count finds from firstMs
// evenly to lastMs, apart by spaces.
inline QByteArray moments(int firstMs, int lastMs, int count)
{
    QByteArray text;
    for (const int ms : probeTable(firstMs, lastMs, count).foundMs)
        text += (text.isEmpty() ? "" : " ") + QByteArray::number(ms);
    return text;
}

// A Schulte probe of the given table times in tenths, finished at finishedUtc.
inline Probe schulteProbe(const QString &name, std::vector<int> tenths, qint64 finishedUtc = 0)
{
    Probe probe{finishedUtc, 3 * 3600, name, ProbeKind::Schulte, {}, {}, {}};
    for (const int t : tenths)
        probe.tables.push_back(probeTable(1000, t * 100, SchulteSide * SchulteSide));
    return probe;
}

// A Gorbov probe whose series take the given tenths, each first find at 2 s.
inline Probe gorbovProbe(const QString &name, std::vector<int> tenths, qint64 finishedUtc = 0)
{
    Probe probe{finishedUtc, 3 * 3600, name, ProbeKind::Gorbov, {}, {}, {}};
    for (int t = 0; t < GorbovSeries; ++t)
        probe.tables.push_back(
            probeTable(2000, tenths[size_t(t)] * 100, probeFindCount(ProbeKind::Gorbov, t), t, 1));
    return probe;
}

} // namespace zorkan::testing
