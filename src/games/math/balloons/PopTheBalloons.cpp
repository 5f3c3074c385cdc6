// The balloon games: their numbers, their table of variants, and the play of one game.

#include "games/math/balloons/PopTheBalloons.h"

#include <algorithm>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

// Plays rounds in which the balloons whose expression equals the number in the heading have to be
// popped. setGame resets the clips and calls startPuzzle, which draws the puzzle, places the
// balloons and lets them rise; risen then arms them. A press goes to blast or wrongClick, and when
// the last right balloon has burst roundWon sends all of them up and flownAway picks the next
// round or the end. The equation makers above the class are plain functions of the random source,
// and mainArr_ hands them the targets already used. Frame handlers are kept as ids, with -1 for
// none.
constexpr std::string_view music = "Bg15.mp3", popAll = "pop the balloons_Tovian.mp3";
constexpr int heightRedraws = 100;  // a hit area too large to keep apart keeps its last height

// In each row the two functions after the target's make the expression of a right balloon and that
// of any other one.
constexpr PopTheBalloonsVariant variants[] = {
    {"PopTheBalloons_add_20NX", targetFrom8To20, sumMaking, sumBelow, Spacing::Spaced, balloonLooks,
     1.1, -200, HomePlace::Corner},
    {"PopTheBalloons_add_2d_by2dNX", targetFrom45To99NotTens, twoDigitSumMaking, twoDigitSumUpTo,
     Spacing::Tight, balloonLooks, 1.01, -200, HomePlace::Corner},
    {"PopTheBalloons_sub_20NX", targetFrom1To18, differenceMaking, differenceOtherThan,
     Spacing::Spaced, 5, 1.01, -400, HomePlace::ByScreenShape},
    {"PopTheBalloons_sub_2d_by2dNX", targetFrom22To87TensOnce, twoDigitDifferenceMaking,
     twoDigitDifferenceOtherThan, Spacing::Spaced, balloonLooks, 0.07, -400,
     HomePlace::ByScreenShape},
};

int ones(int x)
{
    return x % 10;
}

int rR(Random& r, int a, int b)
{
    return randomRange(r, a, b);
}

bool used(int t, const std::vector<int>& list)
{
    return std::find(list.begin(), list.end(), t) != list.end();
}

}  // namespace

std::span<const PopTheBalloonsVariant> popTheBalloonsVariants()
{
    return variants;
}

// --- Targets ---

int targetFrom8To20(Random& r, const std::vector<int>& u)
{
    // The redraw ends as long as an unused number is left. This range has thirteen, and the list
    // grows by one a round.
    int t = rR(r, 8, 20);
    while (used(t, u)) t = rR(r, 8, 20);
    return t;
}

int targetFrom45To99NotTens(Random& r, const std::vector<int>& u)
{
    // For a target ending in 0 the only sums without carrying are those of round tens, such as 50
    // = 30 + 20, so these targets are left out.
    int t = rR(r, 45, 99);
    while (used(t, u) || ones(t) == 0) t = rR(r, 45, 99);
    return t;
}

int targetFrom1To18(Random& r, const std::vector<int>& u)
{
    int t = rR(r, 1, 18);
    while (used(t, u)) t = rR(r, 1, 18);
    return t;
}

int targetFrom22To87TensOnce(Random& r, const std::vector<int>& u)
{
    // Both conditions must hold for a redraw: a used 40 is drawn again, while 47 may come a second
    // time.
    int t = rR(r, 22, 87);
    while (used(t, u) && ones(t) == 0) t = rR(r, 22, 87);
    return t;
}

// --- Balloons ---

Equation sumMaking(Random& r, int target)
{
    // Needs a target of at least 3. The first addend may equal the target, so 8 can appear as 8 +
    // 0.
    int a = rR(r, 3, 20);
    while (a > target) a = rR(r, 3, 20);
    return {a, Op::Plus, target - a};
}

Equation sumBelow(Random& r, int target)
{
    // The smallest sum is 3 + 3 = 6, so the target has to be above 6 for the loop to end; the
    // smallest one used with it is 8.
    int a = 0, b = 0;
    do {
        a = rR(r, 3, 20);
        b = rR(r, 3, 20);
    } while (a + b >= target);
    return {a, Op::Plus, b};
}

Equation twoDigitSumMaking(Random& r, int target)
{
    // For 62, a = 25 leaves 37 and is refused because 5 + 7 carries, while 31 + 31 passes. The
    // second addend is at least 15, and the range is empty for targets below 40.
    int a = 0;
    do {
        a = rR(r, 25, target - 15);
    } while (ones(a) + ones(target - a) > 9);
    return {a, Op::Plus, target - a};
}

Equation twoDigitSumUpTo(Random& r, int target)
{
    // Keeps the sum to two digits without carrying but does not rule out the target: for 57 it can
    // give 25 + 32.
    int a = 0, b = 0;
    do {
        a = rR(r, 25, target);
        b = rR(r, 25, target);
    } while (ones(a) + ones(b) > 9 || a + b > 99);
    return {a, Op::Plus, b};
}

Equation differenceMaking(Random& r, int target)
{
    // The subtrahend is at least 1. A target of 18 leaves 19 - 1 and 20 - 2, and 19 is the largest
    // that leaves anything.
    int a = rR(r, target + 1, 20);
    return {a, Op::Minus, a - target};
}

Equation differenceOtherThan(Random& r, int target)
{
    // The second number is at most the first, so the result runs from 0 to 19 and is not negative.
    int a = 0, b = 0;
    do {
        a = rR(r, 1, 20);
        b = rR(r, 1, a);
    } while (a - b == target);
    return {a, Op::Minus, b};
}

Equation twoDigitDifferenceMaking(Random& r, int target)
{
    // For 47, 60 - 13 is refused because it borrows, while 68 - 21 passes. The subtrahend is at
    // least 11, so the largest target, 87, still has 98 - 11 and 99 - 12.
    int a = 0;
    do {
        a = rR(r, target + 11, 99);
    } while (ones(a) < ones(a - target));
    return {a, Op::Minus, a - target};
}

Equation twoDigitDifferenceOtherThan(Random& r, int target)
{
    int a = 0, b = 0;
    do {
        a = rR(r, 11, 99);
        b = rR(r, 11, a);
    } while (a - b == target || ones(a) < ones(b));
    return {a, Op::Minus, b};
}

int BalloonPuzzle::rightCount() const
{
    int n = 0;
    for (size_t i = 0; i < expressions.size(); ++i) n += right(i) ? 1 : 0;
    return n;
}

BalloonPuzzle drawBalloonPuzzle(Random& r, const PopTheBalloonsVariant& v,
                                const std::vector<int>& used,
                                const std::function<void(int)>& beforeBalloon)
{
    BalloonPuzzle p;
    p.target = v.target(r, used);
    const int last = balloonCount - 1;
    // Three different places are drawn for the balloons that are made to match; the redraws need
    // at least three balloons.
    int tp1 = rR(r, 0, last), tp2 = rR(r, 0, last);
    while (tp2 == tp1) tp2 = rR(r, 0, last);
    int tp3 = rR(r, 0, last);
    while (tp3 == tp1 || tp3 == tp2) tp3 = rR(r, 0, last);
    p.slots = {tp1, tp2, tp3};
    for (int i = 0; i < balloonCount; ++i) {
        // Runs ahead of the expression, so the caller's own random draws for balloon i come before
        // those for its text.
        if (beforeBalloon) beforeBalloon(i);
        bool slot = i == tp1 || i == tp2 || i == tp3;
        Equation e = slot ? v.right(r, p.target) : v.other(r, p.target);
        p.expressions.push_back(e);
        p.labels.push_back(expressionText(e, slot ? Spacing::Spaced : v.otherSpacing));
    }
    return p;
}

// --- The game ---

PopTheBalloons::PopTheBalloons(Engine& e, const PopTheBalloonsVariant& v) : ArithmeticGame(e), v_(v)
{}

void PopTheBalloons::startGame()
{
    popall_ = soundFolderFile(popAll);
    for (std::string_view s : {sounds::cheer, sounds::burst, sounds::whistle, sounds::chime})
        engine().preload(appFile(s));
    engine().preload(popall_);
    loopMusic(music);
    mainArr_.clear();
    if (Clip reset = _mainMc.find("resetbtn")) reset.hide();
    placeHome(v_.home);
    btnHome.show();
    // The parts are looked up after the move to frame 3, because the frame decides which children
    // are there.
    _mainMc.gotoAndStop(1);
    _mainMc.gotoAndStop(3);
    bg_ = _mainMc.child("bg");
    problem_ = _mainMc.child("Problem");
    blast_ = _mainMc.child("blast");
    victory_ = _mainMc.child("victoryAnimation");
    // The one part here that may be missing; endSequence then finishes without it.
    confetti_ = _mainMc.find("confettiFinal");
    setGame();
}

void PopTheBalloons::restartCountdown()
{
    // Drops the pending delay first, so no more than one repeat is waiting. Each pop or wrong
    // press pushes the repeat back by the full interval.
    soundDelay1_.stop();
    soundDelay1_ = engine().delay(owner, instructionRepeat, [this] { atStart2(); });
}

void PopTheBalloons::atStart2()
{
    instruction_.stop();
    instruction_ = playSound(popall_);
    restartCountdown();
}

void PopTheBalloons::stopWatch(int& id)
{
    if (id >= 0) engine().removeFrameHandler(id);
    id = -1;
}

void PopTheBalloons::setGame()
{
    const double W = _width, H = _height;
    yoSound_ = sharedVoice(yoWords[size_t(randomIndex(yoWords.size()))] + ".mp3");
    ++gameCounter_;
    // The first round speaks the instruction at once; later rounds leave it to the countdown.
    if (gameCounter_ == 1) {
        instruction_.stop();
        instruction_ = playSound(popall_);
    }
    restartCountdown();

    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    scalingheight(problem_, 0.1);
    placing(problem_, W / 2, -problem_.height());
    blast_.gotoAndStop(1);
    scalingheight(blast_, 0.1);
    placing(blast_, W / 2, H / 2);
    blast_.hide();
    // The animation of the round before may still be playing when the balloons have flown, and its
    // end script would otherwise act on this round.
    victory_.clearFrameScript(victory_.totalFrames());
    victory_.gotoAndStop(1);
    scalingheight(victory_, v_.victoryHeight);
    placing(victory_, W / 2, H / 2);
    victory_.hide();

    // Must come before loons_ is refilled, since a running watch uses its index into that list.
    for (int& id : wrongWatch_) stopWatch(id);
    loons_.clear();
    for (const Clip& c : _mainMc.children()) {
        if (!c.name().starts_with("Balloon")) continue;
        c.show();
        c.gotoAndStop(randomRange(1, v_.looks));
        Clip inside1 = c.child("Inside1");
        inside1.child("Inside2").gotoAndStop(1);
        inside1.gotoAndStop(1);
        scalingheight(c, 0.38);
        loons_.push_back(c);
    }
    wrongWatch_.assign(loons_.size(), -1);
    armed_.assign(loons_.size(), false);
    startPuzzle();
}

void PopTheBalloons::startPuzzle()
{
    const double W = _width, H = _height;
    rightCount_ = 0;
    engine().tweenTo(owner, problem_, 1, {.y = 0.05 * H});
    const size_t n = loons_.size();
    holt_.assign(n, 0);
    Clip stage = engine().stage();
    auto hitArea = [&](size_t i) {
        return loons_[i].child("Inside1").child("Inside2").child("hitObject").bounds(stage);
    };
    // Each balloon's height is drawn before its expression, kept clear of its neighbour on the
    // right and of the heading.
    auto placeBalloon = [&](int k) {
        auto i = size_t(k);
        if (i >= n) return;
        Clip loon = loons_[i];
        // Balloons run from right to left in even steps: with five, the first stands at 5/6 of the
        // width and the last at 1/6.
        loon.setX(W - W * double(i + 1) / double(n + 1));
        loon.setY(H * randomRange(4, 8) / 10);
        // The neighbour at i - 1 already has its height, as balloons are placed in order. The
        // first one has no neighbour and keeps its first draw.
        for (int tries = 0; i > 0 && tries < heightRedraws; ++tries) {
            Rect mine = hitArea(i);
            if (!mine.intersects(hitArea(i - 1)) && !mine.intersects(problem_.bounds(stage))) break;
            loon.setY(H * randomRange(4, 8) / 10);
        }
        // Kept because the balloon is moved below the screen further down and has to rise to this
        // height.
        holt_[i] = loon.y();
    };
    puzzle_ = drawBalloonPuzzle(engine().random(), v_, mainArr_, placeBalloon);
    // Added after the draw, so that the target is refused in later rounds and not in its own.
    mainArr_.push_back(puzzle_.target);

    Clip heading = problem_.child("queText");
    std::string text = std::to_string(puzzle_.target) + " ?";
    heading.setText(text);
    heading.setTextColor(Color::rgb(0xFF0000), 0, int(text.size()) - 1);

    rising_ = int(std::min(n, puzzle_.labels.size()));
    for (size_t i = 0; i < size_t(rising_); ++i) {
        Clip loon = loons_[i];
        // Counted from the balloons shown rather than taken as three, because another balloon's
        // expression may also match and clips may be fewer than labels.
        if (puzzle_.right(i)) ++rightCount_;
        loon.child("Inside1").child("Inside2").child("balloonText").setText(puzzle_.labels[i]);
        loon.setY(H + loon.height());
        engine().tweenTo(owner, loon, 1, {.y = holt_[i]}, {.onComplete = [this] {
                             if (--rising_ == 0) risen();
                         }});
    }
    // Without balloons no tween would report, so the step is taken here.
    if (rising_ == 0) risen();
}

void PopTheBalloons::risen()
{
    // Presses are accepted from here on, once the last balloon has reached its height.
    for (size_t i = 0; i < loons_.size(); ++i) {
        loons_[i].child("Inside1").gotoAndPlay(1);
        armed_[i] = true;
        loons_[i].on(
            Pointer::Press, owner, [this, i](const PointerEvent&) { press(i); }, "pop");
    }
}

void PopTheBalloons::press(size_t i)
{
    if (i >= armed_.size() || !armed_[i]) return;
    // Cleared before anything else happens, so a balloon counts once however often it is pressed.
    armed_[i] = false;
    loons_[i].off(Pointer::Press, owner, "pop");
    if (puzzle_.right(i)) {
        blast(i);
    } else {
        wrongClick(i);
    }
}

void PopTheBalloons::blast(size_t i)
{
    --rightCount_;
    restartCountdown();
    Clip loon = loons_[i];
    blast_.moveTo(loon.position());
    blast_.show();
    loon.hide();
    blast_.gotoAndPlay(1);
    playEffect(sounds::burst);
    buddiesAct("cheer", bg_);
    // All pops share one blast clip and one watch. A second pop during a blast moves and restarts
    // the clip, and the watch already running sees it to its end.
    if (blastWatch_ < 0) blastWatch_ = engine().onFrame(owner, [this] { blastFrameCheck(); });
}

void PopTheBalloons::blastFrameCheck()
{
    if (blast_.currentFrame() != blast_.totalFrames()) return;
    // The watch goes first, so that roundWon is not reached again on the next frame.
    stopWatch(blastWatch_);
    blast_.gotoAndStop(1);
    blast_.hide();
    if (rightCount_ == 0) roundWon();
}

void PopTheBalloons::wrongClick(size_t i)
{
    restartCountdown();
    playEffect(sounds::whistle);
    buddiesAct("droop", bg_);
    Clip inside2 = loons_[i].child("Inside1").child("Inside2");
    inside2.gotoAndPlay(2);
    stopWatch(wrongWatch_[i]);
    // Waits for the last frame but one, then hides the balloon and rewinds its inner clip for the
    // next round.
    wrongWatch_[i] = engine().onFrame(owner, [this, i, inside2] {
        if (inside2.currentFrame() != inside2.totalFrames() - 1) return;
        stopWatch(wrongWatch_[i]);
        loons_[i].hide();
        inside2.gotoAndStop(1);
    });
}

void PopTheBalloons::disarmAll()
{
    for (size_t i = 0; i < loons_.size(); ++i) {
        armed_[i] = false;
        loons_[i].off(Pointer::Press, owner, "pop");
    }
}

void PopTheBalloons::roundWon()
{
    playSound(yoSound_);
    victory_.show();
    victory_.gotoAndPlay(1);
    playEffect(sounds::chime);
    victory_.onceAtEnd(owner, [](const Clip& v) {
        v.gotoAndStop(1);
        v.hide();
    });
    // Wrong balloons that were not pressed are still armed and must not react while flying off.
    disarmAll();
    tempballoon_ = 0;
    // Hidden balloons fly too, so that flownAway gets one call for every entry of loons_ and its
    // count comes out.
    for (const Clip& loon : loons_)
        engine().tweenTo(owner, loon, 1.5, {.y = v_.flyTo},
                         {.onComplete = [this] { flownAway(); }});
    if (loons_.empty()) flownAway();
}

void PopTheBalloons::flownAway()
{
    if (++tempballoon_ < int(loons_.size())) return;
    tempballoon_ = 0;
    // setGame raised the counter as this round began, so it already includes the round just
    // played.
    if (gameCounter_ < roundsPerGame()) {
        setGame();
    } else {
        endSequence();
    }
}

void PopTheBalloons::endSequence()
{
    const double W = _width, H = _height;
    // Otherwise the instruction could be spoken over the finale.
    soundDelay1_.stop();
    problem_.hide();
    btnHome.hide();
    buddiesAct("cheer", bg_);
    auto ended = [this] {
        engine().stopAllSounds();
        dispatchEnd();
    };
    if (!confetti_) {
        ended();
        return;
    }
    confetti_.gotoAndStop(1);
    scalingheight(confetti_, 1.01);
    playEffect(sounds::cheer);
    confetti_.raise();
    confetti_.show();
    placing(confetti_, W / 2, H / 2);
    confetti_.playOnce(owner, [ended](const Clip& c) {
        c.gotoAndStop(1);
        ended();
    });
}

void PopTheBalloons::teardown()
{
    for (const Clip& loon : loons_) engine().killTweensOf(loon);
    if (problem_) engine().killTweensOf(problem_);
    soundDelay1_.stop();
    instruction_.stop();
    stopWatch(blastWatch_);
    for (int& id : wrongWatch_) stopWatch(id);
    // The end scripts act on this game, so they are removed from whichever of the two clips exist.
    for (const Clip& c : {victory_, confetti_}) {
        if (c) c.clearFrameScript(c.totalFrames());
    }
}

ROZUV_GAME_VARIANTS(math, variants, PopTheBalloons, RootAndHome)

}  // namespace rz::games::math
