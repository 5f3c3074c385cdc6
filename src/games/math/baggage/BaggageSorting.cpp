// The baggage-sorting game: its problems, its table of variants, and the play of one game.

#include "games/math/baggage/BaggageSorting.h"

#include <algorithm>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

// Runs three rounds in which bags carrying sums or differences are dragged onto trucks that show
// their values. startGame collects the clips and enters setGame, which draws a round, sends the
// trucks in and has placeBox line up the bags. From then on onEnter moves the belt frame by frame,
// while onDown and onUp judge each drag. The sixth right drop leads through isCorrect and the
// trucks' exit to playVictoryAnim, which either enters setGame again or ends the game. currGame_,
// bagCount_ and the belt queue boxArr1_ carry the state between these callbacks.
constexpr std::string_view music = "Bg18.mp3", instruction = "sort the bags correctly_Tovian.mp3",
                           starEffect = "stareffect.mp3";
constexpr std::string_view errorSound = "CommonSounds/Sfx/SfxComputerError3.mp3",
                           arriveWhistle = "CommonSounds/whistle/Whistle17.mp3",
                           leaveWhistle = "CommonSounds/whistle/Whistle18.mp3";

constexpr int beltStep = 10;        // screen pixels a frame
constexpr double firstBagX = 0.12;  // in W
// Measured from one bag's x to the next, so bags of equal width stand 0.4 of a width apart.
constexpr double bagSpacing = 1.4;  // bag widths between two bags as a round lays them out
constexpr double bagY = 0.9;        // in H
constexpr double bagHeight = 0.2;   // in H
// onDown divides the scale by this and onUp multiplies by it, so the two must stay paired for a
// bag to keep its size over many drags.
constexpr double pickedShrink = 1.2;
constexpr double rowY[3] = {0.41, 0.51, 0.61};  // the trucks' heights, in H

// Operand bounds of the four rows.
int one(int)
{
    return 1;
}
int nineteen(int)
{
    return 19;
}
int twenty(int)
{
    return 20;
}
int ninetyNine(int)
{
    return 99;
}
int itself(int t)
{
    return t;
}
int upToTheNextTen(int i)
{
    // For 47 this gives 2, so 47 + 2 = 49 stays within its ten. For a number ending in 9 it gives
    // 0, which lies below the row's lower bound of 1.
    return 9 - i % 10;
}  // a one-digit addend that carries nothing
int theUnits(int i)
{
    // For 47 this gives 7, and 47 - 7 = 40 needs no borrowing. For 40 it gives 0, below the lower
    // bound of 1.
    return i % 10;
}  // a one-digit subtrahend that borrows nothing
bool different(int i, int j)
{
    return i != j;
}

// A round's three different numbers of lo..hi, shuffled.
std::vector<int> threeDifferent(Random& r, int lo, int hi)
{
    // The range must hold at least three different numbers, or the redraw below would not end; the
    // narrowest one in use, 10 to 17, holds eight.
    std::vector<int> out{randomRange(r, lo, hi)};
    for (int k = 0; k < 2; ++k) {
        int n = randomRange(r, lo, hi);
        while (randumGenerate(n, out)) n = randomRange(r, lo, hi);
        out.push_back(n);
    }
    return ShuffleArray(r, out);
}

// Nine different numbers of 22..99 whose units digit `refused` does not refuse, shuffled.
std::vector<int> nineDifferent(Random& r, bool (*refused)(int units))
{
    // The redraws end because enough numbers remain: 22 to 99 has 78, of which 14 end in 0 or 1
    // and 16 end in 8 or 9.
    std::vector<int> out;
    int n = randomRange(r, 22, 99);
    while (refused(n % 10)) n = randomRange(r, 22, 99);
    out.push_back(n);
    // Drawn again while it is taken or refused.
    auto randumGenerate1 = [&](int m) {
        return !out.empty() && (randumGenerate(m, out) || refused(m % 10));
    };
    for (int k = 0; k < 8; ++k) {
        n = randomRange(r, 22, 99);
        while (randumGenerate1(n)) n = randomRange(r, 22, 99);
        out.push_back(n);
    }
    return ShuffleArray(r, out);
}

// Each row fills exactly one of its two target sources and leaves the other null. startGame tests
// the nine-number one, drawBaggageRound the three-number one.
constexpr BaggageSortingVariant variants[] = {
    {"BaggageSorting_add_20NX",
     {Op::Plus, one, nineteen, one, nineteen, different},
     threeFrom10To20,
     nullptr,
     0.67,
     0.2,
     HomePlace::Corner,
     1.1,
     1.4,
     true},
    {"BaggageSorting_add_2d_by1dNX",
     {Op::Plus, twenty, ninetyNine, one, upToTheNextTen},
     nullptr,
     nineForSums,
     0.6,
     0.2,
     HomePlace::Corner,
     1.1,
     1.4,
     true},
    {"BaggageSorting_sub_20NX",
     {Op::Minus, one, nineteen, one, nineteen},
     threeFrom10To17,
     nullptr,
     0.67,
     0.25,
     HomePlace::ByScreenShape,
     1.1,
     1.4,
     false},
    {"BaggageSorting_sub_2d_by1dNX",
     {Op::Minus, itself, ninetyNine, one, theUnits},
     nullptr,
     nineForDifferences,
     0.67,
     0.25,
     HomePlace::ByScreenShape,
     1.0,
     1.8,
     false},
};

}  // namespace

std::span<const BaggageSortingVariant> baggageSortingVariants()
{
    // The table has static storage, so the span, and the row references the games keep, stay valid
    // for the whole run.
    return variants;
}

// --- Problems ---

std::vector<int> threeFrom10To20(Random& r)
{
    return threeDifferent(r, 10, 20);
}

std::vector<int> threeFrom10To17(Random& r)
{
    // A truck needs two bags, and with operands of 1 to 19 the number 17 still has two
    // differences, 18 - 1 and 19 - 2. The number 18 would have 19 - 1 alone.
    return threeDifferent(r, 10, 17);
}

std::vector<int> nineForSums(Random& r)
{
    // With a first addend from 20 and no carrying, 22 has two sums, 20 + 2 and 21 + 1. A number
    // ending in 1 has one, as 31 = 30 + 1, and a number ending in 0 has none, so neither could
    // fill two bags.
    return nineDifferent(r, [](int units) { return units <= 1; });
}

std::vector<int> nineForDifferences(Random& r)
{
    // Without borrowing, 27 has two differences, 28 - 1 and 29 - 2. But 28 has 29 - 1 alone and 29
    // has none, so those endings are refused.
    return nineDifferent(r, [](int units) { return units >= 8; });
}

BaggageRound drawBaggageRound(Random& r, const BaggageSortingVariant& v,
                              const std::vector<int>& gameTargets, int round)
{
    EquationPool pool;
    if (v.roundTargets) {
        pool.numArr = v.roundTargets(r);
    } else {
        // Round 2 takes the numbers at 6, 7 and 8, so gameTargets must hold at least 3 * (round +
        // 1) numbers.
        auto from = gameTargets.begin() + 3 * round;
        pool.numArr.assign(from, from + 3);
    }
    pool.build(v.pool);
    for (size_t k = 0; k < 3; ++k) pool.pickDistinct(r, k, 2);
    // The shuffle works on the index list and not on numArr, so the targets copied below keep the
    // order of the trucks.
    ShuffleArray(r, pool.quesArrIndex);
    BaggageRound out;
    std::copy_n(pool.numArr.begin(), 3, out.targets.begin());
    for (size_t n = 0; n < 6; ++n) out.bags[n] = pool.picked(n);
    return out;
}

// --- The game ---

BaggageSorting::BaggageSorting(Engine& e, const BaggageSortingVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& bag) { onDown(bag); },
          [this](const Clip& bag) { onUp(bag); })
{}

void BaggageSorting::startGame()
{
    placeHome(v_.home);
    btnHome.show();
    layout();
    // Stays empty for a row that draws its numbers round by round; drawBaggageRound then does not
    // read it.
    if (v_.gameTargets) numArr1_ = v_.gameTargets(engine().random());
    loopMusic(music);
    instructionChannel_ = playSound(soundFolderFile(instruction));
    engine().preload(soundFolderFile(starEffect));
    for (std::string_view s : {sounds::pick, sounds::star, errorSound, arriveWhistle, leaveWhistle,
                               sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    // Every press and release resets and restarts this timer, so the instruction comes back once
    // the child has left the bags alone for the whole delay.
    myTimer_ = engine().timer(owner, 7000, 0, [this] { repeatInstruction(); });
    // Started in isCorrect. Its 500 matches the 0.5 delay of the exit tweens there, so the whistle
    // sounds as the trucks set off.
    myTimer1_ = engine().timer(owner, 500, 1, [this] { playEffect(leaveWhistle); });
    // The order of the children decides which truck gets index 0, 1 or 2, and with it the row, the
    // place and the number it is given. Clips beyond the size of either array are passed over.
    size_t trucks = 0, bags = 0;
    for (const Clip& c : _mainMc.children()) {
        std::string name = c.name();
        if (name.find("truck") != std::string::npos && trucks < truckArr_.size()) {
            scalingheight(c, v_.truckHeight);
            truckArr_[trucks++] = c;
        } else if (name.find("box") != std::string::npos && bags < boxArr_.size()) {
            scalingheight(c, bagHeight);
            boxArr_[bags++] = c;
        }
    }
    // Builds a random order of the frames 1 to 4. track_ walks along it, one step a round, so the
    // three rounds show three different designs.
    frameArr_ = {randomRange(1, bagDesigns)};
    while (frameArr_.size() < size_t(bagDesigns)) {
        int f = randomRange(1, bagDesigns);
        while (randumGenerate(f, frameArr_)) f = randomRange(1, bagDesigns);
        frameArr_.push_back(f);
    }
    setGame();
}

void BaggageSorting::layout()
{
    const double W = _width, H = _height;
    auto sized = [&](const char* name, double height, Point at) {
        Clip c = _mainMc.child(name);
        scalingheight(c, height);
        placing(c, at.x, at.y);
        return c;
    };
    sized("bg", 1.01, {W / 2, H / 2});
    beltBase_ = sized("beltBase", 0.45, {v_.beltX * W, H});
    upperBelt_ = sized("upperBelt", 0.45, {v_.beltX * W, H});
    belt_ = beltBase_.child("belt");
    belt_.gotoAndStop(1);
    // Both belt parts stop taking the mouse, so that they do not catch presses meant for the bags.
    for (const Clip& c : {beltBase_, upperBelt_}) {
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
    }
    starAnim_ = _mainMc.child("starAnim");
    scalingheight(starAnim_, 0.06);
    starAnim_.gotoAndStop(1);
    starAnim_.hide();
    // Dims the scene until the first right drop hides it.
    blackScreen_ = sized("blackScreen", 1.01, {W / 2, H / 2});
    blackScreen_.show();
    tapHand_ = _mainMc.child("tapHand");
    scalingheight(tapHand_, 0.12);
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    tapHand_.hide();
    victory_ = sized("victoryAnimation", 0.5, {W / 2, H / 2});
    victory1_ = sized("victoryAnimation1", 0.5, {W / 2, H / 2});
    victoryEnd_ = sized("victoryAnimationEnd", 1.01, {W / 2, H / 2});
    for (const Clip& c : {victory_, victory1_, victoryEnd_}) {
        c.gotoAndStop(1);
        c.hide();
    }
    // The friend stands on the dock at the right of the trucks, above the belt.
    if (Clip buddy = _mainMc.find("buddy")) {
        // Clear of the third truck, whose half width is some 0.82 of its height, and inside the
        // screen: where the two leave too little room, as at 4:3 beside the taller trucks, the
        // friend stands smaller, though never so small that it is hard to see.
        constexpr double height = 0.26, least = 0.2;
        constexpr double lean = 0.6;  // its middle from an edge, in widths
        double truckRight = v_.thirdTruckX * W + 0.85 * v_.truckHeight * H;
        scalingheight(buddy, height);
        // The friend takes 2 * 0.6 = 1.2 of its widths including the margins, so a gap of 120
        // pixels allows a width of 100.
        double room = (W - truckRight) / (2 * lean);
        // Width scales with height, so a friend 130 wide with room for 100 gets a height of 0.26 *
        // 100 / 130 = 0.2, which is also the floor.
        if (buddy.width() > room)
            scalingheight(buddy, std::max(least, height * room / buddy.width()));
        double w = buddy.width();
        // Stands just right of the truck if it can, but no further than 0.6 of its width from the
        // screen's edge. When the floor on its height leaves it too wide, it gives way towards the
        // truck.
        placing(buddy, std::min(W - lean * w, truckRight + lean * w), 0.79 * H);
    }
}

// --- A round ---

void BaggageSorting::setGame()
{
    const double W = _width, H = _height;
    // Chosen now and played in isCorrect, when the round is won.
    yoSound_ = praiseVoice(yoWords);
    myTimer_.reset();
    myTimer_.start();
    round_ = drawBaggageRound(engine().random(), v_, numArr1_, currGame_ - 1);
    std::array<int, 3> looks{};
    // A truck's frame is also its direction: frame 1 comes in from the right and leaves on the
    // left, frame 2 the reverse. The first two trucks are made to differ; the third is free.
    looks[0] = randomRange(1, 2);
    looks[1] = randomRange(1, 2);
    while (looks[1] == looks[0]) looks[1] = randomRange(1, 2);
    looks[2] = randomRange(1, 2);
    const double places[3] = {0.65, 0.25, v_.thirdTruckX};
    playEffect(arriveWhistle);
    double w = truckArr_[0].width();
    for (size_t k = 0; k < 3; ++k) {
        Clip truck = truckArr_[k];
        truck.gotoAndStop(looks[k]);
        truck.child("txt").setText(std::to_string(round_.targets[k]));
        truck.child("tyre").play();
        placing(truck, looks[k] == 1 ? W + w : -w, rowY[k] * H);
        // All three tweens report to trucksArrived, which therefore has to bear being called three
        // times a round.
        engine().tweenTo(owner, truck, 1, {.x = places[k] * W},
                         {.onComplete = [this] { trucksArrived(); }});
    }
    placeBox();
}

void BaggageSorting::placeBox()
{
    const double W = _width, H = _height;
    // boxArr_ keeps the bags in a fixed order, while boxArr1_ is the order on the belt and changes
    // as bags wrap round.
    boxArr1_.clear();
    for (size_t n = 0; n < boxArr_.size(); ++n) {
        Clip bag = boxArr_[n];
        // The bags were hidden one by one as they were loaded in the round before.
        if (currGame_ > 1) bag.show();
        bag.gotoAndStop(frameArr_[size_t(track_)]);
        bag.child("txt").setText(round_.bags[n]);
        boxArr1_.push_back(bag);
    }
    double x = firstBagX * W;
    for (const Clip& bag : boxArr1_) {
        placing(bag, x, bagY * H);
        x = bag.x() + bagSpacing * bag.width();
    }
    // In the first round the belt stands still and the front bag alone can be dragged. onUp arms
    // the others and starts the belt after the first right drop.
    if (currGame_ == 1) {
        belt_.gotoAndStop(1);
        Clip front = boxArr1_.front();
        dragging_.arm(front);
        // Brings the bag above the dimming screen.
        front.raise();
        return;  // the hint starts as the trucks arrive
    }
    beltOn();
    for (const Clip& bag : boxArr1_) dragging_.arm(bag);
}

void BaggageSorting::trucksArrived()
{
    setTyres(false);
    // The first truck to arrive starts the hint and the running hand turns the other two calls
    // away. A bag loaded before the trucks stopped makes the hint needless.
    if (currGame_ == 1 && !isFirstTrue_ && !hand_.running()) startHint();
}

void BaggageSorting::setTyres(bool turning)
{
    for (const Clip& truck : truckArr_) {
        Clip tyre = truck.child("tyre");
        if (turning) {
            tyre.play();
        } else {
            tyre.gotoAndStop(1);
        }
    }
}

Clip BaggageSorting::truckShowing(int value) const
{
    // The numbers of a round all differ, so at most one truck matches; with no match the caller
    // gets an empty Clip and has to test it.
    for (const Clip& truck : truckArr_) {
        if (truck.child("txt").text() == std::to_string(value)) return truck;
    }
    return {};
}

Point BaggageSorting::onRoot(const Clip& c) const
{
    // The hit areas sit inside the trucks, while the star and the hand are placed in the root's
    // coordinates.
    return _mainMc.globalToLocal(c.localToGlobal({0, 0}));
}

// The hand goes from the front bag to the truck of its value, over and over, until the game's
// first right drop; the front bag and that truck stand above the dimmed scene.
void BaggageSorting::startHint()
{
    Clip front = boxArr1_.front();
    hinted_ = truckShowing(expressionValue(front.child("txt").text()));
    if (!hinted_) return;
    // Taken before the raise, since raising changes the index that stopHint has to restore.
    childIndex_ = _mainMc.indexOf(hinted_);
    hinted_.raise();
    // Each stroke starts from the front bag with the hand on top, also of a bag let go meanwhile.
    auto bagTop = [this] {
        tapHand_.raise();
        Clip bag = boxArr1_.empty() ? Clip() : boxArr1_.front();
        return bag ? Point{bag.x(), bag.y() - bag.height() / 2} : tapHand_.position();
    };
    // Looked up again when asked, from what the front bag shows at that time; with no bag or no
    // truck the hand stays where it is.
    auto zone = [this] {
        Clip bag = boxArr1_.empty() ? Clip() : boxArr1_.front();
        Clip truck = bag ? truckShowing(expressionValue(bag.child("txt").text())) : Clip();
        return truck ? onRoot(truck.child("hitObj")) : tapHand_.position();
    };
    hand_.start(engine(), owner, tapHand_, {.from = bagTop, .to = zone, .seconds = 1});
}

void BaggageSorting::stopHint()
{
    hand_.stop();
    if (tapHand_) engine().killTweensOf(tapHand_);
    // Does its work once: the two resets below turn later calls, one for each right drop, into
    // no-ops. The index is capped in case the root has fewer children by now.
    if (hinted_ && childIndex_ >= 0)
        _mainMc.setChildIndex(hinted_, std::min(childIndex_, _mainMc.numChildren() - 1));
    hinted_ = Clip();
    childIndex_ = -1;
}

// --- The belt ---

void BaggageSorting::beltOn()
{
    // A negative id means that no handler is installed. Without this test a second handler would
    // move the bags twice a frame.
    if (beltWatch_ < 0) beltWatch_ = engine().onFrame(owner, [this] { onEnter(); });
}

void BaggageSorting::beltOff()
{
    if (beltWatch_ >= 0) engine().removeFrameHandler(beltWatch_);
    beltWatch_ = -1;
}

void BaggageSorting::onEnter()
{
    // Between two rounds the belt runs on with nothing on it.
    if (boxArr1_.empty()) return;
    // Loaded bags are hidden but stay in the queue and ride along, so the others keep their
    // distances.
    for (const Clip& bag : boxArr1_) bag.setX(bag.x() - beltStep);
    Clip front = boxArr1_.front();
    // A front bag 100 wide wraps at x = -50. With the last bag at 650 and a wrapGap of 1.1 it
    // comes back at 650 + 110 = 760.
    if (front.x() <= -front.width() / 2) {
        const Clip& last = boxArr1_.back();
        // Must come before the erase, because last refers to an element of the vector that is
        // about to shift.
        front.setX(last.x() + v_.wrapGap * last.width());
        boxArr1_.erase(boxArr1_.begin());
        boxArr1_.push_back(front);
    }
}

// --- Dragging a bag ---

void BaggageSorting::onDown(const Clip& bag)
{
    myTimer_.reset();
    myTimer_.start();
    playEffect(sounds::pick);
    // onEnter moves every bag in the queue, the held one included, so the belt has to stop while a
    // bag is dragged.
    beltOff();
    belt_.gotoAndStop(1);
    sum_ = expressionValue(bag.child("txt").text());
    bag.setScaleX(bag.scaleX() / pickedShrink);
    bag.setScaleY(bag.scaleY() / pickedShrink);
}

void BaggageSorting::onUp(const Clip& bag)
{
    myTimer_.reset();
    myTimer_.start();
    Clip stage = engine().stage();
    // Measured while the bag is still shrunk; restoring its size first would make it touch more.
    Rect held = bag.bounds(stage);
    int touched = 0;
    Clip onto;
    for (const Clip& truck : truckArr_) {
        Clip zone = truck.child("hitObj");
        if (held.intersects(zone.bounds(stage))) {
            ++touched;
            onto = truck;
        }
    }
    // The bag must touch exactly one hit area. One lying across two trucks counts as wrong even if
    // one of them shows its value.
    bool right = touched == 1 && onto.child("txt").text() == std::to_string(sum_);
    if (right) {
        Channel spoken = playSound(numberVoice(sum_));
        instructionChannel_.stop();
        stopHint();
        blackScreen_.hide();
        playEffect(sounds::star);
        starAnim_.moveTo(onRoot(onto.child("hitObj")));
        starAnim_.show();
        starAnim_.raise();
        starAnim_.playOnce(owner, [](const Clip& star) {
            star.gotoAndStop(1);
            star.hide();
        });
        bag.hide();
        ++bagCount_;
        isFirstTrue_ = true;
        buddiesAct("cheer");
        // The last bag's number is spoken to its end before the round closes.
        if (bagCount_ == int(boxArr_.size())) spoken.onComplete(owner, [this] { isCorrect(); });
    }
    // Until the first right drop the belt stays still after a release; from then on any release
    // sets it going again, right or wrong.
    if (isFirstTrue_) {
        if (currGame_ == 1 && bagCount_ == 1) {
            for (const Clip& b : boxArr1_) dragging_.arm(b);
        }
        // Puts the belt's upper part back over clips raised meanwhile, such as the first round's
        // front bag.
        upperBelt_.raise();
        belt_.play();
        beltOn();
    }
    // A bag let go over no truck is not a mistake and simply goes back.
    if (!right && touched > 0) {
        instructionChannel_.stop();
        error_.stop();
        error_ = playEffect(errorSound);
        buddiesAct("droop");
    }
    bag.setScaleX(bag.scaleX() * pickedShrink);
    bag.setScaleY(bag.scaleY() * pickedShrink);
    // A loaded bag is sent back too, though hidden, since it still has its place in the queue.
    dragging_.sendHome(bag);
}

// --- The end of a round ---

void BaggageSorting::isCorrect()
{
    const double W = _width;
    setTyres(true);
    // Counted up before the tests here and in playVictoryAnim, so both see 4 after the third
    // round.
    ++currGame_;
    belt_.gotoAndStop(2);
    myTimer1_.reset();
    myTimer1_.start();
    if (currGame_ < 4) {
        ++track_;
        // Emptying the queue lets the belt handler run on without moving anything until placeBox
        // fills it again.
        reset();
    } else {
        myTimer_.stop();
    }
    double w = truckArr_[0].width();
    exitsLeft_ = int(truckArr_.size());
    for (const Clip& truck : truckArr_) {
        // Relies on the frame set in setGame: a truck on frame 1 came from the right and drives on
        // to the left.
        double to = truck.currentFrame() == 1 ? -w : W + w;
        // The celebration starts once, when the last truck has gone.
        engine().tweenTo(owner, truck, 1, {.x = to}, {.delay = 0.5, .onComplete = [this] {
                                                          if (--exitsLeft_ == 0) playVictoryAnim();
                                                      }});
    }
    playSound(yoSound_);
}

void BaggageSorting::reset()
{
    myTimer_.stop();
    boxArr1_.clear();
    bagCount_ = 0;
}

void BaggageSorting::playVictoryAnim()
{
    buddiesAct("cheer");
    if (currGame_ < 4) {
        playSound(soundFolderFile(starEffect));
        victory1_.gotoAndStop(1);
        victory1_.show();
        victory_.gotoAndStop(1);
        victory_.show();
        if (v_.raisesCelebrations) victory1_.raise();
        victory1_.playOnce(owner, [](const Clip& c) {
            c.gotoAndStop(1);
            c.hide();
        });
        // This clip's end alone starts the next round; victory1_ just hides itself.
        victory_.playOnce(owner, [this](const Clip& c) {
            c.gotoAndStop(1);
            c.hide();
            // Removes the handler before setGame, so that placeBox installs a fresh one through
            // beltOn.
            beltOff();
            setGame();
        });
        return;
    }
    playEffect(sounds::burst);
    playEffect(sounds::cheer);
    btnHome.hide();
    victoryEnd_.gotoAndStop(1);
    victoryEnd_.show();
    if (v_.raisesCelebrations) victoryEnd_.raise();
    victoryEnd_.playOnce(owner, [this](const Clip& c) {
        c.gotoAndStop(1);
        c.hide();
        gameOver();
    });
}

void BaggageSorting::gameOver()
{
    engine().stopAllSounds();
    dispatchEnd();
}

// --- The instruction ---

void BaggageSorting::repeatInstruction()
{
    instructionChannel_ = playSound(soundFolderFile(instruction));
    // The countdown starts again when the phrase has ended, so the pause does not include the time
    // it takes to speak.
    instructionChannel_.onComplete(owner, [this] {
        if (currGame_ >= 4) return;  // no repeats after the last round
        myTimer_.reset();
        myTimer_.start();
    });
}

void BaggageSorting::teardown()
{
    dragging_.letGo();
    hand_.stop();
    beltOff();
    // Slots that startGame has not filled are empty clips and are skipped.
    for (const Clip& truck : truckArr_) {
        if (truck) engine().killTweensOf(truck);
    }
    if (tapHand_) engine().killTweensOf(tapHand_);
    myTimer_.stop();
    myTimer1_.stop();
    instructionChannel_.stop();
    error_.stop();
}

ROZUV_GAME_VARIANTS(math, variants, BaggageSorting, RootAndHome)

}  // namespace rz::games::math
