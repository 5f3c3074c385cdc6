// The fix-the-boats game: its rounds over many seeds keep their ranges and rules, exactly one sail
// takes each piece and the extra piece fits none; a game played through with touches; and games
// left mid-drag, mid-fade or with the music playing leave nothing running.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "games/math/boats/FixTheBoats.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

constexpr std::string_view game = "FixTheBoats_add_20NX";

// The sails a piece of this number and shape fits: the missing sails with that number on that
// side.
int sailsTaking(const BoatsRound& p, int number, SailSide shape)
{
    int n = 0;
    for (int k = 0; k < 3; ++k) n += p.missing(k) == number && p.sides[size_t(k)] == shape;
    return n;
}

TEST(FixTheBoats, RoundsKeepTheirRulesAndEachPieceFitsExactlyOneSail)
{
    std::set<int> targets, extras;
    int twinNumbers = 0;
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        Random r(seed);
        int previous = 0;
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round));
            BoatsRound p = drawBoatsRound(r, previous);
            const int n = p.target;
            EXPECT_TRUE(within(n, 9, 20));
            EXPECT_NE(n, previous);
            previous = n;
            targets.insert(n);
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_TRUE(within(p.left[k], 1, n - 1));
                EXPECT_EQ(p.left[k] + p.right[k], n);
                bool left = p.sides[k] == SailSide::Left;
                EXPECT_EQ(p.missing(int(k)), left ? p.left[k] : p.right[k]);
                EXPECT_EQ(p.shown(int(k)), left ? p.right[k] : p.left[k]);
            }
            EXPECT_EQ(std::set<int>(p.left.begin(), p.left.end()).size(), 3u);
            EXPECT_EQ(std::set<int>(p.right.begin(), p.right.end()).size(), 3u);
            // Each missing number sits on a piece of its sail's shape, and fits that sail alone.
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(sailsTaking(p, p.numbers[size_t(k)], p.sides[size_t(k)]), 1);
            }
            // The extra piece fits no sail, whatever its shape.
            const int extra = p.numbers[3];
            EXPECT_TRUE(within(extra, 8, 19));
            EXPECT_EQ(
                sailsTaking(p, extra, SailSide::Left) + sailsTaking(p, extra, SailSide::Right), 0);
            extras.insert(extra);
            std::set<int> missing{p.numbers[0], p.numbers[1], p.numbers[2]};
            twinNumbers += missing.size() < 3;
        }
    }
    EXPECT_EQ(targets.size(), 12u);
    EXPECT_EQ(*extras.begin(), 8);
    EXPECT_EQ(*extras.rbegin(), 19);
    // The same number on two pieces of different shapes does come up.
    EXPECT_GT(twinNumbers, 0);
}

TEST(FixTheBoats, SmallLeftNumbersComeUpMoreOften)
{
    std::map<int, int> lefts;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        Random r(seed);
        BoatsRound p = drawBoatsRound(r, 0);
        if (p.target == 20) ++lefts[p.left[0]];
    }
    EXPECT_GT(lefts[1] + lefts[2] + lefts[3], 2 * (lefts[17] + lefts[18] + lefts[19]));
}

TEST(FixTheBoats, TheHomeButtonStandsInTheCorner)
{
    const HomePlace places[] = {HomePlace::Corner};
    checkHomePlaces(fixTheBoatsVariants(), places);
}

bool playing(GameRun& g, std::string_view name)
{
    for (const auto& f : g.engine().playingSounds())
        if (std::filesystem::path(f).filename() == name) return true;
    return false;
}

// --- A game on the screen ---

struct Scene
{
    std::vector<Clip> boats, pieces;
    Clip head;
};

Scene sceneOf(GameRun& g)
{
    Scene s;
    Clip bg = g.root().child("bg");
    for (const Clip& c : bg.children()) {
        if (c.name().find("boat") != std::string::npos) s.boats.push_back(c);
    }
    for (const Clip& c : bg.child("panel").children()) {
        if (c.name().find("opt") != std::string::npos) s.pieces.push_back(c);
    }
    s.head = bg.child("head");
    return s;
}

// The missing sail of a boat, and the piece that fits it, read off the screen.
std::pair<Clip, Clip> gapAndPiece(const Scene& s, size_t boat)
{
    Clip body = s.boats[boat].child("boat_ins");
    Clip lft = body.child("lft"), rght = body.child("rght");
    bool leftGone = lft.currentFrame() == 2;
    Clip gone = leftGone ? lft : rght, whole = leftGone ? rght : lft;
    std::string head = s.head.child("txt").text();
    int n = std::stoi(head.substr(std::string("Add to make ").size()));
    int needed = n - std::stoi(whole.child("txt").text());
    for (const Clip& p : s.pieces) {
        if (p.visible() && p.child("txt").text() == std::to_string(needed) &&
            p.currentFrame() == (leftGone ? 1 : 2))
            return {gone, p};
    }
    return {gone, Clip()};
}

// The pieces take presses once the number to make has been said.
bool armed(const Scene& s)
{
    return s.pieces[0].prop("armed") == "1";
}

TEST(FixTheBoats, AGamePlayedThroughEndsOnceAfterThreeRounds)
{
    MakeANumberSounds files;
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with sound");
        GameRun g(game, {.width = 1792,
                         .silent = silent,
                         .appDir = files.app(),
                         .storageDir = files.storage()});
        Scene s = sceneOf(g);
        ASSERT_EQ(s.boats.size(), 3u);
        ASSERT_EQ(s.pieces.size(), 4u);
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(g.runUntil([&] { return armed(s); }, 20000)) << "round " << round;
            g.run(2500);  // the boats and the tray are at rest
            for (size_t b = 0; b < 3; ++b) {
                auto [sail, piece] = gapAndPiece(s, b);
                ASSERT_TRUE(piece) << "no piece fits boat " << b;
                // The same number on the other shape, or the extra, is sent back.
                for (const Clip& other : s.pieces) {
                    if (other == piece || !other.visible()) continue;
                    Point home = other.position();
                    g.drag(other, g.centreOf(sail));
                    EXPECT_EQ(other.position(), home);
                    EXPECT_TRUE(other.visible());
                    EXPECT_EQ(sail.currentFrame(), 2);
                    break;
                }
                double rest = piece.scaleX();
                g.drag(piece, g.centreOf(sail));
                EXPECT_FALSE(piece.visible());
                EXPECT_EQ(piece.scaleX(), rest);
                EXPECT_EQ(sail.currentFrame(), 1);
                EXPECT_TRUE(sail.child("txt").visible());
            }
            EXPECT_FALSE(armed(s));
        }
        ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 20000));
        EXPECT_EQ(g.ends(), 1);
        EXPECT_FALSE(g.home().visible());
    }
}

// Leaving while the header still fades in and the music plays, or with a piece held, leaves
// nothing running: the music does not start again, the fade stops where it is, and a release
// afterwards moves nothing.
TEST(FixTheBoats, LeavingMidFadeOrMidDragLeavesNothingRunning)
{
    MakeANumberSounds files;
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "piece held" : "header fading");
        GameRun g(game, {.appDir = files.app(), .storageDir = files.storage()});
        Scene s = sceneOf(g);
        if (held) {
            ASSERT_TRUE(g.runUntil([&] { return armed(s); }, 20000));
            g.drag(s.pieces[1], {500, 300}, false);
            ASSERT_TRUE(s.pieces[1].dragging());
        } else {
            g.run(300);
            ASSERT_GT(s.head.alpha(), 0);
            ASSERT_LT(s.head.alpha(), 1);
        }
        ASSERT_TRUE(playing(g, "Bg18.mp3"));
        double alpha = s.head.alpha();
        Point at = s.pieces[1].position();
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.engine().pointerMove({20, 20});
        g.engine().pointerUp({20, 20});
        g.run(15000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_TRUE(g.engine().playingSounds().empty());
        EXPECT_EQ(s.head.alpha(), alpha);
        EXPECT_EQ(s.pieces[1].position(), at);
        EXPECT_FALSE(s.pieces[1].dragging());
        EXPECT_EQ(g.ends(), 0);
    }
}

// The shell may leave before the movie has come: the timers the constructor made stop, and
// nothing else is there to release.
TEST(FixTheBoats, LeavingBeforeTheMovieHasComeIsSafe)
{
    EngineConfig c;
    Engine e(c);
    Engine::Live before = e.live();
    auto g = Registry::instance().findAnywhere(game)->make(e);
    g->removeAllStuff();
    EXPECT_EQ(e.live(), before);
    g->removeAllStuff();
}

// "Try again" is never said over itself, and a right drop cuts it short; left alone, the
// instruction and the number come again 10 s after the number was said, and not once the round
// is won.
TEST(FixTheBoats, TheVoicesTakeTheirTurns)
{
    MakeANumberSounds files;
    GameRun g(game, {.appDir = files.app(), .storageDir = files.storage()});
    Scene s = sceneOf(g);
    ASSERT_TRUE(g.runUntil([&] { return armed(s); }, 20000));
    const std::string instruction = "add to make_______Tovian.mp3";
    ASSERT_EQ(g.timesAsked(instruction), 1u);
    g.run(9800);
    EXPECT_EQ(g.timesAsked(instruction), 1u);
    g.run(400);
    EXPECT_EQ(g.timesAsked(instruction), 2u);
    ASSERT_TRUE(g.runUntil([&] { return !playing(g, instruction); }));

    auto [sail, piece] = gapAndPiece(s, 0);
    ASSERT_TRUE(piece);
    const Clip* wrong = nullptr;
    for (const Clip& p : s.pieces) {
        if (!(p == piece)) wrong = &p;
    }
    const std::string tryAgain = "Try again_Tovian.mp3";
    g.drag(*wrong, g.centreOf(sail));
    g.drag(*wrong, g.centreOf(sail));
    EXPECT_EQ(g.timesAsked(tryAgain), 1u);
    EXPECT_TRUE(playing(g, tryAgain));
    g.drag(piece, g.centreOf(sail));
    EXPECT_FALSE(playing(g, tryAgain));
    // Once "Try again" has been cut short, the next wrong drop says it again.
    g.drag(*wrong, g.centreOf(gapAndPiece(s, 1).first));
    EXPECT_EQ(g.timesAsked(tryAgain), 2u);

    for (size_t b = 1; b < 3; ++b) {
        auto [gap, fits] = gapAndPiece(s, b);
        g.drag(fits, g.centreOf(gap));
    }
    ASSERT_FALSE(armed(s));
    size_t said = g.timesAsked(instruction);
    g.run(3400);
    EXPECT_EQ(g.timesAsked(instruction), said);
    g.run(200);  // the next round begins with it, 3.5 s after the win
    EXPECT_EQ(g.timesAsked(instruction), said + 1);
}

// In round 1 the hand strokes from a piece that fits to its missing sail and goes for good at the
// first press, in later rounds too; a drop on a sail shown whole from the start is no answer.
TEST(FixTheBoats, TheHandHintsInRoundOneOnlyAndAWholeSailTakesNoDrop)
{
    MakeANumberSounds files;
    GameRun g(game, {.appDir = files.app(), .storageDir = files.storage()});
    Scene s = sceneOf(g);
    Clip hand = g.root().child("bg").child("tapHand");
    EXPECT_FALSE(hand.visible());
    ASSERT_TRUE(g.runUntil([&] { return armed(s); }, 20000));
    ASSERT_TRUE(hand.visible());
    const Clip stage = g.engine().stage();
    const Point start = hand.localToGlobal({0, 0});
    size_t hinted = 3;
    for (size_t b = 0; b < 3; ++b) {
        if (gapAndPiece(s, b).second.bounds(stage).contains(start)) hinted = b;
    }
    ASSERT_LT(hinted, 3u) << "the hand starts on no piece that fits";
    g.run(1700);  // near the end of the stroke
    EXPECT_TRUE(gapAndPiece(s, hinted).first.bounds(stage).contains(hand.localToGlobal({0, 0})));

    // Over the whole sail of a boat nothing is judged: no voice, the sail and the piece as before.
    auto [gap, fits] = gapAndPiece(s, 0);
    Clip body = s.boats[0].child("boat_ins");
    Clip whole = gap == body.child("lft") ? body.child("rght") : body.child("lft");
    const size_t tries = g.timesAsked("Try again_Tovian.mp3"), asked = g.soundsAsked();
    Point home = fits.position();
    g.drag(fits, g.centreOf(whole));
    EXPECT_FALSE(hand.visible());
    EXPECT_EQ(g.timesAsked("Try again_Tovian.mp3"), tries);
    // Only the pick is heard (and the music, which goes round).
    for (size_t k = asked; k < g.soundsAsked(); ++k) {
        std::string heard = std::filesystem::path(g.engine().soundLog()[k].file).filename();
        if (heard != "Bg18.mp3") {
            EXPECT_EQ(heard, "Sfx pick.mp3");
        }
    }
    EXPECT_TRUE(fits.visible());
    EXPECT_EQ(fits.position(), home);
    EXPECT_EQ(whole.currentFrame(), 1);
    EXPECT_EQ(gap.currentFrame(), 2);

    for (size_t b = 0; b < 3; ++b) {
        auto [sail, piece] = gapAndPiece(s, b);
        g.drag(piece, g.centreOf(sail));
    }
    ASSERT_TRUE(g.runUntil([&] { return armed(s); }, 20000));
    g.run(2000);
    EXPECT_FALSE(hand.visible());
}

// The boats stand further apart than a held piece is wide, so that no drop touches two boats;
// held pieces are as large as the sails; everything stays inside the scene's height; the tray is
// out of sight before it comes up and once a round is won.
TEST(FixTheBoats, TheArtFitsThePlay)
{
    for (double width : {1024.0, 1792.0}) {
        SCOPED_TRACE(width);
        GameRun g(game, {.width = width});
        Scene s = sceneOf(g);
        // Nothing in the scene reached past its backdrop when it was sized to 1.01 H (the tray
        // has gone down below it since).
        Clip stage = g.engine().stage(), bg = g.root().child("bg");
        const double screenHigh = g.engine().height();
        Rect backdrop = bg.children().front().bounds(stage);
        EXPECT_NEAR(backdrop.h, 1.01 * screenHigh, 0.5);
        EXPECT_GE(backdrop.w, width);
        Clip panel = bg.child("panel");
        g.run(500);
        EXPECT_GE(panel.bounds(stage).y, screenHigh);
        ASSERT_TRUE(g.runUntil([&] { return armed(s); }, 20000));
        g.run(2500);  // the boats are at rest
        Clip sail = s.boats[0].child("boat_ins").child("lft");
        double pieceWide = sail.bounds(stage).w;
        for (size_t b = 0; b + 1 < 3; ++b) {
            Rect a = s.boats[b].child("boat_ins").child("rght").bounds(stage);
            Rect c = s.boats[b + 1].child("boat_ins").child("lft").bounds(stage);
            EXPECT_GT(c.x - a.right(), pieceWide);
        }
        // Inside the central 4:3.
        const double left = (width - 1024) / 2;
        for (const Clip& b : s.boats) {
            Rect r = b.bounds(stage);
            EXPECT_GE(r.x, left);
            EXPECT_LE(r.right(), left + 1024);
        }
        Clip piece = s.pieces[2];
        g.engine().pointerDown(g.centreOf(piece));
        g.run(50);
        // The sail rocks with its boat, which widens its box a little.
        EXPECT_NEAR(piece.bounds(stage).w, pieceWide, 0.06 * pieceWide);
        g.engine().pointerUp(g.centreOf(piece));
        g.run(50);
        for (size_t b = 0; b < 3; ++b) {
            auto [gap, fits] = gapAndPiece(s, b);
            g.drag(fits, g.centreOf(gap));
        }
        ASSERT_FALSE(armed(s));
        g.run(800);  // the tray has slid away with the extra piece
        EXPECT_GE(panel.bounds(stage).y, screenHigh);
    }
}

}  // namespace
}  // namespace rz::games::math
