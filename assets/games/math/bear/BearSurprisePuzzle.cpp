// The movie and sounds of the bear's surprise: a framed picture hidden under three rows of
// equation cards, five number tiles on a shelf below, and a friend beside the frame.

#include <fmt/format.h>

#include <array>
#include <string>

#include "content/content_class.h"
#include "games/math/bear/BearSurprisePuzzle.h"
#include "games/math/puzzle/puzzle_pictures.h"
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
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

using games::math::BearSurpriseVariant;

// In the units of `bg`, which the game shows 1.01 H high: the central 1024 by 768 is what a 4:3
// screen shows. The picture is the puzzle's, shown at 0.8; each row covers a third of it.
constexpr double pictureScale = 0.8;
constexpr double picW = puzzle::pictureWidth * pictureScale,
                 picH = puzzle::pictureHeight * pictureScale;
constexpr Point picAt{-462, -292};  // the picture's top left
constexpr double rowH = picH / games::math::bearRows;
constexpr double numberW = picW * 2 / 8, signW = picW / 8;  // three numbers, two signs
constexpr double tileW = 124, tileH = 110, tileY = 226, tileStep = 150, firstTileX = -410;
constexpr Point buddyAt{356, 150};
constexpr int revealFrames = 14, blinkFrames = 12, handFrames = 14, confettiFrames = 64;
constexpr double numberSize = 62;

using Look = BackdropAndMonster;

Look lookOf(const BearSurpriseVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// --- The picture ---

// Pictures 1 to 5 as the puzzle draws them; 6 to 10 five of the kit's places, alive as they are
// behind the games, cut to the picture's rectangle.
SymbolId image(MovieBuilder& mb)
{
    static constexpr std::array<std::string_view, 5> places{"jungle", "snow", "desert", "town",
                                                            "night"};
    const Rect r{picAt.x, picAt.y, picW, picH};
    const Point middle{picAt.x + picW / 2, picAt.y + picH / 2};
    const SymbolId cut = mb.shape(build::roundRect(r, 0, pal::white));
    ClipBuilder c = mb.clip({}, games::math::bearPictures);
    for (int f = 1; f <= games::math::bearPictures; ++f) {
        if (f <= 5) {
            const puzzle::Scene s = puzzle::scene(f);
            const std::string body =
                group(s.body, fmt::format("translate({} {}) scale({})", num(picAt.x), num(picAt.y),
                                          num(pictureScale)));
            c.place(picture(mb, r, body, s.defs), {}, {}, f, f);
        } else {
            c.place(cut, {}, {}, f, f).masks(1);
            c.place(kit::backdrop(mb, places[size_t(f - 6)]), {},
                    At(middle.x, middle.y).scale(picH / kit::backdropSize.h), f, f);
        }
        c.stopAt(f);
    }
    return c;
}

// The wooden frame round the picture.
SymbolId frame(MovieBuilder& mb)
{
    const Rect face{picAt.x - 16, picAt.y - 16, picW + 32, picH + 32};
    return picture(mb, lippedBounds(face), lipped(face, 18, pal::woodLight, pal::woodLip));
}

// --- The rows ---

// A cell's highlight: the text with a glow that swells and fades once, and rests unseen.
SymbolId highlight(MovieBuilder& mb, double w)
{
    ClipBuilder c = mb.clip({}, blinkFrames);
    const Rect glow{-w / 2 + 6, -rowH / 2 + 6, w - 12, rowH - 12};
    c.place(picture(mb, glow, rect(glow, 16, fill(Color::rgb(0xFFE066, 200)))))
        .key(1, At(0, 0).fade(0))
        .key(blinkFrames / 2, At(0, 0), Ease::SineInOut)
        .key(blinkFrames, At(0, 0).fade(0), Ease::SineInOut);
    c.place(kit::label(mb, " ", numberSize, pal::ink, movie::Align::Centre, {-w / 2, -40, w, 80}),
            "txt")
        .key(1, At(0, 0))
        .key(blinkFrames / 2, At(0, 0).scale(1.15), Ease::SineInOut)
        .key(blinkFrames, At(0, 0), Ease::SineInOut);
    c.stopAt(blinkFrames);
    return c;
}

// A card of the row, `w` wide, covering its strip of the picture; it spins away after `wait`
// frames, all cards taking the same frames.
SymbolId card(MovieBuilder& mb, double w, Color face, int wait)
{
    ClipBuilder c = mb.clip({}, revealFrames);
    const Rect r{-w / 2, -rowH / 2, w, rowH};
    const Rect inner{-w / 2 + 4, -rowH / 2 + 4, w - 8, rowH - 8};
    const std::string art =
        rect(r, 4, fill(darker(face, 0.12))) + rect(inner, 12, fill(face)) +
        rect({inner.x + 8, inner.y + 6, inner.w - 16, 10}, 5, fill(Color::rgb(0xFFFFFF, 120)));
    auto gone = At(0, 0).scale(0.05).rotate(60).fade(0);
    c.place(picture(mb, r, art))
        .key(1, At(0, 0))
        .key(2 + wait, At(0, 0))
        .key(9 + wait, gone, Ease::QuadIn);
    c.place(highlight(mb, w), "a1")
        .key(1, At(0, 0))
        .key(2 + wait, At(0, 0))
        .key(9 + wait, gone, Ease::QuadIn);
    c.stopAt(revealFrames);
    return c;
}

// The row's drop area: a dashed frame the game lays over the blank card.
SymbolId dropArea(MovieBuilder& mb)
{
    const Rect r{-numberW / 2 + 10, -rowH / 2 + 10, numberW - 20, rowH - 20};
    return picture(mb, r,
                   rect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, 14, fill(Color::rgb(0xFFFFFF, 90)),
                        fmt::format(" stroke=\"{}\" stroke-width=\"5\" stroke-dasharray=\"14 9\"",
                                    hex(pal::orange))));
}

SymbolId row(MovieBuilder& mb, int k)
{
    static constexpr std::array<Color, 3> faces{pal::skyPanel, pal::mintPanel, pal::lemonPanel};
    const Color face = faces[size_t(k)];
    ClipBuilder c = mb.clip();
    double x = -picW / 2;
    const std::array<std::pair<const char*, double>, 5> parts{
        {{"c1", numberW}, {"plus", signW}, {"c2", numberW}, {"equal", signW}, {"c3", numberW}}};
    int wait = 0;
    for (const auto& [name, w] : parts) {
        c.place(card(mb, w, face, wait), name, At(x + w / 2, 0));
        x += w;
        wait += 1;
    }
    c.place(dropArea(mb), "hitOb", At(-picW / 2 + numberW / 2, 0));
    return c;
}

// --- Tiles, shelf and hand ---

SymbolId tile(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    const Rect face{-tileW / 2, -tileH / 2, tileW, tileH - 8};
    c.place(picture(mb, lippedBounds(face), lipped(face, 20, pal::paper, pal::orangeLip)));
    c.place(kit::label(mb, "", numberSize, pal::ink, movie::Align::Centre,
                       {-tileW / 2, -44, tileW, 80}),
            "txt");
    return c;
}

SymbolId shelf(MovieBuilder& mb)
{
    const Rect face{-494, tileY - 80, 770, 160};
    return picture(mb, lippedBounds(face), lipped(face, 24, pal::wood, pal::woodLip));
}

// The hint hand taps on frames 1 to 10 and rests from frame 11.
SymbolId hand(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, handFrames);
    c.place(kit::hintHand(mb))
        .key(1, At(0, 0))
        .key(5, At(0, 8).scale(0.88), Ease::QuadOut)
        .key(10, At(0, 0), Ease::QuadIn);
    c.stopAt(handFrames);
    c.refuseInput();
    return c;
}

// --- Celebrations ---

// Confetti thrown up from the bottom middle, its reference point: frame 1 shows nothing but
// holds the whole rectangle it fills, so that it can be sized at rest.
SymbolId confetti(MovieBuilder& mb)
{
    const Rect area{-700, -768, 1400, 768};
    ClipBuilder c = mb.clip({}, confettiFrames);
    c.place(picture(mb, area, ""));
    static constexpr std::array<Color, 6> colours{pal::coral,  pal::sun,  pal::teal,
                                                  pal::purple, pal::pink, pal::blue};
    std::array<SymbolId, 6> bits{};
    for (size_t k = 0; k < bits.size(); ++k) {
        const Rect r{-9, -5, 18, 10};
        bits[k] = picture(mb, r, rect(r, 3, fill(colours[k])));
    }
    Scatter s(71);
    for (int i = 0; i < 90; ++i) {
        const int f0 = 1 + int(s(0, 14));
        const double x = s(-620, 620), y = s(-720, -330), spin = s(-540, 540), sc = s(1.4, 2.4);
        const double fall = s(180, 300);
        c.place(bits[size_t(i) % bits.size()], {}, At(0, -10).scale(0.2).fade(0))
            .key(f0, At(0, -10).scale(0.2).fade(0))
            .key(f0 + 1, At(0, -10).scale(0.4))
            .key(f0 + 18, At(x, y).scale(sc).rotate(spin / 2), Ease::QuadOut)
            .key(confettiFrames - 2, At(x + s(-40, 40), y + fall).scale(sc).rotate(spin),
                 Ease::SineInOut)
            .key(confettiFrames, At(x, y + fall + 20).scale(sc).fade(0));
    }
    c.stopAt(confettiFrames);
    c.refuseInput();
    return c;
}

void bearMovie(MovieBuilder& mb, const BearSurpriseVariant&, const Look& look)
{
    ClipBuilder bg = mb.clip();
    bg.place(kit::backdrop(mb, look.backdrop));
    bg.place(frame(mb));
    bg.place(image(mb), "image");
    for (int k = 0; k < games::math::bearRows; ++k)
        bg.place(row(mb, k), fmt::format("row{}", k + 1),
                 At(picAt.x + picW / 2, picAt.y + rowH * (k + 0.5)));
    bg.place(shelf(mb));
    bg.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy",
             At(buddyAt.x, buddyAt.y).scale(0.7));
    const SymbolId tileArt = tile(mb);
    for (int k = 0; k < games::math::bearTiles; ++k)
        bg.place(tileArt, fmt::format("ans{}", k + 1), At(firstTileX + k * tileStep, tileY));
    bg.place(hand(mb), "tapHand").refuseInput();

    ClipBuilder root = mb.clip("root");
    root.place(bg, "bg");
    root.place(kit::roundCelebration(mb, 768), "starAnim").refuseInput();
    root.place(confetti(mb), "confity").refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> bearSounds()
{
    return {buildersMusic(), voice(completeTheEquation, "Complete the equation!"),
            sharedEffect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered =
    registerRows(games::math::bearSurpriseVariants(), lookOf, bearMovie, bearSounds);

}  // namespace

}  // namespace rz::art
