// SPDX-License-Identifier: MIT
#include "probefile.h"

#include "game/errors.h"
#include "history/keptfile.h"
#include "probeformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace zorkan
