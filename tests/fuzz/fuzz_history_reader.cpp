// SPDX-License-Identifier: MIT
// libFuzzer entry point: any bytes through the history file reader and its figures, the
// split times' among them.

#include "game/board.h"
#include "history/fieldmap.h"
#include "history/historyformat.h"
#include "history/historystats.h"
#include "history/lastgame.h"
#include "history/trainingdays.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "history reader broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Raw data, not a copy: a read past the input's end then trips AddressSanitizer.
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::vector<zorkan::HistoryEntry> games = zorkan::decodeHistory(bytes);

    QByteArray rewritten;
    for (const zorkan::HistoryEntry &game : games) {
        // Only games the window can show get through.
        require(game.columns >= zorkan::MinColumns && game.columns <= zorkan::MaxColumns,
                "columns");
        require(game.rows >= zorkan::MinRows && game.rows <= zorkan::MaxRows, "rows");
        require(game.cellWidth >= zorkan::MinCellSize && game.cellWidth <= zorkan::MaxCellSize,
                "cell width");
        require(game.cellHeight >= zorkan::MinCellSize && game.cellHeight <= zorkan::MaxCellSize,
                "cell height");
        require(game.tenths >= 0 && game.tenths <= zorkan::MaxHistoryTenths, "time");
        require(game.misses >= 0 && game.misses <= zorkan::MaxHistoryMisses, "misses");
        // Split times are whole or none: a number in every cell once, never falling.
        require(!game.hasSplitTimes() ||
                    zorkan::splitTimesFit(game.found, game.columns * game.rows, game.tenths),
                "split times that do not fit their game");
        rewritten += zorkan::encodeHistoryLine(game);
    }
    // What was read writes back to lines that read the same.
    require(zorkan::decodeHistory(rewritten) == games, "written games read back different");

    // Reading only the latest split times reads the same games, and of their split times
    // only those of the last games of each size and exercise.
    constexpr int Latest = 2;
    const std::vector<zorkan::HistoryEntry> latest = zorkan::decodeHistory(bytes, Latest);
    require(latest.size() == games.size(), "games when reading the latest split times");
    std::map<std::pair<zorkan::BoardSize, QByteArray>, int> kept;
    for (size_t i = games.size(); i-- > 0;) {
        zorkan::HistoryEntry plain = games[i];
        plain.found.clear();
        zorkan::HistoryEntry latestPlain = latest[i];
        latestPlain.found.clear();
        require(plain == latestPlain, "a game other than its split times");
        int &count = kept[{{games[i].columns, games[i].rows}, games[i].variant.variantName()}];
        require(latest[i].found ==
                    (count < Latest ? games[i].found : std::vector<zorkan::FoundNumber>()),
                "the latest split times");
        count += games[i].hasSplitTimes();
    }

    // The figures and the chart's thinning take whatever was read.
    for (const auto &[size, sized] : zorkan::gamesBySize(games)) {
        const zorkan::SizeFigures figures = zorkan::sizeFigures(sized);
        require(figures.games == int(sized.size()), "game count");
        const std::vector<double> average = zorkan::movingAverage(sized, zorkan::AverageWindow);
        const auto columns = zorkan::chartColumns(sized, average, 97);
        require(!columns.empty() && columns.back().lastGame == int(sized.size()) - 1,
                "chart columns cover every game");
        require(zorkan::bestSoFar(sized).back() == figures.bestSeconds, "best so far");

        const zorkan::LastGame last = zorkan::lastGame(sized);
        require(last.findMilliseconds.size() == sized.back().found.size(), "find times");
        require(
            last.slowestNumbers.size() <= size_t(zorkan::SlowestNumbersShown) &&
                (last.slowestNumbers.empty() ||
                 last.findMilliseconds[size_t(last.slowestNumbers.front() - 1)] ==
                     *std::max_element(last.findMilliseconds.begin(), last.findMilliseconds.end())),
            "slowest numbers");
        const zorkan::FieldMap map = zorkan::fieldMap(sized, size);
        require(map.medianMilliseconds.size() ==
                    (map.games > 0 ? size_t(size.columns * size.rows) : 0),
                "field map cells");
        // A field map shows one size and exercise: reading only the latest split times of
        // each keeps all that its map takes.
        const zorkan::Exercise shown = sized.back().variant;
        const auto gamesShown = [&shown,
                                 board = size](const std::vector<zorkan::HistoryEntry> &from) {
            std::vector<zorkan::HistoryEntry> alike;
            for (const zorkan::HistoryEntry &game : from) {
                if (game.columns == board.columns && game.rows == board.rows &&
                    game.variant == shown)
                    alike.push_back(game);
            }
            return alike;
        };
        require(zorkan::fieldMap(gamesShown(latest), size).medianMilliseconds ==
                    zorkan::fieldMap(gamesShown(sized), size, Latest).medianMilliseconds,
                "field map from the latest split times");
    }

    // Days trained, whatever the dates and offsets the lines hold.
    if (!games.empty()) {
        const zorkan::TrainingDays days =
            zorkan::trainingDays(games, zorkan::gameDay(games.back()));
        require(days.currentStreak >= 1 && days.currentStreak <= days.longestStreak, "streaks");
        require(days.daysOfRecent >= 1 && days.daysOfRecent <= zorkan::RecentDays,
                "days of the recent ones");
        require(days.gamesToday >= 1, "games of the last game's day");
    }
    return 0;
}
