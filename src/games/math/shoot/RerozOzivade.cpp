#include "games/math/shoot/RerozOzivade.h"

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
    int ans = drawUntil<int>([&] { return randomRange(r, 8, 20); },
                             [&](int s) { return s != previous.answer(); });
    // The first addend runs up to the sum, so 8 + 0 comes up too.
    int a = randomRange(r, 1, ans);
    return {{a, Op::Plus, ans - a}, optionsAround(r, ans, 8, 20, previous.options.slot)};
}

// The pair comes first and the answer is its sum; a repeat of the last answer draws the pair again.
EquationProblem twoDigitSum(Random& r, const EquationProblem& previous)
{
    Equation e =
        drawUntil<Equation>([&] { return twoDigitSumWithoutCarry(r, TensDraw::ByQuotient); },
                            [&](const Equation& x) { return x.value() != previous.answer(); });
    return {e, optionsAround(r, e.value(), 20, 99, previous.options.slot)};
}

EquationProblem differenceWithin20(Random& r, const EquationProblem& previous)
{
    Equation e = drawUntil<Equation>(
        [&] {
            int d = randomRange(r, 10, 19);
            int m = randomRange(r, d + 1, 20);
            return Equation{m, Op::Minus, m - d};
        },
        [&](const Equation& x) { return x.value() != previous.answer(); });
    return {e, optionsAround(r, e.value(), 10, 19, previous.options.slot)};
}

// A two-digit number less a one-digit number without borrowing: the difference keeps the tens of
// the minuend, so it never ends in 9, which would leave no subtrahend.
EquationProblem twoDigitLessOneDigit(Random& r, const EquationProblem& previous)
{
    int d = drawUntil<int>([&] { return randomRange(r, 23, 99); },
                           [&](int x) { return x % 10 != 9 && x != previous.answer(); });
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

std::span<const RerozOzivadeVariant> rerozOzivadeVariants()
{
    return variants;
}

int cannonPose(double r)
{
    if (r > 0 && r < 10) return 1;
    if (r > -50 && r < 0) return 2;
    return 3;
}

RerozOzivade::RerozOzivade(Engine& e, const RerozOzivadeVariant& v) : ArithmeticGame(e), v_(v) {}

void RerozOzivade::startGame()
{
    placeHome(v_.home);
    loopMusic(music);
    for (auto s : {wrongSound, popSound, shotSound, starSound, instruction})
        engine().preload(ownSound(s));
    for (auto s : {sounds::pick, sounds::cheer}) engine().preload(appFile(s));
    // Once a game, when the first cannon has risen.
    setInstruction({ownSound(instruction)}, 0);
    scalingObjects();
    playGame();
}

void RerozOzivade::scalingObjects()
{
    _mainMc.gotoAndStop(1);
    bg_ = _mainMc.child("bg");
    fg_ = _mainMc.child("fg");
    base_ = _mainMc.child("base");
    container_ = _mainMc.child("container");
    pallet_ = _mainMc.child("pallet");
    tapHand_ = _mainMc.child("tapHand");
    cloud_ = _mainMc.child("cloud");
    victory_ = _mainMc.child("victoryAnimation");
    victoryEnd_ = _mainMc.child("victoryAnimationEnd");
    cannon_ = container_.child("can");
    scalingheight(bg_, 1.01);
    scalingheight(fg_, 1.01);
    fg_.setMouseEnabled(false);
    scalingheight(base_, 1.025);
    base_.setMouseEnabled(false);
    scalingheight(container_, 0.35);
    scalingheight(pallet_, 0.3);
    double homeWidth = btnHome ? btnHome.width() : 0;
    placing(pallet_, _width / 2 + homeWidth / 2, pallet_.height() / 3);
}

// --- A problem ---

void RerozOzivade::playGame()
{
    const double W = _width, H = _height;
    problem_ = v_.draw(engine().random(), problem_);
    writeBoard("?");
    double sx = pallet_.scaleX(), sy = pallet_.scaleY();
    engine().tweenFromTo(owner, pallet_, 0.3, {.scaleX = 0, .scaleY = 0},
                         {.scaleX = sx, .scaleY = sy});
    _mainMc.gotoAndStop(1);
    // Below the screen, in a row worked out for boxes as wide as `box` is now.
    boxes_.clear();
    double w = _mainMc.child("box").width();
    double x = (W - (3 * 1.2 * w - 0.2 * w)) / 2;
    for (auto& b : _mainMc.childrenNamedLike("box")) {
        boxes_.push_back(b);
        b.gotoAndStop(1);
        b.show();
        x += b.width() / 2;
        placing(b, x, H + 1.5 * b.height());
        x += 0.7 * b.width();
    }
    cannons_.clear();
    for (auto& holder : _mainMc.childrenNamedLike("container")) {
        for (auto& can : holder.childrenNamedLike("can")) {
            can.gotoAndStop(1);
            Clip action = can.child("action");
            action.gotoAndStop(1);
            colour_ = randomRange(1, 3);
            action.child("cancolor").gotoAndStop(colour_);
            can.hide();
            cannons_.push_back(can);
        }
    }
    placingObjects();
}

void RerozOzivade::writeBoard(const std::string& last)
{
    const Equation& e = problem_.equation;
    const std::string items[] = {std::to_string(e.a), std::string(sign(e.op)), std::to_string(e.b),
                                 "=", last};
    for (int i = 0; i < 5; ++i)
        pallet_.at("fields" + std::to_string(i + 1) + ".txt").setText(items[size_t(i)]);
}

void RerozOzivade::placingObjects()
{
    const double W = _width, H = _height;
    for (auto& c : {bg_, fg_}) c.gotoAndStop(1);
    scalingheight(bg_, 1.01);
    scalingheight(fg_, 1.01);
    scalingheight(base_, 1.025);
    placing(bg_, W / 2, H / 2);
    placing(fg_, W / 2, H / 1.45);
    placing(base_, W / 2, H / 2);
    placing(container_, W / 2, H - container_.height() / 4);
    // The landing row stands a little right of the middle: 1.25 box widths apart.
    scalingheight(boxes_[0], 0.77);
    double w = boxes_[0].width();
    double x = (W - (3 * 1.1 * w - 0.2 * w)) / 2;
    landed_ = 0;
    for (auto& b : boxes_) {
        scalingheight(b, 0.77);
        x += b.width() / 2;
        engine().tweenTo(owner, b, 1.5, {.x = x, .y = 0.6 * H},
                         {.ease = Easing::BounceOut, .onComplete = [this] { boxLanded(); }});
        x += 0.75 * b.width();
    }
    for (size_t i = 0; i < boxes_.size() && i < 3; ++i) {
        boxes_[i].gotoAndStop(1);
        boxes_[i].child("textFields").setText(std::to_string(problem_.options.values[i]));
    }
}

void RerozOzivade::boxLanded()
{
    if (++landed_ < 3) return;
    nextCannon_ = int(cannons_.size()) - 1;
    raiseCannon();
}

void RerozOzivade::raiseCannon()
{
    if (nextCannon_ >= 0) {
        Clip can = cannons_[size_t(nextCannon_--)];
        can.show();
        engine().tweenFromTo(owner, can, 0.3, {.y = _height + can.height() / 2}, {.y = can.y()},
                             {.onComplete = [this] { raiseCannon(); }});
        playSound(ownSound(popSound));
        return;
    }
    armBoxes();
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
        b.on(Pointer::Tap, owner, holdingWeakly(b, [this](const Clip& box) { onBox(box); }), "box");
    }
}

// --- Taps and the shot ---

void RerozOzivade::onBox(const Clip& box)
{
    for (auto& b : boxes_) b.off(Pointer::Tap, owner, "box");
    playEffect(sounds::pick);
    stopInstruction();
    tapped_ = box;
    if (box.child("textFields").text() == std::to_string(problem_.answer())) {
        tapHand_.gotoAndStop(1);
        tapHand_.hide();
        aimAndFire(box);
        return;
    }
    double x = box.x();
    engine().tweenTo(owner, box, 0.1, {.x = x + 20}, {.onComplete = [this, box, x] {
                         engine().tweenTo(owner, box, 0.1, {.x = x},
                                          {.onComplete = [this] { armBoxes(); }});
                     }});
    playSound(ownSound(wrongSound));
}

// The cannon never turns: it takes the pose that faces the box.
void RerozOzivade::aimAndFire(const Clip& box)
{
    Point aim{box.x(), box.y() - 0.31 * box.height()};
    Point local = cannons_.front().globalToLocal(aim);
    double r = std::atan2(local.y, local.x) * 180 / M_PI + 90;
    if (r <= -180) r += 360;
    if (r > 180) r -= 360;
    cannon_.gotoAndStop(cannonPose(r));
    Clip action = cannon_.child("action");
    action.child("cancolor").gotoAndStop(colour_);
    action.gotoAndPlay(2);
    action.onLastFrame(owner, holdingWeakly(action, [this](const Clip& a) {
                           cannon_.gotoAndStop(1);
                           a.clearFrameScript(a.totalFrames());
                           a.gotoAndStop(2);
                           a.child("cancolor").gotoAndStop(colour_);
                       }));
    fireHandler_ = engine().onFrame(owner, [this] { fireFrame(); });
    aim_ = cannon_.globalToLocal(aim);
    rest_ = cannon_.child("vowelText").position();
}

void RerozOzivade::fireFrame()
{
    Clip action = cannon_.child("action");
    if (action.currentFrame() < action.totalFrames() / 3.0) return;
    engine().removeFrameHandler(fireHandler_);
    fireHandler_ = -1;
    engine().tweenTo(owner, cannon_.child("vowelText"), 0.5, {.x = aim_.x, .y = aim_.y},
                     {.onComplete = [this] { hit(); }});
    playSound(ownSound(shotSound));
    fg_.gotoAndPlay(2);
    fg_.onLastFrame(owner, [this] {
        fg_.gotoAndStop(1);
        fg_.clearFrameScript(fg_.totalFrames());
    });
}

void RerozOzivade::hit()
{
    tapped_.gotoAndStop(3);
    Clip blast = tapped_.child("blast");
    blast.onLastFrame(owner, holdingWeakly(blast, [](const Clip& b) {
                          b.clearFrameScript(b.totalFrames());
                          b.stop();
                      }));
    cannon_.child("vowelText").moveTo(rest_);
    playSound(numberVoice(problem_.answer()));
    writeBoard(std::to_string(problem_.answer()));
    readTimer_ = engine().delay(owner, 1000, [this] { readOut(); });
}

// --- Read-out, celebrations, end ---

void RerozOzivade::readOut()
{
    auto voices = equationVoices(problem_.equation);
    std::vector<ReadStep> steps;
    for (int i = 0; i < 5; ++i) {
        Clip field = pallet_.child("fields" + std::to_string(i + 1));
        steps.push_back({voices[size_t(i)], [this, field] { pulse(field, 1.2, 0.2); }});
    }
    readInTurn(std::move(steps), [this] {
        if (problemNumber_ < problemsPerGame) {
            celebrate();
        } else {
            finish();
        }
    });
}

void RerozOzivade::celebrate()
{
    for (auto& b : boxes_) engine().tweenTo(owner, b, 0.5, {.y = _height + b.height() / 2});
    praise(arithmeticPraise);
    victory_.gotoAndStop(1);
    scalingheight(victory_, 0.07);
    placing(victory_, _width / 2, _height / 2);
    victory_.show();
    victory_.gotoAndPlay(1);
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

void RerozOzivade::prepareForNext()
{
    for (auto& b : boxes_) {
        engine().killTweensOf(b);
        b.gotoAndStop(1);
    }
    engine().killTweensOf(cannon_.child("vowelText"));
    cannon_.gotoAndStop(1);
    cloud_.gotoAndStop(1);
    readTimer_.stop();
    handTimer_.stop();
    tapped_ = Clip();
    landed_ = 0;
}

void RerozOzivade::finish()
{
    victoryEnd_.gotoAndStop(1);
    scalingheight(victoryEnd_, 1.01);
    placing(victoryEnd_, _width / 2, _height / 2);
    victoryEnd_.show();
    victoryEnd_.gotoAndPlay(1);
    finale(victoryEnd_, victoryEnd_, {praiseVoice(arithmeticPraise), appFile(sounds::cheer)});
}

void RerozOzivade::teardown()
{
    fireHandler_ = -1;
    boxes_.clear();
    cannons_.clear();
    tapped_ = Clip();
}

ROZUV_GAME_VARIANTS(math, variants, RerozOzivade, RootAndHome)

}  // namespace rz::games::math
