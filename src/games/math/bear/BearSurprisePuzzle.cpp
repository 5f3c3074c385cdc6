// The bear's surprise: its rows, blanks and tiles, its table of variants, and the play of a game.

#include "games/math/bear/BearSurprisePuzzle.h"

#include <algorithm>
#include <string>

#include "games/math/puzzle/PicturePuzzle.h"

namespace rz::games::math {

namespace {

// Runs three rounds over one set of clips, with the drawing of numbers kept in plain functions
// that know nothing of clips. startGame lays out the scene once and calls setGame, which draws a
// round into round_, writes it onto the clips and arms the tiles. onDropped judges a drop; a right
// one passes through rightDrop to revealImage, whose frame watch hands the tiles back, while the
// end of the spoken number calls startCheer. Once the three rows are solved, startCheer's timer
// reaches timerListener, which picks another setGame or the confetti. count_ and an empty
// Row::blank record what is solved.
constexpr std::string_view music = "Bg7.mp3", instruction = "Complete the equation_Tovian.mp3";
constexpr Millis instructionEvery = 7000, blinkEvery = 4000, afterRound = 2000;
constexpr double hintWait = 1, hintGlide = 2;
constexpr int handRestFrame = 11;

// The ranges must suit the code that uses them. twoDigitDifferenceRow needs results below 90, so
// that a higher tens digit exists, and a distractor range must hold more than four values, or
// drawBearRound could search for ever.
constexpr BearSurpriseVariant variants[] = {
    {"BearSurprisePuzzle_add_20NX", Op::Plus, false, 5, 20, sumWithin20Row, true, 5, 19, 1.01,
     HomePlace::Corner, true},
    {"BearSurprisePuzzle_sub_20NX", Op::Minus, true, 4, 16, differenceWithin20Row, true, 8, 19, 1.0,
     HomePlace::ByScreenShape, true},
    {"BearSurprisePuzzle_add_2d_by2dNX", Op::Plus, true, 20, 99, twoDigitSumRow, false, 20, 99,
     1.01, HomePlace::Corner, true},
    {"BearSurprisePuzzle_sub_2d_by2dNX", Op::Minus, true, 10, 87, twoDigitDifferenceRow, true, 20,
     90, 0.1, HomePlace::ByScreenShape, false},
};

bool among(int n, const std::vector<int>& list)
{
    return std::find(list.begin(), list.end(), n) != list.end();
}

// True when a row offers no new number, as 8 - 4 = 4 does once 4 and 8 are blanks. Row functions
// redraw on it, since blankPlace could then find no distinct blank.
bool allAmong(const Equation& e, const std::vector<int>& blanks)
{
    auto n = rowNumbers(e);
    return std::all_of(n.begin(), n.end(), [&](int x) { return among(x, blanks); });
}

}  // namespace

std::span<const BearSurpriseVariant> bearSurpriseVariants()
{
    return variants;
}

// --- Rows, blanks and tiles ---

std::array<int, 3> rowNumbers(const Equation& e)
{
    return {e.a, e.b, e.value()};
}

// Draws both operands freely and keeps the first pair that fits, so it ends only for a result some
// pair can make, 4 to 38 by these ranges. For 5 the pairs are 1 + 4 and 2 + 3.
Equation sumWithin20Row(Random& r, int result, const std::vector<int>& blanks)
{
    Equation e{0, Op::Plus, 0};
    do {
        e.a = randomRange(r, 1, 19);
        e.b = randomRange(r, 3, 19);
    } while (e.a + e.b != result || allAmong(e, blanks));
    return e;
}

// Draws only the minuend and derives the subtrahend. For 16 the minuend is 17 to 20 and the
// subtrahend 1 to 4, never zero. The result must stay below 20, or the range is empty.
Equation differenceWithin20Row(Random& r, int result, const std::vector<int>& blanks)
{
    Equation e{0, Op::Minus, 0};
    do {
        e.a = randomRange(r, result + 1, 20);
        e.b = e.a - result;
    } while (allAmong(e, blanks));
    return e;
}

// Ignores the earlier blanks, which fits its variant: distinctBlanks is false there.
Equation twoDigitSumRow(Random& r, int result, const std::vector<int>&)
{
    return twoDigitAdditionFor(r, result);
}

// The minuend's tens above the difference's, its ones above the difference's (or 9 with 9), so
// that nothing borrows.
Equation twoDigitDifferenceRow(Random& r, int result, const std::vector<int>& blanks)
{
    // For 87 the minuend is 98 or 99, giving 98 - 11 or 99 - 12. For 49 no ones digit is higher
    // than 9, so the minuend ends in 9 and the subtrahend in 0, as in 79 - 30.
    const int tens = result / 10, ones = result % 10;
    Equation e{0, Op::Minus, 0};
    do {
        e.a = 10 * randomRange(r, tens + 1, 9) + (ones == 9 ? 9 : randomRange(r, ones + 1, 9));
        e.b = e.a - result;
    } while (allAmong(e, blanks));
    return e;
}

// With 7 already a blank and distinct set, 12 - 5 = 7 hides the 5 in row 2, the last new number,
// but the 12 in row 3, the first new one.
BlankAt blankPlace(Random& r, int row, const Equation& e, const std::vector<int>& blanks,
                   bool distinct)
{
    auto drawn = [&r] { return BlankAt(randomRange(r, 1, 3)); };
    const auto n = rowNumbers(e);
    std::array<bool, 3> fresh{};
    for (size_t k = 0; k < 3; ++k) fresh[k] = !among(n[k], blanks);
    const bool allFresh = fresh[0] && fresh[1] && fresh[2];
    if (!distinct || row == 1 || (row == 2 && allFresh)) return drawn();
    if (row == 2) {
        for (size_t k = 3; k-- > 0;)
            if (fresh[k]) return BlankAt(k + 1);
    } else {
        for (size_t k = 0; k < 3; ++k)
            if (fresh[k]) return BlankAt(k + 1);
    }
    return BlankAt::Result;  // the row draws never leave a row without a new number
}

// Rows are drawn in order because each depends on the blank values before it. The answer list
// serves twice: first as those blank values, then, with two distractors added, as the five tiles.
BearRound drawBearRound(Random& r, const BearSurpriseVariant& v, std::vector<int>& pool)
{
    if (v.poolGrows) {
        // The pool holds 3, 6 and then 9 entries over the game. Values may repeat, and an earlier
        // round's result can come up again.
        for (int k = 0; k < bearRows; ++k) pool.push_back(randomRange(r, v.resultLo, v.resultHi));
    } else {
        pool.clear();
        for (int n = v.resultLo; n <= v.resultHi; ++n) pool.push_back(n);
    }
    games::ShuffleArray(r, pool);
    BearRound round;
    std::vector<int> answer;
    for (size_t k = 0; k < size_t(bearRows); ++k) {
        BearRow& row = round.rows[k];
        row.equation = v.equation(r, pool[k], answer);
        row.blank = blankPlace(r, int(k) + 1, row.equation, answer, v.distinctBlanks);
        // Added only now, or the row would be checked against its own blank.
        answer.push_back(row.blankValue());
    }
    for (int k = 0; k < bearTiles - bearRows; ++k) {
        // A distractor differs from the blanks and from the other distractor. Blanks may coincide
        // when distinctBlanks is false; then two tiles carry the same number, one for each row.
        int d = randomRange(r, v.distractorLo, v.distractorHi);
        while (among(d, answer)) d = randomRange(r, v.distractorLo, v.distractorHi);
        answer.push_back(d);
    }
    games::ShuffleArray(r, answer);
    std::copy(answer.begin(), answer.end(), round.tiles.begin());
    return round;
}

// --- The game ---

BearSurprisePuzzle::BearSurprisePuzzle(Engine& e, const BearSurpriseVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& t) { onPicked(t); }, [this](const Clip& t) { onDropped(t); })
{}

void BearSurprisePuzzle::startGame()
{
    // setGame takes one picture per round in sequence. The highest start is 8, giving 8, 9 and 10,
    // so the third round still has a picture.
    randImage_ = randomRange(1, bearPictures - 2);
    layout();
    for (std::string_view s :
         {sounds::cheer, sounds::pick, sounds::tryAgain, sounds::star, sounds::burst})
        engine().preload(appFile(s));
    loopMusic(music);
    playSound(soundFolderFile(instruction));
    playInstructionLater();
    setGame();
}

void BearSurprisePuzzle::layout()
{
    const double W = _width, H = _height;
    bg_ = _mainMc.child("bg");
    confity_ = _mainMc.child("confity");
    starAnim_ = _mainMc.child("starAnim");
    scalingheight(bg_, 1.01);
    scalingheight(confity_, 0.7);
    starAnim_.gotoAndStop(1);
    scalingheight(starAnim_, v_.starHeight);
    placing(bg_, W / 2, H / 2);
    placing(confity_, W / 2, H);
    placing(starAnim_, W / 2, H / 2);
    confity_.gotoAndStop(1);
    if (v_.homeResized) {
        placeHome(v_.home);
    } else if (btnHome) {
        btnHome.moveTo(homePlace(v_.home, W, H));
    }
    image_ = bg_.child("image");
    for (size_t k = 0; k < size_t(bearRows); ++k) {
        Row& row = rows_[k];
        row.clip = bg_.child("row" + std::to_string(k + 1));
        row.hitOb = row.clip.child("hitOb");
        row.cells = {row.clip.child("c1"), row.clip.child("c2"), row.clip.child("c3")};
        // createRow relies on this order: the operator is at index 1 and the equals sign at index
        // 3.
        row.parts = {row.cells[0], row.clip.child("plus"), row.cells[1], row.clip.child("equal"),
                     row.cells[2]};
    }
    for (size_t k = 0; k < size_t(bearTiles); ++k)
        tiles_[k] = bg_.child("ans" + std::to_string(k + 1));
    tapHand_ = bg_.child("tapHand");
    // The hand is raised over the tile it points at, so it must not take the press.
    tapHand_.setMouseEnabled(false);
    tapHand_.setMouseChildren(false);
    tapHand_.hide();
}

// Each round reuses the same clips, so whatever the last one left is undone here: reveals rewound,
// tiles shown and armed again, texts rewritten.
void BearSurprisePuzzle::setGame()
{
    round_ = drawBearRound(engine().random(), v_, pool_);
    count_ = 0;
    image_.gotoAndStop(randImage_++);
    starAnim_.gotoAndStop(1);
    starAnim_.hide();
    praise_ = yoWords[size_t(randomIndex(yoWords.size()))];
    engine().preload(sharedVoice(praise_ + ".mp3"));
    for (Row& row : rows_) {
        for (const Clip& part : row.parts) {
            part.gotoAndStop(1);
            part.child("a1").gotoAndStop(1);
        }
    }
    for (size_t k = 0; k < size_t(bearRows); ++k) createRow(k, round_.rows[k]);
    for (const Clip& tile : tiles_) {
        tile.gotoAndStop(1);
        tile.show();
    }
    armTiles(true);
    // The blink chain renews itself and runs on between rounds, so it is started only when none is
    // pending.
    if (!blinkTimer_.running()) playBlinkingLater();
    for (size_t k = 0; k < size_t(bearTiles); ++k)
        tiles_[k].child("txt").setText(std::to_string(round_.tiles[k]));
    // Only the game's first round gets the hint. It must follow createRow, which sets
    // rows_[0].blank. Of two equal tiles the later one is shown.
    if (firstTime_) {
        firstTime_ = false;
        const int hinted = round_.rows[0].blankValue();
        for (size_t k = size_t(bearTiles); k-- > 0;) {
            if (round_.tiles[k] == hinted) {
                startHint(tiles_[k], rows_[0].blank);
                break;
            }
        }
    }
}

void BearSurprisePuzzle::createRow(size_t k, const BearRow& made)
{
    Row& row = rows_[k];
    row.parts[1].child("a1").child("txt").setText(std::string(sign(v_.op)));
    row.parts[3].child("a1").child("txt").setText("=");
    const auto numbers = rowNumbers(made.equation);
    const size_t blank = size_t(made.blank) - 1;
    for (size_t c = 0; c < 3; ++c) {
        Clip a1 = row.cells[c].child("a1");
        a1.child("txt").setText(c == blank ? " " : std::to_string(numbers[c]));
    }
    row.blank = row.cells[blank];
    row.blank.child("a1").playOnce(owner, [](const Clip& a1) { a1.gotoAndStop(1); });
    // The cell and the hit area share the row's clip as parent, so the position needs no
    // conversion.
    row.hitOb.moveTo(row.blank.position());
    row.hitOb.show();
    row.blankValue = made.blankValue();
}

// From the tile with row 1's blank value to that blank, every three seconds, until a press.
void BearSurprisePuzzle::startHint(const Clip& tile, const Clip& blankCell)
{
    // The cell's position is in its row's coordinates, while hand and tiles lie in bg_, so only
    // the target is converted.
    const Point to = rows_[0].clip.convert(blankCell.position(), bg_);
    const Point from = tile.position();
    // The hand taps at the tile, then rests in its pose while it glides.
    tapHand_.onLastFrame(owner, [this] { tapHand_.gotoAndStop(handRestFrame); });
    tapHand_.moveTo(from);
    tapHand_.raise();
    tapHand_.show();
    hint_.start(engine(), owner, tapHand_,
                {.from = [from] { return from; },
                 .to = [to] { return to; },
                 .seconds = hintGlide,
                 .delay = hintWait,
                 .restFrame = 1,
                 .playsAtRest = true});
}

void BearSurprisePuzzle::armTiles(bool on)
{
    for (const Clip& tile : tiles_) {
        if (on) {
            dragging_.arm(tile);
        } else {
            dragging_.disarm(tile);
        }
    }
}

// A press ends the hint for good, as only the first setGame starts it. Blanks caught in mid-blink
// return to frame 1.
void BearSurprisePuzzle::onPicked(const Clip&)
{
    playBlinkingLater();
    for (const Row& row : rows_)
        if (row.blank) row.blank.child("a1").gotoAndStop(1);
    hint_.stop();
    tapHand_.hide();
    pick_.stop();
    pick_ = playEffect(sounds::pick);
}

// Judges the tile by its number, so either of two equal tiles is right. A tile touching no open
// blank goes home without a try-again. A right tile is sent home too, hidden, ready for setGame to
// show it.
void BearSurprisePuzzle::onDropped(const Clip& tile)
{
    // The clip's name holds the tile's number: ans3 gives 3, hence index 2.
    const int value = round_.tiles[size_t(std::stoi(tile.name().substr(3)) - 1)];
    const Clip stage = engine().stage();
    const Rect box = tile.bounds(stage);
    bool wrong = false;
    for (size_t k = 0; k < size_t(bearRows); ++k) {
        const Row& row = rows_[k];
        if (!row.blank || !box.intersects(row.hitOb.bounds(stage))) continue;
        if (row.blankValue == value) {
            rightDrop(k, tile);
            // A tile may touch two blanks. A miss does not stop the search, and a match on a later
            // row clears it.
            wrong = false;
            break;
        }
        wrong = true;
    }
    if (wrong) {
        if (!tryAgain_.playing()) tryAgain_ = playEffect(sounds::tryAgain);
        buddiesAct("droop", bg_);
    }
    // Both timers lapse if they fire while a tile is held, so the drop must start them again.
    playInstructionLater();
    playBlinkingLater();
    dragging_.sendHome(tile);
}

// The order matters: the number is written while row.blank still names the cell, and count_ rises
// before revealImage compares it with bearRows.
void BearSurprisePuzzle::rightDrop(size_t k, const Clip& tile)
{
    Row& row = rows_[k];
    armTiles(false);
    tile.hide();
    row.blank.child("a1").child("txt").setText(std::to_string(row.blankValue));
    // An empty clip marks the row as solved; blinking, picking and dropping skip it from here on.
    row.blank = Clip();
    row.blankValue = 0;
    row.hitOb.hide();
    ++count_;
    revealImage(k);
    buddiesAct("cheer", bg_);
    numberSpoken_.stop();
    // The voice says the row's result, not the dropped number: for 7 + 5 = 12 with the 5 missing,
    // it says 12.
    numberSpoken_ = playSound(numberVoice(round_.rows[k].result()));
    // A voice that cannot be played ends too, so the round never waits for ever.
    numberSpoken_.onComplete(owner, [this] { startCheer(); });
}

// Plays the row's five clips and checks them on each frame. The watch ends, and the tiles return,
// once at least one clip stands on its last frame.
void BearSurprisePuzzle::revealImage(size_t k)
{
    const Row& row = rows_[k];
    for (const Clip& part : row.parts) part.gotoAndPlay(1);
    for (const Clip& cell : row.cells) cell.child("a1").gotoAndStop(1);
    if (count_ == bearRows) {
        for (const Clip& tile : tiles_) {
            tile.gotoAndStop(1);
            tile.hide();
        }
    }
    if (watch_ >= 0) engine().removeFrameHandler(watch_);
    const std::array<Clip, 5> parts = row.parts;
    watch_ = engine().onFrame(owner, [this, parts] {
        bool ended = false;
        for (const Clip& part : parts) {
            if (part.currentFrame() == part.totalFrames()) {
                part.stop();
                ended = true;
            }
        }
        if (!ended) return;
        engine().removeFrameHandler(watch_);
        watch_ = -1;
        // After the last row the tiles stay disarmed until setGame arms them for a new round.
        if (count_ < bearRows) armTiles(true);
    });
}

// Together, every four seconds while no tile is held.
void BearSurprisePuzzle::blinkOpenBlanks()
{
    if (dragging_.held()) return;
    for (const Row& row : rows_)
        if (row.blank)
            row.blank.child("a1").playOnce(owner, [](const Clip& a1) { a1.gotoAndStop(1); });
    playBlinkingLater();
}

// Stopping first keeps a single blink pending, however often picks and drops call this.
void BearSurprisePuzzle::playBlinkingLater()
{
    blinkTimer_.stop();
    blinkTimer_ = engine().delay(owner, blinkEvery, [this] { blinkOpenBlanks(); });
}

// With instructionOn_ false this only cancels, so no call after startConfity can bring the voice
// back.
void BearSurprisePuzzle::playInstructionLater()
{
    instructionTimer_.stop();
    if (!instructionOn_) return;
    instructionTimer_ = engine().delay(owner, instructionEvery, [this] {
        if (dragging_.held()) return;  // the drop waits anew
        playSound(soundFolderFile(instruction));
        playInstructionLater();
    });
}

// Called after each spoken result, but goes on only once the three rows are solved. The next round
// waits for the two-second timer, not for the star clip's end.
void BearSurprisePuzzle::startCheer()
{
    if (count_ < bearRows) return;
    starAnim_.show();
    starAnim_.playOnce(owner, [](const Clip& s) {
        s.gotoAndStop(1);
        s.hide();
    });
    roundTimer_ = engine().delay(owner, afterRound, [this] { timerListener(); });
    playEffect(sounds::star);
    playSound(sharedVoice(praise_ + ".mp3"));
    buddiesAct("cheer", bg_);
}

void BearSurprisePuzzle::timerListener()
{
    // actCount_ starts at 2 and counts the rounds still to come: 2 and 1 lead to setGame, 0 to the
    // confetti.
    if (actCount_ > 0) {
        --actCount_;
        setGame();
    } else {
        startConfity();
    }
}

void BearSurprisePuzzle::startConfity()
{
    instructionOn_ = false;
    instructionTimer_.stop();
    confity_.show();
    if (btnHome) btnHome.hide();
    playEffect(sounds::burst);
    playEffect(sounds::cheer);
    buddiesAct("cheer", bg_);
    confity_.playOnce(owner, [this](const Clip& c) {
        c.gotoAndStop(1);
        c.hide();
        dispatchEnd();
    });
}

void BearSurprisePuzzle::teardown()
{
    // The owner has ended every handler, timer, frame watch, tween and sound; what is left is a
    // tile on the finger, the hint's own state and the confetti. Before setHome there is none.
    dragging_.letGo();
    hint_.stop();
    instructionOn_ = false;
    // The handler is already gone, so its number is forgotten, not removed.
    watch_ = -1;
    if (confity_) {
        confity_.gotoAndStop(1);
        confity_.hide();
    }
}

ROZUV_GAME_VARIANTS(math, variants, BearSurprisePuzzle, RootAndHome)

}  // namespace rz::games::math
