/*
 * Runs a snake that is steered with a held pointer and eats the fruits that carry right answers.
 * startGame reads the levels and passes to fn_level_select, which builds the body; buildRound
 * later resets the level's state and sets a new question on that same body. While the pointer is
 * down, onEnterFrameHandler moves the head, drags the parts after it and hands touched fruits to
 * judge, which shortens answersArray or moves the fruit elsewhere. The last answer leads to
 * levelEnd, but the celebration starts only when a voice has finished.
 */
#include "games/Gen/jumping/HungrySnake.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/base/text_parts.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_HungrySnake, RootHomeElementAndFolder)

namespace {

// Tags that keep the two groups of stage handlers apart, so steering can be taken off while the
// press handler stays.
constexpr std::string_view steerTag = "steer", downTag = "down";
constexpr Color keyColour{0, 0, 205, 255};
constexpr double wrongPauseMs = 500;

// The contents whose answer voices lie in the shared voices rather than the sound folder.
bool speaksShared(std::string_view id)
{
    static constexpr std::array<std::string_view, 4> ids = {
        "Rozuv1_FractionDrive", "Rozuv1_OddEvenSpaceship", "Rozuv1_PlaceValueKite",
        "Rozuv1_CargoTruck"};
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The contents whose answer voices lie in the sound folder. A content in neither list speaks no
// answer, except the time content, which answerVoice handles first.
bool speaksFromFolder(std::string_view id)
{
    static constexpr std::array<std::string_view, 14> ids = {
        "Rozuv1_Underwater2DShapes",   "Rozuv1_Underwater3DShapes", "Rozuv1_UnderwaterWords",
        "Rozuv1_SightWordsShark",      "Rozuv1_HungryShark",        "Rozuv1_RhymingRocket",
        "Rozuv1_CollectTheHomophones", "Rozuv1_ConsonantPickup",    "Rozuv1_SpaceVowels",
        "Rozuv1_CargoNouns",           "Rozuv1_FlyingTenses",       "Rozuv1_StarWords",
        "Rozuv1_TrailerPrepositions",  "Rozuv1_FoodPickUp"};
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

constexpr std::string_view spaceTime = "Rozuv1_SpaceTime", fractionDrive = "Rozuv1_FractionDrive";

// The two voices that tell the time of a time number, 1 to 12.
std::pair<std::string_view, std::string_view> timeOfNumber(int n)
{
    // Entry n - 1 belongs to number n, and each pair is in speaking order: 2 says "quarter past",
    // "2" and 7 says "quarter to", "8".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> times = {{
        {"1_Tovian", "o'clock_Tovian"},
        {"quarter past_Tovian", "2_Tovian"},
        {"half past_Tovian", "3_Tovian"},
        {"4_Tovian", "o'clock_Tovian"},
        {"half past_Tovian", "5_Tovian"},
        {"quarter past_Tovian", "6_Tovian"},
        {"quarter to_Tovian", "8_Tovian"},
        {"8_Tovian", "o'clock_Tovian"},
        {"half past_Tovian", "9_Tovian"},
        {"10_Tovian", "o'clock_Tovian"},
        {"quarter past_Tovian", "11_Tovian"},
        {"quarter to_Tovian", "1_Tovian"},
    }};
    // An empty pair tells answerVoice to stay silent.
    if (n < 1 || n > 12) return {};
    return times[size_t(n - 1)];
}

std::string upperCase(std::string s)
{
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to an
    // unsigned byte.
    for (char& c : s) c = char(std::toupper(uint8_t(c)));
    return s;
}

// stod takes a leading number, so "5 parts" gives 5. It throws when there is none or when it is
// out of range, and then the fallback is used.
double numberOf(const std::string& s, double fallback)
{
    try {
        return s.empty() ? fallback : std::stod(s);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

std::string_view snakeEatFolder(std::string_view contentId)
{
    static constexpr std::array<std::string_view, 5> sea = {
        "Rozuv1_Underwater2DShapes", "Rozuv1_Underwater3DShapes", "Rozuv1_UnderwaterWords",
        "Rozuv1_SightWordsShark", "Rozuv1_HungryShark"};
    bool crunch = std::find(sea.begin(), sea.end(), contentId) != sea.end();
    return crunch ? "CommonSounds/eating" : "CommonSounds/y_activities";
}

// Drops the "#" marks and notes where the text between two of them lands. "ab#cd#e" shows "abcde":
// the first mark sets begin to 2, the second, at 5, sets end to 4 because one mark before it is
// gone. A single mark leaves end below begin, which arrangeQuestion takes as nothing to colour.
MarkedText markedSpan(std::string_view text)
{
    MarkedText m;
    int start = -1;
    for (int i = 0; i < int(text.size()); ++i) {
        if (text[size_t(i)] != '#') {
            m.shown += text[size_t(i)];
            continue;
        }
        if (start < 0) start = i;
        m.end = i - 1;
    }
    if (start >= 0) {
        m.coloured = true;
        m.begin = start;
    }
    return m;
}

// With more levels than are played, the order stays and the start is random, early enough to leave
// a full run: 10 levels and loop 4 put the upper bound at 5, so levels 5 to 8 still fit. Otherwise
// all levels are shuffled and play starts at 0.
std::pair<std::vector<int>, int> snakeLevelOrder(Random& r, int n, int loop)
{
    std::vector<int> a;
    for (int i = 0; i < n; ++i) a.push_back(i);
    if (n > loop) return {a, games::randomRange(r, 0, n - loop - 1)};
    games::ShuffleArray(r, a);
    return {a, 0};
}

// Rotation 0 faces along positive y, hence the 90 taken off: a target along positive x gives -90.
// Straight along negative y gives -180, which is folded to 180 so that results stay above -180 and
// at most 180.
double snakeHeading(Point from, Point to)
{
    double t = std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI - 90;
    if (t <= -180) t += 360;
    if (t > 180) t -= 360;
    return t;
}

std::pair<double, bool> snakeTurn(double rotation, double target)
{
    // Within one step the head takes the target angle exactly, as a full step would swing it past
    // and back.
    if (std::abs(target - rotation) < Gen_HungrySnake::turnStep) return {target, true};
    double s = Gen_HungrySnake::turnStep;
    // Turns the shorter way round. From 170 to -170 the plain difference is 340, so the step is
    // added and the angle passes through 180 instead of going back through 0.
    double turn =
        target > rotation ? (target - rotation < 180 ? s : -s) : (rotation - target < 180 ? -s : s);
    double r = rotation + turn;
    if (r <= -180) r += 360;
    if (r > 180) r -= 360;
    return {r, false};
}

// A vector of length s from one point towards another. For dx 3, dy -4 and s 10 the ratio is 0.75,
// so y is 8, x is 6 and the result is {6, -8}.
Point stepVector(Point from, Point to, double s, Point previous)
{
    double dx = to.x - from.x, dy = to.y - from.y;
    // Equal points have no direction, so the caller's previous vector is used and nothing is
    // divided by zero; the next two lines take the straight cases apart for the same reason.
    if (dx == 0 && dy == 0) return previous;
    if (dx == 0) return {0, dy > 0 ? s : -s};
    if (dy == 0) return {dx > 0 ? s : -s, 0};
    double r = std::abs(dx) / std::abs(dy);
    double y = std::sqrt(s * s / (r * r + 1)), x = r * y;
    return {dx > 0 ? x : -x, dy > 0 ? y : -y};
}

std::filesystem::path Gen_HungrySnake::inFolder(std::string_view value) const
{
    // Values that name a file inside the folder start with its separator.
    return std::filesystem::path(musicFile.string() + std::string(value));
}

// The value is joined on as it stands, so it must begin with "/".
std::filesystem::path Gen_HungrySnake::shared(std::string_view value) const
{
    return appFile(std::string("CommonSounds/zz_Games") + std::string(value));
}

void Gen_HungrySnake::startGame()
{
    mainAct = _mainMc.child("mainAct");
    mainAct.moveTo({_width / 2, _height / 2});
    mainAct.setScale(1);
    Clip bg = _mainMc.child("bg");
    scalingheight(bg, 1.05);
    bg.moveTo({_width / 2, _height / 2});
    bg.show();
    // The distance the head covers in one frame, also used as the limit for having arrived.
    speed = 0.02 * _height;
    head = mainAct.child("head");
    head.gotoAndStop(1);
    miniconfity = _mainMc.child("miniconfity");
    finalconfity = _mainMc.child("finalconfity");
    for (const Clip& c : {miniconfity, finalconfity}) {
        c.gotoAndStop(1);
        scalingheight(c, 1.01);
        c.hide();
        c.moveTo({_width / 2, _height / 2});
    }
    contentId = myXML.attr("name");
    scaleHead = numberOf(myXML.attr("scalingMC"), 0);
    topheader = _mainMc.child("topheader");
    scalingheight(topheader, headerHeight);
    topheader.moveTo({_width / 2, 0});
    gameType = myXML.attr("GameType");
    scaleOptMC = numberOf(myXML.attr("scalingOptMC"), 0.12);
    loop = myXML.intAttr("LOOP");
    for (const XmlElement& o : myXML.children) {
        Level l;
        l.question = splitAt(o.text, ',');
        l.options = splitAt(o.attr("OPTIONS"), ',');
        l.answers = splitAt(o.attr("RIGHTANS"), ',');
        l.hitterSound = splitAt(o.attr("hitterSound"), ',');
        l.rightwrongfinal = splitAt(o.attr("rightwrongfinal"), ',');
        // Padded to five so that the fixed indexes can be read unchecked: 0 is the eating sound, 1
        // the wrong sound, 3 the instruction pair and 4 the background music.
        l.rightwrongfinal.resize(std::max<size_t>(l.rightwrongfinal.size(), 5));
        l.questag = o.attr("questag");
        l.showtext = o.attr("visibletextQues");
        l.showtextAns = o.attr("visibletextAns");
        l.highlightLetter = o.attr("highlightLetterQues");
        l.blueBox = o.attr("blueBox");
        l.startno = o.intAttr("startno");
        l.snakeLength = numberOf(o.attr("snakeLength"), 0);
        levels_.push_back(std::move(l));
    }
    // Nothing below works without a level, so the game ends before one is asked for.
    if (levels_.empty()) {
        endForUnknownType("Gen_HungrySnake");
        return;
    }
    std::tie(order_, currentLevel) = snakeLevelOrder(engine().random(), int(levels_.size()), loop);
    bgloop(inFolder(level().rightwrongfinal[4]));
    // Both clips are optional, so each later use tests them first.
    lvl = mainAct.find("lvl");
    blueBox = mainAct.find("blueBox");
    if (blueBox) blueBox.hide();
    // Gathered once, while the tiles still lie in mainAct; arrangeQuestion later moves them in and
    // out of the question row.
    for (const Clip& c : mainAct.childrenNamedLike("Final")) {
        c.moveTo({-_width, -_height});
        tiles.push_back(c);
    }
    fn_level_select();
}

void Gen_HungrySnake::fn_level_select()
{
    // parts and partScales share their indexes and must be cleared and filled together.
    parts.clear();
    partScales.clear();
    scalingheight(head, scaleHead);
    head.moveTo({0, 0});
    head.setRotation(0);
    for (const Clip& f : mainAct.childrenNamedLike("fruit")) {
        f.hide();
        f.moveTo({-_width, -_height});
    }
    std::vector<Clip> all = mainAct.childrenNamedLike("part");
    for (const Clip& p : all) {
        p.moveTo({-_width, -_width});
        scalingheight(p, partHeight);
    }
    int length = int(level().snakeLength);
    // Parts are fetched by number, not by child order, because the number decides the place behind
    // the head. Those beyond snakeLength stay parked off the scene.
    for (int k = 1; k <= int(all.size()) && k <= length; ++k) {
        Clip p = mainAct.child("part" + std::to_string(k));
        p.setX(head.x());
        // Cycles through the frames starting at the second: with 3 frames, parts 1 to 4 show 2, 3,
        // 1, 2.
        p.gotoAndStop(k % p.totalFrames() + 1);
        parts.push_back(p);
        // Keeps the resting scale before any ripple changes it; rippleStep and buildRound return
        // to it.
        partScales.push_back(p.scaleX());
    }
    // The parts wait straight above the head, so the chain lays the body out as a line above it.
    step = {0, -1};
    layChain();
    loadInstructions();
    playInstructions();
    setQuestion();
    // rippleStep counts up before it reads index, so -1 makes it begin with the first part.
    index = -1;
    // Presses are accepted only once the ripple has run down the whole body; with no parts that is
    // at once.
    rippleStep(0.2, {}, [this] { listenDown(true); });
}

void Gen_HungrySnake::loadInstructions()
{
    const auto& pair = level().rightwrongfinal[3];
    auto hash = pair.find('#');
    // Without a "#" the whole entry is the first voice, since substr then runs to the end.
    std::string first = pair.substr(0, hash);
    engine().preload(inFolder(first));
}

void Gen_HungrySnake::playInstructions()
{
    stopInstructions();
    const std::string& pair = level().rightwrongfinal[3];
    auto hash = pair.find('#');
    std::string first = pair.substr(0, hash);
    std::string second = hash == std::string::npos ? std::string() : pair.substr(hash + 1);
    // These two contents keep their second voice in their own folder; the others take it from the
    // shared voices.
    bool ownSecond =
        contentId == "Rozuv1_CollectTheHomophones" || contentId == "Rozuv1_RhymingRocket";
    std::filesystem::path then = ownSecond ? inFolder(second) : shared(second);
    instSnd = playSound(inFolder(first));
    // The second voice is chained to the end of the first and has its own channel, so
    // stopInstructions must stop both.
    instSnd.onComplete(owner, [this, then] { instSnd2 = playSound(then); });
}

void Gen_HungrySnake::stopInstructions()
{
    instSnd.stop();
    instSnd2.stop();
}

void Gen_HungrySnake::setQuestion()
{
    const Level& l = level();
    engine().preload(appFile(std::string(snakeEatFolder(contentId)) + l.rightwrongfinal[0]));
    engine().preload(appFile("CommonSounds/y_activities" + l.rightwrongfinal[1]));
    // A working copy that judge empties. The level's own list stays whole, and highlightNext
    // compares the two sizes to see whether anything has been eaten.
    answersArray = l.answers;
    // Must come before the fruits are placed, because it positions the blue box that placeFruit
    // keeps clear of.
    arrangeQuestion();
    if (lvl) {
        lvl.child("txt").hide();
        Rect content = mainAct.bounds(mainAct);
        lvl.moveTo({content.w / 2, content.h});
    }
    fruits.clear();
    for (size_t m = 1; m <= l.options.size(); ++m) {
        Clip f = mainAct.find("fruit" + std::to_string(m));
        // With fewer fruit clips than options, the options left over are not shown.
        if (!f) break;
        scalingheight(f, scaleOptMC);
        fruits.push_back(f);
    }
    // All fruits are scaled and listed before the first is placed. Those still waiting are parked
    // off the scene, far from any drawn spot, so they don't count as neighbours.
    for (size_t m = 0; m < fruits.size(); ++m) {
        const Clip& f = fruits[m];
        Clip label = f.child("label");
        label.setText(l.options[m]);
        // A hidden label still holds its text, which judge compares.
        label.setVisible(l.showtextAns != "false");
        // Fruits take successive frames from startno on, so startno 3 gives 3, 4, 5, held within
        // the frames the clip has.
        f.gotoAndStop(std::clamp(l.startno + int(m), 1, f.totalFrames()));
        f.show();
        placeFruit(f);
    }
}

void Gen_HungrySnake::arrangeQuestion()
{
    const Level& l = level();
    if (blueBox && contentId == fractionDrive) {
        blueBox.show();
        scalingheight(blueBox, 0.15);
        // The stage's top right corner in mainAct's coordinates; the box sits below the header
        // with a margin of a sixth of its width.
        Point p = mainAct.globalToLocal({_width, 0});
        double bw = blueBox.width(), bh = blueBox.height();
        blueBox.moveTo({p.x - bw / 2 - bw / 6, p.y + bh / 2 + bw / 6 + topheader.height()});
        blueBox.gotoAndStop(std::max(1, std::atoi(l.blueBox.c_str())));
    }
    for (const Clip& t : tiles)
        if (t.parent() == mainAct) t.child("label").setText("");
    if (QuestionMC) {
        // The tiles are reused, so they go back to mainAct before the old row is removed;
        // otherwise they would leave with it.
        for (const Clip& t : QuestionMC.children()) {
            t.child("label").setText("");
            mainAct.addChild(t);
            t.moveTo({-_width, -_height});
        }
        QuestionMC.removeFromParent();
    }
    QuestionMC = engine().createClip("QuestionMC");
    HighlightQuestionMC.clear();
    // Counts the blanks met so far, so the nth "_" gets the nth answer: "2,_,6,_" with answers
    // "4,8" fills the tiles with 2, 4, 6, 8 and dims the second and fourth.
    size_t blank = 0;
    MarkedText header = markedSpan(l.questag);
    Clip txt = topheader.at("question.txt");
    txt.setText(header.shown);
    if (header.coloured && header.end > header.begin)
        txt.setTextColor(keyColour, header.begin, std::min(header.end, int(header.shown.size())));
    double x = 0;
    for (size_t i = 0; i < l.question.size() && i < tiles.size(); ++i) {
        const Clip& t = tiles[i];
        Clip label = t.child("label");
        if (l.question[i] == "_") {
            label.setText(blank < l.answers.size() ? l.answers[blank] : "");
            ++blank;
            t.setAlpha(0.4);
            label.setVisible(l.showtext == "true");
            tiles[0].child("label").show();
        } else {
            // A given item is always in plain view, whatever an earlier level left on its tile.
            label.setText(l.question[i]);
            t.setAlpha(1);
            label.show();
        }
        // Scaled before the width is read, since each tile's place depends on its scaled width.
        scalingheight(t, tileHeight);
        if (i > 0) x += t.width();
        t.moveTo({x, 0});
        t.gotoAndStop(1);
        // Kept in step with the row's children, so highlightNext can use one index for both.
        HighlightQuestionMC.push_back(label.text());
        QuestionMC.addChild(t);
    }
    Rect hb = topheader.bounds(mainAct);
    Rect row = QuestionMC.bounds(QuestionMC);
    // The row's bounds need not start at its origin, so its own centre and top are taken off to
    // centre it under the header with a gap of 1% of the height.
    QuestionMC.moveTo({hb.centre().x - (row.x + row.w / 2), hb.bottom() - row.y + 0.01 * _height});
    mainAct.addChild(QuestionMC);
    Clip question = topheader.child("question");
    // A slide still running from the last level would fight the new one over y.
    engine().killTweensOf(question);
    engine().tweenFromTo(owner, question, 0.5, {.y = -topheader.localBounds().h}, {.y = 0},
                         {.ease = Easing::Linear});
    highlightNext();
}

// The next tile to fill goes to its "next" look: only blanks, as given tiles are never filled.
void Gen_HungrySnake::highlightNext()
{
    const Level& l = level();
    std::vector<Clip> row = QuestionMC.children();
    bool first = answersArray.size() == l.answers.size();
    bool marked = false;
    for (size_t i = 0; i < row.size(); ++i) {
        bool isBlank = i < l.question.size() && l.question[i] == "_";
        // Before anything is eaten, every blank holding the first answer is marked; afterwards
        // only the first one from globalK on, the place where judge will go on filling.
        bool next = !answersArray.empty() && isBlank && HighlightQuestionMC[i] == answersArray[0] &&
                    (first || !marked) && i >= globalK;
        if (next) {
            // Takes the place of the tile's text, so later calls don't choose this tile again.
            HighlightQuestionMC[i] = "$$";
            marked = true;
        }
        row[i].gotoAndStop(next ? 3 : 1);
    }
}

// Draws random spots until one overlaps neither head, header nor blue box and keeps its distance
// from body and other fruits, then lets the fruit grow there. Used for a new question and for a
// wrongly touched fruit.
void Gen_HungrySnake::placeFruit(const Clip& fruit)
{
    double w = fruit.width(), h = fruit.height();
    Rect headBox = head.bounds(mainAct), headerBox = topheader.bounds(mainAct);
    bool keepBox = blueBox && contentId == fractionDrive;
    Rect boxBox = keepBox ? blueBox.bounds(mainAct) : Rect::empty();
    // The spot is drawn again until it passes; a screen too small for the fruits takes the last
    // draw after many tries rather than hang.
    for (int tries = 0; tries < 2000; ++tries) {
        Point p{double(randomRange(-_width / 2, _width / 2 - w)),
                double(randomRange(-_height / 2, _height / 2 - h))};
        fruit.moveTo(p);
        Rect r = fruit.bounds(mainAct);
        if (r.intersects(headBox) || r.intersects(headerBox) || (keepBox && r.intersects(boxBox)))
            continue;
        // Distances run between clip positions and scale with the scene's height: a fifth of it
        // from body parts, a quarter from other fruits.
        auto near = [&](const Clip& c, double d) {
            return std::hypot(c.x() - p.x, c.y() - p.y) < d * _height;
        };
        if (std::any_of(parts.begin(), parts.end(), [&](const Clip& c) { return near(c, 0.2); }))
            continue;
        if (std::any_of(fruits.begin(), fruits.end(),
                        [&](const Clip& c) { return c != fruit && near(c, 0.25); }))
            continue;
        break;
    }
    // The growth from 0 starts only after the spot is chosen, since the checks above need the
    // fruit's real size.
    double s = fruit.scaleX();
    engine().tweenFromTo(owner, fruit, 0.5, TweenProps::scale(0), TweenProps::scale(s));
}

void Gen_HungrySnake::listenDown(bool on)
{
    Clip stage = engine().stage();
    // A repeated call changes nothing, so the press handler is never added twice.
    if (on == downListened) return;
    downListened = on;
    if (!on) {
        stage.off(Pointer::Press, owner, downTag);
        return;
    }
    stage.on(
        Pointer::Press, owner,
        [this](const PointerEvent& e) {
            // Aiming on the press itself sets the snake off even when the pointer doesn't move.
            aim(e.stage);
            isMouseDown = true;
            Clip st = engine().stage();
            // Clears steering handlers left from an earlier press, which would otherwise pile up.
            st.off(Pointer::Move, owner, steerTag);
            st.off(Pointer::Release, owner, steerTag);
            st.off(Pointer::ReleaseOutside, owner, steerTag);
            st.on(
                Pointer::Move, owner, [this](const PointerEvent& m) { aim(m.stage); }, steerTag);
            // A release outside must end steering too, or the snake would go on without a held
            // pointer.
            for (Pointer k : {Pointer::Release, Pointer::ReleaseOutside}) {
                st.on(
                    k, owner,
                    [this](const PointerEvent&) {
                        isMouseDown = false;
                        Clip s2 = engine().stage();
                        for (Pointer q : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
                            s2.off(q, owner, steerTag);
                        listenSteering(false);
                    },
                    steerTag);
            }
            listenSteering(true);
        },
        downTag);
}

void Gen_HungrySnake::listenSteering(bool on)
{
    // frameId_ is -1 while no handler runs, so this test stops a second one being added and a
    // missing one being removed.
    if (on == (frameId_ >= 0)) return;
    if (on) {
        frameId_ = engine().onFrame(owner, [this] { onEnterFrameHandler(); });
    } else {
        engine().removeFrameHandler(frameId_);
        frameId_ = -1;
    }
}

void Gen_HungrySnake::aim(Point stage)
{
    target = mainAct.globalToLocal(stage);
    // Clearing both flags makes the next frame turn and move again, even if the last target had
    // been reached.
    isTargetAngleReached = isTargetMovePointReached = false;
}

void Gen_HungrySnake::onEnterFrameHandler()
{
    // Turning and moving are separate: the head heads straight for the target at once while its
    // rotation catches up step by step.
    if (!isTargetAngleReached) {
        auto [r, reached] = snakeTurn(head.rotation(), snakeHeading(head.position(), target));
        head.setRotation(r);
        isTargetAngleReached = reached;
    }
    if (!isTargetMovePointReached) {
        Point h = head.position();
        // Closer than one step counts as arrived; another full step would carry the head past the
        // target and back again.
        if (std::hypot(target.x - h.x, target.y - h.y) > speed) {
            step = stepVector(h, target, speed, step);
            head.moveTo({h.x + step.x, h.y + step.y});
        } else {
            isTargetMovePointReached = true;
        }
    }
    layChain();
    Rect hit = head.child("hit").bounds(mainAct);
    for (const Clip& f : std::vector<Clip>(fruits)) {
        // Once the last answer is eaten, other fruits touched in the same frame are no longer
        // judged.
        if (answersArray.empty()) break;
        if (f.visible() && f.bounds(mainAct).intersects(hit)) judge(f);
    }
}

// Pulls each part to 0.89 of its width from the one before it, along the line between them, so the
// body trails like a rope. With a leader at (0, 0), a part at (0, -200) and width 100 lands at (0,
// -89). It must run from front to back, as each part follows its leader's new place.
void Gen_HungrySnake::layChain()
{
    Clip leader = head;
    for (const Clip& p : parts) {
        Point v = stepVector(leader.position(), p.position(), 0.89 * p.width(), step);
        p.moveTo({leader.x() + v.x, leader.y() + v.y});
        leader = p;
    }
}

void Gen_HungrySnake::judge(const Clip& fruit)
{
    std::string text = fruit.child("label").text();
    // In this type the answers may be eaten in any order. One entry is erased for each fruit, so
    // an answer listed twice must be eaten twice.
    if (gameType == "random") {
        auto it = std::find(answersArray.begin(), answersArray.end(), text);
        if (it == answersArray.end()) return wrongFruit(fruit);
        answersArray.erase(it);
        // eatTween comes before levelEnd because its first ripple step runs at once and reads this
        // level's answer voice before currentLevel moves on.
        eatTween(fruit);
        if (answersArray.empty()) levelEnd();
        return;
    }
    if (answersArray.empty() || text != answersArray[0]) return wrongFruit(fruit);
    // Only a blank is filled: a given tile that shows the same text stays as it is.
    const Level& l = level();
    std::vector<Clip> row = QuestionMC.children();
    // globalK lasts through the level and only moves forward, so equal answers fill their blanks
    // from left to right.
    for (; globalK < row.size(); ++globalK) {
        bool isBlank = globalK < l.question.size() && l.question[globalK] == "_";
        if (isBlank && row[globalK].child("label").text() == text) {
            row[globalK].child("label").show();
            row[globalK].setAlpha(1);
            // Stepped by hand, since break skips the loop's own increment.
            ++globalK;
            break;
        }
    }
    // Erased before highlightNext, which looks for the answer now at the front.
    answersArray.erase(answersArray.begin());
    eatTween(fruit);
    if (!answersArray.empty()) {
        highlightNext();
    } else {
        levelEnd();
    }
}

// Shows the frame for a wrong fruit (2) or for eating (3), plays the animation inside it once and
// goes back to the plain head.
void Gen_HungrySnake::react(int headFrame)
{
    head.gotoAndStop(headFrame);
    Clip inside = head.child("insideHead");
    inside.gotoAndPlay(1);
    inside.onceAtEnd(owner, [this](const Clip& c) {
        c.stop();
        head.gotoAndStop(1);
    });
}

void Gen_HungrySnake::wrongFruit(const Clip& fruit)
{
    // The fruit stays in play at a new spot, so a mistake costs no option.
    placeFruit(fruit);
    stopInstructions();
    playSound(appFile("CommonSounds/y_activities" + level().rightwrongfinal[1]));
    react(2);
    listenSteering(false);
    // A new mistake restarts the pause, so an older timer can't end it early.
    tmr_colour.stop();
    tmr_colour = engine().delay(owner, Millis(wrongPauseMs), [this] {
        // Steering resumes only if the pointer is still held; a release during the pause has
        // cleared the flag.
        if (isMouseDown) listenSteering(true);
    });
}

void Gen_HungrySnake::eatTween(const Clip& fruit)
{
    fruit.moveTo({-_width, -_height});
    fruit.hide();
    // Steering and presses are both off while the ripple runs. The last step allows presses again,
    // and a new press then starts the steering.
    listenSteering(false);
    listenDown(false);
    index = -1;
    // Sound and label are copied now, because the later ripple steps run when the level may
    // already have changed.
    std::string eat = std::string(snakeEatFolder(contentId)) + level().rightwrongfinal[0];
    std::string label = fruit.child("label").text();
    rippleStep(
        0.1,
        [this, eat, label] {
            stopInstructions();
            playSound(appFile(eat));
            // The eating sound and the bite repeat for every part, but the answer is spoken only
            // with the first.
            if (index == 0) answerVoice(label);
            react(3);
        },
        [this] { listenDown(true); });
}

// Handles one part and calls itself when that part's second tween is done, so the swelling travels
// from head to tail. Both callbacks may be empty. With 0.2 seconds a step and 5 parts, after runs
// about one second later.
void Gen_HungrySnake::rippleStep(double seconds, std::function<void()> each,
                                 std::function<void()> after)
{
    ++index;
    if (index >= int(parts.size())) {
        if (after) after();
        return;
    }
    if (each) each();
    size_t i = size_t(index);
    const Clip& p = parts[i];
    double s = partScales[i];
    engine().killTweensOf(p);
    // Sized from the stored resting scale, not the current one, so an interrupted ripple can't
    // make a part grow for good. It goes from 1.5 to 1.25 and then to 1 times that scale.
    p.setScale(1.5 * s);
    // A bounce in and out: bouncing in to halfway, then bouncing out to rest.
    auto settle = [this, i, s, seconds, each, after] {
        engine().tweenTo(owner, parts[i], seconds / 2, TweenProps::scale(s),
                         {.ease = Easing::BounceOut, .onComplete = [this, seconds, each, after] {
                              rippleStep(seconds, each, after);
                          }});
    };
    engine().tweenTo(owner, p, seconds / 2, TweenProps::scale(1.25 * s),
                     {.ease = Easing::BounceIn, .onComplete = settle});
}

void Gen_HungrySnake::answerVoice(const std::string& label)
{
    const Level& l = level();
    if (contentId == spaceTime) {
        // The level's first answer is the time number: "3" speaks "half past", then "3", and the
        // celebration follows the second voice.
        auto [first, second] =
            timeOfNumber(int(numberOf(l.answers.empty() ? "" : l.answers[0], 0)));
        if (first.empty()) return;
        optionSound = playSound(shared("/" + std::string(first) + ".mp3"));
        std::filesystem::path then = shared("/" + std::string(second) + ".mp3");
        optionSound.onComplete(owner, [this, then] {
            optionSound = playSound(then);
            optionSound.onComplete(owner, [this] { confitty(); });
        });
        return;
    }
    bool folder = speaksFromFolder(contentId), common = speaksShared(contentId);
    if (!folder && !common) return;
    // Looked up in the level's whole list, not in answersArray, because hitterSound pairs with the
    // answers by position.
    auto at = std::find(l.answers.begin(), l.answers.end(), label);
    size_t i = size_t(at - l.answers.begin());
    std::string name = i < l.hitterSound.size() ? l.hitterSound[i] : std::string();
    optionSound = playSound(common ? shared(name) : inFolder(name));
    ++hitterCount;
    // The celebration hangs on the voice that brings the count to hitterSound's size, so the data
    // needs one entry for each answer.
    if (hitterCount == int(l.hitterSound.size()))
        optionSound.onComplete(owner, [this] { confitty(); });
}

void Gen_HungrySnake::levelEnd()
{
    // readOut moves currentLevel on itself when it has finished, so this path returns before the
    // increment below.
    if (level().highlightLetter == "true") {
        readOut();
        return;
    }
    // The level is over at once; its celebration waits for the last answer's voice.
    ++currentLevel;
}

// Reads the row tile by tile, calling itself at the end of each voice, and then speaks the joined
// word. Tiles c, a, t ask for "/C_Tovian.mp3", "/A_Tovian.mp3" and "/T_Tovian.mp3" from the shared
// voices, then "/cat_Tovian.mp3" from the folder.
void Gen_HungrySnake::readOut()
{
    ++letterIndex;
    std::vector<Clip> row = QuestionMC.children();
    stopInstructions();
    if (letterIndex < int(row.size())) {
        const Clip& t = row[size_t(letterIndex)];
        t.gotoAndStop(2);
        std::string text = t.child("label").text();
        word += text;
        optionSound = playSound(shared("/" + upperCase(text) + "_Tovian.mp3"));
        optionSound.onComplete(owner, [this] { readOut(); });
        return;
    }
    optionSound = playSound(inFolder("/" + word + "_Tovian.mp3"));
    optionSound.onComplete(owner, [this] {
        // Lets the ending run once a round, so the level can't be advanced twice; buildRound sets
        // the flag again.
        if (!playLetterBool) return;
        playLetterBool = false;
        ++currentLevel;
        playConfity();
    });
}

void Gen_HungrySnake::confitty()
{
    // Reset here because buildRound leaves the count alone, and the next level's voices are
    // counted from 0.
    hitterCount = 0;
    playConfity();
}

GameBase::Celebration Gen_HungrySnake::roundEndCelebration()
{
    stopInstructions();
    return GameBase::roundEndCelebration();
}

GameBase::Celebration Gen_HungrySnake::gameEndCelebration()
{
    stopInstructions();
    // The chime is among the sounds returned below, so one still playing is stopped first.
    chimeChannel.stop();
    return {.shown = finalconfity,
            .sounds = {appFile(sounds::chime), sharedVoice(pickOne(praiseSet) + ".mp3")},
            .height = 1.01};
}

// Prepares the next level without rebuilding the body: head, parts and their number stay as they
// are, while the reading, filling and ripple state start afresh.
void Gen_HungrySnake::buildRound()
{
    letterIndex = -1;
    word.clear();
    playLetterBool = true;
    globalK = 0;
    // A ripple may have been cut short, and layChain below spaces the parts by their width, so the
    // resting scales come back first.
    for (size_t i = 0; i < parts.size(); ++i) parts[i].setScale(partScales[i]);
    // The next level may use fewer fruits, so all are parked and setQuestion shows those it needs.
    for (const Clip& f : mainAct.childrenNamedLike("fruit")) {
        f.hide();
        f.moveTo({-_width, -_height});
    }
    layChain();
    loadInstructions();
    playInstructions();
    setQuestion();
    index = -1;
    rippleStep(0.2, {}, {});
}

void Gen_HungrySnake::teardown()
{
    engine().stopAllSounds();
    for (Channel* c : {&instSnd, &instSnd2, &optionSound}) c->stop();
    tmr_colour.stop();
    listenSteering(false);
    // The handlers sit on the engine's stage, not on the game's own clips, so they have to be
    // taken off by hand.
    Clip stage = engine().stage();
    for (Pointer k : {Pointer::Move, Pointer::Release, Pointer::ReleaseOutside})
        stage.off(k, owner, steerTag);
    stage.off(Pointer::Press, owner, downTag);
    // Must come before parts is cleared, since the ripple's callbacks index into it.
    for (const Clip& p : parts) engine().killTweensOf(p);
    if (topheader) engine().killTweensOf(topheader.child("question"));
    parts.clear();
    fruits.clear();
    tiles.clear();
}

}  // namespace rz::games
