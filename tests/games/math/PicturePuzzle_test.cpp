// The picture puzzles: each row's draws over many seeds keep their ranges and rules and give every
// piece exactly one slot; the additions come out as the rules allow; the board's art keeps a
// piece on a neighbouring slot off its own; a game played through ends once; and games left with
// a piece held, before the music has started or during the celebration leave nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "games/math/puzzle/PicturePuzzle.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct PuzzleRule
{
    std::string_view name;
    // The twenty numbers, slot 1 first.
    std::function<bool(const std::array<int, puzzlePieces>&)> numbers;
    std::function<bool(const Equation&)> addition;
};

bool oneToTwentyInGroups(const std::array<int, puzzlePieces>& n)
{
    for (size_t k = 0; k < n.size(); ++k) {
        int group = int(k / 5);
        if (!within(n[k], 5 * group + 1, 5 * group + 5)) return false;
    }
    return true;
}

bool twoDigitAddition(const Equation& e)
{
    int n = e.value();
    if (n % 10 <= 1) return e.a % 10 == 0 && within(e.a, 10, n - 10) && e.b >= 10;
    return e.a >= 10 && e.a <= e.b && e.a % 10 + e.b % 10 <= 9;
}

const PuzzleRule rules[] = {
    {"PicturePuzzle_add_20NX", oneToTwentyInGroups,
     [](const Equation& e) {
         int lo = e.value() <= 3 ? 0 : 1;
         return e.op == Op::Plus && within(e.a, lo, 19) && within(e.b, lo, 19);
     }},
    {"PicturePuzzle_add_2d_by2dNX",
     [](const std::array<int, puzzlePieces>& n) {
         return std::all_of(n.begin(), n.end(), [](int v) { return within(v, 20, 99); });
     },
     [](const Equation& e) { return e.op == Op::Plus && twoDigitAddition(e); }},
};

TEST(PicturePuzzle, EveryRowKeepsItsRulesAndGivesEachPieceOneSlot)
{
    auto rows = picturePuzzleVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        ASSERT_EQ(rows[i].name, rules[i].name);
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Random r(seed);
            PuzzleBoard b = drawPuzzleBoard(r, rows[i]);
            EXPECT_TRUE(rules[i].numbers(b.numbers)) << seed;
            // All twenty differ, so each piece's number is made by one slot's addition alone.
            EXPECT_EQ(std::set<int>(b.numbers.begin(), b.numbers.end()).size(), 20u) << seed;
            for (size_t k = 0; k < b.numbers.size(); ++k) {
                const Equation& e = b.additions[k];
                EXPECT_EQ(e.value(), b.numbers[k]);
                EXPECT_TRUE(rules[i].addition(e)) << expressionText(e, Spacing::Tight);
            }
        }
    }
}

// Each number's additions, drawn often: exactly the texts the rules allow, each of them seen.
TEST(PicturePuzzle, TheAdditionsOfANumber)
{
    struct Case
    {
        Equation (*draw)(Random&, int);
        int n;
        std::set<std::string> texts;
    };
    auto range = [](int n, int from, int to, int step) {
        std::set<std::string> out;
        for (int a = from; a <= to; a += step)
            out.insert(std::to_string(a) + "+" + std::to_string(n - a));
        return out;
    };
    std::set<std::string> fortyFive = range(45, 10, 15, 1);
    fortyFive.merge(range(45, 20, 22, 1));
    const Case cases[] = {
        {additionWithin20, 1, {"0+1", "1+0"}},
        {additionWithin20, 3, range(3, 0, 3, 1)},
        {additionWithin20, 4, range(4, 1, 3, 1)},
        {additionWithin20, 20, range(20, 1, 19, 1)},
        {twoDigitAdditionFor, 20, {"10+10"}},
        {twoDigitAdditionFor, 21, {"10+11"}},
        {twoDigitAdditionFor, 31, {"10+21", "20+11"}},
        {twoDigitAdditionFor, 90, range(90, 10, 80, 10)},
        {twoDigitAdditionFor, 22, {"10+12", "11+11"}},
        {twoDigitAdditionFor, 29, range(29, 10, 14, 1)},
        {twoDigitAdditionFor, 32, {"10+22", "11+21", "12+20"}},
        {twoDigitAdditionFor, 45, fortyFive},
        {twoDigitAdditionFor, 99, range(99, 10, 49, 1)},
    };
    Random r(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::set<std::string> seen;
        for (int k = 0; k < 2000; ++k) seen.insert(expressionText(c.draw(r, c.n), Spacing::Tight));
        EXPECT_EQ(seen, c.texts);
    }
}

bool inside(const Rect& outer, const Rect& r)
{
    return r.x >= outer.x - 0.5 && r.y >= outer.y - 0.5 && r.right() <= outer.right() + 0.5 &&
           r.bottom() <= outer.bottom() + 0.5;
}

Point stagePoint(const Clip& c)
{
    return c.localToGlobal({0, 0});
}

// The pieces the tray offers now.
std::vector<Clip> inTray(GameRun& g)
{
    std::vector<Clip> out;
    Clip bg = g.root().child("bg");
    for (int k = 1; k <= puzzlePieces; ++k) {
        Clip p = bg.child("p" + std::to_string(k));
        if (p.visible() && p.child("ju").visible()) out.push_back(p);
    }
    return out;
}

// Presses on the piece and brings its middle to `to`, in stage units; `release` lets go there.
void dragTo(GameRun& g, const Clip& piece, Point to, bool release = true)
{
    Point from = stagePoint(piece);
    g.engine().pointerDown(from);
    g.run(50);
    g.engine().pointerMove(to);
    g.run(50);
    if (release) {
        g.engine().pointerUp(to);
        g.run(50);
    }
}

Clip slotOf(GameRun& g, const Clip& piece)
{
    return g.root().child("bg").child("a" + piece.name().substr(1));
}

// The board's art: a piece centred on any neighbouring slot misses its own by a margin, whichever
// picture; the slots take every addition; the tray lies clear of the board, and the pieces and the
// hint's hand inside the 4:3 middle of the screen.
TEST(PicturePuzzle, TheArtKeepsPiecesToTheirSlots)
{
    for (double width : {1024.0, 1792.0}) {
        SCOPED_TRACE(width);
        GameRun g("PicturePuzzle_add_2d_by2dNX", {.width = width});
        g.run(200);
        Clip stage = g.engine().stage(), bg = g.root().child("bg");
        const double H = Engine::H, middle = width / 2;
        const Rect fourThree{middle - H * 2 / 3, 0, H * 4 / 3, H};
        auto slot = [&](int k) { return bg.child("a" + std::to_string(k)); };
        for (int frame = 1; frame <= puzzlePictures; ++frame) {
            for (int k = 1; k <= puzzlePieces; ++k) {
                Clip piece = bg.child("p" + std::to_string(k));
                piece.gotoAndStop(frame);
                int row = (k - 1) / puzzleColumns, col = (k - 1) % puzzleColumns;
                for (auto [dr, dc] :
                     {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}}) {
                    int r = row + dr, c = col + dc;
                    if (r < 0 || r >= puzzleRows || c < 0 || c >= puzzleColumns) continue;
                    // Centred on the neighbour, and pushed a little way towards its own slot.
                    Point on = slot(r * puzzleColumns + c + 1).position(), own = slot(k).position();
                    double towards = 6 / std::hypot(own.x - on.x, own.y - on.y);
                    piece.moveTo(on + Point{(own.x - on.x) * towards, (own.y - on.y) * towards});
                    EXPECT_FALSE(piece.bounds(stage).intersects(slot(k).bounds(stage)))
                        << "p" << k << " on a" << r * puzzleColumns + c + 1;
                }
                piece.moveTo(slot(k).position());
                EXPECT_TRUE(inside(fourThree, piece.bounds(stage))) << k;
            }
        }
        Rect board = slot(1).bounds(stage);
        for (int k = 2; k <= puzzlePieces; ++k) board = board.united(slot(k).bounds(stage));
        for (int k = 1; k <= trayPlaces; ++k) {
            Point at = bg.child("fr" + std::to_string(k)).position();
            for (int p = 1; p <= puzzlePieces; ++p) {
                Clip piece = bg.child("p" + std::to_string(p));
                piece.moveTo(at);
                EXPECT_FALSE(piece.bounds(stage).intersects(board)) << "fr" << k;
                EXPECT_TRUE(inside(fourThree, piece.bounds(stage))) << "fr" << k;
            }
        }
        // The hint's hand, wherever its path starts or ends and however far its tap has gone.
        Clip hand = bg.child("tapArrow");
        std::vector<Point> ends{bg.child("fr1").position()};
        for (int k = 1; k <= puzzlePieces; ++k) ends.push_back(slot(k).position());
        for (Point at : ends) {
            hand.moveTo(at);
            for (int frame = 1; frame <= hand.totalFrames(); ++frame) {
                hand.gotoAndStop(frame);
                EXPECT_TRUE(inside(fourThree, hand.bounds(stage)))
                    << "the hand at " << at.x << "," << at.y << ", frame " << frame;
            }
        }
        // Every addition either row can show fits its slot.
        Clip text = slot(1).child("t1");
        for (int a = 0; a <= 89; ++a) {
            for (int b = 0; a + b <= 99; ++b) {
                if (a + b > 20 && (a < 10 || b < 10)) continue;
                text.setText(std::to_string(a) + "+" + std::to_string(b));
                EXPECT_LE(text.textWidth(), text.width()) << a << "+" << b;
            }
        }
    }
}

// A whole game: wrong drops on a neighbour say "Try again" and go back, drops off the board go
// back silently, right drops snap; the end comes once, after the celebration.
TEST(PicturePuzzle, AGamePlayedThroughEndsOnce)
{
    for (const PicturePuzzleVariant& v : picturePuzzleVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name);
        g.run(500);
        Clip bg = g.root().child("bg");
        auto tryAgains = [&] {
            return std::count_if(
                g.engine().soundLog().begin(), g.engine().soundLog().end(),
                [](const SoundRecord& s) { return s.file.find("Try again") != std::string::npos; });
        };
        for (int placed = 0; placed < puzzlePieces; ++placed) {
            std::vector<Clip> tray = inTray(g);
            ASSERT_EQ(tray.size(), size_t(trayPlaces - placed % trayPlaces));
            Clip piece = tray.front();
            Point home = piece.position();
            Clip own = slotOf(g, piece);
            int k = std::stoi(piece.name().substr(1));
            if (placed % 4 == 0) {
                // Onto the slot beside its own.
                int beside = (k - 1) % puzzleColumns == 0 ? k + 1 : k - 1;
                auto before = tryAgains();
                dragTo(g, piece, stagePoint(bg.child("a" + std::to_string(beside))));
                EXPECT_EQ(piece.position(), home);
                EXPECT_EQ(tryAgains(), before + 1);
                // Beside the board, at the screen's top: back without a word.
                dragTo(g, piece, {stagePoint(piece).x, 2});
                EXPECT_EQ(piece.position(), home);
                EXPECT_EQ(tryAgains(), before + 1);
            }
            dragTo(g, piece, stagePoint(own));
            EXPECT_EQ(piece.position(), own.position());
            EXPECT_FALSE(piece.child("ju").visible());
            if (placed < puzzlePieces - 1) {
                EXPECT_EQ(g.ends(), 0);
            }
        }
        EXPECT_TRUE(g.root().child("confetti").visible());
        EXPECT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 20000));
        EXPECT_EQ(g.ends(), 1);
        EXPECT_FALSE(g.home().visible());
    }
}

// A piece lying mostly on the slot beside its own but touching its own by a sliver is right, and
// snaps onto its own; a hair further away it is wrong.
TEST(PicturePuzzle, APieceTouchingItsOwnSlotBySliverIsRight)
{
    for (double sliver : {-1.0, 1.0}) {
        SCOPED_TRACE(sliver);
        GameRun g("PicturePuzzle_add_20NX");
        g.run(500);
        Clip stage = g.engine().stage(), bg = g.root().child("bg");
        Clip piece = inTray(g).front(), own = slotOf(g, piece);
        int k = std::stoi(piece.name().substr(1));
        bool leftmost = (k - 1) % puzzleColumns == 0;
        Clip beside = bg.child("a" + std::to_string(leftmost ? k + 1 : k - 1));
        Point home = piece.position();
        dragTo(g, piece, stagePoint(beside), false);
        Rect p = piece.bounds(stage), o = own.bounds(stage);
        double gap = leftmost ? p.x - o.right() : o.x - p.right();
        ASSERT_GT(gap, 0);
        Point to = stagePoint(beside) + Point{(leftmost ? -1 : 1) * (gap + sliver), 0};
        g.engine().pointerMove(to);
        g.run(50);
        g.engine().pointerUp(to);
        g.run(50);
        if (sliver > 0) {
            EXPECT_EQ(piece.position(), own.position());
        } else {
            EXPECT_EQ(piece.position(), home);
        }
    }
}

// The hint leads from the first tray place to the slot of the piece there, again and again,
// until the first press; after it, it never shows again.
TEST(PicturePuzzle, TheHintLeadsToTheFirstPiecesSlotUntilThePress)
{
    GameRun g("PicturePuzzle_add_20NX");
    Clip bg = g.root().child("bg"), hand = bg.child("tapArrow"), first = bg.child("fr1");
    Clip piece;
    for (const Clip& p : inTray(g)) {
        if (p.position() == first.position()) piece = p;
    }
    ASSERT_TRUE(piece);
    Point to = slotOf(g, piece).position();
    double nearest = 1e9;
    g.runUntil(
        [&] {
            nearest = std::min(nearest, std::hypot(hand.x() - to.x, hand.y() - to.y));
            return false;
        },
        4100);
    EXPECT_TRUE(hand.visible());
    EXPECT_LT(nearest, 2);
    dragTo(g, inTray(g).back(), {10, 10});
    EXPECT_FALSE(hand.visible());
    g.run(5000);
    EXPECT_FALSE(hand.visible());
}

// The instruction comes again 7 s after its last start, never while a piece is held, and 7 s
// after the release that ends a hold.
TEST(PicturePuzzle, TheInstructionRepeatsWhileNoPieceIsHeld)
{
    GameRun g("PicturePuzzle_add_20NX");
    auto instructions = [&] {
        return std::count_if(g.engine().soundLog().begin(), g.engine().soundLog().end(),
                             [](const SoundRecord& s) {
                                 return s.file.find("complete the puzzle") != std::string::npos;
                             });
    };
    EXPECT_EQ(instructions(), 1);
    g.run(6900);
    EXPECT_EQ(instructions(), 1);
    g.run(200);
    EXPECT_EQ(instructions(), 2);
    Clip piece = inTray(g).front();
    dragTo(g, piece, {10, 10}, false);
    g.run(9000);
    EXPECT_EQ(instructions(), 2);
    g.engine().pointerUp({10, 10});
    g.run(6800);
    EXPECT_EQ(instructions(), 2);
    g.run(400);
    EXPECT_EQ(instructions(), 3);
}

// Leaving with a piece held: the release that follows does nothing, and nothing sounds again.
TEST(PicturePuzzle, LeavingWithAPieceHeld)
{
    GameRun g("PicturePuzzle_add_20NX");
    g.run(500);
    Clip piece = inTray(g).front();
    Point home = piece.position();
    dragTo(g, piece, stagePoint(slotOf(g, piece)), false);
    ASSERT_NE(piece.position(), home);
    g.leave();
    EXPECT_TRUE(g.quiet());
    Point at = piece.position();
    size_t asked = g.soundsAsked();
    g.engine().pointerMove({10, 10});
    g.engine().pointerUp({10, 10});
    g.run(10000);
    EXPECT_EQ(piece.position(), at);
    EXPECT_TRUE(piece.child("ju").visible());
    EXPECT_EQ(g.soundsAsked(), asked);
}

// Leaving at once, while the music and the instruction have only been asked for, and leaving
// during the celebration: no music loops on, no instruction comes back, no end follows.
TEST(PicturePuzzle, LeavingAtTheStartOrDuringTheCelebration)
{
    for (bool celebrating : {false, true}) {
        SCOPED_TRACE(celebrating ? "celebrating" : "at the start");
        GameRun g("PicturePuzzle_add_20NX");
        if (celebrating) {
            g.run(300);
            for (int placed = 0; placed < puzzlePieces; ++placed) {
                Clip piece = inTray(g).front();
                dragTo(g, piece, stagePoint(slotOf(g, piece)));
            }
            ASSERT_TRUE(g.root().child("confetti").visible());
            g.run(500);
        }
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.run(30000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(g.ends(), 0);
    }
}

// Leaving while the hint's hand glides: it stops where it is, as the rest of the scene does.
TEST(PicturePuzzle, LeavingStopsTheHintWhereItIs)
{
    GameRun g("PicturePuzzle_add_20NX");
    Clip hand = g.root().child("bg").child("tapArrow");
    g.run(700);
    ASSERT_TRUE(hand.visible());
    g.leave();
    Point at = hand.position();
    g.run(3000);
    EXPECT_EQ(hand.position(), at);
    EXPECT_TRUE(hand.visible());
}

// Leaving before the movie has come: nothing of the game is touched or left running.
TEST(PicturePuzzle, LeavingBeforeTheMovie)
{
    Engine e(EngineConfig{});
    Engine::Live before = e.live();
    auto game = Registry::instance().findAnywhere("PicturePuzzle_add_2d_by2dNX")->make(e);
    game->removeAllStuff();
    EXPECT_EQ(e.live(), before);
    game.reset();
}

}  // namespace
}  // namespace rz::games::math
