// SPDX-License-Identifier: MIT
// The daily goal: how many games a day the player means to play. Off unless set.
#pragma once

#include "settingsfile.h"

#include <QString>

namespace zorkan {

constexpr int MaxDailyGoal = 100;
constexpr char DailyGoalKey[] = "statistics/dailyGoal";

// The goal of games per day stored in the settings file, 0 (no goal) when the file, the
// key or a sensible value (0 to MaxDailyGoal) is missing, or the file is unreadable
// (see isReadableSettingsFile).
int loadDailyGoal(const QString &settingsFile);

// Stores the goal, held to 0..MaxDailyGoal, creating the file and its folder; the other
// settings in the file stay. Throws Error when the file cannot be written; returns
// storeSetting's notice.
QString saveDailyGoal(const QString &settingsFile, int goal);

} // namespace zorkan
