// The spaceship games: their problems, their table of variants, and the play of one game.

#include "games/math/spaceships/ShootTheSpaceships.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace rz::games::math {

namespace {

// Draws rounds of four expressions, two of which equal the target, shows them on ships and lets a
// cannon fire at the tapped one. A tap sends a ball to the ship, and its arrival leads to a miss,
// a wrong hit or a right hit; a frame handler waits for the right ship's plate to finish
// exploding. Two right hits close the round, which leads to the next one or to the end. One flag
// allows a single shot at a time, while per-ship flags tell which ships react to taps and which
// are already struck. Beside this runs a chain of voices: instruction, number, then a timer that
// repeats them.
constexpr std::string_view music = "Bg18.mp3",
                           instructionFile =
                               "Tap on the spaceship which equals to ......_Tovian.mp3",
                           shotFile = "cannonshot.mp3",
                           errorSound = "CommonSounds/Sfx/SfxComputerError3.mp3";
constexpr Millis repeatEvery = 10000;
constexpr double ballScale = 0.8, flightSeconds = 0.2, fallSeconds = 1, fadeSeconds = 0.5;
const Color targetRed = Color::rgb(0xCC0000);

// Each row pairs a target source with equation sources whose ranges fit it; a wider target range
// can leave the right ships without two different expressions and make the drawing loop for ever.
constexpr ShootTheSpaceshipsVariant variants[] = {
    {"ShootTheSpaceships_add_20NX", newTargetFrom5To20, sumWithin20Equal, sumWithin20Other,
     HomePlace::Corner},
    {"ShootTheSpaceships_add_2d_by2dNX", targetFrom25To85NotEndingIn0Or1, twoDigitSumEqual,
     twoDigitSumOther, HomePlace::Corner},
    {"ShootTheSpaceships_sub_20NX", newTargetFrom1To18, differenceWithin20Equal,
     differenceWithin20Other, HomePlace::ByScreenShape},
    {"ShootTheSpaceships_sub_2d_by2dNX", newTargetFrom10To87, twoDigitDifferenceEqual,
     twoDigitDifferenceOther, HomePlace::ByScreenShape},
};

bool asked(const SpaceshipHistory& h, int n)
{
    return std::find(h.targets.begin(), h.targets.end(), n) != h.targets.end();
}

// A target from lo to hi not asked before in this game, then remembered.
int newTarget(Random& r, SpaceshipHistory& h, int lo, int hi)
{
    // The loop needs a number that has not been asked yet, so a game must draw fewer targets than
    // the range holds; the narrowest range used here, 5 to 20, has 16.
    int n = randomRange(r, lo, hi);
    while (asked(h, n)) n = randomRange(r, lo, hi);
    h.targets.push_back(n);
    return n;
}

// Both operands drawn from lo to hi again and again until `fits` holds.
template <typename Fits>
Equation sumWhere(Random& r, int lo, int hi, Fits fits)
{
    // `fits` must be reachable for operands within lo to hi, because the draws have no limit.
    Equation e{0, Op::Plus, 0};
    do {
        e.a = randomRange(r, lo, hi);
        e.b = randomRange(r, lo, hi);
    } while (!fits(e));
    return e;
}

bool onesWithoutCarry(const Equation& e)
{
    // Ones digits that add up to 9 still pass: 34 + 25 is kept, while 36 + 25 is not, as 6 + 5
    // carries.
    return e.a % 10 + e.b % 10 <= 9;
}

}  // namespace

std::span<const ShootTheSpaceshipsVariant> shootTheSpaceshipsVariants()
{
    return variants;
}

// --- Problems ---

int newTargetFrom5To20(Random& r, SpaceshipHistory& h)
{
    return newTarget(r, h, 5, 20);
}

int targetFrom25To85NotEndingIn0Or1(Random& r, SpaceshipHistory&)
{
    // The history is left alone here, so this row may ask the same target again in a later round.
    int n = randomRange(r, 25, 85);
    while (n % 10 <= 1) n = randomRange(r, 25, 85);
    return n;
}

int newTargetFrom1To18(Random& r, SpaceshipHistory& h)
{
    return newTarget(r, h, 1, 18);
}

int newTargetFrom10To87(Random& r, SpaceshipHistory& h)
{
    // The upper end matters: 87 can be written in just two ways by differenceByDigits(), 98 - 11
    // and 99 - 12, which are exactly the two right ships. For 88 there is only 99 - 11, and the
    // second ship would never be filled.
    return newTarget(r, h, 10, 87);
}

Equation sumWithin20Equal(Random& r, int target, SpaceshipHistory&)
{
    // Operands up to 19 reach the largest target as 1 + 19, and the smallest target, 5, still has
    // 1 + 4 and 2 + 3 for two ships.
    return sumWhere(r, 1, 19, [target](const Equation& e) { return e.value() == target; });
}

Equation sumWithin20Other(Random& r, int target)
{
    return sumWhere(r, 1, 19,
                    [target](const Equation& e) { return e.value() != target && e.value() <= 20; });
}

Equation twoDigitSumEqual(Random& r, int target, SpaceshipHistory&)
{
    // An equal value is not enough: for 47, 12 + 35 is kept but 18 + 29 is drawn again because its
    // ones digits carry.
    return sumWhere(r, 10, 85, [target](const Equation& e) {
        return e.value() == target && onesWithoutCarry(e);
    });
}

Equation twoDigitSumOther(Random& r, int target)
{
    // The limit of 99 is needed beside the carry test, which looks at the ones only: 85 + 21
    // passes that test but gives 106.
    return sumWhere(r, 10, 85, [target](const Equation& e) {
        return e.value() != target && e.value() <= 99 && onesWithoutCarry(e);
    });
}

Equation differenceWithin20Equal(Random& r, int target, SpaceshipHistory& h)
{
    // The target must be 18 or less. At 18 the minuend is 19 or 20, and excluding the last one
    // leaves exactly one choice; at 19 only 20 would remain, and a repeat would never end.
    int minuend = randomRange(r, target + 1, 20);
    while (minuend == h.lastMinuend) minuend = randomRange(r, target + 1, 20);
    h.lastMinuend = minuend;
    return {minuend, Op::Minus, minuend - target};
}

Equation differenceWithin20Other(Random& r, int target)
{
    Equation e{0, Op::Minus, 0};
    do {
        e.a = randomRange(r, 1, 19);
        e.b = randomRange(r, 0, 19);
    } while (e.value() <= 0 || e.value() == target);
    // Zero and negative results are drawn again, so a wrong ship shows a difference of at least 1.
    // The second number may be 0.
    return e;
}

Equation differenceByDigits(Random& r, int difference)
{
    int ones = difference % 10, tens = difference / 10;
    // The minuend's ones digit is above the difference's, so the second number's ones digit is at
    // least 1; a 9 has nothing above it and leaves a 0 there. A difference of 34 may give 67 - 33,
    // and 29 may give 59 - 30. Neither needs a borrow.
    int minuendOnes = ones == 9 ? 9 : randomRange(r, ones + 1, 9);
    // The larger tens digit makes the second number at least 10. The difference must stay below
    // 90, or the range tens + 1 to 9 is empty.
    int minuend = 10 * randomRange(r, tens + 1, 9) + minuendOnes;
    return {minuend, Op::Minus, minuend - difference};
}

Equation twoDigitDifferenceEqual(Random& r, int target, SpaceshipHistory&)
{
    return differenceByDigits(r, target);
}

Equation twoDigitDifferenceOther(Random& r, int target)
{
    int d = randomRange(r, 10, 86);
    while (d == target) d = randomRange(r, 10, 86);
    return differenceByDigits(r, d);
}

SpaceshipRound drawSpaceshipRound(Random& r, const ShootTheSpaceshipsVariant& v,
                                  SpaceshipHistory& h)
{
    SpaceshipRound round;
    // The target comes first, since the right and wrong expressions are both drawn against it.
    // Drawing it may also add to the history.
    round.target = v.target(r, h);
    std::vector<Equation> texts;
    // A slot is drawn again from the start while its text is one the round already shows.
    auto fill = [&](auto draw) {
        Equation e = draw();
        while (std::find(texts.begin(), texts.end(), e) != texts.end()) e = draw();
        texts.push_back(e);
    };
    // The right ships are filled before the wrong ones, and the shuffle below then hides which is
    // which. Two wrong ships may share a value as long as their expressions differ.
    for (int k = 0; k < 2; ++k) fill([&] { return v.right(r, round.target, h); });
    for (int k = 0; k < 2; ++k) fill([&] { return v.wrong(r, round.target); });
    ShuffleArray(r, texts);
    std::copy(texts.begin(), texts.end(), round.ships.begin());
    return round;
}

std::string spaceshipHeading(int target)
{
    return "Tap on the spaceship which equals to " + std::to_string(target);
}

size_t headingNumberFrom(int target)
{
    // Counts back from the end by the number's digits: for 15 the text has 39 characters, so the
    // number starts at 37. This holds for targets of one or two digits, which is what the rows
    // produce.
    return spaceshipHeading(target).size() - (target >= 10 ? 2 : 1);
}

// --- The game ---

ShootTheSpaceships::ShootTheSpaceships(Engine& e, const ShootTheSpaceshipsVariant& v)
    : ArithmeticGame(e), v_(v)
{
    // Made in the constructor because teardown() resets it even when startGame() has not run.
    timer_ins_sound = engine().timer(owner, repeatEvery, 0, [this] { ins_sound(); });
}

void ShootTheSpaceships::startGame()
{
    placeHome(v_.home);
    btnHome.show();
    layout();
    for (std::string_view s : {errorSound, sounds::star, sounds::cheer})
        engine().preload(appFile(s));
    for (std::string_view s : {instructionFile, shotFile}) engine().preload(soundFolderFile(s));
    loopMusic(music);
    setgame();
}

void ShootTheSpaceships::layout()
{
    const double W = _width, H = _height;
    mainAct = _mainMc.child("mainAct");
    scalingheight(mainAct, 1.0);
    placing(mainAct, W / 2, H / 2);
    confity_ = _mainMc.child("confity");
    victoryAnimation = _mainMc.child("victoryAnimation");
    scalingheight(confity_, 1.01);
    scalingheight(victoryAnimation, 0.09);
    for (const Clip& c : {confity_, victoryAnimation}) {
        placing(c, W / 2, H / 2);
        c.hide();
        c.gotoAndStop(1);
    }
    tapHand_ = mainAct.child("tapHand");
    tapHand_.hide();
    // The hand lies over a ship it points at; without these two lines it would take the tap meant
    // for that ship.
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    cannon_ = mainAct.child("cannon");
    heading_ = mainAct.child("headingText");
    // The heading's resting height is read once, before setgame() first moves it, and is the end
    // point of each later drop.
    headingY_ = heading_.y();
    bg_ = mainAct.child("bg");
    for (size_t k = 0; k < spaceshipCount; ++k) {
        ships_[k] = mainAct.child("spaceship" + std::to_string(k + 1));
        // The tap handlers stay for the whole game. Whether a tap counts is decided in check() by
        // the armed_ flags, not by adding and removing handlers.
        ships_[k].onTap(owner, [this, k] { check(k); });
    }
}

// --- A round ---

void ShootTheSpaceships::setgame()
{
    insChan = playSound(soundFolderFile(instructionFile));
    insChan.onComplete(owner, [this] { ins_sound_comp(); });
    blackBallArr.clear();
    space_clicked.clear();
    correct_ans = 0;
    struck_.fill(false);
    // In the first round the ships ignore taps until the voices have finished, when sound_comp()
    // arms the right ones. In later rounds all four are armed at once.
    for (size_t k = 0; k < spaceshipCount; ++k) arm(k, activity >= 1);
    if (activity >= 1) restartTimer();
    for (const Clip& ship : ships_) {
        Clip plate = ship.child("innermc");
        plate.show();
        plate.gotoAndStop(1);
        ship.show();
        // Different starting frames keep the ships from moving in step.
        ship.gotoAndPlay(randomRange(1, 20));
        engine().killTweensOf(ship);
        engine().tweenFromTo(owner, ship, 1, {.alpha = 0}, {.alpha = 1});
    }
    for (const Clip& c : mainAct.children()) {
        if (c.name().starts_with("blackBall")) {
            c.hide();
            blackBallArr.push_back(c);
        }
    }
    for (const Clip& ball : blackBallArr) {
        engine().killTweensOf(ball);
        ball.moveTo(cannon_.position());
        ball.setScale(ballScale);
        ball.setAlpha(1);
    }
    // The heading drops in from above the scene, where the backdrop's x says.
    engine().killTweensOf(heading_);
    heading_.setAlpha(1);
    engine().tweenFromTo(owner, heading_, 1, {.y = bg_.x() - heading_.height() / 2},
                         {.y = headingY_});
    // Must come before the search below, because valueOf() reads the texts that this call writes
    // on the plates.
    startgame();
    if (activity == 0) {
        corr_sp.clear();
        for (size_t k = 0; k < spaceshipCount; ++k) {
            if (valueOf(k) == round_.target) corr_sp.push_back(k);
        }
        // The hand points at the first entry, so shuffling lets it pick either of the two right
        // ships.
        ShuffleArray(corr_sp);
        if (!corr_sp.empty()) {
            currentCoordinate = plateAt(corr_sp.front());
            tapHand_.moveTo(currentCoordinate);
        }
    }
}

void ShootTheSpaceships::startgame()
{
    round_ = drawSpaceshipRound(engine().random(), v_, history_);
    Clip text = heading_.child("textMc");
    std::string heading = spaceshipHeading(round_.target);
    text.setText(heading);
    // Colours just the number, from its first digit to the end of the text.
    text.setTextColor(targetRed, int(headingNumberFrom(round_.target)), int(heading.size()));
    for (size_t k = 0; k < spaceshipCount; ++k)
        ships_[k].child("innermc").child("noText").setText(
            expressionText(round_.ships[k], Spacing::Tight));
}

// --- Voices ---

void ShootTheSpaceships::ins_sound()
{
    insChan = playSound(soundFolderFile(instructionFile));
    insChan.onComplete(owner, [this] { ins_sound_comp(); });
}

void ShootTheSpaceships::ins_sound_comp()
{
    // The number is spoken when the instruction has ended, and its own end leads to sound_comp(),
    // which starts the wait for the next repeat.
    numChan = playSound(numberVoice(round_.target));
    numChan.onComplete(owner, [this] { sound_comp(); });
}

void ShootTheSpaceships::sound_comp()
{
    // The first right hit clears this flag, and nothing here sets it again, so from then on the
    // voices repeat without the hand.
    if (yes) {
        tapHand_.show();
        tapHand_.raise();
        for (size_t k : corr_sp) {
            if (!struck_[k]) arm(k, true);
        }
    }
    restartTimer();
}

void ShootTheSpaceships::restartTimer()
{
    // Reset before start makes the wait count from its full length again, so the repeat comes ten
    // seconds after the latest event.
    timer_ins_sound.reset();
    timer_ins_sound.start();
}

void ShootTheSpaceships::stopVoices()
{
    timer_ins_sound.reset();
    insChan.stop();
    numChan.stop();
}

// --- A shot ---

void ShootTheSpaceships::arm(size_t k, bool on)
{
    armed_[k] = on;
}

int ShootTheSpaceships::valueOf(size_t k) const
{
    Equation e;
    // An unreadable plate gives -1, which equals no target, as targets start at 1; such a ship
    // counts as wrong.
    if (!readExpression(ships_[k].child("innermc").child("noText").text(), &e)) return -1;
    return e.value();
}

Point ShootTheSpaceships::plateAt(size_t k) const
{
    Clip plate = ships_[k].child("innermc");
    // The plate moves inside its ship, so its origin goes through global coordinates into those of
    // mainAct, where the hand and the balls are placed.
    return mainAct.globalToLocal(plate.localToGlobal({0, 0}));
}

void ShootTheSpaceships::check(size_t k)
{
    if (!armed_[k]) return;
    restartTimer();
    tapHand_.hide();
    for (size_t i = 0; i < spaceshipCount; ++i) {
        // A struck ship stays out of play until the next round.
        if (struck_[i]) continue;
        ships_[i].play();
        // In the first round just the right ships were armed; the first accepted tap opens all the
        // others as well. This happens even when no shot can be fired now.
        arm(i, true);
    }
    // One ball serves for all shots, so a tap during a flight, a fall or an explosion fires
    // nothing.
    if (!available || blackBallArr.empty()) return;
    space_clicked = {k};
    curr_space = k;
    // Has to follow the loop above, which has just armed this ship again.
    arm(k, false);
    available = false;
    shootChan.stop();
    // Also cancels the wait started at the top of this function; the outcome of the shot starts it
    // anew, so no voice begins during the flight.
    stopVoices();
    shootChan = playSound(soundFolderFile(shotFile));
    Clip ball = blackBallArr.front();
    ball.show();
    ball.setAlpha(1);
    Clip ship = ships_[k];
    ship.stop();
    currentCoordinate = plateAt(k);
    const Point aim = currentCoordinate;
    double fromX = 0.75 * cannon_.x(), fromY = 0.75 * cannon_.y();
    // atan2 gives -90 for a point straight above; adding 90 turns that into rotation 0, at which
    // the cannon points up.
    cannon_.setRotation(std::atan2(aim.y - fromY, aim.x - fromX) * 180 / std::numbers::pi + 90);
    ball.moveTo(cannon_.position());
    engine().tweenTo(owner, ball, flightSeconds,
                     {.x = aim.x,
                      .y = aim.y + 0.4 * ship.height(),
                      .scaleX = ballScale,
                      .scaleY = ballScale,
                      .alpha = 1},
                     {.ease = Easing::Linear, .onComplete = [this] { onEnter(); }});
}

void ShootTheSpaceships::onEnter()
{
    Clip ball = blackBallArr.front(), ship = ships_[curr_space];
    // The test looks at where ball and ship really are at the end of the flight, not at the ship
    // that was tapped.
    if (!ball.hitTestObject(ship)) {
        // A ball that ends beside its ship misses it: the cannon is free again.
        ball.hide();
        ball.moveTo(cannon_.position());
        space_clicked.clear();
        available = true;
        ship.play();
        arm(curr_space, true);
        restartTimer();
        return;
    }
    ball.moveTo({2 * _width, 2 * _height});
    // The plate's text decides, through the same valueOf() that chose the ships for the hand.
    // `available` stays false on both paths until the explosion or the fall is over.
    if (valueOf(curr_space) == round_.target) {
        rightHit();
    } else {
        wrongHit();
    }
}

void ShootTheSpaceships::rightHit()
{
    // A struck ship is skipped by check() and sound_comp(), so neither can arm it again in this
    // round.
    struck_[curr_space] = true;
    arm(curr_space, false);
    yes = false;
    stopVoices();
    victoryChan.stop();
    victoryChan = praise(arithmeticPraise);
    buddiesAct("cheer", mainAct);
    blackBallArr.front().hide();
    Clip ship = ships_[curr_space];
    ship.stop();
    ship.child("innermc").play();
    // One handler serves both explosions of a round: it stays on after the first and is removed by
    // blast_comp() after the second.
    if (blastWatch_ < 0) blastWatch_ = engine().onFrame(owner, [this] { blast_comp(); });
    ++correct_ans;
}

void ShootTheSpaceships::wrongHit()
{
    stopVoices();
    if (pl) {
        // Keeps the error sound from overlapping itself when wrong hits follow each other closely.
        pl = false;
        playEffect(errorSound).onComplete(owner, [this] { pl = true; });
    }
    restartTimer();
    buddiesAct("droop", mainAct);
    Clip ship = ships_[curr_space];
    ship.play();
    arm(curr_space, true);
    const Point aim = currentCoordinate;
    const double h = ship.height();
    Clip ball = blackBallArr.front();
    ball.moveTo({aim.x, aim.y + 0.55 * h});
    // The ship's number is copied for the callback, which runs a second later and must not depend
    // on curr_space.
    size_t fallen = curr_space;
    engine().tweenTo(owner, ball, fallSeconds, {.y = aim.y + 2 * h, .alpha = 0},
                     {.ease = Easing::QuadIn, .onComplete = [this, ball, fallen] {
                          ball.hide();
                          // The cannon is freed only when the ball has finished falling, since the
                          // next shot uses the same ball.
                          available = true;
                          std::erase(space_clicked, fallen);
                      }});
}

void ShootTheSpaceships::blast_comp()
{
    // Between shots, or while a wrong ball falls, no plate is exploding.
    if (space_clicked.empty()) return;
    size_t k = space_clicked.front();
    Clip plate = ships_[k].child("innermc");
    // Waits for the frame before the last. A ship that was hit wrongly is in space_clicked too,
    // and the struck_ test keeps its plate from being taken for an explosion.
    if (!struck_[k] || plate.currentFrame() != plate.totalFrames() - 1) return;
    plate.gotoAndStop(1);
    plate.hide();
    ships_[k].hide();
    space_clicked.clear();
    available = true;
    restartTimer();
    if (correct_ans < 2) return;
    engine().removeFrameHandler(blastWatch_);
    blastWatch_ = -1;
    // Undoes the restart just above, so the instruction does not sound during the celebration.
    timer_ins_sound.reset();
    victoryAnimation_play();
}

// --- Round end and game end ---

void ShootTheSpaceships::victoryAnimation_play()
{
    // Raised before the test below, so setgame() already sees a later round and leaves out the
    // hand and the delayed arming.
    ++activity;
    for (size_t k = 0; k < spaceshipCount; ++k) {
        arm(k, false);
        // The fade-in from setgame() may still be running and would work against this fade-out.
        engine().killTweensOf(ships_[k]);
        engine().tweenTo(owner, ships_[k], fadeSeconds, {.alpha = 0});
    }
    engine().killTweensOf(heading_);
    engine().tweenTo(owner, heading_, fadeSeconds, {.alpha = 0});
    insChan.stop();
    numChan.stop();
    if (activity < roundsPerGame()) {
        victoryAnimation.show();
        victoryAnimation.raise();
        victoryAnimation.gotoAndPlay(1);
        playEffect(sounds::star);
        victoryAnimation.onceAtEnd(owner, [this](const Clip& c) {
            // It runs on unseen until its next use.
            c.hide();
            setgame();
        });
        return;
    }
    confity_.show();
    confity_.raise();
    confity_.gotoAndPlay(1);
    playEffect(sounds::cheer);
    buddiesAct("cheer", mainAct);
    btnHome.hide();
    confity_.onceAtEnd(owner, [this](const Clip& c) {
        c.hide();
        dispatchEnd();
    });
}

void ShootTheSpaceships::teardown()
{
    // Safe at any moment, also before the movie has come: only what exists is released.
    timer_ins_sound.reset();
    if (heading_) engine().killTweensOf(heading_);
    for (const Clip& ball : blackBallArr) engine().killTweensOf(ball);
    armed_.fill(false);
    if (blastWatch_ >= 0) engine().removeFrameHandler(blastWatch_);
    blastWatch_ = -1;
    for (const Clip& c : {victoryAnimation, confity_}) {
        // Without this a celebration still playing could reach its end and start a round or report
        // the end of a game that is already closed.
        if (c) c.clearFrameScript(c.totalFrames());
    }
    for (const Clip& ship : ships_) {
        if (ship) ship.offAll(owner);
    }
    blackBallArr.clear();
    space_clicked.clear();
    corr_sp.clear();
    // With the ships disarmed as well, no further shot can start.
    available = false;
}

ROZUV_GAME_VARIANTS(math, variants, ShootTheSpaceships, RootAndHome)

}  // namespace rz::games::math
