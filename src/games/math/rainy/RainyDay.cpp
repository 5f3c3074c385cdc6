// The rainy-day games: their problems, their table of variants, and the play of one game.

#include "games/math/rainy/RainyDay.h"

#include <charconv>
#include <string>

#include "games/base/tap_listening.h"

namespace rz::games::math {

namespace {

constexpr std::string_view musicName = "Bg7.mp3",
                           instructionName = "tap on the correct umbrella_Tovian.mp3";
constexpr Millis instructionEvery = 7000;
constexpr double growSeconds = 0.5;
constexpr std::string_view tapTag = "umbrella";

constexpr RainyDayVariant variants[] = {
    {"RainyDay_add_20NX", sumWithFirstFrom6, 0.09, HomePlace::Corner},
    {"RainyDay_sub_20NX", differenceUpTo19, 0.07, HomePlace::ByScreenShape},
};

// The number an umbrella shows; -1 when its text is no number.
int shownNumber(const Clip& umbrella)
{
    std::string t = umbrella.child("txt").text();
    int n = -1;
    auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), n);
    return err == std::errc{} && end == t.data() + t.size() ? n : -1;
}

}  // namespace

std::span<const RainyDayVariant> rainyDayVariants()
{
    return variants;
}

// --- Problems ---

Equation sumWithFirstFrom6(Random& r, int answer)
{
    // For an answer of 6 the range closes up and the draw gives 6.
    int a = randomRange(r, rainyLowest, answer - 1);
    return {a, Op::Plus, answer - a};
}

Equation differenceUpTo19(Random& r, int answer)
{
    // For an answer of 19 the range closes up and the draw gives 20.
    int a = randomRange(r, answer + 1, rainyHighest);
    return {a, Op::Minus, a - answer};
}

RainyProblem drawRainyProblem(Random& r, const RainyDayVariant& v, int previousAnswer)
{
    int c = drawUntil<int>([&] { return randomRange(r, rainyLowest, rainyHighest); },
                           [&](int n) { return n != previousAnswer; });
    RainyProblem p;
    p.equation = v.problem(r, c);
    std::vector<int> all{c};
    while (all.size() < rainyUmbrellas) all.push_back(drawOther(r, rainyLowest, rainyHighest, all));
    ShuffleArray(r, all);
    std::copy(all.begin(), all.end(), p.options.begin());
    return p;
}

// --- The game ---

RainyDay::RainyDay(Engine& e, const RainyDayVariant& v) : ArithmeticGame(e), v_(v) {}

void RainyDay::startGame()
{
    // The music starts once its file has loaded, at the end of the turn that starts the game; a
    // game left before then never starts it.
    engine().preload(soundFolderFile(musicName));
    engine().later(owner, [this] { loopMusic(musicName); });
    setInstruction({soundFolderFile(instructionName)}, instructionEvery);
    engine().preload(soundFolderFile(instructionName));
    for (std::string_view s :
         {sounds::pick, sounds::tryAgain, sounds::star, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    umbrellaArray.clear();
    for (int k = 1; k <= rainyUmbrellas; ++k)
        umbrellaArray.push_back(_mainMc.child("umbrella" + std::to_string(k)));
    confity_ = _mainMc.child("confity");
    confity_.gotoAndStop(1);
    confity_.hide();
    victoryAnimation = _mainMc.child("victoryAnimation");
    starAnim_ = _mainMc.child("starAnim");
    placingScaling();
    startgame();
    playInstruction();
}

void RainyDay::placingScaling()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    bg_ = _mainMc.child("bg");
    rain_ = _mainMc.child("rain");
    for (const Clip& c : {bg_, confity_, rain_}) {
        scalingheight(c, 1.01);
        placing(c, W / 2, H / 2);
    }
    rain_.setMouseEnabled(false);
    rain_.setMouseChildren(false);
    player_ = _mainMc.child("player");
    player_.gotoAndStop(1);
    scalingheight(player_, 0.5);
    placing(player_, W / 2, H / 2.8);
    // A row along the bottom, in the movie's order, which the rounds' shuffles leave in place.
    for (int k = 1; k <= rainyUmbrellas; ++k) {
        Clip u = _mainMc.child("umbrella" + std::to_string(k));
        u.gotoAndStop(1);
        scalingheight(u, 0.3);
    }
    double w1 = _mainMc.child("umbrella1").width();
    double x = (W - (4 * 1.1 * w1 - 0.2 * w1)) / 2;
    for (int k = 1; k <= rainyUmbrellas; ++k) {
        Clip u = _mainMc.child("umbrella" + std::to_string(k));
        x += u.width() / 2;
        placing(u, x, H - u.height() / 1.5);
        x += 0.65 * u.width();
    }
}

void RainyDay::startgame()
{
    ShuffleArray(umbrellaArray);
    starAnim_.hide();
    // The umbrellas take taps once all four have grown in.
    for (const Clip& u : umbrellaArray) popIn(u, growSeconds, [this] { addListener(); });
    problem_ = drawRainyProblem(engine().random(), v_, changeTheNo);
    player_.gotoAndStop(1);
    Clip idleText = player_.at("idle.txt");
    idleText.setText(expressionText(problem_.equation, Spacing::Tight));
    stortext = idleText.text();
    checkAns = problem_.answer();
    for (size_t k = 0; k < umbrellaArray.size(); ++k)
        umbrellaArray[k].child("txt").setText(std::to_string(problem_.options[k]));
}

void RainyDay::addListener()
{
    if (++counterlistener < rainyUmbrellas) return;
    counterlistener = 0;
    arm(true);
}

void RainyDay::arm(bool on)
{
    listenForTaps(umbrellaArray, on, owner, tapTag, [this](const Clip& u) { onclick(u); });
}

// --- Taps ---

void RainyDay::onclick(const Clip& umbrella)
{
    stopInstruction();
    cancelInstructionRepeat();
    playEffect(sounds::pick);
    arm(false);
    currentObj = umbrella;
    if (shownNumber(umbrella) == checkAns) {
        rightTap(umbrella);
    } else {
        wrongTap();
    }
}

void RainyDay::rightTap(const Clip& umbrella)
{
    player_.gotoAndStop(3);
    playSound(numberVoice(checkAns));
    player_.child("rights").playOnce(owner, [this](const Clip&) { onwin(); });
    // The umbrella keeps its new look in the rounds to come.
    umbrella.gotoAndStop(2);
    starAnim_.moveTo(umbrella.position());
    starAnim_.show();
    starAnim_.playOnce(owner, [](const Clip& star) {
        star.stop();
        star.hide();
    });
}

void RainyDay::wrongTap()
{
    player_.gotoAndStop(2);
    Clip wrong = player_.child("wrong");
    wrong.child("txt").setText(stortext);
    wrong.playOnce(owner, [this](const Clip&) { onwrong(); });
    if (wrongplay) return;
    wrongplay = true;
    auto ended = [this] {
        wrongplay = false;
        // Once the final celebration plays nothing is left to ask: the instruction stays away.
        if (!finishing_) repeatInstructionIn(instructionEvery);
    };
    tryAgain_ = playEffect(sounds::tryAgain);
    // A voice that cannot be played has ended.
    if (!tryAgain_) {
        ended();
        return;
    }
    tryAgain_.onComplete(owner, ended);
}

void RainyDay::onwrong()
{
    player_.gotoAndStop(1);
    player_.at("idle.txt").setText(stortext);
    arm(true);
}

// --- The rounds' ends ---

void RainyDay::onwin()
{
    // The friend stays on its cheer until the next round puts it back.
    if (actCount-- != 0) {
        cancelInstructionRepeat();
        animationPlay();
    } else {
        startConfity();
    }
}

void RainyDay::animationPlay()
{
    playSound(praiseVoice(arithmeticPraise));
    victoryAnimation.gotoAndStop(1);
    scalingheight(victoryAnimation, v_.victoryHeight);
    placing(victoryAnimation, _width / 2, _height / 2);
    victoryAnimation.show();
    victoryAnimation.playOnce(owner, [this](const Clip&) { lastFrame(); });
    playEffect(sounds::star);
}

void RainyDay::lastFrame()
{
    victoryAnimation.gotoAndStop(1);
    victoryAnimation.hide();
    changeTheNo = checkAns;
    startgame();
    repeatInstructionIn(instructionEvery);
}

void RainyDay::startConfity()
{
    finishing_ = true;
    cancelInstructionRepeat();
    playSound(praiseVoice(arithmeticPraise));
    if (btnHome) btnHome.hide();
    confity_.show();
    confity_.playOnce(owner, [this](const Clip&) { stopConfity(); });
    playEffect(sounds::burst);
    playEffect(sounds::cheer);
}

void RainyDay::stopConfity()
{
    confity_.gotoAndStop(1);
    confity_.hide();
    engine().stopAllSounds();
    dispatchEnd();
}

void RainyDay::teardown()
{
    for (const Clip& u : umbrellaArray) engine().killTweensOf(u);
    cancelInstructionRepeat();
    if (player_) {
        for (const char* act : {"rights", "wrong"}) {
            if (Clip c = player_.find(act)) c.clearFrameScript(c.totalFrames());
        }
    }
    for (const Clip& c : {starAnim_, confity_, victoryAnimation}) {
        if (c) c.clearFrameScript(c.totalFrames());
    }
    arm(false);
    umbrellaArray.clear();
    problem_ = {};
}

ROZUV_GAME_VARIANTS(math, variants, RainyDay, RootAndHome)

}  // namespace rz::games::math
