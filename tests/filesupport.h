// SPDX-License-Identifier: MIT
// Reading and writing whole files in test fixtures.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Something other than a regular file, put at a path for as long as it lives: "directory",
// "fifo" (with a reader that never waits, so that no opening for writing can block the
// test) or "device" (a link to /dev/null). Any other kind puts nothing there.
class NotARegularFile
{
public:
    NotARegularFile(const QString &path, const QString &kind)
    {
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("directory")) {
            m_made = QDir().mkpath(path);
        } else if (kind == QLatin1String("fifo")) {
            if (::mkfifo(name.constData(), 0600) == 0)
                m_reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            m_made = m_reader >= 0;
        } else if (kind == QLatin1String("device")) {
            m_made = QFile::link(QStringLiteral("/dev/null"), path);
        }
    }
    ~NotARegularFile()
    {
        if (m_reader >= 0)
            ::close(m_reader);
    }
    NotARegularFile(const NotARegularFile &) = delete;
    NotARegularFile &operator=(const NotARegularFile &) = delete;

    bool made() const { return m_made; }
    // False when something was written into the FIFO.
    bool pipeStayedEmpty() const
    {
        char byte = 0;
        return m_reader < 0 || ::read(m_reader, &byte, 1) <= 0;
    }

private:
    int m_reader = -1;
    bool m_made = false;
};

} // namespace zorkan::testing
