// What the games need of their movies, checked on the movies as the builders make them: sizes
// that keep a row on screen, origins where the code puts things, and nothing in sight before the
// game shows it.

#include <gtest/gtest.h>

#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

bool onScreen(GameRun& g, const Clip& c)
{
    for (Clip p = c; p; p = p.parent()) {
        if (!p.visible()) return false;
    }
    Rect b = c.bounds(Clip());
    return b.intersects({0, 0, g.engine().width(), g.engine().height()}) && b.w > 1 && b.h > 1;
}

// The backgrounds scroll down only while they are taller than H / 0.3; the world's slide picks
// children by words in their names; the character stands on its origin and jumps in clock1.
TEST(Art, TheBrickJumpWorldScrollsTheRightWay)
{
    for (const std::string& cls : brickJumpClasses()) {
        SCOPED_TRACE(cls);
        for (double width : {1024.0, 1792.0}) {
            GameRun g(cls, {.width = width});
            Clip root = g.root();
            for (const char* bg : {"bg1", "bg2"})
                EXPECT_GT(root.child(bg).height(), Engine::H / 0.3) << bg << " at " << width;
            std::map<std::string, std::vector<std::string>> named;
            for (auto& kid : root.children()) {
                for (const char* word : {"level", "player", "bg", "ground"}) {
                    if (kid.name().find(word) != std::string::npos)
                        named[word].push_back(kid.name());
                }
            }
            EXPECT_EQ(named["level"], (std::vector<std::string>{"level11", "level12"}));
            EXPECT_EQ(named["player"], (std::vector<std::string>{"player"}));
            EXPECT_EQ(named["bg"], (std::vector<std::string>{"bg2", "bg1"}));
            EXPECT_EQ(named["ground"], (std::vector<std::string>{"ground"}));
            Clip player = root.child("player");
            Rect b = player.bounds(root);
            EXPECT_NEAR(b.bottom(), player.y(), 0.03 * Engine::H) << "the feet are the origin";
            player.gotoAndStop(2);
            EXPECT_GE(player.child("clock1").totalFrames(), 11);
        }
    }
}

// In every cannon game the equation row and the answer boxes stay on screen at 4:3; cannons are not
// covered; hands and celebrations are out of sight until the game shows them.
TEST(Art, TheShootingScenesKeepTheirRowsOnScreen)
{
    struct Case
    {
        std::vector<std::string> classes;
        double boxHeight, widest;  // of the screen's height and width
        size_t boxes;
    } cases[] = {
        {namesOf(rivorAdadiVariants()), 0.44, 1 / 6.3, 5},
        {namesOf(rerozOzivadeVariants()), 0.77, 1 / 3.9, 3},
    };
    for (auto& c : cases) {
        for (const std::string& cls : c.classes) {
            SCOPED_TRACE(cls);
            GameRun g(cls);
            Clip root = g.root();
            for (const char* hidden : {"tapHand", "victoryAnimation", "victoryAnimationEnd"})
                EXPECT_FALSE(onScreen(g, root.child(hidden))) << hidden;
            g.run(3000);
            auto boxes = root.childrenNamedLike("box");
            ASSERT_EQ(boxes.size(), c.boxes);
            for (auto& b : boxes) {
                EXPECT_NEAR(b.height(), c.boxHeight * Engine::H, 1);
                EXPECT_LE(b.width(), c.widest * 1024);
                Rect r = b.bounds(Clip());
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.right(), 1024);
            }
            for (auto& can : root.child("container").childrenNamedLike("can")) {
                Clip hit = g.engine().hitTest(can.localToGlobal({0, 0}));
                bool onCannon = false;
                for (Clip p = hit; p; p = p.parent()) onCannon = onCannon || p == can;
                EXPECT_TRUE(onCannon) << "something covers " << can.name();
            }
        }
    }
}

// The arrow's tip and the bow's release are the art's part of the flight.
TEST(Art, TheArcherHasItsBowAndTip)
{
    GameRun g(namesOf(shootTheBubblesVariants()).front());
    Clip player = g.root().child("player");
    // The flight's geometry: the archer's first frame is 350 high and its bow's pivot stands at
    // (0.3 H, 0.79 H) on screen.
    player.gotoAndStop(1);
    EXPECT_NEAR(player.localBounds().h, 350, 0.5);
    player.gotoAndStop("shooting");
    Point pivot = player.child("bow").localToGlobal({0, 0});
    EXPECT_NEAR(pivot.x, 0.3 * Engine::H, 1);
    EXPECT_NEAR(pivot.y, 0.79 * Engine::H, 1);
    EXPECT_GE(player.child("bow").totalFrames(), 100);
    EXPECT_GE(player.child("hands").totalFrames(), 100);
    Clip head = player.at("arrow.head");
    EXPECT_NEAR(head.height() * player.scaleY(), 0.02 * Engine::H, 0.5);
    for (const char* b : {"opt1", "opt2", "opt3"}) {
        Clip bubble = g.root().child(b);
        EXPECT_EQ(bubble.currentFrame(), 1);
        bubble.gotoAndStop(bubble.totalFrames());
        EXPECT_FALSE(bubble.isPlaying()) << "the pop stops on its last frame";
    }
    EXPECT_EQ(player.childrenNamedLike("dot").size(), 60u);
}

}  // namespace
}  // namespace rz::games::math
