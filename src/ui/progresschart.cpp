// SPDX-License-Identifier: MIT
#include "progresschart.h"

#include "game/numbertext.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// Draws the seconds of played games as a line chart that is kept as a pixmap. Setting new games or
// resizing drops the pixmap, and the next paint draws it again; other paints only copy it. Drawing
// first fixes the scales from the columns and the running average, and then grid, dates, games,
// average line and legend all go through the same two mappings. The average is computed once per
// set of games and must stay in step with them, since drawing reads both.
constexpr int LeftMargin = 58;
constexpr int RightMargin = 14;
constexpr int TopMargin = 34;
constexpr int BottomMargin = 34;
constexpr int DateLabelWidth = 76;
const QColor GameColour(70, 130, 180);
const QColor AverageColour(220, 90, 30);
const QColor GridColour(225, 225, 225);

// A step of 1, 2 or 5 times a power of ten giving at most about `ticks` ticks over span.
double niceStep(double span, int ticks)
{
    // The smallest such step not below span / ticks: a span of 29 over 6 ticks gives 4.83 and so
    // 5, while 43 over 6 gives 7.17 and falls through to 10. The span must be above zero, or the
    // logarithm has no finite value.
    const double rough = span / std::max(ticks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

QString axisSecondsText(double seconds)
{
    return zorkan::decimalText(seconds, 'g', 6);
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must cover every pixel; the pixmap's white
    // fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressChart::setGames(Games games)
{
    m_games = std::move(games);
    // m_games may be null, which leaves an empty average.
    m_average =
        m_games ? zorkan::movingAverage(*m_games, zorkan::AverageWindow) : std::vector<double>();
    // A null pixmap marks the picture as stale.
    m_picture = QPixmap();
    update();
}

QSize ProgressChart::sizeHint() const
{
    return {460, 320};
}

QSize ProgressChart::minimumSizeHint() const
{
    return {300, 200};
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
        // Sized in device pixels, with the ratio set on it, so the drawing code works in widget
        // coordinates and stays sharp on a scaled screen.
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::white);
        QPainter painter(&m_picture);
        // A painter on a pixmap does not take the widget's font by itself.
        painter.setFont(font());
        drawChart(painter);
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void ProgressChart::drawChart(QPainter &painter) const
{
    const QRect plot(LeftMargin, TopMargin, width() - LeftMargin - RightMargin,
                     height() - TopMargin - BottomMargin);
    painter.setPen(Qt::gray);
    // One pixel less each way, as drawRect puts its right and bottom lines just outside the size
    // given.
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    // The return also keeps an empty history away from the front() and max_element calls below.
    if (gameCount() == 0 || plot.width() < 10 || plot.height() < 10) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Здесь появится график,\nкогда будут сыграны игры"));
        return;
    }

    const std::vector<zorkan::HistoryEntry> &all = *m_games;
    const std::vector<zorkan::ChartColumn> columns =
        zorkan::chartColumns(all, m_average, plot.width());
    // The range covers the points but not a rare very slow game (one left running while
    // the player was away): those are drawn at the top edge.
    std::vector<double> slowest;
    slowest.reserve(columns.size());
    double low = columns.front().fastest;
    for (const zorkan::ChartColumn &column : columns) {
        low = std::min(low, column.fastest);
        slowest.push_back(column.slowest);
    }
    // With 200 columns the index is 197, so the two slowest may lie above the range; with one
    // column it is that column. The average's maximum is added below, so its line is never cut off
    // at the top.
    auto cut = slowest.begin() + qsizetype(double(slowest.size() - 1) * 0.99);
    std::nth_element(slowest.begin(), cut, slowest.end());
    double high = std::max(*cut, *std::max_element(m_average.begin(), m_average.end()));
    // At least half a second, so that equal times still leave a range to divide by.
    const double margin = std::max((high - low) * 0.08, 0.5);
    low = std::max(0.0, low - margin);
    high += margin;
    const double step = niceStep(high - low, plot.height() / 40);
    // Both ends move outwards to whole steps. Times from 20 to 45 get a margin of 2, making 18 to
    // 47; with a step of 5 the axis runs from 15 to 50.
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;

    // low falls on the plot's bottom row and high on its top row; slower games are clamped to the
    // top.
    const auto yOf = [&](double seconds) {
        const double clamped = std::clamp(seconds, low, high);
        return plot.bottom() - (clamped - low) / (high - low) * (plot.height() - 1);
    };
    const double count = double(all.size());
    // Each game sits in the middle of an equal share of the width, so a single game is centred.
    // The argument is fractional because a column's middle may fall between two games.
    const auto xOf = [&](double game) {
        return plot.left() + 0.5 + (game + 0.5) / count * (plot.width() - 1);
    };

    // Seconds: grid lines and their labels, the unit above.
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The half step of slack keeps the top line when repeated addition lands slightly above high.
    for (double value = low; value <= high + step / 2; value += step) {
        const int y = int(std::lround(yOf(value)));
        painter.setPen(GridColour);
        // Lines that would cover the frame are left out, but their labels are still drawn.
        if (y > plot.top() && y < plot.bottom())
            painter.drawLine(plot.left() + 1, y, plot.right() - 1, y);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(0, y - 10, LeftMargin - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         axisSecondsText(value));
    }
    painter.drawText(QRect(0, TopMargin - metrics.height() - 6, LeftMargin - 6, metrics.height()),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("сек."));

    // Dates under the games they belong to, as many as fit.
    const int dateCount = std::clamp(plot.width() / (DateLabelWidth + 24), 1, int(all.size()));
    const QString dateFormat = QStringLiteral("dd.MM.yyyy");
    for (int i = 0; i < dateCount; ++i) {
        // Spread evenly from the first game to the last: 3 dates over 11 games take games 0, 5 and
        // 10. A single date would divide by zero, hence its own case.
        const int game =
            dateCount == 1 ? 0 : int(std::lround(double(i) * (count - 1) / (dateCount - 1)));
        const int x = int(std::lround(xOf(game)));
        painter.setPen(Qt::gray);
        painter.drawLine(x, plot.bottom() + 1, x, plot.bottom() + 4);
        painter.setPen(palette().color(QPalette::Text));
        // The outer dates are pushed inwards to stay whole. The plot is at least 10 wide here, so
        // the upper bound cannot drop below zero.
        const int left = std::clamp(x - DateLabelWidth / 2, 0, width() - DateLabelWidth);
        painter.drawText(QRect(left, plot.bottom() + 6, DateLabelWidth, metrics.height()),
                         Qt::AlignCenter, all[size_t(game)].finished().toString(dateFormat));
    }

    // The games: a dot each while every game has a pixel column, smaller as they crowd;
    // beyond that, each column's span from its fastest to its slowest game.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Keeps dots and lines off the frame; lifted again before the legend, which lies outside the
    // plot.
    painter.setClipRect(plot.adjusted(1, 1, -1, -1));
    const auto games = qsizetype(all.size());
    if (games <= plot.width()) {
        // On a plot 388 wide, up to 48 games get the largest dots and up to 129 the middle ones.
        const double radius = games * 8 <= plot.width()   ? 3.2
                              : games * 3 <= plot.width() ? 2.4
                                                          : 1.7;
        QColor dots = GameColour;
        dots.setAlpha(games * 3 <= plot.width() ? 255 : 190);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dots);
        for (const zorkan::ChartColumn &column : columns)
            painter.drawEllipse(QPointF(xOf(column.firstGame), yOf(column.fastest)), radius,
                                radius);
    } else {
        QColor spans = GameColour;
        spans.setAlpha(170);
        painter.setPen(QPen(spans, 1.5));
        for (const zorkan::ChartColumn &column : columns) {
            const double x = xOf((column.firstGame + column.lastGame) / 2.0);
            const double top = yOf(column.slowest);
            const double bottom = std::max(yOf(column.fastest), top + 1.5);
            painter.drawLine(QPointF(x, top - 0.75), QPointF(x, bottom + 0.75));
        }
    }

    QPainterPath averageLine;
    for (const zorkan::ChartColumn &column : columns) {
        const QPointF point(xOf((column.firstGame + column.lastGame) / 2.0), yOf(column.average));
        if (averageLine.elementCount() == 0)
            averageLine.moveTo(point);
        else
            averageLine.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AverageColour, 2.2));
    painter.drawPath(averageLine);
    painter.setClipping(false);

    // The legend, above the plot on the right.
    const QString gameText = QStringLiteral("игра");
    const QString averageText = QStringLiteral("среднее за %1 игр").arg(zorkan::AverageWindow);
    const int legendY = TopMargin - metrics.height() / 2 - 8;
    // Laid out from right to left, so the average's text ends at the plot's right edge whatever
    // its width.
    int x = plot.right() - metrics.horizontalAdvance(averageText) - 28;
    painter.setPen(QPen(AverageColour, 2.2));
    painter.drawLine(QPointF(x, legendY), QPointF(x + 22, legendY));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(x + 28, legendY + metrics.ascent() / 2 - 1), averageText);
    // Leaves 18 pixels between the game's text and the average's line.
    x -= metrics.horizontalAdvance(gameText) + 34;
    painter.setPen(Qt::NoPen);
    painter.setBrush(GameColour);
    painter.drawEllipse(QPointF(x + 6, legendY), 3.5, 3.5);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(x + 16, legendY + metrics.ascent() / 2 - 1), gameText);
}

#include "moc_progresschart.cpp"
