#pragma once

// The running-monsters games: two monsters run onto the track, each holding up a number, and four
// signs below them offer four sums; the child taps the sum. A right tap says the sum and a praise,
// the monsters cheer and the sum goes up on the board; a wrong sign shakes and "Try again" is
// said. Four right answers win the race.
//
// The problems are plain functions of a random source, each variant a row of the family's table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"

namespace rz::games::math {

inline constexpr int raceRounds = 4, raceOptions = 4;

// A round as the child meets it: the two addends on the monsters and the four sums on the signs.
struct RaceProblem
{
    Equation equation;
    std::array<int, raceOptions> options{};  // on the option clips, in child order
    int slot = -1;                           // the option that carries the sum
    int sum() const { return equation.value(); }
};

struct RunningMonstersVariant
{
    std::string_view name;
    // The round's addends; `earlier` holds the sums of the game's earlier rounds, and a draw that
    // must not repeat one adds its own.
    Equation (*addends)(Random&, std::vector<int>& earlier);
    int distractorFrom, distractorTo;
};

// A sum of 5 to 20 that no earlier round had, split as a = 1..c - 1 and b = c - a.
Equation newSumTo20(Random& r, std::vector<int>& earlier);
// A two-digit number and a two-digit number that add up without carrying; sums may repeat.
Equation twoDigitPairWithoutCarry(Random& r, std::vector<int>& earlier);

// The addends, three distractors from the row's range, none repeating another value, and the four
// shuffled until the sum leaves `previousSlot` (one outside 0..3 leaves every place open).
RaceProblem drawRaceProblem(Random& r, const RunningMonstersVariant& v, std::vector<int>& earlier,
                            int previousSlot);

std::span<const RunningMonstersVariant> runningMonstersVariants();

class RunningMonsters : public ArithmeticGame
{
  public:
    RunningMonsters(Engine& e, const RunningMonstersVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the scene's timeline leads from round to round
    int roundsPerGame() const override { return raceRounds; }
    void teardown() override;

  private:
    void layout();
    void setgame();
    void showTapHand();
    void enter();
    void roundWon();
    void opt_click(const Clip& option);
    void rightTap();
    void wrongTap(const Clip& option);
    void playAppreciation();
    void timerCompleted();
    void startConfity();
    void stopConfity();
    void ins_sound();
    void restartInstructionTimer();
    void arm(const Clip& option);
    void disarm(const Clip& option);
    void disarmAll();
    void showAddends();
    // Both monsters act out a moment of theirs ("cheer", "droop"), then idle again.
    void monstersAct(std::string_view label);

    const RunningMonstersVariant& v_;
    Clip bg_, starAnim_, confity_, tapHand_, tapLoc_;
    std::vector<Clip> option;
    RaceProblem problem_;
    std::vector<int> ansArray;
    int actCount = raceRounds - 1;
    bool rightPending_ = false;  // a right tap waits for the next frame to start the win
    bool changed = false;        // the round's sum is still to be found
    bool firstTime = true, wrongplay = false, instructionRepeats_ = true;
    int enterHandler_ = -1;
    Timer myTimer, myGameTimer;
    Channel numberVoice_, tryAgain_;
};

}  // namespace rz::games::math
