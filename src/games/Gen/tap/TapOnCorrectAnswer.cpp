/*
 * Runs rounds of a tapping game in which one option is right. startGame fetches the screen's clips
 * and the data once; each generateQuestion then draws a round, shows its picture, header and
 * options, and turns on the taps. onClick judges the tapped option and hands over to one of two
 * pairs of answer methods, chosen by the activity's template. A right answer switches off the
 * remaining options, and the end of its voice, or a short pause, leads to playConfity. ShapeArray
 * must be collected again whenever bg changes frame, since the other methods work on the options
 * it holds.
 */
#include "games/Gen/tap/TapOnCorrectAnswer.h"

#include <fmt/format.h>

#include "games/base/text_parts.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_TapOnCorrectAnswer, RootHomeElementAndFolder)

void Gen_TapOnCorrectAnswer::startGame()
{
    // A TYPE without a row ends the game here, before any clip is fetched, so the other methods
    // can use activity_ without a null check.
    activity_ = findActivity(tap::activities(), typeOfGame);
    if (!activity_) {
        endForUnknownType("Gen_TapOnCorrectAnswer");
        return;
    }
    data_ = tap::dataOf(optionFromXml);
    data_.also = Meanings::parse(myXML.attr("ALSO"));
    Question = myXML.attr("Question");

    mainAct.gotoAndStop(2);
    bg = mainAct.child("bg");
    star = bg.child("star");
    QuestionBox = bg.find("QuestionBox");
    if (!QuestionBox) QuestionBox = bg.find("questionBox");
    TapHand = bg.find("TapHand");
    data_.chartFrames = bg.totalFrames();
    // Reading the bars moves bg to the asked frame and refills ShapeArray, so a draw that calls
    // this leaves the chart where it last looked. The values are what follows the five letters of
    // right in the object names: right12 gives 12, and a bare right gives an empty value.
    data_.barValuesAt = [this](int frame) {
        bg.gotoAndStop(frame);
        collectShapes();
        std::vector<std::string> values;
        for (auto& o : ShapeArray) values.push_back(o.name().size() > 5 ? o.name().substr(5) : "");
        return values;
    };
    collectShapes();
    star.hide();
    topheader = _mainMc.child("topheader");
    scalingheight(topheader, 0.1);
    placing(topheader, _width / 2, 0);
    question = topheader.child("question");
    // The resting height is read once, before any tween moves the question, because showQuestion
    // slides it from above back to this height in each round.
    questionY_ = question.y();
    for (auto& o : ShapeArray) o.gotoAndStop(1);
    generateQuestion();
}

void Gen_TapOnCorrectAnswer::collectShapes()
{
    ShapeArray = bg.childrenNamedLike("right");
}

void Gen_TapOnCorrectAnswer::generateQuestion()
{
    answered_ = false;
    round_ = tap::drawRound(*activity_, engine().random(), data_, history_);
    // A draw with trouble still returns a round, so the problem is reported and play goes on.
    if (!round_.trouble.empty())
        engine().report(Problem::Kind::Other, fmt::format("{}: {}", typeOfGame, round_.trouble));

    switch (activity_->picture) {
        case tap::Picture::None:
            break;
        case tap::Picture::BoxAtLabel:
            QuestionBox.gotoAndStop(round_.picture);
            break;
        case tap::Picture::BoxAtFrame:
            QuestionBox.gotoAndStop(round_.pictureFrame);
            break;
        case tap::Picture::BoxText:
            QuestionBox.child("txt").setText(round_.picture);
            break;
        case tap::Picture::ChartAtLabel:
            bg.gotoAndStop(round_.picture);
            collectShapes();
            break;
        case tap::Picture::ChartAtFrame:
            bg.gotoAndStop(round_.pictureFrame);
            collectShapes();
            break;
    }
    if (tap::judgedByName(*activity_)) addtaphand();

    playInstr();
    showQuestion();
    // The draw puts the right value first, so it must be kept before the shuffle loses its place.
    CheckRightAnswer = round_.optionArray.empty() ? std::string() : round_.optionArray[0];
    ShuffleArray(round_.optionArray);
    showOptions();
    addListener();
}

void Gen_TapOnCorrectAnswer::showQuestion()
{
    Clip txt = question.child("txt");
    txt.setText(Question + " " + round_.Question1);
    // For "less than 30" the round gives 30 as QuestionDiff, and just the last two characters turn
    // blue; without it the whole of Question1 does.
    const std::string& key = round_.QuestionDiff.empty() ? round_.Question1 : round_.QuestionDiff;
    if (!round_.Question1.empty()) {
        int end = characters(txt.text());
        txt.setTextColor(keyWordBlue, end - characters(key), end);
    }
    // It comes down from as far above as the header is tall on screen.
    engine().tweenFromTo(owner, question, 0.5, {.y = -topheader.height()}, {.y = questionY_},
                         {.ease = Easing::Linear});
}

void Gen_TapOnCorrectAnswer::showOptions()
{
    for (size_t i = 0; i < ShapeArray.size(); ++i) {
        const Clip& o = ShapeArray[i];
        // Objects beyond the drawn values get an empty text rather than keeping the last round's.
        std::string value = i < round_.optionArray.size() ? round_.optionArray[i] : std::string();
        o.gotoAndStop(1);
        optionText(o).setText(value);
        if (activity_->optionFrames) o.gotoAndStop(value);
        if (activity_->clockHands) {
            size_t colon = value.find(':');
            int hours = std::atoi(value.substr(0, colon).c_str());
            int minutes = colon == std::string::npos ? 0 : std::atoi(value.c_str() + colon + 1);
            // The minute hand turns 6 degrees a minute, the hour hand 30 an hour and half a degree
            // a minute: 7:30 puts big at 180 and small at 225.
            o.child("big").setRotation(6.0 * minutes);
            o.child("small").setRotation(30.0 * hours + 0.5 * minutes);
        }
        popIn(o.child("textBox"), 0.5);
    }
}

void Gen_TapOnCorrectAnswer::addtaphand()
{
    if (!TapHand) return;
    for (auto& o : ShapeArray) {
        if (o.name().find(round_.answer1) != std::string::npos) {
            pointHintAt(TapHand, o);
            return;
        }
    }
}

void Gen_TapOnCorrectAnswer::playInstr()
{
    instruction_.stop();
    auto file = [this](const Voice& v) {
        return v.folder == Folder::Game ? voiceInFolder(v.name) : sharedVoiceOf(v.name);
    };
    std::vector<std::filesystem::path> chain{file(round_.firstInstruction)};
    if (round_.NextInstruction) {
        chain.push_back(file(*round_.NextInstruction));
        if (round_.thirdInstruction) chain.push_back(file(*round_.thirdInstruction));
    }
    instruction_ = sayInOrder(std::move(chain));
}

// --- Taps ---

void Gen_TapOnCorrectAnswer::listen(const Clip& option)
{
    option.on(
        Pointer::Tap, owner, [this](const PointerEvent& e) { onClick(e.current); }, "option");
}

void Gen_TapOnCorrectAnswer::addListener()
{
    for (auto& o : ShapeArray) listen(o);
}

void Gen_TapOnCorrectAnswer::removeListener()
{
    for (auto& o : ShapeArray) o.off(Pointer::Tap, owner, "option");
}

Clip Gen_TapOnCorrectAnswer::optionText(const Clip& option) const
{
    return option.child("textBox").child("txt");
}

bool Gen_TapOnCorrectAnswer::isRight(const Clip& option) const
{
    // On charts the object's name decides: with answer1 "most", the object whose name contains
    // "most" is right. An empty answer1 is refused first, as every name contains the empty string.
    if (tap::judgedByName(*activity_))
        return !round_.answer1.empty() && option.name().find(round_.answer1) != std::string::npos;
    return sameValue(optionText(option).text(), CheckRightAnswer);
}

void Gen_TapOnCorrectAnswer::onClick(const Clip& option)
{
    instruction_.stop();
    playEffect(sounds::pick);
    currentObject = option;
    // Each option takes one tap. After a wrong one wrongAnimComplete listens again once the
    // animation ends; fn_WrongAnswer2 does not, so under the Old template that option stays off
    // until the next addListener.
    option.off(Pointer::Tap, owner, "option");
    bool old = activity_->templatetype == tap::Template::Old;
    if (isRight(option)) {
        if (tap::judgedByName(*activity_) && TapHand) {
            TapHand.hide();
        }
        currentObjectRight = option;
        old ? fn_rightAnswer2(option) : fn_rightAnswer(option);
        buddiesAct("cheer");
    } else {
        currentObjectWrong = option;
        old ? fn_WrongAnswer2(option) : fn_WrongAnswer(option);
        buddiesAct("droop");
    }
}

void Gen_TapOnCorrectAnswer::fn_rightAnswer2(const Clip& option)
{
    answered_ = true;
    wrongSound_.stop();
    playEffect(sounds::right);
    playWordSound();
    Point at = option.position();
    // The measuring pictures are tall, so the star sits on their corner rather than their middle.
    if (!activity_->unit.empty()) at = {at.x + option.width() / 2, at.y - option.height() / 2};
    removeListener();
    playStar(at);
}

void Gen_TapOnCorrectAnswer::fn_rightAnswer(const Clip& option)
{
    answered_ = true;
    playEffect(sounds::right);
    wrongSound_.stop();
    playWordSound();
    option.gotoAndStop(2);
    removeListener();
    playStar(option.position());
    option.child("rightobj").gotoAndPlay(1);
    if (rightCheck_ < 0) rightCheck_ = engine().onFrame(owner, [this] { rightAnimComplete(); });
}

// Puts an option back on frame 1 when its animation reaches the last frame but one, and takes
// itself off the frame handlers once the right option is back there.
void Gen_TapOnCorrectAnswer::rightAnimComplete()
{
    for (auto& o : ShapeArray) {
        if (o.currentFrame() != 2) continue;
        Clip anim = o.child("rightobj");
        if (anim.currentFrame() == anim.totalFrames() - 1) o.gotoAndStop(1);
    }
    if (!currentObjectRight || currentObjectRight.currentFrame() == 1) {
        engine().removeFrameHandler(rightCheck_);
        rightCheck_ = -1;
    }
}

void Gen_TapOnCorrectAnswer::fn_WrongAnswer2(const Clip& option)
{
    wrongSound_ = playEffect(sounds::wrong);
    shakeTween(option, 5);
}

void Gen_TapOnCorrectAnswer::fn_WrongAnswer(const Clip& option)
{
    wrongSound_ = playEffect(sounds::wrong);
    option.gotoAndStop(3);
    option.child("wrongobj").gotoAndPlay(1);
    if (wrongCheck_ < 0) wrongCheck_ = engine().onFrame(owner, [this] { wrongAnimComplete(); });
}

// Several wrong options may be animating at once, so each frame looks at every option on frame 3
// and ends those whose animation has reached its last frame but one.
void Gen_TapOnCorrectAnswer::wrongAnimComplete()
{
    for (auto& o : ShapeArray) {
        if (o.currentFrame() != 3) continue;
        Clip anim = o.child("wrongobj");
        if (anim.currentFrame() != anim.totalFrames() - 1) continue;
        anim.stop();
        o.gotoAndStop(1);
        // An option still animating when the right one is tapped must stay off, or it could be
        // tapped in a solved round.
        if (!answered_) listen(o);
    }
    if (!currentObjectWrong || currentObjectWrong.currentFrame() == 1) {
        engine().removeFrameHandler(wrongCheck_);
        wrongCheck_ = -1;
    }
}

void Gen_TapOnCorrectAnswer::playStar(Point at)
{
    star.moveTo(at);
    star.raise();
    star.show();
    star.playOnce(owner, [](const Clip& s) { s.hide(); });
}

// The voice that names the right value closes the round; where there is none, a short pause.
void Gen_TapOnCorrectAnswer::playWordSound()
{
    auto voices = tap::answerVoices(*activity_, CheckRightAnswer);
    if (voices.empty()) {
        roundTimer = engine().delay(owner, 500, [this] { playConfity(); });
        return;
    }
    std::vector<std::filesystem::path> files;
    for (auto& v : voices)
        files.push_back(v.folder == Folder::Game ? voiceInFolder(v.name) : sharedVoiceOf(v.name));
    answerVoice_ = sayInOrder(std::move(files), [this] { playConfity(); });
}

void Gen_TapOnCorrectAnswer::teardown()
{
    instruction_.stop();
    answerVoice_.stop();
    // Back to -1, or the next fn_rightAnswer or fn_WrongAnswer would take a check to be running
    // and add none.
    rightCheck_ = wrongCheck_ = -1;
    ShapeArray.clear();
    bg = star = QuestionBox = TapHand = topheader = question = Clip();
    currentObject = currentObjectRight = currentObjectWrong = Clip();
    // This also drops barValuesAt, which captures this object.
    data_ = {};
}

}  // namespace rz::games
