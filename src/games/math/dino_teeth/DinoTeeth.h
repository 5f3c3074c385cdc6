#pragma once

// The dino-teeth games: a dinosaur crashes into a tree and loses its teeth, the child drags number
// tiles onto the teeth and then brushes them clean. Two families play it. In the one-blank games
// the five teeth read an equation whose result is hidden, and one tile carries it; in the
// matching games every tooth shows a sum or a difference of its own and each of the five tiles
// goes onto the tooth of its value. Three dinosaurs make a game.
//
// What decides a problem is here as plain functions of a random source, with the variant record
// that the two families' tables fill in; the game itself is one class over a row.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include <vector>

#include "games/base/arithmetic.h"
#include "games/base/drag.h"

namespace rz::games::math {

enum class DinoMode
{
    OneBlank,  // a, the sign, b, "=", r with r hidden; one right tile
    Matching,  // five expressions of five different values; five tiles to match
};

// How the game ends.
enum class DinoFinale
{
    ConfettiOnAFrame,  // the celebration stops on a random one of its two frames, "confity" plays
    OwnTimeline,       // the celebration itself plays
};

// One problem as the child meets it.
struct DinoProblem
{
    std::array<std::string, 5> teeth;  // the texts of teeth 1 to 5
    std::array<int, 5> tiles{};        // the tile numbers, tile 1 to tile 5
    int answer = 0;                    // one-blank: the hidden result
};

struct DinoTeethVariant
{
    std::string_view name;
    DinoMode mode;
    Op op;
    int baseFrom, baseTo;  // the five distinct base numbers
    // One-blank: the equation built from the first base number. Matching: tooth k's expression
    // for the k-th base number, its value.
    Equation (*equation)(Random&, int base);
    int tilesFrom, tilesTo;  // one-blank: where the four other tiles come from
    HomePlace home;
    DinoFinale finale;
    int looks;  // the arriving dinosaur's looks
};

// Five distinct whole numbers from..to, in draw order.
std::array<int, 5> distinctDraws(Random& r, int from, int to);

// The equations of the table's rows.
Equation sumOf(Random& r, int sum);                 // a = 1..sum, b = sum - a
Equation twoDigitSumFrom(Random& r, int a);         // no carry in either column
Equation differenceFrom(Random& r, int minuend);    // s = 1..m - 1
Equation twoDigitDifferenceOf(Random& r, int d);    // no borrow, both at most 99
Equation differenceWithinTwenty(Random& r, int d);  // m = d + 1..20

// A whole problem of the variant: the base draws, the teeth and the tiles, shuffled so that in the
// matching games the tiles never stand in the teeth's order.
DinoProblem drawDinoProblem(Random& r, const DinoTeethVariant& v);

// A tooth's value as the drop check reads it: the text cut at the variant's sign, the first two
// pieces read as whole numbers (a missing piece as 0), added or subtracted.
int toothValue(std::string_view text, Op op);

std::span<const DinoTeethVariant> clumsyDinoVariants();
std::span<const DinoTeethVariant> funnyDinoVariants();

// The look table: the frames of the approach on which the dinosaur crashes and loses its teeth,
// and the sound it comes with.
struct DinoLook
{
    int hitFrame, teethFallFrame;
    std::string_view approachSound;  // under the app folder
};
std::span<const DinoLook> dinoLooks();  // looks 1 to 6; the matching games use the first five

// The dirt a brush stroke takes from a tooth at each move over it, and the opacity at which the
// tooth counts as clean.
inline constexpr double alphaRate = 0.025;
inline constexpr double cleanAt = 0.2;

class DinoTeeth : public ArithmeticGame
{
  public:
    DinoTeeth(Engine& e, const DinoTeethVariant& v);

  protected:
    void startGame() override;
    void buildRound() override;  // the next dinosaur
    int roundsPerGame() const override { return 3; }
    Celebration roundEndCelebration() override { return {}; }
    Celebration gameEndCelebration() override;
    void teardown() override;

  private:
    // The approach.
    void playDinoFallingAnimation();
    void loopApproachSound();
    void atFrameHit();
    void getReadyForSetGame();
    // The answer.
    void setGame();
    void addTheListeners();
    void startTileHint();
    void tileHintAtEnd();
    void onDown(const Clip& tile);
    void onUp(const Clip& tile);
    bool rightDrop(const Clip& tile);
    void answered();
    // The brushing.
    void onObjectSndComplete();
    void onBrushTweenComp();
    void brushHintCycle();
    void stopBrushHint();
    void brush3Down(const PointerEvent& e);
    void onBrushDown(const PointerEvent& e);
    void holdBrush();
    void onBrushMove();
    void onStageUp();
    void stopBrushSound();
    void brushingDone();
    // The end of a problem.
    void starLastFrame();
    void dinoLeaves();

    bool overlaps(const Clip& a, const Clip& b) const;
    int tileNumber(const Clip& tile) const;

    const DinoTeethVariant& v_;
    DinoProblem problem_;
    std::vector<int> teethValues_;  // tooth 1 to 5, as written when the problem was set up
    int index_ = 0, count_ = 0, teethCount_ = 0, starPlayCount_ = 0;
    bool isSndPlaying_ = false, isTapHandUsed_ = false, isBrushTapHandUsed_ = false;
    bool playWrongSnd_ = true, armed_ = false, brushHeld_ = false;
    Point brushOffset_;
    // The approach scene.
    Clip innerDino_;
    const DinoLook* look_ = nullptr;
    // The play scene.
    Clip tempTarget_, tempPanel_, brush_, brush3_, tapHand1_, tapHandBrush_, star_, dino_, scene_,
        victory_;
    std::vector<Clip> letterTarget_, ObjMcArr_, TargetMcArr_;
    std::vector<int> tileNumbers_;  // of TargetMcArr_, kept as the tiles change frames
    Clip firstMc_;
    Dragging tiles_;
    Channel vehicleSndChan_, instructionSndChan_, brushSndChan_, wrongSndChan_;
    Timer instructionFallback_;
};

}  // namespace rz::games::math
