// The movie and sounds of the block puzzles: a toy table in a room, the grid of number blocks of
// each layout on its own frame of the board, joined by "+" and "=" buttons, a shelf of number
// tiles below it, and a friend beside the grid who cheers and droops.

#include <fmt/format.h>

#include <algorithm>

#include "content/content_class.h"
#include "games/math/blocks/PuzzleBlocks.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::art {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;

using games::math::BlocksLayout;
using games::math::PuzzleBlocksVariant;

// The board in the units of `bg`, which the game shows 1.01 H high: one unit is H / 768, and the
// central 1024 by 768 is what a 4:3 screen shows. A grid's blocks stand two steps apart, its
// "+" and "=" buttons one step from the blocks they join; every grid is centred on `gridAt`,
// clear of the home button at the top left. The tiles lie on a shelf below, the friend at the
// right, clear of the table and the shelf and inside the 4:3 middle even with its arms up.
constexpr double step = 80, block = 96, button = 52;
constexpr Point gridAt{-70, -120};
constexpr double shelfY = 218, tileStep = 122;
constexpr Point buddyAt{426, 196};
constexpr double buddyScale = 0.55;
constexpr double numberSize = 46, signSize = 40;
constexpr int maxTiles = 6;

using Look = BackdropAndMonster;

Look lookOf(const PuzzleBlocksVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

movie::Text numberText(double size, double box)
{
    movie::Text t;
    t.box = {-box / 2, -size * 0.7, box, size * 1.4};
    t.size = size;
    t.color = pal::ink;
    t.align = movie::Align::Centre;
    t.bold = true;
    return t;
}

// A toy block: a rounded face on a darker lip, with a shine on its top edge.
std::string toyBlock(double side, Color face, Color lip)
{
    const Rect r{-side / 2, -side / 2, side, side - 8};
    return lipped(r, 16, face, lip) +
           rect({r.x + 10, r.y + 7, side - 20, 10}, 5, fill(pal::rgb(0xFFFFFF, 110)));
}

// A block of the grid: frame 1 the empty slot that takes a tile, with its hit area; frame 2 the
// block filled in. Its number is one field on both frames, hidden by the game while it is blank.
SymbolId cell(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 2);
    const Rect slot{-block / 2, -block / 2, block, block};
    c.place(picture(mb, lippedBounds(slot),
                    rect(slot, 16, fill(pal::rgb(0xFFFFFF, 150)),
                         fmt::format(" stroke=\"{}\" stroke-width=\"5\" stroke-dasharray=\"12 9\"",
                                     hex(pal::blueLip)))),
            {}, {}, 1, 1);
    c.place(picture(mb, slot, ""), "hitObj", {}, 1, 1);
    c.place(picture(mb, lippedBounds({-block / 2, -block / 2, block, block - 8}),
                    toyBlock(block, pal::paper, pal::paperLip)),
            {}, {}, 2, 2);
    c.place(mb.text(numberText(numberSize, block - 6)), "txt", At(0, -4), 1, 2);
    c.stopAt(1);
    c.stopAt(2);
    return c;
}

// A "+" or "=" button between two blocks: frame 2 shows the sign the game writes in.
SymbolId signButton(MovieBuilder& mb, Color face, Color lip)
{
    ClipBuilder c = mb.clip({}, 2);
    const Rect r{-button / 2, -button / 2, button, button - 6};
    c.place(picture(mb, lippedBounds(r, 6), lipped(r, button / 2, face, lip, 6)), {}, {}, 1, 2);
    movie::Text t = numberText(signSize, button);
    t.color = pal::white;
    c.place(mb.text(t), "txt", At(0, -4), 1, 2);
    c.stopAt(1);
    c.stopAt(2);
    return c;
}

// A number tile on the shelf, in a colour of its own.
SymbolId tile(MovieBuilder& mb, Color face, Color lip)
{
    ClipBuilder c = mb.clip({}, 2);
    c.place(picture(mb, lippedBounds({-block / 2, -block / 2, block, block - 8}),
                    toyBlock(block, face, lip)),
            {}, {}, 1, 2);
    c.place(mb.text(numberText(numberSize, block - 6)), "txt", At(0, -4), 1, 2);
    c.stopAt(1);
    c.stopAt(2);
    return c;
}

SymbolId shelf(MovieBuilder& mb)
{
    const Rect face{-470, shelfY - 78, 800, 150};
    return picture(mb, lippedBounds(face, 10), lipped(face, 24, pal::woodLight, pal::woodLip, 10));
}

// The table top the grid stands on, nearly opaque, so that no letter or number of the room behind
// it reads as part of a sum.
SymbolId table(MovieBuilder& mb)
{
    const Rect face{-486, -372, 832, 500};
    return picture(mb, lippedBounds(face, 10),
                   lipped(face, 30, pal::rgb(0xFFFFFF, 250), pal::rgb(0x2B2A4C, 40), 10));
}

Point placeOf(const BlocksLayout& l, int k, Point centre)
{
    const auto& p = l.places[size_t(k - 1)];
    return {centre.x + 2 * step * p.col, centre.y + 2 * step * p.row};
}

// The grid of a layout on its frame: blocks, then the buttons of each sum between them, then the
// tiles.
void placeLayout(ClipBuilder& bg, const BlocksLayout& l, SymbolId cellArt, SymbolId plusArt,
                 SymbolId equalArt, const std::vector<SymbolId>& tiles)
{
    int cols = 0, rows = 0;
    for (const auto& p : l.places) {
        cols = std::max(cols, p.col);
        rows = std::max(rows, p.row);
    }
    const Point origin{gridAt.x - step * cols, gridAt.y - step * rows};
    const int f = l.frame;
    for (int k = 1; k <= l.blocks; ++k) {
        Point at = placeOf(l, k, origin);
        bg.place(cellArt, fmt::format("boxopt{}", k), At(at.x, at.y), f, f);
    }
    int n = 0;
    for (const auto& s : l.sums) {
        ++n;
        Point a = placeOf(l, s.a, origin), b = placeOf(l, s.b, origin),
              t = placeOf(l, s.total, origin);
        bg.place(plusArt, fmt::format("boxplus{}", n), At((a.x + b.x) / 2, (a.y + b.y) / 2), f, f);
        bg.place(equalArt, fmt::format("boxequal{}", n), At((b.x + t.x) / 2, (b.y + t.y) / 2), f,
                 f);
    }
    const double first = gridAt.x - tileStep * (l.tiles - 1) / 2.0;
    for (int k = 0; k < l.tiles; ++k)
        bg.place(tiles[size_t(k)], fmt::format("ansopt{}", k + 1), At(first + tileStep * k, shelfY),
                 f, f);
}

void blocksMovie(MovieBuilder& mb, const PuzzleBlocksVariant& v, const Look& look)
{
    const int frames = games::math::lastLayout;
    ClipBuilder bg = mb.clip({}, frames);
    bg.place(kit::backdrop(mb, look.backdrop), {}, At(0, 0).scale(1.01), 1, frames);
    bg.place(table(mb), {}, {}, 1, frames);
    bg.place(shelf(mb), {}, {}, 1, frames);
    bg.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy",
             At(buddyAt.x, buddyAt.y).scale(buddyScale), 1, frames);
    const SymbolId cellArt = cell(mb), plusArt = signButton(mb, pal::orange, pal::orangeLip),
                   equalArt = signButton(mb, pal::blue, pal::blueLip);
    const Color faces[maxTiles][2] = {
        {pal::lemon, pal::rgb(0xE0B020)}, {pal::pink, pal::rgb(0xD8609A)},
        {pal::teal, pal::rgb(0x1E9488)},  {pal::sun, pal::rgb(0xDDA614)},
        {pal::coral, pal::rgb(0xD04838)}, {pal::purple, pal::rgb(0x6A4CC8)}};
    std::vector<SymbolId> tiles;
    for (const auto& c : faces) tiles.push_back(tile(mb, c[0], c[1]));
    for (const BlocksLayout& l : games::math::blocksLayouts())
        placeLayout(bg, l, cellArt, plusArt, equalArt, tiles);
    for (int f = 1; f <= frames; ++f) bg.stopAt(f);
    bg.place(kit::star(mb, 150), "star", {}, 1, frames).refuseInput();
    bg.place(kit::hintHand(mb), "tapHand", At(0, 0).scale(0.6), 1, frames).refuseInput();

    ClipBuilder root = mb.clip("root");
    root.place(bg, "bg");
    root.place(smallCelebration(mb), "victoryAnimation").refuseInput();
    if (v.finaleOfTwoScenes) {
        ClipBuilder end = mb.clip({}, 2);
        end.place(celebrationWith(mb, "trophy"), "confity", {}, 1, 1);
        end.place(celebrationWith(mb, "1st-place-medal"), "confity", {}, 2, 2);
        end.stopAt(1);
        end.stopAt(2);
        root.place(end, "victoryAnimationEnd").refuseInput();
    } else {
        root.place(celebrationWith(mb, "trophy"), "confity").refuseInput();
    }
    mb.setRoot(root);
}

std::vector<content::SoundNeed> blocksSounds()
{
    return {buildersMusic(), voice(completeTheEquation, "Complete the equation!")};
}

const bool registered =
    registerRows(games::math::puzzleBlocksVariants(), lookOf, blocksMovie, blocksSounds);

}  // namespace

}  // namespace rz::art
