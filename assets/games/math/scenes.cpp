/*
 * Builds clips and pictures in the caller's MovieBuilder and hands back their symbols, or fills a
 * clip the caller already has. The larger celebrations nest the smallest one, and the layers stand
 * on an empty backdrop-sized picture, so their first frame has a known size before the art shows.
 * The last three functions draw nothing: they read an activity's arguments into small structs for
 * the movies to use.
 */
#include "games/math/scenes.h"

#include <fmt/format.h>

#include "games/math/rows.h"
#include "kit/kit.h"
#include "kit/scenery.h"
#include "kit/svg.h"

namespace rz::art {

using namespace kit::svg;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

// Frame 1 holds only the empty 70-unit square, so a game measuring that frame gets the seed and
// not the 620-unit burst that follows.
SymbolId smallCelebration(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 40);
    const double seed = smallCelebrationSeed;
    c.place(picture(mb, {-seed / 2, -seed / 2, seed, seed}, ""), {}, {}, 1, 1);
    c.place(kit::roundCelebration(mb, 620), {}, {}, 2, 40);
    for (Point p : {Point{-170, -90}, Point{180, -60}, Point{0, 130}})
        c.place(kit::star(mb, 110), {}, At(p.x, p.y), 3, 29);
    c.stopAt(40).refuseInput();
    return c;
}

// The nested burst has 40 frames and enters on frame 2, hence 41 here. It is drawn 620 across, so
// a `size` of 310 scales it by 0.5.
SymbolId squareCelebration(MovieBuilder& mb, double size)
{
    const double half = size / 2;
    ClipBuilder c = mb.clip({}, 41);
    c.place(picture(mb, {-half, -half, size, size}, ""), {}, {}, 1, 1);
    c.place(smallCelebration(mb), {}, At(0, 0).scale(size / 620), 2, 41);
    c.stopAt(41).refuseInput();
    return c;
}

SymbolId roundCelebrationOfHeight(MovieBuilder& mb, double height)
{
    // `height` is a fraction of the screen: 0.4 gives the bare burst, 0.5 already the framed one.
    if (height < 0.5) return smallCelebration(mb);
    // The burst comes anew from the second frame, so that each play shows all of it.
    ClipBuilder c = mb.clip({}, 41);
    c.place(backdropFrame(mb));
    c.place(smallCelebration(mb), {}, At(0, -40), 2, 41);
    c.stopAt(41).refuseInput();
    return c;
}

SymbolId celebrationWith(MovieBuilder& mb, std::string_view prize, PrizePlace place,
                         std::optional<SymbolId> company)
{
    return kit::finalCelebration(mb, kit::backdropSize, prize, place.at, place.size, company);
}

// Fruit k of the list lands on frame k + 1, so reordering the names changes which fruit a frame
// number shows.
void placeFruitFrames(MovieBuilder& mb, ClipBuilder& c, Rect r)
{
    static constexpr std::string_view names[fruitFrameCount] = {
        "red-apple",  "banana",   "tangerine",  "pear",      "grapes",
        "strawberry", "cherries", "watermelon", "pineapple", "lemon"};
    for (int k = 0; k < fruitFrameCount; ++k) {
        c.place(kit::picture(mb, names[k], r), {}, {}, k + 1, k + 1);
        c.stopAt(k + 1);
    }
}

SymbolId fruitFrames(MovieBuilder& mb, Rect r)
{
    ClipBuilder c = mb.clip({}, fruitFrameCount);
    placeFruitFrames(mb, c, r);
    return c;
}

SymbolId backdropFrame(MovieBuilder& mb)
{
    return picture(mb, {-921.5, -384, 1843, 768}, "");
}

SymbolId groundLayer(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(backdropFrame(mb));
    c.place(picture(mb, {-921.5, 250, 1843, 134},
                    path(ridge(-921.5, 921.5, 290, 386, 10, 2, 0.3), fill(pal::grassDark)) +
                        path(ridge(-921.5, 921.5, 305, 386, 8, 3, 0.6), fill(pal::grass))));
    return c;
}

SymbolId bushLayer(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 20);
    c.place(backdropFrame(mb));
    for (double x : {-700.0, -520.0, 520.0, 700.0}) {
        SymbolId bush = picture(mb, {-110, -120, 220, 124},
                                kit::scenery::bush({0, 0}, 200, x < 0 ? pal::leaf : pal::leafDark) +
                                    circle({-40, -60}, 9, fill(pal::coral)) +
                                    circle({30, -40}, 9, fill(pal::coral)));
        // The bush's foot is its origin, so it sways about the ground. The swings shrink from 5 to
        // 3 to 1.5 degrees and end at 0, the pose of frame 1; the left bushes mirror the right
        // ones.
        c.place(bush, {}, At(x, 230))
            .key(4, At(x, 230).rotate(x < 0 ? -5 : 5), Ease::QuadOut)
            .key(9, At(x, 230).rotate(x < 0 ? 3 : -3), Ease::SineInOut)
            .key(14, At(x, 230).rotate(x < 0 ? -1.5 : 1.5), Ease::SineInOut)
            .key(20, At(x, 230), Ease::QuadOut);
    }
    c.stopAt(20).refuseInput();
    return c;
}

void placeEquationFields(MovieBuilder& mb, ClipBuilder& board, double size, double step, double y)
{
    // The width must stay below `step` or neighbours overlap: size 80 gives fields 124 wide, which
    // at a step of 132 leaves 8 between them.
    const double w = 1.55 * size, h = 1.15 * size;
    for (int i = 0; i < 5; ++i) {
        ClipBuilder field = mb.clip();
        field.place(
            kit::label(mb, "", size, pal::ink, movie::Align::Centre, {-w / 2, -h / 2, w, h}),
            "txt");
        // Subtracting 2 centres the row: a step of 132 puts the middles at -264, -132, 0, 132 and
        // 264.
        board.place(field, fmt::format("fields{}", i + 1), At((i - 2) * step, y));
    }
}

BackdropAndColour backdropAndColour(const content::Activity& a, std::string_view colourKey)
{
    return {wordArg(a, "backdrop", kit::backdropNames()), colourArg(a, colourKey)};
}

BackdropAndMonster backdropAndMonster(const content::Activity& a)
{
    // The braces fill the struct by position, so these calls must keep the order of its fields.
    return {wordArg(a, "backdrop", kit::backdropNames()),
            wordArg(a, "monster", kit::monsterShapes()),
            wordArg(a, "colour", kit::monsterColours())};
}

MonsterLook monsterLook(const content::Activity& a)
{
    return {wordArg(a, "monster", kit::monsterShapes()),
            wordArg(a, "colour", kit::monsterColours())};
}

}  // namespace rz::art
