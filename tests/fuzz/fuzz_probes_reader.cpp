// SPDX-License-Identifier: MIT
// libFuzzer entry point: any bytes through the probes file reader and the figures of
// what it reads.

#include "flash/flashfigures.h"
#include "flash/flashformat.h"
#include "probe/probefigures.h"
#include "probe/probeformat.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "probes reader broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Raw data, not a copy: a read past the input's end then trips AddressSanitizer.
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::vector<zorkan::Probe> probes = zorkan::decodeProbes(bytes);

    QByteArray rewritten;
    for (size_t i = 0; i < probes.size(); ++i) {
        const zorkan::Probe &probe = probes[i];
        // Only whole probes with names the name box could take get through.
        require(zorkan::isWholeProbe(probe), "a probe that is not whole");
        require(zorkan::isProbeName(probe.name), "a name the name box refuses");
        for (const zorkan::ProbeTable &table : probe.tables) {
            require(table.misses >= 0 && table.misses <= zorkan::MaxProbeMisses, "misses");
            require(table.foundMs.back() <= zorkan::MaxProbeMilliseconds, "moments");
        }
        rewritten += zorkan::encodeProbeLine(probe);

        // The figures and the comparison take whatever was read.
        const auto figures = zorkan::probeFigures(probe);
        require(figures.size() == (probe.kind == zorkan::ProbeKind::Schulte ? 3u : 5u),
                "figures of a whole probe");
        const auto earlier = zorkan::earlierProbes(probes, i);
        for (const zorkan::ProbeFigure &figure : figures) {
            const auto usual = zorkan::usualLevel(earlier, figure.id);
            require(!usual || (usual->low <= usual->median && usual->median <= usual->high),
                    "the usual band");
            require(!zorkan::comparisonText(figure.id, figure.value, usual).isEmpty(),
                    "a comparison");
        }
    }
    // What was read writes back to lines that read the same.
    require(zorkan::decodeProbes(rewritten) == probes, "written probes read back different");

    // One person's probes, read by their name alone, are those the whole reading finds;
    // and the people read by their names are those of the whole reading.
    std::set<QString> people;
    for (const zorkan::Probe &probe : probes)
        people.insert(probe.name);
    std::set<QString> others = people;
    others.insert(QStringLiteral("Никто"));
    for (const QString &name : others) {
        for (const zorkan::ProbeKind kind :
             {zorkan::ProbeKind::Schulte, zorkan::ProbeKind::Gorbov}) {
            std::vector<zorkan::Probe> wanted;
            for (const zorkan::Probe &probe : probes) {
                if (probe.name == name && probe.kind == kind)
                    wanted.push_back(probe);
            }
            require(zorkan::decodeProbesOf(bytes, name, kind) == wanted, "one person's probes");
        }
    }
    std::set<QString> gathered;
    std::set<QByteArray> seenNames;
    zorkan::gatherProbePeople(bytes.first(bytes.lastIndexOf('\n') + 1), gathered, seenNames);
    require(gathered == people, "the people read by their names");
    // The flash probes' lines in the same bytes: whole, with figures, and read back alike.
    const std::vector<zorkan::FlashProbe> flashes = zorkan::decodeFlashProbes(bytes);
    QByteArray flashLines;
    for (const zorkan::FlashProbe &probe : flashes) {
        require(zorkan::isWholeFlashProbe(probe), "a flash probe that is not whole");
        require(zorkan::isProbeName(probe.name), "a flash probe's name the name box refuses");
        const zorkan::FlashFigures figures = zorkan::flashFigures(probe);
        require(figures.counted + figures.repeated > 0, "a flash probe without trials");
        flashLines += zorkan::encodeFlashLine(probe);
    }
    require(zorkan::decodeFlashProbes(flashLines) == flashes,
            "written flash probes read back different");
    return 0;
}
