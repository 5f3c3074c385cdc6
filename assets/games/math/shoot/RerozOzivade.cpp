// The movies and sounds of the cannon game with three numbered balloons and one cannon.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/shoot/RerozOzivade.h"
#include "games/math/sounds.h"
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

using games::math::RerozOzivadeVariant;

// What the declaration gives: the backdrop and the three balloons' colours, left to right.
struct Look
{
    std::string backdrop;
    std::vector<Color> balloons;
};

Look lookOf(const RerozOzivadeVariant&, const content::Activity& a)
{
    Look look{wordArg(a, "backdrop", kit::backdropNames()), {}};
    for (const std::string& c : games::splitAt(a.arg("balloons"), ','))
        look.balloons.push_back(colourIn(c, "balloons"));
    if (look.balloons.size() != 3)
        throw std::runtime_error("balloons must give three colours, one a balloon");
    return look;
}

// A balloon on a long string, 612 high with its origin in the middle of its bounds; the balloon's
// middle lies 0.31 of the height above the origin, where the cannon aims. Frame 3 is the pop.
SymbolId balloonBox(MovieBuilder& mb, Color colour)
{
    const double cy = -190, rx = 112, ry = 122;
    std::string string = path(fmt::format("M0 {}C-30 {} 30 {} 0 296", num(cy + ry + 10),
                                          num(cy + ry + 140), num(cy + ry + 300)),
                              stroke(pal::rgb(0xFFFFFF, 230), 5)) +
                         ellipse({0, 298}, 16, 8, fill(pal::woodLip));
    SymbolId stringArt = picture(mb, {-40, -70, 80, 380}, string);
    Color face = lighter(colour, 0.45);
    std::string body = ellipse({0, cy}, rx, ry, fill(colour)) +
                       ellipse({0, cy}, rx - 18, ry - 18, fill(face)) +
                       path(fmt::format("M-14 {}L14 {}L0 {}Z", num(cy + ry + 14), num(cy + ry + 14),
                                        num(cy + ry - 4)),
                            fill(darker(colour, 0.2))) +
                       ellipse({-56, cy - 58}, 20, 32, fill(pal::rgb(0xFFFFFF, 120)));
    SymbolId balloonArt = picture(mb, {-rx - 2, cy - ry - 2, 2 * rx + 4, 2 * ry + 20}, body);
    // The pop: bits of balloon fly out from where it was and fade; it holds on its last frame.
    ClipBuilder blast = mb.clip({}, 16);
    SymbolId bit = picture(mb, {-16, -10, 32, 20}, ellipse({0, 0}, 15, 9, fill(colour)));
    for (int i = 0; i < 10; ++i) {
        double a = i * 2 * M_PI / 10;
        blast.place(bit, {}, At(0, cy).scale(0.4).rotate(i * 36))
            .key(8, At(std::cos(a) * 150, cy + std::sin(a) * 150).rotate(i * 36 + 90),
                 Ease::QuadOut)
            .key(16,
                 At(std::cos(a) * 180, cy + std::sin(a) * 180 + 40).rotate(i * 36 + 180).fade(0),
                 Ease::QuadIn);
    }
    blast.place(kit::star(mb, 150), {}, At(0, cy));
    blast.stopAt(16).refuseInput();

    ClipBuilder box = mb.clip({}, 3);
    box.place(picture(mb, {-120, -312, 240, 612}, ""));
    box.place(stringArt, {}, {}, 1, 3);
    box.place(balloonArt, {}, {}, 1, 2);
    box.place(
        kit::label(mb, "", 96, pal::ink, movie::Align::Centre, {-88, cy - 60, 176, 120}, face),
        "textFields", {}, 1, 2);
    box.place(blast, "blast", {}, 3, 3);
    for (int f = 1; f <= 3; ++f) box.stopAt(f);
    return box;
}

// The board hanging from the top on two ropes: fields1 to fields5, each with "txt". Its origin
// lies a third of its height down, where the game places it.
SymbolId board(MovieBuilder& mb)
{
    const Rect face{-340, -60, 680, 150};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-360, -100, 720, 300},
                    line({-280, -100}, {-280, -40}, pal::woodLip, 10) +
                        line({280, -100}, {280, -40}, pal::woodLip, 10) +
                        lipped(face, 34, pal::paper, pal::paperLip)));
    placeEquationFields(mb, c, 80, 132, 15);
    return c;
}

// The cannon: three poses of its barrel (nearly straight up and right, up and left, straight
// up), the shot resting under the dome, and `action` whose `cancolor` gives the dome its colour.
SymbolId cannon(MovieBuilder& mb)
{
    ClipBuilder colours = mb.clip({}, 3);
    int f = 0;
    for (Color c : {pal::coral, pal::blue, pal::purple}) {
        ++f;
        colours.place(kit::cannonBody(mb, c), {}, {}, f, f);
    }
    for (int k = 1; k <= 3; ++k) colours.stopAt(k);
    ClipBuilder action = mb.clip({}, 14);
    action.place(colours, "cancolor");
    action.place(kit::smokePuff(mb, 11), {}, At(0, -120), 4, 14);
    action.place(kit::muzzleFlash(mb), {}, At(0, -110), 3, 10);
    action.stopAt(14);

    ClipBuilder shot = mb.clip();
    shot.place(picture(mb, {-44, -44, 88, 94},
                       circle({0, 5}, 40, fill(pal::orangeLip)) +
                           circle({0, 0}, 40, fill(pal::sun)) +
                           path(polygon(starPoints(5, {0, 0}, 24, 11)), fill(pal::white))));

    ClipBuilder can = mb.clip({}, 3);
    can.place(shot, "vowelText", At(0, -10), 1, 3);
    f = 0;
    for (double degrees : {6.0, -25.0, 0.0}) {
        ++f;
        can.place(kit::cannonBarrel(mb, degrees), {}, {}, f, f);
    }
    can.place(action, "action", {}, 1, 3);
    for (int k = 1; k <= 3; ++k) can.stopAt(k);
    return can;
}

// The cannon's holder, its origin three quarters of the way down.
SymbolId container(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-160, -315, 320, 420}, "")).refuseInput();
    c.place(cannon(mb), "can", At(0, -30));
    return c;
}

SymbolId cloud(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 96);
    SymbolId puff =
        picture(mb, kit::scenery::cloudRoom({0, 6}, 200), kit::scenery::cloud({0, 6}, 200));
    c.place(puff, {}, At(0, 0))
        .key(48, At(40, 0), Ease::SineInOut)
        .key(96, At(0, 0), Ease::SineInOut);
    return c;
}

void rerozOzivadeMovie(MovieBuilder& mb, const RerozOzivadeVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg", At(512, 384));
    root.place(cloud(mb), "cloud", At(820, 250));
    root.place(groundLayer(mb), "base", At(512, 384)).refuseInput();
    int n = 0;
    for (Color c : look.balloons) {
        root.place(balloonBox(mb, c), n == 0 ? std::string("box") : fmt::format("box{}", n + 1),
                   At(290 + 265 * n, 461));
        ++n;
    }
    root.place(bushLayer(mb), "fg", At(512, 530)).refuseInput();
    root.place(kit::monster(mb, "egg", "purple"), "buddy", At(77, 760));
    root.place(container(mb), "container", At(512, 701));
    root.place(board(mb), "pallet", At(540, 77));
    root.place(kit::hintHand(mb), "tapHand", At(-400, 0)).refuseInput();
    root.place(smallCelebration(mb), "victoryAnimation", At(-400, 0)).refuseInput();
    root.place(celebrationWith(mb, "trophy"), "victoryAnimationEnd", At(-2000, 384)).refuseInput();
    mb.setRoot(root);
}

const bool registered =
    registerRows(games::math::rerozOzivadeVariants(), lookOf, rerozOzivadeMovie, cannonGameSounds);

}  // namespace

}  // namespace rz::art
