// The catapult game: its problems, its table of variants, and the play of one game.

#include "games/math/catapult/CatapultFun.h"

#include <cmath>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

// Runs a drag-and-throw arithmetic game: plain functions draw an equation with two wrong options,
// and the class plays such problems until three right answers. startProblem deals a problem and
// arms the fruits, and a drop on the catapult goes to judge, which fixes the outcome in flag_,
// missPath_ and pt2_ before the throw starts. Frame handlers and animation ends then carry
// control: watchCatapult calls release on a labelled frame, and the flight leads to eaten or,
// after a miss, to rearm with the same problem. A watch id is -1 while its handler is not running.
constexpr std::string_view startWhistle = "CommonSounds/whistle/Whistle19.mp3",
                           throwWhistle = "CommonSounds/whistle/Whistle18.mp3",
                           eatingSound = "CommonSounds/eating/EatingSwallowing1.mp3",
                           splatSound = "CommonSounds/Sfx/SfxBeep4.mp3",
                           tryAgainVoice = "CommonSounds/zz_Games/Try again_Tovian.mp3",
                           uhOh = "CommonSounds/emotions/UhohLady1.mp3";

// Rows are filled by position, and five doubles stand side by side, so swapping two of them still
// compiles. Check the order against the struct when adding a row.
constexpr CatapultFunVariant variants[] = {
    {"CatapultFun_add_20NX", sumFrom7To20, belowFrom5, HomePlace::Corner, GroundFit::ByHeight, 0.78,
     0.98, 0.2, 1.01, 1.1, tryAgainVoice},
    {"CatapultFun_add_2d_by2dNX", twoDigitSumNoCarry, nearTheAnswer, HomePlace::Corner,
     GroundFit::ByHeight, 0.8, 1.0, 0.1, 1.01, 1.1, uhOh},
    {"CatapultFun_sub_20NX", differenceFrom6To18, belowFrom1, HomePlace::ByScreenShape,
     GroundFit::ByWidth, 0.8, 0.98, 0.2, 1.01, 1.1, tryAgainVoice},
    {"CatapultFun_sub_2d_by2dNX", twoDigitDifferenceNoBorrow, nearTheAnswer,
     HomePlace::ByScreenShape, GroundFit::ByWidth, 0.8, 0.98, 0.2, 0.07, 1.01, uhOh},
};

// Two wrong options drawn by `draw`, each drawn again while it is the answer, the first, or
// below 1.
template <typename Draw>
std::array<int, 2> twoWrong(Draw draw, int answer)
{
    // `draw` must be able to give at least two different values that are 1 or more and not the
    // answer, or these loops would never end. The tightest case is belowFrom5 with the answer 7,
    // where just 5 and 6 remain.
    int w1 = draw();
    while (w1 == answer || w1 < 1) w1 = draw();
    int w2 = draw();
    while (w2 == answer || w2 == w1 || w2 < 1) w2 = draw();
    return {w1, w2};
}

}  // namespace

std::span<const CatapultFunVariant> catapultFunVariants()
{
    return variants;
}

// --- Problems ---

Equation sumFrom7To20(Random& r)
{
    int sum = randomRange(r, 7, 20);
    int first = randomRange(r, 1, 15);
    while (first >= sum) first = randomRange(r, 1, 15);
    return {first, Op::Plus, sum - first};
}

std::vector<Equation> twoDigitSumsOf(int sum)
{
    std::vector<Equation> out;
    for (int i = 10; i <= 99; ++i) {
        for (int j = 10; j <= 99; ++j) {
            // No carry means that the units and the tens each add up to 9 at most: for 42, 11 + 31
            // is kept, while 13 + 29 is left out because 3 + 9 is 12.
            if (i + j == sum && i % 10 + j % 10 < 10 && i / 10 + j / 10 < 10)
                out.push_back({i, Op::Plus, j});
        }
    }
    return out;
}

std::vector<Equation> twoDigitDifferencesOf(int difference)
{
    std::vector<Equation> out;
    for (int i = 10; i <= 99; ++i) {
        for (int j = 10; j <= 99; ++j) {
            // Both digits of the second number must be strictly smaller, so equal units are
            // refused as well as a borrow. For 25, 37 - 12 is kept and 41 - 16 is not, since 1 is
            // below 6.
            if (i - j == difference && i != j && j % 10 < i % 10 && j / 10 < i / 10)
                out.push_back({i, Op::Minus, j});
        }
    }
    return out;
}

Equation twoDigitSumNoCarry(Random& r)
{
    std::vector<Equation> all = twoDigitSumsOf(randomRange(r, 25, 99));
    // Both ends of the index range can be drawn, so the list must not be empty. From 25 to 99 it
    // has at least the pair starting with 10, as in 10 + 89 for 99.
    return all[size_t(randomRange(r, 0, double(all.size()) - 1))];
}

Equation differenceFrom6To18(Random& r)
{
    int d = randomRange(r, 6, 18);
    int minuend = randomRange(r, 1, 20);
    while (minuend < d) minuend = randomRange(r, 1, 20);
    return {minuend, Op::Minus, minuend - d};
}

Equation twoDigitDifferenceNoBorrow(Random& r)
{
    // Units of 0 would leave the list empty and the index below at -1, because equal units are
    // refused. With units of 1 to 7 the pair ending in 10 exists at least, such as 97 - 10 for 87.
    int d = randomRange(r, 25, 89);
    while (d % 10 == 0 || d % 10 >= 8) d = randomRange(r, 25, 89);
    std::vector<Equation> all = twoDigitDifferencesOf(d);
    return all[size_t(randomRange(r, 0, double(all.size()) - 1))];
}

std::array<int, 2> belowFrom5(Random& r, int answer)
{
    return twoWrong([&] { return randomRange(r, 5, answer); }, answer);
}

std::array<int, 2> belowFrom1(Random& r, int answer)
{
    return twoWrong([&] { return randomRange(r, 1, answer); }, answer);
}

// For example, a random value of 0.5 gives 2.5 - 1.5 = 1, so the option is the answer plus 1,
// while 0.3 gives 0, the answer itself, and is drawn again.
std::array<int, 2> nearTheAnswer(Random& r, int answer)
{
    // -2 + 5r to the nearest whole number, halves going up.
    return twoWrong([&] { return answer + int(std::floor(5 * r.real() - 1.5)); }, answer);
}

CatapultProblem drawCatapultProblem(Random& r, const CatapultFunVariant& v)
{
    CatapultProblem p;
    p.equation = v.problem(r);
    auto [w1, w2] = v.wrongOptions(r, p.answer());
    // The shuffle hides which fruit is right; later code finds it again by comparing values, which
    // works because the three numbers differ.
    std::vector<int> all{p.answer(), w1, w2};
    ShuffleArray(r, all);
    p.options = {all[0], all[1], all[2]};
    return p;
}

// --- The game ---

CatapultFun::CatapultFun(Engine& e, const CatapultFunVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& o) { onPicked(o); }, [this](const Clip& o) { onDropped(o); },
          DragOptions{.raise = false})
{}

void CatapultFun::startGame()
{
    placeHome(v_.home);
    btnHome.show();
    loopMusic("Bg31.mp3");
    for (std::string_view s : {startWhistle, throwWhistle, eatingSound, splatSound, sounds::pick,
                               sounds::star, sounds::boing, sounds::cheer, sounds::chime})
        engine().preload(appFile(s));
    engine().preload(appFile(v_.missVoice));
    layout();
    startProblem();
}

Point CatapultFun::stagePoint(const Clip& c) const
{
    return _mainMc.globalToLocal(c.localToGlobal({0, 0}));
}

void CatapultFun::layout()
{
    const double W = _width, H = _height;
    _mainMc.gotoAndStop(2);
    Clip bg = _mainMc.child("bg");
    scalingheight(bg, 1.0);
    placing(bg, W / 2, H / 2);
    Clip ground = _mainMc.child("ground");
    if (v_.ground == GroundFit::ByHeight) {
        scalingheight(ground, 0.27);
    } else {
        scalingwidth(ground, 1.0);
    }
    placing(ground, W / 2, v_.groundY * H);
    Clip header = _mainMc.child("header_bg");
    scalingheight(header, 0.07);
    placing(header, W / 2, -header.height() / 2);
    qtn_ = _mainMc.child("qtn");
    scalingheight(qtn_, 0.16);
    placing(qtn_, W / 2, 0.1 * H);
    for (int k = 0; k < 3; ++k) {
        options_[size_t(k)] = _mainMc.child("opt" + std::to_string(k + 1));
        scalingheight(options_[size_t(k)], 0.18);
        // Kept after the fit to 0.18 H, because startProblem sets each fruit's scale to 0 and
        // grows it back to this value.
        optionScale_[size_t(k)] = options_[size_t(k)].scaleX();
        slots_[size_t(k)] = {(0.25 + 0.25 * k) * W, 0.89 * H};
    }
    catapult_ = _mainMc.child("correct");
    scalingheight(catapult_, 0.38);
    placing(catapult_, v_.catapultX * W, 0.6 * H);
    monster_ = _mainMc.child("monster");
    scalingheight(monster_, 0.4);
    placing(monster_, v_.monsterX * W, 0.65 * H);
    fruit_ = _mainMc.child("fruit");
    for (int k = 1; k <= 3; ++k) {
        Clip splat = _mainMc.child("wrongans" + std::to_string(k));
        scalingheight(splat, 0.1);
        placing(splat, W - monster_.width() / 3.2, 6.6 * splat.height());
    }
    wrongans1_ = _mainMc.child("wrongans1");
    hand_ = _mainMc.child("dragHand");
    scalingheight(hand_, 0.1);
    hand_.setMouseEnabled(false);
    hand_.setMouseChildren(false);
    hand_.hide();
    victory_ = _mainMc.child("victoryAnimation");
    finale_ = _mainMc.child("ani2");
    scalingheight(victory_, v_.victoryHeight);
    scalingheight(finale_, v_.finaleHeight);
    for (const Clip& c : {victory_, finale_}) {
        placing(c, W / 2, H / 2);
        c.gotoAndStop(1);
        c.hide();
    }
}

void CatapultFun::startProblem()
{
    spoken_ = sayInOrder({appFile(startWhistle)}, [this] { sayProblem(); });
    problem_ = drawCatapultProblem(engine().random(), v_);
    // One kind serves the whole problem: the options, the fruit in the catapult and the flying one
    // all show this frame.
    temp1_ = randomRange(1, fruitKinds);
    for (size_t k = 0; k < 3; ++k) {
        Clip o = options_[k];
        o.show();
        o.setScale(0);
        engine().tweenTo(owner, o, 1, TweenProps::scale(optionScale_[k]),
                         {.ease = Easing::BounceOut});
        o.moveTo(slots_[k]);
        o.child("fruits").gotoAndStop(temp1_);
        o.child("txt").setText(std::to_string(problem_.options[k]));
        dragging_.arm(o);
    }
    monster_.gotoAndStop(1);
    catapult_.gotoAndStop(1);
    qtn_.child("txt").setText(expressionText(problem_.equation, Spacing::Spaced) + " = ?");
    pt1_ = stagePoint(catapult_.child("startMarker"));
    scalingheight(fruit_, 0.07);
    fruit_.moveTo(pt1_);
    fruit_.hide();
    for (int k = 1; k <= 3; ++k) _mainMc.child("wrongans" + std::to_string(k)).hide();
    hintHand();
}

void CatapultFun::sayProblem()
{
    const Equation& e = problem_.equation;
    spoken_ = sayInOrder({numberVoice(e.a), operatorVoice(e.op), numberVoice(e.b), equalsVoice()});
}

// Loops by calling itself when its tween ends, so the hand travels from the right fruit to the
// catapult every 2 seconds. counter_ is set by the first right answer and not cleared afterwards;
// from then on a call just hides the hand. Before that, rearm brings the hint back after a miss.
void CatapultFun::hintHand()
{
    handTween_.kill();
    if (counter_) {
        hand_.hide();
        return;
    }
    // Slot 2 is not tested: if the first two do not hold the answer, the third does. With options
    // 9, 12, 7 and the answer 7 the search ends there.
    size_t slot = 0;
    while (slot < 2 && problem_.options[slot] != problem_.answer()) ++slot;
    const double W = _width, H = _height;
    hand_.moveTo({slots_[slot].x, 0.9 * H});
    hand_.show();
    hand_.raise();
    handTween_ = engine().tweenTo(owner, hand_, 2, {.x = 0.2 * W, .y = 0.61 * H},
                                  {.ease = Easing::Linear, .onComplete = [this] { hintHand(); }});
}

void CatapultFun::stopHint()
{
    handTween_.kill();
    engine().killTweensOf(hand_);
    hand_.hide();
}

void CatapultFun::onPicked(const Clip&) {}

void CatapultFun::onDropped(const Clip& option)
{
    Clip stage = engine().stage();
    // An overlap of the bounding boxes is enough for a hit. A drop elsewhere returns the fruit to
    // its slot and leaves the hint running.
    if (option.bounds(stage).intersects(catapult_.bounds(stage))) {
        judge(option);
        return;
    }
    for (size_t k = 0; k < 3; ++k) {
        if (options_[k] == option) option.moveTo(slots_[k]);
    }
}

int CatapultFun::optionValue(const Clip& option) const
{
    for (size_t k = 0; k < 3; ++k) {
        if (options_[k] == option) return problem_.options[k];
    }
    return -1;
}

void CatapultFun::judge(const Clip& option)
{
    stopHint();
    std::vector<int> paths{1, 2, 3};
    ShuffleArray(paths);
    catapult_.child("innerfruit").gotoAndStop(temp1_);
    playEffect(sounds::pick);
    // No fruit can be dragged while a throw is under way. A miss must therefore reach rearm, and a
    // right answer startProblem or the win, or the game would stand still.
    for (auto& o : options_) dragging_.disarm(o);
    catapult_.gotoAndPlay(1);
    if (optionValue(option) == problem_.answer()) {
        counter_ = true;
        qtn_.child("txt").setText(expressionText(problem_.equation, Spacing::Spaced) + " = " +
                                  std::to_string(problem_.answer()));
        monster_.gotoAndStop(2);
        // endPoint is looked up after the monster has moved to frame 2, while the wrong points are
        // read from the frame it already shows.
        pt2_ = stagePoint(monster_.child("endPoint"));
        scorept_ += 10;
        flag_ = 1;
    } else {
        // The first entry of the shuffled list is a random path from 1 to 3. It picks the landing
        // point here and the flight's shape in release.
        missPath_ = paths[0];
        pt2_ = stagePoint(monster_.child("wrongPoint" + std::to_string(missPath_)));
        flag_ = 0;
    }
    option.hide();
    dropped_ = option;
    fruit_.moveTo(pt1_);
    catapultWatch_ = engine().onFrame(owner, [this] { watchCatapult(); });
}

// Takes the id by reference and sets it to -1, so stopping twice does nothing and release can tell
// whether a miss watch already runs.
void CatapultFun::stopWatch(int& id)
{
    if (id >= 0) engine().removeFrameHandler(id);
    id = -1;
}

// The fruit flies when the catapult stands on its frame labelled "release". Without that label the
// throw would have no flight, and the fruits would stay disarmed.
void CatapultFun::watchCatapult()
{
    if (catapult_.frameLabel() == "release") release();
    if (catapult_.currentFrame() == catapult_.totalFrames()) {
        stopWatch(catapultWatch_);
        catapult_.gotoAndStop(1);
    }
}

void CatapultFun::release()
{
    const double W = _width, H = _height;
    fruit_.gotoAndStop(temp1_);
    fruit_.show();
    fruit_.raise();
    playEffect(throwWhistle);
    // y grows downwards, so a smaller midY makes a higher arc: H / 5.5 is about 0.18 H, above the
    // 0.25 H of the other curves.
    auto curve = [&](double midY) {
        return std::vector<TweenProps>{TweenProps::at({0.3 * W, 0.25 * H}),
                                       TweenProps::at({0.5 * W, midY})};
    };
    if (flag_ == 1) {
        scalingheight(fruit_, 0.06);
        engine().tweenTo(
            owner, fruit_, 0.75, TweenProps::at(pt2_),
            {.through = curve(0.25 * H), .onComplete = [this] { rightFlightEnded(); }});
        return;
    }
    // The monster reacts from the next frame on.
    engine().later(owner, [this] {
        // The test keeps a second handler from overwriting the id of a running one, which
        // stopWatch could then no longer remove.
        if (missWatch_ < 0) missWatch_ = engine().onFrame(owner, [this] { missReaction(); });
    });
    int path = missPath_;
    auto ended = [this, path] { missFlightEnded(path); };
    if (path == 1) {
        engine().tweenTo(owner, fruit_, 0.5, TweenProps::at(pt2_),
                         {.ease = Easing::Linear, .onComplete = ended});
    } else if (path == 2) {
        engine().tweenTo(owner, fruit_, 1.3, TweenProps::at(pt2_),
                         {.through = curve(0.25 * H), .onComplete = ended});
    } else {
        engine().tweenTo(owner, fruit_, 1.2, TweenProps::at(pt2_),
                         {.through = curve(H / 5.5), .onComplete = ended});
    }
}

// --- The right answer ---

void CatapultFun::rightFlightEnded()
{
    fruit_.hide();
    eating_ = sayInOrder({appFile(eatingSound), numberVoice(problem_.answer())});
    // The game moves on when this animation ends, not when the voices do; eaten then chooses
    // between praise and the win.
    monster_.child("eat").onceAtEnd(owner, [this](const Clip&) { eaten(); });
}

void CatapultFun::eaten()
{
    // On the third right answer this returns before a new praise is picked, so winEnded plays the
    // one from the second.
    if (scorept_ >= 30) {
        win();
        return;
    }
    stopWatch(catapultWatch_);
    monster_.gotoAndStop(1);
    monster_.child("splat").gotoAndPlay(1);
    praise_ = praiseVoice(arithmeticPraise);
    victory_.show();
    victory_.raise();
    victory_.gotoAndPlay(1);
    playSound(praise_);
    playEffect(sounds::star);
    victory_.onceAtEnd(owner, [this](const Clip& v) {
        monster_.gotoAndStop(1);
        v.hide();
        v.gotoAndStop(1);
        startProblem();
    });
}

// --- A miss ---

void CatapultFun::missReaction()
{
    if (monster_.currentFrame() != 3) monster_.gotoAndStop(3);
    // The label is just a cue for the moment: the voice played on it is the one the variant names.
    if (monster_.child("splat").frameLabel() == "UhohLady1") playEffect(v_.missVoice);
}

// Path 1 plays its own splat first and then waits for the monster's animation; the other paths
// wait for the monster at once. Both ways end in rearm.
void CatapultFun::missFlightEnded(int path)
{
    fruit_.hide();
    auto rearmAtSplatEnd = [this] {
        monster_.child("splat").onceAtEnd(owner, [this](const Clip&) { rearm(); });
    };
    if (path != 1) {
        rearmAtSplatEnd();
        return;
    }
    playEffect(splatSound);
    wrongans1_.show();
    wrongans1_.raise();
    wrongans1_.playOnce(owner, [rearmAtSplatEnd](const Clip& splat) {
        splat.hide();
        splat.gotoAndStop(1);
        rearmAtSplatEnd();
    });
}

void CatapultFun::rearm()
{
    monster_.gotoAndStop(1);
    for (size_t k = 0; k < 3; ++k) {
        dragging_.arm(options_[k]);
        if (options_[k] == dropped_) {
            dropped_.moveTo(slots_[k]);
            dropped_.show();
        }
    }
    // If this watch kept running, missReaction would send the monster back to frame 3 on the next
    // frame.
    stopWatch(missWatch_);
    hintHand();
}

// --- The win ---

void CatapultFun::win()
{
    scorept_ = 0;
    stopWatch(catapultWatch_);
    catapult_.gotoAndStop(1);
    fruit_.hide();
    monster_.gotoAndStop(4);
    Clip w = monster_.child("win");
    winWatch_ = engine().onFrame(owner, [this, w] {
        auto label = w.frameLabel();
        if (label == "Boing1") playEffect(sounds::boing);
        if (label == "Whistle3") playEffect(throwWhistle);
    });
    w.onceAtEnd(owner, [this](const Clip& c) {
        c.stop();
        winEnded();
    });
}

void CatapultFun::winEnded()
{
    btnHome.hide();
    finale_.show();
    finale_.raise();
    playEffect(sounds::cheer);
    finale_.playOnce(owner, [this](const Clip&) { finaleEnded(); });
    if (!praise_.empty()) playSound(praise_);
    playEffect(sounds::star);
    stopWatch(winWatch_);
    playEffect(sounds::chime);
}

void CatapultFun::finaleEnded()
{
    finale_.hide();
    finale_.moveTo({-1000, -1000});
    engine().stopAllSounds();
    dispatchEnd();
}

// Tweens, frame handlers and voices can call back into this object, so they are stopped here.
// Clips that layout has not filled yet are skipped.
void CatapultFun::teardown()
{
    scorept_ = 0;
    dragging_.letGo();
    for (auto& o : options_) {
        if (o) engine().killTweensOf(o);
    }
    for (const Clip& c : {fruit_, hand_}) {
        if (c) engine().killTweensOf(c);
    }
    stopWatch(catapultWatch_);
    stopWatch(missWatch_);
    stopWatch(winWatch_);
    spoken_.stop();
    eating_.stop();
}

ROZUV_GAME_VARIANTS(math, variants, CatapultFun, RootAndHome)

}  // namespace rz::games::math
