/*
 * Runs the rounds of a drag-and-drop sorting game: setGame collects the clips, draws labels and
 * items, and starts a frame watch that brings the monsters in. A drop goes through onUp to
 * fn_RightAns or fn_WrongAns, which play a reaction whose end puts the monster back to idle and
 * arms the items still shown. When the last item is eaten, activityComplete starts a second watch
 * for the departure, or the final round goes straight to playConfity. A monster's frame number is
 * the state they share: 1 idle, 2 eating, 3 wrong; only frame 1 accepts a drop.
 */
#include "games/Gen/drag/FeedTheShapes.h"

#include <fmt/format.h>

namespace rz::games {

ROZUV_GAME(Gen, Gen_FeedTheShapes, RootHomeElementAndFolder)

Gen_FeedTheShapes::Gen_FeedTheShapes(Engine& e)
    : GameBase(e),
      dragging_(
          e, owner, [this](const Clip& item) { onDown(item); },
          [this](const Clip& item) { onUp(item); })
{}

void Gen_FeedTheShapes::startGame()
{
    activity_ = findActivity(feed::activities(), typeOfGame);
    const feed::Activity& sounds = activity_ ? *activity_ : feed::unknownActivity();
    bgloop(soundFolderFile(sounds.music));
    playSound(soundFolderFile(sounds.instruction));
    // The fallback row has supplied music and an instruction by now, but setGame dereferences
    // activity_, so an unknown type must not get that far.
    if (!activity_) {
        endForUnknownType("Gen_FeedTheShapes");
        return;
    }
    lists_ = feed::listsOf(optionFromXml);
    topheader = _mainMc.child("topheader");
    question = topheader.child("question");
    // The resting height is read once, before the first tween moves the question; setQuestion
    // slides it back to this value each round.
    questionY_ = question.y();
    setGame();
}

// --- A round ---

void Gen_FeedTheShapes::setGame()
{
    // buildRound comes through here again, so the clip lists are emptied first; otherwise
    // happyCompleted would compare counter with a doubled objArr.
    objArr.clear();
    monstArr.clear();
    for (auto& c : {victoryAnimation, miniconfity}) {
        if (!c) continue;
        c.hide();
        c.gotoAndStop(1);
    }
    mainAct.gotoAndStop(2);
    scalingheight(topheader, 0.1);
    placing(topheader, _width / 2, 0);
    monsters = mainAct.child("monsters");
    for (auto& c : monsters.children()) {
        if (c.name().find("obj") != std::string::npos) {
            objArr.push_back(c);
            c.show();
            c.gotoAndStop(1);
        } else if (c.name().find("monster") != std::string::npos) {
            monstArr.push_back(c);
        }
    }
    // The round has to be drawn first: textVisible reads its items and the loop below reads its
    // labels.
    setQuestion();
    textVisible();
    arrivalSound_ = playEffect(activity_->arrival);
    for (size_t j = 0; j < monstArr.size(); ++j) {
        const Clip& m = monstArr[j];
        m.gotoAndStop("visible");
        m.show();
        Clip visibles = m.child("visibles");
        visibles.gotoAndPlay(1);
        visibles.at("stomach.Qtext").setText(round_.labels.at(j));
    }
    watch_ = engine().onFrame(owner, [this] { onPlayerEnter(); });
}

void Gen_FeedTheShapes::setQuestion()
{
    round_ = feed::drawRound(*activity_, engine().random(), lists_, history_);
    question.child("txt").setText(activity_->header);
    engine().tweenFromTo(owner, question, 0.5, {.y = -topheader.height()}, {.y = questionY_},
                         {.ease = Easing::Linear});
}

void Gen_FeedTheShapes::textVisible()
{
    for (size_t i = 0; i < objArr.size(); ++i) {
        const Clip& item = objArr[i];
        std::string text = i < round_.items.size() ? round_.items[i] : std::string();
        item.gotoAndStop(1);
        item.child("txt").setText(text);
        dragging_.arm(item);
        // The jump to the picture comes after the text is set at frame 1. onUp and fn_RightAns
        // later read that text back from txt to judge and voice the item.
        if (activity_->pictures) item.gotoAndStop(text);
    }
}

bool Gen_FeedTheShapes::on(const Clip& monster, std::string_view label) const
{
    return monster.currentFrame() == monster.frameOfLabel(label);
}

// Each state clip carries its own text field, so the label has to be written again whenever the
// monster changes state.
Clip Gen_FeedTheShapes::label(const Clip& monster, std::string_view state)
{
    return monster.child(state).at("stomach.Qtext");
}

void Gen_FeedTheShapes::onPlayerEnter()
{
    for (size_t j = 0; j < monstArr.size(); ++j) {
        const Clip& m = monstArr[j];
        if (!on(m, "visible")) continue;
        Clip visibles = m.child("visibles");
        if (visibles.currentFrame() < visibles.totalFrames()) continue;
        m.gotoAndStop("idle");
        label(m, "idle").setText(round_.labels.at(j));
    }
    // The second monster alone decides when the watch ends, which relies on "idle" being frame 1.
    // With fewer than two monsters the watch ends on its first call.
    if (monstArr.size() < 2 || monstArr[1].currentFrame() == 1) {
        engine().removeFrameHandler(watch_);
        watch_ = -1;
        arrivalSound_.stop();
    }
}

void Gen_FeedTheShapes::activityComplete()
{
    arrivalSound_ = playEffect(activity_->arrival);
    for (auto& m : monstArr) {
        m.gotoAndStop("invisible");
        m.child("invisibles").gotoAndPlay(1);
    }
    watch_ = engine().onFrame(owner, [this] { onPlayerExit(); });
}

void Gen_FeedTheShapes::onPlayerExit()
{
    for (auto& m : monstArr) {
        if (!on(m, "invisible")) continue;
        Clip invisibles = m.child("invisibles");
        if (invisibles.currentFrame() < invisibles.totalFrames()) continue;
        m.gotoAndStop("idle");
        m.hide();
    }
    // The departure waits for the second monster to be back on frame 1, so playConfity starts only
    // after it has left.
    if (monstArr.size() >= 2 && monstArr[1].currentFrame() != 1) return;
    engine().removeFrameHandler(watch_);
    watch_ = -1;
    playConfity();
    for (auto& m : monstArr) {
        m.gotoAndStop("idle");
        m.hide();
    }
}

// --- Drag and drop ---

void Gen_FeedTheShapes::onDown(const Clip&)
{
    if (ClickSoundPlay) {
        ClickSoundPlay = false;
        // The flag stays down until the pick sound has finished, so quick picks do not stack
        // copies of it.
        playEffect(sounds::pick).onComplete(owner, [this] { ClickSoundPlay = true; });
    }
    cutReactionShort();
}

// The next pick does not wait for a monster to finish chewing: it is idle again at once, and what
// the end of its reaction would have done is skipped.
void Gen_FeedTheShapes::cutReactionShort()
{
    if (!CurrentMonster) return;
    int f = CurrentMonster.currentFrame();
    if (f != 2 && f != 3) return;
    Clip reaction = CurrentMonster.child(f == 2 ? "eating" : "wrong");
    // Without this, happyCompleted or wrongCompleted could still fire on a monster that is idle
    // again or already in its next reaction. The end of a round is not lost this way, since after
    // the last item is eaten none is shown to be picked.
    reaction.clearFrameScript(reaction.totalFrames());
    CurrentMonster.gotoAndStop(1);
    label(CurrentMonster, "idle").setText(storeFrame);
}

void Gen_FeedTheShapes::onUp(const Clip& item)
{
    for (auto& m : monstArr) {
        // A monster that is still reacting is off frame 1 and is passed over. The first idle
        // monster hit takes the item, and with no hit it goes home.
        if (m.currentFrame() != 1 || !item.hitTestObject(m.child("hitobject"))) continue;
        CurrentMonster = m;
        // The label is read while the monster is still idle, because both reactions move it to
        // another state and write this text there.
        storeFrame = label(m, "idle").text();
        if (feed::isRight(*activity_, round_, item.child("txt").text(), storeFrame)) {
            fn_RightAns(item);
        } else {
            fn_WrongAns(item);
        }
        return;
    }
    dragging_.sendHome(item);
}

void Gen_FeedTheShapes::fn_RightAns(const Clip& item)
{
    dragging_.sendHome(item);
    item.hide();
    playEffect(sounds::right);
    std::string text = item.child("txt").text();
    if (auto v = feed::answerVoice(*activity_, round_, text))
        playSound(v->shared ? appFile(v->file) : soundFolderFile(v->file));
    dragging_.disarm(item);
    ++counter;
    Clip m = CurrentMonster;
    m.gotoAndStop(2);
    Clip eating = m.child("eating");
    label(m, "eating").setText(storeFrame);
    eating.child("shape").gotoAndStop(item.currentFrame());
    // The callback holds its own copies of the monster and label, so it does not depend on
    // CurrentMonster and storeFrame, which the next drop overwrites.
    eating.playOnce(owner, [this, m, l = storeFrame](const Clip&) { happyCompleted(m, l); });
}

void Gen_FeedTheShapes::happyCompleted(const Clip& m, const std::string& own)
{
    m.gotoAndStop(1);
    label(m, "idle").setText(own);
    armShownItems();
    if (counter != int(objArr.size())) return;
    // The monsters leave before the round is counted, unless it is the last.
    if (CurrentActivity + 1 < roundsPerGame()) {
        counter = 0;
        activityComplete();
    } else {
        playConfity();
    }
}

void Gen_FeedTheShapes::fn_WrongAns(const Clip& item)
{
    Clip m = CurrentMonster;
    m.gotoAndStop(3);
    playEffect(sounds::wrong);
    label(m, "wrong").setText(storeFrame);
    Clip wrong = m.child("wrong");
    wrong.playOnce(owner, [this, m, l = storeFrame](const Clip&) { wrongCompleted(m, l); });
    dragging_.sendHome(item);
}

void Gen_FeedTheShapes::wrongCompleted(const Clip& m, const std::string& own)
{
    m.gotoAndStop(1);
    label(m, "idle").setText(own);
    armShownItems();
}

void Gen_FeedTheShapes::armShownItems()
{
    for (auto& item : objArr) {
        // Eaten items were hidden by fn_RightAns, and that alone keeps them from being armed
        // again.
        if (item.visible()) dragging_.arm(item);
    }
}

void Gen_FeedTheShapes::teardown()
{
    watch_ = -1;
    objArr.clear();
    monstArr.clear();
    lists_.clear();
    monsters = topheader = question = CurrentMonster = Clip();
}

}  // namespace rz::games
