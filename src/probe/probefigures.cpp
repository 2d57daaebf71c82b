// SPDX-License-Identifier: MIT
#include "probefigures.h"

#include "game/numbertext.h"
#include "history/median.h"
#include "history/statisticstext.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zorkan {

namespace {

// The milliseconds between a table's first and last finds, and how many finds they span.
std::pair<double, int> findsAfterTheFirst(const ProbeTable &table)
{
    // A single find has no interval to measure, and front() and back() need at least one element.
    if (table.foundMs.size() < 2)
        return {0, 0};
    // Counts intervals, not finds: a series of 25 finds spans 24.
    return {double(table.foundMs.back() - table.foundMs.front()), int(table.foundMs.size()) - 1};
}

// Reads three tables by index, so it may be called only for a whole Gorbov probe; probeFigures
// sees to that.
double stepCost(const Probe &probe)
{
    const auto [span1, finds1] = findsAfterTheFirst(probe.tables[0]);
    const auto [span2, finds2] = findsAfterTheFirst(probe.tables[1]);
    const auto [span3, finds3] = findsAfterTheFirst(probe.tables[2]);
    // Keeps both divisions below from dividing by zero.
    if (finds1 + finds2 == 0 || finds3 == 0)
        return 0;
    // Series 1 and 2 are pooled, so each find weighs the same instead of each series. With 48 s
    // over 24 finds, 46 s over 23 and 120 s over 48, the result is 2.5 - 94 / 47 = 0.5 s. The
    // spans are in milliseconds, hence the 1000.
    return (span3 / finds3 - (span1 + span2) / (finds1 + finds2)) / 1000;
}

// The value with precision decimals, without the sign of a value that shows as zero.
QString unsignedZeroText(double value, int precision)
{
    const double unit = std::pow(10.0, precision);
    // Rounds as the text will: -0.04 with one decimal rounds to zero and is passed on as plain
    // 0.0, while -0.06 keeps its sign.
    return decimalText(std::round(value * unit) == 0 ? 0.0 : value, 'f', precision);
}

} // namespace

std::vector<ProbeFigure> probeFigures(const Probe &probe)
{
    // The gate for all the indexing below: a probe that is not whole yields an empty list, and
    // probeFigure then reports 0.
    if (!isWholeProbe(probe))
        return {};
    std::vector<double> seconds;
    for (const ProbeTable &table : probe.tables)
        seconds.push_back(table.seconds());
    if (probe.kind == ProbeKind::Schulte) {
        double sum = 0;
        for (const double t : seconds)
            sum += t;
        // Times of 40, 38, 36, 42 and 44 s sum to 200 and give 40 s; warming-up is then 40 / 40 =
        // 1.0 and stability, from the fourth table, 42 / 40 = 1.05.
        const double efficiency = sum / SchulteTables;
        // A probe of five instant tables has no ratio to speak of.
        const double warmingUp = efficiency > 0 ? seconds[0] / efficiency : 0;
        const double stability = efficiency > 0 ? seconds[3] / efficiency : 0;
        return {{ProbeFigureId::Efficiency, efficiency},
                {ProbeFigureId::WarmingUp, warmingUp},
                {ProbeFigureId::Stability, stability}};
    }
    // Switching may be negative, when the third series took less time than the first two together.
    // Times of 30, 32 and 70 s give 8 s.
    return {{ProbeFigureId::Series1, seconds[0]},
            {ProbeFigureId::Series2, seconds[1]},
            {ProbeFigureId::Series3, seconds[2]},
            {ProbeFigureId::Switching, seconds[2] - (seconds[0] + seconds[1])},
            {ProbeFigureId::StepCost, stepCost(probe)}};
}

double probeFigure(const Probe &probe, ProbeFigureId id)
{
    // Works out all the probe's figures anew on each call and picks one. The 0 for a figure not
    // found looks the same as a figure that is truly 0, so the id has to suit the probe's kind.
    for (const ProbeFigure &figure : probeFigures(probe)) {
        if (figure.id == id)
            return figure.value;
    }
    return 0;
}

ProbeFigureScale figureScale(ProbeFigureId id)
{
    switch (id) {
    case ProbeFigureId::WarmingUp:
    case ProbeFigureId::Stability:
        return ProbeFigureScale::Ratio;
    case ProbeFigureId::Switching:
        return ProbeFigureScale::Difference;
    case ProbeFigureId::StepCost:
        return ProbeFigureScale::FineDifference;
    // Efficiency and the three series' times land here, and so would a new id without a case of
    // its own.
    default:
        return ProbeFigureScale::Time;
    }
}

QString figureName(ProbeFigureId id)
{
    switch (id) {
    case ProbeFigureId::Efficiency:
        return QStringLiteral("ЭР");
    case ProbeFigureId::WarmingUp:
        return QStringLiteral("ВР");
    case ProbeFigureId::Stability:
        return QStringLiteral("ПУ");
    case ProbeFigureId::Series1:
        return QStringLiteral("T1");
    case ProbeFigureId::Series2:
        return QStringLiteral("T2");
    case ProbeFigureId::Series3:
        return QStringLiteral("T3");
    case ProbeFigureId::Switching:
        return QStringLiteral("Время переключения");
    case ProbeFigureId::StepCost:
        return QStringLiteral("Цена шага");
    }
    // Every id returns above; this serves only a value outside the enum.
    return {};
}

QString figureValueText(ProbeFigureId id, double value)
{
    switch (figureScale(id)) {
    case ProbeFigureScale::Ratio:
        return unsignedZeroText(value, 2);
    case ProbeFigureScale::FineDifference:
        return unsignedZeroText(value, 2) + QStringLiteral(" сек.");
    // Times and switching times share this form, with one decimal.
    default:
        return unsignedZeroText(value, 1) + QStringLiteral(" сек.");
    }
}

QString figureReading(ProbeFigureId id, double value)
{
    // As shown, in hundredths: a ВР shown as 1,00 reads as 1,0.
    const bool aboveOne = qRound(value * 100) > 100;
    // The value matters only for warming-up and stability. 1.004 rounds to 100 hundredths and
    // reads as not above one, 1.006 rounds to 101 and reads as above.
    switch (id) {
    case ProbeFigureId::Efficiency:
        return QStringLiteral("эффективность работы: среднее время таблицы, чем меньше, тем лучше");
    case ProbeFigureId::WarmingUp:
        return aboveOne ? QStringLiteral("врабатываемость: больше 1,0 — нужно время, чтобы "
                                         "включиться в работу")
                        : QStringLiteral("врабатываемость: не больше 1,0 — быстро включается "
                                         "в работу");
    case ProbeFigureId::Stability:
        return aboveOne ? QStringLiteral("психическая устойчивость: больше 1,0 — внимание "
                                         "держится хуже; чем больше число, тем хуже")
                        : QStringLiteral("психическая устойчивость: не больше 1,0 — внимание "
                                         "устойчиво");
    case ProbeFigureId::Series1:
        return QStringLiteral("чёрные по возрастанию");
    case ProbeFigureId::Series2:
        return QStringLiteral("красные по убыванию");
    case ProbeFigureId::Series3:
        return QStringLiteral("чёрные и красные по очереди");
    case ProbeFigureId::Switching:
        return QStringLiteral("T3 − (T1 + T2): насколько чередование дольше двух серий вместе");
    case ProbeFigureId::StepCost:
        return QStringLiteral("насколько каждый поиск при чередовании дольше, чем в первых "
                              "двух сериях; показатель этой программы, не из методики");
    }
    return {};
}

double bandFloor(ProbeFigureScale scale, double median)
{
    switch (scale) {
    case ProbeFigureScale::Time:
        // The one floor that grows with the level: a median of 40 s gives 2 s. The others are
        // fixed amounts in the figure's own unit.
        return TimeBandFloor * std::abs(median);
    case ProbeFigureScale::Ratio:
        return RatioBandFloor;
    case ProbeFigureScale::Difference:
        return DifferenceBandFloor;
    case ProbeFigureScale::FineDifference:
        return FineDifferenceBandFloor;
    }
    return 0;
}

bool isNotable(double today, const UsualLevel &usual)
{
    // A value exactly on the edge of the band still counts as usual.
    return usual.probes >= MinNotableProbes && (today < usual.low || today > usual.high);
}

std::optional<UsualLevel> usualLevel(const std::vector<double> &values, ProbeFigureScale scale)
{
    if (int(values.size()) < MinUsualProbes)
        return std::nullopt;
    // Takes the tail of the list, so the values must come oldest first. With 12 values the first
    // two are dropped.
    std::vector<double> latest(values.end() - std::min<qsizetype>(values.size(), UsualProbes),
                               values.end());
    const double median = medianOf(latest);
    std::vector<double> deviations;
    for (const double value : latest)
        deviations.push_back(std::abs(value - median));
    // The median of the deviations keeps one odd probe from widening the band. Times 40, 41, 42,
    // 43 and 50 have median 42 and deviations 2, 1, 0, 1 and 8, whose median is 1. That makes 1.5
    // s, less than the floor of 2.1 s, so the band is 39.9 to 44.1.
    const double band =
        std::max(UsualBandDeviations * medianOf(deviations), bandFloor(scale, median));
    return UsualLevel{int(latest.size()), median, median - band, median + band};
}

// The result points into probes, so it holds only as long as that vector lives and is not changed.
// Oldest first means the vector's own order; the finish times are not compared.
std::vector<const Probe *> earlierProbes(const std::vector<Probe> &probes, size_t index)
{
    std::vector<const Probe *> earlier;
    // An index past the end gives an empty list, and with it no usual level.
    if (index >= probes.size())
        return earlier;
    const Probe &probe = probes[index];
    for (size_t i = 0; i < index; ++i) {
        if (probes[i].kind == probe.kind && probes[i].name == probe.name)
            earlier.push_back(&probes[i]);
    }
    return earlier;
}

std::optional<UsualLevel> usualLevel(const std::vector<const Probe *> &earlier, ProbeFigureId id)
{
    // Only the latest count: a person may have thousands of probes.
    std::vector<double> values;
    // Skips the older probes before any figure is worked out: with 25 earlier probes it starts at
    // 15. The overload called below then applies the minimum count.
    const size_t first = earlier.size() - std::min<size_t>(earlier.size(), UsualProbes);
    for (size_t i = first; i < earlier.size(); ++i)
        values.push_back(probeFigure(*earlier[i], id));
    return usualLevel(values, figureScale(id));
}

QString comparisonText(ProbeFigureId id, double today, const std::optional<UsualLevel> &usual)
{
    // Returning here lets everything below read usual without a check.
    if (!usual)
        return QStringLiteral("обычный уровень появится после %1 проб").arg(MinUsualProbes);
    const double difference = today - usual->median;
    const bool above = difference > 0;
    // Judged against the band itself, before the scale may be switched below, so the switch
    // changes only the wording.
    const bool notable = isNotable(today, *usual);
    ProbeFigureScale scale = figureScale(id);
    // A usual time of 0 has no percent: compared in seconds instead.
    if (scale == ProbeFigureScale::Time && usual->median <= 0)
        scale = ProbeFigureScale::Difference;

    QString amount;
    QString direction;
    switch (scale) {
    case ProbeFigureScale::Time: {
        // The median is above zero here, since a time with any other median was moved to the
        // difference scale. A usual 40 s against 46 s today gives 15 %.
        const int percent = qRound(std::abs(difference) / usual->median * 100);
        // A difference too small to show ends the comparison before the notable wording is
        // considered. 0.1 s off a usual 40 s is 0.25 %, which rounds to 0.
        if (percent == 0)
            return QStringLiteral("как обычно");
        amount = QStringLiteral("%1 %").arg(percent);
        direction = above ? QStringLiteral("медленнее") : QStringLiteral("быстрее");
        break;
    }
    case ProbeFigureScale::Ratio:
        // Tested in the same hundredths the amount is shown in, so the text never says "на 0,00".
        if (qRound(std::abs(difference) * 100) == 0)
            return QStringLiteral("как обычно");
        amount = decimalText(std::abs(difference), 'f', 2);
        direction = above ? QStringLiteral("выше") : QStringLiteral("ниже");
        break;
    case ProbeFigureScale::Difference:
        // Tenths here, since the amount is given in seconds with a tenth: 0.04 s off rounds to 0
        // and reads as usual.
        if (qRound(std::abs(difference) * 10) == 0)
            return QStringLiteral("как обычно");
        amount = secondsWithUnitText(std::abs(difference));
        direction = above ? QStringLiteral("больше") : QStringLiteral("меньше");
        break;
    case ProbeFigureScale::FineDifference:
        // A step cost is small enough that tenths would hide real changes: 0.04 s off is still
        // reported.
        if (qRound(std::abs(difference) * 100) == 0)
            return QStringLiteral("как обычно");
        amount = decimalText(std::abs(difference), 'f', 2) + QStringLiteral(" сек.");
        direction = above ? QStringLiteral("больше") : QStringLiteral("меньше");
        break;
    }
    // Here the direction comes first and the amount second; the plain phrase below has them the
    // other way round. Passing both to one arg call fills the places in a single pass, so a
    // percent sign inside the amount is not taken for a place marker.
    if (notable)
        return QStringLiteral("заметно %1 обычного (на %2)").arg(direction, amount);
    return QStringLiteral("на %1 %2 обычного").arg(amount, direction);
}

QString usualText(ProbeFigureId id, const std::optional<UsualLevel> &usual)
{
    if (!usual)
        return {};
    // Formatted by the same function as the figure itself, so the usual and today's value show the
    // same decimals and unit.
    return QStringLiteral("обычно %1").arg(figureValueText(id, usual->median));
}

QString probeDisclaimer()
{
    return QStringLiteral("Показатели описывают, как прошла проба, и не являются диагнозом.");
}

QString probeTitle(ProbeKind kind)
{
    // The number of tables is written out in the text, so a change to SchulteTables has to be made
    // here too.
    return kind == ProbeKind::Schulte ? QStringLiteral("Таблицы Шульте (5 таблиц)")
                                      : QStringLiteral("Таблица Горбова (красно-чёрная)");
}

QString tableTitle(ProbeKind kind, int table)
{
    // table is 0-based and shown from 1: table 1 reads "Таблица 2 из 5".
    if (kind == ProbeKind::Schulte)
        return QStringLiteral("Таблица %1 из %2").arg(table + 1).arg(SchulteTables);
    static const char *const series[] = {"чёрные по возрастанию", "красные по убыванию",
                                         "чёрные по возрастанию и красные по убыванию, по очереди"};
    // The clamp keeps the lookup inside the three names whatever table is passed; the shown number
    // is not clamped.
    return QStringLiteral("Серия %1 из %2: %3")
        .arg(table + 1)
        .arg(GorbovSeries)
        .arg(QString::fromUtf8(series[std::clamp(table, 0, GorbovSeries - 1)]));
}

QString probeInstruction(ProbeKind kind)
{
    // The counts, the ranges and the finding order are spelled out in both texts. They have to
    // agree with what dealProbeSheet asks for, as the player gets no hint during a table.
    if (kind == ProbeKind::Schulte)
        return QStringLiteral(
            "Будет пять таблиц с числами от 1 до 25. В каждой щёлкайте числа по порядку: 1, "
            "2, 3 и так до 25. Старайтесь быстро и без ошибок. Что искать дальше, помните "
            "сами: подсказки на экране нет. Время идёт, только пока таблица на экране.");
    return QStringLiteral(
        "В таблице 25 чёрных чисел (от 1 до 25) и 24 красных (от 1 до 24). Будет три серии. "
        "Сначала щёлкайте чёрные числа по порядку: 1, 2, 3 и так до 25. Потом красные, от 24 "
        "вниз: 24, 23, 22 и так до 1. В третьей серии — по очереди чёрное и красное: 1 "
        "чёрное, 24 красное, 2 чёрное, 23 красное и так далее. Старайтесь быстро и без "
        "ошибок. Что искать дальше, помните сами: подсказки на экране нет. Время идёт, только "
        "пока таблица на экране.");
}

QString tableInstruction(ProbeKind kind, int table)
{
    // All five Schulte tables ask for the same thing, so table plays no part here.
    if (kind == ProbeKind::Schulte)
        return QStringLiteral("Щёлкайте числа по порядку: 1, 2, 3 и так до 25.");
    switch (table) {
    case 0:
        return QStringLiteral("Щёлкайте чёрные числа по порядку: 1, 2, 3 и так до 25. "
                              "Красные не трогайте.");
    case 1:
        return QStringLiteral("Щёлкайте красные числа от 24 вниз: 24, 23, 22 и так до 1. "
                              "Чёрные не трогайте.");
    // Series 3, and any table number beyond it. The example alternates upward black with downward
    // red, as the third series is found.
    default:
        return QStringLiteral("По очереди чёрное и красное: 1 чёрное, 24 красное, 2 чёрное, "
                              "23 красное и так далее. Чёрные идут вверх, красные вниз.");
    }
}

} // namespace zorkan
