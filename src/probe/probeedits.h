// SPDX-License-Identifier: MIT
// Changing the probes file by hand's request: renaming a person, deleting one probe, and
// the summary of chosen people's probes for a spreadsheet.
#pragma once

#include "probe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace zorkan {

// Files every probe of from, of every kind, under to instead, and returns how many. Only those
// lines change; every other byte of the file stays as it was. The file is replaced whole,
// atomically (QSaveFile), so a failure leaves it as it was. Throws Error when to is no
// name a probe may have, or the file cannot be read or replaced.
int renameProbePerson(const QString &path, const QString &from, const QString &to);

// Removes the line of the first probe in the file equal to probe, as renameProbePerson
// replaces the file. Throws Error when no such probe is there or the file cannot be
// read or replaced.
void deleteProbe(const QString &path, const Probe &probe);

// The summary CSV of the probes of people, in file order: a UTF-8 byte order mark and
// a header, then one line per probe: the name (quoted and escaped as in the probes
// file), the date and time in the probe's own local time, "Шульте" or "Горбов", T1..T5
// (Schulte) or T1..T3 (Gorbov) in seconds, the misses of the wrong number and of the
// wrong colour, ЭР, ВР and ПУ (Schulte) or the switching time and the step cost
// (Gorbov); a figure the kind lacks is empty.
QByteArray probesSummary(const std::vector<Probe> &probes, const QStringList &people);

// Writes bytes to path atomically (QSaveFile); throws Error when it cannot.
void writeProbesSummary(const QString &path, const QByteArray &bytes);

} // namespace zorkan
