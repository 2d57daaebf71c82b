// SPDX-License-Identifier: MIT
#include "appendfile.h"

#include "record/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorkan {

bool openForAppending(QFile &file)
{
    if (!isRegularFileOrMissing(file.fileName()))
        return false;
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    return file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
}

bool endsWithLineEnd(QFile &file)
{
    return file.seek(file.size() - 1) && file.read(1) == "\n";
}

bool writeWhole(QFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace zorkan
