// The feed-the-monsters game on a small movie: two monsters, four number items.

#include <gtest/gtest.h>

#include "drag_fixture.h"

namespace rz {
namespace {

using build::At;

// A state of a monster: an act of `frames` frames with the sign on its belly.
build::SymbolId act(build::MovieBuilder& mb, int frames, bool eats = false)
{
    // The clip stops on its last frame, so an act plays through once and then holds. Each act has
    // its own sign under the same name, "stomach", while "shape" exists in the eating act alone.
    auto c = mb.clip({}, frames);
    c.place(test::box(mb, 160, 200));
    c.place(test::withText(mb, "Qtext", 140), "stomach", At(0, 40));
    if (eats) c.place(test::box(mb, 40, 40), "shape", At(0, -80));
    c.stopAt(frames);
    return c;
}

std::string monstersMovie()
{
    build::MovieBuilder mb;
    // One act per frame, with a stop on each, so the monster changes act only when it is sent to
    // another frame. Frames 2 and 3 have no label; the tests recognise eating by frame number 2.
    auto monster = mb.clip({}, 5);
    monster.place(act(mb, 1), "idle", {}, 1, 1);
    monster.place(act(mb, 12, true), "eating", {}, 2, 2);
    monster.place(act(mb, 12), "wrong", {}, 3, 3);
    monster.place(act(mb, 12), "visibles", {}, 4, 4);
    monster.place(act(mb, 12), "invisibles", {}, 5, 5);
    // Placed without a frame range, unlike the acts, because the tests drop items on it whatever
    // the monster is doing.
    monster.place(test::box(mb, 180, 220), "hitobject");
    monster.label(1, "idle").label(4, "visible").label(5, "invisible");
    for (int f = 1; f <= 5; ++f) monster.stopAt(f);

    auto item = mb.clip();
    item.place(test::box(mb, 120, 90));
    item.place(test::text(mb, 100), "txt");

    auto monsters = mb.clip();
    // The items stand at x = -330, -110, 110 and 330. At 120 wide they leave gaps of 100, and they
    // are well above the monsters, so pressing one touches nothing else.
    for (int i = 0; i < 4; ++i)
        monsters.place(item, "obj" + std::to_string(i + 1), At(-330 + 220 * i, -250));
    monsters.place(monster, "monster1", At(-250, 150));
    monsters.place(monster, "monster2", At(250, 150));
    // Frame 1 shows the backdrop alone and stops there; the monsters and items exist from frame 2
    // on.
    auto area = mb.clip({}, 2);
    area.place(test::box(mb, 1024, 768), "backdrop");
    area.place(monsters, "monsters", {}, 2, 2);
    area.stopAt(1).stopAt(2);

    auto header = mb.clip();
    header.place(test::box(mb, 900, 100));
    header.place(test::withText(mb, "txt", 800), "question");
    auto celebration = mb.clip({}, 6);
    celebration.place(test::box(mb, 300, 300));
    celebration.stopAt(6);

    auto root = mb.clip();
    root.place(area, "mainAct");
    root.place(header, "topheader");
    root.place(celebration, "miniconfity");
    root.place(celebration, "victoryAnimation");
    mb.setRoot(root);
    return mb.bytes();
}

struct Feed : test::DragGame
{
    Clip item(int i) const { return at("mainAct.monsters.obj" + std::to_string(i)); }
    Clip monster(int j) const { return at("mainAct.monsters.monster" + std::to_string(j)); }
    // Works only while the monster is on frame 1, as the "idle" act is placed on that frame alone.
    std::string label(int j) const { return monster(j).at("idle.stomach.Qtext").text(); }
    // The monster that eats the item: odd numbers go to "Odd".
    int eaterOf(int i) const
    {
        // Compares two yes-or-no facts. With item 7 and "Even" on monster 1, false == true fails
        // and the answer is 2; with item 8, false == false holds and the answer is 1.
        bool odd = std::stoi(item(i).child("txt").text()) % 2 == 1;
        return (label(1) == "Odd") == odd ? 1 : 2;
    }
};

TEST_F(Feed, PickingTheNextItemStopsTheEatingAndTheFourthItemStillEndsTheGame)
{
    start("Gen_FeedTheShapes", monstersMovie(),
          test::element({{"name", "T"}, {"TYPE", "OddEven"}, {"LOOP", "0"}}, {{"OBJECT", "1,20"}}));
    run(1);  // the monsters have arrived
    ASSERT_EQ(monster(1).currentFrame(), 1);
    ASSERT_EQ(monster(2).currentFrame(), 1);
    for (int i = 1; i <= 4; ++i) {
        int j = eaterOf(i);
        // Read before the drag, because afterwards the monster is eating and its idle sign is
        // gone.
        std::string own = label(j);
        drag(item(i), monster(j).child("hitobject"));
        EXPECT_EQ(monster(j).currentFrame(), 2) << "item " << i;
        EXPECT_FALSE(item(i).visible());
        if (i == 4) break;
        press(item(i + 1));  // before the chewing is over
        EXPECT_EQ(monster(j).currentFrame(), 1);
        EXPECT_EQ(label(j), own);
        // Lets go where the item already is, away from both monsters, so it is not fed here and
        // the next turn of the loop can drag it.
        e->pointerUp(item(i + 1).bounds(Clip()).centre());
    }
    EXPECT_EQ(ends, 0);
    run(1);  // the last item is eaten, then the final celebration plays
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(quiet());
}

// LOOP counts the rounds after the first: the monsters leave and come back between the two.
TEST_F(Feed, ALoopOfOnePlaysTwoRounds)
{
    start("Gen_FeedTheShapes", monstersMovie(),
          test::element({{"name", "T"}, {"TYPE", "OddEven"}, {"LOOP", "1"}}, {{"OBJECT", "1,20"}}));
    for (int round = 1; round <= 2; ++round) {
        run(1);
        ASSERT_EQ(monster(1).currentFrame(), 1) << round;
        ASSERT_TRUE(monster(1).visible()) << round;
        for (int i = 1; i <= 4; ++i) {
            drag(item(i), monster(eaterOf(i)).child("hitobject"));
            // Gives the eating act time to finish, since eaterOf needs both idle signs for the
            // next item.
            run(1);
        }
        // The count trails the round: 0 after the first round's last item, 1 after the second's.
        EXPECT_EQ(ends, round - 1) << round;
        run(2);
    }
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace rz
