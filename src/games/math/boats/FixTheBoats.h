#pragma once

// The fix-the-boats game: a header asks the child to add to make a number N, three sailing boats
// each show a + b = N on their two sails with one sail missing, and a tray holds four sail pieces:
// the three missing numbers, each shaped like the side it is missing from, and one extra number.
// The child drags each piece onto the boat it completes; whole boats sail away. Three rounds,
// then confetti.
//
// A round's numbers are a plain function of a random source; the family has one class, a row of
// its table.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

// The two sides of a boat: the left sail and the right sail.
enum class SailSide
{
    Left = 0,
    Right = 1,
};

// The numbers of one round, before the pieces are dealt to the clips of the tray.
struct BoatsRound
{
    int target = 0;                   // N, 9 to 20
    std::array<int, 3> left{};        // a on boats 0 to 2
    std::array<int, 3> right{};       // b = N - a
    std::array<SailSide, 4> sides{};  // 0 to 2: the missing side of boats 0 to 2; 3: the extra's
    std::array<int, 4> numbers{};     // 0 to 2: the missing numbers; 3: the extra number
    int missing(int boat) const { return numbers[size_t(boat)]; }
    int shown(int boat) const  // the number on the boat's whole sail
    {
        return sides[size_t(boat)] == SailSide::Left ? right[size_t(boat)] : left[size_t(boat)];
    }
};

// A round with a new N (never `previousTarget`): the left numbers differ, small ones more likely,
// each boat misses a side drawn at random, and the extra number (8 to 19) is none of the missing
// ones.
BoatsRound drawBoatsRound(Random& r, int previousTarget);

struct FixTheBoatsVariant
{
    std::string_view name;
    HomePlace home;
};

std::span<const FixTheBoatsVariant> fixTheBoatsVariants();

class FixTheBoats : public ArithmeticGame
{
  public:
    FixTheBoats(Engine& e, const FixTheBoatsVariant& v);

  protected:
    void startGame() override;
    void buildRound() override {}  // the game sets its own rounds up
    int roundsPerGame() const override { return 3; }
    void teardown() override;

  private:
    void set_ob();
    void setgame();
    void ins_sound();
    void tapnumber3_fn();
    void ins_comp();
    void boatin_sound();
    void boatout_sound();
    void restartInstructionTimer();
    void stopInstructionVoices();
    void handTween();
    void option_drag(const Clip& piece);
    void option_drop(const Clip& piece);
    void check_hit(const Clip& piece);
    void rightDrop(const Clip& piece, const Clip& sail);
    void wrongDrop();
    void roundWon();
    void finalCelebration();
    void confity_comp();
    int optionNumber(const Clip& piece) const;
    Point inBg(const Clip& c) const;

    const FixTheBoatsVariant& v_;
    Clip bg_, panel_, head_, tapHand_, confity_;
    std::vector<Clip> boat, option, sail_hit;
    std::vector<Point> boatRest_;
    Point panelRest_;
    double bgWidth_ = 0, bgHeight_ = 0;  // as displayed, in the root's units
    double opScaleX_ = 1, opScaleY_ = 1;
    std::array<int, 4> boat_col{1, 2, 3, 4};
    BoatsRound round_;
    int previusAnswer = 0, corr_ans_count = 0, act_count = 0;
    bool once = true, list = true, pl = true;
    Point handFrom_, handTo_;
    Dragging dragging_;
    Timer timer_ins_sound, timer_boatin_sound, timer_boatout_sound;
    Channel instruction_, numberVoice_, praise_, tryAgain_;
    Tween handStroke_;
};

}  // namespace rz::games::math
