// SPDX-License-Identifier: MIT
// The bytes of the probes file: one CSV line per finished probe.
#pragma once

#include "probe.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace zorkan {

// The file's first line.
constexpr char ProbesHeader[] =
    "finished,name,kind,seconds,misses,colour_misses,found_ms,group,examiner";

// Limits of a line the reader accepts: beyond them a line is a hand edit or garbage.
constexpr int MaxProbeMilliseconds = 999'999'999;
constexpr int MaxProbeMisses = 999'999'999;

// "schulte" or "gorbov".
QByteArray probeKindName(ProbeKind kind);

// The name as one CSV field that a spreadsheet reads as text. A name that begins with
// "=", "+", "-", "@", a tab, a carriage return or NUL (which a spreadsheet takes for a
// formula), or with an apostrophe (so that the escape reads back unambiguously), gets an
// apostrophe in front, as OWASP's ASVS (1.2.10) asks; then a field holding a comma, a
// double quote or a line break is quoted by RFC 4180's rules.
QByteArray nameField(const QString &name);

// The name a field of nameField holds, without the apostrophe in front; none when it is
// no name a probe may have, or its bytes are no UTF-8 (they would come back as others).
// Where mayBeEmpty (a group or an examiner, left out), an empty name is one too.
std::optional<QString> nameFieldValue(QByteArrayView field, bool mayBeEmpty = false);

// A whole probe's line, ending in LF, in the same bytes whatever the locale:
// 2026-12-15T09:41:07+03:00,Анна,schulte,41.2 38.0 39.5 44.1 40.3,1 0 2 0 0,0 0 0 0 0,
// 1200 2900 ... 41230/.../...
// The seconds, misses and colour misses hold one number per table separated by blanks;
// the found moments are each table's milliseconds separated by blanks, the tables by "/".
QByteArray encodeProbeLine(const Probe &probe);

// Every whole probe in the file's bytes, in file order. A line that is no probe's (the
// header, a hand edit, garbage, a table's seconds that disagree with its last found
// moment, a name that a probe could not have) is skipped, and so is a last line without
// its line end: a write cut short. A quoted name may span lines; a quote never closed
// costs only the line it starts on.
std::vector<Probe> decodeProbes(QByteArrayView bytes);

// A probe read from the file's bytes, and the bytes its line takes, its line end with it.
struct ProbeLine
{
    Probe probe;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Every whole probe in the bytes with where its line lies, read as decodeProbes reads.
std::vector<ProbeLine> decodeProbeLines(QByteArrayView bytes);

// The probes of one person and kind that decodeProbes reads, in file order; the other
// lines are passed over on their name and kind, without reading the rest.
std::vector<Probe> decodeProbesOf(QByteArrayView bytes, const QString &name, ProbeKind kind);

// Adds to people the name of every probe decodeProbes would read in whole lines of a
// file (the bytes end in a line end), reading in full only a line whose name field is
// not in seenNames yet, and adding it there once it is a probe's: a long file is read
// by its names.
void gatherProbePeople(QByteArrayView bytes, std::set<QString> &people,
                       std::set<QByteArray> &seenNames);

// The records of the probes file whose third field is kind, each as its fields, in file
// order, with the skipping rules of decodeProbes (a record cut short or with a quote
// never closed costs only its first line). take returns whether the fields made a line
// of that kind; a record over several lines that made none leaves its lines after the
// first to be read as records of their own. For lines that other kinds of probe keep in
// the same file, in a layout of their own. begin and end are the bytes the record takes,
// its line end with it.
void forEachProbeRecord(QByteArrayView bytes, QByteArrayView kind,
                        const std::function<bool(const std::vector<QByteArrayView> &fields,
                                                 qsizetype begin, qsizetype end)> &take);

} // namespace zorkan
