// SPDX-License-Identifier: MIT
// Made-up probes for the benchmarks: every table of the probe's kind, its finds 0,6 to 2 s
// apart and up to three misses of each kind it has.
#pragma once

#include "probe/probe.h"

#include <random>

inline void addRandomTables(zorkan::Probe &probe, std::mt19937 &random)
{
    std::uniform_int_distribution<int> step(600, 2000);
    std::uniform_int_distribution<int> misses(0, 3);
    for (int t = 0; t < zorkan::probeTableCount(probe.kind); ++t) {
        zorkan::ProbeTable table;
        table.misses = misses(random);
        table.colourMisses = probe.kind == zorkan::ProbeKind::Gorbov ? misses(random) : 0;
        int moment = 0;
        for (int i = 0; i < zorkan::probeFindCount(probe.kind, t); ++i)
            table.foundMs.push_back(moment += step(random));
        probe.tables.push_back(std::move(table));
    }
}
