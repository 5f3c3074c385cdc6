#pragma once

// The basketball games: a basket shows a number and four monsters each hold a ball with a sum or a
// difference on it. The child taps every monster whose ball equals the basket's number: it throws
// and scores; a wrong one throws, misses and gets its ball back. Two rounds make a game.
//
// What decides a round is here as plain functions of a random source, with the variant record the
// family's table fills in; the game itself is one class over a row.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

// The instruction, from the game's sound folder; the target's number follows it.
inline constexpr std::string_view basketballInstruction =
    "tap on the basketballs which equal to......_Tovian.mp3";
inline constexpr std::string_view basketballMusic = "Bg21.mp3";
inline constexpr std::string_view basketballGoal = "CommonSounds/Sfx/SfxWindChime10.mp3";
inline constexpr std::string_view basketballThrow = "CommonSounds/whistle/Whistle2.mp3";
// The frame of a throw on which the ball reaches the basket or misses it.
inline constexpr int basketballCueFrame = 26;

struct BasketballMonstersVariant
{
    std::string_view name;
    Op op;
    int (*target)(Random&);
    // Every right expression of the target, in the order they are listed before the shuffle.
    std::vector<Equation> (*rightsOf)(int target);
    // The wrong expression every other monster shows.
    Equation (*wrong)(Random&, int target);
    // A second wrong one for a round with only two right monsters, different in value from
    // `first`; none in the families whose targets always have three right expressions.
    Equation (*secondWrong)(Random&, int target, const Equation& first);
    HomePlace home;
    bool instructionEachRound;  // and the basket's number pulses with its voice
    bool smallFinale;           // confetti 0.27 H low on the left, else full height
};

// One round as plain data.
struct BasketballRound
{
    int target = 0;
    std::vector<int> order;        // the monsters' places, shuffled: order[k] is the k-th monster
    std::vector<Equation> rights;  // every right expression, shuffled
    Equation wrong;
    std::optional<Equation> secondWrong;  // only in a two-right round
    int rightMonsters() const { return secondWrong ? 2 : 3; }
    // What the k-th monster of the shuffled order shows.
    Equation shown(size_t k) const;
};

// The targets of the rows.
int targetFrom15To20(Random& r);
int targetTwoDigitPlus(Random& r);  // 23..99, ones digit 3 or more
int targetFrom1To19(Random& r);
int targetTwoDigitMinus(Random& r);  // 23..98, ones digit neither 0 nor 9

// Every right expression of a target.
std::vector<Equation> sumsOfDifferentAddends(int t);  // a + b, both 6..20, a != b
std::vector<Equation> twoDigitPlusOneDigitSums(int t);
std::vector<Equation> differencesWithin20(int t);
std::vector<Equation> twoDigitMinusOneDigitDifferences(int t);

// The wrong expressions of the rows.
Equation wrongSumFrom10(Random& r, int t);  // 10..15 + 8..14, different addends
Equation wrongTwoDigitSum(Random& r, int t);
Equation wrongDifferenceWithin20(Random& r, int t);
Equation wrongTwoDigitDifference(Random& r, int t);
Equation secondWrongWithin20(Random& r, int t, const Equation& first);
Equation secondWrongTwoDigit(Random& r, int t, const Equation& first);

// A round: the target, the monsters shuffled, the right expressions listed and shuffled, the
// wrong one and, where the target has only two right expressions, the second wrong one.
BasketballRound drawBasketballRound(Random& r, const BasketballMonstersVariant& v, int monsters);

std::span<const BasketballMonstersVariant> basketballMonstersVariants();

class BasketballMonsters : public ArithmeticGame
{
  public:
    BasketballMonsters(Engine& e, const BasketballMonstersVariant& v);

  protected:
    void startGame() override;
    void buildRound() override;
    int roundsPerGame() const override { return 2; }
    Celebration roundEndCelebration() override;
    Celebration gameEndCelebration() override;
    void teardown() override;

  private:
    void layout();
    void setUpRound();
    void sayInstruction();
    void numberVoice();
    void restartTimer();
    void tutorialTimer();
    void listen(const Clip& monster, bool on);
    void listenAll(bool on);
    void onMouseDown(const Clip& monster);
    void onMouseUp();
    void stopListeningForRelease();
    // The monster on one of its labels, its c1 from frame 1 with the ball on `ballFrame` showing
    // `text`; the new label brings its own c1, which is returned playing.
    Clip pose(const Clip& monster, std::string_view label, int ballFrame, const std::string& text);
    void rightChoice(const Clip& monster);
    void wrongChoice(const Clip& monster);
    void dropThrowScripts();
    std::string textOf(const Clip& monster) const;

    const BasketballMonstersVariant& v_;
    BasketballRound round_;
    Clip victoryAnim_, confity_, basket_, number_, handAnim_, starAnim_;
    std::vector<Clip> monsters_;  // every monster of the play area, in child order
    std::vector<Clip> charArray;  // the monsters still in the round, shuffled
    std::vector<std::string> rightCharArray;
    std::vector<std::pair<Clip, std::string>> texts_;  // each monster's own expression
    int goalCount = 0, activityCount = 1;
    Clip currObj;
    std::string currObjText;
    Clip throwing_;  // the c1 of the throw under way
    bool listeningForRelease_ = false, handShown_ = false;
    Timer tmr;
    std::filesystem::path yoSound;
    Channel narration_;
    double numberScale_ = 1;
};

}  // namespace rz::games::math
