// The biscuit game: its problem, its table, and the play of one game: the biscuits' entrance,
// the drags, each biscuit's sparkle and flight into the monster's mouth, and the celebration.
// The game moves on as the art's clips reach the frames it watches; the instruction's number
// follows the instruction's end, and a voice that cannot be played has ended at once.

#include "games/math/biscuit/CookieMonster.h"

#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

// Plays a single round in which three biscuits each show a three-digit number with one digit
// hidden, and four pieces offer those digits and one wrong one. startGame finds the clips and
// calls startRound, which slides the biscuits in; biscuitsArrived then arms the pieces. A right
// drop runs as a chain of clip and tween ends, from rightDrop through starEnded and eat to
// eatingEnded, with the pieces disarmed meanwhile. The third one leads on to victory, lastAni and
// endClipEnded. The order of optionAry holds this together: entry k carries the digit for biscuit
// k, and entry 3 the distractor.
constexpr std::string_view music = "Bg1.mp3", instruction = "add to make_______Tovian.mp3";
constexpr std::string_view swallow = "CommonSounds/eating/EatingSwallowing1.mp3",
                           burp = "CommonSounds/eating/Burp2.mp3",
                           slurp = "CommonSounds/eating/Slurp15.mp3";
// In milliseconds, unlike the tween times below, which are in seconds.
constexpr Millis repeatAfter = 7000;
constexpr double pressedScale = 0.7, numberGrowth = 1.7;
constexpr double slideSeconds = 1.7, lastSlideSeconds = 3, handSeconds = 2, flightSeconds = 1.5,
                 numberSeconds = 0.5;

constexpr CookieMonsterVariant variants[] = {
    {"CookieMonster_add_20NX", 5, 20},
};

// Matches anywhere in the name, so "biscuit" finds biscuit1 to biscuit3.
bool named(const Clip& c, std::string_view part)
{
    return c.name().find(part) != std::string::npos;
}

}  // namespace

std::span<const CookieMonsterVariant> cookieMonsterVariants()
{
    return variants;
}

// --- The problem ---

std::vector<int> biscuitNumbers(int n)
{
    std::vector<int> all;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            for (int c = 1; c <= 9; ++c) {
                if (a + b + c == n) all.push_back(100 * a + 10 * b + c);
            }
        }
    }
    // Keeps the lower half of a rising list, rounded down. For 5 the list is 113, 122, 131, 212,
    // 221, 311, and the first three stay. drawBiscuitRound needs three different numbers, so 5 is
    // the lowest target that works; 4 would leave only one.
    all.resize(all.size() / 2);
    return all;
}

// Place 0 is the hundreds and 2 the ones: digitAt(131, 1) is 131 / 10 % 10 = 3.
int digitAt(int number, int place)
{
    static constexpr int tens[] = {100, 10, 1};
    return number / tens[place] % 10;
}

// The three numbers differ, but their missing digits may be equal. The distractor equals none of
// those digits, so it fits no biscuit.
BiscuitRound drawBiscuitRound(Random& r, const CookieMonsterVariant& v)
{
    BiscuitRound round;
    round.target = randomRange(r, v.lowest, v.highest);
    std::vector<int> kept = biscuitNumbers(round.target);
    std::vector<int> picked;
    for (size_t k = 0; k < 3; ++k) {
        int n = kept[size_t(randomRange(r, 0, double(kept.size()) - 1))];
        while (ChkIsNumPresent(n, picked))
            n = kept[size_t(randomRange(r, 0, double(kept.size()) - 1))];
        picked.push_back(n);
        round.biscuits[k] = n;
        round.missing[k] = digitAt(n, missingPlace[k]);
    }
    std::vector<int> missing(round.missing.begin(), round.missing.end());
    round.distractor = randomRange(r, 1, 9);
    while (ChkIsNumPresent(round.distractor, missing)) round.distractor = randomRange(r, 1, 9);
    return round;
}

// The frames are consecutive, except that a start of 13 takes 18 as its fifth: 13, 14, 15, 16, 18.
MonsterPoses posesOf(int first)
{
    return {first, first + 1, first + 2, first + 3, first == 13 ? 18 : first + 4};
}

// --- Set-up ---

CookieMonster::CookieMonster(Engine& e, const CookieMonsterVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& p) { onDown(p); }, [this](const Clip& p) { onUp(p); })
{}

// The order matters: layout records the biscuits' places before startRound moves them away, and
// collect fills optionAry, without whose four pieces startRound does nothing.
void CookieMonster::startGame()
{
    placeHome(HomePlace::Corner);
    btnHome.show();
    layout();
    for (std::string_view s : {sounds::pick, sounds::tryAgain, sounds::star, swallow, burp, slurp,
                               sounds::cheer, sounds::burst})
        engine().preload(appFile(s));
    loopMusic(music);
    playInstruction(true);
    collect();
    startRound();
}

void CookieMonster::layout()
{
    const double W = _width, H = _height;
    bg_ = _mainMc.child("bg");
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    ani2_ = _mainMc.child("ani2");
    scalingheight(ani2_, 0.365);
    placing(ani2_, W / 2, 3);
    ani2_.gotoAndStop(1);
    ani2_.hide();
    monster_ = bg_.child("monster");
    hand1_ = bg_.child("hand1");
    hand2_ = bg_.child("hand2");
    // The hands are raised over the pieces, so they must let presses through.
    for (const Clip& h : {hand1_, hand2_}) {
        h.setMouseEnabled(false);
        h.setMouseChildren(false);
    }
    label_ = bg_.child("label1");
    mouth_ = bg_.child("hittestobj");
    for (size_t k = 0; k < 3; ++k) {
        biscuits_[k] = bg_.child("biscuit" + std::to_string(k + 1));
        stars_[k] = bg_.child("starAnim" + std::to_string(k + 1));
        biscuitHome_[k] = biscuits_[k].position();
    }
}

// Finds the pieces by the "bc" in their names and appends them to optionAry. The first one's scale
// stands for them all when onDown and onUp resize a piece.
void CookieMonster::collect()
{
    for (const Clip& top : _mainMc.children()) {
        if (!named(top, "bg")) continue;
        for (const Clip& c : top.children()) {
            if (named(c, "biscuit")) c.gotoAndStop(1);
        }
        for (const Clip& c : top.children()) {
            if (!named(c, "bc")) continue;
            c.gotoAndStop(1);
            optionAry.push_back(c);
        }
    }
    if (!optionAry.empty()) pieceScale_ = optionAry.front().scaleX();
}

void CookieMonster::startRound()
{
    if (optionAry.size() != 4) return;
    ShuffleArray(mon);
    // mon needs at least three entries, as one of the first three is taken after the shuffle.
    firstFrame_ = mon[size_t(randomRange(0, 2))];
    poses_ = posesOf(firstFrame_);
    // The monster idles twice, then waits for food.
    pose(poses_.idle, "idle",
         [this](const Clip&) { pose(poses_.idle, "idle", [this](const Clip&) { wantFood(); }); });
    hand1_.hide();

    round_ = drawBiscuitRound(engine().random(), v_);
    // Shuffling the clips instead of the digits scatters the answers over the screen, while
    // optionAry[k] still belongs to biscuit k, as onUp expects.
    ShuffleArray(optionAry);
    look_ = randomRange(1, biscuitLooks);
    for (size_t k = 0; k < 3; ++k) {
        const Clip& b = biscuits_[k];
        for (int place = 0; place < 3; ++place) {
            Clip field = b.at("b" + std::to_string(place + 1) + ".txt");
            field.setText(std::to_string(digitAt(round_.biscuits[k], place)));
            // The hidden digit already has its text, so rightDrop only has to show the field.
            field.setVisible(place != missingPlace[k]);
        }
        b.child("num3").hide();
        b.at("num3.txt").setText(std::to_string(round_.target));
        b.gotoAndStop(look_);
        optionAry[k].child("txt").setText(std::to_string(round_.missing[k]));
    }
    optionAry[3].child("txt").setText(std::to_string(round_.distractor));
    hand2_.hide();
    label_.child("txt").setText(std::to_string(round_.target));
    label_.child("txtpanel").hide();
    hand1_.moveTo(optionAry[2].position());
    hand1_.raise();
    for (const Clip& s : stars_) s.hide();

    // Each biscuit starts off the left edge, by the scene's width and its own.
    for (size_t k = 0; k < 3; ++k) {
        biscuits_[k].setX(-(bg_.width() + biscuits_[k].width()));
        TweenOptions o;
        // Only the third biscuit reports its arrival: its slide takes 3 seconds against 1.7, so
        // the others are due in place before it.
        if (k == 2) o.onComplete = [this] { biscuitsArrived(); };
        engine().tweenTo(owner, biscuits_[k], k == 2 ? lastSlideSeconds : slideSeconds,
                         TweenProps::at(biscuitHome_[k]), o);
    }
}

// The hint hand goes from the piece of biscuit 3 to biscuit 3, over and over, until the first
// right drop.
void CookieMonster::biscuitsArrived()
{
    hand1_.raise();
    hint_.start(engine(), owner, hand1_,
                {.from = [this] { return optionAry[2].position(); },
                 .to = [this] { return biscuits_[2].position(); },
                 .seconds = handSeconds,
                 .playsAtRest = true});
    armPieces();
}

// --- The instruction ---

void CookieMonster::playInstruction(bool thenRepeat)
{
    // The sentence and the number after it share instruction_, so the stop in onUp acts on
    // whichever is current.
    stopRepeat();
    instruction_.stop();
    instruction_ = playSound(soundFolderFile(instruction));
    instruction_.onComplete(owner, [this, thenRepeat] {
        instruction_ = playSound(numberVoice(round_.target));
        if (thenRepeat) restartRepeat();
    });
}

void CookieMonster::restartRepeat()
{
    tmr4.stop();
    // Passing false means the repeat speaks once and sets no new timer; the next press or drop
    // starts the wait again.
    tmr4 = engine().delay(owner, repeatAfter, [this] { playInstruction(false); });
}

void CookieMonster::stopRepeat()
{
    tmr4.stop();
}

// --- Pieces ---

void CookieMonster::armPieces()
{
    for (const Clip& p : optionAry) {
        // Pieces already used are hidden, and this keeps them from being armed again.
        if (p.visible()) dragging_.arm(p);
    }
}

void CookieMonster::disarmPieces()
{
    for (const Clip& p : optionAry) dragging_.disarm(p);
}

void CookieMonster::onDown(const Clip& piece)
{
    restartRepeat();
    hand2_.hide();
    // Computed from the stored scale, not the current one, so repeated presses do not shrink the
    // piece step by step.
    piece.setScale(pressedScale * pieceScale_);
    pick_.stop();
    pick_ = playEffect(sounds::pick);
}

void CookieMonster::onUp(const Clip& piece)
{
    hand1_.raise();
    instruction_.stop();
    restartRepeat();
    // Full size must return before the bounds are read, or the test would use the box shrunk to
    // 0.7.
    piece.setScale(pieceScale_);
    Clip stage = engine().stage();
    const Rect box = piece.bounds(stage);
    for (size_t k = 0; k < 3; ++k) {
        if (!biscuits_[k].bounds(stage).intersects(box)) continue;
        // The first biscuit touched decides. Texts are compared, not clips, so when two biscuits
        // lack the same digit either piece will do.
        if (piece.child("txt").text() == optionAry[k].child("txt").text()) {
            rightDrop(k, piece);
        } else {
            wrongDrop(k);
            dragging_.sendHome(piece);
        }
        return;
    }
    dragging_.sendHome(piece);
}

// Takes the pieces out of play until eatingEnded arms them again. stopRepeat is needed because
// onUp has just started the timer.
void CookieMonster::rightDrop(size_t k, const Clip& piece)
{
    counter1 = 0;
    flag = true;
    ++count;
    stopRepeat();
    piece.hide();
    hint_.stop();
    disarmPieces();
    const Clip& b = biscuits_[k];
    b.at("b" + std::to_string(missingPlace[k] + 1) + ".txt").show();

    const Clip& star = stars_[k];
    star.show();
    star.gotoAndPlay(1);
    playEffect(sounds::star);
    // Watched frames of the star drive the change on the biscuit: one hides the digits, one shows
    // the target and grows it to 1.7 times its size in half a second, and one hides it again.
    star.onceAt(starHidesDigits, owner, [b](const Clip&) {
        for (std::string_view place : {"b1", "b2", "b3"}) b.child(place).hide();
    });
    star.onceAt(starShowsNumber, owner, [this, b](const Clip&) {
        Clip n = b.child("num3");
        n.show();
        playSound(numberVoice(round_.target));
        engine().tweenTo(owner, n, numberSeconds, TweenProps::scale(numberGrowth * n.scaleX()));
    });
    star.onceAt(starHidesNumber, owner, [b](const Clip&) { b.child("num3").hide(); });
    star.onceAtEnd(owner, [this, k](const Clip&) { starEnded(k); });
}

void CookieMonster::starEnded(size_t k)
{
    stars_[k].hide();
    stars_[k].stop();
    praise(arithmeticPraise);
    // Mouth and biscuits are both children of bg_, so the mouth's position serves as the target
    // without conversion.
    engine().tweenTo(owner, biscuits_[k], flightSeconds, TweenProps::at(mouth_.position()),
                     {.onComplete = [this, k] { eat(k); }});
}

void CookieMonster::eat(size_t k)
{
    biscuits_[k].hide();
    // Hiding is not enough: onUp tests bounds without asking whether a biscuit is visible, so an
    // eaten one is moved far off.
    biscuits_[k].moveTo({-1000, -1000});
    playEffect(swallow);
    pose(poses_.eating, "eating", [this](const Clip&) { eatingEnded(); });
    Clip eating = monster_.child("eating");
    // look_ is the frame the three biscuits show, so the one being eaten matches them.
    eating.child("bis").gotoAndStop(look_);
    eating.onceAt(burpFrame, owner, [this](const Clip&) { playEffect(burp); });
}

void CookieMonster::eatingEnded()
{
    wantFood();
    armPieces();
    restartRepeat();
    // On the third biscuit the waiting pose and the timer set just above give way at once to the
    // victory.
    if (count > 2) {
        stopRepeat();
        victory();
    }
}

// Only misses on the first biscuit are counted. The third since counter1 was last reset, if flag
// is set, puts the second hand at that biscuit's piece. A right drop resets the count, and the
// next press hides the hand.
void CookieMonster::wrongDrop(size_t k)
{
    if (k == 0) {
        ++counter1;
        if (counter1 == 3 && flag) {
            hand2_.moveTo(optionAry[0].position());
            hand2_.raise();
            hand2_.show();
        }
    }
    pose(poses_.wrong, "wrong", [this](const Clip&) { wantFood(); });
    tryAgain_.stop();
    tryAgain_ = playEffect(sounds::tryAgain);
}

// --- The monster ---

// Sends the monster to a pose and plays its act from the start, with `atEnd` on its last frame.
// A pose taken again while it shows (a second wrong digit) starts over, its moving parts too.
// A pose left for another goes with its frame, and its end with it.
void CookieMonster::pose(int frame, std::string_view act, std::function<void(const Clip&)> atEnd)
{
    monster_.gotoAndStop(frame);
    Clip a = monster_.child(act);
    a.gotoAndPlay(1);
    for (const Clip& part : a.children()) {
        if (part.totalFrames() > 1) part.gotoAndPlay(1);
    }
    // Calls without atEnd, such as wantFood's, set no end handler here, so nothing follows from
    // that act's end.
    if (atEnd) a.onceAtEnd(owner, std::move(atEnd));
}

// It waits thinking of the round's biscuit.
void CookieMonster::wantFood()
{
    pose(poses_.wantedFood, "wantedFood");
    monster_.at("wantedFood.thought.bis").gotoAndStop(look_);
}

// --- The end ---

void CookieMonster::victory()
{
    pose(poses_.victory, "victory");
    if (slurps(firstFrame_)) playEffect(slurp);
    // The celebration moves on from victoryEndFrame, whether or not the act has more frames.
    monster_.child("victory").onceAt(victoryEndFrame, owner, [this](const Clip&) { lastAni(); });
}

// The closing clip comes to the front, and its end, not a timer, leads to endClipEnded.
void CookieMonster::lastAni()
{
    ani2_.show();
    ani2_.raise();
    btnHome.hide();
    playEffect(sounds::cheer);
    playEffect(sounds::burst);
    ani2_.playOnce(owner, [this](const Clip&) { endClipEnded(); });
}

void CookieMonster::endClipEnded()
{
    pose(poses_.idle, "idle");
    ani2_.hide();
    ani2_.stop();
    ani2_.moveTo({-1000, -1000});
    // The timer goes before the sounds, so it cannot start the instruction again once they are
    // stopped.
    stopRepeat();
    engine().stopAllSounds();
    // The shell tears the game down inside this call, so nothing may follow it.
    dispatchEnd();
}

void CookieMonster::teardown()
{
    hint_.stop();
    dragging_.letGo();
    tmr4.stop();
    // collect appends, so a list left full would give startRound more than its four pieces.
    optionAry.clear();
    biscuits_ = {};
    stars_ = {};
}

ROZUV_GAME_VARIANTS(math, variants, CookieMonster, RootAndHome)

}  // namespace rz::games::math
