// SPDX-License-Identifier: MIT
// The word on a game just finished, drawn over the blank board.
#pragma once

#include <QLabel>

// A few lines over the board after its last find: the game's time, misses, how it
// compares and today's progress (see zorkan::afterGameLines). Clicks go through it to
// the cells below; it keeps inside the window, in smaller type where the board is small.
class AfterGameWord : public QLabel
{
public:
    explicit AfterGameWord(QWidget *window);

    // Shows the lines centred over board (a widget of the same window), or hides the
    // word when there are none.
    void showOver(const QWidget *board, const QStringList &lines);
    // Keeps the word over board after the board or the window changed size.
    void follow(const QWidget *board);
    // Takes its colours from the window's palette again, after that palette changed.
    void takeColours();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The palette of the window the word is drawn over.
    QPalette surroundings() const;
};
