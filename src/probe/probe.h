// SPDX-License-Identifier: MIT
// The two probes of attention: five Schulte tables, and the red-black Gorbov table in
// three series. What each table deals and asks for, and one table's run.
#pragma once

#include "game/board.h"
#include "game/exercise.h"

#include <QString>

#include <vector>

namespace zorkan {

enum class ProbeKind
{
    // Five 5 x 5 tables of 1..25, each timed on its own.
    Schulte,
    // One 7 x 7 board of black 1..25 and red 1..24, three series: black upward, red
    // downward, then both in turn.
    Gorbov
};

constexpr int SchulteTables = 5;
constexpr int SchulteSide = 5;
constexpr int GorbovSeries = 3;
constexpr int GorbovSide = 7;
constexpr int GorbovBlack = 25;
constexpr int GorbovRed = 24;
// The longest name kept with a probe.
constexpr int MaxProbeNameLength = 60;

// How many tables (Schulte) or series (Gorbov) a probe has.
int probeTableCount(ProbeKind kind);
// The columns and rows of the probe's board.
int probeSide(ProbeKind kind);
// How many items table (0-based) asks for: 25 in a Schulte table; 25, 24 and 49 in the
// Gorbov series.
int probeFindCount(ProbeKind kind, int table);

// Whether a name may be kept with a probe: not empty, at most MaxProbeNameLength
// characters, no control characters, no blanks at either end.
bool isProbeName(const QString &name);

// One table or series as dealt. Cells are numbered from 1 in row-major order.
struct ProbeSheet
{
    int side = 0;
    // Cell k's item in slot k - 1.
    std::vector<Item> cells;
    // The cell of the i-th item to find in slot i: as many as the table asks for.
    std::vector<int> orderCells;

    const Item &itemToFind(int i) const { return cells[size_t(orderCells[size_t(i)] - 1)]; }
};

// Deals table (0-based) of a probe afresh with the game's dealing: every cell holds an
// item, and no two items found one after the other touch. In the Gorbov series the
// items not asked for (red in series 1, black in series 2) follow those asked for in
// the dealing's order, so they too keep apart, but the rule that counts is over each
// series' own finding order.
ProbeSheet dealProbeSheet(ProbeKind kind, int table, DrawSource &draws);

// One table as played: its time in tenths, its misses and the moment each item was
// found, in milliseconds since the table was shown.
struct ProbeTable
{
    // Releases on a cell of the right colour but not the next item (in Schulte every
    // miss), and on a cell of the other colour (only in Gorbov).
    int misses = 0;
    int colourMisses = 0;
    std::vector<int> foundMs;

    // The table's time as its clock showed it when the last item was found.
    int tenths() const { return foundMs.empty() ? 0 : foundMs.back() / 100; }
    double seconds() const { return tenths() / 10.0; }

    bool operator==(const ProbeTable &) const = default;
};

// One finished probe.
struct Probe
{
    // Seconds since 1970-01-01T00:00:00Z, and the local offset from UTC at the finish.
    qint64 finishedUtc = 0;
    int utcOffsetSeconds = 0;
    QString name;
    ProbeKind kind = ProbeKind::Schulte;
    std::vector<ProbeTable> tables;
    // The class or group and who examined, where they were given; kept so that a protocol
    // saved later and the summary name them too.
    QString group;
    QString examiner;

    bool operator==(const Probe &) const = default;
};

// Whether the tables are a whole probe of its kind: each table's items all found, at
// moments that never fall.
bool isWholeProbe(const Probe &probe);

// What a release on a cell did.
enum class ProbeRelease
{
    Found,
    // The table's last item: the table is done.
    Finished,
    WrongNumber,
    WrongColour,
    // After the table was done.
    Ignored
};

// One table being played: the sheet, the item to find next, the misses and the found
// moments. The window shows the sheet and passes on each release with its moment.
class ProbeTableRun
{
public:
    explicit ProbeTableRun(ProbeSheet sheet) : m_sheet(std::move(sheet)) {}

    const ProbeSheet &sheet() const { return m_sheet; }
    bool finished() const { return m_next == int(m_sheet.orderCells.size()); }
    // The item to find next; only while not finished.
    const Item &next() const { return m_sheet.itemToFind(m_next); }
    // How many items are found.
    int foundCount() const { return m_next; }
    // Whether cell (from 1) holds an item already found.
    bool isFound(int cell) const;

    // A release on cell at milliseconds since the table was shown. A release on any
    // cell but the next item's is a miss, also on a found one; a cell of the next
    // item's colour is a wrong number, of the other colour a wrong colour.
    ProbeRelease release(int cell, int milliseconds);

    const ProbeTable &table() const { return m_table; }

private:
    ProbeSheet m_sheet;
    ProbeTable m_table;
    int m_next = 0;
};

} // namespace zorkan
