/*
 * Runs a tap-to-jump arithmetic game: a problem is drawn, its three sums go onto the platform in
 * play, and a tap either starts a wrong reaction or a jump that ends in a landing. A wrong tap
 * leaves the problem standing with one brick fewer to tap; a right one moves through onRight,
 * jump, jumpFrame and land, which readies the next platform before the next problem is armed. Two
 * platform clips are reused in turn, and currLevel_ and objectNo_ must change together because
 * they tell which one is in play. Clip frames drive the timing, so the player must be on the right
 * frame before its clock is touched.
 */
#include "games/math/jump/BrickJump.h"

#include <algorithm>
#include <cmath>

namespace rz::games::math {

namespace {

constexpr std::string_view instructionFile = "Tap on the brick which equals to ......._Tovian.mp3";
constexpr std::string_view heading = "Tap on the brick which equals to ";
constexpr std::string_view music = "Bg1.mp3";

}  // namespace

// Falls back to brick 0 when nothing matches, so callers must pass a row that holds the target.
// The wrong bricks must avoid the target too: a second match would be treated as a wrong answer.
int rightBrickOf(const std::array<Equation, 3>& bricks, int target)
{
    for (int i = 0; i < 3; ++i) {
        if (bricks[size_t(i)].value() == target) return i;
    }
    return 0;
}

// The shuffle loses track of where the right equation went, so its place is found again by value.
BrickProblem shuffledBricks(Random& r, int target, std::array<Equation, 3> rightThenWrong)
{
    std::vector<Equation> list(rightThenWrong.begin(), rightThenWrong.end());
    ShuffleArray(r, list);
    BrickProblem p;
    p.target = target;
    std::copy(list.begin(), list.end(), p.bricks.begin());
    p.right = rightBrickOf(p.bricks, target);
    return p;
}

BrickProblem differenceBricksWithin20(Random& r, int target)
{
    // The result w is drawn first and the minuend after it, so the value is w whatever m turns out
    // to be: w = 12 and m = 17 give 17 - 5.
    auto wrong = [&](const std::vector<int>& taken) {
        int w = drawOther(r, 8, 19, taken);
        int m = randomRange(r, w + 1, 19);  // 19 - 19 + 1 is empty: randomRange gives 20
        return Equation{m, Op::Minus, m - w};
    };
    int m = randomRange(r, target + 1, 20);
    // Drawn ahead of the list because the second wrong brick has to exclude this one's value as
    // well as the target.
    Equation first = wrong({target});
    return shuffledBricks(
        r, target, {Equation{m, Op::Minus, m - target}, first, wrong({target, first.value()})});
}

BrickJump::BrickJump(Engine& e, const BrickJumpVariant& v) : ArithmeticGame(e), v_(v) {}

void BrickJump::startGame()
{
    for (auto s : {sounds::rightChime, sounds::boing, sounds::tryAgain})
        engine().preload(appFile(s));
    loopMusic(music);
    // The half second lets startProblem below set the instruction before it is played; a tap
    // within that time stops the timer.
    firstInstruction_ = engine().delay(owner, 500, [this] { playInstruction(); });
    layOut();
    startProblem();
}

// --- Set-up ---

void BrickJump::layOut()
{
    const double W = _width, H = _height;
    _mainMc.gotoAndStop(1);
    world_.findIn(_mainMc, W, H);
    player_ = _mainMc.child("player");
    numChangeStar_ = _mainMc.child("NumChangeStar");
    star_ = _mainMc.child("_star");
    wrongAnim_ = _mainMc.child("wrongAnim");
    tapHand_ = _mainMc.child("tapHand");
    pallet_ = _mainMc.child("pallet");
    panel_ = _mainMc.child("panel");
    scorePanel_ = _mainMc.child("scorePanel");
    victory_ = _mainMc.child("victoryAnimation");
    levels_ = {_mainMc.child("level11"), _mainMc.child("level12")};

    scalingheight(victory_, 1.01);
    victory_.hide();
    victory_.gotoAndStop(1);
    scalingheight(wrongAnim_, 0.09);
    wrongAnim_.hide();
    scalingheight(tapHand_, 0.09);
    tapHand_.raise();
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    tapHand_.hide();
    slideHomeIn();

    star_.gotoAndStop(1);
    star_.hide();
    player_.gotoAndStop(1);
    scalingheight(player_, 0.3);
    scalingheight(star_, 0.04);
    scalingheight(pallet_, 0.13);
    placing(pallet_, W / 2 - 0.03 * W, pallet_.height() / 2);
    scalingheight(panel_, 0.1);
    placing(panel_, pallet_.x() + pallet_.width() / 1.8, pallet_.height() / 2);
    world_.lay();
    placing(player_, W / 2, H);
    player_.raise();
    scalingheight(numChangeStar_, 0.01);
    placing(numChangeStar_, player_.x(), player_.y() - player_.height() / 2);
    numChangeStar_.raise();
    numChangeStar_.gotoAndStop(1);
    numChangeStar_.hide();
    engine().onFrame(
        owner, [this] { worldFrame(); }, [this] { return worldBusy(); });

    for (auto& level : levels_) {
        level.hide();
        scalingwidth(level, 0.6);
        level.setX(0.2 * W);
    }
    // Squarer screens lift the first platform higher above the bottom edge: 1024 by 768 has a
    // ratio of 1.33 and takes 1.3 player heights. The second platform stays hidden until a problem
    // is armed on it.
    double rise = _width / _height <= 1.5 ? 1.3 : 1.15;
    levels_[0].setY(H - rise * player_.height());
    levels_[0].show();
}

void BrickJump::slideHomeIn()
{
    if (!btnHome) return;
    placeHome(v_.home);
    // placeHome has to run first, because the resting place it gives is where the slide ends; the
    // start lies above the top edge.
    Point place = btnHome.position();
    double from = -(scorePanel_.height() + 0.01 * _height + btnHome.height() / 2);
    engine().tweenFromTo(owner, btnHome, v_.homeSlideSeconds, {.y = from}, {.y = place.y});
    btnHome.show();
}

// --- A problem ---

void BrickJump::startProblem()
{
    // The old problem goes in as `previous` and is then overwritten, which lets a row keep its
    // target or avoid repeating it.
    problem_ = v_.draw(engine().random(), problem_);
    const int ans = problem_.target;

    panel_.gotoAndStop(1);
    Clip answer = panel_.at("anstxts.anstxt");
    answer.gotoAndStop(1);
    answer.child("txt").setText(std::to_string(ans));
    popIn(panel_, 0.5);
    pallet_.child("txt").setText(heading);
    setInstruction({soundFolderFile(instructionFile), numberVoice(ans)}, 7000);

    player_.gotoAndStop(1);
    // The first problem has no number change to mark. With a single target the star still plays
    // but is kept invisible.
    if (currLevel_ != 0) {
        numChangeStar_.setVisible(!v_.oneTarget);
        placing(numChangeStar_, player_.x(), player_.y() - player_.height() / 2);
        numChangeStar_.gotoAndPlay(3);
    }
    setNumber("clock");
    armBricks();
    handTimer_ = engine().delay(owner, 10000, [this] { showHand(); });
}

void BrickJump::armBricks()
{
    Clip platform = currentPlatform();
    // A new row comes in with its sums written: raised while the last landing is cheered, it
    // stays out of sight until now.
    if (!platform.visible()) {
        platform.show();
        engine().tweenFromTo(owner, platform, 0.3, {.alpha = 0}, {.alpha = 1});
    }
    auto bricks = bricksOf(platform);
    for (int i = 0; i < 3; ++i) {
        const Clip& b = bricks[size_t(i)];
        b.play();
        // The handler keeps the index, not the clip, and onTap looks it up on the current
        // platform. The "brick" tag lets onTap and disarmAll remove this handler by name.
        b.on(
            Pointer::Tap, owner, [this, i](const PointerEvent& ev) { onTap(i, ev.stage); },
            "brick");
        b.at("txt.txt1").setText(expressionText(problem_.bricks[size_t(i)], v_.spacing));
    }
    rightBrick_ = bricks[size_t(problem_.right)];
    clickPoint_ = rightBrick_.localToGlobal({0, 0});
    placeHand();
}

void BrickJump::placeHand()
{
    const double H = _height, hw = tapHand_.width(), hh = tapHand_.height();
    double y = 1.4 * H / 3;
    if (currLevel_ == 0) y = wide() ? H / 2 + 1.2 * hh : clickPoint_.y + 0.6 * hh;
    placing(tapHand_, clickPoint_.x + hw, y);
}

// Comes up after ten seconds without a tap. A tap, even a wrong one, stops the timer, and it
// starts again only with the next problem.
void BrickJump::showHand()
{
    handTimer_.stop();
    tapHand_.raise();
    tapHand_.show();
}

void BrickJump::onTap(int brick, Point at)
{
    const Clip b = bricksOf(currentPlatform())[size_t(brick)];
    // A brick answers one tap per problem; after a wrong tap the other two stay live.
    b.off(Pointer::Tap, owner, "brick");
    tryAgain_.stop();
    // A wrong reaction under way ends without its follow-up.
    if (Clip clock = player_.find("clock")) clock.clearFrameScript(clock.totalFrames());
    stopInstruction();
    firstInstruction_.stop();
    if (v_.tapCancelsRepeat) cancelInstructionRepeat();
    handTimer_.stop();
    tapHand_.hide();
    // Compares clips, not values, so the brick picked by rightBrickOf is the one that counts.
    if (b == rightBrick_) {
        onRight(at);
    } else {
        onWrong(b, at);
    }
}

void BrickJump::onRight(Point at)
{
    Channel voice = playSound(numberVoice(problem_.bricks[size_t(problem_.right)].value()));
    auto bricks = bricksOf(currentPlatform());
    for (auto& b : bricks) {
        if (!(b == rightBrick_)) b.hide();
    }
    // Must happen before the landing, while currentPlatform() is still the tapped row;
    // raiseNextPlatform switches it.
    disarmAll();
    star_.moveTo(at);
    star_.raise();
    if (v_.oneTarget) {
        voice.onComplete(owner, [this, at] { playStar(at); });
    } else {
        playStar(at);
    }
    // The jump starts at once, even when the star is waiting for the voice to finish.
    jump();
}

void BrickJump::playStar(Point at)
{
    star_.moveTo(at);
    star_.playOnce(owner, [](const Clip& s) {
        s.gotoAndStop(1);
        s.hide();
    });
    star_.show();
    playEffect(v_.oneTarget ? sounds::star : sounds::rightChime);
}

void BrickJump::onWrong(const Clip&, Point at)
{
    wrongAnim_.moveTo(at);
    wrongAnim_.show();
    wrongAnim_.playOnce(owner, [](const Clip& w) {
        w.gotoAndStop(1);
        w.hide();
    });
    tryAgain_ = playEffect(sounds::tryAgain);
    player_.gotoAndStop(3);
    setNumber("clock");
    // The end of the clock clip brings the character back; a new tap clears that last frame's
    // script, so this callback does not run over the next reaction.
    player_.child("clock").playOnce(owner, [this](const Clip&) { endWrongReaction(); });
}

void BrickJump::endWrongReaction()
{
    player_.gotoAndStop(1);
    setNumber("clock");
    if (v_.repeatAfterWrong > 0) {
        repeatInstructionIn(v_.repeatAfterWrong);
    } else {
        cancelInstructionRepeat();
    }
}

// --- The jump ---

void BrickJump::jump()
{
    // The brick has been playing since armBricks, so it is stopped before its position is read as
    // the landing point.
    rightBrick_.stop();
    clickPoint_ = rightBrick_.localToGlobal({0, 0});
    speedX_ = clickPoint_.x - player_.x();
    // A quarter of the distance, for the four clock frames 8 to 11 in which jumpFrame moves the
    // player: from x = 500 to a brick at 620 the steps are 30 each, through 530, 560 and 590.
    speed_ = std::abs(speedX_) / 4;
    player_.gotoAndStop(2);
    setNumber("clock1");
    player_.child("clock1").gotoAndPlay(1);
    jumpHandler_ = engine().onFrame(owner, [this] { jumpFrame(); });
}

void BrickJump::jumpFrame()
{
    Clip clock1 = player_.child("clock1");
    int f = clock1.currentFrame();
    if (f >= 8 && f <= 11) {
        double x = player_.x();
        // The small margin keeps a rounding remainder from adding one more whole step. A brick
        // straight above gives speedX_ = 0, and neither branch moves the player.
        if (speedX_ > 0 && x < clickPoint_.x - 0.001 * player_.width()) {
            player_.setX(x + speed_);
        } else if (speedX_ <= 0 && x > clickPoint_.x) {
            player_.setX(x - speed_);
        }
    }
    if (f == 9) playEffect(sounds::boing);
    if (f == clock1.totalFrames()) land();
}

void BrickJump::land()
{
    Clip clock1 = player_.child("clock1");
    clock1.gotoAndStop(1);
    player_.setY(clickPoint_.y);
    // Comes before the world follows the player, since the next platform is placed from the landed
    // one's current position. It also switches objectNo_, which is why the landed platform below
    // is the one objectNo_ does not name.
    raiseNextPlatform();
    engine().removeFrameHandler(jumpHandler_);
    jumpHandler_ = -1;
    // The platform just landed on loses its sums.
    for (auto& b : bricksOf(levels_[objectNo_ == 2 ? 0 : 1])) b.at("txt.txt1").setText("");
    world_.follow(player_.y(), {"level", "player", "NumChangeStar"});
    afterLanding();
}

// An even currLevel_ goes with platform 1 in play, an odd one with platform 2. At the first
// landing currLevel_ is 0, so level11 is the landed one, objectNo_ becomes 2 and level12 is placed
// above it.
void BrickJump::raiseNextPlatform()
{
    bool toFirst = (currLevel_ + 1) % 2 == 0;
    Clip landed = toFirst ? levels_[1] : levels_[0];
    objectNo_ = toFirst ? 1 : 2;
    Clip next = currentPlatform();
    next.hide();
    double gap = _width / _height <= 1.5 ? 1.1 : 0.9;
    // With the landed platform at y = 400 and 60 high, and a player 200 high on a squarer screen,
    // the next one goes to 400 - 60 - 220 = 120.
    next.setY(landed.y() - landed.height() - gap * player_.height());
    // onRight hid the wrong bricks the last time this platform was used.
    for (auto& b : bricksOf(next)) b.show();
    ++currLevel_;
}

void BrickJump::afterLanding()
{
    handTimer_.stop();
    tapHand_.hide();
    playConfity();
}

GameBase::Celebration BrickJump::roundEndCelebration()
{
    if (v_.repeatAfterLanding > 0) {
        repeatInstructionIn(v_.repeatAfterLanding);
    } else {
        cancelInstructionRepeat();
    }
    return {.pause = 1000};
}

bool BrickJump::starEnds() const
{
    return numChangeStar_.currentFrame() == numChangeStar_.totalFrames();
}

bool BrickJump::worldBusy() const
{
    // starEnds() is needed beside isPlaying(): a star stopped on its last frame still needs one
    // worldFrame to rewind and hide it.
    return world_.busy() || numChangeStar_.isPlaying() || starEnds();
}

void BrickJump::worldFrame()
{
    world_.onFrame();
    if (starEnds()) {
        numChangeStar_.gotoAndStop(1);
        numChangeStar_.hide();
    }
}

GameBase::Celebration BrickJump::gameEndCelebration()
{
    cancelInstructionRepeat();
    player_.gotoAndStop(4);
    // The fifth landing is on level11, so this is the platform made ready above it, which gets no
    // problem.
    levels_[1].hide();
    // The last right tap took the bricks' taps away; the victory comes up on top, in the middle.
    return {.shown = victory_,
            .sounds = {appFile(sounds::burst), appFile(sounds::cheer),
                       sharedVoice("brilliant_Tovian.mp3")},
            .centred = true,
            .home = Celebration::Home::Hidden,
            .pause = 1000};
}

// --- Small steps ---

std::array<Clip, 3> BrickJump::bricksOf(const Clip& platform) const
{
    // The order matches the indexes of problem_.bricks.
    return {platform.child("o1"), platform.child("o2"), platform.child("o3")};
}

// Call it after the player has moved to the frame that holds the named clock: "clock" on frames 1
// and 3, "clock1" on frame 2.
void BrickJump::setNumber(std::string_view clockName)
{
    // With one target for the whole game the character carries no number.
    if (v_.oneTarget) return;
    player_.child(clockName).at("clo.numChar.txt").setText(std::to_string(problem_.target));
}

void BrickJump::disarmAll()
{
    for (auto& b : bricksOf(currentPlatform())) b.off(Pointer::Tap, owner, "brick");
}

void BrickJump::teardown()
{
    jumpHandler_ = -1;
    // Both go back together, or the next game's first landing would take the wrong platform as the
    // landed one.
    currLevel_ = 0;
    objectNo_ = 1;
    world_.clear();
}

}  // namespace rz::games::math
