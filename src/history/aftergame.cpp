// SPDX-License-Identifier: MIT
#include "aftergame.h"

#include "lastgame.h"
#include "statisticstext.h"
#include "trainingdays.h"

namespace zorkan {

namespace {

// "без промахов", "1 промах", "3 промаха", "5 промахов".
QString missesText(int misses)
{
    if (misses == 0)
        return QStringLiteral("без промахов");
    return QStringLiteral("%1 %2").arg(QString::number(misses),
                                       russianPlural(misses, QStringLiteral("промах"),
                                                     QStringLiteral("промаха"),
                                                     QStringLiteral("промахов")));
}

} // namespace

QStringList afterGameLines(const std::vector<HistoryEntry> &before, const HistoryEntry &game,
                           bool kept, QDate today, int dailyGoal)
{
    std::vector<HistoryEntry> alike;
    for (const HistoryEntry &earlier : before) {
        if (earlier.columns == game.columns && earlier.rows == game.rows &&
            earlier.variant == game.variant)
            alike.push_back(earlier);
    }
    alike.push_back(game);
    // The split times play no part here.
    alike.back().found.clear();
    const LastGame last = lastGame(alike);

    QStringList lines;
    lines << QStringLiteral("%1, %2").arg(secondsWithUnitText(last.seconds),
                                          missesText(game.misses));
    QStringList versus;
    if (last.averageBefore)
        versus << versusAverageText(last.seconds, *last.averageBefore);
    if (last.bestBefore)
        versus << versusBestText(last.seconds, *last.bestBefore);
    lines << (versus.isEmpty() ? QStringLiteral("первая такая игра")
                               : versus.join(QStringLiteral(", ")));
    if (dailyGoal > 0) {
        const int gamesToday = trainingDays(before, today).gamesToday + (kept ? 1 : 0);
        QString goal = dailyGoalText(gamesToday, dailyGoal);
        if (gamesToday >= dailyGoal)
            goal += QStringLiteral(" — цель выполнена");
        lines << goal;
    }
    return lines;
}

} // namespace zorkan
