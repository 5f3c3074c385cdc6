// The dancing-monster games: their problems, their table of variants, and the play of one game.

#include "games/math/dance/DancingMonster.h"

#include <algorithm>
#include <string>

namespace rz::games::math {

namespace {

// Sets an equation over four numbered drums, judges the drum the child taps and reads the solved
// equation aloud before the next problem or the final confetti. startgame draws the problem and
// arms the taps; onclick disarms them and branches. A wrong drum returns through onwrong to the
// same problem, while the right one goes through drumcomplete, readStep and readingDone to a
// celebration. The row's functions supply problems and distractors, and history_ carries what they
// must remember between calls. Each stage is started by the end of the animation or pulse before
// it, so teardown has to cut those callbacks.
constexpr std::string_view music = "Bg22.mp3",
                           instructionFile = "tap on the correct answer_Tovian.mp3",
                           drumBeat = "CommonSounds/instruments/Drum7.mp3",
                           roundChime = "CommonSounds/Sfx/SfxWindChime4.mp3";
constexpr Millis instructionEvery = 7000;
// The reading: each piece swells to 1.3 times its size and back; the answer more slowly.
constexpr double pulseFactor = 1.3, pulseHalf = 0.3, answerPulseHalf = 0.4;
constexpr size_t fieldCount = 5, drumCount = 4;

// A row with a null third entry needs no preparation at the start of a game; startGame tests for
// that.
constexpr DancingMonsterVariant variants[] = {
    {"DancingMonster_add_20NX", Op::Plus, nullptr, dance::sumWithin20, dance::from6To20, 0.09,
     HomePlace::Corner},
    {"DancingMonster_sub_20NX", Op::Minus, dance::threeDifferences, dance::nextDifference,
     dance::nearOrUpTo20, 0.07, HomePlace::ByScreenShape},
    {"DancingMonster_sub_2d_by1dNX", Op::Minus, nullptr, dance::twoDigitLessOnes, dance::near, 0.07,
     HomePlace::ByScreenShape},
    {"DancingMonster_add_2d_by1dNX", Op::Plus, nullptr, dance::twoDigitPlusOnes, dance::from21To99,
     0.07, HomePlace::Corner},
};

}  // namespace

std::span<const DancingMonsterVariant> dancingMonsterVariants()
{
    return variants;
}

// --- The problems ---

namespace dance {

Equation sumWithin20(Random& r, DanceHistory&)
{
    int a = 0, b = 0;
    // Both numbers are drawn again together, so every pair that fits is equally likely. As each is
    // at least 6, neither ends above 14, and the sum lies between 12 and 20.
    do {
        a = randomRange(r, 6, 20);
        b = randomRange(r, 6, 20);
    } while (a + b > 20);
    return {a, Op::Plus, b};
}

void threeDifferences(Random& r, DanceHistory& h)
{
    // Three different results are fixed in advance, so a game does not repeat one until all three
    // have been used.
    std::vector<int> d;
    while (d.size() < 3) {
        int n = randomRange(r, 10, 19);
        while (ChkIsNumPresent(n, d)) n = randomRange(r, 10, 19);
        d.push_back(n);
    }
    h.differences = ShuffleArray(r, d);
    h.next = 0;
}

Equation nextDifference(Random& r, DanceHistory& h)
{
    // Covers a history that was never prepared, which would otherwise make the remainder below
    // divide by zero.
    if (h.differences.empty()) threeDifferences(r, h);
    // The index wraps, so a fourth problem takes the first difference again.
    int d = h.differences[h.next % h.differences.size()];
    ++h.next;
    // For 19 the draw closes up and gives 20.
    int a = randomRange(r, d + 1, 19);
    // The result is d by construction: d 12 with a 17 gives 17 - 5.
    return {a, Op::Minus, a - d};
}

Equation twoDigitLessOnes(Random& r, DanceHistory& h)
{
    // A result ending in 9 is refused because no b could be added to its ones digit without a
    // carry; the last result is refused so that it does not come twice running.
    int d = randomRange(r, 23, 99);
    while (d % 10 == 9 || d == h.previousAnswer) d = randomRange(r, 23, 99);
    h.previousAnswer = d;
    // Building a from the result keeps its tens digit, so the subtraction never borrows: d 64
    // takes b 1 to 5 and shows 65 - 1 up to 69 - 5.
    int b = randomRange(r, 1, 9 - d % 10);
    return {d + b, Op::Minus, b};
}

Equation twoDigitPlusOnes(Random& r, DanceHistory&)
{
    int a = randomRange(r, 21, 99);
    while (a % 10 == 9) a = randomRange(r, 21, 99);
    // The sum stays within the same ten: a 37 takes b 1 or 2. The largest a is 98, so the sum
    // never passes 99.
    return {a, Op::Plus, randomRange(r, 1, 9 - a % 10)};
}

int from6To20(Random& r, int, bool)
{
    return randomRange(r, 6, 20);
}

int nearOrUpTo20(Random& r, int answer, bool again)
{
    // The first try for a drum reaches up to 20, a repeated one up to 5 above the answer. For
    // answer 10 that is 5 to 20, then 5 to 15; for 19 it is 14 to 20, then 14 to 24.
    return randomRange(r, answer - 5, again ? answer + 5 : 20);
}

int near(Random& r, int answer, bool)
{
    // Eleven values, the answer among them, leave ten for the three other drums, so the search for
    // unused numbers can always finish.
    return randomRange(r, answer - 5, answer + 5);
}

int from21To99(Random& r, int, bool)
{
    return randomRange(r, 21, 99);
}

}  // namespace dance

std::array<int, 4> drumNumbers(Random& r, const DancingMonsterVariant& v, int answer,
                               int& answerDrum)
{
    // Starting with the answer guarantees its place, and the duplicate test below then keeps it
    // unique, so exactly one drum is right.
    std::vector<int> numbers{answer};
    while (numbers.size() < drumCount) {
        int n = v.distractor(r, answer, false);
        while (ChkIsNumPresent(n, numbers)) n = v.distractor(r, answer, true);
        numbers.push_back(n);
    }
    ShuffleArray(r, numbers);
    auto at = size_t(std::find(numbers.begin(), numbers.end(), answer) - numbers.begin());
    // On entry answerDrum holds the answer's last place. If the shuffle put it there again, it
    // trades with a neighbour inside the row: 0 goes to 1, 1 to 2, 2 to 1 and 3 to 2.
    if (int(at) == answerDrum) {
        size_t other = answerDrum <= 1 ? at + 1 : at - 1;
        std::swap(numbers[at], numbers[other]);
        at = other;
    }
    answerDrum = int(at);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// --- The game ---

DancingMonster::DancingMonster(Engine& e, const DancingMonsterVariant& v) : ArithmeticGame(e), v_(v)
{}

void DancingMonster::startGame()
{
    // The music starts once its file has loaded, on a later turn.
    engine().preload(soundFolderFile(music));
    musicLoad_ = engine().delay(owner, 0, [this] { loopMusic(music); });
    engine().preload(soundFolderFile(instructionFile));
    for (std::string_view s :
         {sounds::pick, drumBeat, sounds::tryAgain, roundChime, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    setInstruction({soundFolderFile(instructionFile)}, instructionEvery);

    // Must come before startgame, whose first problem already reads the history.
    if (v_.atStart) v_.atStart(engine().random(), history_);
    for (size_t k = 1; k <= drumCount; ++k) {
        Clip drum = _mainMc.child("drum" + std::to_string(k));
        drumArray.push_back(drum);
        // The tap handlers stay on for the whole game; armed_ decides whether onclick heeds them.
        drum.onTap(owner, [this, k] { onclick(k - 1); });
    }
    question_ = _mainMc.child("question");
    monster_ = _mainMc.child("monster");
    victoryAnimation_ = _mainMc.child("victoryAnimation");
    confity_ = _mainMc.child("confity");
    placingScaling();
    startgame();
    playInstruction();
}

void DancingMonster::placingScaling()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    btnHome.show();
    Clip bg = _mainMc.child("bg");
    scalingheight(bg, 1.01);
    placing(bg, W / 2, H / 2);
    scalingheight(question_, 0.2);
    placing(question_, W / 2, question_.height() / 2);
    scalingheight(monster_, 0.5);
    placing(monster_, W / 2, H / 2);
    monster_.gotoAndStop(1);
    scalingheight(confity_, 0.7);
    placing(confity_, W / 2, H);
    confity_.gotoAndStop(1);
    // The celebration between problems rests on its empty first frame until it is wanted.
    victoryAnimation_.gotoAndStop(1);
    for (const Clip& d : drumArray) {
        d.gotoAndStop(1);
        scalingheight(d, 0.2);
    }
    // Measured after scaling, since the places depend on the final size. The first drum's size
    // serves for all four.
    const double w = drumArray[0].width(), h = drumArray[0].height();
    placing(drumArray[0], w / 1.5, H / 1.7);
    placing(drumArray[1], W - w / 1.5, H / 1.7);
    placing(drumArray[2], w, H - h / 1.5);
    placing(drumArray[3], W - w, H - h / 1.5);
}

Clip DancingMonster::field(size_t k) const
{
    return question_.child("t" + std::to_string(k + 1));
}

void DancingMonster::arm(bool on)
{
    armed_ = on;
}

void DancingMonster::startgame()
{
    arm(true);
    monster_.gotoAndStop(1);
    // The order matters from here: the answer comes from the problem, and the drums' numbers are
    // drawn around the answer.
    problem_ = v_.problem(engine().random(), history_);
    const std::string texts[fieldCount] = {std::to_string(problem_.a), std::string(sign(v_.op)),
                                           std::to_string(problem_.b), "=", "?"};
    for (size_t k = 0; k < fieldCount; ++k)
        field(k).child("txt" + std::to_string(k + 1)).setText(texts[k]);
    checkAns = problem_.value();
    // index goes in as the answer's drum in the last problem and comes back as its drum in this
    // one.
    optArray = drumNumbers(engine().random(), v_, checkAns, index);
    for (size_t k = 0; k < drumCount; ++k)
        drumArray[k].child("txt").setText(std::to_string(optArray[k]));
}

// --- The taps ---

void DancingMonster::onclick(size_t k)
{
    if (!armed_ || k >= drumArray.size()) return;
    stopInstruction();
    cancelInstructionRepeat();
    playEffect(sounds::pick);
    // Taps stay off until onwrong, or after a right answer until startgame sets the next problem.
    arm(false);
    currentObj = drumArray[k];
    if (optArray[k] == checkAns) {
        // The question mark gives way to the answer, which readStep later reads back from this
        // field.
        field(4).child("txt5").setText(std::to_string(checkAns));
        // The monster dances on until the next problem; the game goes on from the drum's beat.
        monster_.gotoAndStop(3);
        monster_.child("win").playOnce(owner, [](const Clip&) {});
        currentObj.gotoAndStop(2);
        currentObj.child("rights").playOnce(owner, [this](const Clip&) { drumcomplete(); });
        playEffect(drumBeat);
        return;
    }
    // The taps may come back before the voice has ended. The flag stops a second wrong tap from
    // starting the voice over itself.
    if (!wrongplay) {
        wrongplay = true;
        tryAgain_ = playEffect(sounds::tryAgain);
        auto ended = [this] {
            wrongplay = false;
            repeatInstructionIn(instructionEvery);
        };
        if (tryAgain_) {
            tryAgain_.onComplete(owner, ended);
        } else {
            // Without a playing voice no end would ever be reported, and the flag would stay set
            // and silence later wrong taps.
            ended();
        }
    }
    monster_.gotoAndStop(2);
    monster_.child("wrong").playOnce(owner, [this](const Clip&) { onwrong(); });
}

void DancingMonster::onwrong()
{
    monster_.gotoAndStop(1);
    arm(true);
}

// --- Reading the solved equation ---

void DancingMonster::drumcomplete()
{
    currentObj.gotoAndStop(1);
    // Cancelled again because a "Try again" still sounding at the right tap may have ended since
    // and set the instruction to repeat.
    cancelInstructionRepeat();
    readStep(0);
}

// Each piece is spoken as it starts to pulse; the next comes when the pulse is back, whether or
// not its voice has ended.
void DancingMonster::readStep(size_t step)
{
    Clip t = field(step);
    std::string shown = t.child("txt" + std::to_string(step + 1)).text();
    // Steps 0, 2 and 4 are numbers and take their voice from the text on screen; 1 is the sign and
    // 3 the equals sign.
    switch (step) {
        case 1:
            playSound(operatorVoice(v_.op));
            break;
        case 3:
            playSound(equalsVoice());
            break;
        default:
            playSound(sharedVoiceOf(shown));
    }
    bool last = step + 1 == fieldCount;
    pulse(t, pulseFactor, last ? answerPulseHalf : pulseHalf, [this, step, last] {
        if (last) {
            readingDone();
        } else {
            readStep(step + 1);
        }
    });
}

void DancingMonster::readingDone()
{
    // The count is tested before it is lowered. From 2, two solved problems lead to another one
    // and the third brings the confetti.
    if (actCount-- != 0) {
        cancelInstructionRepeat();
        animationPlay();
    } else {
        startConfity();
    }
}

// --- The celebrations ---

void DancingMonster::animationPlay()
{
    praise(arithmeticPraise);
    victoryAnimation_.gotoAndStop(1);
    scalingheight(victoryAnimation_, v_.victoryHeight);
    placing(victoryAnimation_, _width / 2, _height / 2);
    victoryAnimation_.show();
    victoryAnimation_.playOnce(owner, [this](const Clip&) { lastFrame(); });
    playEffect(roundChime);
}

void DancingMonster::lastFrame()
{
    victoryAnimation_.gotoAndStop(1);
    victoryAnimation_.hide();
    // Arms the drums again, so it waits until the celebration is hidden.
    startgame();
    repeatInstructionIn(instructionEvery);
}

void DancingMonster::startConfity()
{
    praise(arithmeticPraise);
    confity_.show();
    btnHome.hide();
    confity_.playOnce(owner, [this](const Clip&) { stopConfity(); });
    playEffect(sounds::burst);
    playEffect(sounds::cheer);
}

void DancingMonster::stopConfity()
{
    confity_.gotoAndStop(1);
    confity_.hide();
    // The loop would otherwise go on playing after the game has announced its end.
    musicChannel.stop();
    dispatchEnd();
}

void DancingMonster::teardown()
{
    // Safe at any moment, also before the movie has come: only what exists is released. The
    // music may still be loading; its start is called off with the rest.
    musicLoad_.stop();
    cancelInstructionRepeat();
    stopInstruction();
    if (question_) {
        for (size_t k = fieldCount; k-- > 0;) {
            // A pulse calls the next reading step when it ends, so killing it also stops the
            // reading.
            if (Clip t = question_.find("t" + std::to_string(k + 1))) engine().killTweensOf(t);
        }
    }
    // playOnce reports the end of a clip, and clearing the last frame's script keeps that report
    // from reaching a game already taken down.
    auto clearEnd = [](const Clip& c) {
        if (c) c.clearFrameScript(c.totalFrames());
    };
    if (currentObj) clearEnd(currentObj.find("rights"));
    if (monster_) {
        clearEnd(monster_.find("win"));
        clearEnd(monster_.find("wrong"));
    }
    clearEnd(confity_);
    clearEnd(victoryAnimation_);
    arm(false);
    for (const Clip& d : drumArray) d.offAll(owner);
    // With the list empty, onclick's range check turns away a late tap as well.
    drumArray.clear();
    question_ = monster_ = victoryAnimation_ = confity_ = currentObj = Clip();
}

ROZUV_GAME_VARIANTS(math, variants, DancingMonster, RootAndHome)

}  // namespace rz::games::math
