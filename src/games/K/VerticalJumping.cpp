/*
 * Runs a climb in which each right tap on a row of three bricks lifts the player one row.
 * startActivity draws a question, showBanner and startActivity1 put it on the banner, the player's
 * sign and the open row, and handleClick judges the tap. A right tap goes through fn_RightAns and
 * the scene's jump to landing, which either starts the next question after a second or ends the
 * game. A wrong tap leaves the row as it is, to be tried again. noOfActivity counts the right taps
 * still needed, and the steps share it with q_, history_ and letterBlocks.
 */
#include "games/K/VerticalJumping.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "games/base/text_parts.h"

namespace rz::games {

ROZUV_GAME(K, K_VerticalJumping, RootHomeAndElement)

namespace {

constexpr std::string_view rightChime = "Sfx/SfxWindChime16.mp3";
constexpr std::string_view score = "Sfx/SfxComputerError5.mp3";
constexpr std::string_view tryAgain = "zz_Games/Try again_Tovian.mp3";
constexpr std::string_view heading = "Tap on the brick which equals to ";
constexpr Color white{255, 255, 255, 255};

// A type outside these three leaves activity_ null, and startGame then ends the game before any
// clip is looked up.
bool knownType(std::string_view t)
{
    return t == "number" || t == "missingspell" || t == "completetheword";
}

}  // namespace

void K_VerticalJumping::startGame()
{
    activity_ = knownType(typeOfGame) ? findActivity(jumping::activities(), typeOfGame) : nullptr;
    if (!activity_) {
        endForUnknownType("K_VerticalJumping");
        return;
    }
    mainAct = _mainMc.child("mainAct");
    // With mainAct's origin at the middle of the screen, its children are placed from -H/2 at the
    // top edge to H/2 at the bottom.
    mainAct.moveTo({_width / 2, _height / 2});
    mainAct.gotoAndStop(2);
    // More questions than the two rows can take in turn could never end: at most ten are asked.
    noOfActivity = std::min(myXML.intAttr("LOOP"), jumping::maxQuestions);
    lists_ = jumping::listsOf(*activity_, myXML);
    for (auto s : {rightChime, score, tryAgain}) engine().preload(soundFolderFile(s));
    setUpScene();
    // The first question is asked whatever LOOP holds, since the count is tested only in landing.
    // With LOOP 1 the right tap brings it to 0 and the game ends there.
    startActivity();
}

// The order matters: clips are scaled before their sizes are used, and the panel, the star and the
// rows are placed from the pallet and the player, which must already stand in their final places.
void K_VerticalJumping::setUpScene()
{
    const double W = _width, H = _height;
    scene_.findIn(mainAct, W, H);
    player = scene_.player;
    pallet = mainAct.child("pallet");
    panel = mainAct.child("panel");
    _star = mainAct.child("_star");
    NumChangeStar = mainAct.child("NumChangeStar");
    wrongAnim = mainAct.child("wrongAnim");
    tapHand = mainAct.child("tapHand");

    scalingwidth(scene_.ground, 1.01);
    scalingheight(wrongAnim, 0.09);
    wrongAnim.hide();
    scalingheight(tapHand, 0.09);
    tapHand.raise();
    // The hand is shown over the bricks, so it must not take the taps meant for them.
    tapHand.setMouseEnabled(false);
    tapHand.setMouseChildren(false);
    tapHand.hide();
    _star.gotoAndStop(1);
    _star.hide();
    scalingheight(_star, 0.04);
    player.gotoAndStop(1);
    scalingheight(player, 0.3);
    scalingheight(pallet, 0.13);
    placing(pallet, -0.03 * W, -H / 2 + pallet.height() / 2);
    scalingheight(panel, 0.1);
    placing(panel, pallet.x() + pallet.width() / 1.8, pallet.y());
    scene_.stackBackgrounds();
    // Measured only after the pallet is scaled and placed, because its lower edge becomes the
    // upper limit for the birds.
    const Rect banner = pallet.bounds(engine().stage());
    scene_.keepBirdsBelow(banner.y + banner.h);
    placing(player, 0, H / 2 - player.height() / 2);
    player.raise();
    scalingheight(NumChangeStar, 0.01);
    placing(NumChangeStar, player.x(), player.y() - player.height() / 2);
    NumChangeStar.raise();
    NumChangeStar.gotoAndStop(1);
    NumChangeStar.hide();
    placing(scene_.ground, 0, H / 2);
    scene_.ground.show();
    engine().onFrame(
        owner, [this] { onFrame(); }, [this] { return needsFrame(); });
    scene_.layRows(player.y() - player.height());
}

// --- A question ---

void K_VerticalJumping::startActivity()
{
    // Any word of the list may come again: no question keeps the one before it out.
    history_.prev.clear();
    q_ = jumping::drawQuestion(*activity_, engine().random(), lists_, history_, noOfActivity);
    if (!q_.trouble.empty())
        engine().report(Problem::Kind::Other, fmt::format("{}: {}", typeOfGame, q_.trouble));
    // Empty letterBlocks mark the first question of a completetheword game. The word is known only
    // after the draw, so its length replaces LOOP here: a five-letter word asks five questions.
    // This must come before showBanner, which fills letterBlocks.
    if (activity_->type == "completetheword" && letterBlocks.empty())
        noOfActivity = std::min(int(history_.word.size()), jumping::maxQuestions);
    showBanner();
    startActivity1();
}

void K_VerticalJumping::showBanner()
{
    if (activity_->type == "number") {
        panel.show();
        panel.gotoAndStop(1);
        Clip answer = panel.at("anstxts.anstxt");
        answer.gotoAndStop(1);
        answer.child("txt").setText(q_.ans);
        popIn(panel, 0.5);
        pallet.gotoAndStop(1);
        pallet.child("txt").setText(heading);
        return;
    }
    panel.hide();
    // A missingspell banner is spelled anew for each question. A completetheword banner is spelled
    // once, so the letters already coloured by right taps stay coloured.
    if (activity_->type == "missingspell") {
        showBlocks(q_.blanked);
    } else if (letterBlocks.empty()) {
        showBlocks(history_.word);
    }
}

// The word's letters in the boxes of the banner, left to right.
void K_VerticalJumping::showBlocks(const std::string& word)
{
    letterBlocks = jumping::spellOnBanner(pallet, word);
}

void K_VerticalJumping::startActivity1()
{
    player.gotoAndStop(1);
    // The first question follows no jump, so the star plays only from the second row on.
    if (scene_._currLevel != 0) {
        NumChangeStar.show();
        placing(NumChangeStar, player.x(), player.y() - player.height() / 2);
        NumChangeStar.gotoAndPlay(3);
    }
    writeSign();
    if (scene_._currLevel < jumping::maxQuestions) {
        currRightAns = scene_.armOpenRow(q_.optionsArr, q_.rightAns, [this](const PointerEvent& e) {
            handleClick(e.current, e.stage);
        });
        if (currRightAns) placeHand(currRightAns);
    }
    // The hint appears after ten seconds without a tap. Any tap stops this timer and only the next
    // question starts it again, so a wrong tap ends the hint for the current question.
    tmr = engine().delay(owner, 10000, [this] {
        tapHand.raise();
        tapHand.show();
    });
}

void K_VerticalJumping::placeHand(const Clip& brick)
{
    const double H = _height, hw = tapHand.width(), hh = tapHand.height();
    Point at = brick.localToGlobal({0, 0});
    double y = 1.4 * H / 3;
    if (scene_._currLevel == 0) y = _width / H <= 1.5 ? at.y + 0.6 * hh : H / 2 + 1.2 * hh;
    Point local = mainAct.globalToLocal({at.x + hw, y});
    placing(tapHand, local.x, local.y);
}

void K_VerticalJumping::writeSign()
{
    player.child("clock").at("clo.numChar.txt").setText(q_.ans);
}

// --- Taps ---

void K_VerticalJumping::handleClick(const Clip& brick, Point stage)
{
    // Only the tapped brick stops listening, so after a wrong tap the others can still be tried.
    brick.off(Pointer::Tap, owner, "brick");
    currMC = brick;
    if (Clip clock = player.find("clock")) clock.clearFrameScript(clock.totalFrames());
    tmr.stop();
    tapHand.hide();
    const std::string text = brick.at("txt.txt1").text();
    std::string formed;
    // In a number question one brick is right and is compared as a clip. The other types are
    // judged by the brick's text, and isRight also hands back the formed word that fills the
    // blanks below.
    bool right = activity_->type == "number"
                     ? brick == currRightAns
                     : jumping::isRight(*activity_, q_, lists_, history_, text, &formed);
    if (!right) {
        fn_WrongAns(stage);
        return;
    }
    if (activity_->type == "missingspell") {
        for (size_t k = 0; k < letterBlocks.size() && k < formed.size(); ++k)
            letterBlocks[k].child("txt").setText(formed.substr(k, 1));
    }
    fn_RightAns(brick);
    if (activity_->type == "completetheword") {
        // Relies on fn_RightAns having counted noOfActivity down. For a five-letter word the first
        // right tap leaves 4, so 5 - 4 - 1 = 0 colours the first letter, and the last tap leaves 0
        // and colours letter 4. The test below also catches an unsigned result that has wrapped
        // round.
        size_t done = history_.word.size() - size_t(std::max(noOfActivity, 0)) - 1;
        if (done < letterBlocks.size()) letterBlocks[done].child("txt").setTextColor(white, 0, 1);
    }
}

void K_VerticalJumping::fn_RightAns(const Clip& brick)
{
    for (auto& b : scene_.bricksOf(scene_.openRow())) b.hide();
    brick.show();
    const std::string text = brick.at("txt.txt1").text();
    // A number brick shows a sum, so the voice names its result; the other types name the brick's
    // own text.
    playSound(sharedVoiceOf(activity_->type == "number"
                                ? std::to_string(jumping::sumOf(text))
                                : jumping::answerVoices(*activity_, text).front().name));
    --noOfActivity;
    // Disarmed before the jump so that no second tap can count while the player is in the air.
    scene_.disarm(scene_.openRow());
    currRightAns.stop();
    const Point at = mainAct.globalToLocal(brick.localToGlobal({0, 0}));
    _star.moveTo(at);
    _star.raise();
    _star.show();
    _star.playOnce(owner, [](const Clip& s) {
        s.gotoAndStop(1);
        s.hide();
    });
    rightChime_ = playSound(soundFolderFile(rightChime));
    rightChime_.onComplete(owner, [this] { playSound(soundFolderFile(score)); });
    player.gotoAndStop(1);
    writeSign();
    scene_.jump(brick, [this] { landing(); });
}

void K_VerticalJumping::fn_WrongAns(Point stage)
{
    wrongAnim.moveTo(mainAct.globalToLocal(stage));
    wrongAnim.show();
    wrongAnim.playOnce(owner, [](const Clip& w) {
        w.gotoAndStop(1);
        w.hide();
    });
    playSound(soundFolderFile(tryAgain));
    player.gotoAndStop(3);
    writeSign();
    // The player returns to frame 1 once the clock has played through, while the question stays
    // open.
    player.child("clock").playOnce(owner, [this](const Clip&) { stopWrongClock(); });
}

void K_VerticalJumping::stopWrongClock()
{
    player.gotoAndStop(1);
    writeSign();
}

// --- The climb ---

void K_VerticalJumping::landing()
{
    player.gotoAndStop(1);
    writeSign();
    scene_.nextRow();
    tmr.stop();
    tapHand.hide();
    // Runs after nextRow has moved the scene on, so the scroll belongs to the row just reached.
    scene_.scroll(1.5 * player.height(), 2.5 * _height, {"NumChangeStar"});
    if (noOfActivity > 0) {
        startactTimer = engine().delay(owner, 1000, [this] { startActivity(); });
        return;
    }
    player.gotoAndStop(4);
    scene_.hideFartherRow();
    tmr1 = engine().delay(owner, 1000, [this] { onGameOver(); });
}

void K_VerticalJumping::onGameOver()
{
    player.gotoAndStop(4);
    for (auto& row : scene_._levelsArr) scene_.disarm(row);
    engine().dispatch(finalConfetti);
}

bool K_VerticalJumping::needsFrame() const
{
    // The last part keeps frames coming when the star has stopped on its last frame but is still
    // visible; without it onFrame might not get the call that hides it.
    return scene_.needsFrame() || NumChangeStar.isPlaying() ||
           (NumChangeStar.visible() && NumChangeStar.currentFrame() == NumChangeStar.totalFrames());
}

void K_VerticalJumping::onFrame()
{
    scene_.onFrame();
    if (NumChangeStar.currentFrame() == NumChangeStar.totalFrames()) {
        NumChangeStar.gotoAndStop(1);
        NumChangeStar.hide();
    }
}

void K_VerticalJumping::teardown()
{
    scene_.clear();
    q_.optionsArr.clear();
    letterBlocks.clear();
}

}  // namespace rz::games
