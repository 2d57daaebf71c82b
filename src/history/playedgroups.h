// SPDX-License-Identifier: MIT
// The statistics window's choices: the games parted by board size and exercise.
#pragma once

#include "historyformat.h"
#include "historystats.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zorkan {

// A board size and an exercise's variant name: the games one choice shows. Classic games
// list first, as "classic" sorts before the other names.
using Played = std::pair<BoardSize, QByteArray>;
// Each choice's games in file order, shared with the chart that keeps them without a copy.
using PlayedGroups = std::map<Played, std::shared_ptr<const std::vector<HistoryEntry>>>;

// The games parted by size, and a size's games by exercise where not all are classic.
PlayedGroups playedGroups(std::vector<HistoryEntry> games);

// The choice to open on: the preferred size and exercise where they were played, else
// the last game's (the preferred one, not played, when there are no games).
Played openingChoice(const std::vector<HistoryEntry> &games, BoardSize preferred,
                     const Exercise &preferredExercise);

} // namespace zorkan
