// SPDX-License-Identifier: MIT
// Reading and writing whole files in test fixtures, and the faults a kept file meets.
#pragma once

#include "testsupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>

#include <fcntl.h>
#include <optional>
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

// The rows of the things NotARegularFile puts at a path, "kind" naming each.
inline void notARegularFileRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("fifo") << QStringLiteral("fifo");
    QTest::newRow("device") << QStringLiteral("device");
}

// The rows of the faults an append to a kept file must report: something other than a
// regular file at its path, and a disk that fills part way through the line.
inline void appendFaultRows()
{
    notARegularFileRows();
    QTest::newRow("disk full") << QStringLiteral("disk full");
}

// A fault of one of appendFaultRows' kinds at a path, for as long as it lives. For "disk
// full", the first append writes the file's earlier line, and only part of the next one
// then finds room.
class AppendFault
{
public:
    template <typename FirstAppend>
    AppendFault(const QString &path, const QString &kind, FirstAppend firstAppend)
        : m_taken(path, kind), m_diskFull(kind == QLatin1String("disk full"))
    {
        if (!m_diskFull) {
            m_made = m_taken.made();
            return;
        }
        firstAppend();
        m_full.emplace(rlim_t(QFileInfo(path).size() + 10));
        m_made = m_full->active();
    }

    bool made() const { return m_made; }
    bool diskFull() const { return m_diskFull; }
    // False when something was written into the FIFO.
    bool pipeStayedEmpty() const { return m_taken.pipeStayedEmpty(); }

    // The message of the Error that append throws, a null string when it throws none; the
    // disk has room again afterwards, for the checks of what the file holds.
    template <typename Append> QString errorFrom(Append append)
    {
        const QString error = testing::errorFrom(append);
        m_full.reset();
        return error;
    }

private:
    NotARegularFile m_taken;
    bool m_diskFull;
    std::optional<FileSizeLimit> m_full;
    bool m_made = false;
};

// What a path is on disk, its links not followed.
inline char kindOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return '-';
    if (S_ISFIFO(status.st_mode))
        return 'p';
    if (S_ISDIR(status.st_mode))
        return 'd';
    if (S_ISLNK(status.st_mode))
        return 'l';
    return S_ISREG(status.st_mode) ? 'f' : '?';
}

// Every entry under the folder with its kind, to show that nothing came or went.
inline QStringList entriesOf(const QString &folder)
{
    QStringList entries;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        entries << name + QLatin1Char(' ') + QLatin1Char(kindOf(dir.filePath(name)));
    return entries;
}

// Builds target at path: "fifo", "folder", or "link to …"/"links to …" (one link, or a
// link to a link) to a FIFO or a folder in a folder of its own.
inline bool makeTarget(const QString &target, const QString &path, const QString &elsewhere)
{
    const bool fifo = target.endsWith(QLatin1String("fifo"));
    const QString end = target.startsWith(QLatin1String("link"))
                            ? elsewhere + (fifo ? QStringLiteral("/fifo") : QStringLiteral("/dir"))
                            : path;
    if (fifo ? ::mkfifo(QFile::encodeName(end).constData(), 0600) != 0 : !QDir().mkpath(end))
        return false;
    if (target.startsWith(QLatin1String("links to")))
        return QFile::link(end, elsewhere + QStringLiteral("/step")) &&
               QFile::link(elsewhere + QStringLiteral("/step"), path);
    return !target.startsWith(QLatin1String("link")) || QFile::link(end, path);
}

} // namespace zorkan::testing
