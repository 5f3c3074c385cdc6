// The spaceship games: each row's rounds over many seeds keep their ranges and rules and show
// exactly two right ships; the sets of right texts where they are few; the first round's ships
// wait for the number to be spoken; and games left mid-shot or with a press held leave nothing
// running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/math/spaceships/ShootTheSpaceships.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

// The tight form is what the expected sets below are written in, such as "1+4", and it keeps the
// order of the numbers, so "2+3" and "3+2" count as two different texts.
std::string text(const Equation& e)
{
    return expressionText(e, Spacing::Tight);
}

// What one row of the game table may draw. A ship whose value equals the target is held to
// `right`, any other ship to `wrong`; both receive the target, though only the differences within
// 20 use it.
struct SpaceshipRule
{
    std::string_view name;
    std::function<bool(int target)> target;
    std::function<bool(const Equation&, int target)> right, wrong;
    // Whether the four targets of one game must all be different; where it is false, repeats are
    // allowed and not checked.
    bool targetsDiffer;
};

// In the order of shootTheSpaceshipsVariants(), because the test pairs the two by index and stops
// at the first name that does not match.
const SpaceshipRule rules[] = {
    {"ShootTheSpaceships_add_20NX", [](int t) { return within(t, 5, 20); },
     [](const Equation& e, int) {
         // The sum needs no range here: `right` is asked only when it equals the target, which is
         // itself held to 5 to 20.
         return e.op == Op::Plus && within(e.a, 1, 19) && within(e.b, 1, 19);
     },
     [](const Equation& e, int) {
         return e.op == Op::Plus && within(e.a, 1, 19) && within(e.b, 1, 19) &&
                within(e.value(), 2, 20);
     },
     true},
    {"ShootTheSpaceships_add_2d_by2dNX", [](int t) { return within(t, 25, 85) && t % 10 >= 2; },
     [](const Equation& e, int) {
         return e.op == Op::Plus && within(e.a, 10, 85) && within(e.b, 10, 85) && !carries(e);
     },
     [](const Equation& e, int) {
         // Two addends of up to 85 could pass 99, and a wrong sum is not tied to the target, so it
         // needs its own upper limit.
         return e.op == Op::Plus && within(e.a, 10, 85) && within(e.b, 10, 85) && !carries(e) &&
                e.value() <= 99;
     },
     false},
    {"ShootTheSpaceships_sub_20NX", [](int t) { return within(t, 1, 18); },
     [](const Equation& e, int t) {
         // As the value equals t, a minuend of t + 1 to 20 means taking away 1 to 20 - t: for t =
         // 18 that leaves 19-1 and 20-2.
         return e.op == Op::Minus && within(e.a, t + 1, 20) && e.b >= 1;
     },
     [](const Equation& e, int) {
         // Unlike a right ship, a wrong one may take away 0, as in 7-0, but its result must stay
         // above 0.
         return e.op == Op::Minus && within(e.a, 1, 19) && within(e.b, 0, 18) && e.value() > 0;
     },
     true},
    {"ShootTheSpaceships_sub_2d_by2dNX", [](int t) { return within(t, 10, 87); },
     [](const Equation& e, int) {
         return e.op == Op::Minus && within(e.a, 21, 99) && within(e.b, 10, 89) && !borrows(e);
     },
     [](const Equation& e, int) {
         return e.op == Op::Minus && within(e.a, 21, 99) && within(e.b, 10, 89) && !borrows(e) &&
                within(e.value(), 10, 86);
     },
     true},
};

TEST(ShootTheSpaceships, EveryRowKeepsItsRulesAndShowsExactlyTwoRightShips)
{
    auto rows = shootTheSpaceshipsVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const ShootTheSpaceshipsVariant& v = rows[i];
        const SpaceshipRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        // Gathered over all seeds of the row, since a single round fills only two of the four
        // places.
        std::set<int> rightPlaces;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Random r(seed);
            // One history for each seed, kept through its four rounds, so that a seed stands for
            // one whole game and the draws can take account of earlier rounds.
            SpaceshipHistory h;
            std::set<int> targets;
            for (int round = 0; round < 4; ++round) {
                SpaceshipRound p = drawSpaceshipRound(r, v, h);
                SCOPED_TRACE(std::string(v.name) + " target " + std::to_string(p.target));
                EXPECT_TRUE(rule.target(p.target));
                targets.insert(p.target);
                std::set<std::string> texts;
                int right = 0;
                for (size_t k = 0; k < p.ships.size(); ++k) {
                    const Equation& e = p.ships[k];
                    texts.insert(text(e));
                    // Ships are sorted by their value and not by their place, so a ship meant to
                    // be wrong that happens to equal the target is counted as a third right one
                    // and fails the check for two.
                    if (e.value() == p.target) {
                        ++right;
                        rightPlaces.insert(int(k));
                        EXPECT_TRUE(rule.right(e, p.target)) << text(e);
                    } else {
                        EXPECT_TRUE(rule.wrong(e, p.target)) << text(e);
                    }
                }
                EXPECT_EQ(right, 2);
                EXPECT_EQ(texts.size(), 4U);
            }
            // The targets are kept in a set, so a repeated one leaves fewer than four.
            if (rule.targetsDiffer) {
                EXPECT_EQ(targets.size(), 4U) << v.name << " seed " << seed;
            }
        }
        EXPECT_EQ(rightPlaces.size(), 4U) << v.name << ": right ships stand in every place";
    }
}

// Where a target has few right texts, each of them comes, and nothing else.
TEST(ShootTheSpaceships, TheFewRightTextsOfATarget)
{
    struct Case
    {
        // Each draw has the same signature so that one loop can run them all; differenceByDigits
        // takes no history, and its cases ignore the argument.
        std::function<Equation(Random&, SpaceshipHistory&)> draw;
        std::set<std::string> texts;
    } cases[] = {
        {[](Random& r, SpaceshipHistory& h) { return sumWithin20Equal(r, 5, h); },
         {"1+4", "2+3", "3+2", "4+1"}},
        {[](Random& r, SpaceshipHistory& h) { return twoDigitSumEqual(r, 25, h); },
         {"10+15", "11+14", "12+13", "13+12", "14+11", "15+10"}},
        {[](Random& r, SpaceshipHistory& h) { return differenceWithin20Equal(r, 18, h); },
         {"19-1", "20-2"}},
        {[](Random& r, SpaceshipHistory&) { return differenceByDigits(r, 87); },
         {"98-11", "99-12"}},
        {[](Random& r, SpaceshipHistory&) { return differenceByDigits(r, 79); },
         {"89-10", "99-20"}},
        {[](Random& r, SpaceshipHistory&) { return differenceByDigits(r, 19); },
         {"29-10", "39-20", "49-30", "59-40", "69-50", "79-60", "89-70", "99-80"}},
    };
    for (const Case& c : cases) {
        Random r(7);
        SpaceshipHistory h;
        std::set<std::string> seen;
        // The largest expected set has eight texts, so 2000 draws leave hardly a chance of missing
        // one, and the fixed seed makes each run the same. Comparing whole sets fails on a missing
        // text as well as on an extra one.
        for (int k = 0; k < 2000; ++k) seen.insert(text(c.draw(r, h)));
        EXPECT_EQ(seen, c.texts);
    }
}

// Right differences within 20 drawn one after another never share their minuend, across rounds
// too; the wrong ones may take away 0 but never reach 20.
TEST(ShootTheSpaceships, DifferencesWithin20)
{
    Random r(11);
    SpaceshipHistory h;
    // No minuend is -1, so the first draw has nothing to clash with.
    int previous = -1;
    for (int k = 0; k < 2000; ++k) {
        // The target runs through 1 to 18 and starts again: k = 17 gives 18 and k = 18 gives 1.
        // Neighbouring draws therefore have different targets, and the minuend must differ across
        // that change too.
        Equation e = differenceWithin20Equal(r, 1 + k % 18, h);
        EXPECT_NE(e.a, previous);
        previous = e.a;
    }
    std::set<int> subtrahends;
    for (int k = 0; k < 2000; ++k) subtrahends.insert(differenceWithin20Other(r, 5).b);
    // The set is ordered, so its first element is the smallest: this says both that 0 comes up and
    // that nothing negative does.
    EXPECT_EQ(*subtrahends.begin(), 0);
}

TEST(ShootTheSpaceships, TheHeadingColoursTheTargetsDigits)
{
    for (auto [target, digits] : {std::pair{7, 1}, {15, 2}, {87, 2}}) {
        std::string heading = spaceshipHeading(target);
        // Taking the rest of the heading from that index shows that the number also ends it, which
        // targetOf relies on.
        EXPECT_EQ(heading.substr(headingNumberFrom(target)), std::to_string(target));
        EXPECT_EQ(heading.size() - headingNumberFrom(target), size_t(digits));
    }
}

// --- Games played ---

Clip shipOf(GameRun& g, int k)
{
    // Ships are numbered from 1 in the movie, while the places in a drawn round count from 0.
    return g.root().at("mainAct.spaceship" + std::to_string(k));
}

int targetOf(GameRun& g)
{
    std::string heading = g.root().at("mainAct.headingText.textMc").text();
    // Reads what follows the last space. Without any space, npos + 1 wraps to 0 and the whole text
    // is parsed; std::stoi throws if no number stands there.
    return std::stoi(heading.substr(heading.rfind(' ') + 1));
}

int valueOn(GameRun& g, int k)
{
    Equation e;
    // No rule allows a target of -1, so a ship with an unreadable text is never taken for a right
    // one.
    return readExpression(shipOf(g, k).at("innermc.noText").text(), &e) ? e.value() : -1;
}

// A right ship standing ready, while no ball flies.
Clip rightShip(GameRun& g)
{
    // An empty clip means "nothing to tap yet", so a caller that polls goes on waiting until the
    // ball is gone.
    if (g.root().at("mainAct.blackBall1").visible()) return {};
    for (int k = 1; k <= spaceshipCount; ++k) {
        Clip ship = shipOf(g, k);
        // A ship still fading in, or with its inner clip past the first frame, is passed over. Of
        // two ready right ships the lower number is returned.
        if (ship.visible() && ship.alpha() > 0.99 && ship.child("innermc").currentFrame() == 1 &&
            valueOn(g, k) == targetOf(g))
            return ship;
    }
    return {};
}

const HomePlace homePlaces[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
const double celebrationHeights[] = {0.09, 0.09, 0.09, 0.09};

TEST(ShootTheSpaceships, FourRoundsEndTheGameWithOrWithoutSound)
{
    checkThreeRightAnswersEnd(namesOf(shootTheSpaceshipsVariants()), rightShip);
}

TEST(ShootTheSpaceships, TheRoundEndCelebrationHasItsSize)
{
    checkSmallCelebration(namesOf(shootTheSpaceshipsVariants()), rightShip,
                          std::span(celebrationHeights));
}

TEST(ShootTheSpaceships, LeavingSilencesTheGameForGood)
{
    checkLeavingSilences(namesOf(shootTheSpaceshipsVariants()), rightShip);
    checkLeavingBeforeSetHome(shootTheSpaceshipsVariants());
}

TEST(ShootTheSpaceships, EachRowPlacesTheHomeButton)
{
    checkHomePlaces(shootTheSpaceshipsVariants(), std::span(homePlaces));
}

// In the first round no ship answers until the number has been spoken, then only the right
// ones; with a number voice that cannot be played, they answer as soon as it would have begun.
TEST(ShootTheSpaceships, TheFirstRoundWaitsForTheNumber)
{
    for (bool numberPlays : {true, false}) {
        SCOPED_TRACE(numberPlays ? "number spoken" : "number missing");
        std::vector<std::string> numbers;
        // With numberPlays false the loop does not run, so the instruction has a file but the
        // numbers have none. 1 to 20 covers this row's targets, 5 to 20.
        for (int n = 1; numberPlays && n <= 20; ++n)
            numbers.push_back(std::string(sounds::sharedVoices) + numberVoiceName(n));
        SoundFolders sounds(numbers, {"Tap on the spaceship which equals to ......_Tovian.mp3"});
        GameRun g("ShootTheSpaceships_add_20NX",
                  {.appDir = sounds.app(), .storageDir = sounds.storage()});
        Clip ball = g.root().at("mainAct.blackBall1"), hand = g.root().at("mainAct.tapHand");
        g.run(500);  // the ships fade in; the instruction still speaks
        Clip right, wrong;
        // The conditional picks which variable to assign. With two ships of each kind, both get
        // set, and the later ship of each kind stays.
        for (int k = 1; k <= spaceshipCount; ++k)
            (valueOn(g, k) == targetOf(g) ? right : wrong) = shipOf(g, k);
        g.tap(right);
        g.run(100);
        EXPECT_FALSE(ball.visible());
        // The hand marks the moment the ships begin to answer. Without a number that is near 900
        // ms, with one near 1800 ms, so the 1500 below separates the two cases.
        ASSERT_TRUE(g.runUntil([&] { return hand.visible(); }, 3000));
        // The instruction lasts 900 ms, the number as long again when it can be played.
        EXPECT_EQ(g.engine().now() < 1500, !numberPlays) << g.engine().now();
        g.tap(wrong);
        g.run(100);
        EXPECT_FALSE(ball.visible()) << "a wrong ship answered before the first tap";
        g.tap(right);
        g.run(50);
        EXPECT_TRUE(ball.visible());
        EXPECT_FALSE(hand.visible());
    }
}

// Leaving while the ball flies or while a finger is held on a ship: the shot is never judged, no
// sound is asked for afterwards and the ball stays where it was.
TEST(ShootTheSpaceships, LeavingMidShotOrWithAPressHeld)
{
    for (bool flying : {true, false}) {
        SCOPED_TRACE(flying ? "in flight" : "press held");
        GameRun g("ShootTheSpaceships_sub_2d_by2dNX");
        Clip ball = g.root().at("mainAct.blackBall1");
        Clip ship;
        // The hand is asked for first because a right ship can look ready while the game still
        // waits for the number. The assignment inside the condition keeps the ship that ended the
        // wait.
        ASSERT_TRUE(g.runUntil(
            [&] { return g.root().at("mainAct.tapHand").visible() && bool(ship = rightShip(g)); }));
        Point at = g.centreOf(ship);
        g.engine().pointerDown(at);
        g.run(50);
        // Only this pass lets go before leaving, which sends the ball off; in the other the finger
        // is still down when the game is left.
        if (flying) {
            g.engine().pointerUp(at);
            g.run(80);
            ASSERT_TRUE(ball.visible());
        }
        Point ballAt = ball.position();
        g.leave();
        EXPECT_TRUE(g.quiet());
        // Counted after leave(), so only sounds asked for later can fail the check.
        size_t asked = g.soundsAsked();
        // In the held pass this is the release that would have fired the shot.
        g.engine().pointerUp(at);
        g.run(5000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(ball.position(), ballAt);
        EXPECT_TRUE(ship.visible());
        EXPECT_EQ(g.ends(), 0);
    }
}

}  // namespace
}  // namespace rz::games::math
