// SPDX-License-Identifier: MIT
#include "probe.h"

#include "game/errors.h"
#include "game/numbertext.h"

#include <algorithm>

namespace zorkan {

namespace {

std::vector<Item> blackUpward()
{
    std::vector<Item> items;
    for (int n = 1; n <= GorbovBlack; ++n)
        items.push_back({integerText(n), ItemColour::Black});
    return items;
}

std::vector<Item> redDownward()
{
    std::vector<Item> items;
    for (int n = GorbovRed; n >= 1; --n)
        items.push_back({integerText(n), ItemColour::Red});
    return items;
}

// Every item of the board, those the table asks for first and in their finding order.
std::vector<Item> dealingOrder(ProbeKind kind, int table)
{
    if (kind == ProbeKind::Schulte)
        return findingOrder(ExerciseKind::Classic, SchulteSide * SchulteSide);
    if (table == 2)
        // Black 1, red 24, black 2, red 23, ...: the game's red-black order on 49 cells.
        return findingOrder(ExerciseKind::RedBlack, GorbovSide * GorbovSide);
    std::vector<Item> first = table == 0 ? blackUpward() : redDownward();
    const std::vector<Item> rest = table == 0 ? redDownward() : blackUpward();
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

} // namespace

int probeTableCount(ProbeKind kind)
{
    return kind == ProbeKind::Schulte ? SchulteTables : GorbovSeries;
}

int probeSide(ProbeKind kind)
{
    return kind == ProbeKind::Schulte ? SchulteSide : GorbovSide;
}

int probeFindCount(ProbeKind kind, int table)
{
    if (kind == ProbeKind::Schulte)
        return SchulteSide * SchulteSide;
    return table == 0 ? GorbovBlack : table == 1 ? GorbovRed : GorbovBlack + GorbovRed;
}

bool isProbeName(const QString &name)
{
    return !name.isEmpty() && name.size() <= MaxProbeNameLength && printableText(name) == name &&
           name.trimmed() == name;
}

ProbeSheet dealProbeSheet(ProbeKind kind, int table, DrawSource &draws)
{
    // The board's numbers are places in the dealing order, as in the game's exercises.
    Board board;
    board.Columns = probeSide(kind);
    board.Rows = board.Columns;
    board.CellCount = board.Columns * board.Rows;
    board.ArrangeNumbers(draws);

    const std::vector<Item> order = dealingOrder(kind, table);
    ProbeSheet sheet;
    sheet.side = board.Columns;
    sheet.cells.resize(size_t(board.CellCount));
    sheet.orderCells.resize(size_t(probeFindCount(kind, table)));
    for (int k = 1; k <= board.CellCount; ++k) {
        const int place = board.Numbers[size_t(k)];
        sheet.cells[size_t(k - 1)] = order[size_t(place - 1)];
        if (place <= int(sheet.orderCells.size()))
            sheet.orderCells[size_t(place - 1)] = k;
    }
    return sheet;
}

bool isWholeProbe(const Probe &probe)
{
    if (int(probe.tables.size()) != probeTableCount(probe.kind))
        return false;
    for (int t = 0; t < int(probe.tables.size()); ++t) {
        const ProbeTable &table = probe.tables[size_t(t)];
        if (int(table.foundMs.size()) != probeFindCount(probe.kind, t) ||
            !std::is_sorted(table.foundMs.begin(), table.foundMs.end()) ||
            table.foundMs.front() < 0 || table.misses < 0 || table.colourMisses < 0 ||
            (probe.kind == ProbeKind::Schulte && table.colourMisses != 0))
            return false;
    }
    return true;
}

bool ProbeTableRun::isFound(int cell) const
{
    for (int i = 0; i < m_next; ++i) {
        if (m_sheet.orderCells[size_t(i)] == cell)
            return true;
    }
    return false;
}

ProbeRelease ProbeTableRun::release(int cell, int milliseconds)
{
    if (finished() || cell < 1 || cell > int(m_sheet.cells.size()))
        return ProbeRelease::Ignored;
    if (cell != m_sheet.orderCells[size_t(m_next)]) {
        if (m_sheet.cells[size_t(cell - 1)].colour != next().colour) {
            ++m_table.colourMisses;
            return ProbeRelease::WrongColour;
        }
        ++m_table.misses;
        return ProbeRelease::WrongNumber;
    }
    // The moments come from a monotonic clock, but a found moment never precedes the one
    // before it whatever the caller passes.
    const int previous = m_table.foundMs.empty() ? 0 : m_table.foundMs.back();
    m_table.foundMs.push_back(std::max(milliseconds, previous));
    ++m_next;
    return finished() ? ProbeRelease::Finished : ProbeRelease::Found;
}

} // namespace zorkan
