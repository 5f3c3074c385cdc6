// The truck-loading game: over many seeds each round's target, pair and shelf keep their ranges
// and can be made by reasoning; a load is judged by its sum alone; the guided first round admits
// only the planted pair and then Go; a wrong load answers once with "Try again"; a crate taken off
// the truck goes back to the shelf; the game ends once, also when its cheer cannot be played; and
// a game left at any moment leaves nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/math/loading/LoadingTruck.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

const LoadingTruckVariant& row()
{
    return loadingTruckVariants().front();
}

// Crates of the shelf whose numbers add up to the target, two or three of them.
bool madeByTwoOrThree(const std::array<int, shelfBoxes>& n, int target)
{
    for (size_t a = 0; a < n.size(); ++a) {
        for (size_t b = a + 1; b < n.size(); ++b) {
            if (n[a] + n[b] == target) return true;
            for (size_t c = b + 1; c < n.size(); ++c) {
                if (n[a] + n[b] + n[c] == target) return true;
            }
        }
    }
    return false;
}

TEST(LoadingTruck, EveryRoundKeepsItsRangesAndCanBeMade)
{
    std::set<int> targets, firstPlaces, secondPlaces;
    for (int seed = 1; seed <= seeds; ++seed) {
        Random r{uint64_t(seed)};
        int previous = 0;
        for (int round = 0; round < loadingRounds; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
            int target = drawTarget(r, row(), previous);
            EXPECT_TRUE(within(target, 10, 20));
            EXPECT_NE(target, previous);
            PlantedPair pair = drawPair(r, target);
            EXPECT_EQ(pair.first + pair.second, target);
            EXPECT_TRUE(within(pair.first, 1, 19) && within(pair.second, 1, 19));
            Shelf s = dealShelf(r, row(), pair);
            EXPECT_NE(s.firstAt, s.secondAt);
            EXPECT_TRUE(within(s.firstAt, 0, 4) && within(s.secondAt, 0, 4));
            EXPECT_EQ(s.numbers[size_t(s.firstAt)], pair.first);
            EXPECT_EQ(s.numbers[size_t(s.secondAt)], pair.second);
            for (size_t k = 0; k < s.numbers.size(); ++k) {
                bool planted = int(k) == s.firstAt || int(k) == s.secondAt;
                if (!planted) {
                    EXPECT_TRUE(within(s.numbers[k], 1, 9)) << s.numbers[k];
                }
                // One crate alone never makes the target.
                EXPECT_LT(s.numbers[k], target);
            }
            EXPECT_TRUE(madeByTwoOrThree(s.numbers, target));
            targets.insert(target);
            firstPlaces.insert(s.firstAt);
            secondPlaces.insert(s.secondAt);
            previous = target;
        }
    }
    EXPECT_EQ(targets.size(), 11U);
    EXPECT_EQ(firstPlaces.size(), 5U);
    EXPECT_EQ(secondPlaces.size(), 5U);
}

TEST(LoadingTruck, ALoadIsJudgedByItsSum)
{
    struct Case
    {
        std::vector<int> load;
        bool right;
    } cases[] = {
        {{}, false},     {{9}, false},      {{7, 8}, true},     {{8, 7}, true},
        {{9, 5}, false}, {{3, 4, 8}, true}, {{3, 4, 9}, false}, {{9, 9}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(loadIsRight(c.load, 15), c.right) << c.load.size();
}

TEST(LoadingTruck, TheHomeButtonStandsInTheCorner)
{
    const HomePlace places[] = {HomePlace::Corner};
    checkHomePlaces(loadingTruckVariants(), places);
}

// --- Games played ---

// Every sound the game plays, there, so that each lasts 900 ms.
struct LoadingSounds : SoundFolders
{
    static std::vector<std::string> shared()
    {
        std::vector<std::string> out;
        for (std::string_view e :
             {sounds::pick, sounds::tryAgain, sounds::star, sounds::burst, sounds::cheer,
              std::string_view("CommonSounds/vehicle/TruckHorn1.mp3")})
            out.emplace_back(e);
        for (const std::string& p : yoWords)
            out.push_back(std::string(sounds::sharedVoices) + p + ".mp3");
        return out;
    }
    LoadingSounds() : SoundFolders(shared(), {"Bg7.mp3", "Load the boxes on the truck_Tovian.mp3"})
    {}
    GameRun::Options options(bool silent = false) const
    {
        return {.silent = silent, .appDir = app(), .storageDir = storage()};
    }
};

Clip truckOf(GameRun& g)
{
    return g.root().child("truck");
}

int numberOn(const Clip& crate)
{
    return crate.child("count").currentFrame();
}

int targetOf(GameRun& g)
{
    std::string text = g.root().at("pallet.txt").text();
    return std::stoi(text.substr(text.find("make") + 4));
}

std::vector<Clip> shelf(GameRun& g)
{
    std::vector<Clip> out;
    for (const Clip& c : g.root().children()) {
        if (c.name().find("option") != std::string::npos && c.visible()) out.push_back(c);
    }
    return out;
}

std::vector<int> loadOf(GameRun& g)
{
    std::vector<int> out;
    for (int k = 1; k <= truckSlots; ++k) {
        Clip s = truckOf(g).child("box" + std::to_string(k));
        if (s.visible()) out.push_back(numberOn(s));
    }
    return out;
}

size_t heard(GameRun& g, std::string_view part)
{
    const auto& log = g.engine().soundLog();
    return size_t(std::count_if(log.begin(), log.end(), [&](const Engine::SoundRecord& r) {
        return r.file.find(part) != std::string::npos;
    }));
}

// Waits for the truck to stand and the shelf to fill.
void arrival(GameRun& g)
{
    ASSERT_TRUE(g.runUntil(
        [&] {
            std::vector<Clip> s = shelf(g);
            return s.size() == shelfBoxes && s.front().x() > 0 &&
                   !g.engine().isTweening(truckOf(g));
        },
        20000));
}

void dragTo(GameRun& g, const Clip& piece, const Clip& zone)
{
    Clip stage = g.engine().stage();
    g.engine().pointerDown(piece.bounds(stage).centre());
    g.run(50);
    Point to = zone.bounds(stage).centre();
    g.engine().pointerMove(to);
    g.run(50);
    g.engine().pointerUp(to);
    g.run(50);
}

void load(GameRun& g, const Clip& crate)
{
    dragTo(g, crate, truckOf(g).child("Hitplace"));
}

// Loads one of the crates showing `number` that takes a press; false when none does.
bool loadOneShowing(GameRun& g, int number)
{
    for (const Clip& c : shelf(g)) {
        if (numberOn(c) != number) continue;
        load(g, c);
        if (!c.visible()) return true;
    }
    return false;
}

// Two crates on the shelf that make the target.
std::optional<std::pair<Clip, Clip>> pairOnShelf(GameRun& g)
{
    std::vector<Clip> s = shelf(g);
    for (size_t a = 0; a < s.size(); ++a) {
        for (size_t b = a + 1; b < s.size(); ++b) {
            if (numberOn(s[a]) + numberOn(s[b]) == targetOf(g)) return std::pair{s[a], s[b]};
        }
    }
    return std::nullopt;
}

Clip goOf(GameRun& g)
{
    return g.root().child("GoButton");
}

// The first round: the hand starts at the crate to load; no other crate and not Go take a press
// until the pair is on the truck.
void playGuidedRound(GameRun& g)
{
    arrival(g);
    Clip hand = g.root().child("TapHand");
    ASSERT_TRUE(hand.visible());
    std::vector<Clip> s = shelf(g);
    auto nearest = std::min_element(s.begin(), s.end(), [&](const Clip& a, const Clip& b) {
        return std::abs(a.x() - hand.x()) < std::abs(b.x() - hand.x());
    });
    Clip first = *nearest;
    int target = targetOf(g);
    for (const Clip& c : s) {
        if (c == first) continue;
        Point home = c.position();
        load(g, c);
        EXPECT_TRUE(c.visible());
        EXPECT_EQ(c.position(), home);
    }
    EXPECT_TRUE(loadOf(g).empty());
    load(g, first);
    ASSERT_FALSE(first.visible());
    EXPECT_EQ(loadOf(g), std::vector<int>{numberOn(first)});
    g.tap(goOf(g));
    g.run(500);
    EXPECT_EQ(heard(g, "Try again"), 0U) << "Go stays inert in the first round";
    g.run(400);  // the hand's pause after a load
    ASSERT_TRUE(loadOneShowing(g, target - numberOn(first)));
    g.run(800);
    g.tap(goOf(g));
    EXPECT_EQ(truckOf(g).child("monster").currentFrame(), truckRight);
}

void playFreeRound(GameRun& g)
{
    arrival(g);
    auto pair = pairOnShelf(g);
    ASSERT_TRUE(pair);
    load(g, pair->first);
    load(g, pair->second);
    ASSERT_EQ(loadOf(g).size(), 2U);
    g.tap(goOf(g));
    EXPECT_EQ(truckOf(g).child("monster").currentFrame(), truckRight);
}

void playWholeGame(GameRun& g)
{
    playGuidedRound(g);
    for (int round = 1; round < loadingRounds; ++round) {
        EXPECT_EQ(g.ends(), 0);
        playFreeRound(g);
    }
    ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 30000));
    EXPECT_FALSE(g.home().visible());
    g.run(5000);
    EXPECT_EQ(g.ends(), 1);
    EXPECT_TRUE(g.quiet());
}

TEST(LoadingTruck, ThreeTrucksThenTheEnd)
{
    LoadingSounds sounds;
    GameRun g(row().name, sounds.options());
    playWholeGame(g);
    EXPECT_EQ(heard(g, "TruckHorn1"), 3U);
    EXPECT_EQ(heard(g, "Cheerkids1"), 1U);
}

// A cheer that cannot be played has ended: the child is not kept on the last screen, without its
// home button, for ever.
TEST(LoadingTruck, AGameWithoutSoundStillEnds)
{
    LoadingSounds sounds;
    GameRun g(row().name, sounds.options(true));
    playWholeGame(g);
}

TEST(LoadingTruck, AWrongLoadAnswersOnceAndStaysOnTheTruck)
{
    LoadingSounds sounds;
    GameRun g(row().name, sounds.options());
    playGuidedRound(g);
    arrival(g);
    Clip body = truckOf(g).child("monster");
    Clip one = shelf(g).front();
    load(g, one);
    ASSERT_EQ(loadOf(g).size(), 1U);
    g.tap(goOf(g));
    EXPECT_EQ(body.currentFrame(), truckWrong);
    EXPECT_EQ(heard(g, "Try again"), 1U);
    g.tap(goOf(g));  // during the press: nothing
    EXPECT_EQ(heard(g, "Try again"), 1U);
    g.run(550);  // the press is over, the voice still plays
    g.tap(goOf(g));
    EXPECT_EQ(heard(g, "Try again"), 1U);
    EXPECT_EQ(body.currentFrame(), truckWrong);
    ASSERT_TRUE(g.runUntil([&] { return body.currentFrame() == truckAtRest; }, 3000));
    EXPECT_EQ(loadOf(g).size(), 1U);
    g.run(1000);
    g.tap(goOf(g));
    EXPECT_EQ(heard(g, "Try again"), 2U);
}

TEST(LoadingTruck, UnloadingPutsACrateBackOnTheShelf)
{
    GameRun g(row().name);
    playGuidedRound(g);
    arrival(g);
    std::vector<Clip> s = shelf(g);
    for (size_t k = 0; k < truckSlots; ++k) load(g, s[k]);
    ASSERT_EQ(loadOf(g).size(), 3U);
    // A full truck takes no more.
    Clip fourth = s[3];
    Point home = fourth.position();
    load(g, fourth);
    EXPECT_TRUE(fourth.visible());
    EXPECT_EQ(fourth.position(), home);
    // Dropped beside the shelf, a crate stays on the truck.
    Clip slot = truckOf(g).child("box2");
    int number = numberOn(slot);
    dragTo(g, slot, g.root().child("pallet"));
    EXPECT_TRUE(slot.visible());
    dragTo(g, slot, g.root().child("Hitplace2"));
    EXPECT_FALSE(slot.visible());
    EXPECT_EQ(loadOf(g).size(), 2U);
    // The crate picked up first gets the number back, at its own place.
    EXPECT_TRUE(s[0].visible());
    EXPECT_EQ(numberOn(s[0]), number);
    EXPECT_EQ(shelf(g).size(), 3U);
    load(g, fourth);
    EXPECT_FALSE(fourth.visible());
}

TEST(LoadingTruck, LeavingAtAnyMomentLeavesNothingRunning)
{
    {
        GameRun g(row().name);
        g.leave();
        EXPECT_TRUE(g.quiet());
    }
    {
        // With a crate held.
        GameRun g(row().name);
        playGuidedRound(g);
        arrival(g);
        Clip stage = g.engine().stage(), crate = shelf(g).front();
        g.engine().pointerDown(crate.bounds(stage).centre());
        g.run(50);
        g.engine().pointerMove({0.5 * g.engine().width(), 0.5 * Engine::H});
        g.run(50);
        Point at = crate.position();
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.engine().pointerMove({10, 10});
        g.engine().pointerUp({10, 10});
        g.run(30000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_EQ(crate.position(), at);
        EXPECT_EQ(g.ends(), 0);
    }
    {
        // During the burst after a right load the truck stays where it stands.
        GameRun g(row().name);
        playGuidedRound(g);
        g.run(200);
        g.leave();
        EXPECT_TRUE(g.quiet());
        Point at = truckOf(g).position();
        g.run(10000);
        EXPECT_EQ(truckOf(g).position(), at);
        EXPECT_EQ(g.ends(), 0);
    }
    {
        // While the truck leaves, no next truck comes.
        GameRun g(row().name);
        playGuidedRound(g);
        ASSERT_TRUE(g.runUntil([&] { return shelf(g).empty() && truckOf(g).x() < 0.3 * Engine::H; },
                               10000));
        g.leave();
        EXPECT_TRUE(g.quiet());
        std::string heading = g.root().at("pallet.txt").text();
        g.run(10000);
        EXPECT_EQ(g.root().at("pallet.txt").text(), heading);
        EXPECT_TRUE(shelf(g).empty());
    }
}

}  // namespace
}  // namespace rz::games::math
