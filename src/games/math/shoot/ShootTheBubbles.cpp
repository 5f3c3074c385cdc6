/*
 * Runs an arrow game on frame handlers. setQuestion draws a problem and arms the bubbles, a press
 * launches the arrow, and flightFrame moves it and tests for hits until the flight is over.
 * isRight_ then picks the reaction, which watches the player's animation to its end: a right one
 * leads to the read-out and playConfity, a wrong one arms the same problem again. flightHandler_
 * and watchHandler_ hold the running handlers, with -1 for none, and each is removed before the
 * next stage starts. The transition clip spans two rounds: it is shown at the end of one and
 * hidden in the next.
 */
#include "games/math/shoot/ShootTheBubbles.h"

#include <cmath>

namespace rz::games::math {

namespace {

// The music goes to loopMusic and the instruction is looked up with soundFolderFile, while the
// other three are app files that startGame preloads.
constexpr std::string_view music = "Bg20.mp3";
constexpr std::string_view instruction = "Complete the equation_Tovian.mp3";
constexpr std::string_view pop = "CommonSounds/other sounds/BubblePop1.mp3";
constexpr std::string_view boiling = "CommonSounds/other sounds/BubblesBoiling2.mp3";
constexpr std::string_view whistle = "CommonSounds/whistle/Whistle18.mp3";

// The bubble game praises with the first eleven of the arithmetic games' list.
const std::vector<std::string> praiseList(arithmeticPraise.begin(), arithmeticPraise.begin() + 11);

// --- Problems ---

EquationProblem sumWithin20(Random& r, const EquationProblem& previous)
{
    return sumWithin20WithOptions(r, previous, 2, 1, false);
}

EquationProblem twoDigitSum(Random& r, const EquationProblem& previous)
{
    return twoDigitSumWithOptions(r, previous, TensDraw::ByDigit, false);
}

// 20 is only ever a wrong bubble.
EquationProblem differenceWithin20(Random& r, const EquationProblem& previous)
{
    return differenceTo19WithOptions(r, previous, 20, false);
}

// Digit by digit, so that no column borrows: the subtrahend's units are at most the minuend's,
// its tens below the minuend's.
Equation twoDigitDifferenceWithoutBorrowing(Random& r)
{
    // Starting at 20 keeps the range of the tens valid, since a / 10 - 1 is then at least 1.
    int a = randomRange(r, 20, 89);
    int units = randomRange(r, 0, a % 10);
    // For a = 53 the units are 0 to 3 and the tens 1 to 4, as in 53 - 21 = 32. Subtrahend and
    // difference both have two digits; the smallest case is 20 - 10 = 10.
    int tens = randomRange(r, 1, a / 10 - 1);
    return {a, Op::Minus, tens * 10 + units};
}

EquationProblem twoDigitDifference(Random& r, const EquationProblem& previous)
{
    // The whole pair is drawn again while its difference equals the previous answer, which keeps
    // the digits free of borrowing.
    Equation e =
        drawUntil<Equation>([&] { return twoDigitDifferenceWithoutBorrowing(r); },
                            [&](const Equation& x) { return x.value() != previous.answer(); });
    return {e, optionsAround(r, e.value(), e.value() - 5, e.value() + 5, previous.options.slot)};
}

constexpr ShootTheBubblesVariant variants[] = {
    {"ShootTheBubbles_add_20NX", sumWithin20, HomePlace::Corner},
    {"ShootTheBubbles_add_2d_by2dNX", twoDigitSum, HomePlace::Corner},
    {"ShootTheBubbles_sub_20NX", differenceWithin20, HomePlace::ByScreenShape},
    {"ShootTheBubbles_sub_2d_by2dNX", twoDigitDifference, HomePlace::ByScreenShape},
};

// The name needs at least three characters, or substr throws. Without digits after them the result
// is 0, which launchAngle treats like bubble 2.
int numberOf(const Clip& bubble)
{
    // "opt2" is bubble 2.
    return std::atoi(bubble.name().substr(3).c_str());
}

}  // namespace

std::span<const ShootTheBubblesVariant> shootTheBubblesVariants()
{
    return variants;
}

// Radians, negative for upwards because y grows downwards: -0.68 is about 39 degrees above the
// horizontal. Only the middle case depends on the screen: 1920 by 1080 is 1.78 and gives -0.3,
// 1024 by 768 is 1.33 and gives -0.18. The path also depends on pull_, so the angles and the pull
// belong together.
double launchAngle(int bubble, double width, double height)
{
    if (bubble == 1) return -0.68;
    if (bubble == 3) return -0.48;
    return width / height > 1.5 ? -0.3 : -0.18;
}

ShootTheBubbles::ShootTheBubbles(Engine& e, const ShootTheBubblesVariant& v)
    : ArithmeticGame(e), v_(v)
{}

void ShootTheBubbles::startGame()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    bg_ = _mainMc.child("bg");
    player_ = _mainMc.child("player");
    hand_ = _mainMc.child("hand");
    pallet_ = _mainMc.child("pallet");
    transition_ = _mainMc.child("transitioneffects");
    confity_ = _mainMc.child("confity");
    victory_ = _mainMc.child("victoryAnimation");
    scalingheight(bg_, 1);
    placing(bg_, W / 2, H / 2);
    // Each clip is scaled before it is placed, because its position is worked out from the scaled
    // size.
    scalingheight(player_, 0.4);
    placing(player_, 0.7 * player_.width(), 0.7 * H);
    scalingheight(hand_, 0.07);
    scalingheight(pallet_, 0.145);
    placing(pallet_, W / 2, pallet_.height() / 2);
    for (auto& c : {transition_, confity_}) {
        scalingheight(c, 1.01);
        placing(c, W / 2, H / 2);
    }
    for (auto s : {pop, boiling, whistle, sounds::tryAgain, sounds::chime, sounds::cheer})
        engine().preload(appFile(s));
    loopMusic(music);
    // The dots are never shown here, but their number limits the flight: flightFrame ends it when
    // counter_ reaches dots_.size().
    for (auto& d : player_.childrenNamedLike("dot")) {
        d.hide();
        dots_.push_back(d);
    }
    for (auto& b : _mainMc.childrenNamedLike("opt")) {
        b.gotoAndStop(1);
        scalingheight(b, 0.2);
        // The list's size before the insertion is the slot, so the first bubble found gets slot 0.
        placeAtSlot(b, int(bubbles_.size()));
        bubbles_.push_back(b);
    }
    transition_.gotoAndStop(1);
    transition_.hide();
    // Must be set before setQuestion, which plays the instruction in the first round.
    setInstruction({soundFolderFile(instruction)}, 7000);
    setQuestion();
}

void ShootTheBubbles::placeAtSlot(const Clip& b, int slot)
{
    // Slots 0, 1 and 2 lie at 0.25, 0.5 and 0.75 of the height, one bubble width in from the right
    // edge.
    placing(b, _width - b.width(), 0.25 * _height * (slot + 1));
}

// --- A problem ---

void ShootTheBubbles::setQuestion()
{
    // Brings back the bubbles that rightReaction moved off the screen.
    for (size_t i = 0; i < bubbles_.size(); ++i) {
        bubbles_[i].gotoAndStop(1);
        placeAtSlot(bubbles_[i], int(i));
    }
    player_.gotoAndStop("idle");
    player_.child("arrow").hide();
    player_.gotoAndStop(1);
    player_.child("tapHand").hide();
    isHit_ = false;
    problem_ = v_.draw(engine().random(), problem_);
    writeBoard(pallet_, problem_.equation, "?");
    armBubbles();
    for (size_t i = 0; i < bubbles_.size() && i < 3; ++i) {
        bubbles_[i].gotoAndStop(1);
        bubbles_[i].at("abc.bub.txt").setText(std::to_string(problem_.options.values[i]));
    }
    // The hint hand is moved onto the right bubble for every problem, though after the first tap
    // it is no longer seen.
    Clip right = bubbles_[size_t(problem_.options.slot)];
    placing(hand_, right.x() + right.width() / 4, right.y() + right.width() / 2);
    if (!instructed_) {
        instructed_ = true;
        playInstruction();
    }
    confity_.gotoAndStop(1);
    confity_.hide();
}

void ShootTheBubbles::armBubbles()
{
    // Arms by name, whereas onBubble disarms whatever is in bubbles_, so the three names must be
    // among the clips collected in startGame.
    for (const char* name : {"opt1", "opt2", "opt3"}) {
        Clip b = _mainMc.child(name);
        b.on(
            Pointer::Press, owner, [this](const PointerEvent& e) { onBubble(e.current); },
            "bubble");
    }
}

// --- The shot ---

void ShootTheBubbles::onBubble(const Clip& bubble)
{
    cancelInstructionRepeat();
    stopInstruction();
    // No further press counts until the flight and its reaction are over, so there is never a
    // second flight handler.
    for (auto& b : bubbles_) b.off(Pointer::Press, owner, "bubble");
    pull_ = 50;
    counter_ = 0;
    player_.gotoAndStop("shooting");
    player_.child("hands").gotoAndStop(1);
    for (auto& c : {player_.child("tapHand"), player_.child("arrow"), hand_}) c.hide();
    angle_ = launchAngle(numberOf(bubble), _width, _height);
    Clip bow = player_.child("bow"), hands = player_.child("hands");
    // The fully drawn frame is twice the pull: 50 gives frame 100. The hands stay there, while the
    // bow is played from 96 to its end.
    int drawn = int(std::lround(2 * pull_));
    for (auto& c : {bow, hands}) {
        c.gotoAndStop(drawn);
        c.setRotation(angle_ * 180 / M_PI);
    }
    // Keeps the starting point of the flight, as the player may have moved on to another frame
    // while the arrow is still flying.
    bow_ = bow.position();
    bow.gotoAndPlay(96);
    bow.onLastFrame(owner, [this] { player_.gotoAndStop("waitng"); });
    player_.child("arrow").show();
    // A flight that touches nothing leaves this false and so ends in the wrong reaction.
    isRight_ = false;
    flightHandler_ = engine().onFrame(owner, [this] { flightFrame(); });
}

// The arrow's place follows from the counter each frame, under gravity; its tip decides.
void ShootTheBubbles::flightFrame()
{
    Clip arrow = player_.child("arrow");
    // The arrow points along its velocity, whose vertical part grows with the counter. With pull
    // 50 and angle -0.3 that part starts at -14.8, so the arrow climbs until the counter is near
    // 14.8 and then tips down.
    double d = std::atan2(pull_ * std::sin(angle_) + counter_, pull_ * std::cos(angle_));
    counter_ += 0.8;
    const double c = counter_;
    // Worked out from the start each time, so no error builds up. With pull 50, angle -0.3 and
    // counter 8, the arrow is about 382 right of the bow and 118 - 32 = 86 above it.
    arrow.setX(bow_.x + pull_ * c * std::cos(angle_));
    arrow.setY(bow_.y + pull_ * c * std::sin(angle_) + 0.5 * c * c);
    arrow.setRotation(d * 180 / M_PI);
    if (!isHit_) {
        Clip head = arrow.child("head");
        bool touched = false;
        for (auto& b : bubbles_) {
            if (!b.hitTestObject(head)) continue;
            touched = true;
            playEffect(pop);
            if (b.at("abc.bub.txt").text() == std::to_string(problem_.answer())) {
                rightHit();
                isRight_ = true;
            } else {
                isRight_ = false;
            }
            b.play();
        }
        // Set after the loop, so that all bubbles touched in this frame pop. Later frames skip the
        // test while the arrow flies on.
        if (touched) isHit_ = true;
    }
    Point at = arrow.localToGlobal({0, 0});
    // The flight ends past the right or lower edge by a fifth of the screen, or when the counter
    // runs out: with 30 dots and steps of 0.8 that is the 38th frame. The reaction waits for this
    // even after a hit.
    if (at.x >= 1.2 * _width || at.y >= 1.2 * _height || counter_ >= double(dots_.size())) {
        // The handler goes before the reaction starts; left in place, it would launch the arrow
        // again from the counter just reset.
        engine().removeFrameHandler(flightHandler_);
        flightHandler_ = -1;
        counter_ = 0;
        for (auto& dot : dots_) dot.hide();
        isHit_ = false;
        if (isRight_) {
            rightReaction();
        } else {
            wrongReaction();
        }
    }
}

// Called at the moment of touch, so the board and the praise come while the arrow is still flying;
// rightReaction follows when the flight ends.
void ShootTheBubbles::rightHit()
{
    writeBoard(pallet_, problem_.equation, std::to_string(problem_.answer()));
    playEffect(sounds::chime);
    praise(praiseList);
    victory_.gotoAndStop(1);
    scalingheight(victory_, 0.07);
    placing(victory_, _width / 2, _height / 2);
    victory_.show();
    victory_.play();
    victory_.onceAtEnd(owner, [](const Clip& v) {
        v.gotoAndStop(1);
        v.hide();
    });
}

void ShootTheBubbles::rightReaction()
{
    player_.gotoAndStop("right");
    watchHandler_ = engine().onFrame(owner, [this] {
        for (auto& b : bubbles_) {
            // A bubble that has finished popping is rewound and moved off the screen, and being on
            // frame 1 it is not caught again.
            if (b.currentFrame() != b.totalFrames()) continue;
            b.gotoAndStop(1);
            placing(b, -_width, -_width);
        }
        Clip anim = player_.child("rightAnswer");
        if (anim.currentFrame() != anim.totalFrames()) return;
        player_.gotoAndStop("idle");
        // Removed before the read-out, which would otherwise be started again on each frame.
        engine().removeFrameHandler(watchHandler_);
        watchHandler_ = -1;
        readOut();
    });
}

void ShootTheBubbles::wrongReaction()
{
    player_.gotoAndStop("wrong");
    Channel tryAgain = playEffect(sounds::tryAgain);
    // The press cancelled the instruction's repeat; it is scheduled anew, three seconds after the
    // try-again sound ends.
    tryAgain.onComplete(owner, [this] { repeatInstructionIn(3000); });
    watchHandler_ = engine().onFrame(owner, [this] {
        // A popped bubble is held just before its end.
        for (auto& b : bubbles_) {
            if (b.currentFrame() != b.totalFrames()) continue;
            // One step back keeps the bubble off its last frame, so this test does not match it
            // again.
            b.prevFrame();
            b.stop();
        }
        Clip anim = player_.child("wrongAnswer");
        if (anim.currentFrame() != anim.totalFrames()) return;
        player_.gotoAndStop("idle");
        engine().removeFrameHandler(watchHandler_);
        watchHandler_ = -1;
        // The problem stays the same, so the popped bubble returns with its old number and the
        // child can try again.
        for (size_t i = 0; i < bubbles_.size() && i < 3; ++i) {
            bubbles_[i].gotoAndStop(1);
            bubbles_[i].at("abc.bub.txt").setText(std::to_string(problem_.options.values[i]));
        }
        armBubbles();
    });
}

// --- Read-out, transition, end ---

void ShootTheBubbles::readOut()
{
    readBoard(pallet_, problem_.equation, [this] { playConfity(); });
}

GameBase::Celebration ShootTheBubbles::roundEndCelebration()
{
    // The celebration leaves the clip on screen and does not rewind it, because buildRound carries
    // on with it.
    transition_.gotoAndStop(1);
    return {.shown = transition_,
            .watched = transition_.child("effects"),
            .sounds = {appFile(boiling)},
            .onTop = false,
            .rewind = false,
            .hide = false};
}

void ShootTheBubbles::buildRound()
{
    playEffect(whistle);
    transition_.gotoAndStop(2);
    // The new problem is set up while the transition is still showing; the clip is hidden when its
    // "effects" child on frame 2 ends.
    setQuestion();
    transition_.child("effects").onceAtEnd(owner, [this](const Clip&) {
        transition_.gotoAndStop(1);
        transition_.hide();
    });
}

GameBase::Celebration ShootTheBubbles::gameEndCelebration()
{
    // The last round's bubbles fade, so that the trophy does not land among them.
    for (auto& b : bubbles_) engine().tweenTo(owner, b, 0.4, {.alpha = 0});
    // Rewound before "cheer" is fetched, as that child's end is what the finale waits for.
    confity_.gotoAndStop(1);
    return finale(confity_, confity_.child("cheer"), {appFile(sounds::cheer)});
}

void ShootTheBubbles::teardown()
{
    flightHandler_ = watchHandler_ = -1;
    bubbles_.clear();
    dots_.clear();
}

ROZUV_GAME_VARIANTS(math, variants, ShootTheBubbles, RootAndHome)

}  // namespace rz::games::math
