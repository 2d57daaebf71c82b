// SPDX-License-Identifier: MIT
#include "playedgroups.h"

#include <algorithm>

namespace zorkan {

PlayedGroups playedGroups(std::vector<HistoryEntry> games)
{
    PlayedGroups groups;
    for (auto &[size, sized] : gamesBySize(std::move(games))) {
        // Most sizes hold only classic games: their list is kept as it is.
        if (std::all_of(sized.begin(), sized.end(),
                        [](const auto &game) { return game.variant.isPlainClassic(); })) {
            groups.emplace(Played{size, Exercise{}.variantName()},
                           std::make_shared<const std::vector<HistoryEntry>>(std::move(sized)));
            continue;
        }
        std::map<QByteArray, std::vector<HistoryEntry>> variants;
        for (HistoryEntry &game : sized)
            variants[game.variant.variantName()].push_back(std::move(game));
        for (auto &[variant, played] : variants)
            groups.emplace(Played{size, variant},
                           std::make_shared<const std::vector<HistoryEntry>>(std::move(played)));
    }
    return groups;
}

Played openingChoice(const std::vector<HistoryEntry> &games, BoardSize preferred,
                     const Exercise &preferredExercise)
{
    if (!games.empty() && std::none_of(games.begin(), games.end(), [&](const auto &game) {
            return BoardSize{game.columns, game.rows} == preferred &&
                   game.variant == preferredExercise;
        })) {
        const HistoryEntry &last = games.back();
        return {{last.columns, last.rows}, last.variant.variantName()};
    }
    return {preferred, preferredExercise.variantName()};
}

} // namespace zorkan
