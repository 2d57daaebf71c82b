// SPDX-License-Identifier: MIT
// The main window's width and its top strip: never narrower than the menu bar with every
// menu on it, the strip's START, indicator and time box, and the status line's time.
#include "Unit1.h"

#include "game/numbertext.h"
#include "ui/mainwindow/statuslabel.h"
#include "ui/mainwindow/topstrip.h"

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

int TForm1::stripWidth() const
{
    // The menu bar's size hint lays every menu out in one row: narrower, it folds some
    // behind its "››".
    const int menus = MainMenu1->sizeHint().width();
    const int strip = m_strip->leastWidth(m_game.CellCount, letters());
    const int status =
        m_statusLabel->fontMetrics().horizontalAdvance(m_statusLabel->leastText()) + 4 * Gap;
    return std::max({MP->width(), menus, strip, status});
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
