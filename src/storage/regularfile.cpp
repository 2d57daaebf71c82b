// SPDX-License-Identifier: MIT
#include "regularfile.h"

#include <QFileInfo>

namespace zorkan {

bool isRegularFileOrMissing(const QString &path)
{
    // QFileInfo follows every link of a chain, to the file QSaveFile writes in the end.
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

} // namespace zorkan
