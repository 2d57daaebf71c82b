// SPDX-License-Identifier: MIT
#include "flashfile.h"

#include "flashformat.h"
#include "game/errors.h"
#include "probe/probeformat.h"
#include "storage/keptfile.h"

namespace zorkan {

// Encodes one flash probe into a line and appends it to the kept file, or reads that file whole
// and decodes its flash lines.
void appendFlashProbe(const QString &path, const FlashProbe &probe)
{
    if (!appendKeptLine(path, {ProbesHeader, "\n"}, encodeFlashLine(probe)))
        throw Error(QStringLiteral("Не удалось записать пробу в файл %1").arg(quotedPath(path)));
}

FlashProbesReading readFlashProbes(const QString &path)
{
    const std::optional<QByteArray> bytes = readKeptFile(path);
    // Unreadable is told apart from readable without probes, which gives an empty list with opened
    // true.
    if (!bytes)
        return {{}, false};
    return {decodeFlashProbes(*bytes), true};
}

} // namespace zorkan
