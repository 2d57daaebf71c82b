// SPDX-License-Identifier: MIT
#include "flashformat.h"

#include "history/historyformat.h"
#include "probe/probeformat.h"

#include <QtMath>

#include <array>

namespace zorkan {

namespace {

// Turns a flash probe into one comma-separated line and back. Figures are held as integers of a
// fixed small unit and written as decimals by placing a point among the digits, so they come back
// as the same integers. Reading goes from the record to its fields, then to the trials, and gives
// up at the first part that does not parse. Last, the trials are replayed and must yield the
// thresholds text in the line; writer and reader share thresholdsText for that, so a change to it
// makes older lines unreadable.
constexpr int FieldCount = 8;
constexpr char SubtestSeparator = '/';

// value / 10^decimals with exactly that many decimals.
QByteArray fixedText(qint64 value, int decimals)
{
    QByteArray text = QByteArray::number(value);
    if (decimals == 0)
        return text;
    // Zeros are added until a digit is left before the point: 5 with one decimal becomes "05",
    // then "0.5".
    while (text.size() <= decimals)
        text.prepend('0');
    text.insert(text.size() - decimals, '.');
    return text;
}

// "16.667" with exactly decimals decimals (none: plain digits), as an integer of the
// last decimal's unit, up to max; 1 to 9 digits in all.
std::optional<int> fixedValue(QByteArrayView text, int decimals, int max)
{
    // The point must stand exactly decimals places before the end with something in front of it:
    // "16.667" with 3 decimals has 6 characters and its point at index 2. A missing point or a
    // different number of decimals is refused.
    if (decimals > 0) {
        if (text.size() < decimals + 2 || text[text.size() - decimals - 1] != '.')
            return std::nullopt;
    }
    int value = 0;
    int digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (decimals > 0 && i == text.size() - decimals - 1)
            continue;
        const char c = text[i];
        // Nine digits reach at most 999,999,999, so value cannot overflow an int before it is
        // compared with max. Signs, blanks and a second point fail here too.
        if (c < '0' || c > '9' || ++digits > 9)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Empty text gets this far when decimals is 0, and is refused for having no digits.
    if (digits == 0 || value > max)
        return std::nullopt;
    return value;
}

// Empty parts are kept, and empty text gives one empty part, so callers can check exact counts and
// a doubled or trailing separator does not go unnoticed. The parts are views into text and must
// not outlive its bytes.
std::vector<QByteArrayView> split(QByteArrayView text, char separator)
{
    std::vector<QByteArrayView> parts;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, start);
        parts.push_back(text.sliced(start, (at < 0 ? text.size() : at) - start));
        if (at < 0)
            return parts;
        start = at + 1;
    }
}

QByteArray
thresholdsText(const std::array<std::optional<FlashThreshold>, FlashSubtests> &thresholds)
{
    QByteArray text;
    for (size_t s = 0; s < thresholds.size(); ++s) {
        if (s > 0)
            text += ' ';
        // The threshold is rounded to a tenth of a millisecond: 48.26 becomes 483 and is written
        // "48.3".
        text += thresholds[s] ? fixedText(qRound64(thresholds[s]->ms * 10), 1) : QByteArray("-");
    }
    return text;
}

// With 27 frames, 4501 tenths, direction 3 and both answers right this gives "27:450.1:3:11".
// Without a target both the direction and its answer are "-", which trialValue insists on.
QByteArray trialText(const FlashTrialRecord &trial)
{
    QByteArray text = QByteArray::number(trial.frames) + ':' + fixedText(trial.msTenths, 1) + ':';
    text += trial.direction < 0 ? QByteArray("-") : QByteArray::number(trial.direction);
    text += ':';
    text += trial.centreRight ? '1' : '0';
    text += trial.direction < 0 ? '-' : (trial.directionRight ? '1' : '0');
    if (trial.repeated)
        text += 'r';
    return text;
}

std::optional<FlashTrialRecord> trialValue(QByteArrayView text)
{
    // Four parts split by colons, found in place: a file holds hundreds of trials a probe.
    std::array<QByteArrayView, 4> parts;
    qsizetype start = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const qsizetype colon = i + 1 < parts.size() ? text.indexOf(':', start) : text.size();
        if (colon < 0)
            return std::nullopt;
        parts[i] = text.sliced(start, colon - start);
        start = colon + 1;
    }
    // The fourth part takes all the rest of the text, so a surplus colon ends up in it.
    if (parts[3].contains(':'))
        return std::nullopt;
    FlashTrialRecord trial;
    // Both limits are in the units kept: up to 100,000 frames, and 100,000 tenths, that is 10,000
    // ms.
    const auto frames = fixedValue(parts[0], 0, 100'000);
    const auto ms = fixedValue(parts[1], 1, 100'000);
    if (!frames || !ms || *frames < 1)
        return std::nullopt;
    trial.frames = *frames;
    trial.msTenths = *ms;
    if (parts[2] == "-") {
        trial.direction = -1;
    } else {
        // The length is checked as well because fixedValue reads "03" as 3, and a direction has
        // just one spelling.
        const auto direction = fixedValue(parts[2], 0, FlashDirections - 1);
        if (!direction || parts[2].size() != 1)
            return std::nullopt;
        trial.direction = *direction;
    }
    QByteArrayView answers = parts[3];
    // The mark is taken off first, so that exactly two answer characters must remain.
    if (answers.endsWith('r')) {
        trial.repeated = true;
        answers.chop(1);
    }
    if (answers.size() != 2 || (answers[0] != '0' && answers[0] != '1'))
        return std::nullopt;
    trial.centreRight = answers[0] == '1';
    const char direction = answers[1];
    // The conditional binds loosest: without a target only "-" passes, with one only "0" or "1".
    if (trial.direction < 0 ? direction != '-' : direction != '0' && direction != '1')
        return std::nullopt;
    trial.directionRight = direction == '1';
    return trial;
}

// Fields by index: 0 finish time, 1 name, 2 kind, 3 timing, 4 thresholds, 5 screen, 6 geometry, 7
// trials. The order must match encodeFlashLine. The kind is not looked at here; decodeFlashLines
// hands it to forEachProbeRecord.
std::optional<FlashProbe> flashProbeFromFields(const std::vector<QByteArrayView> &fields)
{
    if (fields.size() != size_t(FieldCount))
        return std::nullopt;
    FlashProbe probe;
    const auto finished = finishedTimeValue(fields[0]);
    if (!finished)
        return std::nullopt;
    probe.finishedUtc = finished->first;
    probe.utcOffsetSeconds = finished->second;
    const auto name = nameFieldValue(fields[1]);
    if (!name)
        return std::nullopt;
    probe.name = *name;
    if (fields[3] == "timed")
        probe.timed = true;
    else if (fields[3] == "untimed")
        probe.timed = false;
    else
        return std::nullopt;

    const std::vector<QByteArrayView> screen = split(fields[5], ' ');
    const std::vector<QByteArrayView> geometry = split(fields[6], ' ');
    if (screen.size() != 4 || geometry.size() != 2)
        return std::nullopt;
    // Each limit counts units of the last decimal: 100'000 with 3 decimals is 100.000 ms, 1000
    // with one is 100.0 %, 5000 is 500.0 cm. They equal the upper limits in wholeProbeThresholds,
    // which adds the lower ones, so change both together.
    const auto frame = fixedValue(screen[0], 3, 100'000);
    const auto median = fixedValue(screen[1], 3, 10'000'000);
    const auto regular = fixedValue(screen[2], 1, 1000);
    const auto refresh = fixedValue(screen[3], 2, 100'000);
    const auto distance = fixedValue(geometry[0], 1, 5000);
    const auto eccentricity = fixedValue(geometry[1], 1, 900);
    if (!frame || !median || !regular || !refresh || !distance || !eccentricity)
        return std::nullopt;
    probe.frameMicroseconds = *frame;
    probe.medianMicroseconds = *median;
    probe.regularPermille = *regular;
    probe.refreshCentihertz = *refresh;
    probe.distanceMm = *distance;
    probe.eccentricityTenths = *eccentricity;

    const std::vector<QByteArrayView> subtests = split(fields[7], SubtestSeparator);
    if (subtests.size() != size_t(FlashSubtests))
        return std::nullopt;
    for (size_t s = 0; s < subtests.size(); ++s) {
        if (subtests[s].isEmpty())
            return std::nullopt;
        for (const QByteArrayView text : split(subtests[s], ' ')) {
            const auto trial = trialValue(text);
            // More trials than any staircase takes are no probe's.
            if (!trial || probe.subtests[s].size() > size_t(FlashMaxTrials) * 20)
                return std::nullopt;
            probe.subtests[s].push_back(*trial);
        }
    }
    // The thresholds are there for a spreadsheet; they must say what the trials say.
    const auto thresholds = wholeProbeThresholds(probe);
    // Both sides are text rounded the same way, so no tolerance is needed, and "48.30" in place of
    // "48.3" is refused.
    if (!thresholds || thresholdsText(*thresholds) != fields[4])
        return std::nullopt;
    return probe;
}

} // namespace

QByteArray encodeFlashLine(const FlashProbe &probe)
{
    QByteArray line = finishedTimeText(probe.finishedUtc, probe.utcOffsetSeconds);
    line += ',' + nameField(probe.name) + ',' + FlashKindName + ',';
    line += probe.timed ? "timed" : "untimed";
    // A probe that is no whole one has no thresholds to speak of.
    const auto thresholds = wholeProbeThresholds(probe);
    line += ',' + (thresholds ? thresholdsText(*thresholds) : QByteArray("- - -")) + ',';
    line += fixedText(probe.frameMicroseconds, 3) + ' ' + fixedText(probe.medianMicroseconds, 3) +
            ' ' + fixedText(probe.regularPermille, 1) + ' ' +
            fixedText(probe.refreshCentihertz, 2) + ',';
    line += fixedText(probe.distanceMm, 1) + ' ' + fixedText(probe.eccentricityTenths, 1) + ',';
    // Separators go only between items, since split would turn a leading or trailing one into an
    // empty part and the reader would refuse the line.
    for (int s = 0; s < FlashSubtests; ++s) {
        if (s > 0)
            line += SubtestSeparator;
        const std::vector<FlashTrialRecord> &trials = probe.subtests[size_t(s)];
        for (size_t i = 0; i < trials.size(); ++i) {
            if (i > 0)
                line += ' ';
            line += trialText(trials[i]);
        }
    }
    return line + '\n';
}

// Goes through decodeFlashLines, so both accept the same lines, and drops the positions.
std::vector<FlashProbe> decodeFlashProbes(QByteArrayView bytes)
{
    std::vector<FlashProbe> probes;
    for (FlashLine &line : decodeFlashLines(bytes))
        probes.push_back(std::move(line.probe));
    return probes;
}

std::vector<FlashLine> decodeFlashLines(QByteArrayView bytes)
{
    std::vector<FlashLine> lines;
    forEachProbeRecord(
        bytes, FlashKindName,
        [&lines](const std::vector<QByteArrayView> &fields, qsizetype begin, qsizetype end) {
            std::optional<FlashProbe> probe = flashProbeFromFields(fields);
            if (probe)
                lines.push_back({std::move(*probe), begin, end});
            // Moving the probe out leaves the optional engaged, so this still says whether the
            // fields made a probe.
            return probe.has_value();
        });
    return lines;
}

} // namespace zorkan
