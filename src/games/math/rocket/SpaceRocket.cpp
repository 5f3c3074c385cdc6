// The rocket games: their problems, their table of variants, and the play of one game.

#include "games/math/rocket/SpaceRocket.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

// The instruction is a bare file name that startGame() resolves with soundFolderFile() and follows
// with the voice of the target number; the other four are paths for appFile() and playEffect().
constexpr std::string_view instructionVoice = "Shoot the asteroid which equals to ....._Tovian.mp3",
                           shotSound = "CommonSounds/Sfx/Sfx8.mp3",
                           rightSound = "CommonSounds/Sfx/SfxWindChime4.mp3",
                           wrongSound = "CommonSounds/Sfx/SfxComputerError3.mp3",
                           praiseSound = "CommonSounds/zz_Games/wonderful_Tovian.mp3";

// The paired delay must stay well below the launch interval, so that a pair is complete before the
// timer starts the next one.
constexpr Millis launchEvery = 3500, pairedAfter = 700, instructionEvery = 7000;
// Per frame, in H.
constexpr double asteroidStep = 0.015, panelStep = 0.009;
// Panels overlap by this much, so that no seam shows between them.
constexpr double panelOverlap = 5;

int ones(int n)
{
    return n % 10;
}

// The highest targets within 20 have fewer right equations, so they end sooner.
int hitsWithin20(int t)
{
    // A target of 17 has only four equations, 17-0, 18-1, 19-2 and 20-3, and each step down adds
    // one more.
    return t == 17 ? 5 : t == 16 ? 6 : t == 15 ? 7 : 8;
}

// Takes the target only to fit the same column of the table as hitsWithin20().
int eightHits(int)
{
    return 8;
}

// The makers of right and wrong equations have the same signature, so a row with the two swapped
// still compiles but marks every tap the wrong way round.
constexpr SpaceRocketVariant variants[] = {
    {"SpaceRocket_sub_20NX", differenceTarget20, differenceWithin20, otherDifferenceWithin20,
     hitsWithin20, HomePlace::ByScreenShape, false},
    {"SpaceRocket_sub_2d_by1dNX", differenceTarget2d, differenceBy1d, otherDifferenceBy1d,
     eightHits, HomePlace::ByScreenShape, false},
    {"SpaceRocket_add_20NX", sumTarget20, sumWithin20, otherSumWithin20, eightHits,
     HomePlace::CornerInset, true},
    {"SpaceRocket_add_2d_by1dNX", sumTarget2d, sumBy1d, otherSumBy1d, eightHits,
     HomePlace::CornerInset, true},
};

}  // namespace

std::span<const SpaceRocketVariant> spaceRocketVariants()
{
    return variants;
}

// --- Problems ---

int differenceTarget20(Random& r)
{
    return randomRange(r, 6, 17);
}

// Keeps a ones digit of 1 to 7. A 0 would let upToNextTen() take away 10, which is no one-digit
// number, and an 8 or 9 would leave three or two right equations; 47 still has four, 47-0 to 50-3.
int differenceTarget2d(Random& r)
{
    int t = randomRange(r, 25, 95);
    while (ones(t) == 0 || ones(t) >= 8) t = randomRange(r, 25, 95);
    return t;
}

int sumTarget20(Random& r)
{
    return randomRange(r, 5, 20);
}

// Keeps a ones digit of 3 to 9, so that splitOnes() has at least three ways to make the target: 43
// gives 42+1, 41+2 and 40+3.
int sumTarget2d(Random& r)
{
    int t = randomRange(r, 25, 99);
    while (ones(t) <= 2) t = randomRange(r, 25, 99);
    return t;
}

// Draws pairs until one fits, so it ends only for a target that some pair can reach, 20 at most.
// For 17 just 4 of the 420 pairs fit, hence many draws for one equation.
Equation differenceWithin20(Random& r, int t)
{
    for (;;) {
        int a = randomRange(r, 1, 20), b = randomRange(r, 0, 20);
        if (a - b == t) return {a, Op::Minus, b};
    }
}

// The pair has to meet a difference drawn afresh on each try, which limits the results to 2 to 19
// without the target. Small differences come up more often, as more pairs make them: 18 pairs give
// 2, but only 20-1 gives 19. Here b starts at 1, so no wrong asteroid shows "- 0".
Equation otherDifferenceWithin20(Random& r, int t)
{
    for (;;) {
        int d = randomRange(r, 2, 19), a = randomRange(r, 1, 20), b = randomRange(r, 1, 20);
        if (a - b == d && d != t) return {a, Op::Minus, b};
    }
}

namespace {

// d + k - k, from d - 0 up to the next multiple of ten less what leads there.
Equation upToNextTen(Random& r, int d)
{
    // For d = 47 the first number runs from 47 to 50 and the second from 0 to 3. A d of 91 reaches
    // 100-9.
    int a = randomRange(r, d, d + 10 - ones(d));
    return {a, Op::Minus, a - d};
}

// (s - j) + j with j from 1 to the ones digit of s, so that no ones carry.
Equation splitOnes(Random& r, int s)
{
    // The ones digit of s must not be 0, or the range would be empty; the callers redraw such
    // numbers. For 47, j runs from 1 to 7 and gives 46+1 to 40+7.
    int j = randomRange(r, 1, ones(s));
    return {s - j, Op::Plus, j};
}

}  // namespace

Equation differenceBy1d(Random& r, int t)
{
    return upToNextTen(r, t);
}

// Unlike the target, a wrong difference may end in 8 or 9: 89 shows as 89-0 or 90-1. Only a ones
// digit of 0 and the target itself are redrawn.
Equation otherDifferenceBy1d(Random& r, int t)
{
    int d = randomRange(r, 20, 95);
    while (d == t || ones(d) == 0) d = randomRange(r, 20, 95);
    return upToNextTen(r, d);
}

Equation sumWithin20(Random& r, int t)
{
    // Needs a target of at least 4; the lowest one drawn, 5, gives 3+2 or 4+1.
    int a = randomRange(r, 3, t - 1);
    return {a, Op::Plus, t - a};
}

Equation otherSumWithin20(Random& r, int t)
{
    int s = randomRange(r, 2, 20);
    while (s == t) s = randomRange(r, 2, 20);
    // Sums of 2 and 3 have no first number from 3 below them: they show 2+0 and 3+0.
    int a = s <= 3 ? s : randomRange(r, 3, s - 1);
    return {a, Op::Plus, s - a};
}

Equation sumBy1d(Random& r, int t)
{
    return splitOnes(r, t);
}

// Wrong sums keep to the target's rule of a ones digit from 3 up, so the digits alone do not give
// them away.
Equation otherSumBy1d(Random& r, int t)
{
    int s = randomRange(r, 20, 99);
    while (s == t || ones(s) <= 2) s = randomRange(r, 20, 99);
    return splitOnes(r, s);
}

// The target comes first because both groups of equations are built around it. Right equations
// fill the indexes below groupSize and wrong ones the rest; launch() and onTap() rely on that
// order to tell them apart. Equations within a group may repeat.
RocketProblem drawRocketProblem(Random& r, const SpaceRocketVariant& v)
{
    RocketProblem p;
    p.target = v.target(r);
    for (int k = 0; k < asteroidCount; ++k)
        p.equations[size_t(k)] = k < groupSize ? v.right(r, p.target) : v.wrong(r, p.target);
    p.hitsNeeded = v.hitsNeeded(p.target);
    return p;
}

// --- The game ---

SpaceRocket::SpaceRocket(Engine& e, const SpaceRocketVariant& v) : ArithmeticGame(e), v_(v) {}

// The order matters: the lanes need the banner unscaled, layout() needs the home button in place,
// and the equations must be on the asteroids before the first launch, since move() reads them back
// from the clips.
void SpaceRocket::startGame()
{
    placeHome(v_.home);
    btnHome.show();
    loopMusic("Bg22.mp3");
    for (std::string_view s :
         {shotSound, rightSound, wrongSound, praiseSound, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    for (int k = 0; k < asteroidCount; ++k)
        asteroids_[size_t(k)].clip = _mainMc.child("star" + std::to_string(k + 1));
    // The lanes follow the banner's height as drawn, before it is sized.
    const double H = _height, q = _mainMc.child("question").height();
    // With H = 700 and a banner 140 high the lanes lie at 200 and 588.
    lanes_ = {(H - q) / 2.8, H - (H - q) / 5};
    problem_ = drawRocketProblem(engine().random(), v_);
    layout();
    startScrolling();

    // Play: the equations, the banner and its voice, the first launch and the launch timer.
    for (size_t k = 0; k < asteroids_.size(); ++k) {
        Clip n = asteroids_[k].clip.child("num").child("n");
        n.setText(expressionText(problem_.equations[k], Spacing::Tight));
        // The handler stays attached for the whole game; takeTaps() alone decides whether a tap
        // reaches it. All asteroids start closed, until the hint has picked one.
        asteroids_[k].clip.onTap(owner, [this, k] { onTap(k); });
        takeTaps(asteroids_[k], false);
    }
    _mainMc.child("question").child("que").child("q_text").setText(std::to_string(problem_.target));
    setInstruction({soundFolderFile(instructionVoice), numberVoice(problem_.target)},
                   instructionEvery);
    playInstruction();
    // The first asteroid leaves at once, and the timer brings the second only after a full
    // interval.
    launch();
    launchTimer_ = engine().timer(owner, launchEvery, 0, [this] { launch(); });
    launchTimer_.start();
}

void SpaceRocket::layout()
{
    const double W = _width, H = _height;
    for (int k = 0; k < 3; ++k) {
        panels_[size_t(k)] = _mainMc.child("bg" + std::to_string(k + 1));
        scalingheight(panels_[size_t(k)], 1.01);
    }
    const double panelW = panels_[0].width();
    placing(panels_[0], W / 2, H / 2);
    // Each panel starts one width less the overlap after the one before, the same spacing scroll()
    // uses when it moves a panel to the back.
    placing(panels_[1], panels_[0].x() + panelW - panelOverlap, H / 2);
    placing(panels_[2], panels_[1].x() + panelW - panelOverlap, H / 2);
    Clip overlay = _mainMc.child("bg10");
    scalingheight(overlay, 1.01);
    placing(overlay, W / 2, H / 2);
    // The overlay covers the whole stage and would otherwise catch taps meant for the asteroids.
    overlay.setMouseEnabled(false);
    overlay.setMouseChildren(false);
    hitpoint_ = overlay.child("hitpoint");
    rocket_ = _mainMc.child("rocket");
    scalingheight(rocket_, 0.17);
    placing(rocket_, W / 4, H / 2);
    for (Asteroid& a : asteroids_) {
        scalingheight(a.clip, 0.17);
        // The drawn size is kept because launch() sets it again on every flight.
        a.scaleX = a.clip.scaleX();
        a.scaleY = a.clip.scaleY();
    }
    Clip question = _mainMc.child("question");
    scalingheight(question, 0.15);
    placing(question, btnHome.width() / 2 + W / 2, 0.01 * H);
    light_ = _mainMc.child("light");
    scalingheight(light_, 0.01);
    blast_ = _mainMc.child("blast");
    scalingheight(blast_, 0.15);
    blast_.hide();
    hand_ = _mainMc.child("hand1");
    scalingheight(hand_, 0.1);
    // The hand is laid right on the hinted asteroid, so taps have to pass through it.
    hand_.setMouseEnabled(false);
    hand_.setMouseChildren(false);
    victory_ = _mainMc.child("victoryAnimation");
    scalingheight(victory_, 1.01);
    confity_ = _mainMc.child("confity");
    scalingheight(confity_, 1.01);
    placing(confity_, W / 2, H / 2);
    confity_.hide();
}

void SpaceRocket::takeTaps(const Asteroid& a, bool v) const
{
    a.clip.setMouseEnabled(v);
    a.clip.setMouseChildren(v);
}

// Gives asteroids_.size() for a clip that is no asteroid; the callers here pass an asteroid's own
// clip and use the result unchecked.
size_t SpaceRocket::indexOf(const Clip& c) const
{
    for (size_t k = 0; k < asteroids_.size(); ++k) {
        if (asteroids_[k].clip == c) return k;
    }
    return asteroids_.size();
}

// --- Launches ---

void SpaceRocket::launch()
{
    if (ended_) return;
    // The count sets the pairing: launch 1 comes from startGame(), 2 from the timer with 3
    // following after 700 ms, then 4 and 5, and so on. Only even launches schedule a partner, so a
    // partner never schedules another.
    const int n = ++launches_;
    // Right and wrong take turns, right first.
    const bool right = !lastWasRight_;
    const size_t from = right ? 0 : groupSize;
    std::vector<size_t> free;
    for (size_t k = from; k < from + groupSize; ++k) {
        if (!asteroids_[k].inFlight) free.push_back(k);
    }
    // Each pair is a wrong asteroid and, a moment later, a right one in the other lane.
    if (n % 2 == 0) pairedLaunch_ = engine().delay(owner, pairedAfter, [this] { launch(); });
    lastWasRight_ = right;
    // With every asteroid of the group still on its way there is none to send: this launch
    // is skipped, and the turns go on as if it had flown.
    if (free.empty()) return;
    Asteroid& a = asteroids_[free[size_t(randomIndex(free.size()))]];
    a.clip.child("num").gotoAndStop(randomRange(1, asteroidLooks));
    a.clip.gotoAndPlay(1);
    a.inFlight = true;
    a.shaking = false;
    a.clip.show();
    a.clip.setScaleX(a.scaleX);
    a.clip.setScaleY(a.scaleY);
    // The flag and the list must change together: the flag keeps the asteroid from being chosen
    // again, while the list, oldest first, is what move() walks.
    inFlight_.push_back(indexOf(a.clip));
    // The first launch has no lane before it; it takes one of the two at random.
    int lane = n % 2 == 0 || lastLane_ < 0 ? randomRange(0, 1) : 1 - lastLane_;
    lastLane_ = lane;
    placing(a.clip, 1.5 * _width, lanes_[size_t(lane)]);
    // Until the hint has stopped the game, asteroids fly closed to taps, so that the first tap can
    // only be on the hinted one.
    if (hint_ != Hint::Waiting) takeTaps(a, true);
    startMoving();
}

// Registers the frame handler only if none is there, so repeated calls from launch() and onTap()
// do not double the speed.
void SpaceRocket::startMoving()
{
    if (moving_ < 0) moving_ = engine().onFrame(owner, [this] { move(); });
}

void SpaceRocket::stopMoving()
{
    if (moving_ >= 0) engine().removeFrameHandler(moving_);
    moving_ = -1;
}

void SpaceRocket::startScrolling()
{
    if (scrolling_ < 0) scrolling_ = engine().onFrame(owner, [this] { scroll(); });
}

void SpaceRocket::stopScrolling()
{
    if (scrolling_ >= 0) engine().removeFrameHandler(scrolling_);
    scrolling_ = -1;
}

// Runs once per frame. An asteroid past the left edge leaves both the flag and the list and is
// free to fly again; erase() already yields the next entry, so the iterator advances only in the
// other branch.
void SpaceRocket::move()
{
    const double step = asteroidStep * _height;
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        Asteroid& a = asteroids_[*it];
        // A shaking asteroid stays where it was shot until the shake is over.
        if (!a.shaking) a.clip.setX(a.clip.x() - step);
        if (a.clip.x() <= -a.clip.width()) {
            a.inFlight = false;
            it = inFlight_.erase(it);
        } else {
            ++it;
        }
    }
    if (hint_ == Hint::Waiting) {
        const Clip stage = engine().stage();
        // The marker sits inside the scaled overlay, so both rectangles are taken in the stage's
        // coordinates before they are compared.
        const Rect marker = hitpoint_.bounds(stage);
        bool found = false;
        for (size_t k = 0; k < asteroids_.size(); ++k) {
            const Clip& c = asteroids_[k].clip;
            Equation e;
            if (!readExpression(c.child("num").child("n").text(), &e)) continue;
            if (e.value() == problem_.target && c.bounds(stage).intersects(marker)) {
                // The search goes on after a match, so of several right asteroids on the marker
                // the one with the highest index is hinted.
                hinted_ = k;
                found = true;
            }
        }
        if (found) hint_ = Hint::Frozen;
    }
    // The freeze holds until the hinted asteroid is tapped; a paired launch that comes in the
    // meantime moves everything one step, and the freeze holds again.
    if (hint_ == Hint::Frozen) freeze();
}

// Can run again while the hint holds, which the stop functions allow for. The timer is stopped
// too, or asteroids would keep being launched while the game waits; onTap() starts all three
// again.
void SpaceRocket::freeze()
{
    launchTimer_.stop();
    stopMoving();
    stopScrolling();
    const Asteroid& a = asteroids_[hinted_];
    takeTaps(a, true);
    hand_.moveTo(a.clip.position());
    hand_.raise();
}

void SpaceRocket::scroll()
{
    const double step = panelStep * _height, panelW = panels_[0].width();
    // All panels move before any is sent to the back, so the new place is measured from a
    // neighbour that has already made this frame's step.
    for (const Clip& p : panels_) p.setX(p.x() - step);
    for (size_t k = 0; k < panels_.size(); ++k) {
        const Clip& p = panels_[k];
        // (k + 2) % 3 is the panel ahead in the ring: panel 0 goes behind panel 2, panel 1 behind
        // panel 0.
        if (p.x() <= -p.width()) p.setX(panels_[(k + 2) % 3].x() + panelW - panelOverlap);
    }
}

// --- Taps ---

void SpaceRocket::onTap(size_t index)
{
    // After the last hit the asteroids are on their way out: taps do nothing.
    if (ended_) return;
    Asteroid& a = asteroids_[index];
    stopInstruction();
    cancelInstructionRepeat();
    hand_.hide();
    // Asteroids launched before the hint are still closed; in rows with this flag each tap opens
    // the one longest in flight. That may be the tapped asteroid itself, so this comes before
    // shake(), which has to close it.
    if (v_.tapArmsOldest && !inFlight_.empty()) takeTaps(asteroids_[inFlight_.front()], true);
    launchTimer_.start();
    // Left at Frozen, the hint would stop the game again on the next frame.
    hint_ = Hint::Given;
    startMoving();
    startScrolling();
    repeatInstructionIn(instructionEvery);
    playEffect(shotSound);
    fireAt(a);
    if (index < groupSize) {
        ++hits_;
        land(a);
        // land() hides the asteroid but leaves it in place, so its position still serves for the
        // blast, which also takes over the look of its number.
        blast_.moveTo(a.clip.position());
        blast_.show();
        blast_.playOnce(owner, [](const Clip& b) { b.hide(); });
        blast_.child("num").gotoAndStop(a.clip.child("num").currentFrame());
        playEffect(rightSound);
        buddiesAct("cheer", rocket_);
        if (hits_ >= problem_.hitsNeeded) endPlay();
    } else {
        shake(a);
        playEffect(wrongSound);
        buddiesAct("droop", rocket_);
    }
}

void SpaceRocket::fireAt(const Asteroid& a)
{
    const Point from = rocket_.position(), to = a.clip.position();
    const double dx = to.x - from.x, dy = to.y - from.y;
    light_.moveTo(from);
    // The width is set while the beam lies flat, because the width of a turned clip is that of its
    // bounding box. For dx = 300 and dy = 400 the beam becomes 500 long and turns by about 53
    // degrees.
    light_.setRotation(0);
    light_.setWidth(std::hypot(dx, dy));
    light_.setRotation(std::atan2(dy, dx) * 180 / std::numbers::pi);
    light_.show();
    light_.child("lig").playOnce(owner, [this](const Clip&) { light_.hide(); });
}

void SpaceRocket::land(Asteroid& a)
{
    engine().killTweensOf(a.clip);
    // Clearing the flag frees the asteroid for another launch, which is how a group can supply
    // more hits than it has members.
    a.inFlight = false;
    a.shaking = false;
    a.clip.hide();
    std::erase(inFlight_, indexOf(a.clip));
}

void SpaceRocket::shake(Asteroid& a)
{
    // Closed to taps during the shake: a second one would take the shifted x as the place to
    // return to. The asteroid stays in flight, so launch() cannot pick it meanwhile.
    takeTaps(a, false);
    engine().killTweensOf(a.clip);
    a.shaking = true;
    // The shift is 11 to 16; a draw of 0.4 gives 13.
    const double x0 = a.clip.x(), d = 11 + 5 * engine().random().real();
    Clip c = a.clip;
    // The pointer outlives this call inside the tween's callbacks, so asteroids_ must keep its
    // elements where they are.
    Asteroid* shaken = &a;
    engine().tweenTo(owner, c, 0.1, {.x = x0 + d},
                     {.delay = 0.1, .repeat = 3, .onComplete = [this, c, x0, shaken] {
                          engine().tweenTo(owner, c, 0.1, {.x = x0}, {.onComplete = [this, shaken] {
                                               shaken->shaking = false;
                                               if (!ended_) takeTaps(*shaken, true);
                                           }});
                      }});
}

// --- The end ---

void SpaceRocket::endPlay()
{
    // Set first, since launch(), onTap() and the end of a shake all check it.
    ended_ = true;
    launchTimer_.stop();
    pairedLaunch_.stop();
    stopMoving();
    const double W = _width, H = _height;
    for (Asteroid& a : asteroids_) {
        takeTaps(a, false);
        // A running shake is cut off here and its callback never clears the flag, so the next line
        // does.
        engine().killTweensOf(a.clip);
        a.shaking = false;
        Asteroid* gone = &a;
        // Asteroids not in flight shrink as well. W is captured by value because the callback runs
        // long after this function has returned.
        engine().tweenTo(owner, a.clip, 1.5, TweenProps::scale(0), {.onComplete = [gone, W] {
                             gone->clip.hide();
                             gone->clip.setX(1.5 * W);
                             gone->inFlight = false;
                         }});
    }
    // Emptied at once, while the flags fall only as each tween ends. The background scrolls on
    // through the celebration, until teardown().
    inFlight_.clear();
    victory_.hide();
    placing(victory_, W / 2, H / 2);
    victory_.onceAtEnd(owner, [this](const Clip&) { celebrate(); });
}

void SpaceRocket::celebrate()
{
    victory_.hide();
    btnHome.hide();
    // The last hit had scheduled another instruction, which would otherwise talk over the
    // celebration.
    cancelInstructionRepeat();
    stopInstruction();
    playEffect(praiseSound);
    confity_.show();
    confity_.raise();
    playEffect(sounds::burst);
    playEffect(sounds::cheer);
    buddiesAct("cheer", rocket_);
    confity_.playOnce(owner, [this](const Clip& c) {
        c.hide();
        c.gotoAndStop(1);
        stopMoving();
        dispatchEnd();
    });
}

// May run at any point of the game, even before the asteroids have clips, hence the check. Tweens,
// timers and frame handlers hold pointers into this object and are stopped here.
void SpaceRocket::teardown()
{
    ended_ = true;
    for (const Asteroid& a : asteroids_) {
        if (a.clip) engine().killTweensOf(a.clip);
    }
    launchTimer_.stop();
    pairedLaunch_.stop();
    stopMoving();
    stopScrolling();
    stopInstruction();
    cancelInstructionRepeat();
    inFlight_.clear();
}

ROZUV_GAME_VARIANTS(math, variants, SpaceRocket, RootAndHome)

}  // namespace rz::games::math
