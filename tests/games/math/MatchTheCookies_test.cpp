// The cookie-matching games: each row's rounds over many seeds keep their ranges and rules and
// give every sum exactly one number cookie; games played through by taps, loud and silent, with a
// wrong pair on the way; the hint; the home button; the art the play relies on; and games left
// mid-wobble, mid-burst or mid-celebration leave nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "games/math/cookies/MatchTheCookies.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct CookieRule
{
    std::string_view name;
    std::function<bool(const Equation&)> pair;
    int lowest, highest;  // of the results
};

const CookieRule rules[] = {
    {"MatchTheCookies_add_20NX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 6, e.value() - 1) && e.b >= 1;
     },
     10, 20},
    {"MatchTheCookies_sub_20NX",
     [](const Equation& e) { return e.op == Op::Minus && within(e.a, e.value(), 20) && e.b >= 0; },
     10, 20},
    {"MatchTheCookies_add_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 89) && within(e.b, 10, 79) && !carries(e);
     },
     30, 99},
    {"MatchTheCookies_sub_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 30, 99) && within(e.b, 10, 79) && !borrows(e) &&
                e.a != e.b;
     },
     20, 87},
};

TEST(MatchTheCookies, EveryRowKeepsItsRangesAndEachSumHasExactlyOneNumber)
{
    auto rows = matchTheCookiesVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const MatchTheCookiesVariant& v = rows[i];
        const CookieRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        SCOPED_TRACE(v.name);
        std::set<int> results, firstColumns;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            CookieRound round = drawCookieRound(r, v);
            std::set<int> values, columns(round.columns.begin(), round.columns.end());
            for (const Equation& e : round.pairs) {
                EXPECT_TRUE(rule.pair(e)) << expressionText(e, Spacing::Tight);
                EXPECT_TRUE(within(e.value(), rule.lowest, rule.highest)) << e.value();
                values.insert(e.value());
                results.insert(e.value());
            }
            // Distinct results: each sum matches one number cookie and no other.
            EXPECT_EQ(values.size(), size_t(cookiePairs)) << "seed " << seed;
            EXPECT_EQ(columns, (std::set<int>{0, 1, 2, 3})) << "seed " << seed;
            firstColumns.insert(round.columns[0]);
        }
        EXPECT_EQ(firstColumns.size(), 4U) << "result cookie 1 stands in any column";
    }
}

// The rules' corners: a sum of 10 starts with 6 to 9; a difference of 20 is 20-0; the largest
// two-digit sum comes from 89 + 10 only when the first number is 89; a difference ending in 9
// takes a subtrahend ending in 0.
TEST(MatchTheCookies, TheCornersOfTheRules)
{
    Random r(5);
    std::set<int> firstOf10, subtrahendOf20;
    for (int i = 0; i < 3000; ++i) {
        std::vector<int> allBut10, allBut20;
        for (int n = 11; n <= 20; ++n) allBut10.push_back(n);
        for (int n = 10; n <= 19; ++n) allBut20.push_back(n);
        Equation s = sumFrom10To20(r, allBut10);
        ASSERT_EQ(s.value(), 10);
        firstOf10.insert(s.a);
        Equation d = differenceFrom10To20(r, allBut20);
        ASSERT_EQ(d.value(), 20);
        subtrahendOf20.insert(d.b);
        Equation big = twoDigitSumFrom30(r, {});
        if (big.a == 89) {
            EXPECT_EQ(big.b, 10);
        }
        if (big.a >= 80) {
            EXPECT_TRUE(within(big.b, 10, 19));
        }
        Equation take = twoDigitDifferenceFrom20(r, {});
        if (take.value() % 10 == 9) {
            EXPECT_EQ(take.b % 10, 0);
        }
        if (take.value() == 87) {
            EXPECT_GE(take.a, 97);
        }
    }
    EXPECT_EQ(firstOf10, (std::set<int>{6, 7, 8, 9}));
    EXPECT_EQ(subtrahendOf20, (std::set<int>{0}));
}

TEST(MatchTheCookies, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::ByScreenShape, HomePlace::Corner,
                                HomePlace::ByScreenShape};
    checkHomePlaces(matchTheCookiesVariants(), places);
}

// --- Played through its cookies ---

std::string nameOf(int k, bool result)
{
    return (result ? "obj" : "cpy") + std::to_string(k);
}

Clip labelOf(const Clip& cookie)
{
    return cookie.at(cookie.currentFrame() == 1 ? "idle.numTxt" : "tap.tap1.numTxt");
}

// What a cookie on the screen stands for, read off its label as a child reads it.
int valueShown(const Clip& cookie, bool result)
{
    Clip num = labelOf(cookie);
    if (Clip txt = num.find("txt")) {
        Equation e;
        if (result) return std::stoi(txt.text());
        return readExpression(txt.text(), &e) ? e.value() : -1;
    }
    int a = std::stoi(num.child("txt1").text()), b = std::stoi(num.child("txt2").text());
    return num.find("plusSign") ? a + b : a - b;
}

// The first idle sum and its number cookie, or empty handles.
std::pair<Clip, Clip> aPair(GameRun& g)
{
    for (int k = 1; k <= cookiePairs; ++k) {
        Clip e = g.root().child(nameOf(k, false));
        if (!e.visible() || e.currentFrame() != 1) continue;
        for (int j = 1; j <= cookiePairs; ++j) {
            Clip r = g.root().child(nameOf(j, true));
            if (r.visible() && r.currentFrame() == 1 && valueShown(r, true) == valueShown(e, false))
                return {e, r};
        }
    }
    return {};
}

bool celebrating(GameRun& g)
{
    return g.root().child("victoryAnimation").visible() || g.root().child("Conf").visible();
}

// Taps pairs until `done`, a wrong one first when asked.
bool playUntil(GameRun& g, const std::function<bool()>& done, bool wrongFirst = false)
{
    return g.runUntil(
        [&] {
            auto [e, r] = aPair(g);
            if (e && !celebrating(g)) {
                if (wrongFirst) {
                    wrongFirst = false;
                    for (int j = 1; j <= cookiePairs; ++j) {
                        Clip other = g.root().child(nameOf(j, true));
                        if (other.visible() && other.currentFrame() == 1 && !(other == r))
                            r = other;
                    }
                }
                g.tap(e);
                g.tap(r);
            }
            return done();
        },
        5 * 60 * 1000);
}

// Two rounds of four pairs end the game once, loud or silent: nothing waits for a sound.
TEST(MatchTheCookies, TwoRoundsEndTheGameAlsoWithoutSound)
{
    for (bool silent : {false, true}) {
        for (const MatchTheCookiesVariant& v : matchTheCookiesVariants()) {
            SCOPED_TRACE(std::string(v.name) + (silent ? ", silent" : ""));
            GameRun g(v.name, {.silent = silent});
            int rounds = 0;
            bool wasCelebrating = false;
            ASSERT_TRUE(playUntil(g, [&] {
                bool now = g.root().child("victoryAnimation").visible();
                if (now && !wasCelebrating) ++rounds;
                wasCelebrating = now;
                return g.ends() > 0;
            }));
            EXPECT_EQ(rounds, 2);
            EXPECT_EQ(g.ends(), 1);
            EXPECT_FALSE(g.home().visible());
            EXPECT_TRUE(g.quiet());
        }
    }
}

bool heard(GameRun& g, std::string_view file, size_t from = 0)
{
    const auto& log = g.engine().soundLog();
    return std::any_of(log.begin() + long(from), log.end(),
                       [&](const SoundRecord& s) { return s.file.ends_with(file); });
}

// The texts of a cookie's label in the state it stands in.
std::string labelText(const Clip& cookie)
{
    static const char* const paths[] = {"idle.numTxt", "tap.tap1.numTxt", "wrong.wrong1.numTxt"};
    std::string out;
    for (const Clip& t : cookie.at(paths[cookie.currentFrame() - 1]).children()) {
        if (t.isText()) out += t.text() + "|";
    }
    return out;
}

// A wrong pair says "Try again", wobbles with its labels and comes back idle with them; a pair
// tapped during the wobble is judged as it ends; a right pair bursts, says its number once the
// burst sound has ended (here at once, as no sound can be played), and its cookies go.
TEST(MatchTheCookies, AWrongPairComesBackAndARightOneBursts)
{
    for (std::string_view cls : {"MatchTheCookies_sub_20NX", "MatchTheCookies_add_2d_by2dNX"}) {
        SCOPED_TRACE(cls);
        GameRun g(cls);
        g.run(200);
        Clip sum = g.root().child("cpy1"), wrong;
        for (int j = 1; j <= cookiePairs && !wrong; ++j) {
            Clip r = g.root().child(nameOf(j, true));
            if (valueShown(r, true) != valueShown(sum, false)) wrong = r;
        }
        std::string before = labelText(sum);
        size_t mark = g.soundsAsked();
        g.tap(sum);
        g.tap(wrong);
        g.run(100);
        EXPECT_EQ(sum.currentFrame(), 3);
        EXPECT_EQ(wrong.currentFrame(), 3);
        EXPECT_EQ(labelText(sum), before);
        EXPECT_TRUE(heard(g, "Try again_Tovian.mp3", mark));
        auto [expression, number] = aPair(g);
        Clip e = expression, r = number;
        ASSERT_TRUE(e && r);
        int value = valueShown(r, true);
        mark = g.soundsAsked();
        g.tap(r);
        g.tap(e);
        g.run(100);
        EXPECT_EQ(e.currentFrame(), 2);
        EXPECT_EQ(r.currentFrame(), 2);
        ASSERT_TRUE(
            g.runUntil([&] { return sum.currentFrame() == 1 && wrong.currentFrame() == 1; }, 3000));
        EXPECT_EQ(labelText(sum), before);
        g.run(100);
        EXPECT_EQ(e.currentFrame(), 4);
        EXPECT_EQ(r.currentFrame(), 4);
        // A one-text sum goes on showing itself as it bursts; a two-digit one shows nothing.
        Clip burstLabel = e.child("burst").find("numTxt");
        EXPECT_EQ(bool(burstLabel), cls == "MatchTheCookies_sub_20NX");
        if (burstLabel) {
            Equation shown;
            ASSERT_TRUE(readExpression(burstLabel.child("txt").text(), &shown));
            EXPECT_EQ(shown.value(), value);
        }
        EXPECT_TRUE(heard(g, "BubbleBurst1.mp3", mark));
        ASSERT_TRUE(g.runUntil([&] { return !e.visible() && !r.visible(); }, 3000));
        g.run(1000);
        EXPECT_TRUE(heard(g, "zz_Games/" + numberVoiceName(value), mark));
    }
}

// The hand shows pair 1 in the first round: after the first tap it points at the other cookie of
// the pair; after the second the hand and the dim layer are gone, even when the pair was wrong.
TEST(MatchTheCookies, TheHintGoesAfterTheSecondTap)
{
    GameRun g("MatchTheCookies_add_20NX");
    g.run(200);
    Clip hand = g.root().child("dragHand"), layer = g.root().child("tutorial_bg");
    Clip r1 = g.root().child("obj1"), e1 = g.root().child("cpy1");
    ASSERT_TRUE(hand.visible() && layer.visible());
    EXPECT_NEAR(hand.x(), r1.x(), 0.5);
    EXPECT_NEAR(hand.y(), r1.y() + 0.4 * r1.height(), 0.5);
    g.tap(r1);
    g.run(50);
    EXPECT_TRUE(hand.visible());
    EXPECT_NEAR(hand.x(), e1.x(), 0.5);
    EXPECT_NEAR(e1.x(), 0.2 * 1024, 0.5);
    EXPECT_NEAR(e1.y(), 0.7 * Engine::H, 0.5);
    Clip other = g.root().child("obj2");
    g.tap(other);
    g.run(50);
    EXPECT_FALSE(hand.visible());
    EXPECT_FALSE(layer.visible());
}

// The cookies fit their columns at 4:3 and their labels stay legible; the hand and the dim layer
// let touches through to the cookies beneath them.
TEST(MatchTheCookies, TheArtTheCookiesNeed)
{
    for (const MatchTheCookiesVariant& v : matchTheCookiesVariants()) {
        SCOPED_TRACE(v.name);
        const double W = 1024, H = Engine::H;
        GameRun g(v.name, {.width = W});
        g.run(200);
        Clip stage = g.engine().stage();
        for (int k = 1; k <= cookiePairs; ++k) {
            for (bool result : {true, false}) {
                Clip c = g.root().child(nameOf(k, result));
                Rect b = c.bounds(stage);
                EXPECT_NEAR(b.h, 0.24 * H, 0.01 * H);
                EXPECT_LT(b.w, 0.2 * W);
                for (const Clip& t : labelOf(c).children()) {
                    if (!t.isText()) continue;
                    double shown = t.textFormat().size.value_or(0) * t.textScale() *
                                   t.bounds(stage).h / t.localBounds().h;
                    EXPECT_GE(shown, 0.04 * H) << t.path();
                    EXPECT_LE(t.textWidth() * t.textScale(), t.width() + 0.5) << t.text();
                }
            }
        }
        for (int n = cookiePairs + 1; n <= cookiesInMovie; ++n) {
            EXPECT_FALSE(g.root().child(nameOf(n, true)).bounds(stage).intersects({0, 0, W, H}));
        }
        // A tap just by the hand's fingertip reaches the cookie beneath.
        Clip r1 = g.root().child("obj1"), hand = g.root().child("dragHand");
        Point under = hand.localToGlobal({6, 8});
        ASSERT_TRUE(r1.hitTestPoint(under));
        g.engine().pointerDown(under);
        g.engine().pointerUp(under);
        g.run(50);
        EXPECT_EQ(r1.currentFrame(), 2);
    }
}

// On every screen shape the friend stands whole on the screen, clear of every cookie, also of the
// one nearest to it (the first sum, low in the first column) lit up as it is tapped.
TEST(MatchTheCookies, TheFriendStandsClearOfTheCookies)
{
    for (double W : {1024.0, 1366.0, 1792.0}) {
        SCOPED_TRACE(W);
        GameRun g("MatchTheCookies_sub_2d_by2dNX", {.width = W});
        g.run(200);
        Clip stage = g.engine().stage();
        Rect friendBox = g.root().child("buddy").bounds(stage);
        EXPECT_GE(friendBox.x, 0);
        EXPECT_LE(friendBox.y + friendBox.h, Engine::H + 0.5);
        for (int k = 1; k <= cookiePairs; ++k) {
            for (bool result : {true, false}) {
                Clip c = g.root().child(nameOf(k, result));
                EXPECT_FALSE(c.bounds(stage).intersects(friendBox)) << c.path();
            }
        }
        // A tapped cookie glows in a ring round it: the friend's box stays outside that ring.
        Clip nearest = g.root().child("cpy1");
        g.tap(nearest);
        g.run(50);
        ASSERT_EQ(nearest.currentFrame(), 2);
        Rect glow = nearest.bounds(stage);
        Point centre{glow.x + glow.w / 2, glow.y + glow.h / 2};
        double dx = std::max({friendBox.x - centre.x, 0.0, centre.x - (friendBox.x + friendBox.w)});
        double dy = std::max({friendBox.y - centre.y, 0.0, centre.y - (friendBox.y + friendBox.h)});
        EXPECT_GT(std::hypot(dx, dy), glow.w / 2);
    }
}

// Leaving while a pair wobbles, while one bursts (its number not yet said) or while the round's
// celebration plays leaves nothing running and no sound to come.
TEST(MatchTheCookies, LeavingAtAnyMomentLeavesNothingBehind)
{
    enum class At
    {
        Wobble,
        Burst,
        Celebration
    };
    for (At at : {At::Wobble, At::Burst, At::Celebration}) {
        SCOPED_TRACE(int(at));
        GameRun g("MatchTheCookies_sub_2d_by2dNX");
        g.run(200);
        if (at == At::Wobble) {
            g.tap(g.root().child("obj1"));
            g.tap(g.root().child("obj2"));
            g.run(100);
        } else if (at == At::Burst) {
            auto [e, r] = aPair(g);
            g.tap(e);
            g.tap(r);
            g.run(100);
        } else {
            ASSERT_TRUE(playUntil(g, [&] { return celebrating(g); }));
        }
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.run(6000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(g.ends(), 0);
    }
}

}  // namespace
}  // namespace rz::games::math
