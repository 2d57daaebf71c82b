// SPDX-License-Identifier: MIT
// The word on a game just finished, shown over the blank board until the next START.
#pragma once

#include "historyformat.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace zorkan {

// The lines of the word: the game's time and misses; how it compares with the average
// and the best of the games of its size and exercise before it (see LastGame), or that it
// is the first; and, where a daily goal is set, today's games toward it, "сегодня: 3 из 5",
// with " — цель выполнена" once met.
// before: the history as it was before the game, every size and exercise, in file order;
// kept: whether the game joined the history, and so counts among today's games; today:
// the player's local date now; dailyGoal: 0 for none.
QStringList afterGameLines(const std::vector<HistoryEntry> &before, const HistoryEntry &game,
                           bool kept, QDate today, int dailyGoal);

} // namespace zorkan
