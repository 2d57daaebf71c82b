// SPDX-License-Identifier: MIT
#include "historyformat.h"

#include "game/board.h"
#include "game/errors.h"
#include "game/finishedgame.h"
#include "game/numbertext.h"
#include "storage/decimalnumbers.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace zorkan {

namespace {

constexpr qint64 SecondsPerDay = 86400;
// QDate's Julian day of 1970-01-01.
constexpr qint64 UnixEpochJulianDay = 2440588;
// The columns of an older file's lines, and of today's.
constexpr int OldHistoryFieldCount = 7;
constexpr int HistoryFieldCount = 10;
constexpr char ClassicVariant[] = "classic";

std::optional<int> inRange(QByteArrayView text, int min, int max)
{
    const std::optional<int> value = digitsValue(text, max);
    if (!value || *value < min)
        return std::nullopt;
    return value;
}

// "12.3" or "12" in tenths; more decimals are rounded, as a hand edit may have them.
std::optional<int> tenths(QByteArrayView text)
{
    const qsizetype point = text.indexOf('.');
    const QByteArrayView whole = point < 0 ? text : text.first(point);
    const std::optional<int> seconds = digitsValue(whole, MaxHistoryTenths / 10);
    if (!seconds)
        return std::nullopt;
    qint64 value = qint64(*seconds) * 10;
    if (point >= 0) {
        const QByteArrayView fraction = text.sliced(point + 1);
        if (fraction.isEmpty() || fraction.size() > 9 || !fixedDigits(fraction, fraction.size()))
            return std::nullopt;
        value += fraction[0] - '0';
        if (fraction.size() > 1 && fraction[1] >= '5')
            ++value;
    }
    if (value > MaxHistoryTenths)
        return std::nullopt;
    return int(value);
}

// "2026-12-15T09:41:07+03:00", or "Z" for the offset.
std::optional<std::pair<qint64, int>> finishedTime(QByteArrayView text)
{
    constexpr qsizetype DateTimeLength = 19;
    if (text.size() < DateTimeLength + 1)
        return std::nullopt;
    const auto year = fixedDigits(text.sliced(0), 4);
    const auto month = fixedDigits(text.sliced(5), 2);
    const auto day = fixedDigits(text.sliced(8), 2);
    const auto hour = fixedDigits(text.sliced(11), 2);
    const auto minute = fixedDigits(text.sliced(14), 2);
    const auto second = fixedDigits(text.sliced(17), 2);
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' ||
        text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;

    const QByteArrayView zone = text.sliced(DateTimeLength);
    int offset = 0;
    if (zone != "Z") {
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':')
            return std::nullopt;
        const auto offsetHours = fixedDigits(zone.sliced(1), 2);
        const auto offsetMinutes = fixedDigits(zone.sliced(4), 2);
        if (!offsetHours || !offsetMinutes || *offsetMinutes > 59)
            return std::nullopt;
        offset = (*offsetHours * 3600 + *offsetMinutes * 60) * (zone[0] == '-' ? -1 : 1);
        if (std::abs(offset) > MaxUtcOffsetSeconds)
            return std::nullopt;
    }
    const qint64 local = (date.toJulianDay() - UnixEpochJulianDay) * SecondsPerDay + *hour * 3600 +
                         *minute * 60 + *second;
    return std::pair(local - offset, offset);
}

// A list of exactly count numbers, each up to max; store(i, value) takes the i-th.
template <typename Store> bool numberList(QByteArrayView text, int count, int max, Store store)
{
    int stored = 0;
    return forEachPlainNumber(text, max,
                              [&](int value) {
                                  if (stored == count)
                                      return false;
                                  store(stored++, value);
                                  return true;
                              }) &&
           stored == count;
}

// The split times of a line with them, or none when they do not fit its game.
std::vector<FoundNumber> splitTimes(QByteArrayView moments, QByteArrayView cells, int cellCount,
                                    int tenths)
{
    if (moments.isEmpty() && cells.isEmpty())
        return {};
    std::vector<FoundNumber> found(static_cast<size_t>(cellCount));
    const bool read =
        numberList(moments, cellCount, MaxFoundMilliseconds,
                   [&](int i, int value) { found[size_t(i)].milliseconds = value; }) &&
        numberList(cells, cellCount, cellCount,
                   [&](int i, int value) { found[size_t(i)].cell = value; });
    if (!read || !splitTimesFit(found, cellCount, tenths))
        return {};
    return found;
}

void appendNumberList(QByteArray &line, const std::vector<FoundNumber> &found,
                      int FoundNumber::*member)
{
    for (size_t i = 0; i < found.size(); ++i) {
        if (i > 0)
            line += ' ';
        line += QByteArray::number(found[i].*member);
    }
}

} // namespace

bool splitTimesFit(const std::vector<FoundNumber> &found, int cellCount, int tenths)
{
    if (found.empty() || found.size() != size_t(cellCount) || cellCount > MaxCells)
        return false;
    std::array<bool, MaxCells + 1> seen{};
    int previous = 0;
    for (const FoundNumber &number : found) {
        if (number.cell < 1 || number.cell > cellCount || seen[size_t(number.cell)] ||
            number.milliseconds < previous || number.milliseconds > MaxFoundMilliseconds)
            return false;
        seen[size_t(number.cell)] = true;
        previous = number.milliseconds;
    }
    return std::abs(qint64(found.back().milliseconds) - qint64(tenths) * 100) <=
           MaxSplitDriftMilliseconds;
}

QDateTime HistoryEntry::finished() const
{
    return QDateTime::fromSecsSinceEpoch(finishedUtc, Qt::OffsetFromUTC, utcOffsetSeconds);
}

std::optional<HistoryEntry> historyEntry(const FinishedGame &game, const QDateTime &finished)
{
    double seconds = 0;
    try {
        seconds = timeValue(game.timeText);
    } catch (const Error &) {
        return std::nullopt;
    }
    const double tenths = std::round(seconds * 10);
    if (!(tenths >= 0 && tenths <= MaxHistoryTenths))
        return std::nullopt;

    HistoryEntry entry;
    entry.finishedUtc = finished.toSecsSinceEpoch();
    entry.utcOffsetSeconds = finished.offsetFromUtc();
    entry.columns = game.columns;
    entry.rows = game.rows;
    entry.cellWidth = game.cellWidth;
    entry.cellHeight = game.cellHeight;
    entry.tenths = int(tenths);
    entry.misses = game.misses;
    entry.variant = game.exercise;
    if (splitTimesFit(game.found, game.columns * game.rows, entry.tenths))
        entry.found = game.found;
    return entry;
}

QByteArray finishedTimeText(qint64 finishedUtc, int utcOffsetSeconds)
{
    // The player's local time, then its offset; QDateTime's format strings and
    // QByteArray::number write ASCII whatever the locale, so the bytes never vary.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(finishedUtc + utcOffsetSeconds, Qt::UTC);
    const int offsetMinutes = std::abs(utcOffsetSeconds) / 60;
    const auto twoDigits = [](int value) {
        return QByteArray::number(value).rightJustified(2, '0');
    };
    QByteArray text = local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1();
    text += utcOffsetSeconds < 0 ? '-' : '+';
    text += twoDigits(offsetMinutes / 60) + ':' + twoDigits(offsetMinutes % 60);
    return text;
}

std::optional<std::pair<qint64, int>> finishedTimeValue(QByteArrayView text)
{
    return finishedTime(text);
}

LocalMoment localMoment(qint64 finishedUtc, int utcOffsetSeconds)
{
    const qint64 local = finishedUtc + utcOffsetSeconds;
    // Rounded down, also before 1970.
    const qint64 days = local / SecondsPerDay - (local % SecondsPerDay < 0 ? 1 : 0);
    return {QDate::fromJulianDay(days + UnixEpochJulianDay), int(local - days * SecondsPerDay)};
}

QByteArray encodeHistoryLine(const HistoryEntry &entry)
{
    QByteArray line = finishedTimeText(entry.finishedUtc, entry.utcOffsetSeconds);
    for (const int field : {entry.columns, entry.rows, entry.cellWidth, entry.cellHeight})
        line += ',' + QByteArray::number(field);
    line += ',' + QByteArray::number(entry.tenths / 10) + '.' +
            QByteArray::number(entry.tenths % 10) + ',' + QByteArray::number(entry.misses) + ',' +
            entry.variant.variantName() + ',';
    if (splitTimesFit(entry.found, entry.columns * entry.rows, entry.tenths)) {
        appendNumberList(line, entry.found, &FoundNumber::milliseconds);
        line += ',';
        appendNumberList(line, entry.found, &FoundNumber::cell);
    } else {
        line += ',';
    }
    return line + '\n';
}

namespace {

// A game's line read but for its split times, which stay text: both fields are empty in
// a line without them.
struct GameLine
{
    HistoryEntry entry;
    QByteArrayView moments;
    QByteArrayView cells;
};

// A field as a spreadsheet may write it back: blanks around it, and the whole in double
// quotes (RFC 4180). No game's field holds a comma, a quote or a line break, so a field
// that needs the quotes for one is no game's and fails its own check.
inline QByteArrayView bareField(QByteArrayView field)
{
    // The program's own fields, nearly every one read, start and end in neither.
    if (field.isEmpty() || (field.front() > ' ' && field.front() != '"' && field.back() > ' '))
        return field;
    const auto blank = [](char c) {
        return c == ' ' || c == '\t';
    };
    while (!field.isEmpty() && blank(field.front()))
        field = field.sliced(1);
    while (!field.isEmpty() && blank(field.back()))
        field.chop(1);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = field.sliced(1, field.size() - 2);
    return field;
}

std::optional<GameLine> gameLine(QByteArrayView line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    // memchr from comma to comma: this runs for every line of a long history, and the
    // split times make most of a line's bytes.
    std::array<QByteArrayView, HistoryFieldCount> fields;
    int count = 0;
    qsizetype start = 0;
    for (;;) {
        // An empty rest may have no data at all, which memchr must not be given.
        const auto *comma = start == line.size()
                                ? nullptr
                                : static_cast<const char *>(std::memchr(
                                      line.data() + start, ',', size_t(line.size() - start)));
        const qsizetype end = comma ? comma - line.data() : line.size();
        if (count == HistoryFieldCount)
            return std::nullopt;
        fields[count++] = bareField(line.sliced(start, end - start));
        if (!comma)
            break;
        start = end + 1;
    }
    if (count != HistoryFieldCount && count != OldHistoryFieldCount)
        return std::nullopt;
    // Nearly every line is a classic game's: the other names are looked up only for
    // the rest.
    std::optional<Exercise> variant = Exercise{};
    if (count == HistoryFieldCount && fields[7] != ClassicVariant)
        variant = Exercise::fromVariantName(fields[7]);
    if (!variant)
        return std::nullopt;

    const auto finished = finishedTime(fields[0]);
    const auto columns = inRange(fields[1], MinColumns, MaxColumns);
    const auto rows = inRange(fields[2], MinRows, MaxRows);
    const auto cellWidth = inRange(fields[3], MinCellSize, MaxCellSize);
    const auto cellHeight = inRange(fields[4], MinCellSize, MaxCellSize);
    const auto time = tenths(fields[5]);
    const auto misses = digitsValue(fields[6], MaxHistoryMisses);
    if (!finished || !columns || !rows || !cellWidth || !cellHeight || !time || !misses)
        return std::nullopt;
    GameLine game{{finished->first, finished->second, *columns, *rows, *cellWidth, *cellHeight,
                   *time, *misses, *variant},
                  {},
                  {}};
    if (count == HistoryFieldCount) {
        game.moments = fields[8];
        game.cells = fields[9];
        // The program writes both lists or neither, and only the last one, the cells, can
        // be cut short: a line without all of them is no game. Whether the lists fit the
        // game is told when they are read.
        if (game.moments.isEmpty() != game.cells.isEmpty() ||
            (!game.cells.isEmpty() &&
             (game.cells.count(' ') + 1 < qsizetype(*columns) * *rows || game.cells.endsWith(' '))))
            return std::nullopt;
    }
    return game;
}

void readSplitTimes(HistoryEntry &entry, QByteArrayView moments, QByteArrayView cells)
{
    entry.found = splitTimes(moments, cells, entry.columns * entry.rows, entry.tenths);
}

} // namespace

std::optional<HistoryEntry> decodeHistoryLine(QByteArrayView line)
{
    std::optional<GameLine> game = gameLine(line);
    if (!game)
        return std::nullopt;
    readSplitTimes(game->entry, game->moments, game->cells);
    return std::move(game->entry);
}

std::vector<HistoryEntry> decodeHistory(QByteArrayView bytes, int splitTimesPerSize)
{
    std::vector<HistoryEntry> entries;
    // About 45 bytes a line without split times: one allocation for a file of any length.
    entries.reserve(size_t(bytes.size() / 40));
    // The split times not read yet, when only the latest are kept.
    struct Unread
    {
        size_t game;
        QByteArrayView moments;
        QByteArrayView cells;
    };
    std::vector<Unread> unread;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            break;
        if (std::optional<GameLine> game = gameLine(bytes.sliced(start, end - start))) {
            if (splitTimesPerSize < 0)
                readSplitTimes(game->entry, game->moments, game->cells);
            else if (!game->moments.isEmpty() || !game->cells.isEmpty())
                unread.push_back({entries.size(), game->moments, game->cells});
            entries.push_back(std::move(game->entry));
        }
        start = end + 1;
    }

    // From the last game back, until each size and exercise has its share of split times
    // that fit: the window's choice shows one of them at a time.
    constexpr int Switches = 8;
    constexpr int Variants = (int(ExerciseKind::Letters) + 1) * Switches;
    std::vector<int> kept(size_t((MaxColumns + 1) * (MaxRows + 1) * Variants));
    for (auto game = unread.rbegin(); game != unread.rend(); ++game) {
        HistoryEntry &entry = entries[game->game];
        const Exercise &variant = entry.variant;
        const int variantIndex = int(variant.kind) * Switches + int(variant.dot) +
                                 2 * int(variant.hide) + 4 * int(variant.shuffle);
        int &count =
            kept[size_t((entry.columns * (MaxRows + 1) + entry.rows) * Variants + variantIndex)];
        if (count >= splitTimesPerSize)
            continue;
        readSplitTimes(entry, game->moments, game->cells);
        count += entry.hasSplitTimes();
    }
    return entries;
}

} // namespace zorkan
