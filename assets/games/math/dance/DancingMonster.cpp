// The movie and sounds of the dancing-monster games: a stage under spotlights with the equation
// bar above it, the monster on the stage (idling, drooping, dancing), four drums with numbers on
// their shells, and the two celebrations.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/content_class.h"
#include "games/math/dance/DancingMonster.h"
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
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

using games::math::DancingMonsterVariant;

// What the declaration gives: the backdrop and the monster.
using Look = BackdropAndMonster;

Look lookOf(const DancingMonsterVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// The monster stands about 300 high with its feet at the origin; its clip has the middle of its
// body there, so that the game can centre it.
constexpr double monsterLift = 160;

// --- The stage ---

// Spotlight beams from lamps above the corners of the equation bar onto a round stage under the
// monster's feet, on a backdrop frame.
constexpr double floorY = 190, lampX = 390;

SymbolId stage(MovieBuilder& mb)
{
    std::string beams;
    const Color beam = pal::rgb(0xFFF6C8, 70);
    for (double x : {-lampX, lampX}) {
        double foot = x < 0 ? -90 : 90;
        beams += path(fmt::format("M{} -340L{} -340L{} {}L{} {}Z", num(x - 26), num(x + 26),
                                  num(foot + 170), num(floorY), num(foot - 170), num(floorY)),
                      fill(beam));
    }
    std::string floor = ellipse({0, floorY + 16}, 340, 70, fill(pal::woodLip)) +
                        ellipse({0, floorY}, 340, 70, fill(pal::wood)) +
                        ellipse({0, floorY}, 260, 46, fill(pal::woodLight));
    std::string lamps;
    for (double x : {-lampX, lampX})
        lamps += rect({x - 34, -384, 68, 36}, 10, fill(pal::ink)) +
                 circle({x, -344}, 24, fill(pal::sun));
    ClipBuilder c = mb.clip();
    c.place(backdropFrame(mb));
    c.place(picture(mb, {-921.5, -384, 1843, 768}, beams + floor + lamps));
    c.refuseInput();
    return c;
}

SymbolId background(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    c.place(stage(mb));
    return c;
}

// --- The equation bar ---

constexpr double fieldSize = 84, fieldStep = 140;
constexpr Rect numberBox{-72, -56, 144, 112}, signBox{-45, -56, 90, 112};
constexpr Rect barFace{-360, -78, 720, 156};

// t1 to t5, each a clip about its middle holding txt1 to txt5; the answer's place stands out.
SymbolId questionBar(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(barFace), lipped(barFace, 36, pal::paper, pal::paperLip)));
    for (int k = 0; k < 5; ++k) {
        bool number = k % 2 == 0;
        Rect box = number ? numberBox : signBox;
        ClipBuilder t = mb.clip();
        Color behind = pal::paper;
        if (k == 4) {
            behind = pal::lemonPanel;
            t.place(picture(mb, lippedBounds(box), lipped(box, 22, behind, pal::orangeLip, 6)));
        }
        t.place(kit::label(mb, "", fieldSize, pal::ink, movie::Align::Centre, box, behind),
                fmt::format("txt{}", k + 1));
        c.place(t, fmt::format("t{}", k + 1), At((k - 2) * fieldStep, -4));
    }
    return c;
}

// --- The monster ---

// The dance: arms up, it sways and hops from side to side, round and round, with notes rising.
SymbolId dance(MovieBuilder& mb, const Look& look)
{
    const int frames = 32;
    ClipBuilder c = mb.clip({}, frames);
    SymbolId body = kit::monsterAct(mb, look.monsterShape, look.monsterColour, "cheer");
    const double y = monsterLift;
    c.place(body, {}, At(0, y))
        .key(5, At(-18, y - 34).rotate(-10), Ease::QuadOut)
        .key(9, At(-24, y).rotate(-4), Ease::QuadIn)
        .key(13, At(0, y).scale(1.06, 0.94), Ease::QuadOut)
        .key(17, At(0, y))
        .key(21, At(18, y - 34).rotate(10), Ease::QuadOut)
        .key(25, At(24, y).rotate(4), Ease::QuadIn)
        .key(29, At(0, y).scale(1.06, 0.94), Ease::QuadOut)
        .key(frames, At(0, y));
    SymbolId note =
        picture(mb, {-20, -36, 44, 44},
                circle({0, 0}, 10, fill(pal::purple)) + line({9, 0}, {9, -34}, pal::purple, 4) +
                    path("M9 -34L22 -26L22 -18L9 -24Z", fill(pal::purple)));
    for (int side : {-1, 1}) {
        double x = side * 170;
        int from = side < 0 ? 1 : 17;
        c.place(note, {}, At(x, -20).fade(0), from, from + 15)
            .key(from + 3, At(x, -50), Ease::QuadOut)
            .key(from + 15, At(x + side * 30, -140).fade(0), Ease::QuadIn);
    }
    return c;
}

// Frame 1 idles, frame 2 holds the droop "wrong", frame 3 the dance "win".
SymbolId monster(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip({}, 3);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "idle"), {},
            At(0, monsterLift), 1, 1);
    c.place(kit::monsterAct(mb, look.monsterShape, look.monsterColour, "droop"), "wrong",
            At(0, monsterLift), 2, 2);
    c.place(dance(mb, look), "win", {}, 3, 3);
    c.label(1, "idle").label(2, "wrong").label(3, "cheer");
    c.stopAt(1).stopAt(2).stopAt(3);
    return c;
}

// --- The drums ---

// The drum is drawn about its middle, so that the game's places stand it as far from the screen's
// edges as they mean to.
constexpr double drumR = 92, skinY = -70, shellBottom = 72, drumText = 58;
constexpr Rect drumPanel{-72, -32, 144, 84};

std::string drumShell(Color shell, Color skin)
{
    std::string zigzag;
    std::vector<Point> pts;
    for (int k = 0; k <= 8; ++k)
        pts.push_back({-drumR + k * drumR / 4, k % 2 == 0 ? skinY + 20 : shellBottom - 8});
    for (size_t k = 1; k < pts.size(); ++k) zigzag += line(pts[k - 1], pts[k], pal::lemon, 6);
    return ellipse({0, shellBottom + 8}, drumR + 4, 22, fill(pal::shadow)) +
           rect({-drumR, skinY, 2 * drumR, shellBottom - skinY}, 0, fill(shell)) +
           ellipse({0, shellBottom}, drumR, 22, fill(shell)) + zigzag +
           rect({-drumR, shellBottom - 14, 2 * drumR, 12}, 4, fill(darker(shell))) +
           ellipse({0, skinY}, drumR, 28, fill(darker(shell))) +
           ellipse({0, skinY}, drumR - 8, 22, fill(skin));
}

// A ring and two stars that burst off the skin as it is struck; stops on its last frame.
SymbolId beat(MovieBuilder& mb)
{
    const int last = 14;
    ClipBuilder c = mb.clip({}, last);
    SymbolId ring = picture(mb, {-104, -40, 208, 80}, ellipse({0, 0}, 96, 32, stroke(pal::sun, 8)));
    c.place(ring, {}, At(0, skinY).scale(0.7))
        .key(last, At(0, skinY).scale(1.6).fade(0), Ease::QuadOut);
    for (int side : {-1, 1}) {
        c.place(kit::star(mb, 60), {}, At(side * 40.0, skinY - 20))
            .key(last, At(side * 110.0, skinY - 110), Ease::QuadOut);
    }
    c.stopAt(last).refuseInput();
    return c;
}

// Frame 1 rests; frame 2 is struck and holds the beat "rights"; the number stays on both.
SymbolId drum(MovieBuilder& mb, Color shell)
{
    ClipBuilder c = mb.clip({}, 2);
    const Rect r{-drumR - 8, skinY - 36, 2 * drumR + 16, shellBottom - skinY + 70};
    c.place(picture(mb, r, drumShell(shell, pal::paper)), {}, {}, 1, 1);
    c.place(picture(mb, r, drumShell(lighter(shell, 0.15), pal::rgb(0xFFF3B0))), {},
            At(0, 4).scale(1.03, 0.97), 2, 2);
    c.place(
        picture(mb, lippedBounds(drumPanel), lipped(drumPanel, 18, pal::paper, pal::paperLip, 4)));
    c.place(kit::label(mb, "", drumText, pal::ink, movie::Align::Centre,
                       {drumPanel.x + 4, drumPanel.y, drumPanel.w - 8, drumPanel.h}, pal::paper),
            "txt");
    c.place(beat(mb), "rights", {}, 2, 2);
    c.stopAt(1).stopAt(2);
    return c;
}

// --- The celebrations ---

// The confetti with the prize beside the monster, its origin at the middle of its lower edge;
// nothing shows on its first frame, which has the whole extent, and the rain starts from its own
// beginning each time.
SymbolId finale(MovieBuilder& mb)
{
    SymbolId rain = celebrationWith(mb, "trophy", {.at = {354, -242}, .size = 200});
    int frames = mb.clipOf(rain).frameCount();
    ClipBuilder c = mb.clip({}, frames + 1);
    c.place(backdropFrame(mb), {}, At(0, -384), 1, 1);
    c.place(rain, {}, At(0, -384), 2, frames + 1);
    c.stopAt(frames + 1).refuseInput();
    return c;
}

const Color drumColours[] = {pal::coral, pal::blue, pal::teal, pal::purple};

void danceMovie(MovieBuilder& mb, const DancingMonsterVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(background(mb, look), "bg", At(512, 384));
    root.place(questionBar(mb), "question", At(512, 90));
    root.place(monster(mb, look), "monster", At(512, 384));
    const Point places[] = {{130, 450}, {894, 450}, {200, 660}, {824, 660}};
    for (int k = 0; k < 4; ++k)
        root.place(drum(mb, drumColours[k]), fmt::format("drum{}", k + 1),
                   At(places[k].x, places[k].y).scale(0.75));
    root.place(smallCelebration(mb), "victoryAnimation", At(512, 384)).refuseInput();
    root.place(finale(mb), "confity", At(512, 768)).refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> danceSounds()
{
    return {bunnyAndRocketMusic(),
            tapOnTheCorrectAnswer(),
            sharedEffect("CommonSounds/instruments/Drum7.mp3", "Drum7"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::dancingMonsterVariants(), lookOf, danceMovie, danceSounds);

}  // namespace

}  // namespace rz::art
