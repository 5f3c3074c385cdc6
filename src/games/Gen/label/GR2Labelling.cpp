/*
 * Runs a drag-and-drop labelling game in which each object has to be dropped on its own target. A
 * FIXED game pairs them by the key in their names and lasts one round; a NOTFIXED game draws new
 * pictures for `loop` rounds and pairs them by label. A drop goes through commonCheck to rightDrop
 * or wrongDrop, and a right one through sayLabel to nextActivity, which acts once hitAble has
 * reached 0. The end waits for both the voice and the character's animation, each with its own
 * completion flag, and endTest can be reached from either side.
 */
#include "games/Gen/label/GR2Labelling.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/files.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_GR2Labelling, RootHomeElementAndFolder)

using namespace gr2label;

namespace {

// An effect named by the data, relative to the app folder; one that would leave it is not played.
bool staysInside(std::string_view relative)
{
    // Whole path parts are compared, so "a/../b.mp3" is refused while "a..b.mp3" passes. An empty
    // name fails too, which makes the callers fall back on their default effect.
    std::filesystem::path p(relative);
    if (relative.empty() || p.is_absolute()) return false;
    return std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

Gen_GR2Labelling::Gen_GR2Labelling(Engine& e)
    : GameBase(e),
      dragging_(
          e, owner, [this](const Clip& c) { onDown(c); }, [this](const Clip& c) { onUp(c); })
{}

std::string Gen_GR2Labelling::textOf(const Clip& object)
{
    Clip t = object.find("txt");
    return t ? t.text() : std::string();
}

std::string Gen_GR2Labelling::outerLabel(const Clip& picture)
{
    return picture.frameLabel().value_or("");
}

Clip Gen_GR2Labelling::pictureOf(const std::string& key) const
{
    return bg.find(fmt::format("{}{}_", mcTag, key));
}

void Gen_GR2Labelling::startGame()
{
    bg = mainAct;
    btnHome.show();
    gameType = myXML.attr("type");
    sound = myXML.attr("sound");
    question = bg.child("question");
    starAnim = bg.child("starAnim");
    budhaClip = bg.child("budha");
    // The resting places are read before the first round, because roundIntro slides both clips in
    // and must bring them back to the same spot every time.
    questionHome_ = question.child("txt").position();
    budhaHome_ = budhaClip.position();

    std::string q = myXML.attr("question");
    Clip txt = question.child("txt");
    if (std::count(q.begin(), q.end(), '#') == 2) {
        Span span;
        txt.setText(makeItBlue(q, &span));
        txt.setTextColor(keyWordBlue, span.begin, span.end);
    } else {
        txt.setText(q);
    }
    for (const Clip& c : {starAnim, bg.find("victoryAnimation")}) {
        if (!c) continue;
        c.gotoAndStop(1);
        c.hide();
    }
    // A FIXED game counts as a single round, so nextActivity brings loop to 0 and the game ends.
    // With a loop of 0 or less, or another type, no round starts.
    if (gameType == "FIXED") {
        loop = 1;
        setFixedGame();
    } else if (gameType == "NOTFIXED") {
        loop = myXML.intAttr("loop");
        if (loop > 0) setNotFixedGame();
    }
}

// --- Rounds ---

void Gen_GR2Labelling::roundIntro()
{
    Clip txt = question.child("txt");
    engine().tweenFromTo(owner, txt, 0.5, {.y = questionHome_.y - txt.height()},
                         {.y = questionHome_.y}, {.ease = Easing::Linear});
    instruction_.stop();
    instruction_ = playSound(voiceFromMovie(lowerCase(myXML.attr("instructionsnd"))));
    budhaClip.gotoAndStop(1);
    budha = myXML.attr("budha");
    if (budha == "idle") {
        budhaClip.gotoAndStop("idle");
        engine().tweenFromTo(owner, budhaClip, 0.5, {.x = budhaHome_.x + 2 * budhaClip.width()},
                             {.x = budhaHome_.x}, {.ease = Easing::Linear});
    }
}

// Collects the objects and targets in display order the first time, then puts the objects, in a
// new order, on the places the movie gave them.
void Gen_GR2Labelling::scanBoard()
{
    // An empty objectArrayX marks the first scan, made before anything has been dragged, so the
    // stored positions are the movie's own. Later rounds shuffle only objectArray: if A, B, C
    // stood at 10, 20, 30 and the new order is C, A, B, then C goes to 10.
    if (objectArrayX.empty()) {
        objectArray.clear();
        targetArray.clear();
        for (auto& c : bg.children()) {
            std::string n = c.name();
            if (n.find(objectTag) != std::string::npos) {
                objectArray.push_back(c);
                objectArrayX.push_back(c.position());
            } else if (n.find(targetTag) != std::string::npos) {
                targetArray.push_back(c);
            }
        }
    }
    for (auto& t : targetArray) t.show();
    ShuffleArray(objectArray);
    for (size_t i = 0; i < objectArray.size(); ++i) {
        objectArray[i].moveTo(objectArrayX[i]);
        objectArray[i].show();
    }
}

void Gen_GR2Labelling::setFixedGame()
{
    roundIntro();
    scanBoard();
    hitAble = 0;
    // Only an object that has a place can be placed: the round waits for those alone.
    for (auto& o : objectArray) {
        if (rightTargetOf(o)) ++hitAble;
    }
    armObjects(true);
}

void Gen_GR2Labelling::setNotFixedGame()
{
    roundIntro();
    if (once) {
        once = false;
        for (auto& c : bg.children()) {
            if (c.name().find(mcTag) != std::string::npos) mcArray.push_back(c);
        }
        // What each picture clip offers, read once: the movie does not change.
        for (auto& mc : mcArray) {
            Picture p;
            for (int f = 1; f <= mc.totalFrames(); ++f) {
                // The clip has to stand on a frame before its label and its insideMC can be read
                // for that frame.
                mc.gotoAndStop(f);
                PictureFrame pf{mc.frameLabel().value_or(""), {}};
                if (Clip inner = mc.find("insideMC")) {
                    pf.inner.resize(size_t(inner.totalFrames()));
                    for (auto& [at, label] : inner.labels()) {
                        // Frames count from 1 and the vector from 0, so a label at frame 3 lands
                        // in inner[2]; frames without a label keep an empty string.
                        if (at >= 1 && at <= inner.totalFrames()) pf.inner[size_t(at - 1)] = label;
                    }
                }
                p.frames.push_back(std::move(pf));
            }
            pictures_.push_back(std::move(p));
        }
    }
    // The order matters: scanBoard shows every object, drawPictures hides those without a label to
    // offer, and armObjects arms only the visible ones.
    scanBoard();
    drawPictures();
    armObjects(true);
}

void Gen_GR2Labelling::drawPictures()
{
    Round r = drawRound(pictures_, repeatOf(myXML.attr("repeat")), history_, engine().random());
    if (!r.trouble.empty())
        engine().report(Problem::Kind::Other, fmt::format("{}: {}", myXML.attr("name"), r.trouble));
    for (size_t i = 0; i < mcArray.size(); ++i) {
        mcArray[i].gotoAndStop(r.shown[i].frame);
        Clip inner = mcArray[i].find("insideMC");
        if (inner && r.shown[i].inner > 0) inner.gotoAndStop(r.shown[i].inner);
    }
    // Object i takes the label of picture i, and the earlier shuffle decides where it stands. With
    // four objects and three pictures, hitAble becomes 3 and the fourth object is the distractor,
    // labelled from the last picture's frames with a label not yet taken.
    hitAble = 0;
    size_t n = mcArray.size();
    std::vector<std::string> taken;
    for (size_t i = 0; i < objectArray.size() && i < n; ++i) {
        std::string l = outerLabel(mcArray[i]);
        objectArray[i].child("txt").setText(l);
        taken.push_back(l);
        ++hitAble;
    }
    if (objectArray.size() > n && n > 0) {
        Clip distractor = objectArray[n];
        auto f = distractorFrame(pictures_.back(), taken, engine().random());
        if (f)
            distractor.child("txt").setText(pictures_.back().frames[size_t(*f - 1)].label);
        else
            distractor.hide();  // every label is taken: a distractor would be right somewhere
    }
    // Beyond the one distractor an object has nothing to show.
    for (size_t i = n + 1; i < objectArray.size(); ++i) objectArray[i].hide();
}

void Gen_GR2Labelling::armObjects(bool on)
{
    for (auto& o : objectArray) {
        if (on && o.visible())
            dragging_.arm(o);
        else
            dragging_.disarm(o);
    }
}

// --- Drops ---

void Gen_GR2Labelling::onDown(const Clip&)
{
    if (pickSoundPlaying) return;
    pickSoundPlaying = true;
    std::string pick = myXML.attr("pickSound");
    pickSound_ = playEffect(staysInside(pick) ? pick : sounds::pick);
    pickSound_.onComplete(owner, [this] { pickSoundPlaying = false; });
}

void Gen_GR2Labelling::onUp(const Clip& object)
{
    commonCheck(object, rightTargetOf(object));
}

// In a FIXED game the object's name alone decides, so setFixedGame can ask before any drop.
// Otherwise the object's text is looked up among the labels the pictures show now, and the key of
// the first match names the target. A distractor matches no picture, gets an empty clip and so
// counts as a wrong drop.
Clip Gen_GR2Labelling::rightTargetOf(const Clip& object) const
{
    std::string key;
    if (gameType == "FIXED") {
        key = keyOf(object.name(), objectTag).value_or("");
    } else {
        std::string text = textOf(object);
        auto mc = std::find_if(mcArray.begin(), mcArray.end(),
                               [&](const Clip& m) { return outerLabel(m) == text; });
        if (mc == mcArray.end()) return {};
        key = keyOf(mc->name(), mcTag).value_or("");
    }
    return bg.find(fmt::format("{}{}_", targetTag, key));
}

void Gen_GR2Labelling::commonCheck(const Clip& object, const Clip& target)
{
    Clip hit = target ? target.find("hit") : Clip();
    if (hit && object.hitTestObject(hit))
        rightDrop(object, target);
    else
        wrongDrop(object);
}

void Gen_GR2Labelling::rightDrop(const Clip& object, const Clip& target)
{
    object.moveTo(target.position());
    // Counted before the character and the voice start, since what follows them tests hitAble. The
    // target is hidden and the object disarmed before sayLabel, because a game without label
    // voices may start the next round inside that call; doing it later would undo the new round's
    // setup.
    --hitAble;
    target.hide();
    if (budha == "idle") playBudha("happy");
    buddiesAct("cheer");
    dragging_.disarm(object);
    // After the last right drop no new drag may start, so a wrong drop cannot cut off the label
    // whose end moves the game on.
    if (hitAble == 0) armObjects(false);
    sayLabel(object, target);

    starAnim.moveTo(target.position());
    starAnim.raise();
    starAnim.show();
    starAnim.playOnce(owner, [](const Clip& s) {
        s.gotoAndStop(1);
        s.hide();
    });
    starSound_.stop();
    std::string star = myXML.attr("starSound");
    starSound_ = playEffect(staysInside(star) ? star : sounds::star);
}

void Gen_GR2Labelling::wrongDrop(const Clip& object)
{
    bool over = std::any_of(targetArray.begin(), targetArray.end(), [&](const Clip& t) {
        Clip hit = t.find("hit");
        return hit && object.hitTestObject(hit);
    });
    // Only a drop on some target's hit area is answered as a mistake; one on empty ground just
    // sends the object home without a voice.
    if (over) {
        if (budha == "idle") playBudha("sad");
        buddiesAct("droop");
        oops_.stop();
        instruction_.stop();
        const std::string& phrase = oopsArray[size_t(randomRange(0, 6))];
        label_.stop();
        oops_ = playSound(voiceInFolder(lowerCase(phrase)));
    }
    dragging_.sendHome(object);
}

// --- Voices and the end ---

void Gen_GR2Labelling::sayLabel(const Clip& object, const Clip& target)
{
    // Only the first line of the text names the voice: "Cat\nanimal" asks for "cat". Text without
    // a line break is used whole.
    if (sound.find("single") != std::string::npos) {
        std::string text = textOf(object);
        playChain({lowerCase(text.substr(0, text.find('\n')))});
        return;
    }
    if (sound.find("multiple") == std::string::npos) {
        // Nothing to hear: the drop has said all it will, so the round goes on.
        soundPlayinfCompleted = true;
        nextActivity();
        return;
    }
    Clip mc = pictureOf(keyOf(target.name(), targetTag).value_or(""));
    if (mc) {
        outterLabel = lowerCase(outerLabel(mc));
        if (Clip inner = mc.find("insideMC")) {
            if (auto l = inner.frameLabel()) innerLabel = lowerCase(*l);
        }
    }
    oops_.stop();
    playChain(voiceChain(sound, myXML.attr("soundArray"), outterLabel, innerLabel));
}

void Gen_GR2Labelling::playChain(const std::vector<std::string>& names)
{
    label_.stop();
    instruction_.stop();
    // Lowered before the voices start, so that endTest holds back until beforeNextActivity raises
    // it again after the last one.
    soundPlayinfCompleted = false;
    std::vector<std::filesystem::path> files;
    // Labels come from the movie, which a pack may bring: a name that would leave the sound
    // folder plays nothing.
    for (auto& n : names) files.push_back(voiceFromMovie(n));
    label_ = sayInOrder(std::move(files), [this] { beforeNextActivity(); });
}

void Gen_GR2Labelling::beforeNextActivity()
{
    soundPlayinfCompleted = true;
    nextActivity();
}

void Gen_GR2Labelling::nextActivity()
{
    if (hitAble != 0 || ended_) return;
    // Reached once a round, when the last object is placed. An "idle" character has already
    // reacted to each drop, so only the others play an animation at the round's end.
    --loop;
    armObjects(false);
    if (budha != "idle")
        roundEndAnimation();
    else
        nextRoundOrEnd();
}

void Gen_GR2Labelling::nextRoundOrEnd()
{
    if (loop > 0)
        setNotFixedGame();
    else
        endTest();
}

void Gen_GR2Labelling::playBudha(std::string_view frame)
{
    budhaClip.gotoAndStop(frame);
    successAnimationcompleted = false;
    budhaClip.raise();
    if (Clip inside = budhaClip.find("insideBudha")) {
        inside.playOnce(owner, [this](const Clip& c) {
            c.stop();
            idleBudha();
        });
    } else {
        // Without an inner clip nothing would report an end, so the return to idle is scheduled
        // here; otherwise successAnimationcompleted would stay false and block endTest.
        engine().delay(owner, 0, [this] { idleBudha(); });
    }
}

void Gen_GR2Labelling::idleBudha()
{
    successAnimationcompleted = true;
    budhaClip.gotoAndStop("idle");
    // Covers the voice ending before the animation: nextActivity has then brought loop to 0, but
    // its endTest was turned away by the flag. If the animation ends first, loop is still 1 in the
    // last round, nothing happens here, and nextActivity ends the game later.
    if (loop == 0 && hitAble == 0) endTest();
}

void Gen_GR2Labelling::roundEndAnimation()
{
    budhaClip.raise();
    successAnimationcompleted = false;
    budhaClip.gotoAndPlay(1);
    // The sound belongs to the frame labelled "PS", so a frame handler watches for it and removes
    // itself at the first sighting. psWatch_ is -1 while no handler is set; stopBudha removes one
    // that never saw the frame.
    if (budhaClip.hasLabel("PS")) {
        psWatch_ = engine().onFrame(owner, [this] {
            if (budhaClip.frameLabel() != "PS") return;
            engine().removeFrameHandler(psWatch_);
            psWatch_ = -1;
            budhaSound_.stop();
            std::string file = myXML.attr("budhaSound") + ".mp3";
            if (platform::isPlainFileName(file)) budhaSound_ = playSound(soundFolderFile(file));
        });
    }
    budhaClip.onceAtEnd(owner, [this](const Clip&) { stopBudha(); });
}

void Gen_GR2Labelling::stopBudha()
{
    successAnimationcompleted = true;
    if (psWatch_ >= 0) engine().removeFrameHandler(psWatch_);
    psWatch_ = -1;
    budhaClip.gotoAndStop(1);
    nextRoundOrEnd();
}

void Gen_GR2Labelling::endTest()
{
    // May be called early or twice: it returns until both flags are up, and ended_ lets the end
    // event out only once.
    if (ended_ || !soundPlayinfCompleted || !successAnimationcompleted) return;
    soundPlayinfCompleted = successAnimationcompleted = false;
    ended_ = true;
    dispatchEnd();  // victoryAminationFunction: the end event, nothing more
}

void Gen_GR2Labelling::teardown()
{
    // Set before the rest is cleared, so that a late call of nextActivity or endTest returns at
    // once.
    ended_ = true;
    label_.stop();
    psWatch_ = -1;
    objectArray.clear();
    targetArray.clear();
    mcArray.clear();
    objectArrayX.clear();
    pictures_.clear();
    history_ = {};
    oopsArray.clear();
    outterLabel.clear();
    innerLabel.clear();
    bg = question = starAnim = budhaClip = Clip();
}

}  // namespace rz::games
