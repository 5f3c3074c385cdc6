/*
 * Plays a pairs game whose state lies in the frames of the card faces: frame 1 is face down,
 * faceUpFrame is where a turned card halts, and the frames from turnDownFrame turn it back. A tap
 * starts a face playing, and checkCardsFlip, run on each frame, halts it or ends its turn back.
 * _currentMc holds the pair name of the card waiting for a partner and is empty when none waits.
 * Listeners come off at the second tap and return only after the match or mismatch has played out,
 * so first_mc and second_mc stay fixed meanwhile.
 */
#include "games/Gen/clock/FlipTheCards.h"

namespace rz::games::clock {

namespace {
constexpr std::string_view cardTag = "card";
constexpr int openingShowMs = 2000, hintMs = 4000;
}  // namespace

// Cuts three characters from each end: "doxThreeTxt" has 11, so 5 are kept from position 3, giving
// "Three". Names of six characters or fewer give an empty string, which cardClickFlip would take
// for no card waiting.
std::string FlipTheCards::pairName(std::string_view cardName)
{
    if (cardName.size() <= 6) return {};
    return std::string(cardName.substr(3, cardName.size() - 6));
}

void FlipTheCards::startGame()
{
    goodSnd.assign(praise.begin(), praise.end());
    // teardown sets onBackClicked, and the star callbacks do nothing while it is set, so it has to
    // be cleared for a new game.
    firstTime = onBackClicked = false;
    callSelectionScreen();
}

void FlipTheCards::callSelectionScreen()
{
    _mainMc.gotoAndStop(2);
    score = 0;
    bg = _mainMc.child("bg");
    bg.gotoAndStop(randomRange(1, 5));
    scalingheight(bg, 1.05);
    placing(bg, _width / 2, _height / 2);
    tapHand = _mainMc.child("tapHand");
    scalingheight(tapHand, 0.1);
    tapHand.hide();
    wrongAnim1 = _mainMc.child("wrongAnim1");
    wrongAnim2 = _mainMc.child("wrongAnim2");
    for (const Clip& w : {wrongAnim1, wrongAnim2}) {
        scalingheight(w, 0.09);
        w.gotoAndStop(1);
        w.hide();
    }
    _star1 = _mainMc.child("_star1");
    _star2 = _mainMc.child("_star2");
    for (const Clip& s : {_star1, _star2}) {
        scalingwidth(s, 0.02);
        s.gotoAndStop(1);
        s.hide();
    }
    victoryAnimation = _mainMc.child("victoryAnimation");
    scalingwidth(victoryAnimation, 1.01);
    victoryAnimation.gotoAndStop(1);
    victoryAnimation.hide();
    panel = _mainMc.child("panel");
    scalingheight(panel, 0.06);
    panel.hide();
    // Beside the cards, which leave the corners of a 4:3 screen free.
    standBuddy(0.15);
    // The order matters: the two cards of pair p land at 2p and 2p + 1, which setCardFlip relies
    // on.
    for (auto pair : boxNameAry) {
        for (auto kind : {"Txt", "dox"}) {
            _mainCardArray.push_back(_mainMc.child("dox" + std::string(pair) + kind));
        }
    }
    for (const Clip& c : _mainCardArray) c.hide();
    playVoice("Tap to match the pairs.mp3");
    setCardFlip();
}

void FlipTheCards::setCardFlip()
{
    first_clicked = false;
    randomCard = randomRange(1, 5);
    // All four pairs take an hour, though only three are dealt. From a fresh list the first board
    // therefore shows entries 0 to 2 and the second 4 to 6. The minute is the same for every pair,
    // so the hour alone tells them apart.
    for (size_t p = 0; p < boxNameAry.size(); ++p) {
        Time t = timeOf(hours.front() + ":" + std::string(minAry[1]));
        for (size_t k = 2 * p; k < 2 * p + 2; ++k) {
            const Clip& card = _mainCardArray[k];
            scalingheight(card, 0.33);
            Clip blank = faceOf(card).child("blankMc");
            // One kind of card has a text field and the other has hands, so each is looked for
            // with find and filled only where present.
            if (Clip field = blank.find("timeTxt")) field.setText(timeText(t));
            if (Clip hour = blank.find("hourHand")) {
                HandAngles a = handAngles(t);
                hour.setRotation(a.hour);
                blank.child("minHand").setRotation(a.minute);
            }
        }
        std::rotate(hours.begin(), hours.begin() + 1, hours.end());
    }
    // The first six entries are the pairs One, Two and Three; the cards of Four stay hidden.
    _cardLevelArray.assign(_mainCardArray.begin(), _mainCardArray.begin() + 6);
    ShuffleArray(_cardLevelArray);
    layoutCards();
    resetAllCards();

    const Clip& first = _cardLevelArray.front();
    placing(tapHand, first.x(), first.y() + 0.2 * first.height());
    tapHand.raise();
    // The hint is given on the first board only, and the first tap on a card cancels it.
    if (!firstTime) {
        firstTime = true;
        hintDelay = engine().delay(owner, hintMs, [this] { showHand(); });
    }
    // setCardFlip runs once per board, but the frame handler must be added only once.
    if (!watching) {
        watching = true;
        engine().onFrame(owner, [this] { checkCardsFlip(); });
    }
    // Cards cannot be tapped while their faces are on show; onlyFirstTime turns them down and puts
    // the listeners back after two seconds.
    removeCardListener();
    for (const Clip& c : _cardLevelArray) faceOf(c).gotoAndStop(showFaceFrame);
    engine().delay(owner, openingShowMs, [this] { onlyFirstTime(); });
}

void FlipTheCards::layoutCards()
{
    double w = _cardLevelArray.front().width(), h = _cardLevelArray.front().height();
    for (size_t i = 0; i < _cardLevelArray.size(); ++i) {
        int r = int(i / 3), c = int(i % 3);
        const Clip& card = _cardLevelArray[i];
        // Three columns and two rows, so card 4 is in row 1, column 1. With _width 1000 and w 100
        // the columns stand at 385, 505 and 625.
        placing(card, (_width - 3 * 1.1 * w) / 2 + w / 2 + c * 1.2 * w,
                (_height - 2 * 1.45 * h) / 2 + h + r * 1.2 * h);
        card.show();
        faceOf(card).gotoAndStop(1);
        faceOf(card).child("frm").gotoAndStop(randomCard);
    }
}

void FlipTheCards::resetAllCards()
{
    for (const Clip& c : _cardLevelArray) {
        Clip face = faceOf(c);
        face.gotoAndStop(1);
        face.child("frm").gotoAndStop(randomCard);
    }
}

// Runs for every board. The delay that calls it is not kept and so cannot be stopped; the empty
// test covers a teardown in the meantime.
void FlipTheCards::onlyFirstTime()
{
    if (_cardLevelArray.empty()) return;
    for (const Clip& c : _cardLevelArray) faceOf(c).gotoAndStop(1);
    addCardListener();
    first_clicked = false;
}

void FlipTheCards::showHand()
{
    tapHand.raise();
    tapHand.show();
}

void FlipTheCards::addCardListener()
{
    for (const Clip& c : _cardLevelArray) {
        c.on(
            Pointer::Tap, owner, [this](const PointerEvent& e) { cardClickFlip(e.current); },
            cardTag);
    }
}

void FlipTheCards::removeCardListener()
{
    for (const Clip& c : _cardLevelArray) c.off(Pointer::Tap, owner, cardTag);
}

void FlipTheCards::cardClickFlip(const Clip& card)
{
    playEffect(sounds::pick);
    hintDelay.stop();
    tapHand.hide();
    if (!first_clicked) {
        first_mc = card;
        first_clicked = true;
        _shakeCount = 0;
    } else {
        second_mc = card;
        first_clicked = false;
    }
    // Without this a second tap on the same card would match it with itself.
    card.off(Pointer::Tap, owner, cardTag);
    Clip face = faceOf(card);
    face.gotoAndPlay(1);
    if (_currentMc.empty()) {
        _currentMc = pairName(card.name());
        return;
    }
    removeCardListener();
    // Worked out now and captured, since _currentMc is cleared later; the result is acted on only
    // once the second face is up.
    bool match = pairName(card.name()) == _currentMc;
    face.onceAt(faceUpFrame, owner, [this, match](const Clip&) {
        if (match) {
            onMatch();
        } else {
            onMismatch();
        }
    });
}

// The isPlaying tests keep a face already halted from being handled again. After a mismatch both
// faces run to their last frame; the first to get there resets all the cards, its partner
// included, and makes them tappable again.
void FlipTheCards::checkCardsFlip()
{
    for (const Clip& c : _cardLevelArray) {
        Clip face = faceOf(c);
        if (face.currentFrame() == faceUpFrame && face.isPlaying()) {
            face.stop();
        } else if (face.currentFrame() == face.totalFrames() && face.isPlaying()) {
            face.gotoAndStop(1);
            resetAllCards();
            addCardListener();
            first_clicked = false;
        }
    }
}

void FlipTheCards::onMatch()
{
    buddiesAct("cheer");
    // Either card may have been turned first, so the one with the text field is found by its name.
    const Clip& textCard = first_mc.name().find("Txt") != std::string::npos ? first_mc : second_mc;
    Time t = timeOf(faceOf(textCard).at("blankMc.timeTxt").text());
    _currentMc.clear();
    speakTime(t, [this] {
        placing(_star1, first_mc.x(), first_mc.y());
        placing(_star2, second_mc.x(), second_mc.y());
        for (const Clip& s : {_star1, _star2}) {
            s.raise();
            s.show();
            s.gotoAndPlay(1);
        }
        playEffect(sounds::star);
        first_mc.hide();
        second_mc.hide();
        // _star2 only tidies itself away. The listeners and the end test hang on _star1 alone, so
        // they run once per match.
        _star2.onLastFrame(owner, [this] {
            if (onBackClicked) return;
            _star2.gotoAndStop(1);
            _star2.hide();
        });
        _star1.onLastFrame(owner, [this] {
            if (onBackClicked) return;
            _star1.gotoAndStop(1);
            _star1.hide();
            resetAllCards();
            addCardListener();
            checkGameOver();
        });
    });
}

void FlipTheCards::onMismatch()
{
    playEffect("CommonSounds/Sfx/SfxComputerError28.mp3");
    buddiesAct("droop");
    shake(0);
    placing(wrongAnim1, first_mc.x(), first_mc.y());
    placing(wrongAnim2, second_mc.x(), second_mc.y());
    for (const Clip& w : {wrongAnim1, wrongAnim2}) {
        w.raise();
        w.show();
        w.playOnce(owner, [](const Clip& mark) {
            mark.gotoAndStop(1);
            mark.hide();
        });
    }
    _currentMc.clear();
}

// Each swing starts the next when its tween completes: ten swings of 0.15 seconds between -20 and
// 20 degrees, then 0.1 seconds back to 0. Only first_mc's tween carries the callback; one on both
// would start two chains.
void FlipTheCards::shake(int swing)
{
    _shakeCount = swing;
    if (swing >= 10) {
        engine().tweenTo(owner, second_mc, 0.1, {.rotation = 0});
        engine().tweenTo(owner, first_mc, 0.1, {.rotation = 0}, {.onComplete = [this] {
                             faceOf(first_mc).gotoAndPlay(turnDownFrame);
                             faceOf(second_mc).gotoAndPlay(turnDownFrame);
                         }});
        return;
    }
    double to = swing % 2 == 0 ? -20 : 20;
    engine().tweenTo(owner, second_mc, 0.15, {.rotation = to});
    engine().tweenTo(owner, first_mc, 0.15, {.rotation = to},
                     {.onComplete = [this, swing] { shake(swing + 1); }});
}

// Matched cards are hidden by onMatch, so a board with no visible card is finished.
void FlipTheCards::checkGameOver()
{
    bool anyShown = std::any_of(_cardLevelArray.begin(), _cardLevelArray.end(),
                                [](const Clip& c) { return c.visible(); });
    if (anyShown) return;
    playConfity();
}

GameBase::Celebration FlipTheCards::roundEndCelebration()
{
    return {.shown = victoryAnimation,
            .sounds = {appFile(sounds::rightChime),
                       soundFolderFile(goodSnd[size_t(randomRange(0, 7))] + ".mp3")},
            .centred = true,
            .onTop = false,
            .atEnd = [this] { score += 10; }};
}

// Emptying _cardLevelArray leaves checkCardsFlip and onlyFirstTime nothing to work on.
// _mainCardArray has to be emptied because callSelectionScreen appends to it.
void FlipTheCards::teardown()
{
    onBackClicked = true;
    hintDelay.stop();
    goodSnd.clear();
    _cardLevelArray.clear();
    _mainCardArray.clear();
    _currentMc.clear();
}

ROZUV_GAME(Gen, FlipTheCards, RootAndHome)

}  // namespace rz::games::clock
