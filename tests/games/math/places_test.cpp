// Where each class puts the home button: the places differ class by class, so each row of a game's
// table says its own.

#include <gtest/gtest.h>

#include "games/base/arithmetic.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct Place
{
    std::string cls;
    HomePlace home;
};

// Every arithmetic class with the place its row gives.
std::vector<Place> places()
{
    std::vector<Place> all;
    auto add = [&](auto rows) {
        for (const auto& row : rows) all.push_back({std::string(row.name), row.home});
    };
    add(dererivIziVariants());
    add(dazeRedizeVevuVariants());
    add(rivorAdadiVariants());
    add(rerozOzivadeVariants());
    add(shootTheBubblesVariants());
    return all;
}

TEST(HomePlace, TheWideScreenPlaceStartsAtExactly18)
{
    const double H = Engine::H;
    EXPECT_EQ(homePlace(HomePlace::ByScreenShape, 1.8 * H, H), (Point{0.03 * H, 0.02 * H}));
    EXPECT_EQ(homePlace(HomePlace::ByScreenShape, 1366, H), (Point{0.01 * H, 0.01 * H}));
    EXPECT_EQ(homePlace(HomePlace::CornerInset, 1.8 * H, H), (Point{0.02 * H, 0.01 * H}));
    EXPECT_EQ(homePlace(HomePlace::Corner, 2.33 * H, H), (Point{0.01 * H, 0.01 * H}));
}

// At 16:9 and at exactly 1.8 the button stands 0.08 H high in its class's place once it has slid
// in.
TEST(HomePlace, EachClassPlacesItsButtonAsItsOwn)
{
    const double H = Engine::H;
    for (const Place& p : places()) {
        for (double width : {1366.0, 1.8 * H}) {
            SCOPED_TRACE(p.cls + " at " + std::to_string(width));
            GameRun g(p.cls, {.width = width});
            g.run(1500);
            Point want = homePlace(p.home, width, H);
            EXPECT_NEAR(g.home().x(), want.x, 0.01);
            EXPECT_NEAR(g.home().y(), want.y, 0.01);
            EXPECT_NEAR(g.home().height(), 0.08 * H, 0.5);
        }
    }
}

}  // namespace
}  // namespace rz::games::math
