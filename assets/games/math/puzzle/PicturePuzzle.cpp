// The movie and sounds of the picture puzzle: a wooden board of twenty slots, each with its
// addition, a tray of five places below it, a friend beside the board, and the twenty jigsaw
// pieces of five pictures, cut here along one pattern of knobs and holes.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "content/content_class.h"
#include "games/math/puzzle/PicturePuzzle.h"
#include "games/math/puzzle/puzzle_pictures.h"
#include "games/math/rows.h"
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

using games::math::PicturePuzzleVariant;
using games::math::puzzleColumns;
using games::math::puzzleRows;
using puzzle::pictureHeight;
using puzzle::pictureWidth;

// The board in the units of `bg`, which the game shows 1.1 H high: one unit is H / 768, the
// central 1024 by 768 is what a 4:3 screen shows. The board stands at the left, the friend at its
// right, the tray below both.
constexpr double cellW = pictureWidth / puzzleColumns, cellH = pictureHeight / puzzleRows;
constexpr Point boardAt{-494, -300};  // the picture's top left
constexpr double knob = 18;           // how far a knob stands out of its edge
constexpr double trayY = 290, trayStep = 200;
constexpr Point buddyAt{404, 184};
// Slots are smaller than a cell by a knob on each side and a margin, so that a piece lying on a
// neighbouring slot reaches its own only when it is pushed a good way towards it.
constexpr double slotW = 104, slotH = 64;  // the addition's text box; its badge is lower
constexpr double slotText = 34, slotMargin = 8;
constexpr double badgeW = 116;  // the paper under an addition, drawn by the board
static_assert(slotW <= cellW - 2 * (knob + slotMargin) && slotH <= cellH - 2 * (knob + slotMargin));

// The declaration gives the backdrop and the friend.
using Look = BackdropAndMonster;

Look lookOf(const PicturePuzzleVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// --- The cut ---

// Which way the knob of each inner edge points: +1 down (or right), -1 up (or left).
struct Cut
{
    std::array<std::array<int, puzzleColumns>, puzzleRows - 1> across{};  // below row r
    std::array<std::array<int, puzzleColumns - 1>, puzzleRows> down{};    // right of column c
};

Cut makeCut()
{
    Cut cut;
    Scatter r(34);
    for (auto& row : cut.across)
        for (int& k : row) k = r(0, 1) < 0.5 ? -1 : 1;
    for (auto& row : cut.down)
        for (int& k : row) k = r(0, 1) < 0.5 ? -1 : 1;
    return cut;
}

// The edge from a to b, with a knob pushed `side` (0: a straight outer edge) times `normal`.
std::string edge(Point a, Point b, Point normal, int side)
{
    if (side == 0) return fmt::format("L{} {}", num(b.x), num(b.y));
    const double len = std::hypot(b.x - a.x, b.y - a.y), m = len / 2, s = knob / 24;
    const Point along{(b.x - a.x) / len, (b.y - a.y) / len};
    auto at = [&](double u, double v) {
        v *= s * side;
        return fmt::format("{} {}", num(a.x + along.x * u + normal.x * v),
                           num(a.y + along.y * u + normal.y * v));
    };
    return fmt::format("L{}C{} {} {}C{} {} {}C{} {} {}C{} {} {}L{} {}", at(m - 10, 0), at(m - 4, 0),
                       at(m - 4, 6), at(m - 8, 10), at(m - 16, 18), at(m - 10, 24), at(m, 24),
                       at(m + 10, 24), at(m + 16, 18), at(m + 8, 10), at(m + 4, 6), at(m + 4, 0),
                       at(m + 10, 0), num(b.x), num(b.y));
}

// A piece's outline about its cell's middle, and the rectangle its knobs reach.
struct Outline
{
    std::string d;
    Rect bounds;
};

Outline outline(const Cut& cut, int row, int col)
{
    const double hx = cellW / 2, hy = cellH / 2;
    int top = row > 0 ? cut.across[size_t(row - 1)][size_t(col)] : 0;
    int bottom = row < puzzleRows - 1 ? cut.across[size_t(row)][size_t(col)] : 0;
    int left = col > 0 ? cut.down[size_t(row)][size_t(col - 1)] : 0;
    int right = col < puzzleColumns - 1 ? cut.down[size_t(row)][size_t(col)] : 0;
    Outline o;
    o.d = fmt::format("M{} {}", num(-hx), num(-hy)) + edge({-hx, -hy}, {hx, -hy}, {0, 1}, top) +
          edge({hx, -hy}, {hx, hy}, {1, 0}, right) + edge({hx, hy}, {-hx, hy}, {0, 1}, bottom) +
          edge({-hx, hy}, {-hx, -hy}, {1, 0}, left) + "Z";
    double x0 = -hx - (left < 0 ? knob : 0), x1 = hx + (right > 0 ? knob : 0);
    double y0 = -hy - (top < 0 ? knob : 0), y1 = hy + (bottom > 0 ? knob : 0);
    o.bounds = {x0, y0, x1 - x0, y1 - y0};
    return o;
}

Point cellMiddle(int k)
{
    return {boardAt.x + cellW * (k % puzzleColumns + 0.5),
            boardAt.y + cellH * (k / puzzleColumns + 0.5)};
}

// --- The pieces, slots and tray ---

// The piece of cell k: on frame f its part of picture f, with its number on a badge.
SymbolId piece(MovieBuilder& mb, const Cut& cut, int k,
               const std::array<puzzle::Scene, games::math::puzzlePictures>& scenes)
{
    const int row = k / puzzleColumns, col = k % puzzleColumns;
    Outline o = outline(cut, row, col);
    const Point from{cellW * (col + 0.5), cellH * (row + 0.5)};  // the middle, in the picture
    ClipBuilder c = mb.clip({}, games::math::puzzlePictures);
    for (int f = 1; f <= games::math::puzzlePictures; ++f) {
        const puzzle::Scene& s = scenes[size_t(f - 1)];
        std::string defs =
            s.defs + fmt::format("<clipPath id=\"cut\"><path d=\"{}\"/></clipPath>", o.d);
        std::string body =
            fmt::format("<g clip-path=\"url(#cut)\"><g transform=\"translate({} {})\">{}</g>",
                        num(-from.x), num(-from.y), s.body) +
            path(o.d, stroke(Color::rgb(0xFFFFFF, 170), 5)) + "</g>" +
            path(o.d, stroke(Color::rgb(0x2B2A4C, 90), 2));
        c.place(picture(mb, o.bounds, body, defs), {}, {}, f, f);
        c.stopAt(f);
    }
    movie::Text number;
    number.box = {-34, -30, 68, 60};
    number.size = 36;
    number.color = pal::ink;
    number.align = movie::Align::Centre;
    number.bold = true;
    number.background = pal::paper;
    number.border = pal::ink;
    c.place(mb.text(number), "ju");
    return c;
}

// A slot: its addition, on the badge the board draws in the middle of its cell. The text's box is
// taller than the badge, as a line of text is, and narrower, so that the slot is no larger than
// the box.
SymbolId slot(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(kit::label(mb, "", slotText, pal::ink, movie::Align::Centre,
                       {-slotW / 2, -slotH / 2, slotW, slotH}),
            "t1");
    return c;
}

// The board: a wooden frame round the picture's rectangle, the cut drawn faintly on its paper and
// a badge in the middle of each cell for its addition.
SymbolId board(MovieBuilder& mb, const Cut& cut)
{
    const Rect face{boardAt.x - 10, boardAt.y - 10, pictureWidth + 20, pictureHeight + 20};
    std::string art = lipped(face, 18, pal::woodLight, pal::woodLip);
    art += rect({boardAt.x, boardAt.y, pictureWidth, pictureHeight}, 6, fill(pal::paper));
    for (int k = 0; k < games::math::puzzlePieces; ++k) {
        Point m = cellMiddle(k);
        art += group(path(outline(cut, k / puzzleColumns, k % puzzleColumns).d,
                          stroke(pal::paperLip, 3), " stroke-dasharray=\"8 7\""),
                     fmt::format("translate({} {})", num(m.x), num(m.y)));
        const Rect badge{m.x - badgeW / 2, m.y - 26, badgeW, 52};
        art += rect(badge, 18, fill(pal::paper),
                    fmt::format(" stroke=\"{}\" stroke-width=\"3\"", hex(pal::woodLip)));
    }
    return picture(mb, lippedBounds(face), art);
}

// The tray: a wooden shelf across the screen's width with a hollow for each place.
SymbolId tray(MovieBuilder& mb)
{
    const Rect face{-504, trayY - 80, 1008, 160};
    return picture(mb, lippedBounds(face), lipped(face, 22, pal::wood, pal::woodLip));
}

SymbolId trayPlace(MovieBuilder& mb)
{
    const Rect hollow{-92, -74, 184, 148};
    return picture(mb, hollow, rect(hollow, 18, fill(darker(pal::wood, 0.15))));
}

void puzzleMovie(MovieBuilder& mb, const PicturePuzzleVariant&, const Look& look)
{
    const Cut cut = makeCut();
    std::array<puzzle::Scene, games::math::puzzlePictures> scenes;
    for (int f = 1; f <= games::math::puzzlePictures; ++f) scenes[size_t(f - 1)] = puzzle::scene(f);

    ClipBuilder bg = mb.clip();
    bg.place(kit::backdrop(mb, look.backdrop), {}, At(0, 0).scale(1.1));
    bg.place(board(mb, cut));
    bg.place(tray(mb));
    for (int k = 0; k < games::math::trayPlaces; ++k)
        bg.place(trayPlace(mb), fmt::format("fr{}", k + 1), At((k - 2) * trayStep, trayY));
    bg.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy",
             At(buddyAt.x, buddyAt.y).scale(0.62));
    const SymbolId slotArt = slot(mb);
    for (int k = 0; k < games::math::puzzlePieces; ++k) {
        Point m = cellMiddle(k);
        bg.place(slotArt, fmt::format("a{}", k + 1), At(m.x, m.y));
    }
    for (int k = 0; k < games::math::puzzlePieces; ++k) {
        Point m = cellMiddle(k);
        bg.place(piece(mb, cut, k, scenes), fmt::format("p{}", k + 1), At(m.x, m.y));
    }
    // The hand points left, its palm above and to the right of the fingertip, so that it stays on
    // the screen both over the tray and over the top row of slots.
    bg.place(kit::hintHand(mb), "tapArrow", At(-100, 0).rotate(-70).scale(0.75)).refuseInput();

    ClipBuilder root = mb.clip("root");
    root.place(bg, "bg");
    root.place(kit::finalCelebration(mb, kit::backdropSize), "confetti").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> puzzleSounds()
{
    return {music("Bg1.mp3", "Jungle Hop Pipes"),
            voice("complete the puzzle_Tovian.mp3", "Complete the puzzle!"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst")};
}

const bool registered =
    registerRows(games::math::picturePuzzleVariants(), lookOf, puzzleMovie, puzzleSounds);

}  // namespace

}  // namespace rz::art
