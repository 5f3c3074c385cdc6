// The planet-orbit game: its rounds' numbers, its one-row table, and the play of one game.

#include "games/math/planet/SpaceNumbers.h"

#include <algorithm>

namespace rz::games::math {

namespace {

// Plays rounds in which planets are dragged into places on an orbit until their numbers add up to
// a target. After the tutorial `callGame` looks up the clips and `startRound` draws the numbers;
// `Up` and `UpInner` keep `TotalSum` in step with the filled places, and either calls `solved`
// when it equals `Answer`. The orbit then turns until a delay calls `ConfityPlay`, which starts
// the next round or the ending. A visible place is a filled one and a hidden planet is one in the
// orbit, so both must change together.
constexpr std::string_view music = "Bg18.mp3", instructionFile = "add to make_______Tovian.mp3",
                           drop = "CommonSounds/Sfx/SfxBeep4.mp3";
constexpr Millis instructionEvery = 10000, turnFor = 6000;
constexpr int tutorialTarget = 9, handFrame = 11;
constexpr double turnStep = 2;  // degrees a frame
const Color targetColour = Color::rgb(0x00F012);
constexpr SpaceNumbersVariant variants[] = {
    {"SpaceNumbers_add_20NX", HomePlace::Corner},
};

// Searches the first `count` entries, so a partly filled array can be tested; with `count` at 0
// the range is empty and the result is false.
bool among(const std::array<int, planetCount>& numbers, int count, int n)
{
    return std::find(numbers.begin(), numbers.begin() + count, n) != numbers.begin() + count;
}

}  // namespace

std::span<const SpaceNumbersVariant> spaceNumbersVariants()
{
    return variants;
}

// --- A round's numbers ---

PlanetsRound drawPlanetsRound(Random& r, int previousTarget)
{
    // Repeated numbers are drawn again until a new one comes. The range 2 to 10 holds nine
    // numbers, so `planetCount` must not exceed nine or this loop would never end.
    PlanetsRound p;
    for (int k = 0; k < planetCount; ++k) {
        int n = randomRange(r, 2, 10);
        while (among(p.numbers, k, n)) n = randomRange(r, 2, 10);
        p.numbers[size_t(k)] = n;
    }
    // The target is the sum of two different planets, so a solution exists. A sum that already
    // stands on a planet is refused, because that planet alone would solve the round: 3 + 6 = 9 is
    // drawn again if there is a 9.
    int a = 0, b = 0, n = 0;
    do {
        a = randomRange(r, 1, planetCount) - 1;
        b = randomRange(r, 1, planetCount) - 1;
        n = p.numbers[size_t(a)] + p.numbers[size_t(b)];
    } while (a == b || among(p.numbers, planetCount, n) || n == previousTarget);
    p.target = n;
    p.first = a;
    p.second = b;
    return p;
}

// --- The game ---

SpaceNumbers::SpaceNumbers(Engine& e, const SpaceNumbersVariant& v)
    : ArithmeticGame(e),
      v_(v),
      planetDrag_(
          e, owner, [this](const Clip& p) { Down(p); }, [this](const Clip& p) { Up(p); },
          {.raise = false}),
      slotDrag_(
          e, owner, [this](const Clip& s) { DownInner(s); },
          [this](const Clip& s) { InnerReleased(s); })
{
    // The timer is made here and not in `startGame` because `teardown` stops it even when the
    // set-up hasn't run.
    tmrActivity = engine().timer(owner, instructionEvery, 0, [this] { activityStart(); });
}

// Set-up: the tutorial plays, with the instruction and the voice for 9, under the music.
void SpaceNumbers::startGame()
{
    setUp_ = true;
    placeHome(v_.home);
    engine().preload(numberVoice(tutorialTarget));
    engine().preload(soundFolderFile(instructionFile));
    instruction_ = playSound(soundFolderFile(instructionFile));
    instruction_.onComplete(owner, [this] { number_ = playSound(numberVoice(tutorialTarget)); });
    loopMusic(music);
    _mainMc.gotoAndStop(2);
    tutorial_ = _mainMc.find("tutorial");
    if (!tutorial_) return;
    scalingheight(tutorial_, 1.02);
    placing(tutorial_, _width / 2, _height / 2);
    tutorial_.gotoAndPlay(1);
    tutorial_.onceAtEnd(owner, [this](const Clip&) { callGame(); });
}

// Start of play, when the tutorial has reached its last frame.
void SpaceNumbers::callGame()
{
    tutorial_ = Clip();
    // The tutorial was on the movie's second frame, so the movie goes back to the first before the
    // clips of the play are looked up.
    _mainMc.gotoAndStop(1);
    const double W = _width, H = _height;
    bg_ = _mainMc.child("bg");
    space_ = _mainMc.child("space");
    scalingheight(bg_, 1.01);
    scalingheight(space_, 0.8);
    placing(bg_, W / 2, H / 2);
    placing(space_, W / 2, H / 2);
    orbit_ = space_.child("Orbit");
    sun_ = space_.child("Sun");
    display_ = space_.child("Display");
    getCenter_ = orbit_.child("getCenter");
    victory_ = _mainMc.child("victoryAnimation");
    victory_.gotoAndStop(1);
    scalingheight(victory_, 0.1);
    victory_.hide();
    confity_ = _mainMc.child("confity");
    confity_.gotoAndStop(1);
    scalingheight(confity_, 1.1);
    placing(confity_, W / 2, H / 2);
    confity_.hide();
    resetButton_ = _mainMc.find("resetButton");
    if (_mainMc.find("buddy")) standBuddy(0.2);
    tapHand_ = orbit_.child("TapHand");
    scalingheight(tapHand_, 0.12);
    tapHand_.show();
    tapHand_.raise();
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    // `planets_` and `homes_` are filled side by side before any drag, and `homeOf` relies on
    // equal indices. Later changes in the orbit's child order don't affect these two lists.
    planets_ = inChildOrder("option");
    homes_.clear();
    for (const Clip& p : planets_) {
        p.gotoAndStop(1);
        homes_.push_back(p.position());
        p.show();
    }
    for (const Clip& s : inChildOrder("earth")) s.setMouseChildren(false);
    for (std::string_view s : {sounds::pick, drop, sounds::star, sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    // The instruction starts before the target is drawn, which works because `numbersound` reads
    // `Answer` when the instruction has ended. From the second round on `startRound` says it
    // itself.
    sayInstruction();
    startRound();
}

// The children are read afresh on each call, so the result follows the present stacking order,
// which changes when `Down` raises a planet. Without an orbit the list is empty and callers simply
// loop over nothing.
std::vector<Clip> SpaceNumbers::inChildOrder(std::string_view word) const
{
    std::vector<Clip> out;
    if (!orbit_) return out;
    for (const Clip& c : orbit_.children()) {
        if (c.kind() == ClipKind::Clip && c.name().find(word) != std::string::npos)
            out.push_back(c);
    }
    return out;
}

Point SpaceNumbers::homeOf(const Clip& planet) const
{
    for (size_t k = 0; k < planets_.size(); ++k) {
        if (planets_[k] == planet) return homes_[k];
    }
    return planet.position();
}

// A missing or empty text counts as 0, since `std::stoi` throws when it is given an empty string.
int SpaceNumbers::numberOf(const Clip& c) const
{
    Clip txt = c.find("txt");
    const std::string t = txt ? txt.text() : std::string();
    return t.empty() ? 0 : std::stoi(t);
}

void SpaceNumbers::startRound()
{
    tmrActivity.stop();
    tmrActivity.reset();
    yoSound = yoWords[size_t(randomIndex(yoWords.size()))];
    stopTurning();
    TotalSum = 0;
    // `gooo` has turned the orbit one way and the places the other. Both go back to 0 here, so
    // that the next turn again starts with the planets upright.
    orbit_.setRotation(0);
    const std::vector<Clip> slots = inChildOrder("earth");
    for (const Clip& s : slots) s.setRotation(0);
    closeInput();
    engine().killTweensOf(orbit_);
    // The planets in their order now, which the drags of the last round may have changed.
    const std::vector<Clip> planets = inChildOrder("option");
    if (planets.size() != size_t(planetCount) || slots.size() < 2) return;
    for (const Clip& p : planets) {
        p.moveTo(homeOf(p));
        p.show();
        p.gotoAndStop(randomRange(1, planetLooks));
    }
    // The indices in `round_` refer to the child order read above, so the numbers, `ans1` and
    // `ans2` must all go through this same `planets` list; `planets_` may be in another order
    // after earlier drags.
    round_ = drawPlanetsRound(engine().random(), previousAnswer);
    Answer = round_.target;
    previousAnswer = Answer;
    for (size_t k = 0; k < planets.size(); ++k)
        planets[k].child("txt").setText(std::to_string(round_.numbers[k]));
    ans1 = planets[size_t(round_.first)];
    ans2 = planets[size_t(round_.second)];
    sun_.child("txt").setText(std::to_string(Answer));
    Clip heading = display_.child("txt");
    heading.setText(addToMakeHeading(Answer));
    heading.setTextColor(targetColour, addToMakeFrom, addToMakeTo);
    if (Activitycount > 1) sayInstruction();
    for (const Clip& p : planets) {
        // In the first round just the two answer planets can be dragged, the same ones the hint
        // hand points out; later rounds arm them all.
        if (Activitycount > 1 || p == ans1 || p == ans2) planetDrag_.arm(p);
    }
    for (const Clip& s : slots) {
        s.hide();
        s.gotoAndStop(1);
    }
    TapTween();
}

// --- The hint hand: in round 1, from an answer planet still outside to its side's place ---

void SpaceNumbers::TapTween()
{
    // The planet is chosen anew on each pass, so once the first answer planet is hidden in the
    // orbit, the next pass starts from the second. Its side follows from its x: with the centre at
    // 0, a planet at -50 leads to `earth3` and one at 50 to `earth9`.
    tapHand_.gotoAndStop(handFrame);
    if (Activitycount > 1) {
        tapHand_.hide();
        return;
    }
    tapHand_.show();
    tapHand_.raise();
    const Clip planet = ans1.visible() ? ans1 : ans2;
    tapHand_.moveTo(planet.position());
    Clip to;
    if (planet.x() < getCenter_.x()) to = orbit_.child("earth3");
    if (planet.x() > getCenter_.x()) to = orbit_.child("earth9");
    if (!to) return;
    hand_.kill();
    hand_ = engine().tweenTo(owner, tapHand_, 1, TweenProps::at(to.position()),
                             {.ease = Easing::QuadOut, .onComplete = [this] { TapTween(); }});
}

// --- The instruction and its repeat ---

void SpaceNumbers::sayInstruction()
{
    instruction_.stop();
    instruction_ = playSound(soundFolderFile(instructionFile));
    instruction_.onComplete(owner, [this] { numbersound(); });
}

// The ten-second wait begins with the number and not with the instruction. When it runs out,
// `activityStart` says the instruction again, which leads back here.
void SpaceNumbers::numbersound()
{
    number_ = playSound(numberVoice(Answer));
    tmrActivity.reset();
    tmrActivity.start();
}

void SpaceNumbers::activityStart()
{
    sayInstruction();
}

// A touch on a planet or a filled place: the instruction stops (a number already said plays on)
// and its repeat waits its full time again.
void SpaceNumbers::quietInstruction()
{
    instruction_.stop();
    tmrActivity.reset();
    tmrActivity.start();
}

// --- A planet into the orbit ---

void SpaceNumbers::Down(const Clip& planet)
{
    quietInstruction();
    playEffect(sounds::pick);
    // Above the other planets and the places, under the hand.
    planet.raise();
    tapHand_.raise();
}

void SpaceNumbers::Up(const Clip& planet)
{
    // A planet goes back where it was picked up, whether a place takes it or not, so that no two
    // planets ever share a home whatever order the drags leave them in.
    const Point from = planetDrag_.home();
    // A hidden place is an empty one, so filled places are passed over and the first empty one
    // touched takes the planet. Returning from inside the loop keeps a planet that overlaps two
    // places from being counted twice.
    for (const Clip& slot : inChildOrder("earth")) {
        if (slot.visible() || !planet.hitTestObject(slot)) continue;
        playEffect(drop);
        planetDrag_.disarm(planet);
        planet.hide();
        planet.moveTo(from);
        slot.child("txt").setText(planet.child("txt").text());
        slot.gotoAndStop(planet.currentFrame());
        slot.show();
        slotDrag_.arm(slot);
        // With a target of 9, a 3 brings the sum to 3 and a following 6 brings it to 9. The check
        // comes last because `solved` disarms the places, including the one armed just above.
        TotalSum += numberOf(planet);
        if (TotalSum == Answer) solved();
        return;
    }
    planet.moveTo(from);
}

// --- A planet out of the orbit ---

void SpaceNumbers::DownInner(const Clip&)
{
    quietInstruction();
    playEffect(sounds::pick);
}

// A tap leaves the place filled; a drag takes the planet out, wherever it is let go.
void SpaceNumbers::InnerReleased(const Clip& slot)
{
    const Point at = slotDrag_.home();
    if (slot.x() == at.x && slot.y() == at.y) {
        quietInstruction();
        return;
    }
    UpInner(slot);
}

// The number goes to the first hidden planet, which needn't be the one it came from. This works
// because number and look are copied back from the place: with 3 and 6 in the orbit, the planet
// that brought the 3 may return as the 6, and the other then takes the 3 when that comes out.
void SpaceNumbers::UpInner(const Clip& slot)
{
    playEffect(drop);
    const int n = numberOf(slot);
    TotalSum -= n;
    for (const Clip& planet : inChildOrder("option")) {
        if (planet.visible()) continue;
        planet.child("txt").setText(std::to_string(n));
        planet.gotoAndStop(slot.currentFrame());
        planet.moveTo(homeOf(planet));
        planet.show();
        planetDrag_.arm(planet);
        break;
    }
    slot.moveTo(slotDrag_.home());
    slot.hide();
    slotDrag_.disarm(slot);
    // Taking a number out can complete the sum as well: with 4, 3 and 6 in the orbit, 13 becomes 9
    // when the 4 leaves.
    if (TotalSum == Answer) solved();
}

// --- A solved round ---

void SpaceNumbers::solved()
{
    // The hand's tween ends before the hand is hidden, because its completion calls `TapTween`,
    // which in the first round would show the hand again.
    hand_.kill();
    engine().killTweensOf(tapHand_);
    tapHand_.hide();
    playSound(sharedVoice(yoSound + ".mp3"));
    playEffect(sounds::star);
    buddiesAct("cheer");
    victory_.show();
    victory_.raise();
    placing(victory_, _width / 2, _height / 2);
    victory_.gotoAndPlay(1);
    victory_.onceAtEnd(owner, [](const Clip& v) {
        v.hide();
        v.gotoAndStop(1);
    });
    instruction_.stop();
    tmrActivity.stop();
    tmrActivity.reset();
    if (resetButton_) resetButton_.hide();
    closeInput();
    gooo();
    // Planets still outside disappear, so just the filled places circle the sun. What moves the
    // game on is the six-second delay below, not the end of the victory clip.
    for (const Clip& p : planets_) p.hide();
    tmr3.stop();
    tmr3 = engine().delay(owner, turnFor, [this] { ConfityPlay(); });
}

// The orbit turns and its planets turn back as much, so that they circle the sun upright.
void SpaceNumbers::gooo()
{
    // An earlier handler is removed first, since two would double the speed. The orbit gains 2
    // degrees a frame and each place loses 2: after 45 frames they stand at 90 and -90, which
    // cancel out in what is seen.
    stopTurning();
    turning_ = engine().onFrame(owner, [this] {
        orbit_.setRotation(orbit_.rotation() + turnStep);
        for (const Clip& s : inChildOrder("earth")) s.setRotation(s.rotation() - turnStep);
    });
}

// An id of -1 means that nothing is turning, so the method can be called at any stage of a round.
void SpaceNumbers::stopTurning()
{
    if (turning_ >= 0) engine().removeFrameHandler(turning_);
    turning_ = -1;
}

// Called at the start of a round, when it is solved, after its turn and at teardown, so it also
// runs over clips that are already disarmed. A clip still held is let go before the disarming.
void SpaceNumbers::closeInput()
{
    planetDrag_.letGo();
    slotDrag_.letGo();
    for (const Clip& p : planets_) planetDrag_.disarm(p);
    for (const Clip& s : inChildOrder("earth")) slotDrag_.disarm(s);
}

// --- Round end and game end ---

void SpaceNumbers::ConfityPlay()
{
    // The count is raised before the test, so it stands for the round about to start: up to 3
    // another round begins, and at 4 the closing confetti plays.
    ++Activitycount;
    closeInput();
    stopTurning();
    engine().killTweensOf(orbit_);
    if (Activitycount <= 3) {
        startRound();
        return;
    }
    instruction_.stop();
    tmrActivity.stop();
    btnHome.hide();
    playEffect(sounds::burst);
    confity_.show();
    confity_.raise();
    confity_.gotoAndPlay(1);
    playEffect(sounds::cheer);
    buddiesAct("cheer");
    confity_.onceAtEnd(owner, [this](const Clip&) { EndGame(); });
}

void SpaceNumbers::EndGame()
{
    engine().stopAllSounds();
    confity_.gotoAndStop(1);
    confity_.hide();
    dispatchEnd();
}

void SpaceNumbers::teardown()
{
    // Safe at any moment, also before the movie has come: only what exists is released.
    tmrActivity.stop();
    tmr3.stop();
    hand_.kill();
    stopTurning();
    // The steps above need no clips; those below reset what the set-up found, so they are left out
    // when `startGame` hasn't run.
    if (!setUp_) return;
    closeInput();
    for (const Clip& s : inChildOrder("earth")) s.setRotation(0);
    if (orbit_) {
        engine().killTweensOf(orbit_);
        orbit_.setRotation(0);
    }
    if (tapHand_) engine().killTweensOf(tapHand_);
    if (_mainMc) _mainMc.gotoAndStop(1);
    TotalSum = Answer = 0;
    planets_.clear();
    homes_.clear();
    ans1 = ans2 = Clip();
    // With the handles emptied, a later `inChildOrder` finds no orbit and returns an empty list.
    tutorial_ = bg_ = space_ = orbit_ = sun_ = display_ = tapHand_ = getCenter_ = victory_ =
        confity_ = resetButton_ = Clip();
}

ROZUV_GAME_VARIANTS(math, variants, SpaceNumbers, RootAndHome)

}  // namespace rz::games::math
