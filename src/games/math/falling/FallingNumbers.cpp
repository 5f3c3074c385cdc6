// The falling-number games: the equations, the table of variants, and the play of one game.

#include "games/math/falling/FallingNumbers.h"

#include <algorithm>

namespace rz::games::math {

namespace {

// Plays one game as a chain of falling tiles. startGame gathers the clips by name, startgame draws
// and shuffles the equations, and beginTween sends down the front tile of shapeAry; the end of
// that fall calls beginTween again. Meanwhile a frame handler waits for the tile to touch a box
// and hands that box to checkAnswer, while presses and releases move the tile sideways through
// laneTo. boxAry, pts_ and the lane numbers share one index, so the order of the boxes must not
// change. The sixth right landing cuts the chain and starts the finale.
constexpr std::string_view instructionName = "sort them correctly_Tovian.mp3";
constexpr std::string_view musicName = "Bg24.mp3";
constexpr std::string_view swipeSound = "CommonSounds/whistle/Whistle19.mp3";
constexpr std::string_view chimeSound = "CommonSounds/Sfx/SfxWindChime4.mp3";
constexpr Millis instructionEvery = 7000;
constexpr int rightLandingsToWin = 6;
constexpr double pulseFactor = 1.08;  // of the target crate in the guided example

constexpr FallingNumbersVariant variants[] = {
    {"FallingNumbers_add_20NX", sumsFrom13To20, FallingHint::Slides, FallingRepeat::Drawn,
     HomePlace::Corner},
    {"FallingNumbers_add_2d_by1dNX", twoDigitPlusOneDigitNoCarry, FallingHint::Still,
     FallingRepeat::Drawn, HomePlace::Corner},
    {"FallingNumbers_sub_20NX", differencesFrom13To20, FallingHint::Still, FallingRepeat::Drawn,
     HomePlace::ByScreenShape},
    {"FallingNumbers_sub_2d_by1dNX", twoDigitMinusOneDigitNoBorrow, FallingHint::Still,
     FallingRepeat::Shown, HomePlace::ByScreenShape},
};

bool resultAmong(int r, const std::array<Equation, 3>& drawn, size_t count)
{
    // Only the first `count` entries are compared; the later ones are still default equations that
    // were not drawn.
    return std::any_of(drawn.begin(), drawn.begin() + long(count),
                       [r](const Equation& e) { return e.value() == r; });
}

// Three equations: the first by `first`, each later one by `again` while its result is one drawn
// before it.
template <typename First, typename Again>
std::array<Equation, 3> threeDistinct(First first, Again again)
{
    std::array<Equation, 3> out{};
    out[0] = first();
    for (size_t k = 1; k < 3; ++k) {
        // Every entry starts with `first`, and only a clash goes over to `again`. With 13 already
        // drawn, a second 13 is redrawn from 14..20 and so cannot come back as 13, while a clash
        // on 15 may need several redraws.
        Equation e = first();
        while (resultAmong(e.value(), out, k)) e = again();
        out[k] = e;
    }
    return out;
}

Equation sumWithResultFrom(Random& r, int lowest)
{
    int sum = randomRange(r, lowest, 20);
    // A sum of 13 gives a = 6..12 and b = 7..1, so b is at least 1. `lowest` has to be 7 or more
    // for this range to hold a number.
    int a = randomRange(r, 6, sum - 1);
    return {a, Op::Plus, sum - a};
}

// For a difference of 20 the minuend's range 21..20 is empty, and the draw gives 21: the
// equation is 21-1, still true.
Equation differenceWithResultFrom(Random& r, int lowest)
{
    int d = randomRange(r, lowest, 20);
    int a = randomRange(r, d + 1, 20);
    return {a, Op::Minus, a - d};
}

Equation twoDigitSum(Random& r)
{
    // Numbers ending in 9 are refused because they leave no digit to add without a carry. 47
    // leaves b = 1..2, so the sum stops at 49.
    int a =
        drawUntil<int>([&] { return randomRange(r, 21, 99); }, [](int n) { return n % 10 != 9; });
    return {a, Op::Plus, randomRange(r, 1, 9 - a % 10)};
}

// The value a box's equation gives, read off its text as the child sees it.
int resultOn(const Clip& box)
{
    // No equation drawn here gives -1, as all their results are 13 or more, so unreadable text
    // matches none of them.
    Equation e;
    return readExpression(box.child("txt").text(), &e) ? e.value() : -1;
}

}  // namespace

// --- The equations ---

std::array<Equation, 3> sumsFrom13To20(Random& r)
{
    return threeDistinct([&] { return sumWithResultFrom(r, 13); },
                         [&] { return sumWithResultFrom(r, 14); });
}

std::array<Equation, 3> twoDigitPlusOneDigitNoCarry(Random& r)
{
    return threeDistinct([&] { return twoDigitSum(r); }, [&] { return twoDigitSum(r); });
}

std::array<Equation, 3> differencesFrom13To20(Random& r)
{
    return threeDistinct([&] { return differenceWithResultFrom(r, 13); },
                         [&] { return differenceWithResultFrom(r, 14); });
}

std::array<Equation, 3> twoDigitMinusOneDigitNoBorrow(Random& r)
{
    std::array<Equation, 3> out{};
    for (size_t k = 0; k < 3; ++k) {
        // The difference is drawn first and the minuend built up from it, so a repeat can be
        // refused before b is known. For d = 45, b is 1..4; b = 3 gives 48-3, which needs no
        // borrow.
        int d = drawUntil<int>([&] { return randomRange(r, 23, 99); },
                               [&](int n) { return n % 10 != 9 && !resultAmong(n, out, k); });
        int b = randomRange(r, 1, 9 - d % 10);
        out[k] = {d + b, Op::Minus, b};
    }
    return out;
}

std::span<const FallingNumbersVariant> fallingNumbersVariants()
{
    return variants;
}

// --- Setting up ---

FallingNumbers::FallingNumbers(Engine& e, const FallingNumbersVariant& v) : ArithmeticGame(e), v_(v)
{}

void FallingNumbers::startGame()
{
    bg_ = _mainMc.child("bg");
    for (const Clip& c : _mainMc.children()) {
        if (c.name().find("shape") != std::string::npos) {
            scalingheight(c, 0.15);
            shapeAry.push_back(c);
        } else if (c.name().find("copy") != std::string::npos) {
            scalingheight(c, 0.14);
            copyboxAry.push_back(c);
        }
    }
    for (const Clip& c : bg_.children()) {
        if (c.name().find("box") != std::string::npos) boxAry.push_back(c);
    }
    // The rest of the game indexes three boxes and takes the front tile without checking. Leaving
    // here starts no music, tile or instruction.
    if (shapeAry.empty() || boxAry.size() != 3) return;
    starAnim_ = bg_.child("starAnim");
    blackScreen_ = _mainMc.child("blackScreen");
    TapHand_ = _mainMc.child("TapHand");
    confity_ = _mainMc.child("confity");
    loopMusic(musicName);
    for (std::string_view s :
         {swipeSound, sounds::pick, chimeSound, sounds::tryAgain, sounds::cheer, sounds::burst})
        engine().preload(appFile(s));
    // The layout has to come before the first tile: beginTween converts the box positions through
    // bg_, which must already have its final scale and place.
    placingScaling();
    startgame();
    setInstruction({soundFolderFile(instructionName)}, instructionEvery);
    playInstruction();
}

void FallingNumbers::placingScaling()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    scalingheight(blackScreen_, 1.12);
    placing(blackScreen_, W / 2, H / 2);
    // The black screen stays up until the guided move, so it must not catch the presses that bg_
    // listens for.
    blackScreen_.setMouseEnabled(false);
    blackScreen_.setMouseChildren(false);
    blackScreen_.show();
    scalingheight(TapHand_, 0.23);
    TapHand_.hide();
    scalingheight(confity_, 1.01);
    placing(confity_, W / 2, H / 2);
    confity_.gotoAndStop(1);
    confity_.hide();
    for (const Clip& t : shapeAry) placing(t, W / 2, -0.6 * t.height());
    if (Clip buddy = _mainMc.find("buddy")) {
        standBuddy(0.19, false);
        buddy.setMouseEnabled(false);
        buddy.setMouseChildren(false);
    }
}

void FallingNumbers::startgame()
{
    starAnim_.gotoAndStop(1);
    starAnim_.hide();
    std::array<Equation, 3> drawn = v_.equations(engine().random());
    ansArray.clear();
    ansArray1.clear();
    for (const Equation& e : drawn) {
        ansArray.push_back(expressionText(e, Spacing::Tight));
        ansArray1.push_back(e.value());
    }
    // Texts and values are shuffled apart, so the same index in the two arrays need not mean the
    // same equation. Whether a landing is right is therefore read off the box's text, not looked
    // up by index.
    ShuffleArray(ansArray);
    ShuffleArray(ansArray1);
    for (size_t k = 0; k < 3; ++k) boxAry[k].child("txt").setText(ansArray[k]);
    beginTween();
}

Clip FallingNumbers::copyOf(const Clip& box) const
{
    return _mainMc.child(box.name() + "copy");
}

// --- Each tile ---

void FallingNumbers::takeLanes()
{
    for (size_t k = 0; k < 3; ++k) {
        // The boxes are children of bg_, but the tiles and the copies are children of _mainMc, so
        // the lane positions are converted to its coordinates.
        pts_[k] = bg_.convert(boxAry[k].position(), _mainMc);
        Clip copy = copyOf(boxAry[k]);
        copy.moveTo(pts_[k]);
        copy.child("txt").setText(boxAry[k].child("txt").text());
    }
    // The resting scale of the left copy, for stopGuide to put back. It has to be read before
    // zoomInOut starts to change it.
    Clip left = copyOf(boxAry[LeftLane]);
    prx = left.scaleX();
    pry = left.scaleY();
}

void FallingNumbers::laneTo(int lane)
{
    lane_ = lane;
    // Only x changes, so the running tween on y carries on and the tile keeps its height and
    // speed. The caller keeps `lane` within 0..2.
    tile().setX(pts_[size_t(lane)].x);
}

void FallingNumbers::beginTween()
{
    const double H = _height;
    // The tile that has just fallen goes to the back and the next one becomes tile(). Everything
    // below relies on this having happened first.
    std::rotate(shapeAry.begin(), shapeAry.begin() + 1, shapeAry.end());
    Clip t = tile();
    engine().killTweensOf(t);
    t.show();
    t.setAlpha(1);
    t.setMouseEnabled(false);
    t.setMouseChildren(false);
    const double h = t.height();
    t.setY(-0.6 * h);
    // The three values differ, so at least two are always allowed and the draw ends. prev starts
    // at 10, which no equation gives, so the first draw is free.
    int drawnValue = drawUntil<int>([&] { return ansArray1[size_t(randomRange(0, 2))]; },
                                    [&](int n) { return n != prev; });
    takeLanes();
    // A tile that touched no box leaves its handler running; it goes before a new one is added, so
    // that one check runs per frame.
    stopLandingCheck();
    landing_ = engine().onFrame(owner, [this] { onEnterFrame(); });
    if (activity == 1) {
        // The guided example: in the middle lane, carrying the left box's number.
        activity = 2;
        value_ = resultOn(boxAry[LeftLane]);
        // With values 13, 15 and 18, a left box of 15 and a draw of 18, the example shows 15.
        // Under Drawn the next tile may be 15 again but not 18; under Shown it may be 18 but not
        // 15.
        prev = v_.repeat == FallingRepeat::Shown ? value_ : drawnValue;
        t.child("txt").setText(std::to_string(value_));
        laneTo(MiddleLane);
        copyOf(boxAry[LeftLane]).raise();
        // The tile stops just below the top and waits there. No further fall is set up until
        // guidedMove answers the child's move.
        engine().tweenTo(owner, t, 1, {.y = 0.02 * H + h},
                         {.ease = Easing::Linear, .onComplete = [this] { taphand(); }});
        return;
    }
    value_ = drawnValue;
    prev = drawnValue;
    t.child("txt").setText(std::to_string(value_));
    // Never above its own box.
    laneTo(resultOn(boxAry[RightLane]) == value_ ? MiddleLane : RightLane);
    // The fall ends below the screen whether the tile landed right, landed wrong or missed, and
    // its end brings the next tile.
    engine().tweenTo(owner, t, 5, {.y = H + 0.5 * h},
                     {.ease = Easing::Linear, .onComplete = [this] { beginTween(); }});
}

// --- The guided example ---

void FallingNumbers::taphand()
{
    zoomInOut();
    Clip t = tile();
    const double handY = t.y() + 0.5 * t.height();
    tweenx = copyOf(boxAry[LeftLane]).x();
    TapHand_.show();
    TapHand_.raise();
    // Presses count only from here on, once the tile stands still and the hand is shown.
    armPresses();
    if (v_.hint == FallingHint::Slides) {
        TapHand_.moveTo({t.x(), handY});
        engine().tweenFromTo(owner, TapHand_, 2, {.x = t.x()}, {.x = tweenx},
                             {.ease = Easing::Linear, .repeat = -1});
    } else {
        TapHand_.moveTo({tweenx, handY});
    }
}

void FallingNumbers::zoomInOut()
{
    Clip c = copyOf(boxAry[LeftLane]);
    // One pulse goes from s to 1.08 s and back, each half taking 0.5 s, and then calls itself. It
    // has no end of its own; stopGuide kills it.
    engine().tweenTo(
        owner, c, 0.5, TweenProps::scale(c.scaleX() * pulseFactor), {.onComplete = [this, c] {
            engine().tweenTo(owner, c, 0.5, TweenProps::scale(c.scaleX() / pulseFactor),
                             {.onComplete = [this] { zoomInOut(); }});
        }});
}

void FallingNumbers::stopGuide()
{
    engine().killTweensOf(TapHand_);
    TapHand_.hide();
    Clip c = copyOf(boxAry[LeftLane]);
    engine().killTweensOf(c);
    // The kill can come in the middle of a pulse, so the copy gets its recorded scale back rather
    // than keeping an in-between size.
    c.setScaleX(prx);
    c.setScaleY(pry);
}

// --- Moves ---

void FallingNumbers::armPresses()
{
    // This is called more than once in a game; taking the old handler off first keeps one press
    // from being handled twice.
    bg_.off(Pointer::Press, owner, "steer");
    bg_.on(
        Pointer::Press, owner, [this](const PointerEvent& e) { onDown(e); }, "steer");
}

void FallingNumbers::disarmPresses()
{
    bg_.off(Pointer::Press, owner, "steer");
}

void FallingNumbers::onDown(const PointerEvent& e)
{
    stopInstruction();
    cancelInstructionRepeat();
    pts = e.stage;
    // One release, wherever the finger comes up; one lifted outside the window counts where it
    // was last.
    Clip stage = engine().stage();
    for (Pointer kind : {Pointer::Release, Pointer::ReleaseOutside}) {
        stage.off(kind, owner, "steer");
        stage.on(
            kind, owner, [this](const PointerEvent& up) { onDowntut(up); }, "steer");
    }
}

void FallingNumbers::onDowntut(const PointerEvent& e)
{
    Clip stage = engine().stage();
    stage.off(Pointer::Release, owner, "steer");
    stage.off(Pointer::ReleaseOutside, owner, "steer");
    const double W = _width, H = _height;
    Clip t = tile();
    // Below H / 1.3 the tile can no longer be steered. On a height of 1040 that is from y = 800
    // down.
    if (t.y() > H / 1.3) return;
    // Both are positive toward the left: travel when the finger moved left, offset when it came up
    // left of the tile. With W = 1500 a swipe needs 100 of travel; with H = 860 a tap needs 200 of
    // distance from the tile.
    const double travel = pts.x - e.stage.x, offset = t.x() - e.stage.x;
    const bool swipeLeft = travel >= W / 15 && travel > 0, swipeRight = travel <= -W / 15;
    const bool tapLeft = offset >= H / 4.3 && offset > 0, tapRight = offset <= -H / 4.3;
    // The example starts in the middle lane and its box is the left one, so moves to the right are
    // ignored here.
    if (firstact) {
        if (lane_ == LeftLane) return;
        if (swipeLeft) {
            guidedMove(true);
        } else if (tapLeft) {
            guidedMove(false);
        }
        return;
    }
    auto click = [this](bool cutFirst) {
        if (cutFirst) click_.stop();
        click_ = playEffect(sounds::pick);
    };
    // Lane numbers grow toward the left, so +1 is a step left. The chain takes one branch at most,
    // so a release moves the tile by one lane.
    if (swipeLeft && lane_ != LeftLane) {
        playEffect(swipeSound);
        laneTo(lane_ + 1);
    } else if (swipeRight && lane_ != RightLane) {
        playEffect(swipeSound);
        laneTo(lane_ - 1);
    } else if (tapLeft && lane_ != LeftLane) {
        click(true);
        laneTo(lane_ + 1);
    } else if (tapRight && lane_ != RightLane) {
        click(false);
        laneTo(lane_ - 1);
    }
}

void FallingNumbers::guidedMove(bool swiped)
{
    const double H = _height;
    firstact = false;
    blackScreen_.hide();
    if (swiped) {
        playEffect(swipeSound);
    } else {
        click_.stop();
        click_ = playEffect(sounds::pick);
    }
    Clip t = tile();
    engine().killTweensOf(t);
    engine().tweenTo(owner, t, swiped ? 2 : 3, {.y = H + 0.5 * t.height()},
                     {.ease = Easing::Linear, .onComplete = [this] { beginTween(); }});
    activity = 3;
    stopGuide();
    laneTo(LeftLane);
    // Steering stays off while the guided tile falls. It carries the left box's number, and the
    // first right landing switches the presses on again.
    disarmPresses();
}

// --- Landing ---

void FallingNumbers::onEnterFrame()
{
    Clip t = tile();
    for (size_t k = 0; k < 3; ++k) {
        if (t.hitTestObject(boxAry[k])) {
            // The tile goes on falling through the box after the first touch; without this stop
            // the same landing would be judged again on later frames.
            stopLandingCheck();
            checkAnswer(int(k));
            return;
        }
    }
}

void FallingNumbers::stopLandingCheck()
{
    if (landing_ >= 0) engine().removeFrameHandler(landing_);
    landing_ = -1;
}

void FallingNumbers::checkAnswer(int k)
{
    const Clip& box = boxAry[size_t(k)];
    Clip copy = copyOf(box);
    if (resultOn(box) != value_) {
        playEffect(sounds::tryAgain);
        // A wrong tile is drawn in front of the box copies, while after a right landing the copy
        // is raised and the tile sinks behind it.
        tile().raise();
        shakeTween(box, 5);
        shakeTween(copy, 5);
        buddiesAct("droop");
        return;
    }
    copy.raise();
    ++gameCounter;
    cancelInstructionRepeat();
    stopInstruction();
    buddiesAct("cheer");
    if (OnlyOneTime == 1) {
        OnlyOneTime = 2;
        armPresses();
    }
    if (gameCounter == rightLandingsToWin) {
        Clip t = tile();
        // The fall's completion would start another tile, so it is killed before the finale.
        engine().killTweensOf(t);
        engine().tweenTo(owner, t, 0.5, {.alpha = 0});
        startConfity();
    }
    playEffect(chimeSound);
    praise(arithmeticPraise);
    // The star and the boxes are both children of bg_, so the position needs no conversion.
    starAnim_.moveTo(box.position());
    starAnim_.show();
    starAnim_.playOnce(owner, [](const Clip& s) {
        s.stop();
        s.hide();
    });
}

// --- The end ---

void FallingNumbers::startConfity()
{
    disarmPresses();
    confity_.raise();
    confity_.show();
    btnHome.hide();
    playEffect(sounds::cheer);
    playEffect(sounds::burst);
    confity_.playOnce(owner, [this](const Clip& c) {
        btnHome.hide();
        c.gotoAndStop(1);
        c.hide();
        engine().stopAllSounds();
        dispatchEnd();
    });
}

void FallingNumbers::teardown()
{
    stopLandingCheck();
    // The tweens' callbacks use the front of shapeAry, so they have to be killed before the
    // vectors are emptied. TapHand_ is tested because startGame can leave before setting it.
    for (const Clip& c : shapeAry) engine().killTweensOf(c);
    for (const Clip& c : copyboxAry) engine().killTweensOf(c);
    if (TapHand_) engine().killTweensOf(TapHand_);
    boxAry.clear();
    copyboxAry.clear();
    shapeAry.clear();
    ansArray.clear();
    ansArray1.clear();
}

ROZUV_GAME_VARIANTS(math, variants, FallingNumbers, RootAndHome)

}  // namespace rz::games::math
