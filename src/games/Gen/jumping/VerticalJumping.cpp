/*
 * Runs a climbing quiz in which a right tap on a brick makes the player jump to it. startGame
 * picks the activity by typeOfGame and begin lays out the scene; startActivity then draws a
 * question into q_, shows it and arms the open row of bricks. Taps reach handleClick, which either
 * plays the wrong reaction and leaves the row open, or lets fn_RightAns lock the row and start the
 * jump that ends in landing. noOfActivity, the number of questions left, ties these steps
 * together: it falls by one per right answer, before the jump, and the letter positions and the
 * finish are worked out from it.
 */
#include "games/Gen/jumping/VerticalJumping.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "games/base/text_parts.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_VerticalJumping, RootHomeElementAndFolder)

using jumping::Bricks;
using jumping::Picture;

namespace {

constexpr Millis handDelay = 10000, splashDelay = 1200;

}  // namespace

// Looks the activity up by typeOfGame instead of reading activity_, so the result does not depend
// on startGame having run. An unknown type or an activity without music gives an empty path.
std::filesystem::path Gen_VerticalJumping::backgroundMusic() const
{
    const auto* a = findActivity(jumping::activities(), typeOfGame);
    if (!a || a->music.empty()) return {};
    return soundFolderFile(a->music);
}

// Gives 0 while activity_ is null, so the real count is available only after startGame has found
// the activity.
int Gen_VerticalJumping::roundsPerGame() const
{
    return activity_ ? jumping::questionsOf(*activity_, myXML.intAttr("LOOP"), history_) : 0;
}

void Gen_VerticalJumping::startGame()
{
    activity_ = findActivity(jumping::activities(), typeOfGame);
    // An unknown type must leave here, because the later steps dereference activity_ without a
    // check.
    if (!activity_) {
        endForUnknownType("Gen_VerticalJumping");
        return;
    }
    // The play area stands at the screen's centre at the movie's own size.
    mainAct = _mainMc.child("mainAct");
    // This puts the origin of mainAct at the screen's centre. Positions inside it therefore run
    // from -W/2 to W/2 and from -H/2 at the top to H/2 at the bottom, which the placing calls in
    // begin rely on.
    mainAct.moveTo({_width / 2, _height / 2});
    mainAct.gotoAndStop(1);
    // Questions left, capped at maxQuestions. For "completetheword" startActivity replaces it with
    // a count taken from the word's length.
    noOfActivity = std::min(myXML.intAttr("LOOP"), jumping::maxQuestions);
    engine().preload(appFile(sounds::right));
    for (auto s : {activity_->wrong, activity_->boing})
        if (!s.empty()) engine().preload(appFile(s));
    if (activity_->splash) engine().preload(appFile(jumping::splashSound));
    lists_ = jumping::listsOf(*activity_, myXML);
    begin();
}

// --- Set-up ---

void Gen_VerticalJumping::begin()
{
    const double W = _width, H = _height;
    // The frame is changed before the children are looked up, so the lookups see what frame 2
    // holds.
    mainAct.gotoAndStop(2);
    scene_.findIn(mainAct, W, H);
    player = scene_.player;
    tapHand = mainAct.child("tapHand");
    wrongAnim = mainAct.child("wrongAnim");
    pallet = mainAct.child("pallet");
    topheader = _mainMc.child("topheader");
    question = topheader.child("question");
    victoryAnimation = _mainMc.child("victoryAnimation");
    victoryAnimation.hide();

    scalingheight(scene_.ground, 0.5);
    scalingheight(topheader, 0.1);
    placing(topheader, W / 2, 0);
    // The resting height of the line, read before any slide-in moves it; showLine slides back to
    // this value.
    questionY_ = question.y();
    scalingheight(wrongAnim, 0.09);
    wrongAnim.hide();
    scalingheight(tapHand, 0.09);
    tapHand.raise();
    // The hand lies over the right brick, so it must let taps through to it.
    tapHand.setMouseEnabled(false);
    tapHand.setMouseChildren(false);
    tapHand.hide();
    player.gotoAndStop(1);
    scalingheight(player, 0.3);
    switch (activity_->picture) {
        case Picture::Clock:
            picture_ = mainAct.child("AnalogClock");
            scalingheight(picture_, 0.2);
            break;
        case Picture::Flags:
            picture_ = mainAct.child("flags");
            scalingheight(picture_, 0.17);
            break;
        case Picture::Objects:
            picture_ = mainAct.child("objects");
            scalingheight(picture_, 0.2);
            break;
        case Picture::None:
            break;
    }
    for (auto name : {"AnalogClock", "flags", "objects"}) {
        if (Clip c = mainAct.find(name); c && !(c == picture_)) c.hide();
    }
    scalingheight(pallet, 0.13);
    placing(pallet, -0.03 * W, -H / 2 + pallet.height());
    for (auto name : {"_star", "NumChangeStar", "panel"}) {
        if (Clip c = mainAct.find(name)) c.hide();
    }

    scene_.stackBackgrounds();
    // Measured after the header is scaled and placed, so that the birds' limit is its final lower
    // edge.
    const Rect bar = topheader.bounds(engine().stage());
    scene_.keepBirdsBelow(bar.y + bar.h);
    placing(player, 0, H / 2 - player.height() / 2);
    player.raise();
    placing(scene_.ground, 0, H / 2);
    scene_.ground.show();
    engine().onFrame(
        owner, [this] { scene_.onFrame(); }, [this] { return scene_.needsFrame(); });
    // The rows are laid out from the player's top edge, so the player must already be scaled and
    // placed. With H 800 and a player 240 high, y is 400 - 120 = 280 and the rows start from 160.
    scene_.layRows(player.y() - player.height() / 2);
    startActivity();
}

// At the top right: P is the screen's top right corner in the play area.
void Gen_VerticalJumping::placePicture(const Clip& c, double below)
{
    c.show();
    // Dividing the width by 1.9 instead of 2 moves the picture a little further from the right
    // edge: a width of 190 puts it 100 from the edge, not 95. A smaller `below` lowers it: a
    // height of 90 with 0.9 gives 100 below the top.
    placing(c, _width / 2 - c.width() / 1.9, -_height / 2 + c.height() / below);
}

// --- A question ---

void Gen_VerticalJumping::startActivity()
{
    instruction_.stop();
    // Brings back the brick texts that fn_RightAns hid for the jump.
    for (auto& row : scene_._levelsArr)
        for (auto& b : scene_.bricksOf(row)) b.child("txt").show();
    // The flag names come from the picture's own frame labels, so a drawn name can be used as a
    // frame in showQuestionPicture. The list is cleared first, or it would grow with every
    // question.
    if (activity_->type == "flags") {
        lists_.arrayWord.clear();
        for (auto& [frame, label] : picture_.labels()) lists_.arrayWord.push_back(label);
    }
    q_ = jumping::drawQuestion(*activity_, engine().random(), lists_, history_, noOfActivity);
    if (!q_.trouble.empty())
        engine().report(Problem::Kind::Other, fmt::format("{}: {}", typeOfGame, q_.trouble));
    // Empty letterBlocks mean that the word has not been spelled out yet, so the count is set and
    // the pallet filled once, not at every letter. This follows the draw because it reads the word
    // from history_.
    if (activity_->type == "completetheword" && letterBlocks.empty()) {
        noOfActivity = std::min(int(history_.word.size()), jumping::maxQuestions);
        spellOnPallet();
    } else if (activity_->type != "completetheword") {
        pallet.gotoAndStop(1);
        pallet.hide();
        if (activity_->type == "missingspell") pallet.child("txt").setText(q_.blanked);
    }
    showQuestionPicture();
    showLine();
    playInstr();
    startActivity1();
}

void Gen_VerticalJumping::showQuestionPicture()
{
    if (!picture_) return;
    switch (activity_->picture) {
        case Picture::Clock: {
            // The time is read as "hours:minutes", and without a colon the minutes are 0. For
            // "7:30" the big hand turns to 6 * 30 = 180 degrees and the small one to 30 * 7 + 15 =
            // 225, halfway between 7 and 8.
            placePicture(picture_, 1.0);
            size_t colon = q_.picture.find(':');
            int hours = std::atoi(q_.picture.substr(0, colon).c_str());
            int minutes =
                colon == std::string::npos ? 0 : std::atoi(q_.picture.c_str() + colon + 1);
            picture_.child("big").setRotation(6.0 * minutes);
            picture_.child("small").setRotation(30.0 * hours + 0.5 * minutes);
            break;
        }
        case Picture::Flags:
            placePicture(picture_, 0.9);
            picture_.gotoAndStop(q_.picture);
            break;
        case Picture::Objects:
            placePicture(picture_, 1.0);
            picture_.gotoAndStop(q_.picture);
            // A state of matter is shown by one of its pictures, drawn at random.
            if (Clip kind = picture_.find(q_.picture)) {
                // Frames count from 1, so a draw of 0 is raised to frame 1.
                kind.gotoAndStop(std::max(1, randomRange(0, kind.totalFrames())));
            }
            break;
        case Picture::None:
            break;
    }
}

void Gen_VerticalJumping::showLine()
{
    Clip txt = question.child("txt");
    // The text is set before the colours because the spans are positions within it.
    txt.setText(q_.line);
    for (const Span& s : q_.coloured) txt.setTextColor(keyWordBlue, s.begin, s.end);
    if (q_.slideIn)
        engine().tweenFromTo(owner, question, 0.5, {.y = -topheader.height()}, {.y = questionY_},
                             {.ease = Easing::Linear});
}

// The word's letters in the blocks of the pallet, left to right, the first one highlighted.
void Gen_VerticalJumping::spellOnPallet()
{
    pallet.show();
    letterBlocks = jumping::spellOnBanner(pallet, history_.word);
    if (!letterBlocks.empty()) letterBlocks.front().gotoAndStop(2);
}

std::filesystem::path Gen_VerticalJumping::voiceFile(const Voice& v) const
{
    return v.folder == Folder::Game ? voiceFromMovie(v.name) : sharedVoiceOf(v.name);
}

void Gen_VerticalJumping::playInstr()
{
    // Without an instruction nothing is said, even if q_.next is set. The third voice is used only
    // when there is a second.
    if (q_.instruction.empty()) return;
    std::vector<std::filesystem::path> chain{voiceInFolder(q_.instruction)};
    if (q_.next) {
        Voice next = *q_.next;
        // Works on a copy, so the name kept in q_ stays as drawn.
        if (next.folder == Folder::Game) next.name = lowerCase(next.name);
        chain.push_back(voiceFile(next));
        if (q_.third) chain.push_back(voiceFile(*q_.third));
    }
    instruction_ = sayInOrder(std::move(chain));
}

void Gen_VerticalJumping::startActivity1()
{
    player.gotoAndStop(1);
    writeSign();
    // Past the last playable row nothing is armed, and currRightAns keeps its former value.
    if (scene_._currLevel < jumping::maxQuestions) {
        currRightAns = scene_.armOpenRow(
            q_.optionsArr, q_.rightAns,
            [this](const PointerEvent& e) { handleClick(e.current, e.stage); },
            [this](const Clip& b, const std::string& text) {
                if (activity_->bricks == Bricks::Frames) b.child("txt").gotoAndStop(text);
            });
        if (currRightAns) {
            // The brick sits deeper in the clip tree than the hand, so its origin goes through
            // stage coordinates into those of mainAct.
            Point at = mainAct.globalToLocal(currRightAns.localToGlobal({0, 0}));
            placing(tapHand, at.x, at.y + tapHand.height() / 2);
            tapHand.hide();
        }
    }
    // The hint is timed only on the first row; any brick tap there cancels it.
    if (scene_._currLevel == 0) tmr = engine().delay(owner, handDelay, [this] { showHand(); });
}

// The sign carries the asked number or digit; every other type keeps it blank.
void Gen_VerticalJumping::writeSign()
{
    // Looked up afresh on each call, since callers run this after moving the player to another
    // frame. A clock without this clip is left alone.
    Clip clo = player.child("clock").find("clo");
    if (!clo) return;
    clo.setVisible(activity_->sign);
    if (activity_->sign) clo.at("numChar.txt").setText(q_.ans);
}

void Gen_VerticalJumping::showHand()
{
    tapHand.raise();
    tapHand.show();
}

// --- Taps ---

void Gen_VerticalJumping::handleClick(const Clip& brick, Point stage)
{
    // A brick gives up its tap at once, so it cannot be judged twice. After a wrong answer the
    // other bricks still listen.
    brick.off(Pointer::Tap, owner, "brick");
    currMC = brick;
    wrongSnd_.stop();
    tmrSpalsh.stop();
    instruction_.stop();
    splashSnd_.stop();
    rightSnd_.stop();
    boingSnd_.stop();
    // A previous wrong tap may have left the clock playing toward stopWrongClock; clearing the
    // script on its last frame keeps that from interrupting the reaction to this tap.
    player.child("clock").clearFrameScript(player.child("clock").totalFrames());
    tmr.stop();
    tapHand.hide();

    const std::string text = brick.at("txt.txt1").text();
    std::string formed;
    // Shapes and fractions compare texts, so any brick with the right text counts. The two
    // spelling types ask isRight, which also fills `formed`; the rest accept only the brick that
    // armOpenRow returned.
    bool right = activity_->type == "Shapes" || activity_->type == "Fraction" ? text == q_.ans
                 : activity_->type == "missingspell" || activity_->type == "completetheword"
                     ? jumping::isRight(*activity_, q_, lists_, history_, text, &formed)
                     : brick == currRightAns;
    if (!right) {
        fn_WrongAns(stage);
        return;
    }
    if (activity_->type == "missingspell") {
        pallet.child("txt").setText(formed);
        Clip txt = question.child("txt");
        txt.setText("Tap on the missing letter of the word " + formed);
        // The finished word ends the sentence, so its span is counted back from the end. For "cat"
        // the text has 41 characters and 38 to 41 are coloured.
        int end = characters(txt.text());
        txt.setTextColor(keyWordBlue, end - characters(formed), end);
    }
    fn_RightAns(brick);
    if (activity_->type == "completetheword") {
        // fn_RightAns has already lowered noOfActivity, so this must come after it. For "tree",
        // the first right answer leaves 3, and 4 - 3 - 1 gives block 0.
        size_t done = history_.word.size() - size_t(std::max(noOfActivity, 0)) - 1;
        if (done < letterBlocks.size()) {
            Clip t = letterBlocks[done].child("txt");
            t.setTextColor(Color{0, 0, 0, 255}, 0, characters(t.text()));
        }
    }
}

void Gen_VerticalJumping::fn_RightAns(const Clip& brick)
{
    rightSnd_ = playEffect(sounds::right);
    if (!activity_->boing.empty()) boingSnd_ = playEffect(activity_->boing);
    std::vector<std::filesystem::path> files;
    for (auto& v : jumping::answerVoices(*activity_, brick.at("txt.txt1").text()))
        files.push_back(voiceFile(v));
    // handleClick does not stop this voice, so an earlier answer still being spoken is cut off
    // here.
    answerVoice_.stop();
    if (!files.empty()) answerVoice_ = sayInOrder(std::move(files));
    for (auto& b : scene_.bricksOf(scene_.openRow())) {
        if (!(b == brick)) b.hide();
    }
    brick.stop();
    --noOfActivity;
    // The row is disarmed before the jump starts, so a second tap cannot count another answer
    // while the player is in the air.
    scene_.disarm(scene_.openRow());
    for (auto& row : scene_._levelsArr)
        for (auto& b : scene_.bricksOf(row)) b.child("txt").hide();
    player.gotoAndStop(1);
    writeSign();
    scene_.jump(brick, [this] { landing(); });
}

void Gen_VerticalJumping::fn_WrongAns(Point stage)
{
    wrongAnim.moveTo(mainAct.globalToLocal(stage));
    wrongAnim.show();
    wrongAnim.playOnce(owner, [](const Clip& w) {
        w.gotoAndStop(1);
        w.hide();
    });
    if (!activity_->wrong.empty()) wrongSnd_ = playEffect(activity_->wrong);
    if (activity_->splash) {
        // The timer is kept so that the next tap, or a landing, can cancel a splash that has not
        // sounded yet.
        tmrSpalsh = engine().delay(owner, splashDelay,
                                   [this] { splashSnd_ = playEffect(jumping::splashSound); });
    }
    player.gotoAndStop(3);
    writeSign();
    // When the clock has played through, stopWrongClock returns the player to frame 1; the row
    // stays armed for another try.
    player.child("clock").playOnce(owner, [this](const Clip&) { stopWrongClock(); });
}

void Gen_VerticalJumping::stopWrongClock()
{
    player.gotoAndStop(1);
    writeSign();
}

// --- The climb ---

void Gen_VerticalJumping::landing()
{
    if (activity_->type == "completetheword") {
        const int n = int(history_.word.size());
        // The same position as in handleClick, but signed, hence the checks against 0. For "tree"
        // with 3 left, block 0 loses its highlight and block 1 gains it; with 0 left no further
        // block is lit.
        int done = n - noOfActivity - 1;
        if (done >= 0 && done < int(letterBlocks.size())) letterBlocks[size_t(done)].gotoAndStop(1);
        if (noOfActivity != 0 && done + 1 >= 0 && done + 1 < int(letterBlocks.size()))
            letterBlocks[size_t(done + 1)].gotoAndStop(2);
    }
    player.gotoAndStop(1);
    writeSign();
    scene_.nextRow();
    tmr.stop();
    tmrSpalsh.stop();
    tapHand.hide();
    scene_.scroll(1.6 * player.height(), 1.2 * _height, {"NumChangeStar"});
    // After the last right answer the player keeps frame 4, and a completed word is spoken whole.
    if (noOfActivity <= 0) {
        player.gotoAndStop(4);
        if (activity_->type == "completetheword")
            wordSnd_ = playSound(voiceFromMovie(history_.word));
        scene_.hideFartherRow();
    }
    playConfity();
}

GameBase::Celebration Gen_VerticalJumping::gameEndCelebration()
{
    // Rows may still hold listening bricks, so all are disarmed to keep taps from starting a jump
    // during the celebration.
    for (auto& row : scene_._levelsArr) scene_.disarm(row);
    return {.shown = victoryAnimation,
            .sounds = {appFile(sounds::chime), sharedVoice(pickOne(praiseSet) + ".mp3")},
            .height = 1.01,
            .onTop = false,
            .home = Celebration::Home::HiddenThenBack,
            .pause = 1000,
            .atEnd = {}};
}

void Gen_VerticalJumping::teardown()
{
    instruction_.stop();
    answerVoice_.stop();
    lists_ = {};
    scene_.clear();
    q_.optionsArr.clear();
    // Must be emptied, because startActivity takes filled blocks as a word already spelled out and
    // would skip the next one.
    letterBlocks.clear();
}

}  // namespace rz::games
