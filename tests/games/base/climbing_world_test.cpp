// The climbing games' world on a small movie: what it finds and lays out, how it follows the
// climber, and what each frame puts right.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "games/base/climbing_world.h"
#include "movie/builder.h"

namespace rz::games {
namespace {

// Builds a small movie with two background tiles, a ground and four plain clips, and gives it to a
// fresh world for each test. The members depend on their order: W and H are read from the engine,
// and `world`, which is built from the engine and the owner, comes last and so is destroyed first.
struct World : ::testing::Test
{
    Engine e{EngineConfig{.screenWidth = 1280}};
    const double W = e.width(), H = e.height();
    Owner owner;
    Movie m;
    ClimbingWorld world{e, owner};

    void SetUp() override
    {
        build::MovieBuilder mb;
        Color c{1, 2, 3, 255};
        // A tile stands on its origin, as the art's tiles do.
        auto tile = mb.clip();
        tile.place(mb.shape(build::roundRect({0, -2000, 500, 2000}, 0, c)));
        // The flier has several frames, so that a test can leave one in mid-flight and another at
        // its end.
        auto flier = mb.clip({}, 4);
        flier.place(mb.shape(build::roundRect({-10, -10, 20, 20}, 0, c)));
        tile.place(flier, "bird1", {100, -500});
        tile.place(flier, "owl", {200, -900});
        tile.place(flier, "cloud", {300, -1200});
        auto ground = mb.clip();
        ground.place(mb.shape(build::roundRect({-400, -100, 800, 100}, 0, c)));
        auto thing = mb.clip();
        thing.place(mb.shape(build::roundRect({-50, -50, 100, 100}, 0, c)));
        auto root = mb.clip();
        root.place(tile, "bg1");
        root.place(tile, "bg2");
        root.place(ground, "ground");
        // "level11" is there to be moved by the shorter name "level" that the tests pass to
        // follow.
        for (auto name : {"level11", "player", "star", "panel"}) root.place(thing, name);
        mb.setRoot(root);
        m = e.adopt(movie::read(mb.bytes()));
        e.stage().addChild(m.root());
        world.findIn(m.root(), W, H);
    }
    Clip at(std::string_view name) const { return m.root().child(name); }
    // Advances the engine in frames of 1/24 second, so 1500 ms is about 36 turns.
    void run(Millis ms)
    {
        for (Millis t = 0; t < ms; t += 1000.0 / 24) e.turn(e.now() + 1000.0 / 24);
    }
};

TEST_F(World, FindsAndLaysOutItsParts)
{
    EXPECT_NEAR(at("bg1").width(), 1.02 * W, 1e-6);
    EXPECT_NEAR(at("bg2").width(), 1.02 * W, 1e-6);
    EXPECT_NEAR(at("ground").width(), 1.01 * W, 1e-6);
    ASSERT_EQ(world.birds().size(), 4u);  // a bird and an owl on each tile, not the cloud
    for (const Clip& b : world.birds()) EXPECT_EQ(b.currentFrame(), 1) << b.path();

    // Hidden first, so that the last check shows it is lay that brings the ground back.
    at("ground").hide();
    world.lay();
    // A tile's origin is at its foot, so y = H stands the first on the bottom edge, and the second
    // stands one tile height above it.
    EXPECT_NEAR(at("bg1").y(), H, 1e-9);
    EXPECT_NEAR(at("bg2").y(), H - at("bg1").height(), 1e-9);
    EXPECT_EQ(at("ground").position(), (Point{W / 2, H}));
    EXPECT_TRUE(at("ground").visible());
}

TEST_F(World, FollowsAClimberAboveTwoThirdsOfTheScreen)
{
    world.lay();
    auto ys = [&] {
        std::vector<double> v;
        for (auto n : {"bg1", "bg2", "ground", "level11", "player", "star", "panel"})
            v.push_back(at(n).y());
        return v;
    };
    const auto before = ys();
    // Exactly two thirds of the way down is the limit, and at the limit nothing moves yet.
    world.follow(2 * H / 3, {"level", "player"});
    run(1500);
    EXPECT_EQ(ys(), before) << "low enough: nothing moves";

    const double climber = H / 4;
    world.follow(climber, {"level", "player", "star"});
    run(1500);
    // For a climber at H / 4 the named clips go down by 0.8 * 0.75 H = 0.6 H. The scenery moves by
    // an amount of its own that depends on the tile's height and not on the climber.
    const double down = 0.8 * (H - climber), scenery = (0.3 * at("bg1").height() - H) / 10;
    // In the order of `ys`: the three scenery clips, the three named ones, then the panel, which
    // was not named and stays put.
    const double by[] = {scenery, scenery, scenery, down, down, down, 0};
    auto after = ys();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], before[i] + by[i], 1e-6) << i;
}

TEST_F(World, EachFrameRewindsBirdsDropsTheGroundAndWrapsTiles)
{
    world.lay();
    const Clip bird = world.birds().front(), other = world.birds().back();
    // One flier is on its last frame and the other on its second; only the finished one is
    // rewound.
    bird.gotoAndStop(bird.totalFrames());
    other.gotoAndStop(2);
    world.onFrame();
    EXPECT_EQ(bird.currentFrame(), 1);
    EXPECT_EQ(other.currentFrame(), 2) << "still flying";
    EXPECT_TRUE(at("ground").visible());

    const Clip ground = at("ground"), bg1 = at("bg1"), bg2 = at("bg2");
    // The ground also stands on its origin, so its top edge is now one unit below the screen.
    ground.setY(H + ground.height() + 1);
    bg1.setY(H + bg1.height() + 1);
    const double bg2y = bg2.y();
    world.onFrame();
    EXPECT_FALSE(ground.visible());
    EXPECT_NEAR(ground.x(), -1.5 * ground.width(), 1e-9);
    // The tile goes nearly two heights up, above the other one, which still stands at H less one
    // height. Using 1.955 and not 2 makes the two overlap by 0.045 of a height.
    EXPECT_NEAR(bg1.y(), H - 1.955 * bg1.height(), 1e-9);
    EXPECT_EQ(bg2.y(), bg2y) << "still on screen";
}

}  // namespace
}  // namespace rz::games
