// SPDX-License-Identifier: MIT
#include "settingsfile.h"

#include "game/errors.h"
#include "storage/regularfile.h"

#include <QSet>
#include <QSettings>
#include <QStandardPaths>

namespace zorkan {

namespace {

Error cannotStore(const QString &settingsFile)
{
    return Error(
        QStringLiteral("Не удалось сохранить настройки в %1").arg(quotedPath(settingsFile)));
}

// A disk that refuses one change refuses the next: the player hears of it once a session
// for each file, and the value still holds in the session. The windows run on one thread.
QString refuseStore(const QString &settingsFile)
{
    static QSet<QString> reported;
    if (reported.contains(settingsFile))
        return {};
    reported.insert(settingsFile);
    throw cannotStore(settingsFile);
}

} // namespace

QString defaultSettingsFilePath()
{
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configHome + QStringLiteral("/zorkan/zorkan.conf");
}

bool isReadableSettingsFile(const QString &settingsFile)
{
    return isRegularFileOrMissing(settingsFile);
}

void checkSettingsFile(const QString &settingsFile)
{
    if (!isReadableSettingsFile(settingsFile))
        throw Error(
            QStringLiteral("Не удалось прочитать настройки из %1").arg(quotedPath(settingsFile)));
}

QString storeSetting(const QString &settingsFile, const QString &key, const QVariant &value)
{
    // QSettings would replace a device or a FIFO with a regular file, and block reading a FIFO.
    if (!isRegularFileOrMissing(settingsFile))
        return refuseStore(settingsFile);
    QSettings::Status status = QSettings::NoError;
    {
        // QSettings creates the folder and replaces the file atomically when it syncs.
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        status = settings.status();
    }
    if (status == QSettings::NoError)
        return {};
    // A line the reader could not read is reported as a format error, which then hides
    // whether the write failed: the file read back tells.
    const QSettings written(settingsFile, QSettings::IniFormat);
    if (status != QSettings::FormatError || written.value(key).toString() != value.toString())
        return refuseStore(settingsFile);
    return QStringLiteral("В файле настроек %1 были строки, которые не удалось прочитать: "
                          "они удалены, настройка сохранена")
        .arg(quotedPath(settingsFile));
}

} // namespace zorkan
