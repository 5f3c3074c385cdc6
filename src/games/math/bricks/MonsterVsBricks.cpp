// The monster-versus-bricks games: their problems, their table of variants, and the play of one
// game. The monster's three poses and the bricks' two looks come from the movie; the game follows
// the jump and the failure frame by frame for the moments they meet a brick.

#include "games/math/bricks/MonsterVsBricks.h"

#include <algorithm>
#include <string>

namespace rz::games::math {

namespace {

// Draws an equation and five brick numbers for each problem, then runs the play as a chain of
// callbacks from tap to celebration. A row of the table supplies the drawing functions, and
// BumpHistory carries results and the last answer's place from problem to problem. A tap disarms
// the bricks and sends the monster to the tapped one; judge then starts a pose and a frame watch,
// which triggers the flight of the number and the bump. A mistake arms the bricks again, while a
// right answer leads through the reading to the next problem or the finale. The bricks must stay
// disarmed in between, because the steps share current_ and the watch.
constexpr std::string_view music = "Bg7.mp3", instructionFile = "Complete the equation_Tovian.mp3",
                           wrongSound = "CommonSounds/boing/boing hit.mp3";
constexpr Millis firstInstruction = 100, instructionEvery = 10000, wrongSoundAfter = 100;
// The frame of the jump on which the number leaves the brick. It must not lie after the "hit"
// label, since the watch ends there and the number would never take off.
constexpr int flightFrame = 7;
constexpr double hop = 50;  // a bumped brick's rise, in the art's units

// A row's equation and brick functions have to suit each other: answerAndItsNeighbours draws from
// 1 to 9 when b is blank, which fits the one-digit subtrahends of both minus rows, and
// differenceFrom10To19 relies on the results its startOfGame function draws.
constexpr MonsterVsBricksVariant variants[] = {
    {"MonsterVsBricks_add_2d_by1dNX", Op::Plus, nullptr, twoDigitPlusOneDigitNoCarry,
     bothOperandsAndTwoDigitOthers, HomePlace::Corner, 1.01, false},
    {"MonsterVsBricks_sub_20NX", Op::Minus, threeResultsFrom10To19, differenceFrom10To19,
     answerAndItsNeighbours, HomePlace::ByScreenShape, 2, false},
    {"MonsterVsBricks_add_20NX", Op::Plus, nullptr, sumOfTwoFrom6To14,
     bothOperandsAndOthersFrom6To20, HomePlace::Corner, 1.01, true},
    {"MonsterVsBricks_sub_2d_by1dNX", Op::Minus, nullptr, twoDigitMinusOneDigitNoBorrow,
     answerAndItsNeighbours, HomePlace::ByScreenShape, 1.01, true},
};

// Two fixed numbers, then three drawn by `draw`, each drawn again while it is already on a brick.
template <typename Draw>
BrickNumbers twoThenThree(int first, int second, Draw draw)
{
    // The two fixed numbers are not compared with each other, so the caller must pass different
    // ones. The draw must also be able to yield three more values, or the loop would not end.
    std::vector<int> taken{first, second};
    while (taken.size() < size_t(bricksInARow)) {
        taken.push_back(drawUntil<int>(draw, [&](int n) { return !ChkIsNumPresent(n, taken); }));
    }
    BrickNumbers out{};
    std::copy(taken.begin(), taken.end(), out.begin());
    return out;
}

}  // namespace

// The span and the game's v_ refer to the table itself, which lives as long as the program.
std::span<const MonsterVsBricksVariant> monsterVsBricksVariants()
{
    return variants;
}

// --- The problems ---

void threeResultsFrom10To19(Random& r, BumpHistory& h)
{
    // Three different results for a game of three problems, so no result comes twice in one game.
    h.results = {randomRange(r, 10, 19)};
    while (h.results.size() < 3) {
        h.results.push_back(drawUntil<int>([&] { return randomRange(r, 10, 19); },
                                           [&](int n) { return !ChkIsNumPresent(n, h.results); }));
    }
    ShuffleArray(r, h.results);
    h.nextResult = 0;
}

Equation twoDigitPlusOneDigitNoCarry(Random& r, BumpHistory&)
{
    // An a ending in 9 is refused because it would leave no b of at least 1 without a carry. For a
    // = 47, b is 1 or 2 and the sum at most 49.
    int a =
        drawUntil<int>([&] { return randomRange(r, 21, 99); }, [](int n) { return n % 10 != 9; });
    return {a, Op::Plus, randomRange(r, 1, 9 - a % 10)};
}

Equation differenceFrom10To19(Random& r, BumpHistory& h)
{
    // Takes the results in turn, starting over after the last; 10 stands in if none were drawn.
    int c = h.results.empty() ? 10 : h.results[h.nextResult % h.results.size()];
    ++h.nextResult;
    // For 19 the range closes up and the minuend is 20.
    int a = randomRange(r, c + 1, 19);
    // The subtrahend follows from the result: with c = 13 and a = 17 the equation is 17 - 4 = 13.
    return {a, Op::Minus, a - c};
}

Equation sumOfTwoFrom6To14(Random& r, BumpHistory&)
{
    // Both operands start at 6, so the limit of 20 on the sum keeps each at 14 or below. They must
    // differ because both go onto bricks, and equal ones would put the answer there twice.
    return drawUntil<Equation>(
        [&] {
            int a = randomRange(r, 6, 20);
            return Equation{a, Op::Plus, randomRange(r, 6, 20)};
        },
        [](const Equation& e) { return e.a != e.b && e.value() <= 20; });
}

Equation twoDigitMinusOneDigitNoBorrow(Random& r, BumpHistory& h)
{
    // The result is drawn first and the minuend built from it. For c = 43, b is 1 to 6; b = 5
    // gives 48 - 5, and since the ones digits 3 and 5 add up to no more than 9, the subtraction
    // never borrows.
    int c = drawUntil<int>([&] { return randomRange(r, 21, 99); },
                           [&](int n) { return n != h.previousResult && n % 10 != 9; });
    h.previousResult = c;
    int b = randomRange(r, 1, 9 - c % 10);
    return {c + b, Op::Minus, b};
}

BrickNumbers bothOperandsAndTwoDigitOthers(Random& r, const Equation& e, int blank)
{
    // The other operand is a deliberate near miss: it stands in the equation in plain sight but
    // does not fill the blank.
    int answer = blank == 0 ? e.a : e.b, other = blank == 0 ? e.b : e.a;
    // Only e.b needs avoiding here, as the row's e.a has two digits. The bricks thus hold two
    // one-digit and three two-digit numbers, whichever operand is blank.
    int small =
        drawUntil<int>([&] { return randomRange(r, 1, 9); }, [&](int n) { return n != e.b; });
    std::vector<int> taken{answer, other, small};
    for (int k = 0; k < 2; ++k) {
        taken.push_back(drawUntil<int>([&] { return randomRange(r, 21, 99); },
                                       [&](int n) { return !ChkIsNumPresent(n, taken); }));
    }
    BrickNumbers out{};
    std::copy(taken.begin(), taken.end(), out.begin());
    return out;
}

BrickNumbers answerAndItsNeighbours(Random& r, const Equation& e, int blank)
{
    // For a = 15 the bricks get 15, 14 and three of 10 to 13; the range holds six values, two of
    // them taken, so four remain for the three draws.
    if (blank == 0) return twoThenThree(e.a, e.a - 1, [&] { return randomRange(r, e.a - 5, e.a); });
    return twoThenThree(e.b, e.b + 1, [&] { return randomRange(r, 1, 9); });
}

BrickNumbers bothOperandsAndOthersFrom6To20(Random& r, const Equation& e, int blank)
{
    int answer = blank == 0 ? e.a : e.b, other = blank == 0 ? e.b : e.a;
    return twoThenThree(answer, other, [&] { return randomRange(r, 6, 20); });
}

BumpProblem drawBumpProblem(Random& r, const MonsterVsBricksVariant& v, BumpHistory& h)
{
    BumpProblem p;
    p.equation = v.equation(r, h);
    // The blank is an index into the fields a, sign, b, "=", result, hence 0 or 2 and never 1.
    p.blank = randomRange(r, 1, 2) == 1 ? 0 : 2;
    BrickNumbers drawn = v.bricks(r, p.equation, p.blank);
    std::vector<int> list(drawn.begin(), drawn.end());
    ShuffleArray(r, list);
    auto answerAt = [&] {
        return int(std::find(list.begin(), list.end(), p.answer()) - list.begin());
    };
    while (answerAt() == h.answerBrick) ShuffleArray(r, list);
    p.answerBrick = h.answerBrick = answerAt();
    std::copy(list.begin(), list.end(), p.bricks.begin());
    return p;
}

// --- The game ---

MonsterVsBricks::MonsterVsBricks(Engine& e, const MonsterVsBricksVariant& v)
    : ArithmeticGame(e), v_(v)
{}

void MonsterVsBricks::startGame()
{
    layOut();
    // The music starts once its file has loaded, on a later turn; leaving first cancels it.
    engine().preload(soundFolderFile(music));
    // The handle is kept so that teardown and the finale can cancel a start that is still waiting.
    musicLoad_ = engine().delay(owner, 0, [this] { loopMusic(music); });
    engine().preload(soundFolderFile(instructionFile));
    for (std::string_view s :
         {sounds::pick, wrongSound, sounds::star, sounds::boing, sounds::chime, sounds::cheer})
        engine().preload(appFile(s));
    // Has to come before startProblem, whose first equation may already take a result from the
    // history.
    if (v_.startOfGame) v_.startOfGame(engine().random(), history_);
    startProblem();
    instructionTimer_ = engine().timer(owner, firstInstruction, 0, [this] { instructionDue(); });
    instructionTimer_.start();
}

void MonsterVsBricks::layOut()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    bg_ = _mainMc.child("bg");
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    // The order of this list is the order of the numbers: startProblem writes problem_.bricks[i]
    // on bricks_[i], and judge looks the tapped brick up by the same index.
    bricks_ = bg_.childrenNamedLike("box");
    for (const Clip& b : bricks_) {
        b.gotoAndStop(1);
        b.show();
    }
    question_ = bg_.child("question");
    monster_ = bg_.child("monster");
    star_ = bg_.child("star");
    victory_ = _mainMc.child("victoryAnimation");
    confity_ = _mainMc.child("confity");
}

// --- The instruction ---

void MonsterVsBricks::instructionDue()
{
    instructionTimer_.stop();
    instruction_.stop();
    instruction_ = playSound(soundFolderFile(instructionFile));
    // The short first wait is replaced by the regular one, and each later call sets up the next
    // repeat.
    instructionTimer_ = engine().timer(owner, instructionEvery, 0, [this] { instructionDue(); });
    instructionTimer_.start();
}

// Starts the count afresh, so the voice keeps quiet while the child is tapping or the equation is
// being read.
void MonsterVsBricks::restartInstructionTimer()
{
    instructionTimer_.reset();
    instructionTimer_.start();
}

// --- A problem ---

void MonsterVsBricks::startProblem()
{
    const double W = _width, H = _height;
    confity_.gotoAndStop(1);
    confity_.hide();
    placing(confity_, W / 2, H / 2);
    scalingheight(confity_, v_.finaleHeight);
    star_.hide();
    monster_.gotoAndStop(1);
    monster_.setX(0);

    problem_ = drawBumpProblem(engine().random(), v_, history_);
    const Equation& e = problem_.equation;
    // In the order of the fields txt1 to txt5, so that problem_.blank points at the right operand.
    const std::string values[] = {std::to_string(e.a), std::string(sign(e.op)), std::to_string(e.b),
                                  "=", std::to_string(e.value())};
    for (const Clip& b : bricks_) b.child("boxstar").hide();
    fields_.clear();
    for (int i = 1; i <= question_.numChildren(); ++i) {
        if (Clip f = question_.find("txt" + std::to_string(i))) fields_.push_back(f);
    }
    for (size_t i = 0; i < fields_.size() && i < 5; ++i) {
        fields_[i].show();
        fields_[i].setText(values[i]);
    }
    // The hidden field already holds its number; flyNumber only has to show it when the flying one
    // arrives.
    if (size_t(problem_.blank) < fields_.size()) fields_[size_t(problem_.blank)].hide();
    armBricks(true);
    for (size_t i = 0; i < bricks_.size() && i < problem_.bricks.size(); ++i) {
        // The brick solved last was left on frame 2 by bumpedBack and returns to its plain look
        // before its number is written.
        bricks_[i].gotoAndStop(1);
        bricks_[i].child("txt").setText(std::to_string(problem_.bricks[i]));
    }
}

void MonsterVsBricks::arm(const Clip& brick)
{
    brick.on(
        Pointer::Tap, owner, [this](const PointerEvent& ev) { tapped(ev.current); }, "brick");
}

void MonsterVsBricks::armBricks(bool on)
{
    for (const Clip& b : bricks_) {
        if (on) {
            arm(b);
        } else {
            b.off(Pointer::Tap, owner, "brick");
        }
    }
}

// --- A tap ---

void MonsterVsBricks::tapped(const Clip& brick)
{
    instruction_.stop();
    restartInstructionTimer();
    playEffect(sounds::pick);
    // Disarms the whole row, not just this brick: a second tap during the run or the pose would
    // change current_ under the steps still to come.
    armBricks(false);
    current_ = brick;
    engine().tweenTo(owner, monster_, 0.1, {.x = brick.x()}, {.onComplete = [this] { judge(); }});
}

Clip MonsterVsBricks::monsterAct(int frame, std::string_view act)
{
    // The pose's frame is set first and its act fetched after it, then played from the start, so a
    // second mistake in a row shows the whole act again.
    monster_.gotoAndStop(frame);
    Clip c = monster_.child(act);
    c.gotoAndPlay(1);
    return c;
}

void MonsterVsBricks::judge()
{
    stopWatching();
    // The watch is in place before the pose starts, so the early frames of the act are not missed.
    watch_ = engine().onFrame(owner, [this] { watchFrame(); });
    // For a clip that is not in the list k equals the list's size, and the bound below guards the
    // number lookup.
    auto k = std::find(bricks_.begin(), bricks_.end(), current_) - bricks_.begin();
    bool right =
        size_t(k) < problem_.bricks.size() && problem_.bricks[size_t(k)] == problem_.answer();
    if (right) {
        flown_ = false;
        monsterAct(2, "jump").onceAtEnd(owner, [this](const Clip&) { monster_.gotoAndStop(1); });
        return;
    }
    restartInstructionTimer();
    monsterAct(3, "wrong").onceAtEnd(owner, [this](const Clip&) { wrongEnded(); });
    wrongSound_.stop();
    wrongSound_ = engine().delay(owner, wrongSoundAfter, [this] { playEffect(wrongSound); });
}

void MonsterVsBricks::watchFrame()
{
    if (monster_.currentFrame() == 2) {
        Clip jump = monster_.child("jump");
        // Tested before the hit, which ends the watch. flown_ lets the number off once per jump,
        // even if the flight frame is seen on more than one tick.
        if (jump.currentFrame() == flightFrame && !flown_) flyNumber();
        if (jump.frameLabel() == "hit") {
            stopWatching();
            bump();
        }
    } else if (monster_.currentFrame() == 3 && monster_.child("wrong").frameLabel() == "hit") {
        stopWatching();
        wrongHop();
    }
}

// Resets the handle to -1, so calling it with no watch running does nothing; judge and teardown
// rely on that.
void MonsterVsBricks::stopWatching()
{
    if (watch_ >= 0) engine().removeFrameHandler(watch_);
    watch_ = -1;
}

// --- The right brick ---

void MonsterVsBricks::flyNumber()
{
    // Set before the early return, so a missing field is not tried again on the next tick.
    flown_ = true;
    Clip field = fields_.size() > size_t(problem_.blank) ? fields_[size_t(problem_.blank)] : Clip();
    if (!field) return;
    flying_ = current_.child("txt");
    // The number is a child of the brick and moves in the brick's space, so the blank's place goes
    // from the question's space through the global one into the brick's.
    Point to = current_.globalToLocal(question_.localToGlobal(field.position()));
    const double sx = flying_.scaleX(), sy = flying_.scaleY();
    flying_.setScaleX(0.7 * sx);
    flying_.setScaleY(0.7 * sy);
    engine().tweenTo(owner, flying_, 0.4, TweenProps::at(to), {.onComplete = [this, field, sx, sy] {
                         // The field takes over at the moment the flying number vanishes. The
                         // number's own scale is put back while it is hidden, ready for later
                         // problems.
                         flying_.hide();
                         field.show();
                         flying_.setScaleX(sx);
                         flying_.setScaleY(sy);
                     }});
}

void MonsterVsBricks::bump()
{
    star_.moveTo(current_.position());
    star_.show();
    star_.playOnce(owner, [](const Clip& s) { s.hide(); });
    playEffect(sounds::star);
    playEffect(sounds::boing);
    // Only the inner box rises. The number may still be in flight as a child of the brick, and
    // lifting the whole brick would carry it off its path.
    Clip inbox = current_.child("inbox");
    const double y = inbox.y();
    engine().tweenTo(owner, inbox, 0.2, {.y = y - hop}, {.onComplete = [this, inbox, y] {
                         engine().tweenTo(owner, inbox, 0.2, {.y = y},
                                          {.onComplete = [this] { bumpedBack(); }});
                     }});
}

void MonsterVsBricks::bumpedBack()
{
    current_.gotoAndStop(2);
    monster_.gotoAndStop(1);
    monster_.child("idle").onceAtEnd(owner, [this](const Clip&) {
        // Counted before the reading, whose end compares solved_ with the rounds of the game to
        // choose the celebration.
        ++solved_;
        readAloud();
    });
}

// --- A wrong brick ---

void MonsterVsBricks::wrongHop()
{
    // A copy, because the bricks are armed again when the monster's act ends, whatever the hop is
    // doing; a new tap would change current_ and the way down would move another brick.
    Clip brick = current_;
    const double y = brick.y();
    engine().tweenTo(owner, brick, 0.2, {.y = y - hop}, {.onComplete = [this, brick, y] {
                         engine().tweenTo(owner, brick, 0.2, {.y = y});
                     }});
}

void MonsterVsBricks::wrongEnded()
{
    monster_.gotoAndStop(1);
    for (const Clip& b : bricks_) {
        // Frame 2 is the look of a solved brick, which stays deaf to taps.
        if (b.currentFrame() == 1) arm(b);
    }
}

// --- The reading and the celebrations ---

void MonsterVsBricks::readAloud()
{
    std::vector<std::filesystem::path> voices = equationVoices(problem_.equation);
    std::vector<ReadStep> steps;
    for (size_t i = 0; i < voices.size() && i < fields_.size(); ++i) {
        Clip field = fields_[i];
        // With five voices, steps 0 to 3 always restart the count, and step 4 does so only if the
        // row asks for it.
        bool restarts = i + 1 < voices.size() || v_.lastReadingStepRestartsInstruction;
        steps.push_back({voices[i], [this, field, restarts] {
                             pulse(field, 1.2, 0.2);
                             if (restarts) restartInstructionTimer();
                         }});
    }
    // A voice that cannot be played has ended at once, so the reading always comes to its end.
    readInTurn(std::move(steps), [this] {
        if (solved_ < roundsPerGame()) {
            roundCelebration();
        } else {
            finalCelebration();
        }
    });
}

void MonsterVsBricks::roundCelebration()
{
    const double W = _width, H = _height;
    praise(arithmeticPraise);
    victory_.gotoAndStop(1);
    scalingheight(victory_, 0.07);
    placing(victory_, W / 2, H / 2);
    victory_.show();
    victory_.raise();
    // The next problem waits for the end of this animation, and startProblem arms the bricks
    // again.
    victory_.playOnce(owner, [this](const Clip& v) {
        v.gotoAndStop(1);
        v.hide();
        startProblem();
        restartInstructionTimer();
    });
    playEffect(sounds::chime);
}

void MonsterVsBricks::finalCelebration()
{
    // No instruction may speak into the finale, and the count is not restarted from here on.
    instructionTimer_.stop();
    praise(arithmeticPraise);
    playEffect(sounds::cheer);
    confity_.show();
    confity_.raise();
    btnHome.hide();
    confity_.playOnce(owner, [this](const Clip& c) {
        c.hide();
        // The pending start is cancelled along with the channel, so music that has not begun
        // cannot start after the end.
        musicLoad_.stop();
        musicChannel.stop();
        dispatchEnd();
    });
}

void MonsterVsBricks::teardown()
{
    stopWatching();
    instructionTimer_.stop();
    wrongSound_.stop();
    musicLoad_.stop();
    stopReading();
    // current_ and flying_ are empty until the first tap and the first flight, hence the checks.
    for (const Clip& c : {monster_, current_, flying_}) {
        if (c) engine().killTweensOf(c);
    }
    if (Clip inbox = current_ ? current_.find("inbox") : Clip()) engine().killTweensOf(inbox);
    for (const Clip& f : fields_) engine().killTweensOf(f);
    // Clears what waits on the last frames, so an animation cut short cannot go on to startProblem
    // or dispatchEnd.
    for (const Clip& c : {victory_, star_, confity_}) {
        if (c) c.clearFrameScript(c.totalFrames());
    }
    if (monster_) {
        for (std::string_view act : {"idle", "jump", "wrong"}) {
            if (Clip a = monster_.find(act)) a.clearFrameScript(a.totalFrames());
        }
    }
    armBricks(false);
}

ROZUV_GAME_VARIANTS(math, variants, MonsterVsBricks, RootAndHome)

}  // namespace rz::games::math
