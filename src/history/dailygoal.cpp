// SPDX-License-Identifier: MIT
#include "dailygoal.h"

#include <QSettings>

#include <algorithm>

namespace zorkan {

int loadDailyGoal(const QString &settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    bool number = false;
    const int goal = settings.value(QLatin1String(DailyGoalKey)).toInt(&number);
    return number && goal >= 0 && goal <= MaxDailyGoal ? goal : 0;
}

void saveDailyGoal(const QString &settingsFile, int goal)
{
    storeSetting(settingsFile, QLatin1String(DailyGoalKey), std::clamp(goal, 0, MaxDailyGoal));
}

} // namespace zorkan
