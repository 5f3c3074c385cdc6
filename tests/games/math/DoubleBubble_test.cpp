// The double-bubble games: each row's draws over many seeds and rounds keep their ranges and
// rules, and the tray offers the missing number exactly where the rules allow it (twice when two
// bubbles may fill the blank); a game without sound still ends, and one with sound keeps its
// tray, its "Try again" and its final to the sounds' ends; wrong drops and leaving mid-drag.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "games/math/bubble/DoubleBubble.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

// What a row's rounds must keep. `operands` sees the two operands and the result; `righties` is
// how many tray bubbles may fill the blank.
struct BubbleRule
{
    std::string_view name;
    std::pair<int, int> options;
    std::function<bool(int a, int b, int result)> operands;
    bool
        operandsAreOptions;  // within 20 the operands are options; with two digits they replace two
    std::function<int(const BubbleProblem&)> righties;
};

int count(const BubbleProblem& p, int n)
{
    return int(std::count(p.options.begin(), p.options.end(), n));
}

const BubbleRule rules[] = {
    {"DoubleBubble_add_20NX",
     {5, 10},
     [](int a, int b, int s) { return within(a, 5, 10) && within(b, 5, 10) && s == a + b; },
     true,
     [](const BubbleProblem&) { return 1; }},
    {"DoubleBubble_sub_20NX",
     {10, 20},
     [](int a, int b, int d) { return a > b && d == a - b && within(d, 1, 10); },
     true,
     [](const BubbleProblem&) { return 1; }},
    {"DoubleBubble_add_2d_by2dNX",
     {22, 89},
     [](int a, int b, int s) {
         return within(a, 22, 88) && a % 10 != 9 && within(b, 11, 77) && b % 10 != 0 &&
                !carries({a, Op::Plus, b}) && s == a + b && within(s, 33, 99) && s % 10 != 0;
     },
     false,
     [](const BubbleProblem& p) { return p.question1 == p.question2 ? 2 : 1; }},
    {"DoubleBubble_sub_2d_by2dNX",
     {20, 89},
     [](int a, int b, int d) {
         return within(a, 22, 89) && a != 30 && within(b, 21, a - 1) && a % 10 >= b % 10 &&
                d == a - b && within(d, 1, 68);
     },
     false,
     // The operand's own bubble, and any distractor that repeats it.
     [](const BubbleProblem& p) {
         int n = 1;
         for (int k = 1; k <= 4; ++k)
             n += k != p.slot1 && k != p.slot2 && p.option(k) == p.missing();
         return n;
     }},
};

TEST(DoubleBubble, EveryRowKeepsItsRulesAndOffersTheMissingNumberWhereItMay)
{
    auto rows = doubleBubbleVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const DoubleBubbleVariant& v = rows[i];
        const BubbleRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> blanks, rightSlots;
        int twoRight = 0, sameSlot = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            BubbleMemory memory;
            BubbleProblem previous;
            for (int round = 0; round < 3; ++round) {
                BubbleProblem p = drawBubbleProblem(r, v, memory);
                SCOPED_TRACE(std::string(v.name) + " seed " + std::to_string(seed) + " round " +
                             std::to_string(round) + ": " + std::to_string(p.question1) +
                             std::string(sign(v.op)) + std::to_string(p.question2) + "=" +
                             std::to_string(p.randomAnswer));
                EXPECT_TRUE(rule.operands(p.question1, p.question2, p.randomAnswer));
                ASSERT_TRUE(within(p.blank, 1, 2));
                ASSERT_TRUE(within(p.slot1, 1, 4) && within(p.slot2, 1, 4));
                EXPECT_EQ(p.option(p.slot1), p.question1);
                EXPECT_EQ(p.option(p.slot2), p.question2);
                EXPECT_EQ(p.correct, p.blank == 1 ? p.slot1 : p.slot2);
                EXPECT_EQ(p.option(p.correct), p.missing());
                EXPECT_EQ(count(p, p.missing()), rule.righties(p));
                EXPECT_EQ(memory.previousAnswer, p.randomAnswer);
                if (round > 0) {
                    EXPECT_NE(p.randomAnswer, previous.randomAnswer);
                }
                if (rule.operandsAreOptions) {
                    // Four different options in range; neither operand where the last right
                    // option stood, nor in slot 1 in the first round.
                    EXPECT_EQ(std::set<int>(p.options.begin(), p.options.end()).size(), 4U);
                    for (int o : p.options)
                        EXPECT_TRUE(within(o, rule.options.first, rule.options.second)) << o;
                    int before = round == 0 ? 1 : previous.correct;
                    EXPECT_NE(p.slot1, before);
                    EXPECT_NE(p.slot2, before);
                    sameSlot += p.slot1 == p.slot2;
                } else {
                    EXPECT_NE(p.slot1, p.slot2);
                    std::set<int> distractors;
                    for (int k = 1; k <= 4; ++k) {
                        if (k == p.slot1 || k == p.slot2) continue;
                        int o = p.option(k);
                        EXPECT_TRUE(within(o, rule.options.first, rule.options.second)) << o;
                        distractors.insert(o);
                        // Sums keep their distractors off both addends.
                        if (v.op == Op::Plus) {
                            EXPECT_NE(o, p.question1);
                            EXPECT_NE(o, p.question2);
                        }
                    }
                    EXPECT_EQ(distractors.size(), 2U);
                    twoRight += rule.righties(p) > 1;
                }
                blanks.insert(p.blank);
                rightSlots.insert(p.correct);
                previous = p;
            }
        }
        EXPECT_EQ(blanks.size(), 2U) << v.name;
        EXPECT_EQ(rightSlots.size(), 4U) << v.name;
        // The cases where the rules let one bubble stand for both operands, or two fill the blank.
        if (v.name == "DoubleBubble_add_20NX") {
            EXPECT_GT(sameSlot, 0);
        }
        if (!rule.operandsAreOptions) {
            EXPECT_GT(twoRight, 0) << v.name;
        }
    }
}

TEST(DoubleBubble, EdgesOfTheTwoDigitDraws)
{
    // 88 leaves only 11; first addends from 80 on get 11 to 19; a minuend of 22 leaves only 21.
    const DoubleBubbleVariant& add2d = doubleBubbleVariants()[2];
    const DoubleBubbleVariant& sub2d = doubleBubbleVariants()[3];
    bool sawEightyEight = false, sawTwentyTwo = false;
    std::set<int> sums, differences;
    for (int seed = 1; seed <= 20000; ++seed) {
        Random r{uint64_t(seed)};
        BubbleMemory m;
        BubbleProblem p = drawBubbleProblem(r, add2d, m);
        if (p.question1 >= 80) {
            EXPECT_TRUE(within(p.question2, 11, 19)) << p.question1;
        }
        if (p.question1 == 88) {
            sawEightyEight = true;
            EXPECT_EQ(p.question2, 11);
        }
        sums.insert(p.randomAnswer);
        BubbleMemory n;
        BubbleProblem q = drawBubbleProblem(r, sub2d, n);
        if (q.question1 == 22) {
            sawTwentyTwo = true;
            EXPECT_EQ(q.question2, 21);
        }
        differences.insert(q.randomAnswer);
    }
    EXPECT_TRUE(sawEightyEight);
    EXPECT_TRUE(sawTwentyTwo);
    EXPECT_EQ(*sums.begin(), 33);
    EXPECT_EQ(*sums.rbegin(), 99);
    EXPECT_EQ(*differences.begin(), 1);
    EXPECT_EQ(*differences.rbegin(), 68);
}

TEST(DoubleBubble, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::ByScreenShape, HomePlace::Corner,
                                HomePlace::ByScreenShape};
    checkHomePlaces(doubleBubbleVariants(), places);
}

// The art the game relies on: the equation and the tray whole within the 4:3 middle, clear of
// the friend; two digits fitting every bubble; the merge, the hand and the burst long enough;
// the burst growing from a seed of its set-up size.
TEST(DoubleBubble, TheArtMeetsThePlay)
{
    for (const DoubleBubbleVariant& v : doubleBubbleVariants()) {
        for (double width : {1024.0, 1792.0}) {
            SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(int(width)));
            const double W = width, H = Engine::H, middle = H * 4 / 3;
            GameRun g(v.name, {.width = width});
            g.run(2500);  // the equation has come in
            Clip stage = g.engine().stage(), root = g.root();
            Clip question = root.child("Question"), box = root.child("Box");
            for (const Clip& c : {question, box}) {
                Rect r = c.bounds(stage);
                EXPECT_GE(r.x, (W - middle) / 2) << c.name();
                EXPECT_LE(r.right(), (W + middle) / 2) << c.name();
                EXPECT_LE(r.bottom(), H) << c.name();
            }
            EXPECT_FALSE(box.bounds(stage).intersects(root.child("buddy").bounds(stage)));
            EXPECT_LT(question.bounds(stage).bottom(), box.bounds(stage).y);
            std::vector<Clip> numbers{question.at("Answer.txt"),
                                      question.at("AnimateAnswer.Q1.txt")};
            for (auto& o : box.childrenNamedLike("option")) numbers.push_back(o.child("txt"));
            Clip one = question.child("QOne");
            one.gotoAndStop(2);
            numbers.push_back(one.child("txt"));
            for (auto& n : numbers) {
                n.setText("88");
                EXPECT_LE(n.textWidth(), n.width()) << n.path();
            }
            Clip merge = question.child("AnimateAnswer"), hand = root.child("TapHand");
            Clip burst = root.child("victoryAnimation");
            EXPECT_GE(merge.totalFrames(), 40);
            EXPECT_GE(hand.totalFrames(), 11);
            EXPECT_GE(burst.totalFrames(), 27);
            EXPECT_FALSE(hand.mouseEnabled());
            burst.gotoAndStop(1);
            double seed = burst.height();
            EXPECT_NEAR(seed, v.victoryHeight * H, 0.005 * H);
            burst.gotoAndStop(20);
            EXPECT_GT(burst.height(), 3 * seed);
        }
    }
}

// --- A game played through its display ---

struct Board
{
    Clip empty, filled;
    int missing = 0;
};

// The empty bubble and the number it stands for, read as a child reads the equation.
Board readBoard(GameRun& g)
{
    Clip q = g.root().child("Question");
    Clip one = q.child("QOne"), two = q.child("QSecond");
    bool firstEmpty = one.currentLabel() == "empty";
    Board b{firstEmpty ? one : two, firstEmpty ? two : one};
    int known = std::stoi(b.filled.child("txt").text());
    int result = std::stoi(q.at("Answer.txt").text());
    bool plus = q.child("plus").currentLabel() == "plus";
    b.missing = plus ? result - known : firstEmpty ? result + known : known - result;
    return b;
}

std::vector<Clip> trayBubbles(GameRun& g)
{
    return g.root().child("Box").childrenNamedLike("option");
}

// The tray takes bubbles and the equation stands still.
bool armed(GameRun& g)
{
    auto tray = trayBubbles(g);
    return g.root().child("Box").visible() && !tray.empty() && tray[0].prop("armed") == "1" &&
           !g.engine().isTweening(g.root().child("Question"));
}

Point middle(GameRun& g, const Clip& c)
{
    return c.bounds(g.engine().stage()).centre();
}

void dragOnto(GameRun& g, const Clip& piece, Point to)
{
    Point from = middle(g, piece);
    g.engine().pointerDown(from);
    g.run(50);
    g.engine().pointerMove(to);
    g.run(50);
    g.engine().pointerUp(to);
    g.run(50);
}

Clip carrying(GameRun& g, int n, bool right = true)
{
    for (auto& o : trayBubbles(g)) {
        if ((std::stoi(o.child("txt").text()) == n) == right) return o;
    }
    return {};
}

size_t heard(GameRun& g, std::string_view part)
{
    const auto& log = g.engine().soundLog();
    return size_t(std::count_if(log.begin(), log.end(), [&](const Engine::SoundRecord& r) {
        return r.file.find(part) != std::string::npos;
    }));
}

// Three right answers end every row even when no sound can be played: the first instruction,
// the voices and the cheer count as ended, so the child is never left on a screen without its
// home button.
TEST(DoubleBubble, ThreeRightAnswersEndTheGameEvenWithoutSound)
{
    for (const auto& v : doubleBubbleVariants()) {
        SCOPED_TRACE(v.name);
        GameRun g(v.name, {.silent = true});
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 20000));
            Board b = readBoard(g);
            dragOnto(g, carrying(g, b.missing), middle(g, b.empty));
            EXPECT_FALSE(g.root().child("Box").visible());
        }
        ASSERT_TRUE(g.runUntil([&] { return !g.home().visible(); }, 20000));
        EXPECT_EQ(g.ends(), 0);
        ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 20000));
        EXPECT_EQ(g.ends(), 1);
        EXPECT_EQ(heard(g, "Cheerkids1"), 1U);
        EXPECT_FALSE(g.root().child("confity").visible());
    }
}

// Any tray bubble that shows the blank's number fills it, not only the operand's own.
TEST(DoubleBubble, ABubbleThatRepeatsTheMissingNumberFillsTheBlank)
{
    GameRun g("DoubleBubble_sub_2d_by2dNX");
    ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 20000));
    Board b = readBoard(g);
    Clip other = carrying(g, b.missing, false);
    ASSERT_TRUE(other);
    other.child("txt").setText(std::to_string(b.missing));
    dragOnto(g, other, middle(g, b.empty));
    EXPECT_FALSE(g.root().child("Box").visible());
    EXPECT_EQ(b.empty.currentLabel(), "filled");
}

// A wrong number on the blank says "Try again" and goes back; the right number on the filled
// bubble goes back silently; each comes back to its slot at its size, and the round goes on.
TEST(DoubleBubble, MissedDropsGoBackToTheirSlots)
{
    GameRun g("DoubleBubble_add_20NX");
    ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 20000));
    Board b = readBoard(g);
    Clip wrong = carrying(g, b.missing, false), right = carrying(g, b.missing);
    Point home = wrong.position(), rightHome = right.position();
    double scale = wrong.scaleX();
    for (int k = 1; k <= 2; ++k) {
        dragOnto(g, wrong, middle(g, b.empty));
        EXPECT_EQ(heard(g, "Try again"), size_t(k));
        EXPECT_EQ(wrong.position(), home);
        EXPECT_DOUBLE_EQ(wrong.scaleX(), scale);
    }
    dragOnto(g, right, middle(g, b.filled));
    dragOnto(g, right, {0.95 * g.engine().width(), 0.6 * Engine::H});  // off both
    EXPECT_EQ(right.position(), rightHome);
    EXPECT_DOUBLE_EQ(right.scaleX(), scale);
    EXPECT_EQ(heard(g, "Try again"), 2U);
    EXPECT_TRUE(g.root().child("Box").visible());
    EXPECT_EQ(b.empty.currentLabel(), "empty");
}

// A bubble let go over both operand bubbles at once is judged at the empty one.
TEST(DoubleBubble, ADropOverBothBubblesCountsAtTheEmptyOne)
{
    GameRun g("DoubleBubble_add_2d_by2dNX");
    ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 20000));
    Board b = readBoard(g);
    Point e = middle(g, b.empty), f = middle(g, b.filled), between{(e.x + f.x) / 2, e.y};
    Clip right = carrying(g, b.missing);
    Point from = middle(g, right);
    g.engine().pointerDown(from);
    g.run(50);
    g.engine().pointerMove(between);
    g.run(50);
    Clip stage = g.engine().stage();
    ASSERT_TRUE(right.bounds(stage).intersects(b.empty.bounds(stage)));
    ASSERT_TRUE(right.bounds(stage).intersects(b.filled.bounds(stage)));
    g.engine().pointerUp(between);
    g.run(50);
    EXPECT_FALSE(g.root().child("Box").visible());
    EXPECT_EQ(b.empty.currentLabel(), "filled");
}

// The instruction comes at the start and again after every 10 s without a press or a release.
TEST(DoubleBubble, TheInstructionRepeatsTenSecondsAfterTheLastTouch)
{
    GameRun g("DoubleBubble_sub_20NX");
    auto told = [&] { return heard(g, "Complete the equation"); };
    EXPECT_EQ(told(), 1U);
    g.run(9900);
    EXPECT_EQ(told(), 1U);
    g.run(200);
    EXPECT_EQ(told(), 2U);
    g.run(4000);
    Clip piece = trayBubbles(g)[0];
    Point at = middle(g, piece);
    g.engine().pointerDown(at);
    g.run(3000);  // held: the press started the wait over
    EXPECT_EQ(told(), 2U);
    g.engine().pointerUp(at);  // and so does the release
    g.run(9900);
    EXPECT_EQ(told(), 2U);
    g.run(200);
    EXPECT_EQ(told(), 3U);
}

// --- With sounds that take their time ---

// Every sound the games ask for, found, each lasting 900 ms, and the cheer `cheerMs`.
struct Sounded
{
    explicit Sounded(std::string_view cls, double cheerMs = 900)
        : folders(appSounds(), {"Bg5.mp3", "Complete the equation_Tovian.mp3", "stareffect.mp3"}),
          run(cls, {.appDir = folders.app(),
                    .storageDir = folders.storage(),
                    .soundLength = [cheerMs](const std::filesystem::path& f) {
                        return f.filename() == "Cheerkids1.mp3" ? cheerMs : 900.0;
                    }})
    {}
    static std::vector<std::string> appSounds()
    {
        std::vector<std::string> files{std::string(sounds::pick), std::string(sounds::tryAgain),
                                       std::string(sounds::burst), std::string(sounds::cheer),
                                       "CommonSounds/other sounds/BubblesBoiling3.mp3"};
        std::string voices(sounds::sharedVoices);
        for (int n = 1; n <= 99; ++n) files.push_back(voices + numberVoiceName(n));
        for (const std::string& p : yoWords) files.push_back(voices + p + ".mp3");
        return files;
    }
    SoundFolders folders;
    GameRun run;
};

bool held(GameRun& g, const Clip& piece)
{
    Point at = middle(g, piece);
    g.engine().pointerDown(at);
    g.run(50);
    g.engine().pointerMove({at.x + 30, at.y - 30});
    g.run(50);
    bool moved = piece.dragging();
    g.engine().pointerUp({at.x + 30, at.y - 30});
    g.run(50);
    return moved;
}

// No bubble of the first round can be picked up until the instruction has been heard out; in later
// rounds the tray takes bubbles at once (merge) or once the equation has slid in (slide).
TEST(DoubleBubble, TheFirstTrayWaitsForTheInstruction)
{
    for (std::string_view cls : {"DoubleBubble_add_20NX", "DoubleBubble_sub_2d_by2dNX"}) {
        SCOPED_TRACE(cls);
        Sounded s(cls);
        GameRun& g = s.run;
        g.run(100);
        EXPECT_FALSE(held(g, trayBubbles(g)[0]));
        g.run(800);  // the instruction has been heard out
        EXPECT_EQ(heard(g, "Complete the equation"), 1U);
        EXPECT_TRUE(held(g, trayBubbles(g)[0]));
        // A right answer; the next round's tray takes bubbles once its equation stands still.
        ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 5000));
        Board b = readBoard(g);
        dragOnto(g, carrying(g, b.missing), middle(g, b.empty));
        ASSERT_TRUE(g.runUntil([&] { return g.root().child("Box").visible(); }, 10000));
        bool slides = g.engine().isTweening(g.root().child("Question"));
        EXPECT_EQ(held(g, trayBubbles(g)[0]), !slides);
    }
}

// "Try again" is never heard twice at once: wrong drops while it plays stay silent, and the next
// one after it has ended says it again. The hand shows the way from the right bubble meanwhile.
TEST(DoubleBubble, TryAgainIsNeverHeardTwiceAtOnce)
{
    for (std::string_view cls : {"DoubleBubble_add_20NX", "DoubleBubble_sub_20NX"}) {
        SCOPED_TRACE(cls);
        Sounded s(cls);
        GameRun& g = s.run;
        ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 5000));
        EXPECT_TRUE(g.root().child("TapHand").visible());
        Board b = readBoard(g);
        Clip wrong = carrying(g, b.missing, false);
        dragOnto(g, wrong, middle(g, b.empty));
        dragOnto(g, wrong, middle(g, b.empty));
        EXPECT_EQ(heard(g, "Try again"), 1U);
        g.run(900);
        dragOnto(g, wrong, middle(g, b.empty));
        EXPECT_EQ(heard(g, "Try again"), 2U);
        EXPECT_EQ(b.empty.currentLabel(), "empty");
    }
}

// The hand stands on the right bubble while the first equation slides in, and goes with the first
// right answer for the rest of the game.
TEST(DoubleBubble, TheHintBelongsToTheFirstRound)
{
    Sounded s("DoubleBubble_sub_20NX");
    GameRun& g = s.run;
    g.run(200);
    Clip hand = g.root().child("TapHand");
    ASSERT_TRUE(g.engine().isTweening(g.root().child("Question")));
    EXPECT_TRUE(hand.visible());
    Board b = readBoard(g);
    Clip right = carrying(g, b.missing);
    Point h = hand.localToGlobal({0, 0}), r = right.localToGlobal({0, 0});
    EXPECT_LT(std::hypot(h.x - r.x, h.y - r.y), 1.0);
    ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 5000));
    dragOnto(g, right, middle(g, b.empty));
    EXPECT_FALSE(hand.visible());
    ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 10000));
    EXPECT_FALSE(hand.visible());
}

// The game ends when the cheer ends, not before, with all sound stopped; the instruction is not
// heard again once the final has begun, however long the cheer.
TEST(DoubleBubble, TheFinalLastsAsLongAsTheCheer)
{
    for (const auto& v : doubleBubbleVariants()) {
        SCOPED_TRACE(v.name);
        Sounded s(v.name, 25000);
        GameRun& g = s.run;
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 20000));
            Board b = readBoard(g);
            dragOnto(g, carrying(g, b.missing), middle(g, b.empty));
        }
        ASSERT_TRUE(g.runUntil([&] { return !g.home().visible(); }, 20000));
        size_t told = heard(g, "Complete the equation");
        g.run(24000);
        EXPECT_EQ(g.ends(), 0);
        EXPECT_TRUE(g.root().child("confity").visible());
        EXPECT_EQ(heard(g, "Complete the equation"), told);
        ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 2000));
        EXPECT_EQ(g.ends(), 1);
        EXPECT_EQ(heard(g, "Cheerkids1"), 1U);
        EXPECT_TRUE(g.engine().playingSounds().empty());
        EXPECT_FALSE(g.home().visible());
    }
}

// Leaving with a bubble on the finger: nothing follows it after, its lift judges nothing, and no
// round or end follows.
TEST(DoubleBubble, LeavingWithABubbleHeldLetsGoOfIt)
{
    GameRun g("DoubleBubble_sub_20NX");
    ASSERT_TRUE(g.runUntil([&] { return armed(g); }, 20000));
    Board b = readBoard(g);
    Clip piece = carrying(g, b.missing);
    Point at = middle(g, piece);
    g.engine().pointerDown(at);
    g.run(50);
    g.engine().pointerMove({at.x + 40, at.y - 60});
    g.run(50);
    ASSERT_TRUE(piece.dragging());
    g.leave();
    EXPECT_TRUE(g.quiet());
    EXPECT_FALSE(piece.dragging());
    Point held = piece.position();
    size_t asked = g.soundsAsked();
    Point onBlank = middle(g, b.empty);
    g.engine().pointerMove(onBlank);
    g.engine().pointerUp(onBlank);
    g.run(15000);
    EXPECT_EQ(piece.position(), held);
    EXPECT_EQ(g.soundsAsked(), asked);
    EXPECT_EQ(g.ends(), 0);
}

}  // namespace
}  // namespace rz::games::math
