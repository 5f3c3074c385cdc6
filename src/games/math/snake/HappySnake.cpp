// The happy-snake games: their problems, where the fruits lie, the table of variants, and the play
// of one game.

#include "games/math/snake/HappySnake.h"

#include <cmath>
#include <numbers>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

// Draws arithmetic problems, spreads three numbered fruits over the screen and moves a snake
// towards the finger frame by frame. Laying out the scene leads to the first question; a press
// starts a frame handler that turns and moves the head, drags the body after it and tests the
// fruits for a bite. A right bite runs a pop down the body and then asks the next question or ends
// the game, while a wrong one pauses the steering. The paths share the order of the fruit list,
// whose first entry carries the answer, and one index that both body animations count with.
constexpr std::string_view music = "Bg23.mp3", pop = "click2 good.mp3",
                           question = "what equals to...._Tovian.mp3",
                           beep = "CommonSounds/Sfx/SfxBeep3.mp3",
                           chime = "CommonSounds/Sfx/SfxWindChime4.mp3";

// The game keeps a reference to its row and happySnakeVariants() hands out a view of this array,
// so the table must keep static storage.
constexpr HappySnakeVariant variants[] = {
    {"HappySnake_add_20NX", sumOfFiveToTen, false, 0.09, HomePlace::Corner, false, false},
    {"HappySnake_add_2d_by2dNX", twoDigitSumNoCarryFrom22, true, 0.12, HomePlace::Corner, false,
     false},
    {"HappySnake_sub_20NX", differenceFrom13To20, true, 0.12, HomePlace::ByScreenShape, false,
     false},
    {"HappySnake_sub_2d_by2dNX", twoDigitDifferenceNoBorrowFrom22, false, 0.12,
     HomePlace::ByScreenShape, true, true},
};

// The snake ends with 5 + 4 = 9 parts, within the 15 that the scene and allParts_ hold. Raising
// either number must keep the sum at 15 or less, because rightAnswer() takes the next part by
// index.
constexpr int bodyAtStart = 5, rightAnswersToWin = 4;
// In H: the head's step per frame, the spacing of the body, how near the head eats a fruit, and
// how far a new fruit keeps from the head and from the other fruits.
constexpr double step = 0.02, spacing = 0.05, bite = 0.065, headRoom = 0.5, fruitRoom = 0.25;
// In degrees. It is both the turn of one frame and the distance below which turnTowards() snaps
// onto its target.
constexpr double turnStep = 15;
const Color red = Color::rgb(0xFF0000, 128);  // half of each channel from the red

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

std::span<const HappySnakeVariant> happySnakeVariants()
{
    return variants;
}

// --- Problems ---

Equation sumOfFiveToTen(Random& r)
{
    int a = randomRange(r, 5, 10);
    return {a, Op::Plus, randomRange(r, 5, 10)};
}

Equation twoDigitSumNoCarryFrom22(Random& r)
{
    // A ones digit of 9 is drawn again because it would leave the second number's ones digit the
    // empty range 1 to 0.
    int a = randomRange(r, 22, 60);
    while (a % 10 == 9) a = randomRange(r, 22, 60);
    // Both digits are limited by what the first number leaves up to 9, so no column carries. For a
    // = 47 the tens run from 1 to 5 and the ones from 1 to 2, giving at most 47 + 52 = 99.
    int tens = randomRange(r, 1, 9 - a / 10);
    return {a, Op::Plus, 10 * tens + randomRange(r, 1, 9 - a % 10)};
}

Equation differenceFrom13To20(Random& r)
{
    int a = randomRange(r, 13, 20);
    // The upper bound a - 1 keeps the answer at 1 or more: 13 takes away 8 to 12, which leaves 5
    // down to 1.
    return {a, Op::Minus, randomRange(r, 8, a - 1)};
}

Equation twoDigitDifferenceNoBorrowFrom22(Random& r)
{
    // Both numbers are drawn again after a failure, not just the second. With a = 30 the second
    // number is 21 to 29, whose ones digits are all above 0, so drawing b alone would never end.
    // Equal ones digits pass, as in 45 - 25.
    for (;;) {
        int a = randomRange(r, 22, 89);
        int b = randomRange(r, 21, a - 1);
        if (a % 10 >= b % 10) return {a, Op::Minus, b};
    }
}

std::array<int, 2> wrongValuesNear(Random& r, int answer)
{
    // -2 + 4u to the nearest whole number, halves going up.
    auto near = [&] { return answer + int(std::floor(-2 + 4 * r.real() + 0.5)); };
    // The answer must be 0 or more, or fewer than two values of at least 1 lie within reach and
    // the loops never end. For an answer of 1 just 2 and 3 remain, and both are used.
    int w1 = near();
    while (w1 == answer || w1 < 1) w1 = near();
    int w2 = near();
    while (w2 == answer || w2 == w1 || w2 < 1) w2 = near();
    return {w1, w2};
}

SnakeProblem drawSnakeProblem(Random& r, const HappySnakeVariant& v, int previousAnswer)
{
    SnakeProblem p;
    // The equation is drawn again while its answer repeats the previous one, in rows that ask for
    // this. The starting value 0 blocks nothing, since the four problem functions give answers of
    // at least 1.
    p.equation = v.problem(r);
    while (v.newAnswerEachProblem && p.answer() == previousAnswer) p.equation = v.problem(r);
    auto [w1, w2] = wrongValuesNear(r, p.answer());
    // The answer must stay first: setQuestion() gives value k to fruit k, and eaten() takes fruit
    // 0 as the right one.
    p.values = {p.answer(), w1, w2};
    return p;
}

// --- The field ---

int rulesBroken(const FruitField& f, Point at)
{
    const double H = f.height;
    // The comparison is strict, so a spot exactly 0.5 H from the head keeps the rule. Each
    // overlapped box and each fruit too near adds one more, which lets fruitSpot() rank bad spots.
    int broken = distance(at, f.head) < headRoom * H ? 1 : 0;
    // The fruit's box is given about its own position, so it is shifted to the candidate spot
    // before it is tested against boxes in screen coordinates.
    Rect box{at.x + f.fruit.x, at.y + f.fruit.y, f.fruit.w, f.fruit.h};
    for (const Rect& r : f.keepClear) broken += box.intersects(r) ? 1 : 0;
    for (Point o : f.others) broken += distance(at, o) < fruitRoom * H ? 1 : 0;
    return broken;
}

Point fruitSpot(Random& r, const FruitField& f)
{
    const double w = f.fruit.w, h = f.fruit.h;
    Point best;
    // -1 means that no spot has been judged yet, so the first draw is always kept as the best so
    // far. Later draws replace it only when they break fewer rules; a tie keeps the earlier one.
    int fewest = -1;
    // The limit makes the search end even when a long body and a narrow screen leave no spot that
    // keeps all the rules.
    for (int k = 0; k < fruitSpotDraws; ++k) {
        Point at{w + r.real() * (f.width - 2 * w), h + r.real() * (f.height - 2 * h)};
        int broken = rulesBroken(f, at);
        if (broken == 0) return at;
        if (fewest < 0 || broken < fewest) {
            fewest = broken;
            best = at;
        }
    }
    return best;
}

// --- Heading ---

double headingTowards(Point from, Point to)
{
    // atan2 gives 0 for a point to the right and grows clockwise on a screen whose y runs down;
    // taking 90 off makes down 0. A point to the right gives -90, one to the left 90.
    double deg = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi - 90;
    // Straight up comes out as -90 - 90 = -180, which lies outside the half-open range and becomes
    // 180.
    if (deg <= -180) deg += 360;
    if (deg > 180) deg -= 360;
    return deg;
}

double turnTowards(double rotation, double target, bool* reached)
{
    *reached = false;
    if (rotation == target) return rotation;
    double d = target - rotation;
    if (std::abs(d) < turnStep) {
        *reached = true;
        return target;
    }
    // The sign picks the shorter way round, across the seam at 180 if need be. From 170 to -170, d
    // is -340, so the head turns by +15 to 185, which wraps to -175; the next call finds d = 5 and
    // snaps. A half turn goes down from d = 180 and up from d = -180.
    double turned = rotation + ((d > 0 && d < 180) || d <= -180 ? turnStep : -turnStep);
    if (turned > 180) turned -= 360;
    if (turned <= -180) turned += 360;
    return turned;
}

// --- The game ---

HappySnake::HappySnake(Engine& e, const HappySnakeVariant& v) : ArithmeticGame(e), v_(v) {}

void HappySnake::startGame()
{
    placeHome(v_.home);
    confity_ = _mainMc.child("confity");
    scalingheight(confity_, 1.0);
    confity_.hide();
    victoryAnim_ = _mainMc.child("victoryAnim");
    scalingheight(victoryAnim_, v_.victoryHeight);
    victoryAnim_.hide();
    victoryAnim_.gotoAndStop(1);
    btnHome.show();
    // Lengths scale with the screen height: on a screen 1000 high the head moves 20 a frame, the
    // parts sit 50 apart and a fruit is eaten within 65.
    speed_ = step * _height;
    loopMusic(music);
    engine().preload(soundFolderFile(pop));
    for (std::string_view s : {beep, chime, sounds::tryAgain, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    levelSelect();
}

void HappySnake::levelSelect()
{
    const double W = _width, H = _height;
    if (v_.announcesStart) engine().dispatch("ZodudEvent");
    disp_ = _mainMc.child("disp");
    scalingheight(disp_, 0.15);
    placing(disp_, W / 2, 0.01 * H);
    parts_.clear();
    head_ = _mainMc.child("head");
    head_.gotoAndStop(1);
    scalingheight(head_, 0.1);
    placing(head_, W / 2, H / 2);
    head_.setRotation(0);
    for (int n = 1; n <= 15; ++n) {
        Clip part = _mainMc.child("part" + std::to_string(n));
        allParts_[size_t(n - 1)] = part;
        scalingheight(part, spacing);
        partScale_ = part.scaleX();
        // Parts wait far off the screen until they are needed. The starting ones then get the
        // head's x while their y stays far above, so layOutBody() pulls them into a straight line
        // above the head, which faces down.
        placing(part, -W, -W);
        if (n <= bodyAtStart) {
            parts_.push_back(part);
            part.setX(head_.x());
            part.gotoAndStop(n % part.totalFrames() + 1);
        }
    }
    fruits_.clear();
    for (int n = 1; n <= 3; ++n) {
        Clip fruit = _mainMc.child("fruit" + std::to_string(n));
        scalingheight(fruit, 0.12);
        // The full scale is recorded before any tween runs, because placeFruit() later grows the
        // fruit from 0 back to this value.
        fruitScale_ = fruit.scaleX();
        fruit.gotoAndStop(n % fruit.totalFrames() + 1);
        fruits_.push_back(fruit);
    }
    Clip bg = _mainMc.child("bg");
    scalingheight(bg, 1.0);
    placing(bg, W / 2, H / 2);
    questionBoard_ = _mainMc.child("questionBoard");
    scalingheight(questionBoard_, 0.12);
    placing(questionBoard_, W / 2, 0);
    sitare_ = _mainMc.child("sitare");
    sitare_.hide();
    tutorial_ = _mainMc.find("tutorial");
    // The body must be in place before setQuestion(), since the fruits are kept clear of the
    // parts' bounds.
    layOutBody();
    setQuestion();
    questionBoard_.hide();
    // doTween() raises the index before using it, so -1 makes it begin with the part at the neck.
    index_ = -1;
    doTween();
}

void HappySnake::setQuestion()
{
    _mainMc.gotoAndStop(2);
    victoryAnim_.hide();
    victoryAnim_.gotoAndStop(1);
    // This function is itself called from the celebration's last frame; clearing that script keeps
    // the same celebration from asking yet another question.
    victoryAnim_.clearFrameScript(victoryAnim_.totalFrames());
    problem_ = drawSnakeProblem(engine().random(), v_, previousAnswer_);
    if (v_.newAnswerEachProblem) previousAnswer_ = problem_.answer();
    const Equation& e = problem_.equation;
    calc_ = expressionText(e, Spacing::Spaced) + " = ?";
    disp_.child("txt").setText(calc_);
    if (v_.boardTwin) questionBoard_.child("question").setText(calc_);
    // Shuffling the list, not the values, changes which fruit carries the answer while index 0
    // still means the right one.
    ShuffleArray(fruits_);
    for (size_t k = 0; k < 3; ++k)
        fruits_[k].child("txtText").setText(std::to_string(problem_.values[k]));
    playEffect(beep);
    for (const Clip& fruit : fruits_) placeFruit(fruit);
    soundArray_ = {soundFolderFile(question), numberVoice(e.a), operatorVoice(e.op),
                   numberVoice(e.b)};
    tmr_ = engine().delay(owner, 1000, [this] { playIt(); });
}

void HappySnake::placeFruit(const Clip& fruit)
{
    // A growing tween left from an earlier placement would go on changing the scale under the new
    // one.
    engine().killTweensOf(fruit);
    fruit.setScale(fruitScale_);
    FruitField f{.width = _width, .height = _height};
    Rect local = fruit.localBounds();
    // The box is worked out at full scale, since the fruit is about to start from scale 0 and its
    // space must be free once it has grown.
    f.fruit = {local.x * fruitScale_, local.y * fruitScale_, local.w * fruitScale_,
               local.h * fruitScale_};
    f.head = head_.position();
    f.keepClear.push_back(disp_.bounds(_mainMc));
    for (const Clip& p : parts_) f.keepClear.push_back(p.bounds(_mainMc));
    for (const Clip& other : fruits_) {
        if (!(other == fruit)) f.others.push_back(other.position());
    }
    fruit.moveTo(fruitSpot(engine().random(), f));
    engine().tweenFromTo(owner, fruit, 0.5, TweenProps::scale(0), TweenProps::scale(fruitScale_),
                         {.ease = Easing::QuadOut});
}

void HappySnake::popPart(const Clip& part, double seconds, std::function<void()> next)
{
    playSound(soundFolderFile(pop));
    engine().tweenFromTo(owner, part, seconds, TweenProps::scale(1.5 * partScale_),
                         TweenProps::scale(partScale_),
                         {.ease = Easing::BounceInOut, .onComplete = std::move(next)});
}

// The body pops in from the neck to the tail; then the child may steer.
void HappySnake::doTween()
{
    ++index_;
    if (index_ < int(parts_.size())) {
        popPart(parts_[size_t(index_)], 0.2, [this] { doTween(); });
        return;
    }
    // Presses are listened for only after the last part has popped in. This also leaves index_
    // free for eatTween(), which cannot start before the child steers.
    _mainMc.on(
        Pointer::Press, owner, [this](const PointerEvent& ev) { onMouseDown(ev); }, "steer");
}

void HappySnake::playIt()
{
    voice_.stop();
    voice_ = sayInOrder(soundArray_);
}

// --- Steering ---

void HappySnake::onMouseDown(const PointerEvent& ev)
{
    voice_.stop();
    if (tutorial_) {
        tutorial_.gotoAndStop(1);
        tutorial_.hide();
    }
    onPointerDirection(ev.stage);
    isMouseDown_ = true;
    Clip stage = engine().stage();
    // Move and release are taken from the stage for the length of one press; onMouseUp() drops
    // them again under the same "steer" key.
    stage.on(
        Pointer::Move, owner, [this](const PointerEvent& e) { onMouseMove(e); }, "steer");
    auto up = [this](const PointerEvent&) { onMouseUp(); };
    stage.on(Pointer::Release, owner, up, "steer");
    stage.on(Pointer::ReleaseOutside, owner, up, "steer");
    startSteering();
}

void HappySnake::onMouseMove(const PointerEvent& ev)
{
    onPointerDirection(ev.stage);
}

void HappySnake::onMouseUp()
{
    isMouseDown_ = false;
    Clip stage = engine().stage();
    for (Pointer p : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
        stage.off(p, owner, "steer");
    stopSteering();
}

void HappySnake::onPointerDirection(Point p)
{
    target_ = p;
    // Both flags are cleared for each new point, so a head that had arrived starts turning and
    // moving again.
    isTargetAngleReached_ = false;
    isTargetMovePointReached_ = false;
}

void HappySnake::startSteering()
{
    // The check keeps at most one frame handler alive. Two would move the head twice a frame, and
    // just one of them could be removed by its stored number.
    if (steering_ < 0) steering_ = engine().onFrame(owner, [this] { steer(); });
}

void HappySnake::stopSteering()
{
    if (steering_ >= 0) engine().removeFrameHandler(steering_);
    steering_ = -1;
}

void HappySnake::steer()
{
    if (!isTargetAngleReached_) rotateSmoothly();
    if (!isTargetMovePointReached_) {
        Point at = head_.position();
        // The head stops once it is within one step of the finger, so it does not jump to and fro
        // over the point.
        if (distance(at, target_) > speed_) {
            calculateSpeeds(at, target_, speed_);
            head_.moveTo({at.x + xSpeed_, at.y + ySpeed_});
        } else {
            isTargetMovePointReached_ = true;
        }
    }
    // The body follows after the head has moved. This overwrites xSpeed_ and ySpeed_, so the
    // head's step must be used before it.
    layOutBody();
    for (size_t k = 0; k < fruits_.size(); ++k) {
        if (distance(fruits_[k].position(), head_.position()) < bite * _height) {
            eaten(k);
            // The loop stops after one bite, because eaten() moves fruits and may remove this
            // frame handler.
            return;
        }
    }
}

void HappySnake::rotateSmoothly()
{
    targetRotation_ = headingTowards(head_.position(), target_);
    bool reached = false;
    double r = turnTowards(head_.rotation(), targetRotation_, &reached);
    if (r != head_.rotation()) head_.setRotation(r);
    if (reached) isTargetAngleReached_ = true;
}

void HappySnake::calculateSpeeds(Point from, Point to, double length)
{
    double d = distance(from, to);
    // Two equal points have no direction; the speeds then keep their values from the call before.
    // Otherwise they form a vector of the given length: from (0, 0) to (30, 40) with length 20
    // they become 12 and 16.
    if (d == 0) return;
    xSpeed_ = (to.x - from.x) / d * length;
    ySpeed_ = (to.y - from.y) / d * length;
}

void HappySnake::moveAtDistance(const Clip& part, const Clip& leader)
{
    Point l = leader.position();
    // The part keeps its direction from the leader, but its distance is set to exactly one
    // spacing. With a spacing of 50, a leader at (100, 100) and a part at (100, 40), the part goes
    // to (100, 50).
    calculateSpeeds(l, part.position(), spacing * _height);
    part.moveTo({l.x + xSpeed_, l.y + ySpeed_});
}

void HappySnake::layOutBody()
{
    Clip leader = head_;
    // The order runs from neck to tail, so each part follows a leader that already has its new
    // place.
    for (const Clip& part : parts_) {
        moveAtDistance(part, leader);
        leader = part;
    }
}

// --- Eating ---

void HappySnake::eaten(size_t fruit)
{
    const double W = _width;
    // The fruit leaves the screen first, or the next frame would find it still within reach and
    // eat it again.
    fruits_[fruit].moveTo({-W, -W});
    voice_.stop();
    if (fruit == 0) {
        rightAnswer();
    } else {
        wrongAnswer();
    }
}

void HappySnake::rightAnswer()
{
    const double W = _width;
    const int answer = problem_.answer();
    Clip txt = disp_.child("txt");
    std::string shown = txt.text();
    // The last character is the "?" that setQuestion() put there; it gives way to the answer.
    shown = shown.substr(0, shown.size() - 1) + std::to_string(answer);
    txt.setText(shown);
    if (v_.boardTwin) questionBoard_.child("question").setText(shown);
    const int n = int(parts_.size()) + 1;
    // parts_ is always the front of allParts_, so the new size n points to the next unused part:
    // after five parts, n is 6 and index 5 is taken.
    Clip tail = allParts_[size_t(n - 1)];
    tail.gotoAndStop(n % tail.totalFrames() + 1);
    tail.hide();
    Clip oldTail = parts_.back();
    parts_.push_back(tail);
    moveAtDistance(tail, oldTail);
    // Steering goes on while the pops run, so the other fruits are taken away too and nothing can
    // be eaten before the next question.
    for (const Clip& f : fruits_) f.moveTo({-W, -W});
    playSound(numberVoice(answer));
    playEffect(chime);
    index_ = -1;
    eatTween();
}

// The pop runs down the body; the new tail comes in with a burst of stars.
void HappySnake::eatTween()
{
    ++index_;
    if (index_ == int(parts_.size()) - 1) {
        Clip tail = parts_.back();
        tail.show();
        sitare_.moveTo(tail.position());
        sitare_.show();
        sitare_.raise();
        sitare_.gotoAndPlay(1);
        if (stars_ < 0) stars_ = engine().onFrame(owner, [this] { watchStars(); });
    }
    if (index_ < int(parts_.size())) {
        head_.gotoAndStop(2);
        popPart(parts_[size_t(index_)], 0.1, [this] { eatTween(); });
        return;
    }
    head_.gotoAndStop(1);
    // The count is raised after this test: the first three right answers see 0, 1 and 2 and go on,
    // the fourth sees 3 and ends the game.
    if (activityCount_ < rightAnswersToWin - 1) {
        praise(yoWords);
        placing(victoryAnim_, _width / 2, _height / 2);
        victoryAnim_.show();
        victoryAnim_.raise();
        victoryAnim_.gotoAndPlay(1);
        ++activityCount_;
        victoryAnim_.onLastFrame(owner, [this] { setQuestion(); });
        return;
    }
    confityStart();
}

void HappySnake::watchStars()
{
    if (sitare_.currentFrame() != sitare_.totalFrames()) return;
    sitare_.gotoAndStop(1);
    sitare_.hide();
    stopStars();
}

void HappySnake::stopStars()
{
    if (stars_ >= 0) engine().removeFrameHandler(stars_);
    stars_ = -1;
}

void HappySnake::tint(std::optional<Color> c)
{
    head_.setTint(c);
    for (const Clip& p : parts_) p.setTint(c);
}

void HappySnake::wrongAnswer()
{
    playEffect(sounds::tryAgain);
    head_.gotoAndStop(3);
    tint(red);
    // isMouseDown_ stays as it is, so resetColour() can take up the steering again if the finger
    // is still down.
    stopSteering();
    // A delay left from an earlier wrong bite would end the new red spell too early.
    tmrColour_.stop();
    tmrColour_ = engine().delay(owner, 500, [this] { resetColour(); });
}

void HappySnake::resetColour()
{
    tint(std::nullopt);
    head_.gotoAndStop(1);
    if (isMouseDown_) startSteering();
}

// --- The end ---

void HappySnake::confityStart()
{
    const double W = _width, H = _height;
    // Left running, this delay could call resetColour() and start the steering again under a
    // finger that is still down.
    tmrColour_.stop();
    voice_.stop();
    _mainMc.off(Pointer::Press, owner, "steer");
    stopSteering();
    stopStars();
    for (const Clip& p : parts_) engine().killTweensOf(p);
    btnHome.hide();
    playEffect(sounds::burst);
    placing(confity_, W / 2, H / 2);
    confity_.show();
    confity_.raise();
    confity_.gotoAndPlay(1);
    // A cheer that cannot be played completes at once, so the game still ends.
    cheer_ = playEffect(sounds::cheer);
    // The end hangs on the cheer, not on the length of the confetti animation.
    cheer_.onComplete(owner, [this] { confityEnd(); });
}

void HappySnake::confityEnd()
{
    engine().stopAllSounds();
    confity_.hide();
    confity_.gotoAndStop(1);
    dispatchEnd();
}

void HappySnake::teardown()
{
    // The owner has already let go of the finger's move and release, the frame handlers, the
    // delays and every tween; what is left is to stop the clips where they stand.
    voice_.stop();
    steering_ = stars_ = -1;
    isMouseDown_ = false;
    for (const Clip& c : allParts_) {
        // The array holds empty clips until levelSelect() has filled it, and teardown may come
        // before that.
        if (c) engine().killTweensOf(c);
    }
    for (const Clip& c : fruits_) engine().killTweensOf(c);
    if (victoryAnim_) victoryAnim_.clearFrameScript(victoryAnim_.totalFrames());
}

ROZUV_GAME_VARIANTS(math, variants, HappySnake, RootAndHome)

}  // namespace rz::games::math
