// The card-sorting games: their target draws, their table of variants, and the play of one game.

#include "games/math/cards/SortTheCards.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

constexpr std::string_view music = "Bg18.mp3";
constexpr std::string_view firstWhistle = "CommonSounds/whistle/Whistle17.mp3",
                           laterWhistle = "CommonSounds/whistle/Whistle18.mp3",
                           wrongSound = "CommonSounds/Sfx/SfxComputerError3.mp3";
constexpr Millis instructionEvery = 7000, whistleAfter = 1000;
// dealStep counts in card widths: neighbours in a dealt group stand 1.17 widths apart, which
// leaves a gap of 0.17 of a width between them.
constexpr double cardHeight = 0.25, rowY = 0.78, dealStep = 1.17;

int unitsOf(int n)
{
    return n % 10;
}

// Four targets: the first by `first`, each other from lo..hi, drawn again while it is taken or
// `refused` holds for it.
template <typename First, typename Refused>
std::array<int, 4> fourTargets(Random& r, First first, int lo, int hi, Refused refused)
{
    // The first number does not pass through `refused`, so `first` must do its own filtering. The
    // range must hold at least four acceptable values, or the draw cannot be completed.
    std::vector<int> taken{first()};
    while (taken.size() < 4) {
        int n = drawUntil<int>([&] { return randomRange(r, lo, hi); },
                               [&](int c) { return !randumGenerate(c, taken) && !refused(c); });
        taken.push_back(n);
    }
    return {taken[0], taken[1], taken[2], taken[3]};
}

// Each row's target range must leave at least three pairs per target, because dealCards picks
// three for each. In the second row the right number stops at 9 - i % 10, so the units never
// carry: 47 takes only 1 or 2. In the last row it stops at i % 10, so nothing is borrowed.
constexpr SortTheCardsVariant variants[] = {
    {"SortTheCards_add_20NX", targets10To20,
     PoolRule{.op = Op::Plus,
              .leftFrom = [](int) { return 1; },
              .leftTo = [](int) { return 19; },
              .rightFrom = [](int) { return 1; },
              .rightTo = [](int) { return 19; },
              .accepts = [](int i, int j) { return i != j; },
              .halving = true},
     HomePlace::Corner, "arrange the cards according to their sums_Tovian.mp3", false},
    {"SortTheCards_add_2d_by1dNX", targets23To99UnitsFrom3,
     PoolRule{.op = Op::Plus,
              .leftFrom = [](int) { return 20; },
              .leftTo = [](int) { return 99; },
              .rightFrom = [](int) { return 1; },
              .rightTo = [](int i) { return 9 - i % 10; }},
     HomePlace::Corner, "arrange the cards according to their sums_Tovian.mp3", false},
    {"SortTheCards_sub_20NX", targets10To16,
     PoolRule{.op = Op::Minus,
              .leftFrom = [](int) { return 1; },
              .leftTo = [](int) { return 19; },
              .rightFrom = [](int) { return 1; },
              .rightTo = [](int) { return 19; },
              .accepts = [](int i, int j) { return i > j; }},
     HomePlace::ByScreenShape, "sort them correctly_Tovian.mp3", true},
    {"SortTheCards_sub_2d_by1dNX", targets23To96UnitsTo6,
     PoolRule{.op = Op::Minus,
              .leftFrom = [](int t) { return t; },
              .leftTo = [](int) { return 99; },
              .rightFrom = [](int) { return 1; },
              .rightTo = [](int i) { return i % 10; }},
     HomePlace::ByScreenShape, "sort them correctly_Tovian.mp3", true},
};

}  // namespace

std::span<const SortTheCardsVariant> sortTheCardsVariants()
{
    return variants;
}

// --- The draws ---

std::array<int, 4> targets10To20(Random& r)
{
    return fourTargets(
        r, [&] { return randomRange(r, 10, 20); }, 10, 20, [](int) { return false; });
}

std::array<int, 4> targets23To99UnitsFrom3(Random& r)
{
    // Units of 3 or more give three pairs without a carry. The lowest target, 23, has exactly
    // 22+1, 21+2 and 20+3; a target of 42 would have only 41+1 and 40+2.
    auto low = [](int n) { return unitsOf(n) < 3; };
    return fourTargets(
        r, [&] { return drawUntil<int>([&] { return randomRange(r, 23, 99); }, std::not_fn(low)); },
        23, 99, low);
}

std::array<int, 4> targets10To16(Random& r)
{
    // The left number stops at 19, so 16 is the highest target with three pairs: 17-1, 18-2 and
    // 19-3. With 17 there would be only two.
    return fourTargets(
        r, [&] { return randomRange(r, 10, 15); }, 10, 16, [](int) { return false; });
}

std::array<int, 4> targets23To96UnitsTo6(Random& r)
{
    // Without borrowing, the card's left number has the target's units plus 1, 2 or 3, so the
    // units may be at most 6. Target 96 gives 97-1, 98-2 and 99-3. Refusing 97 to 99 makes 96 the
    // real upper end, although the range runs to 99.
    auto high = [](int n) { return unitsOf(n) > 6; };
    return fourTargets(
        r,
        [&] { return drawUntil<int>([&] { return randomRange(r, 23, 99); }, std::not_fn(high)); },
        23, 99, high);
}

CardDeal dealCards(Random& r, const SortTheCardsVariant& v, int first, int second)
{
    CardDeal d;
    d.pool.numArr = {first, second};
    d.pool.build(v.pool);
    for (size_t k = 0; k < 2; ++k) d.pool.pickDistinct(r, k, 3);
    // The picks are made target by target, three and three, so they are shuffled before being laid
    // on the cards. Otherwise the first three cards would all belong to the first target. texts[k]
    // is the text of cards_[k] from here on.
    ShuffleArray(r, d.pool.quesArrIndex);
    for (size_t k = 0; k < 6; ++k) d.texts[k] = d.pool.picked(k);
    return d;
}

// --- The game ---

SortTheCards::SortTheCards(Engine& e, const SortTheCardsVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& c) { onDown(c); }, [this](const Clip& c) { onUp(c); })
{
    // The timer serves every whistle of the game; playWhistle stops it, so each start gives one
    // whistle.
    whistle_ = e.timer(owner, whistleAfter, 0, [this] { playWhistle(); });
}

void SortTheCards::startGame()
{
    placeHome(v_.home);
    btnHome.show();
    layout();
    std::array<int, 4> drawn = v_.targets(engine().random());
    // The four targets serve the whole game, two for each of its two rounds. They are all
    // different, so a card's value fits only one of the two targets on screen.
    numArr1.assign(drawn.begin(), drawn.end());
    ShuffleArray(numArr1);
    loopMusic(music);
    setInstruction({soundFolderFile(v_.instruction)}, instructionEvery);
    for (std::string_view s : {firstWhistle, laterWhistle, wrongSound, sounds::pick, sounds::star,
                               sounds::burst, sounds::cheer})
        engine().preload(appFile(s));
    // This comes last because the round reads the clips that layout collected and the numbers
    // drawn above.
    setGame();
}

void SortTheCards::layout()
{
    const double W = _width, H = _height;
    Clip bg = _mainMc.child("bg");
    scalingheight(bg, 1.01);
    placing(bg, W / 2, H / 2);
    // The order of the children fixes the indices used everywhere else: cards_[0] is the top of
    // the deck, the last card ends the turning, and targets_[0] goes to the left place. The name
    // "carBg" does not contain "card", so the drop zones stay out of cards_.
    for (const Clip& c : _mainMc.children()) {
        std::string name = c.name();
        if (name.find("card") != std::string::npos) cards_.push_back(c);
        if (name.find("ques") != std::string::npos) targets_.push_back(c);
    }
    for (const Clip& c : cards_) scalingheight(c, cardHeight);
    for (const Clip& t : targets_) scalingheight(t, 0.27);
    carBg1_ = _mainMc.child("carBg1");
    carBg2_ = _mainMc.child("carBg2");
    for (const Clip& z : {carBg1_, carBg2_}) scalingheight(z, 0.6);
    tapHand1_ = _mainMc.child("tapHand1");
    tapHand_ = _mainMc.child("tapHand");
    for (const Clip& h : {tapHand1_, tapHand_}) {
        scalingheight(h, 0.12);
        // The hand lies over the cards while it points, so it must not catch the presses meant for
        // them.
        h.setMouseEnabled(false);
        h.setMouseChildren(false);
        h.hide();  // until the hint starts
    }
    starAnim_ = _mainMc.child("starAnim");
    scalingheight(starAnim_, 0.15);
    starAnim_.gotoAndStop(1);
    starAnim_.hide();
    victory_ = _mainMc.child("victoryAnimation");
    victory1_ = _mainMc.child("victoryAnimation1");
    victoryEnd_ = _mainMc.child("victoryAnimationEnd");
    for (const Clip& v : {victory_, victory1_}) scalingheight(v, 0.5);
    scalingheight(victoryEnd_, 1.01);
    for (const Clip& v : {victory_, victory1_, victoryEnd_}) {
        placing(v, W / 2, H / 2);
        v.gotoAndStop(1);
        v.hide();
    }
    // The friend waits between the two drop zones, above the cards.
    if (Clip buddy = _mainMc.find("buddy")) {
        scalingheight(buddy, 0.2);
        placing(buddy, W / 2, 0.6 * H);
    }
}

// --- A round ---

void SortTheCards::setGame()
{
    const double W = _width, H = _height;
    praise_ = praiseVoice(yoWords);
    deal_.pool.clear();
    const int first = numArr1[size_t(indice)], second = numArr1[size_t(indice) + 1];
    // The deck: card 0 on top, cards 5 down to 1 under it, fanned at the right.
    for (const Clip& c : cards_) {
        c.raise();
        cards_[0].raise();
        // From the second round on, the cards hidden by the right drops of the round before have
        // to come back.
        if (currGame > 0) c.show();
        // playAnim starts only cards that stand on frame 1.
        c.gotoAndStop(1);
    }
    const double w = cards_[0].width();
    // With cards of equal width w, card 0 lies at 0.51 W + 2.7 w, card 1 at 0.51 W + 2.36 w, and
    // each later card 0.07 w further right, up to 0.51 W + 2.64 w for card 5.
    double x = 0.51 * W + w / 2 + 2.2 * w;
    for (size_t k = 0; k < cards_.size(); ++k) {
        if (k == 1) x -= 0.34 * w;
        if (k > 1) x += 0.07 * cards_[k - 1].width();
        placing(cards_[k], x, rowY * H);
    }
    const int numbers[2] = {first, second};
    const double places[2] = {0.25 * W, 0.75 * W};
    for (size_t k = 0; k < targets_.size() && k < 2; ++k) {
        const Clip& t = targets_[k];
        t.gotoAndStop(1);
        t.at("card1.txt").setText(std::to_string(numbers[k]));
        // The two targets cross: the one for the left place comes in from beyond the right edge,
        // the other from beyond the left edge.
        placing(t, k == 0 ? W + t.width() : -targets_[0].width(), 0.25 * H);
        engine().tweenTo(owner, t, 1, {.x = places[k]});
    }
    // The left place holds targets_[0] and carBg2, while targetOfZone pairs zone and target by the
    // digit in their names. The two agree only if the target with the digit 2 comes first in
    // targets_.
    placing(carBg2_, 0.25 * W, 0.25 * H);
    placing(carBg1_, 0.75 * W, 0.25 * H);
    pointHintAt(tapHand_, cards_.back());
    // The texts must be ready before the cards turn, as onEnter copies them onto the faces.
    deal_ = dealCards(engine().random(), v_, first, second);
    onClick();
}

void SortTheCards::onClick()
{
    const double W = _width, H = _height;
    repeatInstructionIn(instructionEvery);
    tapHand_.hide();
    // The watcher has work only while a card turns or a celebration plays, so that a still
    // screen may sleep.
    if (watcher_ < 0) {
        watcher_ = engine().onFrame(
            owner, [this] { onEnter(); },
            [this] {
                return std::any_of(cards_.begin(), cards_.end(),
                                   [](const Clip& c) { return c.isPlaying(); }) ||
                       starAnim_.visible() || victory_.visible() || victory1_.visible() ||
                       victoryEnd_.visible();
            });
    }
    // The whistle's delay equals the delay of the tweens below, one second, so it sounds as the
    // cards set off.
    whistle_.start();
    const double w = cards_[0].width();
    for (size_t k = 0; k < cards_.size(); ++k) {
        // Cards 0 to 2 go to the right half and 3 to 5 to the left, each group spreading outwards
        // from the middle. Card 4 has a step of 1.17 w and ends at 0.49 W - 1.67 w.
        double step = double(k % 3) * dealStep * w;
        double to = k < 3 ? 0.51 * W + w / 2 + step : 0.49 * W - w / 2 - step;
        engine().tweenTo(owner, cards_[k], 1, {.x = to, .y = rowY * H},
                         {.delay = 1, .onComplete = [this] {
                              isTweenComplete = true;
                              playAnim();
                          }});
    }
}

// Called from two sides: when a card arrives, to start the turning, and when the last card has
// turned, to open the presses. In the first round the second part adds no presses, because they
// wait for the end of the spoken instruction.
void SortTheCards::playAnim()
{
    if (isTweenComplete) {
        for (const Clip& c : cards_) {
            if (c.currentFrame() == 1) c.play();
        }
    }
    if (cardFlip) {
        if (currGame > 0) addListners();
        // Clearing the flag makes the next round wait for its own last flip. In the other variants
        // it stays set from the first round, so the second round's presses open as the cards
        // arrive and each card is armed when its face shows.
        if (v_.pressesAfterLastFlip) cardFlip = false;
    }
}

bool SortTheCards::showsFace(const Clip& card) const
{
    return card.currentLabel() == "card" && card.currentFrame() == card.frameOfLabel("card");
}

// The cards take presses from now on, each once it shows its face.
void SortTheCards::addListners()
{
    // Cards still turning are skipped by the loop; the flag tells onEnter to arm them later.
    pressesOn_ = true;
    for (const Clip& c : cards_) {
        if (c.visible() && showsFace(c)) dragging_.arm(c);
    }
}

void SortTheCards::onEnter()
{
    auto rest = [](const Clip& c) {
        c.gotoAndStop(1);
        c.hide();
    };
    if (starAnim_.currentFrame() == starAnim_.totalFrames() - 1) rest(starAnim_);
    if (victory1_.visible() && victory1_.currentFrame() == victory1_.totalFrames()) rest(victory1_);
    // Both victory clips start together, but only the end of this one deals the next round.
    if (victory_.visible() && victory_.currentFrame() == victory_.totalFrames()) {
        rest(victory_);
        setGame();
    }
    if (victoryEnd_.visible() && victoryEnd_.currentFrame() == victoryEnd_.totalFrames()) {
        rest(victoryEnd_);
        gameOver();
        // The game has been reported as ended, so the cards are not touched again in this frame.
        return;
    }
    for (size_t k = 0; k < cards_.size(); ++k) {
        const Clip& c = cards_[k];
        // A turning card is caught one frame before its end and parked on its face. The text is
        // written only then.
        if (!c.isPlaying() || c.currentFrame() != c.totalFrames() - 1) continue;
        c.gotoAndStop("card");
        c.at("card.txt").setText(deal_.texts[k]);
        if (pressesOn_ && c.visible()) dragging_.arm(c);
        if (k == cards_.size() - 1) {
            cardFlip = true;
            // With this cleared, the call below runs only the part that opens the presses.
            isTweenComplete = false;
            playAnim();
        }
    }
}

// --- The whistle, the instruction and the hint ---

void SortTheCards::playWhistle()
{
    whistle_.stop();
    // The flag allows one opening whistle per reset. After the first round checkNextAct starts the
    // timer and then calls reset, so the leaving targets get the first whistle and the new deal
    // gets the later one.
    if (!isPlay) {
        playEffect(laterWhistle);
        return;
    }
    isPlay = false;
    if (currGame > 0) {
        playEffect(firstWhistle);
        return;
    }
    intro_ = sayInOrder({appFile(firstWhistle), soundFolderFile(v_.instruction)},
                        [this] { firstInstructionEnded(); });
}

void SortTheCards::firstInstructionEnded()
{
    addListners();
    repeatInstructionIn(instructionEvery);
    startHint();
}

void SortTheCards::startHint()
{
    // The hint starts once a game, and not at all once a card has been pressed.
    if (hintStarted_ || hintGone_) return;
    hintStarted_ = true;
    tapHand1_.raise();
    auto firstVisible = [this]() -> size_t {
        for (size_t k = 0; k < cards_.size(); ++k) {
            if (cards_[k].visible()) return k;
        }
        return 0;
    };
    // The ends of the path are functions, not fixed points, so each call looks up the first card
    // still visible and the target that its value belongs to.
    hint_.start(engine(), owner, tapHand1_,
                {.from = [this, firstVisible] { return cards_[firstVisible()].position(); },
                 .to =
                     [this, firstVisible] {
                         int value = expressionValue(deal_.texts[firstVisible()]);
                         const Clip& t =
                             value == targetNumber(targets_[0]) ? targets_[0] : targets_[1];
                         return t.position();
                     },
                 .seconds = 1});
}

// --- Dragging a card ---

void SortTheCards::onDown(const Clip& card)
{
    repeatInstructionIn(instructionEvery);
    playEffect(sounds::pick);
    hintGone_ = true;
    hint_.stop();
    // The value is kept for onUp, which compares it with the target, has it spoken and shows it on
    // the target.
    sum = expressionValue(card.at("card.txt").text());
}

Clip SortTheCards::targetOfZone(const Clip& zone) const
{
    const char digit = zone.name().back();
    for (const Clip& t : targets_) {
        std::string name = t.name();
        // The fifth character of the target's name is matched with the last one of the zone's:
        // "carBg2" finds "ques2". Without a match the empty clip makes onUp ignore the drop.
        if (name.size() > 4 && name[4] == digit) return t;
    }
    return {};
}

int SortTheCards::targetNumber(const Clip& target) const
{
    const std::string text = target.at("card1.txt").text();
    // A text that is not a number leaves -1, which equals no card's value.
    int n = -1;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

void SortTheCards::onUp(const Clip& card)
{
    repeatInstructionIn(instructionEvery);
    const Clip stage = engine().stage();
    const Rect r = card.bounds(stage);
    Clip zone;
    int over = 0;
    for (const Clip& z : {carBg1_, carBg2_}) {
        if (r.intersects(z.bounds(stage))) {
            zone = z;
            ++over;
        }
    }
    dragging_.sendHome(card);
    // A card that touches both zones or neither has no clear target. It goes home without counting
    // as right or wrong.
    Clip target = over == 1 ? targetOfZone(zone) : Clip();
    if (!target) return;
    stopInstruction();
    if (targetNumber(target) != sum) {
        wrong_.stop();
        wrong_ = playEffect(wrongSound);
        buddiesAct("droop");
        return;
    }
    // The round ends as the sixth card's number has been said.
    const bool last = correct == 5;
    rightVoice_ = sayInOrder({numberVoice(sum)}, [this, last] {
        if (last) checkNextAct();
    });
    playEffect(sounds::star);
    starAnim_.moveTo(target.position());
    starAnim_.show();
    starAnim_.raise();
    starAnim_.gotoAndPlay(1);
    dragging_.disarm(card);
    card.hide();
    buddiesAct("cheer");
    isCorrect(target);
}

void SortTheCards::isCorrect(const Clip& target)
{
    ++correct;
    // Each target has its own counter. From the 1 that reset leaves, the first right card shows
    // frame 2, the second frame 3 and the third frame 4, held at the clip's last frame.
    int& offset = target.name() == "ques2" ? count : count1;
    target.gotoAndStop(std::min(offset + 1, target.totalFrames()));
    target.at("card.txt").setText(std::to_string(sum));
    ++offset;
}

// --- The round's end ---

void SortTheCards::checkNextAct()
{
    const double W = _width;
    ++currGame;
    whistle_.start();
    for (size_t k = 0; k < targets_.size() && k < 2; ++k) {
        const Clip& t = targets_[k];
        engine().tweenTo(owner, t, 1, {.x = k == 0 ? W + t.width() : -targets_[0].width()},
                         {.delay = 1});
    }
    if (currGame == 1) {
        // The state is made ready now, but the new round is dealt only when victory_ has played
        // out in onEnter.
        reset();
        playSound(praise_);
        for (const Clip& v : {victory1_, victory_}) {
            v.show();
            v.raise();
            v.gotoAndPlay(1);
        }
        return;
    }
    cancelInstructionRepeat();
    playSound(praise_);
    playEffect(sounds::burst);
    playEffect(sounds::cheer);
    btnHome.hide();
    buddiesAct("cheer");
    victoryEnd_.show();
    victoryEnd_.raise();
    // The end of this clip leads onEnter to gameOver.
    victoryEnd_.gotoAndPlay(1);
}

void SortTheCards::reset()
{
    isPlay = true;
    cancelInstructionRepeat();
    deal_.pool.clear();
    count = count1 = 1;
    correct = 0;
    indice += 2;
    // Without this, the cards of the next round would be armed as they turn, before addListners
    // has opened the presses.
    pressesOn_ = false;
}

void SortTheCards::gameOver()
{
    if (watcher_ >= 0) engine().removeFrameHandler(watcher_);
    // The -1 tells teardown that the handler is already gone.
    watcher_ = -1;
    engine().stopAllSounds();
    dispatchEnd();
}

void SortTheCards::teardown()
{
    dragging_.letGo();
    // No card turns over after the game is gone.
    for (const Clip& c : cards_) {
        dragging_.disarm(c);
        // A tween left running would call playAnim on arrival and set the cards turning.
        engine().killTweensOf(c);
        c.stop();
    }
    for (const Clip& c : targets_) engine().killTweensOf(c);
    for (const Clip& h : {tapHand_, tapHand1_}) {
        if (h) engine().killTweensOf(h);
    }
    hint_.stop();
    intro_.stop();
    rightVoice_.stop();
    whistle_.stop();
    if (watcher_ >= 0) engine().removeFrameHandler(watcher_);
    watcher_ = -1;
    // layout appends to both lists, so they must be empty before it runs again.
    cards_.clear();
    targets_.clear();
}

ROZUV_GAME_VARIANTS(math, variants, SortTheCards, RootAndHome)

}  // namespace rz::games::math
