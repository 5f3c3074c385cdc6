/*
 * Plays a drag game on the scene's clips, from the draw of a round to its end. setGame sorts the
 * scene's children into lists once; for each round setQuestion draws new values, and textVisible
 * writes them onto boxes and options and arms the drags. A drop goes through onUp to judge and on
 * to fn_RightAns or fn_WrongAns, and a later callback or frame watch, not the drop itself, starts
 * the next round. The methods share pool_ for the entries left, round_ for the current draw and
 * counter for its right drops.
 */
#include "games/Gen/drag/GR2FeedTheShapes.h"

#include <fmt/format.h>

namespace rz::games {

ROZUV_GAME(Gen, Gen_GR2FeedTheShapes, RootHomeElementAndFolder)

Gen_GR2FeedTheShapes::Gen_GR2FeedTheShapes(Engine& e)
    : GameBase(e),
      dragging_(
          e, owner, [this](const Clip& o) { onDown(o); }, [this](const Clip& o) { onUp(o); })
{}

std::string Gen_GR2FeedTheShapes::innerText(const Clip& c)
{
    Clip inner = c.find("_inner");
    Clip txt = inner ? inner.find("txt") : Clip();
    return txt ? txt.text() : std::string();
}

void Gen_GR2FeedTheShapes::startGame()
{
    // Counts the rounds that follow the first: roundOver ends the game only when this is already
    // 0, so GAMERUN 2 gives three rounds.
    Activity = myXML.intAttr("GAMERUN");
    setup_ = gr2feed::setupOf(myXML);
    std::string instruction = lowerCase(myXML.attr("INSTRUCTION"));
    if (!instruction.empty()) engine().preload(voiceInFolder(instruction));
    setGame();
}

// Appends to the clip lists without emptying them, so later rounds go through setQuestion alone
// and teardown clears the lists.
void Gen_GR2FeedTheShapes::setGame()
{
    // The number of options no box takes. With 4 options and a value of 1, the round is over after
    // 3 right drops.
    ifWrong = myXML.intAttr("WrongOption");
    pool_ = gr2feed::poolOf(myXML);
    // The game frame first: the two animations may live on it alone, and would otherwise play
    // unseen by the game in the middle of the scene.
    mainAct.gotoAndStop(2);
    vicAnim = mainAct.find("vicAnim");
    matchAnim1 = mainAct.find("matchAnim1");
    for (auto& c : {vicAnim, matchAnim1}) {
        if (!c) continue;
        c.hide();
        c.gotoAndStop(1);
    }
    question = mainAct.child("question");
    questionY_ = question.y();
    question.child("txt").setText(myXML.attr("QUESTION"));
    for (auto& c : mainAct.children()) {
        std::string n = c.name();
        if (n.find("optn") != std::string::npos) {
            c.show();
            c.gotoAndStop(1);
            objArr.push_back(c);
        }
        if (n.find("monster") != std::string::npos) {
            c.gotoAndStop(1);
            monsterArray.push_back(c);
        }
        if (n.find("box") != std::string::npos) {
            containerArray.push_back(c);
            Clip inner = c.find("_inner");
            if (Clip t = inner ? inner.find("txt2") : Clip()) {
                t.hide();
                txt2.push_back(t);
            }
        }
        if (n.find("board") != std::string::npos) {
            if (Clip image = c.find("image")) image.gotoAndStop(1);
            boardArr.push_back(c);
        }
    }
    setQuestion();
    for (auto& m : monsterArray) {
        m.gotoAndStop(1);
        m.show();
    }
}

void Gen_GR2FeedTheShapes::setQuestion()
{
    instructionVoice_.stop();
    std::string instruction = lowerCase(myXML.attr("INSTRUCTION"));
    if (!instruction.empty()) instructionVoice_ = playSound(voiceInFolder(instruction));
    engine().tweenFromTo(owner, question, 0.5, {.y = questionY_ - question.height()},
                         {.y = questionY_}, {.ease = Easing::Linear});
    for (auto& b : boardArr) {
        if (Clip img = b.find("img")) img.gotoAndStop(1);
    }
    round_ = gr2feed::drawRound(setup_, engine().random(), pool_, int(objArr.size()));
    if (round_.values.size() < objArr.size())
        engine().report(
            Problem::Kind::Other,
            fmt::format("{}: the list gave too few values for a round", myXML.attr("name")));
    for (size_t i = 0; i < round_.boards.size() && i < boardArr.size(); ++i)
        boardArr[i].at("_inner.txt").setText(round_.boards[i]);
    textVisible();
}

void Gen_GR2FeedTheShapes::textVisible()
{
    // Keys and boxes meet by position. There may be more keys than boxes, say 4 for 3; the last
    // key then has no box and its value is a wrong option.
    for (size_t i = 0; i < containerArray.size(); ++i) {
        const Clip& box = containerArray[i];
        std::string key = i < round_.keys.size() ? round_.keys[i] : std::string();
        box.gotoAndStop(1);
        if (Clip m = monsterOf(box)) {
            m.gotoAndStop(1);
            if (Clip inner = box.find("_inner")) inner.child("txt").setText(key);
            if (Clip img = box.find("img")) img.gotoAndStop(key);
        }
        if (Clip clip = box.find("clip")) clip.gotoAndStop(key);
        if (box.frameLabel())
            box.gotoAndStop(key);
        else
            box.gotoAndPlay(1);
    }
    for (size_t i = 0; i < objArr.size(); ++i) {
        const Clip& o = objArr[i];
        std::string value = i < round_.values.size() ? round_.values[i] : std::string();
        o.gotoAndStop(1);
        o.show();
        if (Clip inner = o.find("_inner")) inner.child("txt").setText(value);
        if (o.frameLabel()) o.gotoAndStop(value);
        dragging_.arm(o);
    }
}

// --- Drag and drop ---

void Gen_GR2FeedTheShapes::onDown(const Clip&)
{
    for (auto* c : {&oopsVoice_, &wordVoice_, &instructionVoice_, &pickSound_}) c->stop();
    pickSound_ = playEffect(sounds::pick);
    for (auto& b : boardArr) {
        Clip image = b.find("image");
        if (image && image.currentFrame() > 1) image.gotoAndStop(1);
    }
    if (setup_.twoTargets || !CurrentMonster) return;
    // The next press cuts the last reaction short; its end never runs.
    Clip m = monsterOf(CurrentMonster);
    if (!m || (m.currentFrame() != 2 && m.currentFrame() != 3)) return;
    if (Clip pirate = m.find("pirate")) {
        // This also drops the callback that would end a round, but fn_RightAns disarms all options
        // at the last right drop, so no press comes while that end is awaited.
        pirate.clearFrameScript(pirate.totalFrames());
        m.gotoAndStop(1);
    }
}

void Gen_GR2FeedTheShapes::onUp(const Clip& option)
{
    Clip target;
    // With boards in the scene the boxes take no drops. The first hit in list order wins, so an
    // option lying over two targets goes to the earlier one.
    if (boardArr.empty()) {
        for (auto& b : containerArray) {
            if (option.hitTestObject(b)) {
                target = b;
                break;
            }
        }
    } else {
        for (auto& b : boardArr) {
            if (option.hitTestObject(b)) {
                target = b;
                break;
            }
        }
    }
    if (!target) {
        dragging_.sendHome(option);
        return;
    }
    // Despite its name this holds the box or board; monsterOf looks for the monster inside it.
    CurrentMonster = target;
    fillBlank = Clip();
    if (!judge(option, target)) {
        fn_WrongAns(option, target);
        return;
    }
    fn_RightAns(option, target);
    // Runs after fn_RightAns, so a compound word voice still reads the box's text from before the
    // fill. Only judge's last rule, text against text, sets fillBlank.
    if (fillBlank) {
        // The blank of the box's word is filled in with the option: b_g and a make bag.
        Clip txt = fillBlank.at("_inner.txt");
        std::string word = txt.text();
        if (size_t blank = word.find('_'); blank != std::string::npos) {
            word.replace(blank, 1, innerText(option));
            txt.setText(word);
        }
    }
}

// The first rule that applies to the setup or the clips decides. On most paths the target's text
// or label is left in storeFrame, which playWordVoice may read afterwards, so judging has to come
// before the voice.
bool Gen_GR2FeedTheShapes::judge(const Clip& option, const Clip& target)
{
    std::string face = innerText(option), label = labelOf(option);
    if (pool_.lists.size() >= 2) {
        storeFrame = innerText(target);
        return gr2feed::checkTwoLists(round_, face, storeFrame);
    }
    if (setup_.twoTargets) {
        // Only the entries drawn for this round count here, not the whole list: target "red" and
        // an option at frame label "apple" need "red#apple" among them.
        storeFrame = innerText(target);
        return gr2feed::checkDrawn(round_, storeFrame, label);
    }
    if (target.find("_inner")) storeFrame = innerText(target);
    if (Clip img = target.find("img")) return labelOf(img) == face;
    if (Clip clip = target.find("clip")) {
        storeFrame = labelOf(clip);
        return gr2feed::inList(pool_, storeFrame + "#" + label);
    }
    // An option with more than three frames and a label is judged as a picture. The list may hold
    // the pair either way round, so both orders are tried.
    if (option.totalFrames() > 3 && !label.empty())
        return gr2feed::inList(pool_, label + "#" + storeFrame) ||
               gr2feed::inList(pool_, storeFrame + "#" + label);
    bool right = gr2feed::inList(pool_, face + "#" + storeFrame) ||
                 gr2feed::inList(pool_, storeFrame + "#" + face);
    if (right) fillBlank = target;
    return right;
}

void Gen_GR2FeedTheShapes::fn_RightAns(const Clip& option, const Clip& target)
{
    // The counter goes up further down, so 3 means this is the fourth right drop. The last round,
    // with Activity 0, keeps its entries, as no draw follows.
    if (setup_.bothSame && counter == 3 && Activity != 0) gr2feed::removeDrawn(pool_, round_);
    option.hide();
    playEffect(sounds::rightGR2);
    if (matchAnim1) {
        matchAnim1.show();
        matchAnim1.raise();
        matchAnim1.moveTo(target.position());
        matchAnim1.playOnce(owner, [](const Clip& star) { star.hide(); });
    }
    dragging_.sendHome(option);
    ShuffleArray(rightArray);
    playWordVoice(option, target);
    if (!setup_.twoTargets) {
        if (Clip m = monsterOf(target); m && m.find("pirate")) {
            react(m, "victory", option, [this, target] { happyCompleted(target); });
        } else {
            // Deferred because the counter is raised only below, and onUp may still fill the
            // blank; a new round set up at once would get that fill in its fresh text.
            engine().delay(owner, 0, [this] {
                if (counter == int(objArr.size()) - ifWrong) roundOver();
            });
        }
        ++counter;
        if (counter == int(objArr.size()) - ifWrong) armAll(false);
        return;
    }
    for (auto& m : monsterArray) react(m, "victory", option, {});
    if (monsterWatch_ < 0) monsterWatch_ = engine().onFrame(owner, [this] { MonsterEnterFrame(); });
    if (Clip image = target.find("image"); image && image.find("mainChar")) {
        image.child("mainChar").gotoAndStop(labelOf(option));
        image.playOnce(owner, [](const Clip& i) { i.gotoAndStop(1); });
    }
    if (Clip img = target.find("img")) img.gotoAndStop(option.currentFrame());
    dragging_.disarm(option);
    if (++counter == 4) armAll(false);
}

void Gen_GR2FeedTheShapes::playWordVoice(const Clip& option, const Clip& target)
{
    std::string how = myXML.attr("wordSnd");
    std::filesystem::path voice;
    if (how == "true") {
        voice = voiceFromMovie(lowerCase(storeFrame));
    } else if (how == "word") {
        voice = voiceFromMovie(lowerCase(labelOf(option)));
    } else if (how == "word2") {
        voice = voiceFromMovie(lowerCase(innerText(option)));
    } else if (how == "compound") {
        Clip second = target.at("_inner.txt2");
        // Box and option make one word: "sun" and "flower" are spoken as "sunflower". The second
        // text stays in view until activityComplete hides it.
        second.show();
        second.setText(innerText(option));
        voice = voiceFromMovie(lowerCase(innerText(target) + innerText(option)));
    } else {
        voice = voiceInFolder(rightArray.front());
    }
    wordVoice_.stop();
    wordVoice_ = playSound(voice);
}

// A monster plays one reaction from its start; `ended` runs once at the last frame of that
// reaction, and belongs to this monster alone.
void Gen_GR2FeedTheShapes::react(const Clip& m, std::string_view state, const Clip& option,
                                 std::function<void()> ended)
{
    // The state is set first, so the pirate looked up is the one present in that state. Without a
    // pirate `ended` is not called, so a caller that depends on it has to check, as fn_RightAns
    // does.
    m.gotoAndStop(state);
    Clip pirate = m.find("pirate");
    if (!pirate) return;
    pirate.gotoAndPlay(1);
    if (Clip shape = m.find("shape")) shape.gotoAndStop(option.currentFrame());
    if (ended) pirate.onceAtEnd(owner, [ended = std::move(ended)](const Clip&) { ended(); });
}

void Gen_GR2FeedTheShapes::fn_WrongAns(const Clip& option, const Clip& target)
{
    std::string phrase = lowerCase(oopsArray[size_t(randomRange(0, 6))]);
    wordVoice_.stop();
    oopsVoice_.stop();
    oopsVoice_ = playSound(voiceInFolder(phrase));
    if (Clip m = monsterOf(target))
        react(m, "wrong", option, [this, target] { wrongCompleted(target); });
    if (setup_.twoTargets) {
        for (auto& m : monsterArray) react(m, "wrong", option, {});
        if (monsterWatch_ < 0)
            monsterWatch_ = engine().onFrame(owner, [this] { MonsterEnterFrame(); });
    }
    dragging_.sendHome(option);
}

void Gen_GR2FeedTheShapes::happyCompleted(const Clip& target)
{
    monsterOf(target).gotoAndStop("idle");
    if (counter != int(objArr.size()) - ifWrong) return;
    roundOver();
}

void Gen_GR2FeedTheShapes::wrongCompleted(const Clip& target)
{
    monsterOf(target).gotoAndStop("idle");
    // Only options still in play come back; after the round's last right drop none does.
    int quota = setup_.twoTargets ? 4 : int(objArr.size()) - ifWrong;
    if (counter < quota) armAll(true);
}

// Counts the monsters that have come to rest and ends the reaction when all have. With no free
// monster in the scene a count of 0 is enough at the first call, so the round can still end.
void Gen_GR2FeedTheShapes::MonsterEnterFrame()
{
    for (auto& m : monsterArray) {
        // Frame 1 is rest. A monster sent to idle is skipped from then on and so counted once,
        // which holds only while "idle" is frame 1.
        if (m.currentFrame() == 1) continue;
        Clip pirate = m.find("pirate");
        // The end is taken one frame early: a pirate of 20 frames is done at 19.
        if (pirate && pirate.currentFrame() != pirate.totalFrames() - 1) continue;
        m.gotoAndStop("idle");
        ++monsterCounter;
    }
    if (monsterCounter < int(monsterArray.size())) return;
    engine().removeFrameHandler(monsterWatch_);
    monsterWatch_ = -1;
    monsterCounter = 0;
    if (counter == 4) roundOver();
}

void Gen_GR2FeedTheShapes::roundOver()
{
    if (Activity == 0) {
        dispatchEnd();
        return;
    }
    --Activity;
    counter = 0;
    armAll(false);
    // The used entries must go before activityComplete, whose draw replaces round_ and with it the
    // record of what was drawn.
    if (setup_.twoTargets) gr2feed::removeDrawn(pool_, round_);
    activityComplete();
}

void Gen_GR2FeedTheShapes::activityComplete()
{
    for (auto& t : txt2) t.hide();
    setQuestion();
}

// Arming passes over hidden options, the ones already placed; disarming reaches all of them.
void Gen_GR2FeedTheShapes::armAll(bool on)
{
    for (auto& o : objArr) {
        if (on && o.visible())
            dragging_.arm(o);
        else if (!on)
            dragging_.disarm(o);
    }
}

void Gen_GR2FeedTheShapes::teardown()
{
    monsterWatch_ = -1;
    objArr.clear();
    containerArray.clear();
    boardArr.clear();
    monsterArray.clear();
    txt2.clear();
    question = matchAnim1 = vicAnim = CurrentMonster = Clip();
}

}  // namespace rz::games
