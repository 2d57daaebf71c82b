// SPDX-License-Identifier: MIT
#include "probeformat.h"

#include "history/historyformat.h"
#include "storage/decimalnumbers.h"

#include <array>
#include <set>

namespace zorkan {

namespace {

// A probe's fields; the group and the examiner after them only where either was given,
// so that lines written before them read as they are.
constexpr int ProbeFieldCount = 7;
constexpr int ProbeFieldCountWithDetails = 9;
constexpr char TableSeparator = '/';

// Numbers separated by single blanks, each read by read.
template <typename Read> std::optional<std::vector<int>> numberList(QByteArrayView text, Read read)
{
    std::vector<int> values;
    qsizetype start = 0;
    for (;;) {
        const qsizetype blank = text.indexOf(' ', start);
        const qsizetype end = blank < 0 ? text.size() : blank;
        const std::optional<int> value = read(text.sliced(start, end - start));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (blank < 0)
            return values;
        start = blank + 1;
    }
}

// Plain numbers up to max: the found moments are most of a file's bytes.
std::optional<std::vector<int>> plainNumbers(QByteArrayView text, int max)
{
    std::vector<int> values;
    values.reserve(size_t(GorbovBlack + GorbovRed));
    if (!forEachPlainNumber(text, max, [&](int value) {
            values.push_back(value);
            return true;
        }))
        return std::nullopt;
    return values;
}

// "41.2": seconds with exactly one decimal, in tenths.
std::optional<int> tenthsValue(QByteArrayView text)
{
    if (text.size() < 3 || text[text.size() - 2] != '.')
        return std::nullopt;
    const auto whole = digitsValue(text.first(text.size() - 2), MaxProbeMilliseconds / 1000);
    const auto tenth = digitsValue(text.last(1), 9);
    if (!whole || !tenth)
        return std::nullopt;
    return *whole * 10 + *tenth;
}

QByteArray joined(const std::vector<ProbeTable> &tables, QByteArray (*field)(const ProbeTable &))
{
    QByteArray text;
    for (const ProbeTable &table : tables) {
        if (!text.isEmpty())
            text += ' ';
        text += field(table);
    }
    return text;
}

// The fields of the record starting at bytes[start], and where the next one starts;
// no fields when the record is no CSV record. A field is a view into the bytes, or into
// unquoted when it was quoted: only a quoted field needs bytes of its own.
struct Record
{
    std::vector<QByteArrayView> fields;
    std::vector<QByteArray> unquoted;
    qsizetype next = -1;
};

// Reads one record by RFC 4180: fields split by commas, a field in double quotes may
// hold commas, line breaks and doubled quotes. Next is -1 when the bytes end before the
// record does.
void readRecord(QByteArrayView bytes, qsizetype start, Record &record)
{
    record.fields.clear();
    record.unquoted.clear();
    record.next = -1;
    qsizetype at = start;
    const qsizetype size = bytes.size();
    bool valid = true;
    for (;;) {
        QByteArrayView field;
        if (at < size && bytes[at] == '"') {
            QByteArray text;
            ++at;
            for (;;) {
                const qsizetype quote = bytes.indexOf('"', at);
                if (quote < 0)
                    return;
                text += bytes.sliced(at, quote - at);
                at = quote + 1;
                if (at < size && bytes[at] == '"') {
                    text += '"';
                    ++at;
                    continue;
                }
                break;
            }
            // The bytes stay where they are when the list grows: QByteArray moves them
            // by pointer.
            record.unquoted.push_back(std::move(text));
            field = record.unquoted.back();
        } else {
            qsizetype end = at;
            while (end < size && bytes[end] != ',' && bytes[end] != '\n')
                ++end;
            field = bytes.sliced(at, end - at);
            if (field.contains('"'))
                valid = false;
            at = end;
        }
        // A line end of CR LF, as a spreadsheet may write: after a quoted field or at the
        // end of a bare one.
        if (at + 1 < size && bytes[at] == '\r' && bytes[at + 1] == '\n')
            ++at;
        else if (at < size && bytes[at] == '\n' && field.endsWith('\r'))
            field.chop(1);
        if (at >= size)
            return;
        record.fields.push_back(field);
        if (bytes[at] == '\n') {
            record.next = at + 1;
            break;
        }
        if (bytes[at] != ',') {
            // Something after a closing quote: the record is damaged.
            valid = false;
            const qsizetype end = bytes.indexOf('\n', at);
            record.next = end < 0 ? -1 : end + 1;
            break;
        }
        ++at;
    }
    if (!valid)
        record.fields.clear();
}

std::optional<Probe> probeFromFields(const std::vector<QByteArrayView> &fields)
{
    if (fields.size() != size_t(ProbeFieldCount) &&
        fields.size() != size_t(ProbeFieldCountWithDetails))
        return std::nullopt;
    Probe probe;
    if (fields.size() == size_t(ProbeFieldCountWithDetails)) {
        const auto group = nameFieldValue(fields[7], true);
        const auto examiner = nameFieldValue(fields[8], true);
        if (!group || !examiner)
            return std::nullopt;
        probe.group = *group;
        probe.examiner = *examiner;
    }
    const auto finished = finishedTimeValue(fields[0]);
    if (!finished)
        return std::nullopt;
    probe.finishedUtc = finished->first;
    probe.utcOffsetSeconds = finished->second;

    const auto name = nameFieldValue(fields[1]);
    if (!name)
        return std::nullopt;
    probe.name = *name;

    if (fields[2] == probeKindName(ProbeKind::Schulte))
        probe.kind = ProbeKind::Schulte;
    else if (fields[2] == probeKindName(ProbeKind::Gorbov))
        probe.kind = ProbeKind::Gorbov;
    else
        return std::nullopt;

    const auto seconds = numberList(fields[3], tenthsValue);
    const auto wrongNumbers = plainNumbers(fields[4], MaxProbeMisses);
    const auto wrongColours = plainNumbers(fields[5], MaxProbeMisses);
    const size_t count = size_t(probeTableCount(probe.kind));
    if (!seconds || !wrongNumbers || !wrongColours || seconds->size() != count ||
        wrongNumbers->size() != count || wrongColours->size() != count ||
        size_t(fields[6].count(TableSeparator)) != count - 1)
        return std::nullopt;
    qsizetype tableStart = 0;
    for (size_t t = 0; t < count; ++t) {
        const qsizetype separator = fields[6].indexOf(TableSeparator, tableStart);
        const qsizetype tableEnd = separator < 0 ? fields[6].size() : separator;
        const auto found =
            plainNumbers(fields[6].sliced(tableStart, tableEnd - tableStart), MaxProbeMilliseconds);
        tableStart = tableEnd + 1;
        if (!found)
            return std::nullopt;
        ProbeTable table{(*wrongNumbers)[t], (*wrongColours)[t], *found};
        // The seconds are there for a spreadsheet; they must say what the moments say.
        if (table.foundMs.empty() || table.tenths() != (*seconds)[t])
            return std::nullopt;
        probe.tables.push_back(std::move(table));
    }
    if (!isWholeProbe(probe))
        return std::nullopt;
    return probe;
}

// Whether the line starting at bytes[start] may be a probe of the person (name as UTF-8)
// and kind: false only when its bare name field or its kind says it is not. A quoted
// name is left to the full reading.
bool mayBeProbeOf(QByteArrayView bytes, qsizetype start, QByteArrayView name, QByteArrayView kind)
{
    const qsizetype nameStart = bytes.indexOf(',', start) + 1;
    if (nameStart <= 0 || nameStart >= bytes.size() || bytes[nameStart] == '"')
        return true;
    const qsizetype nameEnd = bytes.indexOf(',', nameStart);
    if (nameEnd < 0)
        return true;
    QByteArrayView field = bytes.sliced(nameStart, nameEnd - nameStart);
    if (field.contains('\n'))
        return true;
    if (field.startsWith('\''))
        field = field.sliced(1);
    if (field != name)
        return false;
    const qsizetype kindEnd = bytes.indexOf(',', nameEnd + 1);
    return kindEnd < 0 || bytes.sliced(nameEnd + 1, kindEnd - nameEnd - 1) == kind;
}

struct PersonFilter
{
    QByteArray name;
    QByteArray kind;
};

// Calls take(fields, begin, end) for every record in the bytes, in file order, with the
// bytes it takes, but for a line that passOver(start, lineEnd) passes over unread; take
// returns whether the fields made a line of the file. A record cut short or with a quote
// never closed costs only the line it starts on, and so does a record over several lines
// that made none: its lines after the first may be lines of their own.
template <typename PassOver, typename Take>
void forEachRecord(QByteArrayView bytes, PassOver passOver, Take take)
{
    Record record;
    record.unquoted.reserve(ProbeFieldCountWithDetails + 1);
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', start);
        if (lineEnd >= 0 && passOver(start, lineEnd)) {
            start = lineEnd + 1;
            continue;
        }
        readRecord(bytes, start, record);
        if (record.next < 0) {
            // A quote never closed, or the bytes end inside the record: go on after this
            // line, so that a stray quote cannot take the lines after it with it.
            if (lineEnd < 0)
                break;
            start = lineEnd + 1;
            continue;
        }
        if (!take(record.fields, start, record.next) && record.next > lineEnd + 1 && lineEnd >= 0) {
            start = lineEnd + 1;
            continue;
        }
        start = record.next;
    }
}

// Calls found(probe, begin, end) for every whole probe in the bytes, in file order, with
// the bytes its record takes; with a person, only for that person's probes of the kind,
// other people's lines passed over on their name alone.
template <typename Found>
void forEachProbe(QByteArrayView bytes, Found found, const PersonFilter *person = nullptr)
{
    forEachRecord(
        bytes,
        [&](qsizetype start, qsizetype lineEnd) {
            // Every probe is one line (a name holds no line break).
            return person && !mayBeProbeOf(bytes.first(lineEnd), start, person->name, person->kind);
        },
        [&](const std::vector<QByteArrayView> &fields, qsizetype begin, qsizetype end) {
            std::optional<Probe> probe = probeFromFields(fields);
            if (!probe)
                return false;
            if (!person || (probe->name.toUtf8() == person->name &&
                            probeKindName(probe->kind) == person->kind))
                found(std::move(*probe), begin, end);
            return true;
        });
}

} // namespace

QByteArray probeKindName(ProbeKind kind)
{
    return kind == ProbeKind::Schulte ? QByteArrayLiteral("schulte") : QByteArrayLiteral("gorbov");
}

QByteArray nameField(const QString &name)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r'") + QChar(0);
    QByteArray text = name.toUtf8();
    if (!name.isEmpty() && formulaStarts.contains(name.front()))
        text.prepend('\'');
    if (text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r'))
        return '"' + text.replace('"', "\"\"") + '"';
    return text;
}

std::optional<QString> nameFieldValue(QByteArrayView field, bool mayBeEmpty)
{
    // The apostrophe that kept a spreadsheet from reading a formula is no part of it.
    const QByteArrayView text = field.sliced(field.startsWith('\'') ? 1 : 0);
    QString name = QString::fromUtf8(text);
    if (mayBeEmpty && name.isEmpty())
        return name;
    if (!isProbeName(name) || name.toUtf8() != text)
        return std::nullopt;
    return name;
}

QByteArray encodeProbeLine(const Probe &probe)
{
    QByteArray line = finishedTimeText(probe.finishedUtc, probe.utcOffsetSeconds);
    line += ',' + nameField(probe.name) + ',' + probeKindName(probe.kind) + ',';
    line += joined(probe.tables, [](const ProbeTable &table) {
        return QByteArray::number(table.tenths() / 10) + '.' +
               QByteArray::number(table.tenths() % 10);
    });
    line += ',' + joined(probe.tables,
                         [](const ProbeTable &table) { return QByteArray::number(table.misses); });
    line += ',' + joined(probe.tables, [](const ProbeTable &table) {
                return QByteArray::number(table.colourMisses);
            });
    line += ',';
    for (size_t t = 0; t < probe.tables.size(); ++t) {
        if (t > 0)
            line += TableSeparator;
        const std::vector<int> &found = probe.tables[t].foundMs;
        for (size_t i = 0; i < found.size(); ++i) {
            if (i > 0)
                line += ' ';
            line += QByteArray::number(found[i]);
        }
    }
    if (!probe.group.isEmpty() || !probe.examiner.isEmpty())
        line += ',' + nameField(probe.group) + ',' + nameField(probe.examiner);
    return line + '\n';
}

std::vector<Probe> decodeProbes(QByteArrayView bytes)
{
    std::vector<Probe> probes;
    // About 1.2 KB a Schulte line: one allocation for a file of any length.
    probes.reserve(size_t(bytes.size() / 1000));
    forEachProbe(bytes,
                 [&](Probe &&probe, qsizetype, qsizetype) { probes.push_back(std::move(probe)); });
    return probes;
}

std::vector<ProbeLine> decodeProbeLines(QByteArrayView bytes)
{
    std::vector<ProbeLine> lines;
    forEachProbe(bytes, [&](Probe &&probe, qsizetype begin, qsizetype end) {
        lines.push_back({std::move(probe), begin, end});
    });
    return lines;
}

std::vector<Probe> decodeProbesOf(QByteArrayView bytes, const QString &name, ProbeKind kind)
{
    const PersonFilter person{name.toUtf8(), probeKindName(kind)};
    std::vector<Probe> probes;
    forEachProbe(
        bytes, [&](Probe &&probe, qsizetype, qsizetype) { probes.push_back(std::move(probe)); },
        &person);
    return probes;
}

void gatherProbePeople(QByteArrayView bytes, std::set<QString> &people,
                       std::set<QByteArray> &seenNames)
{
    Record record;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', start);
        if (lineEnd < 0)
            break;
        // A line whose bare name field is a name already listed is passed over unread.
        const qsizetype nameStart = bytes.indexOf(',', start) + 1;
        const qsizetype nameEnd = nameStart > 0 && nameStart < lineEnd && bytes[nameStart] != '"'
                                      ? bytes.indexOf(',', nameStart)
                                      : -1;
        if (nameEnd > 0 && nameEnd < lineEnd &&
            seenNames.count(bytes.sliced(nameStart, nameEnd - nameStart).toByteArray())) {
            start = lineEnd + 1;
            continue;
        }
        // Otherwise as decodeProbes reads it, one line at a time: every probe is one line.
        readRecord(bytes.first(lineEnd + 1), start, record);
        if (record.next >= 0) {
            if (std::optional<Probe> probe = probeFromFields(record.fields)) {
                if (nameEnd > 0 && nameEnd < lineEnd)
                    seenNames.insert(bytes.sliced(nameStart, nameEnd - nameStart).toByteArray());
                people.insert(probe->name);
            }
        }
        start = lineEnd + 1;
    }
}

void forEachProbeRecord(QByteArrayView bytes, QByteArrayView kind,
                        const std::function<bool(const std::vector<QByteArrayView> &fields,
                                                 qsizetype begin, qsizetype end)> &take)
{
    forEachRecord(
        bytes, [](qsizetype, qsizetype) { return false; },
        [&](const std::vector<QByteArrayView> &fields, qsizetype begin, qsizetype end) {
            return fields.size() > 2 && fields[2] == kind && take(fields, begin, end);
        });
}

} // namespace zorkan
