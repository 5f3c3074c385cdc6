/*
 * Drives pointer input and hit testing through scripted points, without ever turning the engine's
 * loop. The fixture holds one engine and one owner, and its helper puts red rectangles on the
 * stage at known places. Tests then press, move and release, or ask what lies at a point, and
 * check which clip answers. Handlers write to locals of the test body, so the pointer calls must
 * come while those locals live.
 */
#include <gtest/gtest.h>

#include "test_movies.h"

using namespace rz;

namespace {

struct Input : ::testing::Test
{
    Engine e{EngineConfig{}};
    // Declared after the engine, so it is destroyed before it.
    Owner owner;

    Clip button(std::string_view name, Rect r)
    {
        Clip c = e.createClip(name);
        // Drawn from the clip's own origin and then moved, so `r` is the place on the stage while
        // x and y stay free for dragging, turning and scaling.
        c.drawRect({0, 0, r.w, r.h}, test::red);
        c.moveTo({r.x, r.y});
        e.stage().addChild(c);
        return c;
    }
    void tap(Point p)
    {
        e.pointerDown(p);
        e.pointerUp(p);
    }
};

}  // namespace

TEST_F(Input, TapsNeedPressAndReleaseOnTheSameClip)
{
    Clip a = button("a", {0, 0, 100, 100});
    Clip b = button("b", {200, 0, 100, 100});
    std::vector<std::string> seen;
    a.onTap(owner, [&] { seen.push_back("tap a"); });
    a.on(Pointer::ReleaseOutside, owner, [&](const PointerEvent&) { seen.push_back("outside a"); });
    b.on(Pointer::Release, owner,
         [&](const PointerEvent& ev) { seen.push_back("release b " + ev.target.name()); });
    tap({50, 50});
    // Pressed on a and let go over b, which spans x 200 to 300: b hears the release first, then a
    // hears that it fell outside, and a gets no second tap.
    e.pointerDown({10, 10});
    e.pointerMove({250, 50});
    e.pointerUp({250, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"tap a", "release b b", "outside a"}));
}

TEST_F(Input, TheTopmostDrawnShapeIsTheTarget)
{
    Clip under = button("under", {0, 0, 100, 100});
    Clip over = button("over", {0, 0, 100, 100});
    EXPECT_EQ(e.hitTest({50, 50}), over);
    over.setAlpha(0);  // alpha 0 still counts
    EXPECT_EQ(e.hitTest({50, 50}), over);
    over.hide();  // hidden does not
    EXPECT_EQ(e.hitTest({50, 50}), under);
    over.show();
    over.setMouseEnabled(false);
    over.setMouseChildren(false);  // lets touches through, as hint hands do
    EXPECT_EQ(e.hitTest({50, 50}), under);
    EXPECT_EQ(e.hitTest({500, 500}), e.stage());

    // A parent that refuses its children's input takes their touches itself.
    Clip parent = e.createClip("parent");
    e.stage().addChild(parent);
    Clip kid = e.createClip("kid");
    kid.drawRect({0, 0, 10, 10}, test::red);
    kid.moveTo({300, 300});
    parent.addChild(kid);
    EXPECT_EQ(e.hitTest({305, 305}), kid);
    parent.setMouseChildren(false);
    EXPECT_EQ(e.hitTest({305, 305}), parent);

    // Rotation is honoured by the shape test.
    Clip turned = button("turned", {600, 300, 100, 10});
    // A quarter turn about (600, 300) swings the 100 by 10 bar to x 590 to 600, y 300 to 400. The
    // second point lies in the unturned bar only.
    turned.setRotation(90);
    EXPECT_EQ(e.hitTest({595, 350}), turned);
    EXPECT_NE(e.hitTest({650, 305}), turned);
}

TEST_F(Input, HandlersDeduplicateAndRemovalDuringDispatchHolds)
{
    Clip a = button("a", {0, 0, 100, 100});
    int taps = 0, second = 0;
    Owner other;
    a.onTap(
        owner, [&] { ++taps; }, "pick");
    a.onTap(
        owner, [&] { ++taps; }, "pick");
    // The two "pick" handlers count once and this one, without a key, once more: 2. It also
    // removes the other owner's handler before that one's turn.
    a.onTap(owner, [&] {
        ++taps;
        a.offAll(other);
    });
    a.onTap(other, [&] { ++second; });
    tap({1, 1});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(second, 0);
    // Events travel outward from the target.
    int stageTaps = 0;
    e.stage().onTap(owner, [&] { ++stageTaps; });
    tap({1, 1});
    EXPECT_EQ(stageTaps, 1);
}

TEST_F(Input, DraggingKeepsTheGrabOffsetWithinBounds)
{
    Clip piece = button("piece", {100, 100, 50, 50});
    piece.on(Pointer::Press, owner, [&](const PointerEvent&) {
        // The bounds limit the clip's position, not its edges. Grabbed 10, 20 from its corner, the
        // piece would follow (900, 900) to x 890 and is held at 300.
        piece.startDrag(false, Rect{0, 0, 300, 300});
    });
    e.stage().on(Pointer::Release, owner, [&](const PointerEvent&) { piece.stopDrag(); });
    e.pointerDown({110, 120});
    e.pointerMove({210, 220});
    EXPECT_DOUBLE_EQ(piece.x(), 200);
    EXPECT_DOUBLE_EQ(piece.y(), 200);
    e.pointerMove({900, 900});
    EXPECT_DOUBLE_EQ(piece.x(), 300);
    e.pointerUp({900, 900});
    EXPECT_FALSE(piece.dragging());
    e.pointerMove({0, 0});
    EXPECT_DOUBLE_EQ(piece.x(), 300);
}

TEST_F(Input, AClipScaledToNothingIsNeverHit)
{
    Clip under = button("under", {0, 0, 100, 100});
    Clip flat = button("flat", {0, 0, 100, 100});
    flat.setScale(0);  // a growing label on its first frame
    // The first point is the clip's own origin, onto which the whole shape collapses.
    for (Point p : {Point{0, 0}, Point{50, 50}, Point{500, 500}}) {
        EXPECT_NE(e.hitTest(p), flat);
        EXPECT_FALSE(flat.hitTestPoint(p));
    }
    EXPECT_EQ(e.hitTest({50, 50}), under);
}

TEST_F(Input, PointsAndBoundsFollowAParentsScrollRectangle)
{
    Clip strip = e.createClip("strip");
    strip.moveTo({10, 20});
    e.stage().addChild(strip);
    Clip b = button("b", {300, 0, 100, 100});
    // Takes b off the stage, where the helper had put it.
    strip.addChild(b);
    strip.setScrollRect(Rect{250, 0, 400, 200});
    // 10 for the strip, plus 300 for b, less 250 scrolled, gives 60.
    EXPECT_EQ(b.localToGlobal({0, 0}), (Point{60, 20}));
    EXPECT_EQ(b.bounds(Clip()).centre(), (Point{110, 70}));
    EXPECT_EQ(e.hitTest({110, 70}), b);
    EXPECT_EQ(b.globalToLocal({60, 20}), (Point{0, 0}));
}
