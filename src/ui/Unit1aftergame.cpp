// SPDX-License-Identifier: MIT
// The main window's side of a finished game: kept in the history (by zorkan::GameHistory),
// and a word on it over the blank board.
#include "Unit1.h"

#include "ui/common/errorbox.h"
#include "ui/mainwindow/aftergameword.h"

#include <QDateTime>

void TForm1::gameFinished(const zorkan::FinishedGame &game)
{
    const zorkan::GameHistory::Kept kept = m_history.keep(game, QDateTime::currentDateTime());
    if (kept.newBest)
        showStatus();
    if (kept.failure)
        zorkan::guarded(this, [&kept] { std::rethrow_exception(kept.failure); });
}

void TForm1::gameOver()
{
    // After the new-record dialog, where it opened: the word is about a game now settled.
    afterGameWord->showOver(MP, m_history.afterGameLines());
}
