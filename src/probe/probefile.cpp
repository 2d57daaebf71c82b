// SPDX-License-Identifier: MIT
#include "probefile.h"

#include "game/errors.h"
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
    const QFileInfo info(path);
    // A FIFO or a device would take the probe away unseen, or block on opening.
    if (info.exists() && !info.isFile())
        throw cannotAppend(path);
    QDir().mkpath(info.absolutePath());
    QFile file(path);
    // Append mode: every write lands at the file's end, even with another copy of the
    // program writing; unbuffered, so the line reaches the system in one write.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        throw cannotAppend(path);
    QByteArray bytes;
    if (file.size() == 0)
        bytes = QByteArray(ProbesHeader) + '\n';
    else if (!file.seek(file.size() - 1) || file.read(1) != "\n")
        bytes = "\n";
    bytes += encodeProbeLine(probe);
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw cannotAppend(path);
}

ProbesReading readProbes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // A directory, FIFO or device holds no probes; reading a FIFO would block for ever.
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {{}, false};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, false};
    return {decodeProbes(bytes), true};
}

} // namespace zorkan
