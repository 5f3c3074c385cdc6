// The movies and sounds of the cannon game with three numbered cannons.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/shoot/RivorAdadi.h"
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

using games::math::RivorAdadiVariant;
using games::math::RivorFinale;

// What the declaration gives: the backdrop and the sign's colours.
struct Look
{
    std::string backdrop;
    Color signFace, signLip;
};

Look lookOf(const RivorAdadiVariant&, const content::Activity& a)
{
    return {wordArg(a, "backdrop", kit::backdropNames()), colourArg(a, "signFace"),
            colourArg(a, "signLip")};
}

// A sign on a post, 440 high, origin in the middle of its bounds; the face's middle lies 0.31 of
// the height above the origin, where the cannon aims. Frame 2 lights it for the read-out.
SymbolId signBox(MovieBuilder& mb, const Look& look)
{
    const Rect face{-86, -212, 172, 164};
    std::string post = rect({-16, -60, 32, 270}, 10, fill(pal::woodLip)) +
                       rect({-12, -60, 24, 266}, 8, fill(pal::wood)) +
                       kit::scenery::tuft({-10, 220}, 30, pal::grassDark) +
                       kit::scenery::tuft({14, 220}, 26, pal::grass);
    SymbolId postArt = picture(mb, {-100, -220, 200, 440}, post);
    ClipBuilder plain = mb.clip();
    plain.place(picture(mb, lippedBounds(face), lipped(face, 28, look.signFace, look.signLip)));
    ClipBuilder lit = mb.clip();
    lit.place(
        picture(mb, lippedBounds(face),
                lipped(face, 28, pal::rightFace, pal::rightLip) +
                    rect({face.x + 10, face.y + 10, face.w - 20, face.h - 20}, 22,
                         fill(pal::rgb(0xFFFFFF, 0)), " stroke=\"#4cb944\" stroke-width=\"6\"")));
    ClipBuilder box = mb.clip({}, 2);
    box.place(postArt);
    box.place(plain, "innerbox");
    box.place(lit, "innergreenbox", {}, 2, 2);
    box.place(kit::label(mb, "", 84, pal::ink, movie::Align::Centre, {-80, -186, 160, 112},
                         look.signFace),
              "textFields");
    box.stopAt(1).stopAt(2);
    return box;
}

// The shot: a ball with the cannon's number, resting inside the dome.
SymbolId shot(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-56, -56, 112, 118},
                    circle({0, 5}, 52, fill(pal::orangeLip)) + circle({0, 0}, 52, fill(pal::sun))));
    c.place(kit::label(mb, "", 62, pal::ink, movie::Align::Centre, {-50, -38, 100, 76}, pal::sun),
            "text1");
    return c;
}

// A cannon: frame 1 at rest, frame 2 firing with `action` and its `spark`.
SymbolId cannon(MovieBuilder& mb, Color body)
{
    ClipBuilder action = mb.clip({}, 18);
    action.place(kit::smokePuff(mb, 18), {}, At(0, -170));
    action.place(kit::muzzleFlash(mb), "spark", At(0, -160), 1, 18);
    action.stopAt(18).refuseInput();
    ClipBuilder c = mb.clip({}, 2);
    c.place(shot(mb), "vowelText", At(0, -10));
    c.place(kit::cannon(mb, body));
    // As large as the light disc allows, so that the number reads at 4:3 on a cannon 0.15 H high.
    c.place(kit::label(mb, "", 90, pal::ink, movie::Align::Centre, {-60, -46, 120, 92},
                       kit::svg::lighter(body, 0.35)),
            "txt");
    c.place(action, "action", {}, 2, 2);
    c.stopAt(1).stopAt(2);
    return c;
}

SymbolId cannons(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    const Color bodies[] = {pal::coral, pal::blue, pal::purple};
    int n = 0;
    for (double x : {-260.0, 0.0, 260.0}) {
        c.place(cannon(mb, bodies[n]), fmt::format("can{}", n + 1), At(x, 165));
        ++n;
    }
    return c;
}

SymbolId cloud(MovieBuilder& mb)
{
    std::string face = kit::scenery::cloud({0, 40}, 420) + circle({-50, -20}, 9, fill(pal::ink)) +
                       circle({50, -20}, 9, fill(pal::ink)) +
                       path("M-26 8Q0 30 26 8", stroke(pal::ink, 7)) +
                       circle({-86, 4}, 14, fill(pal::rgb(0xFF8FC0, 120))) +
                       circle({86, 4}, 14, fill(pal::rgb(0xFF8FC0, 120)));
    return picture(mb, {-215, -155, 430, 215}, face);
}

// The finished equation stays lit under the celebration and the cloud smiles on over it, so the
// prize stands in the sky above the row of signs, beside the cloud rather than on its face: the
// cloud is 430 across about the middle, and a 4:3 screen shows 507 either side of it.
SymbolId finalCelebration(MovieBuilder& mb, RivorFinale finale)
{
    const PrizePlace overTheRow{{-360, -226}, 240};
    if (finale == RivorFinale::OwnTimeline) return celebrationWith(mb, "trophy", overTheRow);
    ClipBuilder c = mb.clip({}, 2);
    int f = 0;
    for (std::string_view prize : {"trophy", "glowing-star"}) {
        ++f;
        c.place(celebrationWith(mb, prize, overTheRow), "confity", {}, f, f);
    }
    c.stopAt(1).stopAt(2).refuseInput();
    return c;
}

void rivorAdadiMovie(MovieBuilder& mb, const RivorAdadiVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg", At(512, 384));
    root.place(cloud(mb), "cloud", At(512, 178));
    SymbolId box = signBox(mb, look);
    root.place(box, "box", At(163, 476));
    for (int i = 2; i <= 5; ++i)
        root.place(box, fmt::format("box{}", i), At(163 + 194 * (i - 1), 476));
    root.place(groundLayer(mb), "base", At(512, 384)).refuseInput();
    root.place(bushLayer(mb), "fg", At(512, 530)).refuseInput();
    root.place(kit::monster(mb, "pear", "green"), "buddy", At(77, 760));
    root.place(cannons(mb), "container", At(512, 653));
    root.place(kit::hintHand(mb), "tapHand", At(-400, 0)).refuseInput();
    root.place(smallCelebration(mb), "victoryAnimation", At(-400, 0)).refuseInput();
    root.place(finalCelebration(mb, row.finale), "victoryAnimationEnd", At(-2000, 384))
        .refuseInput();
    mb.setRoot(root);
}

const bool registered =
    registerRows(games::math::rivorAdadiVariants(), lookOf, rivorAdadiMovie, cannonGameSounds);

}  // namespace

}  // namespace rz::art
