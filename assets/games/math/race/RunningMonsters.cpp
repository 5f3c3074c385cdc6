// The movie and sounds of the running-monsters games: a running track across a sunny scene, two
// monsters that race onto it from either side holding up their numbers, the finish post with the
// sum's board, and four number signs on the grass in front.

#include <fmt/format.h>

#include <string>

#include "content/content_class.h"
#include "games/math/race/RunningMonsters.h"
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

using games::math::RunningMonstersVariant;

// What the declaration gives: the backdrop and the two runners.
struct Look
{
    std::string backdrop;
    std::string shape1, colour1, shape2, colour2;
};

Look lookOf(const RunningMonstersVariant&, const content::Activity& a)
{
    return {
        wordArg(a, "backdrop", kit::backdropNames()), wordArg(a, "monster", kit::monsterShapes()),
        wordArg(a, "colour", kit::monsterColours()), wordArg(a, "monster2", kit::monsterShapes()),
        wordArg(a, "colour2", kit::monsterColours())};
}

// --- The scene's timeline ---

// The monsters run in from frame 1 ("start") and stand from "stop"; the win sequence starts at
// "win", the sum goes up at "txt", the runners cheer and race off to the right, and the scene is
// empty again from `offAt` on. The game takes the win as over on frame 200 and rests the scene on
// the one after, its last.
constexpr int startAt = 1, stopAt = 32, winAt = 40, txtAt = 64, leaveAt = 100, offAt = 124,
              restFrame = 201;

// Where things stand, in the scene's units about its middle (the backdrop is 1843 by 768; play
// keeps to the middle 1024).
constexpr double feetY = 150, signY = -140, offstage = 1180;
constexpr double runner1X = -360, runner2X = 0, plusX = -180, equalsX = 180, postX = 360;
constexpr double optionY = 282, optionX[] = {-345, -115, 115, 345};
constexpr double runnerScale = 0.72, stride = 26;

// --- Pieces ---

// A number card 150 by 104 about its middle on a stick reaching down to a runner's hand.
SymbolId numberSign(MovieBuilder& mb)
{
    const Rect face{-75, -52, 150, 104};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, {-80, -60, 160, 200},
                    rect({56, 30, 12, 110}, 5, fill(pal::woodLip)) +
                        lipped(face, 22, pal::paper, pal::paperLip)));
    return c;
}

// A runner, its origin at its feet: the monster ("buddy", which cheers and droops) with its
// number held up on a card above its head, in the text field "txt".
SymbolId runner(MovieBuilder& mb, std::string_view shape, std::string_view colour)
{
    ClipBuilder c = mb.clip();
    // The card stands in front, so that no ear or horn covers the number when the runner jumps.
    c.place(kit::monster(mb, shape, colour), "buddy", At(0, 0).scale(runnerScale));
    c.place(numberSign(mb), {}, At(0, signY - feetY));
    c.place(kit::label(mb, "", 72, pal::ink, movie::Align::Centre, {-70, -46, 140, 92}), "txt",
            At(0, signY - feetY));
    return c;
}

// The plus and equals signs of the equation, white with an ink edge so that they read on any sky.
SymbolId operatorSign(MovieBuilder& mb, bool plus)
{
    std::string bars;
    if (plus) {
        bars = rect({-34, -10, 68, 20}, 8, fill(pal::ink)) +
               rect({-10, -34, 20, 68}, 8, fill(pal::ink));
    } else {
        bars =
            rect({-34, -24, 68, 18}, 8, fill(pal::ink)) + rect({-34, 6, 68, 18}, 8, fill(pal::ink));
    }
    std::string halo = circle({0, 0}, 46, fill(pal::white));
    return picture(mb, {-48, -48, 96, 96}, halo + bars);
}

// The finish post: a striped pole standing on the track with a chequered flag on top, and the
// board on it where the sum goes up.
SymbolId finishPost(MovieBuilder& mb)
{
    std::string art = rect({-8, -20, 16, feetY - signY + 20}, 6, fill(pal::white));
    for (double y = 0; y < feetY - signY; y += 56)
        art += rect({-8, y, 16, 28}, 0, fill(pal::coral));
    std::string flag;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            Color c = (row + col) % 2 == 0 ? pal::ink : pal::white;
            flag += rect({8.0 + col * 20, -170.0 + row * 20, 20, 20}, 0, fill(c));
        }
    }
    art += rect({-8, -180, 16, 170}, 6, fill(pal::woodLip)) + flag;
    const Rect face{-85, -60, 170, 120};
    art += lipped(face, 24, pal::lemon, pal::orangeLip);
    return picture(mb, {-100, -190, 200, feetY - signY + 200}, art);
}

// The board's number, shown from "txt" on.
SymbolId sumText(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(
        kit::label(mb, "", 80, pal::ink, movie::Align::Centre, {-80, -50, 160, 100}, pal::lemon),
        "txt");
    return c;
}

// A number sign to tap, 170 by 130 about its middle, each in a colour of its own.
SymbolId option(MovieBuilder& mb, Color face, Color lip)
{
    const Rect r{-85, -65, 170, 130};
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(r), lipped(r, 30, face, lip)));
    const Rect paper{-66, -50, 132, 100};
    c.place(picture(mb, paper, rect(paper, 22, fill(pal::paper))));
    c.place(kit::label(mb, "", 78, pal::ink, movie::Align::Centre, {-64, -48, 128, 96}), "txt");
    return c;
}

// The running track across the whole scene: two lanes of red cinder with white lines.
SymbolId track(MovieBuilder& mb)
{
    const double top = feetY - 70, bottom = feetY + 60, left = -kit::backdropSize.w / 2;
    const double w = kit::backdropSize.w;
    Color cinder = Color::rgb(0xD9674A), cinderLip = Color::rgb(0xB8503A);
    std::string art = rect({left, top - 8, w, bottom - top + 16}, 0, fill(cinderLip)) +
                      rect({left, top, w, bottom - top}, 0, fill(cinder));
    for (double y : {top + 4, (top + bottom) / 2, bottom - 4})
        art += rect({left, y - 3, w, 6}, 0, fill(pal::white));
    return picture(mb, {left, top - 8, w, bottom - top + 16}, art);
}

// A runner's track on the scene's timeline: in from `fromX` with a hop each stride, standing at
// `x`, two jumps for joy in the win sequence, then off to the right past the finish post.
void runOnTimeline(build::TrackBuilder t, double fromX, double x)
{
    auto hop = [](int f) { return (f / 4) % 2 == 1 ? -stride : 0.0; };
    for (int f = startAt + 4; f < stopAt; f += 4) {
        double along = double(f - startAt) / (stopAt - startAt);
        t.key(f, At(fromX + (x - fromX) * along, feetY + hop(f)), Ease::QuadOut);
    }
    t.key(stopAt, At(x, feetY), Ease::QuadIn);
    t.key(winAt, At(x, feetY));
    for (int f : {winAt + 6, winAt + 18}) {
        t.key(f, At(x, feetY - 60), Ease::QuadOut);
        t.key(f + 6, At(x, feetY), Ease::QuadIn);
    }
    t.key(leaveAt, At(x, feetY));
    for (int f = leaveAt + 4; f < offAt; f += 4) {
        double along = double(f - leaveAt) / (offAt - leaveAt);
        t.key(f, At(x + (offstage - x) * along, feetY + hop(f)), Ease::QuadOut);
    }
    t.key(offAt, At(offstage, feetY));
    t.key(restFrame, At(offstage, feetY));
}

// The scene: every piece the game reads stands on all its frames, the signs where they are.
SymbolId scene(MovieBuilder& mb, const Look& look)
{
    ClipBuilder bg = mb.clip({}, restFrame);
    bg.place(kit::backdrop(mb, look.backdrop));
    bg.place(track(mb));
    bg.place(finishPost(mb), {}, At(postX, signY));
    bg.place(
        kit::label(mb, "?", 80, pal::ink, movie::Align::Centre, {-80, -50, 160, 100}, pal::lemon),
        {}, At(postX, signY), startAt, txtAt - 1);
    bg.place(sumText(mb), "ans", At(postX, signY).fade(0))
        .key(txtAt - 1, At(postX, signY).fade(0))
        .key(txtAt, At(postX, signY).scale(1.4))
        .key(txtAt + 6, At(postX, signY), Ease::BackOut);
    bg.place(operatorSign(mb, true), {}, At(plusX, signY));
    bg.place(operatorSign(mb, false), {}, At(equalsX, signY));
    runOnTimeline(bg.place(runner(mb, look.shape1, look.colour1), "mon1", At(-offstage, feetY)),
                  -offstage, runner1X);
    runOnTimeline(bg.place(runner(mb, look.shape2, look.colour2), "mon2", At(offstage, feetY)),
                  offstage, runner2X);
    const std::pair<Color, Color> colours[] = {{pal::coral, darker(pal::coral)},
                                               {pal::blue, pal::blueLip},
                                               {pal::teal, darker(pal::teal)},
                                               {pal::purple, darker(pal::purple)}};
    for (int k = 0; k < games::math::raceOptions; ++k) {
        bg.place(option(mb, colours[k].first, colours[k].second), fmt::format("opt{}", k + 1),
                 At(optionX[k], optionY));
    }
    // The game brings the hand beside the right sign in the first round.
    bg.place(kit::hintHand(mb), "tapHand").refuseInput();
    bg.label(startAt, "start").label(stopAt, "stop").label(winAt, "win").label(txtAt, "txt");
    bg.stopAt(restFrame);
    return bg;
}

// The final celebration with its origin on its bottom edge: an empty first frame as large as
// the backdrop, then confetti and the medal, with both runners back to cheer.
SymbolId finale(MovieBuilder& mb, const Look& look)
{
    // They stand on the track, clear of the signs in front: the celebration is 0.7 of the
    // screen's height, the scene 1.03 of it, so the track's line lies 56 below its middle.
    ClipBuilder company = mb.clip();
    constexpr double onTrack = 56;
    company.place(kit::monsterAct(mb, look.shape1, look.colour1, "cheer"), {}, At(-330, onTrack));
    company.place(kit::monsterAct(mb, look.shape2, look.colour2, "cheer"), {}, At(330, onTrack));
    SymbolId party = celebrationWith(mb, "1st-place-medal", {}, company.id());
    const int frames = mb.clipOf(party).frameCount() + 1;
    const double h = kit::backdropSize.h;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-kit::backdropSize.w / 2, -h, kit::backdropSize.w, h}, ""), {}, {}, 1, 1);
    c.place(party, {}, At(0, -h / 2), 2, frames);
    c.stopAt(1).stopAt(frames).refuseInput();
    return c;
}

// The star between rounds: the small burst at half its usual reach, so that it plays over the
// runners and leaves the equation above them and the signs below in sight.
SymbolId roundStar(MovieBuilder& mb)
{
    const double seed = 2 * smallCelebrationSeed;
    ClipBuilder c = mb.clip({}, 41);
    c.place(picture(mb, {-seed / 2, -seed / 2, seed, seed}, ""), {}, {}, 1, 1);
    c.place(smallCelebration(mb), {}, {}, 2, 41);
    c.stopAt(41).refuseInput();
    return c;
}

void raceMovie(MovieBuilder& mb, const RunningMonstersVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(scene(mb, look), "bg");
    root.place(roundStar(mb), "starAnim");
    root.place(finale(mb, look), "confity").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> raceSounds()
{
    return {dragToTargetMusic(),
            tapOnTheCorrectAnswer(),
            sharedEffect("CommonSounds/Sfx/Sfx pick.mp3", "Sfx pick"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::runningMonstersVariants(), lookOf, raceMovie, raceSounds);

}  // namespace

}  // namespace rz::art
