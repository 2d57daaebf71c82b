// SPDX-License-Identifier: MIT
// The statistics window's choices: games parted by size and exercise, and the one it opens
// on.
#include "history/playedgroups.h"
#include "testregistry.h"

#include <QTest>

using zorkan::BoardSize;
using zorkan::HistoryEntry;

namespace {

HistoryEntry playedGame(int columns, int rows, int tenths, const char *variant = "classic")
{
    HistoryEntry entry{1797316867, 3 * 3600, columns, rows, 60, 60, tenths, 0};
    entry.variant = zorkan::Exercise::fromVariantName(variant).value();
    return entry;
}

std::vector<int> tenthsOf(const std::vector<HistoryEntry> &games)
{
    std::vector<int> tenths;
    for (const HistoryEntry &game : games)
        tenths.push_back(game.tenths);
    return tenths;
}

} // namespace

class PlayedGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void gamesPartedBySizeAndExercise()
    {
        const QByteArray dot = zorkan::Exercise{zorkan::ExerciseKind::Classic, true}.variantName();
        const zorkan::PlayedGroups groups = zorkan::playedGroups(
            {playedGame(6, 4, 100), playedGame(5, 5, 200), playedGame(6, 4, 110, dot.constData()),
             playedGame(6, 4, 120), playedGame(5, 5, 210)});
        QCOMPARE(groups.size(), size_t(3));
        const auto at = [&](BoardSize size, const QByteArray &variant) {
            const auto found = groups.find({size, variant});
            return found == groups.end() ? std::vector<int>{} : tenthsOf(*found->second);
        };
        // Each in file order.
        QCOMPARE(at({6, 4}, "classic"), (std::vector<int>{100, 120}));
        QCOMPARE(at({6, 4}, dot), (std::vector<int>{110}));
        QCOMPARE(at({5, 5}, "classic"), (std::vector<int>{200, 210}));
        // The classic game lists first on its size.
        QCOMPARE(groups.begin()->first.first, (BoardSize{5, 5}));
        QCOMPARE(std::next(groups.begin(), 1)->first, (zorkan::Played{{6, 4}, "classic"}));
    }

    void opensOnThePreferredChoiceWhenPlayed()
    {
        const std::vector<HistoryEntry> games{playedGame(6, 4, 100), playedGame(5, 5, 200)};
        QCOMPARE(zorkan::openingChoice(games, {6, 4}, {}), (zorkan::Played{{6, 4}, "classic"}));
        // Not played on 7 x 7: the last game's choice.
        QCOMPARE(zorkan::openingChoice(games, {7, 7}, {}), (zorkan::Played{{5, 5}, "classic"}));
        // Played on 6 x 4, but not with the dot.
        const zorkan::Exercise dot{zorkan::ExerciseKind::Classic, true};
        QCOMPARE(zorkan::openingChoice(games, {6, 4}, dot), (zorkan::Played{{5, 5}, "classic"}));
        // No games: the preferred one all the same.
        QCOMPARE(zorkan::openingChoice({}, {7, 7}, dot),
                 (zorkan::Played{{7, 7}, dot.variantName()}));
    }
};

ZORKAN_TEST_CLASS(tst_playedgroups, PlayedGroupsTest)
#include "tst_playedgroups.moc"
