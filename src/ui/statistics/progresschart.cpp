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

// Where the chart's figures fall on the widget: seconds upwards from range.low at the
// plot's bottom to range.high at its top, the games in order left to right.
struct ProgressChart::ChartFrame
{
    QRect plot;
    zorkan::ChartRange range;
    double count = 0;
    double axisWidth = 0;

    double unclampedY(double seconds) const
    {
        return plot.bottom() -
               (seconds - range.low) / (range.high - range.low) * (plot.height() - 1);
    }
    double yOf(double seconds) const
    {
        return unclampedY(std::clamp(seconds, range.low, range.high));
    }
    double xOf(double game) const { return plot.left() + 0.5 + (game + 0.5) / count * axisWidth; }
    double columnX(const zorkan::ChartColumn &column) const
    {
        return xOf((column.firstGame + column.lastGame) / 2.0);
    }
};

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
    const ChartFrame frame{plot, zorkan::chartRange(columns, m_bulkSlowest, plot.height()),
                           double(all.size()), double(plot.width() - 1)};
    drawSecondsAxis(painter, frame);
    drawGamesAxis(painter, frame, all);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(plot.adjusted(1, 1, -1, -1));
    drawGames(painter, frame, columns);
    drawLines(painter, frame, columns);
    painter.setClipping(false);
    drawOutliers(painter, frame, columns);
    drawLegend(painter, plot);
}

void ProgressChart::drawSecondsAxis(QPainter &painter, const ChartFrame &frame)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const double step = frame.range.step;
    // Seconds: grid lines and their labels, the unit above.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (double value = frame.range.low; value <= frame.range.high + step / 2; value += step) {
        const int y = int(std::lround(frame.yOf(value)));
        painter.setPen(GridColour);
        if (y > frame.plot.top() && y < frame.plot.bottom())
            painter.drawLine(frame.plot.left() + 1, y, frame.plot.right() - 1, y);
        painter.setPen(zorkan::chart::Ink);
        painter.drawText(QRect(0, y - 10, LeftMargin - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         axisSecondsText(value));
    }
    painter.drawText(QRect(0, TopMargin - metrics.height() - 6, LeftMargin - 6, metrics.height()),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("сек."));
}

void ProgressChart::drawGamesAxis(QPainter &painter, const ChartFrame &frame,
                                  const std::vector<zorkan::HistoryEntry> &all)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // The games in order; under each day's first game its date, where there is room.
    const auto textWidth = [&](const QString &text) {
        return double(metrics.horizontalAdvance(text));
    };
    const int dateTop = frame.plot.bottom() + 6;
    for (const zorkan::DayLabel &label : zorkan::dayLabels(all, frame.axisWidth, 12, textWidth)) {
        const int x = int(std::lround(frame.xOf(label.game)));
        painter.setPen(zorkan::chart::Frame);
        painter.drawLine(x, frame.plot.bottom() + 1, x, frame.plot.bottom() + 4);
        painter.setPen(zorkan::chart::Ink);
        painter.drawText(QPointF(frame.plot.left() + 0.5 + label.left, dateTop + metrics.ascent()),
                         label.text);
    }
    const QString fullTitle = QStringLiteral("игры по порядку, под датой — первая игра дня");
    const QString title =
        textWidth(fullTitle) <= frame.plot.width() ? fullTitle : QStringLiteral("игры по порядку");
    painter.setPen(zorkan::chart::Faint);
    painter.drawText(
        QRect(frame.plot.left(), dateTop + metrics.height(), frame.plot.width(), metrics.height()),
        Qt::AlignCenter, title);
}

void ProgressChart::drawGames(QPainter &painter, const ChartFrame &frame,
                              const std::vector<zorkan::ChartColumn> &columns) const
{
    const double high = frame.range.high;
    const auto games = qsizetype(frame.count);
    // The games: a dot each while every game has a pixel column, smaller as they crowd;
    // beyond that, each column's span from its fastest to its slowest game.
    if (games <= frame.plot.width()) {
        const double radius = games * 8 <= frame.plot.width()   ? 3.2
                              : games * 3 <= frame.plot.width() ? 2.4
                                                                : 1.7;
        QColor dots = GameColour;
        dots.setAlpha(games * 3 <= frame.plot.width() ? 255 : 190);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dots);
        for (const zorkan::ChartColumn &column : columns) {
            if (column.fastest <= high)
                painter.drawEllipse(QPointF(frame.xOf(column.firstGame), frame.yOf(column.fastest)),
                                    radius, radius);
        }
    } else {
        QColor spans = GameColour;
        spans.setAlpha(170);
        painter.setPen(QPen(spans, 1.5));
        for (const zorkan::ChartColumn &column : columns) {
            if (column.fastest > high)
                continue;
            const double x = frame.columnX(column);
            const double top = frame.yOf(column.slowest);
            const double bottom = std::max(frame.yOf(column.fastest), top + 1.5);
            painter.drawLine(QPointF(x, top - 0.75), QPointF(x, bottom + 0.75));
        }
    }
}

void ProgressChart::drawLines(QPainter &painter, const ChartFrame &frame,
                              const std::vector<zorkan::ChartColumn> &columns) const
{
    QPainterPath averageLine;
    for (const zorkan::ChartColumn &column : columns) {
        // Above the axis, off the plot and cut by the clip, yet not so far that
        // the painter works on huge numbers.
        const double y = std::max(frame.unclampedY(column.average), frame.plot.top() - 4.0);
        const QPointF point(frame.columnX(column), y);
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
            const double y = std::floor(std::max(frame.unclampedY(m_best[size_t(column.lastGame)]),
                                                 frame.plot.top() - 4.0)) +
                             0.5;
            const double x = frame.columnX(column);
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
}

void ProgressChart::drawOutliers(QPainter &painter, const ChartFrame &frame,
                                 const std::vector<zorkan::ChartColumn> &columns)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const double slowest = frame.range.slowest;
    const double high = frame.range.high;
    const auto textWidth = [&](const QString &text) {
        return double(metrics.horizontalAdvance(text));
    };
    // The games above the axis: a mark at the top edge, the slowest labelled.
    if (slowest > high) {
        const double labelWidth = textWidth(outlierText(slowest)) + 8;
        const int labelTop = frame.plot.top() + 10;
        for (const zorkan::OutlierMark &mark :
             zorkan::outlierMarks(columns, high, frame.axisWidth, labelWidth, OutlierLabels)) {
            const zorkan::ChartColumn &column = columns[size_t(mark.column)];
            const double x = frame.columnX(column);
            const double top = frame.plot.top() + 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(GameColour);
            painter.drawPolygon(
                QPolygonF{QPointF(x, top), QPointF(x + 4, top + 6), QPointF(x - 4, top + 6)});
            if (!mark.labelled)
                continue;
            const QRectF box(frame.plot.left() + 0.5 + mark.labelLeft, labelTop, labelWidth,
                             metrics.height());
            painter.setBrush(QColor(255, 255, 255, 220));
            painter.drawRoundedRect(box, 3, 3);
            painter.setPen(zorkan::chart::Ink);
            painter.drawText(box, Qt::AlignCenter, outlierText(column.slowest));
        }
    }
}

void ProgressChart::drawLegend(QPainter &painter, const QRect &plot)
{
    const QFontMetrics metrics = painter.fontMetrics();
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
