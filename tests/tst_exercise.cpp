// SPDX-License-Identifier: MIT
// The exercises without a display: the finding orders, their deals and reshuffles, whole
// games through the model, the variant names and the stored choice.
#include "filesupport.h"
#include "game/exercise.h"
#include "game/game.h"
#include "history/historyformat.h"
#include "settings/exercisechoice.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using zorkan::Exercise;
using zorkan::ExerciseKind;
using zorkan::Game;
using zorkan::Item;
using zorkan::ItemColour;
using zorkan::SeededDraws;

// Plays the exercises on the game model with an in-memory view in place of a window, and checks
// finding orders, deals, history lines and the stored choice. ExerciseTable joins that view to a
// Game: start() deals with seeded draws, release() plays a cell, and the tests read the outcome
// back from the captions, colours and finished games the view has kept. Cells and places are
// counted from 1, while the vectors of findingOrder() are counted from 0, hence the place - 1 in
// the lookups. Fixed seeds make a failing deal repeatable. ExerciseKind is declared as a metatype
// because the deal test carries it in a data column.
Q_DECLARE_METATYPE(zorkan::ExerciseKind)

namespace {

// A screen that also keeps the items' colours, and counts the record dialogs.
class ExerciseScreen final : public zorkan::GameView
{
public:
    QString time = QStringLiteral("0");
    QString indicator;
    ItemColour indicatorColour = ItemColour::Plain;
    bool running = false;
    QMap<int, QString> captions;
    QMap<int, ItemColour> colours;
    int newRecordDialogs = 0;
    std::vector<zorkan::FinishedGame> finishedGames;
    // The model reads this through monotonicMilliseconds(). It moves just when a test adds to it,
    // so split times come out exact instead of depending on how fast the test runs.
    qint64 monotonic = 0;

    QString timeText() const override { return time; }
    void setTimeText(const QString &text) override { time = text; }
    void setIndicatorText(const QString &text) override { indicator = text; }
    void setIndicatorColour(ItemColour colour) override { indicatorColour = colour; }
    void startClock() override { running = true; }
    void stopClock() override { running = false; }
    bool clockRunning() const override { return running; }
    qint64 monotonicMilliseconds() const override { return monotonic; }
    // A cell with no entry reads as an empty caption, and value() adds no entry to the map.
    // Clearing captions therefore makes the whole board look blank to the model, which
    // blankBoardTakesNoFinds() relies on.
    QString cellCaption(int cell) const override { return captions.value(cell); }
    void setCellCaption(int cell, const QString &text) override { captions[cell] = text; }
    void setCellColour(int cell, ItemColour colour) override { colours[cell] = colour; }
    void setStatusText(const QString &) override {}
    void openNewRecordDialog() override { ++newRecordDialogs; }
    void gameFinished(const zorkan::FinishedGame &game) override { finishedGames.push_back(game); }
};

struct ExerciseTable
{
    // Must stay above game, which is constructed from it: members are built in the order they are
    // declared and destroyed in reverse, so the screen is there for the game's whole life.
    ExerciseScreen screen;
    Game game{screen};

    // The size is assigned after setDefaults(), which would otherwise put the default board back.
    // CellCount is a field of its own and has to be set together with Columns and Rows. No game is
    // begun here; the test calls start() with its own draws.
    ExerciseTable(const Exercise &exercise, int columns, int rows)
    {
        game.setDefaults(1024, QStringLiteral("/nonexistent/mem.cfg"));
        game.Columns = columns;
        game.Rows = rows;
        game.CellCount = columns * rows;
        game.setExercise(exercise);
    }

    // Searches Numbers from index 1, since index 0 belongs to no cell. A place that is not on the
    // board gives 0, as happens when wholeGames() asks for the place after the last one.
    int cellOfPlace(int place) const
    {
        for (int k = 1; k <= game.CellCount; ++k) {
            if (game.Numbers[k] == place)
                return k;
        }
        return 0;
    }

    // The first pair of cells next to each other whose places follow one another, or
    // an empty text when the board keeps the rule.
    QString touchingPair() const
    {
        // Each cell is compared with its right and its lower neighbour only. The left and upper
        // pairs were already met from the other side, so every pair sharing an edge is seen once.
        // Diagonal neighbours do not count.
        for (int k = 1; k <= game.CellCount; ++k) {
            // Counted from 0, to keep the last cell of a row from being compared with the first of
            // the next. On 3 x 3, cell 3 has column 2, and 2 + 1 < 3 fails, so cells 3 and 4 are
            // no pair.
            const int column = (k - 1) % game.Columns;
            const auto follows = [this, k](int other) {
                return std::abs(game.Numbers[k] - game.Numbers[other]) == 1;
            };
            if ((column + 1 < game.Columns && follows(k + 1)) ||
                (k + game.Columns <= game.CellCount && follows(k + game.Columns)))
                return QStringLiteral("cell %1 (place %2)").arg(k).arg(game.Numbers[k]);
        }
        return QString();
    }
};

// Writes the order as one line, such as "b1 r4 b2", so that a test can compare labels and colours
// at once. Whatever is not red gets a "b", a plain item included.
QString redBlackLabels(int cellCount)
{
    QStringList labels;
    for (const Item &item : zorkan::findingOrder(ExerciseKind::RedBlack, cellCount))
        labels << (item.colour == ItemColour::Red ? QStringLiteral("r") : QStringLiteral("b")) +
                      item.label;
    return labels.join(QLatin1Char(' '));
}

} // namespace

class ExerciseTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The expected texts have a
    // decimal point, and historyKeepsTheVariant() leaves the Russian locale set when it ends.
    void init() { QLocale::setDefault(QLocale::c()); }

    void findingOrders()
    {
        // Nine cells split into five black items going up and four red ones going down, so the
        // order both begins and ends with black. With ten there are five of each, and red 1 comes
        // last.
        QCOMPARE(redBlackLabels(9), QStringLiteral("b1 r4 b2 r3 b3 r2 b4 r1 b5"));
        QCOMPARE(redBlackLabels(10), QStringLiteral("b1 r5 b2 r4 b3 r3 b4 r2 b5 r1"));
        const auto reverse = zorkan::findingOrder(ExerciseKind::Reverse, 24);
        QCOMPARE(reverse.front().label, QStringLiteral("24"));
        QCOMPARE(reverse.back().label, QStringLiteral("1"));
        const auto classic = zorkan::findingOrder(ExerciseKind::Classic, 100);
        QCOMPARE(classic[99], (Item{QStringLiteral("100"), ItemColour::Plain}));
        const auto letters = zorkan::findingOrder(ExerciseKind::Letters, 33);
        QCOMPARE(letters.size(), size_t(33));
        QCOMPARE(letters[0].label, QStringLiteral("А"));
        // Ё is the seventh letter of the alphabet but lies outside the run of А to Я in Unicode.
        // Counting up from the code of А would give Ж here and leave the list one letter short.
        QCOMPARE(letters[6].label, QStringLiteral("Ё"));
        QCOMPARE(letters[32].label, QStringLiteral("Я"));
    }

    // The letters' rule names the largest board that holds them and why Я is never found.
    void rulesSayWhatToFind()
    {
        const zorkan::LetterBoard largest = zorkan::largestLetterBoard();
        // The alphabet has 33 letters, but the largest board that holds them has 32 cells, so the
        // last letter is left over.
        QCOMPARE(largest.columns * largest.rows, 32);
        QCOMPARE(largest.columns, 4);
        QCOMPARE(largest.rows, 8);
        QCOMPARE(zorkan::exerciseRule(ExerciseKind::Letters),
                 QStringLiteral("Буквы по алфавиту, от А. Они помещаются на поля до 32 клеток "
                                "(например, 4 × 8), а до Я дело не доходит: для неё нужно поле "
                                "из 33 клеток, а такого поля не бывает."));
        QVERIFY(zorkan::exerciseRule(ExerciseKind::RedBlack)
                    .startsWith(
                        QStringLiteral("Чёрные по возрастанию и красные по убыванию, по очереди")));
        QStringList rules;
        for (const ExerciseKind kind : {ExerciseKind::Classic, ExerciseKind::RedBlack,
                                        ExerciseKind::Reverse, ExerciseKind::Letters})
            rules << zorkan::exerciseRule(kind);
        for (const auto which : {zorkan::ExerciseSwitch::Dot, zorkan::ExerciseSwitch::Hide,
                                 zorkan::ExerciseSwitch::Shuffle})
            rules << zorkan::switchRule(which);
        // Four exercises and three switches make seven texts. Fewer remain after this when two of
        // them share a rule.
        rules.removeDuplicates();
        QCOMPARE(rules.size(), 7);
    }

    void lettersFitUpTo33Cells()
    {
        QVERIFY(zorkan::exerciseFits(ExerciseKind::Letters, 33));
        QVERIFY(!zorkan::exerciseFits(ExerciseKind::Letters, 34));
        // A board too large for the letters gets an empty order rather than a shortened one, so a
        // caller has to ask exerciseFits() or check for empty before indexing.
        QVERIFY(zorkan::findingOrder(ExerciseKind::Letters, 36).empty());
        QVERIFY(zorkan::exerciseFits(ExerciseKind::Reverse, 100));
        // A game of letters on 6 x 6 is dealt as the classic one.
        ExerciseTable table({ExerciseKind::Letters, false, false, false}, 6, 6);
        SeededDraws draws(5);
        table.game.start(draws);
        QCOMPARE(table.game.exercise().kind, ExerciseKind::Classic);
        QCOMPARE(table.screen.captions[table.cellOfPlace(36)], QStringLiteral("36"));
    }

    void variantNames()
    {
        for (const ExerciseKind kind : {ExerciseKind::Classic, ExerciseKind::RedBlack,
                                        ExerciseKind::Reverse, ExerciseKind::Letters}) {
            // The three low bits stand for dot, hide and shuffle, so 0 to 7 covers each
            // combination. For example, 5 is binary 101: dot and shuffle on, hide off. With four
            // kinds that makes 32 names to read back.
            for (int switches = 0; switches < 8; ++switches) {
                const Exercise exercise{kind, (switches & 1) != 0, (switches & 2) != 0,
                                        (switches & 4) != 0};
                QCOMPARE(Exercise::fromVariantName(exercise.variantName()), exercise);
            }
        }
        QCOMPARE((Exercise{ExerciseKind::RedBlack, true, false, true}.variantName()),
                 QByteArray("red-black+dot+shuffle"));
        QCOMPARE(Exercise{}.variantName(), QByteArray("classic"));
        // Names are matched exactly. The switches must come in the order dot, hide, shuffle, none
        // of them twice, after a known kind in lower case, with no plus sign or space left at the
        // end.
        for (const char *wrong : {"", "reversed", "dot", "classic+hide+dot", "classic+dot+dot",
                                  "Classic", "letters+", "classic "})
            QVERIFY2(!Exercise::fromVariantName(wrong), wrong);
        QCOMPARE((Exercise{ExerciseKind::Reverse, true, true, true}.title()),
                 QStringLiteral("Обратный счёт + точка + скрытие + перемешивание"));
    }

    void dealsKeepTheOrderApart_data()
    {
        QTest::addColumn<ExerciseKind>("kind");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        const std::pair<int, int> shapes[] = {{3, 3}, {6, 4}, {5, 5}, {10, 10}, {3, 10}};
        for (const auto &[columns, rows] : shapes) {
            for (const ExerciseKind kind :
                 {ExerciseKind::RedBlack, ExerciseKind::Reverse, ExerciseKind::Letters}) {
                // Drops the letters on 10 x 10, where 100 cells exceed the 33 letters. The other
                // four shapes hold them, 3 x 10 with 30 cells being the largest.
                if (!zorkan::exerciseFits(kind, columns * rows))
                    continue;
                QTest::addRow("%s %d x %d", zorkan::Exercise{kind}.variantName().constData(),
                              columns, rows)
                    << kind << columns << rows;
            }
        }
    }
    void dealsKeepTheOrderApart()
    {
        QFETCH(ExerciseKind, kind);
        QFETCH(int, columns);
        QFETCH(int, rows);
        ExerciseTable table({kind, false, false, false}, columns, rows);
        const auto order = zorkan::findingOrder(kind, columns * rows);
        // One lucky deal would prove little, so the rule is checked over 300 seeds. The same table
        // is dealt again each time, so a deal must also leave nothing behind from the one before.
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            SeededDraws draws(seed);
            table.game.start(draws);
            QCOMPARE(table.touchingPair(), QString());
            for (int k = 1; k <= table.game.CellCount; ++k)
                QCOMPARE(table.screen.captions[k], order[size_t(table.game.Numbers[k] - 1)].label);
        }
    }

    // Any exercise places the order as the classic game places its numbers.
    void classicDealUnchanged()
    {
        zorkan::Board board;
        board.setDefaults(1024, QString());
        // Drawing advances the generator, so the board and the game each need one of their own,
        // started from the same seed. Sharing one would give the second deal different draws and
        // the comparison below would fail.
        SeededDraws boardDraws(77);
        board.ArrangeNumbers(boardDraws);
        ExerciseTable table({ExerciseKind::Reverse, true, false, false}, 6, 4);
        SeededDraws draws(77);
        table.game.start(draws);
        QCOMPARE(table.game.Numbers, board.Numbers);
        QCOMPARE(table.screen.captions[table.cellOfPlace(1)], QStringLiteral("24"));
    }

    void wholeGames_data()
    {
        QTest::addColumn<QByteArray>("variant");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        for (const char *variant :
             {"red-black", "reverse", "letters", "classic+dot", "red-black+hide",
              "letters+dot+hide+shuffle", "reverse+shuffle", "classic+hide+shuffle"}) {
            QTest::addRow("%s 6 x 4", variant) << QByteArray(variant) << 6 << 4;
            QTest::addRow("%s 3 x 3", variant) << QByteArray(variant) << 3 << 3;
        }
        QTest::addRow("red-black+shuffle 10 x 10") << QByteArray("red-black+shuffle") << 10 << 10;
    }
    void wholeGames()
    {
        QFETCH(QByteArray, variant);
        QFETCH(int, columns);
        QFETCH(int, rows);
        // value() throws on a name that does not parse, so a misspelt variant in the data table
        // fails the row instead of quietly playing the classic game.
        const Exercise exercise = Exercise::fromVariantName(variant).value();
        ExerciseTable table(exercise, columns, rows);
        SeededDraws draws(2026);
        table.game.start(draws);
        const auto order = zorkan::findingOrder(exercise.kind, columns * rows);
        QMap<int, QString> foundCaptions;
        int reshuffles = 0;
        int nextMoved = 0;
        for (int place = 1; place <= table.game.CellCount; ++place) {
            const int cell = table.cellOfPlace(place);
            QCOMPARE(table.screen.indicator, order[size_t(place - 1)].label);
            QCOMPARE(table.screen.indicatorColour, order[size_t(place - 1)].colour);
            QCOMPARE(table.screen.colours[cell], order[size_t(place - 1)].colour);
            // A wrong cell, or a found one gone blank, is a miss and changes nothing.
            const int wrong = table.cellOfPlace(place == 1 ? 2 : place - 1);
            table.game.release(wrong);
            // One wrong release is made in each round, so the count of misses equals the place
            // being looked for. NextNumber must not move with it.
            QCOMPARE(table.game.misses(), place);
            QCOMPARE(table.game.NextNumber, place);

            // Taken after the miss and before the find, so a difference seen later can come from
            // the find alone.
            const auto before = table.game.Numbers;
            const int nextCell = table.cellOfPlace(place + 1);
            // Moves the clock by the same step before each find. The last split is then 100 times
            // the number of cells, 2400 milliseconds on 6 x 4.
            table.screen.monotonic += 100;
            table.game.release(cell);
            // The last find ends the game and blanks all captions, so the checks below, which
            // expect a running game, no longer apply.
            if (place == table.game.CellCount)
                break;
            foundCaptions[cell] = exercise.hide ? QString() : order[size_t(place - 1)].label;
            QCOMPARE(table.game.NextNumber, place + 1);
            // Found cells stay put and show what they showed; the rule holds on.
            for (auto found = foundCaptions.begin(); found != foundCaptions.end(); ++found) {
                QCOMPARE(table.game.Numbers[found.key()], before[size_t(found.key())]);
                QCOMPARE(table.screen.captions[found.key()], found.value());
            }
            QCOMPARE(table.touchingPair(), QString());
            // The model does not report a reshuffle, so it is recognised by changed numbers.
            // Without the shuffle switch any change at all is an error.
            if (table.game.Numbers != before) {
                QVERIFY(exercise.shuffle);
                ++reshuffles;
                // The item to find next is dealt again too, not left where it was seen.
                nextMoved += table.cellOfPlace(place + 1) != nextCell;
                // After a reshuffle a caption must be empty exactly where the cell is already
                // found and the hide switch is on. Cells still to be found always show their item.
                for (int k = 1; k <= table.game.CellCount; ++k)
                    QCOMPARE(table.screen.captions.value(k).isEmpty(),
                             exercise.hide && table.game.Numbers[k] <= place);
            }
        }
        // On 3 x 3 the few cells left may allow no other deal that keeps the rule, so nothing is
        // demanded there. On 6 x 4 at least 13 of the 23 finds before the last must have changed
        // the board.
        if (exercise.shuffle && columns * rows > 9) {
            QVERIFY(reshuffles > columns * rows / 2);
            QVERIFY(nextMoved > 0);
        }
        QVERIFY(!table.screen.running);
        QCOMPARE(table.screen.newRecordDialogs, 0);
        QCOMPARE(table.screen.finishedGames.size(), size_t(1));
        const zorkan::FinishedGame &game = table.screen.finishedGames.front();
        QCOMPARE(game.exercise.variantName(), variant);
        QCOMPARE(game.misses, table.game.CellCount);
        QCOMPARE(int(game.found.size()), table.game.CellCount);
        QCOMPARE(game.found.back().milliseconds, 100 * table.game.CellCount);
        for (int k = 1; k <= table.game.CellCount; ++k)
            QCOMPARE(table.screen.captions[k], QString());
        // After the end, releases count nothing.
        table.game.release(1);
        QCOMPARE(table.game.misses(), table.game.CellCount);
        // With the switch turned off, the next game deals nothing again, and is a game
        // of its own.
        if (exercise.shuffle) {
            // The same table and draws go on into a second game, which shows that start() clears
            // the misses and found items of the first. The deal is also compared after each find,
            // the last included.
            Exercise still = exercise;
            still.shuffle = false;
            table.game.setExercise(still);
            table.game.start(draws);
            const auto dealt = table.game.Numbers;
            for (int place = 1; place <= table.game.CellCount; ++place) {
                table.game.release(table.cellOfPlace(place));
                QCOMPARE(table.game.Numbers, dealt);
            }
            QCOMPARE(table.screen.finishedGames.size(), size_t(2));
            const zorkan::FinishedGame &next = table.screen.finishedGames.back();
            QCOMPARE(next.exercise, still);
            QCOMPARE(int(next.found.size()), table.game.CellCount);
            QCOMPARE(next.misses, 0);
        }
    }

    // A board blanked by new settings during a game takes no finds, also where found
    // cells go blank.
    void blankBoardTakesNoFinds_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("found cells shown") << false;
        QTest::newRow("found cells hidden") << true;
    }
    void blankBoardTakesNoFinds()
    {
        QFETCH(bool, hide);
        ExerciseTable table({ExerciseKind::Reverse, false, hide, false}, 6, 4);
        SeededDraws draws(3);
        table.game.start(draws);
        table.game.release(table.cellOfPlace(1));
        // Empties the view without telling the model, leaving the deal and NextNumber as they
        // were. The release of place 2 below would be a correct find on a visible board; here it
        // counts neither as a find nor as a miss.
        table.screen.captions.clear();
        table.game.release(table.cellOfPlace(2));
        QCOMPARE(table.game.NextNumber, 2);
        QCOMPARE(table.game.misses(), 0);
    }

    void reshuffleLeavesAStuckBoardAlone()
    {
        // 3 x 3 with places 8 and 9 left in two touching cells: no other deal keeps them
        // apart, so they stay where they are.
        zorkan::Board board;
        board.Columns = 3;
        board.Rows = 3;
        board.CellCount = 9;
        // Index 0 is unused, and the rows read 1 3 5, 7 9 2 and 4 6 8. Exchanging 8 and 9 would
        // put 8 in the centre, beside 7 in cell 4, so the deal already there is the one that keeps
        // the rule.
        board.Numbers = {0, 1, 3, 5, 7, 9, 2, 4, 6, 8};
        const auto before = board.Numbers;
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            SeededDraws draws(seed);
            // Places 8 and 9 are dealt again while 1 to 7 stay put. The call must come back with
            // the board unchanged whatever is drawn, hence the 50 seeds.
            board.reshuffleFrom(8, draws);
            QCOMPARE(board.Numbers, before);
        }
    }

    void historyKeepsTheVariant()
    {
        zorkan::HistoryEntry entry{1'800'000'000, 0, 6, 4, 60, 60, 312, 1};
        entry.variant = {ExerciseKind::RedBlack, false, true, false};
        const QByteArray line = zorkan::encodeHistoryLine(entry);
        QVERIFY2(line.contains(",31.2,1,red-black+hide,,"), line.constData());
        // The decoder is given the line without its last character, the line end that the encoder
        // adds.
        QCOMPARE(zorkan::decodeHistoryLine(QByteArrayView(line).chopped(1)), entry);

        zorkan::HistoryEntry classic = entry;
        classic.variant = {};
        classic.tenths = 200;
        zorkan::HistoryEntry larger = entry;
        larger.columns = 10;
        larger.tenths = 100;
        zorkan::HistoryEntry slower = entry;
        slower.tenths = 400;
        const std::vector<zorkan::HistoryEntry> games{slower, classic, larger, entry};
        // The classic game with 200 tenths and the ten-column one with 100 are faster but belong
        // to another variant or size. Of the two that match, 312 beats 400. Red-black without the
        // hide switch is a variant of its own and has no best.
        QCOMPARE(zorkan::bestTenths(games, 6, 4, entry.variant), 312);
        QCOMPARE(zorkan::bestTenths(games, 6, 4, {ExerciseKind::RedBlack}), std::nullopt);
        QCOMPARE(zorkan::exerciseStatusText(entry.variant, 6, 4, 312),
                 QStringLiteral("Лучшее («Красно-чёрная + скрытие», 6 × 4): 31.2 сек."));
        QCOMPARE(zorkan::exerciseStatusText({ExerciseKind::Letters}, 3, 3, std::nullopt),
                 QStringLiteral("Лучшее («Буквы», 3 × 3): ещё нет"));
        QLocale::setDefault(QLocale(QLocale::Russian));
        QCOMPARE(zorkan::exerciseStatusText(entry.variant, 6, 4, 312),
                 QStringLiteral("Лучшее («Красно-чёрная + скрытие», 6 × 4): 31,2 сек."));
    }

    void choiceIsStored()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("zorkan/zorkan.conf"));
        QCOMPARE(zorkan::loadExercise(file), Exercise{});
        const Exercise chosen{ExerciseKind::Letters, true, false, true};
        zorkan::saveExercise(file, chosen);
        QCOMPARE(zorkan::loadExercise(file), chosen);
        // The switches are in the wrong order, so the name is not accepted. The whole choice then
        // falls back to the default; the letters are not kept without their switches.
        QVERIFY(zorkan::testing::writeFile(file, "[exercise]\nvariant=letters+shuffle+dot\n"));
        // QSettings reads a file again only when its size or time changed; the edit has the
        // saved line's size and may fall in the same millisecond, as a hand edit never does.
        QFile edited(file);
        QVERIFY(edited.open(QIODevice::ReadWrite));
        QVERIFY(edited.setFileTime(QDateTime::currentDateTime().addSecs(10),
                                   QFileDevice::FileModificationTime));
        edited.close();
        QCOMPARE(zorkan::loadExercise(file), Exercise{});
    }
};

ZORKAN_TEST_CLASS(tst_exercise, ExerciseTest)
#include "tst_exercise.moc"
