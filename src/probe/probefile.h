// SPDX-License-Identifier: MIT
// The probes file on disk: appending a finished probe, reading the probes.
#pragma once

#include "probe.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace zorkan {

// $XDG_DATA_HOME (else ~/.local/share) + "/zorkan/probes.csv", beside the history.
QString defaultProbesFilePath();

// The probes file beside a history file ("probes.csv" in its folder), or none when there
// is no history file.
QString probesFileBeside(const QString &historyFile);

// Appends the probe's line, creating the folder, and the header when the file is new or
// empty. Earlier lines are never rewritten; the line goes out in one write and is
// flushed, after a line end if a torn last line lacks one. Throws Error when the file
// cannot be written or the path holds something other than a regular file (a folder, a
// FIFO, a device).
void appendProbe(const QString &path, const Probe &probe);

// The probes in the file, in the order they were taken. A missing file holds none; a
// file that exists but cannot be read holds none either, with opened false.
struct ProbesReading
{
    std::vector<Probe> probes;
    bool opened = true;
};
ProbesReading readProbes(const QString &path);

// The last count probes of the person and kind in the file, oldest first, as readProbes
// would find them: read back from the file's end in blocks, only as far as they go, so
// that a long file costs a person with recent probes a few blocks and never more memory
// than a block and the probes kept. Blocks are of blockBytes, larger where one line is.
constexpr qint64 ProbesBlockBytes = 4 << 20;
ProbesReading readLatestProbes(const QString &path, const QString &name, ProbeKind kind, int count,
                               qint64 blockBytes = ProbesBlockBytes);

// What the statistics window's probes tab needs first, read in blocks: every person
// with a probe in the file, sorted, and the latest probe, if any.
struct ProbesOverview
{
    std::set<QString> people;
    std::optional<Probe> latest;
    bool opened = true;
};
ProbesOverview readProbesOverview(const QString &path, qint64 blockBytes = ProbesBlockBytes);

// Every probe of the person and kind, in file order, read in blocks: the memory a long
// file costs is a block and that person's probes.
ProbesReading readProbesOf(const QString &path, const QString &name, ProbeKind kind,
                           qint64 blockBytes = ProbesBlockBytes);

} // namespace zorkan
