// SPDX-License-Identifier: MIT
// The chart of one board size's games in the statistics window.
#pragma once

#include "history/historyformat.h"
#include "history/historystats.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

// Draws every game of one board size in the order played: a point per game, seconds
// upwards, the moving average of AverageWindow games as a line and, when asked for, the
// best time so far as a stepped line, which shows the record's progress; along the bottom the
// games in order with the date under each day's first game, a legend on top. The time
// axis covers the bulk of the games: a game far slower than the rest (one left running)
// is a mark at the top edge, the slowest few labelled with their time. With more games
// than pixel columns each column shows its games' span, so 100,000 games draw as fast as
// 500. The picture is drawn once per size and per set of games, then only copied to the
// screen.
class ProgressChart : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressChart(QWidget *parent = nullptr);

    // The games to show, in order, shared with the window that read them; none or an
    // empty list shows a note instead of a chart.
    using Games = std::shared_ptr<const std::vector<zorkan::HistoryEntry>>;
    void setGames(Games games);
    int gameCount() const { return m_games ? int(m_games->size()) : 0; }
    // Whether the chart says, while it has no games, that one will appear: not when the
    // history could not be read, which the window says instead.
    void setNoteShown(bool shown);
    // Whether the line of the best time so far is drawn.
    void setBestShown(bool shown);
    bool bestShown() const { return m_bestShown; }
    // The line's colour, for its check box beside the chart.
    static QColor bestColour();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct ChartFrame;
    // The chart in layers, from the axes up to the legend, on the frame of its figures.
    void drawChart(QPainter &painter) const;
    static void drawSecondsAxis(QPainter &painter, const ChartFrame &frame);
    static void drawGamesAxis(QPainter &painter, const ChartFrame &frame,
                              const std::vector<zorkan::HistoryEntry> &all);
    void drawGames(QPainter &painter, const ChartFrame &frame,
                   const std::vector<zorkan::ChartColumn> &columns) const;
    void drawLines(QPainter &painter, const ChartFrame &frame,
                   const std::vector<zorkan::ChartColumn> &columns) const;
    static void drawOutliers(QPainter &painter, const ChartFrame &frame,
                             const std::vector<zorkan::ChartColumn> &columns);
    static void drawLegend(QPainter &painter, const QRect &plot);

    Games m_games;
    std::vector<double> m_average;
    std::vector<double> m_best;
    bool m_bestShown = true;
    double m_bulkSlowest = 0;
    bool m_noteShown = true;
    QPixmap m_picture;
};
