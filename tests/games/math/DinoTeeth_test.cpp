// The dino-teeth games: each row's draws over many seeds keep their ranges and rules and offer
// exactly one right tile per tooth that takes one; the teeth read back as the drop check reads
// them; and games started on their movies, silent or left mid-approach.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/math/dino_teeth/DinoTeeth.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct DinoRule
{
    std::string_view name;
    // One-blank: the equation. Matching: each tooth's expression.
    std::function<bool(const Equation&)> equation;
    int tilesFrom, tilesTo;  // where the tiles other than the right one lie
};

bool readTooth(const std::string& text, Equation* e)
{
    return readExpression(text, e) && expressionText(*e, Spacing::Tight) == text;
}

const DinoRule rules[] = {
    {"ClumsyDino_add_20NX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.value(), 8, 20) && within(e.a, 1, e.value());
     },
     8, 20},
    {"ClumsyDino_add_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 89) && within(e.b, 10, 79) && !carries(e) &&
                within(e.value(), 30, 99);
     },
     20, 89},
    {"ClumsyDino_sub_20NX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 12, 20) && within(e.b, 1, e.a - 1);
     },
     12, 20},
    {"ClumsyDino_sub_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.value(), 21, 89) && within(e.a, 31, 99) &&
                within(e.b, 10, 78) && !borrows(e);
     },
     21, 99},
    {"FunnyDino_add_20NX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.value(), 8, 20) && within(e.a, 1, e.value());
     },
     8, 20},
    {"FunnyDino_sub_20NX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.value(), 10, 19) && within(e.a, 11, 20) &&
                within(e.b, 1, 10);
     },
     10, 19},
};

std::vector<DinoTeethVariant> allRows()
{
    std::vector<DinoTeethVariant> rows(clumsyDinoVariants().begin(), clumsyDinoVariants().end());
    rows.insert(rows.end(), funnyDinoVariants().begin(), funnyDinoVariants().end());
    return rows;
}

TEST(DinoTeeth, EveryRowKeepsItsRangesAndOffersExactlyOneRightTile)
{
    auto rows = allRows();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const DinoTeethVariant& v = rows[i];
        const DinoRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            DinoProblem p = drawDinoProblem(r, v);
            std::set<int> tiles(p.tiles.begin(), p.tiles.end());
            EXPECT_EQ(tiles.size(), 5U) << v.name << " seed " << seed;
            if (v.mode == DinoMode::OneBlank) {
                Equation e;
                std::string text = p.teeth[0] + p.teeth[1] + p.teeth[2];
                ASSERT_TRUE(readTooth(text, &e)) << v.name << ": " << text;
                EXPECT_TRUE(rule.equation(e)) << v.name << ": " << text;
                EXPECT_EQ(p.teeth[3], "=");
                EXPECT_EQ(p.teeth[4], std::to_string(e.value()));
                EXPECT_EQ(p.answer, e.value());
                EXPECT_EQ(std::count(p.tiles.begin(), p.tiles.end(), p.answer), 1) << v.name;
                for (int t : p.tiles) {
                    if (t != p.answer) {
                        EXPECT_TRUE(within(t, rule.tilesFrom, rule.tilesTo)) << t;
                    }
                }
                continue;
            }
            // Matching: each tooth's value is on exactly one tile, and the tiles never stand in
            // the teeth's order.
            bool sameOrder = true;
            for (size_t k = 0; k < 5; ++k) {
                Equation e;
                ASSERT_TRUE(readTooth(p.teeth[k], &e)) << v.name << ": " << p.teeth[k];
                EXPECT_TRUE(rule.equation(e)) << v.name << ": " << p.teeth[k];
                EXPECT_EQ(toothValue(p.teeth[k], v.op), e.value());
                EXPECT_EQ(std::count(p.tiles.begin(), p.tiles.end(), e.value()), 1) << v.name;
                sameOrder = sameOrder && p.tiles[k] == e.value();
            }
            EXPECT_FALSE(sameOrder) << v.name << " seed " << seed;
        }
    }
}

TEST(DinoTeeth, EdgesOfTheDraws)
{
    Random r(7);
    // The sum's first number may be the whole sum; the second is then 0 and written so.
    bool sawZero = false;
    for (int i = 0; i < 400 && !sawZero; ++i) sawZero = sumOf(r, 8).b == 0;
    EXPECT_TRUE(sawZero);
    // 89 leaves only 10 to add; 88 and 10 leave 99 - 10 as the one pair, 88 two pairs.
    EXPECT_EQ(twoDigitSumFrom(r, 89), (Equation{89, Op::Plus, 10}));
    EXPECT_EQ(twoDigitDifferenceOf(r, 89), (Equation{99, Op::Minus, 10}));
    std::set<int> minuends;
    for (int i = 0; i < 200; ++i) minuends.insert(twoDigitDifferenceOf(r, 88).a);
    EXPECT_EQ(minuends, (std::set<int>{98, 99}));
    EXPECT_EQ(differenceWithinTwenty(r, 19), (Equation{20, Op::Minus, 1}));
}

TEST(DinoTeeth, ToothValuesReadAsTheDropCheckReadsThem)
{
    struct Case
    {
        std::string_view text;
        Op op;
        int value;
    } cases[] = {
        {"7+5", Op::Plus, 12}, {"15-3", Op::Minus, 12}, {"42", Op::Plus, 42},
        {"42", Op::Minus, 42}, {"+", Op::Plus, 0},      {"8+0", Op::Plus, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(toothValue(c.text, c.op), c.value) << c.text;
}

TEST(DinoTeeth, TheHomeButtonStandsWhereTheRowSays)
{
    auto rows = allRows();
    const HomePlace places[] = {HomePlace::Corner,        HomePlace::Corner,
                                HomePlace::ByScreenShape, HomePlace::ByScreenShape,
                                HomePlace::Corner,        HomePlace::ByScreenShape};
    checkHomePlaces(std::span<const DinoTeethVariant>(rows), places);
}

// A child's brushing: the right tile dropped, the brush picked up and rubbed on the first tooth.
// The dirt fades by one step a move event, so the tooth shines on the 32nd move and not before,
// and the foam never shows its empty first frame while the brush keeps working. Leaving then,
// with the finger still down, leaves nothing running.
TEST(DinoTeeth, ToothShinesOnItsThirtySecondMove)
{
    GameRun g("ClumsyDino_add_20NX");
    Clip stage = g.engine().stage();
    auto centre = [&](const Clip& c) { return c.bounds(stage).centre(); };
    Clip panel;
    ASSERT_TRUE(g.runUntil([&] {
        panel = g.root().find("panel");
        if (g.root().currentFrame() != 3 || !panel) return false;
        auto tiles = panel.childrenNamedLike("th");
        return std::any_of(tiles.begin(), tiles.end(),
                           [](const Clip& t) { return t.prop("armed") == "1"; });
    }));
    g.run(1200);  // the tray has slid in
    Clip teeth = g.root().child("dino").child("panelTarget");
    Clip last = teeth.child("teeth5"), first = teeth.child("teeth1");
    std::string answer = last.child("letter").text();
    Clip right;
    for (auto& t : panel.childrenNamedLike("th")) {
        if (t.visible() && t.find("letter") && t.child("letter").text() == answer) right = t;
    }
    ASSERT_TRUE(right);
    g.engine().pointerDown(centre(right.child("hitObj")));
    g.run(50);
    g.engine().pointerMove(centre(last.child("hit")));
    g.run(50);
    g.engine().pointerUp(centre(last.child("hit")));
    g.run(50);
    ASSERT_EQ(first.currentFrame(), 2);
    Clip brush3 = g.root().child("brush3"), brush = g.root().child("brush");
    g.run(1500);  // the resting brush has slid in
    g.tap(brush3);
    g.run(200);
    ASSERT_TRUE(brush.visible());
    Point at = centre(brush);
    g.engine().pointerDown(at);
    g.run(50);
    Point to = centre(first.child("hit"));
    Point tip = centre(brush.child("brushTip"));
    Point grip{at.x + to.x - tip.x, at.y + to.y - tip.y};
    Clip fogg = brush.child("fogg");
    int moves = 0;
    while (first.currentFrame() == 2 && moves < 100) {
        g.engine().pointerMove({grip.x + (moves % 2 == 0 ? -4.0 : 4.0), grip.y});
        g.run(42);  // a frame: time alone cleans nothing, and the foam runs its loop
        ++moves;
        if (moves > 1) {
            EXPECT_NE(fogg.currentFrame(), 1) << "move " << moves;
        }
    }
    EXPECT_EQ(moves, 32);
    EXPECT_EQ(first.currentFrame(), 3);
    // Leaving mid-brushing, the finger still down: its later moves and lift do nothing.
    g.leave();
    EXPECT_TRUE(g.quiet());
    size_t asked = g.soundsAsked();
    g.engine().pointerMove(centre(teeth.child("teeth2").child("hit")));
    g.engine().pointerUp(grip);
    g.run(3000);
    EXPECT_EQ(g.soundsAsked(), asked);
    EXPECT_EQ(teeth.child("teeth2").currentFrame(), 2);
}

// With no sound that can be played, the approach still ends in the play scene and the tiles come
// alive, in every row.
TEST(DinoTeeth, SilenceStallsNothing)
{
    for (const auto& v : allRows()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name, {.silent = true});
        ASSERT_TRUE(g.runUntil(
            [&] {
                Clip panel = g.root().find("panel");
                if (g.root().currentFrame() != 3 || !panel) return false;
                auto tiles = panel.childrenNamedLike("th");
                return std::any_of(tiles.begin(), tiles.end(),
                                   [](const Clip& t) { return t.prop("armed") == "1"; });
            },
            20000));
    }
}

// Leaving while the dinosaur still approaches leaves nothing running: no sound is asked for
// afterwards and the play scene is never built.
TEST(DinoTeeth, LeavingDuringTheApproachEndsIt)
{
    for (const auto& v : allRows()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name);
        g.run(1000);
        ASSERT_EQ(g.root().currentFrame(), 2);
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.run(10000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(g.root().currentFrame(), 2);
    }
}

}  // namespace
}  // namespace rz::games::math
