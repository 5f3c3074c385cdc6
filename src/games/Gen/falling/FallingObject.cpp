/*
 * Drops one item at a time over three labelled boxes, and a press and release beside the item
 * moves it one lane. beginTween picks the content, a start lane and the fall; the end of that
 * tween starts the next item. Meanwhile onEnterFrame waits for the first contact with a box and
 * passes it to rightAns or wrongAns, and checkObjectY hides a right item once it has sunk to the
 * box. A right landing marks its content and label for replacement, which must happen before the
 * next content is drawn. After rightLandingsToWin of them ending_ stops new items and the
 * celebration follows.
 */
#include "games/Gen/falling/FallingObject.h"

#include <fmt/format.h>
#include <cmath>

#include "games/Gen/falling/falling_item.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_FallingObject, RootHomeElementAndFolder)

namespace {
constexpr std::string_view swipeSound = "CommonSounds/Sfx/swipefallingnumbers.mp3";
// Sent to go back from a level; nothing listens for it.
constexpr std::string_view backFromAct = "backFromAct";
}  // namespace

std::filesystem::path Gen_FallingObject::backgroundMusic() const
{
    // Looks the type up itself instead of reading activity_, so the answer doesn't depend on
    // startGame having run.
    const auto* a = findActivity(falling::activities(), typeOfGame);
    if (a) return soundFolderFile(a->music);
    // Word types of other games that this one has no question for.
    bool words =
        typeOfGame == "CommonProper" || typeOfGame == "Singular" || typeOfGame == "Homophone";
    return soundFolderFile(words ? "Gr1Bg18.mp3" : "Gr1Bg11.mp3");
}

void Gen_FallingObject::nextLevel()
{
    engine().dispatch(backFromAct);
}

GameBase::Celebration Gen_FallingObject::gameEndCelebration()
{
    if (!victoryAnimation) return {};
    return {.shown = victoryAnimation,
            .sounds = {appFile(sounds::chime), sharedVoice(pickOne(praiseSet) + ".mp3")},
            .height = 1.01,
            .home = Celebration::Home::HiddenThenBack};
}

void Gen_FallingObject::startGame()
{
    activity_ = findActivity(falling::activities(), typeOfGame);
    if (!activity_) {
        endForUnknownType("Gen_FallingObject");
        return;
    }
    playInstruction();
    // The steps build on each other: StartTheGame may add words to data_ and finds its clips on
    // frame 2 of mainAct, placingScaling measures those clips, and generateQuestion needs both the
    // data and the sizes.
    data_ = falling::dataOf(*activity_, myXML);
    mainAct.gotoAndStop(2);
    StartTheGame();
    placingScaling();
    starAnim.hide();
    TapHand.hide();
    generateQuestion();
}

void Gen_FallingObject::playInstruction()
{
    if (activity_->instruction.empty()) return;
    std::vector<std::filesystem::path> parts{voiceInFolder(activity_->instruction)};
    if (activity_->kind == falling::Kind::Rounding) parts.push_back(sharedVoiceOf("10"));
    instruction_ = sayInOrder(std::move(parts));
}

void Gen_FallingObject::StartTheGame()
{
    bg = mainAct.child("bg");
    // Boxes are numbered from 0 and the search ends at the first gap. Fewer than three throws
    // below, more are dropped, so the rest of the class can index lanes 0 to 2 freely.
    for (int i = 0;; ++i) {
        Clip box = bg.find(fmt::format("target{}", i));
        if (!box) break;
        boxAry.push_back(box);
    }
    shapeAry = bg.childrenNamedLike("object");
    copyboxAry = bg.childrenNamedLike("copy");
    if (copyboxAry.size() > 3) copyboxAry.resize(3);
    starAnim = bg.child("starAnim");
    TapHand = bg.child("TapHand");
    topheader = _mainMc.child("topheader");
    question = topheader.child("question");
    if (boxAry.size() < 3 || shapeAry.empty())
        throw MissingChild("the falling-object scene needs three boxes and an item");
    boxAry.resize(3);
    // Here the words come from the item clip itself, because dress later uses the content as a
    // frame label of the item.
    if (activity_->kind == falling::Kind::Same && activity_->dress == falling::Dress::ItemFrame)
        data_.lists.set("WordArr", fallingItemNames(shapeAry.front()));
}

void Gen_FallingObject::placingScaling()
{
    bg.moveTo({0, 0});
    // Measured once: items parked above the play area would otherwise stretch it.
    B = bg.height();
    // Runs parallel to shapeAry: entry i is the height of item i, measured before any falling.
    // beginTween must turn both lists together.
    itemHeight.clear();
    for (auto& item : shapeAry) {
        itemHeight.push_back(item.height());
        item.setMouseEnabled(false);
        item.setMouseChildren(false);
        // Parks the item wholly above the play area, whose origin is its middle: with B 600 and a
        // height of 100, y is -300 - 120 = -420.
        item.moveTo({0, -B / 2 - 1.2 * item.height()});
    }
    scalingheight(topheader, 0.1);
    placing(topheader, _width / 2, 0);
}

void Gen_FallingObject::generateQuestion()
{
    if (!activity_->header.empty()) {
        question.child("txt").setText(activity_->header);
        engine().tweenFromTo(owner, question, 0.5, {.y = -topheader.height()}, {.y = question.y()},
                             {.ease = Easing::Linear});
    }
    round_ = falling::firstRound(*activity_, engine().random(), data_);
    writeLabels();
    beginTween();
}

void Gen_FallingObject::writeLabels()
{
    // Stops at the shorter of the two lists. With BothFrames the raw label also names the box's
    // frame, while the text shows the form made by shownLabel.
    for (size_t i = 0; i < boxAry.size() && i < round_.labels.size(); ++i) {
        boxAry[i].child("txt").setText(falling::shownLabel(*activity_, round_.labels[i]));
        if (activity_->dress == falling::Dress::BothFrames) boxAry[i].gotoAndStop(round_.labels[i]);
    }
}

// --- An item ---

void Gen_FallingObject::beginTween()
{
    // The last right item may finish its fall before the celebration begins; no other may follow
    // it.
    if (ending_) return;
    // A star longer than the hidden fall: what the landing used goes before the next item draws.
    if (replacementDue_) regenerateQuestion();
    time = 10.5;
    SwipeFlag = true;
    // The used item goes to the back of the queue and its height goes with it: a, b, c becomes b,
    // c, a. With a single item the same clip is used again.
    if (item_) {
        item_.hide();
        item_.setY(0);
        shapeAry.erase(shapeAry.begin());
        shapeAry.push_back(item_);
        itemHeight.push_back(itemH_);
        itemHeight.erase(itemHeight.begin());
    }
    item_ = shapeAry.front();
    itemH_ = itemHeight.front();
    double h = itemH_;
    item_.show();
    item_.gotoAndStop(1);
    item_.moveTo({0, -B / 2 - 0.2 * h});

    current = falling::nextContent(engine().random(), round_.contents, prev);
    item_.child("txt").setText(current);
    prev = current;
    // Comes after gotoAndStop(1), which would undo a frame chosen by dress.
    dress(item_, current);
    getTapHandLocation();

    // Needs the tweenx that getTapHandLocation has just set for the new content.
    int right = laneOf(tweenx);
    int lane = 0;
    if (FirstAct == 1) {
        FirstAct = 2;
        // The first item starts one step from its right box, so a single move solves it: right
        // lane 1 gives lane 2, right lanes 0 and 2 give lane 1.
        lane = right == 1 ? 2 : 1;
    } else {
        lane = randomRange(1, 3) - 1;
        // An item never starts over its right box, so the child has to steer. A draw that hits it
        // moves on by one, and from lane 2 round to lane 0, which is two steps away.
        if (lane == right) lane = (lane + 1) % 3;
    }
    item_.setX(boxAry[size_t(lane)].x());
    // The copies must lie exactly on the boxes, as wrongAns finds the one to shake by equal
    // position.
    for (size_t i = 0; i < copyboxAry.size(); ++i) copyboxAry[i].moveTo(boxAry[i].position());

    // While activity is 1 the item stops partway and waits for the hand's demonstration: with B
    // 600 and h 100 it goes from -320 to 0. Otherwise it falls to 350, just out of sight, and the
    // end of the fall brings the next item.
    if (activity == 1) {
        fall_ = engine().tweenTo(owner, item_, 3, {.y = -B / 2 + 3 * h},
                                 {.ease = Easing::Linear, .onComplete = [this] { taphand(); }});
    } else {
        fall_ = engine().tweenTo(owner, item_, time, {.y = B / 2 + 0.5 * h},
                                 {.ease = Easing::Linear, .onComplete = [this] { beginTween(); }});
    }
    // onEnterFrame takes itself off at the first contact, so each item is judged at most once and
    // the check has to be put back here. The test avoids a second handler when an item touched no
    // box.
    if (landingCheck_ < 0) landingCheck_ = engine().onFrame(owner, [this] { onEnterFrame(); });
}

void Gen_FallingObject::dress(const Clip& item, const std::string& content)
{
    switch (activity_->dress) {
        case falling::Dress::Text:
            break;
        case falling::Dress::Hands: {
            auto [hours, minutes] = clockTimeOf(content);
            // 6 degrees a minute for the big hand, 30 an hour plus half a degree a minute for the
            // small one: 3:30 gives 180 and 105.
            item.child("big").setRotation(6.0 * minutes);
            item.child("small").setRotation(30.0 * hours + 0.5 * minutes);
            break;
        }
        case falling::Dress::ItemFrame:
        case falling::Dress::BothFrames:
            item.gotoAndStop(content);
            break;
    }
}

void Gen_FallingObject::getTapHandLocation()
{
    if (auto box = falling::boxFor(*activity_, data_, round_, current)) tweenx = boxAry[*box].x();
}

// Gives the nearest box, and the lower index on a tie: with boxes at -200, 0 and 200, x = -100 is
// lane 0. onDowntut takes lane - 1 as left, so the boxes must be numbered from left to right.
int Gen_FallingObject::laneOf(double x) const
{
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::abs(boxAry[size_t(i)].x() - x) < std::abs(boxAry[size_t(best)].x() - x)) best = i;
    }
    return best;
}

void Gen_FallingObject::taphand()
{
    activity = 2;
    // Steering starts with the end of the first short fall. The handler stays on bg and serves the
    // later items too.
    bg.on(
        Pointer::Press, owner, [this](const PointerEvent&) { onDown(); }, "steer");
    TapHand.show();
    TapHand.raise();
    tweenhand();
}

void Gen_FallingObject::tweenhand()
{
    TapHand.moveTo(item_.position());
    // Starts itself again at the end, so the hand keeps sliding from the item to the right lane
    // until hand_ is killed.
    hand_ = engine().tweenTo(owner, TapHand, 2, {.x = tweenx},
                             {.ease = Easing::Linear, .onComplete = [this] { tweenhand(); }});
}

// --- Steering ---

void Gen_FallingObject::onDown()
{
    // The release is awaited on the stage, so it still counts when the pointer has left bg. The
    // handler removes itself first, leaving one release per press.
    engine().stage().on(
        Pointer::Release, owner,
        [this](const PointerEvent& e) {
            engine().stage().off(Pointer::Release, owner, "release");
            onDowntut(e.stage);
        },
        "release");
}

void Gen_FallingObject::onDowntut(Point release)
{
    if (!item_) return;
    Point g = bg.localToGlobal(item_.position());
    // Too late to steer: at a height of 780 this is below 600. SwipeFlag is off once the item has
    // landed.
    if (g.y > _height / 1.3 || !SwipeFlag) return;
    // Measured from the item to the release point; where the press began plays no part. On a stage
    // of 1500 by 900 a release 120 away moves the item, one 60 away is ignored.
    double d = std::abs(release.x - g.x);
    bool left = release.x < g.x;
    int lane = laneOf(item_.x());
    int to = left ? lane - 1 : lane + 1;
    if (to < 0 || to > 2) return;
    std::string_view sound;
    if (d >= _width / 15) {
        sound = swipeSound;
    } else if (d >= _height / 4.3) {
        sound = sounds::pick;
    } else {
        return;
    }
    // A quick run of moves doesn't pile up sounds: the next one waits until the last has ended,
    // though the item still moves.
    if (ClickSoundPlay) {
        ClickSoundPlay = false;
        playEffect(sound).onComplete(owner, [this] { ClickSoundPlay = true; });
    }
    // The first valid move ends the demonstration. The item had been standing still, so it gets a
    // new fall from where it is, and hand_ is killed to break the loop in tweenhand. A move past
    // the outer lanes has returned above and leaves the demonstration running.
    if (activity == 2) {
        activity = 3;
        fall_.kill();
        fall_ = engine().tweenTo(owner, item_, 4, {.y = B / 2 + 0.5 * itemH_},
                                 {.ease = Easing::Linear, .onComplete = [this] { beginTween(); }});
        hand_.kill();
        TapHand.hide();
    }
    // The fall tweens y alone, so x can be set at once without disturbing it.
    item_.setX(boxAry[size_t(to)].x());
}

// --- Landing ---

void Gen_FallingObject::onEnterFrame()
{
    if (!item_) return;
    Clip hit = item_.child("hitObj");
    for (auto& box : boxAry) {
        if (!hit.hitTestObject(box)) continue;
        currentBox = box;
        removeAns = current;
        // The index comes from the element's address, which needs the loop variable to be a
        // reference into boxAry; a copy would give nonsense.
        size_t i = size_t(&box - boxAry.data());
        removeOption = i < round_.labels.size() ? round_.labels[i] : std::string();
        engine().removeFrameHandler(landingCheck_);
        landingCheck_ = -1;
        if (sinkCheck_ < 0) sinkCheck_ = engine().onFrame(owner, [this] { checkObjectY(); });
        CheckRight = false;
        if (falling::fits(*activity_, data_, removeAns, removeOption)) {
            rightAns();
        } else {
            wrongAns();
        }
        return;
    }
}

// Waits until the item has come down to the height of its box, then hides it if it was right. A
// wrong one stays visible and falls on.
void Gen_FallingObject::checkObjectY()
{
    if (!item_ || !currentBox) return;
    if (item_.y() < currentBox.y()) return;
    engine().removeFrameHandler(sinkCheck_);
    sinkCheck_ = -1;
    if (CheckRight) item_.hide();
}

void Gen_FallingObject::rightAns()
{
    CheckRight = true;
    SwipeFlag = false;
    bg.addChild(currentBox);
    ++gameCounter;
    buddiesAct("cheer");
    if (activity_->kind == falling::Kind::MissingSpell)
        currentBox.child("txt").setText(falling::filledIn(removeOption, removeAns));
    std::vector<std::filesystem::path> files;
    for (auto& v : falling::answerVoices(*activity_, removeOption, removeAns))
        files.push_back(v.folder == Folder::Game ? voiceFromMovie(v.name) : sharedVoiceOf(v.name));
    bool last = gameCounter >= rightLandingsToWin;
    answerVoice_.stop();
    if (last) {
        ending_ = true;
        // The celebration starts as the first part ends; a clock's hour goes on under it.
        std::vector<std::filesystem::path> rest;
        if (files.size() > 1) rest.assign(files.begin() + 1, files.end());
        if (!files.empty()) files.resize(1);
        answerVoice_ = sayInOrder(std::move(files), [this, rest = std::move(rest)]() mutable {
            // With two files the first is said, then the second starts together with the
            // celebration; with one, rest is empty and the celebration starts alone.
            if (!rest.empty()) answerTail_ = sayInOrder(std::move(rest));
            playConfitti();
        });
    } else {
        answerVoice_ = sayInOrder(std::move(files));
        // Done by starDone or by beginTween, whichever comes first. removeAns and removeOption
        // must keep their values until then, and they do, since no other item can land before
        // beginTween has run.
        replacementDue_ = true;
    }
    playEffect(sounds::right);
    starAnim.moveTo(currentBox.position());
    starAnim.raise();
    starAnim.show();
    starAnim.playOnce(owner, [this](const Clip& s) {
        s.stop();
        s.hide();
        starDone();
    });
}

void Gen_FallingObject::starDone()
{
    if (ending_) {
        fall_.kill();
        return;
    }
    if (replacementDue_) regenerateQuestion();
}

// The round stays as it is, with the same contents and labels. The item can't be steered any more,
// and the end of its running fall brings the next one.
void Gen_FallingObject::wrongAns()
{
    SwipeFlag = false;
    buddiesAct("droop");
    playEffect(sounds::wrong);
    for (auto& copy : copyboxAry) {
        if (copy.position() == currentBox.position()) {
            shakeTween(copy, 5);
            break;
        }
    }
    shakeTween(currentBox, 5);
    bg.addChild(item_);
}

void Gen_FallingObject::regenerateQuestion()
{
    // Cleared first, so that the star and the next item don't both replace the same pair.
    replacementDue_ = false;
    falling::replaceUsed(*activity_, engine().random(), data_, round_, removeAns, removeOption);
    writeLabels();
}

void Gen_FallingObject::playConfitti()
{
    fall_.kill();
    endAnimationPlay();
}

void Gen_FallingObject::teardown()
{
    instruction_.stop();
    // This voice carries the callback that starts the celebration, which must not come after the
    // clips are gone.
    answerVoice_.stop();
    answerTail_.stop();
    landingCheck_ = sinkCheck_ = -1;
    boxAry.clear();
    copyboxAry.clear();
    shapeAry.clear();
    itemHeight.clear();
    bg = starAnim = TapHand = topheader = question = item_ = currentBox = Clip();
}

}  // namespace rz::games
