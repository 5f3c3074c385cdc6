// The block puzzles: their grids and numbers, the table of variants, and the play of one game.

#include "games/math/blocks/PuzzleBlocks.h"

#include <algorithm>
#include <string>

namespace rz::games::math {

namespace {

// The instruction is spoken once when the game starts and then repeated on this interval in
// milliseconds, while the hint hand's stroke is given in seconds.
constexpr std::string_view music = "Bg7.mp3", instruction = "Complete the equation_Tovian.mp3";
constexpr Millis instructionEvery = 7000;
constexpr double hintSeconds = 2;

// Both rows play on the same layouts; the value function decides which of a step's two ranges is
// used. The two numbers bound the tiles that fill no blank. A new row needs a range at least as
// wide as the largest tile count, six different numbers, or the search for an unused one in
// drawBlocksPuzzle could go on for ever.
constexpr PuzzleBlocksVariant variants[] = {
    {"PuzzleBlocks_add_20NX", smallBlockValues, 8, 20, false},
    {"PuzzleBlocks_add_2d_by2dNX", twoDigitBlockValues, 20, 99, true},
};

using G = GridPlace;
using K = BlockStep::Kind;

// The zero in `under` marks a plain draw, whose high bound is taken as it stands.
constexpr BlockStep draw(int block, int smallLo, int smallHi, int bigLo, int bigHi)
{
    return {K::Draw, block, 0, 0, smallLo, smallHi, bigLo, bigHi, 0};
}
// From `gap` to the value of block `under` less `gap`, a gap for each variant.
constexpr BlockStep drawUnder(int block, int under, int smallGap, int bigGap)
{
    // Each gap is stored as both low and high, because takeSteps subtracts the high one from the
    // value of `under`. With block 5 at 45 and a gap of 10, block 6 falls between 10 and 35, so
    // the difference 45 - c6 also stays at 10 or more.
    return {K::Draw, block, 0, 0, smallGap, smallGap, bigGap, bigGap, under};
}
constexpr BlockStep sum(int block, int a, int b)
{
    return {K::Sum, block, a, b, 0, 0, 0, 0, 0};
}
// Taking one block from another can go below the least value allowed, so the ranges of the draws
// have to leave room. On the square, c9 works out as c6 - c2: two-digit draws of 25 to 30 less 10
// to 15 give 10 to 20.
constexpr BlockStep difference(int block, int a, int b)
{
    return {K::Difference, block, a, b, 0, 0, 0, 0, 0};
}

// Seven and eight share their numbers.
const std::vector<BlockStep> squareNumbers = {
    draw(1, 3, 6, 10, 30), draw(2, 2, 2, 10, 15), draw(4, 3, 6, 10, 30),
    draw(6, 4, 8, 25, 30), sum(3, 1, 2),          sum(5, 1, 4),
    sum(7, 5, 6),          difference(8, 7, 3),   difference(9, 8, 4)};

// Each line of a grid reads a + b = total, left to right or top to bottom.
const BlocksLayout layouts[] = {
    {2,
     9,
     {{3, 1, 2}, {5, 3, 4}, {5, 6, 7}, {9, 6, 8}},
     {{1, 3}, {4, 5}, {6, 7}, {8, 9}},
     {G{0, 0}, G{0, 1}, G{0, 2}, G{1, 2}, G{2, 2}, G{2, 0}, G{2, 1}, G{3, 0}, G{4, 0}},
     6,
     {draw(1, 3, 6, 10, 30), draw(2, 3, 6, 10, 30), draw(4, 5, 10, 10, 39), sum(3, 1, 2),
      sum(5, 3, 4), drawUnder(6, 5, 1, 10), draw(8, 3, 6, 10, 30), difference(7, 5, 6),
      sum(9, 6, 8)}},
    {3,
     8,
     {{3, 1, 2}, {5, 1, 4}, {7, 2, 6}, {8, 5, 7}},
     {{1, 3}, {4, 5}, {6, 8}},
     {G{0, 0}, G{1, 0}, G{2, 0}, G{0, 1}, G{0, 2}, G{1, 1}, G{1, 2}, G{2, 2}},
     5,
     {draw(1, 3, 6, 10, 30), draw(2, 2, 4, 10, 30), draw(4, 2, 4, 10, 30), draw(6, 3, 6, 10, 30),
      sum(3, 1, 2), sum(5, 1, 4), sum(7, 2, 6), sum(8, 5, 7)}},
    {4,
     7,
     {{3, 1, 2}, {5, 2, 4}, {7, 5, 6}},
     {{1, 3}, {4, 5}, {6, 7}},
     {G{0, 0}, G{1, 0}, G{2, 0}, G{1, 1}, G{1, 2}, G{2, 2}, G{3, 2}},
     5,
     {draw(1, 7, 14, 10, 30), draw(2, 3, 6, 10, 30), draw(4, 3, 6, 10, 30), draw(6, 4, 8, 10, 30),
      sum(3, 1, 2), sum(5, 2, 4), sum(7, 5, 6)}},
    {5,
     7,
     {{3, 1, 2}, {5, 1, 4}, {7, 3, 6}},
     {{1, 3}, {4, 5}, {6, 7}},
     {G{0, 0}, G{1, 0}, G{2, 0}, G{0, 1}, G{0, 2}, G{2, 1}, G{2, 2}},
     5,
     {draw(1, 3, 6, 10, 30), draw(2, 3, 6, 10, 30), draw(4, 7, 14, 10, 30), draw(6, 4, 8, 10, 30),
      sum(3, 1, 2), sum(5, 1, 4), sum(7, 3, 6)}},
    {6,
     5,
     {{3, 1, 2}, {5, 2, 4}},
     {{1, 3}, {4, 5}},
     {G{0, 0}, G{1, 0}, G{2, 0}, G{1, 1}, G{1, 2}},
     4,
     {draw(1, 5, 10, 10, 30), draw(2, 5, 10, 10, 30), draw(4, 5, 10, 10, 30), sum(3, 1, 2),
      sum(5, 2, 4)}},
    // Seven and eight are one square, rows c1 c2 c3, c4 c9 c8 and c5 c6 c7, and its mirror.
    {7,
     9,
     {{3, 1, 2}, {5, 1, 4}, {7, 5, 6}, {7, 3, 8}, {8, 4, 9}},
     {{1, 3}, {4, 5}, {6, 7}, {8, 9}},
     {G{0, 0}, G{1, 0}, G{2, 0}, G{0, 1}, G{0, 2}, G{1, 2}, G{2, 2}, G{2, 1}, G{1, 1}},
     6,
     squareNumbers},
    {8,
     9,
     {{3, 1, 2}, {5, 1, 4}, {7, 5, 6}, {7, 3, 8}, {8, 4, 9}},
     {{1, 3}, {4, 5}, {6, 7}, {8, 9}},
     {G{0, 0}, G{0, 1}, G{0, 2}, G{1, 0}, G{2, 0}, G{2, 1}, G{2, 2}, G{1, 2}, G{1, 1}},
     6,
     squareNumbers},
    {9,
     9,
     {{5, 2, 4}, {6, 3, 5}, {7, 1, 2}, {6, 7, 8}, {9, 4, 8}},
     {{1, 3}, {4, 5}, {6, 7}, {8, 9}},
     {G{0, 0}, G{1, 0}, G{0, 2}, G{1, 1}, G{1, 2}, G{2, 2}, G{2, 0}, G{2, 1}, G{3, 1}},
     6,
     {draw(1, 3, 6, 10, 30), draw(2, 3, 6, 10, 30), draw(3, 5, 10, 10, 30), draw(4, 2, 4, 10, 30),
      sum(5, 2, 4), sum(6, 3, 5), sum(7, 1, 2), difference(8, 6, 7), sum(9, 4, 8)}},
};

// The steps of a layout taken once, with the small or the two-digit ranges.
BlockValues takeSteps(Random& r, const BlocksLayout& l, bool twoDigit)
{
    // Blocks start at 0 and the steps run in table order, so a step may only read blocks that an
    // earlier step has set; otherwise it would silently count with 0.
    BlockValues v{};
    // Block numbers start at 1 and the array at 0; this is the one place in the function that
    // shifts them.
    auto c = [&v](int k) -> int& { return v[size_t(k - 1)]; };
    for (const BlockStep& s : l.numbers) {
        switch (s.kind) {
            case K::Draw: {
                int lo = twoDigit ? s.bigLo : s.smallLo, hi = twoDigit ? s.bigHi : s.smallHi;
                // With `under` set, the high bound is a distance below that block's value instead
                // of a value of its own.
                c(s.block) = randomRange(r, lo, s.under ? c(s.under) - hi : hi);
                break;
            }
            case K::Sum:
                c(s.block) = c(s.a) + c(s.b);
                break;
            case K::Difference:
                c(s.block) = c(s.a) - c(s.b);
                break;
        }
    }
    return v;
}

// Draws the whole set again until each block in use reaches the least value. In the two-digit
// layout 9, c8 comes to c3 + c4 - c1, so 10 + 10 - 30 gives -10 and the set is thrown away. The
// small ranges there go no lower than 5 + 2 - 6 = 1.
BlockValues blockValues(Random& r, int frame, bool twoDigit)
{
    const BlocksLayout& l = blocksLayout(frame);
    const int least = twoDigit ? 10 : 1;
    BlockValues v{};
    // Looks at the layout's own blocks only. The unused ones stay 0, as blocks 6 to 9 do in layout
    // 6, and counting them would keep the loop from ending.
    auto tooSmall = [&] {
        return std::any_of(v.begin(), v.begin() + l.blocks, [least](int n) { return n < least; });
    };
    do {
        v = takeSteps(r, l, twoDigit);
    } while (tooSmall());
    return v;
}

}  // namespace

std::span<const PuzzleBlocksVariant> puzzleBlocksVariants()
{
    return variants;
}

std::span<const BlocksLayout> blocksLayouts()
{
    return layouts;
}

const BlocksLayout& blocksLayout(int frame)
{
    // Frame 2 sits at index 0, so the table has to stay in frame order without gaps. A frame
    // outside 2 to 9 is pulled to the nearer end: 0 gives layout 2, and 12 gives layout 9.
    return layouts[size_t(std::clamp(frame, firstLayout, lastLayout) - firstLayout)];
}

BlockValues smallBlockValues(Random& r, int frame)
{
    return blockValues(r, frame, false);
}

BlockValues twoDigitBlockValues(Random& r, int frame)
{
    return blockValues(r, frame, true);
}

// Plays the child's reasoning through: sweep over the sums, fill each blank that stands alone in
// its sum, and sweep again for as long as something was filled. The blanks must differ from each
// other, since a repeated one would be counted twice in `left` but filled once. No blanks at all
// count as solved.
bool solvableLineByLine(const BlocksLayout& l, const std::vector<int>& blanks)
{
    std::array<bool, maxBlocks + 1> open{};
    for (int b : blanks) open[size_t(b)] = true;
    size_t left = blanks.size();
    for (bool progress = true; left > 0 && progress;) {
        progress = false;
        for (const BlockSum& s : l.sums) {
            int unknown =
                int(open[size_t(s.total)]) + int(open[size_t(s.a)]) + int(open[size_t(s.b)]);
            // A sum with no blank teaches nothing, and one with two or three can't be worked out
            // yet. A later sweep comes back to it.
            if (unknown != 1) continue;
            // Just one of the three was open, so closing them all closes that one. The change
            // counts at once for the sums after it: in layout 4 with c3, c5 and c7 blank, c5 is
            // filled by the second sum and leaves c7 alone in the third.
            for (int k : {s.total, s.a, s.b}) open[size_t(k)] = false;
            --left;
            progress = true;
        }
    }
    return left == 0;
}

BlocksPuzzle drawBlocksPuzzle(Random& r, const PuzzleBlocksVariant& v, int frame)
{
    const BlocksLayout& l = blocksLayout(frame);
    BlocksPuzzle p;
    // The layout's own frame is kept, not the parameter, since blocksLayout may have clamped it;
    // the values below are then drawn for the same layout.
    p.frame = l.frame;
    p.values = v.values(r, l.frame);
    // One combination of blanks (layout 9: c2, c4, c7 and c8) leaves no sum to start from; it is
    // drawn again, so that every puzzle can be worked out rather than guessed.
    do {
        // Only the blanks are drawn again; the values stay, because whether a puzzle can be worked
        // out depends on which blocks are blank and not on their numbers.
        p.blanks.clear();
        for (auto [lo, hi] : l.groups) p.blanks.push_back(randomRange(r, lo, hi));
    } while (!solvableLineByLine(l, p.blanks));
    // Blanks of equal value share one tile, which works because a tile goes home after each drop
    // and can be used again. On layout 6, two blanks of 7 give one tile 7 and leave three of the
    // four places for other numbers.
    for (int b : p.blanks) {
        int value = p.values[size_t(b - 1)];
        if (std::find(p.tiles.begin(), p.tiles.end(), value) == p.tiles.end())
            p.tiles.push_back(value);
    }
    while (p.tiles.size() < size_t(l.tiles)) {
        int other = randomRange(r, v.otherLow, v.otherHigh);
        while (std::find(p.tiles.begin(), p.tiles.end(), other) != p.tiles.end())
            other = randomRange(r, v.otherLow, v.otherHigh);
        p.tiles.push_back(other);
    }
    // Has to be read before the shuffle, while the first blank's value is still in front.
    p.hint = p.tiles.front();
    games::ShuffleArray(r, p.tiles);
    return p;
}

int nextLayout(Random& r, int previous)
{
    // 0 is no layout's frame, so it can stand for "nothing played yet".
    if (previous == 0) return smallestLayout;
    int frame = randomRange(r, firstLayout, lastLayout);
    while (frame == previous) frame = randomRange(r, firstLayout, lastLayout);
    return frame;
}

// --- The game ---

PuzzleBlocks::PuzzleBlocks(Engine& e, const PuzzleBlocksVariant& v)
    : ArithmeticGame(e),
      v_(v),
      dragging_(
          e, owner, [this](const Clip& t) { onDown(t); }, [this](const Clip& t) { onUp(t); })
{}

void PuzzleBlocks::startGame()
{
    placeHome(HomePlace::Corner);
    btnHome.show();
    loopMusic(music);
    for (std::string_view s :
         {sounds::pick, sounds::star, sounds::tryAgain, sounds::chime, sounds::cheer})
        engine().preload(appFile(s));
    // Finds the clips that startgame fills and shows, so it has to run before it.
    placingScaling();
    setInstruction({soundFolderFile(instruction)}, instructionEvery);
    playInstruction();
    startgame();
}

void PuzzleBlocks::placingScaling()
{
    const double W = _width, H = _height;
    bg_ = _mainMc.child("bg");
    scalingheight(bg_, 1.01);
    placing(bg_, W / 2, H / 2);
    star_ = bg_.child("star");
    tapHand_ = bg_.child("tapHand");
    for (const Clip& c : {star_, tapHand_}) {
        // The star and the hand lie over the board and are raised while they show; without this
        // they would take presses meant for the tiles under them.
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
        c.hide();
    }
    victory_ = _mainMc.child("victoryAnimation");
    victory_.gotoAndStop(1);
    victory_.hide();
    // The variant decides which clip ends the game: one that holds its confetti as a child, or the
    // confetti itself. endAnimationPlay branches on the same flag.
    finale_ = _mainMc.child(v_.finaleOfTwoScenes ? "victoryAnimationEnd" : "confity");
    finale_.gotoAndStop(1);
    finale_.hide();
}

// Sets up one puzzle, at the start and again after each victory animation. A block on frame 1 is
// blank and one on frame 2 is filled; startHint and onUp both read the state of the board from
// that frame.
void PuzzleBlocks::startgame()
{
    star_.hide();
    const int frame = nextLayout(engine().random(), prevAns_);
    prevAns_ = frame;
    puzzle_ = drawBlocksPuzzle(engine().random(), v_, frame);
    // The board's frame carries the layout, so it must be set before the children are looked
    // through.
    bg_.gotoAndStop(frame);
    optArray_.clear();
    ansArray_.clear();
    for (const Clip& c : bg_.children()) {
        const std::string name = c.name();
        if (name.find("boxplus") != std::string::npos) {
            c.gotoAndStop(2);
            c.child("txt").setText("+");
        } else if (name.find("boxequal") != std::string::npos) {
            c.gotoAndStop(2);
            c.child("txt").setText("=");
        }
    }
    for (const Clip& c : bg_.children()) {
        if (c.name().find("ansopt") == std::string::npos) continue;
        c.gotoAndStop(2);
        // Tiles are kept in child order, and the k-th one gets the k-th shuffled number.
        ansArray_.push_back(c);
    }
    const BlocksLayout& l = blocksLayout(frame);
    for (int k = 1; k <= l.blocks; ++k) {
        Clip cell = bg_.child("boxopt" + std::to_string(k));
        cell.gotoAndStop(2);
        cell.child("txt").setText(std::to_string(puzzle_.values[size_t(k - 1)]));
        cell.child("txt").show();
        // Pushed in block order, so that block b is found at index b - 1 below.
        optArray_.push_back(cell);
    }
    for (int b : puzzle_.blanks) {
        const Clip& cell = optArray_[size_t(b - 1)];
        cell.gotoAndStop(1);
        cell.child("txt").hide();
        // The answer stays in the hidden text: onUp compares a tile's number with it, and a right
        // drop only has to show it.
        cell.child("txt").setText(std::to_string(puzzle_.values[size_t(b - 1)]));
    }
    // Counts blanks and not tiles, since one tile may fill two blanks.
    gameCounter_ = int(puzzle_.blanks.size());
    for (size_t k = 0; k < ansArray_.size(); ++k) {
        const Clip& tile = ansArray_[k];
        tile.child("txt").setText(k < puzzle_.tiles.size() ? std::to_string(puzzle_.tiles[k]) : "");
        tile.setMouseChildren(false);
        if (k < puzzle_.tiles.size()) {
            tile.show();
            dragging_.arm(tile);
        } else {
            tile.hide();
        }
    }
    // The first press clears the flag, and no puzzle can be finished without one, so the hand
    // appears in the first puzzle only.
    if (tweenHand_) startHint();
}

// From the tile of the first blank's value to the last blank that hides it, over and over.
void PuzzleBlocks::startHint()
{
    const std::string value = std::to_string(puzzle_.hint);
    Clip from, to;
    for (const Clip& t : ansArray_)
        if (t.child("txt").text() == value) from = t;
    for (const Clip& c : optArray_)
        if (c.currentFrame() == 1 && c.child("txt").text() == value) to = c;
    // Without both ends there is no stroke to show, and the puzzle goes on without the hand.
    if (!from || !to) return;
    tapHand_.moveTo(from.position());
    tapHand_.show();
    tapHand_.raise();
    hint_.start(engine(), owner, tapHand_,
                {.from = [from] { return from.position(); },
                 .to = [to] { return to.position(); },
                 .seconds = hintSeconds});
}

void PuzzleBlocks::onDown(const Clip&)
{
    tweenHand_ = false;
    hint_.stop();
    tapHand_.hide();
    // A star still playing from the drop before is cut short; its end would do nothing more.
    star_.clearFrameScript(star_.totalFrames());
    star_.hide();
    stopInstruction();
    cancelInstructionRepeat();
    pick_.stop();
    pick_ = playEffect(sounds::pick);
}

// A tile may touch several blanks at once, and one that takes its value wins over the others. A
// drop that touches blanks of other values only is wrong; one that touches no blank goes home
// without a word.
void PuzzleBlocks::onUp(const Clip& tile)
{
    Clip stage = engine().stage();
    // Measured before the tile is sent home, since the place of the drop is what counts.
    const Rect carried = tile.bounds(stage);
    const std::string value = tile.child("txt").text();
    bool hit = false;
    Clip right;
    for (const Clip& cell : optArray_) {
        // Filled blocks are passed over, so a drop on a finished one is neither right nor wrong.
        if (cell.currentFrame() != 1) continue;
        if (!cell.child("hitObj").bounds(stage).intersects(carried)) continue;
        hit = true;
        if (cell.child("txt").text() == value) {
            right = cell;
            break;
        }
    }
    // The tile goes home after a right drop too: the block shows its own number, and the tile may
    // be needed for another blank of the same value.
    dragging_.sendHome(tile);
    if (right) {
        // Frame 2 marks the block as filled, which keeps it from being counted a second time.
        right.gotoAndStop(2);
        right.child("txt").show();
        numberSpoken_.stop();
        numberSpoken_ = playSound(numberVoice(std::stoi(value)));
        rightPlay(right);
    } else if (hit) {
        wrongPlay();
    }
}

void PuzzleBlocks::rightPlay(const Clip& cell)
{
    playEffect(sounds::star);
    star_.moveTo(cell.position());
    star_.show();
    star_.raise();
    star_.gotoAndPlay(1);
    buddiesAct("cheer", bg_);
    // With the last blank filled the tiles are disarmed, because a press would reach onDown, which
    // clears the star's end script and with it the way on to the next puzzle.
    if (--gameCounter_ == 0)
        for (const Clip& t : ansArray_) dragging_.disarm(t);
    star_.onceAtEnd(owner, [this](const Clip&) { starcomplete(); });
}

void PuzzleBlocks::wrongPlay()
{
    tryAgain_ = playEffect(sounds::tryAgain);
    buddiesAct("droop", bg_);
}

// Runs when a star has played out. While blanks remain it only hides the star; after the last one
// it leads on to the next puzzle or to the finale.
void PuzzleBlocks::starcomplete()
{
    star_.hide();
    if (gameCounter_ > 0) return;
    optArray_.clear();
    cancelInstructionRepeat();
    // The count starts at 2, one less than the puzzles of a game: the first two puzzles end with
    // it at 2 and 1 and lead to another, the third finds 0 and ends the game.
    if (gameActivity_ > 0) {
        animationPlay();
    } else {
        endAnimationPlay();
    }
}

void PuzzleBlocks::animationPlay()
{
    --gameActivity_;
    praise(arithmeticPraise);
    victory_.gotoAndStop(1);
    scalingheight(victory_, 0.07);
    placing(victory_, _width / 2, _height / 2);
    victory_.show();
    victory_.raise();
    victory_.gotoAndPlay(1);
    playEffect(sounds::chime);
    // The next puzzle is built only once the animation has ended, so the board doesn't change
    // while it plays.
    victory_.onceAtEnd(owner, [this](const Clip& c) {
        c.gotoAndStop(1);
        c.hide();
        startgame();
        cancelInstructionRepeat();
    });
}

void PuzzleBlocks::endAnimationPlay()
{
    cancelInstructionRepeat();
    if (btnHome) btnHome.hide();
    praise(arithmeticPraise);
    finale_.gotoAndStop(1);
    scalingheight(finale_, 1.01);
    placing(finale_, _width / 2, _height / 2);
    finale_.show();
    finale_.raise();
    if (v_.finaleOfTwoScenes) {
        // One of two scenes is picked by frame, and the confetti is looked up after that, so that
        // it is the chosen scene's own.
        finale_.gotoAndStop(randomRange(1, 2));
        confity_ = finale_.child("confity");
    } else {
        confity_ = finale_;
    }
    confity_.gotoAndPlay(1);
    buddiesAct("cheer", bg_);
    playEffect(sounds::cheer);
    confity_.onceAtEnd(owner, [this](const Clip&) { levelLastFrame(); });
}

// The end is reported last, after the finale is put away and the sounds are stopped.
void PuzzleBlocks::levelLastFrame()
{
    confity_.gotoAndStop(1);
    finale_.hide();
    engine().stopAllSounds();
    dispatchEnd();
}

void PuzzleBlocks::teardown()
{
    // The owner has ended every handler, timer, tween and sound; a tile on the finger is let go
    // of where it is.
    dragging_.letGo();
    optArray_.clear();
    ansArray_.clear();
}

ROZUV_GAME_VARIANTS(math, variants, PuzzleBlocks, RootAndHome)

}  // namespace rz::games::math
