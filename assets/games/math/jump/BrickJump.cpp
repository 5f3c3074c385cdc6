// The movies and sounds of the brick-jump families: a tall climbing world, the ground, two
// platforms of three bricks, a monster who jumps, the heading with its target panel, and the
// stars, the hint hand and the celebration. The families' tables say which of them shows the
// target on the character; their declarations give the monster and the bricks' colours.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/jump/DazeRedizeVevu.h"
#include "games/math/jump/DererivIzi.h"
#include "games/math/rows.h"
#include "games/math/sounds.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/scenery.h"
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
using games::math::BrickJumpVariant;

struct BrickJumpLook
{
    std::string monsterShape, monsterColour;
    Color brickFace, brickLip;
    bool numberOnCharacter;  // the character carries the target on a badge
};

BrickJumpLook lookOf(const BrickJumpVariant& row, const content::Activity& a)
{
    // With one target for the whole game the target stays on the panel alone.
    return {wordArg(a, "monster", kit::monsterShapes()),
            wordArg(a, "monsterColour", kit::monsterColours()), colourArg(a, "brickFace"),
            colourArg(a, "brickLip"), !row.oneTarget};
}

// The rise of a jump is drawn in the character and matches the step between platforms, which is
// about 1.25 of the character's standing height on every screen shape.
constexpr double riseInPlayers = 1.25;
// The character fills this share of its frame's height and leaves the rest clear above its head:
// the bricks over it grow with the screen's width, and at 21:9 they would reach down to it.
constexpr double drawnShare = 0.82;

// A lipped face without a soft shadow, so that the brick's bounds are its face and lip.
SymbolId brickFace(MovieBuilder& mb, Rect face, Color faceColour, Color lip)
{
    std::string body =
        rect({face.x, face.y + 8, face.w, face.h}, 20, fill(lip)) +
        rect(face, 20, fill(faceColour)) +
        rect({face.x + 14, face.y + 8, face.w - 28, 12}, 6, fill(pal::rgb(0xFFFFFF, 120)));
    return picture(mb, {face.x, face.y, face.w, face.h + 8}, body);
}

// A brick: origin at the middle of its top, where the player lands. A sparkle twinkles on it.
SymbolId brick(MovieBuilder& mb, const BrickJumpLook& look)
{
    // The rows are scaled to the screen's width, so at 4:3 a brick is drawn at 0.44 of its size:
    // the sums are large enough to read at 0.04 H there.
    const Rect face{-145, 0, 290, 86};
    ClipBuilder text = mb.clip();
    text.place(
        kit::label(mb, "", 74, pal::ink, movie::Align::Centre, {-140, 2, 280, 82}, look.brickFace),
        "txt1");
    SymbolId sparkle = picture(mb, {-14, -14, 28, 28},
                               path(polygon(starPoints(4, {0, 0}, 13, 3.5)), fill(pal::white)));
    ClipBuilder b = mb.clip({}, 48);
    b.place(brickFace(mb, face, look.brickFace, look.brickLip));
    b.place(text, "txt");
    b.place(sparkle, {}, At(-112, 18).scale(0.2).fade(0))
        .key(30, At(-112, 18).scale(0.2).fade(0))
        .key(38, At(-112, 18).scale(1).rotate(45), Ease::QuadOut)
        .key(48, At(-112, 18).scale(0.2).rotate(90).fade(0), Ease::QuadIn);
    return b;
}

// Three bricks on a rope, 1000 wide; origin at the top left, the bricks' tops at y 0.
SymbolId platform(MovieBuilder& mb, SymbolId b)
{
    ClipBuilder p = mb.clip();
    std::string rope = path("M0 40Q250 64 500 40Q750 64 1000 40", stroke(pal::woodLip, 9)) +
                       circle({6, 40}, 9, fill(pal::wood)) + circle({994, 40}, 9, fill(pal::wood));
    p.place(picture(mb, {-4, 26, 1008, 40}, rope));
    int n = 0;
    for (double x : {155.0, 500.0, 845.0}) p.place(b, fmt::format("o{}", ++n), At(x, 0));
    return p;
}

// The number badge on the character's belly: clo > numChar > txt.
SymbolId badge(MovieBuilder& mb)
{
    ClipBuilder num = mb.clip();
    // As large as the belly allows, so that the number reads at 0.04 H on the small character.
    num.place(picture(mb, {-62, -62, 124, 132},
                      circle({0, 7}, 60, fill(pal::orangeLip)) +
                          circle({0, 0}, 60, fill(pal::sun)) +
                          circle({0, 0}, 50, fill(pal::rgb(0xFFFFFF, 0)),
                                 " stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"4\"")));
    num.place(
        kit::label(mb, "", 84, pal::ink, movie::Align::Centre, {-58, -52, 116, 104}, pal::sun),
        "txt");
    ClipBuilder clo = mb.clip();
    clo.place(num, "numChar");
    return clo;
}

struct Character
{
    SymbolId standing, jumping, drooping, cheering;
};

Character character(MovieBuilder& mb, const BrickJumpLook& look)
{
    const double badgeY = -96;
    auto with = [&](SymbolId act, int frames, bool stops) {
        ClipBuilder c = mb.clip({}, frames);
        c.place(act);
        if (look.numberOnCharacter) c.place(badge(mb), "clo", At(0, badgeY));
        if (stops) c.stopAt(frames);
        return c;
    };
    SymbolId idle = kit::monsterAct(mb, look.monsterShape, look.monsterColour, "idle");
    Character ch;
    ch.standing = with(idle, 1, false);
    // The rise in the character's own units, which the frame draws at `drawnShare`: the game
    // scales the frame by its standing height.
    double h = kit::boundsOf(mb.movie(), ch.standing).h;
    double rise = riseInPlayers * h / drawnShare;
    // The act's own timeline is the jump, so that going back to its frame 1 stands the character
    // up again wherever it landed.
    SymbolId jump = kit::monsterAct(mb, look.monsterShape, look.monsterColour, "jump", rise);
    ClipBuilder j = mb.clipOf(jump);
    if (look.numberOnCharacter) {
        j.place(badge(mb), "clo", At(0, badgeY))
            .key(7, At(0, badgeY + 14), Ease::QuadOut)
            .key(10, At(0, badgeY - rise * 1.08), Ease::QuadOut)
            .key(12, At(0, badgeY - rise * 0.98), Ease::QuadIn)
            .key(14, At(0, badgeY - rise), Ease::QuadOut);
    }
    ch.jumping = j;
    ch.drooping =
        with(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "droop"), 36, true);
    ch.cheering = kit::monsterAct(mb, look.monsterShape, look.monsterColour, "cheer");
    return ch;
}

SymbolId player(MovieBuilder& mb, const BrickJumpLook& look)
{
    Character ch = character(mb, look);
    const At drawn = At(0, 0).scale(drawnShare);
    ClipBuilder p = mb.clip({}, 4);
    // The standing frame's full height on every frame, with the character drawn inside it: the
    // game measures it on frame 1 and again in the jump at the landing.
    p.place(picture(mb, kit::boundsOf(mb.movie(), ch.standing), ""), {}, {}, 1, 4);
    p.place(ch.standing, "clock", drawn, 1, 1);
    p.place(ch.jumping, "clock1", drawn, 2, 2);
    p.place(ch.drooping, "clock", drawn, 3, 3);
    p.place(ch.cheering, {}, drawn, 4, 4);
    for (int f = 1; f <= 4; ++f) p.stopAt(f);
    // Named by its acts, so that whoever watches knows the character stands, droops or cheers.
    p.label(1, "idle").label(2, "jump").label(3, "droop").label(4, "cheer");
    // Taps go to the bricks behind the character.
    p.refuseInput();
    return p;
}

// Grass under the start, 1000 wide; origin at the middle of its bottom edge.
SymbolId ground(MovieBuilder& mb)
{
    std::string g = path(ridge(-500, 500, -70, 2, 10, 1.6, 0.4), fill("soil"));
    g += path(ridge(-500, 500, -78, -44, 8, 1.6, 0.4), fill(pal::grass));
    kit::svg::Scatter r(5);
    for (int i = 0; i < 14; ++i) {
        g += kit::scenery::tuft({r(-480, 480), r(-62, -44)}, 20, pal::grassDark);
        if (i % 2) g += kit::scenery::flower({r(-480, 480), r(-34, -12)}, 6, pal::white);
    }
    g += ellipse({-260, -18}, 34, 9, fill(pal::rgb(0xB07A4A))) +
         ellipse({300, -24}, 26, 7, fill(pal::rgb(0xB07A4A)));
    return picture(mb, {-500, -100, 1000, 102}, g,
                   linear("soil", {{0, pal::rgb(0xC98A4E)}, {1, pal::rgb(0x9C6332)}}));
}

// The heading board, its text field "txt" ending where the target panel stands. The game sizes
// the board by its height, shadow included, to 0.13 H: type of 64 reads at 0.041 H, and the face
// is long enough to hold the longest heading at that size without shrinking it.
SymbolId pallet(MovieBuilder& mb)
{
    const Rect face{-590, -55, 1180, 110};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 30, pal::paper, pal::paperLip)));
    c.place(kit::label(mb, "", 64, pal::ink, movie::Align::Centre, {-575, -39, 1150, 78}), "txt");
    return c;
}

// The target: panel > anstxts > anstxt > txt.
SymbolId panel(MovieBuilder& mb)
{
    ClipBuilder answer = mb.clip();
    // The number fills the badge, so that it reads at a glance beside the heading.
    answer.place(
        kit::label(mb, "", 74, pal::ink, movie::Align::Centre, {-54, -44, 108, 88}, pal::sun),
        "txt");
    ClipBuilder holder = mb.clip();
    holder.place(answer, "anstxt");
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-66, -62, 132, 136},
                    circle({0, 8}, 60, fill(pal::orangeLip)) + circle({0, 0}, 60, fill(pal::sun)) +
                        circle({0, 0}, 50, fill(pal::rgb(0xFFFFFF, 0)),
                               " stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"5\"")));
    c.place(holder, "anstxts");
    return c;
}

// An empty frame of `size` around the origin, so that an effect is measured before it shows.
SymbolId seed(MovieBuilder& mb, double size)
{
    return picture(mb, {-size / 2, -size / 2, size, size}, "");
}

// The star that plays where a right tap was: its own timeline, so that it plays again each time.
SymbolId tapStar(MovieBuilder& mb)
{
    SymbolId star = kit::star(mb, 120);
    mb.clipOf(star).place(seed(mb, 36), {}, {}, 1, 1);
    return star;
}

// A gentle "not this one": a rose badge with a cross that pops up and fades.
SymbolId wrongMark(MovieBuilder& mb)
{
    SymbolId mark =
        picture(mb, {-50, -50, 100, 106},
                circle({0, 5}, 44, fill(pal::wrongLip)) + circle({0, 0}, 44, fill(pal::wrong)) +
                    path("M-16 -16L16 16M16 -16L-16 16", stroke(pal::white, 11)));
    ClipBuilder c = mb.clip({}, 24);
    c.place(seed(mb, 100));
    c.place(mark, {}, At(0, 0).scale(0.2))
        .key(6, At(0, 0).scale(1.1), Ease::BackOut)
        .key(10, At(0, 0).scale(1).rotate(-8), Ease::QuadOut)
        .key(14, At(0, 0).rotate(8), Ease::SineInOut)
        .key(18, At(0, 0).rotate(0), Ease::SineInOut)
        .key(24, At(0, -10).scale(0.8).fade(0), Ease::QuadIn);
    c.stopAt(24).refuseInput();
    return c;
}

void brickJumpMovie(MovieBuilder& mb, const BrickJumpVariant&, const BrickJumpLook& look)
{
    ClipBuilder root = mb.clip("root");
    SymbolId level = platform(mb, brick(mb, look));
    root.place(kit::climbingWorld(mb, 1), "bg2", At(0, 768 - 2800));
    root.place(kit::climbingWorld(mb, 0), "bg1", At(0, 768));
    root.place(ground(mb), "ground", At(512, 768));
    root.place(level, "level11", At(205, 470));
    root.place(level, "level12", At(205, 180));
    root.place(seed(mb, 80), "scorePanel", At(-200, -200));
    root.place(pallet(mb), "pallet", At(480, 56));
    root.place(panel(mb), "panel", At(790, 56));
    root.place(wrongMark(mb), "wrongAnim", At(-300, 0));
    root.place(tapStar(mb), "_star", At(-300, 0));
    root.place(kit::star(mb, 90), "NumChangeStar", At(-300, 0));
    root.place(kit::hintHand(mb), "tapHand", At(-300, 0)).refuseInput();
    root.place(player(mb, look), "player", At(512, 768));
    root.place(kit::finalCelebration(mb, kit::backdropSize), "victoryAnimation", At(512, 384))
        .refuseInput();
    mb.setRoot(root);
}

// The music, the instruction and the effects of the game; numbers and praise are shared voices.
std::vector<content::SoundNeed> brickJumpSounds()
{
    return {music("Bg1.mp3", "Jungle Hop Pipes"),
            voice("Tap on the brick which equals to ......._Tovian.mp3",
                  "Tap on the brick which equals to"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime16.mp3", "SfxWindChime16"),
            sharedEffect("CommonSounds/boing/Boing1.mp3", "SfxBoing"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst")};
}

const bool registered =
    registerRows(games::math::dererivIziVariants(), lookOf, brickJumpMovie, brickJumpSounds) &&
    registerRows(games::math::dazeRedizeVevuVariants(), lookOf, brickJumpMovie, brickJumpSounds);

}  // namespace

}  // namespace rz::art
