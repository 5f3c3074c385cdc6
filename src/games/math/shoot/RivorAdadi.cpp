#include "games/math/shoot/RivorAdadi.h"

#include <cmath>

namespace rz::games::math {

namespace {

constexpr int problemsPerGame = 3;
constexpr std::string_view music = "Bg25.mp3";
constexpr std::string_view wrongSound = "wrongcannon.mp3";
constexpr std::string_view popSound = "cannonpop.mp3";
constexpr std::string_view shotSound = "cannonshot.mp3";
constexpr std::string_view starSound = "stareffect.mp3";
constexpr std::string_view instruction = "Complete the equation_Tovian.mp3";

// --- Problems ---

EquationProblem sumWithin20(Random& r, const EquationProblem& previous)
{
    int s = randomRange(r, 8, 20);
    int a = randomRange(r, 1, s - 1);
    return {{a, Op::Plus, s - a}, optionsAround(r, s, 8, 20, previous.options.slot)};
}

EquationProblem twoDigitSum(Random& r, const EquationProblem& previous)
{
    Equation e = twoDigitSumWithoutCarry(r, TensDraw::ByDigit);
    return {e, optionsAround(r, e.value(), 20, 99, previous.options.slot)};
}

// Borrowing is allowed here: 12 - 3 comes up like any other.
EquationProblem differenceWithin20(Random& r, const EquationProblem& previous)
{
    int m = randomRange(r, 10, 20);
    int s = randomRange(r, 1, m - 9);
    int d = m - s;
    return {{m, Op::Minus, s},
            optionsAround(r, d, d - 5, d <= 15 ? d + 5 : 20, previous.options.slot)};
}

EquationProblem twoDigitDifference(Random& r, const EquationProblem& previous)
{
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

RivorAdadi::RivorAdadi(Engine& e, const RivorAdadiVariant& v) : ArithmeticGame(e), v_(v) {}

void RivorAdadi::startGame()
{
    placeHome(v_.home);
    loopMusic(music);
    for (auto s : {wrongSound, popSound, shotSound, starSound, instruction})
        engine().preload(ownSound(s));
    engine().preload(appFile(sounds::cheer));
    setInstruction({ownSound(instruction)}, 7000);
    scalingObjects();
    playGame();
}

void RivorAdadi::scalingObjects()
{
    _mainMc.gotoAndStop(1);
    bg_ = _mainMc.child("bg");
    fg_ = _mainMc.child("fg");
    base_ = _mainMc.child("base");
    container_ = _mainMc.child("container");
    cloud_ = _mainMc.child("cloud");
    tapHand_ = _mainMc.child("tapHand");
    victory_ = _mainMc.child("victoryAnimation");
    victoryEnd_ = _mainMc.child("victoryAnimationEnd");
    scalingheight(bg_, 1.01);
    scalingheight(fg_, 1.01);
    scalingheight(base_, 1.025);
    scalingheight(container_, 0.15);
    if (v_.finale == RivorFinale::OwnTimeline) {
        victoryEnd_.gotoAndStop(1);
        scalingheight(victoryEnd_, 1.01);
        placing(victoryEnd_, _width / 2, _height / 2);
        victoryEnd_.hide();
    }
}

// --- A problem ---

void RivorAdadi::playGame()
{
    const double W = _width, H = _height;
    problem_ = v_.draw(engine().random(), problem_);
    _mainMc.gotoAndStop(1);
    boxes_.clear();
    // Below the screen, in a row worked out for boxes as wide as `box` is now.
    Clip box = _mainMc.child("box");
    scalingheight(box, 0.44);
    double w = box.width();
    double x = (W - (5 * 1.2 * w - 0.2 * w)) / 2;
    for (auto& kid : _mainMc.childrenNamedLike("box")) {
        boxes_.push_back(kid);
        kid.gotoAndStop(1);
        kid.show();
        x += kid.width() / 2;
        placing(kid, x, H + kid.height());
        x += 0.7 * kid.width();
    }
    cannons_.clear();
    for (auto& holder : _mainMc.childrenNamedLike("container")) {
        for (auto& can : holder.childrenNamedLike("can")) {
            can.gotoAndStop(1);
            can.hide();
            cannons_.push_back(can);
        }
    }
    placingObjects();
}

void RivorAdadi::placingObjects()
{
    const double W = _width, H = _height;
    for (auto& c : {bg_, fg_}) c.gotoAndStop(1);
    scalingheight(bg_, 1.01);
    scalingheight(fg_, 1.01);
    scalingheight(base_, 1.025);
    placing(bg_, W / 2, H / 2);
    placing(fg_, W / 2, H / 1.45);
    placing(base_, W / 2, H / 2);
    scalingheight(container_, 0.15);
    placing(container_, W / 2, H - container_.height());

    // The boxes bounce up into a row whose centres stand 1.2 box widths apart.
    scalingheight(boxes_[0], 0.44);
    double w = boxes_[0].width();
    double x = (W - (5 * 1.1 * w - 0.2 * w)) / 2;
    landed_ = 0;
    for (auto& b : boxes_) {
        b.child("innerbox").gotoAndStop(1);
        scalingheight(b, 0.44);
        x += b.width() / 2;
        engine().tweenTo(owner, b, 1.5, {.x = x, .y = 0.62 * H},
                         {.ease = Easing::BounceOut, .onComplete = [this] { boxLanded(); }});
        x += 0.7 * b.width();
    }
    const Equation& e = problem_.equation;
    const std::string items[] = {std::to_string(e.a), std::string(sign(e.op)), std::to_string(e.b),
                                 "=", std::to_string(e.value())};
    for (size_t i = 0; i < boxes_.size() && i < 5; ++i) {
        boxes_[i].gotoAndStop(1);
        boxes_[i].child("textFields").setText(items[i]);
    }
    Clip answerBox = boxes_[4];
    answerBox.child("textFields").hide();
    answerBox.gotoAndStop(1);
    answerBox.child("innerbox").gotoAndStop(1);

    for (size_t i = 0; i < cannons_.size() && i < 3; ++i) {
        std::string n = std::to_string(problem_.options.values[i]);
        cannons_[i].child("txt").setText(n);
        cannons_[i].at("vowelText.text1").setText(n);
    }
    cloud_.gotoAndStop(1);
    scalingheight(cloud_, 0.28);
    placing(cloud_, W / 2, 0.83 * cloud_.height());
    cloud_.show();
    double sx = cloud_.scaleX(), sy = cloud_.scaleY();
    engine().tweenFromTo(owner, cloud_, 0.3, {.scaleX = 0, .scaleY = 0},
                         {.scaleX = sx, .scaleY = sy});
}

void RivorAdadi::boxLanded()
{
    if (++landed_ < 5) return;
    nextCannon_ = int(cannons_.size()) - 1;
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
        double sx = can.scaleX(), sy = can.scaleY();
        engine().tweenFromTo(owner, can, 0.3, {.scaleX = 0, .scaleY = 0},
                             {.scaleX = sx, .scaleY = sy},
                             {.onComplete = [this] { popNextCannon(); }});
        playSound(ownSound(popSound));
        return;
    }
    listenerTimer_ = engine().delay(owner, 100, [this] { armCannons(); });
    if (!hinted_) handTimer_ = engine().delay(owner, 100, [this] { showHint(); });
}

void RivorAdadi::armCannons()
{
    for (auto& can : cannons_) {
        can.on(Pointer::Tap, owner, holdingWeakly(can, [this](const Clip& c) { onCannon(c); }),
               "cannon");
    }
}

void RivorAdadi::showHint()
{
    playInstruction();
    for (auto& can : cannons_) {
        if (can.child("txt").text() != std::to_string(problem_.answer())) continue;
        tapHand_.gotoAndStop(1);
        tapHand_.show();
        tapHand_.setMouseEnabled(false);
        tapHand_.setMouseChildren(false);
        scalingheight(tapHand_, 0.1);
        Point at = can.localToGlobal({0, 0});
        placing(tapHand_, at.x, at.y + container_.height() / 2.5);
        tapHand_.gotoAndPlay(1);
    }
    hinted_ = true;
}

// --- Taps and the shot ---

void RivorAdadi::onCannon(const Clip& can)
{
    for (auto& c : cannons_) c.off(Pointer::Tap, owner, "cannon");
    stopInstruction();
    cancelInstructionRepeat();
    tapped_ = can;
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
    Point local = can.globalToLocal(aim);
    double angle = std::atan2(local.y, local.x) * 180 / M_PI + 90;
    if (angle <= -180) angle += 360;
    if (angle > 180) angle -= 360;
    can.setRotation(angle);
    can.gotoAndStop(2);
    Clip action = can.child("action");
    Clip spark = action.child("spark");
    spark.show();
    spark.gotoAndPlay(1);
    spark.onLastFrame(owner, holdingWeakly(spark, [](const Clip& s) {
                          s.gotoAndStop(1);
                          s.hide();
                          s.clearFrameScript(s.totalFrames());
                      }));
    action.gotoAndPlay(1);
    action.onLastFrame(owner, holdingWeakly(action, [](const Clip& a) {
                           a.gotoAndStop(1);
                           a.clearFrameScript(a.totalFrames());
                       }));
    fireHandler_ = engine().onFrame(owner, [this] { fireFrame(); });
    aim_ = can.globalToLocal(aim);
    rest_ = can.child("vowelText").position();
}

// The number leaves when the firing has played a third of its frames.
void RivorAdadi::fireFrame()
{
    Clip action = tapped_.child("action");
    if (action.currentFrame() < action.totalFrames() / 3.0) return;
    engine().removeFrameHandler(fireHandler_);
    fireHandler_ = -1;
    engine().tweenTo(owner, tapped_.child("vowelText"), 0.8, {.x = aim_.x, .y = aim_.y},
                     {.onComplete = [this] { shotLanded(); }});
    playSound(ownSound(shotSound));
    fg_.gotoAndPlay(1);
    fg_.onLastFrame(owner, [this] {
        fg_.gotoAndStop(1);
        fg_.clearFrameScript(fg_.totalFrames());
    });
}

void RivorAdadi::shotLanded()
{
    Clip answerBox = boxes_[4];
    answerBox.gotoAndStop(1);
    answerBox.child("textFields").show();
    tapped_.gotoAndStop(1);
    tapped_.setRotation(0);
    tapped_.child("vowelText").moveTo(rest_);
    readOut();
}

void RivorAdadi::onWrong(const Clip& can)
{
    double x = can.x();
    engine().tweenTo(owner, can, 0.1, {.x = x + 20}, {.onComplete = [this, can, x] {
                         engine().tweenTo(owner, can, 0.1, {.x = x},
                                          {.onComplete = [this] { armCannons(); }});
                     }});
    Channel c = playSound(ownSound(wrongSound));
    c.onComplete(owner, [this] { repeatInstructionIn(7000); });
}

// --- Read-out, celebrations, end ---

void RivorAdadi::readOut()
{
    const Equation& e = problem_.equation;
    auto voices = equationVoices(e);
    std::vector<ReadStep> steps;
    for (size_t k = 0; k < 5; ++k) {
        Clip b = boxes_[k];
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
        std::vector<Clip> all = boxes_;
        all.push_back(cloud_);
        for (auto& c : all) {
            bool last = c == cloud_;
            double sx = c.scaleX(), sy = c.scaleY();
            engine().tweenTo(owner, c, 0.2, {.scaleX = sx * 1.1, .scaleY = sy * 1.1},
                             {.onComplete = [this, all, last] {
                                 if (!last) return;
                                 for (auto& k : all) {
                                     engine().tweenTo(
                                         owner, k, 0.2,
                                         {.scaleX = k.scaleX() / 1.1, .scaleY = k.scaleY() / 1.1});
                                 }
                                 nextOrEnd();
                             }});
        }
    });
}

void RivorAdadi::nextOrEnd()
{
    if (problemNumber_ < problemsPerGame) {
        celebrate();
    } else {
        finish();
    }
}

void RivorAdadi::celebrate()
{
    for (auto& b : boxes_) engine().tweenTo(owner, b, 0.5, {.y = _height + b.height() / 2});
    for (auto& c : cannons_) c.hide();
    praise(arithmeticPraise);
    victory_.show();
    victory_.gotoAndStop(1);
    scalingheight(victory_, v_.celebrationHeight);
    placing(victory_, _width / 2, _height / 2);
    victory_.play();
    playSound(ownSound(starSound));
    victory_.onLastFrame(owner, [this] {
        ++problemNumber_;
        victory_.gotoAndStop(1);
        victory_.clearFrameScript(victory_.totalFrames());
        victory_.hide();
        prepareForNext();
        playGame();
    });
}

void RivorAdadi::prepareForNext()
{
    victory_.hide();
    for (auto& c : cannons_) {
        engine().killTweensOf(c.child("vowelText"));
        c.gotoAndStop(1);
    }
    cloud_.gotoAndStop(1);
    stopReading();
    listenerTimer_.stop();
    handTimer_.stop();
    for (auto& b : boxes_) {
        engine().killTweensOf(b);
        b.gotoAndStop(1);
    }
    tapped_ = Clip();
    landed_ = 0;
}

void RivorAdadi::finish()
{
    std::vector<std::filesystem::path> sounds{praiseVoice(arithmeticPraise),
                                              appFile(sounds::cheer)};
    if (v_.finale == RivorFinale::OwnTimeline) {
        victoryEnd_.show();
        victoryEnd_.gotoAndPlay(1);
        finale(victoryEnd_, victoryEnd_, sounds);
        return;
    }
    victoryEnd_.gotoAndStop(1);
    scalingheight(victoryEnd_, 1.01);
    placing(victoryEnd_, _width / 2, _height / 2);
    int frame = randomRange(1, 2);
    victoryEnd_.show();
    victoryEnd_.gotoAndStop(frame);
    Clip confetti = victoryEnd_.child("confity");
    confetti.gotoAndPlay(1);
    finale(victoryEnd_, confetti, sounds);
}

void RivorAdadi::teardown()
{
    fireHandler_ = -1;
    boxes_.clear();
    cannons_.clear();
    tapped_ = Clip();
}

ROZUV_GAME_VARIANTS(math, variants, RivorAdadi, RootAndHome)

}  // namespace rz::games::math
