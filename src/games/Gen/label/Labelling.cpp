/*
 * Runs a table-driven labelling game: the GameType attribute finds a row, the row names a routine,
 * and the routine finds a family whose callbacks build the scene and judge the drops. A drop goes
 * from onUp to the family, then a right one lowers hitCount or toHit, and roundCheck looks at the
 * result. The choice between another round and the final celebration falls in roundEnd, when a
 * sound completes, from that counter and count, the rounds left. The drag and sound handlers use
 * row_ and family_ without a test, so setGame must have found both before a clip is armed.
 */
#include "games/Gen/label/Labelling.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "platform/files.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_Labelling, RootHomeElementAndFolder)

// --- The families ---

namespace label {

namespace {
// Built on first use, so a family can be added during static initialisation whatever order the
// files are initialised in. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, Family, std::less<>>& families()
{
    static std::map<std::string, Family, std::less<>> all;
    return all;
}
}  // namespace

// Stores a copy. emplace leaves an existing entry alone, so the first family added under a routine
// name stays and a later one is ignored.
void addFamily(const Family& f)
{
    families().emplace(std::string(f.routine), f);
}

// The pointer can be kept, as family_ does: map entries do not move when others are added, and
// nothing here erases one.
const Family* findFamily(std::string_view routine)
{
    auto it = families().find(routine);
    return it == families().end() ? nullptr : &it->second;
}

}  // namespace label

// --- The game ---

Gen_Labelling::Gen_Labelling(Engine& e)
    : GameBase(e),
      dragging_(
          e, owner, [this](const Clip& o) { onDown(o); }, [this](const Clip& o) { onUp(o); })
{}

void Gen_Labelling::startGame()
{
    gameType_ = myXML.attr("GameType");
    typeOfGame = gameType_;
    setGame();
}

void Gen_Labelling::setGame()
{
    // The play area stands at the middle unscaled: the background is what is sized to the screen.
    mainAct.setScale(1);
    questionPanel = _mainMc.child("questionPanel");
    question = questionPanel.child("question");
    scalingheight(questionPanel, 0.1);
    placing(questionPanel, _width / 2, 0);
    // BG is looked up after the move to frame 2, so that the handle belongs to the frame the game
    // is played on.
    mainAct.gotoAndStop(2);
    BG = mainAct.child("BG");
    scalingheight(BG, 1.05);
    placing(BG, 0, 0);
    for (auto& c : {victoryAnimation, miniconfity}) {
        if (!c) continue;
        c.gotoAndStop(1);
        scalingheight(c, 1.01);
        c.hide();
        placing(c, _width / 2, _height / 2);
    }
    // questionY_ is read after the shift, because tweenInst slides the question back to it. A
    // question 60 high at y 20 comes to rest at 25.
    question.setY(question.y() + question.height() / 12);
    questionY_ = question.y();

    row_ = label::findRow(gameType_);
    family_ = row_ ? label::findFamily(row_->routine) : nullptr;
    // A row whose rounds are not built yet ends at once rather than leave an empty scene.
    if (!family_) {
        endForUnknownType("Gen_Labelling");
        return;
    }
    // The row's values go in before the routine runs, so the family's setUp finds count, the
    // question and the instruction in place and can replace them.
    applyRow();
    runRoutine(row_->routine);
}

void Gen_Labelling::applyRow()
{
    const label::Row& r = *row_;
    bgloop(soundFolderFile(fmt::format("Gr1Bg{}.mp3", r.music)));
    // An empty instruction leaves instructionSoundArray as it was, just as zero rounds leave count
    // alone.
    if (auto inst = label::instructionOf(r); !inst.empty())
        instructionSoundArray = {std::string(inst)};
    if (r.rounds > 0) count = r.rounds;
    if (!r.question.empty()) {
        std::string q(r.question);
        // Finds the first place where the coloured words stand. "Drag the labels" with "labels"
        // gives position 9 and length 6, so characters 9 up to but not including 15 are coloured.
        // Words that do not occur leave the question in one colour.
        size_t at = r.coloured.empty() ? std::string::npos : q.find(r.coloured);
        if (at == std::string::npos) {
            writeQuestion(q);
        } else {
            writeQuestion(q, at, r.coloured.size());
        }
    }
}

// Runs setUp alone and leaves family_ as it is. A restart routine of another family thus builds
// the scene, while drops are still judged by the family of the row's own routine. An unknown name
// does nothing.
void Gen_Labelling::runRoutine(std::string_view routine)
{
    const label::Family* f = label::findFamily(routine);
    if (f) f->setUp(*this);
}

// The round restart.
void Gen_Labelling::buildRound()
{
    // count includes the round being played: from 3, the restarts leave 2 and then 1. It is
    // lowered first because the steps below and the routine see the new value.
    --count;
    using R = label::Restart;
    const label::Row& r = *row_;
    // The background is emptied before the routine runs, which would otherwise build on top of the
    // old round. At count 0 the last picture is left standing.
    if (r.restart == R::ClearBackground && count > 0) {
        for (auto& c : BG.children()) BG.removeChild(c);
    }
    runRoutine(r.restartRoutine.empty() ? r.routine : r.restartRoutine);
    // Object i goes back to slot i, which after a shuffle is its shuffled place and not its
    // authored one. The double bound covers lists of different lengths.
    auto objectsBack = [this](bool show) {
        for (size_t i = 0; i < objectArray.size() && i < objectArrayX.size(); ++i) {
            objectArray[i].moveTo({objectArrayX[i], objectArrayY[i]});
            if (show) objectArray[i].show();
        }
    };
    // Needed because a right drop hides its target unless the family handles the drop itself.
    auto targetsShown = [this] {
        for (auto& c : BG.childrenNamedLike("target")) c.show();
    };
    // Handled before the test of count, so these rows are reset even when no rounds are left.
    if (r.restart == R::Columns) {
        for (int i = 0; i < r.columns && i < 6; ++i) canHitTarget[i] = true;
        objectsBack(false);
        targetsShown();
        return;
    }
    if (count <= 0) return;
    switch (r.restart) {
        case R::ObjectsAndTargets:
            objectsBack(false);
            targetsShown();
            break;
        case R::ObjectsShown:
            objectsBack(true);
            break;
        case R::Countries:
            objectsBack(false);
            for (int i = 0; i < 3; ++i) canHitTarget[i] = true;
            targetsShown();
            break;
        default:
            break;
    }
}

// --- What the families share ---

void Gen_Labelling::gatherObjects(const std::vector<std::string>& names)
{
    // The three lists run in parallel, and the order of names fixes the slot numbers. Positions
    // are read from the clips as they stand, so this has to run before anything is shuffled or
    // dragged.
    objectArray.clear();
    objectArrayX.clear();
    objectArrayY.clear();
    for (auto& n : names) {
        Clip o = BG.child(n);
        objectArray.push_back(o);
        objectArrayX.push_back(o.x());
        objectArrayY.push_back(o.y());
    }
}

// The slots stay and the objects change places among them. With leaveAuthored the order object1,
// object2 and so on is drawn again, so two objects named that way always end up swapped. A single
// object has no other order, and the size test keeps it from looping for ever.
void Gen_Labelling::shuffleObjects(bool leaveAuthored)
{
    auto authored = [this] {
        for (size_t i = 0; i < objectArray.size(); ++i) {
            if (objectArray[i].name() != fmt::format("object{}", i + 1)) return false;
        }
        return true;
    };
    do {
        ShuffleArray(objectArray);
    } while (leaveAuthored && objectArray.size() > 1 && authored());
    for (size_t i = 0; i < objectArray.size() && i < objectArrayX.size(); ++i)
        objectArray[i].moveTo({objectArrayX[i], objectArrayY[i]});
}

void Gen_Labelling::armObjects()
{
    for (auto& o : objectArray) dragging_.arm(o);
}

void Gen_Labelling::disarmObjects()
{
    for (auto& o : objectArray) dragging_.disarm(o);
}

// Draws without putting back: from 2, 5, 7 an index of 1 returns 5 and leaves 2, 7. An empty pool
// gives frame 1, so callers that need different frames must refill it in time.
int Gen_Labelling::drawFrom(std::vector<int>& pool)
{
    if (pool.empty()) return 1;
    int k = randomRange(0, double(pool.size()) - 1);
    int frame = pool[size_t(k)];
    pool.erase(pool.begin() + k);
    return frame;
}

void Gen_Labelling::writeQuestion(const std::string& text, size_t begin, size_t length)
{
    question.setText(text);
    if (length > 0) question.setTextColor(keyWordBlue, int(begin), int(begin + length));
}

// --- The drag ---

void Gen_Labelling::onDown(const Clip& object)
{
    // onPick is for objects still in play; one that is disarmed skips it but can still make the
    // pick sound.
    if (family_->onPick && dragging_.armed(object)) family_->onPick(*this, object);
    // A pick during the sound does not start it again. The flag falls in soundCompleted, which
    // another sound may reach first.
    if (!pickSndPlaying) {
        pickSndPlaying = true;
        play(pickSndChan, appFile(sounds::pick), [this] { soundCompleted(); });
    }
}

void Gen_Labelling::onUp(const Clip& object)
{
    // The family decides what is right; an empty clip means a wrong drop, including one that hit
    // nothing.
    Clip target = family_->rightTarget(*this, object);
    if (target) {
        // onRight replaces the default entirely, so a family that sets it has to place the object,
        // deal with the target and start the voice itself.
        if (family_->onRight) {
            family_->onRight(*this, object, target);
        } else {
            object.moveTo(target.position());
            target.hide();
            playSoundOf(textOf(object));
        }
        // Rows that end on a sentence count in toHit and the others in hitCount. The same choice
        // is made in roundCheck and roundEnd, and the three must agree.
        if (row_->endsOn == label::EndsOn::Sentence) {
            --toHit;
        } else {
            --hitCount;
        }
        // Normally a right sound still playing is left to finish and no second one starts. With
        // rightSoundEachTime a new one starts over it, and the older one plays on without its
        // completion being heard.
        if (!rightSndPlaying || family_->rightSoundEachTime) {
            rightSndPlaying = true;
            play(
                rightSndChan, appFile(sounds::right), [this] { rightSndPlaying = false; },
                family_->rightSoundEachTime);
        }
        // A placed object can no longer be dragged, so it cannot be counted twice.
        dragging_.disarm(object);
        buddiesAct("cheer", BG);
    } else {
        dragging_.sendHome(object);
        if (family_->onWrong) family_->onWrong(*this, object);
        if (!wrongSndPlaying) {
            wrongSndPlaying = true;
            play(wrongSndChan, appFile(label::wrongSound), [this] { soundCompleted(); });
        }
        buddiesAct("droop", BG);
    }
    roundCheck();
}

void Gen_Labelling::roundCheck()
{
    int left = row_->endsOn == label::EndsOn::Sentence ? toHit : hitCount;
    // Tests for exactly zero, so the counter has to start at the number of right drops the round
    // needs.
    if (left != 0) return;
    // Goes by clip name rather than objectArray, so objects that have no place, and any the family
    // did not gather, are stopped too.
    for (auto& c : BG.childrenNamedLike("object")) dragging_.disarm(c);
    // The rows whose game ends once count has run out move on at their last round's last drop,
    // so that the voice's completion then finds no rounds left.
    const int lastRound = row_->endsOn == label::EndsOn::LastRound ? 1 : 0;
    if (count <= lastRound) nextLevel();
}

std::string Gen_Labelling::dataAttr(std::string_view name) const
{
    return myXML.children.empty() ? std::string() : myXML.children.front().attr(name);
}

// An object without a "txt" clip gives an empty string.
std::string Gen_Labelling::textOf(const Clip& object)
{
    Clip t = object.find("txt");
    return t ? t.text() : std::string();
}

std::string Gen_Labelling::wordList() const
{
    return myXML.children.empty() ? std::string() : myXML.children.front().attr("array");
}

// --- Sounds ---

void Gen_Labelling::Listened::detach()
{
    if (attached) *attached = false;
    attached.reset();
}

void Gen_Labelling::Listened::stop()
{
    // Detached before the channel stops, so that a completion raised by the stop is not taken for
    // the natural end of the sound.
    detach();
    channel.stop();
}

void Gen_Labelling::play(Listened& l, const std::filesystem::path& file, std::function<void()> done,
                         bool over)
{
    // With over the old sound keeps playing unheard by the game; otherwise it is cut off.
    if (over) {
        l.detach();
    } else {
        l.stop();
    }
    l.channel = playSound(file);
    // A fresh flag for each sound: a late completion of an earlier one still sees its own flag,
    // already false, and cannot act for the new sound.
    l.attached = std::make_shared<bool>(true);
    l.channel.onComplete(owner, [on = l.attached, done = std::move(done)] {
        if (*on) done();
    });
}

// One handler for the pick sound, the wrong sound and the label voice: whichever completes first
// after the label voice has started makes the round's decision.
void Gen_Labelling::soundCompleted()
{
    // Each flag that is up is cleared and its sound detached, so that the sound's own end does not
    // come here a second time.
    if (pickSndPlaying) {
        pickSndPlaying = false;
        pickSndChan.detach();
    }
    if (wrongSndPlaying) {
        wrongSndPlaying = false;
        wrongSndChan.detach();
    }
    // If a wrong sound ends while the last label's voice is still speaking, the round is decided
    // then; the voice plays on, but its own end no longer counts. Rows that end on a chain leave
    // the decision to soundCompleted2.
    if (displaySoundPlaying) {
        displaySoundPlaying = false;
        displaySoundChannel.detach();
        if (row_->endsOn != label::EndsOn::Chain) roundEnd();
    }
}

void Gen_Labelling::soundCompleted2()
{
    // The flag lets one chain decide once. Rows of other kinds just have their chain state reset
    // here.
    if (!displaySoundPlaying2) return;
    displaySoundPlaying2 = false;
    soundIndex = -1;
    if (row_->endsOn == label::EndsOn::Chain) roundEnd();
}

void Gen_Labelling::roundEnd()
{
    using E = label::EndsOn;
    const E e = row_->endsOn;
    int left = e == E::Sentence ? toHit : hitCount;
    // LastRound rows end when count has reached 0, whatever is left to hit. The others end at
    // count 1 with nothing left, and a count above 1 leads to the small celebration. With labels
    // still to place, a completed voice changes nothing.
    if (e == E::LastRound && count == 0) {
        endAnimationPlay();
    } else if (left == 0 && count > 1) {
        MiniConfettiAni();
    } else if (left == 0 && count == 1 && e != E::LastRound) {
        endAnimationPlay();
    }
}

// A voice named by a label of the movie, which may come from a download: a name that would leave
// its folder plays nothing, and so completes on a later turn.
std::filesystem::path Gen_Labelling::labelVoice(std::string_view name, bool shared) const
{
    std::string file = voiceFile(lowerCase(name));
    if (!platform::isPlainFileName(file)) return {};
    return shared ? sharedVoice(file) : soundFolderFile(file);
}

void Gen_Labelling::playSoundOf(std::string_view raw)
{
    // Spaces round the text are dropped and several spellings of a country lead to one voice:
    // "United States" and "U.S.A" both become "usa".
    std::string name = strip(strip(raw, "rstrip"), "lstrip");
    std::string lower = lowerCase(name);
    if (name == "U.S.A" || lower == "united states of america" || lower == "united states" ||
        lower == "usa") {
        name = "usa";
    } else if (name == "U.K" || lower == "united kingdom" || lower == "uk") {
        name = "uk";
    } else if (name == "U.A.E" || name == "U.A.E." || lower == "united arab emirates" ||
               lower == "uae") {
        name = "uae";
    }
    // Stopping the instruction also detaches it, so its next part does not start over the label's
    // voice.
    instructionSoundChannel.stop();
    displaySoundChannel.stop();
    // These types take their voices from the shared folder; the respelling below is for names in
    // the game's own folder.
    bool shared = isType("fraction") || isType("labellingBarGraph") ||
                  isType("labellingPictoChart") || isType("labellingBarGraph2");
    if (!shared && lowerCase(name) == "non-living") name = "non living";
    displaySoundPlaying = true;
    play(displaySoundChannel, labelVoice(name, shared), [this] { soundCompleted(); });
}

void Gen_Labelling::startChain()
{
    // Starts at -1 because playMultipleSoundOf steps forward before it plays.
    soundIndex = -1;
    playMultipleSoundOf();
}

void Gen_Labelling::playMultipleSoundOf()
{
    instructionSoundChannel.stop();
    ++soundIndex;
    displaySoundChannel.stop();
    // An empty list stops here before the flag is raised, so soundCompleted2 is not reached and no
    // round end follows from it.
    if (soundIndex < 0 || size_t(soundIndex) >= sndNames.size()) return;
    const std::string& name = sndNames[size_t(soundIndex)];
    bool shared;
    if (isType("timetelling")) {
        shared = true;
    } else if (isType("measurement1") || isType("measurement2") || isType("measurement3") ||
               isType("labellingPieGraph")) {
        // Names of one or two characters, such as "45", come from the shared folder, and longer
        // ones, such as "litres", from the game's own.
        shared = name.size() <= 2;
    } else {
        return;
    }
    displaySoundPlaying2 = true;
    // Worked out now and captured by value, because soundIndex may have changed when the sound
    // completes. Each completion starts the next voice, and the last one closes the chain.
    bool last = size_t(soundIndex) + 1 == sndNames.size();
    play(displaySoundChannel, labelVoice(name, shared), [this, last] {
        if (last) {
            soundCompleted2();
        } else {
            playMultipleSoundOf();
        }
    });
}

void Gen_Labelling::startInstruction()
{
    instIndex = -1;
    instructionSoundPlay();
}

void Gen_Labelling::instructionSoundPlay()
{
    ++instIndex;
    // The question slides in with the first part alone. This stands before the bounds test, so it
    // happens even when there is no instruction to play.
    if (instIndex == 0) tweenInst();
    if (instIndex < 0 || size_t(instIndex) >= instructionSoundArray.size()) return;
    instructionSoundPlaying = true;
    bool last = size_t(instIndex) + 1 == instructionSoundArray.size();
    play(instructionSoundChannel, labelVoice(instructionSoundArray[size_t(instIndex)], false),
         [this, last] {
             if (!last) {
                 // Each part starts the next. After the last, the index returns to -1, the value
                 // from which the instruction begins again.
                 instructionSoundPlay();
             } else if (instructionSoundPlaying) {
                 instructionSoundPlaying = false;
                 instIndex = -1;
             }
         });
}

void Gen_Labelling::tweenInst()
{
    // Starts one panel height above the panel's origin and ends at the resting place that setGame
    // stored.
    engine().tweenFromTo(owner, question, 0.5, {.y = -questionPanel.height()}, {.y = questionY_},
                         {.ease = Easing::Linear});
}

// --- Celebrations ---

GameBase::Celebration Gen_Labelling::roundEndCelebration()
{
    return {.shown = miniconfity,
            .sounds = {appFile(sounds::chime)},
            .onTop = false,
            .home = Celebration::Home::HiddenThenBack};
}

GameBase::Celebration Gen_Labelling::gameEndCelebration()
{
    // The praise is picked when the celebration is built, so one game's end may sound different
    // from another's.
    return {.shown = victoryAnimation,
            .sounds = {appFile(sounds::chime), sharedVoice(pickOne(praiseSet) + ".mp3")},
            .onTop = false,
            .home = Celebration::Home::HiddenThenBack};
}

void Gen_Labelling::teardown()
{
    if (BG) {
        // The clips are put back on frame 1 while BG still holds them, before the handles are
        // dropped. BG is empty if the game never got as far as setGame.
        for (auto& c : BG.childrenNamedLike("object")) c.gotoAndStop(1);
    }
    objectArray.clear();
    // Releases what the family kept for this game, so that nothing of it carries over to the next
    // start.
    familyState_.reset();
    BG = questionPanel = question = Clip();
}

}  // namespace rz::games
