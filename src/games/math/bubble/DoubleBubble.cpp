// The double-bubble games: their problems, their table of variants, and the play of one game.
// The child drags a tray bubble into the empty operand bubble; a right one is celebrated (the
// operands merge into the result, or the equation slides away), a star bursts and the next
// equation follows. The third right answer brings the confetti and the cheer, whose end ends the
// game.

#include "games/math/bubble/DoubleBubble.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace rz::games::math {

namespace {

constexpr std::string_view music = "Bg5.mp3", instruction = "Complete the equation_Tovian.mp3",
                           starSound = "stareffect.mp3",
                           bubblesSound = "CommonSounds/other sounds/BubblesBoiling3.mp3";
constexpr Millis instructionEvery = 10000, burstToRoundEnd = 900;
constexpr double pickedUp = 1.5;    // an option grows by this while it is held
constexpr int burstFromFrame = 40;  // of the merge, where the star burst starts

constexpr DoubleBubbleVariant variants[] = {
    {"DoubleBubble_add_20NX", Op::Plus, sumWithin20Bubbles, Presentation::Merge, 1.1, 0.09,
     HomePlace::Corner},
    {"DoubleBubble_sub_20NX", Op::Minus, differenceWithin20Bubbles, Presentation::Slide, 1.01, 0.07,
     HomePlace::ByScreenShape},
    {"DoubleBubble_add_2d_by2dNX", Op::Plus, twoDigitSumBubbles, Presentation::Merge, 1.01, 0.07,
     HomePlace::Corner},
    {"DoubleBubble_sub_2d_by2dNX", Op::Minus, twoDigitDifferenceBubbles, Presentation::Slide, 1.01,
     0.07, HomePlace::ByScreenShape},
};

// Four different whole numbers from lo to hi, in the order drawn.
std::array<int, 4> fourDifferent(Random& r, int lo, int hi)
{
    std::array<int, 4> out{};
    for (size_t k = 0; k < out.size(); ++k) {
        int n = randomRange(r, lo, hi);
        while (std::find(out.begin(), out.begin() + long(k), n) != out.begin() + long(k))
            n = randomRange(r, lo, hi);
        out[k] = n;
    }
    return out;
}

// The number a bubble shows; -1 when it shows none.
int numberOn(const Clip& bubble)
{
    std::string t = bubble.child("txt").text();
    int n = -1;
    auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), n);
    return err == std::errc() && end == t.data() + t.size() ? n : -1;
}

// Within 20 the operands are options: two slots drawn independently, both kept out of the slot
// of the previous right option, until `fits` takes their values. With three slots of different
// values left, at least two different results are possible, so a fitting pair is always found.
template <typename Fits>
void operandsAmongOptions(Random& r, BubbleMemory& m, BubbleProblem& p, Op op, Fits fits)
{
    while (true) {
        p.slot1 = randomRange(r, 1, 4);
        p.slot2 = randomRange(r, 1, 4);
        if (p.slot1 == m.previousOption || p.slot2 == m.previousOption) continue;
        p.question1 = p.option(p.slot1);
        p.question2 = p.option(p.slot2);
        p.randomAnswer = Equation{p.question1, op, p.question2}.value();
        if (fits(p) && p.randomAnswer != m.previousAnswer) break;
    }
    p.correct = p.blank == 1 ? p.slot1 : p.slot2;
    m.previousAnswer = p.randomAnswer;
    m.previousOption = p.correct;
}

// With two digits the operands take the place of two different options.
void operandsIntoSlots(Random& r, BubbleProblem& p)
{
    do {
        p.slot1 = randomRange(r, 1, 4);
        p.slot2 = randomRange(r, 1, 4);
    } while (p.slot1 == p.slot2);
    p.options[size_t(p.slot1 - 1)] = p.question1;
    p.options[size_t(p.slot2 - 1)] = p.question2;
    p.correct = p.blank == 1 ? p.slot1 : p.slot2;
}

}  // namespace

std::span<const DoubleBubbleVariant> doubleBubbleVariants()
{
    return variants;
}

// --- Problems ---

void sumWithin20Bubbles(Random& r, BubbleMemory& m, BubbleProblem& p)
{
    p.options = fourDifferent(r, 5, 10);
    operandsAmongOptions(r, m, p, Op::Plus, [](const BubbleProblem&) { return true; });
}

void differenceWithin20Bubbles(Random& r, BubbleMemory& m, BubbleProblem& p)
{
    p.options = fourDifferent(r, 10, 20);
    operandsAmongOptions(r, m, p, Op::Minus,
                         [](const BubbleProblem& q) { return q.randomAnswer >= 1; });
}

void twoDigitSumBubbles(Random& r, BubbleMemory& m, BubbleProblem& p)
{
    p.options = fourDifferent(r, 22, 89);
    auto isOption = [&](int n) {
        return std::find(p.options.begin(), p.options.end(), n) != p.options.end();
    };
    do {
        do {
            p.question1 = randomRange(r, 22, 89);
        } while (p.question1 % 10 == 9);
        // Digit by digit, so that neither column carries.
        int ones = randomRange(r, 1, 9 - p.question1 % 10);
        int tens = randomRange(r, 1, 9 - p.question1 / 10);
        p.question2 = 10 * tens + ones;
        p.randomAnswer = p.question1 + p.question2;
    } while (isOption(p.question1) || isOption(p.question2) || p.randomAnswer == m.previousAnswer);
    m.previousAnswer = p.randomAnswer;
    operandsIntoSlots(r, p);
}

void twoDigitDifferenceBubbles(Random& r, BubbleMemory& m, BubbleProblem& p)
{
    p.options = fourDifferent(r, 20, 89);
    do {
        p.question1 = randomRange(r, 22, 89);
        p.question2 = randomRange(r, 21, p.question1 - 1);
        p.randomAnswer = p.question1 - p.question2;
    } while (p.question1 % 10 < p.question2 % 10 || p.randomAnswer == m.previousAnswer);
    m.previousAnswer = p.randomAnswer;
    operandsIntoSlots(r, p);
}

BubbleProblem drawBubbleProblem(Random& r, const DoubleBubbleVariant& v, BubbleMemory& memory)
{
    BubbleProblem p;
    p.blank = randomRange(r, 1, 2);
    v.draw(r, memory, p);
    return p;
}

// --- The game ---

DoubleBubble::DoubleBubble(Engine& e, const DoubleBubbleVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& o) { picked(o); }, [this](const Clip& o) { dropped(o); })
{}

Point DoubleBubble::inRoot(const Clip& c) const
{
    return _mainMc.globalToLocal(c.localToGlobal({0, 0}));
}

void DoubleBubble::startGame()
{
    layout();
    for (std::string_view s :
         {sounds::cheer, sounds::pick, sounds::tryAgain, sounds::burst, bubblesSound})
        engine().preload(appFile(s));
    tmrActivity_ = engine().timer(owner, instructionEvery, 0, [this] {
        instruction_.stop();
        instruction_ = playSound(soundFolderFile(instruction));
    });
    tmrActivity_.start();
    engine().preload(soundFolderFile(starSound));
    loopMusic(music);
    // The options of the first round come alive when the instruction has been heard once; one
    // that cannot be played has ended at once.
    firstInstruction_ = sayInOrder({soundFolderFile(instruction)}, [this] { armOptions(true); });
    round();
}

void DoubleBubble::layout()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    btnHome.show();
    bg_ = _mainMc.child("bg");
    box_ = _mainMc.child("Box");
    question_ = _mainMc.child("Question");
    qOne_ = question_.child("QOne");
    qSecond_ = question_.child("QSecond");
    plus_ = question_.child("plus");
    equal_ = question_.child("equal");
    answer_ = question_.child("Answer");
    animateAnswer_ = question_.child("AnimateAnswer");
    tapHand_ = _mainMc.child("TapHand");
    victory_ = _mainMc.child("victoryAnimation");
    confity_ = _mainMc.child("confity");
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    scalingheight(box_, 0.2);
    scalingheight(question_, 0.3);
    tapHand_.gotoAndStop(11);
    scalingheight(tapHand_, 0.12);
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    tapHand_.hide();
    scalingheight(confity_, v_.confityHeight);
    scalingheight(victory_, v_.victoryHeight);
    for (const Clip& c : {victory_, confity_}) {
        c.gotoAndStop(1);
        placing(c, W / 2, H / 2);
        c.hide();
    }
    // The friend stands in the front corner of the middle 4:3, beside the tray.
    if (_mainMc.find("buddy")) standBuddy(0.22);
    // Slot k is "optionk", whatever order a drag leaves the tray's children in.
    options_.clear();
    for (int k = 1; k <= 4; ++k) options_.push_back(box_.child("option" + std::to_string(k)));
}

void DoubleBubble::restartTimer()
{
    tmrActivity_.reset();
    tmrActivity_.start();
}

// Every bubble of the tray whose name says it is an option.
void DoubleBubble::armOptions(bool on)
{
    if (!box_) return;  // torn down before the movie came
    for (const Clip& o : box_.childrenNamedLike("option")) {
        if (on) {
            dragging_.arm(o);
        } else {
            dragging_.disarm(o);
        }
    }
}

// --- A round ---

void DoubleBubble::round()
{
    const double W = _width, H = _height;
    restartTimer();
    wrongPlay_ = false;
    burstStarted_ = false;
    praise_ = praiseVoice(yoWords);
    engine().preload(praise_);
    animateAnswer_.setScale(1);
    animateAnswer_.hide();
    problem_ = drawBubbleProblem(engine().random(), v_, memory_);
    engine().killTweensOf(question_);
    placing(box_, W / 2, H - box_.height());
    placing(question_, W / 2, H / 3);
    bool later = activityCount_ > 0;
    if (v_.presentation == Presentation::Merge && later) armOptions(true);
    for (size_t k = 0; k < options_.size(); ++k)
        options_[k].child("txt").setText(std::to_string(problem_.options[k]));
    handTarget_ = inRoot(bubble(problem_.blank));
    if (!hintDone_) {
        // The hand waits on the right bubble until there is an equation to point at.
        tapHand_.moveTo(inRoot(options_.at(size_t(problem_.correct - 1))));
        tapHand_.show();
        tapHand_.raise();
    }
    if (v_.presentation == Presentation::Merge) startHint();
    for (const Clip& c : {qOne_, qSecond_, equal_, answer_, plus_, box_}) c.show();
    int operands[] = {problem_.question1, problem_.question2};
    for (int k = 1; k <= 2; ++k) {
        bubble(k).gotoAndStop(2);
        bubble(k).child("txt").setText(std::to_string(operands[k - 1]));
    }
    answer_.child("txt").setText(std::to_string(problem_.randomAnswer));
    animateAnswer_.gotoAndStop(1);
    animateAnswer_.at("Q1.txt").setText(std::to_string(problem_.question1));
    animateAnswer_.at("Q2.txt").setText(std::to_string(problem_.question2));
    bubble(problem_.blank).gotoAndStop(1);
    if (v_.presentation == Presentation::Slide) {
        question_.setX(-question_.width());
        engine().tweenTo(owner, question_, 2, {.x = W / 2, .y = H / 3},
                         {.onComplete = [this, later] {
                             if (later) armOptions(true);
                             startHint();
                         }});
    }
}

// The hint belongs to the first round: from the right option to the empty bubble, over and over.
void DoubleBubble::startHint()
{
    if (hintDone_) return;
    Clip right = options_.at(size_t(problem_.correct - 1));
    hint_.start(engine(), owner, tapHand_,
                {.from = [this, right] { return inRoot(right); },
                 .to = [this] { return handTarget_; },
                 .seconds = 2,
                 .restFrame = 11});
    tapHand_.raise();
}

// --- Dragging ---

void DoubleBubble::picked(const Clip& option)
{
    playEffect(sounds::pick);
    restartTimer();
    option.setScaleX(option.scaleX() * pickedUp);
    option.setScaleY(option.scaleY() * pickedUp);
}

void DoubleBubble::sendBack(const Clip& option)
{
    dragging_.sendHome(option);
    option.setScaleX(option.scaleX() / pickedUp);
    option.setScaleY(option.scaleY() / pickedUp);
}

void DoubleBubble::dropped(const Clip& option)
{
    restartTimer();
    Clip stage = engine().stage();
    Rect at = option.bounds(stage);
    // Over both operand bubbles, the empty one counts.
    if (!at.intersects(bubble(problem_.blank).bounds(stage))) {
        sendBack(option);
        return;
    }
    if (numberOn(option) == problem_.missing()) {
        rightDrop(option);
        return;
    }
    wrongNumber();
    sendBack(option);
}

void DoubleBubble::wrongNumber()
{
    buddiesAct("droop");
    if (wrongPlay_) return;
    wrongPlay_ = true;
    wrongVoice_ = sayInOrder({appFile(sounds::tryAgain)}, [this] { wrongPlay_ = false; });
}

void DoubleBubble::rightDrop(const Clip& option)
{
    const double W = _width, H = _height;
    Clip filled = bubble(problem_.blank);
    filled.gotoAndStop(2);
    filled.child("txt").setText(std::to_string(problem_.missing()));
    box_.hide();
    armOptions(false);
    hintDone_ = true;
    hint_.stop();
    engine().killTweensOf(tapHand_);
    tapHand_.hide();
    wrongVoice_.stop();
    buddiesAct("cheer");
    TweenOptions then{.onComplete = [this, option] { arrived(option); }};
    if (v_.presentation == Presentation::Merge) {
        equal_.hide();
        answer_.hide();
        engine().tweenTo(owner, question_, 1, {.x = W / 1.65, .y = H / 2}, then);
        return;
    }
    told_ = sayInOrder({numberVoice(problem_.randomAnswer), praise_});
    engine().tweenTo(owner, question_, 1, {.x = W / 2, .y = H / 2}, then);
}

// The equation has come to the middle after a right answer.
void DoubleBubble::arrived(const Clip& option)
{
    ++activityCount_;
    sendBack(option);
    if (v_.presentation == Presentation::Merge) {
        animateAnswer_.show();
        animateAnswer_.gotoAndPlay(1);
        stopWatch();
        mergeWatch_ = engine().onFrame(owner, [this] { watchMerge(); });
        for (const Clip& c : {qOne_, qSecond_, plus_}) c.hide();
        told_ = sayInOrder({appFile(bubblesSound), numberVoice(problem_.randomAnswer), praise_});
        return;
    }
    starBurst();
    engine().tweenTo(owner, question_, 2, {.x = -question_.width()});
}

// On every frame of the merge: the result on its bubble, the star burst once it has merged, and
// the merge held on its last frame.
void DoubleBubble::watchMerge()
{
    if (Clip ans = animateAnswer_.find("ans"))
        ans.child("txt").setText(std::to_string(problem_.randomAnswer));
    int frame = animateAnswer_.currentFrame();
    if (frame >= burstFromFrame && !burstStarted_) starBurst();
    if (frame == animateAnswer_.totalFrames()) {
        animateAnswer_.stop();
        stopWatch();
    }
}

void DoubleBubble::stopWatch()
{
    if (mergeWatch_ >= 0) engine().removeFrameHandler(mergeWatch_);
    mergeWatch_ = -1;
}

// --- The star burst and the round's end ---

void DoubleBubble::starBurst()
{
    burstStarted_ = true;
    placing(victory_, _width / 2, _height / 2);
    victory_.show();
    victory_.raise();
    playSound(soundFolderFile(starSound));
    victory_.playOnce(owner, [this](const Clip&) { burstEnded(); });
}

void DoubleBubble::burstEnded()
{
    engine().tweenTo(owner, animateAnswer_, 1, TweenProps::scale(0));
    victory_.hide();
    placing(victory_, _width / 2, _height / 2);
    victory_.gotoAndStop(1);
    pending_ = engine().delay(owner, burstToRoundEnd, [this] { roundEnd(); });
}

void DoubleBubble::roundEnd()
{
    pending_.stop();
    victory_.clearFrameScript(victory_.totalFrames());
    stopWatch();
    armOptions(false);
    for (const Clip& o : options_) engine().killTweensOf(o);
    engine().killTweensOf(animateAnswer_);
    animateAnswer_.hide();  // shrunk all but away
    engine().killTweensOf(tapHand_);
    victory_.gotoAndStop(1);
    victory_.hide();
    if (activityCount_ >= 3) {
        celebrateTheEnd();
        return;
    }
    round();
}

// --- The end ---

void DoubleBubble::celebrateTheEnd()
{
    btnHome.hide();
    playEffect(sounds::burst);
    placing(confity_, _width / 2, _height / 2);
    confity_.show();
    confity_.raise();
    confity_.gotoAndPlay(1);
    tmrActivity_.stop();
    // A cheer that cannot be played has ended, so the game never waits for it with the home
    // button gone.
    cheer_ = sayInOrder({appFile(sounds::cheer)}, [this] { ended(); });
}

void DoubleBubble::ended()
{
    engine().stopAllSounds();
    confity_.hide();
    confity_.gotoAndStop(1);
    dispatchEnd();
}

void DoubleBubble::teardown()
{
    tmrActivity_.stop();
    pending_.stop();
    stopWatch();
    dragging_.letGo();
    armOptions(false);
    for (const Clip& o : options_) engine().killTweensOf(o);
    for (const Clip& c : {question_, animateAnswer_, tapHand_}) {
        if (c) engine().killTweensOf(c);
    }
    if (victory_) victory_.clearFrameScript(victory_.totalFrames());
    for (VoiceChain* chain : {&firstInstruction_, &told_, &wrongVoice_, &cheer_}) chain->stop();
}

ROZUV_GAME_VARIANTS(math, variants, DoubleBubble, RootAndHome)

}  // namespace rz::games::math
