// The movie and sounds of the spaceship games: a starry sky, the question on a board along the
// top, four flying saucers hovering in two staggered rows, each with its sum on a plate, a cannon
// at the bottom in the middle and a friend watching from the corner.

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <string>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "games/math/spaceships/ShootTheSpaceships.h"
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

using games::math::ShootTheSpaceshipsVariant;

using Look = MonsterLook;

Look lookOf(const ShootTheSpaceshipsVariant&, const content::Activity& a)
{
    return monsterLook(a);
}

// --- The scene's places, in the game area's units about its middle (a backdrop, 768 high) ---

// Ships 1 and 4 fly higher than 2 and 3, so that the four fit the 4:3 middle with room between.
constexpr Point shipAt[] = {{-375, -140}, {-125, -50}, {125, -50}, {375, -140}};
constexpr Point cannonAt{0, 300};
constexpr double cannonScale = 0.8, headingY = -330;
// The backdrop stands this far left of its picture's middle; its x is where the heading drops in
// from, just above the top of the screen.
constexpr double bgShift = -384;

// --- A ship ---

// A saucer 240 across about its middle: a glass dome over a round hull, a ring of lights and
// three little legs. Its plate sits on the hull; what is below the plate by 0.4 of the ship's
// height is the legs, where the cannon's ball strikes.
constexpr double hullY = 20, plateW = 150, plateH = 56, plateText = 40;
constexpr int hoverFrames = 24, blastFrames = 17;

struct ShipColours
{
    Color hull, lip;
};
const ShipColours shipColours[] = {
    {pal::coral, Color::rgb(0xD44A3C)},
    {pal::teal, Color::rgb(0x1F9A8F)},
    {pal::purple, Color::rgb(0x6A4BCB)},
    {pal::orange, pal::orangeLip},
};

std::string hull(const ShipColours& c)
{
    std::string legs;
    for (double x : {-70.0, 0.0, 70.0})
        legs += line({x, hullY + 20}, {x * 1.25, 78}, pal::stone, 8) +
                ellipse({x * 1.25, 80}, 14, 5, fill(pal::stone));
    return legs + ellipse({0, hullY - 30}, 62, 56, fill(Color::rgb(0xBFE7FF))) +
           ellipse({-20, hullY - 55}, 16, 22, fill(Color::rgb(0xFFFFFF, 170))) +
           ellipse({0, hullY + 6}, 122, 40, fill(c.lip)) +
           ellipse({0, hullY}, 120, 36, fill(c.hull)) +
           ellipse({0, hullY - 12}, 96, 16, fill(lighter(c.hull, 0.35)));
}

// The lights around the rim, every third one lit; `phase` turns which.
std::string rimLights(int phase)
{
    std::string lights;
    for (int k = 0; k < 9; ++k) {
        double x = -104 + k * 26, y = hullY + 26 - 10 * std::cos((x / 104) * std::numbers::pi / 2);
        lights += circle({x, y}, 6, fill(k % 3 == phase ? pal::sun : darker(pal::sun, 0.4)));
    }
    return lights;
}

// The burst of a struck ship, 300 across, over frames 2 to the plate's end.
SymbolId blast(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, blastFrames - 1);
    std::string flash = circle({0, 0}, 100, fill(std::string_view("shipFlash")));
    c.place(picture(mb, {-100, -100, 200, 200}, flash,
                    radial("shipFlash", {{0, Color::rgb(0xFFFFFF)},
                                         {0.45, Color::rgb(0xFFE27A, 230)},
                                         {1, Color::rgb(0xFF9B4A, 0)}})),
            {}, At(0, 0).scale(0.4))
        .key(4, At(0, 0).scale(1.6), Ease::QuadOut)
        .key(12, At(0, 0).scale(1.9).fade(0));
    for (int k = 0; k < 7; ++k) {
        double a = (k + 0.3) * 2 * std::numbers::pi / 7, dx = std::cos(a), dy = std::sin(a);
        Color piece = k % 2 ? pal::stone : Color::rgb(0xBFE7FF);
        c.place(picture(mb, {-24, -24, 48, 48},
                        path(polygon({{-22, -14}, {6, -24}, {22, -2}, {10, 20}, {-18, 16}}),
                             fill(piece))),
                {}, At(30 * dx, 20 * dy).rotate(50 * k))
            .key(blastFrames - 1, At(160 * dx, 120 * dy).scale(0.5).rotate(50 * k + 180).fade(0),
                 Ease::QuadOut);
    }
    std::string sparks;
    for (int k = 0; k < 10; ++k) {
        double a = k * 2 * std::numbers::pi / 10;
        sparks += path(polygon(starPoints(5, {120 * std::cos(a), 120 * std::sin(a)}, 22, 9)),
                       fill(k % 2 ? pal::sun : pal::coral));
    }
    c.place(picture(mb, {-150, -150, 300, 300}, sparks), {}, At(0, 0).scale(0.2))
        .key(8, At(0, 0).scale(1.2), Ease::QuadOut)
        .key(blastFrames - 1, At(0, 0).scale(1.4).fade(0));
    c.stopAt(blastFrames - 1).refuseInput();
    return c;
}

// The plate: the sum on a light panel on frame 1, where it rests; from frame 2 the ship bursts,
// and the game puts it away on the next-to-last frame.
SymbolId plate(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, blastFrames);
    const Rect face{-plateW / 2, -plateH / 2, plateW, plateH};
    c.place(picture(mb, lippedBounds(face, 5), lipped(face, 16, pal::paper, pal::paperLip, 5)), {},
            At(0, 0), 1, blastFrames)
        .key(3, At(0, 0).scale(1.1).fade(0));
    c.place(kit::label(mb, "", plateText, pal::ink, movie::Align::Centre,
                       {-plateW / 2 + 4, -plateH / 2 + 2, plateW - 8, plateH - 4}, pal::paper),
            "noText", At(0, 0), 1, blastFrames)
        .key(3, At(0, 0).scale(1.1).fade(0));
    c.place(blast(mb), {}, At(0, -20), 2, blastFrames);
    c.stopAt(1).stopAt(blastFrames);
    return c;
}

// A ship hovers up and down over its loop, its lights chasing round the rim.
SymbolId ship(MovieBuilder& mb, const ShipColours& colours, SymbolId plateArt)
{
    ClipBuilder c = mb.clip({}, hoverFrames);
    auto bob = [&](build::TrackBuilder t, double y) {
        t.key(hoverFrames / 2, At(0, y - 8), Ease::SineInOut)
            .key(hoverFrames, At(0, y), Ease::SineInOut);
    };
    bob(c.place(picture(mb, {-124, -90, 248, 180}, hull(colours)), {}, At(0, 0)), 0);
    for (int phase = 0; phase < 3; ++phase) {
        int from = 1 + phase * hoverFrames / 3, to = (phase + 1) * hoverFrames / 3;
        c.place(picture(mb, {-112, hullY, 224, 40}, rimLights(phase)), {}, At(0, 0), from, to);
    }
    bob(c.place(plateArt, "innermc", At(0, hullY)), hullY);
    return c;
}

// --- The rest of the scene ---

SymbolId ball(MovieBuilder& mb)
{
    return picture(
        mb, {-26, -26, 52, 52},
        circle({0, 0}, 25, fill(pal::ink)) + circle({-8, -9}, 8, fill(Color::rgb(0xFFFFFF, 120))));
}

// The question board along the top, about its middle, clear of the home button in the corner;
// the question in "textMc".
SymbolId heading(MovieBuilder& mb)
{
    const Rect face{-425, -38, 850, 76};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 30, pal::paper, pal::paperLip)));
    c.place(
        kit::label(mb, "", 36, pal::ink, movie::Align::Centre, {-410, -30, 820, 60}, pal::paper),
        "textMc");
    return c;
}

SymbolId sky(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, "space"), {}, At(-bgShift, 0));
    return c;
}

SymbolId gameArea(MovieBuilder& mb, const Look& look)
{
    ClipBuilder c = mb.clip();
    c.place(sky(mb), "bg", At(bgShift, 0));
    c.place(heading(mb), "headingText", At(0, headingY));
    SymbolId plateArt = plate(mb);
    for (int k = 0; k < games::math::spaceshipCount; ++k)
        c.place(ship(mb, shipColours[k], plateArt), fmt::format("spaceship{}", k + 1),
                At(shipAt[k].x, shipAt[k].y));
    c.place(ball(mb), "blackBall1", At(cannonAt.x, cannonAt.y).scale(0.8)).refuseInput();
    c.place(kit::cannonBarrel(mb, 0), "cannon", At(cannonAt.x, cannonAt.y).scale(cannonScale))
        .refuseInput();
    c.place(kit::cannonBody(mb, pal::blue), {}, At(cannonAt.x, cannonAt.y).scale(cannonScale))
        .refuseInput();
    c.place(kit::monster(mb, look.shape, look.colour), "buddy", At(-430, 384).scale(0.5))
        .refuseInput();
    c.place(kit::hintHand(mb), "tapHand", At(0, 0)).refuseInput();
    return c;
}

void spaceshipsMovie(MovieBuilder& mb, const ShootTheSpaceshipsVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(gameArea(mb, look), "mainAct");
    root.place(celebrationWith(mb, "glowing-star"), "confity").refuseInput();
    root.place(smallCelebration(mb), "victoryAnimation").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> spaceshipsSounds()
{
    return {dragToTargetMusic(),
            voice("Tap on the spaceship which equals to ......_Tovian.mp3",
                  "Tap on the spaceship which equals to"),
            cannonShot(),
            sharedEffect("CommonSounds/Sfx/SfxComputerError3.mp3", "SfxComputerError3"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered = registerRows(games::math::shootTheSpaceshipsVariants(), lookOf,
                                     spaceshipsMovie, spaceshipsSounds);

}  // namespace

}  // namespace rz::art
