// SPDX-License-Identifier: MIT
// The board: its settings, the record, and the numbers dealt to its cells.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace zorkan {

constexpr int MinColumns = 3;
constexpr int MaxColumns = 10;
constexpr int MinRows = 3;
constexpr int MaxRows = 10;
constexpr int MaxCells = MaxColumns * MaxRows;
constexpr int DefaultColumns = 6;
constexpr int DefaultRows = 4;
constexpr int MinCellSize = 30;
constexpr int MaxCellSize = 1000;

// Where the deals' randomness comes from. Each draw is an integer from 0 to 32767.
class DrawSource
{
public:
    virtual ~DrawSource() = default;
    virtual int draw() = 0;
};

// Draws from the standard library's minimal-standard generator, taken modulo 32768.
// Cheap to seed, so every START can seed it afresh.
class SeededDraws final : public DrawSource
{
public:
    explicit SeededDraws(std::uint32_t seed) : m_engine(seed) {}
    // Seeded with the current time in whole seconds: two STARTs within one second deal
    // the same board.
    static SeededDraws fromCurrentSecond();

    int draw() override { return static_cast<int>(m_engine() % 32768); }

private:
    std::minstd_rand m_engine;
};

// The holder's name of a record nobody has put a name to: the default record's, and a new
// record's whose naming was cancelled.
QString anonymousRecordName();

// The board model. Cells are numbered from 1 in row-major order: cell k stands in column
// (k - 1) mod Columns and row (k - 1) div Columns. Slot k of Numbers holds cell k's
// number; slot 0 is never a cell.
class Board
{
public:
    QString RecordFile;
    QString RecordTime;
    QString RecordName;
    int CellWidth = 0;
    int CellHeight = 0;
    int NextNumber = 0;
    int Columns = DefaultColumns;
    int Rows = DefaultRows;
    int CellCount = DefaultColumns * DefaultRows;
    std::array<int, MaxCells + 1> Numbers{};
    // The record as the record file held it when last read or written: another copy of
    // the program may store one in the meantime, and a tie with a record this copy has
    // not seen goes to that one, which was there first.
    QString SeenRecordName;
    QString SeenRecordTime;

    // The settings and record a new window starts with, before the record file is read.
    // The default cell size comes from the width of the screen the window opens on.
    void setDefaults(int screenWidth, const QString &recordFile);

    // True when cells a and b hold numbers that differ by exactly one.
    bool AreConsecutive(int a, int b) const;
    // True when an orthogonal neighbour of cell k holds a number next to k's.
    bool HasConsecutiveNeighbour(int k) const;

    // Deals 1..CellCount afresh so that no two consecutive numbers touch orthogonally.
    void ArrangeNumbers();
    void ArrangeNumbers(DrawSource &draws);

    // Deals as ArrangeNumbers, but keeps numbers two apart from touching too (in the
    // red-black table, the next of the same colour) where a bounded number of deals finds
    // such a board. Returns whether it found one; otherwise the deal is ArrangeNumbers'.
    bool arrangeKeepingRunsApart(DrawSource &draws);

    // Deals the numbers from firstRemaining up again among the cells that hold them,
    // so that again no two consecutive numbers touch: the cells of smaller numbers keep
    // theirs, and the number firstRemaining - 1 counts as a neighbour to avoid. Any deal
    // from ArrangeNumbers or from this keeps the rule over all numbers. With runsApart,
    // numbers two apart are kept from touching too where the cells left allow it. The
    // new deal differs from the old one whenever the cells left allow another (up to a
    // few cells, every layout is tried). Returns whether they were dealt afresh; when
    // the cells left allow no other deal, the numbers stay where they were.
    bool reshuffleFrom(int firstRemaining, DrawSource &draws, bool runsApart = false);

private:
    // One rule's reshuffle of the given cells; the numbers stay as they were when it fails.
    template <int Apart> bool reshuffleAmong(const std::vector<int> &cells, DrawSource &draws);
};

// The cell a step of dColumns, dRows leads to from cell (numbered from 1 in row-major
// order) on a board of columns that holds cellCount cells. A step past an edge comes
// back in at the opposite edge of the same row or column.
int neighbourCell(int cell, int columns, int cellCount, int dColumns, int dRows);

} // namespace zorkan
