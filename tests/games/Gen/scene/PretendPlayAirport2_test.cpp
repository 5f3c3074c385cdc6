// The airport's floor set-up on the headless engine, with a small two-floor movie: what the tags
// of the scan collect, panning within the floor's ends, and the frame rate it leaves behind.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/movie_io.h"
#include "games/Gen/scene/PretendPlayAirport2.h"
#include "movie/builder.h"

namespace rz {
namespace {

using build::At;
using games::scene::PretendPlayAirport2;

std::string airportMovie()
{
    build::MovieBuilder mb;
    auto box = mb.shape(build::roundRect({-50, -50, 100, 100}, 8, {200, 80, 60, 255}));
    auto floor = mb.shape(build::roundRect({-1500, -500, 3000, 1000}, 0, {220, 230, 240, 255}));
    auto thing = mb.clip({}, 3);
    thing.place(box);
    auto dot = mb.shape(build::roundRect({-10, -10, 20, 20}, 4, {40, 40, 40, 255}));
    auto pouring = mb.clip({}, 6);
    pouring.place(dot);
    auto vendor = mb.clip({}, 3);
    vendor.place(box);
    vendor.place(pouring, "insideVendor");
    vendor.label(2, "nothing").label(3, "tea");
    auto cup = mb.clip({}, 2);
    cup.place(dot);
    cup.label(1, "straight").label(2, "filled");
    auto light = mb.clip({}, 2);
    light.place(box);
    light.label(1, "on").label(2, "off");
    // The tray's origin is its bottom-left corner; it is wider than any screen.
    auto trayArt = mb.shape(build::roundRect({0, -150, 2400, 150}, 0, {90, 120, 200, 255}));
    auto tray = mb.clip();
    tray.place(trayArt, "hitarea");
    auto button = mb.clip();
    button.place(box);
    // Stop frames 3 and 6 of six.
    auto steps = mb.clip({}, 6);
    steps.place(box);
    steps.label(3, "stop").label(6, "stop");
    auto map = mb.clip({}, 2);
    map.place(box);
    auto longBoard = mb.clip({}, 10);
    longBoard.place(box);
    longBoard.label(10, "stop");
    auto shortBoard = mb.clip({}, 4);
    shortBoard.place(box);
    shortBoard.label(4, "stop");
    auto boards = mb.clip();
    boards.place(longBoard, "a_click_indicator_", At(-60, 0));
    boards.place(shortBoard, "b_click_indicator_", At(60, 0));
    // A character with the parts things attach to.
    auto person = mb.clip({}, 2);
    person.place(box);
    person.place(dot, "hat", At(0, -45));
    person.place(dot, "mouth", At(0, 10));
    person.place(dot, "_glass_", At(0, -25));
    person.place(dot, "leftHand", At(-45, 20));
    person.place(dot, "rightHand", At(45, 20));
    person.place(dot, "cell", At(30, 0));
    person.label(2, "_sit_");
    auto crumb = mb.clip();
    crumb.place(dot);
    auto escalator = mb.shape(build::roundRect({-80, -80, 160, 160}, 0, {120, 120, 120, 255}));
    auto area = mb.shape(build::roundRect({-40, -40, 80, 80}, 0, {0, 0, 0, 255}));
    auto mug = mb.clip({}, 2);
    mug.place(dot);
    mug.label(1, "straight").label(2, "hang");
    auto seat = mb.clip();
    seat.place(box);
    seat.place(dot, "mul");
    seat.place(dot, "cp", At(0, -20));
    seat.place(dot, "other", At(0, 10));
    auto door = mb.clip();
    door.place(box);
    door.place(dot, "jail");
    door.label(1, "open");
    auto can = mb.clip();
    can.place(box);
    can.place(dot, "lid", At(0, -40));
    auto grill = mb.clip();
    grill.place(box);
    grill.place(dot, "op", At(0, -30));
    auto cart = mb.clip();
    cart.place(box);
    cart.place(dot, "mul1", At(0, -20));
    // Closed, then open after its first stop, closed again after the second.
    auto gate = mb.clip({}, 4);
    gate.place(box);
    gate.label(2, "stop").label(3, "open").label(4, "stop");
    auto car = mb.clip();
    car.place(box);
    auto bench = mb.clip();
    bench.place(box, "hit1");
    bench.place(dot, "mul1", At(0, -20));
    auto holder = mb.clip();
    holder.place(thing, "cake_isfood_", At(20, 10));
    auto scene = [&](bool first) {
        auto s = mb.clip();
        s.place(floor);
        s.place(person, "man_drag_char_all_", At(-900, 100));
        s.place(thing, "cap_drag_isHat_", At(-1300, 300));
        // A bun whose home is a mouth, drawn in front of the man, who stands higher.
        s.place(crumb, "bun_drag_isfood_all_", At(-900, 110));
        s.place(escalator, "steps_goUpHit_", At(-1200, -200));
        s.place(dot, "startt", At(-1250, -150));
        s.place(dot, "endd", At(-1100, -350));
        s.place(area, "_mf_af_apearhere_", At(-1000, 0));
        s.place(seat, "seat_chair_", At(-600, 0));
        s.place(thing, "specs_drag_glasses_", At(-1400, -50));
        s.place(crumb, "purse_drag_hold_", At(-1400, 150));
        s.place(thing, "mobile_phone_drag_", At(-400, 150));
        s.place(box, "dock_hitPhone_", At(-400, 350));
        s.place(box, "dish_plate_", At(-700, 350));
        s.place(crumb, "pie_drag_isfood_", At(-1100, 380));
        s.place(can, "can_bin_", At(-1400, 400));
        s.place(crumb, "paper_drag_waste_", At(-800, -100));
        s.place(door, "cell_jailDoor_", At(-1100, 200));
        s.place(grill, "grill_stove_", At(-1400, -420));
        s.place(crumb, "pan_drag_onStove_", At(-1200, -450));
        s.place(dot, "spot_fillHere_", At(-1000, -450));
        s.place(cup, "cup_drag_fillable_tea_", At(-900, -450));
        s.place(crumb, "top_drag_binlid_", At(-1250, 420));
        s.place(cart, "trolley_draglr_1_", At(-800, 250));
        s.place(crumb, "crate_drag_monument_", At(-1000, 450));
        s.place(gate, "barrier_carCanGo_click_multipleStops_", At(-1400, -250));
        s.place(car, "van_policeCar_draglr_0_", At(-350, -100));
        s.place(dot, "peg_glassHit_", At(-1300, -400));
        s.place(bench, "long_bench_", At(-1200, 50));
        s.place(crumb, "lady_drag_onBench_", At(-600, 450));
        s.place(thing, "floor_ground_actual_", At(0, 400));
        s.place(thing, "belt_ground_", At(0, 200));
        s.place(thing, "hook_hangCupHit_", At(-600, -200));
        s.place(mug, "mug_hang_drag_", At(-500, -200));
        if (first) s.place(tray, "tray_charPanel_", At(-1500, 500));
        s.place(steps, first ? "gate_click_multipleStops_" : "gate2", At(-100, -350));
        s.place(boards, "boards_clickInside_", At(-700, -350));
        s.place(map, "map_click_mapper_", At(100, -350));
        s.place(thing, "belt_baggage_", At(300, 150));
        s.place(thing, "rollers_stroller_", At(300, 150));
        s.place(thing, "zone_lightUp_", At(330, 150));
        s.place(thing, "suitcase_bag_drag_", At(320, 120));
        s.place(thing, "far_bag_", At(-1200, 120));
        s.place(vendor, "machine_vendor_", At(-1000, -300));
        s.place(light, "lamp_scanner_", At(300, -100));
        s.place(thing, "board_stopAt_3_", At(-300, -300));
        s.place(holder, "table_draginside_", At(900, 100));
        s.place(thing, "door_af_mf_", At(1100, 0));
        return s;
    };
    auto root = mb.clip();
    root.place(scene(true), "scene1");
    root.place(scene(false), "scene2");
    root.place(button, "upbtn");
    root.place(button, "downbtn");
    mb.setRoot(root);
    return mb.bytes();
}

struct Airport
{
    explicit Airport(double screenWidth = 1024)
        : e([&] {
              EngineConfig cfg;
              cfg.screenWidth = screenWidth;
              return cfg;
          }())
    {
        e.setFrameRate(24);
        movie = e.adopt(movie::read(airportMovie()));
        e.stage().addChild(movie.root());
        home = e.createClip("btnBack");
        home.drawCircle({50, 50}, 50, {255, 140, 40, 255});
        e.stage().addChild(home);
        game = std::make_unique<PretendPlayAirport2>(e);
        game->setHome(movie.root(), home, XmlElement{}, true);
    }
    void tap(const Clip& c)
    {
        Point p = c.bounds(e.stage()).centre();
        e.pointerDown(p);
        e.pointerUp(p);
        runFor(20);
    }
    Clip scene(std::string_view name) const { return movie.root().child(name); }
    void runFor(Millis ms)
    {
        Millis until = e.now() + ms;
        while (e.now() < until) e.turn(std::min(e.nextWake(), until));
    }
    Engine e;
    Movie movie;
    Clip home;
    std::unique_ptr<PretendPlayAirport2> game;
};

TEST(AirportTags, ValuesAreThePieceAfterTheWord)
{
    using games::scene::tagValue;
    EXPECT_EQ(tagValue("x_click_mapper_", "click"), "mapper");
    EXPECT_EQ(tagValue("a_soundIs_bell_click_playAnimation_", "soundIs"), "bell");
    EXPECT_EQ(tagValue("cart_draglr_2_", "draglr"), "2");
    EXPECT_EQ(tagValue("cart_draglr_", "draglr"), "");
    EXPECT_EQ(tagValue("plain", "click"), "");
}

TEST(AirportScan, EachTagOfANameAppliesAndLookalikesStayApart)
{
    Airport a;
    const auto& f = a.game->found();
    ASSERT_EQ(f.charArray.size(), 1u);
    EXPECT_EQ(f.charArray[0].name(), "man_drag_char_all_");
    ASSERT_FALSE(f.allObjectArray.empty());
    EXPECT_EQ(f.allObjectArray[0], f.charArray[0]);
    // Draggables: everything named "_drag_" directly on the floor, none inside the table.
    EXPECT_EQ(f.dragable.size(), 15u);
    EXPECT_EQ(f.actualGround.name(), "floor_ground_actual_");
    // Grounds by height: the belt's above the floor.
    ASSERT_EQ(f.grounds.size(), 2u);
    EXPECT_EQ(f.grounds[0].name(), "belt_ground_");
    ASSERT_EQ(f.hang.size(), 1u);
    EXPECT_EQ(f.hang[0].name(), "mug_hang_drag_");
    EXPECT_EQ(f.hangCupHitArray.size(), 1u);
    EXPECT_EQ(f.panel.name(), "tray_charPanel_");
    EXPECT_EQ(f.baggage.name(), "belt_baggage_");
    // Only the bag standing on the belt rides it, brought to the belt's height.
    ASSERT_EQ(f.baggageScroller.size(), 1u);
    EXPECT_EQ(f.baggageScroller[0].name(), "suitcase_bag_drag_");
    EXPECT_DOUBLE_EQ(f.baggageScroller[0].y(), f.baggage.y());
    EXPECT_EQ(f.vendingMachine.currentLabel(), "nothing");
    EXPECT_EQ(f.scannerLight.currentLabel(), "off");
    Clip s1 = a.movie.root().child("scene1");
    EXPECT_EQ(s1.child("board_stopAt_3_").currentFrame(), 3);
    EXPECT_EQ(s1.child("door_af_mf_").alpha(), 0);
    EXPECT_FALSE(s1.child("door_af_mf_").mouseEnabled());
    // The food's home is its place in the floor's own units.
    // The floor's own foods, then the one inside the table, its home in the floor's units.
    ASSERT_EQ(f.isFood.size(), 3u);
    EXPECT_EQ(f.isFood[2].name(), "cake_isfood_");
    EXPECT_DOUBLE_EQ(f.isFoodHome[2].x, 920);
    EXPECT_DOUBLE_EQ(f.isFoodHome[2].y, 110);
}

TEST(AirportScan, SecondFloorHiddenAndTheFirstShowsItsLeftEnd)
{
    Airport a;
    Clip s1 = a.movie.root().child("scene1"), s2 = a.movie.root().child("scene2");
    EXPECT_TRUE(s1.visible());
    EXPECT_FALSE(s2.visible());
    EXPECT_NEAR(1000 * s1.scaleY(), 1.05 * 768, 1e-6);
    EXPECT_NEAR(s1.x(), 1500 * s1.scaleX(), 1e-6);
    EXPECT_NEAR(s1.y(), 384, 1e-6);
    EXPECT_NEAR(a.home.height(), 0.12 * 768, 1e-6);
}

TEST(AirportPan, FollowsTheFingerWithinTheFloorsEnds)
{
    for (double w : {1024.0, 1792.0}) {
        Airport a(w);
        Clip s1 = a.movie.root().child("scene1");
        const double x0 = s1.x(), halfWidth = 1500 * s1.scaleX();
        // A press without movement leaves the floor where it was.
        a.e.pointerDown({500, 300});
        a.e.pointerUp({500, 300});
        a.runFor(50);
        EXPECT_DOUBLE_EQ(s1.x(), x0);
        // Dragged left, it keeps the offset from the finger.
        a.e.pointerDown({600, 300});
        a.e.pointerMove({400, 300});
        a.runFor(50);
        EXPECT_DOUBLE_EQ(s1.x(), x0 - 200);
        // Far on, its right edge meets the screen's right edge and goes no further.
        a.e.pointerMove({-9000, 300});
        a.runFor(50);
        EXPECT_NEAR(s1.x(), w - halfWidth, 1e-6);
        a.e.pointerUp({-9000, 300});
        // Back, its left edge stops at the screen's left edge.
        a.e.pointerDown({100, 300});
        a.e.pointerMove({9000, 300});
        a.runFor(50);
        EXPECT_NEAR(s1.x(), halfWidth, 1e-6);
        a.e.pointerUp({9000, 300});
        // After the release moves pan no more.
        a.e.pointerMove({0, 300});
        a.runFor(50);
        EXPECT_NEAR(s1.x(), halfWidth, 1e-6);
    }
}

TEST(AirportTaps, AStepperRestsAfterItsNextStopFrame)
{
    Airport a;
    Clip gate = a.scene("scene1").child("gate_click_multipleStops_");
    gate.gotoAndStop(1);
    for (int expected : {4, 1, 4}) {
        a.tap(gate);
        EXPECT_EQ(gate.currentFrame(), expected);
        EXPECT_FALSE(gate.isPlaying());
    }
}

TEST(AirportTaps, AMapNeverShowsTheSameFrameTwice)
{
    Airport a;
    Clip map = a.scene("scene1").child("map_click_mapper_");
    int last = map.currentFrame();
    for (int i = 0; i < 6; ++i) {
        a.tap(map);
        EXPECT_NE(map.currentFrame(), last);
        last = map.currentFrame();
    }
}

TEST(AirportTaps, EveryBoardSetGoingComesToRest)
{
    // The short board, tapped last, rests first; the long one must rest too.
    Airport a;
    Clip boards = a.scene("scene1").child("boards_clickInside_");
    Clip longBoard = boards.child("a_click_indicator_");
    Clip shortBoard = boards.child("b_click_indicator_");
    a.tap(longBoard);
    a.tap(shortBoard);
    a.runFor(1000);
    EXPECT_FALSE(longBoard.isPlaying());
    EXPECT_EQ(longBoard.currentFrame(), 10);
    EXPECT_EQ(shortBoard.currentFrame(), 4);
    // Both take taps again.
    a.tap(longBoard);
    EXPECT_TRUE(longBoard.isPlaying());
}

TEST(AirportTaps, ThePoliceCarDrivesOffThroughTheOpenGateAndComesBack)
{
    Airport a;
    Clip s1 = a.scene("scene1");
    Clip gate = s1.child("barrier_carCanGo_click_multipleStops_");
    Clip car = s1.child("van_policeCar_draglr_0_");
    gate.gotoAndStop(1);
    const double home = car.x();
    // Behind the shut gate a tap leaves it.
    a.tap(car);
    a.runFor(2500);
    EXPECT_DOUBLE_EQ(car.x(), home);
    // Pushed, it goes no farther right than its own width past home while the gate is shut, and
    // the tap that ends the push does not drive it off.
    const Point at = car.bounds(a.e.stage()).centre();
    a.e.pointerDown(at);
    a.runFor(20);
    a.e.pointerMove(at + Point{600, 0});
    a.runFor(20);
    a.e.pointerUp(at + Point{600, 0});
    a.runFor(2500);
    EXPECT_DOUBLE_EQ(car.x(), home + car.width());
    a.e.pointerDown(car.bounds(a.e.stage()).centre());
    a.e.pointerMove(at);
    a.e.pointerUp(at);
    a.runFor(20);
    EXPECT_NEAR(car.x(), home, 1e-6);
    a.tap(gate);
    ASSERT_EQ(gate.currentLabel(), "open");
    a.tap(car);
    a.runFor(1000);
    EXPECT_GT(car.x(), home);
    a.runFor(1100);
    EXPECT_FALSE(car.visible());
    EXPECT_DOUBLE_EQ(car.x(), home);
    a.runFor(2000);
    EXPECT_TRUE(car.visible());
    // Closed again, the gate keeps it home.
    a.tap(gate);
    EXPECT_EQ(gate.currentFrame(), 1);
    a.tap(car);
    a.runFor(2500);
    EXPECT_DOUBLE_EQ(car.x(), home);
    EXPECT_TRUE(car.visible());
}

TEST(AirportBelt, ABagRidesUnderTheScannerAndDropsOffTheEnd)
{
    Airport a(1792);
    const auto& f = a.game->found();
    Clip bag = a.scene("scene1").child("suitcase_bag_drag_");
    const double x0 = bag.x();
    a.runFor(100);
    // Six frames at 60 a second, 0.002 W each.
    EXPECT_NEAR(bag.x() - x0, 6 * 0.002 * 1792, 0.002 * 1792 + 1e-9);
    EXPECT_EQ(f.scannerLight.currentLabel(), "on");
    a.runFor(8000);
    EXPECT_TRUE(f.baggageScroller.empty());
    EXPECT_DOUBLE_EQ(bag.y(), std::round(f.baggage.y() + f.baggage.height()));
}

TEST(AirportTray, OpeningLiftsTheFloorAndChangingFloorsClosesIt)
{
    Airport a;
    Clip s1 = a.scene("scene1"), s2 = a.scene("scene2");
    Clip man = s1.child("man_drag_char_all_");
    Clip tray = s1.child("tray_charPanel_");
    const double manY = man.y(), th = tray.height();
    a.tap(a.movie.root().child("upbtn"));
    // A change of floor in the middle of the lift finishes it first.
    a.runFor(100);
    ASSERT_TRUE(a.game->panelIsUp());
    a.game->changeTheScene();
    EXPECT_FALSE(a.game->panelIsUp());
    EXPECT_DOUBLE_EQ(man.y(), manY);
    // The new floor shows its right end, and the tray went along, closed.
    EXPECT_EQ(a.game->activeScene(), s2);
    EXPECT_FALSE(s1.visible());
    EXPECT_NEAR(s2.x(), 1024 - 1500 * s2.scaleX(), 1e-6);
    EXPECT_EQ(tray.parent(), s2);
    EXPECT_GE(tray.bounds(a.e.stage()).y, 768 - 1e-6);
    // Opened on the new floor, it lifts its things by the tray's height.
    Clip cake = s2.child("table_draginside_");
    const double cakeY = cake.y();
    a.tap(a.movie.root().child("upbtn"));
    a.runFor(600);
    EXPECT_NEAR(cake.y(), cakeY - th, 1e-6);
    a.tap(a.movie.root().child("downbtn"));
    a.runFor(600);
    EXPECT_NEAR(cake.y(), cakeY, 1e-6);
}

// Carries a thing, pressed at a point of its own, to a screen point and lets go there; the thing's
// origin ends where the finger is less the press point.
void carry(Airport& a, const Clip& thing, Point to, Point grip = {})
{
    Point from = thing.localToGlobal(grip);
    to = to + (from - thing.localToGlobal({0, 0}));
    a.e.pointerDown(from);
    a.runFor(20);
    a.e.pointerMove(to);
    a.runFor(20);
    a.e.pointerUp(to);
    a.runFor(20);
}

TEST(AirportDrops, EachPlaceTakesWhatItIsFor)
{
    struct Row
    {
        const char* thing;
        const char* place;  // a child of the floor, or of the man: "man.hat"
        int rule;
        const char* holder;  // where the thing ends up
    };
    const Row rows[] = {
        {"man_drag_char_all_", "cell_jailDoor_.jail", 2, "scene1"},
        {"cap_drag_isHat_", "man_drag_char_all_.hat", 3, "man_drag_char_all_"},
        {"pan_drag_onStove_", "grill_stove_.op", 4, "grill_stove_"},
        {"cup_drag_fillable_tea_", "spot_fillHere_", 6, "scene1"},
        {"pie_drag_isfood_", "dish_plate_", 7, "dish_plate_"},
        {"mug_hang_drag_", "hook_hangCupHit_", 8, "scene1"},
        {"top_drag_binlid_", "can_bin_.lid", 9, "can_bin_"},
        {"paper_drag_waste_", "can_bin_.lid", 11, "scene1"},
        {"bun_drag_isfood_all_", "man_drag_char_all_.mouth", 12, "scene1"},
        {"crate_drag_monument_", "trolley_draglr_1_.mul1", 15, "trolley_draglr_1_"},
        {"specs_drag_glasses_", "man_drag_char_all_._glass_", 16, "man_drag_char_all_"},
        {"specs_drag_glasses_", "peg_glassHit_", 17, "scene1"},
        {"man_drag_char_all_", "seat_chair_.mul", 18, "seat_chair_"},
        {"purse_drag_hold_", "man_drag_char_all_.leftHand", 19, "man_drag_char_all_"},
        {"purse_drag_hold_", "man_drag_char_all_.rightHand", 20, "man_drag_char_all_"},
        {"lady_drag_onBench_", "long_bench_.hit1", 21, "long_bench_"},
        {"mobile_phone_drag_", "man_drag_char_all_.cell", 22, "man_drag_char_all_"},
        {"mobile_phone_drag_", "dock_hitPhone_", 23, "scene1"},
        {"man_drag_char_all_", "steps_goUpHit_", 24, "scene1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.thing) + " onto " + r.place);
        Airport a;
        Clip s1 = a.scene("scene1");
        Clip thing = s1.child(r.thing);
        Point lift = s1.localToGlobal({0, 100}) - s1.localToGlobal({0, 0});
        // The man is gripped by his belly, clear of what he wears.
        Point grip = std::string_view(r.thing).starts_with("man") ? Point{35, 35} : Point{};
        carry(a, thing, s1.at(r.place).localToGlobal({0, 0}) + lift, grip);
        EXPECT_EQ(a.game->rulesFired()[size_t(r.rule)], 1);
        const std::string holder = r.holder;
        EXPECT_EQ(thing.parent(), holder == "scene1" ? s1 : s1.child(holder));
    }
}

TEST(AirportDrops, ACupFilledAtTheMachineIsDrunkHeldAtAMouthForASecond)
{
    Airport a;
    Clip s1 = a.scene("scene1");
    Clip cup = s1.child("cup_drag_fillable_tea_");
    Clip machine = s1.child("machine_vendor_");
    Point lift = s1.localToGlobal({0, 100}) - s1.localToGlobal({0, 0});
    carry(a, cup, s1.child("spot_fillHere_").localToGlobal({0, 0}) + lift);
    ASSERT_EQ(a.game->rulesFired()[6], 1);
    a.tap(machine);
    EXPECT_EQ(machine.currentLabel(), "tea");
    a.runFor(1000);
    EXPECT_EQ(machine.currentLabel(), "nothing");
    EXPECT_EQ(cup.currentLabel(), "filled");
    // Let go at the mouth it stays filled; held there a second it is drunk.
    Point mouth = s1.child("man_drag_char_all_").child("mouth").localToGlobal({0, 0}) + lift;
    carry(a, cup, mouth);
    a.runFor(1500);
    EXPECT_EQ(cup.currentLabel(), "filled");
    a.e.pointerDown(cup.localToGlobal({0, 0}));
    a.runFor(20);
    a.e.pointerMove(mouth);
    a.runFor(1200);
    EXPECT_EQ(cup.currentLabel(), "straight");
    a.e.pointerUp(mouth);
}

TEST(AirportDrops, OnlyTheShownFloorsCharactersTakeThings)
{
    Airport a;
    Clip s1 = a.scene("scene1"), s2 = a.scene("scene2");
    Clip man = s1.child("man_drag_char_all_");
    Clip cap = s1.child("cap_drag_isHat_");
    // The finger holds a thing 100 units above where it was pressed.
    Point lift = s1.localToGlobal({0, 100}) - s1.localToGlobal({0, 0});
    carry(a, cap, man.child("hat").localToGlobal({0, 0}) + lift);
    EXPECT_EQ(cap.parent(), man);
    EXPECT_EQ(a.game->rulesFired()[3], 1);
    // The man rides up; the upper floor, hidden, still lies where the screen shows the ground
    // floor until the first change, and there he waits. A hat let go over him there stays
    // with the ground floor.
    carry(a, man, s1.child("steps_goUpHit_").localToGlobal({0, 0}) + lift, {35, 35});
    a.runFor(2500);
    ASSERT_EQ(man.parent(), s2);
    Clip other = s1.child("bun_drag_isfood_all_");
    carry(a, other, man.child("mouth").localToGlobal({0, 0}) + lift);
    EXPECT_EQ(a.game->rulesFired()[12], 0);
    EXPECT_EQ(other.parent(), s1);
}

TEST(AirportDrops, AFoodWhoseHomeIsAMouthIsEatenOnce)
{
    Airport a;
    Clip s1 = a.scene("scene1");
    Clip bun = s1.child("bun_drag_isfood_all_");
    Point mouth = s1.child("man_drag_char_all_").child("mouth").localToGlobal({0, 0});
    Point lift = s1.localToGlobal({0, 100}) - s1.localToGlobal({0, 0});
    carry(a, bun, mouth + lift);
    EXPECT_EQ(a.game->rulesFired()[12], 1);
    a.runFor(5000);
    EXPECT_TRUE(bun.visible());
    EXPECT_NEAR(bun.scaleX(), 1, 1e-9);
    EXPECT_EQ(a.game->rulesFired()[12], 1);
}

TEST(AirportDrops, AChangeOfFloorBringsAFoodHomeAtOnce)
{
    // Eaten, then the floor changes while it shrinks: it is home, whole and shown.
    Airport a;
    Clip s1 = a.scene("scene1");
    Clip bun = s1.child("bun_drag_isfood_all_");
    const Point home = bun.position();
    Point lift = s1.localToGlobal({0, 100}) - s1.localToGlobal({0, 0});
    carry(a, bun, s1.child("man_drag_char_all_").child("mouth").localToGlobal({0, 0}) + lift);
    ASSERT_EQ(a.game->rulesFired()[12], 1);
    a.runFor(100);
    a.game->changeTheScene();
    EXPECT_TRUE(bun.visible());
    EXPECT_NEAR(bun.scaleX(), 1, 1e-9);
    EXPECT_NEAR(bun.x(), home.x, 1e-9);
    EXPECT_NEAR(bun.y(), home.y, 1e-9);
    a.runFor(3000);
    EXPECT_TRUE(bun.visible());
    EXPECT_NEAR(bun.scaleX(), 1, 1e-9);
}

TEST(AirportLeaving, NothingRunsOnAfterLeavingMidCarryOrMidRide)
{
    for (bool riding : {false, true}) {
        Airport a;
        Clip s1 = a.scene("scene1");
        Clip man = s1.child("man_drag_char_all_");
        Point lift = s1.localToGlobal({0, 100}) - s1.localToGlobal({0, 0});
        if (riding) {
            carry(a, man, s1.child("steps_goUpHit_").localToGlobal({0, 0}) + lift, {35, 35});
            ASSERT_EQ(a.game->rulesFired()[24], 1);
            a.runFor(500);
        } else {
            a.e.pointerDown(man.localToGlobal({35, 35}));
            a.e.pointerMove({500, 300});
            a.runFor(20);
            ASSERT_EQ(a.game->carried(), man);
        }
        a.game->removeAllStuff();
        const Point at = man.position();
        a.e.pointerMove({100, 100});
        a.e.pointerUp({100, 100});
        a.runFor(3000);
        EXPECT_EQ(man.position(), at);
        EXPECT_EQ(a.e.live().tweens, 0u);
        EXPECT_EQ(a.e.live().timers, 0u);
        EXPECT_EQ(a.e.live().frameHandlers, 0u);
        EXPECT_EQ(a.e.frameRate(), 24);
    }
}

TEST(AirportEscalator, ARiderArrivesOnTheOtherFloor)
{
    Airport a;
    Clip s1 = a.scene("scene1"), s2 = a.scene("scene2");
    Clip man = s1.child("man_drag_char_all_");
    Point lift = s1.localToGlobal({0, 100}) - s1.localToGlobal({0, 0});
    carry(a, man, s1.child("steps_goUpHit_").localToGlobal({0, 0}) + lift, {35, 35});
    a.runFor(2500);
    EXPECT_EQ(man.parent(), s2);
    Clip area = s2.child("_mf_af_apearhere_");
    EXPECT_LE(std::abs(man.x() - area.x()), area.width() / 2 + 1);
    EXPECT_LE(std::abs(man.y() - area.y()), area.height() / 2 + 1);
}

TEST(AirportTray, ACharacterLetGoOnTheOpenTrayJoinsIt)
{
    Airport a;
    Clip s1 = a.scene("scene1");
    Clip man = s1.child("man_drag_char_all_");
    Clip tray = s1.child("tray_charPanel_");
    a.tap(a.movie.root().child("upbtn"));
    a.runFor(600);
    Point lift = s1.localToGlobal({0, 100}) - s1.localToGlobal({0, 0});
    carry(a, man, tray.localToGlobal({700, -75}) + lift, {35, 35});
    EXPECT_EQ(a.game->rulesFired()[14], 1);
    EXPECT_EQ(man.parent(), tray);
    ASSERT_EQ(a.game->trayCharacters().size(), 1u);
    // Taken out again, it leaves the tray's list.
    carry(a, man, {500, 200}, {35, 35});
    EXPECT_EQ(man.parent(), s1);
    EXPECT_TRUE(a.game->trayCharacters().empty());
}

TEST(AirportLeaving, AGameAfterTheAirportRunsAtTwentyFourFrames)
{
    Airport a;
    EXPECT_EQ(a.e.frameRate(), 60);
    a.runFor(500);
    a.game->removeAllStuff();
    a.movie.unload();
    a.game.reset();
    EXPECT_EQ(a.e.frameRate(), 24);
    // The next game's clip plays 24 frames in a second.
    build::MovieBuilder mb;
    auto box = mb.shape(build::roundRect({0, 0, 10, 10}, 0, {0, 0, 0, 255}));
    auto counter = mb.clip({}, 100);
    counter.place(box);
    auto root = mb.clip();
    root.place(counter, "counter");
    mb.setRoot(root);
    Movie next = a.e.adopt(movie::read(mb.bytes()));
    a.e.stage().addChild(next.root());
    Clip c = next.root().child("counter");
    c.gotoAndPlay(1);
    a.runFor(1000);
    EXPECT_NEAR(c.currentFrame(), 25, 1);
}

}  // namespace
}  // namespace rz
