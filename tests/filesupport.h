// SPDX-License-Identifier: MIT
// Reading and writing whole files in test fixtures.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zorkan::testing {

// The file's bytes, or none when it cannot be read.
inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace zorkan::testing
