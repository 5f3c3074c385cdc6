// The trampoline games: the clouds drift, each tap is a jump, a jump under a cloud whose number
// still fits collects it into the equation row, one that does not fit shakes the cloud. The
// addition game fills number + number + number to its target; the subtraction game fills the
// minuend and the subtrahend before "=" and its target, reads the equation aloud, and guides its
// first round. The family's two classes are the rows of its table.

#include "games/math/trampoline/MathPlayground.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rz::games::math {

namespace {

// Runs a round as a loop between taps and frames: setGame lays the row and the clouds out, quesGen
// picks the target with its answer list, and onClick matches the clouds above the jumper against
// that list. A right pick narrows the list, so later picks must agree with earlier ones. The frame
// handler moves the clouds and also notices when an animation reaches its last frame; solving a
// round, opening the next and ending the game all hang on it. tapsOn_ gates the taps, and frameOn
// and frameOff start and stop the handler. Targets must be drawn and the timers created before the
// first setGame.
constexpr std::string_view instructionName = "jump to collect the correct numbers_Tovian.mp3",
                           musicName = "Bg18.mp3", chime = "CommonSounds/Sfx/SfxWindChime4.mp3",
                           errorSound = "CommonSounds/Sfx/SfxComputerError3.mp3",
                           whistle = "CommonSounds/whistle/Whistle18.mp3";
constexpr Millis reminderAfter = 7000, handAfter = 7000;
constexpr double cloudStep = 5;  // stage units a frame, on every screen
// Both games play three rounds, but the subtraction needs only two drawn targets because its
// guided first round uses a fixed one.
constexpr int targetsAdded = 3, targetsTakenAway = 2;

constexpr MathPlaygroundVariant variants[] = {
    {"MathPlayground_add_20NX", Op::Plus, HomePlace::Corner},
    {"MathPlayground_sub_20NX", Op::Minus, HomePlace::ByScreenShape},
};

// Whole numbers from lo to hi drawn until `count` differ.
std::vector<int> differentDraws(Random& r, int count, int lo, int hi)
{
    // The first number is drawn without a check, so the result holds at least one. The range must
    // contain at least `count` different numbers, or the redraw below never ends.
    std::vector<int> out{randomRange(r, lo, hi)};
    while (int(out.size()) < count) {
        int n = randomRange(r, lo, hi);
        while (ChkIsNumPresent(n, out)) n = randomRange(r, lo, hi);
        out.push_back(n);
    }
    return out;
}

// `list` filled up to `count` with numbers from lo to hi that it does not hold yet.
void fillWithOthers(Random& r, std::vector<int>& list, size_t count, int lo, int hi)
{
    // A list already at or above `count` is left as it is. Otherwise the range must still have
    // enough unused numbers: from 1 to 10, an empty list can be filled to 10 at most.
    while (list.size() < count) {
        int n = randomRange(r, lo, hi);
        while (ChkIsNumPresent(n, list)) n = randomRange(r, lo, hi);
        list.push_back(n);
    }
}

// An empty clip is never clear, so callers can pass Clip() to mean that there is nothing to watch.
bool isClear(const Clip& c)
{
    return c && c.currentFrame() == c.totalFrames();
}

}  // namespace

// --- The rounds ---

std::vector<int> additionTargets(Random& r)
{
    return differentDraws(r, targetsAdded, 10, 20);
}

// Lists ordered triples, since the child may fill the row in any order: for 10, both {1, 2, 7} and
// {7, 2, 1} are there. The three numbers must differ because a cloud can be collected only once
// and no two clouds of a round carry the same number.
Answers additionTriples(int target)
{
    Answers out;
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            int l = target - i - j;
            if (j != i && l >= 1 && l <= 9 && l != i && l != j) out.push_back({i, j, l});
        }
    }
    return out;
}

// Every number used by some triple comes first, then fillers. For 10 the triples use 1 to 7, so
// with nine clouds two of 8, 9 and 10 are added as numbers that never fit.
std::vector<int> additionClouds(Random& r, int target, int clouds)
{
    std::vector<int> numbers;
    for (const auto& triple : additionTriples(target)) {
        for (int n : triple) {
            if (!ChkIsNumPresent(n, numbers)) numbers.push_back(n);
        }
    }
    fillWithOthers(r, numbers, size_t(clouds), 1, 10);
    return ShuffleArray(r, numbers);
}

// The upper limit of 17 leaves at least two pairs with a minuend up to 19: 18 - 1 and 19 - 2.
std::vector<int> subtractionTargets(Random& r)
{
    return differentDraws(r, targetsTakenAway, 10, 17);
}

// Keeps the list to five pairs at most, so that it nearly fits on the clouds. Target 14 has
// exactly five, 15 - 1 to 19 - 5, and keeps them all. Target 10 has nine and gets either the first
// four, 11 - 1 to 14 - 4, or the last five, 15 - 5 to 19 - 9.
Answers subtractionPairs(Random& r, int target)
{
    Answers all;
    for (int i = target + 1; i <= 19; ++i) all.push_back({i, i - target});
    if (all.size() <= 5) return all;
    auto half = std::ptrdiff_t(all.size() / 2);
    if (randomRange(r, 0, 1) == 1) return {all.begin(), all.begin() + half};
    return {all.begin() + half, all.end()};
}

// Minuends are above 10 and subtrahends below it, so flattening the pairs gives no duplicates. The
// fillers stop at 9, so a two-digit cloud always belongs to a listed pair.
std::vector<int> subtractionClouds(Random& r, const Answers& pairs, int clouds, bool guided)
{
    std::vector<int> numbers;
    for (const auto& pair : pairs) numbers.insert(numbers.end(), pair.begin(), pair.end());
    // Four pairs fill the eight places, so only a fifth is cut. For 15 - 5 to 19 - 9 the numbers
    // 19 and 9 go; the pair stays in the answer list, but without a cloud for 19 it cannot be
    // started.
    if (numbers.size() > 8) numbers.resize(8);
    fillWithOthers(r, numbers, size_t(clouds), 1, 9);
    ShuffleArray(r, numbers);
    if (guided && numbers.size() >= 3) {
        // In the guided round the cloud to be tapped goes third from the end, so it has to drift
        // some way before it reaches the marker. A swap keeps the set of numbers unchanged.
        auto one = std::find(numbers.begin(), numbers.end(), guidedSubtrahend);
        if (one != numbers.end()) std::iter_swap(one, numbers.end() - 3);
    }
    return numbers;
}

// Tells whether some answer still open has `n` at this place; an empty list or a place past an
// answer's end gives false.
bool fitsAt(const Answers& open, size_t place, int n)
{
    return std::any_of(open.begin(), open.end(), [&](const std::vector<int>& a) {
        return place < a.size() && a[place] == n;
    });
}

// Keeps the answers that agree with the pick. For target 10, taking 3 at place 0 leaves {3, 1, 6},
// {3, 2, 5}, {3, 5, 2} and {3, 6, 1}, so only 1, 2, 5 or 6 fits next.
Answers narrowed(const Answers& open, size_t place, int n)
{
    Answers out;
    for (const auto& a : open) {
        if (place < a.size() && a[place] == n) out.push_back(a);
    }
    return out;
}

std::span<const MathPlaygroundVariant> mathPlaygroundVariants()
{
    return variants;
}

// --- The game ---

MathPlayground::MathPlayground(Engine& e, const MathPlaygroundVariant& v) : ArithmeticGame(e), v_(v)
{}

void MathPlayground::startGame()
{
    placeHome(v_.home);
    btnHome.show();
    loopMusic(musicName);
    engine().preload(soundFolderFile(instructionName));
    for (std::string_view s :
         {sounds::pick, chime, errorSound, whistle, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    layout();
    // The timers have to exist before setGame, which restarts them.
    reminder_ = engine().timer(owner, reminderAfter, 1, [this] { playInstruction(); });
    handTimer_ = engine().timer(owner, handAfter, 1, [this] { tapHand_.hide(); });
    // The handler stays attached for the whole game; tapsOn_ alone decides whether a tap counts.
    _mainMc.onTap(owner, [this] {
        if (tapsOn_) onClick();
    });
    if (adding()) {
        randomArr = additionTargets(engine().random());
    } else {
        randomArr = subtractionTargets(engine().random());
    }
    setGame();
}

void MathPlayground::layout()
{
    const double W = _width, H = _height;
    auto get = [this](std::string_view name) { return _mainMc.child(name); };
    bg_ = get("bg");
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    trampoline_ = get("trampoline");
    scalingheight(trampoline_, 0.3);
    placing(trampoline_, W / 2, 0.85 * H);
    brinjal_ = get("brinjal");
    brinjal_.gotoAndStop(1);
    scalingheight(brinjal_, 0.3);
    // Uses the trampoline's position and scaled height, so the trampoline must be placed first.
    placing(brinjal_, W / 2, trampoline_.y() - 1.2 * trampoline_.height());
    txtMc_ = get("txtMc");
    scalingheight(txtMc_, 0.08);
    placing(txtMc_, W / 2, 0.05 * H);
    tapHand_ = get("tapHand");
    scalingheight(tapHand_, 0.12);
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    tapHand_.moveTo(brinjal_.position());
    if (adding()) {
        tapHand_.show();
    } else {
        tapHand_.hide();
    }
    starAnim_ = get("starAnim");
    victory_ = get("victoryAnimation");
    victory1_ = get("victoryAnimation1");
    victoryEnd_ = get("victoryAnimationEnd");
    for (const Clip& clip : {starAnim_, victory_, victory1_, victoryEnd_}) {
        clip.gotoAndStop(1);
        clip.hide();
        clip.setMouseEnabled(false);
        clip.setMouseChildren(false);
    }
    scalingheight(starAnim_, 0.05);
    scalingheight(victory_, 0.5);
    scalingheight(victory1_, 0.5);
    scalingheight(victoryEnd_, 1.01);
    for (const Clip& clip : {victory_, victory1_, victoryEnd_}) placing(clip, W / 2, H / 2);
    // The clips are gathered in child order, and layoutRow gives each index a fixed role in the
    // row. Reordering or renaming these children changes which box becomes a number and which a
    // sign.
    for (const Clip& child : _mainMc.children()) {
        std::string name = child.name();
        if (name.find("ques") != std::string::npos) quesClip.push_back(child);
        if (name.find("ans") != std::string::npos) ansClip.push_back(child);
    }
    for (const Clip& clip : quesClip) scalingheight(clip, 0.12);
    for (const Clip& clip : ansClip) scalingheight(clip, 0.12);
    if (!adding()) {
        equal_ = get("Equal");
        block_ = get("block");
        scalingheight(equal_, 0.12);
        scalingheight(block_, 0.12);
        marker_ = get("hitObj");
        scalingheight(marker_, 0.1);
        // The marker sits at the height of the clouds, above the jumper, where onEnter tests it
        // against the passing clouds.
        placing(marker_, brinjal_.x() - marker_.width() / 2, 0.17 * H);
        marker_.setMouseEnabled(false);
    }
}

// --- A round ---

void MathPlayground::setGame()
{
    yoSound = praiseVoice(yoWords);
    // Collected clouds are remembered as clips, not numbers, and the same clips come back with new
    // numbers, so the list must be emptied before the round.
    collected_.clear();
    restartReminder();
    restartHandTimer();
    bool fade = currGame > 0;
    // The ring above the jumper is the guided round's alone.
    if (marker_) marker_.setVisible(guided());
    // The row is laid out before quesGen because it blanks the block that quesGen then fills with
    // the target.
    layoutRow(fade);
    layoutClouds(fade);
    placing(txtMc_, _width / 2, 0.05 * _height);
    frameOn();
    quesGen();
}

void MathPlayground::layoutRow(bool fade)
{
    const double W = _width, H = _height;
    auto fadeIn = [&](const Clip& clip) {
        if (!fade) return;
        clip.setAlpha(0);
        engine().tweenTo(owner, clip, 0.5, {.alpha = 1}, {.ease = Easing::CircIn});
    };
    if (adding()) {
        // The indices run outward from the middle: 0 is the centre number, 1 and 2 the plus and
        // the number to its right, 3 and 4 the plus and the number to its left.
        if (ansClip.size() != 5) return;
        const double y = 0.85 * H;
        placing(ansClip[0], 0.5 * W, y);
        placing(ansClip[1], ansClip[0].x() + 1.5 * ansClip[0].width(), y);
        placing(ansClip[2], ansClip[1].x() + 1.5 * ansClip[1].width(), y);
        placing(ansClip[3], 0.5 * W - 1.5 * ansClip[2].width(), y);
        placing(ansClip[4], ansClip[3].x() - 1.5 * ansClip[3].width(), y);
        for (size_t k = 0; k < 5; ++k) {
            fadeIn(ansClip[k]);
            ansClip[k].child("txt").setText(k == 1 || k == 3 ? "+" : "");
            ansClip[k].child("txt").setAlpha(1);
        }
        return;
    }
    if (ansClip.size() != 3) return;
    // These two are tweened in the first round as well; later it brings them back after isCorrect
    // has faded them out.
    for (const Clip& clip : {equal_, block_}) {
        engine().tweenTo(owner, clip, 0.5, {.alpha = 1}, {.ease = Easing::CircIn});
    }
    const double y = 0.9 * H;
    placing(ansClip[0], 0.35 * W, y);
    placing(ansClip[1], ansClip[0].x() + 1.5 * ansClip[0].width(), y);
    // Index 2 is the leftmost box and holds the minuend, index 0 the minus sign and index 1 the
    // subtrahend. In the guided round the minuend is already written.
    placing(ansClip[2], 0.35 * W - 1.5 * ansClip[1].width(), y);
    placing(equal_, ansClip[1].x() + 1.5 * equal_.width(), y);
    placing(block_, equal_.x() + 1.5 * block_.width(), y);
    for (size_t k = 0; k < 3; ++k) {
        fadeIn(ansClip[k]);
        ansClip[k].child("txt").setAlpha(1);
    }
    ansClip[0].child("txt").setText("-");
    ansClip[1].child("txt").setText("");
    ansClip[2].child("txt").setText(guided() ? std::to_string(guidedMinuend) : "");
    equal_.child("txt").setText("=");
    block_.child("txt").setText("");
}

void MathPlayground::layoutClouds(bool fade)
{
    const double W = _width, H = _height;
    for (size_t k = 0; k < quesClip.size(); ++k) {
        const Clip& cloud = quesClip[k];
        // A collected cloud may still be rising or fading from the last round; such a tween would
        // work against the new position and alpha.
        engine().killTweensOf(cloud);
        // Clouds stand two widths apart, the same gap that scroll leaves when it moves one to the
        // back.
        double x = k == 0 ? 0.12 * W : quesClip[k - 1].x() + 2 * quesClip[k - 1].width();
        placing(cloud, x, 0.17 * H);
        if (!fade) {
            cloud.setAlpha(1);
            continue;
        }
        cloud.setAlpha(0);
        engine().tweenTo(owner, cloud, 0.5, {.alpha = 1},
                         {.ease = Easing::CircIn, .onComplete = [this] {
                              // A jump or a droop begun in the fade keeps taps off until it ends.
                              if (!adding() && !midAct()) tapsOn_ = true;
                          }});
    }
}

void MathPlayground::quesGen()
{
    Random& r = engine().random();
    // The subtraction's index is one less because round 0 is guided and draws nothing: rounds 1
    // and 2 read entries 0 and 1.
    target_ = guided() ? guidedTarget : randomArr[size_t(adding() ? currGame : currGame - 1)];
    if (block_) block_.child("txt").setText(std::to_string(target_));
    // In the first round taps wait for the spoken instruction to end. Its callback may run at
    // once, before the answers below are set, so it touches only flags and the reminder.
    if (currGame == 0) {
        startInstruction();
    } else if (adding()) {
        tapsOn_ = true;
    }
    std::string heading =
        (adding() ? "Add to make " : "Subtract to make ") + std::to_string(target_);
    Clip txt = txtMc_.child("txt");
    txt.setText(heading);
    // The red part starts at the number: "Add to make " is 12 characters long and "Subtract to
    // make " is 17.
    int from = adding() ? 12 : 17;
    txt.setTextColor(Color::rgb(0xFF0000), from, int(heading.size()));
    engine().tweenFromTo(owner, txtMc_, 1, {.y = -txtMc_.height()}, {.y = 0.05 * _height});
    const int clouds = int(quesClip.size());
    if (adding()) {
        ansArr = additionTriples(target_);
        copyAns = additionClouds(r, target_, clouds);
    } else if (guided()) {
        ansArr = {{guidedMinuend, guidedSubtrahend}};
        copyAns = subtractionClouds(r, ansArr, clouds, true);
        // The minuend is given, so the only pick is matched at place 1 of the pair and written
        // into the box "ans3".
        col = 1;
        c = 3;
    } else {
        ansArr = subtractionPairs(r, target_);
        copyAns = subtractionClouds(r, ansArr, clouds, false);
        tapsOn_ = true;
    }
    for (size_t k = 0; k < quesClip.size() && k < copyAns.size(); ++k)
        quesClip[k].child("txt").setText(std::to_string(copyAns[k]));
    tapHand_.moveTo(brinjal_.position());
}

// --- The instruction and its reminder ---

void MathPlayground::startInstruction()
{
    // A voice that cannot be played has ended at once, so the round starts all the same.
    instruction_ = sayInOrder({soundFolderFile(instructionName)}, [this] {
        if (adding()) {
            tapsOn_ = true;
        } else {
            // Taps stay off here; onEnter opens them once the guided cloud is under the marker.
            playOnce = true;
        }
        restartReminder();
    });
}

// The reminder fires once per start, so it is started again when the voice ends, and the
// instruction keeps returning while the child does nothing.
void MathPlayground::playInstruction()
{
    instruction_.stop();
    instruction_ = sayInOrder({soundFolderFile(instructionName)}, [this] { restartReminder(); });
}

void MathPlayground::restartReminder()
{
    reminder_.reset();
    reminder_.start();
}

void MathPlayground::restartHandTimer()
{
    // The subtraction's hand is its guided round's hint, which stays until the tap.
    if (!adding()) return;
    handTimer_.reset();
    handTimer_.start();
}

// --- A tap ---

void MathPlayground::onClick()
{
    tapHand_.hide();
    playEffect(sounds::pick);
    restartReminder();
    restartHandTimer();
    // Cleared so that the end of this jump cannot count as a solved round unless rightPick sets it
    // again.
    isTrue = false;
    tapsOn_ = false;
    brinjal_.gotoAndStop(2);
    brinjal_.child("jump").gotoAndPlay(1);
    Clip reach = brinjal_.child("hitObj");
    std::vector<Clip> under;
    // The hit is decided at the moment of the tap, not at the top of the jump. If several clouds
    // are in reach, the first uncollected one that fits wins, and an error comes only when none
    // does. With no cloud in reach it is just a jump.
    for (const Clip& cloud : quesClip) {
        if (reach.hitTestObject(cloud)) under.push_back(cloud);
    }
    for (const Clip& cloud : under) {
        int n = cloudNumber(cloud);
        bool taken = std::find(collected_.begin(), collected_.end(), cloud) != collected_.end();
        if (!taken && fitsAt(ansArr, size_t(col), n)) {
            rightPick(cloud, n);
            return;
        }
    }
    if (!under.empty()) wrongPick(under.front());
}

int MathPlayground::cloudNumber(const Clip& cloud) const
{
    std::string text = cloud.child("txt").text();
    // An unlabelled cloud gives -1, which no answer contains, so it can never be a right pick.
    return text.empty() ? -1 : std::stoi(text);
}

Clip MathPlayground::slot(int number) const
{
    return _mainMc.child("ans" + std::to_string(number));
}

// Fills the current box and moves the round on, but does not end it: watchAnimations checks the
// count when the jump is over.
void MathPlayground::rightPick(const Clip& cloud, int n)
{
    instruction_.stop();
    engine().tweenTo(owner, cloud, 1, {.y = cloud.y() - cloud.height(), .alpha = 0},
                     {.ease = Easing::CircIn, .delay = 0.2});
    Clip box = slot(c);
    Clip txt = box.child("txt");
    txt.setText(std::to_string(n));
    engine().tweenFromTo(owner, txt, 1, {.alpha = 0}, {.alpha = 1},
                         {.ease = Easing::CircIn, .delay = 0.2});
    playSound(numberVoice(n));
    playEffect(chime);
    starAnim_.moveTo(box.position());
    starAnim_.show();
    starAnim_.raise();
    starAnim_.gotoAndPlay(1);
    collected_.push_back(cloud);
    // Number boxes have odd names with signs between them, so c goes 1, 3, 5 while col goes 0, 1,
    // 2. The box is fetched above, before this step.
    c += 2;
    // Narrowing must use col before it moves on to the next place.
    ansArr = narrowed(ansArr, size_t(col), n);
    if (guided()) {
        // One tap completes the guided equation, so the count jumps to 2 as if the minuend had
        // been picked too.
        count = 2;
    } else {
        ++col;
        ++count;
    }
    // The guided round stands still while it waits for the tap; without the handler neither the
    // jump's end nor the solved round would be noticed.
    frameOn();
    isTrue = true;
    playOnce = false;
}

void MathPlayground::wrongPick(const Clip& cloud)
{
    instruction_.stop();
    error_.stop();
    error_ = playEffect(errorSound);
    // Stops the drift while the cloud shakes. The droop's end is noticed only after shake has
    // turned the handler on again.
    frameOff();
    shake(cloud);
    brinjal_.gotoAndStop(3);
    brinjal_.child("wrong").gotoAndPlay(1);
}

void MathPlayground::shake(const Clip& cloud)
{
    const double y = cloud.y(), rise = 11 + 5 * engine().random().real();
    engine().tweenFromTo(owner, cloud, 0.1, {.y = y}, {.y = y - rise},
                         {.ease = Easing::CircIn, .delay = 0.1, .repeat = 3});
    // Puts the cloud back at its starting height and restarts the frames; the clouds would stay
    // frozen without this callback.
    engine().tweenTo(owner, cloud, 0.1, {.y = y},
                     {.ease = Easing::CircIn, .delay = 0.5, .onComplete = [this] { frameOn(); }});
}

// --- Every frame ---

void MathPlayground::frameOn()
{
    // A negative id means no handler. The check lets setGame, rightPick and shake all call this
    // freely; a second handler would move the clouds twice a frame.
    if (frame_ < 0) frame_ = engine().onFrame(owner, [this] { onEnter(); });
}

void MathPlayground::frameOff()
{
    if (frame_ >= 0) engine().removeFrameHandler(frame_);
    frame_ = -1;
}

void MathPlayground::onEnter()
{
    scroll();
    if (playOnce) {
        for (const Clip& cloud : quesClip) {
            // Place 1 is the subtrahend, the one number the guided round asks for. When its cloud
            // reaches the marker the frames stop, so the cloud waits there under the hand until
            // the tap.
            if (marker_.hitTestObject(cloud) && fitsAt(ansArr, 1, cloudNumber(cloud))) {
                tapsOn_ = true;
                tapHand_.moveTo(brinjal_.position());
                tapHand_.show();
                tapHand_.raise();
                isTrue = true;
                playOnce = false;
                frameOff();
                return;
            }
        }
    }
    watchAnimations();
}

void MathPlayground::scroll()
{
    if (quesClip.empty()) return;
    for (const Clip& cloud : quesClip) cloud.setX(cloud.x() - cloudStep);
    // Taken by value because the erase below would invalidate a reference into the vector.
    const Clip first = quesClip.front();
    if (first.x() > -first.width() / 2) return;
    const Clip& last = quesClip.back();
    first.setX(last.x() + 2 * last.width());
    quesClip.erase(quesClip.begin());
    // The list stays in left-to-right order, which the next wrap and the next layoutClouds rely
    // on.
    quesClip.push_back(first);
}

void MathPlayground::watchAnimations()
{
    Clip jump = brinjal_.currentFrame() == 2 ? brinjal_.find("jump") : Clip();
    if (isClear(jump)) {
        // The jumper returns to its idle frame before roundSolved, which sends it to frame 4; the
        // other order would cancel the cheer.
        jump.gotoAndStop(1);
        brinjal_.gotoAndStop(1);
        if (isTrue && count == picksPerRound()) {
            roundSolved();
        } else if (!guided()) {
            tapsOn_ = true;
        }
    }
    Clip wrong = brinjal_.currentFrame() == 3 ? brinjal_.find("wrong") : Clip();
    if (isClear(wrong)) {
        wrong.gotoAndStop(1);
        brinjal_.gotoAndStop(1);
        tapsOn_ = true;
    }
    Clip correct = brinjal_.currentFrame() == 4 ? brinjal_.find("correct") : Clip();
    if (isClear(correct)) {
        correct.gotoAndStop(1);
        brinjal_.gotoAndStop(1);
    }
    for (const Clip& clip : {starAnim_, victory1_}) {
        if (clip.visible() && isClear(clip)) {
            clip.gotoAndStop(1);
            clip.hide();
        }
    }
    if (victory_.visible() && isClear(victory_)) {
        victory_.gotoAndStop(1);
        victory_.hide();
        // The end of this animation opens the next round. setGame registers a fresh handler, and
        // the return leaves the rest of the check to it.
        frameOff();
        setGame();
        return;
    }
    if (victoryEnd_.visible() && isClear(victoryEnd_)) {
        victoryEnd_.gotoAndStop(1);
        victoryEnd_.hide();
        gameOver();
    }
}

// --- The round's end ---

void MathPlayground::roundSolved()
{
    // Counted first, so isCorrect sees the number of finished rounds: 1 and 2 lead to another
    // round, 3 to the finale.
    ++currGame;
    tapsOn_ = false;
    playEffect(whistle);
    brinjal_.gotoAndStop(4);
    brinjal_.child("correct").gotoAndPlay(1);
    if (adding()) {
        isCorrect();
    } else {
        position = 0;
        zoomOut();
    }
}

// Reads one box per call and calls itself from the last tween until `position` has passed all
// five, then hands over to isCorrect. For 12 - 2 = 10 it says twelve, minus, two, equals, ten.
// Each box waits a second, grows and shrinks.
void MathPlayground::zoomOut()
{
    tapsOn_ = false;
    reminder_.stop();
    instruction_.stop();
    static constexpr std::string_view read[] = {"ans1", "ans2", "ans3", "Equal", "block"};
    reading_ = engine().delay(owner, 1000, [this] {
        Clip box = _mainMc.child(read[size_t(position)]);
        // The scale is captured before growing, so the box returns to exactly its own size.
        const double scale = box.scaleX();
        engine().tweenTo(
            owner, box, 0.2, TweenProps::scale(1.2 * scale), {.onComplete = [this, box, scale] {
                std::string text = box.child("txt").text();
                // A sign does not start with a digit and becomes -1, which keeps std::stoi from
                // throwing on it and selects a sign's voice below.
                int n = text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))
                            ? -1
                            : std::stoi(text);
                if (n >= 0 && n <= 20) {
                    playSound(numberVoice(n));
                } else {
                    playSound(text == "-" ? operatorVoice(Op::Minus) : equalsVoice());
                }
                engine().tweenTo(owner, box, 0.2, TweenProps::scale(scale), {.onComplete = [this] {
                                     if (++position < 5) {
                                         zoomOut();
                                     } else {
                                         isCorrect();
                                     }
                                 }});
            }});
    });
}

void MathPlayground::isCorrect()
{
    tapHand_.hide();
    reminder_.stop();
    handTimer_.stop();
    std::vector<Clip> fading = quesClip;
    fading.insert(fading.end(), ansClip.begin(), ansClip.end());
    if (equal_) fading.push_back(equal_);
    if (block_) fading.push_back(block_);
    for (const Clip& clip : fading) {
        engine().tweenTo(owner, clip, 1, {.alpha = 0}, {.ease = Easing::CircIn, .delay = 0.5});
    }
    engine().tweenTo(owner, txtMc_, 1, {.y = -txtMc_.height()});
    playSound(yoSound);
    if (currGame < 3) {
        // The round's counters, for the next one.
        ansArr.clear();
        copyAns.clear();
        // Back to the first box and the first place; the guided round had moved both ahead.
        c = 1;
        col = count = position = 0;
        for (const Clip& clip : {victory1_, victory_}) {
            clip.show();
            clip.raise();
            clip.gotoAndPlay(1);
        }
        return;
    }
    // After the last round there is no new setup: watchAnimations calls gameOver when this
    // animation reaches its end.
    instruction_.stop();
    playEffect(sounds::burst);
    playEffect(sounds::cheer);
    btnHome.hide();
    victoryEnd_.show();
    victoryEnd_.raise();
    victoryEnd_.gotoAndPlay(1);
}

void MathPlayground::gameOver()
{
    // The handler goes first so that no further frame can act on a finished game; reporting the
    // end comes last.
    frameOff();
    engine().stopAllSounds();
    handTimer_.stop();
    reminder_.stop();
    dispatchEnd();
}

void MathPlayground::teardown()
{
    tapsOn_ = false;
    frameOff();
    instruction_.stop();
    // Tweens still running carry callbacks into this object, so they are killed while the lists
    // can still name their clips.
    for (const Clip& clip : quesClip) engine().killTweensOf(clip);
    for (const Clip& clip : ansClip) {
        engine().killTweensOf(clip);
        // The number in a box fades in on a tween of its own, separate from the box's.
        if (Clip txt = clip.find("txt")) engine().killTweensOf(txt);
    }
    for (const Clip& clip : {equal_, block_, txtMc_}) {
        if (clip) engine().killTweensOf(clip);
    }
    reminder_.stop();
    handTimer_.stop();
    // Stops a pending read-aloud step, which would otherwise go on to the next box.
    reading_.stop();
    quesClip.clear();
    ansClip.clear();
    collected_.clear();
}

ROZUV_GAME_VARIANTS(math, variants, MathPlayground, RootAndHome)

}  // namespace rz::games::math
