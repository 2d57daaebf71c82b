// SPDX-License-Identifier: MIT
// One cell of the board.
#pragma once

#include <QFrame>

class QLabel;

// A cell: a frame holding the panel P that shows the cell's number. The panel looks
// pressed from a button-down until a release reaches it. A left-button release belongs
// to the cell where the button went down, wherever the pointer is; right and middle
// releases belong to the cell under the pointer, so the pressed cell may stay lowered.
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

signals:
    // A mouse release reached this cell.
    void released(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TFr *cellUnderPointer(const QPointF &globalPosition) const;

    int m_slot;
};
