// SPDX-License-Identifier: MIT
// The flash probes in the probes file on disk: appending one, reading them.
#pragma once

#include "flashprobe.h"

#include <QString>

#include <vector>

namespace zorkan {

// Appends the probe's line to the probes file at path as appendProbe does (the folder
// and the header made where needed, one write after a line end, something other than a
// regular file refused). Throws Error when the line cannot be written.
void appendFlashProbe(const QString &path, const FlashProbe &probe);

// The flash probes in the file, in the order taken; opened false when something is
// there that cannot be read.
struct FlashProbesReading
{
    std::vector<FlashProbe> probes;
    bool opened = true;
};
FlashProbesReading readFlashProbes(const QString &path);

} // namespace zorkan
