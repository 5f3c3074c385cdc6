// The picture puzzle: its numbers and additions, its table of variants, and the play of one game.

#include "games/math/puzzle/PicturePuzzle.h"

#include <algorithm>
#include <string>

namespace rz::games::math {

namespace {

constexpr std::string_view music = "Bg1.mp3", instruction = "complete the puzzle_Tovian.mp3";
constexpr Millis instructionEvery = 7000;
constexpr double hintSeconds = 2;

// Each row pairs a source of numbers with an addition that can make all of them. additionWithin20
// would loop for ever on 41, since its largest sum is 19 + 19 = 38.
constexpr PicturePuzzleVariant variants[] = {
    {"PicturePuzzle_add_20NX", oneToTwenty, additionWithin20},
    {"PicturePuzzle_add_2d_by2dNX", twentyTwoDigitNumbers, twoDigitAdditionFor},
};

bool taken(const NumberGroups& groups, int n)
{
    return std::any_of(groups.begin(), groups.end(), [n](const std::vector<int>& g) {
        return std::find(g.begin(), g.end(), n) != g.end();
    });
}

}  // namespace

std::span<const PicturePuzzleVariant> picturePuzzleVariants()
{
    return variants;
}

// --- Numbers and additions ---

NumberGroups oneToTwenty(Random&)
{
    NumberGroups groups;
    for (int n = 1; n <= puzzlePieces; ++n) groups[size_t((n - 1) / 5)].push_back(n);
    return groups;
}

NumberGroups twentyTwoDigitNumbers(Random& r)
{
    NumberGroups groups;
    for (auto& group : groups) {
        // The group being filled is already part of groups, so the test for a taken number covers
        // its own earlier entries as well as the groups before it.
        for (int k = 0; k < 5; ++k) {
            int n = randomRange(r, 20, 99);
            while (taken(groups, n)) n = randomRange(r, 20, 99);
            group.push_back(n);
        }
    }
    return groups;
}

Equation additionWithin20(Random& r, int n)
{
    // A 0 has to be allowed for n = 1, whose only pairs are 0 + 1 and 1 + 0; with a lower bound of
    // 1 the loop below would never end.
    const int lo = n <= 3 ? 0 : 1;
    int x = 0, y = 0;
    do {
        x = randomRange(r, lo, 19);
        y = randomRange(r, lo, 19);
    } while (x + y != n);
    return {x, Op::Plus, y};
}

Equation twoDigitAdditionFor(Random& r, int n)
{
    // For 41 the ten is 10, 20 or 30, giving 10 + 31, 20 + 21 or 30 + 11. n must be at least 20,
    // where the range shrinks to the single sum 10 + 10.
    if (n % 10 <= 1) {
        int x = 10 * randomRange(r, 1, n / 10 - 1);
        return {x, Op::Plus, n - x};
    }
    int x = 0, y = 0;
    // For 57, x comes from 10 to 28 and y from 28 to 57. 23 + 34 passes with units 3 + 4 = 7,
    // while 18 + 39 also makes 57 but is drawn again because its units make 17.
    do {
        x = randomRange(r, 10, n / 2);
        y = randomRange(r, n / 2, n);
    } while (x + y != n || x % 10 + y % 10 > 9);
    return {x, Op::Plus, y};
}

PuzzleBoard drawPuzzleBoard(Random& r, const PicturePuzzleVariant& v)
{
    NumberGroups groups = v.numbers(r);
    // Shuffling stays inside a group, so a number never leaves its block of five slots: k = 6
    // reads groups[1][1], which in the 1 to 20 variant is one of 6 to 10.
    for (auto& group : groups) games::ShuffleArray(r, group);
    PuzzleBoard b;
    for (size_t k = 0; k < size_t(puzzlePieces); ++k) {
        b.numbers[k] = groups[k / 5][k % 5];
        b.additions[k] = v.addition(r, b.numbers[k]);
    }
    return b;
}

// --- The game ---

PicturePuzzle::PicturePuzzle(Engine& e, const PicturePuzzleVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& p) { onPicked(p); }, [this](const Clip& p) { onDropped(p); })
{}

void PicturePuzzle::startGame()
{
    placeHome(HomePlace::Corner);
    btnHome.show();
    // Must come before the loop below, which works on the pieces and slots that layout looks up.
    layout();
    loopMusic(music);
    for (std::string_view s : {sounds::pick, sounds::cheer, sounds::burst, sounds::tryAgain})
        engine().preload(appFile(s));
    playSound(soundFolderFile(instruction));
    picture_ = randomRange(1, puzzlePictures);
    board_ = drawPuzzleBoard(engine().random(), v_);
    for (size_t k = 0; k < size_t(puzzlePieces); ++k) {
        const Clip& piece = pieces_[k];
        piece.hide();
        piece.gotoAndStop(picture_);
        Clip number = piece.child("ju");
        number.setMouseEnabled(false);
        number.setText(std::to_string(board_.numbers[k]));
        slots_[k].child("t1").setText(expressionText(board_.additions[k], Spacing::Tight));
        dragging_.arm(piece);
    }
    // The list has to be full before nextTray runs, because its full length is how nextTray
    // recognises the first tray and starts the hint.
    notOffered_.clear();
    for (int k = 1; k <= puzzlePieces; ++k) notOffered_.push_back(k);
    repeatInstructionLater();
    nextTray();
}

void PicturePuzzle::layout()
{
    const double W = _width, H = _height;
    bg_ = _mainMc.child("bg");
    confetti_ = _mainMc.child("confetti");
    scalingheight(bg_, 1.1);
    scalingheight(confetti_, 1.01);
    placing(confetti_, W / 2, H / 2);
    confetti_.gotoAndStop(1);
    confetti_.hide();
    placing(bg_, W / 2, H / 2);
    for (size_t k = 0; k < size_t(puzzlePieces); ++k) {
        std::string n = std::to_string(k + 1);
        pieces_[k] = bg_.child("p" + n);
        slots_[k] = bg_.child("a" + n);
    }
    for (size_t k = 0; k < size_t(trayPlaces); ++k)
        tray_[k] = bg_.child("fr" + std::to_string(k + 1));
    tapArrow_ = bg_.child("tapArrow");
    tapArrow_.setMouseEnabled(false);
    tapArrow_.setMouseChildren(false);
}

// Five of the pieces not yet offered, each set equally likely, in random tray places.
void PicturePuzzle::nextTray()
{
    bool first = notOffered_.size() == size_t(puzzlePieces);
    for (size_t place = 0; place < size_t(trayPlaces) && !notOffered_.empty(); ++place) {
        // Drawing an index and erasing its entry keeps a piece from being offered twice. The
        // entries are piece numbers from 1, hence the k - 1 for the array.
        size_t r = size_t(randomRange(0, double(notOffered_.size()) - 1));
        int k = notOffered_[r];
        notOffered_.erase(notOffered_.begin() + std::ptrdiff_t(r));
        const Clip& piece = pieces_[size_t(k - 1)];
        piece.show();
        piece.moveTo(tray_[place].position());
        if (first && place == 0) startHint(piece);
    }
}

// From the first tray place to the slot of the piece there, over and over, until the first press.
void PicturePuzzle::startHint(const Clip& piece)
{
    // The slot is found from the clip's name: "p7" gives 7 and so slots_[6]. The names must stay a
    // single letter followed by the piece number.
    Clip from = tray_[0], to = slots_[size_t(std::stoi(piece.name().substr(1)) - 1)];
    tapArrow_.moveTo(from.position());
    tapArrow_.raise();
    hint_.start(engine(), owner, tapArrow_,
                {.from = [from] { return from.position(); },
                 .to = [to] { return to.position(); },
                 .seconds = hintSeconds});
}

// Ends the hint for the rest of the game, since only the first tray starts it.
void PicturePuzzle::onPicked(const Clip&)
{
    pick_.stop();
    pick_ = playEffect(sounds::pick);
    hint_.stop();
    tapArrow_.hide();
}

// A piece counts as placed as soon as its bounds meet those of its own slot, even if it also lies
// over a neighbour. Otherwise it goes home, with the try-again sound and the droop only when it
// was let go over the board.
void PicturePuzzle::onDropped(const Clip& piece)
{
    repeatInstructionLater();
    size_t k = 0;
    while (k + 1 < pieces_.size() && !(pieces_[k] == piece)) ++k;
    Clip stage = engine().stage();
    // Both bounds are taken in stage coordinates so that they can be compared.
    if (piece.bounds(stage).intersects(slots_[k].bounds(stage))) {
        placed(piece, int(k));
        return;
    }
    if (onTheBoard(piece.position())) {
        tryAgain_.stop();
        tryAgain_ = playEffect(sounds::tryAgain);
        buddiesAct("droop", bg_);
    }
    dragging_.sendHome(piece);
}

// The board reaches half a slot beyond the middles of the corner slots, bounds included.
bool PicturePuzzle::onTheBoard(Point p) const
{
    // Slots 1, 5 and 20: the top left, top right and bottom right corners.
    const Clip &first = slots_[0], &lastOfRow = slots_[puzzleColumns - 1],
               &last = slots_[puzzlePieces - 1];
    double w = first.width(), h = first.height();
    return p.x >= first.x() - w / 2 && p.x <= lastOfRow.x() + w / 2 &&
           p.y >= lastOfRow.y() - h / 2 && p.y <= last.y() + h / 2;
}

void PicturePuzzle::placed(const Clip& piece, int k)
{
    // Disarmed first, so a placed piece cannot be dragged and counted again.
    dragging_.disarm(piece);
    ++placedCount_;
    if (placedCount_ == puzzlePieces) {
        celebrate();
    } else {
        // At 5, 10 and 15 placed pieces, everything offered so far is on the board and all tray
        // places are free. The 20th takes the branch above, when no pieces are left to offer.
        if (placedCount_ % trayPlaces == 0) nextTray();
        buddiesAct("cheer", bg_);
    }
    numberSpoken_.stop();
    numberSpoken_ = playSound(numberVoice(board_.numbers[size_t(k)]));
    piece.moveTo(slots_[size_t(k)].position());
    piece.setMouseEnabled(false);
    slots_[size_t(k)].setMouseEnabled(false);
    piece.child("ju").hide();
}

void PicturePuzzle::celebrate()
{
    confetti_.show();
    confetti_.gotoAndPlay(1);
    // The drop of the last piece has just started a new wait for the instruction. Stopping the
    // timer cancels it, and the cleared flag keeps repeatInstructionLater from starting another.
    instructionOn_ = false;
    instructionTimer_.stop();
    playEffect(sounds::cheer);
    playEffect(sounds::burst);
    buddiesAct("cheer", bg_);
    // The game ends only when the confetti has played through, so the cheer and the last number
    // are heard until then.
    confetti_.onceAtEnd(owner, [this](const Clip& c) {
        c.gotoAndStop(1);
        c.hide();
        gameOver();
    });
}

void PicturePuzzle::gameOver()
{
    if (btnHome) btnHome.hide();
    engine().stopAllSounds();
    dispatchEnd();
}

// A fresh wait before the instruction comes again.
void PicturePuzzle::repeatInstructionLater()
{
    // Stopped before the flag is looked at, so a call cancels the pending wait even when no new
    // one may start. It also keeps a single wait running however often pieces are dropped.
    instructionTimer_.stop();
    if (!instructionOn_) return;
    instructionTimer_ = engine().delay(owner, instructionEvery, [this] { instructionTick(); });
}

// Never while a piece is held: its release waits anew.
void PicturePuzzle::instructionTick()
{
    if (dragging_.held()) return;
    playSound(soundFolderFile(instruction));
    repeatInstructionLater();
}

void PicturePuzzle::teardown()
{
    // The owner has ended every handler, timer, tween and sound, the hint's glide with them: the
    // hand stays where and as it is, as does everything else. What is left is the piece on the
    // finger, which is let go of; before setHome there is none.
    dragging_.letGo();
    instructionOn_ = false;
}

ROZUV_GAME_VARIANTS(math, variants, PicturePuzzle, RootAndHome)

}  // namespace rz::games::math
