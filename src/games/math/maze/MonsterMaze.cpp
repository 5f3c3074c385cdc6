// The monster-maze game: the child slides a finger from the first box of the grid through
// neighbouring boxes to the last, adding up the numbers passed; a path that makes the target sends
// the monster along the maze to the bucket, whose fruit it eats. A wrong path is marked and
// cleared; lifting the finger clears the path too. Three rounds on three layouts make a game.

#include "games/math/maze/MonsterMaze.h"

#include <algorithm>
#include <string>

namespace rz::games::math {

namespace {

// startGame draws the three targets and the order of the layouts, then playgame sets up a round
// and setgame opens the grid with only box 1 reacting. over takes each box the finger enters, adds
// its number and decides which boxes may follow. A right path runs on through timers, tweens and
// frame callbacks: onSecond1, the legs of box1com, levelcomplete and bucketArrived, which hands
// over to playConfity. A wrong one goes through onSecond back to setgame. The shared state is
// boxWrongAry with its sum, and reacting_, which gates all input from the boxes.
constexpr std::string_view instructionName = "help the monster reach the fruits_Tovian.mp3";
constexpr std::string_view musicName = "Bg3.mp3", walkName = "cartoonwalk.mp3";
constexpr double handSeconds = 0.8, bucketSeconds = 0.7;
constexpr int chimeFrame = 34, fruitFrame = 7;

// The monster's poses, by frame, and the act each one plays.
enum Pose
{
    // The values are frame numbers of the monster clip, counted from 1, so Idle is 1 and Eating is
    // 6. The order must match the clip's frames.
    Idle = 1,
    Thinking,
    Wrong,
    Walking,
    Arrived,
    Eating
};

// A layout holds the right path, fixed numbers for the four other boxes, and the walk as clip
// names with seconds. Path and others together must name each of the nine boxes once, since
// mazeBoard leaves an unnamed box at 0. The walk names only the turns: the first layout passes box
// 4 on its way to "box7".
const MazeLayout layouts[] = {
    {{1, 4, 7, 8, 9},
     {{{2, 6}, {3, 8}, {5, 9}, {6, 4}}},
     {{"box1", 1}, {"box7", 1}, {"box9", 1.5}, {"hit", 1}}},
    {{1, 2, 5, 8, 9}, {{{3, 8}, {4, 4}, {6, 7}, {7, 9}}}, {{"box2", 1}, {"box8", 1}, {"hit", 1.5}}},
    {{1, 2, 3, 6, 9}, {{{4, 4}, {5, 8}, {7, 9}, {8, 7}}}, {{"box3", 2}, {"box9", 1.5}, {"hit", 1}}},
};

constexpr MonsterMazeVariant variants[] = {
    {"MonsterMaze_add_20NX", HomePlace::Corner},
};

bool contains(const std::vector<int>& list, int n)
{
    return std::find(list.begin(), list.end(), n) != list.end();
}

}  // namespace

// --- The rounds ---

std::span<const MazeLayout> mazeLayouts()
{
    return layouts;
}

std::array<int, mazeRounds> drawMazeTargets(Random& r)
{
    std::vector<int> drawn;
    while (drawn.size() < mazeRounds) drawn.push_back(drawOther(r, 7, 20, drawn));
    return {drawn[0], drawn[1], drawn[2]};
}

std::array<int, mazeRounds> drawLayoutOrder(Random& r)
{
    // Shuffling the three indexes, rather than drawing one each round, makes every layout come up
    // exactly once in a game.
    std::vector<int> order{0, 1, 2};
    ShuffleArray(r, order);
    return {order[0], order[1], order[2]};
}

std::array<int, mazePathLength> mazePathValues(int target)
{
    // The last of the target's ordered splits into five parts: as even as can be. For 10 the
    // last but one, so that the path is not five equal boxes.
    if (target == 10) return {3, 2, 2, 2, 1};
    // The remainder is spread over the first boxes. For 18, q is 3 and extra is 3, which gives 4,
    // 4, 4, 3, 3. A target below 5 would leave a box at 0.
    int q = target / mazePathLength, extra = target % mazePathLength;
    std::array<int, mazePathLength> values{};
    for (int k = 0; k < mazePathLength; ++k) values[size_t(k)] = k < extra ? q + 1 : q;
    return values;
}

// Boxes are numbered from 1 along the rows, so box n sits at index n - 1. The first layout with
// target 18 gives the rows 4 6 8, 4 9 4 and 4 3 3; its path 1, 4, 7, 8, 9 adds up to 18.
std::array<int, mazeBoxes> mazeBoard(const MazeLayout& layout, int target)
{
    std::array<int, mazeBoxes> board{};
    std::array<int, mazePathLength> values = mazePathValues(target);
    for (size_t k = 0; k < layout.path.size(); ++k) board[size_t(layout.path[k] - 1)] = values[k];
    for (auto [box, n] : layout.others) board[size_t(box - 1)] = n;
    return board;
}

bool mazeNeighbours(int a, int b)
{
    // Row and column distances must add up to 1, which rules out diagonals, the box itself and row
    // ends. Boxes 4 and 7 are one row apart and touch; 3 and 4 follow each other in number but are
    // 1 + 2 = 3 apart.
    int ra = (a - 1) / 3, ca = (a - 1) % 3, rb = (b - 1) / 3, cb = (b - 1) % 3;
    return std::abs(ra - rb) + std::abs(ca - cb) == 1;
}

std::span<const MonsterMazeVariant> monsterMazeVariants()
{
    return variants;
}

// --- The game ---

MonsterMaze::MonsterMaze(Engine& e, const MonsterMazeVariant& v) : ArithmeticGame(e), v_(v) {}

const MazeLayout& MonsterMaze::layout() const
{
    // The clamp keeps the index inside order_ if the layout is asked for once the round count has
    // reached mazeRounds; the last round's layout then answers.
    return layouts[size_t(order_[size_t(std::min(CurrentActivity, mazeRounds - 1))])];
}

void MonsterMaze::startGame()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    bg_ = _mainMc.child("bg");
    ani2_ = _mainMc.child("ani2");
    scalingheight(bg_, 1.02);
    placing(bg_, W / 2, H / 2);
    scalingheight(ani2_, 1.1);
    placing(ani2_, W / 2, H / 2);
    ani2_.gotoAndStop(1);
    ani2_.hide();
    label_ = bg_.child("label1");
    mon_ = bg_.child("mon");
    bucket_ = bg_.child("bucket");
    hand_ = bg_.child("hand1");
    hit_ = bg_.child("hit");
    hitobj_ = bg_.child("hitobj");
    star1_ = bg_.child("starAnim1");
    star2_ = bg_.child("starAnim2");
    victory_ = bg_.child("victoryAnimation");
    hand_.hide();
    victory_.hide();
    // levelcomplete moves and shrinks the bucket, so its first place and scale are kept here for
    // bucketBack.
    bucketHome_ = bucket_.position();
    bucketScaleX_ = bucket_.scaleX();
    bucketScaleY_ = bucket_.scaleY();
    // Each star stops and hides itself on its last frame, or it would play round again. teardown
    // takes these scripts off.
    for (const Clip& s : {star1_, star2_})
        s.onLastFrame(owner, [s] {
            s.stop();
            s.hide();
        });

    loopMusic(musicName);
    engine().preload(soundFolderFile(walkName));
    for (std::string_view name : {sounds::pick, sounds::tryAgain, sounds::star, sounds::cheer})
        engine().preload(appFile(name));
    setInstruction({soundFolderFile(instructionName)}, reminderAfter);
    playInstruction();

    Random& r = engine().random();
    targets_ = drawMazeTargets(r);
    boxes_ = bg_.childrenNamedLike("box");
    // boxes_[k - 1] must be box k, whatever order the clips come in. Sorting by name does it
    // because the numbers have a single digit; "box10" would sort before "box2".
    std::sort(boxes_.begin(), boxes_.end(),
              [](const Clip& a, const Clip& b) { return a.name() < b.name(); });
    if (boxes_.size() != size_t(mazeBoxes)) return;
    for (int k = 1; k <= mazeBoxes; ++k) {
        const Clip& box = boxes_[size_t(k - 1)];
        box.gotoAndStop(1);
        box.setMouseChildren(false);
        // A box counts as entered when the finger comes onto it while down, or goes down on it;
        // a mouse passing over it without a press does not.
        box.on(Pointer::Press, owner, [this, k](const PointerEvent&) {
            if (reacting_[size_t(k - 1)]) over(k);
        });
        box.on(Pointer::Enter, owner, [this, k](const PointerEvent&) {
            if (engine().pointerHeld() && reacting_[size_t(k - 1)]) over(k);
        });
    }
    monsterDoes(Idle, "ideal");
    // The order must be drawn before playgame, which asks layout() for the first round's boxes.
    order_ = drawLayoutOrder(r);
    playgame();
}

void MonsterMaze::monsterDoes(int frame, std::string_view act)
{
    // The frame is set first, and only then is the act's clip looked up in it and started.
    mon_.gotoAndStop(frame);
    mon_.child(act).gotoAndPlay(1);
}

void MonsterMaze::allBoxesTo(int frame)
{
    for (const Clip& b : boxes_) b.gotoAndStop(frame);
}

// The list replaces the earlier set rather than adding to it: any box not named stops reacting.
void MonsterMaze::setReacting(const std::vector<int>& boxes)
{
    reacting_.fill(false);
    for (int b : boxes) reacting_[size_t(b - 1)] = true;
}

void MonsterMaze::noBoxReacts()
{
    reacting_.fill(false);
}

void MonsterMaze::listenForPresses(bool on)
{
    Clip stage = engine().stage();
    // Remembered so that teardown removes the stage handlers only if they are on. The tag "maze"
    // picks out just these two.
    listening_ = on;
    if (!on) {
        stage.off(Pointer::Press, owner, "maze");
        stage.off(Pointer::Release, owner, "maze");
        return;
    }
    stage.on(
        Pointer::Press, owner, [this](const PointerEvent&) { MouseDown(); }, "maze");
    stage.on(
        Pointer::Release, owner, [this](const PointerEvent&) { Up_Mouse(); }, "maze");
}

void MonsterMaze::playgame()
{
    for (const Clip& s : {star1_, star2_}) {
        s.gotoAndStop(1);
        s.show();
    }
    // The fruit is kept for the whole round, so that the one shown at the meal is the one in the
    // bucket.
    fruit_ = randomRange(1, mazeFruits);
    bucket_.gotoAndStop(1);
    bucket_.child("bucketframe1").gotoAndStop(fruit_);
    boxWrongAry.clear();
    sum = 0;
    if (CurrentActivity > 0) {
        restartReminder();
        bucketBack();
        // monHome_ is filled when a path succeeds, so it holds a place only from the second round
        // on, which is why this sits under the test.
        mon_.moveTo(monHome_);
    }
    int target = targets_[size_t(CurrentActivity)];
    numbers_ = mazeBoard(layout(), target);
    for (size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k].child("txt").setText(std::to_string(numbers_[k]));
    label_.child("txt").setText(std::to_string(target));
    if (CurrentActivity == 0) {
        // The hand shows the way first; its first pass's end arms the grid.
        noBoxReacts();
        showHand();
    } else {
        setgame();
    }
}

// Starts the path over with nothing passed and only box 1 open. It is reached from the end of a
// hint pass, a lifted finger and the reset after a wrong path, so it must put back everything a
// half-made path changes. In the first round it also sends the hand off again, so the hint repeats
// until a box is touched.
void MonsterMaze::setgame()
{
    restartReminder();
    boxWrongAry.clear();
    sum = 0;
    allBoxesTo(1);
    setReacting({1});
    listenForPresses(true);
    monsterDoes(Idle, "ideal");
    if (CurrentActivity == 0) showHand();
}

// --- The hint hand ---

void MonsterMaze::showHand()
{
    engine().killTweensOf(hand_);
    hand_.moveTo(boxes_[0].position());
    hand_.show();
    handStep_ = 0;
    handtween();
}

void MonsterMaze::handtween()
{
    // One call makes one step of the path, and the tween's end makes the next. The first step
    // leads to box 1, where the hand already is, so it rests there; five steps of 0.8 s make a
    // pass of 4 s.
    if (handStep_ >= mazePathLength) {
        hand_.moveTo(boxes_[0].position());
        allBoxesTo(1);
        setgame();
        return;
    }
    const Clip& box = boxes_[size_t(layout().path[size_t(handStep_)] - 1)];
    box.gotoAndStop(2);
    ++handStep_;
    engine().tweenTo(owner, hand_, handSeconds, TweenProps::at(box.position()),
                     {.onComplete = [this] { handtween(); }});
}

// --- The finger ---

void MonsterMaze::MouseDown()
{
    pressed_ = true;
}

void MonsterMaze::Up_Mouse()
{
    // A release counts only once a press has been seen.
    if (pressed_) setgame();
}

void MonsterMaze::over(int box)
{
    restartReminder();
    // The hint leaves its boxes lit; the first touch clears them so that only the child's own path
    // shows.
    if (!touched_) {
        touched_ = true;
        allBoxesTo(1);
    }
    boxes_[size_t(box - 1)].gotoAndStop(2);
    engine().killTweensOf(hand_);
    hand_.hide();
    pick_.stop();
    pick_ = playEffect(sounds::pick);
    if (box == 1) monsterDoes(Thinking, "thinking");
    boxWrongAry.push_back(box);
    sum += numbers_[size_t(box - 1)];
    int target = targets_[size_t(CurrentActivity)];
    bool atGoal = contains(boxWrongAry, mazeBoxes);
    std::vector<int> next;
    // Boxes already passed never open again. After 1, 2, 5 the open ones are 4, 6 and 8. Once the
    // path has reached box 9, every box not yet passed is open, neighbour or not.
    for (int b = 1; b <= mazeBoxes; ++b) {
        if (contains(boxWrongAry, b)) continue;
        if (atGoal || mazeNeighbours(b, box)) next.push_back(b);
    }
    setReacting(next);
    // Only the sum at the last box is judged, not the route: any path from 1 to 9 that makes the
    // target wins, not just the planted one.
    if (box == mazeBoxes && sum == target) {
        // A right path: nothing of a wrong one that is still due may mark or clear it.
        wrongTimer_.stop();
        resetTimer_.stop();
        noBoxReacts();
        listenForPresses(false);
        // The place is noted before the walk moves the monster, so that the next round can put it
        // back.
        monHome_ = mon_.position();
        monsterDoes(Idle, "ideal");
        stopInstruction();
        cancelInstructionRepeat();
        walkTimer_ = engine().delay(owner, walkAfter, [this] { onSecond1(); });
        return;
    }
    // A path fails at the last box with a wrong sum, or as soon as the sum is too high: with
    // target 18 on the first layout, 1, 2, 5 makes 4 + 6 + 9 = 19. A timer already running is left
    // alone, so that further boxes do not put the mark off.
    if ((box == mazeBoxes || sum > target) && !wrongTimer_.running())
        wrongTimer_ = engine().delay(owner, wrongAfter, [this] { onSecond(); });
}

// --- A wrong path ---

void MonsterMaze::onSecond()
{
    noBoxReacts();
    // The path is read when the timer fires, so boxes passed during the wait are marked too.
    for (int b : boxWrongAry) boxes_[size_t(b - 1)].gotoAndStop(3);
    tryAgain_.stop();
    tryAgain_ = playEffect(sounds::tryAgain);
    monsterDoes(Wrong, "wrong");
    resetTimer_ = engine().delay(owner, resetAfter, [this] { onSecond2(); });
}

void MonsterMaze::onSecond2()
{
    setgame();
}

// --- A right path: the walk and the meal ---

void MonsterMaze::onSecond1()
{
    monsterDoes(Walking, "run");
    playSound(numberVoice(targets_[size_t(CurrentActivity)]));
    walk_ = playSound(soundFolderFile(walkName));
    box1com(0);
}

// Walks one leg and calls itself with the next when the tween ends; the first layout's four legs
// take 1 + 1 + 1.5 + 1 = 4.5 s. Past the last leg the arrival pose takes over: its chime frame
// hides the bucket and starts the first star, and its end starts the meal.
void MonsterMaze::box1com(size_t leg)
{
    const std::vector<MazeLeg>& walk = layout().walk;
    if (leg == 1) mon_.child("stars").gotoAndPlay(1);
    if (leg >= walk.size()) {
        monsterDoes(Arrived, "done");
        Clip done = mon_.child("done");
        done.onceAt(chimeFrame, owner, [this](const Clip&) { levelcomplete1(); });
        done.onceAtEnd(owner, [this](const Clip&) { levelcomplete(); });
        return;
    }
    Point to = bg_.child(walk[leg].to).position();
    engine().tweenTo(owner, mon_, walk[leg].seconds, TweenProps::at(to),
                     {.onComplete = [this, leg] { box1com(leg + 1); }});
}

void MonsterMaze::levelcomplete1()
{
    bucket_.hide();
    playEffect(sounds::star);
    star1_.gotoAndPlay(1);
}

void MonsterMaze::levelcomplete()
{
    walk_.stop();
    mon_.moveTo(hit_.position());
    Clip frame = bucket_.child("bucketframe1");
    frame.child("s1").hide();
    frame.child("s2").hide();
    // The eating clip and the bucket's tween run side by side. If the clip ends first, the monster
    // goes idle; once bucketArrived has set eaten_, its pose is left alone.
    eaten_ = false;
    engine().tweenTo(owner, bucket_, bucketSeconds,
                     {.x = hitobj_.x(),
                      .y = hitobj_.y(),
                      .scaleX = bucket_.scaleX() / 1.5,
                      .scaleY = bucket_.scaleY() / 1.5},
                     {.onComplete = [this] { bucketArrived(); }});
    star2_.gotoAndPlay(1);
    monsterDoes(Eating, "eating");
    Clip eating = mon_.child("eating");
    eating.onceAt(fruitFrame, owner,
                  [this](const Clip& e) { e.child("mango").gotoAndStop(fruit_); });
    eating.onceAtEnd(owner, [this](const Clip&) {
        if (!eaten_) monsterDoes(Idle, "ideal");
    });
}

void MonsterMaze::bucketArrived()
{
    eaten_ = true;
    praise(arithmeticPraise);
    victory_.show();
    victory_.playOnce(owner, [this](const Clip& v) {
        v.gotoAndStop(1);
        v.hide();
        // The grid is closed before playConfity takes the game on, so no box reacts between
        // rounds.
        noBoxReacts();
        playConfity();
    });
}

void MonsterMaze::bucketBack()
{
    // Undoes levelcomplete1 and levelcomplete from the stored values. Multiplying the scale back
    // instead would let rounding errors gather over the rounds.
    bucket_.moveTo(bucketHome_);
    bucket_.setScaleX(bucketScaleX_);
    bucket_.setScaleY(bucketScaleY_);
    bucket_.show();
    Clip frame = bucket_.child("bucketframe1");
    frame.child("s1").show();
    frame.child("s2").show();
}

// Every round ends with the meal's celebration, the last one too, before the game goes on.
GameBase::Celebration MonsterMaze::roundEndCelebration()
{
    return {};
}

GameBase::Celebration MonsterMaze::gameEndCelebration()
{
    noBoxReacts();
    cancelInstructionRepeat();
    monsterDoes(Idle, "ideal");
    Celebration c = finale(ani2_, ani2_, {appFile(sounds::cheer)});
    c.atEnd = [this] { engine().stopAllSounds(); };
    return c;
}

void MonsterMaze::teardown()
{
    for (const Clip& s : {star1_, star2_})
        if (s) s.clearFrameScript(s.totalFrames());
    for (const Clip& c : {mon_, bucket_, hand_})
        if (c) engine().killTweensOf(c);
    // The timers must stop before boxes_ is cleared below: onSecond and setgame index into it and
    // would read past its end.
    wrongTimer_.stop();
    resetTimer_.stop();
    walkTimer_.stop();
    walk_.stop();
    noBoxReacts();
    if (listening_) listenForPresses(false);
    boxWrongAry.clear();
    boxes_.clear();
}

ROZUV_GAME_VARIANTS(math, variants, MonsterMaze, RootAndHome)

}  // namespace rz::games::math
