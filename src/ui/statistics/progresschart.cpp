// SPDX-License-Identifier: MIT
#include "progresschart.h"

#include "game/numbertext.h"
#include "history/chartscale.h"
#include "ui/common/appearance.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int LeftMargin = 58;
constexpr int RightMargin = 14;
constexpr int TopMargin = 34;
// Games above the axis labelled with their time, the slowest first: a few say what
// happened without covering the chart.
constexpr int OutlierLabels = 3;
const QColor GameColour(70, 130, 180);
const QColor AverageColour(220, 90, 30);
const QColor GridColour = zorkan::chart::Grid;
const QColor BestColour(40, 150, 70);

QString axisSecondsText(double seconds)
{
    return zorkan::decimalText(seconds, 'g', 6);
}

QString outlierText(double seconds)
{
    return zorkan::decimalText(seconds, 'f', 1) + QStringLiteral(" сек.");
}

// Below the plot: a row of dates, then the axis' title.
int bottomMargin(const QFontMetrics &metrics)
{
    return 8 + 2 * metrics.height();
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressChart::setGames(Games games)
{
    m_games = std::move(games);
    m_bulkSlowest = m_games ? zorkan::bulkSlowestSeconds(*m_games) : 0;
    // Over the games on the time axis: a game left running must not lift the line off it.
    m_average = m_games ? zorkan::movingAverage(*m_games, zorkan::AverageWindow, m_bulkSlowest)
                        : std::vector<double>();
    m_best = m_games ? zorkan::bestSoFar(*m_games) : std::vector<double>();
    m_picture = QPixmap();
    update();
}

void ProgressChart::setNoteShown(bool shown)
{
    m_noteShown = shown;
    m_picture = QPixmap();
    update();
}

void ProgressChart::setBestShown(bool shown)
{
    m_bestShown = shown;
    m_picture = QPixmap();
    update();
}

QColor ProgressChart::bestColour()
{
    return BestColour;
}

QSize ProgressChart::sizeHint() const
{
    // No wider than the figures above it: the window's width goes to them first.
    return {300, 320};
}

QSize ProgressChart::minimumSizeHint() const
{
    // Small enough for the statistics window on a 640 x 480 screen.
    return {LeftMargin + RightMargin + 160, TopMargin + bottomMargin(fontMetrics()) + 70};
}

void ProgressChart::resizeEvent(QResizeEvent *event)
{
    m_picture = QPixmap();
    QWidget::resizeEvent(event);
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull()) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(zorkan::chart::Sheet);
        QPainter painter(&m_picture);
        painter.setFont(font());
        drawChart(painter);
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void ProgressChart::drawChart(QPainter &painter) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect plot(LeftMargin, TopMargin, width() - LeftMargin - RightMargin,
                     height() - TopMargin - bottomMargin(metrics));
    painter.setPen(zorkan::chart::Frame);
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    if (gameCount() == 0 || plot.width() < 10 || plot.height() < 10) {
        if (m_noteShown) {
            painter.setPen(zorkan::chart::Ink);
            painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                             QStringLiteral("Здесь появится график,\nкогда будут сыграны игры"));
        }
        return;
    }

    const std::vector<zorkan::HistoryEntry> &all = *m_games;
    const std::vector<zorkan::ChartColumn> columns =
        zorkan::chartColumns(all, m_average, plot.width());
    // From the fastest game to the slowest of the bulk: the games above are marked at
    // the top edge; the average leaves them out.
    double low = columns.front().fastest;
    double slowest = columns.front().slowest;
    for (const zorkan::ChartColumn &column : columns) {
        low = std::min(low, column.fastest);
        slowest = std::max(slowest, column.slowest);
    }
    double high = m_bulkSlowest;
    const double margin = std::max((high - low) * 0.08, 0.5);
    low = std::max(0.0, low - margin);
    high += margin;
    const double step = zorkan::axisStep(high - low, plot.height() / 40);
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;

    const auto unclampedY = [&](double seconds) {
        return plot.bottom() - (seconds - low) / (high - low) * (plot.height() - 1);
    };
    const auto yOf = [&](double seconds) {
        return unclampedY(std::clamp(seconds, low, high));
    };
    const double count = double(all.size());
    const double axisWidth = plot.width() - 1;
    const auto xOf = [&](double game) {
        return plot.left() + 0.5 + (game + 0.5) / count * axisWidth;
    };

    // Seconds: grid lines and their labels, the unit above.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (double value = low; value <= high + step / 2; value += step) {
        const int y = int(std::lround(yOf(value)));
        painter.setPen(GridColour);
        if (y > plot.top() && y < plot.bottom())
            painter.drawLine(plot.left() + 1, y, plot.right() - 1, y);
        painter.setPen(zorkan::chart::Ink);
        painter.drawText(QRect(0, y - 10, LeftMargin - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         axisSecondsText(value));
    }
    painter.drawText(QRect(0, TopMargin - metrics.height() - 6, LeftMargin - 6, metrics.height()),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("сек."));

    // The games in order; under each day's first game its date, where there is room.
    const auto textWidth = [&](const QString &text) {
        return double(metrics.horizontalAdvance(text));
    };
    const int dateTop = plot.bottom() + 6;
    for (const zorkan::DayLabel &label : zorkan::dayLabels(all, axisWidth, 12, textWidth)) {
        const int x = int(std::lround(xOf(label.game)));
        painter.setPen(zorkan::chart::Frame);
        painter.drawLine(x, plot.bottom() + 1, x, plot.bottom() + 4);
        painter.setPen(zorkan::chart::Ink);
        painter.drawText(QPointF(plot.left() + 0.5 + label.left, dateTop + metrics.ascent()),
                         label.text);
    }
    const QString fullTitle = QStringLiteral("игры по порядку, под датой — первая игра дня");
    const QString title =
        textWidth(fullTitle) <= plot.width() ? fullTitle : QStringLiteral("игры по порядку");
    painter.setPen(zorkan::chart::Faint);
    painter.drawText(QRect(plot.left(), dateTop + metrics.height(), plot.width(), metrics.height()),
                     Qt::AlignCenter, title);

    // The games: a dot each while every game has a pixel column, smaller as they crowd;
    // beyond that, each column's span from its fastest to its slowest game.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(plot.adjusted(1, 1, -1, -1));
    const auto games = qsizetype(all.size());
    if (games <= plot.width()) {
        const double radius = games * 8 <= plot.width()   ? 3.2
                              : games * 3 <= plot.width() ? 2.4
                                                          : 1.7;
        QColor dots = GameColour;
        dots.setAlpha(games * 3 <= plot.width() ? 255 : 190);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dots);
        for (const zorkan::ChartColumn &column : columns) {
            if (column.fastest <= high)
                painter.drawEllipse(QPointF(xOf(column.firstGame), yOf(column.fastest)), radius,
                                    radius);
        }
    } else {
        QColor spans = GameColour;
        spans.setAlpha(170);
        painter.setPen(QPen(spans, 1.5));
        for (const zorkan::ChartColumn &column : columns) {
            if (column.fastest > high)
                continue;
            const double x = xOf((column.firstGame + column.lastGame) / 2.0);
            const double top = yOf(column.slowest);
            const double bottom = std::max(yOf(column.fastest), top + 1.5);
            painter.drawLine(QPointF(x, top - 0.75), QPointF(x, bottom + 0.75));
        }
    }

    QPainterPath averageLine;
    for (const zorkan::ChartColumn &column : columns) {
        // Above the axis, off the plot and cut by the clip, yet not so far that
        // the painter works on huge numbers.
        const double y = std::max(unclampedY(column.average), plot.top() - 4.0);
        const QPointF point(xOf((column.firstGame + column.lastGame) / 2.0), y);
        if (averageLine.elementCount() == 0)
            averageLine.moveTo(point);
        else
            averageLine.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    if (m_bestShown) {
        // A step down at each new best, level in between.
        QPainterPath bestLine;
        for (const zorkan::ChartColumn &column : columns) {
            // Levels on a pixel's centre, so that they are drawn crisp, whatever the
            // chart's height.
            const double y = std::floor(std::max(unclampedY(m_best[size_t(column.lastGame)]),
                                                 plot.top() - 4.0)) +
                             0.5;
            const double x = xOf((column.firstGame + column.lastGame) / 2.0);
            if (bestLine.elementCount() == 0) {
                bestLine.moveTo(x, y);
            } else {
                bestLine.lineTo(x, bestLine.currentPosition().y());
                bestLine.lineTo(x, y);
            }
        }
        painter.setPen(QPen(BestColour, 1.6));
        painter.drawPath(bestLine);
    }
    painter.setPen(QPen(AverageColour, 2.2));
    painter.drawPath(averageLine);
    painter.setClipping(false);

    // The games above the axis: a mark at the top edge, the slowest labelled.
    if (slowest > high) {
        const double labelWidth = textWidth(outlierText(slowest)) + 8;
        const int labelTop = plot.top() + 10;
        for (const zorkan::OutlierMark &mark :
             zorkan::outlierMarks(columns, high, axisWidth, labelWidth, OutlierLabels)) {
            const zorkan::ChartColumn &column = columns[size_t(mark.column)];
            const double x = xOf((column.firstGame + column.lastGame) / 2.0);
            const double top = plot.top() + 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(GameColour);
            painter.drawPolygon(
                QPolygonF{QPointF(x, top), QPointF(x + 4, top + 6), QPointF(x - 4, top + 6)});
            if (!mark.labelled)
                continue;
            const QRectF box(plot.left() + 0.5 + mark.labelLeft, labelTop, labelWidth,
                             metrics.height());
            painter.setBrush(QColor(255, 255, 255, 220));
            painter.drawRoundedRect(box, 3, 3);
            painter.setPen(zorkan::chart::Ink);
            painter.drawText(box, Qt::AlignCenter, outlierText(column.slowest));
        }
    }

    // The legend, above the plot on the right.
    const QString gameText = QStringLiteral("игра");
    const QString averageText = QStringLiteral("среднее за %1 игр").arg(zorkan::AverageWindow);
    const int legendY = TopMargin - metrics.height() / 2 - 8;
    int x = plot.right() - metrics.horizontalAdvance(averageText) - 28;
    painter.setPen(QPen(AverageColour, 2.2));
    painter.drawLine(QPointF(x, legendY), QPointF(x + 22, legendY));
    painter.setPen(zorkan::chart::Ink);
    painter.drawText(QPoint(x + 28, legendY + metrics.ascent() / 2 - 1), averageText);
    x -= metrics.horizontalAdvance(gameText) + 34;
    painter.setPen(Qt::NoPen);
    painter.setBrush(GameColour);
    painter.drawEllipse(QPointF(x + 6, legendY), 3.5, 3.5);
    painter.setPen(zorkan::chart::Ink);
    painter.drawText(QPoint(x + 16, legendY + metrics.ascent() / 2 - 1), gameText);
}

#include "moc_progresschart.cpp"
