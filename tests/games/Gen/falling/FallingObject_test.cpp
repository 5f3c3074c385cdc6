// The falling-object game on a small movie: the first item waits for the first move, a release
// steers by its distance beside the item, and six right landings end the game once.

#include <fmt/format.h>

#include "../../base/headless_game.h"
#include "engine/movie_io.h"
#include "games/Gen/falling/FallingObject.h"

namespace rz::test {
namespace {

using build::At;

// Builds the smallest movie the game can play on. The clip names matter, since the tests look the
// pieces up by them.
std::string fallingMovie()
{
    build::MovieBuilder mb;
    auto bg = mb.clip();
    bg.place(box(mb, 1000, 768), "backdrop");
    for (int i = 0; i < 3; ++i)
        bg.place(box(mb, 200, 40), fmt::format("boxcopy{}", i), At((i - 1) * 300, 230));
    auto item = mb.clip();
    item.place(box(mb, 120, 80));
    item.place(text(mb, 110), "txt");
    item.place(mb.shape(build::roundRect({-20, 30, 40, 10}, 2, ink)), "hitObj");
    for (int i = 1; i <= 3; ++i) bg.place(item, fmt::format("object{}", i));
    auto crate = mb.clip();
    crate.place(box(mb, 220, 120));
    crate.place(text(mb, 200), "txt");
    // Crates stand at x -300, 0 and 300, in line with the boxes above; these three positions are
    // the lanes that the tests count as 0, 1 and 2.
    for (int i = 0; i < 3; ++i) bg.place(crate, fmt::format("target{}", i), At((i - 1) * 300, 260));
    auto star = mb.clip({}, 8);
    star.place(box(mb, 40, 40));
    bg.place(star, "starAnim");
    bg.place(box(mb, 30, 30), "TapHand");
    auto act = mb.clip({}, 2);
    act.place(bg, "bg");
    act.stopAt(1).stopAt(2);
    auto question = mb.clip();
    question.place(text(mb, 600), "txt");
    auto header = mb.clip();
    header.place(question, "question", At(0, 40));
    auto victory = mb.clip({}, 12);
    victory.place(box(mb, 400, 300));
    auto root = mb.clip();
    root.place(act, "mainAct");
    root.place(header, "topheader");
    root.place(victory, "victoryAnimation");
    mb.setRoot(root);
    return mb.bytes();
}

// With this type an item shows a number and the crates show additions, which is what rightLane()
// relies on.
XmlElement sums()
{
    return parseXml(R"(<Game name="t" TYPE="fallingNumber"><OBJECT OPTIONS="5,9"/></Game>)");
}

struct FallingObjectTest : HeadlessGame
{
    Clip bg() const { return movie.root().at("mainAct.bg"); }
    // The item in play: the ones still parked above the play area carry nothing yet.
    Clip item() const
    {
        for (auto& o : bg().childrenNamedLike("object")) {
            if (o.visible() && !o.child("txt").text().empty()) return o;
        }
        return {};
    }
    // Compares x with each crate's to within one unit, and gives -1 for a clip that stands between
    // lanes.
    int lane(const Clip& c) const
    {
        for (int i = 0; i < 3; ++i) {
            if (std::abs(bg().child(fmt::format("target{}", i)).x() - c.x()) < 1) return i;
        }
        return -1;
    }
    // The lane whose addition makes the item's number.
    int rightLane() const
    {
        // Needs an item in play, as std::stoi throws on text that holds no number.
        int n = std::stoi(item().child("txt").text());
        for (int i = 0; i < 3; ++i) {
            std::string label = bg().child(fmt::format("target{}", i)).child("txt").text();
            size_t plus = label.find('+');
            // A label "3+2" splits at index 1 into 3 and 2, so it is the right lane for an item
            // showing 5.
            if (std::stoi(label.substr(0, plus)) + std::stoi(label.substr(plus + 1)) == n) return i;
        }
        return -1;
    }
    // Presses on the play area and lets go `dx` screen units beside the item.
    void releaseBeside(double dx)
    {
        // The distance is measured from the item's own origin on the stage, so the sign of dx
        // gives the side, and the press and release fall on the same point.
        Point at = item().localToGlobal({0, 0});
        e->pointerDown({at.x + dx, at.y});
        e->pointerUp({at.x + dx, at.y});
    }
    size_t heardCount(std::string_view part) const
    {
        auto all = heard();
        return size_t(std::count_if(all.begin(), all.end(), [&](const std::string& f) {
            return f.find(part) != std::string::npos;
        }));
    }
};

TEST_F(FallingObjectTest, TheFirstItemWaitsAtItsStopUntilAMoveBesideIt)
{
    start("Gen_FallingObject", fallingMovie(), sums());
    Clip first = item();
    ASSERT_TRUE(first);
    EXPECT_NE(lane(first), rightLane()) << "no item starts over its crate";
    run(1);
    releaseBeside(e->width() / 5);  // before the stop: touches do nothing yet
    run(2.5);
    double stop = first.y();
    EXPECT_TRUE(bg().child("TapHand").visible());
    run(2);
    EXPECT_DOUBLE_EQ(first.y(), stop);

    int from = lane(first);
    // Steps right from the leftmost lane and left from the others, so there is always a lane to
    // move into.
    double dx = from == 0 ? 1 : -1;
    releaseBeside(dx * e->width() / 20);  // nearer than a swipe
    run(0.2);
    EXPECT_EQ(lane(first), from);
    // The swipe distance lies between the two releases: on a stage 1000 wide, 50 units leave the
    // item in its lane and about 71 move it.
    releaseBeside(dx * e->width() / 14);
    // No time passes between the release and this check, so the item must change lanes at once.
    EXPECT_EQ(lane(first), from + int(dx));
    run(0.5);
    EXPECT_GT(first.y(), stop);
    EXPECT_FALSE(bg().child("TapHand").visible());
}

TEST_F(FallingObjectTest, SixRightLandingsEndTheGameOnce)
{
    start("Gen_FallingObject", fallingMovie(), sums());
    run(3.5);
    int landings = 0;
    // Holds the last item steered, so each is steered once. The movie has only three item clips,
    // and one that comes round again is steered anew because another has replaced it here.
    Clip steered;
    // At most 120 seconds of play at 24 steps a second, so a game that never ends fails the test
    // and does not hang it.
    for (int step = 0; step < 24 * 120 && ends == 0; ++step) {
        Clip now = item();
        // Steered once it has come out under the header, where a press reaches the play area.
        if (now && !(now == steered) && now.localToGlobal({0, 0}).y > 0.2 * e->height()) {
            int want = rightLane();
            ASSERT_GE(want, 0);
            // A release moves the item by one lane, and the furthest lanes are two apart, so two
            // tries are enough.
            for (int tries = 0; tries < 2 && lane(now) != want; ++tries)
                releaseBeside(lane(now) < want ? 200 : -200);
            EXPECT_EQ(lane(now), want);
            steered = now;
            ++landings;
        }
        run(1.0 / 24);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(heardCount("2_RightAnswerSound"), 6u);
    EXPECT_EQ(heardCount("7_WrongAnswerSound"), 0u);
    EXPECT_EQ(heardCount("SfxWindChime1"), 1u);
    // Counts the items steered, which may exceed those landed; the sound count above is the exact
    // one.
    EXPECT_GE(landings, 6);
}

TEST_F(FallingObjectTest, AWrongLandingShakesTheCrateAndTheNextItemStillComes)
{
    start("Gen_FallingObject", fallingMovie(), sums());
    run(3.5);
    Clip first = item();
    int right = rightLane(), from = lane(first);
    // Into the lane that is neither its own nor where it stands.
    int to = 3 - right - from;
    releaseBeside(to < from ? -200 : 200);
    // A second release is needed when the lanes are two apart, as from 0 to 2.
    if (lane(first) != to) releaseBeside(to < from ? -200 : 200);
    run(4.2);
    EXPECT_EQ(heardCount("7_WrongAnswerSound"), 1u);
    Clip next = item();
    ASSERT_TRUE(next);
    // The landed item must no longer be the one in play; another clip has taken its place.
    EXPECT_FALSE(next == first);
    game->removeAllStuff();
    double y = next.y();
    run(2);
    EXPECT_DOUBLE_EQ(next.y(), y) << "nothing moves after the teardown";
}

TEST_F(FallingObjectTest, NextLevelSendsBackFromActAndNothingElse)
{
    start("Gen_FallingObject", fallingMovie(), sums());
    int back = 0;
    e->on("backFromAct", owner, [&] { ++back; });
    run(1);
    double y = item().y();
    // The cast reaches a method of the concrete game, so it is valid only after start() with that
    // class name.
    static_cast<games::Gen_FallingObject&>(*game).nextLevel();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(ends, 0);
    run(0.5);
    // Larger y is lower on the stage, so the item has gone on falling after the call.
    EXPECT_GT(item().y(), y) << "the item falls on";
}

}  // namespace
}  // namespace rz::test
