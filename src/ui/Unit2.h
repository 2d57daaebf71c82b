// SPDX-License-Identifier: MIT
// One cell of the board.
#pragma once

#include "game/exercise.h"

#include <QFrame>

class QLabel;

// A cell: a frame holding the panel P that shows the cell's number. The panel looks
// pressed from a button-down until a release reaches it. A left-button release belongs
// to the cell where the button went down, wherever the pointer is; right and middle
// releases belong to the cell under the pointer, so the pressed cell may stay lowered.
// With the keyboard focus it shows a ring: Space pressed and let go, or Enter, is a click
// on it, and the arrow keys ask for a step to a neighbour. A screen reader finds it as a
// button named by what it shows.
class TFr : public QFrame
{
    Q_OBJECT

public:
    // slot is the cell's number on the board, counted from 1.
    TFr(int slot, QWidget *parent);

    QLabel *P;

    int slot() const { return m_slot; }
    bool isLowered() const;

    void PMouseDown();
    void PMouseUp();

    // Sets the panel's caption, and tells a screen reader.
    void setCaption(const QString &text);
    // Draws the caption in colour, readable on the board's palette, and tells a screen
    // reader. Red is also drawn in the lighter weight.
    void setItemColour(zorkan::ItemColour colour);
    // Draws the caption again in its colour on the board's palette as it is now, once a
    // colour has been set.
    void takeColours();
    // "17", "красное 8", or "пусто" while the cell is blank.
    QString spokenName() const;

signals:
    // A mouse release reached this cell, or the keyboard clicked it.
    void released(int slot);
    // An arrow key: the focus is to move this many columns and rows.
    void stepped(int slot, int dColumns, int dRows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TFr *cellUnderPointer(const QPointF &globalPosition) const;
    void paintItemColour();

    int m_slot;
    zorkan::ItemColour m_colour = zorkan::ItemColour::Plain;
    // Until a colour is set, the caption takes the board's own.
    bool m_coloured = false;
    QWidget *m_focusRing;
    // Space is held on the cell: it looks pressed until the key is let go.
    bool m_spaceDown = false;
};
