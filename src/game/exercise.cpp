// SPDX-License-Identifier: MIT
#include "exercise.h"

#include "board.h"
#include "numbertext.h"

#include <iterator>

namespace zorkan {

namespace {

// Defines what each exercise asks for and how it is named, both for the player and for the
// history. findingOrder turns a kind and a board size into the list of items, which the game
// indexes by the place dealt to a cell, less one. exerciseFits guards the letters against boards
// larger than the alphabet, and largestLetterBoard works out the board size that their rule text
// quotes. Variant names are written by variantName and read back by generating every name it can
// write, so the two cannot drift apart.
constexpr char16_t Alphabet[] = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
// std::size also counts the terminating null, hence the 1 taken off.
static_assert(std::size(Alphabet) - 1 == MaxLetterCells);

struct KindName
{
    ExerciseKind kind;
    const char *name;
};
// A new kind needs a row here: without one, variantName gives only its switches and
// fromVariantName never finds it. Changing a word makes names written earlier unreadable.
constexpr KindName KindNames[] = {{ExerciseKind::Classic, "classic"},
                                  {ExerciseKind::RedBlack, "red-black"},
                                  {ExerciseKind::Reverse, "reverse"},
                                  {ExerciseKind::Letters, "letters"}};

} // namespace

QByteArray Exercise::variantName() const
{
    QByteArray name;
    for (const KindName &known : KindNames) {
        if (known.kind == kind)
            name = known.name;
    }
    if (dot)
        name += "+dot";
    if (hide)
        name += "+hide";
    if (shuffle)
        name += "+shuffle";
    return name;
}

std::optional<Exercise> Exercise::fromVariantName(QByteArrayView name)
{
    // Few names exist, and a name read back must be the one written: compare whole names.
    for (const KindName &known : KindNames) {
        // The three bits stand for dot, hide and shuffle, from the lowest up: 5 is dot and
        // shuffle, so with Reverse it yields "reverse+dot+shuffle". Four kinds times eight
        // settings make 32 names to compare.
        for (int switches = 0; switches < 8; ++switches) {
            const Exercise exercise{known.kind, (switches & 1) != 0, (switches & 2) != 0,
                                    (switches & 4) != 0};
            if (exercise.variantName() == name)
                return exercise;
        }
    }
    return std::nullopt;
}

QString Exercise::title() const
{
    QString text = exerciseTitle(kind);
    if (dot)
        text += QStringLiteral(" + точка");
    if (hide)
        text += QStringLiteral(" + скрытие");
    if (shuffle)
        text += QStringLiteral(" + перемешивание");
    return text;
}

QString exerciseTitle(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::RedBlack:
        return QStringLiteral("Красно-чёрная");
    case ExerciseKind::Reverse:
        return QStringLiteral("Обратный счёт");
    case ExerciseKind::Letters:
        return QStringLiteral("Буквы");
    case ExerciseKind::Classic:
        break;
    }
    return QStringLiteral("Классика");
}

bool exerciseFits(ExerciseKind kind, int cellCount)
{
    return kind != ExerciseKind::Letters || cellCount <= MaxLetterCells;
}

LetterBoard largestLetterBoard()
{
    LetterBoard largest;
    for (int columns = MinColumns; columns <= MaxColumns; ++columns) {
        for (int rows = MinRows; rows <= MaxRows; ++rows) {
            const int cells = columns * rows;
            // Strictly larger, so the first of equal boards stays: 4 x 8 is reached before 8 x 4.
            // The empty start of 0 x 0 lets the first board, 3 x 3, in.
            if (cells <= MaxLetterCells && cells > largest.columns * largest.rows)
                largest = {columns, rows};
        }
    }
    return largest;
}

QString exerciseRule(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::RedBlack:
        return QStringLiteral("Чёрные по возрастанию и красные по убыванию, по очереди: "
                              "чёрное 1, самое большое красное, чёрное 2…");
    case ExerciseKind::Reverse:
        return QStringLiteral("Числа по убыванию: от самого большого до 1.");
    case ExerciseKind::Letters: {
        const LetterBoard board = largestLetterBoard();
        // The numbers come out as 32, 4, 8 and 33, but the claim that no board has 33 cells is
        // fixed text. It holds because 33 is 3 x 11 and both sides stop at 10; raising MaxColumns
        // or MaxRows to 11 would make it false.
        return QStringLiteral("Буквы по алфавиту, от А. Они помещаются на поля до %1 клеток "
                              "(например, %2 × %3), а до Я дело не доходит: для неё нужно "
                              "поле из %4 клеток, а такого поля не бывает.")
            .arg(board.columns * board.rows)
            .arg(board.columns)
            .arg(board.rows)
            .arg(MaxLetterCells);
    }
    case ExerciseKind::Classic:
        break;
    }
    return QStringLiteral("Числа по возрастанию: от 1 до самого большого.");
}

QString switchRule(ExerciseSwitch which)
{
    switch (which) {
    case ExerciseSwitch::Hide:
        return QStringLiteral("Найденная клетка становится пустой.");
    case ExerciseSwitch::Shuffle:
        return QStringLiteral("После каждой находки ещё не найденные клетки перемешиваются.");
    case ExerciseSwitch::Dot:
        break;
    }
    return QStringLiteral("Синяя точка в центре поля: взгляд держится на ней, а элементы "
                          "ищутся боковым зрением.");
}

std::vector<Item> findingOrder(ExerciseKind kind, int cellCount)
{
    std::vector<Item> items;
    // Keeps the alphabet index below in range, and a negative count from becoming a huge size in
    // reserve.
    if (!exerciseFits(kind, cellCount) || cellCount <= 0)
        return items;
    items.reserve(size_t(cellCount));
    for (int rank = 1; rank <= cellCount; ++rank) {
        switch (kind) {
        case ExerciseKind::Classic:
            items.push_back({integerText(rank), ItemColour::Plain});
            break;
        case ExerciseKind::Reverse:
            items.push_back({integerText(cellCount + 1 - rank), ItemColour::Plain});
            break;
        case ExerciseKind::Letters:
            items.push_back({QString(QChar(Alphabet[rank - 1])), ItemColour::Plain});
            break;
        // With 9 cells the order is black 1, red 4, black 2, red 3, black 3, red 2, black 4, red
        // 1, black 5: an odd board has one black number more than red, and it is found last.
        case ExerciseKind::RedBlack:
            // Odd ranks climb the black numbers 1, 2, ...; even ones descend the red
            // numbers from N / 2, so the two runs end together.
            if (rank % 2 == 1)
                items.push_back({integerText((rank + 1) / 2), ItemColour::Black});
            else
                items.push_back({integerText(cellCount / 2 + 1 - rank / 2), ItemColour::Red});
            break;
        }
    }
    return items;
}

QString spokenItem(const Item &item)
{
    // Tested before the colour, so a red item without a label is read as empty, not as a colour
    // with nothing after it.
    if (item.label.isEmpty())
        return QStringLiteral("пусто");
    switch (item.colour) {
    case ItemColour::Red:
        return QStringLiteral("красное ") + item.label;
    case ItemColour::Black:
        return QStringLiteral("чёрное ") + item.label;
    case ItemColour::Plain:
        break;
    }
    return item.label;
}

} // namespace zorkan
