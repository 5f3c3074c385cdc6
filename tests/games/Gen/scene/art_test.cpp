// The airport's movie as the content build makes it, played by its game: two floors of one
// height about their centres, and every kind of thing of the tag table found on them.

#include <gtest/gtest.h>

#include <cmath>

#include "content/content_class.h"
#include "engine/engine.h"
#include "games/Gen/scene/PretendPlayAirport2.h"
#include "movie/builder.h"

namespace rz::content {
namespace {

using games::scene::PretendPlayAirport2;

struct Airport
{
    Engine e{[] {
        EngineConfig c;
        c.appDir = "/app";
        c.storageDir = "/storage";
        return c;
    }()};
    Movie movie;
    Clip home;
    std::unique_ptr<PretendPlayAirport2> game;

    Airport()
    {
        Activity a;
        a.id = "Rozuv2_PretendAirport";
        a.className = "PretendPlayAirport2";
        a.ship = Shipping::Pack;
        build::MovieBuilder mb;
        ContentRegistry::instance().find(a.className)->movie(a, mb);
        movie = e.adopt(std::make_shared<movie::Movie>(mb.movie()));
        e.stage().addChild(movie.root());
        home = e.createClip("btnBack");
        home.drawCircle({50, 50}, 50, {255, 140, 40, 255});
        e.stage().addChild(home);
    }
    void start()
    {
        game = std::make_unique<PretendPlayAirport2>(e);
        game->setHome(movie.root(), home, XmlElement{}, true);
    }
};

TEST(AirportArt, TheFloorsAreOfOneHeightAboutTheirCentresWithTheTrayInside)
{
    Airport a;
    Clip one = a.movie.root().child("scene1"), two = a.movie.root().child("scene2");
    ASSERT_TRUE(one && two);
    Rect b1 = one.localBounds(), b2 = two.localBounds();
    EXPECT_NEAR(b1.h, 1000, 1);
    EXPECT_NEAR(b2.h, b1.h, 1);
    EXPECT_GT(b1.w, 2.5 * b1.h);
    EXPECT_GT(b2.w, 2.5 * b2.h);
    for (Rect b : {b1, b2}) {
        EXPECT_NEAR(b.x + b.w / 2, 0, 20);
        EXPECT_NEAR(b.y + b.h / 2, 0, 1);
    }
    Clip tray;
    for (const Clip& c : one.children())
        if (c.name().find("_charPanel_") != std::string::npos) tray = c;
    ASSERT_TRUE(tray);
    Rect t = tray.bounds(one);
    EXPECT_GE(t.x, b1.x);
    EXPECT_LE(t.x + t.w, b1.x + b1.w);
    EXPECT_GE(t.y, b1.y);
    EXPECT_LE(t.y + t.h, b1.y + b1.h);
    // Wider than the widest screen a floor is seen on, 21:9.
    EXPECT_GT(t.w, 21.0 / 9 * b1.h / 1.05);
    ASSERT_TRUE(a.movie.root().child("upbtn") && a.movie.root().child("downbtn"));
}

TEST(AirportArt, BothFloorsTogetherHoldEveryKindOfThing)
{
    Airport a;
    a.start();
    auto f = a.game->found();
    const auto first = f;
    a.game->Begin(a.movie.root().child("scene2"));
    f = a.game->found();
    // Lists filled afresh on each floor: what either floor holds.
    auto either = [&](auto member) { return !(first.*member).empty() || !(f.*member).empty(); };
    using F = PretendPlayAirport2::Found;
    EXPECT_TRUE(either(&F::baggageScroller));
    EXPECT_TRUE(either(&F::platforms));
    EXPECT_TRUE(either(&F::draglrArray));
    EXPECT_TRUE(either(&F::chairArray));
    EXPECT_TRUE(either(&F::glassArray));
    EXPECT_TRUE(either(&F::glassHitArray));
    EXPECT_TRUE(either(&F::benchArray));
    EXPECT_TRUE(either(&F::grounds));
    // Kept for the whole game.
    EXPECT_GE(f.charArray.size(), 10u);
    using List = std::vector<Clip> F::*;
    for (List list : std::initializer_list<List>{&F::dragable, &F::stove, &F::jailDoor,
                                                 &F::itIsDoor, &F::plates, &F::hang,
                                                 &F::hangCupHitArray, &F::isFood, &F::fillables})
        EXPECT_FALSE((f.*list).empty());
    for (const Clip& c :
         {f.panel, f.fillhere, f.policeCar, f.carCanGoDoor, f.actualGround, f.vendingMachine,
          f.baggage, f.foodParticle, f.phonePlace, f.scannerLight, f.lightUp, f.changeBtn,
          f.stroller, f.phone, f.changeScene, f.bin, f.start2, f.end2, f.choppingBoard})
        EXPECT_TRUE(c);
    // Holders and food stand at their own size, so that what they take keeps its size too.
    for (const Clip& c : f.isFood) EXPECT_DOUBLE_EQ(c.scaleX(), 1) << c.name();
    for (const Clip& c : f.plates) EXPECT_DOUBLE_EQ(c.scaleX(), 1) << c.name();
    for (const Clip& c : f.charArray) {
        EXPECT_DOUBLE_EQ(c.scaleX(), 1) << c.name();
        for (const char* part : {"mouth", "hat", "_glass_", "leftHand", "rightHand", "cell"})
            EXPECT_TRUE(c.find(part)) << c.name() << " has no " << part;
        EXPECT_TRUE(c.hasLabel("_sit_")) << c.name();
    }
    // A bag let go below the belt's end falls to a floor at the belt's height.
    bool beltLevel = false;
    for (const Clip& g : first.grounds)
        beltLevel |= !g.name().ends_with("_actual_") &&
                     std::abs(g.y() - first.baggage.y()) < first.baggage.height();
    EXPECT_TRUE(beltLevel);
}

}  // namespace
}  // namespace rz::content
