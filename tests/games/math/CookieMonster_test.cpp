// The biscuit game: over many seeds every round keeps its ranges and can be solved by reasoning,
// biscuit by biscuit; the candidate lists at their edges; a game played through by touches ends
// once, also when no sound can be played; the hint marker of biscuit 1; the instruction's repeat;
// and a game left with a piece held leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "games/math/biscuit/CookieMonster.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

// Adds hundreds, tens and units, so it holds for numbers of up to three digits: 767 gives 7 + 6 +
// 7 = 20.
int digitSum(int n)
{
    return n / 100 + n / 10 % 10 + n % 10;
}

TEST(CookieMonster, EveryRoundKeepsItsRangesAndEachBiscuitHasOneDigitThatCompletesIt)
{
    auto rows = cookieMonsterVariants();
    ASSERT_EQ(rows.size(), 1U);
    std::set<int> targets;
    for (int seed = 1; seed <= seeds; ++seed) {
        // The seed alone fixes the round, so a failure can be replayed from the seed and target in
        // the trace.
        Random r{uint64_t(seed)};
        BiscuitRound round = drawBiscuitRound(r, rows[0]);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", target " + std::to_string(round.target));
        ASSERT_TRUE(within(round.target, 5, 20));
        targets.insert(round.target);
        std::vector<int> kept = biscuitNumbers(round.target);
        EXPECT_EQ(std::set<int>(round.biscuits.begin(), round.biscuits.end()).size(), 3U);
        std::vector<int> pieces(round.missing.begin(), round.missing.end());
        pieces.push_back(round.distractor);
        for (size_t k = 0; k < 3; ++k) {
            int b = round.biscuits[k];
            EXPECT_NE(std::find(kept.begin(), kept.end(), b), kept.end()) << b;
            int shown = 0;
            for (int place = 0; place < 3; ++place) {
                EXPECT_TRUE(within(digitAt(b, place), 1, 9)) << b;
                // The hidden digit is left out of the sum. Biscuit 417 with its 1 hidden shows 4 +
                // 7 = 11, so a target of 12 needs a 1.
                if (place != missingPlace[k]) shown += digitAt(b, place);
            }
            // The child reasons: the missing digit is the target less the two it sees.
            int needed = round.target - shown;
            EXPECT_EQ(needed, round.missing[k]);
            EXPECT_TRUE(within(needed, 1, 9));
            // At least one, not exactly one: two biscuits may miss the same digit, and then either
            // of the two equal pieces completes either biscuit.
            EXPECT_GE(std::count(pieces.begin(), pieces.end(), needed), 1);
            EXPECT_NE(round.distractor, needed) << "the spare piece completes biscuit " << k + 1;
        }
        EXPECT_TRUE(within(round.distractor, 1, 9));
    }
    // A target that never came up would go unnoticed by the range check above, so the distinct
    // targets are counted: 20 - 5 + 1 = 16.
    EXPECT_EQ(targets.size(), 16U) << "every target from 5 to 20 comes up";
}

TEST(CookieMonster, CandidatesAreTheSmallerHalfOfTheNumbersWithThatDigitSum)
{
    // With digits 1 to 9, six numbers add up to 5: 113, 122, 131, 212, 221 and 311. The list keeps
    // the first three.
    EXPECT_EQ(biscuitNumbers(5), (std::vector<int>{113, 122, 131}));
    struct Case
    {
        // The kept count is half of all the numbers, rounded down: 15 numbers add up to 7, so 7
        // are kept, from 115 to 223. For 12 it is 26 of 52, for 20 it is 18 of 36.
        int n;
        size_t kept;
        int first, last;
    } cases[] = {{7, 7, 115, 223}, {20, 18, 299, 767}, {12, 26, 129, 417}};
    for (const Case& c : cases) {
        auto kept = biscuitNumbers(c.n);
        EXPECT_EQ(kept.size(), c.kept) << c.n;
        EXPECT_EQ(kept.front(), c.first) << c.n;
        EXPECT_EQ(kept.back(), c.last) << c.n;
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        for (int b : kept) EXPECT_EQ(digitSum(b), c.n);
    }
    // A round needs three different biscuits, so no target may have fewer than three candidates.
    // Target 5 has exactly three.
    for (int n = 5; n <= 20; ++n) EXPECT_GE(biscuitNumbers(n).size(), 3U) << n;
}

// The art reaches every frame the game watches, on every monster, and its pieces rest clear of
// the biscuits, at 4:3 and at 21:9.
TEST(CookieMonster, TheArtMeetsThePlay)
{
    for (double width : {1024.0, 1792.0}) {
        SCOPED_TRACE(width);
        GameRun g("CookieMonster_add_20NX", {.width = width});
        Clip bg = g.root().child("bg"), monster = bg.child("monster");
        ASSERT_EQ(monster.totalFrames(), monsterFrames);
        for (int first : monsterFirstFrames) {
            MonsterPoses p = posesOf(first);
            const std::pair<int, std::string_view> poses[] = {{p.idle, "idle"},
                                                              {p.wrong, "wrong"},
                                                              {p.eating, "eating"},
                                                              {p.victory, "victory"},
                                                              {p.wantedFood, "wantedFood"}};
            for (auto [frame, name] : poses) {
                // Each pose is looked up with the monster on that pose's own frame, because the
                // lookup goes by what the current frame holds.
                monster.gotoAndStop(frame);
                EXPECT_TRUE(monster.find(name)) << name << " on frame " << frame;
            }
            monster.gotoAndStop(p.eating);
            // The timelines may be longer than the frame watched for, but a shorter one would
            // never reach it.
            EXPECT_GE(monster.child("eating").totalFrames(), burpFrame);
            EXPECT_EQ(monster.at("eating.bis").totalFrames(), biscuitLooks);
            monster.gotoAndStop(p.victory);
            EXPECT_GE(monster.child("victory").totalFrames(), victoryEndFrame);
        }
        EXPECT_EQ(posesOf(13).wantedFood, 18);
        Clip stage = g.engine().stage();
        std::vector<Clip> pieces = bg.childrenNamedLike("bc");
        ASSERT_EQ(pieces.size(), 4U);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_GE(bg.child("starAnim" + std::to_string(k)).totalFrames(), starHidesNumber);
            Clip b = bg.child("biscuit" + std::to_string(k));
            EXPECT_EQ(b.totalFrames(), biscuitLooks);
            // Both bounds are taken in stage coordinates, so the boxes compare directly whatever
            // clips they sit in.
            for (const Clip& piece : pieces)
                EXPECT_FALSE(piece.bounds(stage).intersects(b.bounds(stage))) << piece.name();
        }
        // Every piece lies within the 4:3 middle and on screen.
        const double H = Engine::H, W = width, side = (W - 4 * H / 3) / 2;
        for (const Clip& piece : pieces) {
            Rect r = piece.bounds(stage);
            EXPECT_GE(r.x, side);
            EXPECT_LE(r.right(), W - side);
            EXPECT_LE(r.bottom(), H);
        }
        Clip ani2 = g.root().child("ani2");
        EXPECT_NEAR(ani2.bounds(stage).y, 3, 1);
        EXPECT_NEAR(ani2.bounds(stage).h, 0.365 * H, 0.01 * H);
        EXPECT_GE(ani2.bounds(stage).w, W);
    }
}

// --- Played by touches ---

struct Play
{
    // Held by reference, so the run must outlive this helper. Nothing else is stored: each method
    // reads the screen afresh.
    GameRun& g;

    Clip bg() const { return g.root().child("bg"); }
    int target() const { return std::stoi(bg().at("label1.txt").text()); }
    // A piece can be taken when the monster waits or droops and at least one piece is armed. The
    // droop counts too, so a further wrong drop can follow before the monster is back to waiting.
    bool ready() const
    {
        Clip m = bg().child("monster"), food = m.find("wantedFood"), wrong = m.find("wrong");
        // Either pose may be absent from the current frame, so each clip is tested for existence
        // before its visibility is asked.
        if (!(food && food.visible()) && !(wrong && wrong.visible())) return false;
        for (int n = 1; n <= 4; ++n) {
            if (bg().child("bc" + std::to_string(n)).prop("armed") == "1") return true;
        }
        return false;
    }
    // The digit biscuit k (1 to 3) misses, worked out from what it shows.
    int missing(int k) const
    {
        Clip b = bg().child("biscuit" + std::to_string(k));
        int sum = 0;
        for (std::string_view place : {"b1", "b2", "b3"}) {
            Clip t = b.child(place).child("txt");
            // The missing digit's text is hidden, so only the visible ones are added. With target
            // 12 and a visible 4 and 7, the result is 1.
            if (t.visible()) sum += std::stoi(t.text());
        }
        return target() - sum;
    }
    // With showing false this returns the first visible piece carrying some other digit, which is
    // a wrong one for the biscuit asked about. Used pieces are hidden and so skipped; if none
    // fits, the empty clip tests false.
    Clip pieceShowing(int digit, bool showing = true) const
    {
        for (int n = 1; n <= 4; ++n) {
            Clip p = bg().child("bc" + std::to_string(n));
            if (p.visible() && (p.child("txt").text() == std::to_string(digit)) == showing)
                return p;
        }
        return {};
    }
    // Takes the piece and carries it over biscuit k but leaves the pointer down, so a test can
    // stop with the piece still held. The short runs let the game handle each step before the
    // next.
    void press(const Clip& piece, int k)
    {
        Clip stage = g.engine().stage();
        g.engine().pointerDown(piece.bounds(stage).centre());
        g.run(50);
        g.engine().pointerMove(bg().child("biscuit" + std::to_string(k)).bounds(stage).centre());
        g.run(50);
    }
    void drop(const Clip& piece, int k)
    {
        press(piece, k);
        Clip stage = g.engine().stage();
        g.engine().pointerUp(bg().child("biscuit" + std::to_string(k)).bounds(stage).centre());
        g.run(50);
    }
    bool waitReady()
    {
        return g.runUntil([this] { return ready(); }, 20000);
    }
};

TEST(CookieMonster, ThreeRightDigitsEndTheGameOnceAlsoWithoutSound)
{
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with sound");
        GameRun g("CookieMonster_add_20NX", {.silent = silent});
        Play p{g};
        for (int k = 1; k <= 3; ++k) {
            ASSERT_TRUE(p.waitReady()) << "biscuit " << k;
            Clip piece = p.pieceShowing(p.missing(k));
            ASSERT_TRUE(piece);
            p.drop(piece, k);
            // A piece that fitted is gone from the board, so pieceShowing cannot offer it again
            // for a later biscuit.
            EXPECT_FALSE(piece.visible());
        }
        ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 30000));
        EXPECT_EQ(g.ends(), 1);
        EXPECT_FALSE(g.home().visible());
        EXPECT_TRUE(g.quiet());
    }
}

// After a right drop, the third wrong drop on biscuit 1 shows the marker at its piece, the
// fourth does not bring it back, and any press hides it; before a right drop there is none.
TEST(CookieMonster, TheMarkerOfBiscuitOne)
{
    GameRun g("CookieMonster_add_20NX", {.silent = true});
    Play p{g};
    Clip marker = p.bg().child("hand2");
    // An ASSERT in here leaves only the lambda, not the test, so the checks after each call still
    // run. The wrong piece must stay visible, since the next call needs one to pick.
    auto wrongOnOne = [&] {
        ASSERT_TRUE(p.waitReady());
        Clip piece = p.pieceShowing(p.missing(1), false);
        ASSERT_TRUE(piece);
        p.drop(piece, 1);
        EXPECT_TRUE(piece.visible());
    };
    for (int n = 0; n < 3; ++n) wrongOnOne();
    EXPECT_FALSE(marker.visible()) << "no right drop yet";
    ASSERT_TRUE(p.waitReady());
    // Biscuit 3 takes the right drop so that biscuit 1 stays unsolved and can still be given wrong
    // pieces. The three wrong drops before it do not count towards the marker: two more leave it
    // hidden and the third shows it.
    p.drop(p.pieceShowing(p.missing(3)), 3);
    for (int n = 0; n < 2; ++n) wrongOnOne();
    EXPECT_FALSE(marker.visible());
    wrongOnOne();
    EXPECT_TRUE(marker.visible());
    Clip right = p.pieceShowing(p.missing(1));
    // Marker and piece are both children of bg, so their own coordinates can be compared without
    // conversion.
    EXPECT_NEAR(marker.x(), right.x(), 1);
    EXPECT_NEAR(marker.y(), right.y(), 1);
    wrongOnOne();
    EXPECT_FALSE(marker.visible()) << "the press of the fourth hid it";
}

// The waiting monster thinks of a biscuit of the round's look, and a second wrong digit while
// it still droops from the first makes it droop again from the start.
TEST(CookieMonster, TheMonsterThinksOfTheRoundsBiscuitAndDroopsAgain)
{
    std::set<int> looks;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        GameRun g("CookieMonster_add_20NX", {.silent = true, .seed = uint64_t(seed)});
        Play p{g};
        ASSERT_TRUE(p.waitReady());
        Clip monster = p.bg().child("monster");
        // ready() also accepts the drooping pose, so the thinking pose is waited for by name
        // before its thought is read.
        ASSERT_TRUE(g.runUntil([&] { return bool(monster.find("wantedFood")); }, 5000));
        EXPECT_EQ(monster.at("wantedFood.thought.bis").currentFrame(),
                  p.bg().child("biscuit1").currentFrame());
        looks.insert(p.bg().child("biscuit1").currentFrame());
    }
    // If every seed gave the same look, a thought fixed on one frame would pass the comparison
    // above.
    EXPECT_GT(looks.size(), 1U) << "the seeds show more than one look";
    GameRun g("CookieMonster_add_20NX", {.silent = true});
    Play p{g};
    ASSERT_TRUE(p.waitReady());
    // Looks the animated part up anew on each call, as the first child of the pose with more than
    // one frame, and gives an empty clip if there is none.
    auto droop = [&] {
        for (const Clip& part : p.bg().at("monster.wrong").children()) {
            if (part.totalFrames() > 1) return part;
        }
        return Clip{};
    };
    p.drop(p.pieceShowing(p.missing(1), false), 1);
    // At 24 frames a second 1200 ms is about 28 frames, well past 20. The second drop comes
    // without waiting for ready, while the droop still runs; only about 50 ms follow its release,
    // so a frame below 10 means a fresh start.
    g.run(1200);
    ASSERT_TRUE(droop());
    EXPECT_GT(droop().currentFrame(), 20);
    p.drop(p.pieceShowing(p.missing(1), false), 1);
    EXPECT_LT(droop().currentFrame(), 10);
}

// Left alone, the child hears the instruction twice, each time followed by the target.
TEST(CookieMonster, TheInstructionIsRepeatedOnceWhenNothingIsTouched)
{
    GameRun g("CookieMonster_add_20NX");
    g.run(30000);
    const std::string target = std::to_string(Play{g}.target()) + "_Tovian.mp3";
    std::vector<std::string> voices;
    for (const auto& s : g.engine().soundLog()) {
        std::string name = std::filesystem::path(s.file).filename().string();
        // Other sounds are left out, so the comparison below fixes the order of these two files
        // and also rules out a third reading within the 30 seconds.
        if (name == "add to make_______Tovian.mp3" || name == target) voices.push_back(name);
    }
    EXPECT_EQ(voices, (std::vector<std::string>{"add to make_______Tovian.mp3", target,
                                                "add to make_______Tovian.mp3", target}));
}

// Leaving with a piece held, or while a biscuit flies to the mouth, leaves nothing running.
TEST(CookieMonster, LeavingWithAPieceHeldOrABiscuitInFlight)
{
    for (bool flying : {false, true}) {
        SCOPED_TRACE(flying ? "in flight" : "held");
        GameRun g("CookieMonster_add_20NX");
        Play p{g};
        ASSERT_TRUE(p.waitReady());
        Clip piece = p.pieceShowing(p.missing(2));
        // The clip that could still move after leaving: the held piece itself, or biscuit 2 once
        // its right piece has been dropped.
        Clip moving = flying ? p.bg().child("biscuit2") : piece;
        if (flying) {
            p.drop(piece, 2);
            g.run(1900);  // the sparkle has ended
        } else {
            p.press(piece, 2);
        }
        // The position is noted before leaving and the sound count after it, so a jump caused by
        // leaving itself is caught as well as later movement.
        Point at = moving.position();
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        // The pointer was never released in the held case, so this move and release would drag the
        // piece if the game still listened. The 8 seconds after them give a leftover timer or
        // flight time to show itself.
        g.engine().pointerMove({10, 10});
        g.engine().pointerUp({10, 10});
        g.run(8000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(moving.position(), at);
        // Leaving early must not be reported as a finished game.
        EXPECT_EQ(g.ends(), 0);
    }
}

}  // namespace
}  // namespace rz::games::math
