// The movie and sounds of the bunny-run games: a backdrop with an equation of three number boards
// and its two signs, three number tiles below it, the rabbit on the path between them, the hint
// hand, the star between problems and the victory popup.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "games/math/run/RunBunnyRun.h"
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
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

using games::math::RunBunnyRunVariant;

// What the declaration gives: the backdrop and the rabbit's fur.
using Look = BackdropAndColour;

Look lookOf(const RunBunnyRunVariant&, const content::Activity& a)
{
    return backdropAndColour(a, "fur");
}

// The equation's row and the tiles' row, in the play area's units about its middle. The boards
// leave two board widths (a board's picture, its shadow's room included) free on either side at
// 4:3, where the rabbit waits and stops, whole on the screen.
constexpr double boardW = 90, boardH = 120, rowY = -200, step = 88, tileY = 230, tileStep = 250;
constexpr double numberSize = 64;

// A board of the equation or a tile: the face, and the clip "exp" holding the text field "txt".
SymbolId numberBoard(MovieBuilder& mb, Color face, Color lip, double textSize, double width)
{
    const Rect r{-width / 2, -boardH / 2, width, boardH};
    ClipBuilder exp = mb.clip();
    exp.place(kit::label(mb, "", textSize, pal::ink, movie::Align::Centre,
                         {r.x + 4, -textSize * 0.65, r.w - 8, textSize * 1.3}, face),
              "txt");
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(r), lipped(r, 22, face, lip)));
    c.place(exp, "exp");
    return c;
}

// The blank: a dashed outline where the hidden board stands.
SymbolId dottedLine(MovieBuilder& mb)
{
    const Rect r{-boardW / 2 + 4, -boardH / 2 + 4, boardW - 8, boardH - 8};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-boardW / 2, -boardH / 2, boardW, boardH},
                    rect(r, 20, fill(pal::rgb(0xFFFFFF, 150)),
                         " stroke=\"#2b2a4c\" stroke-width=\"6\" stroke-dasharray=\"14 10\"")));
    c.refuseInput();
    return c;
}

// --- The rabbit ---

// The rabbit stands on its feet at the origin, about 190 high and 130 wide, facing right.
std::string rabbitBody(Color fur)
{
    Color belly = lighter(fur, 0.6), shade = darker(fur, 0.2);
    return ellipse({-44, -58}, 22, 20, fill(pal::white)) +  // tail
           ellipse({-8, -12}, 34, 14, fill(shade)) +        // back foot
           ellipse({24, -8}, 26, 10, fill(shade)) +         // front foot
           ellipse({-6, -62}, 46, 52, fill(fur)) +          // body
           ellipse({4, -56}, 26, 36, fill(belly));          // belly
}

std::string rabbitHead(Color fur, bool sad)
{
    Color inner = pal::rgb(0xF7A8C0), shade = darker(fur, 0.2);
    std::string ears =
        sad ? path("M-10 -122Q-60 -130 -72 -104Q-40 -100 -6 -110Z", fill(fur)) +
                  path("M20 -122Q70 -132 80 -106Q48 -100 16 -110Z", fill(fur))
            : ellipse({-6, -178}, 13, 40, fill(fur)) + ellipse({-6, -176}, 6, 30, fill(inner)) +
                  ellipse({22, -174}, 13, 40, fill(fur)) + ellipse({22, -172}, 6, 30, fill(inner));
    std::string mouth = sad ? path("M24 -110Q32 -118 40 -110", stroke(pal::ink, 4))
                            : path("M24 -114Q32 -104 40 -114", stroke(pal::ink, 4));
    return ears + circle({14, -124}, 36, fill(fur)) + circle({0, -132}, 8, fill(pal::white)) +
           circle({30, -132}, 8, fill(pal::white)) + circle({2, -131}, 4, fill(pal::ink)) +
           circle({32, -131}, 4, fill(pal::ink)) + ellipse({40, -120}, 6, 5, fill(inner)) + mouth +
           circle({-8, -112}, 7, fill(pal::rgb(0xFF8FC0, 110))) +
           line({-2, -144}, {4, -142}, shade, 2);
}

const Rect rabbitRect{-80, -230, 170, 232};

SymbolId rabbitPicture(MovieBuilder& mb, Color fur, bool sad, std::string_view arm = {})
{
    return picture(mb, rabbitRect, rabbitBody(fur) + rabbitHead(fur, sad) + std::string(arm));
}

// Hopping along: the rabbit bobs up and leans forward, eight frames a hop, round and round.
SymbolId runAct(MovieBuilder& mb, Color fur)
{
    ClipBuilder c = mb.clip({}, 12);
    c.place(rabbitPicture(mb, fur, false), {}, At(0, 0))
        .key(4, At(0, -34).rotate(8), Ease::QuadOut)
        .key(8, At(0, 0).rotate(0), Ease::QuadIn)
        .key(12, At(0, 0));
    return c;
}

// Waiting: a slow breath.
SymbolId idleAct(MovieBuilder& mb, Color fur)
{
    ClipBuilder c = mb.clip({}, 40);
    c.place(rabbitPicture(mb, fur, false), {}, At(0, 0))
        .key(20, At(0, 0).scale(1.0, 1.04), Ease::SineInOut)
        .key(40, At(0, 0), Ease::SineInOut);
    return c;
}

// A wrong number: ears down, the head shaken three times; it droops.
SymbolId noNoAct(MovieBuilder& mb, Color fur)
{
    const int last = 30;
    ClipBuilder c = mb.clip({}, last);
    auto t = c.place(rabbitPicture(mb, fur, true), {}, At(0, 0));
    for (int k = 1; k <= 6; ++k) t.key(k * 4, At(k % 2 ? -8 : 8, 0).rotate(k % 2 ? -7 : 7));
    t.key(last, At(0, 0));
    c.label(1, "droop").stopAt(last);
    return c;
}

// Across the equation: a jump with a thumb raised; it cheers.
SymbolId thumbsUpAct(MovieBuilder& mb, Color fur)
{
    const int last = 30;
    std::string arm = path("M30 -80L66 -130", stroke(fur, 18)) + circle({70, -140}, 16, fill(fur)) +
                      rect({64, -176, 12, 30}, 6, fill(fur));
    ClipBuilder c = mb.clip({}, last);
    c.place(rabbitPicture(mb, fur, false, arm), {}, At(0, 0))
        .key(8, At(0, -60).scale(1.06), Ease::QuadOut)
        .key(16, At(0, 0), Ease::QuadIn)
        .key(last, At(0, 0));
    c.place(kit::star(mb, 60), {}, At(60, -210), 8, last);
    c.label(1, "cheer").stopAt(last);
    return c;
}

SymbolId rabbit(MovieBuilder& mb, Color fur)
{
    ClipBuilder c = mb.clip({}, 4);
    c.place(runAct(mb, fur), "r1", {}, 1, 1);
    c.place(idleAct(mb, fur), "r1", {}, 2, 2);
    c.place(noNoAct(mb, fur), "r1", {}, 3, 3);
    c.place(thumbsUpAct(mb, fur), "r1", {}, 4, 4);
    c.label(1, "run").label(2, "idle").label(3, "no-no animation").label(4, "thumps up animation");
    c.stopAt(1).stopAt(2).stopAt(3).stopAt(4);
    return c;
}

// --- The scene ---

SymbolId playArea(MovieBuilder& mb, const RunBunnyRunVariant&, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    // The path the rabbit runs along.
    c.place(picture(mb, {-940, 36, 1880, 70},
                    rect({-930, 46, 1860, 50}, 25, fill(pal::rgb(0xE9D3A2)))));
    SymbolId board = numberBoard(mb, pal::paper, pal::paperLip, numberSize, boardW);
    SymbolId signBoard = numberBoard(mb, pal::skyPanel, pal::blueLip, numberSize, 64);
    c.place(board, "sign1", At(-2 * step, rowY));
    c.place(signBoard, "exp1", At(-step, rowY));
    c.place(board, "sign2", At(0, rowY));
    c.place(signBoard, "exp2", At(step, rowY));
    c.place(board, "sign3", At(2 * step, rowY));
    c.place(dottedLine(mb), "dottedline", At(0, rowY));
    SymbolId tile = numberBoard(mb, pal::lemon, pal::orangeLip, numberSize, 130);
    for (int k = 0; k < 3; ++k)
        c.place(tile, fmt::format("obj{}", k + 1), At((k - 1) * tileStep, tileY));
    // Low enough that its ears clear the boards at the top of a hop as it runs across them.
    c.place(rabbit(mb, look.colour), "rabbit", At(-2 * step - 2 * boardW, 92).scale(0.85));
    // The hand rests on the blank: placed on a tile, its cuff would hang below the backdrop and
    // make the play area taller than the scene, so that it would not fill the screen's height.
    c.place(kit::hintHand(mb), "handAnim", At(0, rowY)).refuseInput();
    return c;
}

void runBunnyRunMovie(MovieBuilder& mb, const RunBunnyRunVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(playArea(mb, row, look), "mainAct");
    root.place(kit::star(mb, 400), "starAnim").refuseInput();
    root.place(celebrationWith(mb, "trophy"), "victoryPopup").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> runBunnyRunSounds()
{
    return {bunnyAndRocketMusic(), effect("cartoonwalk_edited.mp3", "cartoonwalk"),
            effect("stareffect.mp3", "stareffect"),
            voice(completeTheEquation, "Complete the equation!")};
}

const bool registered =
    registerRows(games::math::runBunnyRunVariants(), lookOf, runBunnyRunMovie, runBunnyRunSounds);

}  // namespace

}  // namespace rz::art
