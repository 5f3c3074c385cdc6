/*
 * Runs the scene and leaves content and judging to splat::Quiz: startGame binds the clips and
 * reads the lists, generateQuestion fills the objects, and after a delay placeJellis stacks them
 * and starts the fall. shapeAry is kept in column order, lowest object first and top-most last;
 * recycling and right taps both rely on that. What an object holds is stored on its clip, so
 * itemOf reads it back when the quiz needs it. Once endSequence has set ending_, the replay wait,
 * the burst watch and the next question are no longer started.
 */
#include "games/Gen/falling/Splat.h"

#include <fmt/format.h>
#include <algorithm>

#include "games/base/text_parts.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_Splat, RootHomeElementAndFolder)

namespace {

constexpr double fallPerFrame = 8;
constexpr Millis startDelay = 1000, nextQuestionDelay = 1000, replayWait = 7000;
constexpr std::string_view rightFolder = "CommonSounds/Sfx/";
constexpr std::string_view wrongFolder = "CommonSounds/y_activities/";

bool contains(std::string_view name, std::string_view word)
{
    return name.find(word) != std::string_view::npos;
}

std::vector<std::string> soundsOf(const XmlElement& game)
{
    std::string list =
        game.children.empty() ? std::string() : game.children[0].attr("rightwrongfinal");
    auto out = splitAt(list, ',');
    // Pads a short list with empty names, so that the fixed indexes 0 (right tap), 1 (wrong tap)
    // and 2 (music) exist: "a.mp3,b.mp3" gives an empty third name.
    out.resize(3);
    return out;
}

}  // namespace

std::filesystem::path Gen_Splat::backgroundMusic() const
{
    // Read from the element, not from soundArr, which stays empty until startGame has run. An
    // empty name becomes an empty path.
    std::string music = soundsOf(myXML)[2];
    return music.empty() ? std::filesystem::path() : soundFolderFile(music);
}

// --- Set-up ---

void Gen_Splat::startGame()
{
    activity_ = &splat::activityOf(typeOfGame);
    // Nothing is asked then: the art's objects fall and come round, and taps on them do nothing.
    if (activity_->kind == splat::Kind::Unknown)
        engine().report(Problem::Kind::Other,
                        fmt::format("Gen_Splat has no activity '{}'", typeOfGame));
    // The scene stands at the root's origin, and the root at the middle of the screen.
    placing(_mainMc, _width / 2, _height / 2);
    placing(mainAct, 0, 0);
    soundArr = soundsOf(myXML);
    // A new quiz drops the state of an earlier one. Its lists must be read before generateQuestion
    // calls setUp, which draws from them.
    quiz_.emplace(*activity_, engine().random());
    quiz_->read(myXML);

    mainAct.gotoAndStop(1);
    bg = mainAct.child("bg");
    topPanell = mainAct.child("topPanell");
    question = topPanell.child("txt");
    questionY_ = question.y();
    finalconfity = _mainMc.find("finalconfity");
    box = bg.find("box");
    StartTheGame();
    placingScaling();

    // Objects get an x between -location and location, the middle half of the band: a width of 800
    // gives -200 to 200. Needs bgW from placingScaling.
    location = bgW / 4;
    generateQuestion();
}

void Gen_Splat::StartTheGame()
{
    shapeAry.clear();
    targetAry.clear();
    for (auto& c : bg.children()) {
        std::string name = c.name();
        if (contains(name, "object")) {
            listen(c);
            shapeAry.push_back(c);
        }
        if (contains(name, "target")) {
            c.hide();
            targetAry.push_back(c);
        }
    }
}

void Gen_Splat::placingScaling()
{
    // The band the objects fall through is measured as the art lays it out, before any object is
    // parked above it.
    bgW = bg.width();
    bgH = bg.height();
    for (auto& o : shapeAry) placing(o, 0, -(0.5 * o.height()) - bgH / 2.2);
    // The hidden text is still used: showItem writes a clock's time into it and itemOf reads it
    // back for judging.
    if (activity_->show != splat::Show::Text) {
        for (auto& o : shapeAry) {
            if (Clip t = o.find("txt")) t.hide();
        }
    }
}

void Gen_Splat::generateQuestion()
{
    tmr = engine().delay(owner, startDelay, [this] { placeJellis(); });
    splat::Setup s = quiz_->setUp(int(shapeAry.size()));
    for (auto& t : quiz_->trouble())
        engine().report(Problem::Kind::Other, fmt::format("{}: {}", typeOfGame, t));
    // Shapes are part of the art and can't be dealt out as items, so the clips themselves change
    // places.
    if (s.shuffleColumn) ShuffleArray(shapeAry);
    // There may be fewer items than objects, or none, as for fractions; those objects keep what
    // the art shows.
    for (size_t i = 0; i < shapeAry.size() && i < s.items.size(); ++i)
        showItem(shapeAry[i], s.items[i]);
    if (box) {
        if (activity_->kind == splat::Kind::Fractions) {
            box.gotoAndStop(s.box);
            // Near the top right corner, under the header.
            Rect header = topPanell.bounds(Clip());
            double bw = box.bounds(Clip()).w, bh = box.bounds(Clip()).h;
            Point at{_width - bw / 2 - 0.01 * _width, header.bottom() + bh / 2 + 0.006 * _width};
            Point local = bg.globalToLocal(at);
            box.moveTo(local);
            boxX_ = local.x;
        } else {
            box.hide();
        }
    }
    if (s.asks) setQuestion(s.question, s.key);
    instruction_ = s.instruction;
    if (!instruction_.empty()) {
        hasWait_ = true;
        loadInst();
    }
    // The question comes down from above the header.
    engine().tweenFromTo(owner, question, 0.5, {.y = -topPanell.height()}, {.y = questionY_},
                         {.ease = Easing::Linear});
}

void Gen_Splat::placeJellis()
{
    tempHeight = bgH / 2;
    double h0 = shapeAry.empty() ? 0 : shapeAry[0].height();
    for (size_t i = 0; i < shapeAry.size(); ++i) {
        const Clip& o = shapeAry[i];
        // With tempHeight 300 and h0 100 the objects start at -350, -650, -950 and so on, which
        // makes index 0 the lowest. One h0 for the whole column keeps the gaps equal.
        placing(o, randomRange(-location, location), -tempHeight * double(i + 1) - h0 / 2);
        o.show();
    }
    fall_ = engine().onFrame(owner, [this] { Move(); });
}

// --- The instruction and its replay ---

void Gen_Splat::loadInst()
{
    instTimer.stop();
    waitArmed_ = false;
    instTimer = engine().timer(owner, replayWait, 1, [this] {
        if (!waitArmed_) return;  // the voice still plays; its end starts the wait again
        waitArmed_ = false;
        loadInst();
    });
    instructionVoice_.stop();
    std::vector<std::filesystem::path> files;
    for (auto& v : instruction_)
        files.push_back(v.folder == Folder::Game ? voiceInFolder(v.name) : sharedVoiceOf(v.name));
    instructionVoice_ = sayInOrder(std::move(files), [this] { onInstEnded(); });
}

void Gen_Splat::onInstEnded()
{
    waitArmed_ = true;
    restartWait();
}

void Gen_Splat::restartWait()
{
    // Does nothing for an activity without an instruction or once the end has begun; otherwise a
    // tap begins the full wait again.
    if (!hasWait_ || ending_) return;
    instTimer.reset();
    instTimer.start();
}

// --- The fall ---

void Gen_Splat::Move()
{
    for (auto& o : shapeAry) o.setY(o.y() + fallPerFrame);
    if (shapeAry.empty()) return;
    // A copy, because recycle erases the front element while still working with the object it was
    // given.
    const Clip lowest = shapeAry.front();
    // The screen's height is taken as it is, in the band's units.
    if (lowest.y() > _height / 2 + 2 * lowest.height()) recycle(lowest);
}

void Gen_Splat::recycle(const Clip& o)
{
    if (auto next = quiz_->recycle(itemOf(o))) showItem(o, *next);
    // Measured from the present top object: from -400 with a gap of 300 this one goes to -700. It
    // then moves from the front to the back of the list to keep the order.
    placing(o, randomRange(-location, location), shapeAry.back().y() - tempHeight);
    shapeAry.erase(shapeAry.begin());
    shapeAry.push_back(o);
}

// --- Taps ---

void Gen_Splat::listen(const Clip& o)
{
    o.on(
        Pointer::Tap, owner, [this](const PointerEvent& e) { onClick(e.current); }, "object");
}

void Gen_Splat::onClick(const Clip& o)
{
    restartWait();
    currentObj = o;
    if (!quiz_->judges()) return;
    bool right = quiz_->isRight(itemOf(o));
    quiz_->tapped();
    if (right) {
        rightAns(o);
        buddiesAct("cheer");
    } else {
        shake(o);
        buddiesAct("droop");
    }
}

void Gen_Splat::say(const std::vector<Voice>& voices)
{
    std::vector<std::filesystem::path> files;
    for (auto& v : voices)
        files.push_back(v.folder == Folder::Game ? voiceFromMovie(v.name) : sharedVoiceOf(v.name));
    answerVoice_ = sayInOrder(std::move(files));
}

void Gen_Splat::rightAns(const Clip& o)
{
    instructionVoice_.stop();
    // Stopping the voice must not leave the wait unarmed, or the timer restarted by onClick would
    // run out without a replay.
    if (hasWait_ && !ending_) waitArmed_ = true;
    // One right sound at a time: taps made while it plays are counted but add no second sound.
    if (rightFlag) {
        rightFlag = false;
        playSound(appFile(rightFolder) / soundArr[0]).onComplete(owner, [this] {
            rightFlag = true;
        });
    }
    ++splatCount;

    const splat::Item tapped = itemOf(o);
    const Clip top = shapeAry.back();
    splat::RightTap r = quiz_->right(tapped, itemOf(top));
    if (Clip splat = bg.find(splat::Quiz::splatOf(*activity_, o.name()))) {
        splat.gotoAndStop(1);
        if (!r.inner.empty()) splat.child("inn").gotoAndStop(r.inner);
        if (!r.clockTime.empty()) turnHands(splat.child("clock"), r.clockTime);
        splat.moveTo(o.position());
        splat.raise();
        splat.show();
        splat.gotoAndPlay(1);
        currentTarget = splat;
        // The end sequence stopped the watch for good.
        if (watch_ < 0 && !ending_) watch_ = engine().onFrame(owner, [this] { animComplete(); });
    }
    say(r.voice);
    if (r.question) setQuestion(*r.question, r.questionKey);
    if (r.onTop) {
        if (o == top) {
            showItem(o, *r.onTop);
        } else {
            // The tapped object takes over the top one's text before the top one gets the new
            // word. Tapping "cat" with "dog" on top and "hat" drawn leaves "dog" on the tapped
            // object and "hat" on the top one.
            showItem(o, itemOf(top).text);
            showItem(top, *r.onTop);
        }
    }
    if (r.onTapped) showItem(o, *r.onTapped);
    if (r.nextQuestion && !ending_) {
        // Several right taps within the delay move on by one question, since each replaces the
        // pending call.
        timer.stop();
        timer = engine().delay(owner, nextQuestionDelay, [this] { newWord(); });
    }

    // Up above the top-most, where it comes down again.
    o.setY(shapeAry.back().y() - tempHeight);
    // The object is now the highest, so it goes last; recycle and the next right tap measure from
    // that end.
    std::erase(shapeAry, o);
    shapeAry.push_back(o);
    quiz_->moveCounter = 0;
}

void Gen_Splat::shake(const Clip& o)
{
    if (wrongFlag) {
        wrongFlag = false;
        playSound(appFile(wrongFolder) / soundArr[1]).onComplete(owner, [this] {
            wrongFlag = true;
        });
    }
    // Taps on this object are ignored while it shakes. The delayed call holds its own copy of the
    // clip.
    o.off(Pointer::Tap, owner, "object");
    shakeTween(o, 4, 11);
    engine().delay(owner, 600, [this, o] { listen(o); });
}

void Gen_Splat::animComplete()
{
    for (auto& t : targetAry) {
        // A burst is over on frame totalFrames() - 1 exactly. Hiding it then keeps it from being
        // handled twice.
        if (!t.visible() || t.currentFrame() != t.totalFrames() - 1) continue;
        t.gotoAndStop(1);
        t.hide();
        if (!ending_ && quiz_ && splatCount >= quiz_->goal(int(shapeAry.size()))) endSequence();
    }
}

void Gen_Splat::endSequence()
{
    // Comes first: objects can still be tapped while they shrink, and the checks of ending_ then
    // hold back the wait, the watch and newWord.
    ending_ = true;
    splatCount = 0;
    for (auto& o : shapeAry) engine().tweenTo(owner, o, 0.5, TweenProps::scale(0));
    engine().removeFrameHandler(fall_);
    fall_ = -1;
    engine().removeFrameHandler(watch_);
    watch_ = -1;
    timer.stop();
    tmr.stop();
    instTimer.stop();
    hasWait_ = false;
    endAnimationPlay();
}

GameBase::Celebration Gen_Splat::gameEndCelebration()
{
    if (!finalconfity) return {.atEnd = [this] { engine().stopAllSounds(); }};
    scalingheight(finalconfity, 1.01);
    placing(finalconfity, 0, 0);
    return {.shown = finalconfity,
            .sounds = {appFile(sounds::chime), sharedVoice(pickOne(praiseSet) + ".mp3")},
            .onTop = false,
            .atEnd = [this] { engine().stopAllSounds(); }};
}

void Gen_Splat::newWord()
{
    splat::NextQuestion q = quiz_->next();
    setQuestion(q.question, q.key);
    if (activity_->kind == splat::Kind::Fractions && box) {
        // The fraction changes only after the slide to the right has finished. q is local, so its
        // box is copied into the callback.
        engine().tweenTo(owner, box, 0.5, {.x = _width}, {.onComplete = [this, next = q.box] {
                             box.gotoAndStop(next);
                             engine().tweenTo(owner, box, 0.5, {.x = boxX_});
                         }});
    }
}

// --- What an object shows ---

splat::Item Gen_Splat::itemOf(const Clip& o) const
{
    splat::Item item;
    if (Clip t = o.find("txt")) item.text = t.text();
    item.label = o.currentLabel().value_or("");
    item.name = o.name();
    return item;
}

void Gen_Splat::showItem(const Clip& o, const std::string& item) const
{
    switch (activity_->show) {
        case splat::Show::Text:
            o.child("txt").setText(item);
            break;
        case splat::Show::Clock:
            o.child("txt").setText(item);
            turnHands(o, item);
            break;
        case splat::Show::Picture:
            if (o.hasLabel(item)) {
                o.gotoAndStop(item);
            } else {
                engine().report(Problem::Kind::Other,
                                fmt::format("{} has no picture {}", o.name(), item));
            }
            break;
        case splat::Show::Fraction:
        case splat::Show::Shape:
            break;
    }
}

void Gen_Splat::turnHands(const Clip& face, std::string_view time)
{
    auto parts = splitAt(time, ':');
    int hours = std::atoi(parts[0].c_str());
    int minutes = parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0;
    face.child("big").setRotation(6.0 * minutes);
    // The small hand also moves with the minutes: 3:45 sets big to 270 degrees and small to 90 +
    // 22.5 = 112.5.
    face.child("small").setRotation(30.0 * hours + 0.5 * minutes);
}

void Gen_Splat::setQuestion(const std::string& text, Span key)
{
    question.setText(text);
    // The span counts characters of the new text, so the text is set first. An empty span leaves
    // the colour alone.
    if (key.end > key.begin) question.setTextColor(keyWordBlue, key.begin, key.end);
}

void Gen_Splat::teardown()
{
    instructionVoice_.stop();
    answerVoice_.stop();
    fall_ = watch_ = -1;
    shapeAry.clear();
    targetAry.clear();
    quiz_.reset();
    soundArr.clear();
    bg = topPanell = finalconfity = box = question = currentObj = currentTarget = Clip();
}

}  // namespace rz::games
