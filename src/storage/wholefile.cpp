// SPDX-License-Identifier: MIT
#include "wholefile.h"

#include "regularfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace zorkan {

QString writeFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    // Over the size the system allows a file: no room for it either.
    case EFBIG:
        return QStringLiteral("на диске нет места");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись в папку");
    case EROFS:
        return QStringLiteral("диск открыт только для чтения");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("такой папки нет");
    case EISDIR:
        return QStringLiteral("на этом месте папка");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EIO:
        return QStringLiteral("ошибка устройства");
    case 0:
        return QStringLiteral("ошибка записи");
    default:
        return QStringLiteral("ошибка записи (код %1)").arg(errorNumber);
    }
}

QString replaceFileWhole(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return writeFailureReason(EISDIR);
    // A FIFO or a device would take the bytes away unseen, or block on opening; the save
    // would put a regular file in its place.
    if (!isRegularFileOrMissing(path))
        return QStringLiteral("на этом месте не обычный файл");

    // The system's error number is read at once: anything the program does next may set
    // it anew.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return writeFailureReason(errno);
    // write() may only fill QSaveFile's buffer, and commit() ignores a failed flush of it
    // (QTBUG-75077), so flush here: a full disk must not commit a truncated file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int failure = errno;
        file.cancelWriting();
        return writeFailureReason(failure);
    }
    if (!file.commit())
        return writeFailureReason(errno);
    return {};
}

} // namespace zorkan
