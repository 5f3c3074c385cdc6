// The card-sorting games: each row's draws over many seeds keep their ranges and rules and deal
// six different cards of which each equals exactly one target; the pools of the smallest targets
// hold what the rules allow; the home button stands where the row says; and leaving with a card
// on the finger, or before the game has begun, leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/base/game.h"
#include "games/math/cards/SortTheCards.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct CardRule
{
    std::string_view name;
    std::function<bool(int)> target;
    std::function<bool(const Equation&)> card;
};

const CardRule rules[] = {
    {"SortTheCards_add_20NX", [](int t) { return within(t, 10, 20); },
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 1, 19) && within(e.b, 1, 19) && e.a < e.b;
     }},
    {"SortTheCards_add_2d_by1dNX", [](int t) { return within(t, 23, 99) && t % 10 >= 3; },
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 20, 99) && within(e.b, 1, 9) && !carries(e);
     }},
    {"SortTheCards_sub_20NX", [](int t) { return within(t, 10, 16); },
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 1, 19) && within(e.b, 1, 19) && e.a > e.b;
     }},
    {"SortTheCards_sub_2d_by1dNX", [](int t) { return within(t, 23, 96) && t % 10 <= 6; },
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 23, 99) && within(e.b, 1, 9) && !borrows(e);
     }},
};

TEST(SortTheCards, EveryRowKeepsItsRangesAndEachCardEqualsExactlyOneTarget)
{
    auto rows = sortTheCardsVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const SortTheCardsVariant& v = rows[i];
        const CardRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> targetsSeen, firsts;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            std::array<int, 4> t = v.targets(r);
            SCOPED_TRACE(std::string(v.name) + " seed " + std::to_string(seed));
            EXPECT_EQ(std::set<int>(t.begin(), t.end()).size(), 4U);
            for (int n : t) {
                EXPECT_TRUE(rule.target(n)) << n;
                targetsSeen.insert(n);
            }
            firsts.insert(t[0]);
            for (size_t round = 0; round < 2; ++round) {
                const int a = t[2 * round], b = t[2 * round + 1];
                CardDeal d = dealCards(r, v, a, b);
                EXPECT_EQ(std::set<std::string>(d.texts.begin(), d.texts.end()).size(), 6U);
                int ofA = 0;
                for (const std::string& text : d.texts) {
                    Equation e;
                    ASSERT_TRUE(readExpression(text, &e)) << text;
                    EXPECT_TRUE(rule.card(e)) << text;
                    EXPECT_EQ(text, expressionText(e, Spacing::Tight));
                    EXPECT_NE(e.value() == a, e.value() == b) << text;
                    ofA += e.value() == a;
                }
                EXPECT_EQ(ofA, 3);
            }
        }
        // Every target the rule allows comes up.
        int allowed = 0;
        for (int n = 1; n <= 99; ++n) allowed += rule.target(n);
        EXPECT_EQ(int(targetsSeen.size()), allowed) << v.name;
        if (v.name == "SortTheCards_sub_20NX") {
            EXPECT_FALSE(firsts.count(16));
        }
    }
}

// The pools of the smallest targets: every text the rule allows, each target's stretch apart.
TEST(SortTheCards, PoolsOfTheSmallestTargets)
{
    struct Case
    {
        size_t row;
        int first, second;
        std::vector<std::string> firstRun;
        size_t secondRun;
    };
    const Case cases[] = {
        {0, 10, 20, {"1+9", "2+8", "3+7", "4+6"}, 9},
        {1, 23, 99, {"20+3", "21+2", "22+1"}, 9},
        {2, 16, 10, {"17-1", "18-2", "19-3"}, 9},
        {3, 96, 30, {"97-1", "98-2", "99-3"}, 9},
        {3, 34, 60, {"35-1", "36-2", "37-3", "38-4", "39-5"}, 9},
    };
    for (const Case& c : cases) {
        const SortTheCardsVariant& v = sortTheCardsVariants()[c.row];
        SCOPED_TRACE(std::string(v.name) + " " + std::to_string(c.first));
        Random r(7);
        CardDeal d = dealCards(r, v, c.first, c.second);
        std::vector<std::string> run(d.pool.quesArr.begin(),
                                     d.pool.quesArr.begin() + std::ptrdiff_t(c.firstRun.size()));
        EXPECT_EQ(run, c.firstRun);
        ASSERT_EQ(d.pool.numRangeArr.size(), 2U);
        EXPECT_EQ(d.pool.slice(0).size(), int(c.firstRun.size()));
        EXPECT_EQ(d.pool.slice(1).size(), int(c.secondRun));
        // A first run of three deals all three.
        if (c.firstRun.size() == 3) {
            std::set<std::string> dealt;
            for (const std::string& text : d.texts) {
                if (expressionValue(text) == c.first) dealt.insert(text);
            }
            EXPECT_EQ(dealt, std::set<std::string>(c.firstRun.begin(), c.firstRun.end()));
        }
    }
}

TEST(SortTheCards, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(sortTheCardsVariants(), places);
}

// The first card that takes presses, waiting for it at most `ms`.
Clip cardTakingPresses(GameRun& g, Millis ms = 20000)
{
    Clip card;
    g.runUntil(
        [&] {
            for (const Clip& c : g.root().childrenNamedLike("card")) {
                if (c.prop("armed") == "1" && c.visible()) card = c;
            }
            return bool(card);
        },
        ms);
    return card;
}

// The art the game relies on, at 4:3: six cards in one row on screen, none wider than 0.146 W;
// two trays that do not overlap, each under its own target; the face of a card on its last frame;
// a celebration between the rounds of two seconds or more; nothing of the celebrations in sight
// before they play.
TEST(SortTheCards, TheArtTheGameReliesOn)
{
    for (const SortTheCardsVariant& v : sortTheCardsVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name, {.width = 1024});
        Clip root = g.root(), stage = g.engine().stage();
        for (const char* hidden : {"starAnim", "victoryAnimation", "victoryAnimation1",
                                   "victoryAnimationEnd", "tapHand"})
            EXPECT_FALSE(onScreen(g, root.child(hidden))) << hidden;
        std::vector<Clip> targets = root.childrenNamedLike("ques");
        ASSERT_EQ(targets.size(), 2U);
        EXPECT_EQ(targets[0].name(), "ques2");
        EXPECT_GE(targets[0].totalFrames(), 4);
        g.run(3000);
        std::vector<Clip> cards = root.childrenNamedLike("card");
        ASSERT_EQ(cards.size(), 6U);
        for (const Clip& c : cards) {
            EXPECT_EQ(c.frameOfLabel("card"), c.totalFrames());
            Rect r = c.bounds(stage);
            EXPECT_LE(r.w, 0.146 * 1024);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.right(), 1024);
            EXPECT_NEAR(r.y + r.h / 2, 0.78 * Engine::H, 0.05 * Engine::H);
        }
        Rect one = root.child("carBg1").bounds(stage), two = root.child("carBg2").bounds(stage);
        EXPECT_FALSE(one.intersects(two));
        EXPECT_TRUE(two.contains(targets[0].bounds(stage).centre()));
        EXPECT_TRUE(one.contains(targets[1].bounds(stage).centre()));
        EXPECT_GE(root.child("victoryAnimation").totalFrames(), 48);
    }
}

// Drags `card` onto the middle of `to` and lets go.
void dropOn(GameRun& g, const Clip& card, const Clip& to)
{
    Clip stage = g.engine().stage();
    Point from = card.bounds(stage).centre(), at = to.bounds(stage).centre();
    g.engine().pointerDown(from);
    g.run(50);
    g.engine().pointerMove(at);
    g.run(50);
    g.engine().pointerUp(at);
    g.run(50);
}

// The target whose number equals the value of the card's text.
Clip targetOf(GameRun& g, const Clip& card)
{
    int value = expressionValue(card.at("card.txt").text());
    for (const Clip& t : g.root().childrenNamedLike("ques")) {
        if (t.at("card1.txt").text() == std::to_string(value)) return t;
    }
    return {};
}

int heardCount(GameRun& g, std::string_view part)
{
    const auto& log = g.engine().soundLog();
    return int(std::count_if(log.begin(), log.end(), [&](const Engine::SoundRecord& r) {
        return r.file.find(part) != std::string::npos;
    }));
}

// Sorts the round's six cards rightly, each as soon as it takes presses. Each right card hides
// and lands on its own target, which shows one more card with the value on top; each target
// ends the round with its three.
void sortRound(GameRun& g)
{
    for (int n = 0; n < 6; ++n) {
        Clip card = cardTakingPresses(g);
        ASSERT_TRUE(card);
        const std::string text = card.at("card.txt").text();
        Clip target = targetOf(g, card);
        ASSERT_TRUE(target) << text;
        const int shown = target.currentFrame();
        dropOn(g, card, target);
        EXPECT_FALSE(card.visible());
        EXPECT_EQ(target.currentFrame(), shown + 1) << target.name() << " " << text;
        EXPECT_EQ(target.at("card.txt").text(), std::to_string(expressionValue(text)));
    }
    for (const Clip& t : g.root().childrenNamedLike("ques")) EXPECT_EQ(t.currentFrame(), 4);
}

// The hint hand shows the first card of the deal the way to the target it equals, from the end of
// the first instruction to the first press, and not in round 2. That first card, dropped on the
// other target, goes back with the buzz and is not counted.
TEST(SortTheCards, TheHintShowsTheFirstCardItsTargetUntilTheFirstPress)
{
    GameRun g("SortTheCards_add_20NX");
    Clip root = g.root(), hand = root.child("tapHand1");
    // The deal brings its first card, the movie's "card1", to the top.
    Clip first = root.child("card1");
    ASSERT_TRUE(cardTakingPresses(g));
    EXPECT_TRUE(hand.visible());
    Clip right = targetOf(g, first), other;
    ASSERT_TRUE(right);
    for (const Clip& t : root.childrenNamedLike("ques")) {
        if (!(t == right)) other = t;
    }
    auto near = [&](const Clip& t) {
        Point a = hand.position(), b = t.position();
        return std::hypot(a.x - b.x, a.y - b.y) < 0.02 * Engine::H;
    };
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(g.runUntil(
            [&] {
                EXPECT_FALSE(near(other));
                return near(right);
            },
            1500));
        g.run(100);
    }
    const Point home = first.position();
    const int shown = other.currentFrame(), buzzes = heardCount(g, "SfxComputerError3");
    dropOn(g, first, other);
    EXPECT_FALSE(hand.visible());
    EXPECT_TRUE(first.visible());
    EXPECT_EQ(first.position(), home);
    EXPECT_EQ(other.currentFrame(), shown);
    EXPECT_EQ(heardCount(g, "SfxComputerError3"), buzzes + 1);
    sortRound(g);
    Clip victory = root.child("victoryAnimation");
    ASSERT_TRUE(g.runUntil([&] { return victory.visible(); }, 3000));
    ASSERT_TRUE(g.runUntil([&] { return !victory.visible(); }, 5000));
    ASSERT_TRUE(g.runUntil([&] {
        EXPECT_FALSE(hand.visible());
        return bool(cardTakingPresses(g, 0));
    }));
    g.run(2000);
    EXPECT_FALSE(hand.visible());
}

// A whole game: the whistles and the instruction come in their order, and the end event goes out
// once, after the final celebration, with the home button hidden.
TEST(SortTheCards, AGamePlaysThroughItsTwoRounds)
{
    GameRun g("SortTheCards_add_2d_by1dNX");
    Clip victory = g.root().child("victoryAnimation");
    // No card takes presses before the first instruction has ended.
    ASSERT_TRUE(g.runUntil([&] { return heardCount(g, "arrange the cards") == 1; }));
    for (const Clip& c : g.root().childrenNamedLike("card")) EXPECT_NE(c.prop("armed"), "1");
    EXPECT_EQ(heardCount(g, "Whistle17"), 1);
    sortRound(g);
    ASSERT_TRUE(g.runUntil([&] { return victory.visible(); }, 2000));
    g.run(1100);
    EXPECT_EQ(heardCount(g, "Whistle17"), 2);
    EXPECT_EQ(heardCount(g, "Whistle18"), 0);
    sortRound(g);
    ASSERT_TRUE(g.runUntil([&] { return !g.home().visible(); }, 3000));
    EXPECT_EQ(heardCount(g, "Whistle18"), 1);
    ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 10000));
    EXPECT_EQ(heardCount(g, "Whistle18"), 2);
    EXPECT_EQ(heardCount(g, "arrange the cards"), 1);
    g.run(2000);
    EXPECT_EQ(g.ends(), 1);
    EXPECT_TRUE(g.quiet());
}

// In round 2 a card takes presses only once it shows its face, and all do once all have turned.
TEST(SortTheCards, RoundTwoCardsTakePressesOnlyFaceUp)
{
    for (const SortTheCardsVariant& v : sortTheCardsVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name);
        sortRound(g);
        Clip victory = g.root().child("victoryAnimation");
        ASSERT_TRUE(g.runUntil([&] { return victory.visible(); }, 3000));
        ASSERT_TRUE(g.runUntil([&] { return !victory.visible(); }, 5000));
        std::vector<Clip> cards = g.root().childrenNamedLike("card");
        ASSERT_EQ(cards.size(), 6U);
        auto faceUp = [](const Clip& c) { return c.currentLabel() == "card"; };
        int frames = 0;
        bool allArmed = g.runUntil(
            [&] {
                ++frames;
                for (const Clip& c : cards) {
                    if (c.prop("armed") == "1") {
                        EXPECT_TRUE(faceUp(c));
                    }
                }
                return std::all_of(cards.begin(), cards.end(),
                                   [&](const Clip& c) { return c.prop("armed") == "1"; });
            },
            5000);
        EXPECT_TRUE(allArmed);
        EXPECT_GT(frames, 24);  // the deal and the flip came first
    }
}

// A folder of sound files that play for 900 ms each, the shared voices under `app` and the game's
// own under `storage`.
struct SoundFolders
{
    std::filesystem::path app, storage;
    explicit SoundFolders(std::string_view name)
    {
        std::filesystem::path root = std::filesystem::temp_directory_path() / name;
        app = root / "app";
        storage = root / "storage";
        std::filesystem::create_directories(app / "CommonSounds/zz_Games");
        for (int n = 1; n <= 99; ++n)
            std::ofstream(app / "CommonSounds/zz_Games" / numberVoiceName(n));
        std::filesystem::path own = storage / "com.TamselZoradAvarod.download/DownloadSounds";
        std::filesystem::create_directories(own);
        for (const SortTheCardsVariant& v : sortTheCardsVariants())
            std::ofstream(own / v.instruction);
    }
};

// The round ends as the sixth card's number has been said, not as it is dropped.
TEST(SortTheCards, TheRoundEndsWhenTheSixthNumberHasBeenSaid)
{
    SoundFolders sounds("sort-the-cards-round-end");
    GameRun g("SortTheCards_sub_20NX", {.appDir = sounds.app, .storageDir = sounds.storage});
    Clip victory = g.root().child("victoryAnimation");
    sortRound(g);
    EXPECT_FALSE(victory.visible());
    g.run(650);
    EXPECT_FALSE(victory.visible());
    EXPECT_TRUE(g.runUntil([&] { return victory.visible(); }, 400));
}

// Left alone, the instruction comes again 7 s after it ended; a press and a release each push
// the next one back to 7 s after them.
TEST(SortTheCards, TheInstructionComesAgainSevenSecondsAfterTheLastMove)
{
    SoundFolders sounds("sort-the-cards-instruction");
    GameRun g("SortTheCards_add_20NX", {.appDir = sounds.app, .storageDir = sounds.storage});
    auto instructions = [&] { return heardCount(g, "arrange the cards"); };
    ASSERT_TRUE(g.runUntil([&] { return instructions() == 1; }));
    g.run(900 + 6800);  // it has ended, and nearly 7 s have gone
    EXPECT_EQ(instructions(), 1);
    g.run(300);
    EXPECT_EQ(instructions(), 2);
    g.run(1000);  // the repeat has ended; the next is 7 s away
    Clip card = cardTakingPresses(g, 0);
    ASSERT_TRUE(card);
    Clip stage = g.engine().stage();
    Point at = card.bounds(stage).centre();
    g.engine().pointerDown(at);
    g.run(4000);
    g.engine().pointerUp(at);  // back home, no answer
    g.run(6900);
    EXPECT_EQ(instructions(), 2);
    g.run(200);
    EXPECT_EQ(instructions(), 3);
}

// Leaving with a card held: nothing follows the finger after, and its lift judges nothing.
TEST(SortTheCards, LeavingWithACardHeldLetsGoOfIt)
{
    GameRun g("SortTheCards_sub_2d_by1dNX");
    Clip stage = g.engine().stage();
    Clip card = cardTakingPresses(g);
    ASSERT_TRUE(card);
    Point at = card.bounds(stage).centre();
    g.engine().pointerDown(at);
    g.run(50);
    g.engine().pointerMove({at.x + 40, at.y - 200});
    g.run(50);
    ASSERT_TRUE(card.dragging());
    g.leave();
    EXPECT_TRUE(g.quiet());
    EXPECT_FALSE(card.dragging());
    Point held = card.position();
    size_t asked = g.soundsAsked();
    g.engine().pointerMove({at.x + 100, 0.2 * Engine::H});
    g.engine().pointerUp({at.x + 100, 0.2 * Engine::H});
    g.run(3000);
    EXPECT_EQ(card.position(), held);
    EXPECT_EQ(g.soundsAsked(), asked);
}

// The shell may leave before the movie has loaded: the teardown then has nothing to release.
TEST(SortTheCards, LeavingBeforeTheGameBeganIsSafe)
{
    for (const SortTheCardsVariant& v : sortTheCardsVariants()) {
        Engine e{EngineConfig{}};
        const GameClass* cls = Registry::instance().findAnywhere(v.name);
        ASSERT_TRUE(cls) << v.name;
        std::unique_ptr<Game> game = cls->make(e);
        game->removeAllStuff();
        e.turn(e.now() + 100);
    }
}

// A card over both trays, or over neither, is no answer: it goes back without a sound.
TEST(SortTheCards, ACardOverBothTraysOrNoneIsNoAnswer)
{
    GameRun g("SortTheCards_add_20NX", {.width = 1024});
    Clip stage = g.engine().stage();
    Clip card = cardTakingPresses(g);
    ASSERT_TRUE(card);
    const Rect z1 = g.root().child("carBg1").bounds(stage),
               z2 = g.root().child("carBg2").bounds(stage);
    // Stretched across the gap between the trays it touches both.
    card.setWidth(z1.x - (z2.x + z2.w) + 0.2 * Engine::H);
    Point at = card.bounds(stage).centre();
    Point home = card.position();
    const Point drops[] = {{(z2.x + z2.w + z1.x) / 2, z1.y + z1.h / 2}, {at.x, at.y - 10}};
    for (Point to : drops) {
        at = card.bounds(stage).centre();
        size_t asked = g.soundsAsked();
        g.engine().pointerDown(at);
        g.run(50);
        g.engine().pointerMove(to);
        g.run(50);
        g.engine().pointerUp(to);
        g.run(50);
        EXPECT_TRUE(card.visible());
        EXPECT_EQ(card.position(), home);
        // The press sound alone.
        EXPECT_EQ(g.soundsAsked(), asked + 1);
    }
}

}  // namespace
}  // namespace rz::games::math
