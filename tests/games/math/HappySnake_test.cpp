// The happy-snake games: each row's draws over many seeds keep their ranges and rules and put the
// answer on exactly one fruit; the fruits' places keep their rules, and a field with no room for
// them still gives a place; the head turns the shorter way and stops short of a still finger,
// and presses wait for the body to pop in; a wrong fruit holds the snake until the finger comes
// down again; a game steered to its end ends once, also when no sound can be played; and leaving
// with a finger down lets go of everything.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/math/snake/HappySnake.h"
#include "tests/games/math/family_checks.h"
#include "tests/games/math/game_run.h"

namespace rz::games::math {
namespace {

struct SnakeRule
{
    std::string_view name;
    std::function<bool(const Equation&)> equation;
    int lowest, highest;  // of the answers
};

const SnakeRule rules[] = {
    {"HappySnake_add_20NX",
     [](const Equation& e) { return e.op == Op::Plus && within(e.a, 5, 10) && within(e.b, 5, 10); },
     10, 20},
    {"HappySnake_add_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Plus && within(e.a, 22, 60) && e.a % 10 != 9 && within(e.b, 11, 77) &&
                e.b % 10 != 0 && !carries(e);
     },
     33, 99},
    {"HappySnake_sub_20NX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 13, 20) && within(e.b, 8, e.a - 1);
     },
     1, 12},
    {"HappySnake_sub_2d_by2dNX",
     [](const Equation& e) {
         return e.op == Op::Minus && within(e.a, 22, 89) && within(e.b, 21, e.a - 1) && !borrows(e);
     },
     1, 68},
};

TEST(HappySnake, EveryRowKeepsItsRangesAndPutsTheAnswerOnOneFruit)
{
    auto rows = happySnakeVariants();
    ASSERT_EQ(rows.size(), std::size(rules));
    for (size_t i = 0; i < rows.size(); ++i) {
        const HappySnakeVariant& v = rows[i];
        const SnakeRule& rule = rules[i];
        ASSERT_EQ(v.name, rule.name);
        std::set<int> answers;
        bool repeated = false;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random r{uint64_t(seed)};
            int previous = 0;
            for (int k = 0; k < 4; ++k) {
                SnakeProblem p = drawSnakeProblem(r, v, previous);
                const Equation& e = p.equation;
                SCOPED_TRACE(std::string(v.name) + " " + expressionText(e, Spacing::Spaced));
                EXPECT_TRUE(rule.equation(e));
                EXPECT_TRUE(within(p.answer(), rule.lowest, rule.highest));
                EXPECT_EQ(p.values[0], p.answer());
                EXPECT_EQ(std::count(p.values.begin(), p.values.end(), p.answer()), 1);
                EXPECT_NE(p.values[1], p.values[2]);
                for (int w : {p.values[1], p.values[2]}) {
                    EXPECT_GE(w, 1);
                    EXPECT_LE(std::abs(w - p.answer()), 2);
                }
                if (v.newAnswerEachProblem) {
                    EXPECT_NE(p.answer(), previous);
                }
                repeated = repeated || p.answer() == previous;
                answers.insert(p.answer());
                previous = p.answer();
            }
        }
        EXPECT_EQ(repeated, !v.newAnswerEachProblem) << v.name;
        // The ends of the range come up (89 - 21 only once in some 4600 problems).
        Random r(11);
        for (int k = 0; k < 40000; ++k) answers.insert(drawSnakeProblem(r, v, 0).answer());
        EXPECT_EQ(*answers.begin(), rule.lowest) << v.name;
        EXPECT_EQ(*answers.rbegin(), rule.highest) << v.name;
    }
}

TEST(HappySnake, WrongValuesNearTheSmallestAnswers)
{
    // An answer of 1 leaves only 2 and 3; one of 2 draws from 1, 3 and 4.
    Random r(5);
    std::set<int> forTwo;
    for (int i = 0; i < 300; ++i) {
        auto one = wrongValuesNear(r, 1);
        EXPECT_EQ(std::set<int>(one.begin(), one.end()), (std::set<int>{2, 3}));
        auto two = wrongValuesNear(r, 2);
        forTwo.insert(two.begin(), two.end());
    }
    EXPECT_EQ(forTwo, (std::set<int>{1, 3, 4}));
}

TEST(HappySnake, FruitsKeepTheirRoomAndAFullFieldStillGivesAPlace)
{
    const double W = 1024, H = Engine::H;
    FruitField f{.width = W, .height = H, .fruit = {-46, -48, 92, 92}, .head = {W / 2, H / 2}};
    f.keepClear = {{W / 2 - 200, 7, 400, 115}, {W / 2 - 19, H / 2 - 210, 38, 190}};
    f.others = {{-W, -W}, {200, 600}};
    for (int seed = 1; seed <= seeds; ++seed) {
        Random r{uint64_t(seed)};
        Point at = fruitSpot(r, f);
        EXPECT_EQ(rulesBroken(f, at), 0);
        EXPECT_TRUE(within(int(at.x), 92, int(W) - 92)) << at.x;
        EXPECT_TRUE(within(int(at.y), 92, int(H) - 92)) << at.y;
        EXPECT_GE(std::hypot(at.x - 200, at.y - 600), 0.25 * H);
    }
    // A head in the middle of a screen too small to keep 0.5 H from it: the draws end, on a place
    // on the field that breaks no other rule.
    FruitField full = f;
    full.width = 500;
    full.head = {250, H / 2};
    full.keepClear.clear();
    full.others.clear();
    Random r(9);
    Point at = fruitSpot(r, full);
    EXPECT_EQ(rulesBroken(full, at), 1);
    EXPECT_TRUE(within(int(at.x), 92, 500 - 92));
}

TEST(HappySnake, TheHeadFacesTheFingerAndTurnsTheShorterWay)
{
    const Point c{500, 400};
    struct Facing
    {
        Point to;
        double heading;
    };
    for (auto [to, heading] : {Facing{{500, 600}, 0}, Facing{{500, 100}, 180},
                               Facing{{800, 400}, -90}, Facing{{200, 400}, 90}})
        EXPECT_NEAR(headingTowards(c, to), heading, 1e-9);
    struct Turn
    {
        double from, target, after;
        bool reached;
    };
    const Turn turns[] = {
        {175, -178, -170, false},  // over the back, wrapping
        {-170, -178, -178, true},  // then onto it
        {0, 14.9, 14.9, true},
        {0, 15, 15, false},  // exactly a step: turned, not yet counted as facing
        {0, 90, 15, false},
        {0, -90, -15, false},
        {-90, 90, -105, false},  // half a turn apart from the smaller side
        {90, -90, 105, false},   // and from the larger
        {30, 30, 30, false},
    };
    for (const Turn& t : turns) {
        bool reached = true;
        EXPECT_NEAR(turnTowards(t.from, t.target, &reached), t.after, 1e-9) << t.from;
        EXPECT_EQ(reached, t.reached) << t.from << " to " << t.target;
    }
}

TEST(HappySnake, TheHomeButtonStandsWhereTheRowSays)
{
    const HomePlace places[] = {HomePlace::Corner, HomePlace::Corner, HomePlace::ByScreenShape,
                                HomePlace::ByScreenShape};
    checkHomePlaces(happySnakeVariants(), places);
}

TEST(HappySnake, LeavingBeforeTheMovieHasLoadedLeavesNothing)
{
    checkLeavingBeforeSetHome(happySnakeVariants());
}

// --- Played ---

int answerOnBoard(GameRun& g)
{
    std::string q = g.root().at("disp.txt").text();
    Equation e;
    if (q.size() < 4 || q.substr(q.size() - 4) != " = ?") return -1;
    return readExpression(q.substr(0, q.size() - 4), &e) ? e.value() : -1;
}

// The fruit on the field that carries `value`, once the fruits have grown in.
Clip fruitWith(GameRun& g, int value)
{
    for (int k = 1; k <= 3; ++k) {
        Clip f = g.root().child("fruit" + std::to_string(k));
        if (f.x() > 0 && !g.engine().isTweening(f) &&
            f.child("txtText").text() == std::to_string(value))
            return f;
    }
    return {};
}

// A finger pressed on the fruit and held there until the snake has eaten it.
bool steerTo(GameRun& g, const Clip& fruit)
{
    Point at = fruit.position();
    g.engine().pointerDown(at);
    bool eaten = g.runUntil([&] { return fruit.x() < 0; }, 5000);
    g.engine().pointerUp(at);
    g.run(50);
    return eaten;
}

// Every question of games played at 4:3 and 21:9 lays its fruits out as they must lie, measured on
// the clips themselves: half a screen from the head wherever it has got to, a quarter from each
// other, clear of the board and of every body part, and a fruit's size from every edge.
TEST(HappySnake, EveryQuestionLaysItsFruitsOutClearOfTheSnake)
{
    const double H = Engine::H;
    for (double width : {1024.0, 1792.0}) {
        for (uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(int(width)) + " seed " + std::to_string(seed));
            GameRun g("HappySnake_sub_20NX", {.width = width, .seed = seed});
            Clip root = g.root(), head = root.child("head"), disp = root.child("disp");
            for (int question = 0; question < 4; ++question) {
                std::vector<Clip> field;
                ASSERT_TRUE(g.runUntil([&] {
                    field.clear();
                    for (int k = 1; k <= 3; ++k) {
                        Clip f = root.child("fruit" + std::to_string(k));
                        if (f.x() > 0 && !g.engine().isTweening(f)) field.push_back(f);
                    }
                    return answerOnBoard(g) > 0 && field.size() == 3;
                }));
                for (size_t i = 0; i < field.size(); ++i) {
                    const Clip& f = field[i];
                    Rect box = f.bounds(root);
                    EXPECT_GE(std::hypot(f.x() - head.x(), f.y() - head.y()), 0.5 * H);
                    EXPECT_FALSE(box.intersects(disp.bounds(root)));
                    for (int k = 1; k <= 15; ++k) {
                        Clip part = root.child("part" + std::to_string(k));
                        if (part.x() > 0) {
                            EXPECT_FALSE(box.intersects(part.bounds(root))) << k;
                        }
                    }
                    EXPECT_GE(f.x(), box.w - 1e-6);
                    EXPECT_LE(f.x(), width - box.w + 1e-6);
                    EXPECT_GE(f.y(), box.h - 1e-6);
                    EXPECT_LE(f.y(), H - box.h + 1e-6);
                    for (size_t j = i + 1; j < field.size(); ++j)
                        EXPECT_GE(std::hypot(f.x() - field[j].x(), f.y() - field[j].y()), 0.25 * H);
                }
                // The first question is asked as the body pops in, which takes presses only at
                // its end.
                if (question == 0) g.run(700);
                Clip right = fruitWith(g, answerOnBoard(g));
                ASSERT_TRUE(right);
                ASSERT_TRUE(steerTo(g, right));
            }
        }
    }
}

// A game steered to its end: four answers, the confetti with the home button gone, and one end
// when the cheer is over; with no sound that can be played, the cheer counts as over at once.
TEST(HappySnake, FourRightFruitsEndTheGameWhenTheCheerIsOver)
{
    SoundFolders folders({std::string(sounds::cheer), std::string(sounds::burst)}, {"Bg23.mp3"});
    for (bool silent : {false, true}) {
        for (const auto& v : happySnakeVariants()) {
            SCOPED_TRACE(std::string(v.name) + (silent ? ", silent" : ""));
            GameRun g(v.name,
                      {.silent = silent, .appDir = folders.app(), .storageDir = folders.storage()});
            Clip confity = g.root().child("confity");
            int eaten = 0;
            ASSERT_TRUE(g.runUntil(
                [&] {
                    if (confity.visible() || g.ends() > 0) return true;
                    int answer = answerOnBoard(g);
                    Clip f = answer > 0 ? fruitWith(g, answer) : Clip();
                    if (f && steerTo(g, f)) ++eaten;
                    return false;
                },
                120000));
            EXPECT_GE(eaten, 4);
            EXPECT_FALSE(g.home().visible());
            if (!silent) {
                EXPECT_EQ(g.ends(), 0);
                g.run(800);  // the cheer lasts 900 ms
                EXPECT_EQ(g.ends(), 0);
            }
            ASSERT_TRUE(g.runUntil([&] { return g.ends() > 0; }, 1000));
            g.run(1000);
            EXPECT_EQ(g.ends(), 1);
            EXPECT_FALSE(g.home().visible());
            EXPECT_FALSE(confity.visible());
            EXPECT_TRUE(g.quiet());
        }
    }
}

// A wrong fruit holds the snake still with its sad face for half a second while the finger stays
// down, and then it crawls on; a finger lifted and put down again in that half second sets it off
// at once, the sad face staying until the half second is over. The question is read once and not
// again.
TEST(HappySnake, AWrongFruitHoldsTheSnakeUnlessTheFingerComesDownAgain)
{
    for (bool pressedAgain : {false, true}) {
        SCOPED_TRACE(pressedAgain ? "pressed again" : "held");
        GameRun g("HappySnake_sub_2d_by2dNX");
        auto readings = [&] {
            const auto& log = g.engine().soundLog();
            return std::count_if(log.begin(), log.end(), [](const Engine::SoundRecord& r) {
                return r.file.find("what equals to") != std::string::npos;
            });
        };
        Clip head = g.root().child("head"), wrong;
        // A wrong fruit the head can crawl straight to without meeting another.
        auto clearWay = [&](const Clip& to) {
            Point a = head.position(), b = to.position();
            for (int k = 1; k <= 3; ++k) {
                Clip o = g.root().child("fruit" + std::to_string(k));
                if (o == to) continue;
                Point p = o.position();
                double dx = b.x - a.x, dy = b.y - a.y;
                double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy),
                                      0.0, 1.0);
                if (std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy) < 0.1 * Engine::H)
                    return false;
            }
            return true;
        };
        ASSERT_TRUE(g.runUntil([&] {
            int answer = answerOnBoard(g);
            for (int k = 1; k <= 3 && answer > 0; ++k) {
                Clip f = g.root().child("fruit" + std::to_string(k));
                if (f.x() > 0 && !g.engine().isTweening(f) &&
                    f.child("txtText").text() != std::to_string(answer) && clearWay(f))
                    wrong = f;
            }
            return bool(wrong);
        }));
        g.run(6000);
        EXPECT_EQ(readings(), 1);
        // Pressed on the wrong fruit and held beyond it, so that the head would crawl on.
        Point at = wrong.position();
        g.engine().pointerDown(at);
        ASSERT_TRUE(g.runUntil([&] { return wrong.x() < 0; }, 5000));
        Point far{at.x < 512 ? at.x + 300 : at.x - 300, at.y};
        g.engine().pointerMove(far);
        Point stood = head.position();
        EXPECT_EQ(head.currentFrame(), 3);
        g.run(100);
        EXPECT_EQ(head.position(), stood);
        if (pressedAgain) {
            g.engine().pointerUp(far);
            g.run(50);
            g.engine().pointerDown(far);
            g.run(100);
            EXPECT_NE(head.position(), stood);
            EXPECT_EQ(head.currentFrame(), 3);
        } else {
            g.run(300);
            EXPECT_EQ(head.position(), stood);
        }
        g.run(200);
        EXPECT_EQ(head.currentFrame(), 1);
        EXPECT_NE(head.position(), stood);
        g.engine().pointerUp(far);
        g.run(10000);
        EXPECT_EQ(readings(), 1);
        EXPECT_EQ(head.currentFrame(), 1);
    }
}

// A press while the body pops in does nothing; once it has, a finger held still brings the head
// within a step of it, where it stays without jumping onto it, the body trailing at its spacing.
TEST(HappySnake, PressesWaitForThePopInAndTheHeadStopsShortOfAStillFinger)
{
    GameRun g("HappySnake_add_20NX");
    const double H = Engine::H;
    Clip head = g.root().child("head");
    const Point start = head.position();
    // Near enough that no fruit, which keeps half a screen from the head, is on the way.
    const Point finger{start.x + 0.2 * H, start.y + 0.15 * H};
    g.engine().pointerDown(finger);
    g.run(500);
    EXPECT_EQ(head.position(), start);
    g.engine().pointerUp(finger);
    g.run(1000);
    g.engine().pointerDown(finger);
    g.run(1500);
    Point stood = head.position();
    double gap = std::hypot(stood.x - finger.x, stood.y - finger.y);
    EXPECT_GT(gap, 0);
    EXPECT_LE(gap, 0.02 * H + 1e-9);
    g.run(500);
    EXPECT_EQ(head.position(), stood);
    Point leader = stood;
    for (int k = 1; k <= 5; ++k) {
        Point p = g.root().child("part" + std::to_string(k)).position();
        EXPECT_NEAR(std::hypot(p.x - leader.x, p.y - leader.y), 0.05 * H, 1e-6) << k;
        leader = p;
    }
    g.engine().pointerUp(finger);
}

// Leaving with a finger down and the fruits growing in: the finger's moves and release reach
// nothing, the snake stays where it is, the fruits stay as they are, and nothing sounds.
TEST(HappySnake, LeavingWithAFingerDownLetsGoOfEverything)
{
    GameRun g("HappySnake_add_2d_by2dNX");
    Clip head = g.root().child("head"), fruit = g.root().child("fruit1");
    ASSERT_TRUE(g.runUntil([&] { return answerOnBoard(g) > 0 && fruit.x() > 0; }));
    g.run(1200);
    Point at{head.x() + 200, head.y() + 100};
    g.engine().pointerDown(at);
    g.run(100);
    g.engine().pointerMove({at.x - 50, at.y + 50});
    g.run(50);
    // A right answer made as the finger goes on: the next fruits grow in as the shell leaves.
    Clip right = fruitWith(g, answerOnBoard(g));
    ASSERT_TRUE(right);
    g.engine().pointerMove(right.position());
    ASSERT_TRUE(g.runUntil([&] { return g.engine().isTweening(fruit); }, 15000));
    g.leave();
    EXPECT_TRUE(g.quiet());
    Point stood = head.position();
    double scale = fruit.scaleX();
    size_t asked = g.soundsAsked();
    g.engine().pointerMove({10, 700});
    g.run(3000);
    g.engine().pointerUp({10, 700});
    g.run(3000);
    EXPECT_EQ(head.position(), stood);
    EXPECT_EQ(fruit.scaleX(), scale);
    EXPECT_EQ(g.soundsAsked(), asked);
    EXPECT_TRUE(g.engine().playingSounds().empty());
}

}  // namespace
}  // namespace rz::games::math
