// SPDX-License-Identifier: MIT
// The statistics window's field of view: where on the board the player finds numbers
// slowly.
#pragma once

#include "history/fieldmap.h"

#include <QWidget>

class QLabel;

// A board of one size, each cell shaded from light to dark by the median time to find
// the number that stood in it: the slowest cell darkest. A cell's figure (seconds) is
// printed in it when it fits, and shows on hover in any case.
class FieldMapGrid : public QWidget
{
public:
    explicit FieldMapGrid(QWidget *parent = nullptr);

    void setMap(zorkan::FieldMap map);
    const zorkan::FieldMap &map() const { return m_map; }
    // Cell k's square (cells numbered from 1 in row-major order); empty without a map.
    QRect cellRect(int cell) const;
    // Whether cell k's figure is printed in it: it has one and the figure fits.
    bool figurePrinted(int cell) const;
    // The hover text at a point: the cell's figure, or nothing off the cells.
    QString figureAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor shade(double milliseconds) const;

    zorkan::FieldMap m_map;
    double m_fastest = 0;
    double m_slowest = 0;
};

// The map with its one figure under it, the edge against the centre; a note instead
// when no game of the size has split times.
class FieldMapView : public QWidget
{
public:
    explicit FieldMapView(QWidget *parent = nullptr);

    // games: one board size's games in file order.
    void setGames(const std::vector<zorkan::HistoryEntry> &games, zorkan::BoardSize size);

    FieldMapGrid *grid;
    QLabel *edgeVersusCentre;
    QLabel *note;
};
