/*
 * Plays rounds in which a cannon shoots the missing number into the last of five boxes. playGame
 * draws a problem and fills boxes and cannons, the boxes rise, the cannons pop up one by one, and
 * two timers then arm the cannons and, once a game, show the hint. onCannon branches: onRight
 * fires and goes on to the read-out, whose end calls playConfity, while onWrong shakes the cannon
 * and arms them all again. Taps are shut from the first one until a step arms the cannons anew.
 * buildRound clears the old timers and tweens before the next problem is laid out.
 */
#include "games/math/shoot/RivorAdadi.h"

namespace rz::games::math {

namespace {

// --- Problems ---

EquationProblem sumWithin20(Random& r, const EquationProblem& previous)
{
    return sumWithin20WithOptions(r, previous, 1, 1, false);
}

EquationProblem twoDigitSum(Random& r, const EquationProblem& previous)
{
    return twoDigitSumWithOptions(r, previous, TensDraw::ByDigit, false);
}

// Borrowing is allowed here: 12 - 3 comes up like any other.
EquationProblem differenceWithin20(Random& r, const EquationProblem& previous)
{
    // The subtrahend goes up to m - 9, so the answer lies between 9 and 19: for m = 12 it is 1 to
    // 3, and the smallest answer is 12 - 3 = 9. The previous answer is not checked, so it may come
    // up again.
    int m = randomRange(r, 10, 20);
    int s = randomRange(r, 1, m - 9);
    int d = m - s;
    // The upper bound of the options stops at 20: an answer of 15 gives 10 to 20, one of 17 gives
    // 12 to 20.
    return {{m, Op::Minus, s},
            optionsAround(r, d, d - 5, d <= 15 ? d + 5 : 20, previous.options.slot)};
}

EquationProblem twoDigitDifference(Random& r, const EquationProblem& previous)
{
    // The upper end matters for the dereference below: for 87 the pair 97 - 10 still fits under
    // 99, whereas 90 would need 100 - 10. The options around it stay two-digit too, from 20 to 92.
    int d = randomRange(r, 25, 87);
    // Subtracting 10 from d + 10 always qualifies, so there is always a pair.
    Equation e = *subtractionWithDifference(r, d, 99);
    return {e, optionsAround(r, d, d - 5, d + 5, previous.options.slot)};
}

constexpr RivorAdadiVariant variants[] = {
    {"RivorAdadi_add_20NX", sumWithin20, 0.09, RivorFinale::ConfettiOnAFrame, HomePlace::Corner},
    {"RivorAdadi_add_2d_by2dNX", twoDigitSum, 0.07, RivorFinale::ConfettiOnAFrame,
     HomePlace::Corner},
    {"RivorAdadi_sub_20NX", differenceWithin20, 0.07, RivorFinale::ConfettiOnAFrame,
     HomePlace::ByScreenShape},
    {"RivorAdadi_sub_2d_by2dNX", twoDigitDifference, 0.07, RivorFinale::OwnTimeline,
     HomePlace::ByScreenShape},
};

}  // namespace

std::span<const RivorAdadiVariant> rivorAdadiVariants()
{
    return variants;
}

// Keeps a reference to the variant, which therefore has to live longer than the game.
RivorAdadi::RivorAdadi(Engine& e, const RivorAdadiVariant& v) : CannonGame(e), v_(v) {}

void RivorAdadi::startGame()
{
    startSounds(v_.home, 7000);
    scalingObjects();
    playGame();
}

void RivorAdadi::scalingObjects()
{
    findParts();
    scalingheight(container_, 0.2);
    // This finale is sized once here and kept hidden, and gameEndCelebration then uses it as it
    // is. The other kind is sized at the end of the game instead.
    if (v_.finale == RivorFinale::OwnTimeline) {
        coverWithFinale();
        victoryEnd_.hide();
    }
}

// --- A problem ---

void RivorAdadi::playGame()
{
    // problem_ is both the argument and the target: the finished problem is passed to the draw,
    // then replaced.
    problem_ = v_.draw(engine().random(), problem_);
    _mainMc.gotoAndStop(1);
    scalingheight(_mainMc.child("box"), 0.44);
    boxes_ = rowBelowScreen(1);
    cannons_ = cannonsOnScreen();
    for (auto& can : cannons_) {
        can.gotoAndStop(1);
        // The cannons are numbered while hidden; popNextCannon shows them one at a time.
        can.hide();
    }
    placingObjects();
}

void RivorAdadi::placingObjects()
{
    const double W = _width;
    scalingheight(container_, 0.2);
    layBackdrop(container_, 1);
    // The boxes bounce up into a row whose centres stand 1.2 box widths apart.
    for (auto& b : boxes_) b.child("innerbox").gotoAndStop(1);
    riseIntoRow(boxes_, 0.44, 0.62, 0.7, [this] { boxesLanded(); });
    const Equation& e = problem_.equation;
    // One text for each box, left to right: 12 - 3 becomes "12", the sign, "3", "=" and "9".
    const std::string items[] = {std::to_string(e.a), std::string(sign(e.op)), std::to_string(e.b),
                                 "=", std::to_string(e.value())};
    for (size_t i = 0; i < boxes_.size() && i < 5; ++i) {
        boxes_[i].gotoAndStop(1);
        boxes_[i].child("textFields").setText(items[i]);
    }
    // From here on there must be five boxes, since boxes_[4] is used without a check, here as well
    // as in onCannon and at the end of the shot. The answer is already written in it and merely
    // hidden, so the landing shot has only to show it.
    Clip answerBox = boxes_[4];
    answerBox.child("textFields").hide();
    answerBox.gotoAndStop(1);
    answerBox.child("innerbox").gotoAndStop(1);

    // The number goes on the cannon and on its shot. "txt" is the one that onCannon and showHint
    // compare with the answer.
    for (size_t i = 0; i < cannons_.size() && i < 3; ++i) {
        std::string n = std::to_string(problem_.options.values[i]);
        cannons_[i].child("txt").setText(n);
        cannons_[i].at("vowelText.text1").setText(n);
        // The shot waits hidden in the barrel: only the number on the cannon is read there.
        cannons_[i].child("vowelText").hide();
    }
    cloud_.gotoAndStop(1);
    scalingheight(cloud_, 0.28);
    placing(cloud_, W / 2, 0.83 * cloud_.height());
    cloud_.show();
    popIn(cloud_, 0.3);
}

void RivorAdadi::boxesLanded()
{
    nextCannon_ = int(cannons_.size()) - 1;
    // popped_ is still false in the first round, where showHint plays the instruction instead. The
    // test must come before popNextCannon, which sets the flag.
    if (popped_) repeatInstructionIn(7000);
    popNextCannon();
}

// The cannons pop up one after the other, the last first.
void RivorAdadi::popNextCannon()
{
    popped_ = true;
    if (nextCannon_ >= 0) {
        Clip can = cannons_[size_t(nextCannon_--)];
        can.show();
        // The next cannon is started from the end of this one's animation, so they never pop up
        // together. When the index reaches -1 the chain goes on to the timers.
        popIn(can, 0.3, [this] { popNextCannon(); });
        playPopSound();
        return;
    }
    listenerTimer_ = engine().delay(owner, 100, [this] { armCannons(); });
    // Until the hint has been given, it starts with the same 100 ms delay as the taps.
    if (!hinted_) handTimer_ = engine().delay(owner, 100, [this] { showHint(); });
}

void RivorAdadi::armCannons()
{
    for (auto& can : cannons_) {
        can.on(
            Pointer::Tap, owner, [this](const PointerEvent& e) { onCannon(e.current); }, "cannon");
    }
}

void RivorAdadi::showHint()
{
    playInstruction();
    for (auto& can : cannons_) {
        // Goes by the number shown, so the hand points at the cannon that onCannon will accept.
        if (can.child("txt").text() != std::to_string(problem_.answer())) continue;
        tapHand_.gotoAndStop(1);
        tapHand_.show();
        // With itself and its children out of pointer handling, the hand does not catch the tap
        // meant for the cannon.
        tapHand_.setMouseEnabled(false);
        tapHand_.setMouseChildren(false);
        scalingheight(tapHand_, 0.1);
        // The cannon's origin is turned into stage coordinates, because the hand is placed on the
        // stage and not inside the cannon.
        Point at = can.localToGlobal({0, 0});
        placing(tapHand_, at.x, at.y + container_.height() / 2.5);
        tapHand_.gotoAndPlay(1);
    }
    hinted_ = true;
}

// --- Taps and the shot ---

void RivorAdadi::onCannon(const Clip& can)
{
    // Taps are shut on all cannons before anything else, so one shot or shake is finished before
    // another can begin.
    for (auto& c : cannons_) c.off(Pointer::Tap, owner, "cannon");
    stopInstruction();
    // Cancels the scheduled repeat as well as the voice now playing; otherwise the instruction
    // could come back during the shot.
    cancelInstructionRepeat();
    Clip answerBox = boxes_[4];
    Point aim{answerBox.x(), answerBox.y() - 0.31 * answerBox.height()};
    if (can.child("txt").text() == std::to_string(problem_.answer())) {
        onRight(can, aim);
    } else {
        onWrong(can);
    }
}

void RivorAdadi::onRight(const Clip& can, Point aim)
{
    tapHand_.gotoAndStop(1);
    tapHand_.hide();
    // The angle is measured while the cannon still stands upright, in its own coordinates. This
    // relies on the rotation being put back to 0 after each shot: a cannon already turned would
    // measure from its tilted axis.
    can.setRotation(aimAngle(can.globalToLocal(aim)));
    can.gotoAndStop(2);
    Clip action = can.child("action");
    Clip spark = action.child("spark");
    spark.show();
    // The spark is seen for a single run, then goes back to its first frame and hides until the
    // next right tap.
    spark.playOnce(owner, [](const Clip& s) {
        s.gotoAndStop(1);
        s.hide();
    });
    action.onceAtEnd(owner, [](const Clip& a) { a.gotoAndStop(1); });
    // Turned towards the aim, the number flies straight along the barrel.
    Point end = can.globalToLocal(aim);
    Clip shot = can.child("vowelText");
    // The resting place is in the cannon's coordinates, so turning the cannon does not affect it.
    Point rest = shot.position();
    fireWhenAThirdPlayed(action, 1, [this, can, shot, end, rest] {
        shot.show();
        engine().tweenTo(owner, shot, 0.8, {.x = end.x, .y = end.y},
                         {.onComplete = [this, can, shot, rest] {
                             Clip answerBox = boxes_[4];
                             answerBox.gotoAndStop(1);
                             answerBox.child("textFields").show();
                             can.gotoAndStop(1);
                             // Undoes the turn, which the next aim depends on.
                             can.setRotation(0);
                             shot.moveTo(rest);
                             shot.hide();
                             // Reading starts when the number has landed and the last box shows
                             // it.
                             readOut();
                         }});
        shakeForeground(1);
    });
}

void RivorAdadi::onWrong(const Clip& can)
{
    Channel c = shake(can, [this] { armCannons(); });
    // onCannon cancelled the repeat, so a new wait of seven seconds starts when the shake's
    // channel completes.
    c.onComplete(owner, [this] { repeatInstructionIn(7000); });
}

// --- Read-out, celebrations, end ---

void RivorAdadi::readOut()
{
    const Equation& e = problem_.equation;
    // Voice k belongs to box k, so the voices must come in the order of the boxes, five of them.
    auto voices = equationVoices(e);
    std::vector<ReadStep> steps;
    for (size_t k = 0; k < 5; ++k) {
        Clip b = boxes_[k];
        // The box is captured by value, because the step runs after this loop has ended.
        steps.push_back({voices[k], [this, b] {
                             b.gotoAndStop(2);
                             b.child("innerbox").gotoAndStop(1);
                             b.child("innergreenbox").gotoAndStop(1);
                             pulse(b, 1.1, 0.2);
                         }});
    }
    // One beat after the last voice the whole equation and the cloud pulse, and as they shrink
    // back the game moves on.
    readOnBeat(std::move(steps), 1000, [this] {
        for (auto& b : boxes_) {
            b.gotoAndStop(2);
            b.child("innerbox").gotoAndStop(1);
            b.child("innergreenbox").gotoAndStop(1);
        }
        // The cloud is added last, and its tween serves as the signal for the whole group. The
        // callbacks carry their own copy of the list, as this one is gone when they run.
        std::vector<Clip> all = boxes_;
        all.push_back(cloud_);
        for (auto& c : all) {
            bool last = c == cloud_;
            double sx = c.scaleX(), sy = c.scaleY();
            engine().tweenTo(owner, c, 0.2, {.scaleX = sx * 1.1, .scaleY = sy * 1.1},
                             {.onComplete = [this, all, last] {
                                 // Every clip's tween ends here, but only the cloud's goes on, so
                                 // the shrinking and playConfity happen once. Dividing by 1.1
                                 // undoes the growth: 0.5 grew to 0.55 and returns to 0.5.
                                 if (!last) return;
                                 for (auto& k : all) {
                                     engine().tweenTo(
                                         owner, k, 0.2,
                                         {.scaleX = k.scaleX() / 1.1, .scaleY = k.scaleY() / 1.1});
                                 }
                                 playConfity();
                             }});
        }
    });
}

GameBase::Celebration RivorAdadi::roundEndCelebration()
{
    for (auto& c : cannons_) c.hide();
    return smallCelebration(boxes_, victory_, v_.celebrationHeight);
}

void RivorAdadi::buildRound()
{
    prepareForNext();
    playGame();
}

void RivorAdadi::prepareForNext()
{
    victory_.hide();
    for (auto& c : cannons_) {
        // Stops a shot still in flight, so that its completion cannot start a read-out in the new
        // round.
        engine().killTweensOf(c.child("vowelText"));
        c.gotoAndStop(1);
    }
    cloud_.gotoAndStop(1);
    stopReading();
    // A pending timer of the old round would otherwise arm the cannons or show the hint while the
    // new ones are still hidden.
    listenerTimer_.stop();
    handTimer_.stop();
    for (auto& b : boxes_) {
        engine().killTweensOf(b);
        b.gotoAndStop(1);
    }
}

GameBase::Celebration RivorAdadi::gameEndCelebration()
{
    // The local name does not get in the way of sounds::cheer, since a name before :: is looked up
    // among namespaces and types only.
    std::vector<std::filesystem::path> sounds{praiseVoice(arithmeticPraise),
                                              appFile(sounds::cheer)};
    if (v_.finale == RivorFinale::OwnTimeline) {
        return finale(victoryEnd_, victoryEnd_, std::move(sounds));
    }
    coverWithFinale();
    // The frame is chosen before "confity" is fetched, because the child awaited is the one on
    // that frame.
    victoryEnd_.gotoAndStop(randomRange(1, 2));
    return finale(victoryEnd_, victoryEnd_.child("confity"), std::move(sounds));
}

void RivorAdadi::teardown()
{
    boxes_.clear();
    cannons_.clear();
}

ROZUV_GAME_VARIANTS(math, variants, RivorAdadi, RootAndHome)

}  // namespace rz::games::math
