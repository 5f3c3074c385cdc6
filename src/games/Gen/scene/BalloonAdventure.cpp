/*
 * Runs a scrolling tap game: objects drift across looping background panels, and a tapped one
 * bursts to show a number, word or picture, or to speed the scroll up for a while. The activity
 * row found at the start decides what is revealed, the header, the voices and the music. A tap
 * adds an entry to bursts_, a frame handler waits for the burst clip to finish, and settling the
 * entry either reveals an item or starts the boost. A second frame handler moves everything and
 * sends objects that have left the screen to the back of the queue, settling an open burst first.
 * When the items run out, gameOverFlag blocks further taps and the confetti closes the game.
 */
#include "games/Gen/scene/BalloonAdventure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "games/base/text_parts.h"
#include "platform/files.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_BalloonAdventure, RootHomeElementAndFolder)

namespace balloon {

namespace {
constexpr std::string_view pop = "CommonSounds/other sounds/BalloonBurst3.mp3";
constexpr std::string_view asteroid = "CommonSounds/Sfx/asteroidspop.mp3";
constexpr std::string_view star = "CommonSounds/Sfx/whitestaranimationnew.mp3";
// Ends in a blank because the header is joined straight on to it.
constexpr std::string_view continents = "Learn countries that belong in ";
constexpr std::string_view continentVoice = "learn countries that belong in..._Tovian.mp3";

using L = List;
using S = Second;
// An empty instruction, as in the vowels row, means that the file is chosen from the header by
// vowelInstruction. The length of the words before the header also fixes where its blue colouring
// begins, so changing them moves the coloured range with them.
constexpr std::array<Activity, 14> table = {{
    {"skip", L::Skip, "Learn skip counting by ", "", "learn skip counting by..._Tovian.mp3",
     S::SharedStep, "Gr1Bg39.mp3", pop, false},
    {"consonant", L::Header, "Learn words that blend with ", "",
     "learn words that blend with..._Tovian.mp3", S::SharedHeader, "Gr1Bg35.mp3", asteroid, true},
    {"vowels", L::Header, "Learn the ", " words", "", S::Vowel, "Gr1Bg38.mp3", star, false},
    {"africa", L::Header, continents, "", continentVoice, S::Header, "Gr1Bg38.mp3", star, false},
    {"northAmerica", L::Header, continents, "", continentVoice, S::Header, "Gr1Bg38.mp3", star,
     false},
    {"europe", L::Header, continents, "", continentVoice, S::Header, "Gr1Bg35.mp3", asteroid, true},
    {"southAmerica", L::Header, continents, "", continentVoice, S::Header, "Gr1Bg36.mp3", pop,
     false},
    {"asia", L::Header, continents, "", continentVoice, S::Header, "Gr1Bg37.mp3", star, false},
    {"sight", L::Header, "", "", "learn sight words_Tovian.mp3", S::None, "Gr1Bg35.mp3", asteroid,
     true},
    {"rhyming", L::Key, "Learn words that rhyme with ", "",
     "learn words that rhyme with..._Tovian.mp3", S::Header, "Gr1Bg36.mp3", pop, false},
    {"common", L::Common, "Learn common nouns", "", "learn common nouns_Tovian.mp3", S::None,
     "Gr1Bg36.mp3", pop, false},
    {"living", L::Pictures, "Tap on the coins to reveal all ", " things",
     "tap on the coins to reveal all living things_Tovian.mp3", S::None, "Gr1Bg38.mp3", star, false,
     "living"},
    {"nonLiving", L::Pictures, "Tap on the coins to reveal all ", " things",
     "tap on the coins to reveal all non-living things_Tovian.mp3", S::None, "Gr1Bg38.mp3", star,
     false, "nonLiving"},
    {"word", L::Header, "Learn the words from the word family ", "",
     "learn the words from the word family..._Tovian.mp3", S::Header, "Gr1Bg37.mp3", star, false},
}};
}  // namespace

std::span<const Activity> activities()
{
    return table;
}

// The pointer leads into the constant table, so it stays valid for the whole run. An unknown name
// gives null, and the game then still scrolls and bursts, but has no header, voice or music and
// reveals a fixed text.
const Activity* activityOf(std::string_view varient)
{
    for (auto& a : table) {
        if (a.varient == varient) return &a;
    }
    return nullptr;
}

// Splits at '#' into groups and then at ',' into items: "a,b#c,d" becomes {a, b} and {c, d}. Which
// item of a group serves as the header is decided later, in activitySetUp.
std::vector<std::vector<std::string>> groupsOf(std::string_view displayArray)
{
    std::vector<std::vector<std::string>> out;
    for (auto& g : splitAt(displayArray, '#')) out.push_back(splitAt(g, ','));
    return out;
}

// Gives everything after the first blank, so "long a" yields "a"; a header without a blank yields
// an empty string.
std::string secondWord(std::string_view header)
{
    size_t blank = header.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(header.substr(blank + 1));
}

std::string vowelInstruction(std::string_view header)
{
    std::string_view first = header.substr(0, header.find(' '));
    if (first == "long") return "learn the long..._Tovian.mp3";
    if (first == "short") return "learn the short..._Tovian.mp3";
    return {};
}

// Text that does not start with a number, an empty attribute included, counts as 0, and so do
// infinities and NaN. Trailing text is ignored: "0.5x" gives 0.5.
double decimal(std::string_view text)
{
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && std::isfinite(v) ? v : 0;
}

// The multiplier at which the counting ends: step 2 stops at 25 (2 x 25 = 50), step 5 at 20 and
// step 10 at 10 (both 100). The check for a positive step also keeps the division away from zero.
int skipCount(int step)
{
    return step == 2 ? 25 : step > 0 ? 100 / step : 0;
}

std::string itemVoice(std::string_view item, bool ukRule)
{
    if (ukRule && item == "United Kingdom") return voiceFile("uk");
    return voiceFile(lowerCase(item));
}

// Deals like a pack of cards: each frame from first_ to last_ comes up once before the pool is
// filled again.
int LookPool::deal(Random& r)
{
    if (pool_.empty()) {
        for (int f = first_; f <= last_; ++f) pool_.push_back(f);
    }
    // Still empty after refilling means that first_ lies above last_; the previous frame is given
    // again, as there is nothing to draw from.
    if (pool_.empty()) return dealt_;
    // Only a fresh pool can hold the frame dealt last, so the redraw stops a look from coming
    // twice running across a refill. With a single frame in the pool the repeat has to be
    // accepted, or the draw would never end.
    size_t at =
        drawUntil<size_t>([&] { return size_t(randomRange(r, 0, double(pool_.size()) - 1)); },
                          [&](size_t i) { return pool_[i] != dealt_ || pool_.size() == 1; });
    dealt_ = pool_[at];
    pool_.erase(pool_.begin() + std::ptrdiff_t(at));
    return dealt_;
}

}  // namespace balloon

namespace {
constexpr Color headerBlue = Color::rgb(0x0000CD);
// Frames of the clip inside each object. The looks dealt to untapped objects run from firstLook to
// T - 1; the last frame, T, is where a burst booster comes to rest.
constexpr int stillFrame = 1, burstFrame = 2, livingFrame = 3, nonLivingFrame = 4, firstLook = 5;
}  // namespace

Gen_BalloonAdventure::Gen_BalloonAdventure(Engine& e) : GameBase(e, Scene::OwnLayout) {}

// The attributes are read before setGame because the layout depends on them: dist is the player's
// place as a share of the screen width, and multi is the sideways offset of the objects in object
// widths, used by Center only. A moveType other than "right" or "center" means Left.
void Gen_BalloonAdventure::startGame()
{
    activity_ = balloon::activityOf(myXML.attr("varient"));
    std::string m = myXML.attr("moveType");
    moveType = m == "right" ? Move::Right : m == "center" ? Move::Center : Move::Left;
    dist = balloon::decimal(myXML.attr("dist"));
    multi = balloon::decimal(myXML.attr("multi"));
    setGame();
}

void Gen_BalloonAdventure::setGame()
{
    mainAct = _mainMc.child("mainAct");
    placing(mainAct, _width / 2, _height / 2);
    finalconfity = _mainMc.child("finalconfity");
    finalconfity.gotoAndStop(1);
    finalconfity.hide();
    scalingheight(finalconfity, 1.01);
    placing(finalconfity, _width / 2, _height / 2);
    hidePanel = _mainMc.child("hidePanel");
    hidePanel.gotoAndStop(1);
    hidePanel.setWidth(_width);
    hidePanel.setHeight(_height);
    placing(hidePanel, _width / 2, _height / 2);
    mainAct.gotoAndStop(2);
    BG = mainAct.child("BG");
    scalingheight(BG, 1.05);
    placing(BG, 0, 0);
    questionPanel = _mainMc.child("questionPanel");
    scalingheight(questionPanel, 0.1);
    placing(questionPanel, _width / 2, 0);
    player = BG.child("player");
    ballonGame();
    initialBalloonPlacing();
    player.gotoAndStop(1);
    // The friend's boost is played once per boost, never on its own at the start.
    player.child("inPlayer").gotoAndStop(1);
    // Started last, since parallaxBG works on the panels, the decor and the object queue that the
    // calls above fill in.
    scroll_ = engine().onFrame(owner, [this] { parallaxBG(); });
}

// Lines the three panels up one after another and sets the speed. Positions are centres, so
// neighbours lie half of each extent apart, less 1% to overlap and hide the seam: after a 1000
// wide panel at 0, the next stands at 990.
void Gen_BalloonAdventure::ballonGame()
{
    for (int i = 0; i < 3; ++i) bg[i] = BG.child(fmt::format("bg{}", i + 1));
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            if (Clip d = BG.find(fmt::format("bg{}_{}", i, j))) decor_.push_back(d);
        }
    }
    Clip first = BG.child("object1");
    // The step per frame is 2% of an object's width, so 2 units for a width of 100. ogMove keeps
    // this normal step so that the boost can be undone exactly.
    move = ogMove = 0.02 * first.width();
    player.setX(scene({dist * _width, 0}).x);
    for (int i = 1; i < 3; ++i) {
        const Clip &p = bg[i - 1], &c = bg[i];
        switch (moveType) {
            case Move::Left:
                c.setX(p.x() + p.width() / 2 + c.width() / 2 - 0.01 * c.width());
                break;
            case Move::Right:
                c.setX(p.x() - p.width() / 2 - c.width() / 2 + 0.01 * c.width());
                break;
            case Move::Center:
                c.setY(p.y() + p.height() / 2 + c.height() / 2 - 0.01 * c.height());
                break;
        }
    }
    hidePanel.gotoAndStop(moveType == Move::Left ? 2 : moveType == Move::Right ? 3 : 4);
    if (moveType == Move::Left) {
        // The pieces were gathered panel by panel, so k / 3 gives the panel of piece k: 0 to 2
        // belong to the first, 3 to 5 to the second. This pairing counts on three pieces for each
        // panel.
        for (size_t k = 0; k < decor_.size(); ++k) decor_[k].setX(bg[k / 3].x());
    }
}

// activitySetUp has to come first: for the picture activities it leaves object1 on a picture
// frame, and the deal below then replaces that with an ordinary look.
void Gen_BalloonAdventure::initialBalloonPlacing()
{
    activitySetUp();
    Clip first = BG.child("object1");
    T = inObject(first).totalFrames();
    randomArray.emplace(firstLook, T - 1);
    int n = 0;
    for (auto& c : BG.children()) {
        if (c.name().find("object") == std::string::npos) continue;
        ++n;
        c.setMouseChildren(false);
        deal(c);
    }
    // Objects are fetched by number up to the count just made, so their names must run from
    // object1 without a gap. The array order set here is the order in which they travel, and
    // re-entry depends on it.
    for (int i = 1; i <= n; ++i) {
        Clip o = BG.child(fmt::format("object{}", i));
        size_t at = objArrayParalax.size();
        // The handler keeps an index and not a reference, because the array is still growing and
        // may move its elements.
        o.onTap(owner, [this, at] { burstAnimation(objArrayParalax[at]); });
        makeTappable(o);
        objArrayParalax.push_back(o);
    }
    last = objArrayParalax.size() - 1;

    const double right = scene({_width, 0}).x, left = scene({0, 0}).x;
    const Point top = scene({_width / 2, 0});
    // Rows with the decor flag keep their objects level when the scene moves left; otherwise Left
    // and Right objects are staggered, the even ones a quarter of their height up and the odd ones
    // as much down.
    const bool straight = activity_ && activity_->decor;
    for (size_t i = 0; i < objArrayParalax.size(); ++i) {
        const Clip& o = objArrayParalax[i];
        const Clip* prev = i ? &objArrayParalax[i - 1] : nullptr;
        const double up = i % 2 == 0 ? -0.25 : 0.25;
        switch (moveType) {
            case Move::Left:
                // The queue waits off screen. With objects 100 wide and the edge at 1000, the
                // first stands at 1050, the next at 1250 and then 1450, a gap of one width between
                // them.
                o.setX(prev ? prev->x() + prev->width() + o.width() : right + o.width() / 2);
                if (!straight) o.setY(o.y() + up * o.height());
                break;
            case Move::Right:
                o.setX(prev ? prev->x() - prev->width() - o.width() : left - o.width() / 2);
                o.setY(o.y() + up * o.height());
                break;
            case Move::Center:
                // Objects alternate left and right of the middle, and each starts one object
                // height above the one before, so they come down in zigzag.
                o.setX(top.x + (i % 2 == 0 ? -1 : 1) * o.width() * multi);
                o.setY(prev ? prev->y() - prev->height() : top.y - o.height());
                break;
        }
    }
}

// Picks the round's content and from it the header, the two spoken parts and the music. Without an
// activity none of these is set.
void Gen_BalloonAdventure::activitySetUp()
{
    if (!activity_) return;
    using balloon::List;
    const balloon::Activity& a = *activity_;
    std::string header;
    if (a.list == List::Skip) {
        int r = randomRange(1, 3);
        skip = r == 1 ? 2 : r == 2 ? 5 : 10;
        header = std::to_string(skip);
        instSecond = header;
    } else if (a.list == List::Pictures) {
        // The pictures clip is reached through the frame that carries it, so object1 is moved
        // there just to count its frames. Each frame number goes into pictures_ once, which makes
        // every picture appear once a game.
        Clip in = inObject(BG.child("object1"));
        in.gotoAndStop(a.pictures == "living" ? livingFrame : nonLivingFrame);
        int frames = in.child(a.pictures).totalFrames();
        for (int f = 1; f <= frames; ++f) pictures_.push_back(f);
        header = a.pictures == "living" ? "living" : "non-living";
    } else {
        auto groups = balloon::groupsOf(
            myXML.children.empty() ? std::string() : myXML.children.front().attr("DisplayArray"));
        if (!groups.empty())
            displayArray = groups[size_t(randomRange(0, double(groups.size()) - 1))];
        // A Key list uses a random item as its header, a Header list its first. Either way the
        // item leaves displayArray, so the header itself is never revealed under a balloon. A
        // Common list keeps the whole group and has no header.
        if (a.list == List::Key && !displayArray.empty()) {
            size_t k = size_t(randomRange(0, double(displayArray.size()) - 1));
            header = displayArray[k];
            displayArray.erase(displayArray.begin() + std::ptrdiff_t(k));
        } else if (a.list == List::Header && !displayArray.empty()) {
            header = displayArray.front();
            displayArray.erase(displayArray.begin());
        }
        // For vowels the header is spoken in two parts: "long a" picks the "learn the long" voice
        // first and leaves "a words" for the second.
        instSecond =
            a.second == balloon::Second::Vowel ? balloon::secondWord(header) + " words" : header;
    }

    // The header: the coloured part sits between the activity's own words.
    std::string shown;
    // Equal bounds mean that nothing is coloured, as for the common nouns and the sight words.
    size_t begin = 0, end = 0;
    if (a.list == List::Common) {
        shown = std::string(a.before);
    } else if (a.varient == "sight") {
        shown = header;
    } else {
        shown = std::string(a.before) + header + std::string(a.after);
        // The end is one past the header: "Learn skip counting by " has 23 characters, so a header
        // of "10" gives 23 to 25.
        begin = a.before.size();
        end = begin + header.size();
    }
    showHeader(shown, begin, end);

    std::string first = a.second == balloon::Second::Vowel ? balloon::vowelInstruction(header)
                                                           : std::string(a.instruction);
    instructionChannel =
        playSound(first.empty() ? std::filesystem::path() : soundFolderFile(first));
    if (a.second != balloon::Second::None) {
        // A voice that cannot be played counts as ended.
        if (instructionChannel.playing()) {
            instructionChannel.onComplete(owner, [this] { secondHalfSound(); });
        } else {
            secondHalfSound();
        }
    }
    bgloop(soundFolderFile(a.music));
}

void Gen_BalloonAdventure::showHeader(const std::string& text, size_t begin, size_t end)
{
    Clip q = questionPanel.child("question");
    q.setText(text);
    if (end > begin) q.setTextColor(headerBlue, int(begin), int(end));
    engine().tweenFromTo(owner, q, 0.5, {.y = -questionPanel.height()}, {.y = q.y()},
                         {.ease = Easing::Linear});
}

// Plays the part of the instruction that names the header. It reads activity_ without a check, as
// activitySetUp, which calls it or hooks it to the first voice, has already returned when there is
// none.
void Gen_BalloonAdventure::secondHalfSound()
{
    using balloon::Second;
    std::filesystem::path voice;
    std::string file = voiceFile(lowerCase(instSecond));
    switch (activity_->second) {
        case Second::None:
            return;
        case Second::SharedStep:
        case Second::SharedHeader:
            voice = platform::isPlainFileName(file) ? sharedVoice(file) : std::filesystem::path();
            break;
        case Second::Vowel:
        case Second::Header:
            voice =
                platform::isPlainFileName(file) ? soundFolderFile(file) : std::filesystem::path();
            break;
    }
    instructionChannel = playSound(voice);
}

void Gen_BalloonAdventure::deal(const Clip& o)
{
    inObject(o).gotoAndStop(randomArray->deal(engine().random()));
}

// --- The scroll ---

double Gen_BalloonAdventure::along(const Clip& c) const
{
    // Center travels along y and the others along x. setAlong and extent make the same choice,
    // which lets the scroll treat all directions with one formula; the three must agree.
    return moveType == Move::Center ? c.y() : c.x();
}

void Gen_BalloonAdventure::setAlong(const Clip& c, double v) const
{
    moveType == Move::Center ? c.setY(v) : c.setX(v);
}

double Gen_BalloonAdventure::extent(const Clip& c) const
{
    return moveType == Move::Center ? c.height() : c.width();
}

void Gen_BalloonAdventure::parallaxBG()
{
    // Everything travels by the step in the direction of travel: left (-1), right or down (+1).
    const double way = moveType == Move::Left ? -1 : 1;
    for (auto& p : bg) setAlong(p, along(p) + way * move);
    if (moveType == Move::Left) {
        for (size_t k = 0; k < decor_.size(); ++k) decor_[k].setX(bg[k / 3].x());
    }
    // The edge the scene leaves by: the screen's left, right or bottom edge.
    const Point exit = moveType == Move::Left    ? Point{0, _height / 2}
                       : moveType == Move::Right ? Point{_width, _height / 2}
                                                 : Point{_width / 2, _height};
    const double out = moveType == Move::Center ? scene(exit).y : scene(exit).x;
    // A panel wholly past the edge goes behind the one before it in the cycle.
    for (int i = 0; i < 3; ++i) {
        // (i + 2) % 3 is the previous index with wrap-around: panel 0 follows panel 2. Moving left
        // with the edge at 0, a 1000 wide panel at -501 has its right side at -1, so it goes to
        // 990 beyond the panel before it.
        const Clip &p = bg[i], &before = bg[(i + 2) % 3];
        if (way * (along(p) - way * extent(p) / 2 - out) > 0)
            setAlong(p,
                     along(before) - way * (extent(before) / 2 + extent(p) / 2 - 0.01 * extent(p)));
    }
    for (auto& o : objArrayParalax) {
        setAlong(o, along(o) + way * move);
        // Left waits until x is a full width past the edge, whereas Right and Center let an object
        // go after half its extent.
        bool gone =
            moveType == Move::Left ? o.x() + o.width() < out : along(o) - extent(o) / 2 > out;
        if (gone) reEnter(o);
        if (celebrating_) return;  // the scroll stopped inside that re-entry
    }
}

void Gen_BalloonAdventure::reEnter(const Clip& o)
{
    // A burst still under way on the object is resolved before it takes its new look.
    auto b =
        std::find_if(bursts_.begin(), bursts_.end(), [&](const Burst& x) { return x.object == o; });
    // The entry is copied and erased before it is settled, because erasing ends the iterator's
    // life and settling consults bursts_ to decide which objects may be tapped again. The frame
    // set here is the one watchBursts would have left the object on.
    if (b != bursts_.end()) {
        Burst done = *b;
        bursts_.erase(b);
        inObject(o).gotoAndStop(done.booster ? T : stillFrame);
        settleBurst(done);
    }
    deal(o);
    // The reveal just settled may have ended the game, whose objects then stand still.
    if (celebrating_) {
        o.gotoAndStop(1);
    } else {
        o.gotoAndPlay(1);
    }
    // The spacing repeats that of initialBalloonPlacing. Only the coordinate along the travel
    // changes, so an object keeps its stagger or its side for the whole game.
    const Clip& tail = objArrayParalax[last];
    switch (moveType) {
        case Move::Left:
            o.setX(tail.x() + tail.width() + o.width());
            break;
        case Move::Right:
            o.setX(tail.x() - tail.width() - o.width());
            break;
        case Move::Center:
            o.setY(tail.y() - tail.height());
            break;
    }
    if (!gameOverFlag) makeTappable(o);
    // Objects leave in array order, so the one that has just re-entered is the new tail. With five
    // objects last goes from 4 to 0 when object 0 returns, and object 1 then lines up behind it.
    last = (last + 1) % objArrayParalax.size();
}

// --- Taps and bursts ---

bool Gen_BalloonAdventure::onBurst(const Clip& o) const
{
    return std::any_of(bursts_.begin(), bursts_.end(),
                       [&](const Burst& b) { return b.object == o; });
}

// A tap locks all objects until its burst is settled. An object that re-enters meanwhile becomes
// tappable again, which is why several bursts can overlap and bursts_ is a list.
void Gen_BalloonAdventure::burstAnimation(const Clip& o)
{
    if (gameOverFlag || onBurst(o)) return;
    obj = o;
    untapAll();
    burstChannel = playEffect(activity_ ? activity_->burst : balloon::activities()[0].burst);
    Clip in = inObject(o);
    // The look has to be read before the jump to burstFrame, since the label belongs to the frame
    // being left. The answer travels with the burst entry from here on.
    bool booster = in.frameLabel() == "run";
    in.gotoAndStop(burstFrame);
    in.child("burst").gotoAndPlay(1);
    if (booster) {
        if (!running) {
            move = ogMove * balloon::boostFactor;
            running = true;
        }
        player.gotoAndStop(3);
    }
    bursts_.push_back({o, booster});
    // One watcher serves all open bursts; a negative id means that none is running.
    if (watcher_ < 0) watcher_ = engine().onFrame(owner, [this] { watchBursts(); });
}

// Works in three steps: finished burst clips move their object to its resting frame, entries whose
// object rests there are taken out of bursts_, and only then are they settled.
void Gen_BalloonAdventure::watchBursts()
{
    for (auto& o : objArrayParalax) {
        Clip in = inObject(o);
        if (in.currentFrame() != burstFrame) continue;
        Clip b = in.child("burst");
        // A burst counts as over from its last frame but one: with 12 frames, at frame 11.
        if (b.currentFrame() < b.totalFrames() - 1) continue;
        bool booster = std::any_of(bursts_.begin(), bursts_.end(),
                                   [&](const Burst& x) { return x.object == o && x.booster; });
        in.gotoAndStop(booster ? T : stillFrame);
    }
    std::vector<Burst> ended;
    std::erase_if(bursts_, [&](const Burst& b) {
        bool done = inObject(b.object).currentFrame() == (b.booster ? T : stillFrame);
        if (done) ended.push_back(b);
        return done;
    });
    if (bursts_.empty() && watcher_ >= 0) {
        engine().removeFrameHandler(watcher_);
        watcher_ = -1;
    }
    // Settling waits until the list is final, as tapAllUnrevealed passes over objects still listed
    // in bursts_ and would leave the one just finished locked.
    for (auto& b : ended) settleBurst(b);
}

void Gen_BalloonAdventure::settleBurst(const Burst& b)
{
    if (!b.booster && gameOverFlag) {
        // A burst that outlasts the last reveal has nothing left to show: it ends spent.
        inObject(b.object).gotoAndStop(T);
        return;
    }
    if (!b.booster) {
        displayBurst(b.object);
        // displayBurst may have revealed the last item and set gameOverFlag, in which case the
        // objects must stay locked.
        if (!gameOverFlag) tapAllUnrevealed();
        return;
    }
    // A booster reveals nothing, so taps open again at once while the player's run plays; the
    // speed drops back in inPlayerEnd when that run is over.
    if (!gameOverFlag) tapAllUnrevealed();
    Clip in = player.child("inPlayer");
    in.gotoAndPlay(1);
    in.onceAtEnd(owner, [this](const Clip& c) {
        c.gotoAndStop(1);
        inPlayerEnd();
    });
}

void Gen_BalloonAdventure::inPlayerEnd()
{
    // A booster still bursting keeps the boost: it ends after the run that follows that burst.
    if (std::any_of(bursts_.begin(), bursts_.end(), [](const Burst& b) { return b.booster; }))
        return;
    player.gotoAndStop(1);
    if (running) {
        move = ogMove;
        running = false;
    }
}

void Gen_BalloonAdventure::makeTappable(const Clip& o)
{
    o.setMouseEnabled(true);
}

void Gen_BalloonAdventure::untapAll()
{
    for (auto& o : objArrayParalax) o.setMouseEnabled(false);
}

// Picture activities reveal on their own picture frame, the others on stillFrame with its text, so
// the same frame can mean different things in two activities.
bool Gen_BalloonAdventure::showsItem(const Clip& o) const
{
    int f = inObject(o).currentFrame();
    if (activity_ && activity_->list == balloon::List::Pictures)
        return f == (activity_->pictures == "living" ? livingFrame : nonLivingFrame);
    return f == stillFrame;
}

// Undoes the lock of burstAnimation. An object showing its item stays locked until it re-enters
// with a new look.
void Gen_BalloonAdventure::tapAllUnrevealed()
{
    for (auto& o : objArrayParalax) {
        if (!showsItem(o) && !onBurst(o)) makeTappable(o);
    }
}

// --- The reveal ---

void Gen_BalloonAdventure::revealText(const Clip& o, const std::string& text,
                                      const std::filesystem::path& voice)
{
    // Both voices are cut off first so that the new item is not spoken over the instruction or the
    // previous item.
    itemChannel.stop();
    instructionChannel.stop();
    Clip in = inObject(o);
    in.gotoAndStop(stillFrame);
    in.child("txt").setText(text);
    o.gotoAndStop(1);
    itemChannel = playSound(voice);
}

void Gen_BalloonAdventure::displayBurst(const Clip& o)
{
    using balloon::List;
    // Without an activity a burst shows a fixed text and never counts towards the end.
    if (!activity_) {
        inObject(o).gotoAndStop(stillFrame);
        inObject(o).child("txt").setText("Set Value Here");
        return;
    }
    switch (activity_->list) {
        case List::Skip: {
            int n = skip * skip2++;
            revealText(o, std::to_string(n), sharedVoice(voiceFile(std::to_string(n))));
            // skip2 has already moved on, so this is true right after the last multiple: in steps
            // of 5, revealing 100 leaves skip2 at 21, above the limit of 20.
            if (skip2 > balloon::skipCount(skip)) theEnd(o);
            return;
        }
        case List::Header:
        case List::Key:
        case List::Common: {
            if (displayArray.empty()) return;
            bool common = activity_->list == List::Common;
            // A negative length marks the first reveal; the size has to be kept before the item is
            // taken out.
            if (common && commonLength < 0) commonLength = int(displayArray.size());
            size_t at = size_t(randomRange(0, double(displayArray.size()) - 1));
            std::string item = displayArray[at];
            displayArray.erase(displayArray.begin() + std::ptrdiff_t(at));
            std::string file = balloon::itemVoice(item, !common);
            revealText(
                o, item,
                platform::isPlainFileName(file) ? soundFolderFile(file) : std::filesystem::path());
            // Common nouns end after commonReveals items, counted as the kept length less what
            // remains. Header and Key lists end when the array is empty.
            bool done = common ? commonLength - int(displayArray.size()) >= balloon::commonReveals
                               : displayArray.empty();
            if (done) theEnd(o);
            return;
        }
        case List::Pictures: {
            if (pictures_.empty()) return;
            itemChannel.stop();
            instructionChannel.stop();
            bool living = activity_->pictures == "living";
            Clip in = inObject(o);
            in.gotoAndStop(living ? livingFrame : nonLivingFrame);
            size_t at = size_t(randomRange(0, double(pictures_.size()) - 1));
            Clip pic = in.child(activity_->pictures);
            // The picture must be on its frame before the label is read below, as that label names
            // the voice file.
            pic.gotoAndStop(pictures_[at]);
            pictures_.erase(pictures_.begin() + std::ptrdiff_t(at));
            std::string file = voiceFile(lowerCase(pic.frameLabel().value_or("")));
            itemChannel = playSound(platform::isPlainFileName(file) ? soundFolderFile(file)
                                                                    : std::filesystem::path());
            if (pictures_.empty()) theEnd(o);
            return;
        }
    }
}

// --- The end ---

void Gen_BalloonAdventure::theEnd(const Clip& lastTapped)
{
    // Taps are closed at once, but the scroll keeps running until callFinalConfetti removes it.
    hidePanel.gotoAndStop(1);
    untapAll();
    gameOverFlag = true;
    const Point centre = scene({_width / 2, _height / 2});
    // True while the last object has yet to reach the middle of the screen, and the finish is then
    // put off by endDelay. Moving left with the middle at 500, an object at 700 waits and one at
    // 300 ends the game at once.
    bool before = moveType == Move::Left    ? lastTapped.x() > centre.x
                  : moveType == Move::Right ? lastTapped.x() < centre.x
                                            : lastTapped.y() < centre.y;
    auto finish = [this] {
        for (auto& o : objArrayParalax) o.gotoAndStop(1);
        player.gotoAndStop(1);
        player.child("inPlayer").gotoAndStop(1);
        callFinalConfetti();
    };
    if (before) {
        endDelay_ = engine().delay(owner, balloon::endDelay, finish);
    } else {
        finish();
    }
}

void Gen_BalloonAdventure::callFinalConfetti()
{
    // The flag makes the celebration run once. It also tells reEnter and parallaxBG, which may be
    // further up the call stack when a re-entry settles the last reveal, to leave the objects
    // standing.
    if (celebrating_) return;
    celebrating_ = true;
    praiseChannel = playSound(sharedVoice(pickOne(praiseSet) + ".mp3"));
    btnHome.hide();
    if (scroll_ >= 0) engine().removeFrameHandler(scroll_);
    scroll_ = -1;
    player.gotoAndStop(1);
    player.child("inPlayer").gotoAndStop(1);
    finalconfity.show();
    finalconfity.raise();
    // The home button stays hidden until the confetti has played; the sounds are stopped before
    // the end is announced.
    finalconfity.playOnce(owner, [this](const Clip& c) {
        c.hide();
        c.gotoAndStop(1);
        btnHome.show();
        engine().stopAllSounds();
        dispatchEnd();
    });
}

void Gen_BalloonAdventure::teardown()
{
    // The owner has let go of every handler, delay, watcher and sound; what is left are handles.
    if (BG) {
        for (auto& c : BG.children()) c.setMouseEnabled(false);
    }
    // -1 is the value that burstAnimation and callFinalConfetti take as no handler, so an old id
    // is not used again.
    scroll_ = watcher_ = -1;
    bursts_.clear();
    objArrayParalax.clear();
    decor_.clear();
    BG = player = questionPanel = hidePanel = finalconfity = obj = Clip();
    for (auto& p : bg) p = Clip();
}

}  // namespace rz::games
