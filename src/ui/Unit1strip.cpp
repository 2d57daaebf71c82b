// SPDX-License-Identifier: MIT
// The main window's width and its top strip: never narrower than the menu bar with every
// menu on it, the strip's START, indicator and time box, and the status line's time.
#include "Unit1.h"

#include "game/numbertext.h"
#include "ui/mainwindow/statuslabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace {

// Room around the strip's parts and the status line's text.
constexpr int Gap = 6;

} // namespace

int TForm1::widestIndicator() const
{
    // During a game the indicator keeps its left edge while its text grows up to the cell
    // count, from "24" before the first game; letters are about as wide as "Ш".
    const QFontMetrics metrics(Label1->font(), Label1);
    int widest = std::max(metrics.horizontalAdvance(QStringLiteral("24")),
                          metrics.horizontalAdvance(zorkan::integerText(m_game.CellCount)));
    if (m_game.exercise().kind == zorkan::ExerciseKind::Letters)
        widest = std::max(widest, metrics.horizontalAdvance(QStringLiteral("Ш")));
    return Label1->width() - metrics.horizontalAdvance(Label1->text()) + widest;
}

int TForm1::stripWidth() const
{
    // The menu bar's size hint lays every menu out in one row: narrower, it folds some
    // behind its "››".
    const int menus = MainMenu1->sizeHint().width();
    const int strip = Button1->width() + widestIndicator() + Edit1->width() + 4 * Gap;
    const int status =
        m_statusLabel->fontMetrics().horizontalAdvance(m_statusLabel->leastText()) + 4 * Gap;
    return std::max({MP->width(), menus, strip, status});
}

void TForm1::layoutStrip()
{
    const int width = stripWidth();
    // The strip and the status line ignore their own hints; their least width sets the
    // window's, and the board is centred under them.
    Panel1->setMinimumWidth(width);
    Edit1->move(width - Edit1->width() - 2, Edit1->y());
    if (Label1->geometry().right() >= width)
        Label1->move(std::max(0, width - Label1->width()), Label1->y());
    keepIndicatorInSight();
}

void TForm1::keepIndicatorInSight()
{
    const int widest = widestIndicator();
    const QRect shown(Label1->pos(), QSize(widest, Label1->height()));
    if (!shown.intersects(Button1->geometry()) && !shown.intersects(Edit1->geometry()))
        return;
    // Centred by a width left from an earlier board, it may sit under START or the time box;
    // where the strip has room between them, it goes there, as near the middle as it can.
    const int roomLeft = Button1->geometry().right() + 1;
    const int roomRight = Edit1->x();
    if (roomRight - roomLeft < widest)
        return;
    Label1->move(std::clamp(stripWidth() / 2 - widest / 2, roomLeft, roomRight - widest),
                 Label1->y());
}
