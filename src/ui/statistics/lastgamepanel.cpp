// SPDX-License-Identifier: MIT
#include "lastgamepanel.h"

#include "game/numbertext.h"
#include "history/chartscale.h"
#include "history/lastgame.h"
#include "history/statisticstext.h"
#include "hovertext.h"
#include "ui/common/appearance.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Shows the last of the given games: its time, how it compares with the earlier ones, and a bar
// for each find. The panel takes the figures from lastGame and passes times, slowest numbers and
// items to the chart, or empties it when nothing was played. In the chart, bars are numbered from
// 1 while the vectors behind them start at 0. Painting and hover share plotRect and barRect, and
// the axis and the bars share one top value, so heights match the grid lines.
const QColor BarColour(70, 130, 180);
const QColor SlowBarColour(225, 110, 30);
constexpr int BarsLeft = 44;
constexpr int BarsRight = 8;

} // namespace

SplitBarChart::SplitBarChart(QWidget *parent) : QWidget(parent)
{
    // Every paint must fill the whole widget, which the sheet colour does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SplitBarChart::setTimes(std::vector<int> findMilliseconds, std::vector<int> slowest,
                             std::vector<zorkan::Item> items)
{
    m_times = std::move(findMilliseconds);
    m_slowest = std::move(slowest);
    m_items = std::move(items);
    // Painting and hover index m_items by the bar's number, so it needs one item per time. A list
    // of another length, such as one left out by the caller, is replaced by the Classic order for
    // the same count.
    if (m_items.size() != m_times.size())
        m_items = zorkan::findingOrder(zorkan::ExerciseKind::Classic, int(m_times.size()));
    update();
}

void SplitBarChart::setWording(const QString &axisTitle, const QString &missing)
{
    m_axisTitle = axisTitle;
    m_missing = missing;
    update();
}

QColor SplitBarChart::slowColour()
{
    return SlowBarColour;
}

QSize SplitBarChart::sizeHint() const
{
    return {400, 240};
}

QSize SplitBarChart::minimumSizeHint() const
{
    // plotRect takes three lines and 16 pixels off the height, so at this minimum the plot keeps
    // one line and 44 pixels, and 150 pixels of width.
    return {BarsLeft + BarsRight + 150, 4 * fontMetrics().height() + 60};
}

QRect SplitBarChart::plotRect() const
{
    const int line = fontMetrics().height();
    // Above: the slowest numbers' labels; below: every few numbers and the axis' title.
    return QRect(BarsLeft, line + 8, width() - BarsLeft - BarsRight, height() - 3 * line - 16);
}

double SplitBarChart::topMilliseconds() const
{
    // Used for the bars and the axis alike; a different top in one of them would make the bars
    // disagree with the figures.
    return zorkan::barsTopMilliseconds(m_times);
}

QRect SplitBarChart::barRect(int number) const
{
    // Without bars every number is refused here, before the division by their count.
    if (number < 1 || number > barCount())
        return {};
    const QRect plot = plotRect();
    const double step = double(plot.width()) / barCount();
    // Each bar leaves 12% of its step free on both sides. With 25 bars on a plot 348 wide the step
    // is 13.92, so bar 1 runs from 2 to 11 pixels right of the plot's left edge and bar 2 from 16
    // to 25.
    const int left = plot.left() + int(std::lround((number - 1) * step + step * 0.12));
    const int right = plot.left() + int(std::lround(number * step - step * 0.12));
    const int height =
        int(std::lround(m_times[size_t(number - 1)] / topMilliseconds() * plot.height()));
    // QRect's corners are inclusive, hence the + 1 and - 1. Width and height are at least one
    // pixel, so a time of zero or a very crowded chart still shows a bar.
    return QRect(QPoint(left, plot.bottom() - std::max(height, 1) + 1),
                 QPoint(std::max(left, right - 1), plot.bottom()));
}

bool SplitBarChart::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto &help = *static_cast<QHelpEvent *>(event);
    const QRect plot = plotRect();
    for (int number = 1; number <= barCount(); ++number) {
        const QRect bar = barRect(number);
        // The full height of the plot counts, not just the bar, so short bars are easy to hit. The
        // gaps between bars give no text.
        if (help.pos().x() >= bar.left() && help.pos().x() <= bar.right() &&
            help.pos().y() >= plot.top() && help.pos().y() <= plot.bottom()) {
            const QString time = zorkan::secondsWithUnitText(m_times[size_t(number - 1)] / 1000.0);
            const QString item = zorkan::itemText(m_items[size_t(number - 1)]);
            return zorkan::showHoverText(*this, help, QStringLiteral("%1: %2").arg(item, time),
                                         bar);
        }
    }
    // Off the bars the empty text takes away a tooltip still showing.
    return zorkan::showHoverText(*this, help, QString());
}

void SplitBarChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), zorkan::chart::Sheet);
    const QRect plot = plotRect();
    const QColor text = zorkan::chart::Ink;
    // Returns before the axis and the bars, whose steps are divided by the number of bars.
    if (m_times.empty()) {
        painter.setPen(text);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         m_missing);
        return;
    }

    drawSecondsAxis(painter, plot);
    drawBars(painter, plot);
}

void SplitBarChart::drawSecondsAxis(QPainter &painter, const QRect &plot) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QColor text = zorkan::chart::Ink;
    // Seconds upwards: grid lines and their labels.
    const double top = topMilliseconds() / 1000.0;
    // A plot under 40 pixels high would ask for no ticks at all, so at least one is requested.
    const double step = zorkan::axisStep(top, std::max(plot.height() / 40, 1));
    const QRect unit(0, plot.top() - 2 - metrics.height(), BarsLeft - 6, metrics.height());
    // The small slack keeps a tick at the very top when repeated addition overshoots it slightly.
    for (double value = 0; value <= top + 1e-9; value += step) {
        const int y = plot.bottom() - int(std::lround(value / top * plot.height()));
        painter.setPen(zorkan::chart::Grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        // A tick just under the top would write its figure over the unit's.
        const QRect label(0, y - metrics.height() / 2, BarsLeft - 6, metrics.height());
        // Only the figure is skipped, the grid line is already drawn. With text 16 pixels high
        // this applies to ticks up to 5 pixels below the plot's top.
        if (label.intersects(unit))
            continue;
        painter.setPen(text);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         zorkan::decimalText(value, 'g', 6));
    }
    painter.setPen(text);
    painter.drawText(unit, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("сек."));
}

void SplitBarChart::drawBars(QPainter &painter, const QRect &plot) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QColor text = zorkan::chart::Ink;
    // The bars; under them every few numbers, as often as their labels fit.
    const double barStep = double(plot.width()) / barCount();
    // Measured over all items, so one spacing suits every label, whichever of them end up printed.
    int widestItem = 0;
    for (const zorkan::Item &item : m_items)
        widestItem = std::max(widestItem, metrics.horizontalAdvance(item.label));
    const int labelWidth = widestItem + 6;
    const int every = zorkan::barLabelEvery(barStep, labelWidth);
    for (int number = 1; number <= barCount(); ++number) {
        const QRect bar = barRect(number);
        // m_slowest holds bar numbers counted from 1, not indices.
        const bool slow = std::find(m_slowest.begin(), m_slowest.end(), number) != m_slowest.end();
        const zorkan::Item &item = m_items[size_t(number - 1)];
        painter.fillRect(bar, slow ? SlowBarColour : BarColour);
        const QRect under(bar.center().x() - labelWidth / 2, plot.bottom() + 3, labelWidth,
                          metrics.height());
        if (slow) {
            QFont bold = painter.font();
            bold.setBold(true);
            // Bold type and the orange pen are for this label only; without the restore below, the
            // later labels would be drawn in bold too.
            painter.save();
            painter.setFont(bold);
            // The bar's orange, dark enough to be read as text.
            painter.setPen(zorkan::readableOn(SlowBarColour, zorkan::chart::Sheet,
                                              zorkan::textContrast(bold)));
            // Orange hides a red item's colour: its label says it.
            const QString label = zorkan::itemText(item);
            // Measured in bold, which is usually wider than the normal font that metrics
            // describes.
            const int width = std::max(40, QFontMetrics(bold).horizontalAdvance(label) + 4);
            // Above a bar that reaches the plot's top, the label starts 6 pixels from the widget's
            // edge, inside the strip plotRect leaves free.
            painter.drawText(QRect(bar.center().x() - width / 2, bar.top() - metrics.height() - 2,
                                   width, metrics.height()),
                             Qt::AlignCenter, label);
            painter.restore();
        }
        // The first bar is labelled besides the multiples: with every at 5 the labels stand under
        // 1, 5, 10, 15.
        if (number == 1 || number % every == 0) {
            painter.setPen(item.colour == zorkan::ItemColour::Red
                               ? zorkan::tableRed(zorkan::chart::Sheet)
                               : text);
            painter.drawText(under, Qt::AlignCenter, item.label);
        }
    }
    painter.setPen(zorkan::chart::Faint);
    painter.drawText(
        QRect(plot.left(), plot.bottom() + 3 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignCenter, m_axisTitle);
    painter.setPen(zorkan::chart::Frame);
    // Drawn last, so the base line lies over the feet of the bars.
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

LastGamePanel::LastGamePanel(QWidget *parent) : QWidget(parent)
{
    time = new QLabel(this);
    time->setObjectName(QStringLiteral("lastGameTime"));
    QFont bold = time->font();
    bold.setBold(true);
    time->setFont(bold);
    comparison = new QLabel(this);
    comparison->setObjectName(QStringLiteral("lastGameComparison"));
    comparison->setWordWrap(true);
    // Classic wording serves until setGames brings a game, whose own kind then replaces it.
    m_caption = new QLabel(zorkan::splitBarsCaption(zorkan::ExerciseKind::Classic), this);
    m_caption->setObjectName(QStringLiteral("splitBarsCaption"));
    m_caption->setWordWrap(true);
    bars = new SplitBarChart(this);
    bars->setObjectName(QStringLiteral("splitBars"));
    bars->setWording(zorkan::splitBarsAxisTitle(zorkan::ExerciseKind::Classic),
                     zorkan::splitBarsMissingText(zorkan::ExerciseKind::Classic));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(time);
    layout->addWidget(comparison);
    layout->addWidget(m_caption);
    layout->addWidget(bars, 1);
    // Takes the spare height while the bars are hidden, which keeps the labels at the top.
    layout->addStretch();
}

void LastGamePanel::setGames(const std::vector<zorkan::HistoryEntry> &games)
{
    const zorkan::LastGame last = zorkan::lastGame(games);
    // Without a game there are no numbers' times to speak of, not even missing ones.
    m_caption->setVisible(last.played);
    bars->setVisible(last.played);
    // Returns before games.back() below, which needs at least one game. The empty lists also drop
    // the bars of games shown earlier.
    if (!last.played) {
        time->setText(QStringLiteral("Таких игр ещё нет"));
        comparison->clear();
        bars->setTimes({}, {});
        return;
    }
    time->setText(
        QStringLiteral("Последняя игра: %1").arg(zorkan::secondsWithUnitText(last.seconds)));
    // Average and best are each optional: both are joined by a comma, one stands alone, and with
    // neither the text says there is nothing to compare with.
    QStringList versus;
    if (last.averageBefore)
        versus << zorkan::versusAverageText(last.seconds, *last.averageBefore);
    if (last.bestBefore)
        versus << zorkan::versusBestText(last.seconds, *last.bestBefore);
    comparison->setText(versus.isEmpty()
                            ? QStringLiteral("Первая такая игра: сравнить пока не с чем")
                            : versus.join(QStringLiteral(", ")));
    // The kind is read from the last entry, so the games must come with the newest at the end.
    const zorkan::ExerciseKind kind = games.back().variant.kind;
    m_caption->setText(zorkan::splitBarsCaption(kind));
    // A played game can still lack its find times; the chart then shows this kind's missing text
    // in place of bars.
    bars->setWording(zorkan::splitBarsAxisTitle(kind), zorkan::splitBarsMissingText(kind));
    bars->setTimes(last.findMilliseconds, last.slowestNumbers, last.items);
}
