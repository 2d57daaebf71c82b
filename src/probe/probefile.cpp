// SPDX-License-Identifier: MIT
#include "probefile.h"

#include "game/errors.h"
#include "history/keptfile.h"
#include "probeformat.h"
#include "record/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace zorkan {

namespace {

Error cannotAppend(const QString &path)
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
    // The history's way of appending, for a file that never changes its header.
    QFile file(path);
    if (!openForAppending(file))
        throw cannotAppend(path);
    QByteArray bytes;
    if (file.size() == 0)
        bytes = QByteArray(ProbesHeader) + '\n';
    else if (!endsWithLineEnd(file))
        bytes = "\n";
    bytes += encodeProbeLine(probe);
    if (!writeWhole(file, bytes))
        throw cannotAppend(path);
}

ProbesReading readProbes(const QString &path)
{
    const std::optional<QByteArray> bytes = readKeptFile(path);
    if (!bytes)
        return {{}, false};
    return {decodeProbes(*bytes), true};
}

ProbesReading readLatestProbes(const QString &path, const QString &name, ProbeKind kind, int count,
                               qint64 blockBytes)
{
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!isRegularFileOrMissing(path) || !file.open(QIODevice::ReadOnly))
        return {{}, false};
    // Blocks of whole lines, from the end back; every probe is one line. A block grows
    // when a single line is longer.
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
        std::vector<Probe> probes = decodeProbesOf(QByteArrayView(block).sliced(from), name, kind);
        latest.insert(latest.begin(), std::make_move_iterator(probes.begin()),
                      std::make_move_iterator(probes.end()));
        end = start + from;
        blockBytes = wholeLines;
    }
    if (int(latest.size()) > count)
        latest.erase(latest.begin(), latest.end() - count);
    return {std::move(latest), true};
}

} // namespace zorkan
