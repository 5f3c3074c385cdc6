// The rainy-day games: each row's draws over many seeds keep their ranges and offer exactly one
// right umbrella; the umbrellas take taps only once grown in; wrong and right taps, the repeating
// instruction, the row of umbrellas; and games left at any moment leave nothing running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/math/rainy/RainyDay.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct RainyRule
{
    std::string_view name;
    std::function<bool(const Equation&)> equation;
};

const RainyRule rules[] = {
    {"RainyDay_add_20NX",
     [](const Equation& e) {
         int c = e.value();
         return e.op == Op::Plus && within(e.a, 6, 18) && within(e.b, 0, 13) &&
                (e.b == 0) == (c == 6) && e.a <= std::max(6, c - 1);
     }},
    {"RainyDay_sub_20NX",
     [](const Equation& e) {
         int c = e.value();
         return e.op == Op::Minus && within(e.a, 7, 20) && within(e.b, 1, 13) &&
                (e.a == 20) == (c == 19);
     }},
};

TEST(RainyDay, EveryRowKeepsItsRangesAndOffersExactlyOneRightUmbrella)
{
    auto rows = rainyDayVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const RainyDayVariant& v = rows[i];
        ASSERT_EQ(v.name, rules[i].name);
        std::set<int> answers, slots;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            int previous = 0;
            for (int round = 0; round < 3; ++round) {
                RainyProblem p = drawRainyProblem(r, v, previous);
                const Equation& e = p.equation;
                std::string text = expressionText(e, Spacing::Tight);
                EXPECT_TRUE(within(p.answer(), rainyLowest, rainyHighest)) << v.name << text;
                EXPECT_NE(p.answer(), previous) << v.name << ": " << text;
                EXPECT_TRUE(rules[i].equation(e)) << v.name << ": " << text;
                std::set<int> shown(p.options.begin(), p.options.end());
                EXPECT_EQ(shown.size(), 4U) << v.name << ": " << text;
                EXPECT_EQ(std::count(p.options.begin(), p.options.end(), p.answer()), 1);
                for (int o : p.options) EXPECT_TRUE(within(o, rainyLowest, rainyHighest)) << o;
                answers.insert(p.answer());
                slots.insert(int(std::find(p.options.begin(), p.options.end(), p.answer()) -
                                 p.options.begin()));
                previous = p.answer();
            }
        }
        EXPECT_EQ(answers.size(), 14U) << v.name << ": every answer from 6 to 19 comes up";
        EXPECT_EQ(slots.size(), 4U) << v.name << ": the answer stands on every umbrella";
    }
}

// Where a draw's range closes up, the problem is fixed.
TEST(RainyDay, TheEdgesOfTheRanges)
{
    struct Case
    {
        Equation (*problem)(Random&, int);
        int answer;
        Equation always;
    } cases[] = {
        {sumWithFirstFrom6, 6, {6, Op::Plus, 0}},
        {sumWithFirstFrom6, 7, {6, Op::Plus, 1}},
        {differenceUpTo19, 19, {20, Op::Minus, 1}},
        {differenceUpTo19, 18, {19, Op::Minus, 1}},
    };
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 50; ++seed) {
            Random r{uint64_t(seed)};
            EXPECT_EQ(c.problem(r, c.answer), c.always) << c.answer;
        }
    }
}

// --- Games played ---

Clip umbrellaOf(GameRun& g, int k)
{
    return g.root().child("umbrella" + std::to_string(k));
}

int problemAnswer(GameRun& g)
{
    Equation e;
    Clip player = g.root().child("player");
    if (player.currentFrame() != 1) return -1;
    return readExpression(player.at("idle.txt").text(), &e) ? e.value() : -1;
}

// The umbrella carrying the answer, while the friend waits for a tap; no more than one may.
Clip rightUmbrella(GameRun& g)
{
    int answer = problemAnswer(g);
    if (answer < 0) return {};
    Clip right;
    for (int k = 1; k <= 4; ++k) {
        Clip u = umbrellaOf(g, k);
        if (u.child("txt").text() != std::to_string(answer)) continue;
        EXPECT_FALSE(right) << "two umbrellas carry " << answer;
        right = u;
    }
    return right;
}

Clip wrongUmbrella(GameRun& g)
{
    Clip right = rightUmbrella(g);
    if (!right) return {};
    for (int k = 1; k <= 4; ++k) {
        if (umbrellaOf(g, k) != right) return umbrellaOf(g, k);
    }
    return {};
}

// The files the game plays, empty but there, so that each sound plays for its length.
struct RainySounds : SoundFolders
{
    RainySounds() : SoundFolders(appFiles(), {"Bg7.mp3", "tap on the correct umbrella_Tovian.mp3"})
    {}
    static std::vector<std::string> appFiles()
    {
        const std::string voices(sounds::sharedVoices);
        std::vector<std::string> files{voices + "Try again_Tovian.mp3"};
        for (int n = rainyLowest; n <= rainyHighest; ++n)
            files.push_back(voices + numberVoiceName(n));
        for (const std::string& p : arithmeticPraise) files.push_back(voices + p + ".mp3");
        for (std::string_view e : {sounds::pick, sounds::star, sounds::burst, sounds::cheer})
            files.emplace_back(e);
        return files;
    }
    GameRun::Options options(std::function<double(const std::filesystem::path&)> length = {})
    {
        return {.appDir = app(), .storageDir = storage(), .soundLength = std::move(length)};
    }
};

size_t timesHeard(GameRun& g, std::string_view part)
{
    const auto& log = g.engine().soundLog();
    return size_t(std::count_if(log.begin(), log.end(), [&](const SoundRecord& s) {
        return s.file.find(part) != std::string::npos;
    }));
}

TEST(RainyDay, ThreeRightAnswersEndTheGameWithOrWithoutSound)
{
    checkThreeRightAnswersEnd(namesOf(rainyDayVariants()), rightUmbrella);
}

TEST(RainyDay, TheSmallCelebrationHasItsRowsSize)
{
    const double heights[] = {0.09, 0.07};
    checkSmallCelebration(namesOf(rainyDayVariants()), rightUmbrella, heights);
}

TEST(RainyDay, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::ByScreenShape};
    checkHomePlaces(rainyDayVariants(), places);
}

// Two rounds end in the small celebration with its chime, the third in the final one: the home
// button takes taps until the final celebration and goes as it starts, with the burst and the
// cheer, and every sound has stopped by the end.
TEST(RainyDay, TwoSmallCelebrationsThenTheFinalOne)
{
    RainySounds files;
    GameRun g("RainyDay_add_20NX", files.options());
    Clip confity = g.root().child("confity");
    bool homeDuringFinale = false, homeAwayBefore = false;
    ASSERT_TRUE(tapRightUntil(g, rightUmbrella, [&] {
        Clip home = g.home();
        if (confity.visible() && home.visible()) homeDuringFinale = true;
        if (!confity.visible() && g.ends() == 0 && !(home.visible() && home.mouseEnabled()))
            homeAwayBefore = true;
        return g.ends() > 0;
    }));
    EXPECT_FALSE(homeDuringFinale);
    EXPECT_FALSE(homeAwayBefore);
    EXPECT_EQ(timesHeard(g, "SfxWindChime4.mp3"), 2U);
    EXPECT_EQ(timesHeard(g, "BalloonBurst2.mp3"), 1U);
    EXPECT_EQ(timesHeard(g, "Cheerkids1.mp3"), 1U);
    size_t praised = 0;
    for (const std::string& p : arithmeticPraise) praised += timesHeard(g, p + ".mp3");
    EXPECT_EQ(praised, 3U);
    EXPECT_TRUE(g.engine().playingSounds().empty());
}

// A tap while the umbrellas grow in is lost; once all four stand, the same tap is taken.
TEST(RainyDay, UmbrellasTakeTapsOnlyOnceGrownIn)
{
    GameRun g("RainyDay_add_20NX");
    Clip player = g.root().child("player");
    g.run(100);
    g.tap(rightUmbrella(g));
    EXPECT_EQ(player.currentFrame(), 1);
    g.run(600);
    g.tap(rightUmbrella(g));
    EXPECT_EQ(player.currentFrame(), 3);
}

// A wrong umbrella: the friend droops, "Try again" is heard, the problem and the numbers stay.
// A second wrong tap while the voice still plays droops again without a second voice; the right
// umbrella then keeps its new look in the rounds after.
TEST(RainyDay, WrongAndRightTaps)
{
    RainySounds files;
    GameRun g("RainyDay_sub_20NX", files.options([](const std::filesystem::path& f) {
        return f.string().find("Try again") != std::string::npos ? 4000.0 : 900.0;
    }));
    Clip player = g.root().child("player");
    g.run(700);
    std::string problem = player.at("idle.txt").text();
    std::vector<std::string> numbers;
    for (int k = 1; k <= 4; ++k) numbers.push_back(umbrellaOf(g, k).child("txt").text());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        g.tap(wrongUmbrella(g));
        EXPECT_EQ(player.currentFrame(), 2);
        EXPECT_EQ(player.at("wrong.txt").text(), problem);
        EXPECT_EQ(timesHeard(g, "Try again"), 1U);
        ASSERT_TRUE(g.runUntil([&] { return player.currentFrame() == 1; }, 5000));
    }
    EXPECT_EQ(player.at("idle.txt").text(), problem);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(umbrellaOf(g, k).child("txt").text(), numbers[k - 1]);
    int answer = problemAnswer(g);
    Clip right = rightUmbrella(g);
    g.tap(right);
    EXPECT_EQ(player.currentFrame(), 3);
    EXPECT_EQ(right.currentFrame(), 2);
    EXPECT_EQ(timesHeard(g, "zz_Games/" + std::to_string(answer) + "_Tovian"), 1U);
    ASSERT_TRUE(g.runUntil([&] { return problemAnswer(g) >= 0; }));
    EXPECT_EQ(right.currentFrame(), 2);
    EXPECT_NE(right.child("txt").text(), "");
}

// The instruction at the start and 7 s after each end; a tap stops it and cancels the repeat,
// and after a round change it comes 7 s after the new round is set up.
TEST(RainyDay, TheInstructionRepeats)
{
    const std::string_view instruction = "tap on the correct umbrella";
    RainySounds files;
    GameRun g("RainyDay_add_20NX", files.options());
    g.run(100);
    EXPECT_EQ(timesHeard(g, instruction), 1U);
    g.run(900 + 6800);
    EXPECT_EQ(timesHeard(g, instruction), 1U);
    g.run(400);
    EXPECT_EQ(timesHeard(g, instruction), 2U);
    g.tap(rightUmbrella(g));
    for (const std::string& playing : g.engine().playingSounds())
        EXPECT_EQ(playing.find(instruction), std::string::npos) << playing;
    ASSERT_TRUE(g.runUntil([&] { return problemAnswer(g) >= 0; }));
    g.run(6800);
    EXPECT_EQ(timesHeard(g, instruction), 2U);
    g.run(400);
    EXPECT_EQ(timesHeard(g, instruction), 3U);
}

// A "Try again" still playing as the final celebration begins sets no repeat of the instruction
// when it ends: from then on the game waits only for its celebration to end.
TEST(RainyDay, ATryAgainEndingInTheFinalCelebrationAsksForNothingMore)
{
    RainySounds files;
    GameRun g("RainyDay_sub_20NX", files.options([](const std::filesystem::path& f) {
        return f.string().find("Try again") != std::string::npos ? 4500.0 : 900.0;
    }));
    Clip player = g.root().child("player"), small = g.root().child("victoryAnimation"),
         confity = g.root().child("confity");
    int won = 0;
    bool celebrating = false;
    ASSERT_TRUE(tapRightUntil(g, rightUmbrella, [&] {
        bool now = small.visible() && small.x() > 0;
        if (celebrating && !now) ++won;
        celebrating = now;
        return won == 2;
    }));
    g.run(700);
    g.tap(wrongUmbrella(g));
    ASSERT_TRUE(g.runUntil([&] { return player.currentFrame() == 1; }));
    g.tap(rightUmbrella(g));
    ASSERT_TRUE(g.runUntil([&] { return confity.visible(); }));
    auto tryingAgain = [&] {
        auto playing = g.engine().playingSounds();
        return std::any_of(playing.begin(), playing.end(), [](const std::string& s) {
            return s.find("Try again") != std::string::npos;
        });
    };
    ASSERT_TRUE(tryingAgain());
    const size_t timers = g.engine().live().timers;
    ASSERT_TRUE(g.runUntil([&] { return !tryingAgain(); }));
    ASSERT_TRUE(confity.visible()) << "the voice must end while the celebration plays";
    EXPECT_LE(g.engine().live().timers, timers);
    ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }));
    EXPECT_EQ(timesHeard(g, "tap on the correct umbrella"), 1U);
}

// The umbrellas stand in their row inside 4:3 on every screen, each 0.3 H high and at most
// 0.21 W wide at 4:3, 1.15 widths apart; the star plays at the size the movie gives it.
TEST(RainyDay, TheRowOfUmbrellas)
{
    for (double width : {1024.0, 1366.0, 1792.0}) {
        SCOPED_TRACE(width);
        GameRun g("RainyDay_add_20NX", {.width = width});
        g.run(700);
        double w = umbrellaOf(g, 1).width();
        EXPECT_LE(w, 0.21 * 1024);
        for (int k = 1; k <= 4; ++k) {
            Clip u = umbrellaOf(g, k);
            EXPECT_NEAR(u.height(), 0.3 * Engine::H, 0.5);
            EXPECT_NEAR(u.x(), (width - 4.2 * w) / 2 + (0.5 + 1.15 * (k - 1)) * w, 0.5);
            Rect b = u.bounds(Clip());
            EXPECT_GE(b.x, (width - 1024) / 2);
            EXPECT_LE(b.right(), (width + 1024) / 2);
            EXPECT_LE(b.bottom(), Engine::H);
        }
        g.tap(rightUmbrella(g));
        Clip star = g.root().child("starAnim");
        EXPECT_TRUE(star.visible());
        EXPECT_EQ(star.scaleX(), 1);
    }
}

TEST(RainyDay, LeavingSilencesTheGameForGood)
{
    checkLeavingSilences(namesOf(rainyDayVariants()), rightUmbrella);
    checkLeavingBeforeSetHome(rainyDayVariants());
}

// Left before the music has loaded (it starts on the turn after the game's start), while the
// umbrellas grow in, while the friend droops with "Try again" playing, while it cheers with the
// star playing, in the small celebration or the final one: nothing runs on and nothing more is
// heard, the music included.
TEST(RainyDay, LeavingAtAnyMomentLeavesNothingRunning)
{
    struct Moment
    {
        const char* name;
        bool tapWrong;  // the child taps wrong umbrellas, else right ones
        std::function<bool(GameRun&)> reached;
    } moments[] = {
        {"before the music has loaded", false, [](GameRun&) { return true; }},
        {"growing in", false, [](GameRun& g) { return g.engine().now() > 200; }},
        {"drooping", true, [](GameRun& g) { return g.root().child("player").currentFrame() == 2; }},
        {"cheering", false, [](GameRun& g) { return g.root().child("starAnim").visible(); }},
        {"celebrating", false,
         [](GameRun& g) { return g.root().child("victoryAnimation").visible(); }},
        {"at the end", false, [](GameRun& g) { return g.root().child("confity").visible(); }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        RainySounds files;
        GameRun g("RainyDay_sub_20NX", files.options());
        int frames = 0;
        ASSERT_TRUE(g.runUntil([&] {
            if (m.reached(g)) return true;
            if (++frames % 6 == 0 && g.engine().now() > 700) {
                if (Clip c = m.tapWrong ? wrongUmbrella(g) : rightUmbrella(g)) g.tap(c);
            }
            return false;
        }));
        g.leave();
        EXPECT_TRUE(g.quiet());
        size_t asked = g.soundsAsked();
        g.run(10000);
        EXPECT_EQ(g.soundsAsked(), asked);
        EXPECT_TRUE(g.engine().playingSounds().empty());
        EXPECT_EQ(g.ends(), 0);
        if (std::string_view(m.name) == "before the music has loaded") {
            EXPECT_EQ(timesHeard(g, "Bg7.mp3"), 0U);
        }
    }
}

}  // namespace
}  // namespace rz::games::math
