// SPDX-License-Identifier: MIT
#include "probefile.h"

#include "game/errors.h"
#include "probeformat.h"
#include "storage/keptfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace zorkan {

namespace {

Error cannotAppendProbe(const QString &path)
{
    return Error(QStringLiteral("Не удалось записать пробу в файл %1").arg(quotedPath(path)));
}

} // namespace

QString defaultProbesFilePath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHome + QStringLiteral("/zorkan/probes.csv");
}

QString probesFileBeside(const QString &historyFile)
{
    if (historyFile.isEmpty())
        return {};
    return QFileInfo(historyFile).dir().filePath(QStringLiteral("probes.csv"));
}

void appendProbe(const QString &path, const Probe &probe)
{
    if (!appendKeptLine(path, {ProbesHeader, "\n"}, encodeProbeLine(probe)))
        throw cannotAppendProbe(path);
}

ProbesReading readProbes(const QString &path)
{
    const std::optional<QByteArray> bytes = readKeptFile(path);
    if (!bytes)
        return {{}, false};
    return {decodeProbes(*bytes), true};
}

namespace {

// The last count probes that decodeBlock finds in whole lines, read in blocks from the
// end back, only as far as they go; every probe is one line. A block grows when a single
// line is longer.
template <typename Decode>
ProbesReading latestProbes(const QString &path, int count, qint64 blockBytes, Decode decodeBlock)
{
    QFile file(path);
    if (const KeptFileOpening opening = openKeptFile(file); opening != KeptFileOpening::Open)
        return {{}, opening == KeptFileOpening::Missing};
    const qint64 wholeLines = std::max<qint64>(blockBytes, 1);
    std::vector<Probe> latest;
    qint64 end = file.size();
    QByteArray block;
    blockBytes = wholeLines;
    while (end > 0 && int(latest.size()) < count) {
        const qint64 start = std::max<qint64>(0, end - blockBytes);
        if (!file.seek(start))
            return {{}, false};
        block = file.read(end - start);
        if (file.error() != QFileDevice::NoError || block.size() != end - start)
            return {{}, false};
        // A last line without its line end is a write cut short, as readProbes skips it.
        qsizetype from = 0;
        if (start > 0) {
            // The block must hold the start of a line, and the line after it.
            from = block.indexOf('\n') + 1;
            if (from == 0 || from == block.size()) {
                blockBytes *= 2;
                continue;
            }
        }
        std::vector<Probe> probes = decodeBlock(QByteArrayView(block).sliced(from));
        latest.insert(latest.begin(), std::make_move_iterator(probes.begin()),
                      std::make_move_iterator(probes.end()));
        end = start + from;
        blockBytes = wholeLines;
    }
    if (int(latest.size()) > count)
        latest.erase(latest.begin(), latest.end() - count);
    return {std::move(latest), true};
}

} // namespace

ProbesReading readLatestProbes(const QString &path, const QString &name, ProbeKind kind, int count,
                               qint64 blockBytes)
{
    return latestProbes(path, count, blockBytes,
                        [&](QByteArrayView lines) { return decodeProbesOf(lines, name, kind); });
}

namespace {

// Hands read() the file's whole lines, from the start, in blocks of about blockBytes (one
// line longer than that makes its block longer); a last line without its line end is a
// write cut short and is left out. False when the file is there but cannot be read.
template <typename Read> bool readWholeLines(const QString &path, qint64 blockBytes, Read read)
{
    QFile file(path);
    if (const KeptFileOpening opening = openKeptFile(file); opening != KeptFileOpening::Open)
        return opening == KeptFileOpening::Missing;
    QByteArray carried;
    for (;;) {
        QByteArray block = carried + file.read(std::max<qint64>(blockBytes, 1));
        if (file.error() != QFileDevice::NoError)
            return false;
        if (block.size() == carried.size())
            return true;
        const qsizetype lastLineEnd = block.lastIndexOf('\n');
        carried = block.sliced(lastLineEnd + 1);
        if (lastLineEnd >= 0) {
            block.truncate(lastLineEnd + 1);
            read(QByteArrayView(block));
        }
    }
}

} // namespace

ProbesOverview readProbesOverview(const QString &path, qint64 blockBytes)
{
    ProbesOverview overview;
    std::set<QByteArray> seenNames;
    overview.opened = readWholeLines(path, blockBytes, [&](QByteArrayView lines) {
        gatherProbePeople(lines, overview.people, seenNames);
    });
    if (!overview.opened || overview.people.empty())
        return overview;
    ProbesReading last = latestProbes(path, 1, blockBytes, decodeProbes);
    if (!last.probes.empty())
        overview.latest = std::move(last.probes.back());
    return overview;
}

ProbesReading readProbesOf(const QString &path, const QString &name, ProbeKind kind,
                           qint64 blockBytes)
{
    ProbesReading reading;
    reading.opened = readWholeLines(path, blockBytes, [&](QByteArrayView lines) {
        std::vector<Probe> probes = decodeProbesOf(lines, name, kind);
        reading.probes.insert(reading.probes.end(), std::make_move_iterator(probes.begin()),
                              std::make_move_iterator(probes.end()));
    });
    if (!reading.opened)
        reading.probes.clear();
    return reading;
}

} // namespace zorkan
