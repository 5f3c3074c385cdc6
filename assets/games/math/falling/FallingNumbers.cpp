// The movie and sounds of the falling-number games: a backdrop with three open crates along the
// bottom, each with an equation on its front, number tiles that fall from the sky, the friend
// beside the crates, a dim cover and a hint hand for the guided example, a star burst for each
// right landing and the final confetti.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/falling/FallingNumbers.h"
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

using games::math::FallingNumbersVariant;

// What the declaration gives: the backdrop and the friend.
using Look = BackdropAndMonster;

Look lookOf(const FallingNumbersVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// The game shows the scene 1.01 H high and each crate's copy 0.14 H high; a crate inside the
// scene is drawn at the size of the copy laid over it.
constexpr double sceneHeight = 1.01, crateHeight = 0.14;
constexpr Rect crateBox{-150, -80, 300, 160};
constexpr double sceneUnitsPerH = kit::backdropSize.h / sceneHeight;
constexpr double crateInScene = crateHeight * sceneUnitsPerH / crateBox.h;
// The lanes stand 0.32 H apart, more than the tap distance of H / 4.3, and so far that a tile
// 0.15 H wide over one crate (0.26 H wide) stays clear of its neighbours. The crates' tops stand
// at 0.8 H.
constexpr double laneStep = 0.32 * sceneUnitsPerH;
constexpr double crateY = (0.8 + crateHeight / 2 - 0.5) * sceneUnitsPerH;

// An open crate 300 by 160 about its middle: the dark opening at the top, where a tile drops in
// behind the front, and a paper plate on the front with the text field "txt".
SymbolId crate(MovieBuilder& mb, Color face, Color lip)
{
    std::string art = rect({-146, -80, 292, 34}, 14, fill(pal::ink)) +
                      lipped({-150, -62, 300, 134}, 22, face, lip) +
                      rect({-150, -66, 300, 14}, 7, fill(lip));
    for (double x : {-128.0, 128.0}) art += rect({x - 6, -44, 12, 108}, 6, fill(lip));
    ClipBuilder c = mb.clip();
    c.place(picture(mb, crateBox, art));
    const Rect plate{-108, -40, 216, 96};
    c.place(picture(mb, lippedBounds(plate), lipped(plate, 18, pal::paper, pal::paperLip)));
    c.place(
        kit::label(mb, "", 70, pal::ink, movie::Align::Centre, {-104, -36, 208, 86}, pal::paper),
        "txt");
    return c;
}

// A number tile 200 by 200 about its middle, bright on every backdrop.
SymbolId tile(MovieBuilder& mb)
{
    const Rect face{-96, -100, 192, 186};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-100, -100, 200, 200}, lipped(face, 36, pal::lemon, pal::orangeLip, 12)));
    c.place(
        kit::label(mb, "", 100, pal::ink, movie::Align::Centre, {-92, -76, 184, 140}, pal::lemon),
        "txt");
    return c;
}

// The dim cover of the guided example, wider than the widest screen when shown 1.12 H high.
SymbolId dimCover(MovieBuilder& mb)
{
    const Rect r{-1100, -400, 2200, 800};
    return picture(mb, r, rect(r, 0, fill(pal::rgb(0x1C1B3F, 140))));
}

struct CrateColours
{
    const char* name;
    Color face, lip;
};

void fallingNumbersMovie(MovieBuilder& mb, const FallingNumbersVariant&, const Look& look)
{
    // The scene's child order is the crates' order: the right, the middle and the left one. Each
    // crate's name followed by "copy" names the copy laid over it.
    const CrateColours crates[] = {{"box2", pal::orange, pal::orangeLip},
                                   {"box1", pal::blue, pal::blueLip},
                                   {"box3", pal::teal, pal::rgb(0x1F9A8F)}};
    ClipBuilder bg = mb.clip();
    bg.place(kit::backdrop(mb, look.backdrop));
    for (int k = 0; k < 3; ++k) {
        const CrateColours& c = crates[k];
        bg.place(crate(mb, c.face, c.lip), c.name,
                 At((1 - k) * laneStep, crateY).scale(crateInScene));
    }
    // The burst waits in the middle, inside the backdrop's bounds, until the game moves it onto
    // a crate.
    bg.place(kit::roundCelebration(mb, 300), "starAnim").refuseInput();

    ClipBuilder root = mb.clip("root");
    root.place(bg, "bg");
    root.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy").refuseInput();
    for (const CrateColours& c : {crates[1], crates[0], crates[2]})
        root.place(crate(mb, c.face, c.lip), fmt::format("{}copy", c.name)).refuseInput();
    root.place(dimCover(mb), "blackScreen").refuseInput();
    SymbolId t = tile(mb);
    for (int k = 1; k <= 3; ++k)
        root.place(t, fmt::format("shape{}", k), At(0, -400)).refuseInput();
    root.place(kit::hintHand(mb), "TapHand").refuseInput();
    root.place(kit::finalCelebration(mb, kit::backdropSize, "trophy"), "confity").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> fallingNumbersSounds()
{
    return {music("Bg24.mp3", "Rain and Shine"),
            sortThemCorrectly(),
            sharedEffect("CommonSounds/whistle/Whistle19.mp3", "Whistle19"),
            sharedEffect("CommonSounds/Sfx/Sfx pick.mp3", "Sfx pick"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered = registerRows(games::math::fallingNumbersVariants(), lookOf,
                                     fallingNumbersMovie, fallingNumbersSounds);

}  // namespace

}  // namespace rz::art
