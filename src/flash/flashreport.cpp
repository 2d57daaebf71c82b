// SPDX-License-Identifier: MIT
#include "flashreport.h"

#include "frametiming.h"
#include "game/numbertext.h"
#include "probe/probereport.h"

namespace zorkan {

namespace {

// Turns one probe into the finished lines of a result page: flashReport() picks the probe by
// index, has flashFigures() compute its numbers once and puts them into words, while timingText()
// words the timing line. Nothing is kept between calls. The timed flag steers the wording: an
// untimed probe is marked in the title and the timing line, and gets no usual level to compare
// with.
QString timingText(const FlashProbe &probe)
{
    // The integer fields are scaled to display units here: 16667 microseconds read as 16,7 ms, 987
    // permille as 98,7 %, and 5994 hundredths of a hertz round to 60 Hz.
    const QString check =
        QStringLiteral("проверка экрана: кадры каждые %1 мс, %2 % ровно, экран %3 Гц")
            .arg(millisecondsText(probe.medianMicroseconds / 1000.0),
                 decimalText(probe.regularPermille / 10.0, 'f', 1),
                 decimalText(probe.refreshCentihertz / 100.0, 'f', 0));
    if (!probe.timed)
        return QStringLiteral("%1: показы по часам программы, кадр %2 мс; %3")
            .arg(untimedMark(), millisecondsText(probe.frameMs()), check);
    return QStringLiteral("Показы в целых кадрах по %1 мс, каждый измерен; %2")
        .arg(millisecondsText(probe.frameMs()), check);
}

} // namespace

FlashReport flashReport(const std::vector<FlashProbe> &probes, size_t index)
{
    FlashReport report;
    if (index >= probes.size())
        return report;
    const FlashProbe &probe = probes[index];
    report.timed = probe.timed;
    report.title = flashTitle();
    if (!probe.timed)
        report.title += QStringLiteral(" — ") + untimedMark();
    // Both values go into one arg() call, which substitutes in a single pass, so a name that
    // contains %2 is kept as it is.
    report.subtitle = QStringLiteral("%1, %2").arg(
        probe.name, probeFinishedText(probe.finishedUtc, probe.utcOffsetSeconds));
    report.timing = timingText(probe);
    report.geometry = QStringLiteral("Расстояние до экрана %1 см, цель в %2° от центра")
                          .arg(decimalText(probe.distanceMm / 10.0, 'f', 0),
                               decimalText(probe.eccentricityTenths / 10.0, 'f', 1));

    const FlashFigures figures = flashFigures(probe);
    for (int s = 0; s < FlashSubtests; ++s) {
        const FlashSubtestFigures &subtest = figures.subtests[size_t(s)];
        FlashReportSubtest line;
        line.subtest = FlashSubtest(s);
        line.name = flashSubtestName(line.subtest);
        line.threshold = flashThresholdText(subtest.threshold, probe.frameMs());
        line.trials = subtest.trials;
        // Without a threshold the usual level and the comparison stay empty; the trials are passed
        // on either way.
        if (subtest.threshold) {
            const auto usual = probe.timed
                                   ? flashUsualLevel(earlierFlashThresholds(probes, index, s))
                                   : std::nullopt;
            if (usual)
                line.usual = QStringLiteral("обычно %1 мс").arg(millisecondsText(usual->median));
            line.comparison = flashComparisonText(probe.timed, subtest.threshold->ms, usual);
        }
        report.subtests.push_back(std::move(line));
    }

    int shown = 0;
    int found = 0;
    for (int d = 0; d < FlashDirections; ++d) {
        const int n = figures.shownByDirection[size_t(d)];
        const int right = figures.rightByDirection[size_t(d)];
        // -1 keeps a direction that was not shown apart from one shown and missed, which gives 0.
        // The cast avoids integer division, so 3 of 4 gives 0.75.
        report.directionShares[size_t(d)] = n > 0 ? double(right) / n : -1;
        shown += n;
        found += right;
    }
    report.directionsSummary =
        QStringLiteral("Цель на краю найдена: %1 из %2").arg(found).arg(shown);
    // Repeated showings are added to the counted ones, so 40 counted and 10 repeated read as 10 of
    // 50.
    const int all = figures.counted + figures.repeated;
    if (figures.manyRepeated)
        report.repeated =
            QStringLiteral("Повторено %1 показов из %2 — больше четверти: экран часто сбивался "
                           "с кадра, и пороги менее надёжны")
                .arg(figures.repeated)
                .arg(all);
    else
        report.repeated = QStringLiteral("Повторено показов (сбился кадр): %1 из %2")
                              .arg(figures.repeated)
                              .arg(all);
    report.disclaimer = QStringLiteral(
        "Показатели описывают, как прошла проба, и не являются диагнозом или медицинским "
        "заключением; норм нет: опубликованные получены на другой аппаратуре.");
    return report;
}

} // namespace zorkan
