// The bunny-run games: the rabbit runs in, the child drags the missing number onto the blank of
// the equation, the rabbit runs across it, cheers and runs off; a star leads to the next problem,
// a popup ends the third. The family's four classes are the rows of its table.

#include "games/math/run/RunBunnyRun.h"

#include <algorithm>
#include <string>
#include <vector>

namespace rz::games::math {

namespace {

constexpr std::string_view instructionName = "Complete the equation_Tovian.mp3";
constexpr std::string_view runSound = "cartoonwalk_edited.mp3", starSound = "stareffect.mp3";
// The hint comes half a second into the first problem. After it the timer waits ten seconds for
// the instruction voice, counted afresh from each press or release of an option. runAfterRight
// leaves the praise a second before the rabbit sets off.
constexpr Millis hintAfter = 500, instructionEvery = 10000, runAfterRight = 1000;

// Names without their extension, which rightDrop adds. It draws an index from 0 to 9, so a change
// in the number of names needs that range changed with it.
const std::vector<std::string> rewardSndArray = {
    "Amazing!_Tovian",       "Bravo!_Tovian",    "brilliant_Tovian",  "excellent_Tovian",
    "fantastic_Tovian",      "Good Job!_Tovian", "Nice Work!_Tovian", "Perfect!_Tovian",
    "that's awesome_Tovian", "wonderful_Tovian"};

// The places 0, 1 and 2 in a shuffled order. The blank and the tiles are drawn as places, so that
// a problem is plain data; the game puts it on the clips in their child order.
std::vector<int> shuffledIndices(Random& r)
{
    std::vector<int> order{0, 1, 2};
    return ShuffleArray(r, order);
}

// A game holds a reference to its row, so the rows must outlive the games; static storage sees to
// that. A distractor rule has to be able to give at least two numbers other than the answer, or
// drawRunProblem could not fill its three options.
constexpr RunBunnyRunVariant variants[] = {
    {"RunBunnyRun_add_20NX", Op::Plus, sumTo20, distractor3To20, HomePlace::Corner},
    {"RunBunnyRun_add_2d_by1dNX", Op::Plus, twoDigitPlusOneDigit, distractor11To99,
     HomePlace::Corner},
    {"RunBunnyRun_sub_20NX", Op::Minus, differenceWithin20, distractor1To20,
     HomePlace::ByScreenShape},
    {"RunBunnyRun_sub_2d_by1dNX", Op::Minus, twoDigitMinusOneDigit, distractorNear,
     HomePlace::ByScreenShape},
};

}  // namespace

// --- The problems ---

RunNumbers sumTo20(Random& r)
{
    // The result is drawn first, so that it keeps to its range, and a stops one short of it, so
    // that b is at least 1: c = 6 with a = 5 gives 5 + 1 = 6.
    int c = randomRange(r, 6, 20);
    int a = randomRange(r, 1, c - 1);
    return {a, c - a, c};
}

RunNumbers twoDigitPlusOneDigit(Random& r)
{
    // An a ending in 9 would leave b the empty range 1 to 0, so it is drawn again. For a = 47, b
    // is 1 or 2 and the sum 48 or 49; no sum goes above 99.
    int a =
        drawUntil<int>([&] { return randomRange(r, 21, 99); }, [](int n) { return n % 10 != 9; });
    int b = randomRange(r, 1, 9 - a % 10);
    return {a, b, a + b};
}

RunNumbers differenceWithin20(Random& r)
{
    // With the difference drawn first and m above it, the subtrahend is at least 1; d = 19 leaves
    // only 20 - 1.
    int d = randomRange(r, 1, 19);
    int m = randomRange(r, d + 1, 20);
    return {m, m - d, d};
}

RunNumbers twoDigitMinusOneDigit(Random& r)
{
    int d =
        drawUntil<int>([&] { return randomRange(r, 22, 95); }, [](int n) { return n % 10 != 0; });
    // The range ends at the last number of d's own ten, so the ones digits never borrow: d = 47
    // gives m from 47 to 49. As m may equal d, the subtrahend runs from 0 to 8.
    int m = randomRange(r, d, d + 9 - d % 10);
    return {m, m - d, d};
}

int distractor3To20(Random& r, int)
{
    return randomRange(r, 3, 20);
}

int distractor11To99(Random& r, int)
{
    return randomRange(r, 11, 99);
}

int distractor1To20(Random& r, int)
{
    return randomRange(r, 1, 20);
}

int distractorNear(Random& r, int answer)
{
    // A hidden 12 gives 8 to 16 and a hidden 7 gives 1 to 9. A hidden subtrahend of 0 takes the
    // first range too, where no draw can repeat it.
    return answer < 10 ? randomRange(r, 1, 9) : randomRange(r, answer - 4, answer + 4);
}

RunProblem drawRunProblem(Random& r, const RunBunnyRunVariant& v)
{
    RunProblem p;
    p.numbers = v.equation(r);
    // One fixed place of a shuffled order serves as the random pick of a sign.
    p.blank = shuffledIndices(r)[1];
    p.answer = p.numbers[size_t(p.blank)];
    int option1 = drawUntil<int>([&] { return v.distractor(r, p.answer); },
                                 [&](int n) { return n != p.answer; });
    int option2 = drawUntil<int>([&] { return v.distractor(r, p.answer); },
                                 [&](int n) { return n != p.answer && n != option1; });
    // The shuffled places are dealt out in turn: slots of 2, 0, 1 put option1 third, option2 first
    // and the answer second, so answerOption is 1. The three numbers differ, which lets onMouseUp
    // judge a drop by its number alone.
    std::vector<int> slots = shuffledIndices(r);
    p.options[size_t(slots[0])] = option1;
    p.options[size_t(slots[1])] = option2;
    p.options[size_t(slots[2])] = p.answer;
    p.answerOption = slots[2];
    return p;
}

std::span<const RunBunnyRunVariant> runBunnyRunVariants()
{
    return variants;
}

// --- The game ---

RunBunnyRun::RunBunnyRun(Engine& e, const RunBunnyRunVariant& v)
    : ArithmeticGame(e),
      v_(v),
      options_(
          e, owner, [this](const Clip& o) { onMouseDown(o); },
          [this](const Clip& o) { onMouseUp(o); })
{}

void RunBunnyRun::startGame()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    mainAct = _mainMc.child("mainAct");
    starAnim_ = _mainMc.child("starAnim");
    victoryPopup_ = _mainMc.child("victoryPopup");
    scalingheight(mainAct, 1.01);
    placing(mainAct, W / 2, H / 2);
    scalingheight(starAnim_, 0.4);
    placing(starAnim_, W / 2, H / 2);
    scalingheight(victoryPopup_, 1.01);
    placing(victoryPopup_, W / 2, H / 2);
    for (const Clip& c : {starAnim_, victoryPopup_}) {
        c.gotoAndStop(1);
        c.hide();
    }
    loopMusic("Bg22.mp3");
    instruction_ = playSound(soundFolderFile(instructionName));
    for (std::string_view name : {runSound, starSound}) engine().preload(soundFolderFile(name));
    for (std::string_view name : {sounds::burst, sounds::cheer, sounds::tryAgain, sounds::pick})
        engine().preload(appFile(name));
    Clip exp1 = mainAct.child("exp1"), exp2 = mainAct.child("exp2");
    exp1.gotoAndStop(1);
    exp2.gotoAndStop(1);
    exp1.at("exp.txt").setText(sign(v_.op));
    exp2.at("exp.txt").setText("=");
    rabbit_ = mainAct.child("rabbit");
    dottedline_ = mainAct.child("dottedline");
    handAnim_ = mainAct.child("handAnim");
    // The hand glides over the options, so it must not take the presses meant for them.
    handAnim_.setMouseEnabled(false);
    handAnim_.setMouseChildren(false);
    handAnim_.hide();
    handAnim_.gotoAndStop(1);
    // tutorialTimer replaces this timer when it fires. Gamestart comes last because it uses the
    // timer and the clips found above.
    tmr = engine().timer(owner, hintAfter, 0, [this] { tutorialTimer(); });
    tmr.start();
    Gamestart();
}

void RunBunnyRun::restartTimer()
{
    // Counts the full wait again for whichever timer tmr holds: the short one before the hint, or
    // the long one after it.
    tmr.reset();
    tmr.start();
}

Clip RunBunnyRun::rabbitDoes(std::string_view label)
{
    // The inner clip is looked up after the jump, so that it is the one on the label's frame. It
    // is returned for callers that wait for its end.
    rabbit_.gotoAndStop(label);
    Clip r1 = rabbit_.child("r1");
    r1.gotoAndPlay(1);
    return r1;
}

// Sets up one problem, the first from startGame and later ones through buildRound. The signs and
// options are gathered in child order, which is the order of numbers and options in problem_.
void RunBunnyRun::Gamestart()
{
    restartTimer();
    SignArr.clear();
    objArr.clear();
    for (const Clip& c : mainAct.children()) {
        bool isSign = c.name().find("sign") != std::string::npos;
        bool isOption = c.name().find("obj") != std::string::npos;
        if (!isSign && !isOption) continue;
        c.gotoAndStop(1);
        (isSign ? SignArr : objArr).push_back(c);
    }
    if (SignArr.size() != 3 || objArr.size() != 3) return;
    // The rabbit comes in from beyond the left edge and stops before the equation; the options
    // come alive once it is there.
    engine().killTweensOf(rabbit_);
    // From the second problem on, the run off the right edge begun in thumbsUp may still be under
    // way; left alive, it would fight the run in over the rabbit's x.
    rabbit_.show();
    rabbit_.setX(-mainAct.width());
    rabbitDoes("run");
    const Clip& first = SignArr[0];
    engine().tweenTo(owner, rabbit_, 1, {.x = first.x() - 2 * first.width()},
                     {.ease = Easing::CircOut, .onComplete = [this] {
                          rabbitDoes("idle");
                          for (const Clip& o : objArr) {
                              o.show();
                              options_.arm(o);
                          }
                      }});
    problem_ = drawRunProblem(engine().random(), v_);
    for (size_t k = 0; k < 3; ++k) {
        Clip txt = SignArr[k].at("exp.txt");
        txt.setText(std::to_string(problem_.numbers[k]));
        txt.show();
        SignArr[k].show();
    }
    // The blank sign already carries its number, so rightDrop only has to show it. Hidden, it
    // still gives the place for the dotted line, the hand and the drop test.
    targetObj_ = SignArr[size_t(problem_.blank)];
    targetObj_.at("exp.txt").hide();
    targetObj_.hide();
    dottedline_.moveTo(targetObj_.position());
    dottedline_.show();
    for (size_t k = 0; k < 3; ++k) {
        objArr[k].at("exp.txt").setText(std::to_string(problem_.options[k]));
        objArr[k].show();
    }
}

// --- The hint hand and the instruction ---

void RunBunnyRun::tutorialTimer()
{
    // The hint is given once, as the flag is not cleared between problems. The timer is then
    // exchanged for the slow one, which brings back only the voice.
    if (hintShown_) return;
    hintShown_ = true;
    tmr.stop();
    tmr = engine().timer(owner, instructionEvery, 0, [this] { tutorialSound(); });
    tmr.start();
    dragHand();
}

void RunBunnyRun::dragHand()
{
    if (objArr.size() != 3) return;
    hand_.start(engine(), owner, handAnim_,
                {.from = [this] { return objArr[size_t(problem_.answerOption)].position(); },
                 .to = [this] { return targetObj_.position(); },
                 .seconds = 1,
                 .ease = Easing::QuadOut});
}

void RunBunnyRun::tutorialSound()
{
    instruction_.stop();
    instruction_ = playSound(soundFolderFile(instructionName));
}

void RunBunnyRun::stopInstructionVoice()
{
    instruction_.stop();
}

// --- Dragging an option ---

void RunBunnyRun::onMouseDown(const Clip&)
{
    hand_.stop();
    playEffect(sounds::pick);
    restartTimer();
    stopInstructionVoice();
}

void RunBunnyRun::onMouseUp(const Clip& option)
{
    restartTimer();
    stopInstructionVoice();
    // A drop beside the blank is no answer: the option goes home without a voice or a head-shake.
    if (!option.hitTestObject(targetObj_)) {
        options_.sendHome(option);
        return;
    }
    // A clip that is not among the three options gives k = 3, and the test for that keeps it from
    // indexing past the end.
    auto k = std::find(objArr.begin(), objArr.end(), option) - objArr.begin();
    if (k >= 3 || problem_.options[size_t(k)] != problem_.answer) {
        options_.sendHome(option);
        wrongDrop();
        return;
    }
    rightDrop(option);
}

void RunBunnyRun::wrongDrop()
{
    // A head-shake under way plays on to its end, once.
    if (rabbit_.currentLabel() != "no-no animation") {
        rabbitDoes("no-no animation").onceAtEnd(owner, [this](const Clip& r1) {
            r1.stop();
            rabbitDoes("idle");
        });
    }
    // isbool is true while no try-again voice is sounding, so quick wrong drops do not pile one
    // voice on another.
    if (!isbool) return;
    tryAgain_ = playEffect(sounds::tryAgain);
    isbool = false;
    // A voice that cannot be played has ended at once.
    if (!tryAgain_) {
        isbool = true;
        return;
    }
    tryAgain_.onComplete(owner, [this] { isbool = true; });
}

void RunBunnyRun::rightDrop(const Clip& option)
{
    dottedline_.hide();
    targetObj_.show();
    targetObj_.at("exp.txt").show();
    // The options stay disarmed until the rabbit stops in the next Gamestart, so a second drop
    // cannot start another run.
    for (const Clip& o : objArr) options_.disarm(o);
    tryAgain_.stop();
    // Set here as well as in onComplete, so that the next wrong drop can speak whether or not
    // stopping the voice reports its end.
    isbool = true;
    playSound(sharedVoice(rewardSndArray[size_t(randomRange(0, 9))] + ".mp3"));
    timeOut = engine().delay(owner, runAfterRight, [this] { run(); });
    option.hide();
    options_.sendHome(option);
}

// --- The run ---

void RunBunnyRun::run()
{
    playSound(soundFolderFile(runSound));
    rabbitDoes("run");
    const Clip& last = SignArr[2];
    engine().tweenTo(owner, rabbit_, 2, {.x = last.x() + 2 * last.width()},
                     {.ease = Easing::Linear, .onComplete = [this] { thumbsUp(); }});
}

void RunBunnyRun::thumbsUp()
{
    rabbitDoes("thumps up animation").onceAtEnd(owner, [this](const Clip&) {
        rabbitDoes("run");
        engine().tweenTo(owner, rabbit_, 2, {.x = 1.2 * mainAct.width()}, {.ease = Easing::CircIn});
        // activityCount starts at 1: two right answers take it to 3, and the third finds it there
        // and stops the timer, so that no instruction breaks into the finale. The 3 has to match
        // roundsPerGame.
        if (activityCount < 3) {
            ++activityCount;
        } else {
            tmr.stop();
        }
        playConfity();
    });
}

GameBase::Celebration RunBunnyRun::roundEndCelebration()
{
    return {.shown = starAnim_, .sounds = {soundFolderFile(starSound)}};
}

GameBase::Celebration RunBunnyRun::gameEndCelebration()
{
    Celebration c =
        finale(victoryPopup_, victoryPopup_, {appFile(sounds::burst), appFile(sounds::cheer)});
    // The rabbit is left hidden beyond the left edge; Gamestart shows it and sets its x again.
    c.atEnd = [this] {
        rabbit_.setX(-rabbit_.width());
        rabbit_.hide();
        musicChannel.stop();
    };
    return c;
}

void RunBunnyRun::teardown()
{
    // The delay goes first, so that a right drop just made cannot start a run. The lists are
    // cleared last, because disarming walks objArr.
    timeOut.stop();
    tmr.stop();
    // An option still on the finger is let go of, so that nothing follows the pointer after.
    options_.letGo();
    for (const Clip& o : objArr) options_.disarm(o);
    // The hand's glide ends with its tweens; it stays where and as it is, as does everything else.
    engine().killTweensOf(rabbit_);
    engine().killTweensOf(handAnim_);
    SignArr.clear();
    objArr.clear();
}

ROZUV_GAME_VARIANTS(math, variants, RunBunnyRun, RootAndHome)

}  // namespace rz::games::math
