// SPDX-License-Identifier: MIT
// The statistics window's last game: its time against the player's own, and where its
// seconds went.
#pragma once

#include "history/historyformat.h"

#include <QWidget>

#include <vector>

class QPainter;

class QLabel;

// A bar per item of a game, its height the time the item took to find, items in the
// order found from the left, each labelled as it stood on the board; the slowest few in
// a warm colour with their item above them. Without times a note says there are none. A
// bar's item and time show on hover.
class SplitBarChart : public QWidget
{
public:
    explicit SplitBarChart(QWidget *parent = nullptr);

    // findMilliseconds: the n-th find's time in slot n - 1; slowest: the finds to mark
    // (from 1); items: what each find was, numbers 1 to N when none are given.
    void setTimes(std::vector<int> findMilliseconds, std::vector<int> slowest,
                  std::vector<zorkan::Item> items = {});
    // The words for what the bars stand for: the bottom axis' title, and the note shown
    // when the game has no split times.
    void setWording(const QString &axisTitle, const QString &missing);
    int barCount() const { return int(m_times.size()); }
    // Number n's bar (from 1), an empty rectangle for no such bar.
    QRect barRect(int number) const;
    static QColor slowColour();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect plotRect() const;
    // The painting's layers: the seconds upwards, then the bars and their numbers.
    void drawSecondsAxis(QPainter &painter, const QRect &plot) const;
    void drawBars(QPainter &painter, const QRect &plot) const;
    double topMilliseconds() const;

    std::vector<int> m_times;
    std::vector<int> m_slowest;
    std::vector<zorkan::Item> m_items;
    QString m_axisTitle;
    QString m_missing;
};

// The last game of one board size: its time, how it compares with the best and the
// average of the games before it, and its numbers' times as bars.
class LastGamePanel : public QWidget
{
public:
    explicit LastGamePanel(QWidget *parent = nullptr);

    // games: one board size's games in file order.
    void setGames(const std::vector<zorkan::HistoryEntry> &games);

    QLabel *time;
    QLabel *comparison;
    SplitBarChart *bars;

private:
    QLabel *m_caption;
};
