// The cookie-matching games: their problems, their table of variants, and the play of one game.
// Nothing here waits on a timer: the game moves on as the cookies' animations reach their last
// frames and as the burst sound ends.

#include "games/math/cookies/MatchTheCookies.h"

#include <charconv>
#include <string>

#include "games/base/helpers.h"

namespace rz::games::math {

namespace {

// Runs a pair-matching game in which result cookies and expression cookies are tapped two at a
// time. A cookie's state is the frame it stands on: enter moves it there and writes its label, and
// shownValue reads the number back from that label. A tap changes the frame, and the per-frame
// checkPairs finds two tapped cookies and hands them to judge, which calls matched or wrongPair.
// The ends of their animations lead to burstEnded and wining, or to wrongEnded, which puts the
// pair back and starts the check again.
constexpr std::string_view music = "Bg2.mp3", instruction = "match the pairs_Tovian.mp3";
constexpr std::string_view burstSound = "CommonSounds/other sounds/BubbleBurst1.mp3";
// The praise of a finished round.
const std::vector<std::string> victoryArray = {
    "Amazing!_Tovian", "Bravo!_Tovian", "Good Job!_Tovian", "Nice Work!_Tovian", "Perfect!_Tovian"};
constexpr std::string_view tapTag = "cookie";

constexpr MatchTheCookiesVariant variants[] = {
    {"MatchTheCookies_add_20NX", Op::Plus, sumFrom10To20, CookieLabel::OneText, HomePlace::Corner},
    {"MatchTheCookies_sub_20NX", Op::Minus, differenceFrom10To20, CookieLabel::OneText,
     HomePlace::ByScreenShape},
    {"MatchTheCookies_add_2d_by2dNX", Op::Plus, twoDigitSumFrom30, CookieLabel::TwoFields,
     HomePlace::Corner},
    {"MatchTheCookies_sub_2d_by2dNX", Op::Minus, twoDigitDifferenceFrom20, CookieLabel::TwoFields,
     HomePlace::ByScreenShape},
};

// The whole text must be a number: "12" gives 12, while an empty text, "12a" and a number too
// large for an int give no value.
std::optional<int> wholeNumber(std::string_view text)
{
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// The label a cookie carries in a state: the field `numTxt` of the state's child.
Clip labelIn(const Clip& cookie, CookieState s)
{
    // Each path leads through the child of that state, so the cookie should already stand on the
    // state's frame; enter changes the frame before it asks for the label.
    switch (s) {
        case CookieState::Idle:
            return cookie.at("idle.numTxt");
        case CookieState::Tapped:
            return cookie.at("tap.tap1.numTxt");
        case CookieState::Wrong:
            return cookie.at("wrong.wrong1.numTxt");
        case CookieState::Burst:
            return cookie.child("burst").find("numTxt");
    }
    return {};
}

// Whether the animation child `name` of the cookie stands at its last frame.
bool atEnd(const Clip& cookie, std::string_view name)
{
    Clip a = cookie.find(name);
    return a && a.currentFrame() == a.totalFrames();
}

}  // namespace

std::span<const MatchTheCookiesVariant> matchTheCookiesVariants()
{
    return variants;
}

// --- Problems ---

Equation sumFrom10To20(Random& r, const std::vector<int>& taken)
{
    int sum = 0, a = 0;
    do {
        sum = randomRange(r, 10, 20);
        // The first addend stops one short of the sum, so the second runs from 1 to 14: a sum of
        // 20 with 6 gives 6 + 14. A sum already taken discards both draws.
        a = randomRange(r, 6, sum - 1);
    } while (ChkIsNumPresent(sum, taken));
    return {a, Op::Plus, sum - a};
}

Equation differenceFrom10To20(Random& r, const std::vector<int>& taken)
{
    int d = randomRange(r, 10, 20);
    while (ChkIsNumPresent(d, taken)) d = randomRange(r, 10, 20);
    // The minuend can equal the difference, which gives a problem such as 15 - 0; a difference of
    // 20 leaves no other choice than 20 - 0.
    int m = randomRange(r, d, 20);
    return {m, Op::Minus, m - d};
}

Equation twoDigitSumFrom30(Random& r, const std::vector<int>& taken)
{
    Equation e;
    do {
        e = twoDigitSumWithoutCarry(r, TensDraw::ByDigit);
    } while (ChkIsNumPresent(e.value(), taken));
    return e;
}

Equation twoDigitDifferenceFrom20(Random& r, const std::vector<int>& taken)
{
    int d = randomRange(r, 20, 87);
    while (ChkIsNumPresent(d, taken)) d = randomRange(r, 20, 87);
    // Every difference from 20 to 87 has such a pair: its minuend less 10 at the least.
    return subtractionWithDifference(r, d, 99).value_or(Equation{d + 10, Op::Minus, 10});
}

CookieRound drawCookieRound(Random& r, const MatchTheCookiesVariant& v)
{
    CookieRound round;
    std::vector<int> taken;
    // Each value joins taken before the next pair is drawn, so no two pairs share a result and
    // every expression has exactly one partner.
    for (auto& pair : round.pairs) {
        pair = v.pair(r, taken);
        taken.push_back(pair.value());
    }
    // A shuffle of 0 to 3 keeps two results from landing in one place. Just the first cookiePairs
    // entries are used, so that constant must not exceed four.
    std::vector<int> columns{0, 1, 2, 3};
    ShuffleArray(r, columns);
    for (size_t k = 0; k < cookiePairs; ++k) round.columns[k] = columns[k];
    return round;
}

Point expressionSlot(int k)
{
    return {0.2 + 0.2 * k, k % 2 == 0 ? 0.7 : 0.3};
}

// The rows are the reverse of expressionSlot's, so an expression and a result in the same column
// stand apart: in column 1 both have x 0.4, with the expression at y 0.3 and the result at y 0.7.
Point resultSlot(int column)
{
    return {0.2 + 0.2 * column, column % 2 == 0 ? 0.3 : 0.7};
}

// --- The game ---

MatchTheCookies::MatchTheCookies(Engine& e, const MatchTheCookiesVariant& v)
    : ArithmeticGame(e), v_(v)
{}

void MatchTheCookies::startGame()
{
    for (std::string_view s : {sounds::cheer, sounds::burst}) engine().preload(appFile(s));
    for (std::string_view s : {sounds::pick, burstSound, sounds::tryAgain, sounds::chime})
        engine().preload(appFile(s));
    loopMusic(music);
    bg_ = _mainMc.child("bg");
    tutorialBg_ = _mainMc.child("tutorial_bg");
    victory_ = _mainMc.child("victoryAnimation");
    conf_ = _mainMc.child("Conf");
    hand_ = _mainMc.child("dragHand");
    hand_.setMouseEnabled(false);
    hand_.setMouseChildren(false);
    for (int n = 1; n <= cookiesInMovie; ++n) {
        for (std::string_view kind : {"obj", "cpy"}) {
            if (Clip c = _mainMc.find(std::string(kind) + std::to_string(n)))
                everyCookie_.push_back(c);
        }
    }
    // Pair k has its result at index k and its expression at cookiePairs + k. The placing, the
    // labels and the hint all rely on this order.
    for (size_t k = 0; k < cookiePairs; ++k) {
        cookies_[k] = _mainMc.child("obj" + std::to_string(k + 1));
        cookies_[cookiePairs + k] = _mainMc.child("cpy" + std::to_string(k + 1));
    }
    setUpRound();
    playSound(soundFolderFile(instruction));
}

void MatchTheCookies::setUpRound()
{
    count_ = 0;
    _mainMc.gotoAndStop(1);
    contentPlacing();
    // This comes before showHint, which places the hand from the first cookie's position and
    // height.
    gamePlay();
    showHint();
    placeHome(v_.home);
    btnHome.show();
}

void MatchTheCookies::contentPlacing()
{
    const double W = _width, H = _height;
    for (const Clip& c : {bg_, tutorialBg_, victory_, conf_}) {
        scalingheight(c, 1.01);
        placing(c, W / 2, H / 2);
    }
    for (const Clip& c : {victory_, conf_}) {
        c.gotoAndStop(1);
        c.hide();
    }
    scalingheight(hand_, 0.15);
    // The first column stands at a fifth of the width, over the 4:3 middle's edge on a wide
    // screen: the friend keeps to the screen's own corner, left of it on every shape.
    if (_mainMc.find("buddy")) {
        Clip buddy = standBuddy(0.17);
        placing(buddy, 0.6 * buddy.width(), buddy.y());
    }
}

void MatchTheCookies::gamePlay()
{
    const double W = _width, H = _height;
    round_ = drawCookieRound(engine().random(), v_);
    for (size_t k = 0; k < cookiePairs; ++k) {
        Point r = resultSlot(round_.columns[k]), e = expressionSlot(int(k));
        placing(cookies_[k], r.x * W, r.y * H);
        placing(cookies_[cookiePairs + k], e.x * W, e.y * H);
    }
    for (size_t i = 0; i < cookies_.size(); ++i) {
        scalingheight(cookies_[i], 0.24);
        cookies_[i].show();
        matched_[i] = false;
        enter(i, CookieState::Idle);
        arm(i, true);
    }
    // Pair 1 and the hand stand above the tutorial layer.
    cookies_[0].raise();
    cookies_[cookiePairs].raise();
    hand_.raise();
    held_ = -1;
    armPairCheck();
}

// --- Labels and states ---

void MatchTheCookies::writeLabel(size_t i, const Clip& numTxt) const
{
    if (!numTxt) return;
    if (isResult(i)) {
        numTxt.child("txt").setText(std::to_string(round_.pairs[i].value()));
        return;
    }
    const Equation& e = round_.pairs[i - cookiePairs];
    if (v_.label == CookieLabel::OneText) {
        // The text must stay one that readExpression understands, since shownValue takes the value
        // from the label and not from round_.
        numTxt.child("txt").setText(expressionText(e, Spacing::Tight));
    } else {
        numTxt.child("txt1").setText(std::to_string(e.a));
        numTxt.child("txt2").setText(std::to_string(e.b));
    }
}

void MatchTheCookies::enter(size_t i, CookieState s)
{
    const Clip& c = cookies_[i];
    // The enum's value is the frame number, so the states and the movie's frames must keep the
    // same numbering.
    c.gotoAndStop(int(s));
    // A result cookie's burst carries no label.
    if (s == CookieState::Burst && isResult(i)) return;
    writeLabel(i, labelIn(c, s));
}

// Gives -1 for a label that cannot be read. It looks in the tapped state's label, so call it while
// the cookie is still on that frame.
int MatchTheCookies::shownValue(size_t i) const
{
    Clip label = labelIn(cookies_[i], CookieState::Tapped);
    if (isResult(i)) return wholeNumber(label.child("txt").text()).value_or(-1);
    if (v_.label == CookieLabel::OneText) {
        Equation e;
        return readExpression(label.child("txt").text(), &e) ? e.value() : -1;
    }
    auto a = wholeNumber(label.child("txt1").text()), b = wholeNumber(label.child("txt2").text());
    if (!a || !b) return -1;
    return Equation{*a, v_.op, *b}.value();
}

// --- Taps ---

void MatchTheCookies::arm(size_t i, bool on)
{
    armed_[i] = on;
    if (on) {
        cookies_[i].on(
            Pointer::Tap, owner, [this, i](const PointerEvent&) { onTap(i); }, tapTag);
    } else {
        cookies_[i].off(Pointer::Tap, owner, tapTag);
    }
}

void MatchTheCookies::removelistener()
{
    for (size_t i = 0; i < cookies_.size(); ++i) {
        if (cookies_[i]) arm(i, false);
    }
}

void MatchTheCookies::onTap(size_t i)
{
    // The flag drops a tap that still arrives after the cookie was disarmed, so a cookie is not
    // handled twice for one turn.
    if (!armed_[i]) return;
    arm(i, false);
    hintStep(i);
    playEffect(sounds::pick);
    enter(i, CookieState::Tapped);
}

// --- The hint ---

void MatchTheCookies::pointHandAt(const Clip& cookie)
{
    placing(hand_, cookie.x(), cookie.y() + 0.4 * cookie.height());
}

void MatchTheCookies::showHint()
{
    if (tutorial_ != 0) return;
    hand_.show();
    pointHandAt(cookies_[0]);
    tutorialBg_.gotoAndStop(1);
    tutoBg_ = 2;
}

// The first tap moves tutoBg_ from 2 to 3 and the hand to pair 1's cookie of the other kind; the
// second hides the hand and the layer. Each match raises tutorial_, so after the first one no hint
// returns, not even in a new round.
void MatchTheCookies::hintStep(size_t tapped)
{
    if (tutorial_ != 0) return;
    if (tutoBg_ == 2) {
        tutoBg_ = 3;
    } else if (tutoBg_ == 3) {
        hand_.hide();
        tutorialBg_.hide();
    }
    pointHandAt(isResult(tapped) ? cookies_[cookiePairs] : cookies_[0]);
}

// --- The pair check ---

void MatchTheCookies::armPairCheck()
{
    // The id test keeps a single handler, since both gamePlay and wrongEnded call this.
    if (pairCheck_ < 0) pairCheck_ = engine().onFrame(owner, [this] { checkPairs(); });
}

void MatchTheCookies::disarmPairCheck()
{
    if (pairCheck_ >= 0) engine().removeFrameHandler(pairCheck_);
    pairCheck_ = -1;
}

// Works from frames, not from the order of taps: the first tapped cookie found is kept in held_,
// and the next one is judged against it. If two are tapped between checks, the lower index is held
// and both are judged in the same pass. A match sets held_ back to -1, so the scan can go on and
// hold a third.
void MatchTheCookies::checkPairs()
{
    for (size_t i = 0; i < cookies_.size(); ++i) {
        // A wrong pair stops the check until its animation ends.
        if (pairCheck_ < 0) return;
        if (stateOf(i) != CookieState::Tapped || int(i) == held_) continue;
        if (held_ < 0) {
            held_ = int(i);
            continue;
        }
        judge(size_t(held_), i);
    }
}

void MatchTheCookies::judge(size_t held, size_t other)
{
    // A match needs one result and one expression. The test for 0 or more keeps two unreadable
    // labels, both -1, from counting as equal.
    bool match = isResult(held) != isResult(other) && shownValue(held) >= 0 &&
                 shownValue(held) == shownValue(other);
    if (match) {
        matched(held, other);
    } else {
        wrongPair(held, other);
    }
}

void MatchTheCookies::matched(size_t a, size_t b)
{
    ++count_;
    // Read before the loop below, which moves both cookies off the tapped frame that shownValue
    // needs.
    int result = shownValue(isResult(a) ? a : b);
    for (size_t i : {a, b}) {
        arm(i, false);
        matched_[i] = true;
        enter(i, CookieState::Burst);
    }
    // The number follows the burst sound; one that cannot be played has ended at once.
    playEffect(burstSound).onComplete(owner, [this, result] { playSound(numberVoice(result)); });
    for (size_t i : {a, b})
        cookies_[i].child("burst").onceAtEnd(owner, [this](const Clip&) { burstEnded(); });
    held_ = -1;
    ++tutorial_;
    buddiesAct("cheer");
}

void MatchTheCookies::wrongPair(size_t a, size_t b)
{
    // A third cookie tapped while the wrong animation plays keeps its tapped frame, and the first
    // check after wrongEnded takes it as the held one.
    disarmPairCheck();
    playEffect(sounds::tryAgain);
    for (size_t i : {a, b}) enter(i, CookieState::Wrong);
    for (size_t i : {a, b})
        cookies_[i].child("wrong").onceAtEnd(owner, [this](const Clip&) { wrongEnded(); });
    buddiesAct("droop");
}

void MatchTheCookies::wrongEnded()
{
    // Both cookies of a pair end on the same frame; the first end puts both back.
    bool any = false;
    for (size_t i = 0; i < cookies_.size(); ++i) {
        if (stateOf(i) == CookieState::Wrong && atEnd(cookies_[i], "wrong")) {
            enter(i, CookieState::Idle);
            any = true;
        }
    }
    if (!any) return;
    held_ = -1;
    armPairCheck();
    for (size_t i = 0; i < cookies_.size(); ++i) {
        if (!matched_[i]) arm(i, true);
    }
}

void MatchTheCookies::burstEnded()
{
    for (const Clip& c : cookies_) {
        if (CookieState(c.currentFrame()) == CookieState::Burst && atEnd(c, "burst")) c.hide();
    }
    // count_ rises when a pair matches, not when its burst ends, so the round is won at the first
    // burst end after the last match.
    wining();
}

// --- Rounds and the end ---

void MatchTheCookies::wining()
{
    if (count_ < cookiePairs) return;
    // The later burst ends of this round find the round over.
    count_ = 1;
    removelistener();
    playEffect(sounds::chime);
    disarmPairCheck();
    victory_.show();
    victory_.raise();
    victory_.gotoAndPlay(1);
    // The range 0 to 4 covers the five names in victoryArray; change both together.
    playSound(sharedVoice(victoryArray[size_t(randomRange(0, 4))] + ".mp3"));
    ++totalCount_;
    victory_.onceAtEnd(owner, [this](const Clip&) { roundCelebrationEnded(); });
}

void MatchTheCookies::roundCelebrationEnded()
{
    victory_.hide();
    victory_.gotoAndStop(1);
    if (totalCount_ >= totalActivity_) {
        finalCelebration();
        return;
    }
    gameOver();
    setUpRound();
}

// Runs between rounds, not at the end: it rewinds all the cookies startGame collected, and
// setUpRound then deals the next round.
void MatchTheCookies::gameOver()
{
    for (const Clip& c : everyCookie_) c.gotoAndStop(1);
    for (size_t i = 0; i < cookies_.size(); ++i) arm(i, true);
}

void MatchTheCookies::finalCelebration()
{
    btnHome.hide();
    conf_.show();
    conf_.raise();
    conf_.gotoAndPlay(1);
    playEffect(sounds::cheer);
    playEffect(sounds::burst);
    conf_.onceAtEnd(owner, [this](const Clip& c) {
        c.stop();
        c.hide();
        // The shell tears the game down inside this call, so nothing may follow it.
        dispatchEnd();
    });
}

void MatchTheCookies::teardown()
{
    for (const Clip& c : everyCookie_) c.stop();
    armed_ = {};
    totalCount_ = count_ = totalActivity_ = 0;
    disarmPairCheck();
    // Emptied because startGame appends to this list instead of replacing it.
    everyCookie_.clear();
    cookies_ = {};
    held_ = -1;
}

ROZUV_GAME_VARIANTS(math, variants, MatchTheCookies, RootAndHome)

}  // namespace rz::games::math
