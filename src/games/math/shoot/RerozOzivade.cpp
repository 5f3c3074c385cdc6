/*
 * Plays rounds of a balloon-shooting sum game as a chain of callbacks. playGame draws a problem
 * and lays out the board, the balloons land, the cannons rise, and taps are accepted after the
 * last of these steps. A right tap leads through the shot and the hit to the read-out and
 * playConfity, while a wrong one shakes the balloon and opens the taps again. problem_ carries
 * over from round to round, since each draw takes the previous problem into account. buildRound
 * has to clean up the old round before playGame replaces its clips.
 */
#include "games/math/shoot/RerozOzivade.h"

#include <algorithm>

namespace rz::games::math {

namespace {

// --- Problems ---

EquationProblem sumWithin20(Random& r, const EquationProblem& previous)
{
    // The first addend runs up to the sum, so 8 + 0 comes up too.
    return sumWithin20WithOptions(r, previous, 1, 0, true);
}

// The pair comes first and the answer is its sum; a repeat of the last answer draws the pair again.
EquationProblem twoDigitSum(Random& r, const EquationProblem& previous)
{
    return twoDigitSumWithOptions(r, previous, TensDraw::ByQuotient, true);
}

EquationProblem differenceWithin20(Random& r, const EquationProblem& previous)
{
    return differenceTo19WithOptions(r, previous, 19, true);
}

// A two-digit number less a one-digit number without borrowing: the difference keeps the tens of
// the minuend, so it never ends in 9, which would leave no subtrahend.
EquationProblem twoDigitLessOneDigit(Random& r, const EquationProblem& previous)
{
    // The answer is drawn first and the minuend built from it. With the 9s refused, the largest
    // answer is 98, which gives 99 - 1.
    int d = drawUntil<int>([&] { return randomRange(r, 23, 99); },
                           [&](int x) { return x % 10 != 9 && x != previous.answer(); });
    // The subtrahend may fill the units up to 9 but not past it: for d = 47 it is 1 or 2, giving
    // 48 - 1 or 49 - 2.
    int s = randomRange(r, 1, 9 - d % 10);
    return {{d + s, Op::Minus, s},
            optionsAround(r, d, d - 5, std::min(d + 5, 99), previous.options.slot)};
}

constexpr RerozOzivadeVariant variants[] = {
    {"RerozOzivade_add_20NX", sumWithin20, HomePlace::Corner},
    {"RerozOzivade_add_2d_by2dNX", twoDigitSum, HomePlace::Corner},
    {"RerozOzivade_sub_20NX", differenceWithin20, HomePlace::ByScreenShape},
    {"RerozOzivade_sub_2d_by1dNX", twoDigitLessOneDigit, HomePlace::ByScreenShape},
};

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it, and
// references to its entries, as long as they like.
std::span<const RerozOzivadeVariant> rerozOzivadeVariants()
{
    return variants;
}

int cannonPose(double r)
{
    // Both intervals are open, so exactly 0, 10 and -50 give pose 3, as do 25 and -70. An aim of 5
    // gives pose 1 and one of -30 gives pose 2.
    if (r > 0 && r < 10) return 1;
    if (r > -50 && r < 0) return 2;
    return 3;
}

// The variant is held by reference, so it must outlive the game; the entries of the static table
// do.
RerozOzivade::RerozOzivade(Engine& e, const RerozOzivadeVariant& v) : CannonGame(e), v_(v) {}

void RerozOzivade::startGame()
{
    // The instruction comes once a game, when the first cannon has risen.
    startSounds(v_.home, 0);
    engine().preload(appFile(sounds::pick));
    // Must come before playGame, which writes on pallet_ and lays out around container_, both
    // found here.
    scalingObjects();
    playGame();
}

void RerozOzivade::scalingObjects()
{
    findParts();
    pallet_ = _mainMc.child("pallet");
    cannon_ = container_.child("can");
    // The foreground and the base are taken out of pointer handling, so they receive no taps
    // themselves.
    fg_.setMouseEnabled(false);
    base_.setMouseEnabled(false);
    scalingheight(container_, 0.35);
    scalingheight(pallet_, 0.3);
    // Without a home button the board sits in the middle. With one it moves right by half the
    // button's width: on a screen 1000 wide with a button of 80 its centre is at 540, the middle
    // of the stretch from 80 to 1000.
    double homeWidth = btnHome ? btnHome.width() : 0;
    placing(pallet_, _width / 2 + homeWidth / 2, pallet_.height() / 3);
}

// --- A problem ---

void RerozOzivade::playGame()
{
    // The old problem goes in as the previous one before it is overwritten, so the draw can avoid
    // its answer and slot. In the first round it is a default-constructed problem.
    problem_ = v_.draw(engine().random(), problem_);
    writeBoard(pallet_, problem_.equation, "?");
    popIn(pallet_, 0.3);
    _mainMc.gotoAndStop(1);
    boxes_ = rowBelowScreen(1.5);
    cannons_ = cannonsOnScreen();
    for (auto& can : cannons_) {
        can.gotoAndStop(1);
        Clip action = can.child("action");
        action.gotoAndStop(1);
        // colour_ keeps the last colour drawn, and aimAndFire applies it again after changing the
        // pose and once the firing animation has ended.
        colour_ = randomRange(1, 3);
        action.child("cancolor").gotoAndStop(colour_);
        // Hidden until raiseCannon shows it, after the balloons have landed.
        can.hide();
    }
    placingObjects();
}

void RerozOzivade::placingObjects()
{
    layBackdrop(container_, 0.25);
    // The landing row stands a little right of the middle: 1.25 box widths apart.
    riseIntoRow(boxes_, 0.77, 0.6, 0.75, [this] { boxesLanded(); });
    // Balloon i carries option i, and onBox later reads the number back from this text. The limit
    // of 3 is the number of options.
    for (size_t i = 0; i < boxes_.size() && i < 3; ++i) {
        boxes_[i].gotoAndStop(1);
        boxes_[i].child("textFields").setText(std::to_string(problem_.options.values[i]));
    }
}

void RerozOzivade::boxesLanded()
{
    // Counts down from the last cannon. With no cannons it starts at -1, and raiseCannon goes
    // straight on to arming the balloons.
    nextCannon_ = int(cannons_.size()) - 1;
    raiseCannon();
}

void RerozOzivade::raiseCannon()
{
    if (nextCannon_ >= 0) {
        // The index is lowered as it is used, so the call made when this tween completes finds the
        // next cannon, or -1 when all are up.
        Clip can = cannons_[size_t(nextCannon_--)];
        can.show();
        // The cannon's laid-out y is read as the goal before the tween moves it; the start is half
        // its height below the bottom edge.
        engine().tweenFromTo(owner, can, 0.3, {.y = _height + can.height() / 2}, {.y = can.y()},
                             {.onComplete = [this] { raiseCannon(); }});
        playPopSound();
        return;
    }
    armBoxes();
    // instructed_ is set when the timer fires, not here, so a timer stopped early leaves the
    // instruction to the next round.
    if (!instructed_) {
        // A tap in these 100 ms does not stop it.
        handTimer_ = engine().delay(owner, 100, [this] {
            instructed_ = true;
            playInstruction();
        });
    }
}

void RerozOzivade::armBoxes()
{
    for (auto& b : boxes_) {
        b.on(
            Pointer::Tap, owner, [this](const PointerEvent& e) { onBox(e.current); }, "box");
    }
}

// --- Taps and the shot ---

void RerozOzivade::onBox(const Clip& box)
{
    // All balloons go deaf at the first tap, so a second tap cannot start another shot during the
    // flight. They listen again after the shake of a wrong tap, or in the next round once the
    // cannons are up.
    for (auto& b : boxes_) b.off(Pointer::Tap, owner, "box");
    playEffect(sounds::pick);
    stopInstruction();
    tapped_ = box;
    // The test compares texts, so the balloons must show their numbers exactly as std::to_string
    // writes them.
    if (box.child("textFields").text() == std::to_string(problem_.answer())) {
        tapHand_.gotoAndStop(1);
        tapHand_.hide();
        aimAndFire(box);
        return;
    }
    shake(box, [this] { armBoxes(); });
}

// The cannon never turns: it takes the pose that faces the box.
void RerozOzivade::aimAndFire(const Clip& box)
{
    // Aims above the balloon's origin by 0.31 of its height: for a balloon at y 300 that is 100
    // tall, the point is at y 269.
    Point aim{box.x(), box.y() - 0.31 * box.height()};
    cannon_.gotoAndStop(cannonPose(aimAngle(cannons_.front().globalToLocal(aim))));
    Clip action = cannon_.child("action");
    action.child("cancolor").gotoAndStop(colour_);
    action.onceAtEnd(owner, [this](const Clip& a) {
        cannon_.gotoAndStop(1);
        a.gotoAndStop(2);
        a.child("cancolor").gotoAndStop(colour_);
    });
    // The shot is a child of the cannon, so its target has to be in the cannon's own coordinates.
    // Its resting place is kept to put it back after the flight.
    Point end = cannon_.globalToLocal(aim);
    Clip shot = cannon_.child("vowelText");
    Point rest = shot.position();
    fireWhenAThirdPlayed(action, 2, [this, shot, end, rest] {
        engine().tweenTo(owner, shot, 0.5, {.x = end.x, .y = end.y},
                         {.onComplete = [this, shot, rest] {
                             shot.moveTo(rest);
                             hit();
                         }});
        shakeForeground(2);
    });
}

void RerozOzivade::hit()
{
    tapped_.gotoAndStop(3);
    Clip blast = tapped_.child("blast");
    // Stops the blast when it reaches its end, so that it does not start over.
    blast.onceAtEnd(owner, [](const Clip& b) { b.stop(); });
    playSound(numberVoice(problem_.answer()));
    writeBoard(pallet_, problem_.equation, std::to_string(problem_.answer()));
    // The second's wait lets the voice saying the answer be heard before the whole equation is
    // read.
    readTimer_ = engine().delay(owner, 1000, [this] { readOut(); });
}

// --- Read-out, celebrations, end ---

void RerozOzivade::readOut()
{
    readBoard(pallet_, problem_.equation, [this] { playConfity(); });
}

GameBase::Celebration RerozOzivade::roundEndCelebration()
{
    return smallCelebration(boxes_, victory_, 0.07);
}

void RerozOzivade::buildRound()
{
    // Has to run before playGame, because it resets the clips in boxes_ and cannon_ that belong to
    // the finished round.
    prepareForNext();
    playGame();
}

void RerozOzivade::prepareForNext()
{
    for (auto& b : boxes_) {
        // A tween left running would go on moving the balloon against the new round's layout.
        engine().killTweensOf(b);
        b.gotoAndStop(1);
    }
    engine().killTweensOf(cannon_.child("vowelText"));
    cannon_.gotoAndStop(1);
    cloud_.gotoAndStop(1);
    // Both timers belong to the finished round; a late one would start a read-out or an
    // instruction in the middle of the next.
    readTimer_.stop();
    handTimer_.stop();
    tapped_ = Clip();
}

GameBase::Celebration RerozOzivade::gameEndCelebration()
{
    sendRowAway(boxes_);
    buddiesAct("cheer");
    // Sizes the final clip before it is handed to finale, where it is both the clip shown and the
    // one whose end is awaited.
    coverWithFinale();
    return finale(victoryEnd_, victoryEnd_,
                  {praiseVoice(arithmeticPraise), appFile(sounds::cheer)});
}

void RerozOzivade::teardown()
{
    boxes_.clear();
    cannons_.clear();
    tapped_ = Clip();
}

ROZUV_GAME_VARIANTS(math, variants, RerozOzivade, RootAndHome)

}  // namespace rz::games::math
