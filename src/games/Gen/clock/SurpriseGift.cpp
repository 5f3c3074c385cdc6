/*
 * Asks for a whole hour, lets the child drag the clock's hands to it and rewards a right setting
 * with a gift that flies to a counter. placeEverything lays out the stage and tells the hand
 * dragger what to call, getLevelHrs draws the hours and setGame prepares a round. A right setting
 * runs a chain in which the end of one animation starts the next: onRight, show_gift, giftFlies,
 * giftArrived and at_gift_anim_lastframe, which ends the round with playConfity. A wrong setting
 * plays a reaction on the watch and then accepts presses again.
 */
#include "games/Gen/clock/SurpriseGift.h"

#include <algorithm>

namespace rz::games::clock {

namespace {
constexpr int giftFrame = 13;
}

SurpriseGift::SurpriseGift(Engine& engine) : ClockGame(engine), hands(engine, owner) {}

double SurpriseGift::homeStartY() const
{
    // The 0.06 matches the height given to levelpanel. On a screen 1000 high with a button of 80
    // the result is -(60 + 10 + 40) = -110.
    return -(0.06 * _height + 0.01 * _height + btnHome.height() / 2);
}

void SurpriseGift::startGame()
{
    hands.setTicking(soundFolderFile("ClockTikTik1.mp3"));
    placeEverything();
    getLevelHrs();
    setGame();
}

void SurpriseGift::placeEverything()
{
    _mainMc.gotoAndStop(2);
    levelpanel = _mainMc.child("levelpanel");
    bg = _mainMc.child("bg");
    watch = _mainMc.child("watch");
    time_Box = _mainMc.child("time_Box");
    gift = _mainMc.child("gift");
    giftcollect = _mainMc.child("giftcollect");
    giftanim = giftcollect.child("giftanim");
    question = _mainMc.child("question");
    tapHand = _mainMc.child("tapHand");
    confetti = _mainMc.child("confetti");
    cover = _mainMc.child("cover");

    Clip scoreText1 = levelpanel.child("scoreText1");
    scoreText1.gotoAndStop(1);
    scoreText1.at("scoreText2.scoreTxt").setText(std::to_string(score));
    scalingheight(levelpanel, 0.06);
    placing(levelpanel, 0.5 * _width, 0);
    scalingheight(bg, 1.05);
    placing(bg, 0.5 * _width, 0.5 * _height);
    watch.gotoAndStop(1);
    scalingheight(watch, 0.68);
    placing(watch, 0.1 * _width + 0.4 * watch.width(), 0.6 * _height);
    time_Box.gotoAndStop(1);
    scalingheight(time_Box, 0.4);
    placing(time_Box, 0.75 * _width, 0.72 * _height);
    // Beside the box, which wide screens move into the corner.
    Clip buddy = standBuddy(0.2, false);
    // With the box at 750 and 200 wide, a buddy 100 wide belongs at 750 + 100 + 60 = 910. On a
    // stage 1000 wide the limit is 940, so 910 stands; a buddy 200 wide would want 970 and is held
    // at 880.
    double beside = time_Box.x() + time_Box.width() / 2 + 0.6 * buddy.width();
    placing(buddy, std::min(_width - 0.6 * buddy.width(), beside), buddy.y());
    gift.gotoAndStop(1);
    scalingheight(gift, 0.12);
    placing(gift, time_Box.x(), time_Box.y());
    // The flight shrinks the gift to nothing, so its laid-out scale is kept to bring it back for
    // the next round.
    giftScaleX_ = gift.scaleX();
    giftScaleY_ = gift.scaleY();
    gift.hide();
    giftanim.stop();
    scalingheight(giftcollect, 0.1);
    placing(giftcollect, 0.99 * _width - giftcollect.width() / 2,
            0.01 * _height + giftcollect.height() / 2 + 0.06 * _height);

    action = watch.child("action");
    // The draggable hands lie on the root clip and not in the watch, so the centre is needed in
    // stage coordinates. The watch must have its final size and place before this is read.
    Point pivot = action.localToGlobal({0, 0});
    Clip hourHand = _mainMc.child("hourHand"), minHand = _mainMc.child("minHand");
    scalingheight(minHand, 0.25);
    scalingheight(hourHand, 0.153);
    scalingheight(cover, 0.043);
    for (const Clip& c : {minHand, hourHand, cover}) placing(c, pivot.x, pivot.y);
    scalingheight(question, 0.1);
    placing(question, 0.5 * _width, question.height() / 2 + 0.01 * _height + 0.06 * _height);
    tapHand.gotoAndStop(1);
    scalingheight(tapHand, 0.1);
    tapHand.hide();

    Clip startHand = watch.child("startHand");
    startHand.hide();
    for (const Clip& c : {startHand, tapHand}) {
        // The pointing hand lies over the clock and must not catch the presses meant for the hands
        // beneath it.
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
    }
    // startHand stays hidden and serves only as a marker for where the pointing hand goes, ten
    // watch units to its right.
    Point hint = watch.localToGlobal({startHand.x() + 10, startHand.y()});
    placing(tapHand, hint.x, hint.y);

    hands.setHands(hourHand, minHand, pivot);
    hands.setReactions({
        .pressed =
            [this] {
                if (tapHand.visible()) {
                    tapHand.hide();
                    tapHand.gotoAndStop(1);
                }
            },
        .right =
            [this] {
                hands.clearValues();
                onRight();
            },
        .wrong =
            [this] {
                // Presses stay refused until the watch's reaction has ended, when onWrong allows
                // them again.
                hands.refusePresses();
                onWrong();
            },
    });
}

void SurpriseGift::getLevelHrs()
{
    levelHrs.clear();
    for (int i = 0; i < 10; ++i) {
        // Ten different hours out of twelve entries, so an unused one is left for every draw.
        // CurrentActivity indexes this list and must stay below ten.
        levelHrs.push_back(drawUntil<std::string>(
            [this] { return std::string(hourAry[size_t(randomRange(0, 11))]); },
            [this](const std::string& h) {
                return std::find(levelHrs.begin(), levelHrs.end(), h) == levelHrs.end();
            }));
    }
    // The first round never asks for twelve.
    levelHrs = drawUntil<std::vector<std::string>>(
        [this] { return ShuffleArray(levelHrs); },
        [](const std::vector<std::string>& l) { return l.front() != "12"; });
}

void SurpriseGift::setHandCopies(bool standIn)
{
    // The copies sit inside the watch's action clip and so move with its animation, which the root
    // hands cannot do. Exactly one set is visible at a time, and the copies always take their
    // angle from the root hands.
    for (auto name : {"hourHand", "minHand", "cover"}) {
        Clip root = _mainMc.child(name), copy = action.child(name);
        copy.setRotation(root.rotation());
        copy.setVisible(standIn);
        root.setVisible(!standIn);
    }
}

void SurpriseGift::setGame()
{
    ranNumber = randomRange(2, 7);
    _mainMc.gotoAndStop(ranNumber);
    scalingheight(time_Box, 0.4);
    placing(time_Box, 0.75 * _width, 0.72 * _height);
    if (btnHome) btnHome.show();
    // True until the first gift has arrived. The pointing hand is shown, and the counter slides
    // down from the top margin to its resting place, 6% of the height lower.
    if (giftCount == 0) {
        levelpanel.hide();
        levelpanel.at("scoreText1.scoreText2.scoreTxt").setText(std::to_string(score));
        tapHand.show();
        tapHand.gotoAndPlay(1);
        tapHand.raise();
        double restY = giftcollect.y();
        engine().tweenFromTo(owner, giftcollect, 1,
                             {.y = 0.01 * _height + giftcollect.height() / 2}, {.y = restY});
    }
    question.show();
    watch.gotoAndStop(1);
    action.gotoAndStop(randomRange(1, 5));
    time_Box.gotoAndStop(1);
    Clip star = action.child("star");
    star.gotoAndStop(1);
    star.hide();
    confetti.gotoAndStop(1);
    placing(confetti, 0.5 * _width, 0.5 * _height);
    scalingheight(confetti, 1.01);
    confetti.hide();
    giftanim.stop();
    giftanim.clearFrameScript(giftanim.totalFrames());
    // The copies take the reset pose from the hands they stand in for.
    hands.resetTime();
    setHandCopies(false);

    std::string hour = levelHrs[size_t(CurrentActivity)];
    asked_ = {timeOf(hour).hour, 0};
    // The target is set before presses are accepted at the end of this method, so a setting cannot
    // be judged against the previous hour.
    hands.setTarget(asked_.hour, 0);
    time_Box.at("timeb.timeLabel.timeTxt").setText(hour + ":" + std::string(minAry[0]));
    if (CurrentActivity == 0) {
        Channel instr = playVoice("Set the correct time to get a surprise gift.mp3");
        // The time is spoken after the instruction, so that the two voices do not overlap.
        instr.onComplete(owner, [this] { speakTime(asked_); });
    } else {
        speakTime(asked_);
    }
    hands.takePresses();
}

void SurpriseGift::onRight()
{
    Clip star = action.child("star");
    star.show();
    star.playOnce(owner, [](const Clip& burst) {
        burst.hide();
        burst.gotoAndStop(1);
    });
    playEffect(sounds::rightChime);
    buddiesAct("cheer");
    time_Box.gotoAndPlay(2);
    // From frame 2 on the label lies directly in the box, while on frame 1 it is inside timeb. The
    // text is therefore set after the jump, through a different path than in setGame.
    time_Box.at("timeLabel.timeTxt").setText(timeText(asked_));
    // The gift comes out while the box is still playing; the box itself stops at its last frame.
    time_Box.onceAt(giftFrame, owner, [this](const Clip&) { show_gift(); });
    time_Box.onceAtEnd(owner, [](const Clip& box) { box.stop(); });
    playVoice("Cheerkids2.mp3");
    score += 5;
    Clip scoreText1 = levelpanel.child("scoreText1");
    scoreText1.playOnce(owner, [](const Clip& counter) { counter.gotoAndStop(1); });
    scoreText1.at("scoreText2.scoreTxt").setText(std::to_string(score));
}

void SurpriseGift::show_gift()
{
    gift.show();
    gift.raise();
    Clip gift1 = gift.child("gift1");
    int n = randomRange(1, gift1.totalFrames());
    gift1.gotoAndStop(n);
    // A gift picture beyond the end of soundArray appears without a sound. Picture 1 uses entry 0.
    if (n <= int(soundArray.size())) playEffect(soundArray[size_t(n - 1)]);
    gift.playOnce(owner, [this](const Clip&) { giftFlies(); });
}

void SurpriseGift::giftFlies()
{
    gift.stop();
    playEffect(sounds::whistle);
    // Taken in stage coordinates because the counter's animation is nested in another clip, while
    // the gift moves on the root.
    Point to = giftanim.localToGlobal({0, 0});
    engine().tweenTo(owner, gift, 1, {.x = to.x, .y = to.y, .scaleX = 0, .scaleY = 0},
                     {.onComplete = [this] { giftArrived(); }});
}

void SurpriseGift::giftArrived()
{
    ++giftCount;
    giftcollect.child("giftcount").setText(std::to_string(giftCount));
    giftanim.playOnce(owner, [this](const Clip&) { at_gift_anim_lastframe(); });
}

void SurpriseGift::at_gift_anim_lastframe()
{
    giftanim.stop();
    action.child("star").gotoAndStop(1);
    time_Box.gotoAndStop(1);
    // Everything the flight changed is put back before the round ends, so the next round or the
    // closing confetti finds the stage at rest.
    placing(gift, time_Box.x(), time_Box.y());
    gift.stop();
    gift.setScaleX(giftScaleX_);
    gift.setScaleY(giftScaleY_);
    gift.hide();
    gift.child("gift1").gotoAndStop(1);
    playConfity();
}

void SurpriseGift::onWrong()
{
    watch.gotoAndPlay(2);
    buddiesAct("droop");
    playEffect("CommonSounds/emotions/UhohLady1.mp3");
    playVoice("Sfx pick.mp3");
    // The hands have to shake with the watch, so the copies replace them until its last frame.
    setHandCopies(true);
    watch.onceAtEnd(owner, [this](const Clip& w) {
        w.gotoAndStop(1);
        Clip star = action.child("star");
        star.gotoAndStop(1);
        star.hide();
        // The root hands return at the angle the child left them, so the next try goes on from
        // there.
        setHandCopies(false);
        hands.takePresses();
    });
}

GameBase::Celebration SurpriseGift::gameEndCelebration()
{
    // The box is back at rest with a fresh tag; it keeps the time just set rather than stand blank
    // through the confetti.
    time_Box.at("timeb.timeLabel.timeTxt").setText(timeText(asked_));
    return celebrationOf(confetti);
}

void SurpriseGift::teardown()
{
    hands.cancel();
    if (btnHome) btnHome.hide();
    if (!_mainMc) return;
    for (const Clip& c : {time_Box, giftanim, watch}) {
        // These clips are still unset if the game is left before placeEverything has found them.
        if (c) c.gotoAndStop(1);
    }
    if (gift) {
        gift.stop();
        gift.child("gift1").gotoAndStop(1);
    }
    // At zero the next game shows the pointing hand and slides the counter in again.
    giftCount = 0;
    levelHrs.clear();
}

ROZUV_GAME(Gen, SurpriseGift, RootAndHome)

}  // namespace rz::games::clock
