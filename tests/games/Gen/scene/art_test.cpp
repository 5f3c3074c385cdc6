// The airport's movie as the content build makes it, played by its game: two floors of one
// height about their centres, and every kind of thing of the tag table found on them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/content_class.h"
#include "engine/engine.h"
#include "engine/render/png.h"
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
    void runFor(Millis ms)
    {
        Millis until = e.now() + ms;
        while (e.now() < until) e.turn(std::min(e.nextWake(), until));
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

void carry(Airport& a, const Clip& thing, Point to)
{
    // The pick-up lifts the thing; the finger lets go that much below where it should land.
    Clip floor = thing.parent();
    Point lift = floor.localToGlobal({0, 100}) - floor.localToGlobal({0, 0});
    Point from = thing.localToGlobal({0, 0});
    a.e.pointerDown(from);
    a.runFor(20);
    a.e.pointerMove(to + lift);
    a.runFor(20);
    a.e.pointerUp(to + lift);
    a.runFor(500);
}

Clip tagged(const Clip& floor, std::string_view tag)
{
    for (const Clip& c : floor.children())
        if (c.name().find(tag) != std::string::npos) return c;
    return {};
}

TEST(AirportArt, ATravellerInTheSecurityArchLightsItAndStandsInside)
{
    Airport a;
    a.start();
    Clip one = a.movie.root().child("scene1");
    Clip arch = tagged(one, "_checkpost_"), place = tagged(one, "_cp_1_");
    ASSERT_TRUE(arch && place);
    // The arch at the middle of the screen and the traveller nearest to it.
    one.setX(one.x() + a.e.width() / 2 - arch.localToGlobal({0, 0}).x);
    Clip ch;
    for (const Clip& c : a.game->found().charArray)
        if (c.parent() == one && (!ch || std::abs(c.x() - arch.x()) < std::abs(ch.x() - arch.x())))
            ch = c;
    Clip light = arch.child("_click_lightSwitch_");
    carry(a, ch, place.localToGlobal({0, -120}));
    ASSERT_EQ(ch.parent(), arch);
    EXPECT_EQ(light.frameLabel().value_or(""), "on");
    // The front pillars stand before the traveller, and let presses through to it.
    Clip pillars = tagged(arch, "_top_cp_");
    ASSERT_TRUE(pillars);
    EXPECT_GT(arch.indexOf(pillars), arch.indexOf(ch));
    carry(a, ch, arch.localToGlobal({-400, -100}));
    EXPECT_EQ(ch.parent(), one);
    EXPECT_EQ(light.frameLabel().value_or(""), "off");
}

TEST(AirportArt, ABagDroppedOverATravellersHeadLandsInFrontOfIt)
{
    Airport a;
    a.start();
    Clip one = a.movie.root().child("scene1");
    Clip ch = a.game->found().charArray.at(3), bag = tagged(one, "_bag_");
    ASSERT_TRUE(bag);
    one.setX(one.x() + a.e.width() / 2 - ch.localToGlobal({0, 0}).x);
    bag.moveTo({ch.x() - 250, ch.y() - 150});
    carry(a, bag, ch.localToGlobal({0, -250}));
    a.runFor(1000);
    ASSERT_EQ(bag.parent(), one);
    EXPECT_GT(bag.y(), ch.y());
    EXPECT_GT(one.indexOf(bag), one.indexOf(ch));
}

// The floor panned so that a point of it stands at the middle of the screen.
void centreOn(Airport& a, const Clip& floor, const Clip& c)
{
    floor.setX(floor.x() + a.e.width() / 2 - c.bounds(a.e.stage()).centre().x);
}

TEST(AirportArt, ABagLetGoOverTheBeltLandsOnItAndRidesIt)
{
    Airport a;
    a.start();
    Clip one = a.movie.root().child("scene1");
    Clip belt = a.game->found().baggage, bag = tagged(one, "bagC_");
    ASSERT_TRUE(belt && bag);
    centreOn(a, one, belt);
    // Let go with its wheels a little over the belt's middle.
    carry(a, bag, belt.localToGlobal({belt.width() / 2, -60}));
    EXPECT_EQ(a.game->rulesFired()[13], 1);
    a.runFor(400);
    ASSERT_EQ(bag.parent(), one);
    const double x = bag.x();
    EXPECT_NEAR(bag.y(), belt.y() + 10, 1);
    a.runFor(500);
    EXPECT_GT(bag.x(), x + 10);
    EXPECT_NEAR(bag.y(), belt.y() + 10, 1);
}

TEST(AirportArt, TheTowerGoesOntoTheCart)
{
    Airport a;
    a.start();
    Clip one = a.movie.root().child("scene1");
    Clip tower = tagged(one, "_monument_"), cart = tagged(one, "cart_draglr_");
    ASSERT_TRUE(tower && cart);
    centreOn(a, one, cart);
    carry(a, tower, cart.child("mul1").localToGlobal({0, 0}));
    EXPECT_EQ(tower.parent(), cart);
    EXPECT_EQ(a.game->rulesFired()[15], 1);
}

TEST(AirportArt, EachFloorComesInWithItsRightEndOnTheScreensRightEdge)
{
    // The tray, wider than the screen, lies past the floor's right end wherever it waits at a
    // floor's right end; each floor it is carried to still meets the screen's edge with its art.
    Airport a;
    a.start();
    for (const char* name : {"scene2", "scene1", "scene2"}) {
        a.game->changeTheScene();
        Clip floor = a.movie.root().child(name);
        ASSERT_TRUE(floor.visible()) << name;
        Rect art = Rect::empty();
        for (const Clip& c : floor.children())
            if (c.name().find("_charPanel_") == std::string::npos)
                art = art.united(c.bounds(a.e.stage()));
        EXPECT_NEAR(art.right(), a.e.width(), 1) << name;
    }
}

TEST(AirportArt, ABoardTappedOnItsLastRowFlipsRoundToItsFirstAndTakesTapsAgain)
{
    Airport a;
    a.start();
    Clip board = a.movie.root().child("scene1").at("boards_clickInside_.rowA_click_indicator_");
    ASSERT_TRUE(board);
    auto tap = [&] {
        const Point p = board.bounds(a.e.stage()).centre();
        a.e.pointerDown(p);
        a.e.pointerUp(p);
    };
    // Round to the last row by taps, as a child goes.
    for (int i = 0; i < 8 && board.currentFrame() != board.totalFrames(); ++i) {
        tap();
        a.runFor(500);
    }
    ASSERT_EQ(board.currentFrame(), board.totalFrames());
    tap();
    a.runFor(500);
    EXPECT_FALSE(board.isPlaying());
    EXPECT_EQ(board.currentLabel(), "stop");
    EXPECT_LT(board.currentFrame(), board.totalFrames());
    tap();
    EXPECT_TRUE(board.isPlaying());
}

TEST(AirportArt, TheFloorComesDownAsFarAsItWentUpWithATravellerInTheTray)
{
    Airport a;
    a.start();
    Clip one = a.movie.root().child("scene1");
    Clip cart = tagged(one, "cart_draglr_"), up = a.movie.root().child("upbtn");
    const double y = cart.y();
    auto tap = [&](const Clip& c) {
        const Point p = c.bounds(a.e.stage()).centre();
        a.e.pointerDown(p);
        a.e.pointerUp(p);
        a.runFor(600);
    };
    tap(up);
    ASSERT_TRUE(a.game->panelIsUp());
    Clip ch = a.game->found().charArray.front();
    centreOn(a, one, ch);
    carry(a, ch, {a.e.width() / 2, a.e.height() - 60});
    ASSERT_EQ(ch.parent(), a.game->found().panel);
    tap(a.movie.root().child("downbtn"));
    EXPECT_FALSE(a.game->panelIsUp());
    EXPECT_NEAR(cart.y(), y, 1e-6);
}

TEST(AirportArt, GlassesLetGoAtAFaceSitOnItsEyes)
{
    Airport a;
    a.start();
    Clip one = a.movie.root().child("scene1");
    Clip specs;
    for (const Clip& c : one.children())
        if (c.name().find("_glasses_") != std::string::npos) specs = c;
    ASSERT_TRUE(specs);
    const Point home = specs.position();
    // Carried by the finger to the face of the traveller nearest to them.
    Clip near;
    for (const Clip& c : a.game->found().charArray)
        if (c.parent() == one && (!near || std::abs(c.x() - home.x) < std::abs(near.x() - home.x)))
            near = c;
    carry(a, specs, near.child("_glass_").localToGlobal({0, 0}));
    ASSERT_EQ(specs.parent(), near);
    one.addChild(specs);
    specs.moveTo(home);
    for (const Clip& ch : a.game->found().charArray) {
        if (ch.parent() != one) continue;
        SCOPED_TRACE(ch.name());
        Clip anchor = ch.child("_glass_"), mouth = ch.child("mouth"), hat = ch.child("hat");
        if (specs.parent() != one) one.addChild(specs);
        specs.moveTo(one.globalToLocal(anchor.localToGlobal({0, 0})));
        a.game->multipleFunctions(specs);
        a.runFor(500);
        ASSERT_EQ(specs.parent(), ch);
        const Point at = specs.localToGlobal({0, 0}), eyes = anchor.localToGlobal({0, 0});
        EXPECT_NEAR(at.x, eyes.x, 2);
        EXPECT_NEAR(at.y, eyes.y, 2);
        // The anchor is the face's: below the hat, above the mouth.
        EXPECT_LT(hat.localToGlobal({0, 0}).y, eyes.y);
        EXPECT_LT(eyes.y, mouth.localToGlobal({0, 0}).y);
        one.addChild(specs);
        specs.moveTo(home);
        a.runFor(100);
    }
    // Glasses on a face and a traveller on each chair, on both floors; with ROZUV_SCREENSHOT_DIR
    // set, the floors are kept as pictures to look at.
    const char* dir = std::getenv("ROZUV_SCREENSHOT_DIR");
    Clip two = a.movie.root().child("scene2");
    auto wear = [&](const Clip& floor) {
        for (const Clip& ch : a.game->found().charArray) {
            if (ch.parent() != floor) continue;
            floor.addChild(specs);
            specs.moveTo(floor.globalToLocal(ch.child("_glass_").localToGlobal({0, 0})));
            a.game->multipleFunctions(specs);
            a.runFor(500);
            return;
        }
    };
    auto seat = [&](const Clip& floor) {
        std::vector<Clip> free;
        for (const Clip& ch : a.game->found().charArray)
            if (ch.parent() == floor) free.push_back(ch);
        for (const Clip& chair : a.game->found().chairArray) {
            if (free.empty()) break;
            Clip ch = free.back();
            free.pop_back();
            ch.moveTo(floor.globalToLocal(chair.child("mul").localToGlobal({0, 0})));
            a.game->multipleFunctions(ch);
            a.runFor(500);
            EXPECT_EQ(ch.parent(), chair);
            EXPECT_EQ(ch.frameLabel().value_or(""), "_sit_");
        }
    };
    auto shoot = [&](const Clip& floor, const char* file) {
        if (!dir || !*dir) return;
        const double s = floor.scaleX(), x = floor.x();
        floor.setScale(s * a.e.width() / floor.width());
        floor.setX(a.e.width() / 2);
        int w = int(a.e.width()), h = int(a.e.height());
        std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
        Surface surface{pixels.data(), w, h, w * 4};
        Renderer().draw(a.e, surface, 1.0, {0, 0});
        EXPECT_TRUE(writePng(surface, std::filesystem::path(dir) / file));
        floor.setScale(s);
        floor.setX(x);
    };
    wear(one);
    seat(one);
    shoot(one, "airport-floor1.png");
    a.game->changeTheScene();
    wear(two);
    seat(two);
    shoot(two, "airport-floor2.png");
}

}  // namespace
}  // namespace rz::content
