// SPDX-License-Identifier: MIT
// libFuzzer entry point: any bytes through the history file reader and its figures.

#include "game/board.h"
#include "history/historyformat.h"
#include "history/historystats.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
        rewritten += zorkan::encodeHistoryLine(game);
    }
    // What was read writes back to lines that read the same.
    require(zorkan::decodeHistory(rewritten) == games, "written games read back different");

    // The figures and the chart's thinning take whatever was read.
    for (const auto &[size, sized] : zorkan::gamesBySize(games)) {
        const zorkan::SizeFigures figures = zorkan::sizeFigures(sized);
        require(figures.games == int(sized.size()), "game count");
        const std::vector<double> average = zorkan::movingAverage(sized, zorkan::AverageWindow);
        const auto columns = zorkan::chartColumns(sized, average, 97);
        require(!columns.empty() && columns.back().lastGame == int(sized.size()) - 1,
                "chart columns cover every game");
    }
    return 0;
}
