// The movies and sounds of the dino-teeth games: the approach scene, in which a dinosaur arrives
// in one of its looks and crashes into a tree, and the play scene with the dinosaur's open mouth,
// the tray of number tiles, the brush and the celebration.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/dino_teeth/DinoTeeth.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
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

using games::math::DinoFinale;
using games::math::DinoTeethVariant;

// What the declaration gives: the backdrop and the dinosaur's skin.
using Look = BackdropAndColour;

Look lookOf(const DinoTeethVariant&, const content::Activity& a)
{
    return backdropAndColour(a, "skin");
}

const Color toothWhite = pal::rgb(0xFFFDF4), dirt = pal::rgb(0xE8C77A), gum = pal::rgb(0x9E2F46);

// --- The approach ---

// A dinosaur seen from the side, walking right; its feet stand on y 130, its snout ends at x 240.
std::string sideDino(Color skin)
{
    Color belly = lighter(skin, 0.45), shade = darker(skin, 0.25);
    return path("M-140 -10Q-260 0 -300 60Q-220 40 -130 50Z", fill(shade)) +
           rect({-90, 40, 50, 90}, 20, fill(shade)) + rect({50, 40, 50, 90}, 20, fill(shade)) +
           ellipse({0, 0}, 160, 100, fill(skin)) + ellipse({10, 30}, 110, 55, fill(belly)) +
           path("M90 -60Q120 -150 160 -170L230 -170Q260 -150 240 -100L150 -60Z", fill(skin)) +
           circle({185, -140}, 16, fill(pal::white)) + circle({190, -140}, 8, fill(pal::ink)) +
           path("M170 -95Q205 -85 238 -100", stroke(pal::ink, 6)) +
           path("M-80 -95L-60 -130L-40 -98M-30 -100L-10 -138L10 -100M20 -96L40 -130L60 -90",
                fill(shade));
}

// Under the dinosaur: a skateboard (look 1), a toy car (looks 2 and 4), or nothing (walking).
std::string vehicle(int look)
{
    if (look == 1)
        return rect({-150, 128, 300, 18}, 9, fill(pal::orange)) +
               circle({-100, 156}, 12, fill(pal::ink)) + circle({100, 156}, 12, fill(pal::ink));
    if (look == 2 || look == 4) {
        Color body = look == 2 ? pal::coral : pal::blue;
        return rect({-190, 80, 380, 70}, 26, fill(body)) +
               rect({-120, 50, 140, 40}, 14, fill(lighter(body, 0.5))) +
               circle({-120, 156}, 26, fill(pal::ink)) + circle({120, 156}, 26, fill(pal::ink));
    }
    return {};
}

// One look's approach: the dinosaur comes in from the left, hits the tree on `hit`, tumbles back,
// and its teeth fall from `fall`; it rests from the last frame on.
SymbolId innerDino(MovieBuilder& mb, int look, Color skin, int hit, int fall)
{
    const int last = fall + 24;
    ClipBuilder c = mb.clip({}, last);
    const bool walks = vehicle(look).empty();
    SymbolId body = picture(mb, {-310, -190, 560, 380}, vehicle(look) + sideDino(skin));
    auto track = c.place(body, {}, At(-800, 0));
    if (walks) {
        // A step every eight frames, bobbing as it walks.
        for (int f = 5; f < hit; f += 8) {
            double x = -800 + 800.0 * f / hit;
            track.key(f, At(x, (f / 8) % 2 == 0 ? -14 : 0));
        }
    }
    track.key(hit, At(0, 0), Ease::Linear)
        .key(hit + 5, At(-70, -20).rotate(-14), Ease::QuadOut)
        .key(hit + 14, At(-60, 0).rotate(-6), Ease::QuadIn)
        .key(last, At(-60, 0).rotate(-6));
    c.place(kit::star(mb, 70), {}, At(170, -220), hit, last);
    // The teeth drop from the snout to the ground.
    SymbolId tooth = picture(mb, {-12, -16, 24, 32},
                             rect({-10, -14, 20, 28}, 8, fill(toothWhite)) +
                                 rect({-10, -14, 20, 28}, 8, fill(pal::rgb(0xFFFFFF, 0)),
                                      " stroke=\"#c8b48a\" stroke-width=\"3\""));
    for (int k = 0; k < 5; ++k) {
        double x0 = 150 + 12 * k, x1 = 90 + 45 * k;
        c.place(tooth, {}, At(x0, -90), fall)
            .key(fall + 14, At(x1, 140).rotate(90 * k), Ease::QuadIn)
            .key(last, At(x1, 140).rotate(90 * k));
    }
    c.stopAt(last);
    return c;
}

SymbolId approachDino(MovieBuilder& mb, int looks, Color skin)
{
    ClipBuilder c = mb.clip({}, looks);
    const Color skins[] = {skin, pal::teal, pal::purple, pal::orange, pal::pink, pal::blue};
    for (int n = 1; n <= looks; ++n) {
        const auto& row = games::math::dinoLooks()[size_t(n - 1)];
        c.place(innerDino(mb, n, skins[n - 1], row.hitFrame, row.teethFallFrame), "innerDino", {},
                n, n);
    }
    for (int n = 1; n <= looks; ++n) c.stopAt(n);
    return c;
}

SymbolId approachScene(MovieBuilder& mb, const Look& look, int looks)
{
    ClipBuilder c = mb.clip();
    c.place(kit::backdrop(mb, look.backdrop));
    // The tree stands whole, its crown inside its picture and on a 4:3 screen, and the dinosaur's
    // snout meets its trunk.
    c.place(picture(mb, {140, -260, 380, 420}, kit::scenery::tree({320, 150}, 400, pal::leafDark)));
    c.place(picture(mb, {-6, -6, 12, 12}, ""), "dinoHitArea", At(40, 110));
    c.place(approachDino(mb, looks, look.colour), "dino", At(40, 110));
    return c;
}

// --- The play scene ---

// A tooth 128 wide and 150 high about its middle: frame 1 with its text, frame 2 dirty with the
// text on the dirt, frame 3 clean and shining. Its body is its hit box.
SymbolId tooth(MovieBuilder& mb)
{
    const Rect r{-64, -75, 128, 150};
    std::string shape = path(
        "M-64 -75L64 -75L64 40Q64 75 30 75Q10 75 0 55Q-10 75 -30 75Q-64 75 "
        "-64 40Z",
        fill(toothWhite), " stroke=\"#d8c9a8\" stroke-width=\"5\"");
    ClipBuilder body = mb.clip();
    body.place(picture(mb, r, shape));
    ClipBuilder dirty = mb.clip();
    dirty.place(picture(mb, r,
                        path("M-60 -70L60 -70L60 38Q60 70 30 70Q10 70 0 50Q-10 70 -30 70Q-60 70 "
                             "-60 38Z",
                             fill(dirt)) +
                            circle({-34, 40}, 14, fill(darker(dirt, 0.2))) +
                            circle({36, -46}, 10, fill(darker(dirt, 0.2)))));
    dirty.place(kit::label(mb, "", 40, pal::ink, movie::Align::Centre, {-62, -32, 124, 64}, dirt),
                "letter2");
    ClipBuilder shine = mb.clip();
    shine.place(picture(mb, {-50, -70, 100, 120},
                        path("M-40 -50Q-30 -64 -10 -62", stroke(pal::rgb(0xB8E4FF), 8)) +
                            kit::scenery::twinkle({34, -40}, 18, pal::rgb(0x7CC8F2))));
    ClipBuilder t = mb.clip({}, 3);
    t.place(body, "hit");
    t.place(kit::label(mb, "", 40, pal::ink, movie::Align::Centre, {-62, -32, 124, 64}, toothWhite),
            "letter", {}, 1, 1);
    t.place(dirty, "target1", {}, 2, 2);
    t.place(shine, {}, {}, 3, 3).refuseInput();
    t.stopAt(1).stopAt(2).stopAt(3);
    return t;
}

// The close-up: a friendly dinosaur 768 high and 760 wide about its middle, the mouth open high
// on its head with the five teeth, so that the brush resting on its middle leaves them in view.
SymbolId closeUpDino(MovieBuilder& mb, Color skin)
{
    Color belly = lighter(skin, 0.45), shade = darker(skin, 0.25);
    std::string art =
        rect({-250, 110, 500, 274}, 80, fill(shade)) + ellipse({-236, 230}, 44, 70, fill(skin)) +
        ellipse({236, 230}, 44, 70, fill(skin)) +
        path("M-210 -330L-176 -384L-136 -336M136 -336L176 -384L210 -330", fill(shade)) +
        ellipse({0, -110}, 380, 270, fill(skin)) + ellipse({0, 80}, 250, 86, fill(belly)) +
        circle({-180, -292}, 50, fill(pal::white)) + circle({180, -292}, 50, fill(pal::white)) +
        circle({-170, -286}, 24, fill(pal::ink)) + circle({190, -286}, 24, fill(pal::ink)) +
        circle({-162, -294}, 8, fill(pal::white)) + circle({198, -294}, 8, fill(pal::white)) +
        rect({-356, -248, 712, 206}, 90, fill(gum)) + ellipse({0, -62}, 200, 24, fill(pal::coral)) +
        circle({-310, -40}, 24, fill(pal::rgb(0xFF8FC0, 110))) +
        circle({310, -40}, 24, fill(pal::rgb(0xFF8FC0, 110)));
    ClipBuilder teeth = mb.clip();
    SymbolId t = tooth(mb);
    for (int k = 0; k < 5; ++k)
        teeth.place(t, fmt::format("teeth{}", k + 1), At(-272 + 136 * k, 0));
    teeth.place(kit::star(mb, 200), "star", At(0, -10));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-380, -384, 760, 768}, art));
    c.place(teeth, "panelTarget", At(0, -150));
    return c;
}

// A number tile 150 wide, 120 high: resting, and lifted while held.
SymbolId tile(MovieBuilder& mb)
{
    const Rect face{-68, -54, 136, 108};
    ClipBuilder t = mb.clip({}, 2);
    t.place(picture(mb, lippedBounds(face), lipped(face, 24, pal::lemon, pal::orangeLip)), {}, {},
            1, 1);
    t.place(picture(mb, lippedBounds(face), lipped(face, 24, pal::sun, pal::orange)), {}, At(0, -6),
            2, 2);
    t.place(picture(mb, {-70, -56, 140, 112}, ""), "hitObj");
    t.place(kit::label(mb, "", 64, pal::ink, movie::Align::Centre, {-64, -40, 128, 80}, pal::lemon),
            "letter");
    t.stopAt(1).stopAt(2);
    return t;
}

// The tray, its origin the middle of its bottom edge: five tiles in a row on a wooden board.
SymbolId tray(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds({-420, -150, 840, 146}),
                    lipped({-420, -150, 840, 146}, 40, pal::wood, pal::woodLip)));
    ClipBuilder ln = mb.clip();
    ln.place(picture(mb, {-400, -70, 800, 140}, ""));
    c.place(ln, "ln", At(0, -75));
    SymbolId t = tile(mb);
    for (int k = 0; k < 5; ++k) c.place(t, fmt::format("th{}", k + 1), At(-300 + 150 * k, -75));
    c.place(kit::hintHand(mb), "tapHand1", At(0, -130).scale(0.6)).refuseInput();
    return c;
}

// A toothbrush 300 high about its middle, the bristles at the top.
std::string brushArt()
{
    return rect({-20, -90, 40, 240}, 20, fill(pal::blue)) +
           rect({-8, -60, 16, 190}, 8, fill(pal::rgb(0x9FD3FF))) +
           rect({-34, -150, 68, 70}, 14, fill(pal::white),
                " stroke=\"#8ebfe6\" stroke-width=\"5\"");
}

SymbolId foam(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 12);
    std::string bubbles =
        circle({-30, 0}, 22, fill(pal::white)) + circle({8, -16}, 26, fill(pal::white)) +
        circle({34, 8}, 20, fill(pal::white)) + circle({0, 18}, 18, fill(pal::white));
    c.place(picture(mb, {-60, -50, 120, 100}, bubbles), {}, At(0, 0).scale(0.7), 2)
        .key(7, At(0, -6).scale(1.05), Ease::QuadOut)
        .key(12, At(0, 0).scale(0.8));
    c.refuseInput();
    return c;
}

SymbolId brush(MovieBuilder& mb, bool held)
{
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-40, -156, 80, 312}, brushArt()));
    if (held) {
        ClipBuilder tip = mb.clip();
        tip.place(picture(mb, {-34, -150, 68, 70}, ""));
        c.place(tip, "brushTip");
        c.place(foam(mb), "fogg", At(0, -150));
    }
    return c;
}

// The screen between two dinosaurs: leaves sweep across and away.
SymbolId playBackdrop(MovieBuilder& mb, const Look& look)
{
    const int frames = 24;
    ClipBuilder c = mb.clip({}, frames);
    c.place(kit::backdrop(mb, look.backdrop));
    SymbolId leaf =
        picture(mb, {-260, -260, 520, 520},
                circle({0, 0}, 250, fill(pal::leaf)) + circle({-90, -80}, 90, fill(pal::leafDark)));
    for (int k = 0; k < 4; ++k) {
        double y = -300 + 200 * k;
        c.place(leaf, {}, At(-1200, y).scale(0.4), 2)
            .key(12, At(0, y).scale(1.6), Ease::QuadOut)
            .key(frames, At(1200, y).scale(0.4), Ease::QuadIn);
    }
    c.stopAt(1).stopAt(frames);
    return c;
}

SymbolId finalCelebration(MovieBuilder& mb, DinoFinale finale)
{
    // The prize stands on the dinosaur's belly, below the clean teeth.
    const PrizePlace onTheBelly{{0, 170}, 220};
    if (finale == DinoFinale::OwnTimeline) return celebrationWith(mb, "trophy", onTheBelly);
    ClipBuilder c = mb.clip({}, 2);
    int f = 0;
    for (std::string_view prize : {"trophy", "glowing-star"}) {
        ++f;
        c.place(celebrationWith(mb, prize, onTheBelly), "confity", {}, f, f);
    }
    c.stopAt(1).stopAt(2).refuseInput();
    return c;
}

void dinoTeethMovie(MovieBuilder& mb, const DinoTeethVariant& row, const Look& look)
{
    ClipBuilder root = mb.clip("root", 3);
    root.place(approachScene(mb, look, row.looks), "mainMovieClip", {}, 2, 2);
    root.place(playBackdrop(mb, look), "mainMovieClip", {}, 3, 3);
    root.place(kit::monster(mb, "egg", "orange"), "buddy", {}, 3, 3);
    root.place(closeUpDino(mb, look.colour), "dino", {}, 3, 3);
    root.place(tray(mb), "panel", {}, 3, 3);
    root.place(brush(mb, false), "brush3", At(-400, 0), 3, 3);
    root.place(brush(mb, true), "brush", At(-400, 0), 3, 3);
    root.place(kit::hintHand(mb), "tapHandBrush", At(-400, 0), 3, 3).refuseInput();
    root.place(finalCelebration(mb, row.finale), "victory", {}, 3, 3).refuseInput();
    root.stopAt(1).stopAt(2).stopAt(3);
    mb.setRoot(root);
}

std::vector<content::SoundNeed> dinoTeethSounds()
{
    return {jungleHopMusic(),
            sharedEffect("CommonSounds/vehicle/skateboard.mp3", "skateboard"),
            sharedEffect("CommonSounds/vehicle/toycar.mp3", "toycar"),
            sharedEffect("CommonSounds/actions/Walking4.mp3", "Walking4"),
            effect("brushingsfx.mp3", "brushingsfx"),
            effect("clumsydinoexit.mp3", "clumsydinoexit"),
            effect("dinotreeimpact.mp3", "dinotreeimpact"),
            effect("teethfall.mp3", "teethfall"),
            voice("fix dinos teeth.mp3", "Fix the dino's teeth!"),
            voice("Brushing Time!.mp3", "Brushing time!")};
}

const bool registeredClumsy =
    registerRows(games::math::clumsyDinoVariants(), lookOf, dinoTeethMovie, dinoTeethSounds);
const bool registeredFunny =
    registerRows(games::math::funnyDinoVariants(), lookOf, dinoTeethMovie, dinoTeethSounds);

}  // namespace

}  // namespace rz::art
