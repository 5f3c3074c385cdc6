/*
 * Runs a climbing game in which tapping the brick that matches the time on the player's face makes
 * him jump up one row. startLevel and startActivity draw a time, and startActivity1 shows it and
 * arms three bricks. A right tap registers a frame handler that carries the jump; on landing it
 * calls playConfity and stays registered. buildRound then places the other of two reused rows
 * above him and lets the same handler watch the hour hand turn, after which checkTransition
 * scrolls the world and arms the new row. levelCleared separates the first round, which has no
 * turning hand, from the later ones.
 */
#include "games/Gen/clock/MrClock.h"

#include <cmath>

namespace rz::games::clock {

namespace {
constexpr std::string_view brickTag = "brick";
constexpr int pressedFrame = 27;
constexpr int hintDelayMs = 10000;
}  // namespace

// Clamps from both sides: from 290 toward 300 with a step of 50 the result is 300, and once there
// it stays at 300. The same function moves him sideways and adjusts the height of the jump clip.
double jumpStep(double x, double brickX, double step)
{
    if (x < brickX) return std::min(x + step, brickX);
    if (x > brickX) return std::max(x - step, brickX);
    return x;
}

// Indexed by levelNo - 1, so levelNo must stay within 1 to 5. No time occurs twice in a table, so
// just one brick can match the answer, though the last table does repeat hours, as in 02:00 and
// 02:15.
const std::array<std::array<std::string_view, 12>, 5> MrClock::levelTables = {{
    {"08:00", "03:00", "06:00", "02:00", "09:00", "11:00", "07:00", "10:00", "04:00", "05:00",
     "01:00", "12:00"},
    {"08:30", "03:30", "06:30", "02:30", "09:30", "11:30", "07:30", "10:30", "04:30", "05:30",
     "01:30", "12:30"},
    {"08:15", "03:15", "06:15", "02:15", "09:15", "11:15", "07:15", "10:15", "04:15", "05:15",
     "01:15", "12:15"},
    {"08:45", "03:45", "06:45", "02:45", "09:45", "11:45", "07:45", "10:45", "04:45", "05:45",
     "01:45", "12:45"},
    {"01:15", "06:30", "02:00", "02:15", "09:30", "07:45", "07:15", "10:30", "04:00", "05:15",
     "04:30", "03:45"},
}};

double MrClock::homeStartY() const
{
    double panel = _mainMc.child("scorePanel").height();
    // With a panel of 60, a screen height of 1000 and a button of 80 this gives -(60 + 10 + 40) =
    // -110, above the top edge.
    return -(panel + 0.01 * _height + btnHome.height() / 2);
}

Clip MrClock::row(int objectNumber) const
{
    return _mainMc.child(objectNumber == 1 ? "level11" : "level12");
}

std::vector<Clip> MrClock::bricksOf(const Clip& r) const
{
    return {r.child("o1"), r.child("o2"), r.child("o3")};
}

double MrClock::rowGap(double factorNarrow, double factorWide) const
{
    // Gaps are multiples of his standing height. A 1024 by 768 screen has a ratio of about 1.33
    // and takes the narrow factor.
    return (_width / _height <= 1.5 ? factorNarrow : factorWide) * playerHeight_;
}

void MrClock::setFace(const Clip& faceHolder, Time t) const
{
    Clip clo = faceHolder.child("clo");
    // Each frame of the minute hand stands for five minutes: 0 is frame 1, 15 is frame 4 and 45 is
    // frame 10.
    clo.child("minuteHand").gotoAndStop(1 + t.minute / 5);
    bool whole = t.minute == 0;
    // Whole hours and part hours use separate hand clips. startActivity later finds the one in use
    // by its visibility, so exactly one of them must be left showing.
    Clip shown = clo.child(whole ? "hourHand" : "hourHand1");
    clo.child(whole ? "hourHand1" : "hourHand").hide();
    shown.show();
    shown.gotoAndStop(t.hour + 1);
    // The hand frames show whole hours; the turn adds the hour hand's share of the minutes.
    shown.setRotation(handAngles(t).hour - t.hour % 12 * 30);
}

void MrClock::startGame()
{
    engine().delay(owner, 500, [this] {
        // The channel is kept so that a right tap can cut the instruction short before the time is
        // spoken.
        instruction = playVoice("Help Mr CLock reach as high as you can.mp3");
    });
    onLevelSelection();
}

void MrClock::onLevelSelection()
{
    _mainMc.gotoAndStop(1);
    world_.findIn(_mainMc, _width, _height);
    player = _mainMc.child("player");
    tapHand = _mainMc.child("tapHand");
    _star = _mainMc.child("_star");
    wrongAnim = _mainMc.child("wrongAnim");
    victoryAnimation = _mainMc.child("victoryAnimation");
    scorePanel = _mainMc.child("scorePanel");
    pointsMc = _mainMc.child("pointsMc");
    Life = _mainMc.child("Life");

    scalingheight(player, 0.3);
    // Must be read after the scaling above and before startRows or buildRound, since rowGap
    // multiplies it.
    playerHeight_ = player.height();
    player.raise();
    scalingheight(tapHand, 0.09);
    tapHand.raise();
    tapHand.show();
    scalingheight(_star, 0.04);
    _star.gotoAndStop(1);
    _star.hide();
    scalingheight(wrongAnim, 0.09);
    wrongAnim.gotoAndStop(1);
    wrongAnim.hide();
    scalingwidth(victoryAnimation, 1.1);
    placing(victoryAnimation, _width / 2, _height);
    victoryAnimation.gotoAndStop(1);
    victoryAnimation.hide();
    scalingheight(scorePanel, 0.06);
    scorePanel.hide();
    engine().tweenFromTo(owner, scorePanel, 1, {.x = _width / 2, .y = -scorePanel.height()},
                         {.y = 0});
    Clip scoreText1 = scorePanel.child("scoreText1");
    scoreText1.gotoAndStop(1);
    scoreText1.at("scoreText2.scoreTxt").setText("0");
    scalingheight(pointsMc, 0.08);
    pointsMc.gotoAndStop(1);
    pointsMc.hide();
    scalingwidth(Life, 0.12);
    placing(Life, _width - Life.width(), 0.01 * _height);
    Life.gotoAndStop(1);
    Life.hide();
    // On the ground in the corner, behind the rows that scroll past it.
    standBuddy(0.2);

    for (const Clip& bird : world_.birds())
        bird.on(Pointer::Tap, owner, [this](const PointerEvent& e) { onBirdFly(e.current); });
    setPosition();
}

void MrClock::setPosition()
{
    world_.lay();
    placing(player, _width / 2, _height);
    player.gotoAndStop(1);
    birdEnterId_ = engine().onFrame(owner, [this] { onBirdEnterFrame(); });
    if (btnHome) btnHome.show();
    startLevel();
}

void MrClock::startLevel()
{
    const auto& table = levelTables[size_t(levelNo - 1)];
    optionsArr.assign(table.begin(), table.end());
    // Later rounds keep the rows where buildRound has put them; laying them out again would take
    // the brick from under him.
    if (!levelCleared) startRows();
    startActivity();
}

void MrClock::startRows()
{
    for (int r : {1, 2}) {
        Clip c = row(r);
        c.hide();
        scalingwidth(c, 0.6);
        c.setX(0.2 * _width);
    }
    Clip first = row(1);
    first.setY(_height - rowGap(1.38, 1.26));
    first.show();
}

void MrClock::startActivity()
{
    auto draw = [this] {
        // The bricks show the first three entries of the shuffled list, so the answer is picked
        // from indexes 0 to 2 and is sure to be on one of them. The list must not change order
        // until startActivity1 has labelled the bricks.
        ShuffleArray(optionsArr);
        return optionsArr[size_t(randomRange(0, 2))];
    };
    // The hour must differ from the last one, or the hour hand would already stand on its target
    // frame and have no turn to show. lastTime starts at 0, which no table contains, so the first
    // draw is free.
    rightAns = drawUntil<std::string>(
        draw, [this](const std::string& t) { return timeOf(t).hour != lastTime; });
    Time t = timeOf(rightAns);
    hour = t.hour;
    minute = t.minute;
    if (!levelCleared) {
        startActivity1();
        return;
    }
    // The hour hand that the jump clip's face shows turns on to the new hour.
    Clip clo = player.at("clock1.clo");
    // He is still on the jump frame here, and the visible hand is the one setFace chose for the
    // previous time. From 3 to 7 o'clock it plays from frame 4 until onClockEnter stops it at
    // frame 8.
    Clip whole = clo.child("hourHand");
    turningHand = whole.visible() ? whole : clo.child("hourHand1");
    turningHand.gotoAndPlay(lastTime + 1);
}

void MrClock::startActivity1()
{
    // Updated only now, because the turn started in startActivity needs the previous hour as its
    // starting frame.
    lastTime = hour;
    player.gotoAndStop(1);
    setFace(player.child("clock"), {hour, minute});
    otherBricks.clear();
    auto bricks = bricksOf(activeRow());
    for (size_t i = 0; i < bricks.size(); ++i) {
        const Clip& brick = bricks[i];
        brick.play();
        brick.on(
            Pointer::Tap, owner, [this](const PointerEvent& e) { handleClick(e.current, e.stage); },
            brickTag);
        brick.at("txt.txt1").setText(optionsArr[i]);
        if (optionsArr[i] == rightAns) {
            currRightAns = brick;
            // This position serves the hint; onRightBrick reads it again, since a scroll may have
            // moved the row by then.
            clickPoint = brick.localToGlobal({0, 0});
        } else {
            otherBricks.push_back(brick);
        }
    }
    placeHint();
    // The hint appears after ten seconds unless the right brick is tapped first. A wrong tap does
    // not restart the wait.
    hintTimer = engine().delay(owner, hintDelayMs, [this] { showHand(); });
}

void MrClock::placeHint()
{
    double x = clickPoint.x + tapHand.width();
    double y = 0.4 * _height;
    if (!levelCleared) {
        y = _width / _height <= 1.5 ? clickPoint.y + 0.6 * tapHand.height()
                                    : _height / 2 + tapHand.height() / 2;
    }
    placing(tapHand, x, y);
}

void MrClock::showHand()
{
    tapHand.raise();
    tapHand.show();
}

void MrClock::handleClick(const Clip& brick, Point tap)
{
    // A pressed brick takes no second tap until startActivity1 arms its row again.
    brick.off(Pointer::Tap, owner, brickTag);
    brick.gotoAndStop(pressedFrame);
    if (brick == currRightAns) {
        onRightBrick(brick, tap);
    } else {
        onWrongBrick(tap);
    }
}

void MrClock::onRightBrick(const Clip& brick, Point tap)
{
    tapHand.hide();
    speakTime({hour, minute});
    for (const Clip& b : otherBricks) b.hide();
    // Disarms the whole row, so no tap can start a second jump or reaction in mid-air, and the
    // reused row does not gather a second handler per brick.
    for (const Clip& b : bricksOf(activeRow())) b.off(Pointer::Tap, owner, brickTag);
    hintTimer.stop();
    instruction.stop();

    score += 5;
    placing(pointsMc, tap.x, tap.y);
    pointsMc.gotoAndPlay(1);
    placing(_star, tap.x, tap.y);
    _star.raise();
    _star.show();
    _star.gotoAndPlay(1);
    _star.onLastFrame(owner, [this] {
        _star.gotoAndStop(1);
        _star.hide();
    });
    playEffect(sounds::rightChime);
    buddiesAct("cheer");

    clickPoint = brick.localToGlobal({0, 0});
    speedX = clickPoint.x - player.x();
    // Six steps cover the distance within the seven travel frames: 300 units make 50 a frame, and
    // the seventh call leaves him in place.
    speed = std::abs(speedX) / 6;
    // The clip clock1 belongs to this frame, so the frame has to be set before the clip is looked
    // up and aimed.
    player.gotoAndStop(2);
    Clip jump = player.child("clock1");
    aimJumpAt(jump, clickPoint.y);
    setFace(jump, {hour, minute});
    jump.gotoAndPlay(1);
    clockEnterId_ = engine().onFrame(owner, [this] { onClockEnter(); });
}

void MrClock::aimJumpAt(const Clip& jump, double brickY)
{
    // The drawn jump rises by a fixed height, but rows lie at distances that change with the
    // screen's shape. The rest is made up while he is in the air, so that his drawn feet come down
    // where the landing puts him. A scroll still under way moves him and the rows alike.
    Clip clo = jump.child("clo");
    // Measures the drawn rise by comparing the face's height on the last and first frames, then
    // leaves the clip at its start.
    jump.gotoAndStop(jump.totalFrames());
    double landed = clo.y();
    jump.gotoAndStop(1);
    double drawnRise = clo.y() - landed;
    // Screen distance is divided by his scale because the jump clip moves in his own units. If the
    // drawing rises 200 and the brick is 250 up, the target is -50, which lifts the clip by
    // another 50 in seven steps.
    double rise = (player.y() - brickY) / player.scaleY();
    liftTarget_ = drawnRise - rise;
    liftStep_ = std::abs(liftTarget_) / 7;
    jump.setY(0);
}

void MrClock::onWrongBrick(Point tap)
{
    placing(wrongAnim, tap.x, tap.y);
    wrongAnim.raise();
    wrongAnim.show();
    wrongAnim.gotoAndPlay(1);
    wrongAnim.onLastFrame(owner, [this] {
        wrongAnim.gotoAndStop(1);
        wrongAnim.hide();
    });
    playEffect("CommonSounds/y_activities/Wrong.mp3");
    buddiesAct("droop");
    player.gotoAndStop(3);
    Clip face = player.child("clock");
    // The face clip of this frame is not the one he stands with, so the time is set here and again
    // after the return to frame 1.
    setFace(face, {hour, minute});
    face.gotoAndPlay(1);
    face.onLastFrame(owner, [this] {
        player.gotoAndStop(1);
        setFace(player.child("clock"), {hour, minute});
    });
}

void MrClock::onClockEnter()
{
    // Set by buildRound once the jump is over. From then on the handler only waits for the hand,
    // and it removes itself when the hand reaches the new hour.
    if (HandRotating) {
        if (turningHand && turningHand.currentFrame() == hour + 1) {
            turningHand.stop();
            HandRotating = false;
            engine().removeFrameHandler(clockEnterId_);
            checkTransition();
        }
        return;
    }
    Clip jump = player.child("clock1");
    int frame = jump.currentFrame();
    if (frame >= 13 && frame <= 19) {
        player.setX(jumpStep(player.x(), clickPoint.x, speed));
        jump.setY(jumpStep(jump.y(), liftTarget_, liftStep_));
    }
    if (frame == 16) playEffect(sounds::boing);
    if (frame == jump.totalFrames()) {
        // Leaving the last frame keeps this branch from running again while the handler stays
        // registered.
        jump.gotoAndStop(1);
        jump.setY(0);
        // The drawn rise becomes his real position: the clip goes back to its start pose as he
        // himself is moved up to the brick.
        player.setY(currRightAns.localToGlobal({0, 0}).y);
        playConfity();
    }
}

void MrClock::buildRound()
{
    ++_currLevel;
    // Has to be taken before objectNo changes, because activeRow reads it. Odd values of
    // _currLevel then select row 2 and even ones row 1.
    Clip reached = activeRow();
    objectNo = _currLevel % 2 == 1 ? 2 : 1;
    Clip next = activeRow();
    next.setY(reached.y() - reached.height() - rowGap(1.4, 1.25));
    next.show();
    // A right tap hides the other two bricks of a row, so a row that comes round again must show
    // them all.
    for (const Clip& b : bricksOf(next)) b.show();
    HandRotating = true;
    ++levelNo;
    levelCleared = true;
    startLevel();
}

void MrClock::checkTransition()
{
    // objectNo already names the new row, so the other one is the row under his feet.
    Clip stoodOn = row(objectNo == 1 ? 2 : 1);
    for (const Clip& b : bricksOf(stoodOn)) b.at("txt.txt1").setText("");
    world_.follow(player.y(), {"level", "player"});
    startActivity1();
}

void MrClock::onBirdEnterFrame()
{
    world_.onFrame();
    Clip scoreText1 = scorePanel.child("scoreText1");
    // The new total appears when the points clip has run through, not at the moment of the tap.
    if (pointsMc.currentFrame() == pointsMc.totalFrames() && pointsMc.isPlaying()) {
        pointsMc.gotoAndStop(1);
        pointsMc.hide();
        scoreText1.gotoAndPlay(1);
        scoreText1.at("scoreText2.scoreTxt").setText(std::to_string(score));
    }
    if (scoreText1.currentFrame() == scoreText1.totalFrames()) scoreText1.gotoAndStop(1);
}

void MrClock::onBirdFly(const Clip& bird)
{
    if (bird.name().find("bird") != std::string::npos) {
        playEffect(randomRange(1, 2) == 1 ? "CommonSounds/birds/BirdChirp1.mp3"
                                          : "CommonSounds/birds/BirdChirp12.mp3");
    } else {
        playEffect("CommonSounds/birds/Owl4.mp3");
    }
    bird.play();
}

GameBase::Celebration MrClock::gameEndCelebration()
{
    engine().removeFrameHandler(birdEnterId_);
    // The last landing is not followed by a hand turn, so the jump handler is still registered
    // here.
    engine().removeFrameHandler(clockEnterId_);
    victoryAnimation.setY(_height - victoryAnimation.height() / 2);
    return celebrationOf(victoryAnimation, {appFile(sounds::cheer)});
}

void MrClock::teardown()
{
    hintTimer.stop();
    if (_mainMc) {
        for (int r : {1, 2}) {
            if (Clip c = _mainMc.find(r == 1 ? "level11" : "level12")) {
                for (const Clip& b : c.childrenNamedLike("o")) b.show();
            }
        }
    }
    // The next game relies on these start values: levelCleared must be false for the rows to be
    // laid out and for the first time to appear without a hand turn.
    levelNo = 1;
    _currLevel = 0;
    objectNo = 1;
    levelCleared = HandRotating = false;
    optionsArr.clear();
    world_.clear();
    engine().stopAllSounds();
}

ROZUV_GAME(Gen, MrClock, RootAndHome)

}  // namespace rz::games::clock
