// The wheel-of-numbers games: their problems, their table of variants, and the play of one game.

#include "games/math/wheel/WheelOfNumbers.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

namespace rz::games::math {

namespace {

// Plays rounds in which two ten-number wheels spin and stop, and the child taps the result of the
// two numbers under their markers among four options. setgame only arms a round; the repeating
// gameTimer notices that and starts the spin, and one-shot timers lead on through spin_stop,
// check_hit and showOptions to the taps. A right tap goes through rightAnswer and answerShown to
// ans_stop, which calls setgame again until activity has passed 3. The labels' texts are the
// source of the operands, so whatever must be asked has to be written on them before check_hit
// reads them. changed is 1 while a round awaits its answer and 0 once it has it.
constexpr std::string_view music = "Bg18.mp3",
                           instructionFile = "tap on the correct answer_Tovian.mp3",
                           spinWhistle = "CommonSounds/whistle/Whistle1.mp3",
                           roundChime = "CommonSounds/Sfx/SfxWindChime4.mp3";
// The wait after an answer is longer than a shake, so the shake timers of a round have run out
// before the next round begins.
constexpr Millis instructionEvery = 7000, tick = 500, spinFor = 2400, pauseAfterAnswer = 1500;
constexpr Millis unhurriedWait = 500, shakeLasts = 600, unhurriedNextRound = 1200;
constexpr double growSeconds = 0.5, fadeSeconds = 0.5;

// A row with a null problem asks whatever the wheels stop on; the other rows supply an equation
// that is written under the markers.
constexpr WheelOfNumbersVariant variants[] = {
    {"WheelOfNumbers_add_20NX", Op::Plus, oneToTen, oneToTen, nullptr, 1, 20, false, true, 1.02,
     HomePlace::Corner},
    {"WheelOfNumbers_add_2d_by1dNX", Op::Plus, tenFrom15To85, onesWithFive, twoDigitPlusOnes, 15,
     85, true, false, 1.02, HomePlace::Corner},
    {"WheelOfNumbers_sub_20NX", Op::Minus, tenFrom4To20, tenFrom4To20, newDifferenceTo20, 1, 10,
     false, false, 1.01, HomePlace::ByScreenShape},
    {"WheelOfNumbers_sub_2d_by1dNX", Op::Minus, tenFrom20To99, onesWithSix, twoDigitMinusOnes, 10,
     90, false, false, 1.01, HomePlace::ByScreenShape},
};

// Ten different whole numbers from lo to hi, each drawn again while it is one already taken.
WheelValues tenDifferent(Random& r, int lo, int hi)
{
    // Searches only the k entries filled so far, since the rest still hold 0. The range needs at
    // least ten numbers or the redraw would never end; the narrowest one used, 4 to 20, has 17.
    WheelValues v{};
    for (size_t k = 0; k < v.size(); ++k) {
        int n = randomRange(r, lo, hi);
        while (std::find(v.begin(), v.begin() + long(k), n) != v.begin() + long(k))
            n = randomRange(r, lo, hi);
        v[k] = n;
    }
    return v;
}

// Fills the tenth place with a digit the wheel already has: onesThen(5) carries two fives.
WheelValues onesThen(int last)
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, last};
}

// Goes through a vector because that is what ShuffleArray is given throughout, while the wheels
// are fixed arrays.
void shuffle(Random& r, WheelValues& values)
{
    std::vector<int> list(values.begin(), values.end());
    ShuffleArray(r, list);
    std::copy(list.begin(), list.end(), values.begin());
}

}  // namespace

std::span<const WheelOfNumbersVariant> wheelOfNumbersVariants()
{
    return variants;
}

// --- The wheels and the problems ---

WheelValues oneToTen(Random&)
{
    // Needs no randomness; the parameter is there so that the function fits the same table column
    // as the drawn wheels.
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

WheelValues tenFrom15To85(Random& r)
{
    return tenDifferent(r, 15, 85);
}

WheelValues tenFrom4To20(Random& r)
{
    return tenDifferent(r, 4, 20);
}

WheelValues tenFrom20To99(Random& r)
{
    return tenDifferent(r, 20, 99);
}

WheelValues onesWithFive(Random&)
{
    return onesThen(5);
}

WheelValues onesWithSix(Random&)
{
    return onesThen(6);
}

// Keeps the sum within the same ten: 47 allows 1 or 2 and so at most 49. A units digit of 9 has to
// be redrawn, because it would leave the empty range 1 to 0. The history is not consulted, so a
// sum may come again.
Equation twoDigitPlusOnes(Random& r, const WheelHistory&)
{
    int a = randomRange(r, 15, 85);
    while (a % 10 == 0 || a % 10 == 9) a = randomRange(r, 15, 85);
    return {a, Op::Plus, randomRange(r, 1, 9 - a % 10)};
}

// Draws the difference first and builds the equation around it. A difference of 18 allows the
// minuends 19 and 20, so 19 - 1 or 20 - 2; the subtrahend is never below 1. The redraw ends as
// long as fewer than 18 differences have been asked.
Equation newDifferenceTo20(Random& r, const WheelHistory& h)
{
    auto asked = [&](int d) { return std::find(h.begin(), h.end(), d) != h.end(); };
    int d = randomRange(r, 1, 18);
    while (asked(d)) d = randomRange(r, 1, 18);
    int minuend = randomRange(r, d + 1, 20);
    return {minuend, Op::Minus, minuend - d};
}

// Works backwards from the difference, so that no borrowing is needed: 43 allows subtrahends 1 to
// 6, from 44 - 1 to 49 - 6. Differences ending in 9 are redrawn because they leave no subtrahend,
// which also keeps the minuend at 99 or below. Only the difference just before is barred, not the
// older ones.
Equation twoDigitMinusOnes(Random& r, const WheelHistory& h)
{
    // Before the first problem, -1 stands in, a value the draw cannot give.
    int previous = h.empty() ? -1 : h.back();
    int d = randomRange(r, 23, 99);
    while (d % 10 == 9 || d == previous) d = randomRange(r, 23, 99);
    int subtrahend = randomRange(r, 1, 9 - d % 10);
    return {d + subtrahend, Op::Minus, subtrahend};
}

// Returns the answer and three other numbers from lo to hi, all different. The answer itself may
// lie outside that range. lastPosition belongs to the caller and is updated here, so the answer
// never stands in the same place twice running. The range must hold at least three numbers besides
// the answer, or the redraw would not end.
std::array<int, 4> wheelOptions(Random& r, int answer, int lo, int hi, int& lastPosition)
{
    std::vector<int> values{answer};
    while (values.size() < 4) {
        int n = randomRange(r, lo, hi);
        while (std::find(values.begin(), values.end(), n) != values.end())
            n = randomRange(r, lo, hi);
        values.push_back(n);
    }
    auto answerAt = [&] {
        return int(std::find(values.begin(), values.end(), answer) - values.begin());
    };
    ShuffleArray(r, values);
    while (answerAt() == lastPosition) ShuffleArray(r, values);
    lastPosition = answerAt();
    return {values[0], values[1], values[2], values[3]};
}

// --- The game ---

WheelOfNumbers::WheelOfNumbers(Engine& e, const WheelOfNumbersVariant& v) : ArithmeticGame(e), v_(v)
{
    // Runs out once per start; restartInstructionTimer sets it going again.
    myTimer = engine().timer(owner, instructionEvery, 1, [this] { ins_sound(); });
    // Goes on ticking through the whole game and acts only while spinArmed_ is set, so a spin
    // follows setgame within one tick of half a second.
    gameTimer = engine().timer(owner, tick, 0, [this] {
        if (spinArmed_) spin_click_auto();
    });
}

void WheelOfNumbers::startGame()
{
    const double W = _width, H = _height;
    timer_stop_spin = engine().timer(owner, spinFor, 1, [this] { spin_stop(); });
    timer_stop_ans = engine().timer(owner, pauseAfterAnswer, 1, [this] { ans_stop(); });
    placeHome(v_.home);
    btnHome.show();

    bg_ = _mainMc.child("bg");
    scalingheight(bg_, 1.012);
    placing(bg_, W / 2, H / 2);
    ans_out_ = bg_.child("ans_out");
    ans_out_.gotoAndStop(1);
    victoryAnimation_ = _mainMc.child("victoryAnimation");
    confity_ = _mainMc.child("confity");
    scalingheight(victoryAnimation_, 0.1);
    scalingheight(confity_, v_.finaleHeight);
    for (const Clip& c : {victoryAnimation_, confity_}) {
        placing(c, W / 2, H / 2);
        c.gotoAndStop(1);
        c.hide();
    }
    taphand_ = bg_.child("taphand");
    taphand_.hide();
    taphand_.setMouseEnabled(false);
    taphand_.setMouseChildren(false);

    // The first and the last option clips are none.
    std::vector<Clip> opts = bg_.childrenNamedLike("opt");
    // Hides them all, including the two left out of options_ below.
    for (const Clip& o : opts) o.hide();
    if (opts.size() >= 2) options_.assign(opts.begin() + 1, opts.end() - 1);
    armed_.assign(options_.size(), false);
    for (size_t k = 0; k < options_.size(); ++k) {
        // The handlers stay attached all game long; whether a tap counts is decided by armed_ in
        // opt_click.
        options_[k].onTap(owner, [this, k] { opt_click(k); });
        // The resting x is kept because a shake moves the button sideways and may be cut off
        // halfway.
        optionRest_.push_back(options_[k].x());
    }
    Clip lights = bg_.child("lights");
    lights1_ = lights.childrenNamedLike("light1");
    lights3_ = lights.childrenNamedLike("light3");
    for (size_t w = 0; w < 2; ++w) {
        Clip wheel = bg_.child(w == 0 ? "wheel1" : "wheel2");
        hit_[w] = wheel.child("hit");
        wheel_ins_[w] = wheel.child("wheel_ins");
        std::vector<Clip>& labels = w == 0 ? Q1 : Q2;
        labels = wheel_ins_[w].child("wheel_txt").childrenNamedLike(w == 0 ? "Q1txt" : "Q2txt");
        for (const Clip& l : labels) l.show();
    }

    for (std::string_view s : {spinWhistle, roundChime, sounds::cheer, sounds::tryAgain})
        engine().preload(appFile(s));
    engine().preload(soundFolderFile(instructionFile));
    // The music starts once its file has loaded, on a later turn.
    engine().preload(soundFolderFile(music));
    musicLoad_ = engine().delay(owner, 0, [this] { loopMusic(music); });

    gameTimer.start();
    setgame();
}

void WheelOfNumbers::lampsAtRest()
{
    for (const Clip& l : lights1_) l.gotoAndStop(3);
    for (const Clip& l : lights3_) l.gotoAndStop(1);
}

void WheelOfNumbers::writeLabels(const std::vector<Clip>& labels, const WheelValues& values)
{
    // Stops at the shorter of the two lists, so a wheel with fewer label clips is still written
    // correctly.
    for (size_t k = 0; k < labels.size() && k < values.size(); ++k)
        labels[k].setText(std::to_string(values[k]));
}

void WheelOfNumbers::setgame()
{
    changed = 1;
    spinArmed_ = true;
    lampsAtRest();
    for (const Clip& w : wheel_ins_) w.gotoAndStop(1);
    // The ten numbers of a wheel are drawn for the first round and kept; later spins only change
    // their order.
    if (activity == 1) {
        Q1_num = v_.firstWheel(engine().random());
        Q2_num = v_.secondWheel(engine().random());
        writeLabels(Q1, Q1_num);
        writeLabels(Q2, Q2_num);
    }
    if (v_.problem) {
        problem_ = v_.problem(engine().random(), history_);
        // Stored as soon as it is set, answered or not, so that the next draw can avoid it.
        history_.push_back(problem_.value());
    }
}

// --- The spin ---

void WheelOfNumbers::spin_click_auto()
{
    // Cleared at once, or the next tick would start a second spin over this one.
    spinArmed_ = false;
    taphand_.hide();
    for (const auto* lamps : {&lights1_, &lights3_}) {
        for (const Clip& l : *lamps) l.gotoAndPlay(1);
    }
    if (v_.unhurried) {
        spinDelay_ = engine().delay(owner, unhurriedWait, [this] { startSpinning(); });
    } else {
        startSpinning();
    }
}

void WheelOfNumbers::startSpinning()
{
    playEffect(spinWhistle);
    // Starting from 0 keeps every later angle a multiple of the 36 degree step.
    for (const Clip& w : wheel_ins_) w.setRotation(0);
    firstSpinFrame_ = true;
    spinHandler_ = engine().onFrame(owner, [this] { spin(); });
    timer_stop_spin.reset();
    timer_stop_spin.start();
}

void WheelOfNumbers::spin()
{
    // The arrays are shuffled on every frame, but the labels are written on the first frame at
    // most. From then on the arrays no longer match what the wheel shows, which is why the
    // operands are read from the labels.
    shuffle(engine().random(), Q1_num);
    shuffle(engine().random(), Q2_num);
    if (firstSpinFrame_ && !v_.labelsStay) {
        writeLabels(Q1, Q1_num);
        writeLabels(Q2, Q2_num);
    }
    firstSpinFrame_ = false;
    // A tenth of a turn a frame, so that the wheels always stop with a label under each marker.
    for (const Clip& w : wheel_ins_) w.setRotation(w.rotation() + 36);
}

void WheelOfNumbers::spin_stop()
{
    restartInstructionTimer();
    if (activity == 1) {
        instruction_.stop();
        instruction_ = playSound(soundFolderFile(instructionFile));
    }
    timer_stop_spin.reset();
    // A negative value means that no handler is attached, so teardown can make the same test
    // without removing it twice.
    if (spinHandler_ >= 0) engine().removeFrameHandler(spinHandler_);
    spinHandler_ = -1;
    // The spin decides nothing here: the labels that came to rest under the markers are
    // overwritten with the problem's operands. This has to precede check_hit, which takes its
    // equation from these labels.
    if (v_.problem) {
        Clip stage = engine().stage();
        for (size_t w = 0; w < 2; ++w) {
            int operand = w == 0 ? problem_.a : problem_.b;
            Rect marker = hit_[w].bounds(stage);
            for (const Clip& l : w == 0 ? Q1 : Q2) {
                if (l.bounds(stage).intersects(marker)) l.setText(std::to_string(operand));
            }
        }
    }
    lampsAtRest();
    check_hit();
}

// Reads the number at the marker by overlap on the stage, where the wheel's rotation is accounted
// for. If several labels touch the marker the last one counts; if none does, the first label is
// used, and an empty list gives 0.
int WheelOfNumbers::underMarker(const std::vector<Clip>& labels, const Clip& marker) const
{
    Clip stage = engine().stage();
    Rect m = marker.bounds(stage);
    std::string text = labels.empty() ? "0" : labels.front().text();
    for (const Clip& l : labels) {
        if (l.bounds(stage).intersects(m)) text = l.text();
    }
    // Stays 0 when the text does not begin with a number.
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

void WheelOfNumbers::check_hit()
{
    Equation e{underMarker(Q1, hit_[0]), v_.op, underMarker(Q2, hit_[1])};
    answer_ = e.value();
    std::array<int, 4> values =
        wheelOptions(engine().random(), answer_, v_.distractorFrom, v_.distractorTo, lastPosition);
    for (size_t k = 0; k < options_.size() && k < values.size(); ++k)
        options_[k].child("txt").setText(std::to_string(values[k]));
    // An unhurried variant leaves the stopped wheels alone on the screen for half a second before
    // the options come.
    if (v_.unhurried) {
        growth_ = engine().delay(owner, Millis(growSeconds * 1000), [this] { showOptions(); });
    } else {
        showOptions();
    }
}

void WheelOfNumbers::showOptions()
{
    for (size_t k = 0; k < options_.size(); ++k) {
        const Clip& o = options_[k];
        // Ends a shake or growth still running, which would otherwise work against the new
        // position and scale.
        engine().killTweensOf(o);
        o.setX(optionRest_[k]);
        o.setScale(0);
        o.show();
        // Armed before the growth starts, so a tap on a button that is still growing already
        // counts.
        arm(k, true);
        engine().tweenTo(owner, o, growSeconds, TweenProps::scale(1));
    }
    // What follows the growth runs once for the four, on a clock of its own, so that a tap that
    // shakes a growing button changes nothing of it.
    grown_ = engine().delay(owner, Millis(growSeconds * 1000), [this] { optionsGrown(); });
}

void WheelOfNumbers::optionsGrown()
{
    // The hand shows the first round's answer, unless the child has already tapped.
    if (activity != 1 || tapped_ || changed != 1) return;
    for (const Clip& o : options_) {
        if (o.child("txt").text() == std::to_string(answer_)) {
            taphand_.moveTo(o.position());
            taphand_.show();
            taphand_.raise();
        }
    }
}

void WheelOfNumbers::arm(size_t k, bool on)
{
    if (k < armed_.size()) armed_[k] = on;
}

// --- The taps ---

void WheelOfNumbers::opt_click(size_t k)
{
    // Turns away taps between rounds, on a button still shaking from a wrong tap, and after
    // teardown, when the list is empty.
    if (k >= armed_.size() || !armed_[k]) return;
    restartInstructionTimer();
    instruction_.stop();
    tapped_ = true;
    taphand_.hide();
    if (options_[k].child("txt").text() == std::to_string(answer_)) {
        rightAnswer();
    } else {
        wrongAnswer(k);
    }
}

void WheelOfNumbers::rightAnswer()
{
    // Comes first so that a shake timer ending from now on finds the round closed and does not arm
    // its button again.
    changed = 0;
    // Set here too, so that cutting off the try-again sound cannot leave the next wrong tap
    // silent.
    pl = true;
    tryAgain_.stop();
    playSound(numberVoice(answer_));
    praise_.stop();
    buddiesAct("cheer", bg_);
    ans_out_.child("ans").child("txt").setText(std::to_string(answer_));
    for (size_t k = 0; k < armed_.size(); ++k) arm(k, false);
    // A fade of the previous answer may still be under way; it would make this one vanish and hide
    // it at the end.
    engine().killTweensOf(ans_out_);
    ans_out_.setAlpha(1);
    ans_out_.show();
    ans_out_.playOnce(owner, [this](const Clip& a) {
        a.stop();
        answerShown();
    });
}

void WheelOfNumbers::answerShown()
{
    praise_.stop();
    tryAgain_.stop();
    praise_ = praise(arithmeticPraise);
    // Chosen by the round just played, before the count goes up below: rounds 1 and 2 get the
    // short celebration, round 3 the finale that ends the game.
    Clip celebration = activity < 3 ? victoryAnimation_ : confity_;
    celebration.show();
    celebration.raise();
    if (activity < 3) {
        playEffect(roundChime);
        celebration.playOnce(owner, [](const Clip& c) {
            c.gotoAndStop(1);
            c.hide();
        });
    } else {
        playEffect(sounds::cheer);
        btnHome.hide();
        buddiesAct("cheer", bg_);
        celebration.playOnce(owner, [this](const Clip& c) {
            c.gotoAndStop(1);
            c.hide();
            myTimer.reset();
            dispatchEnd();
        });
    }
    timer_stop_ans.reset();
    // Runs beside the celebration and not after it, so the next round may be set up while the clip
    // is still playing.
    timer_stop_ans.start();
    // By the time ans_stop looks, the count has gone up: after the third round it reads 4 and
    // starts no other.
    ++activity;
}

void WheelOfNumbers::wrongAnswer(size_t k)
{
    // Off for the length of the shake; the other buttons remain open to taps meanwhile.
    arm(k, false);
    // A button still growing grows on as it shakes.
    shakeTween(options_[k], 4, 11);
    shakeEnds_.push_back(engine().delay(owner, shakeLasts, [this, k] {
        if (changed == 1) arm(k, true);
    }));
    // Several buttons can shake at once, so their timers are kept in a list for teardown, and the
    // finished ones are dropped here.
    std::erase_if(shakeEnds_, [](const Timer& t) { return !t.running(); });
    praise_.stop();
    buddiesAct("droop", bg_);
    // While the try-again sound is playing, further wrong taps shake and droop without starting it
    // again.
    if (!pl) return;
    pl = false;
    tryAgain_ = playEffect(sounds::tryAgain);
    tryAgain_.onComplete(owner, [this] { pl = true; });
}

// --- Between rounds ---

void WheelOfNumbers::ans_stop()
{
    timer_stop_ans.reset();
    for (const Clip& o : options_) o.hide();
    double hold = v_.unhurried ? 0.5 : 0;
    // For an unhurried variant the answer holds for half a second and fades for another, gone
    // after 1.0 s and so ahead of the next round at 1.2 s. Otherwise the fade runs into the start
    // of the next round.
    engine().tweenTo(owner, ans_out_, fadeSeconds, {.alpha = 0},
                     {.delay = hold, .onComplete = [this] {
                          ans_out_.hide();
                          // Made opaque again once hidden, ready for the next showing.
                          ans_out_.setAlpha(1);
                      }});
    if (activity > 3) return;
    if (v_.unhurried) {
        nextRound_ = engine().delay(owner, unhurriedNextRound, [this] { setgame(); });
    } else {
        setgame();
    }
}

// --- The instruction ---

void WheelOfNumbers::restartInstructionTimer()
{
    myTimer.reset();
    myTimer.start();
}

void WheelOfNumbers::ins_sound()
{
    // The wait is started with the sound and started over at its end, so seven quiet seconds lie
    // between the end of one instruction and the next. If a tap cuts the sound off, a wait is
    // running all the same.
    restartInstructionTimer();
    instruction_.stop();
    instruction_ = playSound(soundFolderFile(instructionFile));
    instruction_.onComplete(owner, [this] { restartInstructionTimer(); });
}

void WheelOfNumbers::teardown()
{
    // Safe at any moment, also before the movie has come: only what exists is released.
    for (const Clip& c : {victoryAnimation_, confity_, ans_out_}) {
        if (c) c.clearFrameScript(c.totalFrames());
    }
    if (spinHandler_ >= 0) engine().removeFrameHandler(spinHandler_);
    spinHandler_ = -1;
    spinArmed_ = false;
    // Stopped before the lists are emptied, because several of these callbacks go through the
    // options and wheels.
    for (const Timer& t : {myTimer, gameTimer, timer_stop_spin, timer_stop_ans, musicLoad_,
                           spinDelay_, growth_, grown_, nextRound_})
        t.stop();
    // These callbacks hold an index into armed_, which is emptied below.
    for (const Timer& t : shakeEnds_) t.stop();
    shakeEnds_.clear();
    for (const Clip& o : options_) {
        o.offAll(owner);
        engine().killTweensOf(o);
    }
    for (const Clip& w : wheel_ins_) {
        if (w) engine().killTweensOf(w);
    }
    if (ans_out_) engine().killTweensOf(ans_out_);
    options_.clear();
    armed_.clear();
    lights1_.clear();
    lights3_.clear();
    Q1.clear();
    Q2.clear();
    bg_ = victoryAnimation_ = confity_ = taphand_ = ans_out_ = Clip();
}

ROZUV_GAME_VARIANTS(math, variants, WheelOfNumbers, RootAndHome)

}  // namespace rz::games::math
