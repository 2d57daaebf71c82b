// SPDX-License-Identifier: MIT
#include "settingsfile.h"

#include "game/errors.h"

#include <QSet>
#include <QSettings>
#include <QStandardPaths>

namespace zorkan {

QString defaultSettingsFilePath()
{
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configHome + QStringLiteral("/zorkan/zorkan.conf");
}

void storeSetting(const QString &settingsFile, const QString &key, const QVariant &value)
{
    // QSettings creates the folder and replaces the file atomically when it syncs.
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return;
    // The windows run on one thread.
    static QSet<QString> reported;
    if (reported.contains(settingsFile))
        return;
    reported.insert(settingsFile);
    throw Error(
        QStringLiteral("Не удалось сохранить настройки в %1").arg(quotedPath(settingsFile)));
}

} // namespace zorkan
