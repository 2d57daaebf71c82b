// SPDX-License-Identifier: MIT
// The board by keyboard: one stop for Tab between START and the time box, the arrow keys
// from cell to cell, and the indicator's name for a screen reader.
#include "Unit1.h"

#include "ui/mainwindow/topstrip.h"

#include "Unit2.h"
#include "game/exercise.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TForm1::takeKeyboardFocus()
{
    if (m_keyboardCell > m_game.CellCount || !Cells[m_keyboardCell])
        m_keyboardCell = 1;
    // Qt orders only widgets that take the focus: every cell does while they are put in
    // order, in their own between START and the time box.
    QWidget *before = Button1;
    for (int k = 1; k <= m_game.CellCount; ++k) {
        if (TFr *cell = Cells[k]) {
            cell->setFocusPolicy(Qt::TabFocus);
            setTabOrder(before, cell);
            before = cell;
        }
    }
    setTabOrder(before, Edit1);
    for (int k = 1; k <= m_game.CellCount; ++k) {
        if (TFr *cell = Cells[k])
            cell->setFocusPolicy(k == m_keyboardCell ? Qt::TabFocus : Qt::NoFocus);
    }
}

void TForm1::stepKeyboardFocus(int slot, int dColumns, int dRows)
{
    const int next = zorkan::neighbourCell(slot, m_game.Columns, m_game.CellCount, dColumns, dRows);
    TFr *cell = Cells[next];
    if (!cell)
        return;
    if (TFr *old = Cells[m_keyboardCell])
        old->setFocusPolicy(Qt::NoFocus);
    m_keyboardCell = next;
    cell->setFocusPolicy(Qt::TabFocus);
    cell->setFocus(Qt::OtherFocusReason);
}

void TForm1::nameIndicator()
{
    Label1->setAccessibleName(QStringLiteral("Следующее: ") +
                              zorkan::spokenItem({Label1->text(), m_strip->indicatorColour()}));
}
