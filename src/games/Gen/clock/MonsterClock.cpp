/*
 * Drives a clock-setting round through the frames of watch: asleep, then wrong or waking up, awake
 * and eating. The hands object reports through the reactions set in layout, and a right setting
 * starts two chains at once, the waking animation and the chime, speech and falling fruit. While a
 * reaction plays, the draggable hands are hidden and the copies inside the action clip stand in
 * for them. Feeding counts ctrDrag up to tempVal, the number of fruits dropped, and then roundEnd
 * restores the fruits. Code using the action clip calls action() after showWatch, so that it gets
 * the clip for the new state.
 */
#include "games/Gen/clock/MonsterClock.h"

#include <cmath>

namespace rz::games::clock {

namespace {
constexpr std::string_view fruitTag = "fruit";
constexpr std::string_view eyeNames[] = {"qqqq1", "qqqq2"};
}  // namespace

// Gives the frame of the eating animation at which the burp sounds. layout draws root frames 2 to
// 4, so the default serves frame 2.
int MonsterClock::burpFrame(int rootFrame)
{
    switch (rootFrame) {
        case 3:
            return 72;
        case 4:
            return 73;
        default:
            return 79;
    }
}

MonsterClock::MonsterClock(Engine& engine) : ClockGame(engine), hands(engine, owner) {}

double MonsterClock::homeStartY() const
{
    return -(0.06 * _height + 0.01 * _height + btnHome.height() / 2);
}

Clip MonsterClock::fruit(int k) const
{
    return _mainMc.child("fruit" + std::to_string(k));
}

// The order is needed: setGame uses the clips that layout finds and the hours that chooseHours
// draws.
void MonsterClock::startGame()
{
    hands.setTicking(soundFolderFile("ClockTikTik1.mp3"));
    playVoice("Set the correct time to wake up monster clock.mp3");
    if (btnHome) btnHome.show();
    layout();
    chooseHours();
    setGame();
}

void MonsterClock::layout()
{
    // The number drawn is also the root frame, so the move comes before the lookups. feed uses it
    // again to time the burp.
    randomMonster = randomRange(2, 4);
    _mainMc.gotoAndStop(randomMonster);
    bg = _mainMc.child("bg");
    watch = _mainMc.child("watch");
    time_Box = _mainMc.child("time_Box");
    tapHand = _mainMc.child("tapHand");
    tapHand2 = _mainMc.child("tapHand2");
    Level = _mainMc.child("Level");
    popUp = _mainMc.child("popUp");

    for (int k = 1; k <= 3; ++k) {
        Clip f = fruit(k);
        f.gotoAndStop(2);
        scalingheight(f, 0.5);
        // Indexed by the fruit's number, 1 to 3, so slot 0 goes unused.
        randomFruit[size_t(k)] = randomRange(1, 10);
        f.at("a.b").gotoAndStop(randomFruit[size_t(k)]);
        f.hide();
    }
    // Kept so that roundEnd can undo the shrinking in feed; they must be read after the fruits are
    // scaled.
    fruitScaleX_ = fruit(1).scaleX();
    fruitScaleY_ = fruit(1).scaleY();
    scalingheight(bg, 1.05);
    placing(bg, _width / 2, _height / 2);
    scalingheight(Level, 0.06);
    placing(Level, _width / 2, -Level.height());
    time_Box.gotoAndStop(1);
    scalingheight(time_Box, 0.3);
    placing(time_Box, 0.75 * _width, 0.6 * _height);
    action().gotoAndStop(1);
    for (auto name : {"hourHand", "minHand"}) action().child(name).hide();
    scalingwidth(watch, 0.46);
    // The watch is placed on this point and hands gets the same one, so the two have to stay
    // equal. On a screen of 1000 by 600 it is (256, 342).
    Point pivot{_width / 4 + 0.01 * _height, _height / 2 + 0.07 * _height};
    placing(watch, pivot.x, pivot.y);
    scalingheight(popUp, 1.01);
    placing(popUp, _width / 2, _height / 2);
    // In the front corner under the time box, clear of the monster and its fruit.
    standBuddy(0.18, false);

    hands.setHands(watch.child("hourHand"), watch.child("minHand"), pivot);
    hands.setReactions({
        .pressed = [this] { tapHand.hide(); },
        .snapped = [this] { setClockTime(); },
        .right = [this] { onRightSetting(); },
        .wrong = [this] { onWrongSetting(); },
    });
}

// Draws ten different hours out of twelve, so a free one is always left to find. setGame indexes
// the list by CurrentActivity, which must therefore stay below ten.
void MonsterClock::chooseHours()
{
    levelHrs.clear();
    for (int i = 0; i < 10; ++i) {
        std::string hour = drawUntil<std::string>(
            [this] { return std::string(hourAry[size_t(randomRange(0, 11))]); },
            [this](const std::string& h) {
                return std::find(levelHrs.begin(), levelHrs.end(), h) == levelHrs.end();
            });
        levelHrs.push_back(hour);
    }
    ShuffleArray(levelHrs);
}

void MonsterClock::setGame()
{
    Level.hide();
    Level.at("score").setText("Score : " + std::to_string(score));
    Clip scoreText1 = Level.child("scoreText1");
    scoreText1.gotoAndStop(1);
    scoreText1.at("scoreText2.scoreTxt").setText(std::to_string(score));
    popUp.hide();
    if (btnHome) btnHome.show();

    tapHand.gotoAndPlay(1);
    scalingheight(tapHand, 0.1);
    // The hint lies over the hands, so it must not take the presses meant for them.
    tapHand.setMouseEnabled(false);
    tapHand.setMouseChildren(false);
    Clip minHand = watch.child("minHand");
    // The minute hand's position is in the watch's coordinates and has to be converted before it
    // can place tapHand, a child of the root.
    Point onHands = watch.localToGlobal({minHand.x() + 10, minHand.y()});
    placing(tapHand, onHands.x, onHands.y);
    // The flag is false only until the first buildRound, so the hint shows in the first round
    // alone.
    tapHand.setVisible(!bool1stTimeCheck);
    tapHand.raise();

    tapHand2.gotoAndPlay(1);
    tapHand2.hide();
    scalingheight(tapHand2, 0.1);
    tapHand2.setMouseEnabled(false);
    tapHand2.setMouseChildren(false);
    placing(tapHand2, time_Box.x(), time_Box.y());

    std::string hour = levelHrs[size_t(CurrentActivity)];
    time_Box.gotoAndStop(1);
    // The target and the text in currentTime are set separately and have to name the same time.
    hands.setTarget(timeOf(hour).hour, 0);
    currentTime = hour + ":" + std::string(minAry[0]);
    Clip label = time_Box.child("timeLabel");
    label.at("time1.time.timeTxt").setText(currentTime);
    // Frame 2 of the box has a label of its own, so the text is written again after the move.
    label.playOnce(owner, [this](const Clip&) {
        time_Box.gotoAndStop(2);
        time_Box.at("timeLabel.time1.time.timeTxt").setText(currentTime);
    });

    // Has to come before snore, which repeats only while asleep_ is true.
    showWatch(WatchFrame::Asleep);
    snore();
    watch.child("star").hide();
    hands.takePresses();
    hands.resetTime();
}

void MonsterClock::showWatch(WatchFrame f)
{
    watch.gotoAndStop(int(f));
    asleep_ = f == WatchFrame::Asleep;
}

// Loops by starting again whenever the sound completes, until the watch leaves the Asleep state.
// The new channel is stored each time, so stopReactionSounds reaches the one now playing.
void MonsterClock::snore()
{
    snoreChannel_ = playVoice("monstersnoring1.mp3");
    if (snoreChannel_.length() <= 0) return;  // a snore that cannot be played does not spin
    snoreChannel_.onComplete(owner, [this] {
        if (asleep_) snore();
    });
}

// The chime and the spoken time are not among these channels, so they carry on when wakeUp calls
// this.
void MonsterClock::stopReactionSounds()
{
    for (Channel* c : {&snoreChannel_, &wrongChannel_, &eatingChannel_, &burpChannel_}) c->stop();
}

void MonsterClock::setClockTime()
{
    Clip a = action();
    Clip hour = a.child("hourHand"), minute = a.child("minHand");
    hour.show();
    minute.show();
    // Full hours use one run of frames and other times a second run: 3:00 gives hour frame 4 and
    // minute frame 1, while 3:30 gives 17 and 7.
    hour.gotoAndStop(hands.m() == 0 ? hands.h() + 1 : hands.h() + 14);
    minute.gotoAndStop(1 + hands.m() / 5);
}

// Undoes the swap made for a reaction: the draggable hands come back and their copies go.
void MonsterClock::resetClockTime()
{
    hands.hourHand().show();
    hands.minHand().show();
    Clip a = action();
    for (auto name : {"hourHand", "minHand"}) a.child(name).hide();
}

// The time is spoken only when the chime has ended, and the fruit follows the speech. wakeUp does
// not wait for either.
void MonsterClock::onRightSetting()
{
    Channel chime = playEffect("CommonSounds/Sfx/SfxWindChime17.mp3");
    buddiesAct("cheer");
    chime.onComplete(owner, [this] {
        speakTime({hands.h(), hands.m()}, [this] { afterSpokenTime(); });
    });
    Clip star = watch.child("star");
    star.show();
    star.playOnce(owner, [](const Clip& burst) { burst.hide(); });
    hands.hourHand().hide();
    hands.minHand().hide();
    wakeUp();
}

// setClockTime is called once for each state, as the copies of the hands have to be set again
// after the watch changes frame.
void MonsterClock::wakeUp()
{
    showWatch(WatchFrame::WakingUp);
    stopReactionSounds();
    setClockTime();
    action().onLastFrame(owner, [this] {
        showWatch(WatchFrame::Awake);
        playEffect("CommonSounds/eating/Slurp3.mp3");
        setClockTime();
        action().onLastFrame(owner, [this] { playEffect("CommonSounds/eating/Slurp3.mp3"); });
    });
}

void MonsterClock::afterSpokenTime()
{
    time_Box.gotoAndStop(3);
    Clip label = time_Box.child("timeLabel");
    label.at("time.timeTxt").setText(currentTime);
    // The box is hidden only after its label has played; buildRound shows it again.
    label.playOnce(owner, [this](const Clip&) {
        time_Box.hide();
        dropFruits();
        score += 10;
        Level.at("score").setText("Score : " + std::to_string(score));
        Clip scoreText1 = Level.child("scoreText1");
        scoreText1.at("scoreText2.scoreTxt").setText(std::to_string(score));
        scoreText1.playOnce(owner, [](const Clip& counter) { counter.gotoAndStop(1); });
    });
}

void MonsterClock::onWrongSetting()
{
    // This makes asleep_ false before the snore is stopped, so its completion handler cannot start
    // another.
    showWatch(WatchFrame::Wrong);
    buddiesAct("droop");
    Clip a = action();
    a.gotoAndPlay(1);
    stopReactionSounds();
    wrongChannel_ = playEffect("CommonSounds/emotions/ArgghBoy2.mp3");
    Clip dragHour = hands.hourHand(), dragMinute = hands.minHand();
    for (auto [name, dragged] :
         {std::pair{"hourHand", dragHour}, std::pair{"minHand", dragMinute}}) {
        Clip copy = a.child(name);
        // The copy goes to frame 1 and is turned to the dragged angle, so it shows just what the
        // child set, where setClockTime would pick a frame instead.
        copy.gotoAndStop(1);
        copy.setRotation(dragged.rotation());
        copy.show();
        dragged.hide();
    }
    // Back to sleep with the target unchanged, so the child can try the same time again.
    a.onLastFrame(owner, [this] {
        showWatch(WatchFrame::Asleep);
        snore();
        resetClockTime();
    });
}

void MonsterClock::dropFruits()
{
    tempVal = randomRange(1, 3);
    for (int k = 1; k <= tempVal; ++k) {
        Clip f = fruit(k);
        // Offsets are -1, 0 and 1 tenths of the width for fruits 1, 2 and 3, so a single fruit
        // falls to the left of the box.
        placing(f, time_Box.x() + _width * (k - 2) / 10, time_Box.y() + 0.2 * _height);
        f.show();
        f.gotoAndStop(1);
        f.child("a").gotoAndPlay(1);
        f.setMouseEnabled(false);
        f.setMouseChildren(false);
        randomFruit[size_t(k)] = randomRange(1, 10);
        f.at("a.b").gotoAndStop(randomFruit[size_t(k)]);
    }
    // At least one fruit always drops, so fruit 1 can stand for them all.
    fruit(1).child("a").onceAtEnd(owner, [this](const Clip&) { fruitsLanded(); });
}

void MonsterClock::fruitsLanded()
{
    if (!bool1stTimeCheck) {
        tapHand2.raise();
        tapHand2.show();
    }
    playVoice("Feeding Time.mp3");
    for (int k = 1; k <= tempVal; ++k) {
        Clip f = fruit(k);
        f.gotoAndStop(2);
        f.child("a").gotoAndPlay(1);
        // Frame 2 is given its picture anew; the stored number makes it the same fruit that fell.
        f.at("a.b").gotoAndStop(randomFruit[size_t(k)]);
        f.setMouseEnabled(true);
        f.setMouseChildren(true);
        f.on(
            Pointer::Press, owner,
            [this](const PointerEvent& e) {
                // Stored before the drag starts, so the eyes have a position to follow before the
                // pointer first moves.
                pointer = e.stage;
                onFruitDown(e.current);
            },
            fruitTag);
    }
}

void MonsterClock::onFruitDown(const Clip& f)
{
    tapHand2.hide();
    f.gotoAndStop(2);
    dragObj = f;
    // Where the fruit goes back to if it is let go away from the monster.
    dragPt = f.position();
    f.raise();
    f.startDrag();
    Clip stage = engine().stage();
    // Moves and releases are heard on the stage, so the drag still ends when the pointer is no
    // longer over the fruit.
    stage.on(
        Pointer::Move, owner, [this](const PointerEvent& e) { pointer = e.stage; }, fruitTag);
    for (Pointer k : {Pointer::Release, Pointer::ReleaseOutside})
        stage.on(
            k, owner, [this](const PointerEvent&) { onFruitUp(); }, fruitTag);
    eyesId_ = engine().onFrame(owner, [this] { followWithEyes(); });
}

void MonsterClock::followWithEyes()
{
    if (watch.currentFrame() != int(WatchFrame::Awake)) return;
    Clip a = action();
    Point p = a.globalToLocal(pointer);
    for (auto name : eyeNames) {
        Clip eye = a.child(name);
        // A pointer straight below the eye gives 90 - 90 = 0 degrees and one directly to its right
        // gives -90.
        eye.setRotation(std::atan2(p.y - eye.y(), p.x - eye.x()) * 180 / M_PI - 90);
    }
}

void MonsterClock::onFruitUp()
{
    // Emptied at once, so a second release event finds nothing and returns.
    Clip f = std::exchange(dragObj, Clip());
    if (!f) return;
    f.stopDrag();
    Clip stage = engine().stage();
    for (Pointer k : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
        stage.off(k, owner, fruitTag);
    engine().removeFrameHandler(eyesId_);
    if (f.hitTestObject(watch.child("hit"))) {
        feed(f);
    } else {
        f.moveTo(dragPt);
    }
}

void MonsterClock::feed(const Clip& f)
{
    // A fed fruit leaves play at once, so that it counts only once.
    f.off(Pointer::Press, owner, fruitTag);
    f.setMouseEnabled(false);
    f.setMouseChildren(false);
    ++ctrDrag;
    showWatch(WatchFrame::Eating);
    stopReactionSounds();
    eatingChannel_ = playEffect("CommonSounds/eating/EatingSwallowing1.mp3");
    setClockTime();
    Clip eating = action();
    eating.gotoAndPlay(1);
    engine().tweenTo(owner, f, 0.5, TweenProps::scale(0), {.onComplete = [f] { f.hide(); }});
    eating.setFrameScript(burpFrame(randomMonster), owner,
                          [this] { burpChannel_ = playEffect("CommonSounds/eating/Burp2.mp3"); });
    // With two fruits, the first leaves ctrDrag at 1 and the monster returns to Awake; the second
    // makes it 2 and ends the round.
    eating.onLastFrame(owner, [this] {
        action().gotoAndStop(1);
        if (ctrDrag == tempVal) {
            roundEnd();
        } else {
            showWatch(WatchFrame::Awake);
            setClockTime();
            action().onLastFrame(owner, [this] { playEffect("CommonSounds/eating/Slurp3.mp3"); });
        }
    });
}

void MonsterClock::roundEnd()
{
    showWatch(WatchFrame::Asleep);
    for (int k = 1; k <= 3; ++k) {
        Clip f = fruit(k);
        // A shrinking tween still running would overwrite the scale restored below.
        engine().killTweensOf(f);
        f.setScaleX(fruitScaleX_);
        f.setScaleY(fruitScaleY_);
        f.hide();
    }
    playConfity();
}

// Puts back what the last round changed: the hidden box, the counts and the hands that
// onRightSetting hid. Setting the flag keeps both hints away from now on.
void MonsterClock::buildRound()
{
    bool1stTimeCheck = true;
    hands.clearValues();
    ctrDrag = tempVal = 0;
    time_Box.show();
    setGame();
    resetClockTime();
}

GameBase::Celebration MonsterClock::gameEndCelebration()
{
    stopReactionSounds();
    setClockTime();
    Celebration c = celebrationOf(popUp, {appFile(sounds::cheer)});
    c.atEnd = [this] {
        watch.gotoAndStop(1);
        hands.clearValues();
        ctrDrag = tempVal = 0;
    };
    return c;
}

// The hands and any drag are let go before the early return, so this happens even without _mainMc.
// The fruits and the action clip are looked up with find, so one that is absent is passed over.
void MonsterClock::teardown()
{
    hands.cancel();
    if (dragObj) dragObj.stopDrag();
    dragObj = Clip();
    if (!_mainMc) return;
    if (time_Box) time_Box.gotoAndStop(2);
    if (popUp) popUp.gotoAndStop(1);
    if (watch) {
        if (Clip a = watch.find("action")) a.gotoAndStop(1);
    }
    for (int k = 1; k <= 3; ++k) {
        if (Clip f = _mainMc.find("fruit" + std::to_string(k))) f.gotoAndStop(2);
    }
    levelHrs.clear();
}

ROZUV_GAME(Gen, MonsterClock, RootAndHome)

}  // namespace rz::games::clock
