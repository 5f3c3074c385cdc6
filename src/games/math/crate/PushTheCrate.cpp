// The crate games: their problems, their table of variants, and the play of one game on the
// timeline of the movie's `game` clip.

#include "games/math/crate/PushTheCrate.h"

#include <string>

#include "games/base/sounds.h"

namespace rz::games::math {

namespace {

// Draws a missing-number problem, writes it on the movie's clips and takes the child's taps until
// enough right answers end the game. Control runs through callbacks: setUpProblem arms the balls,
// tapped disarms them and starts the push, pushEnded checks the tapped label, and rightEnded or
// wrongEnded leads back to setUpProblem or on to celebrate. ActivityCount rises on right answers
// alone, and its lead over previousCount makes setUpProblem draw new numbers. While flag is 0,
// before the first tap, the hint hand keeps moving and the balls wait for the spoken instruction.
constexpr std::string_view instructionName = "Complete the equation_Tovian.mp3",
                           musicName = "Bg5.mp3", tapSound = "CommonSounds/whistle/Whistle2.mp3",
                           uhOh = "CommonSounds/emotions/UhohLady1.mp3";
constexpr Millis instructionEvery = 10000;
constexpr int problemsPerGame = 3, handPose = 11;

// Each range of wrong numbers must hold one that is neither x nor a, or drawCrateProblem would
// draw for ever. The last number before the home place is the side counted as used before the
// first problem: 1 makes the second row open with side 2, while 0 in the fourth row matches no
// side and leaves both open.
constexpr PushTheCrateVariant variants[] = {
    {"PushTheCrate_add_20NX", Op::Plus, resultFrom13To20, 6, 20, CrateSide::AtRandom, 0,
     HomePlace::Corner},
    {"PushTheCrate_add_2d_by1dNX", Op::Plus, twoDigitPlusOneDigit, 1, 9, CrateSide::NeverSame, 1,
     HomePlace::Corner},
    {"PushTheCrate_sub_20NX", Op::Minus, from12To19LessAtLeast8, 1, 10, CrateSide::AtRandom, 0,
     HomePlace::ByScreenShape},
    {"PushTheCrate_sub_2d_by1dNX", Op::Minus, twoDigitLessOneDigit, 1, 9, CrateSide::NeverSame, 0,
     HomePlace::ByScreenShape},
};

}  // namespace

std::span<const PushTheCrateVariant> pushTheCrateVariants()
{
    return variants;
}

// --- The problems ---

CrateNumbers resultFrom13To20(Random& r, int previousResult)
{
    // Only the result is drawn again; the first number is drawn after it.
    int c = drawUntil<int>([&] { return randomRange(r, 13, 20); },
                           [&](int n) { return n != previousResult; });
    // x comes out between 6 and 14: c 13 with a 7 leaves 6, c 20 with a 6 leaves 14.
    int a = randomRange(r, 6, 7);
    return {a, c - a, c};
}

CrateNumbers twoDigitPlusOneDigit(Random& r, int previousResult)
{
    return drawUntil<CrateNumbers>(
        [&] {
            // A ones digit of 9 would leave no x from 1 up that avoids a carry.
            int a = drawUntil<int>([&] { return randomRange(r, 20, 99); },
                                   [](int n) { return n % 10 != 9; });
            // The ones digits add up to 9 at most: a 47 takes x 1 or 2 and gives 48 or 49.
            int x = randomRange(r, 1, 9 - a % 10);
            return CrateNumbers{a, x, a + x};
        },
        [&](const CrateNumbers& n) { return n.c != previousResult; });
}

CrateNumbers from12To19LessAtLeast8(Random& r, int previousResult)
{
    return drawUntil<CrateNumbers>(
        [&] {
            int a = randomRange(r, 12, 19);
            // Stopping at a - 1 keeps the result at 1 or more: a 12 takes x 8 to 11 and gives 4
            // down to 1.
            int x = randomRange(r, 8, a - 1);
            return CrateNumbers{a, x, a - x};
        },
        [&](const CrateNumbers& n) { return n.c != previousResult; });
}

CrateNumbers twoDigitLessOneDigit(Random& r, int previousResult)
{
    return drawUntil<CrateNumbers>(
        [&] {
            // The test below drops pairs that would borrow: 47 passes with x from 1 to 7 but not
            // with 8. A multiple of ten such as 30 never passes, since x is at least 1.
            int a = randomRange(r, 22, 89);
            int x = randomRange(r, 1, 9);
            return CrateNumbers{a, x, a - x};
        },
        [&](const CrateNumbers& n) { return n.c != previousResult && n.x <= n.a % 10; });
}

CrateProblem drawCrateProblem(Random& r, const PushTheCrateVariant& v, CrateHistory& before)
{
    CrateProblem p;
    // The remembered result starts at 0, which no row of the table can produce, so the first
    // problem is not restricted by it.
    p.numbers = v.numbers(r, before.result);
    // Barring x leaves just one right ball; barring a keeps the number already shown in the
    // equation off the other one.
    p.wrong = drawUntil<int>([&] { return randomRange(r, v.wrongFrom, v.wrongTo); },
                             [&](int n) { return n != p.numbers.x && n != p.numbers.a; });
    if (v.side == CrateSide::AtRandom) {
        p.side = randomRange(r, 1, 2);
    } else {
        // With two sides, never repeating one means strict alternation: 1, 2, 1 and so on.
        p.side = drawUntil<int>([&] { return randomRange(r, 1, 2); },
                                [&](int s) { return s != before.side; });
    }
    // Written last, because the draws above still need the values of the problem before.
    before = {p.numbers.c, p.side};
    return p;
}

// --- The game ---

PushTheCrate::PushTheCrate(Engine& e, const PushTheCrateVariant& v)
    : ArithmeticGame(e), v_(v), history_{0, v.sideBefore}
{}

void PushTheCrate::startGame()
{
    // The clip members must be filled first: firstInstructionEnded reads game_ and ball1_, and it
    // may be called before setUpProblem has run.
    layout();
    for (std::string_view s : {tapSound, sounds::star, uhOh, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    tmrActivity = engine().timer(owner, instructionEvery, 0, [this] {
        // The first playing, still under way, is the same voice.
        if (firstInstruction_.playing()) return;
        instruction_.stop();
        instruction_ = playSound(soundFolderFile(instructionName));
    });
    tmrActivity.start();
    loopMusic(musicName);
    // A voice that cannot be played has ended at once, so the first problem is armed all the same.
    firstInstruction_ =
        sayInOrder({soundFolderFile(instructionName)}, [this] { firstInstructionEnded(); });
    flag = 0;
    setUpProblem();
}

void PushTheCrate::layout()
{
    const double W = _width, H = _height;
    confity_ = _mainMc.child("confity");
    scalingheight(confity_, 1.01);
    placing(confity_, W / 2, H / 2);
    confity_.gotoAndStop(1);
    confity_.hide();
    Clip bg = _mainMc.child("bg"), ground = _mainMc.child("ground");
    clouds_ = _mainMc.child("clouds");
    game_ = _mainMc.child("game");
    scalingheight(bg, 1.01);
    placeHome(v_.home);
    scalingheight(ground, 0.3);
    scalingheight(game_, 0.8);
    scalingheight(clouds_, 0.2);
    hand_ = game_.child("TapHand");
    // In the units of `game`, whose scale it shares.
    scalingheight(hand_, 0.12);
    placing(bg, W / 2, H / 2);
    placing(clouds_, W / 1.5, H / 3);
    placing(ground, W / 2, H + 0.04 * H);
    placing(game_, 0.3 * W, H / 2.04);
    hand_.gotoAndStop(handPose);
    hand_.show();
    // The hand lies over a ball, so it must let the press through to it.
    hand_.setMouseEnabled(false);
    hand_.setMouseChildren(false);
    ball1_ = game_.child("ball1");
    ball2_ = game_.child("ball2");
    option1_ = game_.child("option1");
    option2_ = game_.child("option2");
}

void PushTheCrate::restartInstructionTimer()
{
    // The full interval starts again, so the instruction does not come right on top of a new
    // problem or a tap.
    tmrActivity.reset();
    tmrActivity.start();
}

void PushTheCrate::firstInstructionEnded()
{
    // Kept as well as acted on: if the voice ends before the problem is on screen, setUpProblem
    // finds this set and arms the balls itself.
    instructionEnded_ = true;
    // Before any tap the problem on screen waits for this.
    if (flag == 0 && game_.currentFrame() == 1 && ball1_.visible()) arm(true);
}

void PushTheCrate::setUpProblem()
{
    restartInstructionTimer();
    praise_ = praiseVoice(yoWords);
    game_.gotoAndStop(1);
    clouds_.play();
    // The counts start at 1 and 0, so the first call draws. A right answer makes them 2 and 1 and
    // the next call draws again; after a wrong one they are equal and problem_ stays.
    if (ActivityCount > previousCount) {
        previousCount = ActivityCount;
        problem_ = drawCrateProblem(engine().random(), v_, history_);
        if (flag == 0) moveHand();
    }
    // After a wrong answer the same numbers come back on the same balls.
    equation_ = game_.child("equation");
    equation_.gotoAndStop(1);
    equation_.child("random1").setText(std::to_string(problem_.numbers.a));
    equation_.child("Answer").setText(std::to_string(problem_.numbers.c));
    label(problem_.side).child("txt").setText(std::to_string(problem_.numbers.x));
    // 3 minus the side is the other side: 1 gives 2, and 2 gives 1.
    label(3 - problem_.side).child("txt").setText(std::to_string(problem_.wrong));
    // Brings back what pushEnded hid.
    for (const Clip& c : {ball1_, ball2_, option1_, option2_}) c.show();
    if (flag == 1) {
        arm(true);
        stopHand();
    } else if (instructionEnded_) {
        arm(true);
    }
}

void PushTheCrate::arm(bool on)
{
    // A ball and its label count as one target. The handler's name lets the same press handler be
    // taken off here and in teardown.
    for (int side : {1, 2}) {
        for (const Clip& c : {ball(side), label(side)}) {
            if (on) {
                c.on(
                    Pointer::Press, owner, [this, side](const PointerEvent&) { tapped(side); },
                    "tap");
            } else {
                c.off(Pointer::Press, owner, "tap");
            }
        }
    }
}

// --- The hint hand, over the right ball until the first tap ---

void PushTheCrate::moveHand()
{
    // Ball and hand are both children of game_, so the position needs no conversion. The hand
    // slides right by its own width, then the finished tween calls this method again until flag is
    // set.
    Clip target = ball(problem_.side);
    hand_.moveTo(target.position());
    hand_.show();
    hand_.raise();
    handTween_ = engine().tweenTo(owner, hand_, 1, {.x = target.x() + hand_.width()},
                                  {.ease = Easing::QuadOut, .onComplete = [this] {
                                       if (flag == 0) moveHand();
                                   }});
}

void PushTheCrate::stopHand()
{
    handTween_.kill();
    hand_.hide();
}

// --- A tap, the push and its answer ---

void PushTheCrate::tapped(int side)
{
    // Disarmed before anything else, so a second press cannot start another push while this one
    // plays. Only setUpProblem arms the balls again.
    arm(false);
    flag = 1;
    stopHand();
    restartInstructionTimer();
    game_.gotoAndPlay(side == 1 ? "ball1tap" : "ball2tap");
    playEffect(tapSound);
    watchFor(game_.frameOfLabel(side == 1 ? "ball1stop" : "ball2stop"),
             [this, side] { pushEnded(side); });
}

void PushTheCrate::watchFor(int frame, std::function<void()> then)
{
    stopWatching();
    watcher_ = engine().onFrame(owner, [this, frame, then = std::move(then)] {
        if (game_.currentFrame() != frame) return;
        // The watch is dropped before the callback runs, because pushEnded sets a new one;
        // dropping it afterwards would remove that new watch.
        stopWatching();
        then();
    });
}

void PushTheCrate::stopWatching()
{
    // -1 stands for no watcher, so a repeated call does nothing.
    if (watcher_ >= 0) engine().removeFrameHandler(watcher_);
    watcher_ = -1;
}

void PushTheCrate::pushEnded(int side)
{
    // Holds the timeline at the end of the push until the answer decides which stretch plays next.
    game_.stop();
    ball1_.hide();
    ball2_.hide();
    const int x = problem_.numbers.x;
    if (label(side).child("txt").text() == std::to_string(x)) {
        game_.gotoAndPlay("right");
        playSound(praise_);
        playEffect(sounds::star);
        game_.child("option").child("txt").setText(std::to_string(x));
        // This both counts the answer and makes the next setUpProblem draw new numbers.
        ++ActivityCount;
        watchFor(game_.totalFrames(), [this] { rightEnded(); });
        return;
    }
    option2_.hide();
    if (side == 1) option1_.hide();
    game_.gotoAndPlay("wrongstart");
    playEffect(uhOh);
    game_.child("wrgoption").child("txt").setText(std::to_string(problem_.wrong));
    watchFor(game_.frameOfLabel("wrongend"), [this] { wrongEnded(); });
}

void PushTheCrate::rightEnded()
{
    // The count began at 1, so it reaches 4 with the third right answer and the game ends there.
    if (ActivityCount > problemsPerGame) {
        tmrActivity.stop();
        celebrate();
        return;
    }
    setUpProblem();
}

void PushTheCrate::wrongEnded()
{
    setUpProblem();
}

// --- The end ---

void PushTheCrate::celebrate()
{
    btnHome.hide();
    playEffect(sounds::burst);
    game_.gotoAndStop(game_.totalFrames() - 1);
    clouds_.play();
    confity_.show();
    confity_.raise();
    confity_.playOnce(owner, [this](const Clip&) { endGame(); });
    playEffect(sounds::cheer);
}

void PushTheCrate::endGame()
{
    // Ends the looping music along with the cheer before the end is announced.
    engine().stopAllSounds();
    confity_.gotoAndStop(1);
    confity_.hide();
    dispatchEnd();
}

void PushTheCrate::teardown()
{
    tmrActivity.stop();
    firstInstruction_.stop();
    stopWatching();
    // A clip is still empty if the game is torn down before layout, hence the tests here and
    // below.
    if (confity_) confity_.clearFrameScript(confity_.totalFrames());
    for (const Clip& c : {ball1_, ball2_, option1_, option2_}) {
        if (c) c.off(Pointer::Press, owner, "tap");
    }
    // The hint tween restarts itself on completion, so it has to be killed rather than left to run
    // out.
    handTween_.kill();
    if (hand_) engine().killTweensOf(hand_);
}

ROZUV_GAME_VARIANTS(math, variants, PushTheCrate, RootAndHome)

}  // namespace rz::games::math
