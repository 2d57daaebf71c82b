// SPDX-License-Identifier: MIT
// The exercise the player chose, kept in the settings file, and its best time.
#pragma once

#include "game/exercise.h"
#include "history/historyformat.h"

#include <QString>

#include <optional>
#include <vector>

namespace zorkan {

constexpr char ExerciseKey[] = "exercise/variant";

// The exercise stored in the settings file (see defaultSettingsFilePath), the classic
// game when the file, the key or a known name is missing, or the file is unreadable
// (see isReadableSettingsFile).
Exercise loadExercise(const QString &settingsFile);

// Stores the exercise, creating the file and its folder; the other settings in the file
// stay. Throws Error when the file cannot be written; returns storeSetting's notice.
QString saveExercise(const QString &settingsFile, const Exercise &exercise);

// The best time, in tenths, of the games of that exercise on a board of that shape.
std::optional<int> bestTenths(const std::vector<HistoryEntry> &games, int columns, int rows,
                              const Exercise &exercise);

// The status line's best time of an exercise other than the plain classic game:
// "Лучшее («Красно-чёрная», 6 × 4): 31,2 сек.", or "…: ещё нет" before the first game.
QString exerciseStatusText(const Exercise &exercise, int columns, int rows,
                           std::optional<int> bestTenths);

} // namespace zorkan
