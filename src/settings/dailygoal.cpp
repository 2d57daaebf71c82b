// SPDX-License-Identifier: MIT
#include "dailygoal.h"

#include <QSettings>

#include <algorithm>

namespace zorkan {

int loadDailyGoal(const QString &settingsFile)
{
    if (!isReadableSettingsFile(settingsFile))
        return 0;
    const QSettings settings(settingsFile, QSettings::IniFormat);
    bool number = false;
    // toInt leaves number false when the key is missing or its text is no integer, and the next
    // line then gives 0.
    const int goal = settings.value(QLatin1String(DailyGoalKey)).toInt(&number);
    return number && goal >= 0 && goal <= MaxDailyGoal ? goal : 0;
}

QString saveDailyGoal(const QString &settingsFile, int goal)
{
    // A goal of 150 is stored as 100; loadDailyGoal would read a stored 150 as 0.
    return storeSetting(settingsFile, QLatin1String(DailyGoalKey),
                        std::clamp(goal, 0, MaxDailyGoal));
}

} // namespace zorkan
