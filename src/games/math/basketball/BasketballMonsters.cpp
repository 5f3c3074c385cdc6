// The basketball games: four monsters hold balls with sums or differences, the basket shows the
// number they should make. A tap on a right monster throws its ball in; a wrong one throws, misses
// and gets its ball back. Three goals (two where the number has only two ways) end a round, and
// the second round ends the game. The family's four classes are the rows of its table.

#include "games/math/basketball/BasketballMonsters.h"

#include <algorithm>
#include <numeric>

#include "games/base/sounds.h"

namespace rz::games::math {

namespace {

// The first delay runs before the hand appears in each fresh round's timer; tutorialTimer then
// swaps it for the second, which repeats the spoken instruction.
constexpr Millis handAfter = 200, instructionEvery = 12000;
constexpr double fadeIn = 0.5, pulseBy = 1.2, pulseSeconds = 0.4;

const std::vector<std::string> praiseNames = {"excellent_Tovian", "Good Job!_Tovian",
                                              "Nice Work!_Tovian", "wonderful_Tovian",
                                              "brilliant_Tovian"};

// Fills the table's pointer for the sum rows. It is not reached there: 15 to 20 gives at least
// four sums, and a two-digit target gives as many as its ones digit, which is 3 or more.
Equation noSecondWrong(Random&, int, const Equation& first)
{
    return first;
}

// In a row, `target` and `rightsOf` work as a pair. A list of exactly two turns on the second
// wrong expression; any other size is read as three right monsters, and shown() indexes the list
// unchecked. A new target range must therefore give at least two expressions for every number in
// it.
constexpr BasketballMonstersVariant variants[] = {
    {"BasketballMonsters_add_20NX", Op::Plus, targetFrom15To20, sumsOfDifferentAddends,
     wrongSumFrom10, noSecondWrong, HomePlace::Corner, false, true},
    {"BasketballMonsters_add_2d_by1dNX", Op::Plus, targetTwoDigitPlus, twoDigitPlusOneDigitSums,
     wrongTwoDigitSum, noSecondWrong, HomePlace::Corner, false, false},
    {"BasketballMonsters_sub_20NX", Op::Minus, targetFrom1To19, differencesWithin20,
     wrongDifferenceWithin20, secondWrongWithin20, HomePlace::ByScreenShape, true, false},
    {"BasketballMonsters_sub_2d_by1dNX", Op::Minus, targetTwoDigitMinus,
     twoDigitMinusOneDigitDifferences, wrongTwoDigitDifference, secondWrongTwoDigit,
     HomePlace::ByScreenShape, true, false},
};

int onesOf(int n)
{
    return n % 10;
}

// Every a op b for a and b in their ranges whose value is t and that `keep` accepts, a ascending,
// then b.
template <typename Keep>
std::vector<Equation> listed(Op op, int t, int aFrom, int aTo, int bFrom, int bTo, Keep keep)
{
    std::vector<Equation> out;
    for (int a = aFrom; a <= aTo; ++a)
        for (int b = bFrom; b <= bTo; ++b) {
            // For a difference, t = 18 with a from 18 to 20 gives 18 - 0, 19 - 1 and 20 - 2. The
            // bounds include both ends.
            Equation e{a, op, b};
            if (e.value() == t && keep(a, b)) out.push_back(e);
        }
    return out;
}

}  // namespace

// --- The rounds ---

Equation BasketballRound::shown(size_t k) const
{
    // The first two or three places of the shuffled order are the right ones. With two right,
    // place 2 shows `wrong` and place 3 `secondWrong`; with three right, place 3 shows `wrong`.
    if (k < size_t(rightMonsters())) return rights[k];
    if (secondWrong && k == 3) return *secondWrong;
    return wrong;
}

int targetFrom15To20(Random& r)
{
    return randomRange(r, 15, 20);
}

int targetTwoDigitPlus(Random& r)
{
    // The ones digit is also the number of carry-free sums: 23 has 20 + 3, 21 + 2 and 22 + 1. A
    // digit below 3 would leave too few for three right monsters.
    return drawUntil<int>([&] { return randomRange(r, 23, 99); },
                          [](int n) { return onesOf(n) >= 3; });
}

int targetFrom1To19(Random& r)
{
    // 19 is the highest target with two differences, 19 - 0 and 20 - 1; 20 would have only 20 - 0.
    return randomRange(r, 1, 19);
}

int targetTwoDigitMinus(Random& r)
{
    // Without borrowing a target has 10 less its ones digit differences, so 28 has two, 28 - 0 and
    // 29 - 1. A final 9 would leave one. A final 0 would leave none, because a's ones digit would
    // then equal b and never exceed it.
    return drawUntil<int>([&] { return randomRange(r, 23, 98); },
                          [](int n) { return onesOf(n) != 0 && onesOf(n) != 9; });
}

std::vector<Equation> sumsOfDifferentAddends(int t)
{
    return listed(Op::Plus, t, 6, 20, 6, 20, [](int a, int b) { return a != b; });
}

std::vector<Equation> twoDigitPlusOneDigitSums(int t)
{
    // The one-digit number never carries: b is at most 9 less a's ones digit.
    return listed(Op::Plus, t, 20, 99, 1, 9,
                  [](int a, int b) { return onesOf(a) != 9 && b <= 9 - onesOf(a); });
}

std::vector<Equation> differencesWithin20(int t)
{
    return listed(Op::Minus, t, t, 20, 0, 20, [](int, int) { return true; });
}

std::vector<Equation> twoDigitMinusOneDigitDifferences(int t)
{
    // The strict test also keeps the ones digit of the result above 0. For t = 27 it accepts 27 -
    // 0, 28 - 1 and 29 - 2, then rejects 30 - 3.
    return listed(Op::Minus, t, t, 99, 0, 9, [](int a, int b) { return onesOf(a) > b; });
}

Equation wrongSumFrom10(Random& r, int t)
{
    int a = randomRange(r, 10, 15);
    // At most two of the seven values are refused, so a valid b is always there. With t = 20 and a
    // = 12, both 12 (equal addends) and 8 (the target) are drawn again.
    int b = drawUntil<int>([&] { return randomRange(r, 8, 14); },
                           [&](int n) { return n != a && a + n != t; });
    return {a, Op::Plus, b};
}

Equation wrongTwoDigitSum(Random& r, int t)
{
    // Both numbers are drawn again on a refusal, since b's range depends on a: 47 allows 1 or 2.
    // An a ending in 9 has no carry-free b, and the filter drops it.
    return drawUntil<Equation>(
        [&] {
            int a = randomRange(r, 21, 99);
            return Equation{a, Op::Plus, randomRange(r, 1, 9 - onesOf(a))};
        },
        [&](const Equation& e) { return onesOf(e.a) != 9 && e.value() != t; });
}

Equation wrongDifferenceWithin20(Random& r, int t)
{
    int a = randomRange(r, 2, 19);
    // b stops at a, so the result is never negative. Since a is at least 2 there are two or more
    // choices, and only one of them can make t.
    int b = drawUntil<int>([&] { return randomRange(r, 1, a); }, [&](int n) { return a - n != t; });
    return {a, Op::Minus, b};
}

Equation wrongTwoDigitDifference(Random& r, int t)
{
    int a = randomRange(r, 22, 99);
    // Borrowing is not excluded here, unlike in the right expressions: for t = 23, 32 - 5 is
    // accepted.
    int b = drawUntil<int>([&] { return randomRange(r, 1, 9); }, [&](int n) { return a - n != t; });
    return {a, Op::Minus, b};
}

namespace {
Equation secondWrongUpTo(Random& r, int t, const Equation& first, int aFrom, int aTo, bool upToA)
{
    // The smallest a of 2 offers only the values 1 and 0, so t and `first` together must not rule
    // out both. The table keeps to this: within 20 a second wrong one is drawn only for t = 19,
    // which no a up to 19 less at least 1 can reach. The two-digit row has nine choices of b and
    // at most two refusals.
    int a = randomRange(r, aFrom, aTo);
    int b = drawUntil<int>([&] { return randomRange(r, 1, upToA ? a : 9); },
                           [&](int n) { return a - n != t && a - n != first.value(); });
    return {a, Op::Minus, b};
}
}  // namespace

Equation secondWrongWithin20(Random& r, int t, const Equation& first)
{
    return secondWrongUpTo(r, t, first, 2, 19, true);
}

Equation secondWrongTwoDigit(Random& r, int t, const Equation& first)
{
    return secondWrongUpTo(r, t, first, 22, 99, false);
}

BasketballRound drawBasketballRound(Random& r, const BasketballMonstersVariant& v, int monsters)
{
    // The order of the draws below is part of the result: moving one changes the round that a
    // given random sequence produces.
    BasketballRound round;
    round.target = v.target(r);
    round.order.resize(size_t(std::max(monsters, 0)));
    std::iota(round.order.begin(), round.order.end(), 0);
    ShuffleArray(r, round.order);
    round.rights = v.rightsOf(round.target);
    ShuffleArray(r, round.rights);
    round.wrong = v.wrong(r, round.target);
    // Besides its expression, the presence of `secondWrong` marks a two-right round for
    // rightMonsters(), the goal counting and shown().
    if (round.rights.size() == 2) round.secondWrong = v.secondWrong(r, round.target, round.wrong);
    return round;
}

std::span<const BasketballMonstersVariant> basketballMonstersVariants()
{
    return variants;
}

// --- The game ---

BasketballMonsters::BasketballMonsters(Engine& e, const BasketballMonstersVariant& v)
    : ArithmeticGame(e), v_(v)
{}

void BasketballMonsters::startGame()
{
    // Layout comes before the round because setUpRound needs the monsters, basket and number clips
    // it finds. The first round is set up directly rather than through buildRound, which leaves
    // activityCount at 1.
    placeHome(v_.home);
    layout();
    loopMusic(basketballMusic);
    engine().preload(soundFolderFile(basketballInstruction));
    for (std::string_view name : {sounds::pick, basketballThrow, basketballGoal, sounds::tryAgain,
                                  sounds::chime, sounds::burst, sounds::cheer})
        engine().preload(appFile(name));
    setUpRound();
    // Rows that speak in every round have already done so inside setUpRound; without the test the
    // first round would start the instruction twice.
    if (!v_.instructionEachRound) sayInstruction();
    // The hand is placed over a ball, so it must not take the press meant for the monster beneath.
    handAnim_.setMouseEnabled(false);
    handAnim_.setMouseChildren(false);
    handAnim_.hide();
    handAnim_.gotoAndStop(1);
}

void BasketballMonsters::layout()
{
    const double W = _width, H = _height;
    mainAct = _mainMc.child("mainAct");
    victoryAnim_ = _mainMc.child("victoryAnim");
    confity_ = _mainMc.child("confity");
    scalingheight(mainAct, 1.01);
    placing(mainAct, W / 2, H / 2);
    scalingheight(victoryAnim_, 1.01);
    placing(victoryAnim_, W / 2, H / 2);
    victoryAnim_.gotoAndStop(1);
    victoryAnim_.hide();
    if (v_.smallFinale) {
        // Low on the left of the play area, by the confetti's own width.
        placing(confity_, mainAct.x() - mainAct.width() / 2 + confity_.width(), 0.8 * H);
        // Scaling follows placing on purpose of order: the x above uses the width before this
        // scale, so swapping the two calls would move the confetti.
        scalingheight(confity_, 0.27);
    } else {
        scalingheight(confity_, 1.01);
        placing(confity_, W / 2, H / 2);
    }
    confity_.gotoAndStop(1);
    confity_.hide();
    basket_ = mainAct.child("basket");
    // An empty clip means the row has no pulsing number. Later code tests `number_` before using
    // it, and the target's text then goes straight into the basket.
    number_ = v_.instructionEachRound ? basket_.at("t1") : Clip();
    handAnim_ = mainAct.child("handAnim");
    starAnim_ = mainAct.child("starAnim");
    starAnim_.hide();
    monsters_ = mainAct.childrenNamedLike("char");
    // The resting scale, put back before each pulse.
    if (number_) numberScale_ = number_.scaleX();
}

void BasketballMonsters::buildRound()
{
    setUpRound();
    // From here on tutorialTimer shows no hand and rightChoice uses the second round's goal total.
    activityCount = 2;
}

void BasketballMonsters::setUpRound()
{
    // A press held over from the round before is dropped: its monster may show a new text now.
    stopListeningForRelease();
    currObj = {};
    // An unfinished throw would otherwise still run its end script and change monsters that now
    // belong to the new round.
    dropThrowScripts();
    if (v_.instructionEachRound) narration_.stop();
    tmr.stop();
    tmr = engine().timer(owner, handAfter, 0, [this] { tutorialTimer(); });
    tmr.start();
    yoSound = praiseVoice(praiseNames);
    rightCharArray.clear();
    charArray.clear();
    texts_.clear();
    // This goes over `monsters_`, not `charArray`, because monsters that scored were taken out of
    // the latter. Listening is turned off first so that the loop below adds one listener to each.
    for (const Clip& m : monsters_) {
        m.gotoAndStop(1);
        m.setAlpha(1);
        listen(m, false);
    }
    round_ = drawBasketballRound(engine().random(), v_, int(monsters_.size()));
    for (int k : round_.order) charArray.push_back(monsters_[size_t(k)]);
    (number_ ? number_.child("txt") : basket_.child("txt")).setText(std::to_string(round_.target));
    // Every round has its own expressions: the right ones are listed anew for its target.
    for (size_t k = 0; k < charArray.size(); ++k) {
        const Clip& m = charArray[k];
        std::string text = expressionText(round_.shown(k), Spacing::Tight);
        // Right monsters are remembered by clip name, so the names must differ from one another
        // for onMouseUp to judge a tap correctly.
        if (k < size_t(round_.rightMonsters())) rightCharArray.push_back(m.name());
        texts_.emplace_back(m, text);
        pose(m, "idle", 1, text);
        // Looked up only after pose(), which changes the label and with it the c1 that holds the
        // text.
        Clip txt = m.at("c1.ball.txt");
        txt.setAlpha(0);
        engine().tweenTo(owner, txt, fadeIn, {.alpha = 1});
        listen(m, true);
    }
    // A first round of two right monsters counts one goal ahead, so that its second goal ends it
    // as a third would.
    if (round_.secondWrong && CurrentActivity == 0) goalCount = 1;
    // Last, because a voice that cannot be played leads at once to numberVoice(), which needs the
    // new round's target.
    if (v_.instructionEachRound) sayInstruction();
}

// --- The instruction and the hand ---

void BasketballMonsters::sayInstruction()
{
    narration_.stop();
    narration_ = playSound(soundFolderFile(basketballInstruction));
    // A voice that cannot be played has ended at once.
    if (!narration_) {
        numberVoice();
        return;
    }
    narration_.onComplete(owner, [this] { numberVoice(); });
}

void BasketballMonsters::numberVoice()
{
    // The qualified name is needed: this class's own numberVoice() hides the base's function that
    // gives the sound for a number.
    narration_ = playSound(ArithmeticGame::numberVoice(round_.target));
    if (!number_) return;
    // A pulse cut short would leave the number partly enlarged, and the next one would grow from
    // there. Killing it and restoring the scale gives each pulse the same start.
    engine().killTweensOf(number_);
    number_.setScale(numberScale_);
    pulse(number_, pulseBy, pulseSeconds);
}

void BasketballMonsters::restartTimer()
{
    // This restarts whichever delay is current, so a press or release puts off the next spoken
    // instruction by a full interval.
    tmr.reset();
    tmr.start();
}

void BasketballMonsters::tutorialTimer()
{
    // The hand is shown at most once in a game, and only in the first round.
    if (activityCount == 1 && !handShown_) {
        handShown_ = true;
        if (charArray.size() > 1) {
            // Place 1 of the shuffled order is a right monster in every round, as there are at
            // least two, so the hint never points at a wrong one.
            pointHintAt(handAnim_, charArray[1].at("c1.ball"));
            handAnim_.show();
            handAnim_.gotoAndPlay(1);
        }
    }
    tmr.stop();
    tmr = engine().timer(owner, instructionEvery, 0, [this] { sayInstruction(); });
    tmr.start();
}

// --- Presses ---

void BasketballMonsters::listen(const Clip& monster, bool on)
{
    if (on) {
        monster.on(
            Pointer::Press, owner, [this](const PointerEvent& e) { onMouseDown(e.current); },
            "monster");
    } else {
        // The tag must match the one used when adding, or the listener would stay.
        monster.off(Pointer::Press, owner, "monster");
    }
}

void BasketballMonsters::listenAll(bool on)
{
    for (const Clip& m : charArray) listen(m, on);
}

void BasketballMonsters::onMouseDown(const Clip& monster)
{
    playEffect(sounds::pick);
    currObj = monster;
    // A press only records the monster and its text; the answer is judged on release.
    currObjText = textOf(monster);
    // A second press before the release replaces the chosen monster but must not add the stage
    // listeners again.
    if (!listeningForRelease_) {
        Clip stage = engine().stage();
        auto up = [this](const PointerEvent&) { onMouseUp(); };
        // Listening on the stage catches the release wherever the pointer is, so sliding off the
        // monster still counts as choosing it.
        stage.on(Pointer::Release, owner, up, "release");
        stage.on(Pointer::ReleaseOutside, owner, up, "release");
        listeningForRelease_ = true;
    }
    handAnim_.stop();
    handAnim_.hide();
    restartTimer();
    narration_.stop();
}

void BasketballMonsters::stopListeningForRelease()
{
    if (!listeningForRelease_) return;
    Clip stage = engine().stage();
    stage.off(Pointer::Release, owner, "release");
    stage.off(Pointer::ReleaseOutside, owner, "release");
    listeningForRelease_ = false;
}

void BasketballMonsters::onMouseUp()
{
    narration_.stop();
    restartTimer();
    stopListeningForRelease();
    // Taking the monster out of `currObj` makes each press count once; a release with nothing
    // chosen ends on the next line.
    Clip monster = std::exchange(currObj, {});
    if (!monster) return;
    bool right = std::find(rightCharArray.begin(), rightCharArray.end(), monster.name()) !=
                 rightCharArray.end();
    if (right) {
        rightChoice(monster);
    } else {
        wrongChoice(monster);
    }
}

// --- The throws ---

Clip BasketballMonsters::pose(const Clip& monster, std::string_view label, int ballFrame,
                              const std::string& text)
{
    // The label is set before c1 is fetched, since a c1 taken earlier would belong to the old
    // label. The text is written after the ball's frame is chosen.
    monster.gotoAndStop(label);
    Clip c1 = monster.child("c1");
    c1.gotoAndStop(1);
    Clip ball = c1.child("ball");
    ball.gotoAndStop(ballFrame);
    ball.child("txt").setText(text);
    c1.play();
    return c1;
}

std::string BasketballMonsters::textOf(const Clip& monster) const
{
    for (const auto& [m, text] : texts_)
        if (m == monster) return text;
    // A monster with no entry gives an empty text. Monsters that scored keep their entries until
    // the next setUpRound.
    return {};
}

void BasketballMonsters::dropThrowScripts()
{
    if (!throwing_) return;
    throwing_.clearFrameScript(basketballCueFrame);
    throwing_.clearFrameScript(throwing_.totalFrames());
    throwing_ = {};
}

void BasketballMonsters::rightChoice(const Clip& monster)
{
    ++goalCount;
    // This must come before the erase: listenAll goes over `charArray`, so a monster already
    // removed would keep its listener. After the throw, listenAll(true) reaches only those still
    // in play.
    listenAll(false);
    std::erase(charArray, monster);
    throwing_ = pose(monster, "right answer", 2, currObjText);
    playEffect(basketballThrow);
    throwing_.onceAt(basketballCueFrame, owner,
                     [this](const Clip&) { playEffect(basketballGoal); });
    throwing_.onceAtEnd(owner, [this, monster](const Clip&) {
        throwing_ = {};
        monster.gotoAndStop("idel after throw");
        listenAll(true);
        // `goalCount` runs on through both rounds. The first ends at 3, having started at 1 if it
        // had two right monsters; the second ends at 3 + 2 = 5 or 3 + 3 = 6.
        int roundGoals = activityCount == 1 ? 3 : 3 + round_.rightMonsters();
        if (goalCount == roundGoals) playConfity();
    });
}

void BasketballMonsters::wrongChoice(const Clip& monster)
{
    // No monster can be pressed during the throw. This one stays in `charArray`, so it can be
    // tapped again afterwards, and `goalCount` is unchanged.
    listenAll(false);
    throwing_ = pose(monster, "wrong answer", 2, currObjText);
    playEffect(basketballThrow);
    throwing_.onceAt(basketballCueFrame, owner,
                     [this](const Clip&) { playEffect(sounds::tryAgain); });
    throwing_.onceAtEnd(owner, [this, monster](const Clip&) {
        throwing_ = {};
        // The monster gets its own ball back, with its own expression.
        pose(monster, "idle", 1, textOf(monster));
        listenAll(true);
    });
}

// --- The celebrations ---

GameBase::Celebration BasketballMonsters::roundEndCelebration()
{
    Celebration c{
        .shown = victoryAnim_, .sounds = {yoSound, appFile(sounds::chime)}, .onTop = false};
    // setUpRound creates a new timer for the next round.
    c.atEnd = [this] { tmr.stop(); };
    return c;
}

GameBase::Celebration BasketballMonsters::gameEndCelebration()
{
    // Presses and the repeated instruction are shut off before the finale, while the music plays
    // on until `atEnd`.
    listenAll(false);
    stopListeningForRelease();
    tmr.stop();
    Celebration c =
        finale(confity_, confity_, {yoSound, appFile(sounds::burst), appFile(sounds::cheer)});
    c.rewind = false;
    c.atEnd = [this] { musicChannel.stop(); };
    return c;
}

void BasketballMonsters::teardown()
{
    tmr.stop();
    narration_.stop();
    // Scripts, listeners and tweens are all removed here so that none calls back into the game
    // once it is torn down.
    dropThrowScripts();
    stopListeningForRelease();
    for (const Clip& m : monsters_) {
        listen(m, false);
        // Each level is tested before going deeper, so a monster whose current frame lacks c1, the
        // ball or the text is passed over. The tween being killed is the text's fade-in from
        // setUpRound.
        Clip c1 = m.find("c1"), ball = c1 ? c1.find("ball") : Clip();
        if (Clip txt = ball ? ball.find("txt") : Clip()) engine().killTweensOf(txt);
    }
    if (number_) engine().killTweensOf(number_);
    charArray.clear();
    currObj = {};
}

ROZUV_GAME_VARIANTS(math, variants, BasketballMonsters, RootAndHome)

}  // namespace rz::games::math
