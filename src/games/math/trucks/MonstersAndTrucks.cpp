// The monsters-and-trucks games: their targets and picks, their table of variants, and the play
// of one game: the entrance, the drags, the trucks' exit, the round break and the final
// celebration.

#include "games/math/trucks/MonstersAndTrucks.h"

#include <algorithm>
#include <string>

namespace rz::games::math {

namespace {

// Runs a whole game from one row of the variants table: the row's functions draw three targets,
// fill the equation pool and pick one expression per truck, and the class then deals the same
// three values to the monsters in another order. Control passes along by callbacks, from
// startRound through setBox to arrived, from there to the drags, and from the third boarding
// through monsterBye and onTweenComplete to either starAnimation, which starts the next round, or
// finalCelebration, which ends the game. monsterNumbers_, monsterNoArr, tookTruck_ and
// ridingFrame_ are indexed by monster, sumArr by truck. The monsters can be dragged only between
// arrived and their boarding.
constexpr std::string_view musicName = "Bg18.mp3",
                           instructionName = "sort them correctly_Tovian.mp3";
constexpr std::string_view errorSound = "CommonSounds/Sfx/SfxComputerError3.mp3",
                           truckSound = "CommonSounds/vehicle/TruckConstruction1.mp3";
// In milliseconds, unlike the tween lengths below, which are in seconds.
constexpr Millis narrationEvery = 7000, roundEndAfter = 2700, truckSoundAfter = 300;
constexpr double entranceSeconds = 2, exitSeconds = 6, handStrokeSeconds = 2;
constexpr int rounds = 2;

// The rows' y, in H: where the trucks stand, where they end their exit, where the monsters stand.
constexpr std::array<double, 3> truckStartY = {0.207, 0.535, 0.88},
                                truckStopY = {0.207, 0.535, 0.875},
                                truckExitY = {0.21, 0.535, 0.875}, monsterY = {0.215, 0.545, 0.875};

int unitsDigit(int n)
{
    return n % 10;
}

// A draw from lo..hi, again until its units digit is not 0.
int notEndingIn0(Random& r, int lo, int hi)
{
    int n = randomRange(r, lo, hi);
    while (unitsDigit(n) == 0) n = randomRange(r, lo, hi);
    return n;
}

// Three targets: the first draw, then the value in hand drawn again while it is already a target.
template <typename First, typename Again>
void threeTargets(EquationPool& p, First first, Again again)
{
    // The value in hand is not cleared after a push, so on the second and third pass it is already
    // a target and gets drawn again. That is why first() runs once and the later targets come from
    // again(). The pool's numArr must come in empty.
    int value = first();
    for (int k = 0; k < 3; ++k) {
        while (randumGenerate(value, p.numArr)) value = again();
        p.numArr.push_back(value);
    }
}

// The pool's operand ranges.
template <int N>
int always(int)
{
    return N;
}
// Lowest minuend when the subtrahend starts at 1: a target of 12 begins at 13 - 1.
int aboveTarget(int t)
{
    return t + 1;
}
int target(int t)
{
    return t;
}
// Leaves out doubles, such as 7 + 7 for a target of 14.
bool different(int i, int j)
{
    return i != j;
}
// Keeps the units from carrying: 43 + 5 passes, 43 + 7 does not. With j at least 1, a sum that
// ends in 0 would need a carry, so such a target would have no expression at all; the target draw
// leaves those out for this reason.
bool differentWithoutCarry(int i, int j)
{
    return i != j && unitsDigit(i) + j <= 9;
}
// The strict comparison makes the units of the difference at least 1. A target of 34 gets 34 - 0
// up to 39 - 5, while 40 - 6 fails because 0 is not above 6. A target that ends in 0 would get
// nothing, so the draw must not produce one.
bool withoutBorrow(int i, int j)
{
    return unitsDigit(i) > j;
}

// The target range, the pool rule and the pick of a row depend on one another: a target the rule
// has no expression for would leave its truck without a problem. Change them together.
constexpr MonstersAndTrucksVariant variants[] = {
    {"MonstersAndTrucks_add_20NX",
     sumsFrom6To19,
     {Op::Plus, always<1>, always<19>, always<1>, always<19>, different, true},
     onePerTarget,
     HomePlace::Corner,
     true,
     false,
     Easing::QuadOut,
     1,
     1.01},
    {"MonstersAndTrucks_add_2d_by1dNX",
     twoDigitSumsNotEndingIn0,
     {Op::Plus, always<1>, always<99>, always<1>, always<9>, differentWithoutCarry, true},
     onePerTarget,
     HomePlace::Corner,
     true,
     false,
     Easing::QuadOut,
     1,
     1.01},
    {"MonstersAndTrucks_sub_20NX",
     differencesTo19,
     {Op::Minus, aboveTarget, always<20>, always<1>, always<20>, different, false},
     onePerTargetNewSubtrahend,
     HomePlace::ByScreenShape,
     false,
     true,
     Easing::Linear,
     15,
     1.5},
    {"MonstersAndTrucks_sub_2d_by1dNX",
     twoDigitDifferencesNotEndingIn0,
     {Op::Minus, target, always<99>, always<0>, always<9>, withoutBorrow, false},
     onePerTarget,
     HomePlace::ByScreenShape,
     false,
     true,
     Easing::Linear,
     1,
     1.5},
};

}  // namespace

std::span<const MonstersAndTrucksVariant> monstersAndTrucksVariants()
{
    return variants;
}

// Looks 1, 3 and 5 give frames 5, 2 and 8; the last case takes whatever is neither 1 nor 3.
int boardingFrame(int look)
{
    return look == 1 ? 5 : look == 3 ? 2 : 8;
}

// Looks 1, 3 and 5 give frames 7, 4 and 10, the last of these being the last load frame.
int ridingFrame(int look)
{
    return boardingFrame(look) + 2;
}

// --- Problems ---

void sumsFrom6To19(Random& r, EquationPool& p)
{
    auto draw = [&] { return randomRange(r, 6, 19); };
    threeTargets(p, draw, draw);
}

void twoDigitSumsNotEndingIn0(Random& r, EquationPool& p)
{
    auto draw = [&] { return notEndingIn0(r, 21, 99); };
    threeTargets(p, draw, draw);
}

// The bound of 17 on the later targets keeps the distinct subtrahends possible. A first target of
// 19 has the single expression 20 - 1, but 17 still has 18 - 1, 19 - 2 and 20 - 3, so with two
// subtrahends taken a third remains. Two targets such as 19 and 18 after other picks would not
// have that room.
void differencesTo19(Random& r, EquationPool& p)
{
    threeTargets(
        p, [&] { return randomRange(r, 1, 19); }, [&] { return randomRange(r, 1, 17); });
}

void twoDigitDifferencesNotEndingIn0(Random& r, EquationPool& p)
{
    auto draw = [&] { return notEndingIn0(r, 22, 98); };
    threeTargets(p, draw, draw);
}

void onePerTarget(Random& r, EquationPool& p)
{
    for (size_t k = 0; k < p.numArr.size(); ++k) p.pick(r, k);
}

void onePerTargetNewSubtrahend(Random& r, EquationPool& p)
{
    std::vector<int> taken;
    for (size_t k = 0; k < p.numArr.size(); ++k) {
        // The predicate tells which expressions to pass over: those whose subtrahend an earlier
        // truck of this round already has.
        int index = p.pick(
            r, k, [&](int i) { return randumGenerate(rightOperand(p.quesArr[size_t(i)]), taken); });
        taken.push_back(rightOperand(p.quesArr[size_t(index)]));
    }
}

// The order is fixed: the pool is built from the targets, and the picks choose among the
// expressions built.
EquationPool drawTrucksRound(Random& r, const MonstersAndTrucksVariant& v)
{
    EquationPool p;
    v.targets(r, p);
    p.build(v.pool);
    v.pick(r, p);
    return p;
}

// Shuffles numArr itself, so afterwards its order is the monsters' and no longer the trucks'; the
// picks are unaffected. The loop ends because the three values differ: for trucks worth 7, 12 and
// 15, the deals 12, 15, 7 and 15, 7, 12 pass, two of the six orders.
std::array<int, 3> dealMonsters(Random& r, EquationPool& p)
{
    for (;;) {
        ShuffleArray(r, p.numArr);
        bool apart = true;
        for (size_t k = 0; k < 3; ++k) apart &= p.numArr[k] != expressionValue(p.picked(k));
        if (apart) return {p.numArr[0], p.numArr[1], p.numArr[2]};
    }
}

// --- The game ---

MonstersAndTrucks::MonstersAndTrucks(Engine& e, const MonstersAndTrucksVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& m) { onDown(m); }, [this](const Clip& m) { onUp(m); },
          DragOptions{.raise = v.raiseHeld})
{}

void MonstersAndTrucks::startGame()
{
    placeHome(v_.home);
    btnHome.show();
    layout();
    loadSounds();
    for (const Clip& c : _mainMc.children()) {
        // The clips are gathered in the order of the movie's children, while setObjects places
        // them by the number in their names. The two orders have to agree for a clip to enter
        // along its own row.
        if (c.name().find("monster") != std::string::npos) objArr.push_back(c);
    }
    for (const Clip& c : _mainMc.children()) {
        if (c.name().find("truck") != std::string::npos) truckArr.push_back(c);
    }
    // Everything below indexes three of each, so with another count no round starts.
    if (objArr.size() != 3 || truckArr.size() != 3) return;
    startRound();
}

void MonstersAndTrucks::layout()
{
    const double W = _width, H = _height;
    bg_ = _mainMc.child("bg");
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    for (int k = 1; k <= 3; ++k) {
        scalingheight(_mainMc.child("truck" + std::to_string(k)), 0.25);
        scalingheight(_mainMc.child("monster" + std::to_string(k)), 0.25);
    }
    // Read after the scaling above, as this is the size that the held, dropped and new-round
    // scales are worked out from.
    referenceScale_ = _mainMc.child("monster1").scaleX();
    victory_ = _mainMc.child("victoryAnimation");
    scalingheight(victory_, 1.01);
    placing(victory_, W / 2, H / 2);
    victory_.gotoAndStop(1);
    victory_.hide();
    hand_ = _mainMc.child("Taphand");
    scalingheight(hand_, 0.12);
    // The hand lies over the monster it points at, so it must let the press through.
    hand_.setMouseEnabled(false);
    hand_.setMouseChildren(false);
    hand_.hide();
    finale_ = _mainMc.child("confettiFinal");
    finale_.gotoAndStop(1);
    finale_.hide();
    setObjects();
}

// Puts both groups outside the screen, trucks to the right and monsters to the left, ready for the
// entrance tweens of setBox.
void MonstersAndTrucks::setObjects()
{
    const double W = _width, H = _height;
    for (size_t k = 0; k < 3; ++k) {
        placing(_mainMc.child("truck" + std::to_string(k + 1)), 1.2 * W, truckStartY[k] * H);
        placing(_mainMc.child("monster" + std::to_string(k + 1)), -0.2 * W, monsterY[k] * H);
    }
}

void MonstersAndTrucks::loadSounds()
{
    for (std::string_view s :
         {sounds::pick, sounds::star, sounds::chime, sounds::cheer, errorSound, truckSound})
        engine().preload(appFile(s));
    engine().preload(soundFolderFile(instructionName));
    // The music's file is read ahead; the addition games start it once that is done, the
    // subtraction games at once.
    engine().preload(soundFolderFile(musicName));
    if (v_.musicWaitsForLoad) {
        musicLoad_ = engine().delay(owner, 0, [this] { bgSound(); });
    } else {
        bgSound();
    }
}

void MonstersAndTrucks::bgSound()
{
    loopMusic(musicName);
}

// Cuts off the previous sound of the same role before playing the next. Sounds of different roles
// have their own channels and may overlap, as the star and the spoken number do in board.
Channel MonstersAndTrucks::restart(Channel& last, const std::filesystem::path& file)
{
    last.stop();
    last = playSound(file);
    return last;
}

Clip MonstersAndTrucks::truckFrameOf(size_t truck) const
{
    return truckArr[truck].at("car.truckFrame");
}

// Gives objArr.size() for a clip that is not in the list; onUp checks for that before it uses the
// index.
size_t MonstersAndTrucks::monsterIndex(const Clip& monster) const
{
    return size_t(std::find(objArr.begin(), objArr.end(), monster) - objArr.begin());
}

// --- A round's set-up and the entrance ---

void MonstersAndTrucks::startRound()
{
    tookTruck_ = {-1, -1, -1};
    ridingFrame_ = {};
    // Boarding hid the monsters in the round before, so they have to be shown again.
    for (const Clip& m : objArr) {
        m.show();
        m.setScale(referenceScale_);
    }
    // Drawn now, though it is heard only after the exit, so that its file can be read ahead.
    praise_ = sharedVoice(yoWords[size_t(randomRange(0, double(yoWords.size()) - 1))] + ".mp3");
    engine().preload(praise_);
    for (size_t k = 0; k < 3; ++k) {
        truckArr[k].child("car").gotoAndStop(int(k) + 1);
        truckFrameOf(k).gotoAndStop(emptyTruckFrame);
    }
    // Looks are shuffled separately from the numbers, so a look gives no hint of the matching
    // truck.
    ShuffleArray(monsterNoArr);
    for (size_t k = 0; k < 3; ++k) objArr[k].gotoAndStop(monsterNoArr[k]);
    pool_ = drawTrucksRound(engine().random(), v_);
    setBox();
}

void MonstersAndTrucks::setBox()
{
    const double W = _width, H = _height;
    monsterNumbers_ = dealMonsters(engine().random(), pool_);
    sumArr.clear();
    for (size_t k = 0; k < 3; ++k) {
        const std::string& text = pool_.picked(k);
        truckFrameOf(k).child("txt").setText(text);
        objArr[k].at("mon.text1.txt").setText(std::to_string(monsterNumbers_[k]));
        // Taken from the very text on the truck, so the value checked at the drop cannot differ
        // from the one displayed.
        sumArr.push_back(expressionValue(text));
    }
    restart(truck_, appFile(truckSound));
    for (size_t k = 0; k < 3; ++k) {
        Clip load = truckFrameOf(k);
        load.gotoAndStop(emptyTruckFrame);
        load.child("tyre").gotoAndPlay(1);
        engine().tweenTo(owner, objArr[k], entranceSeconds,
                         TweenProps::at({0.2 * W, monsterY[k] * H}));
        TweenOptions o;
        // All six tweens last equally long, so one completion stands for the whole entrance and
        // arrived runs once.
        if (k == 2) o.onComplete = [this] { arrived(); };
        engine().tweenTo(owner, truckArr[k], entranceSeconds,
                         TweenProps::at({0.8 * W, truckStopY[k] * H}), o);
    }
}

void MonstersAndTrucks::arrived()
{
    for (size_t k = 0; k < 3; ++k) {
        Clip tyre = truckFrameOf(k).child("tyre");
        tyre.gotoAndStop(1);
        tyre.child("tyre1").gotoAndStop(1);
    }
    // Arming waits until here, because a drag during the entrance would compete with the tween
    // moving the monster.
    for (const Clip& m : objArr) dragging_.arm(m);
    truck_.stop();
    // The first round opens with the hand and the spoken instruction; in the second the
    // instruction comes after seven quiet seconds.
    if (gameCounter == 0) {
        hand_.show();
        hand_.raise();
        playNarrationSound();
        tapCheck();
        onTapHandTween();
    } else {
        armNarration();
    }
}

// --- The instruction and the hint hand ---

void MonstersAndTrucks::playNarrationSound()
{
    restart(instruction_, soundFolderFile(instructionName));
    armNarration();
}

void MonstersAndTrucks::armNarration()
{
    // Stopping the old timer first leaves one repeat pending at most, however often this is
    // called.
    narration_.stop();
    narration_ = engine().delay(owner, narrationEvery, [this] { playNarrationSound(); });
}

// Looks for the monster that belongs on the first truck, since the hand's stroke ends there. The
// numbers are the trucks' values in another order and all differ, so exactly one matches.
void MonstersAndTrucks::tapCheck()
{
    handMonster_ = {};
    for (size_t k = 0; k < 3; ++k) {
        if (monsterNumbers_[k] == sumArr[0]) handMonster_ = objArr[k];
    }
    if (handMonster_) hand_.moveTo(handMonster_.position());
}

void MonstersAndTrucks::onTapHandTween()
{
    // Each finished stroke calls this again and starts over at the monster, until handDone_ breaks
    // the chain.
    if (handDone_ || !handMonster_) return;
    hand_.moveTo(handMonster_.position());
    engine().tweenTo(owner, hand_, handStrokeSeconds, TweenProps::at(truckArr[0].position()),
                     {.onComplete = [this] { onTapHandTween(); }});
}

void MonstersAndTrucks::hideHand()
{
    // Never set back: the hand belongs to the first round, and one touch ends it for the rest of
    // the game.
    handDone_ = true;
    engine().killTweensOf(hand_);
    hand_.hide();
}

// --- Pick-up and drop ---

void MonstersAndTrucks::onDown(const Clip& monster)
{
    restart(pick_, appFile(sounds::pick));
    instruction_.stop();
    narration_.stop();
    monster.setScale(0.8 * referenceScale_);
    hideHand();
    zoneTouched_ = false;
}

void MonstersAndTrucks::onUp(const Clip& monster)
{
    pick_.stop();
    // The full size returns before the overlap test, so the test measures the monster as it stands
    // and not the smaller held one.
    monster.setScale(referenceScale_);
    armNarration();
    hideHand();
    size_t m = monsterIndex(monster);
    if (m >= 3) return;
    Clip stage = engine().stage();
    bool boarded = false;
    for (size_t k = 0; k < 3 && !boarded; ++k) {
        Clip zone = truckArr[k].at("car.hittest");
        // Both boxes are taken in stage coordinates, because the zone is nested inside a truck and
        // the monster is not.
        if (!monster.bounds(stage).intersects(zone.bounds(stage))) continue;
        zoneTouched_ = true;
        // The value noted at dealing: a truck that has taken its monster no longer shows it.
        if (monsterNumbers_[m] == sumArr[k]) {
            board(m, k);
            boarded = true;
        } else {
            // A wrong truck does not end the loop, so a monster that overlaps two rows can still
            // board a matching truck further down.
            restart(error_, appFile(errorSound));
            dragging_.sendHome(monster);
            droop(monster);
        }
    }
    // A drop in the open goes back without the error sound or the droop.
    if (!zoneTouched_) dragging_.sendHome(monster);
    if (truckCount == 3) {
        narration_.stop();
        roundEnd_ = engine().delay(owner, roundEndAfter, [this] { monsterBye(); });
    }
}

void MonstersAndTrucks::board(size_t m, size_t k)
{
    Clip monster = objArr[m];
    monster.hide();
    dragging_.disarm(monster);
    restart(chime_, appFile(sounds::star));
    restart(number_, numberVoice(monsterNumbers_[m]));
    int look = monsterNoArr[m];
    Clip load = truckFrameOf(k);
    // The frame comes before the child lookup, as monThumbs is played on the boarding frame just
    // chosen.
    load.gotoAndStop(boardingFrame(look));
    load.child("monThumbs").playOnce(owner, [](const Clip& thumbs) { thumbs.gotoAndStop(1); });
    tookTruck_[m] = int(k);
    ridingFrame_[m] = ridingFrame(look);
    ++truckCount;
}

// The monster hangs its head for a moment, then stands as before.
void MonstersAndTrucks::droop(const Clip& monster)
{
    int look = monsterNoArr[monsterIndex(monster)];
    monster.gotoAndStop(look + 1);
    monster.child("act").onceAtEnd(owner, [look](const Clip& act) {
        Clip m = act.parent();
        // A monster that has moved to another frame in the meantime is left alone. With look 3 it
        // droops on 4 and returns to 3; the look is captured because a new round reshuffles
        // monsterNoArr.
        if (m && m.currentFrame() == look + 1) m.gotoAndStop(look);
    });
}

// --- Round end, exit and the celebrations ---

void MonstersAndTrucks::monsterBye()
{
    const double H = _height;
    for (const Clip& m : objArr) dragging_.disarm(m);
    for (size_t m = 0; m < 3; ++m) {
        if (tookTruck_[m] < 0) continue;
        // tookTruck_ leads from the monster to its truck, whose load then changes to that
        // monster's riding frame.
        Clip load = truckFrameOf(size_t(tookTruck_[m]));
        load.gotoAndStop(ridingFrame_[m]);
        load.child("tyre").gotoAndPlay(1);
    }
    truckSoundTimer_ =
        engine().delay(owner, truckSoundAfter, [this] { restart(truck_, appFile(truckSound)); });
    for (size_t k = 0; k < 3; ++k) {
        TweenOptions o{.ease = v_.exitEase};
        // The exits are equally long too, so the last truck's completion reports for all three.
        if (k == 2) o.onComplete = [this] { onTweenComplete(); };
        engine().tweenTo(owner, truckArr[k], exitSeconds,
                         TweenProps::at({-truckArr[k].width() / 2, truckExitY[k] * H}), o);
    }
}

void MonstersAndTrucks::onTweenComplete()
{
    for (size_t k = 0; k < 3; ++k) {
        Clip load = truckFrameOf(k);
        load.gotoAndStop(emptyTruckFrame);
        load.child("tyre").gotoAndStop(1);
    }
    truck_.stop();
    // Counted before the comparison: 1 leads to the round break and 2 to the finale. arrived reads
    // the same counter to tell the first round.
    ++gameCounter;
    if (gameCounter < rounds) {
        starAnimation();
    } else {
        finalCelebration();
    }
}

void MonstersAndTrucks::starAnimation()
{
    restart(breakChime_, appFile(sounds::chime));
    playSound(praise_);
    victory_.gotoAndPlay(1);
    victory_.show();
    victory_.onceAtEnd(owner, [this](const Clip& v) {
        v.gotoAndStop(1);
        v.hide();
        pool_.clear();
        sumArr.clear();
        // startRound does not reset this. Left at 3, it would make the next round end at its first
        // drop, even a wrong one.
        truckCount = 0;
        // Moves the clips off the screen before startRound shows the monsters again.
        setObjects();
        startRound();
    });
}

void MonstersAndTrucks::finalCelebration()
{
    const double W = _width, H = _height;
    btnHome.hide();
    narration_.stop();
    roundEnd_.stop();
    truckSoundTimer_.stop();
    // The frame is chosen before the scaling, which goes by the size of the clip as it then
    // stands.
    finale_.gotoAndStop(v_.finaleFrame);
    scalingheight(finale_, v_.finaleHeight);
    playEffect(sounds::cheer);
    finale_.raise();
    placing(finale_, W / 2, H / 2);
    finale_.show();
    finale_.playOnce(owner, [this](const Clip& f) {
        f.gotoAndStop(1);
        // Ends the looping music too, before the end of the game is announced.
        engine().stopAllSounds();
        dispatchEnd();
    });
}

void MonstersAndTrucks::teardown()
{
    // Timers go first, so that none fires into the lists emptied below.
    for (const Timer& t : {narration_, roundEnd_, truckSoundTimer_, musicLoad_}) t.stop();
    dragging_.letGo();
    for (const Clip& m : objArr) {
        dragging_.disarm(m);
        engine().killTweensOf(m);
    }
    for (const Clip& t : truckArr) engine().killTweensOf(t);
    // The hand is unset when the game is torn down before layout has run.
    if (hand_) engine().killTweensOf(hand_);
    objArr.clear();
    truckArr.clear();
}

ROZUV_GAME_VARIANTS(math, variants, MonstersAndTrucks, RootAndHome)

}  // namespace rz::games::math
