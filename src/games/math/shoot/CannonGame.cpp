/*
 * Stages the cannon games' scene and effects, leaving the problems and the judging of taps to the
 * subclasses. findParts fills the clip members that layBackdrop, shakeForeground and
 * coverWithFinale work on, so it has to run before them. A row of boxes travels as a vector:
 * rowBelowScreen returns it, riseIntoRow brings it up, and smallCelebration or sendRowAway drops
 * it. Movement runs on the engine's tweens and frame handlers, so the methods return at once and
 * report back through callbacks. Only one firing is watched at a time, through fireHandler_.
 */
#include "games/math/shoot/CannonGame.h"

#include <cmath>
#include <memory>

namespace rz::games::math {

namespace {

constexpr std::string_view music = "Bg25.mp3";
constexpr std::string_view wrongSound = "wrongcannon.mp3";
constexpr std::string_view popSound = "cannonpop.mp3";
constexpr std::string_view shotSound = "cannonshot.mp3";
constexpr std::string_view starSound = "stareffect.mp3";
constexpr std::string_view instruction = "Complete the equation_Tovian.mp3";

}  // namespace

double aimAngle(Point local)
{
    // With y pointing down, atan2 gives -90 for a point straight up, so adding 90 makes that 0. A
    // point to the left gives 180 + 90 = 270, which is brought back to -90; one straight down
    // stays at 180. The origin itself gives 90.
    double angle = std::atan2(local.y, local.x) * 180 / M_PI + 90;
    if (angle <= -180) angle += 360;
    if (angle > 180) angle -= 360;
    return angle;
}

void CannonGame::startSounds(HomePlace home, Millis repeatAfter)
{
    placeHome(home);
    loopMusic(music);
    for (auto s : {wrongSound, popSound, shotSound, starSound, instruction})
        engine().preload(soundFolderFile(s));
    engine().preload(appFile(sounds::cheer));
    setInstruction({soundFolderFile(instruction)}, repeatAfter);
}

void CannonGame::findParts()
{
    // The jump comes before the lookups, so that the clips found are those of frame 1.
    _mainMc.gotoAndStop(1);
    bg_ = _mainMc.child("bg");
    fg_ = _mainMc.child("fg");
    base_ = _mainMc.child("base");
    container_ = _mainMc.child("container");
    cloud_ = _mainMc.child("cloud");
    tapHand_ = _mainMc.child("tapHand");
    victory_ = _mainMc.child("victoryAnimation");
    victoryEnd_ = _mainMc.child("victoryAnimationEnd");
    buddy_ = _mainMc.child("buddy");
    scalingheight(bg_, 1.01);
    scalingheight(fg_, 1.01);
    scalingheight(base_, 1.025);
}

void CannonGame::layBackdrop(const Clip& container, double lift)
{
    const double W = _width, H = _height;
    for (auto& c : {bg_, fg_}) c.gotoAndStop(1);
    scalingheight(bg_, 1.01);
    scalingheight(fg_, 1.01);
    scalingheight(base_, 1.025);
    placing(bg_, W / 2, H / 2);
    placing(fg_, W / 2, H / 1.45);
    placing(base_, W / 2, H / 2);
    placing(container, W / 2, H - lift * container.height());
    // In the front corner, clear of the cannons and the row on every screen shape.
    scalingheight(buddy_, 0.17);
    placing(buddy_, 0.075 * W, 0.99 * H);
}

std::vector<Clip> CannonGame::rowBelowScreen(double below)
{
    std::vector<Clip> boxes = _mainMc.childrenNamedLike("box");
    double w = _mainMc.child("box").width();
    double n = double(boxes.size());
    // Centres a row with gaps of 0.2 of a box. Three boxes 100 wide on a screen of 1000 take 340,
    // so x starts at 330 and they stand at 380, 500 and 620.
    double x = (_width - (n * 1.2 * w - 0.2 * w)) / 2;
    for (auto& b : boxes) {
        b.gotoAndStop(1);
        b.show();
        x += b.width() / 2;
        placing(b, x, _height + below * b.height());
        x += 0.7 * b.width();
    }
    return boxes;
}

void CannonGame::riseIntoRow(const std::vector<Clip>& boxes, double height, double y, double step,
                             std::function<void()> landed)
{
    // With no boxes there is nothing to land, and `landed` is not called.
    if (boxes.empty()) return;
    scalingheight(boxes[0], height);
    double w = boxes[0].width();
    double n = double(boxes.size());
    double x = (_width - (n * 1.1 * w - 0.2 * w)) / 2;
    // The callbacks outlive this call and share one count, so `landed` runs once, after the last
    // box.
    auto left = std::make_shared<size_t>(boxes.size());
    for (auto& b : boxes) {
        scalingheight(b, height);
        x += b.width() / 2;
        engine().tweenTo(owner, b, 1.5, {.x = x, .y = y * _height},
                         {.ease = Easing::BounceOut, .onComplete = [left, landed] {
                              if (--*left == 0) landed();
                          }});
        // With the half width added above, a step of 0.6 puts boxes 100 wide at 110 from one
        // another.
        x += step * b.width();
    }
}

std::vector<Clip> CannonGame::cannonsOnScreen()
{
    std::vector<Clip> cannons;
    for (auto& holder : _mainMc.childrenNamedLike("container")) {
        for (auto& can : holder.childrenNamedLike("can")) cannons.push_back(can);
    }
    return cannons;
}

void CannonGame::playPopSound()
{
    playSound(soundFolderFile(popSound));
}

void CannonGame::fireWhenAThirdPlayed(const Clip& action, int from, std::function<void()> leave)
{
    action.gotoAndPlay(from);
    // A new firing replaces one still waiting, whose `leave` then never runs.
    engine().removeFrameHandler(fireHandler_);
    // The engine, not the clip, keeps the handler, so it may hold the clip.
    fireHandler_ = engine().onFrame(owner, [this, action, leave = std::move(leave)] {
        // Dividing by 3.0 keeps the fraction: an action of 20 frames fires on frame 7, one of 30
        // on frame 10.
        if (action.currentFrame() < action.totalFrames() / 3.0) return;
        engine().removeFrameHandler(fireHandler_);
        fireHandler_ = -1;
        leave();
        playSound(soundFolderFile(shotSound));
    });
}

void CannonGame::shakeForeground(int from)
{
    fg_.gotoAndPlay(from);
    fg_.onceAtEnd(owner, [](const Clip& fg) { fg.gotoAndStop(1); });
}

Channel CannonGame::shake(const Clip& c, std::function<void()> done)
{
    // The place to return to is read here, so the clip should be at rest when the shake starts.
    // `done` follows the movement, not the sound; a caller that waits for the sound uses the
    // returned channel.
    double x = c.x();
    engine().tweenTo(owner, c, 0.1, {.x = x + 20},
                     {.onComplete = [this, c, x, done = std::move(done)] {
                         engine().tweenTo(owner, c, 0.1, {.x = x}, {.onComplete = done});
                     }});
    buddiesAct("droop");
    return playSound(soundFolderFile(wrongSound));
}

GameBase::Celebration CannonGame::smallCelebration(const std::vector<Clip>& boxes,
                                                   const Clip& victory, double height)
{
    // The drop and the cheer start during this call, while the celebration itself is only
    // described in the result.
    sendRowAway(boxes);
    buddiesAct("cheer");
    victory.gotoAndStop(1);
    return {.shown = victory,
            .sounds = {praiseVoice(arithmeticPraise), soundFolderFile(starSound)},
            .height = height,
            .onTop = false};
}

void CannonGame::sendRowAway(const std::vector<Clip>& boxes)
{
    // The boxes are moved, not hidden, and rowBelowScreen can lay them out again for the next
    // problem.
    for (auto& b : boxes) engine().tweenTo(owner, b, 0.5, {.y = _height + b.height() / 2});
}

void CannonGame::coverWithFinale()
{
    victoryEnd_.gotoAndStop(1);
    scalingheight(victoryEnd_, 1.01);
    placing(victoryEnd_, _width / 2, _height / 2);
}

}  // namespace rz::games::math
