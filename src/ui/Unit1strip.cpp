// SPDX-License-Identifier: MIT
// The main window's size and place: never narrower than the menu bar with every menu on
// it, the top strip's START, indicator and time box, and the status line's time; the board
// as large as the screen allows; the window inside its screen.
#include "Unit1.h"

#include "ui/common/screenplacement.h"
#include "ui/mainwindow/aftergameword.h"
#include "ui/mainwindow/fixationdot.h"
#include "ui/mainwindow/statuslabel.h"
#include "ui/mainwindow/topstrip.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {

// Room around the strip's parts and the status line's text.
constexpr int Gap = 6;

} // namespace

int TForm1::othersWidth() const
{
    // The menu bar's size hint lays every menu out in one row: narrower, it folds some
    // behind its "››".
    const int menus = MainMenu1->sizeHint().width();
    const int status =
        m_statusLabel->fontMetrics().horizontalAdvance(m_statusLabel->leastText()) + 4 * Gap;
    return std::max({MP->width(), menus, status});
}

int TForm1::stripWidth() const
{
    return std::max(othersWidth(), m_strip->leastWidth(m_game.CellCount, letters()));
}

void TForm1::layoutStrip()
{
    // The strip and the status line ignore their own hints; their least width sets the
    // window's, and the board is centred under them.
    m_strip->placeParts(stripWidth(), m_game.CellCount, letters());
}

bool TForm1::letters() const
{
    return m_game.exercise().kind == zorkan::ExerciseKind::Letters;
}

void TForm1::fitBoardOnScreen(int stripHeight)
{
    // The board fits its cells and its 1-pixel bevel, up to eight screens each way. Window
    // managers keep a tenth of every window on the screen: openbox pushes a window more than
    // ten screens tall (or wide) up (or left) by the excess, its title bar and menu with it,
    // and moves every later request back there. It goes by the monitor that holds most of
    // the window, which for a window this large need not be the one it starts on, so the
    // smallest screen counts. Eight screens leave the ninth for the menu, the strip and the
    // status line, the tenth for the frame; what is cut off lay far off the screen anyway.
    QSize shown = m_cellsExtent;
    for (const QScreen *screen : QGuiApplication::screens())
        shown = shown.boundedTo(screen->availableGeometry().size() * 8);
    // Where the compositor alone places windows (Wayland), a window that grows keeps its
    // corner and cannot move back onto the screen: there the board shows only what leaves
    // the whole window, frame, menu, strip and status line included, within the screen.
    const QScreen *where = zorkan::screenOf(this);
    if (!zorkan::windowsMoveThemselves() && where) {
        const QMargins frame = zorkan::likelyFrameBorders(*this);
        const QSize area = where->availableGeometry().size();
        const int others = MainMenu1->sizeHint().height() + stripHeight + StatusLineHeight;
        shown = shown.boundedTo(QSize(area.width() - frame.left() - frame.right(),
                                      area.height() - frame.top() - frame.bottom() - others)
                                    .expandedTo(QSize(1, 1)));
    }
    MP->setFixedSize(shown);
    fixationDot->place(m_game, m_game.exercise().kind);
}

void TForm1::centreOnPrimaryScreen()
{
    adjustSize();
    zorkan::centreOnPrimaryScreen(*this);
}

void TForm1::keepOnScreen()
{
    const QScreen *where = screen();
    if (!where)
        return;
    const QPoint inside = zorkan::topLeftInside(frameGeometry(), where->availableGeometry());
    if (inside != frameGeometry().topLeft())
        move(inside);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A new board keeps the window's top-left corner, unless that would push the window
    // over an edge of the screen, where START or the bottom rows could not be reached.
    if (isVisible())
        keepOnScreen();
    afterGameWord->follow(MP);
}
