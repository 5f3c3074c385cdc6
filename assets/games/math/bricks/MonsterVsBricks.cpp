// The movies and sounds of the monster-versus-bricks games: a backdrop with the equation board at
// the top, a row of five numbered bricks floating above the ground and the monster under them. The
// monster stands, jumps to bump a brick (cheering as it springs) or bumps the wrong one and
// droops; a bumped brick turns into a spent one. The declaration gives the backdrop and the
// monster's shape and colour; the table gives the size of the final celebration.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/bricks/MonsterVsBricks.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "kit/fit.h"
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
using games::math::MonsterVsBricksVariant;

using Look = BackdropAndMonster;

Look lookOf(const MonsterVsBricksVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// --- The scene, in the backdrop's units about its middle ---

constexpr double boardY = -282, bricksY = -62, feetY = 340, monsterScale = 0.95;
constexpr double brickStep = 178, brickW = 150, brickH = 124;
constexpr double fieldSize = 78, brickNumberSize = 62;
// The equation's fields: the numbers in wide slots, the signs in narrow ones.
constexpr double fieldX[5] = {-250, -125, 0, 125, 250};
constexpr double fieldW[5] = {150, 90, 150, 90, 150};

// The timelines the game follows.
constexpr int idleFrames = 24, jumpFrames = 18, jumpHit = 10, wrongFrames = 34, wrongHit = 10;

// A field of text centred on its origin, so that a number flown onto a field's place lands on it.
SymbolId centredText(MovieBuilder& mb, double size, double width, Color background)
{
    return kit::label(mb, "", size, pal::ink, movie::Align::Centre,
                      {-width / 2, -size * 0.62, width, size * 1.24}, background);
}

// The board: a paper face with a dashed slot where each operand goes, and txt1 to txt5.
SymbolId equationBoard(MovieBuilder& mb)
{
    const Rect face{-355, -78, 710, 156};
    std::string art = lipped(face, 36, pal::paper, pal::woodLip, 12);
    for (int i : {0, 2}) {
        const Rect slot{fieldX[i] - 70, -62, 140, 124};
        art += rect(slot, 24, fill(pal::lemonPanel),
                    " stroke=\"#2b2a4c\" stroke-width=\"5\" stroke-dasharray=\"14 9\"");
    }
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), art));
    for (int i = 0; i < 5; ++i) {
        Color behind = i == 0 || i == 2 ? pal::lemonPanel : pal::paper;
        c.place(centredText(mb, fieldSize, fieldW[i], behind), fmt::format("txt{}", i + 1),
                At(fieldX[i], 0));
    }
    return c;
}

// A brick's face about its middle: an orange block with mortar lines, rivets and a paper plate for
// its number.
std::string brickArt(Color face, Color lip, bool plate)
{
    const Rect r{-brickW / 2, -brickH / 2, brickW, brickH};
    std::string art = rect({r.x, r.y + 8, r.w, r.h}, 16, fill(lip)) + rect(r, 16, fill(face));
    const Color mortar = darker(face, 0.25);
    for (double y : {r.y + r.h / 3, r.y + 2 * r.h / 3})
        art += path(fmt::format("M{} {}H{}", r.x + 6, y, r.x + r.w - 6), stroke(mortar, 4));
    for (auto [x, y0, y1] : {std::tuple{-30.0, r.y, r.y + r.h / 3},
                             {40.0, r.y + r.h / 3, r.y + 2 * r.h / 3},
                             {-20.0, r.y + 2 * r.h / 3, r.y + r.h}})
        art += path(fmt::format("M{} {}V{}", x, y0 + 3, y1 - 3), stroke(mortar, 4));
    for (double x : {r.x + 14, r.x + r.w - 14})
        for (double y : {r.y + 14, r.y + r.h - 14}) art += circle({x, y}, 6, fill(lip));
    art += rect({r.x + 12, r.y + 6, r.w - 24, 10}, 5, fill(pal::rgb(0xFFFFFF, 110)));
    if (plate) art += rect({-52, -42, 104, 84}, 22, fill(pal::paper));
    return art;
}

// A brick: frame 1 whole, with its number "txt", the part a bump lifts "inbox" and a sparkle
// "boxstar"; frame 2 spent, a dull block with a dent.
SymbolId brick(MovieBuilder& mb)
{
    const Rect bounds{-brickW / 2, -brickH / 2, brickW, brickH + 8};
    ClipBuilder inbox = mb.clip();
    inbox.place(picture(mb, bounds, brickArt(pal::orange, pal::orangeLip, true)));
    SymbolId sparkle = picture(mb, {-16, -16, 32, 32},
                               path(polygon(starPoints(4, {0, 0}, 15, 4)), fill(pal::white)));
    ClipBuilder twinkle = mb.clip({}, 36);
    twinkle.place(sparkle, {}, At(0, 0).scale(0.2).fade(0))
        .key(24, At(0, 0).scale(0.2).fade(0))
        .key(30, At(0, 0).scale(1).rotate(45), Ease::QuadOut)
        .key(36, At(0, 0).scale(0.2).rotate(90).fade(0), Ease::QuadIn);
    std::string spent = brickArt(pal::wood, pal::woodLip, false) +
                        path("M-30 -8Q0 14 30 -8", stroke(pal::woodLip, 7)) +
                        circle({-40, 30}, 7, fill(pal::woodLip)) +
                        circle({44, 24}, 5, fill(pal::woodLip));
    ClipBuilder b = mb.clip({}, 2);
    b.place(inbox, "inbox", {}, 1, 1);
    b.place(centredText(mb, brickNumberSize, 100, pal::paper), "txt", {}, 1, 1);
    // On both frames, so that a sparkle the game has hidden stays hidden.
    b.place(twinkle, "boxstar", At(-brickW / 2 + 18, -brickH / 2 + 18), 1, 2);
    b.place(picture(mb, bounds, spent), {}, {}, 2, 2);
    b.stopAt(1).stopAt(2);
    return b;
}

// The monster: frame 1 stands ("idle", a loop of its own), frame 2 jumps ("jump": the number
// leaves the brick at frame 7, the head meets the brick at "hit", arms up), frame 3 bumps the
// wrong brick and droops ("wrong").
SymbolId monster(MovieBuilder& mb, const Look& look)
{
    SymbolId stand = kit::monsterAct(mb, look.monsterShape, look.monsterColour, "idle");
    SymbolId spring = kit::monsterAct(mb, look.monsterShape, look.monsterColour, "jump");
    SymbolId sigh = kit::monsterAct(mb, look.monsterShape, look.monsterColour, "droop");
    // From the top of its head, standing, up to the bricks' lower edge, in its own units.
    const Rect standing = kit::boundsOf(mb.movie(), stand);
    const double brickBottom = bricksY + brickH / 2 + 8;
    const double rise = (feetY + monsterScale * standing.y - brickBottom) / monsterScale;

    ClipBuilder idle = mb.clip({}, idleFrames);
    idle.place(stand);

    // Up from frame 7 to the brick at `hit`, and down again by frame 14.
    auto upAndDown = [&](ClipBuilder& c, SymbolId act, int hit, int last) {
        c.place(act, {}, {}, 1, last)
            .key(7, At(0, 0))
            .key(hit, At(0, -rise), Ease::QuadOut)
            .key(14, At(0, 0), Ease::QuadIn);
    };
    // The right brick: a spring with its arms up, then it stands again.
    ClipBuilder jump = mb.clip({}, jumpFrames);
    upAndDown(jump, spring, jumpHit, 14);
    jump.place(stand, {}, {}, 15, jumpFrames);
    jump.label(1, "jump").label(jumpHit, "hit").label(jumpHit + 1, "cheer").stopAt(jumpFrames);

    // The wrong brick: no grin on the way up; the sigh begins as it leaves the ground and goes on
    // after it has landed.
    ClipBuilder wrong = mb.clip({}, wrongFrames);
    upAndDown(wrong, sigh, wrongHit, wrongFrames);
    wrong.label(1, "wrong").label(wrongHit, "hit").label(15, "droop").stopAt(wrongFrames);

    ClipBuilder m = mb.clip({}, 3);
    m.place(idle, "idle", {}, 1, 1);
    m.place(jump, "jump", {}, 2, 2);
    m.place(wrong, "wrong", {}, 3, 3);
    m.label(1, "idle").label(2, "jump").label(3, "wrong");
    m.stopAt(1).stopAt(2).stopAt(3).refuseInput();
    return m;
}

// The burst at a bumped brick: measured on frame 1, shown only while it plays.
SymbolId burst(MovieBuilder& mb)
{
    SymbolId s = kit::star(mb, 150);
    return s;
}

// The final celebration, drawn `height` H high as the row sizes it, so that it looks the same
// whatever that height: confetti and stars with no prize, which would stand over the monster
// wherever its last jump left it.
SymbolId finale(MovieBuilder& mb, double height)
{
    const double f = height / 1.01;
    return kit::finalCelebration(mb, {kit::backdropSize.w * f, kit::backdropSize.h * f});
}

void bricksMovie(MovieBuilder& mb, const MonsterVsBricksVariant& row, const Look& look)
{
    ClipBuilder bg = mb.clip();
    bg.place(kit::backdrop(mb, look.backdrop));
    bg.place(equationBoard(mb), "question", At(0, boardY));
    SymbolId b = brick(mb);
    for (int k = 0; k < games::math::bricksInARow; ++k)
        bg.place(b, fmt::format("box{}", k + 1), At((k - 2) * brickStep, bricksY));
    bg.place(monster(mb, look), "monster", At(0, feetY).scale(monsterScale));
    bg.place(burst(mb), "star", At(0, bricksY)).refuseInput();

    ClipBuilder root = mb.clip("root");
    root.place(bg, "bg");
    root.place(smallCelebration(mb), "victoryAnimation", At(-400, -400));
    root.place(finale(mb, row.finaleHeight), "confity").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> bricksSounds()
{
    return {buildersMusic(),
            voice(completeTheEquation, "Complete the equation!"),
            sharedEffect("CommonSounds/Sfx/Sfx pick.mp3", "Sfx pick"),
            sharedEffect("CommonSounds/boing/boing hit.mp3", "boing hit"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/boing/Boing1.mp3", "SfxBoing"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime1.mp3", "SfxWindChime1"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::monsterVsBricksVariants(), lookOf, bricksMovie, bricksSounds);

}  // namespace

}  // namespace rz::art
