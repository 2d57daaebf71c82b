// SPDX-License-Identifier: MIT
#include "summarypanel.h"

#include "game/numbertext.h"
#include "history/historystats.h"
#include "history/statisticstext.h"

#include <QFormLayout>
#include <QLabel>

#include <cmath>

namespace {

const QString NoFigure = QStringLiteral("—");

QString changeText(const std::optional<double> &percent)
{
    if (!percent)
        return QStringLiteral("нужно не меньше %1 игр").arg(2 * zorkan::AverageWindow);
    const QString amount = zorkan::decimalText(std::abs(*percent), 'f', 1);
    if (amount == zorkan::decimalText(0.0, 'f', 1))
        return QStringLiteral("без изменений");
    return *percent < 0 ? QStringLiteral("на %1 % быстрее").arg(amount)
                        : QStringLiteral("на %1 % медленнее").arg(amount);
}

QLabel *figureLabel(QWidget *parent)
{
    auto *label = new QLabel(NoFigure, parent);
    // On a small screen a long figure takes two lines rather than widen the window.
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

SummaryPanel::SummaryPanel(QWidget *parent) : QGroupBox(QStringLiteral("Итоги"), parent)
{
    auto *form = new QFormLayout(this);
    gamesPlayed = figureLabel(this);
    bestTime = figureLabel(this);
    averageOfLast = figureLabel(this);
    change = figureLabel(this);
    missesPerGame = figureLabel(this);
    form->addRow(QStringLiteral("Сыграно игр:"), gamesPlayed);
    form->addRow(QStringLiteral("Лучшее время:"), bestTime);
    form->addRow(QStringLiteral("Среднее за последние %1:").arg(zorkan::AverageWindow),
                 averageOfLast);
    form->addRow(QStringLiteral("Последние %1 против %1 до них:").arg(zorkan::AverageWindow),
                 change);
    form->addRow(QStringLiteral("Промахов за игру:"), missesPerGame);
}

void SummaryPanel::setGames(const std::vector<zorkan::HistoryEntry> &games)
{
    const zorkan::SizeFigures figures = zorkan::sizeFigures(games);
    const bool any = figures.games > 0;
    gamesPlayed->setText(QString::number(figures.games));
    bestTime->setText(any ? zorkan::secondsWithUnitText(figures.bestSeconds) : NoFigure);
    averageOfLast->setText(any ? zorkan::secondsWithUnitText(figures.averageOfLast) : NoFigure);
    change->setText(any ? changeText(figures.changePercent) : NoFigure);
    missesPerGame->setText(any ? zorkan::decimalText(figures.missesPerGame, 'f', 1) : NoFigure);
}
