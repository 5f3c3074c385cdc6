/*
 * Runs a question as a chain of states held by the label player stands on, while its child clip an
 * plays the animation. startGame reads the element and shuffles the questions; setUpQuestion puts
 * options on the fishes and starts the voice. Letting go of the hook leads to stpDrag, which
 * judges the fish under it; a right one goes through rightCatch and ani to "Fish pulling". From
 * there onAddFrame polls for the end of the animation and firstSayIt either lets the hook be armed
 * again or finishes the question. A finished question leads by way of "Rowing" back to
 * setUpQuestion, and the last one to finalCelebration.
 */
#include "games/Gen/falling/CatchTheFishes.h"

#include <algorithm>
#include <cmath>

#include "games/base/text_parts.h"
#include "platform/files.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_CatchTheFishes, RootHomeElementAndFolder)

namespace {
constexpr Millis replayEvery = 10000;
constexpr std::string_view wireTag = "fishing-wire";
constexpr std::string_view wrongSound = "CommonSounds/y_activities/7_WrongAnswerSound.mp3";
constexpr std::string_view starSound = "CommonSounds/Sfx/whitestaranimationnew.mp3";
constexpr std::string_view whistleSound = "CommonSounds/whistle/Whistle18.mp3";
constexpr std::string_view chimeSound = "CommonSounds/Sfx/SfxWindChime1.mp3";
}  // namespace

Gen_CatchTheFishes::Gen_CatchTheFishes(Engine& e)
    : GameBase(e),
      dragging_(
          e, owner, [this](const Clip& h) { strDrag(h); }, [this](const Clip& h) { stpDrag(h); })
{}

void Gen_CatchTheFishes::startGame()
{
    using fishing::wholeNumber;
    setting_ = fishing::settingOf(
        wholeNumber(myXML.attr("GAMENO")), wholeNumber(myXML.attr("COUNTGAMENO")),
        myXML.attr("GAMENOFORTEXT"), myXML.attr("TITLENO"), wholeNumber(myXML.attr("HOWMUCHSEEN")));
    for (auto& c : myXML.children) {
        questions_.push_back(
            {c.text, splitAt(c.attr("OPTIONS"), ','), c.attr("RIGHTANS"), c.attr("FULLANS")});
    }
    variant_ = fishing::variantOf(setting_.variant);
    // A LOOP past the questions there are would ask for one that is not there.
    loop_ = std::min(wholeNumber(myXML.attr("LOOP")), int(questions_.size()));
    // An unknown variant or a loop of zero ends the game before any clip is touched. With LOOP 5
    // and three questions loop_ is 3; with no questions it is 0 and the game ends here.
    if (!variant_ || loop_ < 1) {
        endForUnknownType("Gen_CatchTheFishes");
        return;
    }
    lineColor = Color::rgb(uint32_t(wholeNumber(myXML.attr("LINECOLOR"))));
    lineLength = wholeNumber(myXML.attr("LINELENGTH"));
    for (int i = 0; i < int(questions_.size()); ++i) jumbleQuestion.push_back(i);
    ShuffleArray(jumbleQuestion);

    if (victoryAnimation) {
        scalingheight(victoryAnimation, 1.01);
        placing(victoryAnimation, _width / 2, _height / 2);
    }
    confity = _mainMc.child("confity");
    scalingheight(confity, 1.0);
    placing(confity, _width / 2, _height / 2);
    confity.hide();
    confity.gotoAndStop(1);
    replay_ = engine().timer(owner, replayEvery, 0, [this] { timerMethod(); });

    // setGame
    onAddFrame_ = engine().onFrame(owner, [this] { onAddFrame(); });
    placing(mainAct, _width / 2, _height / 2);
    mainAct.gotoAndStop(2);
    bg = mainAct.child("bg");
    placing(bg, 0, 0);
    tapArrow = mainAct.child("tapArrow");
    tapArrow.setMouseEnabled(false);
    tapArrow.setMouseChildren(false);
    question = _mainMc.child("question");
    scalingheight(question, 0.1);
    placing(question, _width / 2, 0);
    question1 = _mainMc.find("question1");
    // The resting height is read before setUpQuestion first tweens the text. Read later, it could
    // be a height from the middle of that tween, and the text would settle there.
    questionTextY_ = question.child("txt").y();
    replay_.start();
    player = mainAct.child("player");
    sendPlayer("Idle");
    hook().gotoAndStop(1);
    picture = mainAct.child("picture");
    picture.hide();
    line = engine().createClip("line");
    line.setMouseEnabled(false);
    player.addChild(line);
    // Arming works here because questionDone_ and finished_ are still false.
    goRandomStopFish();
    question.child("txt").setText("");

    bgloop(soundFolderFile(variant_->music));
    // Scenes come with one background or two. With two, bg1 joins the scrolling of parallexEffect
    // and the shared rowing sound replaces the variant's own.
    int backgrounds = 0;
    for (auto& c : mainAct.childrenNamedLike("bg")) backgrounds += c.kind() == ClipKind::Clip;
    boltruFor1BG = backgrounds >= 2;
    if (boltruFor1BG) {
        bg1 = mainAct.child("bg1");
        // Puts bg1 to the right of bg with an overlap of 1% of bg's width, so that no gap shows
        // between them. With both 1000 wide and bg at 0, bg1 goes to 0 + 500 + 500 - 10 = 990.
        bg1.moveTo({bg.x() + bg.width() / 2 + bg1.width() / 2 - 0.01 * bg.width(), 0});
    }
    // These two variants also play the rowing sound during "Right Ans", see onAddFrame.
    thisOneThreeTime = variant_->number == 1 || variant_->number == 7;

    // Must be set before setUpQuestion, which hands the present instruction to instructionAtSetUp
    // as the one to start from.
    instruction_ =
        fishing::variantInstruction(setting_.variant, questions_[size_t(jumbleQuestion[0])]);
    setUpQuestion();
}

// --- Questions ---

const fishing::Question* Gen_CatchTheFishes::current() const
{
    // countOption is a place in the shuffled order, not an index into questions_. Outside the
    // range the result is null, and callers that may run at such a time check for it.
    if (countOption < 0 || countOption >= loop_ || countOption >= int(jumbleQuestion.size()))
        return nullptr;
    return &questions_[size_t(jumbleQuestion[size_t(countOption)])];
}

// Collects the clips with "fish" anywhere in their name, hides them and gives each a random look.
// The last frame is left out: a fish1 of six frames gives an upper bound of 5, and a single frame
// still gives 1. The shuffle decides which fish gets which option, since setUpQuestion deals them
// out by index.
void Gen_CatchTheFishes::forInitialization()
{
    arr.clear();
    int looks = mainAct.child("fish1").totalFrames() - 1;
    for (auto& c : mainAct.children()) {
        if (c.kind() != ClipKind::Clip || c.name().find("fish") == std::string::npos) continue;
        arr.push_back(c);
        c.hide();
        c.gotoAndStop(randomRange(1, std::max(1, looks)));
    }
    ShuffleArray(arr);
}

void Gen_CatchTheFishes::parallexEffectOff()
{
    for (auto& f : arr) f.hide();
}

void Gen_CatchTheFishes::setUpQuestion()
{
    const fishing::Question* q = current();
    if (!q) return;
    forInitialization();
    // The fishes are already hidden, so with an empty arr none appears and stpDrag finds none to
    // hit.
    if (setting_.mechanic == fishing::Mechanic::None) arr.clear();
    bool onFirst = fishing::optionsOnFirstFishes(setting_.mechanic);
    // With five fishes and three options the last two of the shuffled list are hidden and dropped.
    // Other mechanics keep the surplus fishes, shown with empty text.
    if (onFirst && arr.size() > q->options.size()) {
        for (size_t i = q->options.size(); i < arr.size(); ++i) arr[i].hide();
        arr.resize(q->options.size());
    }
    for (size_t i = 0; i < arr.size(); ++i) {
        arr[i].at("text.txt").setText(i < q->options.size() ? q->options[i] : "");
        arr[i].show();
    }
    fishing::Panel p = fishing::panelOf(setting_, *q);
    Clip txt = question.child("txt");
    txt.setText(p.text);
    // An empty range means that no part of the text has a colour of its own.
    if (p.end > p.begin) txt.setTextColor(Color::rgb(p.colour), p.begin, p.end);
    engine().tweenFromTo(owner, txt, 0.5, {.y = -txt.height()}, {.y = questionTextY_},
                         {.ease = Easing::Linear});
    count = 0;
    pulled_ = 0;
    countTheGameNo1 = 0;
    questionDone_ = false;
    instruction_ = fishing::instructionAtSetUp(setting_, *q, instruction_);
    // Old speech stops before the early return, so a question without an instruction doesn't talk
    // on with the voice of the previous one.
    instructionChannel.stop();
    replayChannel.stop();
    followUps_.stop();
    if (!instruction_) return;
    instructionChannel = playSound(sayable(*instruction_));
    // Once the first reading is over the instruction may be swapped for the one that later replays
    // use. The question is fetched anew, as this runs long after the set-up.
    instructionChannel.onComplete(owner, [this] {
        restartCount();
        if (const fishing::Question* now = current()) {
            if (auto after = fishing::instructionAfterFirst(setting_, *now)) instruction_ = after;
        }
        sayFollowUps();
    });
}

std::filesystem::path Gen_CatchTheFishes::sayable(const fishing::Voice& v) const
{
    // Voices are named after what the data says; one that would leave its folder plays nothing.
    std::string_view file = v.file;
    if (!v.shared)
        return platform::isPlainFileName(file) ? soundFolderFile(file) : std::filesystem::path();
    // substr throws when its start lies past the end, so the cut is limited to the file's length.
    // A name shorter than the prefix becomes empty here and then fails starts_with.
    std::string_view name = file.substr(std::min(file.size(), sounds::sharedVoices.size()));
    return file.starts_with(sounds::sharedVoices) && platform::isPlainFileName(name)
               ? appFile(file)
               : std::filesystem::path();
}

void Gen_CatchTheFishes::sayFollowUps()
{
    const fishing::Question* q = current();
    if (!q) return;
    std::vector<std::filesystem::path> files;
    for (auto& v : fishing::followUps(setting_.variant, *q)) files.push_back(sayable(v));
    followUps_.stop();
    followUps_ = sayInOrder(std::move(files));
}

// Repeats the instruction. The countdown starts again when the voice ends, so a long instruction
// doesn't eat into the pause before the next replay.
void Gen_CatchTheFishes::timerMethod()
{
    replayChannel.stop();
    if (!instruction_) return;
    replayChannel = playSound(sayable(*instruction_));
    replayChannel.onComplete(owner, [this] {
        sayFollowUps();
        restartCount();
    });
}

// Begins the ten seconds anew. Grabbing the hook, letting it go and pulling up a fish all come
// here, which keeps the replay from talking over a child at work.
void Gen_CatchTheFishes::restartCount()
{
    replay_.reset();
    replay_.start();
}

// --- The hook and the line ---

Clip Gen_CatchTheFishes::an() const
{
    // Looked up on each call and not stored, so that it, and hook() through it, belongs to the
    // label player stands on now.
    return player.child("an");
}

void Gen_CatchTheFishes::goRandomStopFish()
{
    wire();
    armHook();
}

void Gen_CatchTheFishes::armHook()
{
    // After a complete question the hook rests until the boat has rowed to the next one.
    if (questionDone_ || finished_) return;
    dragging_.arm(hook());
}

// Draws the line afresh between the two points of an. Their positions are used unconverted though
// line is a child of player, so an has to sit unscaled at player's origin for the line to meet the
// hook. A LINELENGTH below 1 counts as 1.
void Gen_CatchTheFishes::wire()
{
    Clip a = an();
    line.clearDrawing();
    line.raise();
    line.drawLine(a.child("pnt1").position(), a.child("pnt2").position(), lineColor,
                  std::max(1.0, lineLength));
}

void Gen_CatchTheFishes::clearLine()
{
    line.clearDrawing();
}

// Silences the instruction, its replay and the follow-ups, then has the line follow the pointer.
// The handler carries wireTag so that stpDrag can take off just this one.
void Gen_CatchTheFishes::strDrag(const Clip&)
{
    tapArrow.hide();
    instructionChannel.stop();
    replayChannel.stop();
    followUps_.stop();
    restartCount();
    engine().stage().on(
        Pointer::Move, owner, [this](const PointerEvent&) { wire(); }, wireTag);
    line.raise();
}

void Gen_CatchTheFishes::stpDrag(const Clip& h)
{
    engine().stage().off(Pointer::Move, owner, wireTag);
    restartCount();
    const fishing::Question* q = current();
    Clip fish;
    // The first hit in shuffled order counts when fishes overlap. Fishes already caught have left
    // arr and can't be hit again.
    for (auto& f : arr) {
        if (h.hitTestObject(f)) {
            fish = f;
            break;
        }
    }
    if (!fish || !q) {
        dragging_.sendHome(h);
        wire();
        return;
    }
    fishing::Judgement j = fishing::judge(setting_, *q, fish.at("text.txt").text(), count);
    if (!j.right) {
        wrongChannel.stop();
        wrongChannel = playEffect(wrongSound);
        dragging_.sendHome(h);
        // onAddFrame ends this state: when the animation has run out it goes back to "Idle",
        // redraws the line and arms the hook.
        sendPlayer("Wrong Ans");
        clearLine();
        return;
    }
    rightCatch(h, fish, j);
}

// Relies on stpDrag having checked that there is a current question. The text is copied first,
// because it is still needed for the voice and for clearing arr after the fish is hidden.
void Gen_CatchTheFishes::rightCatch(const Clip& h, const Clip& fish, const fishing::Judgement& j)
{
    const fishing::Question& q = *current();
    using M = fishing::Mechanic;
    std::string text = fish.at("text.txt").text();
    fish.hide();
    starChannel.stop();
    starChannel = playEffect(starSound);
    if (auto v = fishing::catchVoice(setting_, q, text)) {
        // The choice of player decides how long the voice lasts. On followUps_ it is cut off by
        // the next drag or the next question; on catchChannel it runs on until another catch has
        // something to say.
        bool onFollowUps = setting_.mechanic == M::TenMoreOrLess ||
                           (setting_.mechanic == M::CompareOrPick && setting_.textForm != "4");
        if (onFollowUps) {
            followUps_.stop();
            followUps_ = sayInOrder({sayable(*v)});
        } else {
            catchChannel.stop();
            catchChannel = playSound(sayable(*v));
        }
    }
    countTheGameNo1 += j.score;
    currFishframe = fish.currentFrame();
    // Frame 1 of the hook is the bare one, so the looks are shifted by one: a fish on frame 3 puts
    // the hook on frame 4. pullFish has no such shift and takes the fish's frame as it is.
    h.gotoAndStop(currFishframe + 1);
    if (setting_.mechanic == M::Spelling) {
        std::erase_if(arr, [&](const Clip& f) { return f.at("text.txt").text() == text; });
        ++count;
    } else {
        std::erase(arr, fish);
    }
    // Disarmed before the tween, so that the child can't grab the hook while it travels home.
    // armHook makes it draggable again after "Right Ans".
    dragging_.disarm(h);
    Point home = dragging_.home();
    engine().tweenTo(owner, h, 1, TweenProps::at(home),
                     {.ease = Easing::QuadOut, .onComplete = [this] { ani(); }});
    // Redraws the line while the hook is reeled in and removes itself on arrival.
    onEnter_ = engine().onFrame(owner, [this, h, home] {
        wire();
        if (h.x() == home.x) {
            engine().removeFrameHandler(onEnter_);
            onEnter_ = -1;
        }
    });
}

void Gen_CatchTheFishes::ani()
{
    clearLine();
    if (!on("Idle")) sendPlayer("Idle");
    // The redraw handler may already be gone, which -1 tells. If it stayed, it would draw the line
    // again after clearLine.
    if (onEnter_ >= 0) engine().removeFrameHandler(onEnter_);
    onEnter_ = -1;
    whistleChannel.stop();
    whistleChannel = playEffect(whistleSound);
    sendPlayer("Fish pulling");
    an().child("pullFish").gotoAndStop(currFishframe);
}

// --- The fisher ---

void Gen_CatchTheFishes::sendPlayer(std::string_view label)
{
    player.gotoAndStop(label);
}

bool Gen_CatchTheFishes::on(std::string_view label) const
{
    // Compares with the label's exact frame. That works because player is moved by gotoAndStop
    // alone and stands still on a label while an runs.
    return player.currentFrame() == player.frameOfLabel(label);
}

bool Gen_CatchTheFishes::anAtEnd() const
{
    Clip a = an();
    return a.currentFrame() >= a.totalFrames();
}

void Gen_CatchTheFishes::onAddFrame()
{
    // teardown empties player, after which there is nothing to poll.
    if (!player) return;
    if (on("Fish pulling")) {
        an().child("pullFish").gotoAndStop(currFishframe);
        if (anAtEnd()) {
            // Counted once per fish, since firstSayIt switches to "Right Ans" at once and the next
            // frame no longer gets into this branch.
            ++pulled_;
            firstSayIt();
        }
        return;
    }
    if (thisOneThreeTime && on("Right Ans")) {
        int f = an().currentFrame();
        if (f == 1 || f == 20) {
            rowingChannel.stop();
            rowingChannel = playEffect(boltruFor1BG ? fishing::rowing : variant_->oneBgRowing);
        }
    }
    if ((on("Right Ans") || on("Wrong Ans")) && anAtEnd()) {
        // Read before sendPlayer changes the label, after which on("Right Ans") would be false.
        // The home button returns only after a right catch because firstSayIt may have hidden it.
        bool right = on("Right Ans");
        sendPlayer("Idle");
        hook().gotoAndStop(1);
        wire();
        armHook();
        if (right) btnHome.show();
        return;
    }
    if (on("Rowing")) rowing();
}

void Gen_CatchTheFishes::firstSayIt()
{
    using M = fishing::Mechanic;
    M m = setting_.mechanic;
    const fishing::Question* q = current();
    if (m == M::Equation || m == M::ChooseExact) {
        parallexEffectOff();
        question.child("txt").hide();
        if (question1) question1.hide();
    }
    sendPlayer("Right Ans");
    // At most one cheer per question: the flag falls here and rowing raises it for the next one.
    if (variant_->cheerAtFirstPull && onlyOneAtLast) {
        onlyOneAtLast = false;
        firstCheerChannel = playEffect(variant_->cheer);
    }
    if (q && fishing::complete(setting_, *q, countTheGameNo1, pulled_)) {
        // Set while "Right Ans" still plays, so that armHook refuses when that animation ends.
        questionDone_ = true;
        // countOption counts from zero: with loop_ at 3 the question at 2 is the last. It isn't
        // advanced then, so current() keeps giving a question during the celebration.
        bool last = countOption + 1 >= loop_;
        if (m == M::OneWord || m == M::Spelling) {
            parallexEffectOff();
            if (!last) btnHome.hide();
        }
        if (last) {
            finalCelebration();
        } else {
            questionWin();
            ++countOption;
        }
    }
    replayChannel.stop();
    restartCount();
}

void Gen_CatchTheFishes::questionWin()
{
    if (fishing::winCheers(setting_)) {
        cheerChannel.stop();
        cheerChannel = playEffect(variant_->cheer);
    }
    chimeChannel.stop();
    chimeChannel = playEffect(chimeSound);
    // Without the animation its callback would never come, so the boat has to leave directly.
    if (!victoryAnimation) {
        nextLevel1();
        return;
    }
    victoryAnimation.show();
    victoryAnimation.raise();
    victoryAnimation.gotoAndPlay(1);
    // The boat starts halfway through the animation and the rest is cut: with 40 frames this
    // happens at frame 21.
    victoryAnimation.onceAt(victoryAnimation.totalFrames() / 2 + 1, owner, [this](const Clip& c) {
        c.gotoAndStop(1);
        c.hide();
        nextLevel1();
    });
}

void Gen_CatchTheFishes::finalCelebration()
{
    // Keeps armHook from giving the hook back while the confetti plays; the game ends when the
    // confetti has finished.
    finished_ = true;
    chimeChannel.stop();
    chimeChannel = playEffect(chimeSound);
    praiseChannel = playSound(sharedVoice(pickOne(fishing::victoryNames()) + ".mp3"));
    confity.show();
    confity.raise();
    confity.playOnce(owner, [this](const Clip& c) {
        c.gotoAndStop(1);
        c.hide();
        dispatchEnd();
    });
}

void Gen_CatchTheFishes::nextLevel1()
{
    sendPlayer("Rowing");
    rowingChannel.stop();
    rowingChannel = playEffect(boltruFor1BG ? fishing::rowing : variant_->oneBgRowing);
    picture.hide();
}

// Runs on each frame while the boat rows. The part above the anAtEnd check is therefore repeated,
// and the parallax_ test keeps it from adding a second scroll handler; the part below runs once,
// as it leaves "Rowing".
void Gen_CatchTheFishes::rowing()
{
    if (boltruFor1BG && parallax_ < 0)
        parallax_ = engine().onFrame(owner, [this] { parallexEffect(); });
    clearLine();
    parallexEffectOff();
    btnHome.show();
    question.child("txt").hide();
    if (!anAtEnd()) return;
    rowingChannel.stop();
    if (parallax_ >= 0) engine().removeFrameHandler(parallax_);
    parallax_ = -1;
    arr.clear();
    countTheGameNo1 = 0;
    onlyOneAtLast = true;
    question.child("txt").show();
    // The order matters: setUpQuestion clears questionDone_, without which armHook would refuse,
    // and "Idle" must be showing before the hook is fetched.
    setUpQuestion();
    sendPlayer("Idle");
    hook().gotoAndStop(1);
    goRandomStopFish();
    replayChannel.stop();
    restartCount();
}

// Scrolls both backgrounds by 20 a frame and puts one that has left on the left behind the other.
// With both 1000 wide, from 0 and 990, frame 51 brings them to -1020 and -30; bg is then past
// -1000 and jumps to -30 + 500 + 490 = 960.
void Gen_CatchTheFishes::parallexEffect()
{
    bg.setX(bg.x() - 20);
    bg1.setX(bg1.x() - 20);
    double w0 = bg.width(), w1 = bg1.width();
    if (bg.x() + w0 / 2 < -w0 / 2) bg.setX(bg1.x() + w0 / 2 + (w1 / 2 - 0.01 * w0));
    if (bg1.x() + w1 / 2 < -w0 / 2) bg1.setX(bg.x() + w0 / 2 + (w1 / 2 - 0.01 * w0));
}

void Gen_CatchTheFishes::teardown()
{
    onAddFrame_ = onEnter_ = parallax_ = -1;
    arr.clear();
    player = line = bg = bg1 = tapArrow = picture = question = question1 = confity = Clip();
}

}  // namespace rz::games
