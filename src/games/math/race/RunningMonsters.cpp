// The running-monsters games: the scene's timeline runs the monsters in and holds them at "stop";
// a right tap sends it on to "win", the sum is written at "txt", and a star or, after the fourth
// round, the final celebration follows. The family's two classes are the rows of its table.

#include "games/math/race/RunningMonsters.h"

#include <algorithm>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

constexpr std::string_view music = "Bg18.mp3", instruction = "tap on the correct answer_Tovian.mp3";
constexpr Millis instructionEvery = 7000, nextRoundAfter = 3000;
// The scene's last frame of the win sequence and the frame it rests on between rounds.
constexpr int winEnds = 200, restFrame = 201;
constexpr std::string_view optionTag = "option";

constexpr RunningMonstersVariant variants[] = {
    {"RunningMonsters_add_20NX", newSumTo20, 8, 20},
    {"RunningMonsters_add_2d_by2dNX", twoDigitPairWithoutCarry, 20, 99},
};

}  // namespace

std::span<const RunningMonstersVariant> runningMonstersVariants()
{
    return variants;
}

// --- The problems ---

Equation newSumTo20(Random& r, std::vector<int>& earlier)
{
    int c = drawUntil<int>([&] { return randomRange(r, 5, 20); },
                           [&](int n) { return !ChkIsNumPresent(n, earlier); });
    earlier.push_back(c);
    int a = randomRange(r, 1, c - 1);
    return {a, Op::Plus, c - a};
}

Equation twoDigitPairWithoutCarry(Random& r, std::vector<int>&)
{
    return twoDigitSumWithoutCarry(r, TensDraw::ByQuotient);
}

RaceProblem drawRaceProblem(Random& r, const RunningMonstersVariant& v, std::vector<int>& earlier,
                            int previousSlot)
{
    RaceProblem p;
    p.equation = v.addends(r, earlier);
    std::vector<int> values{p.sum()};
    while (values.size() < raceOptions)
        values.push_back(drawOther(r, v.distractorFrom, v.distractorTo, values));
    const bool placeTaken = previousSlot >= 0 && previousSlot < raceOptions;
    do {
        ShuffleArray(r, values);
    } while (placeTaken && values[size_t(previousSlot)] == p.sum());
    std::copy(values.begin(), values.end(), p.options.begin());
    p.slot = int(std::find(values.begin(), values.end(), p.sum()) - values.begin());
    return p;
}

// --- The game ---

RunningMonsters::RunningMonsters(Engine& e, const RunningMonstersVariant& v)
    : ArithmeticGame(e), v_(v)
{}

void RunningMonsters::startGame()
{
    layout();
    myTimer = engine().timer(owner, instructionEvery, 1, [this] { ins_sound(); });
    myGameTimer = engine().timer(owner, nextRoundAfter, 1, [this] { timerCompleted(); });
    for (std::string_view s :
         {sounds::pick, sounds::tryAgain, sounds::star, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    myTimer.start();
    loopMusic(music);
    playSound(soundFolderFile(instruction));
    setgame();
}

void RunningMonsters::layout()
{
    const double W = _width, H = _height;
    bg_ = _mainMc.child("bg");
    starAnim_ = _mainMc.child("starAnim");
    confity_ = _mainMc.child("confity");
    scalingheight(bg_, 1.03);
    placing(bg_, W / 2, H / 2);
    // The celebration stands on the bottom edge, its first frame empty and left in view.
    scalingheight(confity_, 0.7);
    placing(confity_, W / 2, H);
    confity_.gotoAndStop(1);
    tapHand_ = bg_.child("tapHand");
    tapHand_.setScale(tapHand_.scaleY() * 0.12 * H / tapHand_.height());
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    placeHome(HomePlace::Corner);
    scalingheight(starAnim_, 0.1);
    placing(starAnim_, W / 2, H / 2);
    starAnim_.gotoAndStop(1);
    starAnim_.hide();
}

// --- A round ---

void RunningMonsters::setgame()
{
    option.clear();
    changed = true;
    for (const Clip& c : bg_.childrenNamedLike("opt")) {
        if (c.kind() != ClipKind::Clip) continue;
        c.show();
        option.push_back(c);
    }
    bg_.gotoAndPlay("start");
    if (option.size() != raceOptions) return;
    problem_ = drawRaceProblem(engine().random(), v_, ansArray, problem_.slot);
    showAddends();
    for (size_t i = 0; i < option.size(); ++i) {
        option[i].child("txt").setText(std::to_string(problem_.options[i]));
        arm(option[i]);
    }
    tapLoc_ = option[size_t(problem_.slot)];
    if (firstTime) {
        showTapHand();
        firstTime = false;
    }
    if (enterHandler_ < 0) enterHandler_ = engine().onFrame(owner, [this] { enter(); });
}

void RunningMonsters::showAddends()
{
    bg_.at("mon1.txt").setText(std::to_string(problem_.equation.a));
    bg_.at("mon2.txt").setText(std::to_string(problem_.equation.b));
}

void RunningMonsters::showTapHand()
{
    // Beside the right sign, its finger on the number.
    const double w = tapHand_.width(), h = tapHand_.height();
    tapHand_.moveTo({tapLoc_.x() + w / 3.5 + 0.2 * w, tapLoc_.y() + h / 3.5 - 0.25 * h});
}

void RunningMonsters::enter()
{
    if (bg_.frameLabel() == "stop") bg_.stop();
    if (rightPending_) {
        rightPending_ = false;
        bg_.gotoAndPlay("win");
        showAddends();
    }
    if (bg_.frameLabel() == "txt") roundWon();
    if (bg_.currentFrame() == winEnds) {
        bg_.gotoAndStop(restFrame);
        engine().removeFrameHandler(enterHandler_);
        enterHandler_ = -1;
    }
}

void RunningMonsters::roundWon()
{
    bg_.at("ans.txt").setText(std::to_string(problem_.sum()));
    disarmAll();
    if (actCount-- > 0) {
        starAnim_.show();
        starAnim_.playOnce(owner, [](const Clip& star) {
            star.gotoAndStop(1);
            star.hide();
        });
        playEffect(sounds::star);
        myGameTimer.reset();
        myGameTimer.start();
        return;
    }
    // The instruction is not said again, not even when one under way ends.
    instructionRepeats_ = false;
    myTimer.stop();
    myGameTimer.stop();
    startConfity();
}

void RunningMonsters::timerCompleted()
{
    setgame();
}

// --- Taps ---

void RunningMonsters::arm(const Clip& o)
{
    o.onTap(
        owner, [this, o] { opt_click(o); }, optionTag);
}

void RunningMonsters::disarm(const Clip& o)
{
    o.off(Pointer::Tap, owner, optionTag);
}

void RunningMonsters::disarmAll()
{
    for (const Clip& o : option) disarm(o);
}

void RunningMonsters::opt_click(const Clip& o)
{
    playEffect(sounds::pick);
    restartInstructionTimer();
    tapHand_.hide();
    if (sameValue(o.child("txt").text(), std::to_string(problem_.sum()))) {
        rightTap();
    } else {
        wrongTap(o);
    }
}

void RunningMonsters::rightTap()
{
    changed = false;
    numberVoice_.stop();
    if (wrongplay) {
        tryAgain_.stop();
        wrongplay = false;
    }
    numberVoice_ = playSound(numberVoice(problem_.sum()));
    numberVoice_.onComplete(owner, [this] { playAppreciation(); });
    rightPending_ = true;
    disarmAll();
    monstersAct("cheer");
}

void RunningMonsters::playAppreciation()
{
    praise(arithmeticPraise);
}

void RunningMonsters::wrongTap(const Clip& o)
{
    rightPending_ = false;
    if (!wrongplay) {
        tryAgain_ = playEffect(sounds::tryAgain);
        wrongplay = true;
        tryAgain_.onComplete(owner, [this] { wrongplay = false; });
    }
    monstersAct("droop");
    // The sign takes no taps while it shakes, and takes them again unless the round was won.
    disarm(o);
    shakeTween(o, 4, 11, [this, o] {
        if (changed) arm(o);
    });
}

void RunningMonsters::monstersAct(std::string_view label)
{
    buddiesAct(label, {bg_.child("mon1"), bg_.child("mon2")});
}

// --- The instruction ---

void RunningMonsters::restartInstructionTimer()
{
    if (!instructionRepeats_) return;
    myTimer.reset();
    myTimer.start();
}

void RunningMonsters::ins_sound()
{
    restartInstructionTimer();
    Channel c = playSound(soundFolderFile(instruction));
    c.onComplete(owner, [this] { restartInstructionTimer(); });
}

// --- The end ---

void RunningMonsters::startConfity()
{
    confity_.show();
    btnHome.hide();
    confity_.playOnce(owner, [this](const Clip&) { stopConfity(); });
    playEffect(sounds::burst);
    playEffect(sounds::cheer);
}

void RunningMonsters::stopConfity()
{
    confity_.gotoAndStop(1);
    confity_.hide();
    // Music and voices play on until the shell leaves the game.
    dispatchEnd();
}

void RunningMonsters::teardown()
{
    // The owner has ended the timers, the frame handler, the shakes and the sounds; the scripts
    // on the celebrations' last frames go too.
    for (const Clip& c : {starAnim_, confity_}) {
        if (c) c.clearFrameScript(c.totalFrames());
    }
    enterHandler_ = -1;
    option.clear();
}

ROZUV_GAME_VARIANTS(math, variants, RunningMonsters, RootAndHome)

}  // namespace rz::games::math
