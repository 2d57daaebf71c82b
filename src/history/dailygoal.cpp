// SPDX-License-Identifier: MIT
#include "dailygoal.h"

#include "game/errors.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace zorkan {

QString defaultSettingsFilePath()
{
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configHome + QStringLiteral("/zorkan/zorkan.conf");
}

int loadDailyGoal(const QString &settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    bool number = false;
    const int goal = settings.value(QLatin1String(DailyGoalKey)).toInt(&number);
    return number && goal >= 0 && goal <= MaxDailyGoal ? goal : 0;
}

void saveDailyGoal(const QString &settingsFile, int goal)
{
    // QSettings creates the folder and replaces the file atomically when it syncs.
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(QLatin1String(DailyGoalKey), std::clamp(goal, 0, MaxDailyGoal));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Error(QStringLiteral("Не удалось сохранить настройки в %1").arg(settingsFile));
}

} // namespace zorkan
