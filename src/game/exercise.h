// SPDX-License-Identifier: MIT
// The exercises beside the classic game: what is found in which order, and the switches
// that make any of them harder.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace zorkan {

enum class ExerciseKind
{
    // 1 to N upward: the classic game.
    Classic,
    // Black 1 upward and red N/2 downward, taken in turn.
    RedBlack,
    // N down to 1.
    Reverse,
    // The Russian alphabet in order.
    Letters
};

// The alphabet has 33 letters, so the letters fill boards of up to 33 cells.
constexpr int MaxLetterCells = 33;

// The exercise chosen and its switches: a fixation dot in the board's centre, found
// cells going blank, and the cells not yet found dealt again after each find.
struct Exercise
{
    ExerciseKind kind = ExerciseKind::Classic;
    bool dot = false;
    bool hide = false;
    bool shuffle = false;

    // The classic game as it always was: the only one compared with the record.
    bool isPlainClassic() const
    {
        return kind == ExerciseKind::Classic && !dot && !hide && !shuffle;
    }

    // The history's name: "classic", "red-black", "reverse" or "letters", then "+dot",
    // "+hide", "+shuffle" in that order for the switches on, e.g. "reverse+dot+shuffle".
    QByteArray variantName() const;
    // The exercise a variant name names, or nothing when it names none (switches out of
    // order or twice, an unknown word).
    static std::optional<Exercise> fromVariantName(QByteArrayView name);

    // The player's name of it: "Красно-чёрная", with switches "Красно-чёрная + точка +
    // скрытие + перемешивание".
    QString title() const;

    bool operator==(const Exercise &) const = default;
};

// The menu's name of an exercise: "Классика", "Красно-чёрная", "Обратный счёт", "Буквы".
QString exerciseTitle(ExerciseKind kind);

// Whether an exercise can be played on a board of cellCount cells: the letters need no
// more cells than the alphabet has letters.
bool exerciseFits(ExerciseKind kind, int cellCount);

// How an item is drawn: in the board's own colour, or black or red in the red-black table.
enum class ItemColour
{
    Plain,
    Black,
    Red
};

// One thing to find: its text on the cell and its colour.
struct Item
{
    QString label;
    ItemColour colour = ItemColour::Plain;

    bool operator==(const Item &) const = default;
};

// The largest board the settings allow on which the letters fit: 32 cells, 4 x 8 (the
// alphabet's 33 letters would need a board of 33 cells, and no allowed board has them).
struct LetterBoard
{
    int columns = 0;
    int rows = 0;
};
LetterBoard largestLetterBoard();

// The menu's one-line rule of an exercise, such as "чёрные по возрастанию и красные по
// убыванию, по очереди…"; the letters' names the largest board that holds them.
QString exerciseRule(ExerciseKind kind);

enum class ExerciseSwitch
{
    Dot,
    Hide,
    Shuffle
};
// The menu's one-line rule of a switch.
QString switchRule(ExerciseSwitch which);

// The items of a board of cellCount cells in the order they are found: item r - 1 is
// the r-th to find. Letters on a board larger than the alphabet yield an empty list.
std::vector<Item> findingOrder(ExerciseKind kind, int cellCount);

// What a screen reader says for an item: its label, after its colour in the red-black
// table ("красное 8"); "пусто" for a cell that shows nothing.
QString spokenItem(const Item &item);

} // namespace zorkan
