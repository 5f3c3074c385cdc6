#pragma once

// The penguin game: a column sum of a two-digit number over a one-digit number. The penguin blows
// the problem's three digits into their places one bubble at a time; then a panel of four digit
// bubbles slides in, and the child drags the ones digit of the result into the answer row, then
// its tens digit. Three problems make a game.
//
// The problems are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

// A column sum: the upper number r1 r2 over the lower number r3 r4 (r3 is always 0).
struct PenguinProblem
{
    Op op = Op::Plus;
    int r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    int ans1 = 0;  // the ones digit of the result
    int ans2 = 0;  // its tens digit
    int upper() const { return 10 * r1 + r2; }
    int lower() const { return 10 * r3 + r4; }
    int result() const { return 10 * ans2 + ans1; }
};

// What the within-20 and the two-digit games do differently beyond their draws.
struct PenguinPace
{
    double slideSeconds;  // of the panel and the answer row's tray
    bool markers;         // the open blank is marked by `ch1` / `ch2` and itself hidden
    bool dropPop;         // every drop a blank takes pops
    bool nextAtMiddle;    // the next problem starts halfway through the small celebration
};

struct ArcticPenguinVariant
{
    std::string_view name;
    Op op;
    // A problem whose ones answer is neither its tens answer nor `previousOnes`.
    PenguinProblem (*problem)(Random&, int previousOnes);
    // The two distractors, different from both answers and from each other.
    std::array<int, 2> (*distractors)(Random&, int ans1, int ans2);
    HomePlace home;
    const PenguinPace& pace;
};

PenguinProblem sumWithTensOne(Random& r, int previousOnes);         // 11..13 + 6..8
PenguinProblem differenceWithTensOne(Random& r, int previousOnes);  // 16..18 - 1..5
PenguinProblem twoDigitSum(Random& r, int previousOnes);            // 11..92 + 6..8, no carry
PenguinProblem twoDigitDifference(Random& r, int previousOnes);     // 16..98 - 1..5, no borrow
std::array<int, 2> distractorsFrom2To8(Random& r, int ans1, int ans2);
std::array<int, 2> distractorsFrom2To5Then8(Random& r, int ans1, int ans2);

std::span<const ArcticPenguinVariant> arcticPenguinVariants();

// How far the panel and the tray slide in, in the play area's units.
inline constexpr double slideDistance = 200;
// The frame the blown bubble gets its digit on, and the panel's resting frame.
inline constexpr int blowDigitFrame = 16, panelRestFrame = 10;

class ArcticPenguin : public ArithmeticGame
{
  public:
    ArcticPenguin(Engine& e, const ArcticPenguinVariant& v);

    // The eight praise names, one drawn for each problem.
    static const std::vector<std::string> yoWords;

  protected:
    void startGame() override;
    void buildRound() override {}  // the game runs its own problems
    void teardown() override;

  private:
    void setGame();
    void jumbleDownOne();
    void problemStart();
    void startTheBubble();
    void goOnPlace(const Clip& target);
    void bubblesArrive();
    void panelArrived();
    void startHint();
    void endHint();
    void onDown(const Clip& bubble);
    void onUp(const Clip& bubble);
    bool takeDrop(const Clip& blank, const Clip& bubble);
    void onEnter();
    void judgeOnes();
    void judgeTens();
    void reopen(const Clip& blank);
    void noNoNo();
    void solved();
    void nextProblem();
    void finale();
    void ftnGameOver();
    void installOnEnter();
    void removeOnEnter();
    void restartInstructionTimer();
    void restart(Channel& channel, const std::filesystem::path& file);
    bool tensBlankWaits() const;
    void showBlank(const Clip& blank, bool open);
    Clip penguinAct(int frame, std::string_view act);

    const ArcticPenguinVariant& v_;
    PenguinProblem problem_;
    int realCount = 0, count = 0, ifRepeated = 0;
    bool twoTime = true, oneTime = true, threeTime = false, fourTime = false, fiveTime = false;
    std::vector<Clip> fakeArr, allThings, effects_;
    Clip p1_, launch_, upper1_, upper2_, lower1_, lower2_, tensBlank_, onesBlank_, tray_;
    Clip ch1_, ch2_, panel_, tapArrow_, confetti_;
    std::array<Clip, 4> jp_{};
    Point trayHome_, panelHome_;
    double blankScale_ = 1, bubbleScale_ = 1;
    Dragging dragging_;
    Clip dropped_;
    HintHand hint_;
    Timer mytimer, mytimer1;
    int enterId_ = -1;
    std::filesystem::path praise_, instruction_;
    Channel instructionChannel_, popChannel_, pickChannel_, wrongChannel_, numberChannel_,
        chimeChannel_, praiseChannel_, dropChannel_;
};

}  // namespace rz::games::math
