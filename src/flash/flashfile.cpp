// SPDX-License-Identifier: MIT
#include "flashfile.h"

#include "flashformat.h"
#include "game/errors.h"
#include "probe/probeformat.h"
#include "storage/keptfile.h"

#include <QFile>

namespace zorkan {

void appendFlashProbe(const QString &path, const FlashProbe &probe)
{
    const Error cannot(QStringLiteral("Не удалось записать пробу в файл %1").arg(quotedPath(path)));
    QFile file(path);
    if (!openForAppending(file))
        throw cannot;
    QByteArray bytes;
    if (file.size() == 0)
        bytes = QByteArray(ProbesHeader) + '\n';
    else if (!endsWithLineEnd(file))
        bytes = "\n";
    bytes += encodeFlashLine(probe);
    if (!writeWhole(file, bytes))
        throw cannot;
}

FlashProbesReading readFlashProbes(const QString &path)
{
    const std::optional<QByteArray> bytes = readKeptFile(path);
    if (!bytes)
        return {{}, false};
    return {decodeFlashProbes(*bytes), true};
}

} // namespace zorkan
