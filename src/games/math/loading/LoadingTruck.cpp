// The truck-loading games: their targets, pairs and shelves, their table of variants, and the
// play of one game: the truck's arrival, the guided first round, loading and unloading, the Go
// button's judgement, the truck's departure and the final celebration.

#include "games/math/loading/LoadingTruck.h"

#include <numeric>
#include <string>

namespace rz::games::math {

namespace {

// A round runs as a chain of callbacks: startRound draws the target and sends the truck in,
// arrived deals the shelf and opens the dragging, and the Go button leads to check. A right load
// passes through the victory clip and truckLeaves to roundEnd, which starts the next round or the
// celebration; a wrong one leaves the boxes aboard for another try. The clips hold the state of
// play: a visible slot or shelf box is a full one, and the frame of its count clip is its number.
// hitCount must follow the visible slots.
constexpr std::string_view musicName = "Bg7.mp3",
                           instructionName = "Load the boxes on the truck_Tovian.mp3";
constexpr std::string_view hornSound = "CommonSounds/vehicle/TruckHorn1.mp3";
constexpr Millis instructionEvery = 10000, handDelayAfterLoad = 700;
constexpr double driveSeconds = 3, handStrokeSeconds = 2;
constexpr Color targetColour = Color::rgb(0x3300FF);
// The heading's first characters before the target: "Add to make  " colours from its last space.
constexpr std::string_view headingStart = "Add to make  ";

constexpr LoadingTruckVariant variants[] = {
    {"LoadingTruck_add_20NX", 10, 20, 9, HomePlace::Corner},
};

}  // namespace

// A game keeps a reference to its row, not a copy, so the rows must outlive the games; this table
// lasts as long as the program.
std::span<const LoadingTruckVariant> loadingTruckVariants()
{
    return variants;
}

// --- Problems ---

int drawTarget(Random& r, const LoadingTruckVariant& v, int previous)
{
    // The range needs at least two values, or the redraw would never end once previous is the only
    // one. The first round passes 0, which lies outside 10 to 20, so its first draw stands.
    int n = randomRange(r, v.lowestTarget, v.highestTarget);
    while (n == previous) n = randomRange(r, v.lowestTarget, v.highestTarget);
    return n;
}

PlantedPair drawPair(Random& r, int target)
{
    // Stopping at target - 1 leaves at least 1 for the second number, so the target must be 2 or
    // more. For 15 a draw of 4 gives 4 and 11; a planted number may thus be higher than the filler
    // boxes go.
    int first = randomRange(r, 1, target - 1);
    return {first, target - first};
}

Shelf dealShelf(Random& r, const LoadingTruckVariant& v, PlantedPair pair)
{
    Shelf s;
    // Fillers go into all five places first and the pair overwrites two of them below. With the
    // pair 4 and 11 at places 3 and 0, the shelf reads 11, filler, filler, 4, filler.
    for (int& n : s.numbers) n = randomRange(r, 1, v.highestOther);
    s.firstAt = randomRange(r, 0, shelfBoxes - 1);
    s.secondAt = randomRange(r, 0, shelfBoxes - 1);
    // The pair needs two places: at one shared place the second number would overwrite the first,
    // and the shelf might hold no answer.
    while (s.firstAt == s.secondAt) {
        s.firstAt = randomRange(r, 0, shelfBoxes - 1);
        s.secondAt = randomRange(r, 0, shelfBoxes - 1);
    }
    s.numbers[size_t(s.firstAt)] = pair.first;
    s.numbers[size_t(s.secondAt)] = pair.second;
    return s;
}

bool loadIsRight(std::span<const int> load, int target)
{
    // An empty load sums to 0, so without the first test it would count as right for a target of
    // 0.
    return !load.empty() && std::accumulate(load.begin(), load.end(), 0) == target;
}

// --- The game ---

LoadingTruck::LoadingTruck(Engine& e, const LoadingTruckVariant& v)
    : ArithmeticGame(e),
      v_(v),
      boxes_(
          e, owner, [this](const Clip& b) { onShelfDown(b); },
          [this](const Clip& b) { onShelfUp(b); }),
      slots_(
          e, owner, [this](const Clip& s) { onSlotDown(s); },
          [this](const Clip& s) { onSlotUp(s); })
{}

// k counts from 0 while the clips are named from 1: slot 0 is "box1", slot 2 is "box3".
Clip LoadingTruck::slot(int k) const
{
    return truck_.child("box" + std::to_string(k + 1));
}

Clip LoadingTruck::monster() const
{
    return truck_.child("monster");
}

// Reads the load off the screen, so there is no second list to keep in step: hidden slots are
// skipped, and the frame a count clip stands on is the number it adds.
std::vector<int> LoadingTruck::load() const
{
    std::vector<int> numbers;
    for (int k = 0; k < truckSlots; ++k) {
        if (slot(k).visible()) numbers.push_back(slot(k).child("count").currentFrame());
    }
    return numbers;
}

void LoadingTruck::startGame()
{
    // The layout comes first because startRound already moves the truck, writes on the pallet and
    // reads the slots.
    layout();
    loadSounds();
    loopMusic(musicName);
    instruction_ = playSound(soundFolderFile(instructionName));
    startRound();
}

void LoadingTruck::layout()
{
    const double W = _width, H = _height;
    hand_ = _mainMc.child("TapHand");
    scalingheight(hand_, 0.12);
    hand_.gotoAndStop(1);
    // The hand lies over the boxes it points at, so it must not catch the presses meant for them.
    hand_.setMouseEnabled(false);
    hand_.setMouseChildren(false);
    bg_ = _mainMc.child("bg");
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    crane_ = bg_.child("crane");
    placeHome(v_.home);
    hitplace2_ = _mainMc.child("Hitplace2");
    scalingheight(hitplace2_, 0.25);
    truck_ = _mainMc.child("truck");
    scalingheight(truck_, 0.45);
    pallet_ = _mainMc.child("pallet");
    scalingheight(pallet_, 0.15);
    placing(pallet_, W / 2, pallet_.height() / 2 + 0.01 * H);
    // Both celebrations wait, empty, on their first frame until they play.
    confity_ = _mainMc.child("confity");
    confity_.gotoAndStop(1);
    scalingheight(confity_, 0.9);
    victory_ = _mainMc.child("victoryAnimation");
    victory_.gotoAndStop(1);
    scalingheight(victory_, 0.12);
    goButton_ = _mainMc.child("GoButton");
    goButton_.gotoAndStop(1);
    goButton_.child("txt").gotoAndStop(1);
    scalingheight(goButton_, 0.13);
    placing(goButton_, W - goButton_.width() / 2 - 0.05 * H, H - goButton_.height() / 2 - 0.01 * H);
    // The handler is set once for the whole game; goArmed_ alone decides whether a tap counts, so
    // every phase that must not be judged clears it.
    goButton_.onTap(owner, [this] {
        if (goArmed_) check();
    });
    pallet_.show();
    goButton_.show();
}

void LoadingTruck::loadSounds()
{
    for (std::string_view s :
         {sounds::pick, sounds::tryAgain, sounds::star, hornSound, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    engine().preload(soundFolderFile(instructionName));
}

// The instruction comes again 10 s after the child last pressed or tapped, and every 10 s after.
void LoadingTruck::restartInstructionTimer()
{
    tmrActivity.stop();
    tmrActivity = engine().timer(owner, instructionEvery, 0, [this] {
        // The running voice is cut before it starts again, so that two copies do not overlap.
        instruction_.stop();
        instruction_ = playSound(soundFolderFile(instructionName));
    });
}

// --- A round: the truck drives in ---

void LoadingTruck::startRound()
{
    const double W = _width, H = _height;
    restartInstructionTimer();
    truck_.child("Outline").hide();
    wrongPlay = false;
    if (!guided()) hand_.hide();
    monster().gotoAndStop(truckAtRest);
    // The praise is picked now, not when the load is right, so that its sound can be preloaded
    // while the child plays.
    praise_ = sharedVoice(yoWords[size_t(randomIndex(yoWords.size()))] + ".mp3");
    engine().preload(praise_);
    Random& r = engine().random();
    Answer = drawTarget(r, v_, previousAns);
    pair_ = drawPair(r, Answer);
    previousAns = Answer;
    Clip heading = pallet_.child("txt");
    std::string target = std::to_string(Answer);
    heading.setText(std::string(headingStart) + target + " ");
    // headingStart has 13 characters, so from is 12, its last space. For the target 15 the colour
    // runs from 12 to 12 + 1 + 2 = 15, which takes in that space and both digits.
    int from = int(headingStart.size()) - 1;
    heading.setTextColor(targetColour, from, from + 1 + int(target.size()));
    if (crane_) crane_.child("hook").gotoAndStop(1);
    placing(truck_, W + truck_.width(), H - truck_.height() / 2);
    // Hiding is what empties a slot: load() skips hidden ones and onShelfUp fills the first hidden
    // one.
    for (int k = 0; k < truckSlots; ++k) {
        slot(k).child("count").gotoAndStop(1);
        slot(k).hide();
    }
    engine().tweenTo(owner, truck_, driveSeconds, {.x = truck_.width() / 2 + 0.01 * H},
                     {.ease = Easing::QuadOut, .onComplete = [this] { arrived(); }});
}

void LoadingTruck::arrived()
{
    const double W = _width;
    for (std::string_view t : {"tyre1", "tyre2", "tyre3"}) monster().child(t).gotoAndStop(1);
    // In the guided round Go stays dead until hintStep finds both planted boxes gone from the
    // shelf.
    if (!guided()) goArmed_ = true;
    placing(hitplace2_, W - hitplace2_.width() / 1.9,
            hitplace2_.height() + hitplace2_.height() / 2.2);
    // m counts half box widths from the right edge. The first centre lies 0.55 of a width in, the
    // next 1.6, and so on in steps of 1.05, which leaves a gap of a twentieth of a width between
    // boxes.
    double m = 1.1;
    for (const Clip& c : _mainMc.children()) {
        if (c.name().find("option") == std::string::npos) continue;
        scalingheight(c, 0.15);
        c.show();
        placing(c, W - c.width() / 2 * m, 3 * c.height());
        m += 2.1;
        optionArray.push_back(c);
        c.child("count").gotoAndStop(1);
    }
    // The dealt numbers and the pair's places are indexes into optionArray, so any count but five
    // stops the round here, before something is read out of range.
    if (optionArray.size() != shelfBoxes) return;
    shelf_ = dealShelf(engine().random(), v_, pair_);
    for (size_t k = 0; k < optionArray.size(); ++k)
        optionArray[k].child("count").gotoAndStop(shelf_.numbers[k]);
    // The guided round arms just the first planted box, so the child cannot load a number that
    // spoils the hand's lesson; hintStep arms the second one later.
    if (!guided()) armShelf(true);
    Clip first = optionArray[size_t(shelf_.firstAt)];
    boxes_.arm(first);
    placing(hand_, first.x(), first.y() + 0.4 * first.height());
    if (guided()) {
        hand_.show();
        hand_.raise();
        moveHand(first, truck_.position());
    }
}

// --- The hint hand of the first round ---

void LoadingTruck::moveHand(const Clip& from, Point to)
{
    // Only one stroke may run at a time: an older one left alive would pull the hand elsewhere and
    // call hintStep a second time.
    engine().killTweensOf(hand_);
    hand_.gotoAndStop(1);
    placing(hand_, from.x(), from.y() + 0.4 * from.height());
    engine().tweenTo(owner, hand_, handStrokeSeconds, TweenProps::at(to),
                     {.onComplete = [this] { hintStep(); }});
}

// Chooses the hand's next move from what is still on the shelf: the first planted box, then the
// second, then the Go button. Each stroke ends by calling this again, so the hand repeats a move
// until the child has made it. Later rounds return at once.
void LoadingTruck::hintStep()
{
    handDelay_.stop();
    if (!guided() || optionArray.size() != shelfBoxes) return;
    hand_.show();
    hand_.raise();
    Clip first = optionArray[size_t(shelf_.firstAt)], second = optionArray[size_t(shelf_.secondAt)];
    if (onShelf(first)) {
        moveHand(first, truck_.position());
    } else if (onShelf(second)) {
        boxes_.arm(second);
        moveHand(second, {truck_.x() + truck_.width() / 3, truck_.y()});
    } else {
        engine().killTweensOf(hand_);
        placing(hand_, goButton_.x() + goButton_.width() / 2.5, goButton_.y());
        hand_.gotoAndPlay(1);
        goArmed_ = true;
    }
}

// --- Loading a box from the shelf ---

void LoadingTruck::armShelf(bool on)
{
    for (const Clip& b : optionArray) {
        if (on) {
            boxes_.arm(b);
        } else {
            boxes_.disarm(b);
        }
    }
}

void LoadingTruck::armSlots(bool on)
{
    for (int k = 0; k < truckSlots; ++k) {
        if (on) {
            slots_.arm(slot(k));
        } else {
            slots_.disarm(slot(k));
        }
    }
}

void LoadingTruck::onShelfDown(const Clip&)
{
    restartInstructionTimer();
    playEffect(sounds::pick);
    truck_.child("Outline").show();
}

void LoadingTruck::onShelfUp(const Clip& box)
{
    truck_.child("Outline").hide();
    engine().killTweensOf(hand_);
    // The hand takes up its hint again even if the box misses the truck; a box that lands cancels
    // this stroke below.
    hintStep();
    Clip stage = engine().stage();
    // The overlap is measured before sendHome, which puts the box back in its place on the shelf.
    bool taken = box.bounds(stage).intersects(truck_.child("Hitplace").bounds(stage));
    boxes_.sendHome(box);
    if (!taken) return;
    ++hitCount;
    engine().killTweensOf(hand_);
    hand_.hide();
    // The hand returns after 0.7 s. By then the box is hidden, so hintStep moves on to the next
    // one.
    handDelay_ = engine().delay(owner, handDelayAfterLoad, [this] { hintStep(); });
    box.hide();
    // The dragged box never stays on the truck itself: the first empty slot takes over its number
    // and the box stays hidden.
    for (int k = 0; k < truckSlots; ++k) {
        if (slot(k).visible()) continue;
        slot(k).child("count").gotoAndStop(box.child("count").currentFrame());
        slot(k).show();
        break;
    }
    // With three aboard no slot is free, so the shelf is closed until a box is taken off.
    if (hitCount >= truckSlots) armShelf(false);
    // In the guided round loaded boxes stay put; unloading opens from the second round on.
    if (!guided()) armSlots(true);
}

// --- Unloading a box back onto the shelf ---

void LoadingTruck::onSlotDown(const Clip&)
{
    restartInstructionTimer();
}

void LoadingTruck::onSlotUp(const Clip& s)
{
    playEffect(sounds::pick);
    Clip stage = engine().stage();
    bool taken = s.bounds(stage).intersects(hitplace2_.bounds(stage));
    slots_.sendHome(s);
    if (!taken) return;
    --hitCount;
    // The number goes to the first hidden shelf box, which need not be the one it came from. If
    // places 1 and 3 are empty, a box taken from place 3 comes back at place 1.
    for (const Clip& c : _mainMc.children()) {
        if (c.name().find("option") == std::string::npos || c.visible()) continue;
        c.child("count").gotoAndStop(s.child("count").currentFrame());
        c.show();
        break;
    }
    s.hide();
    // A slot is free again, so a shelf closed by the third box must open.
    armShelf(true);
}

// --- The Go button ---

void LoadingTruck::check()
{
    restartInstructionTimer();
    std::vector<int> numbers = load();
    if (loadIsRight(numbers, Answer)) {
        rightLoad();
    } else {
        wrongLoad();
    }
}

void LoadingTruck::rightLoad()
{
    const double W = _width, H = _height;
    engine().killTweensOf(hand_);
    hand_.hide();
    // Go and both kinds of dragging are shut before the victory clip plays, so that the judged
    // load cannot change or be judged again while the truck waits to leave.
    goArmed_ = false;
    goButton_.playOnce(owner, [](const Clip& go) { go.gotoAndStop(1); });
    armSlots(false);
    armShelf(false);
    for (const Clip& b : optionArray) b.hide();
    playSound(praise_);
    playEffect(sounds::star);
    placing(victory_, W / 2, H / 2);
    victory_.raise();
    victory_.show();
    victory_.playOnce(owner, [this](const Clip&) { truckLeaves(); });
    monster().gotoAndStop(truckRight);
}

void LoadingTruck::wrongLoad()
{
    // Go is dead until its own animation ends, so quick taps give one judgement. The load is left
    // alone and can still be changed.
    goArmed_ = false;
    goButton_.playOnce(owner, [this](const Clip& go) {
        goArmed_ = true;
        go.gotoAndStop(1);
    });
    // wrongPlay is set while the sound lasts, so a second wrong try does not lay another copy over
    // it.
    if (!wrongPlay) {
        wrongPlay = true;
        wrong_ = playEffect(sounds::tryAgain);
        wrong_.onComplete(owner, [this] { wrongPlay = false; });
    }
    Clip body = monster();
    body.gotoAndStop(truckWrong);
    // The reaction plays once inside the wrong-load frame; its end puts the body, its parent, back
    // at rest.
    body.child("mon").playOnce(owner, [](const Clip& mon) {
        if (Clip b = mon.parent()) b.gotoAndStop(truckAtRest);
    });
}

// --- The truck leaves, and the rounds end ---

void LoadingTruck::truckLeaves()
{
    victory_.hide();
    victory_.gotoAndStop(1);
    for (std::string_view t : {"tyre1", "tyre2", "tyre3"}) monster().child(t).gotoAndPlay(1);
    playEffect(hornSound);
    engine().tweenTo(owner, truck_, driveSeconds, {.x = -_width / 2},
                     {.ease = Easing::QuadOut, .onComplete = [this] { roundEnd(); }});
}

void LoadingTruck::removeInput()
{
    // A box still held is let go before its dragging is disarmed. Both the end of a round and
    // teardown come through here.
    boxes_.letGo();
    slots_.letGo();
    armShelf(false);
    armSlots(false);
    goArmed_ = false;
}

void LoadingTruck::roundEnd()
{
    // The count goes up before startRound, because guided() reads it: from 1 on, the hand's lesson
    // is over.
    ++activityCount;
    victory_.hide();
    victory_.gotoAndStop(1);
    engine().killTweensOf(truck_);
    removeInput();
    // arrived adds the five shelf boxes anew each round. Without this the list would grow to ten
    // and its count check would stop the second round.
    optionArray.clear();
    hitCount = 0;
    if (activityCount < loadingRounds) {
        startRound();
    } else {
        finalCelebration();
    }
}

void LoadingTruck::finalCelebration()
{
    const double W = _width, H = _height;
    if (btnHome) btnHome.hide();
    playEffect(sounds::burst);
    goButton_.hide();
    pallet_.hide();
    placing(confity_, W / 2, H / 2);
    confity_.raise();
    confity_.show();
    confity_.gotoAndPlay(1);
    // The game ends when the cheer does; one that cannot be played ends at once, so that a child
    // without the sound is not left on a screen without its home button.
    cheer_ = playEffect(sounds::cheer);
    if (cheer_) {
        cheer_.onComplete(owner, [this] { end(); });
    } else {
        engine().later(owner, [this] { end(); });
    }
}

void LoadingTruck::end()
{
    // The end is reported once: ended_ is set before the sounds are stopped, so a further call
    // does nothing.
    if (ended_) return;
    ended_ = true;
    engine().stopAllSounds();
    confity_.gotoAndStop(1);
    confity_.hide();
    tmrActivity.stop();
    handDelay_.stop();
    dispatchEnd();
}

void LoadingTruck::teardown()
{
    tmrActivity.stop();
    handDelay_.stop();
    removeInput();
    // The clips are null until layout has set them, so each is tested before its tweens are
    // killed.
    if (truck_) engine().killTweensOf(truck_);
    if (hand_) engine().killTweensOf(hand_);
    optionArray.clear();
    hitCount = 0;
}

ROZUV_GAME_VARIANTS(math, variants, LoadingTruck, RootAndHome)

}  // namespace rz::games::math
