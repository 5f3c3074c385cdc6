/*
 * Runs each round as a chain of callbacks: callSetGame fills the pool and sets the time, the end
 * of the speech starts the clock shrinking, and the end of that tween labels the balloons and
 * starts the launch timer and the per-frame rise. A launched balloon moves from freePool to
 * usedPool, and back once it has passed the top. Taps are judged by reading the time back from the
 * balloon's label. The second right pop leads to AgainStart, which has to stop the timer and the
 * rise and empty both pools before callSetGame fills freePool again.
 */
#include "games/Gen/clock/BalloonPopping.h"

#include <algorithm>
#include <cmath>

namespace rz::games::clock {

namespace {
constexpr std::string_view balloonTag = "balloon";

bool has(const std::vector<int>& list, int v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

// With copies of at least 1 the hour is already in the list, so the drawn hours differ from it as
// well as from each other. Hour 5 with 3 copies gives three 5s and four other hours in mixed
// order. With 7 copies or more the loop does not run.
std::vector<int> balloonHours(Random& r, int hour, int copies)
{
    std::vector<int> list(size_t(copies), hour);
    while (list.size() < size_t(BalloonPopping::balloonCount)) {
        list.push_back(drawUntil<int>([&] { return randomRange(r, 1, 12); },
                                      [&](int h) { return !has(list, h); }));
        ShuffleArray(r, list);
    }
    return list;
}

// Negative, so the button starts above the top edge. The panel is looked up through _mainMc
// because the levelpanel member is not filled until onPlayBtnClick.
double BalloonPopping::homeStartY() const
{
    double panel = _mainMc.child("levelpanel").height();
    return -(panel + 0.01 * _height + btnHome.height());
}

// Both ends are included: for 0 and 6 the factor is 7, so a real of 0.99 gives floor(6.93) = 6.
// This relies on real() staying below 1.
int BalloonPopping::getRandom(int low, int high)
{
    return int(std::floor(engine().random().real() * (1 + high - low))) + low;
}

void BalloonPopping::startGame()
{
    victoryArray.assign(praise.begin(), praise.end());
    onPlayBtnClick();
}

void BalloonPopping::onPlayBtnClick()
{
    _mainMc.gotoAndStop(1);
    if (btnHome) btnHome.show();
    bg = _mainMc.child("bg");
    Cl = _mainMc.child("Cl");
    Cl1 = _mainMc.child("Cl1");
    victAnim = _mainMc.child("victAnim");
    levelpanel = _mainMc.child("levelpanel");
    Life = _mainMc.child("Life");
    gameOverPanel = _mainMc.child("gameOverPanel");
    Cl.gotoAndStop(1);
    Cl1.gotoAndStop(1);

    scalingheight(bg, 1.05);
    placing(bg, _width / 2, _height / 2);
    // Behind the balloons, which rise past it.
    standBuddy(0.22);
    scalingheight(Cl, 0.25);
    placing(Cl, _width / 2, _height / 2);
    scalingheight(victAnim, 1.01);
    placing(victAnim, _width / 2, _height / 2);
    victAnim.gotoAndStop(1);
    victAnim.hide();
    scalingheight(levelpanel, 0.06);
    levelpanel.setAlpha(0);
    engine().tweenFromTo(owner, levelpanel, 1, {.x = _width / 2, .y = -levelpanel.height()},
                         {.y = 0});
    scalingheight(Life, 0.05);
    Life.gotoAndStop(1);
    Life.setAlpha(0);
    engine().tweenFromTo(owner, Life, 1,
                         {.x = _width - Life.width(), .y = -(Life.height() + 0.01 * _height)},
                         {.y = 0.008 * _height});
    Clip scoreText1 = levelpanel.child("scoreText1");
    scoreText1.gotoAndStop(1);
    scoreText1.at("scoreText2.scoreTxt").setText("0");
    Cl.at("clock2.hourhand").gotoAndStop(1);
    Cl.at("clock2.minutehand").gotoAndStop(1);
    // The search is case-sensitive, so gameOverPanel, with its capital O, is not taken for a
    // balloon. Another child with a small o in its name would be. The list is appended to, which
    // is why teardown empties it.
    for (const Clip& c : _mainMc.children()) {
        if (c.name().find('o') != std::string::npos) balloons.push_back(c);
    }
    callSetGame();
}

void BalloonPopping::callSetGame()
{
    // Set again for each round, because the last round's tween left Cl1 at 0.4 of its scale.
    scalingheight(Cl1, 0.712);
    placing(Cl1, _width / 2, _height / 2);
    Cl1.hide();
    roundPraise_ = victoryArray[size_t(randomRange(0, 5))];
    gameOverPanel.hide();
    scalingheight(gameOverPanel, 1.01);
    placing(gameOverPanel, _width / 2, _height / 2);
    // Expects freePool to be empty; otherwise a balloon would be in it twice and could be launched
    // while already in flight.
    for (const Clip& b : balloons) {
        b.gotoAndStop(1);
        scalingheight(b, 0.35);
        b.hide();
        freePool.insert(freePool.begin(), b);
    }
    SetClockTIme();
    Cl.show();
    Cl.playOnce(owner, [](const Clip& c) { c.stop(); });
    playEffect(sounds::star);
}

void BalloonPopping::setHands(const Clip& clock)
{
    Clip hour = clock.at("clock2.hourhand"), minute = clock.at("clock2.minutehand");
    HandAngles a = handAngles({actualHour, actualMinute});
    hour.gotoAndStop(actualHour);
    hour.setRotation(a.hour);
    minute.gotoAndStop(1);
    minute.setRotation(a.minute);
}

// The member random is the round's index, so successive rounds take minutes 0, 30 and 15. Both
// clocks get the same hands, so swapping Cl for Cl1 in fnClockMinute does not change the time
// shown.
void BalloonPopping::SetClockTIme()
{
    actualHour = randomRange(1, 12);
    actualMinute = roundMinutes[size_t(random)];
    setHands(Cl);
    setHands(Cl1);
    speakTime({actualHour, actualMinute}, [this] { fnClockMinute(); });
}

void BalloonPopping::fnClockMinute()
{
    Cl1.show();
    Cl.hide();
    // Taken before the tween starts, so these are full sizes: a clock 400 wide ends at x = _width
    // - 100.
    double w = Cl1.width(), h = Cl1.height();
    engine().tweenTo(owner, Cl1, 1,
                     {.x = _width - w / 4,
                      .y = 0.4 * h,
                      .scaleX = Cl1.scaleX() * 0.4,
                      .scaleY = Cl1.scaleY() * 0.4},
                     {.onComplete = [this] { clockEndAnim(); }});
}

void BalloonPopping::clockEndAnim()
{
    Cl1.gotoAndPlay(1);
    // Labels have to be written before the first launch. Calling setLanes directly sends up a
    // balloon without waiting for the timer's first second.
    GenerateNumber();
    playVoice("Pop all the correct balloons.mp3");
    fallId_ = engine().onFrame(owner, [this] { fallTheShape(); });
    setLanes();
    launchTimer = engine().timer(owner, 1000, 0, [this] { setLanes(); });
    launchTimer.start();
}

// All balloons carry the round's minute, so only the hour separates right from wrong. onClick
// parses this same text, so its format must stay readable by timeOf.
void BalloonPopping::label(const Clip& balloon, int hour) const
{
    balloon.at("bub.bub1.n").setText(timeText({hour, actualMinute}, true));
}

void BalloonPopping::GenerateNumber()
{
    RadomNumber = balloonHours(engine().random(), actualHour, randomRange(2, 4));
    for (size_t j = 0; j < freePool.size() && j < RadomNumber.size(); ++j)
        label(freePool[j], RadomNumber[j]);
    ShuffleArray(freePool);
}

// Draws 0 to 3 but never the previous draw, so the same lane is not used on two calls running and
// there are never two rests in a row. Draws 0, 1 and 2 are lanes at one, two and three fifths of
// the width; 3 launches nothing.
void BalloonPopping::setLanes()
{
    int d = drawUntil<int>([this] { return int(std::floor(engine().random().real() * 4)); },
                           [this](int v) { return v != rNo; });
    rNo = d;
    if (d == 3 || freePool.empty()) return;
    double lane = (d + 1) * _width / 5;
    size_t at = size_t(getRandom(0, int(freePool.size()) - 1));
    Clip b = freePool[at];
    freePool.erase(freePool.begin() + long(at));
    b.show();
    usedPool.push_back(b);
    double w = b.width();
    // Shifts the balloon by up to half its width either side of the lane: with w = 100, x runs
    // from lane - 50 to lane + 50.
    b.setX(lane - w / 2 + std::floor(engine().random().real() * (w + 1)));
    b.setY(_height + b.height());
}

void BalloonPopping::fallTheShape()
{
    double top = -_mainMc.child("o1").height() / 4;
    // The loop walks a copy because recycling erases from usedPool. A popped balloon stays in
    // usedPool and goes on rising while hidden, so it is recycled here like the others.
    auto inFlight = usedPool;
    for (const Clip& b : inFlight) {
        auto pos = std::find(usedPool.begin(), usedPool.end(), b);
        if (b.y() <= top) {
            b.gotoAndStop(1);
            b.setY(_height);
            b.hide();
            RadomNumber1 = balloonHours(engine().random(), actualHour, randomRange(3, 4));
            // The balloon's place in usedPool picks its new hour, so this has to come before the
            // erase, which invalidates pos.
            label(b, RadomNumber1[size_t(pos - usedPool.begin()) % RadomNumber1.size()]);
            b.off(Pointer::Tap, owner, balloonTag);
            usedPool.erase(pos);
            freePool.push_back(b);
            continue;
        }
        // The step is a share of the screen height, so a larger increaseSpeed makes the balloons
        // slower: at 110 they cross one screen height in 110 frames.
        b.setY(b.y() - _height / increaseSpeed);
        b.on(
            Pointer::Tap, owner, [this](const PointerEvent& e) { onClick(e.current); }, balloonTag);
    }
}

void BalloonPopping::onClick(const Clip& b)
{
    // A balloon is judged once: popped or marked wrong, it answers no more.
    if (b.currentFrame() != 1) return;
    Time t = timeOf(b.at("bub.bub1.n").text());
    if (t.hour == actualHour && t.minute == actualMinute) {
        ++Counter;
        score += 5;
        playEffect(sounds::burst);
        buddiesAct("cheer");
        b.gotoAndStop("rightClick");
        b.child("rightClick").gotoAndPlay(1);
        Clip scoreText1 = levelpanel.child("scoreText1");
        scoreText1.at("scoreText2.scoreTxt").setText(std::to_string(score));
        scoreText1.playOnce(owner, [](const Clip& c) { c.gotoAndStop(1); });
        // Testing for exactly 2 means that a third right pop during the half second of delay does
        // not schedule a second AgainStart.
        if (Counter == 2) roundEndDelay_ = engine().delay(owner, 500, [this] { AgainStart(); });
    } else {
        b.gotoAndStop("wrongClick");
        b.child("wrongClick").gotoAndPlay(1);
        playEffect(sounds::whistle);
        buddiesAct("droop");
        ++wrongClicked;
        // Frame 1 stands for no mistakes, so the first wrong tap shows frame 2.
        Life.gotoAndStop(wrongClicked + 1);
        Life.child("wrongAnim").playOnce(owner, [](const Clip& mark) { mark.stop(); });
    }
    // Added at the first tap and kept across rounds; the test prevents a second handler.
    if (watchId_ < 0) watchId_ = engine().onFrame(owner, [this] { EnterFrame(); });
}

// Goes through balloons and not usedPool, so a pop still playing when AgainStart empties the pools
// can finish. A popped balloon returns to frame 1 hidden, while a wrong one stays on its mark,
// which keeps onClick from judging it again until it is recycled.
void BalloonPopping::EnterFrame()
{
    for (const Clip& b : balloons) {
        auto frameLabel = b.currentLabel();
        if (!frameLabel) continue;
        if (*frameLabel == "rightClick") {
            Clip pop = b.child("rightClick");
            if (pop.currentFrame() == pop.totalFrames() - 1) {
                pop.gotoAndStop(pop.totalFrames());
                b.gotoAndStop(1);
                b.hide();
            }
        } else if (*frameLabel == "wrongClick") {
            Clip mark = b.child("wrongClick");
            if (mark.currentFrame() == mark.totalFrames() - 1) mark.gotoAndStop(mark.totalFrames());
        }
    }
}

void BalloonPopping::AgainStart()
{
    for (const Clip& c : {levelpanel, Life, Cl1}) engine().killTweensOf(c);
    launchTimer.stop();
    engine().removeFrameHandler(fallId_);
    for (const Clip& b : balloons) b.off(Pointer::Tap, owner, balloonTag);
    freePool.clear();
    usedPool.clear();
    RadomNumber.clear();
    Counter = 0;
    playConfity();
}

GameBase::Celebration BalloonPopping::roundEndCelebration()
{
    return {.shown = victAnim,
            .sounds = {appFile(sounds::chime), soundFolderFile(roundPraise_ + ".mp3")},
            .atEnd = [this] {
                wrongClicked = 0;
                Life.gotoAndStop(1);
            }};
}

GameBase::Celebration BalloonPopping::gameEndCelebration()
{
    Celebration c = roundEndCelebration();
    // Keeps the round's own ending and runs it first, then drops the EnterFrame handler, which the
    // earlier rounds still need.
    c.atEnd = [this, tidy = std::move(c.atEnd)] {
        tidy();
        engine().removeFrameHandler(watchId_);
    };
    return c;
}

// The first round is built by startGame with index 0, so the first call here moves on to minute
// 30. roundMinutes is indexed unchecked and needs an entry for each round.
void BalloonPopping::buildRound()
{
    ++random;
    callSetGame();
}

// The pending delay is stopped too, or AgainStart could still run after the lists are emptied.
// Setting random to 0 makes a new start begin at the full hour.
void BalloonPopping::teardown()
{
    launchTimer.stop();
    roundEndDelay_.stop();
    for (const Clip& b : usedPool) b.hide();
    freePool.clear();
    usedPool.clear();
    balloons.clear();
    RadomNumber.clear();
    RadomNumber1.clear();
    random = Counter = wrongClicked = 0;
}

ROZUV_GAME(Gen, BalloonPopping, RootAndHome)

}  // namespace rz::games::clock
