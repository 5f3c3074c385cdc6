/*
 * Runs a drag-and-drop card activity as a loop of rounds. startGame looks up the clips and picks
 * one rule for judging; startRound then draws values into round_ and deals them to slots and
 * cards, and onUp hands a dropped card to the judge for that rule. Judging compares a hidden key
 * on the card with the key of the target. A right card adds two to prepCounter through cycle(),
 * one for its voice and one for its cheer, and the cards stay disarmed in between. nextActivity
 * starts further rounds until LOOP is reached, with history_ carried from round to round.
 */
#include "games/Gen/drag/GR2DragDrop.h"

#include <fmt/format.h>

namespace rz::games {

ROZUV_GAME(Gen, Gen_GR2DragDrop, RootHomeElementAndFolder)

using dragdrop::Rule;

Gen_GR2DragDrop::Gen_GR2DragDrop(Engine& e)
    : GameBase(e),
      dragging_(
          e, owner, [this](const Clip& c) { onDown(c); }, [this](const Clip& c) { onUp(c); })
{}

// The text the card shows, used to fill a slot and to choose a voice. A card that shows a frame of
// _inner instead of text yields an empty string.
std::string Gen_GR2DragDrop::face(const Clip& card)
{
    Clip inner = card.find("_inner");
    Clip t = inner ? inner.find("txt") : Clip();
    return t ? t.text() : std::string();
}

// The hidden value a card is judged by, which can differ from its face. A txt directly on the card
// wins, as grid cards are dealt; otherwise dealCards has put the key in _inner.questxt. For the
// entry 3#cat the face is cat and the key is 3.
std::string Gen_GR2DragDrop::key(const Clip& card)
{
    if (Clip own = card.find("txt")) return own.text();
    Clip inner = card.find("_inner");
    Clip t = inner ? inner.find("questxt") : Clip();
    return t ? t.text() : std::string();
}

// Collects the children named prefix1, prefix2 and so on, in number order. A number without a clip
// is skipped, so after a gap the index no longer equals the number less one.
std::vector<Clip> Gen_GR2DragDrop::getArray(std::string_view prefix) const
{
    std::vector<Clip> out;
    for (int n = 1; n < bg.numChildren(); ++n) {
        if (Clip c = bg.find(fmt::format("{}{}", prefix, n))) out.push_back(c);
    }
    return out;
}

void Gen_GR2DragDrop::startGame()
{
    bg = mainAct;
    btnHome.show();
    if (Clip vic = _mainMc.find("vicAnim")) {
        scalingheight(vic, 1.01);
        vic.moveTo({_width / 2, _height / 2});
        vic.gotoAndStop(1);
        vic.hide();
    }
    starAnim = bg.child("starAnim");
    starAnim.hide();
    data_ = dragdrop::dataOf(myXML);
    question = bg.child("question");
    hand1 = bg.find("hand1");
    clipQues = bg.find("clipQues");
    clipImage = bg.find("clipImage");
    gridClip = bg.find("grid");
    // A num1 inside the question picture marks the form with two drop zones. It changes the rule
    // here, the frame choice in startRound and the way drawRound splits its texts.
    pairForm = clipQues && clipQues.find("num1");
    type_ = &dragdrop::typeOf(data_.type);
    // Grid is tested first, then the one-picture types. For other types rule_ keeps its initial
    // AnswerSlots.
    if (type_->show == dragdrop::Show::Grid)
        rule_ = Rule::Grid;
    else if (type_->onePicture)
        rule_ = pairForm ? Rule::PicturePair : Rule::PictureSingle;
    questionArr = getArray("query");
    ansSlots = getArray("ans");
    optionArray = getArray("optn");
    for (auto& q : questionArr) q.gotoAndStop(2), q.show();
    for (auto& a : ansSlots) a.gotoAndStop(1), a.show();
    for (auto& c : optionArray) c.gotoAndStop(2), c.show();
    for (auto* prefix : {"banner", "spl"}) {
        for (auto& b : getArray(prefix)) b.gotoAndStop(1), b.show();
    }
    // A character is either a mainChar inside a rock clip or a clip on the play area whose own
    // name contains mainChar.
    for (auto& c : bg.children()) {
        if (c.name().find("rock") != std::string::npos) {
            mainCharArray.push_back(c.child("mainChar"));
        } else if (c.name().find("mainChar") != std::string::npos) {
            mainCharArray.push_back(c);
        }
    }
    for (auto& ch : mainCharArray) ch.gotoAndStop("idle");
    if (Clip t = bg.find("Transition1")) t.gotoAndStop(1), t.hide();
    startRound();
}

// --- A round ---

int Gen_GR2DragDrop::quota() const
{
    switch (rule_) {
        case Rule::AnswerSlots:
            return int(answerArr.size());
        case Rule::PictureSingle:
            return 1;
        case Rule::PicturePair:
            return 2;
        case Rule::Grid:
            return myXML.intAttr("OPTIONS");
    }
    return 0;
}

// Puts the clips back to their starting frames before dealing, because the last round moved slots
// to their filled frame and hid the cards that were right. The slots are dealt before the voices
// are chosen, since setGameAnimation may read the text of the first slot.
void Gen_GR2DragDrop::startRound()
{
    prepCounter = 0;
    ++activityCount;
    for (auto& ch : mainCharArray) ch.gotoAndStop("idle");
    for (auto& a : ansSlots) a.gotoAndStop(1), a.show();
    for (auto& q : questionArr) q.gotoAndStop(2), q.show();
    for (auto& c : optionArray) c.gotoAndStop(2), c.show();

    // history_ outlives the round, so entries spent earlier can be avoided. The number of card
    // clips tells drawRound how many values are wanted.
    round_ =
        dragdrop::drawRound(data_, engine().random(), history_, int(optionArray.size()), pairForm);
    // Trouble is reported but does not stop the round: play goes on with whatever was drawn, and
    // cards left without a value are hidden.
    if (!round_.trouble.empty())
        engine().report(Problem::Kind::Other,
                        fmt::format("{}: {}", myXML.attr("name"), round_.trouble));
    question.child("txt").setText(myXML.attr("QUESTION") + round_.header);
    // Nothing is drawn when the data has no sets or the chosen set is empty, and front() needs an
    // entry.
    if (!round_.drawn.empty()) {
        int v = std::atoi(round_.drawn.front().frame.c_str());
        if (clipQues) {
            if (pairForm) {
                clipQues.gotoAndStop(v);
                clipQues.child("num1").hide();
                clipQues.child("num2").hide();
                for (auto* n : {"num3", "num4"}) {
                    if (Clip t = clipQues.find(n)) t.setText("");
                }
            } else {
                // The single picture has two frames per question: the open one and, right after
                // it, the answered one. Value 3 opens frame 5, and nextFrame() in questionPicture
                // then shows frame 6.
                clipQues.gotoAndStop(2 * v - 1);
            }
        }
        if (clipImage) clipImage.gotoAndStop(round_.drawn.front().frame);
    }
    dealSlots();
    dealCards();
    setGameAnimation();
    handAnimation();
    armCards(true);
}

// Fills the query clips from round_.frames, then builds answerArr, the targets that quota() and
// answerSlots work with, and writes the key into each target that has a txt field.
void Gen_GR2DragDrop::dealSlots()
{
    answerArr.clear();
    bool text = type_->show == dragdrop::Show::Letters;
    size_t nextLetter = 0;
    for (size_t i = 0; i < questionArr.size(); ++i) {
        const Clip& q = questionArr[i];
        // Query clips beyond the values of the round are hidden, so a short word leaves no empty
        // boxes.
        if (i >= round_.frames.size()) {
            q.hide();
            continue;
        }
        const std::string& v = round_.frames[i];
        if (text) {
            q.child("txt").hide();
            Clip inner = q.at("_inner.txt");
            // The first round_.blanks texts are the letters left out. Each occurs once in its word
            // and they are stored from left to right, so finding the letter is enough to find its
            // place. For planet without l and n, texts starts with l, n; box 1 takes l and box 3
            // takes n.
            bool blank = nextLetter < size_t(round_.blanks) &&
                         std::find(round_.texts.begin(), round_.texts.begin() + round_.blanks, v) !=
                             round_.texts.begin() + round_.blanks;
            if (!blank) {
                inner.show();
                inner.setText(v);
            } else {
                // The missing letter is written but kept hidden, and the box goes to frame 1. A
                // right card brings it back to frame 2 and shows the text. Only these boxes become
                // targets.
                inner.setText(round_.texts[nextLetter++]);
                inner.hide();
                q.gotoAndStop(1);
                answerArr.push_back(q);
            }
        } else if (type_->show == dragdrop::Show::Frames) {
            q.gotoAndStop(v);
        } else if (type_->show == dragdrop::Show::Grid) {
            // frames can be longer than drawn, because drawRound may append a value from the wrong
            // list. Such a value serves as its own frame label.
            q.gotoAndStop(i < round_.drawn.size() ? round_.drawn[i].text : v);
            if (Clip t = q.find("txt")) {
                t.setText(v);
            } else {
                // A value such as 3o4 is split at the letter o: txt1 gets 3 and txt2 gets 4.
                // Anything from a second o on is dropped, and without an o the whole value goes to
                // txt1.
                size_t o = v.find('o');
                q.child("txt1").setText(v.substr(0, o));
                q.child("txt2").setText(o == std::string::npos
                                            ? std::string()
                                            : v.substr(o + 1, v.find('o', o + 1) - o - 1));
            }
        } else {
            q.at("_inner.txt").setText(v);
        }
    }
    if (rule_ == Rule::AnswerSlots && !text) answerArr = ansSlots;
    if (rule_ == Rule::PictureSingle) answerArr = {clipQues};
    if (rule_ == Rule::PicturePair) answerArr = {clipQues.child("num1"), clipQues.child("num2")};
    if (rule_ == Rule::Grid) answerArr = {gridClip};
    // The key must come from the same list the cards get theirs from: letters for letter cards,
    // answerKeys for facts, frames for the rest. Otherwise no card would match. It stays hidden,
    // as it would give the answer away.
    for (size_t i = 0; i < answerArr.size(); ++i) {
        const std::vector<std::string>& keys = type_->deal == dragdrop::Deal::Letters ? round_.texts
                                               : type_->deal == dragdrop::Deal::Facts
                                                   ? round_.answerKeys
                                                   : round_.frames;
        std::string k = i < keys.size() ? keys[i] : std::string();
        if (Clip t = answerArr[i].find("txt"); t && t.isText()) {
            t.setText(k);
            t.hide();
        }
    }
}

void Gen_GR2DragDrop::dealCards()
{
    // The clips are shuffled, not the values. Right values sit at the front of the round's lists,
    // so without this they would always land on the first cards.
    ShuffleArray(optionArray);
    bool letters = type_->deal == dragdrop::Deal::Letters,
         facts = type_->deal == dragdrop::Deal::Facts;
    for (size_t i = 0; i < optionArray.size(); ++i) {
        const Clip& c = optionArray[i];
        Clip inner = c.find("_inner");
        auto at = [](const std::vector<std::string>& l, size_t k) {
            return k < l.size() ? l[k] : std::string();
        };
        std::string text = at(round_.texts, i), frame = at(round_.frames, i);
        // With facts, multiAns holds the wrong value first and the answers after it, and one
        // string is both face and key.
        if (facts) text = frame = at(round_.multiAns, i);
        // A card the round has no value for stays out of play.
        if (text.empty()) {
            c.hide();
            continue;
        }
        if (letters || facts) {
            inner.child("txt").setText(text);
            inner.child("questxt").setText(text);
            inner.child("questxt").hide();
            if (letters && c.totalFrames() > 2) c.gotoAndStop(text);
        } else if (type_->deal == dragdrop::Deal::Grid) {
            // Grid cards carry the key in their own txt, where key() looks first, and show their
            // picture as a frame of the card. grid() later copies that frame number to the cell.
            c.child("txt").setText(frame);
            c.child("txt").hide();
            c.gotoAndStop(text);
        } else {
            if (Clip t = inner.find("txt"))
                t.setText(text);
            else
                inner.gotoAndStop(text);
            // Here face and key differ: the child sees the text or picture, while the frame value
            // is compared with the slot.
            inner.child("questxt").setText(frame);
            inner.child("questxt").hide();
        }
    }
    if (gridClip) {
        for (auto& cell : gridClip.childrenNamedLike("grid")) cell.gotoAndStop(1);
    }
}

// Sets the header by the PLAY attribute, queues the voices that read it, and slides the header and
// cards in. In each branch the chain gets at least one path, which chain.front() and begin() + 1
// below rely on.
void Gen_GR2DragDrop::setGameAnimation()
{
    questionChain_.stop();
    std::string play = myXML.attr("PLAY"), q = myXML.attr("QUESTION");
    Clip txt = question.child("txt");
    std::string first = round_.frames.empty() ? std::string() : round_.frames.front();
    std::vector<std::filesystem::path> chain;
    if (play == "3" && clipQues) {
        txt.setText(q.substr(0, q.find('_')) + clipQues.child("question").text());
        clipQues.child("question").hide();
        clipQues.child("qsound").hide();
        chain = {voiceInFolder(lowerCase(q)), voiceFromMovie(clipQues.child("qsound").text())};
    } else if (play == "2") {
        std::string next = myXML.optAttr("nextInstruction").value_or("");
        // With QUESTION "Which is _1" and first value cat, the text is cut at the 1 and the
        // underscore replaced, giving "Which is cat". With nextInstruction set to no, the cut is
        // at the underscore and cat is appended, with the same result.
        std::string shown =
            next == "no" ? q.substr(0, q.find('_')) + first : q.substr(0, q.find('1'));
        if (next != "no") {
            if (size_t u = shown.find('_'); u != std::string::npos) shown.replace(u, 1, first);
        }
        txt.setText(shown);
        chain = {voiceInFolder(lowerCase(q)), voiceInFolder(lowerCase(first))};
        if (next != "no") chain.push_back(voiceInFolder(lowerCase(next)));
    } else if (play == "1") {
        txt.setText(q);
        chain = {voiceInFolder(lowerCase(myXML.attr("instructionsnd")))};
    } else {
        chain = {voiceInFolder(lowerCase(txt.text()))};
    }
    // Some activities add a word of their own once the first voice has been heard.
    std::filesystem::path side;
    // Both settings write to side, so when both apply SAYWORD wins.
    if (dragdrop::subtypeOf(data_.subtype).saysFirstSlot && !questionArr.empty())
        side = voiceFromMovie(lowerCase(questionArr.front().at("_inner.txt").text()));
    if (myXML.attr("SAYWORD") == "true") side = voiceInFolder(lowerCase(round_.sightWord));
    std::vector<std::filesystem::path> rest(chain.begin() + 1, chain.end());
    // Assigning the second chain to questionChain_ inside the callback lets onDown and onUp stop
    // it too, whichever part is being spoken.
    questionChain_ = sayInOrder({chain.front()}, [this, side, rest] {
        if (!side.empty()) sideVoice_ = playSound(side);
        questionChain_ = sayInOrder(rest);
    });

    double y = txt.y();
    engine().tweenFromTo(owner, txt, 0.3, {.y = question.y() - question.height()}, {.y = y});
    for (auto& c : optionArray) {
        if (c.y() <= 0) continue;
        engine().tweenFromTo(owner, c, 0.35, {.y = c.y() - c.height()}, {.y = c.y()});
    }
    if (type_->grows) {
        std::vector<Clip> grow = optionArray;
        grow.insert(grow.end(), questionArr.begin(), questionArr.end());
        for (auto& c : grow) {
            Clip inner = c.find("_inner");
            if (!inner) continue;
            // The present scale is the end of the tween, so a clip whose _inner is not at scale 1
            // still returns to its own size.
            double sx = inner.scaleX(), sy = inner.scaleY();
            engine().tweenFromTo(owner, inner, 0.5, {.scaleX = sx * 0.7, .scaleY = sy * 0.7},
                                 {.scaleX = sx, .scaleY = sy}, {.ease = Easing::CircOut});
        }
    }
}

// Shows the hint only until the child first presses a card; handUsed is not cleared between
// rounds.
void Gen_GR2DragDrop::handAnimation()
{
    if (!hand1 || !hand1.visible() || handUsed || !clipQues || optionArray.empty()) return;
    Clip target = clipQues.find("txt") ? clipQues.child("txt") : clipQues;
    // The card is fetched by name because optionArray has been shuffled and its first element can
    // be any card.
    Clip first = bg.child("optn1"), space = hand1.parent();
    hint_.start(engine(), owner, hand1,
                {.from = [first] { return first.position(); },
                 .to = [target, space] { return centreIn(target, space); },
                 .seconds = 2});
}

// --- Cards ---

void Gen_GR2DragDrop::onDown(const Clip&)
{
    if (hint_.running()) hint_.stop();
    if (hand1) handUsed = true;
    questionChain_.stop();
    // Quick presses do not stack the pick sound; the flag is cleared when the sound has finished.
    if (!pickSoundPlaying) {
        pickSoundPlaying = true;
        playEffect(sounds::pick).onComplete(owner, [this] { pickSoundPlaying = false; });
    }
}

void Gen_GR2DragDrop::onUp(const Clip& card)
{
    questionChain_.stop();
    wrongSound_.stop();
    Point star;
    // Judging must come before sendHome, because the hit tests need the card where it was dropped.
    // A Miss has no reaction beyond the card going home.
    Outcome o = rule_ == Rule::AnswerSlots ? answerSlots(card, star)
                : rule_ == Rule::Grid      ? grid(card, star)
                                           : questionPicture(card, star);
    dragging_.sendHome(card);
    if (o == Outcome::Right) {
        card.hide();
        starAnim.moveTo(star);
        starAnim.raise();
        starAnim.show();
        starAnim.playOnce(owner, [](const Clip& s) {
            s.hide();
            s.gotoAndStop(1);
        });
        // Counted after judging, which is why answerSlots compares correctCounter + 1.
        ++correctCounter;
        correctAnimation();
    } else if (o == Outcome::Wrong) {
        wrongAnimation();
    }
}

// Plays the voices, then reports the voice half of a right card to cycle(). A whole word also sets
// correctCounter back to 0, so the count of blanks starts afresh with the next word.
void Gen_GR2DragDrop::sayRight(std::vector<std::filesystem::path> voices, bool whole)
{
    rightChain_.stop();
    rightChain_ = sayInOrder(std::move(voices), [this, whole] {
        if (whole) correctCounter = 0;  // gotoCycle
        cycle();
    });
}

// Looks for a target that the card touches and whose key equals the card's. A card may overlap
// several slots, so one with another key is passed over rather than judged wrong at once; Wrong is
// returned only after none has matched.
Gen_GR2DragDrop::Outcome Gen_GR2DragDrop::answerSlots(const Clip& card, Point& star)
{
    bool over = false;
    for (auto& t : answerArr) {
        if (!card.hitTestObject(t)) continue;
        over = true;
        Clip k = t.find("txt");
        if (!k || k.text() != key(card)) continue;
        t.gotoAndStop(2);
        if (Clip inner = t.find("_inner")) {
            inner.child("txt").setText(face(card));
            inner.child("txt").show();
            inner.show();
        } else if (Clip ci = card.find("_inner")) {
            // A slot without an _inner shows the answer as a picture, by taking the frame number
            // of the card's _inner.
            t.gotoAndStop(ci.currentFrame());
        }
        star = t.position();
        playEffect(sounds::rightGR2);
        switch (dragdrop::subtypeOf(data_.subtype).rightVoice) {
            case dragdrop::RightVoice::WholeWord:
                sayRight({voiceInFolder(dragdrop::wholeWord(round_))}, true);
                break;
            case dragdrop::RightVoice::WholeWordAtLast:
                // With two blanks, the first right card finds 0 + 1 and stays silent, the second
                // finds 1 + 1 and the word is spoken. The silent card still has to call cycle()
                // for its voice half, or the count would stay odd and the cards disarmed.
                if (correctCounter + 1 == round_.blanks)
                    sayRight({voiceInFolder(dragdrop::wholeWord(round_))}, true);
                else
                    engine().delay(owner, 0, [this] { cycle(); });  // no voice: counts twice
                break;
            case dragdrop::RightVoice::SlotAndCard:
                sayRight({voiceFromMovie(questionArr.front().at("_inner.txt").text() + face(card))},
                         false);
                break;
            case dragdrop::RightVoice::Praise:
                sayRight({voiceInFolder(pickOne(rightArray))}, false);
                break;
            case dragdrop::RightVoice::Card:
                sayRight({voiceFromMovie(lowerCase(face(card)))}, false);
                break;
        }
        return Outcome::Right;
    }
    return over ? Outcome::Wrong : Outcome::Miss;
}

// Judges a drop on the question picture. The single form takes texts[0] on its txt zone, or on the
// whole picture when there is no such zone. The pair form takes texts[0] on num1 and texts[1] on
// num2.
Gen_GR2DragDrop::Outcome Gen_GR2DragDrop::questionPicture(const Clip& card, Point& star)
{
    auto first = [this](size_t i) { return i < round_.texts.size() ? round_.texts[i] : ""; };
    if (rule_ == Rule::PictureSingle) {
        Clip zone = clipQues.find("txt") ? clipQues.child("txt") : clipQues;
        if (card.hitTestObject(zone) && key(card) == first(0)) {
            // Must come before the label is read here and in sayLabel, since both want the label
            // of the answered frame.
            clipQues.nextFrame();
            if (myXML.attr("LABELQUESTION") == "true") {
                std::string q = myXML.attr("QUESTION");
                question.child("txt").setText(q.substr(0, q.find('_')) +
                                              lowerCase(clipQues.frameLabel().value_or("")));
            }
            star = clipQues.position();
            sayLabel();
            return Outcome::Right;
        }
        return card.hitTestObject(clipQues) ? Outcome::Wrong : Outcome::Miss;
    }
    const char* zones[] = {"num1", "num2"};
    const char* shows[] = {"num3", "num4"};
    for (size_t i = 0; i < 2; ++i) {
        if (!card.hitTestObject(clipQues.child(zones[i])) || key(card) != first(i)) continue;
        Clip shown = clipQues.child(shows[i]);
        shown.setText(first(i));
        star = centreIn(shown, starAnim.parent());
        sayLabel();
        return Outcome::Right;
    }
    // In the pair form a drop that fits neither zone is Wrong wherever it lands.
    return Outcome::Wrong;
}

// Speaks the label of the current frame. A label in parts gives two voices, its first and second
// part: ship_sh_2 says ship, then sh. Without an underscore the whole label is one voice.
void Gen_GR2DragDrop::sayLabel()
{
    std::string label = lowerCase(clipQues.frameLabel().value_or(""));
    size_t u = label.find('_');
    if (u == std::string::npos) {
        sayRight({voiceFromMovie(label)}, false);
        return;
    }
    std::string second = label.substr(u + 1);
    sayRight(
        {voiceFromMovie(label.substr(0, u)), voiceFromMovie(second.substr(0, second.find('_')))},
        false);
}

Gen_GR2DragDrop::Outcome Gen_GR2DragDrop::grid(const Clip& card, Point& star)
{
    for (auto& cell : gridClip.children()) {
        std::string n = cell.name();
        size_t u = n.find('_');
        if (u == std::string::npos || !card.hitTestObject(cell)) continue;
        // The key of a cell is the part of its name between the first and second underscore:
        // grid3_12_1 accepts key 12. Children without an underscore are not targets.
        std::string rest = n.substr(u + 1);
        if (rest.substr(0, rest.find('_')) != key(card)) continue;
        cell.gotoAndStop(card.currentFrame());
        // The star lies under another parent, so the cell's position has to be converted to that
        // space first.
        star = gridClip.convert(cell.position(), starAnim.parent());
        playEffect(sounds::rightGR2);
        sayRight({voiceInFolder(pickOne(rightArray))}, false);
        return Outcome::Right;
    }
    return card.hitTestObject(gridClip) ? Outcome::Wrong : Outcome::Miss;
}

// --- Reactions and settling ---

void Gen_GR2DragDrop::correctAnimation()
{
    // Keeps the child from dropping another card until both halves of this one are counted.
    armCards(false);
    for (auto& ch : mainCharArray) {
        ch.gotoAndStop("idle");
        ch.gotoAndStop("victory");
        if (Clip p = ch.find("pirate")) p.gotoAndPlay(1);
    }
    if (victoryWatch_ < 0) victoryWatch_ = engine().onFrame(owner, [this] { onEnter1(); });
}

// Runs on each frame while the characters cheer. A character counts as done one frame before the
// end of its pirate clip, or at once if it has none. With no characters the cheer ends on the
// first call, so the round can still go on.
void Gen_GR2DragDrop::onEnter1()
{
    bool running = false;
    for (auto& ch : mainCharArray) {
        if (ch.currentLabel() != "victory") continue;
        Clip p = ch.find("pirate");
        if (!p || p.currentFrame() == p.totalFrames() - 1) {
            ch.gotoAndStop("idle");
        } else {
            running = true;
        }
    }
    if (running) return;
    engine().removeFrameHandler(victoryWatch_);
    victoryWatch_ = -1;
    cycle();
}

void Gen_GR2DragDrop::wrongAnimation()
{
    armCards(false);
    wrongSound_ = playEffect(sounds::wrong);
    characterCounter = 0;
    for (auto& ch : mainCharArray) {
        ch.gotoAndStop("idle");
        ch.gotoAndStop("no_no");
        if (Clip p = ch.find("pirate")) p.gotoAndPlay(1);
    }
    if (wrongWatch_ < 0) wrongWatch_ = engine().onFrame(owner, [this] { onEnter2(); });
}

// A finished character is set to idle, so the label test skips it on later frames and it is
// counted once. The cards are armed again when the count reaches the number of characters.
void Gen_GR2DragDrop::onEnter2()
{
    for (auto& ch : mainCharArray) {
        if (ch.currentLabel() != "no_no") continue;
        Clip p = ch.find("pirate");
        if (!p || p.currentFrame() == p.totalFrames() - 1) {
            ch.gotoAndStop("idle");
            ++characterCounter;
        }
    }
    if (characterCounter < int(mainCharArray.size())) return;
    engine().removeFrameHandler(wrongWatch_);
    wrongWatch_ = -1;
    armCards(true);
}

// A right card settles when its voice and its cheer have both ended, in either order.
void Gen_GR2DragDrop::cycle()
{
    if (ended) return;
    ++prepCounter;
    // With a quota of 2 the round ends at 4: the first card brings the count to 1 and 2, and the
    // cards are armed; the second brings it to 3 and 4. An odd count means a voice or a cheer is
    // still due.
    if (prepCounter == 2 * quota()) {
        armCards(false);
        prepCounter = 0;
        nextActivity();
        return;
    }
    if (prepCounter % 2 == 0) armCards(true);
}

void Gen_GR2DragDrop::nextActivity()
{
    endWatches();
    armCards(false);
    // startRound has already counted the present round, so with LOOP at 3 the game ends after the
    // third.
    if (activityCount >= myXML.intAttr("LOOP")) {
        ended = true;
        dispatchEnd();
        return;
    }
    round_ = {};
    answerArr.clear();
    startRound();
}

void Gen_GR2DragDrop::armCards(bool on)
{
    for (auto& c : optionArray) {
        // Right cards were hidden in onUp and unused ones in dealCards, so testing visibility
        // keeps both out of play.
        if (on && c.visible())
            dragging_.arm(c);
        else
            dragging_.disarm(c);
    }
}

void Gen_GR2DragDrop::endWatches()
{
    if (victoryWatch_ >= 0) engine().removeFrameHandler(victoryWatch_);
    if (wrongWatch_ >= 0) engine().removeFrameHandler(wrongWatch_);
    victoryWatch_ = wrongWatch_ = -1;
}

void Gen_GR2DragDrop::teardown()
{
    // Set first, so that a voice or cheer ending late finds cycle() closed and cannot start a
    // round on cleared clips.
    ended = true;
    hint_.stop();
    questionChain_.stop();
    rightChain_.stop();
    victoryWatch_ = wrongWatch_ = -1;
    history_ = {};
    questionArr.clear();
    ansSlots.clear();
    optionArray.clear();
    mainCharArray.clear();
    answerArr.clear();
    bg = starAnim = question = hand1 = clipQues = clipImage = gridClip = Clip();
}

}  // namespace rz::games
