// SPDX-License-Identifier: MIT
#include "board.h"

#include <QDateTime>

#include <utility>

namespace zorkan {

namespace {

// Draws one cell may spend looking for a partner before the deal starts over. Small
// boards can reach states that no single swap repairs; on 6 x 4 and larger a repair
// almost always succeeds within a few draws, so the bound never changes their deals.
constexpr int MaxDrawsPerCell = 256;

} // namespace

SeededDraws SeededDraws::fromCurrentSecond()
{
    return SeededDraws(static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch()));
}

void Board::setDefaults(int virtualDesktopWidth, const QString &recordFile)
{
    Rows = DefaultRows;
    Columns = DefaultColumns;
    CellCount = Columns * Rows;
    CellWidth = virtualDesktopWidth / (2 * Columns);
    CellHeight = CellWidth;
    RecordTime = QStringLiteral("99");
    RecordName = QStringLiteral("Аноним");
    RecordFile = recordFile;
}

bool Board::AreConsecutive(int a, int b) const
{
    const int difference = Numbers[a] - Numbers[b];
    return difference == 1 || difference == -1;
}

bool Board::HasConsecutiveNeighbour(int k) const
{
    const bool hasLeft = Columns > 1 && k % Columns != 1;
    const bool hasRight = k % Columns != 0;
    return (hasLeft && AreConsecutive(k, k - 1)) || (hasRight && AreConsecutive(k, k + 1)) ||
           (k - Columns >= 1 && AreConsecutive(k, k - Columns)) ||
           (k + Columns <= CellCount && AreConsecutive(k, k + Columns));
}

void Board::ArrangeNumbers()
{
    SeededDraws draws = SeededDraws::fromCurrentSecond();
    ArrangeNumbers(draws);
}

void Board::ArrangeNumbers(DrawSource &draws)
{
    do {
        for (int i = 0; i <= CellCount; ++i)
            Numbers[i] = i;
        shuffle(draws);
    } while (!repair(draws));
}

int Board::drawCell(DrawSource &draws) const
{
    return 1 + draws.draw() % CellCount;
}

void Board::shuffle(DrawSource &draws)
{
    for (int j = 1; j <= CellCount; ++j)
        std::swap(Numbers[j], Numbers[drawCell(draws)]);
}

// Swaps each cell that touches a consecutive number with a random partner until neither
// touches one. A kept swap only changes pairs around the two cells, so the cells already
// passed stay repaired. Returns false when a cell ran out of draws.
bool Board::repair(DrawSource &draws)
{
    for (int j = 1; j <= CellCount; ++j) {
        int drawsLeft = MaxDrawsPerCell;
        while (HasConsecutiveNeighbour(j)) {
            int partner = 0;
            do {
                if (drawsLeft-- == 0)
                    return false;
                partner = drawCell(draws);
            } while (partner == j);
            std::swap(Numbers[j], Numbers[partner]);
            if (!HasConsecutiveNeighbour(j) && !HasConsecutiveNeighbour(partner))
                break;
            std::swap(Numbers[j], Numbers[partner]);
        }
    }
    return true;
}

} // namespace zorkan
