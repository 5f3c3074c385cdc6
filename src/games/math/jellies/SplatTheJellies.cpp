// The jelly games: jellies fall in four lanes, one every 1.5 s, and at least every second one is
// right. A right tap bursts the jelly into a splat of its colour that stays as a mark (the sponge
// wipes the marks away), a wrong one shakes it and "Try again" is heard. The round ends when a
// splat has played out after the fourth right one; a short fade leads to the second round, whose
// end brings the confetti. The family's four classes are the rows of its table.

#include "games/math/jellies/SplatTheJellies.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace rz::games::math {

namespace {

// Moves a fixed set of jelly clips between two pools while two loops run side by side: setLanes
// reschedules itself to release jellies, and t moves the released ones on every frame. A press
// goes to spalStart, which judges the jelly by its text and, when right, has anim play a splat;
// the end of that splat reaches la, which decides whether the round is over. onLoadComplete resets
// pools, splats and target for a round, while spawn_ carries on across rounds. A visible jelly is
// in usedPool until it is burst or has fallen out, and freePool holds those ready for reuse.
constexpr std::string_view instructionName = "splat the jellies which equal to...._Tovian.mp3";
constexpr std::string_view splatSound = "CommonSounds/other sounds/Splat1.mp3";
constexpr std::string_view wipeSound = "CommonSounds/Sfx/SfxSurfaceWipe1.mp3";
constexpr std::string_view pressTag = "splat";
constexpr std::string_view headingStart = "Splat the jellies which equal to ";
constexpr Millis spawnEvery = 1500, instructionEvery = 7000, fadeMillis = 400;
constexpr int splatClips = 50, rightsPerRound = 4;
constexpr double jellyHeight = 0.3, splatHeight = 0.3;

// The splat's colour by the jelly's colour number; any other number leaves the tint as it was.
std::optional<Color> splatColour(const std::string& number)
{
    static const std::array<uint32_t, 8> colours = {0xFF4600, 0xFF0000, 0xFFEE00, 0x7215FF,
                                                    0xFF00C4, 0x00FF00, 0x0000FF, 0xA10000};
    // "3" takes the third colour, index 2; an empty or two-character number takes none.
    if (number.size() != 1 || number[0] < '1' || number[0] > '8') return std::nullopt;
    return Color::rgb(colours[size_t(number[0] - '1')]);
}

int onesOf(int n)
{
    return n % 10;
}

// The draws of a row belong together: the forced equation counts on the limits its target draw
// keeps, so changing one range means checking the other.
constexpr SplatTheJelliesVariant variants[] = {
    {"SplatTheJellies_add_20NX", Op::Plus, targetTo20, freeSumTo20, forcedSumTo20, true, true,
     HomePlace::Corner},
    {"SplatTheJellies_add_2d_by1dNX", Op::Plus, targetTwoDigitSum, freeTwoDigitSum,
     forcedTwoDigitSum, false, true, HomePlace::Corner},
    {"SplatTheJellies_sub_20NX", Op::Minus, targetDifferenceTo17, freeDifferenceTo19,
     forcedDifferenceTo19, true, false, HomePlace::ByScreenShape},
    {"SplatTheJellies_sub_2d_by1dNX", Op::Minus, targetTwoDigitDifference, freeTwoDigitDifference,
     forcedTwoDigitDifference, true, true, HomePlace::ByScreenShape},
};

}  // namespace

// --- The problems ---

int getRandom(Random& r, int low, int high)
{
    // Both ends can come up as long as real() stays below 1. With 6..20 and a real of 0.5 the
    // result is 6 + int(7.5) = 13.
    return low + int(r.real() * (1 + high - low));
}

int targetTo20(Random& r, int previous)
{
    return drawUntil<int>([&] { return getRandom(r, 6, 20); },
                          [&](int n) { return n != previous; });
}

int targetTwoDigitSum(Random& r, int previous)
{
    // A ones digit of at least 3 leaves forcedTwoDigitSum two or more addends: 43 can be 42+1 or
    // 41+2.
    return drawUntil<int>([&] { return getRandom(r, 15, 85); },
                          [&](int n) { return n != previous && onesOf(n) >= 3; });
}

int targetDifferenceTo17(Random& r, int previous)
{
    // Stopping at 17 leaves forcedDifferenceTo19 at least the minuends 18 and 19 to choose from.
    return drawUntil<int>([&] { return getRandom(r, 6, 17); },
                          [&](int n) { return n != previous; });
}

int targetTwoDigitDifference(Random& r, int previous)
{
    // Targets ending in 9 are refused because adding anything to them would carry, and the forced
    // equation could not avoid a borrow.
    return drawUntil<int>([&] { return getRandom(r, 22, 89); },
                          [&](int n) { return n != previous && onesOf(n) != 9; });
}

Equation freeSumTo20(Random& r, int)
{
    // These sums run from 10 to 38 and can hit the target by chance, which drawSpawn then counts
    // as a right one. Targets of 6 to 9 come from forced draws alone.
    int a = getRandom(r, 5, 19);
    return {a, Op::Plus, getRandom(r, 5, 19)};
}

Equation forcedSumTo20(Random& r, int target)
{
    // The second addend is at least 3: a target of 6 gives a = 1..3 and b = 5..3.
    int a = getRandom(r, 1, target - 3);
    return {a, Op::Plus, target - a};
}

Equation freeTwoDigitSum(Random& r, int)
{
    int a = getRandom(r, 15, 85);
    return {a, Op::Plus, getRandom(r, 1, 9)};
}

Equation forcedTwoDigitSum(Random& r, int target)
{
    int b = getRandom(r, 1, onesOf(target) - 1);
    return {target - b, Op::Plus, b};
}

Equation freeDifferenceTo19(Random& r, int)
{
    int m = getRandom(r, 6, 19);
    // The results are 0 to 13, so a target of 14 or more comes from forced draws alone.
    return {m, Op::Minus, getRandom(r, 6, m)};
}

Equation forcedDifferenceTo19(Random& r, int target)
{
    int m = getRandom(r, target + 1, 19);
    return {m, Op::Minus, m - target};
}

Equation freeTwoDigitDifference(Random& r, int target)
{
    auto pair = [&] {
        // A minuend ending in 0 would have no subtrahend that avoids a borrow, and the draw of s
        // below would never end.
        int m = drawUntil<int>([&] { return getRandom(r, 22, 89); },
                               [](int n) { return onesOf(n) != 0; });
        int s = drawUntil<int>([&] { return getRandom(r, 1, 9); },
                               [&](int n) { return n <= onesOf(m); });
        return Equation{m, Op::Minus, s};
    };
    // Pairs that happen to give the target are drawn again, so in this variant every right jelly
    // is a forced one.
    return drawUntil<Equation>(pair, [&](const Equation& e) { return e.value() != target; });
}

Equation forcedTwoDigitDifference(Random& r, int target)
{
    // The whole part of a real draw from 1 up to 9 - o: the subtrahends 1 to 8 - o.
    int s = int(r.real() * (8 - onesOf(target)) + 1);
    // For a target of 45, s is 1..3 and the largest minuend is 48. For 48 the factor is 0 and s is
    // 1, which gives 49-1.
    return {target + s, Op::Minus, s};
}

Spawn drawSpawn(Random& r, const SplatTheJelliesVariant& v, SpawnState& s, int target)
{
    Spawn out;
    ++s.count;
    // Two jellies in a row never share a lane, so a new one does not come down right behind the
    // last.
    out.lane =
        drawUntil<int>([&] { return int(r.real() * 4); }, [&](int lane) { return lane != s.lane; });
    s.lane = out.lane;
    // count is the number of spawns since the last right one. With check = 2 the first spawn is
    // free and the second forced; with check = 1 the next one is forced at once. A forced equation
    // always gives the target and resets count, so count cannot run past check.
    out.forced = s.count == s.check;
    // With freeFirst a forced spawn draws a free equation too and then overwrites it. That still
    // uses up random numbers, so moving this line changes what follows from the same source.
    if (v.freeFirst) out.equation = v.free(r, target);
    if (out.forced) {
        s.check = getRandom(r, 1, 2);
        out.equation = v.forced(r, target);
    } else if (!v.freeFirst) {
        out.equation = v.free(r, target);
    }
    if (out.equation.value() == target) s.count = 0;
    return out;
}

JellyHeading jellyHeading(int target, bool coloured)
{
    JellyHeading h{std::string(headingStart) + std::to_string(target), 0, 0};
    if (!coloured) return h;
    // The coloured range is two characters wide, 33 to 35. A one-digit target such as 7 ends the
    // text at 34, and the added space keeps the range inside it.
    h.text += ' ';
    h.from = int(headingStart.size());
    h.to = h.from + 2;
    return h;
}

std::span<const SplatTheJelliesVariant> splatTheJelliesVariants()
{
    return variants;
}

// --- The game ---

SplatTheJellies::SplatTheJellies(Engine& e, const SplatTheJelliesVariant& v)
    : ArithmeticGame(e), v_(v)
{
    // A check of 1 or 2 puts the first right jelly first or second in the game.
    spawn_.check = getRandom(e.random(), 1, 2);
}

void SplatTheJellies::startGame()
{
    const double W = _width, H = _height;
    placeHome(v_.home);
    back_ = _mainMc.child("back");
    back_.hide();
    timer_ins_sound = engine().timer(owner, instructionEvery, 0, [this] { ins_sound(); });
    loopMusic("Bg7.mp3");
    for (std::string_view name :
         {splatSound, wipeSound, sounds::burst, sounds::cheer, sounds::tryAgain})
        engine().preload(appFile(name));
    Clip bg = _mainMc.child("bg");
    scalingheight(bg, 1.01);
    placing(bg, W / 2, H / 2);
    head_ = _mainMc.child("head");
    scalingwidth(head_, 1);
    placing(head_, W / 2, head_.height() / 2.15);
    confity_ = _mainMc.child("confity");
    scalingheight(confity_, 1.02);
    placing(confity_, W / 2, H / 2);
    confity_.gotoAndStop(1);
    confity_.hide();
    if (_mainMc.find("buddy")) standBuddy(0.22, false);
    for (int n = 1; n <= splatClips; ++n)
        scalingheight(_mainMc.child("anima" + std::to_string(n)), splatHeight);
    onLoadComplete();
}

void SplatTheJellies::stopVoices()
{
    instruction_.stop();
    number_.stop();
}

void SplatTheJellies::onLoadComplete()
{
    const double W = _width;
    ++act_count;
    splat_count = 0;
    ending_ = false;
    stopVoices();
    freePool.clear();
    usedPool.clear();
    animaArray.clear();
    head_.raise();
    // The last round's next spawn may still be pending. Left running, it would go on beside the
    // chain started below, and jellies would come twice as often.
    tmr.stop();
    for (const Clip& c : _mainMc.children()) {
        std::string name = c.name();
        if (name.find("jelly") != std::string::npos) {
            // A fade or a shake still under way ends here, before the jelly comes back.
            engine().killTweensOf(c);
            release(c);
            scalingheight(c, jellyHeight);
            freePool.insert(freePool.begin(), c);
            c.gotoAndStop(1);
            c.hide();
            c.setAlpha(1);
        } else if (name.find("anima") != std::string::npos) {
            c.hide();
        }
    }
    for (int n = 1; n <= splatClips; ++n) {
        Clip splat = _mainMc.child("anima" + std::to_string(n));
        // Two widths to the right is out of sight; a splat stays there until anim moves it to a
        // tap.
        splat.setX(2 * W);
        splat.hide();
        splat.gotoAndStop(1);
        animaArray.push_back(splat);
    }
    // The target has to be set before setLanes, which draws the first equation from it.
    // Remembering it keeps the next round from asking for the same number.
    ans = v_.target(engine().random(), previousAnswer);
    previousAnswer = ans;
    instruction_ = sayInOrder({soundFolderFile(instructionName)}, [this] { ins_sound_comp(); });
    JellyHeading heading = jellyHeading(ans, v_.colouredHeading);
    Clip txt = head_.child("txt");
    txt.setText(heading.text);
    if (heading.to > heading.from) txt.setTextColor(Color::rgb(0x0000FF), heading.from, heading.to);
    setLanes();
    back_.show();
    back_.onTap(
        owner, [this] { goback(); }, "wipe");
    // The frame handler outlives the round. Adding a second one would move each jelly twice per
    // frame.
    if (fall_ < 0) fall_ = engine().onFrame(owner, [this] { t(); });
}

void SplatTheJellies::setLanes()
{
    const double W = _width;
    Random& r = engine().random();
    Spawn s = drawSpawn(r, v_, spawn_, ans);
    // With no jelly free, nothing is shown this time, and the delay below still keeps the chain
    // going.
    if (!freePool.empty()) {
        size_t k = size_t(getRandom(r, 0, int(freePool.size()) - 1));
        Clip jelly = freePool[k];
        freePool.erase(freePool.begin() + long(k));
        jelly.show();
        jelly.child("txt").setText(expressionText(s.equation, Spacing::Tight));
        usedPool.push_back(jelly);
        // The lanes are centred at 1/5 to 4/5 of the width, and x varies by half a jelly to either
        // side. With W = 1000 and w = 100, lane 2 gives x from 550 up to 650.
        double c = (s.lane + 1) * W / 5, w = jelly.width();
        jelly.setX(r.real() * w + (c - w / 2));
        jelly.setY(-jelly.height());
    }
    tmr = engine().delay(owner, spawnEvery, [this] { setLanes(); });
}

void SplatTheJellies::listen(const Clip& jelly)
{
    jelly.on(
        Pointer::Press, owner, [this](const PointerEvent& e) { spalStart(e.current, e.stage); },
        pressTag);
}

void SplatTheJellies::release(const Clip& jelly)
{
    jelly.off(Pointer::Press, owner, pressTag);
}

void SplatTheJellies::t()
{
    const double H = _height;
    // The loop erases from usedPool, so it walks over a copy.
    std::vector<Clip> falling = usedPool;
    for (const Clip& jelly : falling) {
        // The place just under the top child. The heading was raised to the top at the round's
        // start, so the jellies pass beneath it, and the newest lies above the older ones.
        _mainMc.setChildIndex(jelly, std::max(0, _mainMc.numChildren() - 2));
        if (jelly.y() >= 1.5 * H) {
            jelly.setY(-2 * H);
            jelly.hide();
            release(jelly);
            freePool.push_back(jelly);
            usedPool.erase(std::find(usedPool.begin(), usedPool.end(), jelly));
        } else {
            // A jelly crosses the height of the screen in 80 frames, whatever the screen's size.
            jelly.setY(jelly.y() + H / 80);
            // spalStart takes the press handler off a tapped jelly; renewing it here is what makes
            // a wrongly tapped one answer again on the next frame.
            listen(jelly);
        }
    }
}

void SplatTheJellies::spalStart(const Clip& jelly, Point stage)
{
    timer_ins_sound.reset();
    timer_ins_sound.start();
    stopVoices();
    release(jelly);
    // What follows the five letters of "jelly", two characters at most: "jelly3" gives "3".
    std::string colour = jelly.name().substr(5, 2);
    Equation e;
    // Text that cannot be read as an expression counts as wrong.
    bool right = readExpression(jelly.child("txt").text(), &e) && e.value() == ans;
    if (right) {
        ++splat_count;
        jelly.hide();
        usedPool.erase(std::remove(usedPool.begin(), usedPool.end(), jelly), usedPool.end());
        freePool.push_back(jelly);
        anim(colour, stage);
        number_ = sayInOrder({numberVoice(ans)});
        playEffect(splatSound);
        buddiesAct("cheer");
        return;
    }
    // The jelly shakes as it falls on, and can be tapped again while it does.
    shakeTween(jelly, 4, 11);
    buddiesAct("droop");
    if (!pl) return;
    // Until "Try again" has been heard to its end, further wrong taps shake the jelly but do not
    // start the voice again.
    pl = false;
    tryAgain_ = sayInOrder({appFile(sounds::tryAgain)}, [this] { pl = true; });
}

void SplatTheJellies::anim(const std::string& colour, Point stage)
{
    if (animaArray.empty()) return;
    Clip splat = animaArray.front();
    splat.moveTo(_mainMc.globalToLocal(stage));
    if (auto c = splatColour(colour)) splat.setTint(*c);
    _mainMc.setChildIndex(splat, std::max(0, _mainMc.numChildren() - 2));
    // degrade lowers the waiting splats as well, so each starts again at full opacity.
    splat.setAlpha(1);
    splat.show();
    // The splat just used goes to the back, so the next tap takes the one that has rested longest.
    std::rotate(animaArray.begin(), animaArray.begin() + 1, animaArray.end());
    splat.gotoAndPlay(1);
    splat.onceAtEnd(owner, [this](const Clip& c) { la(c); });
}

void SplatTheJellies::la(const Clip& splat)
{
    splat.stop();
    degrade();
    // Only the first splat to end after the fourth right one ends the round; the ones still
    // playing then leave their marks and nothing more.
    if (splat_count < rightsPerRound || ending_) return;
    ending_ = true;
    // After the first round the falling jellies fade for as long as the round-end pause lasts.
    // After the second, gameEndCelebration hides them instead.
    if (act_count < 2) {
        timer_ins_sound.reset();
        for (const Clip& jelly : usedPool)
            engine().tweenTo(owner, jelly, fadeMillis / 1000.0, {.alpha = 0});
    }
    playConfity();
}

void SplatTheJellies::degrade()
{
    // Each splat that ends takes 0.02 from all of them, itself included. A mark is at 0.92 once it
    // and three later ones have ended.
    for (const Clip& splat : animaArray) splat.setAlpha(splat.alpha() - 0.02);
}

// --- The instruction ---

void SplatTheJellies::ins_sound()
{
    timer_ins_sound.stop();
    instruction_.stop();
    instruction_ = sayInOrder({soundFolderFile(instructionName)}, [this] { ins_sound_comp(); });
}

void SplatTheJellies::ins_sound_comp()
{
    number_ = sayInOrder({numberVoice(ans)}, [this] {
        // The wait starts when the number has been spoken, so the 7 s run from the end of the
        // voice. A tap on a jelly starts them afresh.
        timer_ins_sound.reset();
        timer_ins_sound.start();
    });
}

void SplatTheJellies::goback()
{
    playEffect(wipeSound);
    const double away = 2 * engine().width();
    // The marks are moved, not hidden or stopped, so a splat still playing reaches its end out of
    // sight and la still counts it.
    for (int n = 1; n <= splatClips; ++n) _mainMc.child("anima" + std::to_string(n)).setX(away);
}

// --- Round end and game end ---

GameBase::Celebration SplatTheJellies::roundEndCelebration()
{
    return {.pause = fadeMillis};
}

GameBase::Celebration SplatTheJellies::gameEndCelebration()
{
    // The frame handler goes first, because t would put the press handlers back on the jellies
    // released below.
    if (fall_ >= 0) engine().removeFrameHandler(fall_);
    fall_ = -1;
    tmr.stop();
    head_.hide();
    for (const Clip& c : _mainMc.children()) {
        if (c.name().find("jelly") == std::string::npos) continue;
        release(c);
        c.hide();
    }
    back_.off(Pointer::Tap, owner, "wipe");
    tryAgain_.stop();
    int k = int(engine().random().real() * 4);
    std::filesystem::path praise = sharedVoice(arithmeticPraise[size_t(k)] + ".mp3");
    Celebration c =
        finale(confity_, confity_, {appFile(sounds::burst), praise, appFile(sounds::cheer)});
    c.onTop = true;
    return c;
}

void SplatTheJellies::teardown()
{
    timer_ins_sound.stop();
    tmr.stop();
    // gameEndCelebration may have removed the handler already; the -1 keeps it from being removed
    // twice.
    if (fall_ >= 0) engine().removeFrameHandler(fall_);
    fall_ = -1;
    // Press handlers and tweens are dropped while usedPool still lists the jellies, so the pools
    // are cleared last.
    for (const Clip& jelly : usedPool) release(jelly);
    for (const Clip& jelly : usedPool) engine().killTweensOf(jelly);
    if (back_) back_.off(Pointer::Tap, owner, "wipe");
    stopVoices();
    tryAgain_.stop();
    freePool.clear();
    usedPool.clear();
    animaArray.clear();
}

ROZUV_GAME_VARIANTS(math, variants, SplatTheJellies, RootAndHome)

}  // namespace rz::games::math
