// The penguin game: its problems, its table of variants, and the play of one game.

#include "games/math/penguin/ArcticPenguin.h"

#include <algorithm>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

// Runs the game's problems through clip callbacks, tweens and a frame handler. `problemStart`
// draws a problem, then `startTheBubble` and `goOnPlace` call each other until its digits stand,
// and `bubblesArrive` opens the answer panel. Drops only set flags in `onUp`, and `onEnter` judges
// them: `twoTime` and `oneTime` mean that the ones and the tens blank are still open, `threeTime`
// and `fourTime` that they are answered. Once both are answered, `solved` leads to `finale` or to
// `nextProblem`, which must reset the flags before it installs the frame handler again.
constexpr std::string_view music = "Bg20.mp3",
                           instructionPhrase = "help mr penguin answer the equation",
                           bubblePop = "CommonSounds/other sounds/BubblePop1.mp3",
                           dropPop = "CommonSounds/other sounds/BubblePop3.mp3",
                           chime = "CommonSounds/Sfx/SfxWindChime4.mp3";

// Three digits are blown, not four, because the lower tens digit is 0 in each problem
// `columnProblem` makes and its bubble stays hidden.
constexpr int problemsPerGame = 3, digitsPerProblem = 3;
constexpr Millis instructionEvery = 7000, praiseAfter = 500;
// The growths are factors on scales read from the movie at the start: a held bubble has 1.5 times
// its size, while an open blank has its size divided by 1.2 and so grows when it is filled.
constexpr double flightSeconds = 0.5, hintSeconds = 2, draggedGrowth = 1.5, blankGrowth = 1.2;

// The penguin's frames and the acts it plays on them.
constexpr int idleFrame = 1, blowFrame = 2, wrongFrame = 3, cheerFrame = 4;

// A table row keeps its pace by reference, so both records stand at namespace scope ahead of the
// table, and rows with the same pace share one object.
constexpr PenguinPace withinTwenty{
    .slideSeconds = 1, .markers = true, .dropPop = false, .nextAtMiddle = false};
constexpr PenguinPace twoDigits{
    .slideSeconds = 2, .markers = false, .dropPop = true, .nextAtMiddle = true};

// The game keeps a reference to its row and `arcticPenguinVariants` hands out a view of this
// array, so the rows must outlive both. A row's problem function fixes the operation by itself, so
// `op` and that function have to agree.
constexpr ArcticPenguinVariant variants[] = {
    {"ArcticPenguin_add_20NX", Op::Plus, sumWithTensOne, distractorsFrom2To8, HomePlace::Corner,
     withinTwenty},
    {"ArcticPenguin_sub_20NX", Op::Minus, differenceWithTensOne, distractorsFrom2To8,
     HomePlace::ByScreenShape, withinTwenty},
    {"ArcticPenguin_add_2d_by1dNX", Op::Plus, twoDigitSum, distractorsFrom2To5Then8,
     HomePlace::Corner, twoDigits},
    {"ArcticPenguin_sub_2d_by1dNX", Op::Minus, twoDigitDifference, distractorsFrom2To5Then8,
     HomePlace::ByScreenShape, twoDigits},
};

// The middle frame of a clip's timeline: half its frame count, rounded down, counted from 0.
int middleFrame(const Clip& c)
{
    // Frames are numbered from 1, so the index counted from 0 is raised by one: 40 frames give 40
    // / 2 + 1 = 21, and 41 frames give 21 as well.
    return c.totalFrames() / 2 + 1;
}

// The upper and lower ones digits of a column without carry or borrow, the upper tens digit 1 or
// any digit; drawn again whole while the ones answer is the tens answer or the previous one.
PenguinProblem columnProblem(Random& r, int previousOnes, Op op, bool anyTens)
{
    PenguinProblem p;
    p.op = op;
    do {
        p.r1 = anyTens ? randomRange(r, 1, 9) : 1;
        p.r3 = 0;
        // These ranges could carry, so pairs above 9 are drawn again: 5 + 6 = 11 is refused, 3 + 6
        // = 9 stands. What remains is 1 to 3 above 6 to 8, with a ones answer of 7, 8 or 9.
        if (op == Op::Plus) {
            do {
                p.r2 = randomRange(r, 1, 5);
                p.r4 = randomRange(r, 6, 8);
            } while (p.r2 + p.r4 > 9);
            p.ans1 = p.r2 + p.r4;
        } else {
            // The upper digit is at least 6 and the lower at most 5, so no borrow can arise and no
            // inner redraw is needed; the answer runs from 6 - 5 = 1 to 8 - 1 = 7.
            p.r2 = randomRange(r, 6, 8);
            p.r4 = randomRange(r, 1, 5);
            p.ans1 = p.r2 - p.r4;
        }
        // With `r3` at 0 the tens answer equals `r1`. Equal answers are refused because 71 + 6 =
        // 77 would put two bubbles of 7 on the panel. The first problem passes 0 as
        // `previousOnes`, which bars nothing, since no ones answer is 0.
        p.ans2 = p.r1 + p.r3;
    } while (p.ans1 == p.ans2 || p.ans1 == previousOnes);
    return p;
}

}  // namespace

std::span<const ArcticPenguinVariant> arcticPenguinVariants()
{
    return variants;
}

// These are file names without their extension; `problemStart` appends `.mp3` to the one it draws,
// so blanks, capitals and exclamation marks have to match the sound files.
const std::vector<std::string> ArcticPenguin::yoWords = {
    "Amazing!_Tovian",  "Bravo!_Tovian",    "brilliant_Tovian",  "excellent_Tovian",
    "fantastic_Tovian", "Good Job!_Tovian", "Nice Work!_Tovian", "wonderful_Tovian"};

// --- Problems ---

PenguinProblem sumWithTensOne(Random& r, int previousOnes)
{
    return columnProblem(r, previousOnes, Op::Plus, false);
}

PenguinProblem differenceWithTensOne(Random& r, int previousOnes)
{
    return columnProblem(r, previousOnes, Op::Minus, false);
}

PenguinProblem twoDigitSum(Random& r, int previousOnes)
{
    return columnProblem(r, previousOnes, Op::Plus, true);
}

PenguinProblem twoDigitDifference(Random& r, int previousOnes)
{
    return columnProblem(r, previousOnes, Op::Minus, true);
}

// At most three of the seven numbers from 2 to 8 are barred, so there is something left to draw
// each time. Passing `first` on keeps the two distractors apart. For 12 + 6 = 18 the first comes
// from 2 to 7; if it is 4, the second comes from 2, 3, 5, 6 and 7.
std::array<int, 2> distractorsFrom2To8(Random& r, int ans1, int ans2)
{
    int first = drawOther(r, 2, 8, {ans1, ans2});
    return {first, drawOther(r, 2, 8, {ans1, ans2, first})};
}

// The first draw has just four numbers, of which the answers can bar two, so at least two remain:
// for 46 - 4 = 42 it is 3 or 5. The second draw has the wider range.
std::array<int, 2> distractorsFrom2To5Then8(Random& r, int ans1, int ans2)
{
    int first = drawOther(r, 2, 5, {ans1, ans2});
    return {first, drawOther(r, 2, 8, {ans1, ans2, first})};
}

// --- The game ---

ArcticPenguin::ArcticPenguin(Engine& e, const ArcticPenguinVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& b) { onDown(b); }, [this](const Clip& b) { onUp(b); })
{}

// Looks up the movie's clips and keeps their resting places and scales before anything moves,
// because later steps slide and resize relative to these stored values. The frame handler goes in
// ahead of the first problem and has nothing to judge while the flags hold their starting values.
void ArcticPenguin::startGame()
{
    const double W = _width, H = _height;
    count = 0;
    placeHome(v_.home);
    btnHome.show();
    Clip root = _mainMc, play = root.child("mainMc");
    tapArrow_ = play.child("tapArrow");
    tapArrow_.hide();
    tapArrow_.setMouseEnabled(false);
    tapArrow_.setMouseChildren(false);
    victoryAnimation = root.child("victoryAnimation");
    confetti_ = root.child("confetti");
    for (auto [clip, height] : {std::pair{victoryAnimation, 0.07}, std::pair{confetti_, 1.01}}) {
        clip.hide();
        clip.gotoAndStop(1);
        scalingheight(clip, height);
        placing(clip, W / 2, H / 2);
        clip.setMouseEnabled(false);
        clip.setMouseChildren(false);
    }
    scalingheight(play, 1.01);
    placing(play, W / 2, H / 2);

    p1_ = play.child("p1");
    launch_ = play.child("o1buBo");
    upper1_ = play.child("o1buBoU1");
    upper2_ = play.child("o1buBoU2");
    lower1_ = play.child("o1buBoD1");
    lower2_ = play.child("o1buBoD2");
    tensBlank_ = play.child("o1buBoB2");
    onesBlank_ = play.child("o1buBoB3");
    tray_ = play.child("o1buBoBd");
    if (v_.pace.markers) {
        ch1_ = play.child("ch1");
        ch2_ = play.child("ch2");
    }
    panel_ = play.child("panel");
    trayHome_ = tray_.position();
    panelHome_ = panel_.position();
    blankScale_ = onesBlank_.scaleX();
    // An effect clip is recognised by an `x` in its name among the direct children of the play
    // area, so another clip there with that letter would be played in `solved` too.
    for (const Clip& c : play.children()) {
        if (c.name().find('x') != std::string::npos) effects_.push_back(c);
    }

    instruction_ = voiceInFolder(instructionPhrase);
    for (std::string_view s :
         {bubblePop, dropPop, sounds::pick, sounds::tryAgain, chime, sounds::cheer, sounds::burst})
        engine().preload(appFile(s));
    loopMusic(music);
    instructionChannel_ = playSound(instruction_);

    tensBlank_.child("txt").setText("");
    onesBlank_.child("txt").setText("");
    for (const Clip& c : panel_.child("insidePanel").children()) {
        if (c.name().find("jp") == std::string::npos) continue;
        fakeArr.push_back(c);
        dragging_.arm(c);
    }
    // `fakeArr` holds the bubbles in whatever order the shuffle leaves them, while `jp_` holds
    // them by number, so that `jp_[0]` can carry the ones answer and `jp_[1]` the tens answer
    // wherever they lie.
    for (size_t k = 0; k < jp_.size(); ++k)
        jp_[k] = panel_.child("insidePanel").child("jp" + std::to_string(k + 1));
    bubbleScale_ = jp_[0].scaleX();

    mytimer = engine().timer(owner, instructionEvery, 0,
                             [this] { restart(instructionChannel_, instruction_); });
    mytimer1 = engine().timer(owner, praiseAfter, 1, [this] {
        mytimer1.stop();
        restart(praiseChannel_, praise_);
    });
    installOnEnter();
    setGame();
    problemStart();
}

void ArcticPenguin::restart(Channel& channel, const std::filesystem::path& file)
{
    channel.stop();
    channel = playSound(file);
}

void ArcticPenguin::restartInstructionTimer()
{
    mytimer.reset();
    mytimer.start();
}

// The id doubles as the sign that a handler is installed, so a second call adds none and a drop
// isn't judged by two handlers. `removeOnEnter` sets it back to -1, which makes the next call
// install one again.
void ArcticPenguin::installOnEnter()
{
    // Only a frame after a drop, or once both digits stand, has anything to judge; the others can
    // be slept through.
    if (enterId_ < 0)
        enterId_ = engine().onFrame(
            owner, [this] { onEnter(); },
            [this] {
                return (!twoTime && !threeTime) || (!oneTime && !fourTime) ||
                       (threeTime && fourTime);
            });
}

void ArcticPenguin::removeOnEnter()
{
    if (enterId_ >= 0) engine().removeFrameHandler(enterId_);
    enterId_ = -1;
}

// The penguin on one of its frames, and the act it plays there, from its first frame.
Clip ArcticPenguin::penguinAct(int frame, std::string_view act)
{
    // The frame comes first because the act is looked up among the penguin's children after the
    // move. Callers hang their own callbacks on the returned clip.
    p1_.gotoAndStop(frame);
    Clip a = p1_.child(act);
    a.gotoAndPlay(1);
    return a;
}

// --- A problem ---

void ArcticPenguin::setGame()
{
    // The shared name part covers the digit bubbles, both blanks and the tray, so the whole
    // problem is hidden at once and each part appears when its own step shows it. The same list
    // tells `teardown` whose tweens to end.
    Clip play = _mainMc.child("mainMc");
    allThings.clear();
    for (const Clip& c : play.children()) {
        if (c.name().find("o1buBo") == std::string::npos) continue;
        c.hide();
        allThings.push_back(c);
    }
    for (const Clip& c : effects_) c.gotoAndStop(1);
    jumbleDownOne();
}

void ArcticPenguin::jumbleDownOne()
{
    // A bubble still held from the problem before goes home first, so that its place is read
    // where it belongs rather than under the finger.
    if (Clip held = dragging_.held()) {
        dragging_.letGo();
        held.setScale(bubbleScale_);
        dragging_.sendHome(held);
    }
    // Shuffling `fakeArr` moves nothing by itself. All places are read before the first bubble
    // moves, since moving one at a time would let two bubbles end on the same spot. If the
    // shuffled order is 3, 1, 4, 2, then `jp_[0]` goes where bubble 3 lay and `jp_[1]` where
    // bubble 1 lay.
    ShuffleArray(fakeArr);
    std::array<Point, 4> places{};
    for (size_t k = 0; k < fakeArr.size() && k < places.size(); ++k)
        places[k] = fakeArr[k].position();
    for (size_t k = 0; k < jp_.size(); ++k) jp_[k].moveTo(places[k]);
}

// `realCount` counts the problems begun, so it is 1 during the first, the one that gets the hint,
// and 3 during the last. The panel is put back on its resting frame because `solved` played it on
// from there. Bubbles start once the idle act is halfway through.
void ArcticPenguin::problemStart()
{
    fiveTime = true;
    praise_ = sharedVoice(pickOne(yoWords) + ".mp3");
    ++realCount;
    if (v_.pace.markers) {
        ch1_.hide();
        ch2_.hide();
    }
    problem_ = v_.problem(engine().random(), ifRepeated);
    panel_.hide();
    panel_.gotoAndStop(panelRestFrame);
    Clip idle = penguinAct(idleFrame, "idle");
    idle.onceAt(middleFrame(idle), owner, [this](const Clip&) { startTheBubble(); });
}

// Each call blows one digit and the call that finds three done opens the panel. For 13 + 6 the
// bubbles bring 3, then 1, then 6. The digit and its clip are captured by value because the
// callbacks run after this method has returned.
void ArcticPenguin::startTheBubble()
{
    if (count >= digitsPerProblem) {
        bubblesArrive();
        return;
    }
    ++count;
    // The upper ones digit first, then the upper tens digit, then the lower ones digit.
    const Clip targets[] = {upper2_, upper1_, lower2_};
    const int digits[] = {problem_.r2, problem_.r1, problem_.r4};
    Clip target = targets[count - 1];
    int digit = digits[count - 1];
    Clip blow = penguinAct(blowFrame, "blow");
    blow.onceAt(blowDigitFrame, owner, [this, digit](const Clip& b) {
        restart(popChannel_, appFile(bubblePop));
        b.child("o1buBoX1").child("txt").setText(std::to_string(digit));
    });
    blow.onceAtEnd(owner, [this, target](const Clip& b) {
        b.stop();
        p1_.gotoAndStop(idleFrame);
        goOnPlace(target);
    });
}

void ArcticPenguin::goOnPlace(const Clip& target)
{
    target.show();
    // The place is read before the clip jumps to the launch point, because the flight has to end
    // where the clip stood. The lower tens bubble gets its text but isn't shown, so 13 + 6 appears
    // without a leading 0.
    Point place = target.position();
    target.moveTo(launch_.position());
    upper1_.child("txt").setText(std::to_string(problem_.r1));
    upper2_.child("txt").setText(std::to_string(problem_.r2));
    lower1_.child("txt").setText(std::to_string(problem_.r3));
    lower2_.child("txt").setText(std::to_string(problem_.r4));
    engine().tweenTo(owner, target, flightSeconds, TweenProps::at(place),
                     {.onComplete = [this] { startTheBubble(); }});
}

// Both sizes come from the stored scale and not from the current one, so repeated calls don't
// shrink a blank further: with 0.6 stored, it is 0.5 while open and 0.6 when filled. The tens
// blank takes its size from the ones blank too.
void ArcticPenguin::showBlank(const Clip& blank, bool open)
{
    blank.setScale(open ? blankScale_ / blankGrowth : blankScale_);
}

// The first two bubbles carry the answers and the last two the distractors, for 12 + 6 perhaps 8,
// 1, 4 and 7. What hides this order from the child is that `jumbleDownOne` has already mixed their
// places.
void ArcticPenguin::bubblesArrive()
{
    panel_.show();
    tray_.show();
    jp_[0].child("txt").setText(std::to_string(problem_.ans1));
    jp_[1].child("txt").setText(std::to_string(problem_.ans2));
    auto [first, second] = v_.distractors(engine().random(), problem_.ans1, problem_.ans2);
    jp_[2].child("txt").setText(std::to_string(first));
    jp_[3].child("txt").setText(std::to_string(second));
    for (const Clip& blank : {onesBlank_, tensBlank_}) {
        showBlank(blank, true);
        blank.child("txt").setText("");
        blank.hide();
    }
    // Just the ones blank, or its marker, is opened. `tensBlankWaits` goes by visibility, so the
    // tens digit can't be placed before the ones digit has been judged right.
    if (v_.pace.markers) {
        ch1_.show();
    } else {
        onesBlank_.show();
    }
    const double s = v_.pace.slideSeconds;
    engine().tweenFromTo(owner, tray_, s,
                         TweenProps::at({trayHome_.x - slideDistance, trayHome_.y}),
                         TweenProps::at(trayHome_));
    engine().tweenFromTo(owner, panel_, s,
                         TweenProps::at({panelHome_.x, panelHome_.y + slideDistance}),
                         TweenProps::at(panelHome_), {.onComplete = [this] { panelArrived(); }});
}

void ArcticPenguin::panelArrived()
{
    // A child quick enough to finish while the panel slid in has nothing left to be shown.
    if (threeTime && fourTime) return;
    restartInstructionTimer();
    if (realCount == 1) startHint();
}

// --- The hint ---

void ArcticPenguin::startHint()
{
    // The ends are functions that read `threeTime` when they are called. A child who places the
    // ones digit while the panel is still sliding in is therefore shown the way to the tens blank.
    Clip play = _mainMc.child("mainMc");
    hint_.start(engine(), owner, tapArrow_,
                {.from = [this, play] { return centreIn(jp_[threeTime ? 1 : 0], play); },
                 .to = [this] { return (threeTime ? tensBlank_ : onesBlank_).position(); },
                 .seconds = hintSeconds});
    tapArrow_.raise();
}

void ArcticPenguin::endHint()
{
    hint_.stop();
    tapArrow_.hide();
}

// --- Drag and drop ---

void ArcticPenguin::onDown(const Clip& bubble)
{
    restartInstructionTimer();
    instructionChannel_.stop();
    endHint();
    // The growth is applied to the stored scale, so picking a bubble up repeatedly doesn't enlarge
    // it step by step.
    bubble.setScale(bubbleScale_ * draggedGrowth);
    restart(pickChannel_, appFile(sounds::pick));
}

bool ArcticPenguin::tensBlankWaits() const
{
    return v_.pace.markers ? ch2_.visible() : tensBlank_.visible();
}

// Whether the blank takes the dropped bubble's digit.
bool ArcticPenguin::takeDrop(const Clip& blank, const Clip& bubble)
{
    // Bubble and blank have different parents, so their bounds are compared in the stage's
    // coordinates. The digit is copied as text before the bubble goes home hidden, and `dropped_`
    // remembers the bubble so that `reopen` can show it again.
    Clip stage = engine().stage();
    if (!bubble.bounds(stage).intersects(blank.bounds(stage))) return false;
    if (v_.pace.dropPop) restart(dropChannel_, appFile(dropPop));
    blank.child("txt").setText(bubble.child("txt").text());
    showBlank(blank, false);
    bubble.hide();
    dragging_.sendHome(bubble);
    dropped_ = bubble;
    return true;
}

// Nothing is judged here: a taken drop clears its blank's flag, which `onEnter` then finds. While
// a digit awaits its judgement neither branch takes another bubble, so a single `dropped_` is
// enough. The scale is reset last, so the bubble is tested against the blanks at its enlarged
// size.
void ArcticPenguin::onUp(const Clip& bubble)
{
    restartInstructionTimer();
    if (twoTime && takeDrop(onesBlank_, bubble)) {
        twoTime = false;
    } else if (tensBlankWaits() && oneTime && takeDrop(tensBlank_, bubble)) {
        oneTime = false;
    } else {
        dragging_.sendHome(bubble);
    }
    endHint();
    bubble.setScale(bubbleScale_);
}

// --- Judging, every frame ---

void ArcticPenguin::onEnter()
{
    // This order lets one frame judge the last digit and also see the problem solved. Each
    // condition holds until a flag changes, so both outcomes of a judging method must set one, or
    // the same drop would be judged on every frame.
    if (!twoTime && !threeTime) judgeOnes();
    if (!oneTime && !fourTime) judgeTens();
    if (threeTime && fourTime) solved();
}

void ArcticPenguin::reopen(const Clip& blank)
{
    noNoNo();
    showBlank(blank, true);
    blank.child("txt").setText("");
    if (dropped_) dropped_.show();
}

// A wrong digit sets `twoTime` again, which opens the blank for another drop. A right one leaves
// it false, so the ones blank takes no more bubbles, and showing the tens blank or its marker is
// what admits the next drop.
void ArcticPenguin::judgeOnes()
{
    if (onesBlank_.child("txt").text() != std::to_string(problem_.ans1)) {
        reopen(onesBlank_);
        twoTime = true;
        return;
    }
    if (v_.pace.markers) {
        ch2_.show();
        ch1_.hide();
    } else {
        tensBlank_.show();
    }
    onesBlank_.show();
    threeTime = true;
    if (fiveTime) {
        restart(numberChannel_, numberVoice(problem_.ans1));
        fiveTime = false;
    }
}

// The tens answer is spoken as a single digit: for 42 + 6 = 48 the voice for 4 is played here,
// after the voice for 8 in `judgeOnes`.
void ArcticPenguin::judgeTens()
{
    if (tensBlank_.child("txt").text() != std::to_string(problem_.ans2)) {
        reopen(tensBlank_);
        oneTime = true;
        return;
    }
    fourTime = true;
    restart(numberChannel_, numberVoice(problem_.ans2));
}

void ArcticPenguin::noNoNo()
{
    Clip wrong = penguinAct(wrongFrame, "wrong");
    restart(wrongChannel_, appFile(sounds::tryAgain));
    wrong.onceAtEnd(owner, [this](const Clip& w) {
        w.stop();
        p1_.gotoAndStop(idleFrame);
    });
}

// --- A solved problem ---

void ArcticPenguin::solved()
{
    tensBlank_.show();
    if (v_.pace.markers) ch2_.hide();
    endHint();
    mytimer.stop();
    restart(chimeChannel_, appFile(chime));
    for (auto it = effects_.rbegin(); it != effects_.rend(); ++it)
        it->playOnce(owner, [](const Clip& x) { x.gotoAndStop(1); });
    // `threeTime` and `fourTime` stay true until `nextProblem`, so with the handler still in place
    // the next frame would call `solved` again.
    removeOnEnter();
    panel_.gotoAndPlay(panelRestFrame);
    panel_.onceAtEnd(owner, [](const Clip& p) { p.gotoAndStop(p.totalFrames() - 1); });
    Clip cheer = penguinAct(cheerFrame, "rights");
    cheer.onceAtEnd(owner, [this](const Clip& c) {
        c.stop();
        p1_.gotoAndStop(idleFrame);
    });
    if (realCount >= problemsPerGame) {
        finale();
        return;
    }
    mytimer1.reset();
    mytimer1.start();
    victoryAnimation.show();
    victoryAnimation.raise();
    // With `nextAtMiddle` a celebration of 60 frames leads on at frame 31 instead of 60, and
    // `nextProblem` then cuts the rest of it short.
    int next =
        v_.pace.nextAtMiddle ? middleFrame(victoryAnimation) : victoryAnimation.totalFrames();
    victoryAnimation.gotoAndPlay(1);
    victoryAnimation.onceAt(next, owner, [this](const Clip&) { nextProblem(); });
}

// The flags go back before the handler is installed, since it would otherwise find the old pair
// set and take the new problem for solved. `ifRepeated` is stored before `problemStart` draws, so
// that two problems in a row don't share a ones answer. Bubbles hidden by earlier drops are shown
// again.
void ArcticPenguin::nextProblem()
{
    victoryAnimation.gotoAndStop(1);
    victoryAnimation.hide();
    for (const Clip& b : jp_) b.show();
    twoTime = oneTime = true;
    threeTime = fourTime = false;
    count = 0;
    tensBlank_.child("txt").setText("");
    onesBlank_.child("txt").setText("");
    showBlank(tensBlank_, false);
    showBlank(onesBlank_, false);
    dropped_ = {};
    installOnEnter();
    ifRepeated = problem_.ans1;
    setGame();
    problemStart();
}

// --- The end ---

void ArcticPenguin::finale()
{
    // The last problem skips the spoken praise and the small celebration. The end is reported when
    // the confetti has played through, and `ftnGameOver` cuts off whatever is still sounding
    // before it does so.
    btnHome.hide();
    confetti_.show();
    confetti_.raise();
    playEffect(sounds::cheer);
    playEffect(sounds::burst);
    confetti_.playOnce(owner, [this](const Clip& c) {
        c.stop();
        c.hide();
        ftnGameOver();
    });
}

void ArcticPenguin::ftnGameOver()
{
    engine().stopAllSounds();
    dispatchEnd();
}

// Ends what could still call back into the game: the held drag, the hint, the frame handler, the
// tweens and both timers. The three clips are tested first because they are empty until
// `startGame` has looked them up.
void ArcticPenguin::teardown()
{
    dragging_.letGo();
    hint_.stop();
    fakeArr.clear();
    removeOnEnter();
    for (const Clip& c : allThings) engine().killTweensOf(c);
    for (const Clip& c : {tray_, panel_, tapArrow_}) {
        if (c) engine().killTweensOf(c);
    }
    mytimer.stop();
    mytimer1.stop();
}

ROZUV_GAME_VARIANTS(math, variants, ArcticPenguin, RootAndHome)

}  // namespace rz::games::math
