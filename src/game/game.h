// SPDX-License-Identifier: MIT
// One game: START, the clock's ticks, the player's clicks and the record comparison.
#pragma once

#include "board.h"
#include "exercise.h"
#include "finishedgame.h"
#include "gameview.h"

#include <optional>
#include <vector>

namespace zorkan {

// Plays the game on a board and shows it through a GameView. The elapsed time has no
// variable of its own: it is the time box's text, and each tick adds exactly 0.1 s to
// it, so a late tick never costs the player time. Beside it, the moment each number is
// found is read from the view's monotonic clock, for the history's split times.
class Game : public Board
{
public:
    explicit Game(GameView &view) : m_view(view) {}

    // START: deals afresh, shows the numbers, and (re)starts the clock at "0" and the
    // found moments at 0 ms. Allowed at any moment, also during a game.
    void start();
    void start(DrawSource &draws);

    // One 100 ms tick of the clock.
    void tick();

    // A mouse release on a cell. Counts only while the clock runs and only on the cell
    // showing NextNumber; the last number stops the clock, reports the finished game to
    // the view and checks the record.
    void release(int cell);

    // Releases in this game, while the clock ran, on a numbered cell that was not
    // NextNumber. They change nothing on screen; the history keeps them.
    int misses() const { return m_misses; }

    // The numbers found in this game so far, number n in slot n - 1.
    const std::vector<FoundNumber> &found() const { return m_found; }

    // Compares the finished game's time with the record; an equal time is a new record.
    void RecordCheck();

    // The exercise the next START deals. Outside the plain classic game, Numbers holds
    // each cell's place in the finding order (1 is found first), the cells show the
    // items of those places, and a release counts by that place, not by the caption.
    // Only the plain classic game is compared with the record. Letters on a board larger
    // than the alphabet are played as the classic game with the same switches.
    void setExercise(const Exercise &exercise) { m_exercise = exercise; }
    const Exercise &exercise() const { return m_exercise; }
    // The items of the game dealt last, in finding order; empty in the plain classic game.
    const std::vector<Item> &items() const { return m_items; }

private:
    // The start of a run, the classic game's and an exercise's alike: the first number to
    // find, no misses or finds yet, the moment of START; then the time box at 0 and the clock.
    void resetRun();
    void startClockFromZero();
    // The items of the exercise to play, none in the plain classic game, dealt on the board.
    void dealItems(DrawSource &draws);
    // The last find: the clock stops, the game is reported (and, in the plain classic game,
    // compared with the record), and the board goes blank.
    void finishRun();
    // A cell's item, or the plain classic game's number, with its colour.
    void showItem(int cell);
    void showNextItem();
    qint64 foundMoment() const;

    GameView &m_view;
    Exercise m_exercise;
    std::vector<Item> m_items;
    // Deals the cells again after each find; seeded from START's draws.
    std::optional<SeededDraws> m_reshuffleDraws;
    int m_misses = 0;
    qint64 m_startedAt = 0;
    std::vector<FoundNumber> m_found;
};

} // namespace zorkan
