// SPDX-License-Identifier: MIT
#include "board.h"

#include <QDateTime>

#include <algorithm>
#include <utility>
#include <vector>

namespace zorkan {

namespace {

// Draws one cell may spend looking for a partner before the deal starts over. Small
// boards can reach states that no single swap repairs; on 6 x 4 and larger a repair
// almost always succeeds within a few draws, so the bound never changes their deals.
constexpr int MaxDrawsPerCell = 256;
// Fresh deals a reshuffle tries before it looks at every layout or leaves the cells as
// they were: a few cells left in a row may have only the deal they hold.
constexpr int MaxReshuffles = 32;
// Up to this many cells left, a reshuffle that found no other deal by chance tries every
// layout of them (8! = 40320), so it changes the board whenever the board allows it.
constexpr int MaxCellsTriedInFull = 8;
// Fresh deals that try to keep numbers two apart from touching as well, before a deal
// keeps only consecutive ones apart.
constexpr int MaxDealsWithRunsApart = 256;

// Each cell's orthogonal neighbours, in the order left, right, above, below. A repair
// tests neighbours thousands of times on a large board; listing them once per board
// shape spares every test the divisions that finding a cell's column takes.
struct Neighbourhood
{
    // Cell numbers fit a byte; small lists keep the table in a few cache lines.
    struct Around
    {
        std::array<std::int8_t, 4> cells{};
        std::int8_t count = 0;
    };

    int columns = 0;
    int cellCount = 0;
    std::array<Around, MaxCells + 1> around{};

    void build(int boardColumns, int boardCellCount)
    {
        columns = boardColumns;
        cellCount = boardCellCount;
        around = {};
        int column = 0;
        for (int k = 1; k <= cellCount; ++k) {
            Around &cell = around[k];
            const auto add = [&cell](int neighbour) {
                cell.cells[cell.count++] = static_cast<std::int8_t>(neighbour);
            };
            if (column > 0)
                add(k - 1);
            if (column < columns - 1)
                add(k + 1);
            if (k - columns >= 1)
                add(k - columns);
            if (k + columns <= cellCount)
                add(k + columns);
            column = column + 1 == columns ? 0 : column + 1;
        }
    }
};

// The board shape of the last deal on this thread: STARTs deal the same shape again
// and again, so the lists are almost never rebuilt.
const Neighbourhood &neighbourhoodOf(int columns, int cellCount)
{
    thread_local Neighbourhood last;
    if (last.columns != columns || last.cellCount != cellCount)
        last.build(columns, cellCount);
    return last;
}

// True when cell k and one of its neighbours hold numbers that differ by 1 to Apart.
template <int Apart>
bool touchesWithin(const std::array<int, MaxCells + 1> &numbers, const Neighbourhood &neighbourhood,
                   int k)
{
    const Neighbourhood::Around &around = neighbourhood.around[k];
    for (int i = 0; i < around.count; ++i) {
        const int difference = numbers[k] - numbers[around.cells[i]];
        if (difference != 0 && difference >= -Apart && difference <= Apart)
            return true;
    }
    return false;
}

// One deal's shuffle and repair over the board's numbers. Numbers that differ by 1 to
// Apart must not touch: 1 for consecutive numbers, 2 also for one colour's run in the
// red-black table. A parameter of the type, so that the classic deal's repair, which
// tests neighbours most of all, pays nothing for the other rule.
template <int Apart> class Dealer
{
public:
    Dealer(std::array<int, MaxCells + 1> &numbers, int columns, int cellCount, DrawSource &draws)
        : m_numbers(numbers), m_cellCount(cellCount), m_draws(draws),
          m_neighbourhood(neighbourhoodOf(columns, cellCount))
    {}

    void shuffle()
    {
        for (int j = 1; j <= m_cellCount; ++j)
            std::swap(m_numbers[j], m_numbers[drawCell()]);
    }

    // Swaps each cell that touches a consecutive number with a random partner until
    // neither touches one. A kept swap only changes pairs around the two cells, so the
    // cells already passed stay repaired. Returns false when a cell ran out of draws.
    bool repair()
    {
        return repairEach(
            m_cellCount, [](int i) { return i + 1; }, [this] { return drawCell(); });
    }

    // The same over the given cells only; the others keep their numbers but count as
    // neighbours.
    void shuffleAmong(const std::vector<int> &cells)
    {
        const int count = int(cells.size());
        for (const int j : cells)
            std::swap(m_numbers[j], m_numbers[cells[size_t(m_draws.draw() % count)]]);
    }

    bool repairAmong(const std::vector<int> &cells)
    {
        const int count = int(cells.size());
        return repairEach(
            count, [&](int i) { return cells[size_t(i)]; },
            [&] { return cells[size_t(m_draws.draw() % count)]; });
    }

    // Deals the given cells' numbers to a layout other than `other` that keeps the rule,
    // drawn from all such layouts; false, the numbers left as they were, when there is none.
    bool dealAnyOtherAmong(const std::vector<int> &cells,
                           const std::array<int, MaxCells + 1> &other)
    {
        std::vector<int> values;
        for (const int k : cells)
            values.push_back(m_numbers[k]);
        const std::vector<int> held = values;
        std::sort(values.begin(), values.end());
        // Counted first, then the chosen one found again: no list of layouts is kept.
        const auto eachValidLayout = [&](auto visit) {
            std::vector<int> layout = values;
            do {
                for (size_t i = 0; i < cells.size(); ++i)
                    m_numbers[cells[i]] = layout[i];
                if (m_numbers != other &&
                    std::none_of(cells.begin(), cells.end(),
                                 [this](int k) { return hasConsecutiveNeighbour(k); }) &&
                    !visit())
                    return;
            } while (std::next_permutation(layout.begin(), layout.end()));
        };
        int count = 0;
        eachValidLayout([&count] {
            ++count;
            return true;
        });
        if (count == 0) {
            for (size_t i = 0; i < cells.size(); ++i)
                m_numbers[cells[i]] = held[i];
            return false;
        }
        // The numbers stay as the chosen layout left them.
        int chosen = m_draws.draw() % count;
        eachValidLayout([&chosen] { return chosen-- > 0; });
        return true;
    }

private:
    int drawCell() { return 1 + m_draws.draw() % m_cellCount; }

    // Repairs the cells cellAt(0) to cellAt(count - 1) in turn, each with partners from
    // drawPartner.
    template <typename CellAt, typename DrawPartner>
    bool repairEach(int count, CellAt cellAt, DrawPartner drawPartner)
    {
        for (int i = 0; i < count; ++i) {
            const int j = cellAt(i);
            int drawsLeft = MaxDrawsPerCell;
            while (hasConsecutiveNeighbour(j)) {
                int partner = 0;
                do {
                    if (drawsLeft-- == 0)
                        return false;
                    partner = drawPartner();
                } while (partner == j);
                std::swap(m_numbers[j], m_numbers[partner]);
                if (!hasConsecutiveNeighbour(j) && !hasConsecutiveNeighbour(partner))
                    break;
                std::swap(m_numbers[j], m_numbers[partner]);
            }
        }
        return true;
    }

    bool hasConsecutiveNeighbour(int k) const
    {
        return touchesWithin<Apart>(m_numbers, m_neighbourhood, k);
    }

    std::array<int, MaxCells + 1> &m_numbers;
    const int m_cellCount;
    DrawSource &m_draws;
    const Neighbourhood &m_neighbourhood;
};

} // namespace

SeededDraws SeededDraws::fromCurrentSecond()
{
    return SeededDraws(static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch()));
}

QString anonymousRecordName()
{
    return QStringLiteral("Аноним");
}

void Board::setDefaults(int screenWidth, const QString &recordFile)
{
    Rows = DefaultRows;
    Columns = DefaultColumns;
    CellCount = Columns * Rows;
    // Within the bounds a stored size obeys, also on very wide or narrow desktops.
    CellWidth = std::clamp(screenWidth / (2 * Columns), MinCellSize, MaxCellSize);
    CellHeight = CellWidth;
    RecordTime = QStringLiteral("99");
    RecordName = anonymousRecordName();
    RecordFile = recordFile;
}

bool Board::AreConsecutive(int a, int b) const
{
    const int difference = Numbers[a] - Numbers[b];
    return difference == 1 || difference == -1;
}

bool Board::HasConsecutiveNeighbour(int k) const
{
    return touchesWithin<1>(Numbers, neighbourhoodOf(Columns, CellCount), k);
}

void Board::ArrangeNumbers()
{
    SeededDraws draws = SeededDraws::fromCurrentSecond();
    ArrangeNumbers(draws);
}

void Board::ArrangeNumbers(DrawSource &draws)
{
    Dealer<1> dealer(Numbers, Columns, CellCount, draws);
    do {
        for (int i = 0; i <= CellCount; ++i)
            Numbers[i] = i;
        dealer.shuffle();
    } while (!dealer.repair());
}

bool Board::arrangeKeepingRunsApart(DrawSource &draws)
{
    Dealer<2> dealer(Numbers, Columns, CellCount, draws);
    for (int attempt = 0; attempt < MaxDealsWithRunsApart; ++attempt) {
        for (int i = 0; i <= CellCount; ++i)
            Numbers[i] = i;
        dealer.shuffle();
        if (dealer.repair())
            return true;
    }
    ArrangeNumbers(draws);
    return false;
}

bool Board::reshuffleFrom(int firstRemaining, DrawSource &draws, bool runsApart)
{
    std::vector<int> cells;
    cells.reserve(size_t(CellCount));
    for (int k = 1; k <= CellCount; ++k) {
        if (Numbers[k] >= firstRemaining)
            cells.push_back(k);
    }
    if (cells.size() < 2)
        return false;
    // The stricter rule first where it is asked for.
    return (runsApart && reshuffleAmong<2>(cells, draws)) || reshuffleAmong<1>(cells, draws);
}

template <int Apart> bool Board::reshuffleAmong(const std::vector<int> &cells, DrawSource &draws)
{
    const std::array<int, MaxCells + 1> before = Numbers;
    // A deal that changes nothing is no reshuffle: chance gets a few tries, and a few
    // cells left are tried in full.
    Dealer<Apart> dealer(Numbers, Columns, CellCount, draws);
    for (int attempt = 0; attempt < MaxReshuffles; ++attempt) {
        dealer.shuffleAmong(cells);
        if (dealer.repairAmong(cells) && Numbers != before)
            return true;
    }
    Numbers = before;
    return int(cells.size()) <= MaxCellsTriedInFull && dealer.dealAnyOtherAmong(cells, before);
}

int neighbourCell(int cell, int columns, int cellCount, int dColumns, int dRows)
{
    if (columns < 1 || cellCount < 1)
        return cell;
    const auto wrap = [](int value, int size) {
        return ((value % size) + size) % size;
    };
    const int index = std::clamp(cell, 1, cellCount) - 1;
    const int row = index / columns;
    const int column = index % columns;
    // A last row left short has fewer columns, and its missing cells' columns fewer rows.
    const int columnsInRow = std::min(columns, cellCount - row * columns);
    const int newColumn = wrap(column + dColumns, columnsInRow);
    const int rowsInColumn = (cellCount - 1 - newColumn) / columns + 1;
    const int newRow = wrap(row + dRows, rowsInColumn);
    return newRow * columns + newColumn + 1;
}

} // namespace zorkan
